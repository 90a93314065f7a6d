#include "Places.h"
#include "SideEditors.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QSettings>
#include <QTest>

#include <limits>

using namespace Fixture;

// File, Open Recent, the file dialog's folder and the windows' places, kept in the
// settings of a test organisation under Qt's test folder, never the user's.
class TestPlaces final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openRecentFollowsLoadInFileMenu();
    void latestFirstWithoutRepeats();
    void keepsAtMostEight();
    void choosingAnItemLoadsIt();
    void missingFileIsTakenOff();
    void refusedFileIsNotAdded();
    void clearEmptiesTheList();
    void dialogOpensInFolderOfLastFile();
    void windowsComeBackWhereTheyWere_data();
    void windowsComeBackWhereTheyWere();
    void sideWindowsOpenBesideTheMainWindow_data();
    void sideWindowsOpenBesideTheMainWindow();
    void sideWindowsOverACentredMainWindow_data();
    void sideWindowsOverACentredMainWindow();

private:
    QString state(const QString &name) const { return write(*m_dir, name, patterned()); }
    QAction *action(const QString &name) const { return m_form->findChild<QAction *>(name); }
    QStringList shownRecentFiles() const;
    static QStringList shown(QStringList paths);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<MainForm> m_form;
};

void TestPlaces::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("lumenward-tests"));
    const QString settings = QSettings().fileName();
#ifdef Q_OS_WIN
    // A file of the test's own profile, not the registry (FreshSettings.cpp).
    QVERIFY2(settings.endsWith(QStringLiteral(".ini")), qPrintable(settings));
#else
    QVERIFY2(settings.contains(QStringLiteral("/.qttest/")), qPrintable(settings));
#endif
}

void TestPlaces::init()
{
    QSettings().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages = std::make_unique<MessageRecorder>();
    m_form = std::make_unique<MainForm>();
}

void TestPlaces::cleanup()
{
    m_form.reset();
    m_messages.reset();
    m_dir.reset();
    QSettings().clear();
}

// The menu shows paths as the system writes them (backslashes on Windows).
QStringList TestPlaces::shown(QStringList paths)
{
    for (QString &path : paths)
        path = QDir::toNativeSeparators(path);
    return paths;
}

QStringList TestPlaces::shownRecentFiles() const
{
    QStringList files;
    for (int i = 0; QAction *item = action(QStringLiteral("mnuRecentFile%1").arg(i)); ++i)
        files << item->text().section(QLatin1Char(' '), 1).replace(QStringLiteral("&&"), QStringLiteral("&"));
    return files;
}

