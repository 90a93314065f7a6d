/*
 * Drives the main window through menu actions, key presses, pastes and drops, and compares three
 * views of the same data: the text in the boxes, the form's character table and the bytes on disk.
 * Before a test function or data row runs, init() writes a fresh state file with known values and
 * shows a new form; cleanup() takes both down, so no edit carries over. File choices and message
 * answers are set before the command that needs them, since the command runs to its end inside the
 * call. The helpers turn a field key into its table entry, index and file offset, so expected
 * bytes are worked out apart from the form. Characters count from 1 and tabs from 0: tab 3 shows
 * character 4.
 */
#include "CharacterTabBar.h"
#include "FieldInput.h"
#include "FormatFixtures.h"
#include "MainForm.h"
#include "PartyEditor.h"
#include "RegionIndex.h"
#include "StateFormats.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <map>

using namespace Fixture;

namespace
{

// Walks the table and returns its own entry, not a copy, which indexOf() depends on. The match is
// exact, case included. An unknown key ends the whole test program through qFatal, so a misspelt
// key in a test cannot pass for an ordinary failed comparison.
const CharacterField &fieldOf(const QString &key)
{
    for (const CharacterField &field : CharacterFields) {
        // The view gets pointer and length, so the comparison does not depend on a null character
        // after the key.
        if (QLatin1StringView(field.key.data(), qsizetype(field.key.size())) == key)
            return field;
    }
    qFatal("unknown key");
}

// The distance between the entry's address and the start of the table is its index. This holds
// because fieldOf() returns a reference into that same contiguous table. The index also selects
// the field in a record's values, which lets a test change one expected value.
int indexOf(const QString &key)
{
    return int(&fieldOf(key) - CharacterFields.data());
}

// The position in a ZSNES state file, as init() writes it: the start of the block of character n,
// counted from 1, plus the field's place in that block. For another format the tests first
// subtract StateFormats::ZsnesWram to get the place within the RAM.
qint64 offsetOf(int n, const QString &key)
{
    return Region::characterBlockOffset(n) + fieldOf(key).offsetInBlock;
}

// The width decides how many bytes change: one for a byte field, two for a word with the low byte
// first, so 10000 becomes 10 27. Writing a byte field as a word would also change the byte after
// it and spoil the comparisons of whole files.
void putField(QByteArray &bytes, int n, const QString &key, int value)
{
    if (fieldOf(key).width == Width::Byte)
        putByte(bytes, offsetOf(n, key), value);
    else
        putWord(bytes, offsetOf(n, key), value);
}

// The counterpart of putField(). Words come back signed: the FF FF stored as character 1's HP
// reads as -1, so the result can be compared directly with a record's value or, through
// QString::number, with the text of a box.
int fieldInFile(const QByteArray &bytes, int n, const QString &key)
{
    return fieldOf(key).width == Width::Byte ? byteAt(bytes, offsetOf(n, key))
                                             : wordAt(bytes, offsetOf(n, key));
}

QString boxName(const QString &key)
{
    return QString::fromLatin1(fieldOf(key).box);
}

} // namespace

// Qt Test calls the private slots by name in the order declared here. A slot ending in _data
// supplies the rows for the function it is named after and does not count as a test itself.
class TestMainForm final : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function and, where there are rows,
    // around each row. A test may therefore delete, replace or truncate the state file without
    // putting it back for the next one.
    void init();
    void cleanup();

    void startState();
    void cancelledFirstLoad();
    void loadShowsCharacterOne();
    void cancelAfterLoadKeepsEverything();
    void loadOfFileThatCannotServe_data();
    void loadOfFileThatCannotServe();
    void saveAfterLoadLeavesFileIdentical();
    void saveFailures_data();
    void saveFailures();
    void tabSelectionFillsWithoutStoring();
    void ctrlTabMovesForwardOnly();
    void loadSelectsTheFirstTab();
    void typedAndPastedValues_data();
    void typedAndPastedValues();
    void invalidTextKeepsRecordAndMarksBox();
    void typingLimitCutsOnlyUserInput();
    void storeDataIgnoresUnknownKeys();
    void roundTripChangesOnlyEditedFields();
    void exitAndCloseEndTheProgram();
    void droppedFiles_data();
    void droppedFiles();
    void statusBarNamesFileAndNoticesOtherWriters();
    void formatLabelSaysAVersionWasNotTested();
    void oneStateOfAnArchive_data();
    void oneStateOfAnArchive();
    void fileNoticeSaysWhatHappened_data();
    void fileNoticeSaysWhatHappened();
    void fileSaveSaysWhereUnsavedValuesAre_data();
    void fileSaveSaysWhereUnsavedValuesAre();

private:
    // The lookups go by object name and are repeated on each call, because init() makes a new form
    // and pointers kept from an earlier one would dangle. Renaming a widget or action in the form
    // breaks them at run time, not at compile time.
    QLineEdit *box(const QString &key) const { return m_form->findChild<QLineEdit *>(boxName(key)); }
    QAction *action(const char *name) const { return m_form->findChild<QAction *>(QLatin1StringView(name)); }
    QLabel *firstStep() const { return m_form->findChild<QLabel *>(QStringLiteral("lblFirstStep")); }
    CharacterTabBar *tabs() const
    {
        return m_form->findChild<CharacterTabBar *>(QStringLiteral("tbsOptions"));
    }
    // The answer must be set before the trigger, because the file choice is made inside the call.
    // An empty path stands for a cancelled choice. When the call returns, the load has succeeded,
    // failed or been given up, and its messages are in m_messages.
    void load(const QString &path) const
    {
        FileChooser::setNextAnswer(path);
        action("mnuLoad")->trigger();
    }
    void typeInto(QLineEdit *edit, const QString &text, bool paste) const;
    int visibleElement(const char *prefix) const;

    // The form is declared last, so that even without cleanup() it would be destroyed first,
    // before the message recorder and the folder its file lies in.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<MainForm> m_form;
    // The content init() wrote to m_path. It is not updated by a save, so a test can compare the
    // file with it afterwards to see which bytes changed.
    QByteArray m_bytes;
    QString m_path;
};

void TestMainForm::init()
{
    // The recorder is in place before the form exists, so that a message from the form is recorded
    // and answered from the start instead of waiting for a person.
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages = std::make_unique<MessageRecorder>();
    m_form = std::make_unique<MainForm>();
    // Widgets in a window that is not shown report isVisible() as false, and keyboard focus needs
    // a window too. Waiting for the exposure keeps the visibility checks and key presses in the
    // tests from running too early.
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));

    // Distinct values for every character, and the edge values of the encodings.
    m_bytes = patterned();
    // Byte fields get 10 * n plus the last digit of their offset, so character 3 has values from
    // 30 to 39 and the largest, for character 7, is 79, well within a byte. Words get 100 * n plus
    // the whole offset. The same field thus differs between characters, and a value taken from the
    // wrong character shows up in a comparison.
    for (int n = 1; n <= 7; ++n) {
        for (const CharacterField &field : CharacterFields) {
            const QString key = QString::fromLatin1(field.key);
            putField(m_bytes, n, key,
                     field.width == Width::Byte ? 10 * n + field.offsetInBlock % 10
                                                : 100 * n + field.offsetInBlock);
        }
    }
    // These edge values replace the regular ones set above, so they must come after the loop.
    putField(m_bytes, 1, QStringLiteral("HP"), -1);       // FF FF
    putField(m_bytes, 1, QStringLiteral("MAXHP"), 10000); // 10 27
    putField(m_bytes, 1, QStringLiteral("MP"), -32768);   // 00 80
    putField(m_bytes, 1, QStringLiteral("POWER"), 255);
    putField(m_bytes, 2, QStringLiteral("HP"), 12345); // longer than HP's typing limit
    m_path = write(*m_dir, QStringLiteral("state.zs1"), m_bytes);
}

