// Random text through the rules that turn typed text into numbers: the leading-number
// value, the whole-number conversion, rounding half to even, the item amount rule and
// the input rule's clamp on a real line edit. Any broken property aborts the run.

#include "FieldInput.h"
#include "NumberRules.h"

#include <QApplication>
#include <QLineEdit>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace
{

QApplication *application = nullptr;
QLineEdit *box = nullptr;

[[noreturn]] void broken(const char *property, const QString &text)
{
    std::fprintf(stderr, "Broken: %s\nText (UTF-16 units):", property);
    for (QChar c : text)
        std::fprintf(stderr, " %04x", unsigned(c.unicode()));
    std::fprintf(stderr, "\n");
    std::abort();
}

bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

QString withoutSkipped(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (!isSkipped(c))
            out.append(c);
    }
    return out;
}

// The value of text that is nothing but an optional sign and 1 to 15 decimal digits,
// worked out here digit by digit; nullopt for any other text.
std::optional<double> plainIntegerValue(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const qsizetype digits = text.size() - i;
    if (digits < 1 || digits > 15)
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return double(negative ? -value : value);
}

// The value of text that is &H or &O and 1 to 12 digits of that base; nullopt otherwise.
std::optional<double> plainRadixValue(const QString &text)
{
    if (text.size() < 3 || text.size() > 14 || text[0] != u'&')
        return std::nullopt;
    const QChar kind = text[1].toUpper();
    const int radix = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (radix == 0)
        return std::nullopt;
    std::int64_t value = 0;
    for (qsizetype i = 2; i < text.size(); ++i) {
        bool ok = false;
        const int digit = QString(text[i]).toInt(&ok, 16);
        if (!ok || digit >= radix)
            return std::nullopt;
        value = value * radix + digit;
    }
    return double(value);
}

bool sameValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

struct Range {
    int minimum;
    int maximum;
};
// The ranges the program converts into: byte fields, word fields, the EXP field.
constexpr std::array<Range, 3> Ranges{{{0, 255}, {-32768, 32767}, {0, 32767}}};

void checkRounding(double value, const Range &range, const QString &text)
{
    const std::optional<int> rounded = roundHalfEven(value, range.minimum, range.maximum);
    if (!rounded) {
        // Every finite value inside the range has a whole neighbour inside it.
        if (std::isfinite(value) && value >= range.minimum && value <= range.maximum)
            broken("roundHalfEven refused a value inside its range", text);
        return;
    }
    if (*rounded < range.minimum || *rounded > range.maximum)
        broken("roundHalfEven gave a result outside its range", text);
    const double distance = std::fabs(double(*rounded) - value);
    if (!(distance <= 0.5))
        broken("roundHalfEven is not the nearest whole number", text);
    if (distance == 0.5 && *rounded % 2 != 0)
        broken("roundHalfEven rounded a half to the odd neighbour", text);
}

