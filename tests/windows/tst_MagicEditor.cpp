/*
 * Drives the magic editor window through its real widgets and checks both what it shows and what
 * bytes reach the state file. A test builds a byte image, writes it to a temporary file, opens the
 * window on it, clicks by object name, then compares the file on disk with an expected copy. The
 * character list and the twelve slot lists are separate state: picking a name changes nothing
 * shown until a read, and most tests work in that gap. Questions and warnings go to a message
 * recorder, whose answers must be queued before the click that raises them.
 */
#include "MagicEditor.h"
#include "RegionIndex.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Fixture;

namespace
{

// In the order of the character list. Row r belongs to character r + 1 in Region::magicSlotOffset,
// so row 5, Grendt, is character 6.
const QStringList Names{"Corra", "Lisle", "Brenna", "Talon", "Morrow", "Grendt", "Sybel"};

// A state file whose magic slots all hold spells with a row, distinct per character.
QByteArray magicState()
{
    // Steps of 3 over twelve slots span 33, less than 42, so no spell repeats within a character
    // either. Character 1 gets 5, 8, 11 up to 38; character 2 starts at 10. A slot written to the
    // wrong place or from the wrong character therefore changes a byte the tests compare.
    QByteArray bytes = patterned();
    for (int n = 1; n <= 7; ++n) {
        for (int i = 0; i < 12; ++i)
            putByte(bytes, Region::magicSlotOffset(n, i), (n * 5 + i * 3) % 42);
    }
    return bytes;
}

} // namespace

// Qt Test runs the private slots, feeding a test the rows of the function with the same name plus
// _data. init and cleanup surround each row, so a row starts with a new folder, recorder and
// window. Only m_document lives on between rows, and open() opens it again on the new file.
class TestMagicEditor final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opening();
    void readAndSaveEachCharacter_data();
    void readAndSaveEachCharacter();
    void savingForAnotherCharacterAsks_data();
    void savingForAnotherCharacterAsks();
    void readAsksAboutChangedSlots_data();
    void readAsksAboutChangedSlots();
    void saveWithoutChangeWritesNothing();
    void loadingAgainShowsTheFirstCharacter();
    void spellWithoutRow_data();
    void spellWithoutRow();
    void fileFailures_data();
    void fileFailures();

private:
    void open(const QByteArray &bytes);
    void click(const QString &button) const
    {
        // Widgets are looked up by object name, so renaming one in the window makes findChild
        // return null here. The click is a real mouse event on the button, so it takes the same
        // path as a user's.
        QTest::mouseClick(m_editor->findChild<QPushButton *>(button), Qt::LeftButton);
    }
    QComboBox *selector() const { return m_editor->findChild<QComboBox *>(QStringLiteral("cmbMagicToEdit")); }
    QComboBox *slot(int index) const
    {
        return m_editor->findChild<QComboBox *>(QStringLiteral("cmbMagic%1").arg(index));
    }
    QString caption() const { return m_editor->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(); }
    // The rows the twelve lists show.
    QList<int> shownSlots() const
    {
        // Row numbers equal spell bytes for 0 to 41, which lets this list be compared directly
        // with slotsInFile().
        QList<int> rows;
        for (int i = 0; i < 12; ++i)
            rows << slot(i)->currentIndex();
        return rows;
    }
    static QList<int> slotsInFile(const QByteArray &bytes, qint64 first)
    {
        // A character's slots are twelve neighbouring bytes starting at first, one spell per byte.
        QList<int> values;
        for (int i = 0; i < 12; ++i)
            values << byteAt(bytes, first + i);
        return values;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MessageRecorder> m_messages;
    StateDocument m_document;
    std::unique_ptr<MagicEditor> m_editor;
    QString m_path;
};

void TestMagicEditor::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages = std::make_unique<MessageRecorder>();
}

void TestMagicEditor::cleanup()
{
    // The window goes before the recorder and the folder, so both still exist while it is being
    // destroyed. After a test that released the window, this reset does nothing.
    m_editor.reset();
    m_messages.reset();
    m_dir.reset();
}

