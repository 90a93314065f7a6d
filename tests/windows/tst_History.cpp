// The history of every window's changes: undo and redo change the windows, never the
// file; saves mark where nothing is unsaved; Save All writes every window in one pass;
// Revert shows the file's values again; Unsaved Changes lists what a save would write.

#include "Backups.h"
#include "History.h"
#include "Lists.h"
#include "RegionIndex.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace Fixture;

namespace
{

// A state whose lists hold known rows: party slots 1 and 2 hold characters 2 and 3 (rows
// 1 and 2), slot 1 of Corra's magic holds spell 3, item amount 1 is 4, Max Gold is off.
QByteArray knownState()
{
    // The bytes not set here keep their pattern. Party slots store the character's number, one
    // above its row in the list, so byte 2 shows as row 1; a spell's byte equals its row, so byte
    // 3 shows as row 3.
    QByteArray bytes = patterned();
    putByte(bytes, Region::partySlotOffset(0), 2);
    putByte(bytes, Region::partySlotOffset(1), 3);
    putByte(bytes, Region::magicSlotOffset(1, 0), 3);
    putByte(bytes, Region::itemAmountOffset(0), 4);
    putWord(bytes, Region::characterBlockOffset(1), 100); // Corra's HP
    return bytes;
}

// Opens the window behind a menu item and returns it; an empty name stands for the main window,
// which needs no opening. The window's objectName is looked up through SideEditors, so an item
// without an entry there gives null, as does a window that form does not hold after the trigger.
QWidget *windowOf(MainForm &form, const QString &menuItem)
{
    if (menuItem.isEmpty())
        return &form;
    form.findChild<QAction *>(menuItem)->trigger();
    for (const SideEditorEntry &entry : SideEditors) {
        if (menuItem == QLatin1StringView(entry.menuItem))
            return form.findChild<QWidget *>(QLatin1StringView(entry.windowName));
    }
    return nullptr;
}

// What a control shows, as the test compares it.
QString shown(const QWidget *control)
{
    // Lists are compared by row, not by the row's text, so the numbers the tests expect of a list
    // are row indexes.
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return QString::number(list->currentIndex());
    if (const auto *box = qobject_cast<const QCheckBox *>(control))
        return box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
    // Whatever is neither a list nor a check box is taken to be a line edit, so pass only these
    // three kinds of control.
    return qobject_cast<const QLineEdit *>(control)->text();
}

// Changes control as the player does: types into a box, picks a row, clicks a box.
void change(QWidget *control, const QString &to)
{
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        list->setCurrentIndex(to.toInt());
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        // A click toggles the box whatever the wanted text says. The expected state must therefore
        // be the opposite of the present one: from "not ticked" a click gives "ticked", and a
        // second click goes back.
        QTest::mouseClick(box, Qt::LeftButton);
    } else {
        auto *edit = qobject_cast<QLineEdit *>(control);
        edit->setFocus();
        // With everything selected, the first key replaces the old text instead of adding to it.
        // Real key events go through the box's own input handling, which setText would bypass, and
        // the text passes through each stage: "321" is typed as "3", "32", "321".
        edit->selectAll();
        QTest::keyClicks(edit, to);
    }
}

// Triggers a menu item by its objectName. QAction::trigger does nothing on a disabled action, so
// the check before it keeps a test from going on as if the command had run. A failed check leaves
// only this helper; the calling test is marked as failed but continues.
void trigger(MainForm &form, const char *item)
{
    QAction *action = form.findChild<QAction *>(QLatin1StringView(item));
    QVERIFY2(action->isEnabled(), item);
    action->trigger();
}

} // namespace

