/*
 * Turns typed text into numbers under three rules that share one decimal scanner. Leading numbers
 * and item amounts drop blanks first and tolerate trailing characters, whereas whole numbers must
 * use up the entire trimmed text. Whole numbers and item amounts then pass through roundHalfEven,
 * which does the rounding and the range check. Failure is an empty optional, except that the
 * leading-number rule gives 0.
 */
#include "NumberRules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace
{

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// ASCII digits only, as the scanner narrows them to char and subtracts u'0'.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text without the characters that the leading-number rule skips.
std::u16string compacted(QStringView text)
{
    // Blanks inside a number vanish too: "1 2" becomes "12".
    std::u16string out;
    out.reserve(size_t(text.size()));
    for (QChar c : text) {
        if (!isSkipped(c))
            out.push_back(c.unicode());
    }
    return out;
}

// Reads sign, digits, "." and digits and, when allowed, an exponent from the start
// of text. nullopt when no digit stands where the number should be.
std::optional<double> scanDecimal(std::u16string_view text, bool allowExponent, size_t *consumed = nullptr)
{
    size_t i = 0;
    std::string number;
    // A plus sign is consumed but not copied, because std::from_chars rejects one.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number.push_back('-');
        ++i;
    }
    // Counts integer digits from the first nonzero one: 3 for "00120". It only serves to tell
    // overflow from underflow below.
    int significantIntDigits = 0;
    bool anyDigit = false;
    for (; i < text.size() && isDigit(QChar(text[i])); ++i) {
        anyDigit = true;
        if (significantIntDigits > 0 || text[i] != u'0')
            ++significantIntDigits;
        number.push_back(char(text[i]));
    }
    if (i < text.size() && text[i] == u'.') {
        size_t j = i + 1;
        std::string fraction;
        for (; j < text.size() && isDigit(QChar(text[j])); ++j)
            fraction.push_back(char(text[j]));
        // "5." and ".5" both count as numbers. A lone "." does not, and i then stays in front of
        // it.
        if (!fraction.empty() || anyDigit) {
            anyDigit = anyDigit || !fraction.empty();
            number += '.';
            number += fraction;
            i = j;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    long exponent = 0;
    if (allowExponent && i < text.size() &&
        (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        size_t j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) {
            negative = text[j] == u'-';
            ++j;
        }
        // Without a digit after it the letter is not part of the number: "5E" gives 5 and leaves
        // the "E" unconsumed.
        if (j < text.size() && isDigit(QChar(text[j]))) {
            for (; j < text.size() && isDigit(QChar(text[j])); ++j) {
                // Further digits are consumed but ignored, so the exponent stays below 10,000,000
                // and cannot overflow.
                if (exponent < 1'000'000)
                    exponent = exponent * 10 + (text[j] - u'0');
            }
            if (negative)
                exponent = -exponent;
            i = j;
        }
    }
    if (consumed)
        *consumed = i;
    if (number == "-" || number.empty())
        return 0.0;
    if (number.back() == '.')
        number.pop_back();
    number += 'e';
    number += std::to_string(exponent);

    double value = 0.0;
    const char *first = number.data();
    const auto [end, error] = std::from_chars(first, first + number.size(), value);
    (void)end;
    // from_chars leaves value untouched here, so the result is chosen by magnitude: "1E400" gives
    // 1 + 400 > 0 and becomes infinity, "1E-400" gives -399 and becomes 0.
    if (error == std::errc::result_out_of_range) {
        const bool negative = number.front() == '-';
        const bool tooLarge = significantIntDigits + exponent > 0;
        value = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative)
            value = -value;
    }
    return value;
}

// Stops at the first character that is no digit of the radix: "1F" in hex is 1 * 16 + 15 = 31,
// "19" in octal is 1, and no digits give 0.
double radixValue(std::u16string_view digits, int radix)
{
    double value = 0.0;
    for (char16_t c : digits) {
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
    }
    return value;
}

} // namespace

double leadingNumberValue(QStringView text)
{
    const std::u16string compact = compacted(text);
    const std::u16string_view view(compact);
    if (view.size() >= 2 && view[0] == u'&') {
        if (view[1] == u'H' || view[1] == u'h')
            return radixValue(view.substr(2), 16);
        if (view[1] == u'O' || view[1] == u'o')
            return radixValue(view.substr(2), 8);
    }
    return scanDecimal(view, true).value_or(0.0);
}

// The comparison uses the unrounded number: with maximum 255, "255.5" becomes "255" and "-0.5"
// becomes "0", while "12abc" is returned unchanged.
QString inputRuleText(QStringView text, int maximum)
{
    // The maximum first, then the minimum on the text as it stands after that; with
    // maximum >= 0 a replaced maximum is never below 0.
    if (leadingNumberValue(text) > maximum)
        return QString::number(maximum);
    if (leadingNumberValue(text) < 0)
        return QStringLiteral("0");
    return text.toString();
}

std::optional<int> roundHalfEven(double value, int minimum, int maximum)
{
    // Infinity and NaN are turned away before any rounding.
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint rounds halves to even in the default rounding mode; the range is
    // checked on the double so that the conversion below is always defined.
    const double rounded = std::nearbyint(value);
    // The limits apply after rounding: with maximum 255, 254.5 gives 254, but 255.5 rounds to 256
    // and is refused.
    if (rounded < minimum || rounded > maximum)
        return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<int> wholeNumberValue(QStringView text, int minimum, int maximum)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const std::u16string digits(reinterpret_cast<const char16_t *>(trimmed.utf16()), size_t(trimmed.size()));
    size_t consumed = 0;
    const std::optional<double> value = scanDecimal(digits, false, &consumed);
    // The scan has to reach the end, so "12abc", "1 2" and "1E3" are refused.
    if (!value || consumed != digits.size())
        return std::nullopt;
    return roundHalfEven(*value, minimum, maximum);
}

std::optional<int> itemAmountValue(QStringView text)
{
    const std::u16string compact = compacted(text);
    // "1 2x" gives 12, "1E3" gives 1, "abc" gives 0, and "300" gives nullopt.
    return roundHalfEven(scanDecimal(compact, false).value_or(0.0), 0, 255);
}