void TestPlaces::openRecentFollowsLoadInFileMenu()
{
    const QList<QAction *> items = m_form->findChild<QMenu *>(QStringLiteral("mnuFile"))->actions();
    QStringList names;
    for (const QAction *item : items)
        names << item->objectName();
    // Right after Load, as on the desktop; the whole menu's order is checked with the
    // backups' items.
    const qsizetype recent = names.indexOf(QStringLiteral("mnuOpenRecent"));
    QCOMPARE(recent, names.indexOf(QStringLiteral("mnuLoad")) + 1);
    QCOMPARE(items[recent]->menu(), m_form->findChild<QMenu *>(QStringLiteral("mnuOpenRecent")));
    // Nothing to offer before the first load.
    QVERIFY(!items[recent]->isEnabled());

    // The README says where the item is, and that Exit comes last: both hold.
    QFile readme(QStringLiteral(LUMENWARD_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll()).simplified();
    const qsizetype sentence = text.indexOf(QStringLiteral("**File, Open Recent** comes"));
    QVERIFY2(sentence >= 0, "the README no longer says where File, Open Recent is");
    QVERIFY2(
        text.mid(sentence).startsWith(QStringLiteral("**File, Open Recent** comes right after **File, Load** "
                                                     "in the File menu (**File, Exit** comes last)")),
        qPrintable(text.mid(sentence, 120)));
    QCOMPARE(names.back(), QStringLiteral("mnuExit"));
}

void TestPlaces::latestFirstWithoutRepeats()
{
    const QString a = state(QStringLiteral("a.zs1")), b = state(QStringLiteral("b & c.zs2")),
                  c = state(QStringLiteral("c.zst"));
    for (const QString &path : {a, b, c, b})
        loadThroughMenu(*m_form, path);
    QCOMPARE(shownRecentFiles(), shown({b, c, a}));
    QVERIFY(action(QStringLiteral("mnuOpenRecent"))->isEnabled());
    // Another window of the program sees the same list.
    MainForm other;
    QCOMPARE(other.findChild<QAction *>(QStringLiteral("mnuRecentFile0"))->text(),
             action(QStringLiteral("mnuRecentFile0"))->text());
}

void TestPlaces::keepsAtMostEight()
{
    QStringList loaded;
    for (int i = 0; i < 10; ++i) {
        loaded.prepend(state(QStringLiteral("s%1.zs1").arg(i)));
        loadThroughMenu(*m_form, loaded.front());
    }
    QCOMPARE(shownRecentFiles(), shown(loaded.mid(0, 8)));
    QCOMPARE(Places::recentFiles(), loaded.mid(0, 8));
}

void TestPlaces::choosingAnItemLoadsIt()
{
    const QString a = state(QStringLiteral("a.zs1")), b = state(QStringLiteral("b.zs1"));
    loadThroughMenu(*m_form, a);
    loadThroughMenu(*m_form, b);
    action(QStringLiteral("mnuRecentFile1"))->trigger();
    QVERIFY(m_messages->messages.empty());
    QCOMPARE(m_form->fileChooser().fileName(), a);
    QCOMPARE(shownRecentFiles(), shown({a, b}));
}

void TestPlaces::missingFileIsTakenOff()
{
    const QString a = state(QStringLiteral("a.zs1")), b = state(QStringLiteral("b.zs1"));
    loadThroughMenu(*m_form, a);
    loadThroughMenu(*m_form, b);
    QVERIFY(QFile::remove(a));
    action(QStringLiteral("mnuRecentFile1"))->trigger();

    QCOMPARE(m_messages->messages.size(), size_t(1));
    QVERIFY2(m_messages->messages.front().text.contains(QDir::toNativeSeparators(a)),
             qPrintable(m_messages->messages.front().text));
    QCOMPARE(m_form->fileChooser().fileName(), b);
    QCOMPARE(shownRecentFiles(), shown({b}));
    QCOMPARE(Places::recentFiles(), QStringList{b});
}

void TestPlaces::refusedFileIsNotAdded()
{
    const QString a = state(QStringLiteral("a.zs1"));
    const QString tooShort = write(*m_dir, QStringLiteral("short.zs1"), patterned(100));
    loadThroughMenu(*m_form, a);
    loadThroughMenu(*m_form, tooShort);
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QCOMPARE(shownRecentFiles(), shown({a}));
}

void TestPlaces::clearEmptiesTheList()
{
    loadThroughMenu(*m_form, state(QStringLiteral("a.zs1")));
    loadThroughMenu(*m_form, state(QStringLiteral("b.zs1")));
    action(QStringLiteral("mnuClearRecent"))->trigger();
    QCOMPARE(shownRecentFiles(), QStringList());
    QVERIFY(Places::recentFiles().isEmpty());
    QVERIFY(!action(QStringLiteral("mnuOpenRecent"))->isEnabled());
    QVERIFY(!action(QStringLiteral("mnuClearRecent"))->isEnabled());
}

void TestPlaces::dialogOpensInFolderOfLastFile()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("deeper")));
    const QString deeper = write(*m_dir, QStringLiteral("deeper/a.zs1"), patterned());
    loadThroughMenu(*m_form, state(QStringLiteral("b.zs1")));
    QCOMPARE(Places::lastFolder(), m_dir->path());
    // A dropped file or one from the command line counts as well.
    m_form->openFile(deeper);
    QCOMPARE(Places::lastFolder(), m_dir->filePath(QStringLiteral("deeper")));
    // A refused load changes nothing.
    m_form->openFile(QStringLiteral("/nonexistent/x.zs1"));
    QCOMPARE(Places::lastFolder(), m_dir->filePath(QStringLiteral("deeper")));
}

void TestPlaces::windowsComeBackWhereTheyWere_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    for (const SideEditorEntry &editor : SideEditors)
        QTest::newRow(editor.windowName)
            << QString::fromLatin1(editor.menuItem) << QString::fromLatin1(editor.windowName);
    QTest::newRow("HelpWindow") << "mnuHelpContents"
                                << "HelpWindow";
}

// Each window comes back where it was and as large, also when it was made smaller than
// what it holds (the windows that scroll on a small screen let it).
void TestPlaces::windowsComeBackWhereTheyWere()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    loadThroughMenu(*m_form, state(QStringLiteral("a.zs1")));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->setGeometry(120, 90, 640, 330);
    m_form->findChild<QAction *>(menuItem)->trigger();
    QWidget *side = m_form->findChild<QWidget *>(window);
    QVERIFY(side);
    side->setGeometry(QRect(QPoint(30, 150), side->size() / 2));
    const QRect formPlace = m_form->geometry();
    const QRect sidePlace = side->geometry();
    QVERIFY(formPlace.height() < m_form->sizeHint().height());
    m_form->close();

    MainForm next;
    QCOMPARE(next.geometry(), formPlace);
    loadThroughMenu(next, state(QStringLiteral("b.zs1")));
    next.findChild<QAction *>(menuItem)->trigger();
    QWidget *nextSide = next.findChild<QWidget *>(window);
    QVERIFY(nextSide);
    QCOMPARE(nextSide->geometry(), sidePlace);
}

