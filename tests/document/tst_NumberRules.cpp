/*
 * Table-driven checks of free functions that read numbers from text, round them into an int range
 * and correct out-of-range text. Qt Test runs each _data slot first to fill a table, then calls
 * the slot of the same base name once per row. The readers differ in strictness: one takes
 * whatever number the text begins with, another refuses text that isn't wholly a number, and the
 * same sample strings recur across tables to pin those differences. Refusal is an empty
 * std::optional, which the tables encode as a sentinel or a flag and the test slots turn back.
 */
#include "NumberRules.h"

#include <QTest>

#include <cmath>
#include <limits>

// The slots share their names with the functions under test, so each call needs the leading ::.
// Without it the name would resolve to the member slot, which takes no arguments.
class TestNumberRules final : public QObject
{
    Q_OBJECT
private slots:
    void leadingNumberValue_data();
    void leadingNumberValue();
    void hugeNumbersStayDefined();
    void roundHalfEven_data();
    void roundHalfEven();
    void wholeNumberValue_data();
    void wholeNumberValue();
    void itemAmountValue_data();
    void itemAmountValue();
    void inputRuleText_data();
    void inputRuleText();
};

void TestNumberRules::leadingNumberValue_data()
{
    // Column names and types must match the QFETCH lines in the test slot; a mismatch shows up
    // only when the test runs.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("digits then letters") << "12abc" << 12.0;
    // Blanks are dropped rather than ending the number, so the digits on either side join into 12.
    QTest::newRow("blank inside") << "1 2" << 12.0;
    QTest::newRow("fraction") << "1.9" << 1.9;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading blank and sign") << " -3" << -3.0;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("two points") << "1..2" << 1.0;
    QTest::newRow("exponent E") << "1E3" << 1000.0;
    QTest::newRow("exponent D") << "1D2" << 100.0;
    // An exponent letter with no digits after it is left out, and the 1 before it still counts.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("negative exponent") << "25e-1" << 2.5;
    QTest::newRow("hex") << "&H1F" << 31.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("hex without digits") << "&H" << 0.0;
    QTest::newRow("hex lower case, stops at non-digit") << "&hffz" << 255.0;
    // 8 is no octal digit, so reading ends after the 7.
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("tabs and line feeds skipped") << "\t3\n2 .\t5" << 32.5;
    QTest::newRow("sign after blank") << "- 7" << -7.0;
    QTest::newRow("comma is no decimal point") << "1,5" << 1.0;
    QTest::newRow("minus point digits") << "-.25" << -0.25;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("trailing point") << "7." << 7.0;
    QTest::newRow("above a word") << "32767.4" << 32767.4;
}

void TestNumberRules::leadingNumberValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE on doubles allows a tiny relative difference, but an expected 0.0 must be met
    // exactly.
    QCOMPARE(::leadingNumberValue(text), value);
}

void TestNumberRules::hugeNumbersStayDefined()
{
    // This exponent doesn't fit in a 32-bit int, yet the result must still be infinity.
    QCOMPARE(::leadingNumberValue(u"1E999999999999"), std::numeric_limits<double>::infinity());
    QCOMPARE(::leadingNumberValue(u"-1E400"), -std::numeric_limits<double>::infinity());
    QCOMPARE(::leadingNumberValue(u"1E-400"), 0.0);
    QCOMPARE(::leadingNumberValue(QString(400, u'9')), std::numeric_limits<double>::infinity());
    // Infinity and NaN have no int value and converting them is undefined in C++, so they must be
    // refused before any cast.
    QCOMPARE(::roundHalfEven(std::numeric_limits<double>::infinity(), 0, 255), std::nullopt);
    QCOMPARE(::roundHalfEven(std::nan(""), 0, 255), std::nullopt);
    QCOMPARE(::wholeNumberValue(QString(400, u'9'), -32768, 32767), std::nullopt);
}

void TestNumberRules::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // No row expects a real -1000, although the last row's range includes it. A new row that does
    // would need another sentinel.
    QTest::addColumn<int>("rounded"); // -1000 for refused
    QTest::newRow("0.5") << 0.5 << 0 << 255 << 0;
    QTest::newRow("1.5") << 1.5 << 0 << 255 << 2;
    QTest::newRow("2.5") << 2.5 << 0 << 255 << 2;
    QTest::newRow("3.5") << 3.5 << 0 << 255 << 4;
    QTest::newRow("-0.5") << -0.5 << -10 << 10 << 0;
    QTest::newRow("-1.5") << -1.5 << -10 << 10 << -2;
    QTest::newRow("1.4") << 1.4 << 0 << 255 << 1;
    // The range applies to the rounded value: 255.5 lies midway between 255 and 256, the even one
    // is 256, and that is above 255.
    QTest::newRow("255.5 rounds to 256, refused") << 255.5 << 0 << 255 << -1000;
    // Rounds to zero and so passes a minimum of 0; testing the unrounded value against the minimum
    // would refuse it. -0.6 rounds to -1 and fails.
    QTest::newRow("-0.5 within a byte") << -0.5 << 0 << 255 << 0;
    QTest::newRow("-0.6 below a byte") << -0.6 << 0 << 255 << -1000;
    QTest::newRow("far above int") << 1e30 << -32768 << 32767 << -1000;
}

