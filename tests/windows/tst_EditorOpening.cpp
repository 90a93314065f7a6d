/*
 * Checks when the side editors opened from the main window read the state file, which file they
 * save into, and where they appear on the screen. Before each test two files are written that
 * differ only in the bytes the editors' lists show, 3 in the first and 5 in the second, and the
 * first is loaded. The row a list shows then tells which contents its editor read. Tests rewrite,
 * delete or shorten the first file behind the program's back to tell a fresh read from values kept
 * in an open window. The last test leaves the contents aside and goes through the whole
 * SideEditors table.
 */
#include "MainForm.h"
#include "Places.h"
#include "RegionIndex.h"
#include "SideEditor.h"
#include "SideEditors.h"
#include "TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Fixture;

namespace
{

// One side editor as the main window opens it, and one list of it that shows a byte.
struct EditorUnderTest {
    // The window's object name, by which opened() finds it; it also names the data rows.
    const char *name;
    const char *action;
    const char *list;
    // Where in the file the byte shown by the list lies. It is used both to prepare files and to
    // check what a save wrote.
    qint64 offset;
    int rowShift; // party lists show character n at row n - 1

    // For byte 3 the party list, with shift 1, is at row 2; the other two lists, with shift 0, are
    // at row 3.
    int rowOfByte(int value) const { return value - rowShift; }
};

// Data rows refer to these entries by index, and loadReadsEveryOpenEditorAgain() takes entry 2 for
// the magic editor, so the order matters.
const std::array<EditorUnderTest, 3> Editors{{
    {"PartyEditor", "mnuPartyEditor", "cmbPartyMember0", Region::partySlotOffset(0), 1},
    {"ItemEditor", "mnuItemEditor", "cmbItemEditor0", Region::itemIdOffset(0), 0},
    {"MagicEditor", "mnuMagicEditor", "cmbMagic0", Region::magicSlotOffset(1, 0), 0},
}};

// A full state file in which the byte each editor's list shows holds value.
QByteArray stateWith(int value)
{
    // All three bytes get the same value, so one file serves every editor. The rest must come out
    // the same on each call, since a test compares a file on disk with a newly built state.
    QByteArray bytes = patterned();
    for (const EditorUnderTest &editor : Editors)
        putByte(bytes, editor.offset, value);
    return bytes;
}

} // namespace

class TestEditorOpening final : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around every data row, so no row sees files or windows of
    // another.
    void init();
    void cleanup();

    void oneInstanceReadsOnce_data() { addEditorRows(); }
    void oneInstanceReadsOnce();
    void freshReadAfterClosing_data() { addEditorRows(); }
    void freshReadAfterClosing();
    void loadReadsEveryOpenEditorAgain();
    void saveWritesIntoTheCurrentFile_data() { addEditorRows(); }
    void saveWritesIntoTheCurrentFile();
    void unreadableFileShowsNoWindow_data();
    void unreadableFileShowsNoWindow();
    void editorsOpenWithinTheScreen_data();
    void editorsOpenWithinTheScreen();

private:
    static void addEditorRows()
    {
        // A row carries only the index into Editors; the test looks up the entry itself.
        QTest::addColumn<int>("which");
        for (int i = 0; i < int(Editors.size()); ++i)
            QTest::newRow(Editors[i].name) << i;
    }
    void load(const QString &path) const
    {
        // The answer has to be in place before the trigger, because the file is asked for while
        // the menu action runs.
        FileChooser::setNextAnswer(path);
        m_form->findChild<QAction *>(QStringLiteral("mnuLoad"))->trigger();
    }
    void trigger(const EditorUnderTest &editor) const
    {
        m_form->findChild<QAction *>(QLatin1StringView(editor.action))->trigger();
    }
    SideEditor *opened(const EditorUnderTest &editor) const
    {
        // Null when the main window has no such editor; the tests use that to see that one is
        // closed or never opened.
        return m_form->findChild<SideEditor *>(QLatin1StringView(editor.name));
    }
    int shownRow(const EditorUnderTest &editor) const
    {
        // Call it only while the editor is open, as the result of opened() is used directly.
        return opened(editor)->findChild<QComboBox *>(QLatin1StringView(editor.list))->currentIndex();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<MainForm> m_form;
    QString m_pathA;
    QString m_pathB;
};

