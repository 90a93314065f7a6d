/*
 * Checks that character fields travel from a save state into a table and back without disturbing
 * other bytes. The round-trip tests write a patterned file, load it with readCharacterTable,
 * change the table or the file, save with writeCharacterTable and compare the whole file with an
 * expected copy built by hand. The failure tests put a refusing device, an interrupted one or an
 * operating system lock under the save, then check both the error text and the bytes left behind.
 */
#include "CharacterTable.h"
#include "RegionIndex.h"
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <unistd.h>

using namespace Fixture;

namespace
{

// The index of a field in the character table, by key.
int fieldIndex(std::string_view key)
{
    // The index found here also serves a record's values, which run parallel to CharacterFields. A
    // mistyped key ends the run at qFatal, so no test goes on with a wrong index.
    for (int i = 0; i < CharacterFieldCount; ++i) {
        if (CharacterFields[i].key == key)
            return i;
    }
    qFatal("unknown key");
}

// Absolute file offset of a field, with n counted from 1. Blocks lie 69 bytes apart: HP is at 6630
// for character 1 and at 6699 for character 2.
qint64 fieldOffset(int n, std::string_view key)
{
    return Region::characterBlockOffset(n) + CharacterFields[fieldIndex(key)].offsetInBlock;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data supplies the
// rows for the slot of the same name without that ending.
class TestSaveStateFile final : public QObject
{
    Q_OBJECT
private slots:
    void layoutMatchesTheStateFile();
    void wordValues_data();
    void wordValues();
    void loadThenSaveLeavesFileIdentical();
    void oneChangedFieldChangesOnlyItsBytes_data();
    void oneChangedFieldChangesOnlyItsBytes();
    void saveRestoresFieldsAndKeepsOthersGaps();
    void badFiles_data();
    void badFiles();
    void failureInTheMiddleOfAWritePass();
    void fileTheSystemRefusesToWrite();
    void recordRefusesIndexOutsideOneToSeven();

private:
    // Shared by the tests of one run, so each uses a file name of its own. badFiles makes a
    // separate directory instead, because its rows need bad.zst to be absent at the start.
    QTemporaryDir m_dir;
};

void TestSaveStateFile::layoutMatchesTheStateFile()
{
    // Places named by the game's layout: character 2's HP, character 7's armour level,
    // the odd offsets of the experience, attack and defence fields.
    QCOMPARE(fieldOffset(1, "HP"), 6630);
    QCOMPARE(fieldOffset(2, "HP"), 6699);
    QCOMPARE(fieldOffset(1, "EXPTOGO"), 6639);
    QCOMPARE(fieldOffset(1, "ATTACK"), 6641);
    QCOMPARE(fieldOffset(1, "DEFENCE"), 6643);
    QCOMPARE(fieldOffset(1, "WEAPONLEVEL"), 6652);
    // Six blocks after character 1, HP is at 6630 + 6 * 69 = 7044, and the armour level lies 27
    // bytes further on.
    QCOMPARE(fieldOffset(7, "ARMOURLEVEL"), 7071);
    const auto places = characterPassFields();
    // The last place is the single byte at 7071, so a file needs 7071 + 1 bytes.
    QCOMPARE(SaveStateFile::requiredLength(places), 7072);
    int words = 0;
    for (const FieldAt &place : places)
        words += place.width == Width::Word;
    // Seven characters with 7 words and 8 single bytes each give 49 and 56, together 105 places.
    QCOMPARE(words, 49);
    QCOMPARE(places.size() - size_t(words), size_t(56));
}

void TestSaveStateFile::wordValues_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("value");
    // Words are stored low byte first and read as signed 16-bit numbers: 10 27 is 0x2710 = 10000,
    // while 00 80 is 0x8000, which reads as 32768 - 65536 = -32768.
    QTest::newRow("FF FF") << 0xFF << 0xFF << -1;
    QTest::newRow("10 27") << 0x10 << 0x27 << 10000;
    QTest::newRow("00 80") << 0x00 << 0x80 << -32768;
    QTest::newRow("FF 7F") << 0xFF << 0x7F << 32767;
}

void TestSaveStateFile::wordValues()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, value);
    // The shortest length that is accepted, so nothing follows the last field.
    QByteArray bytes = patterned(7072);
    putByte(bytes, fieldOffset(3, "MAXMP"), low);
    putByte(bytes, fieldOffset(3, "MAXMP") + 1, high);
    const QString path = write(m_dir, QStringLiteral("word.zst"), bytes);

    SaveStateFile file(path);
    std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY2(table, qPrintable(file.errorString()));
    QCOMPARE(table->record(3).field("MAXMP"), value);
    QVERIFY(writeCharacterTable(file, *table));
    QCOMPARE(read(path), bytes);
}