void TestMagicEditor::open(const QByteArray &bytes)
{
    // The file has to exist before the document is opened, and the document before the window that
    // works on it. Waiting until the window is exposed gives the layout its final geometry and
    // lets mouse clicks land.
    m_path = write(*m_dir, QStringLiteral("state.zs1"), bytes);
    QVERIFY(openDocument(m_document, m_path));
    m_editor = std::make_unique<MagicEditor>(m_document, nullptr);
    QVERIFY(m_editor->readFromState());
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestMagicEditor::opening()
{
    QByteArray bytes = magicState();
    // Corra's first and last slots, 6662 and 6662 + 11, take the lowest and highest spell with a
    // row, so both ends of the list are covered.
    putByte(bytes, 6662, 0);
    putByte(bytes, 6673, 41);
    open(bytes);

    QCOMPARE(shownTitle(&*m_editor), QStringLiteral("Magic Editor"));
    QCOMPARE(m_editor->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Edit Who's Magic?"));
    QCOMPARE(withoutMnemonic(m_editor->findChild<QPushButton *>(QStringLiteral("ReadIt"))->text()),
             QStringLiteral("Read"));
    QCOMPARE(withoutMnemonic(m_editor->findChild<QPushButton *>(QStringLiteral("Command1"))->text()),
             QStringLiteral("Save to State"));
    QVERIFY(!selector()->isEditable());
    QCOMPARE(selector()->accessibleName(), QStringLiteral("Edit Who's Magic?"));
    QStringList rows;
    for (int row = 0; row < selector()->count(); ++row)
        rows << selector()->itemText(row);
    QCOMPARE(rows, Names);

    QCOMPARE(selector()->currentText(), QStringLiteral("Corra"));
    QCOMPARE(caption(), QStringLiteral("Editing Corra's Magic"));
    QCOMPARE(shownSlots(), slotsInFile(bytes, 6662));
    QCOMPARE(slot(0)->currentText(), QStringLiteral("None"));

    // A set drops duplicates, so 42 names left from 42 rows means no two spells share a name.
    QSet<QString> spellNames;
    for (int row = 0; row < slot(0)->count(); ++row)
        spellNames << slot(0)->itemText(row);
    QCOMPARE(slot(0)->count(), 42);
    QCOMPARE(spellNames.size(), 42);
    for (int i = 0; i < 12; ++i) {
        // The index follows the 2 directly: slot 0 has Label20 and slot 11 has Label211. The
        // visible text counts from 1.
        auto *label = m_editor->findChild<QLabel *>(QStringLiteral("Label2%1").arg(i));
        QCOMPARE(label->text(), QStringLiteral("Slot %1").arg(i + 1));
        QCOMPARE(slot(i)->accessibleName(), label->text());
        QVERIFY(!slot(i)->isEditable());
        QCOMPARE(slot(i)->count(), 42);
        // Label above its list; even indexes on the left, rows top to bottom.
        QVERIFY(label->geometry().bottom() <= slot(i)->geometry().top());
        if (i % 2 == 1)
            QVERIFY(slot(i - 1)->geometry().right() < slot(i)->geometry().left());
        if (i >= 2)
            QVERIFY(slot(i - 2)->geometry().bottom() < slot(i)->geometry().top());
    }
}

void TestMagicEditor::readAndSaveEachCharacter_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<qint64>("first");

    // Written out as numbers rather than taken from Region, so a wrong offset there cannot hide
    // itself. Characters are 69 bytes apart: row 5 is 6662 + 5 * 69 = 7007.
    const qint64 firstSlots[7] = {6662, 6731, 6800, 6869, 6938, 7007, 7076};
    for (int row = 0; row < 7; ++row)
        QTest::newRow(qPrintable(Names[row])) << row << firstSlots[row];
}

void TestMagicEditor::readAndSaveEachCharacter()
{
    QFETCH(int, row);
    QFETCH(qint64, first);

    const QByteArray bytes = magicState();
    open(bytes);
    selector()->setCurrentIndex(row);
    click(QStringLiteral("ReadIt"));
    QCOMPARE(shownSlots(), slotsInFile(bytes, first));
    QCOMPARE(caption(), QStringLiteral("Editing %1's Magic").arg(Names[row]));

    // The same spell may stand in several slots.
    slot(0)->setCurrentIndex(17);
    slot(11)->setCurrentIndex(17);
    click(QStringLiteral("Command1"));

    // Neither slot held 17 for any character, so both edits are real changes. Starting from a copy
    // of the whole file also proves that bytes outside the two slots stay as they were.
    QByteArray expected = bytes;
    putByte(expected, first, 17);
    putByte(expected, first + 11, 17);
    QCOMPARE(differences(expected, read(m_path)), std::vector<qint64>{});
    QVERIFY(m_messages->messages.empty());
}

void TestMagicEditor::readAsksAboutChangedSlots_data()
{
    // The number is the position of the button to press in the recorded question, counted from 0.
    QTest::addColumn<int>("answer"); // Save, Discard, Cancel
    QTest::newRow("Save") << 0;
    QTest::newRow("Discard") << 1;
    QTest::newRow("Cancel") << 2;
}

void TestMagicEditor::readAsksAboutChangedSlots()
{
    QFETCH(int, answer);
    const QByteArray bytes = magicState();
    open(bytes);
    slot(2)->setCurrentIndex(33);
    QVERIFY(m_editor->isWindowModified());

    // Choosing a name alone must not load anything; the click on Read is what raises the question.
    selector()->setCurrentIndex(5);
    m_messages->answers = {answer};
    click(QStringLiteral("ReadIt"));
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QCOMPARE(m_messages->messages[0].buttons.size(), 3);
    // Grendt is chosen, but the question's Save writes the slots where they were read:
    // Corra's.
    QCOMPARE(m_messages->messages[0].text, QStringLiteral("The Magic Editor (Corra's spells) holds unsaved "
                                                          "values. Save them into the state file first?"));

    // Corra's slot index 2 lies at 6662 + 2 = 6664. Discard and Cancel leave the file untouched.
    QByteArray expected = bytes;
    if (answer == 0)
        putByte(expected, 6664, 33);
    COMPARE_BYTES(read(m_path), expected);
    QCOMPARE(caption(), answer == 2 ? QStringLiteral("Editing Corra's Magic")
                                    : QStringLiteral("Editing Grendt's Magic"));
    if (answer != 2)
        QCOMPARE(shownSlots(), slotsInFile(bytes, 7007));
    // Grendt's own spell in this slot is (30 + 6) % 42 = 36, so 33 can remain only if the read was
    // cancelled.
    QCOMPARE(slot(2)->currentIndex() == 33, answer == 2);
    QCOMPARE(m_editor->isWindowModified(), answer == 2);
}

void TestMagicEditor::savingForAnotherCharacterAsks_data()
{
    QTest::addColumn<bool>("closing"); // the Save of the question on closing the window
    QTest::addColumn<int>("answer");
    // Both routes must end in the same question, so the three answers run once for each, six rows
    // in all.
    for (const bool closing : {false, true}) {
        const char *route = closing ? "closing, Save" : "Save to State";
        QTest::addRow("%s, Write into Lisle's", route) << closing << 0;
        QTest::addRow("%s, Read Lisle's Instead", route) << closing << 1;
        QTest::addRow("%s, Cancel", route) << closing << 2;
    }
}

// The slots show Corra's spells while the list names Lisle: "Save to State" asks
// first, naming both, and only "Write into Lisle's" writes, exactly the slots shown.
void TestMagicEditor::savingForAnotherCharacterAsks()
{
    QFETCH(bool, closing);
    QFETCH(int, answer);
    const QByteArray bytes = magicState();
    open(bytes);
    selector()->setCurrentIndex(1);
    QCOMPARE(caption(), QStringLiteral("Editing Corra's Magic"));
    slot(3)->setCurrentIndex(40);
    // Taken after the edit, so it holds Corra's spells with 40 in slot index 3. These are the
    // values that must land in Lisle's slots.
    const QList<int> shown = shownSlots();

    if (closing) {
        m_messages->answers = {0, answer}; // Save, then the answer
        m_editor->close();
    } else {
        m_messages->answers = {answer};
        click(QStringLiteral("Command1"));
    }
    // Closing raises the unsaved-values question first and then this one, so the question under
    // test is the last message.
    QCOMPARE(m_messages->messages.size(), size_t(closing ? 2 : 1));
    const ShownMessage &question = m_messages->messages.back();
    QCOMPARE(question.title, QStringLiteral("Whose Spells? — Lumenward"));
    QCOMPARE(withoutMnemonics(question.buttons),
             (QStringList{QStringLiteral("Write into Lisle's"), QStringLiteral("Read Lisle's Instead"),
                          QStringLiteral("Cancel")}));
    QVERIFY2(question.text.contains(QStringLiteral("Corra's spells")) &&
                 question.text.contains(QStringLiteral("names Lisle")),
             qPrintable(question.text));

    // Corra's own bytes stay unchanged in all cases: her edited slot is written only into Lisle's
    // block, or not at all.
    QByteArray expected = bytes;
    if (answer == 0) {
        for (int i = 0; i < 12; ++i)
            putByte(expected, Region::magicSlotOffset(2, i), shown[i]);
    }
    COMPARE_BYTES(read(m_path), expected);
    // Closing goes ahead only once the slots shown are saved.
    if (closing && answer == 0) {
        // Closed, the window deletes itself.
        QVERIFY(!m_editor->isVisible());
        // The pointer must give up ownership here, or cleanup() would delete the window a second
        // time. QPointer turns null once the object is gone, and QTRY_VERIFY keeps the event loop
        // running until then.
        const QPointer<MagicEditor> closed = m_editor.release();
        QTRY_VERIFY(closed.isNull());
        return;
    }
    // Reached by the button route with any answer, and by closing when the answer was not to
    // write. After writing, the window counts as showing Lisle's spells; after reading instead,
    // Corra's edit is gone; after Cancel, it is all still pending.
    QVERIFY(m_editor->isVisible());
    QCOMPARE(caption(),
             answer == 2 ? QStringLiteral("Editing Corra's Magic") : QStringLiteral("Editing Lisle's Magic"));
    QCOMPARE(shownSlots(), answer == 1 ? slotsInFile(bytes, 6731) : shown);
    QCOMPARE(m_editor->isWindowModified(), answer == 2);
}

void TestMagicEditor::saveWithoutChangeWritesNothing()
{
    const QByteArray bytes = magicState();
    open(bytes);
    selector()->setCurrentIndex(3);
    click(QStringLiteral("ReadIt"));

    // Another program overwrites Talon's slots: a save with nothing changed writes
    // nothing.
    QByteArray changed = bytes;
    // Talon's twelve slots, 6869 to 6869 + 11. The window still shows the old values, 20 in the
    // first slot, so writing them back would show up as a difference.
    for (qint64 offset = 6869; offset <= 6880; ++offset)
        putByte(changed, offset, 0);
    write(*m_dir, QStringLiteral("state.zs1"), changed);
    click(QStringLiteral("Command1"));
    COMPARE_BYTES(read(m_path), changed);
    QVERIFY(m_messages->messages.empty());

    // With slot 1 changed, the save asks first, and on "Save My Changes" writes that
    // slot alone; the other lists then show what the other program left.
    slot(0)->setCurrentIndex(41);
    m_messages->answers = {0};
    click(QStringLiteral("Command1"));
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QCOMPARE(withoutMnemonic(m_messages->messages[0].buttons.front()), QStringLiteral("Save My Changes"));
    QByteArray expected = changed;
    putByte(expected, 6869, 41);
    COMPARE_BYTES(read(m_path), expected);
    QCOMPARE(slot(0)->currentIndex(), 41);
    // This list showed 20 + 15 = 35 before, so 0 proves that the save took the other program's
    // value into the window.
    QCOMPARE(slot(5)->currentIndex(), 0);
    QVERIFY(!m_editor->isWindowModified());
}

void TestMagicEditor::loadingAgainShowsTheFirstCharacter()
{
    const QByteArray bytes = magicState();
    open(bytes);
    selector()->setCurrentIndex(4);
    click(QStringLiteral("ReadIt"));
    QCOMPARE(caption(), QStringLiteral("Editing Morrow's Magic"));

    // A fresh load names the character whose slots it shows.
    QVERIFY(m_editor->readFromState());
    QCOMPARE(selector()->currentIndex(), 0);
    QCOMPARE(caption(), QStringLiteral("Editing Corra's Magic"));
    // Morrow's first spell is 25 and Corra's is 5, so leftover lists would be noticed.
    QCOMPARE(shownSlots(), slotsInFile(bytes, 6662));
}

void TestMagicEditor::spellWithoutRow_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("written");

    // A chosen value of -1 means the list is left alone. The saved byte must then be the stored
    // one, not the row number of the extra entry or a value cut to the known range.
    QTest::newRow("42 kept") << 42 << -1 << 42;
    QTest::newRow("255 kept") << 255 << -1 << 255;
    QTest::newRow("42 replaced by None") << 42 << 0 << 0;
}

