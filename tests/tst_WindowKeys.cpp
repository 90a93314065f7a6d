// The keys of a desktop program: Ctrl+O opens a state, Ctrl+Q ends the program, and
// Escape or Ctrl+W closes a side editor, the restore window, the About box or the help,
// each through the window's own close (which asks about unsaved values first).

#include "FileChooser.h"
#include "TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace Fixture;

class TestWindowKeys final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closingKeys_data();
    void closingKeys();
    void mainWindowKeys();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWindowKeys::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestWindowKeys::cleanup()
{
    m_dir.reset();
}

void TestWindowKeys::closingKeys_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("unsaved"); // a value changed in the window first: Cancel keeps it open
    const QKeySequence escape(Qt::Key_Escape);
    const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
    QTest::newRow("Escape, Party Editor") << "mnuPartyEditor"
                                          << "PartyEditor" << escape << false;
    QTest::newRow("Ctrl+W, Item Editor") << "mnuItemEditor"
                                         << "ItemEditor" << ctrlW << false;
    QTest::newRow("Escape, Battle Editor") << "mnuBattleEditor"
                                           << "BattleEditor" << escape << false;
    QTest::newRow("Escape, Party Editor with an unsaved value") << "mnuPartyEditor"
                                                                << "PartyEditor" << escape << true;
    QTest::newRow("Escape, restore window") << "mnuRestoreBackup"
                                            << "RestoreBackupWindow" << escape << false;
    QTest::newRow("Ctrl+W, About box") << "mnuAbout"
                                       << "AboutBox" << ctrlW << false;
    QTest::newRow("Escape, help") << "mnuHelpContents"
                                  << "HelpWindow" << escape << false;
}

void TestWindowKeys::closingKeys()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, unsaved);
    const QString path = write(*m_dir, QStringLiteral("keys.zs1"), patterned());
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    form.findChild<QAction *>(menuItem)->trigger();
    QPointer<QWidget> opened = form.findChild<QWidget *>(window);
    QVERIFY(opened && opened->isVisible());
    opened->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(opened));
    MessageRecorder recorder;
    if (unsaved) {
        auto *slot = opened->findChild<QComboBox *>(QStringLiteral("cmbPartyMember0"));
        slot->setCurrentIndex((slot->currentIndex() + 1) % slot->count());
        recorder.answers = {2}; // Cancel
    }
    QTest::keySequence(opened, keys);
    if (unsaved) {
        QCOMPARE(recorder.messages.size(), size_t(1));
        QVERIFY2(recorder.messages.front().text.contains(QStringLiteral("unsaved")),
                 qPrintable(recorder.messages.front().text));
        QVERIFY(opened && opened->isVisible());
        return;
    }
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    QVERIFY(!opened || !opened->isVisible());
    QVERIFY(form.isVisible());
}

void TestWindowKeys::mainWindowKeys()
{
    const QString path = write(*m_dir, QStringLiteral("keys.zs1"), patterned());
    MainForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Ctrl+O asks for a state and loads it.
    MessageRecorder recorder;
    recorder.answers = {0}; // Open Anyway, if asked
    FileChooser::setNextAnswer(path);
    QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_O));
    QVERIFY(shownTitle(&form).startsWith(QStringLiteral("keys.zs1")));
    // The shortcuts show in the menu.
    QCOMPARE(form.findChild<QAction *>(QStringLiteral("mnuLoad"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(form.findChild<QAction *>(QStringLiteral("mnuExit"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Ctrl+Q ends the program: the main window closes.
    QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_Q));
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(TestWindowKeys)
#include "tst_WindowKeys.moc"
