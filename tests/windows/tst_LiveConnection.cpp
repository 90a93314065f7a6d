// The main window connected to a running game through RetroArch's command port, stood in
// for on the loopback interface: the windows show the game's values, a save writes the
// changed field into the game, File, Read from Game and Disconnect, and a game that stops
// answering.

#include "Backups.h"
#include "MainForm.h"
#include "RegionIndex.h"
#include "StandInNwa.h"
#include "StandInRetroArch.h"
#include "StandInUsb2Snes.h"
#include "StateFormats.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QtEndian>

namespace
{

// Corra's HP in work RAM: the window's first box.
constexpr qint64 HpAt = Region::characterBlockOffset(1) - StateFormats::ZsnesWram;

int hpIn(const QByteArray &wram)
{
    return qFromLittleEndian<qint16>(wram.constData() + HpAt);
}

void putHp(QByteArray &wram, int hp)
{
    qToLittleEndian<qint16>(qint16(hp), wram.data() + HpAt);
}

} // namespace

class TestLiveConnection final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void connectThroughEveryKind_data();
    void connectThroughEveryKind();
    void cleanup();
    void connectThroughTheMenu();
    void saveIntoTheGame_data();
    void saveIntoTheGame();
    void aSaveThatEndsOtherwise_data();
    void aSaveThatEndsOtherwise();
    void readFromGameAndDisconnect();
    void aGameThatStopsAnswering_data();
    void aGameThatStopsAnswering();
    void exitWhileTheGameDoesNotAnswer_data();
    void exitWhileTheGameDoesNotAnswer();
    void restoreASnapshot();
    void undoReviewAndSaveAll();
    void connectsAtStart();

private:
    QAction *action(const char *name) const { return m_form->findChild<QAction *>(QLatin1StringView(name)); }
    QLineEdit *hpBox() const { return m_form->findChild<QLineEdit *>(QStringLiteral("txtHP")); }
    QLabel *label(const char *name) const { return m_form->findChild<QLabel *>(QLatin1StringView(name)); }
    void connectDirectly();

    std::unique_ptr<StandInRetroArch> m_game;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<MainForm> m_form;
};

void TestLiveConnection::init()
{
    // Snapshots of earlier tests' saves are no concern of this one's.
    QDir(Backups::folder()).removeRecursively();
    m_game = std::make_unique<StandInRetroArch>();
    // Values inside every list, so that the connection asks nothing.
    m_game->wram = QByteArray(StateFormats::WramSize, '\0');
    putHp(m_game->wram, 250);
    m_messages = std::make_unique<MessageRecorder>();
    m_form = std::make_unique<MainForm>();
    m_form->show();
}

void TestLiveConnection::cleanup()
{
    m_form.reset();
    m_messages.reset();
    m_game.reset();
}

void TestLiveConnection::connectDirectly()
{
    QVERIFY(m_form->connectToGame(QStringLiteral("127.0.0.1"), m_game->port()));
    QVERIFY2(m_messages->messages.empty(),
             m_messages->messages.empty() ? "" : qPrintable(m_messages->messages[0].text));
}

// File, Connect to a Running Game: RetroArch, host and port, then every window shows the game.
void TestLiveConnection::connectThroughTheMenu()
{
    QVERIFY(!action("mnuReadFromGame")->isEnabled());
    QVERIFY(!action("mnuDisconnect")->isEnabled());
    QString title;
    QStringList defaults;
    QTimer::singleShot(0, m_form.get(), [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        auto *host = dialog->findChild<QLineEdit *>(QStringLiteral("txtHost"));
        auto *port = dialog->findChild<QLineEdit *>(QStringLiteral("txtPort"));
        defaults << host->text() << port->text() << host->accessibleName() << port->accessibleName();
        port->setText(QString::number(m_game->port()));
        dialog->findChild<QPushButton *>(QStringLiteral("cmdConnect"))->click();
    });
    action("mnuConnectRetroArch")->trigger();
    QCOMPARE(title, QStringLiteral("Connect to a Running Game"));
    QCOMPARE(defaults, (QStringList{"127.0.0.1", "55355", "Host", "Port"}));
    QVERIFY(m_messages->messages.empty());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("test (RetroArch)[*] — Lumenward Save State Editor"));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("lblFileFormat"))->text(),
             QStringLiteral("RetroArch, running test (CRC-32 48f51227)"));
    QCOMPARE(hpBox()->text(), QStringLiteral("250"));
    QVERIFY(action("mnuReadFromGame")->isEnabled());
    QVERIFY(action("mnuDisconnect")->isEnabled());
    QVERIFY(action("mnuRestoreBackup")->isEnabled()); // the game's snapshots
    QVERIFY(m_game->writesDone == 0);
}

