// Saving next to a running emulator: another program's changes are never overwritten
// without a question, untouched controls write nothing, files that are no save state
// are refused, unsaved values are never lost without a question, and every save is
// backed up and reported.

#include "Announcement.h"
#include "Backups.h"
#include "BattleEditor.h"
#include "CharacterTable.h"
#include "ExtraStuff.h"
#include "FieldInput.h"
#include "FormatFixtures.h"
#include "ItemEditor.h"
#include "LimitedLineEdit.h"
#include "Lists.h"
#include "MagicEditor.h"
#include "PartyEditor.h"
#include "RegionIndex.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Fixture;

namespace
{

// Adds the field's offset inside a character block to the start of block n, where n counts from 1.
// The key must match one in CharacterFields exactly; an unknown key ends the run instead of giving
// an offset that would corrupt the expected bytes.
qint64 statOffset(int n, std::string_view key)
{
    for (const CharacterField &field : CharacterFields) {
        if (field.key == key)
            return Region::characterBlockOffset(n) + field.offsetInBlock;
    }
    qFatal("unknown key");
}

// Finds a child by type and object name at any depth and ends the run if there is none, so the
// result is never null. The tests rely on this and chain calls directly onto it.
template <class T> T *control(QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The order matters: the numeric answers in the tests are positions in this list, 0 for Save, 1
// for Discard and 2 for Cancel.
const QStringList SaveDiscardCancel{QStringLiteral("Save"), QStringLiteral("Discard"),
                                    QStringLiteral("Cancel")};

// Receives the folder the program asks the desktop to show.
class UrlCatcher final : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by its name, given as a string, so the class needs Q_OBJECT
    // and the slot must keep its name and its QUrl parameter.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// Every case starts from the state init makes: a new folder, a known state file and a visible main
// window with nothing loaded. A case loads the file itself, so it can first rewrite it or choose
// another.
class TestSafeSaving final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void otherProgramChangedTheFile_data();
    void otherProgramChangedTheFile();
    void conflictQuestionNamesTheValues_data();
    void conflictQuestionNamesTheValues();
    void untouchedControlsWriteNothing();
    void refusedFiles_data();
    void refusedFiles();
    void unusualValuesAreNamedAtLoad();
    void unsavedValuesAreAskedAbout_data();
    void unsavedValuesAreAskedAbout();
    void failedSaveAtExitAsksOnce_data();
    void failedSaveAtExitAsksOnce();
    void typingLimitHoldsForEveryEdit_data();
    void typingLimitHoldsForEveryEdit();
    void invalidTextStopsEverySave_data();
    void invalidTextStopsEverySave();
    void savedBoxesShowTheStoredValue_data();
    void savedBoxesShowTheStoredValue();
    void droppedKeystrokeSaysWhy_data();
    void droppedKeystrokeSaysWhy();
    void statusMessageIsReadable();
    void messagesShowFileNamesAsText();
    void savesAreReportedAndBackedUp();
    void packedStateSavedTwice();
    void windowsSaveOneAfterAnother_data();
    void windowsSaveOneAfterAnother();
    void sideEditorOnPackedStates_data();
    void sideEditorOnPackedStates();

private:
    // Gives null for an unknown name, unlike control, and callers use the result directly. The
    // name has to be the action's object name, not its text in the menu.
    QAction *action(const char *name) const { return m_form->findChild<QAction *>(QLatin1StringView(name)); }
    QLineEdit *statBox(const char *name) const
    {
        return control<QLineEdit>(m_form.get(), QLatin1StringView(name));
    }
    void drop(const QString &path);

    // Declared before the form, so that if both are destroyed with the test object the form goes
    // first, while its file's folder still exists.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainForm> m_form;
    QString m_path;
    // What init wrote to m_path. Cases that expect no write compare the file with these bytes, and
    // the others build their expected bytes from a copy.
    QByteArray m_bytes;
};

void TestSafeSaving::initTestCase()
{
    // Closing the main window in a case must not end the test run.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Puts three known values over the patterned bytes: 300 as Corra's HP, 4 as the first slot's item
// and 10 as the third slot's amount. Later cases count on these numbers in their questions and
// comparisons.
void TestSafeSaving::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_bytes = patterned();
    putWord(m_bytes, statOffset(1, "HP"), 300);
    putByte(m_bytes, Region::itemIdOffset(0), 4);
    putByte(m_bytes, Region::itemAmountOffset(2), 10);
    m_path = write(*m_dir, QStringLiteral("state.zs1"), m_bytes);
    m_form = std::make_unique<MainForm>();
    m_form->show();
}

// The window goes before the folder, so no form is left open on a file that has been deleted.
void TestSafeSaving::cleanup()
{
    m_form.reset();
    m_dir.reset();
}

// Sends the form the two events a real drop brings, in their order: the drag enters, then the file
// is let go. The events are delivered directly, so the call returns after the form has handled the
// drop and any question it asked.
void TestSafeSaving::drop(const QString &path)
{
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &event);
}

// Crosses both windows with four ways of changing the file and three answers, 24 rows in all. The
// ways differ in whether the path still leads to the same file, so noticing the change must not
// depend on one of them.
void TestSafeSaving::otherProgramChangedTheFile_data()
{
    QTest::addColumn<bool>("sideEditor"); // the item editor, or the main window
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer"); // 0 save my changes, 1 reload, 2 cancel
    const QStringList changes{
        QStringLiteral("rewritten in place"), QStringLiteral("another state renamed over it"),
        QStringLiteral("symbolic link to another state"), QStringLiteral("truncated and grown back")};
    const QStringList answers{QStringLiteral("save"), QStringLiteral("reload"), QStringLiteral("cancel")};
    for (bool side : {false, true}) {
        for (const QString &change : changes) {
            for (int answer = 0; answer < 3; ++answer) {
                QTest::addRow("%s, %s, %s", side ? "item editor" : "main window", qPrintable(change),
                              qPrintable(answers[answer]))
                    << side << change << answer;
            }
        }
    }
}

