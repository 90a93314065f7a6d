#include "Backups.h"
#include "CharacterTable.h"
#include "DocumentTestSupport.h"
#include "FormatFixtures.h"
#include "RegionIndex.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <cstring>

#include <fcntl.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace Fixture;

namespace
{

// The index of a field in the character table, by key.
int fieldIndex(std::string_view key)
{
    for (int i = 0; i < CharacterFieldCount; ++i) {
        if (CharacterFields[i].key == key)
            return i;
    }
    qFatal("unknown key");
}

qint64 fieldOffset(int n, std::string_view key)
{
    return Region::characterBlockOffset(n) + CharacterFields[fieldIndex(key)].offsetInBlock;
}

using Outcome = SaveStateFile::WriteOutcome;

// Writes table over the file whose fields held baseline.
Outcome save(const QString &path, const CharacterTable &baseline, const CharacterTable &table,
             bool overrideOtherChanges = false)
{
    SaveStateFile file(path);
    return writeCharacterTable(file, baseline, table, overrideOtherChanges);
}

// Starts every backup case from an empty backups folder.
void clearBackups()
{
    QDir(Backups::folder()).removeRecursively();
}

QStringList backups()
{
    return QDir(Backups::folder()).entryList(QDir::Files, QDir::Name);
}

// What the system itself says of a disk that is full (ENOSPC) or failed (EIO): strerror's
// words on POSIX, the message of that Windows error on Windows.
QString systemWords(int error)
{
#ifdef _WIN32
    const DWORD windowsError = error == ENOSPC ? ERROR_DISK_FULL : ERROR_IO_DEVICE;
    wchar_t *text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, windowsError, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString words = QString::fromWCharArray(text).trimmed();
    LocalFree(text);
    if (words.endsWith(u'.'))
        words.chop(1);
    return words;
#else
    return QString::fromLocal8Bit(std::strerror(error));
#endif
}

// The mode the table gives a file, without its type: on Windows 0400 (read-only) or 0600.
int modeOf(const QString &path)
{
    FileStatus info{};
    return systemFileCalls().stat(FileSystem::encodeName(path).constData(), &info) == 0
               ? int(info.st_mode & 07777)
               : -1;
}

} // namespace

class TestSaveStateFile final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutMatchesTheStateFile();
    void wordValues_data();
    void wordValues();
    void loadThenSaveLeavesFileIdentical();
    void oneChangedFieldChangesOnlyItsBytes_data();
    void oneChangedFieldChangesOnlyItsBytes();
    void untouchedFieldsAreNeverWritten();
    void fieldsAnotherProgramChanged();
    void badFiles_data();
    void badFiles();
    void failuresBelowTheWritePass_data();
    void failuresBelowTheWritePass();
    void fileTheSystemRefusesToWrite();
    void firstWriteOfARunMakesABackup();
    void killedWhileSaving_data();
    void killedWhileSaving();
    void recordRefusesIndexOutsideOneToSeven();
    void hugeFilesAreRefusedByTheirSize_data();
    void hugeFilesAreRefusedByTheirSize();
    void namesThatAreNotText_data();
    void namesThatAreNotText();
    void killedWhileOverwritingInPlace_data();
    void killedWhileOverwritingInPlace();
    void leftoversOfKilledSaves();
    void restoreOnlyInPlaceOfTheState_data();
    void restoreOnlyInPlaceOfTheState();

private:
    QTemporaryDir m_dir;
};

namespace
{
void actAsChild(const QString &role);
}

void TestSaveStateFile::initTestCase()
{
    if (const QString role = childRole(); !role.isEmpty())
        actAsChild(role);
}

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
    QCOMPARE(fieldOffset(7, "ARMOURLEVEL"), 7071);
    const auto places = characterPassFields();
    QCOMPARE(SaveStateFile::requiredLength(places), 7072);
    int words = 0;
    for (const FieldAt &place : places)
        words += place.width == Width::Word;
    QCOMPARE(words, 49);
    QCOMPARE(places.size() - size_t(words), size_t(56));
}

void TestSaveStateFile::wordValues_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("value");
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
    QByteArray bytes = patterned(7072);
    putByte(bytes, fieldOffset(3, "MAXMP"), low);
    putByte(bytes, fieldOffset(3, "MAXMP") + 1, high);
    const QString path = write(m_dir, QStringLiteral("word.zst"), bytes);

    SaveStateFile file(path);
    std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY2(table, qPrintable(file.errorString()));
    QCOMPARE(table->record(3).field("MAXMP"), value);
    // Written back after a change of another field, the word keeps its two bytes.
    CharacterTable changed = *table;
    changed.record(3).values[fieldIndex("LEVEL")] ^= 1;
    QCOMPARE(save(path, *table, changed), Outcome::Written);
    QCOMPARE(wordAt(read(path), fieldOffset(3, "MAXMP")), value);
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
            QCOMPARE(table->record(n).values[i],
                     field.width == Width::Byte ? byteAt(bytes, at) : wordAt(bytes, at));
        }
    }
    const QDateTime modified = QFileInfo(path).lastModified();
    QCOMPARE(writeCharacterTable(file, *table, *table), Outcome::Written);
    QCOMPARE(read(path), bytes);
    // Nothing changed, so nothing was written: the file keeps its time.
    QCOMPARE(QFileInfo(path).lastModified(), modified);
}

