/*
 * Corrects or flags a number box's text, keeping the flag as a dynamic property on the box itself.
 */
#include "FieldInput.h"

#include "NumberRules.h"

#include <QLineEdit>
#include <QPalette>

void ControlInput(QLineEdit *Text, int MaxVal)
{
    if (leadingNumberValue(Text->text()) > MaxVal)
        Text->setText(QString::number(MaxVal));
    if (leadingNumberValue(Text->text()) < 0)
        Text->setText(QStringLiteral("0"));
}

namespace
{
const char *const InvalidProperty = "invalidInput";
}

void markInvalidInput(QLineEdit *box, bool invalid, int minimum, int maximum)
{
    // A box that is already marked keeps the range its tooltip was first given.
    if (isMarkedInvalid(box) == invalid)
        return;
    box->setProperty(InvalidProperty, invalid);
    if (invalid) {
        QPalette tinted = box->palette();
        tinted.setColor(QPalette::Base, QColor(255, 221, 221));
        box->setPalette(tinted);
        box->setToolTip(
            QStringLiteral("Not stored: enter a whole number from %1 to %2.").arg(minimum).arg(maximum));
    } else {
        // A default palette lets the box inherit its colours again, instead of restoring saved
        // ones.
        box->setPalette(QPalette());
        box->setToolTip(QString());
    }
}

bool isMarkedInvalid(const QLineEdit *box)
{
    // A box never marked lacks the property, and the invalid QVariant reads as false.
    return box->property(InvalidProperty).toBool();
}