// Reverse order of init(): the form goes first, while the recorder can still take a message and
// the folder with the open file still exists.
void TestMainForm::cleanup()
{
    m_form.reset();
    m_messages.reset();
    m_dir.reset();
}

// Replaces the whole text of a box as a user would. A paste arrives as one change. Typing passes
// through an empty box and then one change per key, so "300" is seen as "3", "30" and "300", and
// valid values on the way are stored too. Tests that must not store such values therefore paste.
void TestMainForm::typeInto(QLineEdit *edit, const QString &text, bool paste) const
{
    edit->setFocus();
    // The selection is what makes both ways replace and not insert. It also frees the room the old
    // text took, which matters in boxes with a typing limit.
    edit->selectAll();
    if (paste) {
        QApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
    } else {
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
}

// Finds which of the seven labels named prefix plus 0 to 6 is shown. It returns -1 for none and -2
// for more than one. A comparison with a tab index thus also proves that the labels of the other
// characters are hidden.
int TestMainForm::visibleElement(const char *prefix) const
{
    int visible = -1;
    for (int i = 0; i < 7; ++i) {
        auto *label = m_form->findChild<QLabel *>(QLatin1StringView(prefix) + QString::number(i));
        if (label->isVisible()) {
            if (visible != -1)
                return -2; // more than one
            visible = i;
        }
    }
    return visible;
}

// Checks the form before anything is opened: what can be used, what is disabled and what is shown.
// Save, Restore from Backup and the editors need an open file and start disabled; Load, Exit and
// the help items are enabled.
void TestMainForm::startState()
{
    QCOMPARE(shownTitle(m_form.get()), QStringLiteral("Lumenward Save State Editor"));
    const std::vector<std::pair<const char *, QString>> menus{
        {"mnuFile", "&File"}, {"mnuMisc", "&Misc"}, {"mnuHelp", "&Help"}};
    for (const auto &[name, title] : menus)
        QCOMPARE(m_form->findChild<QMenu *>(QLatin1StringView(name))->title(), title);
    const std::vector<std::tuple<const char *, QString, bool>> items{
        {"mnuLoad", "&Load", true},
        {"mnuSave", "&Save", false},
        {"mnuExit", "E&xit", true},
        {"mnuRestoreBackup", "Res&tore from Backup…", false},
        {"mnuBattleEditor", "&Battle Editor", false},
        {"mnuItemEditor", "&Item Editor", false},
        {"mnuPartyEditor", "&Party Editor", false},
        {"mnuMagicEditor", "&Magic Editor", false},
        {"mnuExtraStuff", "&Extra Stuff", false},
        {"mnuHelpContents", "Lumenward &Help", true},
        {"mnuAbout", "&About", true},
        {"mnuAboutQt", "About &Qt", true}};
    for (const auto &[name, caption, enabled] : items) {
        QCOMPARE(action(name)->text(), caption);
        QVERIFY2(action(name)->isEnabled() == enabled, name);
    }
    // The panel is visible yet disabled, so the boxes can be seen but take no input before a file
    // is open.
    QWidget *picture1 = m_form->findChild<QWidget *>(QStringLiteral("Picture1"));
    QVERIFY(picture1->isVisible());
    QVERIFY(!picture1->isEnabled());
    QVERIFY(!box(QStringLiteral("HP"))->isEnabled());
    QVERIFY(!tabs()->isEnabled());
    QCOMPARE(tabs()->count(), 7);
    QCOMPARE(tabs()->tabText(6), QStringLiteral("Sybel"));
    QCOMPARE(visibleElement("imgPic"), 0);
    QCOMPARE(visibleElement("lblCharaName"), 0);
    // While storing is off, text put into the boxes does not reach the table, which still equals a
    // default-constructed one.
    QVERIFY(!m_form->allowStore());
    QVERIFY(m_form->characterTable() == CharacterTable());
    for (const CharacterField &field : CharacterFields)
        QVERIFY2(box(QString::fromLatin1(field.key))->text().isEmpty(), field.box.data());

    // With nothing open, one line shows the way in.
    const QString way =
        QStringLiteral("Open a save state with File, Load (Ctrl+O), drop one here, or connect to a "
                       "running game with File, Connect to a Running Game.");
    QVERIFY(firstStep()->isVisible());
    QCOMPARE(firstStep()->text(), way);
    QCOMPARE(firstStep()->accessibleName(), way);

    // The boxes carry their labels as accessible names.
    QCOMPARE(box(QStringLiteral("WEAPONLEVEL"))->accessibleName(), QStringLiteral("W. Level"));
    QCOMPARE(box(QStringLiteral("EXPTOGO"))->accessibleName(), QStringLiteral("EXP to go"));
}

// Cancelling with nothing open brings one information message and leaves the form in its start
// state. Once a file is open, a cancel is silent instead, as cancelAfterLoadKeepsEverything()
// checks.
void TestMainForm::cancelledFirstLoad()
{
    load(QString());
    QCOMPARE(m_messages->messages.size(), size_t(1));
    const ShownMessage &message = m_messages->messages.front();
    QCOMPARE(message.icon, QMessageBox::Information);
    QCOMPARE(message.title, QStringLiteral("Lumenward"));
    QCOMPARE(message.text, QStringLiteral("You could want to open a file..."));
    QVERIFY(m_form->fileChooser().fileName().isEmpty());
    QVERIFY(!action("mnuSave")->isEnabled());
    QVERIFY(!tabs()->isEnabled());
    QVERIFY(!m_form->allowStore());
}

// A load reads all seven characters into the table at once, but fills the boxes from character 1
// alone. The loop therefore checks the table for n from 1 to 7 and the boxes for n = 1.
void TestMainForm::loadShowsCharacterOne()
{
    // Taken before the load, because the line for the first step disappears then and the layout
    // must not shrink or grow the window for it.
    const QSize before = m_form->size();
    load(m_path);
    QVERIFY(m_messages->messages.empty());
    // The open state takes the place of the first step's line; the window keeps its size.
    QVERIFY(!firstStep()->isVisible());
    QCOMPARE(m_form->size(), before);
    QCOMPARE(m_form->fileChooser().fileName(), m_path);
    for (const char *name :
         {"mnuSave", "mnuBattleEditor", "mnuItemEditor", "mnuPartyEditor", "mnuMagicEditor", "mnuExtraStuff"})
        QVERIFY2(action(name)->isEnabled(), name);
    QVERIFY(tabs()->isEnabled());
    QVERIFY(box(QStringLiteral("HP"))->isEnabled());
    QVERIFY(m_form->allowStore());

    QCOMPARE(box(QStringLiteral("HP"))->text(), QStringLiteral("-1"));
    QCOMPARE(box(QStringLiteral("MAXHP"))->text(), QStringLiteral("10000"));
    QCOMPARE(box(QStringLiteral("MP"))->text(), QStringLiteral("-32768"));
    QCOMPARE(box(QStringLiteral("POWER"))->text(), QStringLiteral("255"));
    for (int n = 1; n <= 7; ++n) {
        for (const CharacterField &field : CharacterFields) {
            const QString key = QString::fromLatin1(field.key);
            QCOMPARE(m_form->characterTable().record(n).field(field.key), fieldInFile(m_bytes, n, key));
            if (n == 1)
                QCOMPARE(box(key)->text(), QString::number(fieldInFile(m_bytes, 1, key)));
        }
    }
}

// The unsaved level of 42 must survive a cancelled choice. No message may come either, so the
// question about unsaved values must not be asked when no new file was chosen.
void TestMainForm::cancelAfterLoadKeepsEverything()
{
    load(m_path);
    typeInto(box(QStringLiteral("LEVEL")), QStringLiteral("42"), false);
    const CharacterTable edited = m_form->characterTable();
    QCOMPARE(edited.record(1).field("LEVEL"), 42);

    load(QString());
    QVERIFY(m_messages->messages.empty());
    QCOMPARE(m_form->fileChooser().fileName(), m_path);
    QVERIFY(m_form->characterTable() == edited);
    QCOMPARE(box(QStringLiteral("LEVEL"))->text(), QStringLiteral("42"));
    QVERIFY(action("mnuSave")->isEnabled());
}

// Three unusable paths, each tried as the first load and after a good one, which makes six rows.
// The last column is a part of the message that tells the reasons apart.
void TestMainForm::loadOfFileThatCannotServe_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loadedBefore");
    QTest::addColumn<QString>("problem");
    for (bool before : {false, true}) {
        const char *when = before ? "after a load" : "as the first load";
        QTest::addRow("missing, %s", when) << "missing" << before << "does not exist";
        QTest::addRow("folder, %s", when) << "folder" << before << "is a folder";
        QTest::addRow("one byte short, %s", when) << "short" << before << "it was cut short";
    }
}

