/*
 * Checks the built-in pictures in two steps: first the drawings themselves, then what the program
 * makes of them. drawing() loads the natural or the double-size image straight from the resources,
 * and the tests compare sizes, likeness and differences between those. The same images then serve
 * as the expected result for Pictures::icon() and for the portraits and tab icons of MainForm.
 */
#include "MainForm.h"
#include "Pictures.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTabBar>
#include <QTest>

namespace
{

// QImage's comparison also takes the pixel format into account, so both sides are brought to one
// format before they are compared. A null image stays null.
QImage comparable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage drawing(const QString &name, int scale)
{
    return comparable(QImage(scale == 1 ? QStringLiteral(":/pictures/%1.png").arg(name)
                                        : QStringLiteral(":/pictures/%1@2x.png").arg(name)));
}

} // namespace

// The pictures, at their natural sizes and twice those; the windows show the drawing
// the screen's scale asks for (run at 100% and, as tst_Pictures_200, at 200%).
class TestPictures final : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the tests. Qt needs this call when resources sit in a static library; without it
    // they can be missing, and the ":/pictures" paths would load null images.
    void initTestCase() { Q_INIT_RESOURCE(pictures); }
    void pictureHasItsSizes_data();
    void pictureHasItsSizes();
    void picturesDifferFromEachOther();
    void iconsHoldBothDrawings();
    void mainWindowShowsThemAtTheScreensScale();
};

void TestPictures::pictureHasItsSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (int i = 0; i < 7; ++i) {
        QTest::addRow("portrait %d", i) << QStringLiteral("portrait%1").arg(i) << QSize(84, 74);
        QTest::addRow("tab %d", i) << QStringLiteral("tab%1").arg(i) << QSize(16, 16);
    }
    for (int i = 0; i < 4; ++i)
        QTest::addRow("background %d", i) << QStringLiteral("background%1").arg(i) << QSize(163, 118);
    QTest::newRow("about") << QStringLiteral("about") << QSize(80, 80);
}

void TestPictures::pictureHasItsSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage natural = drawing(name, 1);
    const QImage large = drawing(name, 2);
    QVERIFY2(!natural.isNull() && !large.isNull(), qPrintable(name));
    // The size checks also guard the loop below, which reads both images at the same coordinates.
    QCOMPARE(natural.size(), size);
    QCOMPARE(large.size(), size * 2);
    // The large drawing is the same picture: scaled down, it stays close to the natural one.
    const QImage reduced = large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 difference = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = natural.pixel(x, y), b = reduced.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    // The mean difference of one colour or alpha value, on a scale of 0 to 255. A 16 by 16 tab
    // picture has 4 * 256 = 1024 such values, so its differences must add up to less than 12288.
    const double perChannel = double(difference) / (4.0 * size.width() * size.height());
    QVERIFY2(perChannel < 12,
             qPrintable(QStringLiteral("%1 differs by %2 a channel").arg(name).arg(perChannel)));
}

void TestPictures::picturesDifferFromEachOther()
{
    // Each picture is compared with the later ones of its own group, 21 pairs for seven pictures
    // and 6 for four, at both scales. Two missing drawings would be equal null images and fail as
    // well.
    for (const auto &[prefix, count] : {std::pair{"portrait", 7}, {"tab", 7}, {"background", 4}}) {
        for (int scale : {1, 2}) {
            for (int a = 0; a < count; ++a) {
                for (int b = a + 1; b < count; ++b) {
                    const QString name = QLatin1StringView(prefix) + QStringLiteral("%1");
                    QVERIFY2(drawing(name.arg(a), scale) != drawing(name.arg(b), scale), prefix);
                }
            }
        }
    }
}

void TestPictures::iconsHoldBothDrawings()
{
    for (int i = 0; i < 7; ++i) {
        const QString name = QStringLiteral("tab%1").arg(i);
        const QIcon icon = Pictures::icon(name);
        QCOMPARE(comparable(icon.pixmap(QSize(16, 16), 1.0).toImage()), drawing(name, 1));
        // At ratio 2 the icon must hand out 32 by 32 pixels equal to the large drawing; an
        // enlarged small one would not match.
        QCOMPARE(comparable(icon.pixmap(QSize(16, 16), 2.0).toImage()), drawing(name, 2));
    }
}

void TestPictures::mainWindowShowsThemAtTheScreensScale()
{
    // The form is never shown, so its pictures must be in place once it is constructed.
    MainForm form;
    const qreal ratio = form.devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    const int scale = ratio > 1 ? 2 : 1;
    const QTabBar *tabs = form.findChild<QTabBar *>(QStringLiteral("tbsOptions"));
    for (int i = 0; i < 7; ++i) {
        const auto *portrait = form.findChild<QLabel *>(QStringLiteral("imgPic%1").arg(i));
        // Measured in device-independent units: at ratio 2 the portrait has 168 by 148 pixels but
        // must still count as 84 by 74, or it would take up twice the room in the window.
        QCOMPARE(portrait->pixmap().deviceIndependentSize(), QSizeF(84, 74));
        QCOMPARE(comparable(portrait->pixmap().toImage()),
                 drawing(QStringLiteral("portrait%1").arg(i), scale));
        // What the tab strip paints: its icon at its icon size and the screen's ratio.
        const QPixmap tab = tabs->tabIcon(i).pixmap(QSize(16, 16), ratio);
        QCOMPARE(comparable(tab.toImage()), drawing(QStringLiteral("tab%1").arg(i), scale));
    }
}

QTEST_MAIN(TestPictures)
#include "tst_Pictures.moc"