void TestSaveStateFile::loadThenSaveLeavesFileIdentical()
{
    const QByteArray bytes = patterned();
    const QString path = write(m_dir, QStringLiteral("identity.zs1"), bytes);
    SaveStateFile file(path);
    const std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY(table);
    for (int n = 1; n <= Region::CharacterCount; ++n) {
        for (int i = 0; i < CharacterFieldCount; ++i) {
            const CharacterField &field = CharacterFields[i];
            const qint64 at = Region::characterBlockOffset(n) + field.offsetInBlock;
            // The expected value is taken straight from the bytes by the field's width, so it does
            // not depend on the reader being tested.
            QCOMPARE(table->record(n).values[i],
                     field.width == Width::Byte ? byteAt(bytes, at) : wordAt(bytes, at));
        }
    }
    QVERIFY(writeCharacterTable(file, *table));
    QCOMPARE(read(path), bytes);
}

void TestSaveStateFile::oneChangedFieldChangesOnlyItsBytes_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    // The rows pick places where a wrong width or offset would spill into a neighbour, such as the
    // byte LEVEL next to the word EXPTOGO, or the very last byte of the blocks.
    QTest::newRow("LEVEL beside EXPTOGO") << 1 << "LEVEL" << 77;
    QTest::newRow("EXPTOGO beside LEVEL") << 1 << "EXPTOGO" << -2;
    QTest::newRow("ATTACK at odd offset") << 4 << "ATTACK" << 0x1234;
    QTest::newRow("DEFENCE at odd offset") << 5 << "DEFENCE" << -300;
    QTest::newRow("last byte of the blocks") << 7 << "ARMOURLEVEL" << 3;
    QTest::newRow("HP of character 2") << 2 << "HP" << 999;
}

void TestSaveStateFile::oneChangedFieldChangesOnlyItsBytes()
{
    QFETCH(int, character);
    QFETCH(QString, key);
    QFETCH(int, value);
    const QByteArray bytes = patterned();
    const QString path = write(m_dir, QStringLiteral("one.zs2"), bytes);
    SaveStateFile file(path);
    std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY(table);
    const int index = fieldIndex(key.toStdString());
    // The field's width takes effect at the save: -300 is 0xFED4 as a word and lands in the file
    // as D4 FE.
    table->record(character).values[index] = value;
    QVERIFY(writeCharacterTable(file, *table));

    QByteArray expected = bytes;
    const qint64 at = fieldOffset(character, key.toStdString());
    if (CharacterFields[index].width == Width::Byte)
        putByte(expected, at, value);
    else
        putWord(expected, at, value);
    const QByteArray after = read(path);
    // The count comes out right only if the new value differs from the pattern in each byte of the
    // field, so a new row has to choose its value accordingly.
    QCOMPARE(differences(bytes, after).size(), size_t(CharacterFields[index].width == Width::Byte ? 1 : 2));
    QCOMPARE(after, expected);
}

void TestSaveStateFile::saveRestoresFieldsAndKeepsOthersGaps()
{
    const QByteArray bytes = patterned();
    const QString path = write(m_dir, QStringLiteral("other.zs3"), bytes);
    SaveStateFile file(path);
    const std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY(table);

    // Another program writes into a gap byte, a field and a byte outside the blocks.
    QByteArray changed = bytes;
    // Offset 20 must belong to no field; otherwise the save would put the loaded byte back and the
    // final comparison would fail.
    const qint64 gap = Region::characterBlockOffset(3) + 20;
    const qint64 field = fieldOffset(3, "POWER");
    // XOR with 0xFF flips every bit, so each of the three bytes is certain to differ from what was
    // loaded.
    putByte(changed, gap, byteAt(bytes, gap) ^ 0xFF);
    putByte(changed, field, byteAt(bytes, field) ^ 0xFF);
    putByte(changed, 100, byteAt(bytes, 100) ^ 0xFF);
    write(m_dir, QStringLiteral("other.zs3"), changed);

    QVERIFY(writeCharacterTable(file, *table));
    // The save writes into the file as it is now. POWER returns to its loaded value, while the gap
    // byte and byte 100 keep what the other program wrote.
    QByteArray expected = changed;
    putByte(expected, field, byteAt(bytes, field));
    QCOMPARE(read(path), expected);
}