void TestMainForm::loadOfFileThatCannotServe()
{
    QFETCH(QString, kind);
    QFETCH(bool, loadedBefore);
    QFETCH(QString, problem);
    // For the kind "missing" nothing is created here, so the path stays absent. The other two
    // kinds put a folder or a file of 7071 bytes in its place.
    const QString bad = m_dir->filePath(QStringLiteral("bad.zs2"));
    if (kind == u"folder")
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("bad.zs2")));
    else if (kind == u"short")
        write(*m_dir, QStringLiteral("bad.zs2"), patterned(7071));

    // Moves away from the first tab and leaves an unsaved value, so that a load which resets the
    // tab, the boxes or the table before it has checked the file is caught.
    if (loadedBefore) {
        load(m_path);
        tabs()->setCurrentIndex(2);
        typeInto(box(QStringLiteral("WILL")), QStringLiteral("9"), false);
    }
    // These copies are taken after the edit and before the failing load; the checks below demand
    // that the load leaves them as they are, although discarding was agreed to.
    const CharacterTable tableBefore = m_form->characterTable();
    const QString willBefore = box(QStringLiteral("WILL"))->text();
    const int tabBefore = tabs()->currentIndex();

    // The unsaved Will is given up when asked; the load then fails all the same.
    const size_t asked = loadedBefore ? 1 : 0;
    // The answer is the index of the button pressed; 1 is Discard.
    if (loadedBefore)
        m_messages->answers = {1};
    load(bad);
    QCOMPARE(m_messages->messages.size(), asked + 1);
    const ShownMessage &shown = m_messages->messages.back();
    QCOMPARE(shown.icon, QMessageBox::Warning);
    QCOMPARE(shown.title, QStringLiteral("Not Opened — Lumenward"));
    QVERIFY(shown.text.contains(bad));
    QVERIFY2(shown.text.contains(problem), qPrintable(shown.text));

    QCOMPARE(m_form->fileChooser().fileName(), loadedBefore ? m_path : QString());
    QVERIFY(m_form->characterTable() == tableBefore);
    QCOMPARE(box(QStringLiteral("WILL"))->text(), willBefore);
    QCOMPARE(tabs()->currentIndex(), tabBefore);
    QCOMPARE(action("mnuSave")->isEnabled(), loadedBefore);
    QCOMPARE(tabs()->isEnabled(), loadedBefore);
    QCOMPARE(firstStep()->isVisible(), !loadedBefore);

    // The window stays usable: the next load works.
    if (loadedBefore)
        m_messages->answers = {1};
    // The failed load kept the unsaved Will, so the question comes again. After an earlier load
    // that makes 2 * 1 + 1 = 3 messages: question, failure, question. As the first load it stays
    // at 2 * 0 + 1 = 1, the failure alone.
    load(m_path);
    QCOMPARE(m_messages->messages.size(), 2 * asked + 1);
    QCOMPARE(m_form->fileChooser().fileName(), m_path);
    QCOMPARE(box(QStringLiteral("HP"))->text(), QStringLiteral("-1"));
}

// The first save has no edits behind it and must leave the bytes as they were. Character 1's level
// starts between 10 and 19, so 77 surely differs from it and the list of differences has exactly
// one offset.
void TestMainForm::saveAfterLoadLeavesFileIdentical()
{
    load(m_path);
    action("mnuSave")->trigger();
    QVERIFY(m_messages->messages.empty());
    QCOMPARE(read(m_path), m_bytes);

    // Editing one byte field changes exactly one byte.
    typeInto(box(QStringLiteral("LEVEL")), QStringLiteral("77"), false);
    action("mnuSave")->trigger();
    const QByteArray after = read(m_path);
    QCOMPARE(differences(m_bytes, after), std::vector<qint64>{offsetOf(1, QStringLiteral("LEVEL"))});
    QCOMPARE(byteAt(after, offsetOf(1, QStringLiteral("LEVEL"))), 77);
}

// The first three rows change the file itself between load and save; the last two leave it alone
// and make the writing fail. Each names a part of the expected message.
void TestMainForm::saveFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("deleted after load") << "deleted"
                                        << "does not exist";
    QTest::newRow("replaced by a folder") << "folder"
                                          << "is a folder";
    QTest::newRow("truncated after load") << "truncated"
                                          << "it was cut short";
    QTest::newRow("not writable") << "unwritable"
                                  << "cannot be opened for writing";
    QTest::newRow("write fails midway") << "midway"
                                        << "The save did not complete";
}

