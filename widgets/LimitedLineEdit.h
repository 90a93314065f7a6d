#pragma once

#include <QLineEdit>
#include <QValidator>

// A text box that limits how many characters the user can type or paste, while
// text the program sets is shown whole. A paste is cut to fit, and deleting from a
// value longer than the limit still works.
class LimitedLineEdit final : public QLineEdit
{
    Q_OBJECT
public:
    explicit LimitedLineEdit(QWidget *parent = nullptr);

    // 0 means no limit.
    void setTypingLimit(int limit) { m_limit = limit; }
    int typingLimit() const { return m_limit; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

signals:
    // The typing limit dropped what the user typed or pasted, in part or whole.
    void inputCut(const QString &why);

private:
    friend class TypingLimitValidator;
    QValidator::State limitUserInput(QString &input, int &pos) const;
    // Says why a keystroke or paste was dropped, at the box.
    void explainCut();

    int m_limit = 0;
    bool m_userInput = false;   // true while a user action may change the text
    QString m_textBefore;       // the text before the change being validated
    mutable bool m_cut = false; // the limit dropped input during the current user action
};