void TestSaveStateFile::oneChangedFieldChangesOnlyItsBytes_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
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
    CharacterTable changed = *table;
    changed.record(character).values[index] = value;
    QCOMPARE(writeCharacterTable(file, *table, changed), Outcome::Written);

    QByteArray expected = bytes;
    const qint64 at = fieldOffset(character, key.toStdString());
    if (CharacterFields[index].width == Width::Byte)
        putByte(expected, at, value);
    else
        putWord(expected, at, value);
    const QByteArray after = read(path);
    QCOMPARE(differences(bytes, after).size(), size_t(CharacterFields[index].width == Width::Byte ? 1 : 2));
    QCOMPARE(after, expected);
}

void TestSaveStateFile::untouchedFieldsAreNeverWritten()
{
    // Only the field whose value differs from the baseline is written; every other
    // byte of the file stays, and the pass says what it found before the change.
    const QByteArray bytes = patterned();
    const QString path = write(m_dir, QStringLiteral("untouched.zs1"), bytes);
    SaveStateFile file(path);
    const std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY(table);
    CharacterTable changed = *table;
    changed.record(2).values[fieldIndex("POWER")] = 1;
    QCOMPARE(writeCharacterTable(file, *table, changed), Outcome::Written);
    QByteArray expected = bytes;
    putByte(expected, fieldOffset(2, "POWER"), 1);
    COMPARE_BYTES(read(path), expected);
    QCOMPARE(file.found(), characterValuesOf(*table));
}

void TestSaveStateFile::fieldsAnotherProgramChanged()
{
    const QByteArray bytes = patterned();
    const QString path = write(m_dir, QStringLiteral("other.zs3"), bytes);
    SaveStateFile file(path);
    const std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY(table);

    // Another program writes into a gap byte, a field and a byte outside the blocks.
    QByteArray changed = bytes;
    const qint64 gap = Region::characterBlockOffset(3) + 20;
    const qint64 field = fieldOffset(1, "HP");
    putByte(changed, gap, byteAt(bytes, gap) ^ 0xFF);
    putWord(changed, field, 1234);
    putByte(changed, 100, byteAt(bytes, 100) ^ 0xFF);
    write(m_dir, QStringLiteral("other.zs3"), changed);

    // Our edit of character 2: nothing is written while the other program's field
    // differs from what was read; the pass says what the file holds now.
    CharacterTable edited = *table;
    edited.record(2).values[fieldIndex("LEVEL")] = 42;
    QCOMPARE(writeCharacterTable(file, *table, edited), Outcome::Conflict);
    COMPARE_BYTES(read(path), changed);
    QCOMPARE(characterTableOf(file.found()).record(1).field("HP"), 1234);

    // Told to go on, only our changed field is written; the other program's values stay.
    QCOMPARE(writeCharacterTable(file, *table, edited, true), Outcome::Written);
    QByteArray expected = changed;
    putByte(expected, fieldOffset(2, "LEVEL"), 42);
    COMPARE_BYTES(read(path), expected);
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
                                    << "it was cut short";
    QTest::newRow("empty") << "empty"
                           << "it was cut short";
    // The path goes into the message whole, whatever it holds: not read as "%2" of the text.
    QTest::newRow("too short, with %2 and %3 in its name") << "percent"
                                                           << "it was cut short";
    QTest::newRow("not writable") << "unwritable"
                                  << "cannot be opened for writing";
    QTest::newRow("PNG bytes padded to size") << "png"
                                              << "is not a ZSNES save state";
    QTest::newRow("random bytes") << "random"
                                  << "is not a ZSNES save state";
    QTest::newRow("named pipe") << "fifo"
                                << "is not a regular file";
    QTest::newRow("link to /dev/zero") << "device"
                                       << "is not a regular file";
    // Made up as it is read, with a size of 0 and a time of now: no emulator is writing it.
    QTest::newRow("link to /proc/self/status") << "made up"
                                               << "is no file stored on a disk";
    QTest::newRow("symbolic link loop") << "loop" << FileSystem::reasonOf(ELOOP);
    QTest::newRow("name longer than the system allows") << "long" << FileSystem::reasonOf(ENAMETOOLONG);
}

void TestSaveStateFile::badFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);
#ifdef _WIN32
    if (kind == u"fifo" || kind == u"device")
        QSKIP("no named pipe or device has a name in a folder on Windows");
    if (kind == u"long")
        QSKIP("a name longer than 255 characters: NTFS calls it an invalid name and wine a missing file "
              "(Linux's ENAMETOOLONG taken for not found), neither the reason POSIX gives");
    if (kind == u"made up")
        QSKIP("Windows has no file system of files made up as they are read (as /proc)");
#endif
    QTemporaryDir dir;
    const QByteArray full = patterned();
    QString path =
        dir.filePath(kind == u"percent" ? QStringLiteral("bad %2 %3.zst") : QStringLiteral("bad.zst"));
    if (kind == u"folder")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bad.zst")));
    else if (kind == u"short" || kind == u"percent")
        write(dir, QFileInfo(path).fileName(), patterned(7071));
    else if (kind == u"empty")
        write(dir, QStringLiteral("bad.zst"), QByteArray());
    else if (kind == u"unwritable")
        write(dir, QStringLiteral("bad.zst"), full);
    else if (kind == u"png") {
        QByteArray png = QByteArrayLiteral("\x89PNG\r\n\x1a\n");
        png.append(full.size() - png.size(), '\0');
        write(dir, QStringLiteral("bad.zst"), png);
    } else if (kind == u"random") {
        QByteArray random(full.size(), '\0');
        quint32 seed = 12345;
        for (char &value : random) {
            seed = seed * 1103515245 + 12345;
            value = char(seed >> 24);
        }
        write(dir, QStringLiteral("bad.zst"), random);
    }
