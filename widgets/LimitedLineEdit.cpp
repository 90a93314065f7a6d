#include "LimitedLineEdit.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QToolTip>

#include <algorithm>

// Cuts what a user action inserts beyond the typing limit. QLineEdit takes the
// corrected text from the validator, so the box never holds more than the limit
// after typing or pasting.
class TypingLimitValidator final : public QValidator
{
public:
    explicit TypingLimitValidator(LimitedLineEdit *edit) : QValidator(edit), m_edit(edit) {}
    State validate(QString &input, int &pos) const override { return m_edit->limitUserInput(input, pos); }

private:
    LimitedLineEdit *m_edit;
};

LimitedLineEdit::LimitedLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new TypingLimitValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_textBefore = text; });
}

QValidator::State LimitedLineEdit::limitUserInput(QString &input, int &pos) const
{
    if (!m_userInput || m_limit <= 0 || input.size() <= m_limit)
        return QValidator::Acceptable;
    // What the edit put in: the part of the new text between what it kept of the old
    // text at the front and at the back.
    const QString &before = m_textBefore;
    qsizetype front = 0;
    while (front < before.size() && front < input.size() && before[front] == input[front])
        ++front;
    qsizetype back = 0;
    while (back < before.size() - front && back < input.size() - front &&
           before[before.size() - 1 - back] == input[input.size() - 1 - back])
        ++back;
    const qsizetype inserted = input.size() - front - back;
    // Deleting from a value the program set longer than the limit stays possible.
    if (inserted <= 0)
        return QValidator::Acceptable;
    // What the user typed or pasted is cut to the room the limit leaves beside the
    // kept text; with no room left the edit is refused and the box keeps its text.
    const qsizetype room = m_limit - (front + back);
    if (room <= 0) {
        m_cut = true;
        return QValidator::Invalid;
    }
    if (inserted > room) {
        m_cut = true;
        input.remove(front + room, inserted - room);
    }
    pos = static_cast<int>(front + std::min(inserted, room));
    return QValidator::Acceptable;
}

void LimitedLineEdit::keyPressEvent(QKeyEvent *event)
{
    const QScopedValueRollback guard(m_userInput, true);
    m_cut = false;
    QLineEdit::keyPressEvent(event);
    explainCut();
}

void LimitedLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QScopedValueRollback guard(m_userInput, true);
    m_cut = false;
    QLineEdit::inputMethodEvent(event);
    explainCut();
}

void LimitedLineEdit::dropEvent(QDropEvent *event)
{
    const QScopedValueRollback guard(m_userInput, true);
    m_cut = false;
    QLineEdit::dropEvent(event);
    explainCut();
}

void LimitedLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The context menu runs inside this call, so its Paste counts as user input.
    const QScopedValueRollback guard(m_userInput, true);
    m_cut = false;
    QLineEdit::contextMenuEvent(event);
    explainCut();
}

void LimitedLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // A middle click pastes the selection here.
    const QScopedValueRollback guard(m_userInput, true);
    m_cut = false;
    QLineEdit::mouseReleaseEvent(event);
    explainCut();
}

void LimitedLineEdit::explainCut()
{
    if (!m_cut)
        return;
    m_cut = false;
    //: Shown at a number box when a typed or pasted character did not fit; %1 is the limit.
    const QString why = QCoreApplication::translate("LimitedLineEdit", "At most %1 characters").arg(m_limit);
    QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this);
    emit inputCut(why);
}