// A save that cannot be done must leave both sides alone: the disk as the failure left it, and the
// edit in the form. The test then makes the file usable again and saves a second time, which shows
// that the edit was not lost.
void TestMainForm::saveFailures()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    load(m_path);
    typeInto(box(QStringLiteral("POWER")), QStringLiteral("12"), false);
    const CharacterTable tableBefore = m_form->characterTable();

    // The failing device works for as long as it exists. Being optional, it is made in just the
    // two branches that need it, and it can be ended before the second save.
    std::optional<ScopedFailingDevice> failing;
    // What the file must hold after the failed save: the truncated content stays truncated, and
    // with a failed write the original stays whole. For the deleted file and the folder it is not
    // used, since there is no file to read.
    QByteArray expected;
    if (kind == u"deleted") {
        QVERIFY(QFile::remove(m_path));
    } else if (kind == u"folder") {
        QVERIFY(QFile::remove(m_path));
        QVERIFY(QDir().mkdir(m_path));
    } else if (kind == u"truncated") {
        expected = m_bytes.left(7071);
        write(*m_dir, QStringLiteral("state.zs1"), expected);
    } else if (kind == u"unwritable") {
        expected = m_bytes;
        // With true, opening the file for writing is refused; with false below, opening succeeds
        // and the writing fails, which gives a different message.
        failing.emplace(true);
    } else {
        expected = m_bytes;
        failing.emplace(false, 0);
    }

    action("mnuSave")->trigger();
    // Ended right after the save, so that it does not also make the later write and save fail.
    failing.reset();
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QCOMPARE(m_messages->messages.front().icon, QMessageBox::Warning);
    QVERIFY(m_messages->messages.front().text.contains(m_path));
    QVERIFY2(m_messages->messages.front().text.contains(problem),
             qPrintable(m_messages->messages.front().text));
    // A save must not create a file that has gone or touch a folder in its place.
    if (kind == u"deleted")
        QVERIFY(!QFileInfo::exists(m_path));
    else if (kind == u"folder")
        QVERIFY(QFileInfo(m_path).isDir());
    else
        QCOMPARE(read(m_path), expected);
    QVERIFY(m_form->characterTable() == tableBefore);
    QCOMPARE(box(QStringLiteral("POWER"))->text(), QStringLiteral("12"));

    // Still usable: once the file can serve again, the save goes through.
    if (kind == u"folder")
        QVERIFY(QDir().rmdir(m_path));
    write(*m_dir, QStringLiteral("state.zs1"), m_bytes);
    // A file made anew may have another inode than the one read (the system may also
    // reuse the freed one): then the save asks first whether to go on.
    m_messages->answers = {0};
    action("mnuSave")->trigger();
    // Just these two kinds make the file anew, so a second message is accepted for them alone. For
    // the others the count must stay at 1, the failure from before.
    const bool recreated = kind == u"deleted" || kind == u"folder";
    QVERIFY2(m_messages->messages.size() == 1 || (recreated && m_messages->messages.size() == 2),
             qPrintable(m_messages->messages.back().text));
    QCOMPARE(byteAt(read(m_path), offsetOf(1, QStringLiteral("POWER"))), 12);
}

// Changing the tab writes the new character's values into the boxes, which makes them emit
// textChanged just as typing does. The table must stay equal to the loaded one, so these changes
// are not stored, and storing must be on again afterwards or the following edit would be lost.
void TestMainForm::tabSelectionFillsWithoutStoring()
{
    load(m_path);
    const CharacterTable loaded = m_form->characterTable();
    // Attack is 300 higher for character 4 than for character 1, so its text does change. Exactly
    // one signal means that the box is set once and not cleared first.
    QSignalSpy changes(box(QStringLiteral("ATTACK")), &QLineEdit::textChanged);
    tabs()->setCurrentIndex(3);
    QCOMPARE(changes.size(), 1);
    QVERIFY(m_form->characterTable() == loaded);
    QVERIFY(m_form->allowStore());
    QCOMPARE(visibleElement("imgPic"), 3);
    QCOMPARE(visibleElement("lblCharaName"), 3);
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("lblCharaName3"))->text(), QStringLiteral("Talon"));
    for (const CharacterField &field : CharacterFields) {
        const QString key = QString::fromLatin1(field.key);
        QCOMPARE(box(key)->text(), QString::number(fieldInFile(m_bytes, 4, key)));
    }

    // An edit on tab 4 changes record 4 only.
    typeInto(box(QStringLiteral("DEFENCE")), QStringLiteral("321"), false);
    // The expected table is the loaded one with a single value replaced. Comparing whole tables
    // also catches an edit that reaches a second field or character.
    CharacterTable expected = loaded;
    expected.record(4).values[indexOf(QStringLiteral("DEFENCE"))] = 321;
    QVERIFY(m_form->characterTable() == expected);

    // A program-set value longer than the typing limit shows whole.
    tabs()->setCurrentIndex(1);
    QCOMPARE(box(QStringLiteral("HP"))->text(), QStringLiteral("12345"));
    QVERIFY(m_form->characterTable() == expected);
}

// Ctrl+Tab steps forward and wraps from tab 6 to tab 0. Plain Tab, Shift+Tab, Ctrl+Shift+Tab and
// Ctrl+Alt+Tab leave the tab as it is, so there is no key for going back.
void TestMainForm::ctrlTabMovesForwardOnly()
{
    load(m_path);
    struct Press {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    };
    // Each press is independent of the one before, as the loop selects the starting tab first.
    const std::vector<Press> presses{
        {6, Qt::Key_Tab, Qt::ControlModifier, 0},
        {2, Qt::Key_Tab, Qt::ControlModifier, 3},
        {3, Qt::Key_Tab, Qt::NoModifier, 3},
        {3, Qt::Key_Backtab, Qt::ShiftModifier, 3},
        {3, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {3, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier, 3},
    };
    for (const Press &press : presses) {
        tabs()->setCurrentIndex(press.from);
        tabs()->setFocus();
        QTest::keyClick(tabs(), press.key, press.modifiers);
        // The index, the picture and the boxes must move together. From tab 2 to tab 3, for
        // example, picture 3 shows and the level is character 4's, a number in the forties.
        QCOMPARE(tabs()->currentIndex(), press.to);
        QCOMPARE(visibleElement("imgPic"), press.to);
        QCOMPARE(box(QStringLiteral("LEVEL"))->text(),
                 QString::number(fieldInFile(m_bytes, press.to + 1, QStringLiteral("LEVEL"))));
    }
}

// Opens a second file while tab 4 is selected. The tab must go back to 0 together with the boxes:
// if it stayed at 4 while the boxes showed character 1, an edit would be stored in the wrong
// record, hence the look at record 5 at the end.
void TestMainForm::loadSelectsTheFirstTab()
{
    load(m_path);
    tabs()->setCurrentIndex(4);
    // A copy of the first file with one value changed, so that 200 in the box proves the second
    // file was read.
    QByteArray other = m_bytes;
    putField(other, 1, QStringLiteral("WISDOM"), 200);
    const QString otherPath = write(*m_dir, QStringLiteral("other.zs3"), other);
    load(otherPath);
    QCOMPARE(tabs()->currentIndex(), 0);
    QCOMPARE(visibleElement("imgPic"), 0);
    QCOMPARE(visibleElement("lblCharaName"), 0);
    QCOMPARE(box(QStringLiteral("WISDOM"))->text(), QStringLiteral("200"));
    QVERIFY(m_form->allowStore());

    // Edits now go to character 1.
    typeInto(box(QStringLiteral("WISDOM")), QStringLiteral("7"), false);
    QCOMPARE(m_form->characterTable().record(1).field("WISDOM"), 7);
    QCOMPARE(m_form->characterTable().record(5).field("WISDOM"),
             fieldInFile(other, 5, QStringLiteral("WISDOM")));
}

// "shown" is the text left in the box, "stored" the number in the table and the file. A number out
// of range is cut to the nearest limit and the text is replaced by it. A fraction within the range
// is rounded for storing alone, and its text stays as typed.
void TestMainForm::typedAndPastedValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("300 typed into Power") << "POWER"
                                          << "300" << false << "255" << 255;
    QTest::newRow("-7 pasted into Agility") << "AGILITY"
                                            << "-7" << true << "0" << 0;
    // EXP to go takes 0 to 32767, though it is a word; the negative half that HP and Attack accept
    // is closed to it. While 40000 is typed, 4000 is still in range, and the last 0 turns the text
    // into 32767.
    QTest::newRow("40000 typed into EXP to go") << "EXPTOGO"
                                                << "40000" << false << "32767" << 32767;
    // The range is checked before rounding. 32767.4 would round to 32767, but it is above the
    // limit as a number, so the text changes as well, unlike 1.5 in Power below.
    QTest::newRow("32767.4 typed into EXP to go") << "EXPTOGO"
                                                  << "32767.4" << false << "32767" << 32767;
    QTest::newRow("-1 pasted into EXP to go") << "EXPTOGO"
                                              << "-1" << true << "0" << 0;
    // The hexadecimal number is read as 65535 and cut to the upper limit. Read as a signed word it
    // would be -1 and end as 0, like the row above.
    QTest::newRow("&HFFFF pasted into EXP to go") << "EXPTOGO"
                                                  << "&HFFFF" << true << "32767" << 32767;
    // Halves go to the even neighbour: 1.5 and 2.5 are both stored as 2. Rounding halves up would
    // give 3 for the second.
    QTest::newRow("1.5 in Power") << "POWER"
                                  << "1.5" << false << "1.5" << 2;
    QTest::newRow("2.5 in Power") << "POWER"
                                  << "2.5" << false << "2.5" << 2;
    QTest::newRow("99 in W. Level") << "WEAPONLEVEL"
                                    << "99" << false << "99" << 99;
    QTest::newRow("-5 in HP") << "HP"
                              << "-5" << false << "-5" << -5;
    QTest::newRow("9999 in HP") << "HP"
                                << "9999" << false << "9999" << 9999;
    QTest::newRow("-99 in Attack") << "ATTACK"
                                   << "-99" << false << "-99" << -99;
    QTest::newRow("5 in Level") << "LEVEL"
                                << "5" << false << "5" << 5;
}