// Each test builds its own MainForm on its own copy of the state, so neither history nor file
// carries over from one to the next. The form is local to the test and is gone before cleanup()
// removes the directory with the file.
class TestHistory final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void undoAndRedo_data();
    void undoAndRedo();
    void undoAcrossWindowsInOrder();
    void typingInOneBoxIsOneStep();
    void loadClearsTheHistory();
    void saveAllInOnePass_data();
    void saveAllInOnePass();
    void saveAllAsksWhoseSpells_data();
    void saveAllAsksWhoseSpells();
    void revertShowsTheFileAgain();
    void unsavedChangesListsEveryWindow();
    void keys();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHistory::init()
{
    // Qt Test calls init() before every data row, so rows that use the same file name still start
    // from a fresh directory.
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestHistory::cleanup()
{
    m_dir.reset();
}

// One row for each kind of control and window. The before values must agree with knownState(), and
// the undo texts include the menu's "&" and count slots from 1: control cmbPartyMember0 is "Party
// Member 1".
void TestHistory::undoAndRedo_data()
{
    QTest::addColumn<QString>("menuItem"); // empty: the main window
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("typed HP") << QString() << "txtHP"
                              << "100"
                              << "321"
                              << "&Undo Corra's HP";
    QTest::newRow("party slot") << "mnuPartyEditor"
                                << "cmbPartyMember0"
                                << "1"
                                << "4"
                                << "&Undo Party Member 1";
    QTest::newRow("item amount") << "mnuItemEditor"
                                 << "ItemAmmount0"
                                 << "4"
                                 << "99"
                                 << "&Undo Slot 1 amount";
    QTest::newRow("spell slot") << "mnuMagicEditor"
                                << "cmbMagic0"
                                << "3"
                                << "7"
                                << "&Undo Slot 1";
    QTest::newRow("check box") << "mnuExtraStuff"
                               << "chkMaxGold"
                               << "not ticked"
                               << "ticked"
                               << "&Undo Max Gold";
}

// Takes one change through undo, redo, a save, and undo and redo across that save, comparing the
// control, the modified marks and the file after the steps. For side editors it goes on to their
// own save button and to closing with unsaved values.
void TestHistory::undoAndRedo()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, control);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, undoText);
    const QByteArray original = knownState();
    const QString path = write(*m_dir, QStringLiteral("history.zs1"), original);
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    QWidget *window = windowOf(form, menuItem);
    QVERIFY(window);
    auto *target = window->findChild<QWidget *>(control);
    QVERIFY(target);
    // Undo is later expected to bring this same value back, so the test first makes sure that the
    // control really starts from it.
    QCOMPARE(shown(target), before);
    QVERIFY(!form.findChild<QAction *>(QStringLiteral("mnuUndo"))->isEnabled());

    // The main window's title marks every window's unsaved values, a side editor's too.
    const auto marked = [&form] { return shownTitle(&form).contains(QLatin1Char('*')); };
    QVERIFY(!marked());
    change(target, after);
    QCOMPARE(shown(target), after);
    QVERIFY(window->isWindowModified());
    QVERIFY(marked());
    QCOMPARE(form.findChild<QAction *>(QStringLiteral("mnuUndo"))->text(), undoText);

    trigger(form, "mnuUndo");
    QCOMPARE(shown(target), before);
    QVERIFY(!window->isWindowModified());
    QVERIFY(!marked());
    // The whole file is compared, not just the changed field, so that a write anywhere in it would
    // show.
    COMPARE_BYTES(read(path), original);

    // Redo must bring back the marks as well as the value, since the file still holds the old one.
    trigger(form, "mnuRedo");
    QCOMPARE(shown(target), after);
    QVERIFY(window->isWindowModified());
    QVERIFY(marked());
    COMPARE_BYTES(read(path), original);

    // A save is the clean point: undo after it is unsaved again, and changes no byte.
    MessageRecorder recorder;
    trigger(form, "mnuSaveAll");
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    QVERIFY(!window->isWindowModified());
    QVERIFY(!marked());
    // What the save wrote is the new reference: the undo and redo below must leave these bytes
    // alone, although the window then shows the old value again.
    const QByteArray saved = read(path);
    QVERIFY(saved != original);
    QVERIFY(History::of(form.document()).stack().isClean());
    trigger(form, "mnuUndo");
    QCOMPARE(shown(target), before);
    // The control shows its first value again, but the file now holds the changed one, so this is
    // an unsaved change. A mark that only compared with the value at load would be missing here.
    QVERIFY(window->isWindowModified());
    QVERIFY(marked());
    COMPARE_BYTES(read(path), saved);
    trigger(form, "mnuRedo");
    // Redo returns to the step at which the save was made, so the window agrees with the file and
    // the marks go.
    QVERIFY(!window->isWindowModified());
    QVERIFY(!marked());
    // The rest uses a side editor's Command1 button and closes the window, neither of which
    // applies to the main form.
    if (window == &form)
        return;

    // A side editor's own Save to State clears the mark; closing it with its values
    // discarded leaves none behind either.
    change(target, before);
    QVERIFY(marked());
    window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    QVERIFY(!marked());
    change(target, after);
    QVERIFY(marked());
    // Answers are button positions counted from 0, in the order the question shows them.
    recorder.answers = {1}; // Discard
    // The QPointer turns null once the window is deleted, which may come only after close() has
    // returned; hence the QTRY checks, which run the event loop while they wait. The target
    // control goes with the window and must not be used from here on.
    QPointer<QWidget> closing = window;
    window->close();
    QTRY_VERIFY(closing.isNull());
    QTRY_VERIFY(!marked());
}