void TestPlaces::sideWindowsOpenBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QString>("side"); // "right", "left" or "over" (neither side has room)
    // A 1280 x 800 screen and windows of 560 x 420 with their frames, five in a cascade.
    QTest::newRow("main window at the left") << QRect(0, 0, 600, 700) << "right";
    QTest::newRow("main window in the middle, room on the left") << QRect(700, 40, 540, 700) << "left";
    QTest::newRow("main window at the right edge") << QRect(680, 0, 600, 700) << "left";
    QTest::newRow("main window filling the screen") << QRect(0, 0, 1148, 760) << "over";
}

// Side windows open beside the main window, never over it, where the screen has room;
// in every case they stay on the screen, each in its own place.
void TestPlaces::sideWindowsOpenBesideTheMainWindow()
{
    QFETCH(QRect, mainFrame);
    QFETCH(QString, side);
    const QRect area(0, 0, 1280, 800);
    const QSize outer(560, 420);
    constexpr int Count = 5;
    QSet<std::pair<int, int>> places;
    for (int i = 0; i < Count; ++i) {
        const QRect placed(Places::besideMainWindow(mainFrame, outer, area, i, Count), outer);
        QVERIFY2(area.contains(placed),
                 qPrintable(QStringLiteral("window %1 at %2,%3").arg(i).arg(placed.x()).arg(placed.y())));
        if (side == u"right")
            QVERIFY(placed.left() > mainFrame.right());
        else if (side == u"left")
            QVERIFY(placed.right() < mainFrame.left());
        else
            QVERIFY(placed.intersects(mainFrame));
        places.insert({placed.x(), placed.y()});
    }
    QCOMPARE(places.size(), Count);
}

void TestPlaces::sideWindowsOverACentredMainWindow_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QSize>("outer");
    // The windows' sizes with their frames at 100 %: the Battle Editor, the Magic Editor,
    // the Extra Stuff window in German, the restore window and the Item Editor.
    const QSize windows[] = {{317, 257}, {306, 473}, {551, 257}, {644, 564}, {1096, 343}};
    for (const QSize screen : {QSize(1280, 800), QSize(1920, 1080)}) {
        for (const int percent : {100, 150, 200}) {
            const QRect area(QPoint(0, 0), screen * 100 / percent);
            // Each window no larger than the screen leaves it, as it opens.
            const QSize room = area.size() - QSize(8, 40);
            QRect mainFrame(QPoint(0, 0), QSize(743, 507).boundedTo(room));
            mainFrame.moveCenter(area.center());
            for (const QSize outer : windows)
                QTest::addRow("%dx%d at %d %%, window %dx%d", screen.width(), screen.height(), percent,
                              outer.width(), outer.height())
                    << area << mainFrame << outer.boundedTo(room);
        }
    }
}

// With the main window in the middle of the screen, as desktops place it: the first
// window goes where it covers the least of the main window that any place on the screen
// would (nothing where there is room beside it), and every window of the cascade is
// wholly on the screen, each in its own place where the screen leaves room for that.
void TestPlaces::sideWindowsOverACentredMainWindow()
{
    QFETCH(QRect, area);
    QFETCH(QRect, mainFrame);
    QFETCH(QSize, outer);
    constexpr int Count = 8;
    constexpr int Cascade = 24;
    const auto covered = [&mainFrame](const QRect &window) {
        const QRect both = window & mainFrame;
        return both.isEmpty() ? 0 : both.width() * both.height();
    };
    int least = std::numeric_limits<int>::max();
    for (int y = area.top(); y + outer.height() <= area.top() + area.height(); ++y) {
        for (int x = area.left(); x + outer.width() <= area.left() + area.width(); ++x)
            least = std::min(least, covered(QRect(QPoint(x, y), outer)));
    }

    QSet<std::pair<int, int>> places;
    for (int i = 0; i < Count; ++i) {
        const QRect placed(Places::besideMainWindow(mainFrame, outer, area, i, Count, Cascade), outer);
        QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("window %1 at %2,%3 on %4 x %5")
                                                       .arg(i)
                                                       .arg(placed.x())
                                                       .arg(placed.y())
                                                       .arg(area.width())
                                                       .arg(area.height())));
        if (i == 0)
            QCOMPARE(covered(placed), least);
        places.insert({placed.x(), placed.y()});
    }
    const QSize spare = area.size() - outer;
    if (std::max(spare.width(), spare.height()) >= Cascade * (Count - 1))
        QCOMPARE(places.size(), Count);
}

QTEST_MAIN(TestPlaces)
#include "tst_Places.moc"