// Works on tab 3, that is character 4, so an input stored in the first record by mistake is
// noticed. The value is followed all the way: text in the box, record in the table, then the bytes
// read back after a save.
void TestMainForm::typedAndPastedValues()
{
    QFETCH(QString, key);
    QFETCH(QString, input);
    QFETCH(bool, paste);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    load(m_path);
    tabs()->setCurrentIndex(3);
    CharacterTable expected = m_form->characterTable();
    typeInto(box(key), input, paste);
    QCOMPARE(box(key)->text(), shown);
    QVERIFY(!isMarkedInvalid(box(key)));
    expected.record(4).values[indexOf(key)] = stored;
    QVERIFY(m_form->characterTable() == expected);

    action("mnuSave")->trigger();
    QCOMPARE(fieldInFile(read(m_path), 4, key), stored);
}

// Text that gives no value leaves the record at its last valid value and marks the box; the next
// valid text clears the mark and is stored. Not every negative number counts as out of range: -1
// in Level is refused here, while -7 in Agility becomes 0.
void TestMainForm::invalidTextKeepsRecordAndMarksBox()
{
    load(m_path);
    struct Case {
        const char *key;
        const char *text;
    };
    const std::vector<Case> cases{{"HP", ""},      {"HP", "-"},       {"MP", "ab"},
                                  {"LEVEL", "-1"}, {"ATTACK", "1 2"}, {"MAXHP", "."}};
    for (const Case &c : cases) {
        const QString key = QLatin1StringView(c.key);
        const CharacterTable before = m_form->characterTable();
        const QString ownToolTip = box(key)->toolTip();
        // Pasted, so the text arrives whole. Typing "1 2" would pass through "1", a valid value
        // that would be stored, and the table would no longer equal its copy.
        typeInto(box(key), QLatin1StringView(c.text), true);
        QCOMPARE(box(key)->text(), QLatin1StringView(c.text));
        QVERIFY2(m_form->characterTable() == before, c.text);
        QVERIFY2(isMarkedInvalid(box(key)), c.text);
        // A marked box adds the accepted range to its tooltip, by the field's width. The tooltip
        // was read before the mark, so the check below can tell that the original text came back
        // whole.
        QVERIFY(box(key)->toolTip().contains(fieldOf(key).width == Width::Byte
                                                 ? QStringLiteral("0 to 255")
                                                 : QStringLiteral("-32768 to 32767")));
        typeInto(box(key), QStringLiteral("12"), false);
        QVERIFY(!isMarkedInvalid(box(key)));
        QCOMPARE(box(key)->toolTip(), ownToolTip);
        QCOMPARE(m_form->characterTable().record(1).field(fieldOf(key).key), 12);
    }
    QVERIFY(m_messages->messages.empty());
}

// HP takes four characters from the user and Level two. Typing past the limit or pasting a longer
// text keeps the first characters that fit. Values set by the program are exempt.
void TestMainForm::typingLimitCutsOnlyUserInput()
{
    load(m_path);
    QLineEdit *hp = box(QStringLiteral("HP"));
    typeInto(hp, QStringLiteral("123456"), false);
    QCOMPARE(hp->text(), QStringLiteral("1234"));
    typeInto(hp, QStringLiteral("98765"), true);
    QCOMPARE(hp->text(), QStringLiteral("9876"));
    QCOMPARE(m_form->characterTable().record(1).field("HP"), 9876);

    // A paste into the middle is cut to the room left.
    QLineEdit *level = box(QStringLiteral("LEVEL"));
    // With "5" in the box, one place of two is free, so just the 6 of "678" goes in before it and
    // the box holds "65".
    typeInto(level, QStringLiteral("5"), false);
    QApplication::clipboard()->setText(QStringLiteral("678"));
    level->setCursorPosition(0);
    QTest::keySequence(level, QKeySequence::Paste);
    QCOMPARE(level->text(), QStringLiteral("65"));

    // Character 2's HP of 12345 shows whole; typing more is refused, deleting works.
    tabs()->setCurrentIndex(1);
    // The cursor goes to the end with nothing selected. With a selection, the 7 would replace it
    // and be accepted, and the test would say nothing about a full box.
    hp->setFocus();
    hp->end(false);
    QTest::keyClick(hp, Qt::Key_7);
    QCOMPARE(hp->text(), QStringLiteral("12345"));
    QTest::keyClick(hp, Qt::Key_Backspace);
    QCOMPARE(hp->text(), QStringLiteral("1234"));
    QCOMPARE(m_form->characterTable().record(2).field("HP"), 1234);

    // EXP to go has no limit.
    typeInto(box(QStringLiteral("EXPTOGO")), QStringLiteral("00000012"), false);
    QCOMPARE(box(QStringLiteral("EXPTOGO"))->text(), QStringLiteral("00000012"));
    QCOMPARE(m_form->characterTable().record(2).field("EXPTOGO"), 12);
}

// storeStatistic() takes the text from the named field's box and puts it in the record whose
// number is given, whichever tab is shown. Keys must match exactly: lower case, a longer word and
// an empty key change nothing.
void TestMainForm::storeDataIgnoresUnknownKeys()
{
    load(m_path);
    box(QStringLiteral("POWER"))->setText(QStringLiteral("17")); // shown and stored like typing
    const CharacterTable before = m_form->characterTable();
    QCOMPARE(before.record(1).field("POWER"), 17);
    // Keeps the boxes on character 1, so Power's box still holds 17. Character 2's own Power lies
    // between 20 and 29, so a wrongly accepted key would change the table and be noticed.
    tabs()->setCurrentIndex(0);
    m_form->storeStatistic(2, QStringLiteral("power"));
    m_form->storeStatistic(2, QStringLiteral("POWERS"));
    m_form->storeStatistic(2, QString());
    QVERIFY(m_form->characterTable() == before);
    m_form->storeStatistic(2, QStringLiteral("POWER"));
    QCOMPARE(m_form->characterTable().record(2).field("POWER"), 17);
}