// Makes three changes in two windows: the first character's HP, a party slot, then the HP of the
// character on tab 2. They must come back in reverse order whichever window they belong to, which
// shows that the windows share one history.
void TestHistory::undoAcrossWindowsInOrder()
{
    const QByteArray original = knownState();
    const QString path = write(*m_dir, QStringLiteral("order.zs1"), original);
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    auto *hp = form.findChild<QLineEdit *>(QStringLiteral("txtHP"));
    change(hp, QStringLiteral("222"));
    QWidget *party = windowOf(form, QStringLiteral("mnuPartyEditor"));
    auto *slot = party->findChild<QComboBox *>(QStringLiteral("cmbPartyMember0"));
    change(slot, QStringLiteral("5"));
    // Another character's box: the step names it, and undo shows that character again.
    form.findChild<QTabBar *>(QStringLiteral("tbsOptions"))->setCurrentIndex(2);
    change(hp, QStringLiteral("7"));
    QVERIFY(form.findChild<QAction *>(QStringLiteral("mnuUndo"))->text().contains(QStringLiteral("'s HP")));

    trigger(form, "mnuUndo");
    QCOMPARE(form.findChild<QTabBar *>(QStringLiteral("tbsOptions"))->currentIndex(), 2);
    QVERIFY(hp->text() != QStringLiteral("7"));
    // Only the latest step was taken back; the party slot, changed before it, still has row 5.
    QCOMPARE(slot->currentIndex(), 5);
    trigger(form, "mnuUndo");
    QCOMPARE(slot->currentIndex(), 1);
    // The party editor's step is undone; Corra's HP is still the changed value.
    form.findChild<QTabBar *>(QStringLiteral("tbsOptions"))->setCurrentIndex(0);
    QCOMPARE(hp->text(), QStringLiteral("222"));
    trigger(form, "mnuUndo");
    // The third undo takes back the first of the three changes. Nothing is left to undo then, and
    // neither window may stay marked.
    QCOMPARE(hp->text(), QStringLiteral("100"));
    QVERIFY(!form.findChild<QAction *>(QStringLiteral("mnuUndo"))->isEnabled());
    QVERIFY(!form.isWindowModified());
    QVERIFY(!party->isWindowModified());
    COMPARE_BYTES(read(path), original);
}