// The user and the other program change different fields. That makes the right outcome of a save a
// merge: the file keeps the other program's values and gains just the user's one.
void TestSafeSaving::otherProgramChangedTheFile()
{
    QFETCH(bool, sideEditor);
    QFETCH(QString, change);
    QFETCH(int, answer);
    loadThroughMenu(*m_form, m_path);
    ItemEditor *items = sideEditor ? openThroughMenu<ItemEditor>(*m_form, "mnuItemEditor") : nullptr;

    // The user's change: Lisle's Power, or slot 3's amount.
    qint64 mine = 0;
    // Remembers where the user's value belongs in the file, for building the expected bytes after
    // the question is answered.
    if (sideEditor) {
        control<QLineEdit>(items, QStringLiteral("ItemAmmount2"))->setText(QStringLiteral("77"));
        mine = Region::itemAmountOffset(2);
    } else {
        // The second tab holds the second character, which is why the offset below is taken for
        // character 2.
        m_form->findChild<QTabBar *>(QStringLiteral("tbsOptions"))->setCurrentIndex(1);
        statBox("txtPo")->setText(QStringLiteral("77"));
        mine = statOffset(2, "POWER");
    }
    QWidget *window = sideEditor ? static_cast<QWidget *>(items) : m_form.get();
    QVERIFY(window->isWindowModified());

    // The emulator saves again: character 1's HP and slot 1's item change.
    QByteArray theirs = m_bytes;
    // These two fields are not the one the user edits. After a save both must still hold the other
    // program's values, 4321 and 9, which shows that the window did not write back what it had
    // read.
    putWord(theirs, statOffset(1, "HP"), 4321);
    putByte(theirs, Region::itemIdOffset(0), 9);
    if (change == u"rewritten in place") {
        write(*m_dir, QStringLiteral("state.zs1"), theirs);
    } else if (change == u"another state renamed over it") {
        const QString other = write(*m_dir, QStringLiteral("new.zs1"), theirs);
        // A rename over the path puts a different file there in one step. It goes through the
        // program's own table of system calls, which encodes names the way the platform needs.
        QVERIFY2(systemFileCalls().rename(FileSystem::encodeName(other).constData(),
                                          FileSystem::encodeName(m_path).constData()) == 0,
                 qPrintable(FileSystem::reasonOf(errno)));
    } else if (change == u"symbolic link to another state") {
        const QString other = write(*m_dir, QStringLiteral("elsewhere.zs1"), theirs);
        QVERIFY(QFile::remove(m_path));
        // Returns the reason when the link could not be made and an empty string on success.
        // Windows may refuse links to ordinary users, so there a reason skips the row, while
        // elsewhere it is a failure.
        const QString unmade = makeSymbolicLink(other, m_path);
#ifdef _WIN32
        if (!unmade.isEmpty())
            QSKIP(qPrintable(unmade));
#endif
        QVERIFY2(unmade.isEmpty(), qPrintable(unmade));
    } else {
        // The same file is cut to 100 bytes and filled again to its old length, so neither its
        // identity nor its size gives the change away. The first 100 bytes remain those of the old
        // state.
        QVERIFY(QFile::resize(m_path, 100));
        QFile grown(m_path);
        QVERIFY(grown.open(QIODevice::ReadWrite));
        QVERIFY(grown.seek(100));
        QCOMPARE(grown.write(theirs.mid(100)), theirs.size() - 100);
    }
    // Whichever way was taken, the path must now read as the other program's state. This also
    // proves that the 100 bytes kept by the truncation are the same in both states.
    QCOMPARE(read(m_path), theirs);

    MessageRecorder recorder;
    recorder.answers = {answer};
    if (sideEditor)
        control<QAbstractButton>(items, QStringLiteral("Command1"))->click();
    else
        action("mnuSave")->trigger();

    QCOMPARE(recorder.messages.size(), size_t(1));
    QCOMPARE(
        withoutMnemonics(recorder.messages[0].buttons),
        (QStringList{QStringLiteral("Save My Changes"), QStringLiteral("Reload"), QStringLiteral("Cancel")}));
    QVERIFY2(recorder.messages[0].text.contains(QDir::toNativeSeparators(m_path)),
             qPrintable(recorder.messages[0].text));
    // Reload and Cancel must leave the other program's bytes alone. Save My Changes adds the
    // single byte 77 at the user's field and nothing else.
    QByteArray expected = theirs;
    if (answer == 0)
        putByte(expected, mine, 77);
    COMPARE_BYTES(read(m_path), expected);
    // After Save or Reload the window matches the file. Cancel is the one answer that leaves the
    // change unsaved.
    QCOMPARE(window->isWindowModified(), answer == 2);

    // What the window shows afterwards: the user's value unless reloaded, and the other
    // program's values unless cancelled.
    if (sideEditor) {
        // Slot 3 held 10 from the start and the other program left it so, hence a reload brings
        // back 10. The item in slot 1 turns from 4 into 9 unless the save was cancelled.
        QCOMPARE(control<QLineEdit>(items, QStringLiteral("ItemAmmount2"))->text(),
                 answer == 1 ? QStringLiteral("10") : QStringLiteral("77"));
        QCOMPARE(control<QComboBox>(items, QStringLiteral("cmbItemEditor0"))->currentIndex(),
                 answer == 2 ? 4 : 9);
    } else {
        // The other program did not touch Lisle's Power, so after a reload the value from the
        // original bytes is the right one to expect.
        QCOMPARE(m_form->characterTable().record(2).field("POWER"), answer == 1 ? byteAt(m_bytes, mine) : 77);
        QCOMPARE(m_form->characterTable().record(1).field("HP"), answer == 2 ? 300 : 4321);
    }

    // Saved or reloaded, the window and the file agree again: a further save asks nothing.
    if (answer != 2) {
        // With the answers cleared, a second question would be recorded as another message. The
        // count staying at 1 shows that the window now takes the file's present state as its
        // starting point.
        recorder.answers.clear();
        if (sideEditor)
            control<QAbstractButton>(items, QStringLiteral("Command1"))->click();
        else
            action("mnuSave")->trigger();
        QCOMPARE(recorder.messages.size(), size_t(1));
        COMPARE_BYTES(read(m_path), expected);
    }
}

// Each row gives the window to save from and the exact lines of its question. Each line names the
// window and the field and gives three values: as read, as it would be saved, and as the file has
// it now.
void TestSafeSaving::conflictQuestionNamesTheValues_data()
{
    QTest::addColumn<QString>("save");  // the window whose save meets the other program's change
    QTest::addColumn<QString>("lines"); // what the question lists, whole
    // The expected names come from the same lists the program uses, looked up by the stored
    // number, so the test does not repeat them as text.
    const auto item = [](int id) { return Lists::text(Lists::Items[size_t(id)]); };
    const auto spell = [](int id) { return Lists::text(Lists::Spells[size_t(id)]); };
    QTest::newRow("main window")
        << "main window"
        << "- Main window, Corra's HP: read here 300, yours 321, in the file now 4321\n";
    QTest::newRow("item editor: items by name")
        << "item editor"
        << QStringLiteral("- Item Editor, Slot 1 item: read here %1, yours %2, in the file now %3\n")
               .arg(item(4), item(6), item(9));
    QTest::newRow("magic editor: whose slot")
        << "magic editor"
        << QStringLiteral("- Magic Editor, Corra's slot 1: read here %1, yours %2, in the file now %3\n")
               .arg(spell(2), spell(3), spell(5));
    // Eight fields listed in the windows' order, then how many more.
    QString many;
    // Seven HP lines come first. Corra's was typed over, so hers reads 300 against 321; the others
    // were not edited, so their own value equals the one read, for example 102 and 102 for the
    // second character.
    for (int n = 1; n <= 7; ++n) {
        many += QStringLiteral("- Main window, %1's HP: read here %2, yours %3, in the file now 4321\n")
                    .arg(Lists::text(Lists::Characters[size_t(n - 1)]))
                    .arg(n == 1 ? 300 : 100 + n)
                    .arg(n == 1 ? 321 : 100 + n);
    }
    many += QStringLiteral("- Item Editor, Slot 1 item: read here %1, yours %2, in the file now %3\n")
                .arg(item(4), item(6), item(9));
    // Ten values change in that row: seven HPs, one item and two amounts. Eight are listed, seven
    // HPs and the item, which leaves the two amounts to be counted here.
    many += QStringLiteral("- and 2 more\n");
    QTest::newRow("save all: eight, and more") << "save all" << many;
}

void TestSafeSaving::conflictQuestionNamesTheValues()
{
    // The question names each field the other program changed, with the value read
    // here, the one the save would write, and the one the file holds now.
    QFETCH(QString, save);
    QFETCH(QString, lines);
    // These values must be in the file before it is loaded, since the question quotes them as read
    // here: spell 2 in Corra's first slot, and HPs of 102 to 107 for characters 2 to 7.
    putByte(m_bytes, Region::magicSlotOffset(1, 0), 2);
    for (int n = 2; n <= 7; ++n)
        putWord(m_bytes, statOffset(n, "HP"), 100 + n);
    write(*m_dir, QStringLiteral("state.zs1"), m_bytes);
    loadThroughMenu(*m_form, m_path);
    QByteArray theirs = m_bytes;
    // How many values the other program changed. A single window's row changes one, and the row
    // that saves everything sets 10 further down.
    size_t changed = 1;
    QWidget *window = nullptr;
    if (save == u"main window" || save == u"save all") {
        statBox("txtHP")->setText(QStringLiteral("321"));
        putWord(theirs, statOffset(1, "HP"), 4321);
        window = m_form.get();
    }
    if (save == u"item editor" || save == u"save all") {
        auto *items = openThroughMenu<ItemEditor>(*m_form, "mnuItemEditor");
        // The user picks item 6 where 4 was read, while the file gets 9. Three different numbers
        // show that the question does not mix up its three columns.
        control<QComboBox>(items, QStringLiteral("cmbItemEditor0"))->setCurrentIndex(6);
        putByte(theirs, Region::itemIdOffset(0), 9);
        window = items;
    }
    if (save == u"magic editor") {
        auto *magic = openThroughMenu<MagicEditor>(*m_form, "mnuMagicEditor");
        control<QComboBox>(magic, QStringLiteral("cmbMagic0"))->setCurrentIndex(3);
        putByte(theirs, Region::magicSlotOffset(1, 0), 5);
        window = magic;
    }
    // These fields have no edit of the user's in any window. They still belong in the question,
    // because it covers what changed in the file since it was read.
    if (save == u"save all") {
        for (int n = 2; n <= 7; ++n)
            putWord(theirs, statOffset(n, "HP"), 4321);
        putByte(theirs, Region::itemAmountOffset(0), 99);
        putByte(theirs, Region::itemAmountOffset(1), 98);
        changed = 10;
    }
    write(*m_dir, QStringLiteral("state.zs1"), theirs);

    MessageRecorder recorder; // cancelled
    // This row is tested first because window then points to the item editor, and the last branch
    // would save from that window alone.
    if (save == u"save all")
        action("mnuSaveAll")->trigger();
    else if (window == m_form.get())
        action("mnuSave")->trigger();
    else
        control<QAbstractButton>(window, QStringLiteral("Command1"))->click();
    QCOMPARE(recorder.messages.size(), size_t(1));
    const QString text = recorder.messages[0].text;
    // The count and the path are filled in below. The wording depends on whether one window or
    // several are being saved.
    const QString what =
        save == u"save all"
            ? QStringLiteral("Another program changed %1 of the windows' values in \"%2\" since "
                             "they were read here, or put another file in its place:")
            : QStringLiteral("Another program changed %1 of this window's values in \"%2\" "
                             "since they were read here:");
    // Compares the start of the text up to the line break after the list, so a missing, extra or
    // reordered line fails. What the question says after the list is left open.
    QVERIFY2(text.startsWith(what.arg(changed).arg(QDir::toNativeSeparators(m_path)) +
                             QStringLiteral("\n\n") + lines + u'\n'),
             qPrintable(text));
    // No answer was queued, so the question counts as cancelled and the file must keep the other
    // program's state.
    COMPARE_BYTES(read(m_path), theirs);
}

