// Questions that can write or take a risk, shown as the real message box and answered
// with Enter, as a player who reads no further would: what Enter chooses writes nothing
// into the file or the running game.

#include "Backups.h"
#include "FormatFixtures.h"
#include "Lists.h"
#include "RegionIndex.h"
#include "RestoreBackupWindow.h"
#include "SideEditor.h"
#include "StandInRetroArch.h"
#include "StateFormats.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace Fixture;

namespace
{

// Finds a child widget by type and object name anywhere below the window. A missing one ends the
// whole run through qFatal, so callers use the returned pointer at once without testing it.
template <class T> T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Answers the real message boxes as they show: clicks the buttons named, one box after
// another, then presses Enter on each box that follows.
class BoxAnswerer final : public QObject
{
public:
    // A message box blocks its caller in an event loop of its own. The timer keeps firing inside
    // that loop, which is how the answerer reaches a box while the code that opened it is still
    // waiting.
    explicit BoxAnswerer(QStringList clicks) : m_clicks(std::move(clicks))
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::answer);
        m_timer.start(5);
    }

    QStringList shown;  // each box's text
    QString enterChose; // the button Enter pressed, as it reads

private:
    // Runs at each timeout and does nothing unless an unanswered box is up. It uses up the queued
    // button names first, one per box, and presses Enter once that list is empty.
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Boxes come one after another, often at the same address: each is answered once.
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        // The mark is a property of the box object itself, so a later box that gets the same
        // address starts without it.
        box->setProperty("answered", true);
        shown << box->text();
        if (!m_clicks.isEmpty()) {
            // The name is taken off the list even if no button carries it. The box is then
            // rejected, so the caller's wait ends and the test's comparisons report the mismatch
            // instead of hanging.
            const QString name = m_clicks.takeFirst();
            for (QAbstractButton *button : box->buttons()) {
                if (withoutMnemonic(button->text()) == name) {
                    button->click();
                    return;
                }
            }
            qWarning("no button %s in: %s", qPrintable(name), qPrintable(box->text()));
            box->reject();
            return;
        }
        // Where the keyboard focus is, as for the player.
        QWidget *target = QApplication::focusWidget();
        // With no focus, or focus left in another window, the key goes to the box itself, where a
        // dialog passes Enter on to its default button.
        if (!target || target->window() != box)
            target = box;
        // The key is handled before this call returns, so the clicked button can be read from the
        // box straight afterwards. If Enter pressed nothing, enterChose keeps its old value and
        // the comparison fails.
        QTest::keyClick(target, Qt::Key_Return);
        if (box->clickedButton())
            enterChose = withoutMnemonic(box->clickedButton()->text());
    }

    QStringList m_clicks;
    QTimer m_timer;
};

// Corra's HP, in a ZSNES file and in work RAM.
constexpr qint64 HpAt = Region::characterBlockOffset(1);
// Region offsets count from the start of a ZSNES file. Taking off the place where work RAM begins
// there gives the same field's place in the running game's memory.
constexpr qint64 HpInWram = HpAt - StateFormats::ZsnesWram;

} // namespace

class TestSafeDefaults final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void enterWritesNothing_data();
    void enterWritesNothing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Backups outlive a row's temporary folder, so they are removed before as well as after it: a
// restore question must meet the backups of its own row.
void TestSafeDefaults::init()
{
    QDir(Backups::folder()).removeRecursively();
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestSafeDefaults::cleanup()
{
    m_dir.reset();
    QDir(Backups::folder()).removeRecursively();
}

// The question column picks the branch that prepares the case. The clicks column answers the boxes
// that come before the tested one, and enterChooses is the button Enter must land on.
void TestSafeDefaults::enterWritesNothing_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("clicks"); // the buttons of the questions before it
    QTest::addColumn<QString>("enterChooses");
    QTest::newRow("whose spells")
        << "whose spells" << QStringList()
        << QStringLiteral("Read %1's Instead").arg(Lists::text(Lists::Characters[1]));
    QTest::newRow("whose spells, File, Save All")
        << "whose spells, Save All" << QStringList()
        << QStringLiteral("Read %1's Instead").arg(Lists::text(Lists::Characters[1]));
    QTest::newRow("unusual values at load") << "unusual values at load" << QStringList() << "Cancel";
    QTest::newRow("unusual values at connect") << "unusual values at connect" << QStringList() << "Cancel";
    QTest::newRow("restore a backup") << "restore a backup" << QStringList() << "Cancel";
    // Two boxes come here: Restore is clicked in the first, and Enter answers the second, about
    // the format.
    QTest::newRow("restore a backup of another format")
        << "restore a backup of another format" << QStringList{QStringLiteral("Restore")} << "Cancel";
    QTest::newRow("restore a snapshot into the game") << "restore a snapshot" << QStringList() << "Cancel";
    QTest::newRow("put back a backup at a refused load") << "put back at load" << QStringList() << "Close";
    // Revert writes nothing at all: its default may revert.
    QTest::newRow("revert") << "revert" << QStringList() << "Revert";
    QTest::newRow("another program changed the value") << "conflict" << QStringList() << "Cancel";
}