// Keys typed into one box join into one step for as long as the focus stays there. The test counts
// the steps on the stack and then undoes them one by one to see where each begins.
void TestHistory::typingInOneBoxIsOneStep()
{
    const QString path = write(*m_dir, QStringLiteral("typing.zs1"), knownState());
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    auto *hp = form.findChild<QLineEdit *>(QStringLiteral("txtHP"));
    auto *maxHp = form.findChild<QLineEdit *>(QStringLiteral("txtMaxHP"));
    const QString maxBefore = maxHp->text();
    change(hp, QStringLiteral("4567"));
    change(maxHp, QStringLiteral("5000"));
    // Eight digits were typed, four in each box, but they make two steps: one for each box.
    QCOMPARE(History::of(form.document()).stack().count(), 2);
    // Focus back in the HP box: typing there is a new step.
    hp->setFocus();
    QTest::keyClick(hp, Qt::Key_End);
    QTest::keyClick(hp, Qt::Key_Backspace);
    // The backspace turns 4567 into 456. It is a third step although the first was in the same
    // box, because another box was edited in between.
    QCOMPARE(History::of(form.document()).stack().count(), 3);
    trigger(form, "mnuUndo");
    // Undo stops at 4567. Had the backspace been merged into the first step, the box would not
    // show this value here.
    QCOMPARE(hp->text(), QStringLiteral("4567"));
    trigger(form, "mnuUndo");
    QCOMPARE(maxHp->text(), maxBefore);
    trigger(form, "mnuUndo");
    QCOMPARE(hp->text(), QStringLiteral("100"));
}

// Opens the same file again over an unsaved change. The form asks what to do with that change, and
// the answer Discard lets the load go ahead.
void TestHistory::loadClearsTheHistory()
{
    const QString path = write(*m_dir, QStringLiteral("load.zs1"), knownState());
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    change(form.findChild<QLineEdit *>(QStringLiteral("txtHP")), QStringLiteral("5"));
    MessageRecorder recorder;
    recorder.answers = {1}; // Discard
    form.openFile(path);
    QVERIFY(!form.findChild<QAction *>(QStringLiteral("mnuUndo"))->isEnabled());
    // A count of 0 says more than a disabled Undo: steps that were merely undone would still be on
    // the stack and could be redone.
    QCOMPARE(History::of(form.document()).stack().count(), 0);
}

void TestHistory::saveAllInOnePass_data()
{
    QTest::addColumn<bool>("otherProgramFirst"); // another program changed a field since the load
    QTest::newRow("three windows") << false;
    QTest::newRow("three windows, another program's change") << true;
}

// Changes one value in each of three windows and saves them with a single command. That must give
// one write with one backup, and at most one question, even if the file has changed on disk since
// it was loaded.
void TestHistory::saveAllInOnePass()
{
    QFETCH(bool, otherProgramFirst);
    const QByteArray original = knownState();
    const QString path = write(*m_dir, QStringLiteral("all.zs1"), original);
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    change(form.findChild<QLineEdit *>(QStringLiteral("txtHP")), QStringLiteral("321"));
    QWidget *party = windowOf(form, QStringLiteral("mnuPartyEditor"));
    change(party->findChild<QComboBox *>(QStringLiteral("cmbPartyMember0")), QStringLiteral("4"));
    QWidget *items = windowOf(form, QStringLiteral("mnuItemEditor"));
    change(items->findChild<QLineEdit *>(QStringLiteral("ItemAmmount0")), QStringLiteral("99"));

    // Holds the file as it stands just before the save, with the other program's change where the
    // row asks for one. The expected result is built on it.
    QByteArray onDisk = original;
    if (otherProgramFirst) {
        // The emulator wrote another party slot the party editor shows.
        putByte(onDisk, Region::partySlotOffset(1), 7);
        write(*m_dir, QStringLiteral("all.zs1"), onDisk);
    }
    // The folder may already hold backups from earlier tests, so only the growth in the number of
    // files is checked.
    const QStringList backupsBefore = QDir(Backups::folder()).entryList(QDir::Files);
    MessageRecorder recorder;
    // This answer is used only if the question comes up; in the row without another program's
    // change no message may appear at all.
    recorder.answers = {0}; // save only my changes
    trigger(form, "mnuSaveAll");
    qsizetype questions = 0;
    for (const ShownMessage &message : recorder.messages)
        questions += message.title == Messages::title(Messages::Topic::ChangedByAnotherProgram) ? 1 : 0;
    QVERIFY2(questions == (otherProgramFirst ? 1 : 0), firstOf(recorder).constData());
    // As many messages as questions means that no other message was shown.
    QCOMPARE(recorder.messages.size(), size_t(questions));

    // Starting from onDisk and not from original makes the other program's byte part of the
    // expectation: a save that wrote back the party slot as loaded would put 3 where 7 belongs.
    QByteArray expected = onDisk;
    putWord(expected, Region::characterBlockOffset(1), 321);
    putByte(expected, Region::partySlotOffset(0), 5); // row 4
    putByte(expected, Region::itemAmountOffset(0), 99);
    COMPARE_BYTES(read(path), expected);
    // Three windows were saved, but a backup for each of them would make this difference 3.
    QCOMPARE(QDir(Backups::folder()).entryList(QDir::Files).size() - backupsBefore.size(), 1);
    QVERIFY2(statusMessage(form).startsWith(QStringLiteral("Saved 3 values from 3 windows; backup made.")),
             qPrintable(statusMessage(form)));
    QVERIFY(!form.isWindowModified());
    QVERIFY(!party->isWindowModified());
    QVERIFY(!items->isWindowModified());
    // The other program's slot shows where the player changed nothing.
    QCOMPARE(party->findChild<QComboBox *>(QStringLiteral("cmbPartyMember1"))->currentIndex(),
             otherProgramFirst ? 6 : 2);
}