// Each window changes one field and saves, and the file must then differ from its former self by
// that field alone. A window that wrote back what it shows would replace the odd values set up
// here.
void TestSafeSaving::untouchedControlsWriteNothing()
{
    // Values the windows show otherwise than they are stored, or cannot show at all.
    QByteArray bytes = patterned();
    putByte(bytes, Region::partySlotOffset(1), 8);
    putByte(bytes, Region::enabledMarkerOffset(2), 5);
    putByte(bytes, Region::enabledMarkerOffset(6), 1);
    putByte(bytes, Region::Sprite, 0);
    putByte(bytes, Region::SecretCharacter, 0x81);
    putByte(bytes, Region::Gold, 15);
    putByte(bytes, Region::Gold + 1, 0);
    putByte(bytes, Region::Gold + 2, 0);
    for (int i = 0; i < Region::EnemyCount; ++i) {
        // An enemy's HP of -32768 is shown as 0, as checked further down. Saving the battle editor
        // must leave the stored number as it is, because nobody typed that 0.
        putWord(bytes, Region::enemyHpOffset(i), -32768);
        putWord(bytes, Region::enemyMaxHpOffset(i), -1);
    }
    const QString path = write(*m_dir, QStringLiteral("odd.zs1"), bytes);
    loadOpeningAnyway(*m_form, path);
    QCOMPARE(m_form->fileChooser().fileName(), path);

    MessageRecorder recorder;
    // Gathers the changes of one window after another, so each comparison also shows that a later
    // save did not undo an earlier one.
    QByteArray expected = bytes;
    // A null editor stands for the main window, which saves through its menu; a side editor saves
    // through its own button. The entire file is compared each time.
    auto saveAndCompare = [&](QWidget *editor) {
        if (editor)
            control<QAbstractButton>(editor, QStringLiteral("Command1"))->click();
        else
            action("mnuSave")->trigger();
        COMPARE_BYTES(read(path), expected);
    };

    statBox("txtWill")->setText(QStringLiteral("9"));
    putByte(expected, statOffset(1, "WILL"), 9);
    saveAndCompare(nullptr);

    auto *party = openThroughMenu<PartyEditor>(*m_form, "mnuPartyEditor");
    control<QComboBox>(party, QStringLiteral("cmbPartyMember0"))->setCurrentIndex(2);
    // The party list's third entry, index 2, is stored as 3: slots hold a number one above the
    // position in the list.
    putByte(expected, Region::partySlotOffset(0), 3);
    saveAndCompare(party);

    auto *items = openThroughMenu<ItemEditor>(*m_form, "mnuItemEditor");
    control<QLineEdit>(items, QStringLiteral("ItemAmmount5"))->setText(QStringLiteral("42"));
    putByte(expected, Region::itemAmountOffset(5), 42);
    saveAndCompare(items);

    auto *magic = openThroughMenu<MagicEditor>(*m_form, "mnuMagicEditor");
    // Spells are stored as their position in the list, so index 7 is expected as 7, without the
    // shift the party slots have.
    control<QComboBox>(magic, QStringLiteral("cmbMagic3"))->setCurrentIndex(7);
    putByte(expected, Region::magicSlotOffset(1, 3), 7);
    saveAndCompare(magic);

    auto *battle = openThroughMenu<BattleEditor>(*m_form, "mnuBattleEditor");
    // Shows that the box really differs from the stored -32768, without which the save below would
    // prove nothing about it.
    QCOMPARE(control<QLineEdit>(battle, QStringLiteral("txtEnemyHP0"))->text(), QStringLiteral("0"));
    control<QLineEdit>(battle, QStringLiteral("txtEnemyMaxHP2"))->setText(QStringLiteral("123"));
    putWord(expected, Region::enemyMaxHpOffset(2), 123);
    saveAndCompare(battle);

    auto *extra = openThroughMenu<ExtraStuff>(*m_form, "mnuExtraStuff");
    QVERIFY(!control<QCheckBox>(extra, QStringLiteral("chkMaxGold"))->isChecked());
    auto *sound = control<QComboBox>(extra, QStringLiteral("cmbSound"));
    // Switches between entries 0 and 1, so the setting changes whichever one the patterned bytes
    // held. The expected byte is then the new index.
    sound->setCurrentIndex(1 - sound->currentIndex());
    putByte(expected, Region::Sound, sound->currentIndex());
    saveAndCompare(extra);

    // Six saves went by without a question or an error, including those made while other windows
    // were open on the same file.
    QVERIFY(recorder.messages.empty());
}

// Tries five kinds of unsuitable file, both with nothing loaded and after a good load. The second
// case matters because a refusal must then leave the loaded file current.
void TestSafeSaving::refusedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loadedBefore");
    QTest::addColumn<QString>("problem");
    for (bool before : {false, true}) {
        const char *when = before ? "after a load" : "as the first load";
        QTest::addRow("PNG bytes padded to size, %s", when) << "png" << before << "is not a ZSNES save state";
        QTest::addRow("random bytes, %s", when) << "random" << before << "is not a ZSNES save state";
        QTest::addRow("a header with nothing else valid, %s", when)
            << "header" << before << "values that Lumenward's own lists do not have";
        QTest::addRow("named pipe, %s", when) << "fifo" << before << "is not a regular file";
        QTest::addRow("link to /dev/zero, %s", when) << "zero" << before << "is not a regular file";
    }
}

// Makes the bad file, tries to load it and checks that one message explains the refusal and that
// the window's file, its enabled actions and the files on disk stay as they were.
void TestSafeSaving::refusedFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, loadedBefore);
    QFETCH(QString, problem);
    const QString bad = m_dir->filePath(QStringLiteral("bad.zs3"));
    QByteArray junk(m_bytes.size(), '\0');
    // A fixed seed gives the same junk on every run. The unsigned arithmetic wraps round by
    // definition, and the top byte of each step becomes the next byte of the file.
    quint32 seed = 99;
    for (char &byte : junk) {
        seed = seed * 1664525 + 1013904223;
        byte = char(seed >> 24);
    }
    if (kind == u"png") {
        // The literal keeps the zero bytes inside it, which a plain C string would end at. Padding
        // brings the picture to the length of a real state, so its size alone cannot be the reason
        // for refusing it.
        QByteArray png = QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR");
        png.append(m_bytes.size() - png.size(), '\0');
        write(*m_dir, QStringLiteral("bad.zs3"), png);
    } else if (kind == u"random") {
        write(*m_dir, QStringLiteral("bad.zs3"), junk);
    } else if (kind == u"header") {
        // A valid header over random bytes gets past the check of the file type, so the load goes
        // as far as looking at the values and asks about them.
        junk.replace(0, SaveStateFile::Header.size(), SaveStateFile::Header);
        write(*m_dir, QStringLiteral("bad.zs3"), junk);
    } else {
#ifdef _WIN32
        // A named pipe there lives under \\.\pipe\, never in a folder of files, and a
        // device at a state's path would take a symbolic link, which Windows gives only
        // to administrators and in developer mode.
        QSKIP("No named pipe or device in a folder on Windows");
#else
        // The pipe has no writer, so simply opening it for reading would block. The program has to
        // look at what kind of file it is before it opens it.
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), bad));
#endif
    }
    // The test itself must not read the pipe or the device either: the first would block and the
    // second has no end.
    const bool regular = kind != u"fifo" && kind != u"zero";
    const QByteArray badBefore = regular ? read(bad) : QByteArray();

    if (loadedBefore)
        loadThroughMenu(*m_form, m_path);
    // Empty or the good file's path, depending on the row. A refused load must leave the chosen
    // name exactly so.
    const QString current = m_form->fileChooser().fileName();

    MessageRecorder recorder;
