#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// How typed text becomes a number. Locale-free: "." is the only decimal point.

// The leading number of a text: blanks, tabs and line feeds are skipped wherever
// they stand; then an optional sign, digits, an optional "." with digits and an
// optional exponent (E or D, optionally signed); or a number written &H (hex) or
// &O (octal). Reading stops at the first character that does not fit; a text
// that does not begin with a number is 0. Very large numbers give infinity.
double leadingNumberValue(QStringView text);

// The input rule of a guarded number box: a text whose leading number is above
// maximum becomes maximum, one below 0 becomes "0"; any other text stays as typed
// (fractions, leading zeros, blanks and trailing characters included). maximum >= 0.
QString inputRuleText(QStringView text, int maximum);

// Rounds to the nearest whole number, an exact half to the even neighbour, and
// accepts the result only within minimum to maximum.
std::optional<int> roundHalfEven(double value, int minimum, int maximum);

// A whole number of a statistic: the text must be a number (blanks around it, an
// optional sign, digits, an optional "." with fraction); a fraction is rounded
// half to even; nullopt when the text is no number or the result lies outside
// minimum to maximum.
std::optional<int> wholeNumberValue(QStringView text, int minimum, int maximum);

// The amount of an item slot: blanks are ignored; the longest leading number
// (sign, digits, "." with digits; no exponent, no &H or &O) is taken, and a text
// that does not begin with one counts as 0; rounded half to even. nullopt when
// the result lies outside 0 to 255.
std::optional<int> itemAmountValue(QStringView text);