// The Connect dialog reaches a usb2snes server and an NWA emulator as it reaches
// RetroArch: each kind's port by default, the game's values in every window, and a save
// that changes exactly the edited field's bytes of its work RAM, never in a write of more
// than 512 bytes.
void TestLiveConnection::connectThroughEveryKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("defaultPort");
    QTest::addColumn<QString>("title");
    QTest::newRow("usb2snes") << int(LiveConnection::Kind::Usb2Snes) << "23074"
                              << "test (RetroArch via QUsb2Snes)[*] — Lumenward Save State Editor";
    QTest::newRow("NWA") << int(LiveConnection::Kind::Nwa) << "48879"
                         << "test (bsnes-plus-nwa)[*] — Lumenward Save State Editor";
}

void TestLiveConnection::connectThroughEveryKind()
{
    QFETCH(int, kind);
    QFETCH(QString, defaultPort);
    QFETCH(QString, title);
    // Nothing connected to before, and nothing remembered after for the other tests.
    QSettings().clear();
    const auto forget = qScopeGuard([] { QSettings().clear(); });
    StandInUsb2Snes usb2snes;
    StandInNwa nwa;
    QByteArray &wram = kind == int(LiveConnection::Kind::Usb2Snes) ? usb2snes.wram : nwa.wram;
    wram = QByteArray(StateFormats::WramSize, '\0');
    putHp(wram, 250);
    const quint16 port = kind == int(LiveConnection::Kind::Usb2Snes) ? usb2snes.port() : nwa.port();
    QString shownPort;
    QTimer::singleShot(0, m_form.get(), [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *kinds = dialog->findChild<QComboBox *>(QStringLiteral("cmbKind"));
        kinds->setCurrentIndex(kinds->findData(kind));
        auto *portBox = dialog->findChild<QLineEdit *>(QStringLiteral("txtPort"));
        shownPort = portBox->text();
        portBox->setText(QString::number(port));
        dialog->findChild<QPushButton *>(QStringLiteral("cmdConnect"))->click();
    });
    action("mnuConnectRetroArch")->trigger();
    QCOMPARE(shownPort, defaultPort);
    QVERIFY2(m_messages->messages.empty(),
             m_messages->messages.empty() ? "" : qPrintable(m_messages->messages[0].text));
    QCOMPARE(m_form->windowTitle(), title);
    QCOMPARE(hpBox()->text(), QStringLiteral("250"));

    const QByteArray before = wram;
    hpBox()->setText(QStringLiteral("321"));
    action("mnuSave")->trigger();
    QVERIFY2(m_messages->messages.empty(),
             m_messages->messages.empty() ? "" : qPrintable(m_messages->messages[0].text));
    QByteArray expected = before;
    putHp(expected, 321);
    COMPARE_BYTES(wram, expected);
    for (const qint64 size : usb2snes.putSizes)
        QVERIFY(size <= 512);
}

// Save writes the changed field into the game and nothing else; a game that changed the
// field meanwhile is asked about, and one that stopped answering gets one message.
void TestLiveConnection::saveIntoTheGame_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("hpAfter");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::newRow("saved") << "" << 321 << "";
    QTest::newRow("the game changed the field; cancelled")
        << "game changes" << 777
        << "The game changed 1 of this window's values since they were read here:\n\n"
           "- Main window, Corra's HP: read here 250, yours 321, in the game now 777\n";
    QTest::newRow("RetroArch stopped") << "stopped" << 250 << "stopped answering (it answered until ";
}