void TestNumberRules::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, rounded);
    const std::optional<int> expected = rounded == -1000 ? std::nullopt : std::optional<int>(rounded);
    QCOMPARE(::roundHalfEven(value, minimum, maximum), expected);
}

void TestNumberRules::wholeNumberValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // A separate flag marks refusal here; where it is false, the value column is ignored.
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "255" << 0 << 255 << true << 255;
    QTest::newRow("negative word") << "-5" << -32768 << 32767 << true << -5;
    QTest::newRow("half to even up") << "1.5" << 0 << 255 << true << 2;
    QTest::newRow("half to even down") << "2.5" << 0 << 255 << true << 2;
    QTest::newRow("blanks around") << "  42 " << 0 << 255 << true << 42;
    QTest::newRow("plus sign") << "+7" << 0 << 255 << true << 7;
    QTest::newRow("point first") << ".6" << 0 << 255 << true << 1;
    QTest::newRow("empty") << "" << 0 << 255 << false << 0;
    QTest::newRow("lone minus") << "-" << -32768 << 32767 << false << 0;
    QTest::newRow("lone point") << "." << 0 << 255 << false << 0;
    QTest::newRow("letters") << "abc" << 0 << 255 << false << 0;
    QTest::newRow("trailing letters") << "12a" << 0 << 255 << false << 0;
    // Blanks are accepted around the number but not inside it, whereas leadingNumberValue reads
    // this text as 12.
    QTest::newRow("blank between digits") << "1 2" << 0 << 255 << false << 0;
    QTest::newRow("exponent is no whole number text") << "1E3" << -32768 << 32767 << false << 0;
    QTest::newRow("minus one in a byte") << "-1" << 0 << 255 << false << 0;
    QTest::newRow("above a word") << "32768" << -32768 << 32767 << false << 0;
    QTest::newRow("lowest word") << "-32768" << -32768 << 32767 << true << -32768;
}

void TestNumberRules::wholeNumberValue()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<int> expected = valid ? std::optional<int>(value) : std::nullopt;
    QCOMPARE(::wholeNumberValue(text, minimum, maximum), expected);
}

void TestNumberRules::itemAmountValue_data()
{
    QTest::addColumn<QString>("text");
    // -1 is free to mean refusal because negative amounts are themselves refused.
    QTest::addColumn<int>("amount"); // -1 for refused
    QTest::newRow("7") << "7" << 7;
    QTest::newRow("42") << "42" << 42;
    QTest::newRow("4x") << "4x" << 4;
    QTest::newRow("x4") << "x4" << 0;
    QTest::newRow("1.") << "1." << 1;
    QTest::newRow(".5") << ".5" << 0;
    QTest::newRow(".6") << ".6" << 1;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("1.5 to even") << "1.5" << 2;
    // Reading stops at the E, giving 1, where leadingNumberValue would apply the exponent.
    QTest::newRow("no exponent") << "1E2" << 1;
    QTest::newRow("no hex") << "&H1F" << 0;
    QTest::newRow("blanks ignored") << " 1 5 " << 15;
    QTest::newRow("shown three digits") << "150" << 150;
    QTest::newRow("above a byte") << "256" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("minus zero") << "-0" << 0;
    // No digits counts as 0 here, while wholeNumberValue refuses the same text.
    QTest::newRow("lone minus") << "-" << 0;
}

void TestNumberRules::itemAmountValue()
{
    QFETCH(QString, text);
    QFETCH(int, amount);
    const std::optional<int> expected = amount < 0 ? std::nullopt : std::optional<int>(amount);
    QCOMPARE(::itemAmountValue(text), expected);
}

void TestNumberRules::inputRuleText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("result");
    QTest::newRow("above a byte") << "300" << 255 << "255";
    QTest::newRow("negative") << "-7" << 255 << "0";
    // The unrounded value is compared: 32767.4 is over the maximum, so the text is replaced even
    // though it would round to 32767.
    QTest::newRow("fraction above a word") << "32767.4" << 32767 << "32767";
    QTest::newRow("hex above a word") << "&HFFFF" << 32767 << "32767";
    QTest::newRow("exponent above") << "1E9" << 32767 << "32767";
    // Text whose value is in range comes back unchanged, neither rounded nor tidied.
    QTest::newRow("within, as typed") << "1.5" << 255 << "1.5";
    QTest::newRow("leading zeros and letters stay") << "007x" << 255 << "007x";
    QTest::newRow("empty stays") << "" << 255 << "";
    QTest::newRow("lone minus stays") << "-" << 255 << "-";
    // Below 0 before rounding, so the text becomes "0".
    QTest::newRow("minus zero point five") << "-0.5" << 255 << "0";
    QTest::newRow("the maximum itself") << "255" << 255 << "255";
    // Read as 256 once the blanks are dropped, hence cut to 255.
    QTest::newRow("blanks inside count") << "2 5 6" << 255 << "255";
}

void TestNumberRules::inputRuleText()
{
    QFETCH(QString, text);
    QFETCH(int, maximum);
    QFETCH(QString, result);
    QCOMPARE(::inputRuleText(text, maximum), result);
}

// Runs the slots without creating an application object. The .moc include after it is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_APPLESS_MAIN(TestNumberRules)
#include "tst_NumberRules.moc"
