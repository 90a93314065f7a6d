/*
 * Checks the Party Editor window against a state file in a temporary folder: bytes for party slots
 * and enabled markers go into the file, show up in the window's lists and check boxes, and are
 * compared with the file again after a save. A test alters the bytes of patterned(), hands them to
 * open(), which loads m_document and puts a new window on it, then changes controls and calls
 * save(). The helpers save(), member() and enabled() look inside m_editor, so open() has to come
 * first. Questions and warnings raised by a save end up in m_messages.
 */
#include "PartyEditor.h"
#include "RegionIndex.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Fixture;

// The tests hold the window to these rules: a slot byte from 1 to 7 shows row byte - 1, both 0 and
// 8 show Empty in row 7, and 9 or 255 shows an extra row 8. A marker ticks its box when it equals
// the character's own number, not merely when it is nonzero. Bytes behind untouched controls stay
// as they were.
class TestPartyEditor final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void window();
    void slotShownAndWritten_data();
    void slotShownAndWritten();
    void markerShownAndWritten_data();
    void markerShownAndWritten();
    void saveWithoutChangeWritesNothing();
    void choicesAreWritten();
    void saveReadsTheFileAgain();
    void fileFailures_data();
    void fileFailures();

private:
    // Writes bytes to the state file and opens an editor on it.
    void open(const QByteArray &bytes);
    // Saves through a click on the button, so the button's connection is tested along with the
    // writing.
    void save() const
    {
        QTest::mouseClick(m_editor->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    }
    QComboBox *member(int index) const
    {
        return m_editor->findChild<QComboBox *>(QStringLiteral("cmbPartyMember%1").arg(index));
    }
    // The index counts from 0 while marker numbers count from 1: the box for marker n is enabled(n
    // - 1).
    QCheckBox *enabled(int index) const
    {
        return m_editor->findChild<QCheckBox *>(QStringLiteral("EnabledCharas%1").arg(index));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MessageRecorder> m_messages;
    // Not renewed in init(); each open() loads it from the newly written file. It is declared
    // before m_editor, so it also outlives the window when the test object is destroyed.
    StateDocument m_document;
    std::unique_ptr<PartyEditor> m_editor;
    QString m_path;
};

void TestPartyEditor::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages = std::make_unique<MessageRecorder>();
}

// The window goes first, while the message recorder and the folder with its file still exist.
void TestPartyEditor::cleanup()
{
    m_editor.reset();
    m_messages.reset();
    m_dir.reset();
}

// May be called several times in one test: the file is overwritten, the same document is loaded
// again and the earlier window is replaced. The window has no parent, so m_editor alone owns it.
void TestPartyEditor::open(const QByteArray &bytes)
{
    m_path = write(*m_dir, QStringLiteral("state.zs1"), bytes);
    QVERIFY(openDocument(m_document, m_path));
    m_editor = std::make_unique<PartyEditor>(m_document, nullptr);
    QVERIFY(m_editor->readFromState());
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
}

void TestPartyEditor::window()
{
    open(patterned());
    QCOMPARE(shownTitle(&*m_editor), QStringLiteral("Party Editor"));
    QCOMPARE(m_editor->findChild<QGroupBox *>(QStringLiteral("Frame29"))->title(), QStringLiteral("Party"));
    QCOMPARE(m_editor->findChild<QGroupBox *>(QStringLiteral("Frame30"))->title(),
             QStringLiteral("Enabled Characters"));
    QCOMPARE(withoutMnemonic(m_editor->findChild<QPushButton *>(QStringLiteral("Command1"))->text()),
             QStringLiteral("Save to State"));
    const QStringList rows{"Corra", "Lisle", "Brenna", "Talon", "Morrow", "Grendt", "Sybel", "Empty"};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(m_editor->findChild<QLabel *>(QStringLiteral("Label7%1").arg(k))->text(),
                 QStringLiteral("Party Member %1").arg(k + 1));
        QCOMPARE(member(k)->accessibleName(), QStringLiteral("Party Member %1").arg(k + 1));
        QVERIFY(!member(k)->isEditable());
        QStringList shown;
        // The whole list is compared, so an extra "Unknown" row would fail here; the pattern's
        // slot bytes must therefore be ones that have a row.
        for (int row = 0; row < member(k)->count(); ++row)
            shown << member(k)->itemText(row);
        QCOMPARE(shown, rows);
    }
    // Stops before the eighth entry, because Empty is a choice for a slot but not a character to
    // enable.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(enabled(i)->text(), rows[i]);
    QVERIFY(m_editor->findChild<QGroupBox *>(QStringLiteral("Frame29"))->geometry().right() <
            m_editor->findChild<QGroupBox *>(QStringLiteral("Frame30"))->geometry().left());
}