void TestLiveConnection::saveIntoTheGame()
{
    QFETCH(QString, step);
    QFETCH(int, hpAfter);
    QFETCH(QString, message);
    connectDirectly();
    if (QTest::currentTestFailed())
        return;
    if (step == QLatin1String("game changes"))
        putHp(m_game->wram, 777);
    if (step == QLatin1String("stopped"))
        m_game->silent = true;
    hpBox()->setText(QStringLiteral("321"));
    QByteArray expected = m_game->wram;
    m_messages->answers = {2}; // Cancel, where asked
    QElapsedTimer took;
    took.start();
    action("mnuSave")->trigger();
    // A game that stopped answering ends the save by itself (the port waits a second);
    // far above that, so that only a wait without end fails here.
    QVERIFY2(took.elapsed() < 15 * 1000, qPrintable(QString::number(took.elapsed())));
    putHp(expected, hpAfter);
    QCOMPARE(hpIn(m_game->wram), hpAfter);
    QVERIFY(Fixture::differences(m_game->wram, expected).empty());
    if (message.isEmpty()) {
        QVERIFY(m_messages->messages.empty());
        QVERIFY(!m_form->isWindowModified());
        return;
    }
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QVERIFY2(m_messages->messages[0].text.contains(message), qPrintable(m_messages->messages[0].text));
    // The window keeps the value and can still be used.
    QCOMPARE(hpBox()->text(), QStringLiteral("321"));
    QVERIFY(m_form->isWindowModified());
    QVERIFY(action("mnuSave")->isEnabled());
}

// A save that the game or RetroArch cuts short says what happened to the game: saved
// but not resumed (no file, no other program), or what went in before another game ran.
void TestLiveConnection::aSaveThatEndsOtherwise_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("said"); // parts of the message, in order
    QTest::addColumn<QString>("status");   // the status bar's note; empty: not checked
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("killed before the resume")
        << "killed"
        << "Saved, with a Note — Lumenward"
        << QStringList{"Your values are saved into test (RetroArch) and were read back, but then "
                       "RetroArch at 127.0.0.1:",
                       "before the game could be resumed: if RetroArch still runs, the game may be paused."}
        << "Saved 2 values into the game, with a note (see the message)." << false;
    QTest::newRow("another game between two writes")
        << "switched"
        << "Not Saved — Lumenward"
        << QStringList{"RetroArch began to run other (CRC-32 0badc0de) instead of test (CRC-32 48f51227) "
                       "while the values were written: 1 of the 2 values had been written into test, and "
                       "nothing more was written",
                       "The value sent as other began to run went into it instead",
                       "\n\nThese values went into the game before the save stopped:\n- Main window, Corra's "
                       "HP: 321\n"}
        << "" << true;
}

void TestLiveConnection::aSaveThatEndsOtherwise()
{
    QFETCH(QString, step);
    QFETCH(QString, title);
    QFETCH(QStringList, said);
    QFETCH(QString, status);
    QFETCH(bool, unsaved);
    connectDirectly();
    if (QTest::currentTestFailed())
        return;
    hpBox()->setText(QStringLiteral("321"));
    m_form->findChild<QLineEdit *>(QStringLiteral("txtMP"))->setText(QStringLiteral("45"));
    // Right after the first write, at the next go of the pass.
    m_game->before("WRITE", [this, step] {
        if (step == u"killed") {
            // The read back comes next; the resume asks what runs first.
            m_game->before("READ",
                           [this] { m_game->before("GET_STATUS", [this] { m_game->silent = true; }); });
        } else {
            m_game->before("GET_STATUS", [this] {
                m_game->name = QStringLiteral("other");
                m_game->checksum = QStringLiteral("0badc0de");
            });
        }
    });
    action("mnuSave")->trigger();
    QCOMPARE(m_messages->messages.size(), size_t(1));
    const ShownMessage &message = m_messages->messages[0];
    QCOMPARE(message.title, title);
    qsizetype at = 0;
    for (const QString &part : said) {
        const qsizetype found = message.text.indexOf(part, at);
        QVERIFY2(found >= 0, qPrintable(message.text));
        at = found + part.size();
    }
    if (!status.isEmpty())
        QCOMPARE(statusMessage(*m_form).section(u'\n', 0, 0), status);
    QCOMPARE(hpIn(m_game->wram), 321);
    QCOMPARE(m_form->isWindowModified(), unsaved);
    QCOMPARE(hpBox()->text(), QStringLiteral("321"));
    if (step == u"killed")
        QCOMPARE(label("lblFileFormat")->text(),
                 QStringLiteral("RetroArch at 127.0.0.1:%1: connection lost").arg(m_game->port()));
}

