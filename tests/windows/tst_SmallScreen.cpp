// Every window fits a 1280 x 800 screen at 100 %, 150 % and 200 %, in every language, and
// opens wholly on it, so that every control can be reached. CTest runs this test three times
// (tst_SmallScreen, _150 and _200) with QT_SCALE_FACTOR 1, 1.5 and 2, on an offscreen screen of 1280 x 800
// device pixels that tests/screens/1280x800.json describes to Qt's offscreen platform.

#include "ScrollingPanel.h"
#include "TestSupport.h"
#include "Translations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <cmath>

using namespace Fixture;

class TestSmallScreen final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyWindowFits_data();
    void everyWindowFits();
    void rememberedPlaceStaysOnScreen_data();
    void rememberedPlaceStaysOnScreen();
    void everyControlComesIntoView_data();
    void everyControlComesIntoView();
    void focusedBoxComesWhollyIntoView_data();
    void focusedBoxComesWhollyIntoView();

private:
    QWidget *openWindow(MainForm &form, const QString &menuItem, const QString &window);
    static bool installLanguage(const QString &language);

    QTemporaryDir m_dir;
};

namespace
{

constexpr QSize ScreenPixels(1280, 800);
// What a desktop takes of the screen and of each window, in the desktop's own scaled
// pixels: a panel of 48 pixels along one edge (Plasma's default is 44, GNOME's top bar
// 32, a Windows taskbar 48), and a window's frame of 4 pixels at each side and a title
// bar of 32 above it.
constexpr int Panel = 48;
constexpr QSize Frame(4 + 4, 32 + 4);

QString describe(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The room a window has on the screen: its available area less the panel and the frame.
QSize roomOn(const QScreen *screen)
{
    return screen->availableGeometry().size() - QSize(0, Panel) - Frame;
}

// Whether all of control shows: no part of it is cut off by a scroll area's view or the
// window's edge.
bool wholeInView(const QWidget *control)
{
    QRect shown = control->rect();
    for (const QWidget *w = control; !w->isWindow(); w = w->parentWidget()) {
        shown.translate(w->pos());
        shown &= w->parentWidget()->rect();
    }
    return shown.size() == control->size();
}

} // namespace

void TestSmallScreen::initTestCase()
{
    // The sizes below are only meaningful on the screen this test is about.
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const qreal scale = screen->devicePixelRatio();
    const QSize pixels(qRound(screen->geometry().width() * scale),
                       qRound(screen->geometry().height() * scale));
    QVERIFY2(std::abs(pixels.width() - ScreenPixels.width()) <= 1 &&
                 std::abs(pixels.height() - ScreenPixels.height()) <= 1,
             qPrintable(QStringLiteral("the screen is %1 device pixels, not %2: run the test through CTest, "
                                       "which describes a 1280 x 800 screen to the offscreen platform")
                            .arg(describe(pixels), describe(ScreenPixels))));
    qInfo("screen: %s device pixels at %g %%, %s available", qPrintable(describe(pixels)), scale * 100,
          qPrintable(describe(screen->availableGeometry().size())));
}

// Each case opens its windows where a first run would: no place remembered.
void TestSmallScreen::init()
{
    QSettings().clear();
}

void TestSmallScreen::cleanup()
{
    Translations::removeAll();
    QSettings().clear();
}

bool TestSmallScreen::installLanguage(const QString &language)
{
    return language == u"en" ||
           Translations::installFile(
               QStringLiteral(LUMENWARD_TRANSLATIONS_DIR "/lumenward_%1.qm").arg(language), language);
}

void TestSmallScreen::everyWindowFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    for (const char *language : {"en", "de", "es"}) {
        for (const ProgramWindow &window : everyWindow())
            QTest::addRow("%s, %s", language, qPrintable(window.name))
                << QString::fromLatin1(language) << window.menuItem << window.name;
    }
}