void TestMagicEditor::spellWithoutRow()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(int, written);

    QByteArray bytes = magicState();
    // Character 6 is Grendt, list row 5 below. The byte replaces (30 + 21) % 42 = 9.
    putByte(bytes, Region::magicSlotOffset(6, 7), stored);
    open(bytes);
    selector()->setCurrentIndex(5);
    click(QStringLiteral("ReadIt"));
    // A spell the list has no row for shows as one extra row, chosen.
    QCOMPARE(slot(7)->currentText(), QStringLiteral("Unknown (%1)").arg(stored));
    if (chosen >= 0)
        slot(7)->setCurrentIndex(chosen);
    click(QStringLiteral("Command1"));
    QByteArray expected = bytes;
    putByte(expected, Region::magicSlotOffset(6, 7), written);
    QCOMPARE(differences(expected, read(m_path)), std::vector<qint64>{});
}

void TestMagicEditor::fileFailures_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("deleted");

    // Too short: one byte short of Lisle's slot 12.
    QTest::newRow("Read on a file too short") << QStringLiteral("ReadIt") << false;
    QTest::newRow("Save on a deleted file") << QStringLiteral("Command1") << true;
}

void TestMagicEditor::fileFailures()
{
    QFETCH(QString, button);
    QFETCH(bool, deleted);

    const QByteArray bytes = magicState();
    open(bytes);
    slot(3)->setCurrentIndex(40);
    const QList<int> shown = shownSlots();
    selector()->setCurrentIndex(1);
    // The file is damaged only after the window has loaded it, so the failure comes from the click
    // and not from opening. Lisle's slots run from 6731 to 6742, and keeping 6742 bytes ends the
    // file at offset 6741.
    if (deleted)
        QVERIFY(QFile::remove(m_path));
    else
        write(*m_dir, QStringLiteral("state.zs1"), bytes.left(6742));

    // Read first asks about the changed slot: given up, the read then fails. Save first
    // asks whose spells to write: written into Lisle's, the save then fails.
    const bool reading = button == u"ReadIt";
    m_messages->answers = {reading ? 1 : 0};
    click(button);

    QCOMPARE(m_messages->messages.size(), size_t(2));
    QCOMPARE(m_messages->messages.back().icon, QMessageBox::Warning);
    QVERIFY2(m_messages->messages.back().text.contains(m_path), qPrintable(m_messages->messages.back().text));
    QVERIFY(m_editor->isVisible());
    // Even with the edit given up in the question, a failed read must leave it in place: the lists
    // change only once new values have been read. The caption likewise stays with Corra while the
    // list keeps naming Lisle.
    QCOMPARE(shownSlots(), shown);
    QCOMPARE(selector()->currentIndex(), 1);
    QCOMPARE(caption(), QStringLiteral("Editing Corra's Magic"));
    // A failed click must not alter the file. For the deleted one the comparison is with no bytes,
    // so a save that created it again with content would fail here.
    QCOMPARE(differences(deleted ? QByteArray() : bytes.left(6742), read(m_path)), std::vector<qint64>{});
}

// Supplies main() with an application object, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMagicEditor)
#include "tst_MagicEditor.moc"