void TestLiveConnection::readFromGameAndDisconnect()
{
    QVERIFY(label("lblFirstStep")->isVisible());
    connectDirectly();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!label("lblFirstStep")->isVisible());
    putHp(m_game->wram, 640);
    action("mnuReadFromGame")->trigger();
    QCOMPARE(hpBox()->text(), QStringLiteral("640"));
    QCOMPARE(action("mnuReadFromGame")->shortcut(), QKeySequence(Qt::Key_F5));

    action("mnuDisconnect")->trigger();
    QVERIFY(m_messages->messages.empty());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Lumenward Save State Editor[*]"));
    QVERIFY(!m_form->document().isOpen());
    QVERIFY(!action("mnuSave")->isEnabled());
    QVERIFY(!action("mnuDisconnect")->isEnabled());
    QCOMPARE(m_game->writesDone, 0);
    // Nothing is open: the way in shows again, and no box shows a number.
    QVERIFY(label("lblFirstStep")->isVisible());
    const QList<QLineEdit *> boxes =
        m_form->findChild<QWidget *>(QStringLiteral("Picture1"))->findChildren<QLineEdit *>();
    QCOMPARE(boxes.size(), 15);
    for (const QLineEdit *box : boxes)
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName() + QStringLiteral(": ") + box->text()));
    QVERIFY(!m_form->isWindowModified());
}

// RetroArch quits or hangs mid-session: a pass says so, with the time of its last answer,
// and that the values are still in the windows; the status bar names the connection as
// lost until the game answers again.
void TestLiveConnection::aGameThatStopsAnswering_data()
{
    QTest::addColumn<QString>("fault");  // "silent": it hangs; "quit": its port is gone
    QTest::addColumn<QString>("action"); // the pass that finds it
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ending");
    const QString saved = QStringLiteral("): nothing was saved; your values are still in the windows.");
    QTest::newRow("hangs, File, Save") << "silent"
                                       << "File, Save"
                                       << "Not Saved — Lumenward" << saved;
    QTest::newRow("quits, File, Save") << "quit"
                                       << "File, Save"
                                       << "Not Saved — Lumenward" << saved;
    QTest::newRow("hangs, the Item Editor's Save to State") << "silent"
                                                            << "Save to State"
                                                            << "Not Saved — Lumenward" << saved;
    QTest::newRow("hangs, File, Read from Game") << "silent"
                                                 << "Read from Game"
                                                 << "Not Read — Lumenward"
                                                 << "): nothing was read; the windows keep their values.";
}