#ifndef _WIN32
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"device")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == u"made up")
        QVERIFY(QFile::link(QStringLiteral("/proc/self/status"), path));
#endif
    else if (kind == u"loop") {
        const QString made = makeSymbolicLink(dir.filePath(QStringLiteral("loop2")), path);
        if (!made.isEmpty())
            QSKIP(qPrintable(made));
        QCOMPARE(makeSymbolicLink(path, dir.filePath(QStringLiteral("loop2"))), QString());
    } else if (kind == u"long")
        path = dir.filePath(QString(300, u'x'));
    const bool special = kind == u"fifo" || kind == u"device" || kind == u"made up";
    const QByteArray before = special ? QByteArray() : read(path);
#ifndef _WIN32
    // A pass that blocked on a named pipe would hang here for good: end the test instead.
    ::alarm(20);
    const auto noAlarm = qScopeGuard([] { ::alarm(0); });
#endif

    std::optional<ScopedFailingDevice> failing;
    if (kind == u"unwritable")
        failing.emplace(true);

    SaveStateFile file(path);
    const CharacterTable table;
    CharacterTable changed;
    changed.record(1).values[0] = 1;
    QCOMPARE(writeCharacterTable(file, table, changed), Outcome::Failed);
    QVERIFY2(file.errorString().contains(problem), qPrintable(file.errorString()));
    QVERIFY(file.errorString().contains(path));
    if (!special)
        QCOMPARE(read(path), before);
    QCOMPARE(QFileInfo::exists(path), kind != u"missing" && kind != u"loop" && kind != u"long");

    if (kind != u"unwritable") {
        QVERIFY(!readCharacterTable(file));
        QVERIFY(file.errorString().contains(problem));
        if (special)
            QVERIFY2(!file.errorString().contains(QStringLiteral("moment ago")),
                     qPrintable(file.errorString()));
    } else {
        // A file that cannot be written can still be read.
        QVERIFY(readCharacterTable(file));
    }
}

void TestSaveStateFile::failuresBelowTheWritePass_data()
{
    QTest::addColumn<int>("writesBefore");
    QTest::addColumn<int>("writeError");
    QTest::addColumn<int>("flushError");
    QTest::addColumn<int>("closeError");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("written"); // the changes reached the file before the failure
    QTest::newRow("disk full at the first write") << 0 << ENOSPC << 0 << 0 << systemWords(ENOSPC) << false;
    QTest::newRow("I/O error at the second write") << 1 << EIO << 0 << 0 << systemWords(EIO) << false;
    QTest::newRow("flush fails") << -1 << 0 << EIO << 0 << "flushed to the disk" << true;
    QTest::newRow("close fails") << -1 << 0 << 0 << EIO << "when the file was closed" << true;
}

void TestSaveStateFile::failuresBelowTheWritePass()
{
    QFETCH(int, writesBefore);
    QFETCH(int, writeError);
    QFETCH(int, flushError);
    QFETCH(int, closeError);
    QFETCH(QString, problem);
    QFETCH(bool, written);
    const QByteArray bytes = patterned();
    const QString path = write(m_dir, QStringLiteral("fault.zs4"), bytes);
    SaveStateFile file(path);
    const std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY(table);
    // Two changes far enough apart to be two writes.
    CharacterTable changed = *table;
    changed.record(1).values[fieldIndex("HP")] = 1111;
    changed.record(7).values[fieldIndex("ARMOURLEVEL")] = 7;
    {
        const ScopedFailingDevice failing(
            FileFaults{false, writesBefore, writeError, flushError, closeError});
        QCOMPARE(writeCharacterTable(file, *table, changed), Outcome::Failed);
        QCOMPARE(failing.completedWrites().size(), size_t(writesBefore < 0 ? 2 : writesBefore));
    }
    QVERIFY2(file.errorString().contains(problem), qPrintable(file.errorString()));
    QVERIFY(file.errorString().contains(path));
    QVERIFY(file.errorString().contains(QStringLiteral("The save did not complete")));

    // Whatever reached the file is whole fields: the first change only after one write.
    QByteArray expected = bytes;
    if (written || writesBefore > 0)
        putWord(expected, fieldOffset(1, "HP"), 1111);
    if (written)
        putByte(expected, fieldOffset(7, "ARMOURLEVEL"), 7);
    COMPARE_BYTES(read(path), expected);
}