// Edits four characters on different tabs, one of them twice, and saves from a fifth. The save
// must write what is in the table and not just what the boxes show, and everything else in the
// file must stay byte for byte.
void TestMainForm::roundTripChangesOnlyEditedFields()
{
    load(m_path);
    struct Edit {
        int tab;
        const char *key;
        const char *text;
        int value;
    };
    const std::vector<Edit> edits{{0, "LEVEL", "50", 50},
                                  {2, "EXPTOGO", "1234", 1234},
                                  {2, "ATTACK", "-2", -2},
                                  {6, "ARMOURLEVEL", "7", 7},
                                  {4, "MAXMP", "512", 512}};
    QByteArray expected = m_bytes;
    for (const Edit &edit : edits) {
        tabs()->setCurrentIndex(edit.tab);
        typeInto(box(QLatin1StringView(edit.key)), QLatin1StringView(edit.text), false);
        // The same edit is made in the expected bytes, with the tab index turned into a character
        // number: tab 6 is character 7.
        putField(expected, edit.tab + 1, QLatin1StringView(edit.key), edit.value);
    }
    tabs()->setCurrentIndex(1);
    action("mnuSave")->trigger();
    QVERIFY(m_messages->messages.empty());
    QCOMPARE(read(m_path), expected);
}

void TestMainForm::exitAndCloseEndTheProgram()
{
    // The event loop ends when File, Exit or closing the window closes the main window.
    QVERIFY(QApplication::quitOnLastWindowClosed());
    // The first round leaves the window closed, so the second has to show it again before it can
    // close it the other way.
    for (const bool byMenu : {true, false}) {
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        bool timedOut = false;
        // Queued, so that it runs once exec() has started. Closing the window before that would
        // leave no event loop to end, and exec() would wait until the guard fires.
        QTimer::singleShot(0, m_form.get(), [&] {
            if (byMenu)
                action("mnuExit")->trigger();
            else
                m_form->close();
        });
        // Ends the loop after five seconds if closing the window did not, so a failure is reported
        // instead of hanging the run. It is declared after the flag its handler sets, and so is
        // gone before the flag is.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [&] {
            timedOut = true;
            QApplication::quit();
        });
        guard.start(5000);
        QApplication::exec();
        QVERIFY(!timedOut);
        QVERIFY(!m_form->isVisible());
    }
}

// The two-file row names the same good file twice, so the number of files is the sole reason to
// refuse it. An empty message goes with the row that loads.
void TestMainForm::droppedFiles_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("message");
    QTest::newRow("one state file") << QStringList{"state.zs1"} << true << QString();
    QTest::newRow("two files") << QStringList{"state.zs1", "state.zs1"} << false
                               << "Drop one save state file at a time.";
    QTest::newRow("a folder") << QStringList{"folder"} << false << "is a folder";
    QTest::newRow("a short file") << QStringList{"short.zs2"} << false << "it was cut short";
    QTest::newRow("not on this computer")
        << QStringList{"http://host.example/state.zs1"} << false << "Only a save state file on this computer";
}

// Sends the drag and drop events directly to the form. The drag is accepted in every row, even for
// a folder or two files: the refusal comes with the drop, where a message can say why.
void TestMainForm::droppedFiles()
{
    QFETCH(QStringList, names);
    QFETCH(bool, loads);
    QFETCH(QString, message);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    write(*m_dir, QStringLiteral("short.zs2"), patterned(100));
    QList<QUrl> urls;
    for (const QString &name : names)
        urls.append(name.startsWith(u"http") ? QUrl(name) : QUrl::fromLocalFile(m_dir->filePath(name)));
    // The events keep a pointer to this data and do not own it, so it has to outlive both of them.
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &drop);

    QCOMPARE(m_form->fileChooser().fileName(), loads ? m_path : QString());
    QCOMPARE(action("mnuSave")->isEnabled(), loads);
    if (loads) {
        QVERIFY(m_messages->messages.empty());
        QCOMPARE(box(QStringLiteral("HP"))->text(), QStringLiteral("-1"));
    } else {
        QCOMPARE(m_messages->messages.size(), size_t(1));
        QVERIFY2(m_messages->messages.front().text.contains(message),
                 qPrintable(m_messages->messages.front().text));
    }
}

// A bsnes archive holds several states: the player chooses one, every window shows it,
// and a save changes that one alone. Two states of one name are both listed, each with
// its place, and the one chosen is the one shown and saved. Cancelling the choice loads
// nothing.
void TestMainForm::oneStateOfAnArchive_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("chosen"); // -1: the choice is cancelled
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<int>>("levels"); // character 1's in each state listed

    const QByteArray bsnes =
        FormatFixtures::committedState(QStringLiteral("bsnes-115-sram2k-editor-roundtrip-0D11-5A.bsz"));
    const QStringList bsnesStates{QStringLiteral("Quick/Undo.bst"), QStringLiteral("Quick/Slot 1.bst")};
    // Both states of this archive hold the patterned RAM, where a byte's value follows from its
    // place. offsetOf() gives a place in a ZSNES file; taking off the start of the RAM there
    // leaves the place within the RAM.
    const int pattern =
        FormatFixtures::pattern(offsetOf(1, QStringLiteral("LEVEL")) - StateFormats::ZsnesWram);
    // The state saved last (offered) is the first of the repeated name.
    using FormatFixtures::bsnesProgramStateOfLevel;
    // Three different levels, so that the number in the box tells which state was opened even
    // where the names are the same.
    const QByteArray twoOfOneName = FormatFixtures::zipArchive({
        {.name = "Quick/Slot 1.bst", .data = bsnesProgramStateOfLevel(11), .dosTime = 0x5A40},
        {.name = "Quick/Undo.bst", .data = bsnesProgramStateOfLevel(22)},
        {.name = "Quick/Slot 1.bst", .data = bsnesProgramStateOfLevel(33)},
    });
    // The list adds a place to both states of the repeated name. The title does so for the second,
    // while the first appears there under its plain name, as the last two rows expect.
    const QStringList twoListed{QStringLiteral("Quick/Slot 1.bst (1st)"), QStringLiteral("Quick/Undo.bst"),
                                QStringLiteral("Quick/Slot 1.bst (2nd)")};

    QTest::newRow("the quick slot") << bsnes << bsnesStates << 1 << 1 << "Quick/Slot 1.bst"
                                    << QList<int>{pattern, pattern};
    QTest::newRow("the state before the last load")
        << bsnes << bsnesStates << 1 << 0 << "Quick/Undo.bst" << QList<int>{pattern, pattern};
    // The title and the levels are empty because the test returns before it fetches them.
    QTest::newRow("cancelled") << bsnes << bsnesStates << 1 << -1 << QString() << QList<int>{};
    QTest::newRow("the second of two states of one name")
        << twoOfOneName << twoListed << 0 << 2 << "Quick/Slot 1.bst (2nd)" << QList<int>{11, 22, 33};
    QTest::newRow("the first of two states of one name")
        << twoOfOneName << twoListed << 0 << 0 << "Quick/Slot 1.bst" << QList<int>{11, 22, 33};
}