void TestLiveConnection::aGameThatStopsAnswering()
{
    QFETCH(QString, fault);
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(QString, ending);
    const QDateTime connected = QDateTime::currentDateTime();
    connectDirectly();
    if (QTest::currentTestFailed())
        return;
    QLineEdit *edited = hpBox();
    if (action == u"Save to State") {
        this->action("mnuItemEditor")->trigger();
        edited = m_form->findChild<QLineEdit *>(QStringLiteral("ItemAmmount0"));
        QVERIFY(edited);
    }
    if (action != u"Read from Game")
        edited->setText(QStringLiteral("77"));
    const QDateTime answered = QDateTime::currentDateTime();
    const quint16 port = m_game->port();
    const QByteArray wram = m_game->wram;
    if (fault == u"quit")
        m_game.reset();
    else
        m_game->silent = true;

    if (action == u"File, Save")
        this->action("mnuSave")->trigger();
    else if (action == u"Save to State")
        edited->window()->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    else
        this->action("mnuReadFromGame")->trigger();
    QCOMPARE(m_messages->messages.size(), size_t(1));
    const ShownMessage &message = m_messages->messages[0];
    QCOMPARE(message.title, title);
    const QString start =
        QStringLiteral("RetroArch at 127.0.0.1:%1 stopped answering (it answered until ").arg(port);
    QVERIFY2(message.text.startsWith(start), qPrintable(message.text));
    const QString time = message.text.mid(start.size()).section(u')', 0, 0);
    QVERIFY2(timesShownBetween(connected, answered).contains(time), qPrintable(message.text));
    QCOMPARE(message.text.mid(start.size() + time.size()), ending);
    const QString lost = QStringLiteral("RetroArch at 127.0.0.1:%1: connection lost").arg(port);
    QCOMPARE(label("lblFileFormat")->text(), lost);
    QCOMPARE(statusMessage(*m_form), lost);
    // The values stay where they were typed, unsaved.
    QCOMPARE(edited->text(), action == u"Read from Game" ? QStringLiteral("250") : QStringLiteral("77"));
    QCOMPARE(m_form->isWindowModified(), action != u"Read from Game");
    if (!m_game)
        return;
    COMPARE_BYTES(m_game->wram, wram);

    // It answers again: the next pass goes through, and the status bar says what runs.
    m_game->silent = false;
    m_messages->messages.clear();
    if (action == u"Read from Game")
        this->action("mnuReadFromGame")->trigger();
    else
        this->action("mnuSaveAll")->trigger();
    QVERIFY2(m_messages->messages.empty(), firstOf(*m_messages).constData());
    QCOMPARE(label("lblFileFormat")->text(), QStringLiteral("RetroArch, running test (CRC-32 48f51227)"));
    QVERIFY(!m_form->isWindowModified());
}

// File, Exit while the game does not answer: the question speaks of the running game;
// its Save tries once, and when that fails the player discards the values or cancels,
// never asked to save again.
void TestLiveConnection::exitWhileTheGameDoesNotAnswer_data()
{
    QTest::addColumn<bool>("alsoInItemEditor");
    QTest::addColumn<int>("lastAnswer"); // after Save failed: 0 Discard, 1 Cancel
    QTest::addColumn<QString>("question");
    QTest::newRow("Save fails, Discard")
        << false << 0
        << "The main window holds unsaved values. Save them into the running game test (RetroArch) first?";
    QTest::newRow("two windows, Save fails, Cancel") << true << 1
                                                     << "These windows hold unsaved values: main window, "
                                                        "Item Editor. Save them into the running game test "
                                                        "(RetroArch) first?";
}