#ifndef _WIN32
    // A load that blocked on the named pipe would hang here for good: end the test.
    ::alarm(20);
#endif
    loadThroughMenu(*m_form, bad);
#ifndef _WIN32
    ::alarm(0);
#endif

    QCOMPARE(recorder.messages.size(), size_t(1));
    QVERIFY2(recorder.messages[0].text.contains(problem), qPrintable(recorder.messages[0].text));
    // A pass's refusal names the path as it was given; the question about unusual
    // values names it as the system writes paths.
    const QString named = kind == u"header" ? QDir::toNativeSeparators(bad) : bad;
    QVERIFY2(recorder.messages[0].text.contains(named), qPrintable(recorder.messages[0].text));
    QCOMPARE(m_form->fileChooser().fileName(), current);
    // Saving and the side editors need a loaded state, so they stay disabled after a refused first
    // load and stay enabled if a good file was open before.
    QCOMPARE(action("mnuSave")->isEnabled(), loadedBefore);
    for (const char *item :
         {"mnuBattleEditor", "mnuItemEditor", "mnuPartyEditor", "mnuMagicEditor", "mnuExtraStuff"})
        QCOMPARE(action(item)->isEnabled(), loadedBefore);
    if (regular)
        COMPARE_BYTES(read(bad), badBefore);
    // The good state is untouched as well, whether or not it was loaded.
    COMPARE_BYTES(read(m_path), m_bytes);
}

// Seven fields get values outside their lists. The question must name the first five and count the
// remaining two, and the file opens only if the player says so.
void TestSafeSaving::unusualValuesAreNamedAtLoad()
{
    QByteArray bytes = m_bytes;
    putByte(bytes, Region::partySlotOffset(0), 9);
    putByte(bytes, Region::enabledMarkerOffset(3), 2);
    putByte(bytes, Region::itemIdOffset(4), 40);
    putByte(bytes, Region::magicSlotOffset(2, 0), 42);
    putByte(bytes, Region::MessageSpeed, 3);
    putByte(bytes, Region::WindowColour, 4);
    // This and the window colour above are the two fields the question does not name but covers
    // with its closing count.
    putByte(bytes, Region::Sprite, 32);
    const QString path = write(*m_dir, QStringLiteral("unusual.zs1"), bytes);

    // Cancel keeps everything as it was.
    MessageRecorder recorder;
    loadThroughMenu(*m_form, path);
    QCOMPARE(recorder.messages.size(), size_t(1));
    // Refers into the recorder's own list, so it is used up before the second load adds another
    // message there.
    const ShownMessage &question = recorder.messages[0];
    QCOMPARE(withoutMnemonics(question.buttons),
             (QStringList{QStringLiteral("Open Anyway"), QStringLiteral("Cancel")}));
    for (const char *named :
         {"party slot 1 holds 9", "the enabled marker of Brenna holds 2", "the item of slot 5 holds 40",
          "Lisle's magic slot 1 holds 42", "the message speed holds 3", "and 2 more"})
        QVERIFY2(question.text.contains(QLatin1StringView(named)), qPrintable(question.text));
    QVERIFY(m_form->fileChooser().fileName().isEmpty());
    QVERIFY(!action("mnuSave")->isEnabled());

    // Opened anyway, it is the current file.
    recorder.answers = {0};
    loadThroughMenu(*m_form, path);
    QCOMPARE(recorder.messages.size(), size_t(2));
    QCOMPARE(m_form->fileChooser().fileName(), path);
    // Opening a file in spite of its odd values does not correct them: the bytes stay as they
    // were.
    COMPARE_BYTES(read(path), bytes);
}

// Combines five ways of leaving unsaved values behind with the three answers, 15 rows.
void TestSafeSaving::unsavedValuesAreAskedAbout_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    const QStringList ways{QStringLiteral("closing the main window"), QStringLiteral("File, Exit"),
                           QStringLiteral("File, Load of another file"),
                           QStringLiteral("dropping another file"),
                           QStringLiteral("closing the side editor")};
    for (const QString &way : ways) {
        for (int answer = 0; answer < 3; ++answer)
            QTest::addRow("%s, %s", qPrintable(way), qPrintable(SaveDiscardCancel[answer])) << way << answer;
    }
}

// Makes one unsaved change, leaves in the way the row names, and checks three things: the
// question, what is on disk, and whether the action went ahead.
void TestSafeSaving::unsavedValuesAreAskedAbout()
{
    QFETCH(QString, way);
    QFETCH(int, answer);
    // Holds the same bytes as the first file. If a save after Load went to the wrong file, the
    // comparison of both files further down would show it.
    const QString other = write(*m_dir, QStringLiteral("other.zs2"), m_bytes);
    loadThroughMenu(*m_form, m_path);
    QVERIFY(!m_form->isWindowModified());
    QCOMPARE(shownTitle(m_form.get()), QStringLiteral("state.zs1 — Lumenward Save State Editor"));

    // The unsaved value: Corra's Will in the main window, or Corra enabled in the party
    // editor (whose unsaved values also count when the main window goes).
    const bool inEditor = way == u"closing the side editor" || way == u"File, Load of another file";
    // Becomes null when the editor is destroyed, so the test can see that it has gone without
    // touching a dead pointer.
    QPointer<PartyEditor> party;
    qint64 changed = 0;
    int value = 0;
    if (inEditor) {
        party = openThroughMenu<PartyEditor>(*m_form, "mnuPartyEditor");
        auto *corra = control<QCheckBox>(party, QStringLiteral("EnabledCharas0"));
        // The click turns over whatever the patterned bytes gave, so the value to expect is read
        // from the box afterwards and not assumed.
        corra->click();
        changed = Region::enabledMarkerOffset(1);
        value = corra->isChecked() ? 1 : 0;
        QVERIFY(party->isWindowModified());
        QCOMPARE(shownTitle(party), QStringLiteral("Party Editor*"));
    } else {
        statBox("txtWill")->setText(QStringLiteral("9"));
        changed = statOffset(1, "WILL");
        value = 9;
        QVERIFY(m_form->isWindowModified());
        QCOMPARE(shownTitle(m_form.get()), QStringLiteral("state.zs1* — Lumenward Save State Editor"));
    }

    MessageRecorder recorder;
    recorder.answers = {answer};
    if (way == u"closing the main window")
        m_form->close();
    else if (way == u"File, Exit")
        action("mnuExit")->trigger();
    else if (way == u"File, Load of another file")
        loadThroughMenu(*m_form, other);
    else if (way == u"dropping another file")
        drop(other);
    else
        party->close();

    QCOMPARE(recorder.messages.size(), size_t(1));
    // The buttons are compared in order, which makes the number in the answer column mean what the
    // row's name says.
    QCOMPARE(withoutMnemonics(recorder.messages[0].buttons), SaveDiscardCancel);
    QVERIFY2(recorder.messages[0].text.contains(inEditor ? QStringLiteral("Party Editor")
                                                         : QStringLiteral("main window")),
             qPrintable(recorder.messages[0].text));

    // Saved, the value is in the file; otherwise the file is as it was.
    QByteArray expected = m_bytes;
    // The saved value belongs in the file it was read from, even when the action goes on to load
    // the other one.
    if (answer == 0)
        putByte(expected, changed, value);
    COMPARE_BYTES(read(m_path), expected);
    COMPARE_BYTES(read(other), m_bytes);

    // Cancelled, everything stays; otherwise the action went ahead.
    const bool wentAhead = answer != 2;
    if (way == u"closing the main window" || way == u"File, Exit") {
        // The form object is kept by the test, so closing and exiting show as a hidden window and
        // not as a destroyed one.
        QCOMPARE(m_form->isVisible(), !wentAhead);
    } else if (way == u"closing the side editor") {
        // A closed editor may be deleted later, from the event loop, so the check waits for it.
        // After Cancel the pointer must still be set.
        QTRY_COMPARE(party.isNull(), wentAhead);
    } else {
        QCOMPARE(m_form->fileChooser().fileName(), wentAhead ? other : m_path);
        QVERIFY(m_form->isVisible());
    }
    if (!wentAhead) {
        // After Cancel the change is still pending in the window it was made in, so the next
        // attempt would ask again.
        QVERIFY(inEditor ? party->isWindowModified() : m_form->isWindowModified());
        if (!inEditor)
            QCOMPARE(statBox("txtWill")->text(), QStringLiteral("9"));
    }
}