void TestSaveStateFile::fileTheSystemRefusesToWrite()
{
    // Besides the refusing device above: a file the operating system itself will not
    // let this process write. Root ignores permissions, so root makes it immutable. On
    // Windows the file is read-only (its read-only flag), which no user may write.
    const QByteArray bytes = patterned();
    const QString path = write(m_dir, QStringLiteral("locked.zs5"), bytes);
#ifdef _WIN32
    const bool root = false;
#else
    const bool root = ::geteuid() == 0;
#endif
    if (root) {
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
            QSKIP("this file system cannot make a file immutable; the refusing device covers the case");
    } else {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    }
    const auto unlock = qScopeGuard([&] {
        if (root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        else
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });
#ifdef _WIN32
    const HANDLE writer =
        CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (writer != INVALID_HANDLE_VALUE) {
        CloseHandle(writer);
        QVERIFY(underWine());
        QSKIP("wine run by root writes a read-only file: it keeps the flag as the Unix mode, which root "
              "passes by (Windows refuses every user with ERROR_ACCESS_DENIED)");
    }
#endif

    SaveStateFile file(path);
    const std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY(table); // reading still works
    CharacterTable changed = *table;
    changed.record(1).values[0] = 1;
    QCOMPARE(writeCharacterTable(file, *table, changed), Outcome::Failed);
    QVERIFY2(file.errorString().contains(QStringLiteral("cannot be opened for writing")),
             qPrintable(file.errorString()));
    QCOMPARE(read(path), bytes);
}

void TestSaveStateFile::firstWriteOfARunMakesABackup()
{
    clearBackups();
    const QByteArray bytes = patterned();
    const QString path = write(m_dir, QStringLiteral("backed.zs6"), bytes);
    const QDateTime then = QDateTime::currentDateTime().addDays(-3);
    {
        QFile stamp(path);
        QVERIFY(stamp.open(QIODevice::ReadWrite));
        QVERIFY(stamp.setFileTime(then, QFileDevice::FileModificationTime));
    }
    SaveStateFile file(path);
    const std::optional<CharacterTable> table = readCharacterTable(file);
    QVERIFY(table);
    CharacterTable changed = *table;
    changed.record(4).values[fieldIndex("HP")] = 400;
    QCOMPARE(writeCharacterTable(file, *table, changed), Outcome::Written);

    // The backup holds the file as it was, byte for byte, with its time.
    QCOMPARE(backups().size(), 1);
    QCOMPARE(file.backupMade(), QDir(Backups::folder()).filePath(backups().front()));
    // Named after the state, the time in UTC and the first sequence number.
    const QRegularExpressionMatch name =
        QRegularExpression(QStringLiteral("^backed-(\\d{8}T\\d{6})Z-001\\.zs6$")).match(backups().front());
    QVERIFY2(name.hasMatch(), qPrintable(backups().front()));
    const QDateTime named = QDateTime::fromString(name.captured(1), QStringLiteral("yyyyMMdd'T'HHmmss"));
    const QDateTime made(named.date(), named.time(), Qt::UTC);
    QVERIFY2(qAbs(made.secsTo(QDateTime::currentDateTimeUtc())) < 60, qPrintable(backups().front()));
    COMPARE_BYTES(read(file.backupMade()), bytes);
    QCOMPARE(QFileInfo(file.backupMade()).lastModified().toSecsSinceEpoch(), then.toSecsSinceEpoch());

    // Later saves of the same run make none.
    CharacterTable again = changed;
    again.record(4).values[fieldIndex("HP")] = 401;
    QCOMPARE(writeCharacterTable(file, changed, again), Outcome::Written);
    QVERIFY(file.backupMade().isEmpty());
    QCOMPARE(backups().size(), 1);
}

void TestSaveStateFile::killedWhileSaving_data()
{
    QTest::addColumn<int>("killAfterWrite"); // 0: after the flush
    QTest::newRow("at the first write") << 1;
    QTest::newRow("at a middle write") << 2;
    QTest::newRow("at the last write") << 3;
    QTest::newRow("after the flush") << 0;
}

namespace
{
int killCountdown = 0;
ssize_t pwriteThenDie(int fd, const void *buffer, size_t length, FileOffset offset)
{
    const ssize_t written = systemFileCalls().pwrite(fd, buffer, length, offset);
    // The writes of the save itself; the backup's copy is killed in tst_Backups.
    if (!intoBackupsFolder(fd) && --killCountdown == 0)
        killThisProcess();
    return written;
}
int flushThenDie(int fd)
{
    const int flushed = systemFileCalls().fdatasync(fd);
    if (!intoBackupsFolder(fd))
        killThisProcess();
    return flushed;
}

// The three word fields far apart of a killed save: three writes.
const std::array<FieldAt, 3> KilledFields{{{1000, Width::Word}, {4000, Width::Word}, {8000, Width::Word}}};

// Each new value differs from the old one in both bytes, so half a field would show.
std::vector<FieldChange> changesOfKilledSave(const std::vector<int> &old)
{
    std::vector<FieldChange> changes;
    for (size_t i = 0; i < old.size(); ++i)
        changes.push_back({i, qint16(quint16(old[i]) ^ 0xFFFF)});
    return changes;
}

// A save of the file at path, killed after the given write into it (0: after the flush).
void saveThenDie(const QString &path, int killAfterWrite)
{
    killCountdown = killAfterWrite;
    if (killAfterWrite > 0)
        fileSystemCalls().pwrite = pwriteThenDie;
    else
        fileSystemCalls().fdatasync = flushThenDie;
    SaveStateFile file(path);
    const std::optional<std::vector<int>> old = file.read(KilledFields);
    if (old)
        file.write(KilledFields, *old, changesOfKilledSave(*old));
}
} // namespace

void TestSaveStateFile::killedWhileSaving()
{
    QFETCH(int, killAfterWrite);
    clearBackups();
    const QByteArray bytes = patterned();
    const QString path = write(m_dir, QStringLiteral("killed.zs9"), bytes);
    const auto &fields = KilledFields;
    SaveStateFile reader(path);
    const std::optional<std::vector<int>> old = reader.read(fields);
    QVERIFY(old);
    std::vector<int> wanted;
    for (const FieldChange &change : changesOfKilledSave(*old))
        wanted.push_back(change.value);

    const QString killed = runKilledChild(QStringLiteral("save"), {path, QString::number(killAfterWrite)});
    QVERIFY2(killed.isEmpty(), qPrintable(killed));

    const QByteArray after = read(path);
    const std::optional<std::vector<int>> now = reader.read(fields);
    QVERIFY(now);
    for (size_t i = 0; i < fields.size(); ++i) {
        const bool done = killAfterWrite == 0 || int(i) < killAfterWrite;
        QCOMPARE((*now)[i], done ? wanted[i] : (*old)[i]);
    }
    // Nothing but the fields changed, and the backup is the file as it was.
    QByteArray expected = bytes;
    for (size_t i = 0; i < fields.size(); ++i)
        putWord(expected, fields[i].offset, (*now)[i]);
    COMPARE_BYTES(after, expected);
    QCOMPARE(backups().size(), 1);
    COMPARE_BYTES(read(QDir(Backups::folder()).filePath(backups().front())), bytes);
}

void TestSaveStateFile::recordRefusesIndexOutsideOneToSeven()
{
    CharacterTable table;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.record(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table.record(8));
    table.record(7).values[0] = 5;
    QCOMPARE(table.record(7).field("HP"), 5);
    QCOMPARE(table.record(7).field("hp"), std::nullopt);
}

namespace
{

// Bytes the passes read since the count was last cleared.
qint64 bytesRead = 0;

ssize_t countingPread(int fd, void *buffer, size_t length, FileOffset offset)
{
    const ssize_t got = systemFileCalls().pread(fd, buffer, length, offset);
    if (got > 0)
        bytesRead += got;
    return got;
}

constexpr qint64 FourGiB = qint64(4) << 30;

// A file of length bytes that starts with bytes and holds nothing but a hole after them.
QString sparse(QTemporaryDir &dir, const QString &name, const QByteArray &bytes, qint64 length)
{
    const QString path = write(dir, name, bytes);
    if (!QFile::resize(path, length))
        qFatal("cannot stretch %s", qPrintable(path));
    return path;
}

} // namespace

void TestSaveStateFile::hugeFilesAreRefusedByTheirSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a 4 GiB ZSNES state") << "huge" << false << "it has 4294967296 bytes";
    QTest::newRow("RZIP in 1-byte chunks") << "chunks" << false << "its chunk size is 1 byte";
    QTest::newRow("a restore of a 4 GiB backup") << "huge backup" << false << "the backup cannot be used";
    QTest::newRow("a restore over a 4 GiB file") << "huge file" << true << QString();
}