void TestLiveConnection::exitWhileTheGameDoesNotAnswer()
{
    QFETCH(bool, alsoInItemEditor);
    QFETCH(int, lastAnswer);
    QFETCH(QString, question);
    connectDirectly();
    if (QTest::currentTestFailed())
        return;
    hpBox()->setText(QStringLiteral("321"));
    QLineEdit *amount = nullptr;
    if (alsoInItemEditor) {
        action("mnuItemEditor")->trigger();
        amount = m_form->findChild<QLineEdit *>(QStringLiteral("ItemAmmount0"));
        QVERIFY(amount);
        amount->setText(QStringLiteral("99"));
    }
    const QByteArray wram = m_game->wram;
    m_game->silent = true;
    m_game->requests.clear();

    m_messages->answers = {0, lastAnswer}; // Save, then what the player chose
    action("mnuExit")->trigger();
    QCOMPARE(m_messages->messages.size(), size_t(3));
    QCOMPARE(m_messages->messages[0].text, question);
    QCOMPARE(withoutMnemonics(m_messages->messages[0].buttons), (QStringList{"Save", "Discard", "Cancel"}));
    QCOMPARE(m_messages->messages[1].title, QStringLiteral("Not Saved — Lumenward"));
    QVERIFY2(
        m_messages->messages[1].text.contains(QStringLiteral("nothing was saved; your values are still in "
                                                             "the windows.")),
        qPrintable(m_messages->messages[1].text));
    QCOMPARE(m_messages->messages[2].text,
             QStringLiteral("The unsaved values could not be saved into the running game test (RetroArch). "
                            "Discard them, or cancel and keep them in the windows?"));
    QCOMPARE(withoutMnemonics(m_messages->messages[2].buttons), (QStringList{"Discard", "Cancel"}));
    // One try: the pass asked what runs and no write went out.
    QVERIFY(std::none_of(m_game->requests.begin(), m_game->requests.end(),
                         [](const QByteArray &request) { return request.startsWith("WRITE"); }));
    COMPARE_BYTES(m_game->wram, wram);

    const bool discarded = lastAnswer == 0;
    QCOMPARE(m_form->isVisible(), !discarded);
    if (discarded)
        return;
    QCOMPARE(hpBox()->text(), QStringLiteral("321"));
    QCOMPARE(amount->text(), QStringLiteral("99"));
    QVERIFY(amount->window()->isVisible());
    QVERIFY(m_form->isWindowModified());
}

// File, Restore from Backup while connected: the snapshots of the game's work RAM that
// saves kept; a restore writes back only the values the windows edit, keeping the game's
// work RAM as it is first.
void TestLiveConnection::restoreASnapshot()
{
    connectDirectly();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(action("mnuRestoreBackup")->isEnabled());
    hpBox()->setText(QStringLiteral("321"));
    action("mnuSave")->trigger(); // keeps the snapshot with HP 250 first
    QCOMPARE(hpIn(m_game->wram), 321);
    // The game moves on where no window looks.
    constexpr qint64 Elsewhere = StateFormats::WramSize - 16;
    m_game->wram[Elsewhere] = char(0x5A);
    const QByteArray beforeRestore = m_game->wram;

    action("mnuRestoreBackup")->trigger();
    auto *backups = m_form->findChild<QTreeWidget *>(QStringLiteral("lstBackups"));
    auto *differences = m_form->findChild<QTreeWidget *>(QStringLiteral("lstDifferences"));
    QVERIFY(backups && differences && backups->isVisible());
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("lblState"))->text(),
             QStringLiteral("Snapshots of test's work RAM, newest first:"));
    QCOMPARE(backups->topLevelItemCount(), 1);
    QCOMPARE(backups->topLevelItem(0)->text(2), QStringLiteral("work RAM snapshot"));
    QCOMPARE(differences->topLevelItemCount(), 1);
    QCOMPARE(differences->topLevelItem(0)->text(2), QStringLiteral("321"));
    QCOMPARE(differences->topLevelItem(0)->text(3), QStringLiteral("250"));

    // Asked first, naming the snapshot as listed and the game (as listed before the restore,
    // which lists the snapshot it keeps first on top).
    const QString made = backups->topLevelItem(0)->text(0);
    m_messages->answers = {0}; // Restore
    m_form->findChild<QPushButton *>(QStringLiteral("cmdRestore"))->click();
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QCOMPARE(
        m_messages->messages[0].text,
        QStringLiteral("Restore the values of the snapshot made %1 into the running game \"test\"? 1 value "
                       "changes; the game's work RAM as it is now is kept as a snapshot first.")
            .arg(made));
    QByteArray expected = beforeRestore;
    putHp(expected, 250);
    QVERIFY(Fixture::differences(m_game->wram, expected).empty());
    QCOMPARE(hpBox()->text(), QStringLiteral("250"));
    QVERIFY(!m_form->isWindowModified());
    // The game as it was before the restore is the newest snapshot now, whole.
    QCOMPARE(backups->topLevelItemCount(), 2);
    QCOMPARE(Fixture::read(backups->topLevelItem(0)->toolTip(0)), beforeRestore);
    QVERIFY(!m_game->paused);

    // Disconnecting closes the list of that game's snapshots.
    action("mnuDisconnect")->trigger();
    QVERIFY(!backups->isVisible());
}