// In each row written equals stored, because the test saves without touching a list. The 8 matters
// most: it shows as Empty, yet must not be turned into the 0 that choosing Empty writes.
void TestPartyEditor::slotShownAndWritten_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("written");

    QTest::newRow("0 is Empty") << 0 << 7 << 0;
    QTest::newRow("8 is Empty and stays 8 untouched") << 8 << 7 << 8;
    QTest::newRow("1 is Corra") << 1 << 0 << 1;
    QTest::newRow("3 is Brenna") << 3 << 2 << 3;
    QTest::newRow("7 is Sybel") << 7 << 6 << 7;
    // No row for these: the extra row "Unknown (N)" (row 8) is chosen, and the byte
    // stays as it is.
    QTest::newRow("9 has no row") << 9 << 8 << 9;
    QTest::newRow("255 has no row") << 255 << 8 << 255;
}

void TestPartyEditor::slotShownAndWritten()
{
    QFETCH(int, stored);
    QFETCH(int, row);
    QFETCH(int, written);

    // Each slot gets a fresh file and window, so a value is tried in one slot at a time and an
    // offset mixed up between slots shows.
    for (int k = 0; k < 4; ++k) {
        QByteArray bytes = patterned();
        putByte(bytes, Region::partySlotOffset(k), stored);
        open(bytes);
        QCOMPARE(member(k)->currentIndex(), row);
        if (row == 8)
            QCOMPARE(member(k)->currentText(), QStringLiteral("Unknown (%1)").arg(stored));
        save();
        QCOMPARE(byteAt(read(m_path), Region::partySlotOffset(k)), written);
        // The save must not move the selection either; a stored 9 still shows row 8 afterwards.
        QCOMPARE(member(k)->currentIndex(), row);
    }
    QVERIFY(m_messages->messages.empty());
}

// The pairs tell "equals its own number" from "is not 0": for Sybel, 7 ticks the box and 1 does
// not, and the 1 is still there after the save.
void TestPartyEditor::markerShownAndWritten_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("written");

    QTest::newRow("Corra enabled") << 1 << 1 << true << 1;
    QTest::newRow("Corra not enabled") << 1 << 0 << false << 0;
    // Untouched, a stray marker stays as the game left it.
    QTest::newRow("Lisle holding 3") << 2 << 3 << false << 3;
    QTest::newRow("Sybel enabled") << 7 << 7 << true << 7;
    QTest::newRow("Sybel holding 1") << 7 << 1 << false << 1;
    QTest::newRow("Talon holding 255") << 4 << 255 << false << 255;
}

void TestPartyEditor::markerShownAndWritten()
{
    QFETCH(int, n);
    QFETCH(int, stored);
    QFETCH(bool, ticked);
    QFETCH(int, written);

    QByteArray bytes = patterned();
    putByte(bytes, Region::enabledMarkerOffset(n), stored);
    open(bytes);
    QCOMPARE(enabled(n - 1)->isChecked(), ticked);
    save();
    QCOMPARE(byteAt(read(m_path), Region::enabledMarkerOffset(n)), written);
}

void TestPartyEditor::saveWithoutChangeWritesNothing()
{
    QByteArray bytes = patterned();
    // The offsets below are written out as numbers, so this test does not lean on RegionIndex.h.
    // The values mix ordinary bytes with odd ones: 8 and 200 in slots, and 9 in marker 5, at 6629
    // + 69 * 4 = 6905.
    const int slotBytes[4] = {0, 8, 3, 200};
    for (int k = 0; k < 4; ++k)
        putByte(bytes, 6625 + k, slotBytes[k]);
    const int markers[7] = {1, 0, 3, 4, 9, 6, 0};
    for (int n = 1; n <= 7; ++n)
        putByte(bytes, 6629 + 69 * (n - 1), markers[n - 1]);
    open(bytes);

    // Equal bytes alone could not tell a rewrite from no write at all, so the time of the last
    // change is compared too.
    const QDateTime modified = QFileInfo(m_path).lastModified();
    save();

    // Neither the 8 in a slot nor a marker holding neither 0 nor its number changes.
    COMPARE_BYTES(read(m_path), bytes);
    QCOMPARE(QFileInfo(m_path).lastModified(), modified);
    QVERIFY(m_messages->messages.empty());
}

