#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

// What makes a text box a number box, the same in every window: the number stands at
// the right, the tooltip says what the number means and what the box accepts, and the
// Up and Down keys step it by 1, Page Up and Page Down by 10, and the mouse wheel by 1
// a notch while the box has the focus (so that scrolling a window never changes a
// value by accident).
//
// A step replaces the text as typing does (textEdited and textChanged, and the box's
// own undo takes it back), so the window's change handling and input rule run on it as
// on typed text and the window counts it as the user's change. A step writes nothing to
// the file: a save does that.
class NumberBox final : public QObject
{
    Q_OBJECT
public:
    // The number a box's text stands for, as the window stores or saves it; nullopt when
    // the text stands for none.
    using ValueOfText = std::function<std::optional<int>(const QString &)>;

    // Makes box a number box that accepts the whole numbers from minimum to maximum;
    // meaning says what the number is in the game. A LimitedLineEdit's typing limit is
    // part of what the box accepts: set it first. Without value, the box's text stands for
    // the whole number from minimum to maximum it reads as (wholeNumberValue), if any.
    static void install(QLineEdit *box, const QString &meaning, int minimum, int maximum,
                        ValueOfText value = {});

    // The tooltip of a number box: what the number means, what the box accepts (its
    // range and, with a typing limit above 0, how many characters can be typed) and how
    // to step it.
    static QString toolTip(const QString &meaning, int minimum, int maximum, int typingLimit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NumberBox(QLineEdit *box, int minimum, int maximum, ValueOfText value);
    void step(int by);

    QLineEdit *m_box;
    int m_minimum;
    int m_maximum;
    ValueOfText m_value;
    int m_wheelRemainder = 0; // eighths of a degree not yet stepped, from fine-grained wheels
};