// The numbers are the positions of the question's buttons, which the test itself checks by their
// texts.
void TestHistory::saveAllAsksWhoseSpells_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Write into Lisle's") << 0;
    QTest::newRow("Read Lisle's Instead") << 1;
    QTest::newRow("Cancel") << 2;
}

// The Magic Editor's slots show Corra's spells while its list names Lisle: File, Save
// All asks as the window's own save does, and writes the slots only on "Write into
// Lisle's"; reading Lisle's instead still saves the other windows, Cancel saves nothing.
void TestHistory::saveAllAsksWhoseSpells()
{
    QFETCH(int, answer);
    const QByteArray original = knownState();
    const QString path = write(*m_dir, QStringLiteral("spells.zs1"), original);
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    change(form.findChild<QLineEdit *>(QStringLiteral("txtHP")), QStringLiteral("321"));
    QWidget *magic = windowOf(form, QStringLiteral("mnuMagicEditor"));
    // The change is made while the slots show Corra's spells. Picking row 1 in the list afterwards
    // names Lisle without reading her spells, and that mismatch is what the question is about.
    change(magic->findChild<QComboBox *>(QStringLiteral("cmbMagic0")), QStringLiteral("7"));
    magic->findChild<QComboBox *>(QStringLiteral("cmbMagicToEdit"))->setCurrentIndex(1);
    // The rows are noted before the save, because the answer "Read Lisle's Instead" fills the
    // slots anew. They are what "Write into Lisle's" has to put into the file.
    QList<int> shownSlots;
    for (int i = 0; i < Region::MagicSlotCount; ++i)
        shownSlots << magic->findChild<QComboBox *>(QStringLiteral("cmbMagic%1").arg(i))->currentIndex();

    MessageRecorder recorder;
    recorder.answers = {answer};
    trigger(form, "mnuSaveAll");
    QCOMPARE(recorder.messages.size(), size_t(1));
    QCOMPARE(recorder.messages[0].title, Messages::title(Messages::Topic::WhoseSpells));
    QCOMPARE(withoutMnemonics(recorder.messages[0].buttons),
             (QStringList{"Write into Lisle's", "Read Lisle's Instead", "Cancel"}));

    // Corra's own spells stay as in the original for every answer: slot 1 still holds spell 3
    // although the editor showed 7. Cancel must leave the whole file untouched, the HP change
    // included.
    QByteArray expected = original;
    if (answer != 2)
        putWord(expected, Region::characterBlockOffset(1), 321);
    if (answer == 0) {
        // The row can be written as the byte, since spells are stored by row. The 2 selects
        // Lisle's block, as 1 selects Corra's.
        for (int i = 0; i < Region::MagicSlotCount; ++i)
            putByte(expected, Region::magicSlotOffset(2, i), shownSlots[i]);
    }
    COMPARE_BYTES(read(path), expected);
    // The frame's title tells whose spells the slots stand for. After either of the first two
    // answers they belong to Lisle; after Cancel they are still Corra's.
    QCOMPARE(magic->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(),
             answer == 2 ? QStringLiteral("Editing Corra's Magic") : QStringLiteral("Editing Lisle's Magic"));
    // Read Instead gives up the slots' changes, as the question says.
    QCOMPARE(form.isWindowModified(), answer == 2);
}