void TestPartyEditor::choicesAreWritten()
{
    QByteArray bytes = patterned();
    const int slotBytes[4] = {3, 2, 9, 1};
    for (int k = 0; k < 4; ++k)
        putByte(bytes, Region::partySlotOffset(k), slotBytes[k]);
    // Odd numbers start enabled and even ones not: the markers hold 1, 0, 3, 0, 5, 0, 7. That
    // gives one box to switch off and one to switch on.
    for (int n = 1; n <= 7; ++n)
        putByte(bytes, Region::enabledMarkerOffset(n), n % 2 == 1 ? n : 0);
    open(bytes);
    QCOMPARE(member(0)->currentText(), QStringLiteral("Brenna"));

    member(0)->setCurrentIndex(6); // Sybel
    member(1)->setCurrentIndex(7); // Empty
    member(2)->setCurrentIndex(6); // a slot without a row gets Sybel too
    enabled(0)->click();           // Corra off
    enabled(1)->click();           // Lisle on
    save();

    const QByteArray after = read(m_path);
    QCOMPARE(byteAt(after, Region::partySlotOffset(0)), 7);
    QCOMPARE(byteAt(after, Region::partySlotOffset(1)), 0);
    QCOMPARE(byteAt(after, Region::partySlotOffset(2)), 7);
    QCOMPARE(byteAt(after, Region::partySlotOffset(3)), 1);
    QCOMPARE(byteAt(after, Region::enabledMarkerOffset(1)), 0);
    QCOMPARE(byteAt(after, Region::enabledMarkerOffset(2)), 2);
    QCOMPARE(byteAt(after, Region::enabledMarkerOffset(3)), 3);
    // The list of changed offsets is exact and in ascending order, slots before markers. It proves
    // that the fourth slot, the other five markers and the rest of the file were left alone.
    QCOMPARE(differences(bytes, after),
             (std::vector<qint64>{Region::partySlotOffset(0), Region::partySlotOffset(1),
                                  Region::partySlotOffset(2), Region::enabledMarkerOffset(1),
                                  Region::enabledMarkerOffset(2)}));
}

void TestPartyEditor::saveReadsTheFileAgain()
{
    QByteArray bytes = patterned();
    putByte(bytes, Region::partySlotOffset(0), 8);
    putByte(bytes, Region::partySlotOffset(3), 9);
    open(bytes);
    QCOMPARE(member(0)->currentText(), QStringLiteral("Empty"));
    QCOMPARE(member(3)->currentText(), QStringLiteral("Unknown (9)"));

    // Another program puts Talon into the slot this window shows without a row. A save
    // of the user's choice for slot 1 asks first; "Save My Changes" writes that slot,
    // leaves the other program's byte, and the window then shows what the file holds.
    QByteArray changed = read(m_path);
    putByte(changed, Region::partySlotOffset(3), 4);
    write(*m_dir, QStringLiteral("state.zs1"), changed);
    member(0)->setCurrentIndex(1);

    // The answer has to be queued before the click, because the question is raised and answered
    // within save().
    m_messages->answers = {0};
    save();
    QCOMPARE(m_messages->messages.size(), size_t(1));
    const QByteArray after = read(m_path);
    QCOMPARE(byteAt(after, Region::partySlotOffset(0)), 2);
    QCOMPARE(byteAt(after, Region::partySlotOffset(3)), 4);
    QCOMPARE(member(0)->currentText(), QStringLiteral("Lisle"));
    QCOMPARE(member(3)->currentText(), QStringLiteral("Talon"));
}

// The names are matched as text in fileFailures(). "fails on the first write" has no branch of its
// own and takes the last one, as would a new name added here without a branch.
void TestPartyEditor::fileFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("deleted") << QStringLiteral("deleted");
    QTest::newRow("too short") << QStringLiteral("too short");
    QTest::newRow("refuses writing") << QStringLiteral("refuses writing");
    QTest::newRow("fails on the first write") << QStringLiteral("fails on the first write");
}

void TestPartyEditor::fileFailures()
{
    QFETCH(QString, failure);

    QByteArray bytes = patterned();
    putByte(bytes, Region::partySlotOffset(0), 3);
    open(bytes);
    member(0)->setCurrentIndex(6);
    // Flipped from whatever the pattern holds, so there is an unsaved tick to lose as well as an
    // unsaved list choice.
    enabled(2)->setChecked(!enabled(2)->isChecked());
    const bool thirdTicked = enabled(2)->isChecked();

    // Declared outside the branches so that the failing device is still in place when save() runs.
    std::unique_ptr<ScopedFailingDevice> device;
    QByteArray expectedFile = bytes;
    if (failure == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(m_path));
        // The file is expected to read as empty afterwards, so a save that created it again with
        // content would fail.
        expectedFile.clear();
    } else if (failure == QLatin1String("too short")) {
        // One byte short of Sybel's marker, the highest byte of the pass.
        expectedFile = bytes.left(7043);
        write(*m_dir, QStringLiteral("state.zs1"), expectedFile);
    } else {
        device = std::make_unique<ScopedFailingDevice>(failure == QLatin1String("refuses writing"), 0);
    }

    save();

    // A failed save gives exactly one warning naming the file, keeps the window open with the
    // user's choices in it, and leaves the file's bytes unchanged.
    QCOMPARE(m_messages->messages.size(), size_t(1));
    QCOMPARE(m_messages->messages.front().icon, QMessageBox::Warning);
    QVERIFY2(m_messages->messages.front().text.contains(m_path),
             qPrintable(m_messages->messages.front().text));
    QVERIFY(m_editor->isVisible());
    QCOMPARE(member(0)->currentText(), QStringLiteral("Sybel"));
    QCOMPARE(enabled(2)->isChecked(), thirdTicked);
    QCOMPARE(differences(expectedFile, read(m_path)), std::vector<qint64>{});
}

QTEST_MAIN(TestPartyEditor)
#include "tst_PartyEditor.moc"