// File, Exit's Save that the file cannot take is tried once: then the player discards the
// values or cancels, and is not asked to save again.
void TestSafeSaving::failedSaveAtExitAsksOnce_data()
{
    QTest::addColumn<int>("answer"); // after the failed save: 0 Discard, 1 Cancel
    QTest::newRow("Discard") << 0;
    QTest::newRow("Cancel") << 1;
}

// Three messages are expected in a row: the question about unsaved values, the notice that saving
// failed, and a second question that no longer offers Save.
void TestSafeSaving::failedSaveAtExitAsksOnce()
{
    QFETCH(int, answer);
    loadThroughMenu(*m_form, m_path);
    statBox("txtWill")->setText(QStringLiteral("9"));
    // Removing the loaded file makes the save fail while the window still holds its values.
    QVERIFY(QFile::remove(m_path));

    MessageRecorder recorder;
    // Two answers serve three messages, since the notice between the two questions uses up none.
    recorder.answers = {0, answer}; // Save, then the answer after its failure
    action("mnuExit")->trigger();
    QCOMPARE(recorder.messages.size(), size_t(3));
    QCOMPARE(recorder.messages[1].title, QStringLiteral("Not Saved — Lumenward"));
    QCOMPARE(recorder.messages[2].text,
             QStringLiteral("The unsaved values could not be saved into \"%1\". Discard them, or cancel and "
                            "keep them in the windows?")
                 .arg(QDir::toNativeSeparators(m_path)));
    QCOMPARE(withoutMnemonics(recorder.messages[2].buttons), (QStringList{"Discard", "Cancel"}));
    // The failed save must not create the file anew from the values in the windows.
    QVERIFY(!QFile::exists(m_path));
    // Discard lets the exit go on and hides the window. Cancel keeps it open, still marked as
    // modified and with the typed 9 in its box.
    QCOMPARE(m_form->isVisible(), answer == 1);
    if (answer == 1) {
        QCOMPARE(statBox("txtWill")->text(), QStringLiteral("9"));
        QVERIFY(m_form->isWindowModified());
    }
}

void TestSafeSaving::typingLimitHoldsForEveryEdit_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("shown");      // the value the program put into the box
    QTest::addColumn<QString>("edit");   // "type" or "paste"
    QTest::addColumn<int>("selectFrom"); // the selection the edit replaces
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    // Level takes two characters, HP four.
    QTest::newRow("typing over one digit of a shown 150") << "txtLevel" << 150 << "type" << 0 << 1 << "2"
                                                          << "150";
    QTest::newRow("typing after a shown 150") << "txtLevel" << 150 << "type" << 3 << 0 << "7"
                                              << "150";
    // Deleting needs no room, so it works even in a box that is over its limit.
    QTest::newRow("deleting from a shown 150") << "txtLevel" << 150 << "type" << 0 << 1 << ""
                                               << "50";
    QTest::newRow("pasting 30000 over a shown 12345") << "txtHP" << 12345 << "paste" << 0 << 5 << "30000"
                                                      << "3000";
    // Without the selected 23, the text is 145. One more character fits, so of the pasted 99 the
    // first 9 goes in and gives 1945.
    QTest::newRow("pasting over two digits of a shown 12345, cut to the room left")
        << "txtHP" << 12345 << "paste" << 1 << 2 << "99"
        << "1945";
    // Two characters are there and four are allowed, so 34 is taken from 3456.
    QTest::newRow("pasting into the room left") << "txtHP" << 12 << "paste" << 2 << 0 << "3456"
                                                << "1234";
}

// Loads a value that can be longer than the typing limit, makes one edit through the keyboard or
// the clipboard, and checks both the box and the value behind it.
void TestSafeSaving::typingLimitHoldsForEveryEdit()
{
    QFETCH(QString, boxName);
    QFETCH(int, shown);
    QFETCH(QString, edit);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, input);
    QFETCH(QString, result);
    QByteArray bytes = m_bytes;
    const std::string key = boxName == u"txtLevel" ? "LEVEL" : "HP";
    // Level is one byte and HP two, so the value has to be written in the width the program will
    // read.
    if (key == "LEVEL")
        putByte(bytes, statOffset(1, key), shown);
    else
        putWord(bytes, statOffset(1, key), shown);
    write(*m_dir, QStringLiteral("state.zs1"), bytes);
    loadThroughMenu(*m_form, m_path);
    QLineEdit *box = statBox(qPrintable(boxName));
    // The limit applies to the user's edits, not to the program: a stored 12345 must show whole in
    // a box that takes four characters.
    QCOMPARE(box->text(), QString::number(shown));

    box->setFocus();
    box->setSelection(selectFrom, selectLength);
    if (edit == u"paste") {
        QApplication::clipboard()->setText(input);
        // Goes through the platform's paste shortcut, so the box handles it just as it does a
        // player's paste.
        QTest::keySequence(box, QKeySequence::Paste);
    } else if (input.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        QTest::keyClicks(box, input);
    }
    QCOMPARE(box->text(), result);
    // The value behind the box follows at once, without a save.
    QCOMPARE(m_form->characterTable().record(1).field(key), result.toInt());
}

// Replaces a box's text as the user does: select all, delete, type.
static void retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// Puts text into a box: typed, or, where the typing limit keeps it out (256 in a
// two-character box), set as the program sets a box (undo does).
static void enter(QLineEdit *box, const QString &text)
{
    retype(box, text);
    if (box->text() != text)
        box->setText(text);
}

void TestSafeSaving::invalidTextStopsEverySave_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named"); // what the message says of the box
    // Texts that are no whole number, with the words the refusal must contain. Some rows carry
    // just the start of the sentence and others its range as well; three routes make 15 rows of
    // these five.
    const std::initializer_list<std::array<const char *, 3>> mainWindowTexts{
        {"txtLevel", "1e", "Level of Corra: \"1e\" is not a whole number from 0 to 255"},
        {"txtSt", "abc", "Stamina of Corra: \"abc\""},
        {"txtWill", "", "Will of Corra: \"\""},
        {"txtAg", "-", "Agility of Corra: \"-\""},
        {"txtHP", "1 2", "HP of Corra: \"1 2\" is not a whole number from -32768 to 32767"},
    };
    for (const char *route : {"File, Save", "File, Save All", "File, Exit, Save"}) {
        for (const auto &[box, text, named] : mainWindowTexts)
            QTest::addRow("%s: %s \"%s\"", route, box, text) << route << box << text << named;
    }
    // The same texts in a statistic box, an item amount and an enemy's HP. The Battle
    // Editor's input rule makes -1 a 0 and 256 is an HP it takes, so they save there.
    // A "%1" shows as typed in the message.
    const QStringList texts{"", "ab", "4x", "x4", "-", ".", "256", "-1", "%1"};
    const std::initializer_list<std::array<const char *, 3>> boxes{
        {"main", "txtLevel",
         "Level of Corra: \"%1\" is not a whole number from 0 to 255. Nothing was saved."},
        {"item", "ItemAmmount2",
         "Item Editor, Slot 3 amount: \"%1\" is not a whole number from 0 to 255. Nothing was saved."},
        {"battle", "txtEnemyHP0",
         "Battle Editor, Enemy #1's HP: \"%1\" is not a whole number from 0 to 32767. Nothing was saved."},
    };
    for (const auto &[window, box, named] : boxes) {
        // Comparing the plain pointers would compare addresses, so one side is made a string_view
        // to compare the letters.
        const bool main = window == std::string_view("main");
        // The main window has no button of its own for saving, while a side editor can also be
        // saved by its button and on closing.
        const QStringList routes =
            main ? QStringList{"File, Save", "File, Save All"}
                 : QStringList{"Save to State", "File, Save All", "closing the side editor, Save"};
        for (const QString &route : routes) {
            for (const QString &text : texts) {
                if (window == std::string_view("battle") && (text == u"256" || text == u"-1"))
                    continue;
                // The typed text takes the place of the marker in the expected message. It is put
                // in once and not searched again, so a typed %1 stays as it is.
                QTest::addRow("%s: %s \"%s\"", qPrintable(route), box, qPrintable(text))
                    << route << box << text << QString::fromLatin1(named).arg(text);
            }
        }
    }
}