// Brings the program to the brink of a question, stores the last step in ask, then takes the
// bytes, runs ask against real boxes and compares the bytes again.
void TestSafeDefaults::enterWritesNothing()
{
    QFETCH(QString, question);
    QFETCH(QStringList, clicks);
    QFETCH(QString, enterChooses);
    MainForm form;
    form.show();
    StandInRetroArch game;
    game.wram = QByteArray(StateFormats::WramSize, '\0');
    // The game holds 250, the file 300, and the cases type 321, so a write in either direction
    // would change the bytes compared at the end.
    putWord(game.wram, HpInWram, 250);
    QByteArray state = patterned();
    putWord(state, HpAt, 300);
    QString path = write(*m_dir, QStringLiteral("state.zs1"), state);
    auto hpBox = [&form] { return control<QLineEdit>(&form, QStringLiteral("txtHP")); };
    // Saves a changed HP without a question, which leaves a backup or snapshot for the restore
    // cases. A failed check in here leaves the lambda alone, so the test looks for failures again
    // before it asks.
    auto saveHp = [&] {
        MessageRecorder recorder;
        hpBox()->setText(QStringLiteral("321"));
        form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger();
        QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    };
    // These two questions concern the running game, so its work RAM is what must stay the same,
    // not the file.
    const bool live = question == u"unusual values at connect" || question == u"restore a snapshot";

    // What comes before the question, answered through the recorder.
    std::function<void()> ask;
    if (question.startsWith(u"whose spells")) {
        loadOpeningAnyway(form, path);
        form.findChild<QAction *>(QStringLiteral("mnuMagicEditor"))->trigger();
        auto *magic = form.findChild<SideEditor *>(QStringLiteral("MagicEditor"));
        QVERIFY(magic);
        control<QComboBox>(magic, QStringLiteral("cmbMagicToEdit"))->setCurrentIndex(1);
        auto *slot = control<QComboBox>(magic, QStringLiteral("cmbMagic0"));
        // Moves to the next entry and wraps round at the end of the list, so the slot differs from
        // what was read whatever it held.
        slot->setCurrentIndex((slot->currentIndex() + 1) % slot->count());
        if (question.endsWith(u"Save All"))
            ask = [&form] { form.findChild<QAction *>(QStringLiteral("mnuSaveAll"))->trigger(); };
        else
            ask = [magic] { control<QAbstractButton>(magic, QStringLiteral("Command1"))->click(); };
    } else if (question == u"unusual values at load") {
        putByte(state, Region::itemIdOffset(0), 200);
        write(*m_dir, QStringLiteral("state.zs1"), state);
        ask = [&] { loadThroughMenu(form, path); };
    } else if (question == u"unusual values at connect") {
        // The item's place is given for a file, so the start of work RAM is taken off to reach the
        // same slot in the game.
        putByte(game.wram, Region::itemIdOffset(0) - StateFormats::ZsnesWram, 200);
        // Enter chooses Cancel, so the connection must report that it was not made.
        ask = [&] { QVERIFY(!form.connectToGame(QStringLiteral("127.0.0.1"), game.port())); };
    } else if (question == u"restore a backup" || question == u"restore a backup of another format") {
        const bool otherFormat = question == u"restore a backup of another format";
        if (otherFormat) {
            path = write(*m_dir, QStringLiteral("game.state"),
                         FormatFixtures::committedState("retroarch-bsnes-performance.state"));
        }
        loadOpeningAnyway(form, path);
        saveHp();
        if (otherFormat) {
            // A state of another emulator takes the name: the backup is of another format now.
            write(*m_dir, QStringLiteral("game.state"), FormatFixtures::committedState("mednafen-snes.mca"));
            loadOpeningAnyway(form, path);
        }
        form.findChild<QAction *>(QStringLiteral("mnuRestoreBackup"))->trigger();
        auto *window = form.findChild<RestoreBackupWindow *>();
        QVERIFY(window);
        ask = [window] { control<QAbstractButton>(window, QStringLiteral("cmdRestore"))->click(); };
    } else if (question == u"restore a snapshot") {
        {
            MessageRecorder recorder;
            QVERIFY(form.connectToGame(QStringLiteral("127.0.0.1"), game.port()));
            QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
        }
        saveHp(); // keeps a snapshot first
        form.findChild<QAction *>(QStringLiteral("mnuRestoreBackup"))->trigger();
        auto *window = form.findChild<RestoreBackupWindow *>();
        QVERIFY(window);
        ask = [window] { control<QAbstractButton>(window, QStringLiteral("cmdRestore"))->click(); };
    } else if (question == u"put back at load") {
        // A save cut off while it wrote the file over: the backup it made can be put back.
        loadOpeningAnyway(form, path);
        saveHp();
        QString error;
        // The note ties the file to the backup saveHp has just made. The 100 bytes written next
        // stand for the half-written file, and another state is loaded so that the question comes
        // from a fresh load.
        QVERIFY2(Backups::noteOverwrite(path, Backups::backupsOf(path).front().path, &error),
                 qPrintable(error));
        write(*m_dir, QStringLiteral("state.zs1"), QByteArray(100, 'x'));
        loadOpeningAnyway(form, write(*m_dir, QStringLiteral("other.zs1"), patterned()));
        ask = [&] { loadThroughMenu(form, path); };
    } else if (question == u"conflict") {
        loadOpeningAnyway(form, path);
        hpBox()->setText(QStringLiteral("321"));
        // The emulator saves its own HP meanwhile.
        putWord(state, HpAt, 777);
        write(*m_dir, QStringLiteral("state.zs1"), state);
        ask = [&form] { form.findChild<QAction *>(QStringLiteral("mnuSave"))->trigger(); };
    } else if (question == u"revert") {
        loadOpeningAnyway(form, path);
        hpBox()->setText(QStringLiteral("321"));
        ask = [&form] { form.findChild<QAction *>(QStringLiteral("mnuRevert"))->trigger(); };
    }
    // A check that fails inside a helper or lambda returns from there and not from this function.
    // Without this test the case would go on with a half-made setup.
    if (QTest::currentTestFailed())
        return;
    // A question name that no branch knows leaves ask empty and fails here.
    QVERIFY(ask);
    const auto contents = [&] { return live ? game.wram : read(path); };
    const QByteArray before = contents();
    // The count of writes also catches one that put back the same bytes, which a comparison of
    // contents would miss.
    const int writesBefore = game.writesDone;

    // The real boxes, answered with Enter.
    Messages::setUnexpectedHandler(nullptr);
    // The guard puts the failing handler back however the function ends, including a comparison
    // that returns early, so later rows still stop at an unexpected box.
    const auto failAgain = qScopeGuard([] {
        Messages::setUnexpectedHandler([](const ShownMessage &message) {
            qFatal("unexpected message box: %s", qPrintable(message.text));
        });
    });
    // The answerer has to exist before ask runs, because ask does not return until its boxes are
    // closed.
    BoxAnswerer answerer(clicks);
    ask();
    // One box for each button clicked, and one more for the question Enter answered.
    QCOMPARE(answerer.shown.size(), clicks.size() + 1);
    QCOMPARE(answerer.enterChose, enterChooses);
    COMPARE_BYTES(contents(), before);
    QCOMPARE(game.writesDone, writesBefore);
}

QTEST_MAIN(TestSafeDefaults)
#include "tst_SafeDefaults.moc"