void TestSaveStateFile::hugeFilesAreRefusedByTheirSize()
{
    // A file larger than any state is refused before it is read, and one that is not a
    // state is never read whole: no pass reads more than a state's worth, waits for it
    // to settle, or copies its holes as data.
    QFETCH(QString, kind);
    QFETCH(bool, restored);
    QFETCH(QString, problem);
#ifdef _WIN32
    if (kind == u"huge file")
        QSKIP("Windows has no SEEK_DATA: the backup of a 4 GiB file would copy it whole, holes and all");
#endif
    QDir(Backups::folder()).removeRecursively();
    QTemporaryDir dir;
    const QByteArray state = patterned();
    QString path = write(dir, QStringLiteral("state.zst"), state);
    QString backup = write(dir, QStringLiteral("backup.zst"), state);
    if (kind == u"huge")
        path = sparse(dir, QStringLiteral("state.zst"), state, FourGiB);
    else if (kind == u"huge backup")
        backup = sparse(dir, QStringLiteral("backup.zst"), state, FourGiB);
    else if (kind == u"huge file")
        path = sparse(dir, QStringLiteral("state.zst"), QByteArray(4096, 'x'), FourGiB);
    else if (kind == u"chunks")
        path = write(dir, QStringLiteral("state.state"),
                     FormatFixtures::rzip(FormatFixtures::snes9xStream(FormatFixtures::patternedWram()), 1));
    // Old files: nothing waits for them to settle.
    for (const QString &file : {path, backup}) {
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                QFileDevice::FileModificationTime));
    }
    int waits = 0;
    fileSystemCalls().pread = countingPread;
    fileSystemCalls().interleave = [&](PassMoment moment) { waits += moment == PassMoment::SettleWait; };
    const auto restoreCalls = qScopeGuard([] { fileSystemCalls() = systemFileCalls(); });
    bytesRead = 0;
    SaveStateFile file(path);
    const auto fields = characterPassFields();
    QString said;
    if (kind.contains(u"huge ")) {
        const Outcome ended = file.restore(backup, fields);
        QCOMPARE(ended == Outcome::Written, restored);
        said = file.errorString();
    } else {
        QVERIFY(!file.read(fields));
        said = file.errorString();
    }
    QVERIFY2(problem.isEmpty() ? said.isEmpty() : said.contains(problem), qPrintable(said));
    // Of a 4 GiB file, no more than a megabyte; a small file at most twice.
    const qint64 most = kind == u"chunks" ? 2 * QFileInfo(path).size() : qint64(1) << 20;
    QVERIFY2(bytesRead <= most, qPrintable(QString::number(bytesRead)));
    QCOMPARE(waits, 0);
    if (restored) {
        // The file as it was is backed up whole, its hole a hole.
        COMPARE_BYTES(read(path), state);
        const std::vector<Backups::Backup> made = Backups::backupsOf(path);
        QCOMPARE(made.size(), size_t(1));
#ifndef _WIN32
        struct stat info {
        };
        QCOMPARE(::stat(QFile::encodeName(made.front().path).constData(), &info), 0);
        QCOMPARE(qint64(info.st_size), FourGiB);
        QVERIFY2(qint64(info.st_blocks) * 512 < (qint64(1) << 20),
                 qPrintable(QString::number(info.st_blocks)));
#endif
    }
    QDir(Backups::folder()).removeRecursively();
}

