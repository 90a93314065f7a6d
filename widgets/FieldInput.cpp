#include "FieldInput.h"

#include "NumberRules.h"

#include <QLineEdit>
#include <QPalette>

void ControlInput(QLineEdit *Text, int MaxVal)
{
    // Replacing the text is a change of the box: its change handling runs at once,
    // nested, and finds the corrected text within range.
    const QString corrected = inputRuleText(Text->text(), MaxVal);
    if (corrected != Text->text())
        Text->setText(corrected);
}

namespace
{
const char *const InvalidProperty = "invalidInput";
}

void markInvalidInput(QLineEdit *box, bool invalid, int minimum, int maximum)
{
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
        box->setPalette(QPalette());
        box->setToolTip(QString());
    }
}

bool isMarkedInvalid(const QLineEdit *box)
{
    return box->property(InvalidProperty).toBool();
}