void TestMainForm::oneStateOfAnArchive()
{
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, listed);
    QFETCH(int, offered);
    QFETCH(int, chosen);
    const QString path = write(*m_dir, QStringLiteral("test.bsz"), archive);

    QStringList shown;
    QString accessibleName;
    int current = -1;
    // Queued before the load, because load() does not return while the chooser is open; this runs
    // in the chooser's own event loop. What the list shows is noted first, since choosing or
    // cancelling closes it.
    QTimer::singleShot(0, m_form.get(), [&] {
        auto *chooser = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!chooser || chooser->objectName() != QStringLiteral("ArchiveStateChooser"))
            return;
        auto *list = chooser->findChild<QTreeWidget *>(QStringLiteral("lstArchiveStates"));
        accessibleName = list->accessibleName();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            shown << list->topLevelItem(i)->text(0);
        current = list->indexOfTopLevelItem(list->currentItem());
        if (chosen < 0) {
            QTest::keyClick(list, Qt::Key_Escape);
            return;
        }
        list->setCurrentItem(list->topLevelItem(chosen));
        chooser->findChild<QPushButton *>(QStringLiteral("cmdOpenState"))->click();
    });
    m_messages->answers = {0}; // the test program's RAM is no game's: "Open Anyway"
    load(path);
    QCOMPARE(shown, listed);
    QCOMPARE(accessibleName, QStringLiteral("States in this file"));
    QCOMPARE(current, offered); // saved last
    if (chosen < 0) {
        QVERIFY(m_messages->messages.empty());
        QCOMPARE(m_form->fileChooser().fileName(), QString());
        QVERIFY(!action("mnuSave")->isEnabled());
        return;
    }
    QFETCH(QString, title);
    QCOMPARE(m_form->windowTitle(),
             QStringLiteral("test.bsz (%1)[*] — Lumenward Save State Editor").arg(title));
    QCOMPARE(m_form->findChild<QLabel *>(QStringLiteral("lblFileFormat"))->text(),
             QStringLiteral("bsnes v115.1 state in an archive, compressed"));

    // The box shows the chosen state's level; a save writes it into that state alone.
    QFETCH(QList<int>, levels);
    QCOMPARE(box(QStringLiteral("LEVEL"))->text(), QString::number(levels[chosen]));
    // Picks a number that differs from the present level, or the save would have nothing to
    // change.
    const int newLevel = levels[chosen] == 42 ? 43 : 42;
    box(QStringLiteral("LEVEL"))->setText(QString::number(newLevel));
    action("mnuSave")->trigger();
    const QByteArray saved = read(path);

    // Each state as the file lists it, in its order: the chosen one changed in its level
    // alone, every other one as it was.
    StateFormats::Problem problem;
    // Unpacks the states of an archive and splits each into its level and the rest. The level is
    // set to 0 in the copy after it was noted, so the streams before and after the save can be
    // compared whole although one level differs.
    const auto statesOf = [&](const QByteArray &file) {
        std::vector<QByteArray> streams;
        std::vector<int> levelsIn;
        const auto states = StateFormats::archivedStates(file, &problem);
        for (const StateFormats::ArchivedState &state : states.value()) {
            const std::optional<StateFormats::DecodedState> decoded =
                StateFormats::decode(file, &problem, state.entry);
            // The level lies at the same place within the RAM in both formats; just the start of
            // the RAM in the stream differs.
            const qint64 level =
                decoded->wram + offsetOf(1, QStringLiteral("LEVEL")) - StateFormats::ZsnesWram;
            // Through uchar, as a plain char may be signed and would turn levels above 127
            // negative.
            levelsIn.push_back(uchar(decoded->stream[level]));
            streams.push_back(decoded->stream);
            streams.back()[level] = 0;
        }
        return std::pair{streams, levelsIn};
    };
    const auto [streamsBefore, levelsBefore] = statesOf(archive);
    const auto [streamsAfter, levelsAfter] = statesOf(saved);
    std::vector<int> expected(levels.begin(), levels.end());
    QCOMPARE(levelsBefore, expected);
    // With levels 11, 22 and 33 and the last state chosen, the archive must hold 11, 22 and 42
    // after the save.
    expected[size_t(chosen)] = newLevel;
    QCOMPARE(levelsAfter, expected);
    QVERIFY(streamsAfter == streamsBefore);
}

// A state of a version newer than those tested opens, and says so where the format is
// named; the next file's label says nothing of it.
void TestMainForm::formatLabelSaysAVersionWasNotTested()
{
    const QString newer =
        write(*m_dir, QStringLiteral("newer.000"),
              FormatFixtures::gzip(FormatFixtures::snes9xStream(FormatFixtures::patternedWram(), 99)));
    auto *format = m_form->findChild<QLabel *>(QStringLiteral("lblFileFormat"));
    m_messages->answers = {0}; // the made-up RAM is no game's: "Open Anyway"
    load(newer);
    QCOMPARE(format->text(),
             QStringLiteral("Snes9x state, version 99 (newer than those tested), compressed"));
    // The tooltip has the file's path on its first line and the remark on the version on its
    // second. For a tested format it is the path alone, which the load at the end checks on the
    // same label.
    const QStringList tip = format->toolTip().split(u'\n');
    QCOMPARE(tip.size(), 2);
    QCOMPARE(tip[0], QDir::toNativeSeparators(QFileInfo(newer).absoluteFilePath()));
    QVERIFY2(
        tip[1].startsWith(QStringLiteral(
            "Snes9x snapshot version 99 is newer than the versions this program was tested with (1–14).")),
        qPrintable(tip[1]));
    load(m_path);
    QCOMPARE(format->text(), QStringLiteral("ZSNES state"));
    QCOMPARE(format->toolTip(), QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath()));
}