void TestEditorOpening::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages = std::make_unique<MessageRecorder>();
    m_form = std::make_unique<MainForm>();
    m_form->show();
    // When a check in init() fails, Qt Test does not run the test function for that row.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_pathA = write(*m_dir, QStringLiteral("a.zs1"), stateWith(3));
    m_pathB = write(*m_dir, QStringLiteral("b.zs2"), stateWith(5));
    load(m_pathA);
    QVERIFY(m_messages->messages.empty());
}

void TestEditorOpening::cleanup()
{
    // The window goes first, while the recorder and the folder it may still use exist.
    m_form.reset();
    m_messages.reset();
    m_dir.reset();
}

void TestEditorOpening::oneInstanceReadsOnce()
{
    QFETCH(int, which);
    const EditorUnderTest &editor = Editors[which];

    trigger(editor);
    SideEditor *first = opened(editor);
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(shownRow(editor), editor.rowOfByte(3));

    // Choosing the menu item again while the window is open shows it without reading.
    write(*m_dir, QStringLiteral("a.zs1"), stateWith(5));
    trigger(editor);
    // Both checks are needed: the count rules out a second window beside the first, the pointer a
    // new one in its place.
    QCOMPARE(m_form->findChildren<SideEditor *>(QLatin1StringView(editor.name)).size(), 1);
    QCOMPARE(opened(editor), first);
    // The file holds 5 by now, so a row for 3 shows that nothing was read again.
    QCOMPARE(shownRow(editor), editor.rowOfByte(3));
    QVERIFY(m_messages->messages.empty());
}

void TestEditorOpening::freshReadAfterClosing()
{
    QFETCH(int, which);
    const EditorUnderTest &editor = Editors[which];

    trigger(editor);
    QCOMPARE(shownRow(editor), editor.rowOfByte(3));
    write(*m_dir, QStringLiteral("a.zs1"), stateWith(5));
    opened(editor)->close();
    // The window need not be gone when close() returns; this runs the event loop until it is.
    // Triggering the action sooner could meet the old window.
    QTRY_VERIFY(!opened(editor));

    trigger(editor);
    QVERIFY(opened(editor));
    QCOMPARE(shownRow(editor), editor.rowOfByte(5));
}

void TestEditorOpening::loadReadsEveryOpenEditorAgain()
{
    for (const EditorUnderTest &editor : Editors)
        trigger(editor);
    // The magic editor shows another character than the first before the load.
    SideEditor *magic = opened(Editors[2]);
    // Moves the editor away from its starting state, so that the return to index 0 after the load
    // can be seen.
    magic->findChild<QComboBox *>(QStringLiteral("cmbMagicToEdit"))->setCurrentIndex(2);
    QTest::mouseClick(magic->findChild<QPushButton *>(QStringLiteral("ReadIt")), Qt::LeftButton);

    load(m_pathB);

    QCOMPARE(m_form->fileChooser().fileName(), m_pathB);
    for (const EditorUnderTest &editor : Editors) {
        // The first half guards the second: a missing editor fails with its name instead of being
        // dereferenced.
        QVERIFY2(opened(editor) && opened(editor)->isVisible(), editor.name);
        QCOMPARE(shownRow(editor), editor.rowOfByte(5));
    }
    // Uses the pointer taken before the load, which relies on a load refreshing an open editor and
    // not replacing it.
    QCOMPARE(magic->findChild<QComboBox *>(QStringLiteral("cmbMagicToEdit"))->currentIndex(), 0);
    QCOMPARE(magic->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(),
             QStringLiteral("Editing Corra's Magic"));
    QVERIFY(m_messages->messages.empty());
}

void TestEditorOpening::saveWritesIntoTheCurrentFile()
{
    QFETCH(int, which);
    const EditorUnderTest &editor = Editors[which];

    trigger(editor);
    // The editor was opened on the first file; its save has to follow the main window to the
    // second.
    load(m_pathB);
    // 6 occurs in neither file at this offset, so finding it later proves the save. The party list
    // needs row 5 for it, the others row 6.
    opened(editor)
        ->findChild<QComboBox *>(QLatin1StringView(editor.list))
        ->setCurrentIndex(editor.rowOfByte(6));
    QTest::mouseClick(opened(editor)->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);

    QCOMPARE(byteAt(read(m_pathB), editor.offset), 6);
    // Compares the whole first file with a newly built one: not a single byte of it may have
    // changed.
    QCOMPARE(differences(stateWith(3), read(m_pathA)), std::vector<qint64>{});
    QVERIFY(m_messages->messages.empty());
}