// With a state loaded, each window's smallest size, with the desktop's frame around it,
// fits the screen's area less the panel; and the window opens no larger than the screen,
// with its frame wholly on the screen's available area, the main window in the middle of
// the screen as desktops place it.
void TestSmallScreen::everyWindowFits()
{
    QFETCH(QString, language);
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    QVERIFY2(installLanguage(language), "the translation is not built");
    MainForm form;
    QWidget *opened = openWindow(form, menuItem, window);
    QVERIFY2(opened, qPrintable(window));

    const QScreen *screen = opened->screen();
    const qreal scale = screen->devicePixelRatio();
    const QSize available = screen->availableGeometry().size();
    // Derived from the screen's pixels as well, so that a platform that ignores its
    // description is seen.
    QCOMPARE(available, QSize(qRound(ScreenPixels.width() / scale), qRound(ScreenPixels.height() / scale)));
    const QSize room = roomOn(screen);
    const QSize smallest = opened->minimumSize().expandedTo(opened->minimumSizeHint());
    QVERIFY2(smallest.width() <= room.width() && smallest.height() <= room.height(),
             qPrintable(QStringLiteral("%1 needs at least %2 pixels (%3 device pixels); the screen leaves %4")
                            .arg(window, describe(smallest), describe(smallest * scale), describe(room))));
    const QSize shown = opened->size();
    QVERIFY2(shown.width() <= available.width() - Frame.width() &&
                 shown.height() <= available.height() - Frame.height(),
             qPrintable(QStringLiteral("%1 opens at %2 pixels on a screen of %3")
                            .arg(window, describe(shown), describe(available))));
    QVERIFY2(screen->availableGeometry().contains(opened->frameGeometry()),
             qPrintable(QStringLiteral("%1 opens at %2 with its frame, beside the main window at %3, on %4")
                            .arg(window, describe(opened->frameGeometry()), describe(form.frameGeometry()),
                                 describe(screen->availableGeometry()))));
}

void TestSmallScreen::rememberedPlaceStaysOnScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    for (const char *language : {"de", "es"}) {
        for (const ProgramWindow &window : everyWindow())
            QTest::addRow("%s, %s", language, qPrintable(window.name))
                << QString::fromLatin1(language) << window.menuItem << window.name;
    }
}

// A window left in the lower right corner of the screen in English comes back there in
// another language, where it may be larger: still wholly on the screen.
void TestSmallScreen::rememberedPlaceStaysOnScreen()
{
    QFETCH(QString, language);
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    {
        MainForm english;
        QWidget *opened = openWindow(english, menuItem, window);
        QVERIFY2(opened, qPrintable(window));
        const QRect area = opened->screen()->availableGeometry();
        const QRect frame = opened->frameGeometry();
        opened->move(opened->pos() + (area.bottomRight() - frame.bottomRight()));
        QTRY_COMPARE(opened->frameGeometry().bottomRight(), area.bottomRight());
        english.close();
    }
    QVERIFY2(installLanguage(language), "the translation is not built");
    MainForm form;
    QWidget *opened = openWindow(form, menuItem, window);
    QVERIFY2(opened, qPrintable(window));
    const QRect area = opened->screen()->availableGeometry();
    QVERIFY2(area.contains(opened->frameGeometry()),
             qPrintable(QStringLiteral("%1 comes back at %2 with its frame, on %3")
                            .arg(window, describe(opened->frameGeometry()), describe(area))));
}

