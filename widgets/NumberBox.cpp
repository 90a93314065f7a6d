#include "NumberBox.h"

#include "LimitedLineEdit.h"
#include "NumberRules.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>

namespace
{

constexpr int SmallStep = 1;
constexpr int LargeStep = 10;
constexpr int WheelNotch = 120; // eighths of a degree in one notch of a common wheel

int typingLimitOf(const QLineEdit *box)
{
    const auto *limited = qobject_cast<const LimitedLineEdit *>(box);
    return limited ? limited->typingLimit() : 0;
}

qint64 powerOfTen(int exponent)
{
    qint64 power = 1;
    for (int i = 0; i < std::min(exponent, 18); ++i)
        power *= 10;
    return power;
}

} // namespace

NumberBox::NumberBox(QLineEdit *box, int minimum, int maximum, ValueOfText value)
    : QObject(box), m_box(box), m_minimum(minimum), m_maximum(maximum), m_value(std::move(value))
{
}

void NumberBox::install(QLineEdit *box, const QString &meaning, int minimum, int maximum, ValueOfText value)
{
    if (!value)
        value = [minimum, maximum](const QString &text) { return wholeNumberValue(text, minimum, maximum); };
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setToolTip(toolTip(meaning, minimum, maximum, typingLimitOf(box)));
    box->installEventFilter(new NumberBox(box, minimum, maximum, std::move(value)));
}

QString NumberBox::toolTip(const QString &meaning, int minimum, int maximum, int typingLimit)
{
    QString accepts;
    if (typingLimit > 0) {
        //: Tooltip of a number box, after what the number means; %1 and %2 are the lowest and
        //: highest number, %3 how many characters can be typed into the box.
        accepts = tr("A whole number from %1 to %2; up to %3 characters can be typed.")
                      .arg(minimum)
                      .arg(maximum)
                      .arg(typingLimit);
    } else {
        //: Tooltip of a number box, after what the number means; %1 and %2 are the lowest and
        //: highest number.
        accepts = tr("A whole number from %1 to %2.").arg(minimum).arg(maximum);
    }
    //: The last line of a number box's tooltip: the keys on a keyboard and the mouse wheel.
    const QString keys = tr("Up and Down or the mouse wheel change it by 1, Page Up and Page Down by 10.");
    return meaning + QLatin1Char('\n') + accepts + QLatin1Char('\n') + keys;
}

bool NumberBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || !m_box->isEnabled() || m_box->isReadOnly())
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Up:
            step(SmallStep);
            return true;
        case Qt::Key_Down:
            step(-SmallStep);
            return true;
        case Qt::Key_PageUp:
            step(LargeStep);
            return true;
        case Qt::Key_PageDown:
            step(-LargeStep);
            return true;
        default:
            return false;
        }
    }
    if (event->type() == QEvent::Wheel) {
        // Without the focus the wheel goes on to the window, which may scroll.
        if (!m_box->hasFocus())
            return false;
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // A fine-grained wheel or touchpad sends parts of a notch: a step for each whole one.
        m_wheelRemainder += wheel->angleDelta().y();
        const int notches = m_wheelRemainder / WheelNotch;
        m_wheelRemainder -= notches * WheelNotch;
        if (notches != 0)
            step(notches * SmallStep);
        return true;
    }
    return false;
}

void NumberBox::step(int by)
{
    // A step starts from the number the text stands for, as the window would store or
    // save it ("2.5" in a statistic box steps from 2). Text that stands for no number (an
    // empty box, a lone sign, letters where the window takes none) is left as it is:
    // there is no value to step from, and guessing one would put in a number the player
    // never chose; the box's tooltip says what it accepts.
    const std::optional<int> value = m_value(m_box->text());
    if (!value)
        return;

    // Steps reach the numbers the box accepts that the typing limit lets the player type
    // (Level, two characters: 0 to 99), so a step never gives a number typing could not.
    // A value beyond the typing limit shown from the file (an HP of 12345) stays where a
    // step would take it further out and steps back in by one; a value the box does not
    // accept (a negative number read from the file into a box that takes 0 and above)
    // is brought within what it does.
    qint64 low = m_minimum;
    qint64 high = m_maximum;
    if (const int limit = typingLimitOf(m_box); limit > 0) {
        high = std::min(high, powerOfTen(limit) - 1);
        low = std::max(low, limit > 1 ? 1 - powerOfTen(limit - 1) : 0);
        low = std::min(low, high);
    }
    low = std::min(low, std::max<qint64>(*value, m_minimum));
    high = std::max(high, std::min<qint64>(*value, m_maximum));
    const qint64 stepped = std::clamp(qint64(*value) + by, low, high);
    if (stepped == *value)
        return;
    // As a user's edit: the box's undo takes it back, and the window hears textEdited.
    m_box->selectAll();
    m_box->insert(QString::number(stepped));
}