void checkClamp(const QString &text, int maximum)
{
    box->setText(text);
    const QString before = box->text();
    const double valueBefore = leadingNumberValue(before);
    applyInputRule(box, maximum);
    const QString after = box->text();
    const double valueAfter = leadingNumberValue(after);
    if (!(valueAfter >= 0 && valueAfter <= maximum))
        broken("the input rule left a value outside 0 to its maximum", before);
    if (valueBefore >= 0 && valueBefore <= maximum && after != before)
        broken("the input rule changed text within its range", before);
    if (valueBefore > maximum && after != QString::number(maximum))
        broken("the input rule did not replace a large value by its maximum", before);
    if (valueBefore < 0 && after != QStringLiteral("0"))
        broken("the input rule did not replace a negative value by 0", before);
    if (inputRuleText(before, maximum) != after)
        broken("the box and the rule's own text disagree", before);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    box = new QLineEdit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);

    // The tail of the input says where blanks go and which double to round; the
    // front is the text, so that mutations of it read as typing.
    const bool wideText = provider.ConsumeBool();
    const int insertions = provider.ConsumeIntegralInRange(0, 8);
    std::array<std::pair<std::uint16_t, char16_t>, 8> blanks{};
    for (int i = 0; i < insertions; ++i) {
        constexpr std::array<char16_t, 3> Kinds{u' ', u'\t', u'\n'};
        blanks[i] = {provider.ConsumeIntegral<std::uint16_t>(), Kinds[provider.ConsumeIntegralInRange(0, 2)]};
    }
    const double anyDouble = std::bit_cast<double>(provider.ConsumeIntegral<std::uint64_t>());
    const std::vector<std::uint8_t> bytes = provider.ConsumeRemainingBytes<std::uint8_t>();

    QString text;
    if (wideText) {
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            text.append(QChar(char16_t(bytes[i] | (bytes[i + 1] << 8))));
    } else {
        text = QString::fromLatin1(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    }

    // The leading-number value: never NaN, and deaf to blanks, tabs and line feeds.
    const double value = leadingNumberValue(text);
    if (std::isnan(value))
        broken("leadingNumberValue gave NaN", text);
    QString spaced = text;
    for (int i = 0; i < insertions; ++i)
        spaced.insert(blanks[i].first % (spaced.size() + 1), QChar(blanks[i].second));
    if (!sameValue(leadingNumberValue(spaced), value))
        broken("inserting blanks changed the leading-number value", spaced);

    const QString compact = withoutSkipped(text);
    const std::optional<double> plain = plainIntegerValue(compact);
    if (plain && value != *plain)
        broken("leadingNumberValue misread a plain whole number", text);
    const std::optional<double> radix = plainRadixValue(compact);
    if (radix && value != *radix)
        broken("leadingNumberValue misread an &H or &O number", text);

    // The whole-number conversion: inside its range, in step with the leading-number
    // value when it accepts text, and accepting every plain whole number in range.
    QStringView core(text);
    while (!core.isEmpty() && isSkipped(core.front()))
        core = core.mid(1);
    while (!core.isEmpty() && isSkipped(core.back()))
        core.chop(1);
    const std::optional<double> plainCore = plainIntegerValue(core.toString());
    for (const Range &range : Ranges) {
        const std::optional<int> whole = wholeNumberValue(text, range.minimum, range.maximum);
        if (whole && (*whole < range.minimum || *whole > range.maximum))
            broken("wholeNumberValue gave a result outside its range", text);
        const bool onlyBlanksAround = core.size() == text.trimmed().size();
        if (whole && onlyBlanksAround && roundHalfEven(value, range.minimum, range.maximum) != whole)
            broken("wholeNumberValue disagrees with the leading-number value", text);
        if (plainCore) {
            const bool inRange = *plainCore >= range.minimum && *plainCore <= range.maximum;
            if (inRange != whole.has_value() || (whole && *whole != *plainCore))
                broken("wholeNumberValue misread a plain whole number", text);
        }
        checkRounding(value, range, text);
        checkRounding(anyDouble, range, text);
    }

    // The item amount rule: 0 to 255 or nothing, and deaf to blanks.
    const std::optional<int> amount = itemAmountValue(text);
    if (amount && (*amount < 0 || *amount > 255))
        broken("itemAmountValue gave a result outside 0 to 255", text);
    QString blanked = text;
    for (int i = 0; i < insertions; ++i)
        blanked.insert(blanks[i].first % (blanked.size() + 1), QChar(u' '));
    if (itemAmountValue(blanked) != amount)
        broken("inserting blanks changed the item amount", blanked);
    if (plain && (*plain >= 0 && *plain <= 255 ? amount != int(*plain) : amount.has_value()))
        broken("itemAmountValue misread a plain whole number", text);

    // The input rule's clamp, on a real line edit, for both maxima it is used with.
    checkClamp(text, 32767);
    checkClamp(text, 255);
    return 0;
}