// Revert asks first, so it is run twice over the same two changes: cancelled, it must keep them;
// confirmed, it must show the file's values in both windows.
void TestHistory::revertShowsTheFileAgain()
{
    const QByteArray original = knownState();
    const QString path = write(*m_dir, QStringLiteral("revert.zs1"), original);
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    auto *hp = form.findChild<QLineEdit *>(QStringLiteral("txtHP"));
    change(hp, QStringLiteral("321"));
    QWidget *party = windowOf(form, QStringLiteral("mnuPartyEditor"));
    auto *slot = party->findChild<QComboBox *>(QStringLiteral("cmbPartyMember0"));
    change(slot, QStringLiteral("4"));
    {
        // The inner block ends this recorder before the next is made, so each one counts a single
        // question.
        MessageRecorder recorder;
        recorder.answers = {1}; // Cancel
        trigger(form, "mnuRevert");
        QCOMPARE(recorder.messages.size(), size_t(1));
        QCOMPARE(hp->text(), QStringLiteral("321"));
    }
    MessageRecorder recorder;
    recorder.answers = {0}; // Revert
    trigger(form, "mnuRevert");
    QCOMPARE(recorder.messages.size(), size_t(1));
    // The question must name the side editor as well, since its changes are lost along with those
    // of the main window.
    QVERIFY(recorder.messages.front().text.contains(QStringLiteral("Party Editor")));
    QCOMPARE(hp->text(), QStringLiteral("100"));
    QCOMPARE(slot->currentIndex(), 1);
    QVERIFY(!form.isWindowModified());
    QVERIFY(!party->isWindowModified());
    // Revert is not itself a step to undo, and it leaves none of the earlier ones to go back to.
    QVERIFY(!form.findChild<QAction *>(QStringLiteral("mnuUndo"))->isEnabled());
    COMPARE_BYTES(read(path), original);
}