void TestSaveStateFile::namesThatAreNotText_data()
{
    QTest::addColumn<QByteArray>("latin1");    // a name in Latin-1, as another system wrote it, or empty
    QTest::addColumn<QByteArray>("lookalike"); // a name that reads as the same text, or empty
    QTest::addColumn<QString>("opened");       // the name the program holds
    QTest::addColumn<QString>("refused");      // the part named in the refusal, or empty: it opens
    const QByteArray latin1 = "caf\xE9.zst";
    const QByteArray lookalike = "caf\xEF\xBF\xBD.zst"; // U+FFFD in UTF-8
    const QString asText = QString::fromUtf8(lookalike);
    QTest::newRow("a Latin-1 name") << latin1 << QByteArray() << asText << asText;
    QTest::newRow("a Latin-1 name beside its look-alike") << latin1 << lookalike << asText << asText;
    QTest::newRow("a name with U+FFFD itself") << QByteArray() << lookalike << asText << QString();
    QTest::newRow("a Latin-1 folder") << QByteArray("caf\xE9/state.zst") << QByteArray()
                                      << QStringLiteral("caf\uFFFD/state.zst") << QStringLiteral("caf\uFFFD");
    // A name no bytes give, nor valid UTF-16 (which NTFS allows): its text has a lone
    // surrogate, and its look-alike's bytes are those of U+FFFD.
    const QString lone = QStringLiteral("caf") + QChar(0xD800) + QStringLiteral(".zst");
    QTest::newRow("a name with a lone surrogate") << QByteArray() << lookalike << lone << lone;
}

