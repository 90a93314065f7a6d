/*
 * Checks the pictures built in as Qt resources: that each listed one loads at its fixed pixel
 * size, that pictures of one kind differ from each other, and that the main window puts portraits
 * and tab icons in place. Paths are made from a prefix and an index, and the resource set is
 * registered before the first test opens one.
 */
#include "MainForm.h"

#include <QLabel>
#include <QPixmap>
#include <QTabBar>
#include <QTest>

class TestPictures final : public QObject
{
    Q_OBJECT
private slots:
    // Qt needs this explicit registration when resources are linked in from a static library;
    // without it the :/pictures paths could not be found there.
    void initTestCase() { Q_INIT_RESOURCE(pictures); }
    void pictureHasItsNaturalSize_data();
    void pictureHasItsNaturalSize();
    void picturesDifferFromEachOther();
    void mainWindowShowsThem();
};

void TestPictures::pictureHasItsNaturalSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (int i = 0; i < 7; ++i) {
        QTest::addRow("portrait %d", i)
            << QStringLiteral(":/pictures/portrait%1.png").arg(i) << QSize(84, 74);
        QTest::addRow("tab %d", i) << QStringLiteral(":/pictures/tab%1.png").arg(i) << QSize(16, 16);
    }
    for (int i = 0; i < 4; ++i)
        QTest::addRow("background %d", i)
            << QStringLiteral(":/pictures/background%1.png").arg(i) << QSize(163, 118);
    QTest::newRow("about") << QStringLiteral(":/pictures/about.png") << QSize(80, 80);
}

void TestPictures::pictureHasItsNaturalSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void TestPictures::picturesDifferFromEachOther()
{
    // The first pair gives the element type that the braced ones after it take. Comparison stays
    // within one prefix, each pair once: 7 portraits make 21 pairs.
    for (const auto &[prefix, count] : {std::pair{"portrait", 7}, {"tab", 7}, {"background", 4}}) {
        for (int a = 0; a < count; ++a) {
            for (int b = a + 1; b < count; ++b) {
                const QImage first(
                    QStringLiteral(":/pictures/%1%2.png").arg(QLatin1StringView(prefix)).arg(a));
                const QImage second(
                    QStringLiteral(":/pictures/%1%2.png").arg(QLatin1StringView(prefix)).arg(b));
                QVERIFY2(first != second, prefix);
            }
        }
    }
}

void TestPictures::mainWindowShowsThem()
{
    MainForm form;
    for (int i = 0; i < 7; ++i) {
        const auto *portrait = form.findChild<QLabel *>(QStringLiteral("imgPic%1").arg(i));
        QCOMPARE(portrait->pixmap().size(), QSize(84, 74));
        const QTabBar *tabs = form.findChild<QTabBar *>(QStringLiteral("tbsOptions"));
        QVERIFY(!tabs->tabIcon(i).isNull());
    }
}

// Widgets and pixmaps need the QApplication that this macro sets up.
QTEST_MAIN(TestPictures)
#include "tst_Pictures.moc"
