#pragma once

class QColor;
class QLineEdit;
class QPalette;
class QString;

// Applies the input rule (inputRuleText) to a guarded number box. A replacement is a
// change of the box and runs its change handling at once. Text within 0 to maximum is
// left as typed.
void applyInputRule(QLineEdit *box, int maximum);

// Tints a box whose text cannot be taken as a number and says the accepted range in
// its tooltip, in place of the box's own; clearing the mark gives the box its own
// tooltip back.
void markInvalidInput(QLineEdit *box, bool invalid, int minimum = 0, int maximum = 0);
bool isMarkedInvalid(const QLineEdit *box);

// The background of a marked box: the palette's own box colour tinted red, so that the
// box stays readable in light and dark palettes alike.
QColor invalidTint(const QPalette &palette);