// Follows the list of unsaved values from two changes to none: one row goes by undo, the other by
// a save from the list's own window. The columns read here are the window, the value's name, the
// value in the file and the new value.
void TestHistory::unsavedChangesListsEveryWindow()
{
    const QString path = write(*m_dir, QStringLiteral("review.zs1"), knownState());
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    change(form.findChild<QLineEdit *>(QStringLiteral("txtHP")), QStringLiteral("321"));
    QWidget *magic = windowOf(form, QStringLiteral("mnuMagicEditor"));
    change(magic->findChild<QComboBox *>(QStringLiteral("cmbMagic0")), QStringLiteral("7"));
    trigger(form, "mnuReview");
    auto *list = form.findChild<QTreeWidget *>(QStringLiteral("lstUnsaved"));
    QVERIFY(list && list->isVisible());
    // One row for each changed value: the slots of the Magic Editor that were not touched do not
    // appear.
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->headerItem()->text(2), QStringLiteral("In the file"));
    const QTreeWidgetItem *hpRow = list->topLevelItem(0);
    QCOMPARE(hpRow->text(1), QStringLiteral("Corra's HP"));
    QCOMPARE(hpRow->text(2), QStringLiteral("100"));
    QCOMPARE(hpRow->text(3), QStringLiteral("321"));
    const QTreeWidgetItem *spellRow = list->topLevelItem(1);
    QCOMPARE(spellRow->text(0), QStringLiteral("Magic Editor"));
    // Values by name: the spells' names, not their numbers.
    QCOMPARE(spellRow->text(2), Lists::text(Lists::Spells[3]));
    QCOMPARE(spellRow->text(3), Lists::text(Lists::Spells[7]));

    // Undo takes a row away; Go to Value shows the other's box.
    trigger(form, "mnuUndo");
    // Undo took back the spell, the later of the two changes, so the row that remains is Corra's
    // HP. The list updates while it is open.
    QCOMPARE(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));
    form.findChild<QPushButton *>(QStringLiteral("cmdGoTo"))->click();
    QCOMPARE(form.focusWidget(), form.findChild<QLineEdit *>(QStringLiteral("txtHP")));

    MessageRecorder recorder;
    form.findChild<QPushButton *>(QStringLiteral("cmdSaveAll"))->click();
    // Once saved, the value no longer differs from the file, so its row goes as well.
    QCOMPARE(list->topLevelItemCount(), 0);
    QCOMPARE(Fixture::wordAt(read(path), Region::characterBlockOffset(1)), 321);
}

// Sends the shortcuts to the control that has the focus instead of triggering menu items, since a
// line edit handles some of these keys itself before the window sees them.
void TestHistory::keys()
{
    const QByteArray original = knownState();
    const QString path = write(*m_dir, QStringLiteral("keys.zs1"), original);
    MainForm form;
    form.show();
    loadOpeningAnyway(form, path);
    // Shortcuts reach only the active window, so the test waits for activation before it sends the
    // first key.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *hp = form.findChild<QLineEdit *>(QStringLiteral("txtHP"));
    change(hp, QStringLiteral("321"));
    // Inside the box, Ctrl+Z is the box's own undo first; then the history's.
    QTest::keyClick(hp, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(hp->text(), QStringLiteral("100"));
    change(hp, QStringLiteral("55"));
    // With the focus in a box that has no edits of its own, Ctrl+Z falls through to the history,
    // which takes back the typed 55 in one step.
    form.findChild<QWidget *>(QStringLiteral("txtMP"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(hp->text(), QStringLiteral("100"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(hp->text(), QStringLiteral("55"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is a second key for redo: the line above went back to 100, and this one
    // restores 55.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(hp->text(), QStringLiteral("55"));

    // Ctrl+S saves every window, from a side editor too.
    QWidget *party = windowOf(form, QStringLiteral("mnuPartyEditor"));
    party->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(party));
    auto *slot = party->findChild<QComboBox *>(QStringLiteral("cmbPartyMember0"));
    change(slot, QStringLiteral("4"));
    slot->setFocus();
    MessageRecorder recorder;
    QTest::keyClick(slot, Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(recorder.messages.empty(), firstOf(recorder).constData());
    // The key was pressed in the Party Editor, so finding the HP from the main window in the file
    // shows that the save covered both.
    QCOMPARE(Fixture::wordAt(read(path), Region::characterBlockOffset(1)), 55);
    QCOMPARE(Fixture::byteAt(read(path), Region::partySlotOffset(0)), 5); // row 4

    // Character keys from a statistic box: Ctrl+Tab and Ctrl+PgDown forward, Ctrl+PgUp back.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *tabs = form.findChild<QTabBar *>(QStringLiteral("tbsOptions"));
    // The same box serves every character, so it keeps the focus and can take all the keys below
    // while the tabs change.
    hp->setFocus();
    QTest::keyClick(hp, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QTest::keyClick(hp, Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    QTest::keyClick(hp, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    // From tab 1 the first press leads to tab 0 and the second wraps round to the last tab.
    QTest::keyClick(hp, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(hp, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), tabs->count() - 1);
}

QTEST_MAIN(TestHistory)
#include "tst_History.moc"