// A state loaded, opens the window through its menu item, shown and active.
QWidget *TestSmallScreen::openWindow(MainForm &form, const QString &menuItem, const QString &window)
{
    MessageRecorder messages;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return nullptr;
    // In the middle of the screen, as desktops place a new window.
    const QRect area = form.screen()->availableGeometry();
    form.move(form.pos() + (area.center() - form.frameGeometry().center()));
    loadThroughMenu(form, write(m_dir, QStringLiteral("small.zs1"), patterned()));
    if (!messages.messages.empty())
        return nullptr;
    QWidget *opened = &form;
    if (!menuItem.isEmpty()) {
        form.findChild<QAction *>(menuItem)->trigger();
        opened = form.findChild<QWidget *>(window);
    }
    if (!opened || !QTest::qWaitForWindowExposed(opened))
        return nullptr;
    opened->activateWindow();
    return QTest::qWaitFor([opened] { return QApplication::activeWindow() == opened; }) ? opened : nullptr;
}

void TestSmallScreen::everyControlComesIntoView_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    for (const ProgramWindow &window : everyWindow())
        QTest::newRow(qPrintable(window.name)) << window.menuItem << window.name;
}

// The window as large as the screen lets it be, which at 200 % is smaller than what it
// holds: Tab brings every control of it wholly into view, in turn.
void TestSmallScreen::everyControlComesIntoView()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    MainForm form;
    QWidget *opened = openWindow(form, menuItem, window);
    QVERIFY2(opened, qPrintable(window));
    opened->resize(roomOn(opened->screen()).boundedTo(opened->size()).expandedTo(opened->minimumSize()));
    // The layouts follow the new size, as between any two keys a player presses.
    QCoreApplication::processEvents();

    QTest::keyClick(opened, Qt::Key_Tab);
    QWidget *first = QApplication::focusWidget();
    QVERIFY2(first && first->window() == opened, "Tab gives no control of the window the focus");
    QList<QWidget *> visited;
    QWidget *focused = first;
    do {
        visited.append(focused);
        QVERIFY2(wholeInView(focused), qPrintable(QStringLiteral("%1 is not wholly in view in %2 x %3")
                                                      .arg(focused->objectName())
                                                      .arg(opened->width())
                                                      .arg(opened->height())));
        QTest::keyClick(focused, Qt::Key_Tab);
        QCoreApplication::processEvents();
        focused = QApplication::focusWidget();
        QVERIFY(focused && focused->window() == opened);
    } while (focused != first && visited.size() < 200);
    QCOMPARE(focused, first);

    // So does the program giving a control the focus, as a save does with a box it
    // refuses: backwards, so that each one starts out of view where the window scrolls.
    for (auto control = visited.rbegin(); control != visited.rend(); ++control) {
        (*control)->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QVERIFY2(wholeInView(*control), qPrintable((*control)->objectName()));
    }
}

void TestSmallScreen::focusedBoxComesWhollyIntoView_data()
{
    QTest::addColumn<bool>("belowTheView");
    QTest::newRow("its lower edge below the view") << true;
    QTest::newRow("its right edge beside the view") << false;
}

// A box that takes the focus while a few pixels of it are out of the panel's view, its
// text cursor in view, comes wholly into view: bringing the cursor alone into view, as
// QScrollArea does for a box, would leave its edge cut off.
void TestSmallScreen::focusedBoxComesWhollyIntoView()
{
    QFETCH(bool, belowTheView);
    QWidget window;
    auto *content = new QWidget;
    content->setFixedSize(900, 900);
    auto *box = new QLineEdit(content);
    box->setObjectName(QStringLiteral("txtPartlyInView"));
    box->resize(100, 24);
    auto *panel = new ScrollingPanel(content, &window, Qt::Horizontal | Qt::Vertical);
    panel->resize(300, 200);
    // The focus is elsewhere first.
    auto *elsewhere = new QLineEdit(&window);
    elsewhere->setGeometry(0, 210, 100, 24);
    window.resize(300, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), elsewhere);
    const QSize view = panel->viewport()->size();
    box->move(belowTheView ? QPoint(10, view.height() - box->height() + 3)
                           : QPoint(view.width() - box->width() + 3, 10));
    QVERIFY(!wholeInView(box));

    box->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(wholeInView(box));
}

QTEST_MAIN(TestSmallScreen)
#include "tst_SmallScreen.moc"
