#include "DarkPalette.h"
#include "FieldInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cmath>

namespace
{

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(const QColor &color)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The mark of a box that holds no valid number, in the Fusion style with a light and a
// dark palette.
class TestFieldInput final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void markStaysReadable_data();
    void markStaysReadable();
};

void TestFieldInput::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestFieldInput::markStaysReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
}

void TestFieldInput::markStaysReadable()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    QLineEdit box;
    box.setText(QStringLiteral("-"));
    const QColor plain = box.palette().color(QPalette::Base);
    QCOMPARE(plain, palette.color(QPalette::Base));

    markInvalidInput(&box, true, 0, 255);
    QVERIFY(isMarkedInvalid(&box));
    const QColor tint = box.palette().color(QPalette::Base);
    const QColor text = box.palette().color(QPalette::Text);
    QCOMPARE(text, palette.color(QPalette::Text));
    // Red enough to be seen as a mark, and the text on it as readable as body text.
    QVERIFY2(tint.red() - tint.green() >= 25 && tint.red() - tint.blue() >= 25, qPrintable(tint.name()));
    QVERIFY2(
        contrast(text, tint) >= 4.5,
        qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), tint.name()).arg(contrast(text, tint))));
    QVERIFY2(box.toolTip().contains(QStringLiteral("0 to 255")), qPrintable(box.toolTip()));

    markInvalidInput(&box, false);
    QVERIFY(!isMarkedInvalid(&box));
    QCOMPARE(box.palette().color(QPalette::Base), plain);
    QCOMPARE(box.toolTip(), QString());
}

QTEST_MAIN(TestFieldInput)
#include "tst_FieldInput.moc"