// Text that stands for no value is never stored: it is marked while it stands in the
// box, every way to save writes nothing, says which box holds it, takes the player
// there, and the window stays unsaved. The values kept for later leave it out.
void TestSafeSaving::invalidTextStopsEverySave()
{
    QFETCH(QString, route);
    QFETCH(QString, boxName);
    QFETCH(QString, text);
    QFETCH(QString, named);
    loadThroughMenu(*m_form, m_path);
    const bool inItems = boxName.startsWith(QStringLiteral("ItemAmmount"));
    const bool inBattle = boxName.startsWith(QStringLiteral("txtEnemy"));
    // Guarded pointers, because some routes close the window. If it were destroyed by mistake, the
    // check at the end would fail and not crash.
    QPointer<QWidget> window = m_form.get();
    QPointer<SideEditor> editor;
    if (inItems)
        window = editor = openThroughMenu<ItemEditor>(*m_form, "mnuItemEditor");
    else if (inBattle)
        window = editor = openThroughMenu<BattleEditor>(*m_form, "mnuBattleEditor");
    auto *box = control<QLineEdit>(window, boxName);
    // A valid change beside it, which must not be written either.
    if (inItems)
        control<QComboBox>(window, QStringLiteral("cmbItemEditor5"))->setCurrentIndex(7);
    else if (inBattle)
        retype(control<QLineEdit>(window, QStringLiteral("txtEnemyMaxHP1")), QStringLiteral("77"));
    else
        retype(statBox("txtPo"), QStringLiteral("77"));
    // A box that filters its input could change the text, so the next line makes sure the box
    // really holds what the row means to test.
    enter(box, text);
    QCOMPARE(box->text(), text);
    QVERIFY(isMarkedInvalid(box));
    // Cuts the range out of the expected message: the part after "number " up to the next full
    // stop, such as "from 0 to 255". The tooltip has to give the same range.
    QVERIFY2(box->toolTip().contains(named.section(QStringLiteral("number "), 1).section(u'.', 0, 0)),
             qPrintable(box->toolTip()));
    QVERIFY(window->isWindowModified());
    if (editor) {
        // What Edit, Unsaved Changes lists and what is kept when the session ends: the
        // valid change alone.
        const std::vector<Recovery::Value> unsaved = editor->unsavedValues();
        // Two fields were changed, but the invalid one stands for no value and is left out. The
        // single entry must therefore not carry the name of the box under test.
        QCOMPARE(unsaved.size(), size_t(1));
        QVERIFY(unsaved.front().name != box->accessibleName());
    }

    MessageRecorder recorder;
    if (route == u"File, Save") {
        action("mnuSave")->trigger();
    } else if (route == u"File, Save All") {
        action("mnuSaveAll")->trigger();
    } else if (route == u"File, Exit, Save") {
        // Answers Save to the question about unsaved values, which leads into the save that has to
        // be refused.
        recorder.answers = {0};
        action("mnuExit")->trigger();
    } else if (route == u"Save to State") {
        control<QAbstractButton>(window, QStringLiteral("Command1"))->click();
    } else {
        recorder.answers = {0};
        window->close();
    }

    // One invalid box stops the whole save, so the valid change beside it must be missing from the
    // file too.
    COMPARE_BYTES(read(m_path), m_bytes);
    // The routes through the question about unsaved values show it first.
    const bool asked = route == u"File, Exit, Save" || route == u"closing the side editor, Save";
    QCOMPARE(recorder.messages.size(), size_t(asked ? 2 : 1));
    // The refusal comes last on either path, after the question where there is one.
    const ShownMessage &refusal = recorder.messages.back();
    QCOMPARE(refusal.title, QStringLiteral("Not Saved — Lumenward"));
    QVERIFY2(refusal.text.contains(named), qPrintable(refusal.text));
    QVERIFY(m_form->isVisible());
    // The pointer is tested first, so a destroyed window fails here before anything is called on
    // it.
    QVERIFY(window && window->isVisible());
    QVERIFY(window->isWindowModified());
    QCOMPARE(box->text(), text);
    QVERIFY(isMarkedInvalid(box));
    // Focus can arrive a little later, through the event loop, so the check is repeated until it
    // does or the time runs out.
    QTRY_COMPARE(QApplication::focusWidget(), box);
}

// Gives the text typed, the place in the file and the number that must be stored there. Fractions
// go to the nearest whole number: .6 becomes 1, and 2.5, halfway between two numbers, becomes 2.
void TestSafeSaving::savedBoxesShowTheStoredValue_data()
{
    QTest::addColumn<QString>("editor"); // the Misc menu item, empty for the main window
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("stored");
    // Turns plain literals into the typed columns, which keeps the rows below to one line each.
    const auto row = [](const char *name, const char *editor, const char *box, const char *text,
                        qint64 offset, int stored) {
        QTest::newRow(name) << QString::fromLatin1(editor) << QString::fromLatin1(box)
                            << QString::fromLatin1(text) << offset << stored;
    };
    row("Power 2.5", "", "txtPo", "2.5", statOffset(1, "POWER"), 2);
    row("Attack +7", "", "txtAt", "+7", statOffset(1, "ATTACK"), 7);
    row("Will blank 9", "", "txtWill", " 9", statOffset(1, "WILL"), 9);
    row("Stamina 12.", "", "txtSt", "12.", statOffset(1, "STAMINA"), 12);
    row("Wisdom .6", "", "txtWi", ".6", statOffset(1, "WISDOM"), 1);
    row("amount 05", "mnuItemEditor", "ItemAmmount2", "05", Region::itemAmountOffset(2), 5);
    row("amount +7", "mnuItemEditor", "ItemAmmount2", "+7", Region::itemAmountOffset(2), 7);
    row("amount .6", "mnuItemEditor", "ItemAmmount2", ".6", Region::itemAmountOffset(2), 1);
    row("amount 9 after a blank", "mnuItemEditor", "ItemAmmount2", " 9", Region::itemAmountOffset(2), 9);
    row("enemy HP 2.5", "mnuBattleEditor", "txtEnemyHP0", "2.5", Region::enemyHpOffset(0), 2);
    row("enemy HP +7", "mnuBattleEditor", "txtEnemyHP0", "+7", Region::enemyHpOffset(0), 7);
    row("enemy HP .6", "mnuBattleEditor", "txtEnemyHP0", ".6", Region::enemyHpOffset(0), 1);
    // Needs two bytes: 256 would not fit the single byte the statistics and amounts have.
    row("enemy HP 256", "mnuBattleEditor", "txtEnemyHP0", "256", Region::enemyHpOffset(0), 256);
}

// After a save every box shows exactly the value stored.
void TestSafeSaving::savedBoxesShowTheStoredValue()
{
    QFETCH(QString, editor);
    QFETCH(QString, boxName);
    QFETCH(QString, text);
    QFETCH(qint64, offset);
    QFETCH(int, stored);
    loadThroughMenu(*m_form, m_path);
    QWidget *window = m_form.get();
    if (!editor.isEmpty()) {
        action(qPrintable(editor))->trigger();
        window = QApplication::activeWindow() != m_form.get() ? QApplication::activeWindow() : nullptr;
        // The active window need not be the one just opened. The search settles on a visible
        // window that contains the box, whatever has the focus.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != m_form.get() && top->isVisible() && top->findChild<QLineEdit *>(boxName))
                window = top;
        }
    }
    QVERIFY(window);
    auto *box = control<QLineEdit>(window, boxName);
    retype(box, text);
    QCOMPARE(box->text(), text);

    MessageRecorder recorder;
    if (editor.isEmpty())
        action("mnuSave")->trigger();
    else
        control<QAbstractButton>(window, QStringLiteral("Command1"))->click();
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    const QByteArray after = read(m_path);
    // Enemy HP takes two bytes and the other fields here take one. The offset decides how to read:
    // from the first enemy's HP onwards as a word, before it as a byte.
    QCOMPARE(offset >= Region::enemyHpOffset(0) ? wordAt(after, offset) : byteAt(after, offset), stored);
    // The box drops the form it was typed in, so 05 reads 5 and 2.5 reads 2 after the save.
    QCOMPARE(box->text(), QString::number(stored));
    QVERIFY(!window->isWindowModified());
}

