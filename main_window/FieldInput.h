#pragma once

class QLineEdit;
class QString;

// The input rule of a guarded number box: a leading number above MaxVal becomes
// MaxVal, then one below 0 becomes "0". Each replacement is a change of the box and
// runs its change handling at once. Text within 0 to MaxVal is left as typed.
void ControlInput(QLineEdit *Text, int MaxVal);

// Tints a box whose text cannot be taken as a number and says the accepted range in
// its tooltip; clears both when valid is true.
void markInvalidInput(QLineEdit *box, bool invalid, int minimum = 0, int maximum = 0);
bool isMarkedInvalid(const QLineEdit *box);