// Undo, Edit, Unsaved Changes and File, Save All serve a running game as they serve a
// file: two windows' changes go into the game in one pass, paused once.
void TestLiveConnection::undoReviewAndSaveAll()
{
    connectDirectly();
    if (QTest::currentTestFailed())
        return;
    constexpr qint64 AmountAt = Region::itemAmountOffset(0) - StateFormats::ZsnesWram;
    hpBox()->setFocus();
    hpBox()->selectAll();
    QTest::keyClicks(hpBox(), QStringLiteral("321"));
    action("mnuItemEditor")->trigger();
    auto *amount = m_form->findChild<QLineEdit *>(QStringLiteral("ItemAmmount0"));
    QVERIFY(amount);
    amount->setFocus();
    amount->selectAll();
    QTest::keyClicks(amount, QStringLiteral("99"));

    action("mnuUndo")->trigger();
    QCOMPARE(amount->text(), QStringLiteral("0"));
    action("mnuRedo")->trigger();
    QCOMPARE(amount->text(), QStringLiteral("99"));
    action("mnuReview")->trigger();
    auto *unsaved = m_form->findChild<QTreeWidget *>(QStringLiteral("lstUnsaved"));
    QVERIFY(unsaved);
    QCOMPARE(unsaved->topLevelItemCount(), 2);
    QCOMPARE(unsaved->headerItem()->text(2), QStringLiteral("In the game"));

    QByteArray expected = m_game->wram;
    m_game->requests.clear();
    action("mnuSaveAll")->trigger();
    QVERIFY2(m_messages->messages.empty(),
             m_messages->messages.empty() ? "" : qPrintable(m_messages->messages[0].text));
    putHp(expected, 321);
    expected[AmountAt] = char(99);
    QVERIFY(Fixture::differences(m_game->wram, expected).empty());
    QCOMPARE(m_game->writesDone, 2);
    QCOMPARE(std::count(m_game->requests.begin(), m_game->requests.end(), QByteArray("PAUSE_TOGGLE")), 2);
    QVERIFY2(statusMessage(*m_form).startsWith(QStringLiteral("Saved 2 values from 2 windows")),
             qPrintable(statusMessage(*m_form)));
    QVERIFY(!m_form->isWindowModified());
    QCOMPARE(unsaved->topLevelItemCount(), 0);
}

// lumenward --retroarch HOST:PORT asks the game what File, Connect to a Running Game asks, in
// the same order, and no more.
void TestLiveConnection::connectsAtStart()
{
    connectDirectly();
    if (QTest::currentTestFailed())
        return;
    const std::vector<QByteArray> throughTheMenu = m_game->requests;
    m_game->requests.clear();

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMENWARD_EXECUTABLE),
                  {QStringLiteral("--retroarch"), QStringLiteral("127.0.0.1:%1").arg(m_game->port())});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // The stand-in answers in this event loop. Far above what the requests take, so that
    // only a program that never asks fails here. A request asked again (its reply was late
    // on a busy machine, and the reads of a pass go out together, so it may come after
    // others) counts once.
    const auto asked = [](const std::vector<QByteArray> &requests) {
        std::vector<QByteArray> first;
        for (const QByteArray &request : requests) {
            if (std::find(first.begin(), first.end(), request) == first.end())
                first.push_back(request);
        }
        return first;
    };
    QTRY_VERIFY_WITH_TIMEOUT(asked(m_game->requests).size() >= asked(throughTheMenu).size(), 60 * 1000);
    // Nothing more comes once the windows are filled.
    QTest::qWait(200);
    program.kill();
    program.waitForFinished();
    QCOMPARE(asked(m_game->requests), asked(throughTheMenu));
    QCOMPARE(m_game->writesDone, 0);
}

QTEST_MAIN(TestLiveConnection)
#include "tst_LiveConnection.moc"