// Each text is one character longer than its box allows, so exactly the last keystroke is lost.
void TestSafeSaving::droppedKeystrokeSaysWhy_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("why");
    QTest::newRow("W. Level 255") << "txtWeaponLevel"
                                  << "255"
                                  << "25"
                                  << "At most 2 characters";
    QTest::newRow("HP 99999") << "txtHP"
                              << "99999"
                              << "9999"
                              << "At most 4 characters";
    QTest::newRow("item amount 999") << "ItemAmmount0"
                                     << "999"
                                     << "99"
                                     << "At most 2 characters";
}

// The typing limit keeps its length, but never drops a digit without a word.
void TestSafeSaving::droppedKeystrokeSaysWhy()
{
    QFETCH(QString, boxName);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, why);
    loadThroughMenu(*m_form, m_path);
    QWidget *window = m_form.get();
    if (boxName.startsWith(QStringLiteral("ItemAmmount")))
        window = openThroughMenu<ItemEditor>(*m_form, "mnuItemEditor");
    // Asks for the box by its own class, since the signal watched below belongs to
    // LimitedLineEdit.
    auto *box = control<LimitedLineEdit>(window, boxName);
    QSignalSpy cut(box, &LimitedLineEdit::inputCut);
    retype(box, typed.chopped(1));
    QCOMPARE(cut.count(), 0);
    QTest::keyClicks(box, typed.right(1));
    QCOMPARE(box->text(), shown);
    QCOMPARE(cut.count(), 1);
    QCOMPARE(cut.front().front().toString(), why);
    // The same words must reach the player as a tooltip, which may come up a moment later.
    QTRY_COMPARE(QToolTip::text(), why);
}

// The status bar's message has its own room, which the format label never covers; a
// screen reader is told each new message.
void TestSafeSaving::statusMessageIsReadable()
{
    QStringList announced;
    // The announcements go into a local list. The guard below stops the recording before that list
    // is destroyed, even when a check ends the case early.
    recordAnnouncementsInto(&announced);
    const auto stopRecording = qScopeGuard([] { recordAnnouncementsInto(nullptr); });

    loadThroughMenu(*m_form, m_path);
    // The narrowest width the form asks for is the hardest case: there the message and the format
    // label have the least room beside each other.
    m_form->resize(m_form->minimumSizeHint().width(), m_form->height());
    statBox("txtWill")->setText(QStringLiteral("9"));
    MessageRecorder recorder;
    action("mnuSave")->trigger();
    QVERIFY(recorder.messages.empty());

    auto *message = control<QLabel>(m_form.get(), QStringLiteral("lblStatusMessage"));
    auto *format = control<QLabel>(m_form.get(), QStringLiteral("lblFileFormat"));
    QTRY_VERIFY(message->isVisible() && format->isVisible());
    // Both labels are measured from the form's corner, because positions inside different parents
    // could not be compared.
    const QRect messageArea(message->mapTo(m_form.get(), QPoint(0, 0)), message->size());
    const QRect formatArea(format->mapTo(m_form.get(), QPoint(0, 0)), format->size());
    QVERIFY(!messageArea.intersects(formatArea));
    // Shown whole where there is room, else shortened with "…"; the whole text in the tooltip.
    const QString shown = message->text();
    // Accepts the whole sentence or a shortened one. For the latter, the text before the ellipsis
    // must be the beginning of the sentence, so other wording does not pass.
    QVERIFY2(shown == QStringLiteral("Saved 1 value; backup made.") ||
                 (shown.endsWith(QChar(0x2026)) &&
                  QStringLiteral("Saved 1 value; backup made.").startsWith(shown.chopped(1))),
             qPrintable(shown));
    QVERIFY(message->toolTip().startsWith(
        QStringLiteral("Saved 1 value; backup made.\nBackup of the file as it was: ")));
    QCOMPARE(statusMessage(*m_form), message->toolTip());
    QCOMPARE(announced.size(), 2); // the load's empty message, then the save's
    QCOMPARE(announced.back(), message->toolTip());
}

void TestSafeSaving::messagesShowFileNamesAsText()
{
    // A file name that reads as markup, and a save that fails on it. Windows allows no
    // < or > in a name: there the markup is entities.
#ifdef _WIN32
    const QString name = QStringLiteral("&lt;b&gt;x&amp;.zs1");
#else
    const QString name = QStringLiteral("<b>x<!--.zs1");
#endif
    const QString path = write(*m_dir, name, m_bytes);
    loadThroughMenu(*m_form, path);
    statBox("txtWill")->setText(QStringLiteral("9"));
    // With its file gone, the save fails with a message that has to quote the name.
    QVERIFY(QFile::remove(path));

    // The real message box, closed by the test once it shows.
    Messages::setUnexpectedHandler(nullptr);
    const auto restore = qScopeGuard([] {
        Messages::setUnexpectedHandler([](const ShownMessage &message) {
            qFatal("unexpected message box: %s", qPrintable(message.text));
        });
    });
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    // The timer is set before the save starts. The save then blocks in the message box, whose
    // event loop fires the timer, and the lambda notes the format and the text before it closes
    // the box.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box) {
            format = box->textFormat();
            text = box->text();
            box->done(QMessageBox::Ok);
        }
    });
    action("mnuSave")->trigger();
    // The variable starts as AutoText, so this fails as well if no box appeared.
    QCOMPARE(format, Qt::PlainText);
    // The name must come through character by character, with its markup neither interpreted nor
    // escaped.
    QVERIFY2(text.contains(name + QStringLiteral("\" does not exist")), qPrintable(text));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("lblStatusMessage"))->textFormat(), Qt::PlainText);
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("lblFileNotice"))->textFormat(), Qt::PlainText);
}

void TestSafeSaving::savesAreReportedAndBackedUp()
{
    // Other cases leave backups behind, and the counts below are exact.
    QDir(Backups::folder()).removeRecursively();
    loadThroughMenu(*m_form, m_path);
    MessageRecorder recorder;

    // Nothing changed: nothing written, and the status bar says so.
    action("mnuSave")->trigger();
    QVERIFY2(statusMessage(*m_form).contains(QStringLiteral("Nothing to save")),
             qPrintable(statusMessage(*m_form)));
    // With the folder removed at the start, its absence shows that a save with nothing to write
    // makes no backup either.
    QVERIFY(!QDir(Backups::folder()).exists());

    // The first save of the run copies the file first and names the copy.
    statBox("txtWill")->setText(QStringLiteral("9"));
    action("mnuSave")->trigger();
    const QStringList made = QDir(Backups::folder()).entryList(QDir::Files);
    QCOMPARE(made.size(), 1);
    const QString backup = QDir(Backups::folder()).filePath(made.front());
    // The copy holds the state from before the save, without the 9 just typed.
    COMPARE_BYTES(read(backup), m_bytes);
    // The message is short; the backup's path is in its tooltip, and the status bar
    // offers its folder.
    const QString notice = statusMessage(*m_form);
    QVERIFY2(notice.startsWith(QStringLiteral("Saved 1 value; backup made.")) &&
                 notice.contains(QDir::toNativeSeparators(backup)),
             qPrintable(notice));
    QVERIFY(m_form->findChild<QToolButton *>(QStringLiteral("cmdShowBackup"))->isVisibleTo(m_form.get()));

    // A side editor's save is reported in the same status bar.
    auto *items = openThroughMenu<ItemEditor>(*m_form, "mnuItemEditor");
    control<QLineEdit>(items, QStringLiteral("ItemAmmount0"))->setText(QStringLiteral("3"));
    control<QAbstractButton>(items, QStringLiteral("Command1"))->click();
    QCOMPARE(statusMessage(*m_form), QStringLiteral("Saved 1 value."));
    // The second save of the run made no backup, so the button that shows one disappears again and
    // the number of files stays at 1.
    QVERIFY(!m_form->findChild<QToolButton *>(QStringLiteral("cmdShowBackup"))->isVisibleTo(m_form.get()));
    QCOMPARE(QDir(Backups::folder()).entryList(QDir::Files).size(), 1);
    QVERIFY(recorder.messages.empty());

    // The File menu in the desktop's order, a separator ("-") after the sources (a file,
    // a running game), before the backups' items and before Exit, which comes last; Open Backups Folder shows
    // that folder.
    QStringList fileItems;
    // Separators are turned into dashes and the other entries into their object names, so one
    // comparison covers order, grouping and completeness.
    for (const QAction *item : m_form->findChild<QMenu *>(QStringLiteral("mnuFile"))->actions())
        fileItems << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
    QCOMPARE(fileItems,
             (QStringList{QStringLiteral("mnuLoad"), QStringLiteral("mnuOpenRecent"),
                          QStringLiteral("mnuConnectRetroArch"), QStringLiteral("mnuReadFromGame"),
                          QStringLiteral("mnuDisconnect"), QStringLiteral("-"), QStringLiteral("mnuSave"),
                          QStringLiteral("mnuSaveAll"), QStringLiteral("mnuRevert"), QStringLiteral("-"),
                          QStringLiteral("mnuRestoreBackup"), QStringLiteral("mnuOpenBackups"),
                          QStringLiteral("-"), QStringLiteral("mnuExit")}));
    QCOMPARE(action("mnuOpenBackups")->text(), QStringLiteral("Open &Backups Folder"));
    UrlCatcher catcher;
    // Sends file addresses to the catcher and not to the desktop, so no folder window opens during
    // the test. The guard is declared after the catcher and so runs before it is destroyed.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    action("mnuOpenBackups")->trigger();
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(Backups::folder())});
}