void TestSaveStateFile::namesThatAreNotText()
{
    // The program holds names as text: a name whose bytes are not text reads as U+FFFD,
    // and another name may read alike. Such a file is refused, saying why; the look-alike
    // is never opened, backed up or written in its place.
    QFETCH(QByteArray, latin1);
    QFETCH(QByteArray, lookalike);
    QFETCH(QString, opened);
    QFETCH(QString, refused);
#ifdef _WIN32
    if (!latin1.isEmpty())
        QSKIP("names are UTF-16 on Windows: none is bytes in another encoding");
#endif
    QDir(Backups::folder()).removeRecursively();
    QTemporaryDir dir;
    // The names as the system's bytes: Qt cannot name these files to remove them either.
    const QByteArray folder = FileSystem::encodeName(dir.path()) + '/';
    const FileSystemCalls calls = systemFileCalls();
    const auto removeByBytes = qScopeGuard([&] {
        for (const QByteArray &name : {latin1, lookalike}) {
            calls.unlink((folder + name).constData());
#ifndef _WIN32
            if (name.contains('/'))
                ::rmdir((folder + name.left(name.indexOf('/'))).constData());
#endif
        }
    });
    QByteArray state = patterned();
    for (const QByteArray &name : {latin1, lookalike}) {
        if (name.isEmpty())
            continue;
        if (name.contains('/'))
            QCOMPARE(calls.mkdir((folder + name.left(name.indexOf('/'))).constData(), 0700), 0);
        state[100] = char(name.size());
        const int fd =
            calls.create((folder + name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(writeFully(fd, state.constData(), state.size(), 0), state.size());
        QCOMPARE(calls.close(fd), 0);
    }
    const QString path = QDir(dir.path()).filePath(opened);
    const QByteArray lookalikeBefore =
        lookalike.isEmpty() ? QByteArray() : read(FileSystem::decodeName(folder + lookalike));
    SaveStateFile file(path);
    const std::array<FieldAt, 1> fields{FieldAt{100, Width::Byte}};
    const std::optional<std::vector<int>> values = file.read(fields);
    const std::array<int, 1> baseline{values ? (*values)[0] : 0};
    const FieldChange change{0, 7};
    const Outcome written = file.write(fields, baseline, {&change, 1});
    if (refused.isEmpty()) {
        QVERIFY2(values && written == Outcome::Written, qPrintable(file.errorString()));
        QCOMPARE(read(path).at(100), char(7));
        return;
    }
    QVERIFY(!values);
    QCOMPARE(written, Outcome::Failed);
    const QString said = file.errorString();
    QVERIFY2(said.contains(QStringLiteral("cannot be opened safely")) &&
                 said.contains(QDir(dir.path()).filePath(refused)),
             qPrintable(said));
    if (!lookalike.isEmpty())
        COMPARE_BYTES(read(FileSystem::decodeName(folder + lookalike)), lookalikeBefore);
    QVERIFY(Backups::backupsOf(path).empty());
}

namespace
{

// Set in the child that is killed: the state file, whose first write kills.
FileIdentity killedAtWriteInto;

ssize_t pwriteIntoStateThenDie(int fd, const void *buffer, size_t length, FileOffset offset)
{
    const ssize_t written = systemFileCalls().pwrite(fd, buffer, length, offset);
    FileStatus info{};
    if (systemFileCalls().fstat(fd, &info) == 0 && stampOf(info).identity == killedAtWriteInto)
        killThisProcess();
    return written;
}

// A restore of chosen over the file at path, killed before its first write into it, at
// that write, or after the last one (killedAt "before", "write", "cut").
void restoreThenDie(const QString &path, const QString &chosen, const QString &killedAt)
{
    FileStatus info{};
    if (systemFileCalls().stat(FileSystem::encodeName(path).constData(), &info) != 0)
        return;
    killedAtWriteInto = stampOf(info).identity;
    if (killedAt == u"write")
        fileSystemCalls().pwrite = pwriteIntoStateThenDie;
    else
        fileSystemCalls().interleave = [killedAt](PassMoment moment) {
            if (moment == (killedAt == u"before" ? PassMoment::BeforeFirstWrite : PassMoment::AfterLastWrite))
                killThisProcess();
        };
    SaveStateFile file(path);
    file.restore(chosen, std::array<FieldAt, 1>{FieldAt{Region::characterBlockOffset(1), Width::Word}});
}

} // namespace

void TestSaveStateFile::killedWhileOverwritingInPlace_data()
{
    QTest::addColumn<QString>("killedAt");
    QTest::addColumn<QString>("finds"); // "old", "new", or "backup": the file is damaged and the
                                        // backup of it as it was is named for the next load
    QTest::newRow("before the first write") << "before"
                                            << "old";
    QTest::newRow("between the write and the cut") << "write"
                                                   << "backup";
    QTest::newRow("after the cut, before the flush") << "cut"
                                                     << "new";
}

void TestSaveStateFile::killedWhileOverwritingInPlace()
{
    // A packed state with a second name is written over in place: a restore of a small
    // backup over a larger file writes the backup's bytes and then cuts the file's length.
    // Killed at any moment, the file is old or new, or the next load learns which backup
    // holds it as it was.
    QFETCH(QString, killedAt);
    QFETCH(QString, finds);
    clearBackups();
    QByteArray noisy = FormatFixtures::patternedWram();
    quint32 seed = 99;
    for (char &value : noisy) {
        seed = seed * 1103515245 + 12345;
        value = char(seed >> 24);
    }
    const QByteArray old = FormatFixtures::gzip(FormatFixtures::snes9xStream(noisy));
    const QByteArray restored =
        FormatFixtures::gzip(FormatFixtures::snes9xStream(FormatFixtures::patternedWram()));
    QVERIFY(restored.size() < old.size());
    const QString path = write(m_dir, QStringLiteral("killed.000"), old);
    QCOMPARE(systemFileCalls().link(FileSystem::encodeName(path).constData(),
                                    FileSystem::encodeName(m_dir.filePath("second.000")).constData()),
             0);
    const auto unlinkSecond = qScopeGuard([&] { QFile::remove(m_dir.filePath("second.000")); });
    const QString chosen = write(m_dir, QStringLiteral("chosen.000"), restored);
    const std::array<FieldAt, 1> fields{FieldAt{Region::characterBlockOffset(1), Width::Word}};

    const QString killed = runKilledChild(QStringLiteral("restore"), {path, chosen, killedAt});
    QVERIFY2(killed.isEmpty(), qPrintable(killed));

    SaveStateFile reader(path);
    const bool loads = reader.read(fields).has_value();
    const QString noted = Backups::cutOffOverwrite(path);
    if (finds == u"backup") {
        QVERIFY(!loads);
        QVERIFY2(!noted.isEmpty(), "no backup is named for the damaged file");
        COMPARE_BYTES(read(noted), old);
    } else {
        QVERIFY2(loads, qPrintable(reader.errorString()));
        COMPARE_BYTES(read(path), finds == u"old" ? old : restored);
    }
}

namespace
{

#ifndef _WIN32
int noExchange(const char *, const char *)
{
    errno = EINVAL;
    return -1;
}
#endif

// A save of the packed state at path where names cannot be exchanged (on Windows, the
// system's own), killed once the state is moved aside.
void swapThenDie(const QString &path)
{
#ifndef _WIN32
    fileSystemCalls().exchange = noExchange;
#endif
    fileSystemCalls().interleave = [](PassMoment moment) {
        if (moment == PassMoment::AfterMoveAside)
            killThisProcess();
    };
    const std::array<FieldAt, 1> fields{FieldAt{Region::characterBlockOffset(1), Width::Word}};
    SaveStateFile file(path);
    const std::optional<std::vector<int>> old = file.read(fields);
    if (!old)
        return;
    const FieldChange change{0, (*old)[0] ^ 1};
    file.write(fields, *old, {&change, 1});
}

void actAsChild(const QString &role)
{
    if (role == u"save")
        saveThenDie(childArgument(0), childArgument(1).toInt());
    else if (role == u"restore")
        restoreThenDie(childArgument(0), childArgument(1), childArgument(2));
    else if (role == u"swap")
        swapThenDie(childArgument(0));
    endChildNotKilled();
}

} // namespace

void TestSaveStateFile::leftoversOfKilledSaves()
{
    // What saves ended by force left behind goes at the next save of the state, unless a
    // running pass holds it; a state moved aside for a swap without an exchange of names
    // comes back at the next load.
    clearBackups();
    QTemporaryDir dir;
    const QByteArray state =
        FormatFixtures::gzip(FormatFixtures::snes9xStream(FormatFixtures::patternedWram()));
    const QString path = write(dir, QStringLiteral("left.000"), state);
    const std::array<FieldAt, 1> fields{FieldAt{Region::characterBlockOffset(1), Width::Word}};

    const QString killed = runKilledChild(QStringLiteral("swap"), {path});
    QVERIFY2(killed.isEmpty(), qPrintable(killed));
    QVERIFY(!QFileInfo::exists(path));
    SaveStateFile reader(path);
    const std::optional<std::vector<int>> values = reader.read(fields);
    QVERIFY2(values, qPrintable(reader.errorString()));
    COMPARE_BYTES(read(path), state);

    // The killed save left its new version; another one is held by a pass running now.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 2);
    const QString held = write(dir, QStringLiteral(".left.000.held01"), "in use");
    const int holder = systemFileCalls().open(FileSystem::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(holder >= 0);
    FileSystem::holdWhileInUse(holder, FileSystem::encodeName(held));
    QVERIFY(QDir().mkpath(Backups::folder()));
    const QString copy = QDir(Backups::folder()).filePath(QStringLiteral(".incomplete-backup-abcdefghijkl"));
    {
        QFile half(copy);
        QVERIFY(half.open(QIODevice::WriteOnly) && half.write("half") == 4);
    }
    const FieldChange change{0, (*values)[0] ^ 2};
    QCOMPARE(reader.write(fields, *values, {&change, 1}), Outcome::Written);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral(".left.000.held01"), QStringLiteral("left.000")}));
    QVERIFY(!QFileInfo::exists(copy));
    FileSystem::letGo(FileSystem::encodeName(held));
    systemFileCalls().close(holder);
}