void TestEditorOpening::unreadableFileShowsNoWindow_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("deleted");
    // Two rows for each editor, six in all.
    for (int i = 0; i < int(Editors.size()); ++i) {
        QTest::addRow("%s, file deleted", Editors[i].name) << i << true;
        QTest::addRow("%s, file too short", Editors[i].name) << i << false;
    }
}

void TestEditorOpening::unreadableFileShowsNoWindow()
{
    QFETCH(int, which);
    QFETCH(bool, deleted);
    const EditorUnderTest &editor = Editors[which];

    // The short file keeps bytes 0 to offset - 1, so it ends right before the byte the editor's
    // list shows.
    if (deleted)
        QVERIFY(QFile::remove(m_pathA));
    else
        write(*m_dir, QStringLiteral("a.zs1"), stateWith(3).left(editor.offset));

    trigger(editor);
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QCOMPARE(m_messages->messages.front().icon, QMessageBox::Warning);
    QVERIFY(m_messages->messages.front().text.contains(m_pathA));
    // A failed read must leave no hidden window behind, which the next trigger would find and show
    // without reading.
    QVERIFY(!opened(editor));

    // Once the file can serve again, the window opens.
    write(*m_dir, QStringLiteral("a.zs1"), stateWith(4));
    // The value is 4 this time, unlike the 3 first loaded, so the row proves a fresh read; the
    // message count stays at the one from the failure.
    trigger(editor);
    QVERIFY(opened(editor));
    QCOMPARE(shownRow(editor), editor.rowOfByte(4));
    QCOMPARE(m_messages->messages.size(), size_t(1));
}

void TestEditorOpening::editorsOpenWithinTheScreen_data()
{
    QTest::addColumn<bool>("atRightEdge");
    QTest::newRow("main window at the left edge") << false;
    QTest::newRow("main window at the right edge") << true;
}

void TestEditorOpening::editorsOpenWithinTheScreen()
{
    QFETCH(bool, atRightEdge);
    const QRect area = m_form->screen()->availableGeometry();
    const QRect frame = m_form->frameGeometry();
    // With an area 1920 wide from x = 0 and a frame 800 wide, the right edge case moves the window
    // to x = 1120.
    m_form->move(atRightEdge ? area.x() + area.width() - frame.width() : area.x(), area.y());
    // A window manager may carry out the move later, so this waits before any editor is placed
    // relative to the window.
    QTRY_COMPARE(m_form->frameGeometry().top(), area.top());

    // Every side editor of the Misc menu, each in its own place.
    QSet<std::pair<int, int>> places;
    // The editors stay open as the loop goes on, so each new one is placed with the earlier ones
    // still on the screen.
    for (const SideEditorEntry &editor : SideEditors) {
        const char *action = editor.menuItem;
        const char *name = editor.windowName;
        m_form->findChild<QAction *>(QLatin1StringView(action))->trigger();
        auto *shown = m_form->findChild<SideEditor *>(QLatin1StringView(name));
        QVERIFY2(shown && shown->isVisible(), name);
        const QRect placed = shown->frameGeometry();
        QVERIFY2(area.contains(placed), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7")
                                                       .arg(QLatin1StringView(name))
                                                       .arg(placed.x())
                                                       .arg(placed.y())
                                                       .arg(placed.width())
                                                       .arg(placed.height())
                                                       .arg(area.width())
                                                       .arg(area.height())));
        // To the right of the main window when the whole cascade of windows beside it, at
        // this one's width, fits there (which depends on the desktop's fonts and frames).
        const int right = m_form->frameGeometry().right() + 1 + Places::GapBeside;
        // QRect::right() is the last column inside: a frame over columns 0 to 799 gives 799, and
        // the 1 added leads to the first free column. The last window of the cascade stands
        // SideWindowCount - 1 steps further right than the first, so that much room is asked for
        // as well.
        if (!atRightEdge && right + placed.width() + Places::CascadeStep * (MainForm::SideWindowCount - 1) <=
                                area.x() + area.width())
            QVERIFY2(placed.left() > m_form->frameGeometry().right(), name);
        places.insert({placed.x(), placed.y()});
    }
    // Two editors at the same spot would add only one entry and leave 4. The number also ties the
    // test to the length of SideEditors: a new entry there needs a new number here.
    QCOMPARE(places.size(), 5);
}

QTEST_MAIN(TestEditorOpening)
#include "tst_EditorOpening.moc"
