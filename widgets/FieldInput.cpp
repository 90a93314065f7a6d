#include "FieldInput.h"

#include "NumberRules.h"

#include <QColor>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>

void applyInputRule(QLineEdit *box, int maximum)
{
    // Replacing the text is a change of the box: its change handling runs at once,
    // nested, and finds the corrected text within range.
    const QString corrected = inputRuleText(box->text(), maximum);
    if (corrected != box->text())
        box->setText(corrected);
}

namespace
{
const char *const InvalidProperty = "invalidInput";
// The box's own tooltip (what its number means and what it accepts), kept while the
// mark's tooltip stands in its place.
const char *const OwnToolTipProperty = "ownToolTip";
} // namespace

QColor invalidTint(const QPalette &palette)
{
    // A light red over a light box; over a dark box a deeper red that the light text
    // stays readable on.
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const bool dark = base.lightnessF() < 0.5;
    const QColor red = dark ? QColor(200, 40, 40) : QColor(255, 0, 0);
    const float share = dark ? 0.35f : 34.0f / 255.0f;
    auto mix = [share](int from, int to) { return qRound(float(from) + (float(to) - float(from)) * share); };
    return QColor(mix(base.red(), red.red()), mix(base.green(), red.green()), mix(base.blue(), red.blue()));
}

void markInvalidInput(QLineEdit *box, bool invalid, int minimum, int maximum)
{
    if (isMarkedInvalid(box) == invalid)
        return;
    box->setProperty(InvalidProperty, invalid);
    if (invalid) {
        QPalette tinted = box->palette();
        tinted.setColor(QPalette::Base, invalidTint(tinted));
        box->setPalette(tinted);
        box->setProperty(OwnToolTipProperty, box->toolTip());
        //: Tooltip of a number box whose text is refused; %1 and %2 are the lowest and highest number.
        box->setToolTip(
            QCoreApplication::translate("FieldInput", "Not stored: enter a whole number from %1 to %2.")
                .arg(minimum)
                .arg(maximum));
    } else {
        box->setPalette(QPalette());
        box->setToolTip(box->property(OwnToolTipProperty).toString());
    }
}

bool isMarkedInvalid(const QLineEdit *box)
{
    return box->property(InvalidProperty).toBool();
}