void TestSaveStateFile::badFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << "missing"
                             << "does not exist";
    QTest::newRow("folder") << "folder"
                            << "is a folder";
    QTest::newRow("one byte short") << "short"
                                    << "too short";
    QTest::newRow("empty") << "empty"
                           << "too short";
    QTest::newRow("not writable") << "unwritable"
                                  << "cannot be opened for writing";
}

void TestSaveStateFile::badFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QByteArray full = patterned();
    QString path = dir.filePath(QStringLiteral("bad.zst"));
    if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bad.zst")));
    else if (kind == u"short")
        write(dir, QStringLiteral("bad.zst"), patterned(7071));
    else if (kind == u"empty")
        write(dir, QStringLiteral("bad.zst"), QByteArray());
    else if (kind == u"unwritable")
        write(dir, QStringLiteral("bad.zst"), full);
    const QByteArray before = read(path);

    // Held at function scope so that the device still refuses writing during the read at the end
    // of the test.
    std::optional<ScopedFailingDevice> failing;
    if (kind == u"unwritable")
        failing.emplace(true);

    SaveStateFile file(path);
    const CharacterTable table;
    QVERIFY(!writeCharacterTable(file, table));
    QVERIFY2(file.errorString().contains(problem), qPrintable(file.errorString()));
    QVERIFY(file.errorString().contains(path));
    QCOMPARE(read(path), before);
    QCOMPARE(QFileInfo(path).exists(), kind != u"missing");

    // Reading meets the same obstacle in these four cases and must name it in the same words.
    if (kind != u"unwritable") {
        QVERIFY(!readCharacterTable(file));
        QVERIFY(file.errorString().contains(problem));
    } else {
        // A file that cannot be written can still be read.
        QVERIFY(readCharacterTable(file));
    }
}

void TestSaveStateFile::failureInTheMiddleOfAWritePass()
{
    const QByteArray bytes = patterned();
    const QString path = write(m_dir, QStringLiteral("mid.zs4"), bytes);
    SaveStateFile file(path);
    const CharacterTable zeros;
    {
        // Opening succeeds with this device and ten field writes go through before one fails. The
        // inner scope removes it before the file is compared.
        const ScopedFailingDevice failing(false, 10);
        QVERIFY(!writeCharacterTable(file, zeros));
    }
    QVERIFY(file.errorString().contains(QStringLiteral("The save did not complete")));
    QVERIFY(file.errorString().contains(path));

    // Exactly the first ten fields were written, each whole; nothing else changed.
    QByteArray expected = bytes;
    const auto places = characterPassFields();
    // The places are in writing order, so the first ten are the ones zeroed. A word counts as one
    // write but has two bytes to clear. These bytes stay changed: a broken pass is reported, not
    // rolled back.
    for (size_t i = 0; i < 10; ++i) {
        putByte(expected, places[i].offset, 0);
        if (places[i].width == Width::Word)
            putByte(expected, places[i].offset + 1, 0);
    }
    QCOMPARE(read(path), expected);
}

void TestSaveStateFile::fileTheSystemRefusesToWrite()
{
    // Besides the refusing device above: a file the operating system itself will not
    // let this process write. Root ignores permissions, so root makes it immutable.
    const QByteArray bytes = patterned();
    const QString path = write(m_dir, QStringLiteral("locked.zs5"), bytes);
    const bool root = ::geteuid() == 0;
    if (root) {
        // The result is also nonzero when chattr cannot be started, so a system without the tool
        // skips the test too.
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
            QSKIP("this file system cannot make a file immutable; the refusing device covers the case");
    } else {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    }
    // Runs on every way out from here, including the early return of a failed QVERIFY. A file left
    // immutable could not be deleted along with the temporary directory.
    const auto unlock = qScopeGuard([&] {
        if (root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        else
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });

    SaveStateFile file(path);
    const std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY(table); // reading still works
    CharacterTable changed = *table;
    changed.record(1).values[0] = 1;
    QVERIFY(!writeCharacterTable(file, changed));
    QVERIFY2(file.errorString().contains(QStringLiteral("cannot be opened for writing")),
             qPrintable(file.errorString()));
    QCOMPARE(read(path), bytes);
}

void TestSaveStateFile::recordRefusesIndexOutsideOneToSeven()
{
    CharacterTable table;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.record(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.record(8));
    table.record(7).values[0] = 5;
    // The first value is HP. Keys are matched with their case, so "hp" yields no value instead of
    // an error.
    QCOMPARE(table.record(7).field("HP"), 5);
    QCOMPARE(table.record(7).field("hp"), std::nullopt);
}

// Creates a QCoreApplication only, so these tests need no display.
QTEST_GUILESS_MAIN(TestSaveStateFile)
#include "tst_SaveStateFile.moc"
