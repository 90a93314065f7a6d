#include "LimitedLineEdit.h"

#include <QScopedValueRollback>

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
    if (!m_userInput || m_limit <= 0)
        return QValidator::Acceptable;
    // A value the program set may already be longer than the limit; edits that do
    // not make it longer stay possible.
    const qsizetype allowed = std::max<qsizetype>(m_limit, m_textBefore.size());
    if (input.size() <= allowed)
        return QValidator::Acceptable;
    const qsizetype excess = input.size() - allowed;
    const qsizetype cursor = std::clamp<qsizetype>(pos, 0, input.size());
    const qsizetype from = std::max<qsizetype>(0, cursor - excess);
    input.remove(from, cursor - from);
    if (input.size() > allowed)
        input.truncate(allowed);
    pos = static_cast<int>(std::min<qsizetype>(from, input.size()));
    return QValidator::Acceptable;
}

void LimitedLineEdit::keyPressEvent(QKeyEvent *event)
{
    const QScopedValueRollback guard(m_userInput, true);
    QLineEdit::keyPressEvent(event);
}

void LimitedLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QScopedValueRollback guard(m_userInput, true);
    QLineEdit::inputMethodEvent(event);
}

void LimitedLineEdit::dropEvent(QDropEvent *event)
{
    const QScopedValueRollback guard(m_userInput, true);
    QLineEdit::dropEvent(event);
}

void LimitedLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The context menu runs inside this call, so its Paste counts as user input.
    const QScopedValueRollback guard(m_userInput, true);
    QLineEdit::contextMenuEvent(event);
}

void LimitedLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // A middle click pastes the selection here.
    const QScopedValueRollback guard(m_userInput, true);
    QLineEdit::mouseReleaseEvent(event);
}