// Follows one form through a series of writes, its own and foreign ones. The checks build on each
// other: Will is saved as 8, fails to be saved as 9, is then saved as 9, and its 3 is discarded by
// Reload, which brings back the 9. The number of messages grows along, from 0 to 1 for the failed
// save and to 2 for the question.
void TestMainForm::statusBarNamesFileAndNoticesOtherWriters()
{
    auto *bar = m_form->findChild<QWidget *>(QStringLiteral("fmeFileChanged"));
    auto *notice = m_form->findChild<QLabel *>(QStringLiteral("lblFileNotice"));
    auto *format = m_form->findChild<QLabel *>(QStringLiteral("lblFileFormat"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Lumenward Save State Editor[*]"));
    load(m_path);
    // The title names the state, the format label its format and whole path.
    QCOMPARE(m_form->windowTitle(), QStringLiteral("state.zs1[*] — Lumenward Save State Editor"));
    QCOMPARE(format->text(), QStringLiteral("ZSNES state"));
    QCOMPARE(format->toolTip(), QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath()));
    QVERIFY(!bar->isVisible());

    // The program's own saves are no news; let the change notifications arrive.
    QTest::qWait(50);
    typeInto(box(QStringLiteral("WILL")), QStringLiteral("8"), false);
    action("mnuSave")->trigger();
    // A change notification arrives with a delay. A check right after the save would pass even if
    // a notice were on its way, so the test waits wherever it expects none.
    QTest::qWait(300);
    QVERIFY(!bar->isVisible());

    // Another program writes the file (a new modification time, on any file system clock).
    const auto otherProgramWrites = [this](int value) {
        QTest::qWait(50);
        QByteArray other = read(m_path);
        putByte(other, 100, value);
        write(*m_dir, QStringLiteral("state.zs1"), other);
        return other;
    };
    // Flipping the lowest bit guarantees a byte different from the one on disk.
    const QByteArray other = otherProgramWrites(byteAt(m_bytes, 100) ^ 1);
    QTRY_VERIFY(bar->isVisible());
    QVERIFY2(notice->text().contains(QStringLiteral("Reload reads it again")), qPrintable(notice->text()));
    QCOMPARE(read(m_path), other); // nothing was read or written by itself

    // A save that writes nothing does not make the file the program's own again.
    typeInto(box(QStringLiteral("WILL")), QStringLiteral("9"), false);
    {
        // Lives just for this block, so that the next save can write again.
        const ScopedFailingDevice refusing(true);
        action("mnuSave")->trigger();
    }
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QTest::qWait(300);
    QVERIFY(bar->isVisible());

    // The program's own save takes the notice away, and it does not come back.
    action("mnuSave")->trigger();
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QVERIFY(!bar->isVisible());
    QTest::qWait(300);
    QVERIFY(!bar->isVisible());

    // Reload reads the file again (asking about unsaved values first) and takes the
    // notice away; Dismiss only hides it.
    otherProgramWrites(7);
    QTRY_VERIFY(bar->isVisible());
    typeInto(box(QStringLiteral("WILL")), QStringLiteral("3"), false);
    m_messages->answers = {1}; // Discard
    bar->findChild<QAbstractButton *>(QStringLiteral("cmdReload"))->click();
    QCOMPARE(m_messages->messages.size(), size_t(2));
    QVERIFY(!bar->isVisible());
    QCOMPARE(box(QStringLiteral("WILL"))->text(), QStringLiteral("9"));
    otherProgramWrites(8);
    QTRY_VERIFY(bar->isVisible());
    bar->findChild<QAbstractButton *>(QStringLiteral("cmdDismiss"))->click();
    QVERIFY(!bar->isVisible());

    // A side editor's own save brings no notice.
    QTest::qWait(50);
    // The party editor writes to the same file as the main window. Its save has to count as the
    // program's own, or the notice would accuse another program.
    PartyEditor *partyEditor = openThroughMenu<PartyEditor>(*m_form, "mnuPartyEditor");
    QVERIFY(partyEditor);
    partyEditor->findChild<QAbstractButton *>(QStringLiteral("EnabledCharas0"))->click();
    partyEditor->findChild<QAbstractButton *>(QStringLiteral("Command1"))->click();
    QTest::qWait(300);
    QVERIFY(!bar->isVisible());
    QVERIFY2(m_messages->messages.size() == 2, qPrintable(m_messages->messages.back().text));
}

void TestMainForm::fileNoticeSaysWhatHappened_data()
{
    QTest::addColumn<QString>("happening");
    QTest::addColumn<QString>("expected");
    QTest::newRow("changed") << QStringLiteral("changed")
                             << QStringLiteral("The file changed on disk since it was last read or written "
                                               "here; Reload reads it again.");
    QTest::newRow("deleted") << QStringLiteral("deleted")
                             << QStringLiteral("The file was deleted from the disk since it was last read or "
                                               "written here; File, Save cannot write it until it is back.");
    QTest::newRow("replaced") << QStringLiteral("replaced")
                              << QStringLiteral(
                                     "Another program put a new file in its place since it was last "
                                     "read or written here; Reload reads it.");
}

// Tells three events apart that all make the bar appear: changed in place, deleted, and replaced
// by a different file under the same name. The new content has the same length as the old, so the
// size gives no hint.
void TestMainForm::fileNoticeSaysWhatHappened()
{
    QFETCH(QString, happening);
    QFETCH(QString, expected);
    auto *bar = m_form->findChild<QWidget *>(QStringLiteral("fmeFileChanged"));
    auto *notice = m_form->findChild<QLabel *>(QStringLiteral("lblFileNotice"));
    load(m_path);
    QVERIFY(!bar->isVisible());

    QTest::qWait(50); // a new modification time on any file system clock
    QByteArray other = m_bytes;
    putByte(other, 100, byteAt(m_bytes, 100) ^ 1);
    if (happening == u"changed") {
        write(*m_dir, QStringLiteral("state.zs1"), other);
    } else if (happening == u"deleted") {
        QVERIFY(QFile::remove(m_path));
    } else {
        // Another file, same length, renamed over the path (std::rename of Windows' C
        // library replaces no file; std::filesystem's does, as on POSIX).
        const QString newer = write(*m_dir, QStringLiteral("newer.tmp"), other);
        std::error_code error;
        // Goes through UTF-16, so that a folder name outside the local code page still works on
        // Windows, where a narrow string would be read in that code page.
        std::filesystem::rename(std::filesystem::path(newer.toStdU16String()),
                                std::filesystem::path(m_path.toStdU16String()), error);
        QVERIFY2(!error, error.message().c_str());
    }
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(notice->text(), expected);

    // In a narrow window the whole text still shows, wrapped, inside the window.
    m_form->resize(420, m_form->height());
    QTRY_VERIFY(notice->width() <= 420);
    QVERIFY(notice->wordWrap());
    QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
    const QRect inWindow(bar->mapTo(m_form.get(), QPoint(0, 0)), bar->size());
    QVERIFY(m_form->rect().contains(inWindow));
}

// File, Save writes the statistics alone: with none changed, it says which windows hold
// unsaved values and that Save All writes them; the title marks them meanwhile.
void TestMainForm::fileSaveSaysWhereUnsavedValuesAre_data()
{
    QTest::addColumn<QStringList>("editors"); // the Misc menu items of the windows changed
    QTest::addColumn<QString>("notice");
    QTest::newRow("no window") << QStringList()
                               << "Nothing to save: no value was changed in the character statistics.";
    QTest::newRow("the Item Editor")
        << QStringList{"mnuItemEditor"}
        << "No character statistics changed. Unsaved values are in the Item Editor: File, Save All (Ctrl+S) "
           "saves them.";
    // The windows are opened Item Editor first but named Battle Editor first, so the notice does
    // not follow the order of opening.
    QTest::newRow("the Item Editor and the Battle Editor")
        << QStringList{"mnuItemEditor", "mnuBattleEditor"}
        << "No character statistics changed. Unsaved values are in these windows: Battle Editor, Item "
           "Editor. File, Save All (Ctrl+S) saves them.";
}

void TestMainForm::fileSaveSaysWhereUnsavedValuesAre()
{
    QFETCH(QStringList, editors);
    QFETCH(QString, notice);
    load(m_path);
    // One box in each editor that can be changed to give it an unsaved value. The boxes are looked
    // up from the main form, as the editors are its children.
    const std::map<QString, QString> firstBox{{"mnuItemEditor", "ItemAmmount0"},
                                              {"mnuBattleEditor", "txtEnemyHP0"}};
    for (const QString &editor : editors) {
        m_form->findChild<QAction *>(editor)->trigger();
        auto *edit = m_form->findChild<QLineEdit *>(firstBox.at(editor));
        QVERIFY(edit);
        // A box that holds 7 already gets 8, so the value really changes and the editor counts as
        // unsaved.
        typeInto(edit, edit->text() == u"7" ? QStringLiteral("8") : QStringLiteral("7"), false);
    }
    QCOMPARE(shownTitle(m_form.get()).contains(u'*'), !editors.isEmpty());

    action("mnuSave")->trigger();
    QVERIFY2(m_messages->messages.empty(), firstOf(*m_messages).constData());
    QCOMPARE(statusMessage(*m_form), notice);
    // File, Save must not write the editors' values, so the file stays identical and the star in
    // the title remains until they are saved.
    COMPARE_BYTES(read(m_path), m_bytes);
    QCOMPARE(shownTitle(m_form.get()).contains(u'*'), !editors.isEmpty());
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// meta-object code for the class; as the class is defined in a source file and not a header, the
// program would not link without it.
QTEST_MAIN(TestMainForm)
#include "tst_MainForm.moc"