void TestSaveStateFile::restoreOnlyInPlaceOfTheState_data()
{
    QTest::addColumn<QString>("kind");    // what is at the state's path
    QTest::addColumn<QString>("problem"); // why nothing is restored; empty: it is
    QTest::newRow("a symbolic link to another file") << "link"
                                                     << "is a symbolic link to \"%1\"";
    QTest::newRow("a symbolic link to nothing") << "dangling"
                                                << "is a symbolic link to \"%1\"";
    QTest::newRow("a named pipe") << "fifo"
                                  << "is not a regular file";
    QTest::newRow("a device") << "device"
                              << "is not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "is a folder";
    QTest::newRow("nothing: the state was deleted") << "deleted" << QString();
    QTest::newRow("nothing, nor its folder") << "no folder"
                                             << "neither does its folder";
}

void TestSaveStateFile::restoreOnlyInPlaceOfTheState()
{
    // A restore writes only in the place of the state file itself: never into the file a
    // link at its path leads to, never into a pipe, a device or a folder; where nothing is,
    // the backup is put back with the mode the backups folder kept of the state (on
    // Windows, its read-only flag).
    QFETCH(QString, kind);
    QFETCH(QString, problem);
#ifdef _WIN32
    if (kind == u"fifo" || kind == u"device")
        QSKIP("no named pipe or device has a name in a folder on Windows");
#endif
    clearBackups();
    QTemporaryDir dir;
    const QByteArray state = patterned();
    QString path = write(dir, QStringLiteral("state.zst"), state);
    QByteArray changed = state;
    putWord(changed, fieldOffset(1, "HP"), 4321);
    write(dir, QStringLiteral("state.zst"), changed);
#ifdef _WIN32
    constexpr int Mode = 0400;
#else
    constexpr int Mode = 0644;
#endif
    QVERIFY(QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                      (Mode & 0200 ? QFileDevice::WriteOwner : QFileDevice::Permissions())));
    QCOMPARE(modeOf(path), Mode);
    const QByteArray name = FileSystem::encodeName(path);
    const int fd = systemFileCalls().open(name.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const Backups::Copy backup = Backups::makeBackup(fd, path);
    systemFileCalls().close(fd);
    QVERIFY2(backup.outcome == Backups::Copy::Outcome::Made, qPrintable(backup.error));
    QCOMPARE(systemFileCalls().unlink(name.constData()), 0);

    const QString notes = write(dir, QStringLiteral("notes.txt"), QByteArray("the player's own notes\n"));
    QString target;
    if (kind == u"link") {
        target = notes;
    } else if (kind == u"dangling") {
        target = dir.filePath(QStringLiteral("gone.zst"));
    }
#ifndef _WIN32
    else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == u"device") {
        QVERIFY2(::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0,
                 qPrintable(QStringLiteral("a device node (the null device) cannot be made: ") +
                            qt_error_string(errno)));
    }
#endif
    else if (kind == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("state.zst")));
    } else if (kind == u"no folder") {
        path = dir.filePath(QStringLiteral("gone/state.zst"));
    }
    if (!target.isEmpty()) {
        const QString made = makeSymbolicLink(target, path);
        if (!made.isEmpty())
            QSKIP(qPrintable(made));
    }
#ifndef _WIN32
    // A pass that blocked on the pipe would hang here for good: end the test instead.
    ::alarm(20);
    const auto noAlarm = qScopeGuard([] { ::alarm(0); });
#endif

    SaveStateFile file(path);
    QCOMPARE(file.restoreProblem().isEmpty(), problem.isEmpty());
    const Outcome ended = file.restore(backup.path, characterPassFields());
    if (problem.isEmpty()) {
        QVERIFY2(ended == Outcome::Written, qPrintable(file.errorString()));
        COMPARE_BYTES(read(path), changed);
        QCOMPARE(modeOf(backup.path), Mode);
        QCOMPARE(modeOf(path), Mode);
    } else {
        QCOMPARE(ended, Outcome::Failed);
        const QString expected = problem.arg(target);
        QVERIFY2(file.errorString().startsWith(QStringLiteral("Nothing was restored: ")) &&
                     file.errorString().contains(path) && file.errorString().contains(expected),
                 qPrintable(file.errorString()));
        QVERIFY2(file.restoreProblem().contains(expected), qPrintable(file.restoreProblem()));
        QCOMPARE(QFileInfo(path).isSymLink(), !target.isEmpty());
        QVERIFY(!QFileInfo::exists(target) || target == notes);
    }
    COMPARE_BYTES(read(notes), QByteArray("the player's own notes\n"));
    // Nothing was backed up but the one backup: there was no state file to back up.
    QCOMPARE(Backups::backupsOf(dir.filePath(QStringLiteral("state.zst"))).size(), size_t(1));
    clearBackups();
}

QTEST_GUILESS_MAIN(TestSaveStateFile)
#include "tst_SaveStateFile.moc"