void TestSafeSaving::packedStateSavedTwice()
{
    // A packed state is saved into a new file that takes the old one's place: the
    // window's next save expects that new file and asks nothing. (The name's "%2" must
    // reach the question as it is, not as the number of differing values.)
    const QString path =
        write(*m_dir, QStringLiteral("game %2.state"),
              FormatFixtures::committedState(QStringLiteral("retroarch-bsnes-accuracy.state")));
    loadOpeningAnyway(*m_form, path);
    QCOMPARE(m_form->fileChooser().fileName(), path);
    MessageRecorder recorder;
    // The second round is the real test: by then the first save has put a new file in place, and
    // the window must know it as its own.
    for (const char *will : {"9", "10"}) {
        statBox("txtWill")->setText(QLatin1StringView(will));
        action("mnuSave")->trigger();
        QVERIFY2(recorder.messages.empty(),
                 qPrintable(recorder.messages.empty() ? QString() : recorder.messages.back().text));
        QVERIFY(!m_form->isWindowModified());
    }
    // The state is packed, so its bytes cannot be looked at directly. A new reader unpacks the
    // file and shows that the last value, 10, arrived.
    SaveStateFile file(path);
    const std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY2(table, qPrintable(file.errorString()));
    QCOMPARE(table->record(1).field("WILL"), 10);

    // Another state renamed over it is still noticed.
    const QString other = write(*m_dir, QStringLiteral("other.state"), read(path));
    QVERIFY2(systemFileCalls().rename(FileSystem::encodeName(other).constData(),
                                      FileSystem::encodeName(path).constData()) == 0,
             qPrintable(FileSystem::reasonOf(errno)));
    statBox("txtWill")->setText(QStringLiteral("11"));
    action("mnuSave")->trigger();
    QCOMPARE(recorder.messages.size(), size_t(1));
    QVERIFY2(recorder.messages[0].text.contains(QStringLiteral("is no longer the file this window read")),
             qPrintable(recorder.messages[0].text));
    // The name contains a marker of its own. Finding it whole in quotes shows that filling in the
    // message did not replace part of it.
    QVERIFY2(recorder.messages[0].text.contains(QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path))),
             qPrintable(recorder.messages[0].text));
}

void TestSafeSaving::sideEditorOnPackedStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("RetroArch, bsnes-mercury, compressed") << "retroarch-bsnes-accuracy.state";
    QTest::newRow("RetroArch, bsnes-mercury, bare") << "retroarch-bsnes-performance-sram8k-bare.state";
    QTest::newRow("Mednafen snes, gzip") << "mednafen-snes.mca";
    QTest::newRow("Mednafen snes_faust, raw") << "mednafen-faust-raw.mca";
}

void TestSafeSaving::sideEditorOnPackedStates()
{
    // A side editor's save into a state the real emulator made: only the changed
    // amount differs afterwards, read back through the same pass as any window reads.
    QFETCH(QString, state);
    const QString path = write(*m_dir, state, FormatFixtures::committedState(state));
    loadOpeningAnyway(*m_form, path);
    QCOMPARE(m_form->fileChooser().fileName(), path);
    auto *items = openThroughMenu<ItemEditor>(*m_form, "mnuItemEditor");
    QVERIFY(items);

    std::vector<FieldAt> amounts;
    // Reads the amounts of all slots, not just the edited one, so a save that disturbed a
    // neighbour would show.
    for (int i = 0; i < Region::ItemSlotCount; ++i)
        amounts.push_back({Region::itemAmountOffset(i), Width::Byte});
    SaveStateFile before(path);
    const std::optional<std::vector<int>> old = before.read(amounts);
    QVERIFY2(old, qPrintable(before.errorString()));
    // The state comes from a real emulator and may already hold 42. Choosing 43 in that case makes
    // sure the save has something to change.
    const int value = (*old)[6] == 42 ? 43 : 42;

    MessageRecorder recorder;
    control<QLineEdit>(items, QStringLiteral("ItemAmmount6"))->setText(QString::number(value));
    control<QAbstractButton>(items, QStringLiteral("Command1"))->click();
    QVERIFY2(recorder.messages.empty(),
             qPrintable(recorder.messages.empty() ? QString() : recorder.messages[0].text));
    QVERIFY(!items->isWindowModified());

    SaveStateFile after(path);
    const std::optional<std::vector<int>> now = after.read(amounts);
    QVERIFY2(now, qPrintable(after.errorString()));
    // The old amounts with one entry replaced are the full expectation.
    std::vector<int> expected = *old;
    expected[6] = value;
    QCOMPARE(*now, expected);
    // The save must pack the state again in the format it was read from.
    QCOMPARE(after.formatName(), before.formatName());
}

void TestSafeSaving::windowsSaveOneAfterAnother_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("ZSNES") << QString();
    QTest::newRow("RetroArch, compressed") << "retroarch-bsnes-accuracy.state";
    QTest::newRow("Mednafen, gzip") << "mednafen-snes.mca";
}

void TestSafeSaving::windowsSaveOneAfterAnother()
{
    // Every window saves through the one document: after a save in one window (which
    // puts a new file in the place of a packed state) the next save in another asks
    // nothing.
    QFETCH(QString, state);
    const QString path =
        state.isEmpty() ? m_path : write(*m_dir, state, FormatFixtures::committedState(state));
    loadOpeningAnyway(*m_form, path);
    auto *items = openThroughMenu<ItemEditor>(*m_form, "mnuItemEditor");
    QVERIFY(items);
    MessageRecorder recorder;
    // The failure text for the checks below: the last message, or nothing where none was shown.
    const auto noMessage = [&] {
        return recorder.messages.empty() ? QByteArray() : recorder.messages.back().text.toUtf8();
    };
    // Two rounds, so that each window saves after the other has. The second item save is the first
    // to follow a save from the main window.
    for (int round = 0; round < 2; ++round) {
        control<QLineEdit>(items, QStringLiteral("ItemAmmount6"))->setText(QString::number(40 + round));
        control<QAbstractButton>(items, QStringLiteral("Command1"))->click();
        QVERIFY2(recorder.messages.empty(), noMessage().constData());
        statBox("txtWill")->setText(QString::number(20 + round));
        action("mnuSave")->trigger();
        QVERIFY2(recorder.messages.empty(), noMessage().constData());
        // Both windows must count as saved after each round: a save in one may not make the other
        // look changed.
        QVERIFY(!m_form->isWindowModified());
        QVERIFY(!items->isWindowModified());
    }
    SaveStateFile file(path);
    const std::optional<std::vector<int>> values = file.read(std::vector<FieldAt>{
        {statOffset(1, "WILL"), Width::Byte}, {Region::itemAmountOffset(6), Width::Byte}});
    QVERIFY2(values, qPrintable(file.errorString()));
    // The values of the second round, 20 + 1 and 40 + 1, both survive, so neither window's save
    // put back an older value of the other.
    QCOMPARE(*values, (std::vector<int>{21, 41}));
}

QTEST_MAIN(TestSafeSaving)
#include "tst_SafeSaving.moc"
