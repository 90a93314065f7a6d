// The backup store against real files: the names it gives, how it finds and prunes the
// backups of one state among others, what a copy keeps, that a file is never replaced,
// that no incomplete file ever carries a backup's name (a kill at every step of the
// copy, a failure of every system call below it), and one backup per file per run.

#include "Backups.h"
#include "DocumentTestSupport.h"
#include "FormatFixtures.h"
#include "StateDocument.h"
#include "StateFormats.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <ctime>

#include <fcntl.h>

using namespace Fixture;

namespace
{

// One byte of the work RAM: a field of ZSNES and packed states alike.
const FieldAt Field{StateFormats::ZsnesWram + 0x0D00, Width::Byte};

struct Saved {
    SaveStateFile::WriteOutcome outcome = SaveStateFile::WriteOutcome::Failed;
    QString backup;
    QString error;
};

// Adds one to the field through a write pass of its own, as each save of the document does.
Saved saveNextValue(const QString &path)
{
    SaveStateFile pass(path);
    const std::optional<std::vector<int>> found = pass.read(std::span(&Field, 1));
    if (!found)
        return {SaveStateFile::WriteOutcome::Failed, {}, pass.errorString()};
    const FieldChange change{0, ((*found)[0] + 1) & 0xFF};
    const SaveStateFile::WriteOutcome outcome =
        pass.write(std::span(&Field, 1), *found, std::span(&change, 1));
    return {outcome, pass.backupMade(), pass.errorString()};
}

std::optional<QString> makeBackupOf(const QString &path, QString *error)
{
    const int fd = systemFileCalls().open(FileSystem::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = FileSystem::reasonOf(errno);
        return std::nullopt;
    }
    const auto closeAtEnd = qScopeGuard([fd] { systemFileCalls().close(fd); });
    const Backups::Copy copy = Backups::makeBackup(fd, path);
    *error = copy.error;
    if (copy.outcome != Backups::Copy::Outcome::Made)
        return std::nullopt;
    return copy.path;
}

void clearBackups()
{
    QDir(Backups::folder()).removeRecursively();
}

QStringList folderEntries()
{
    return QDir(Backups::folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The names the backups of a state must have, written out here apart from the store.
QRegularExpression backupNames(const QString &stem, const QString &suffix)
{
    return QRegularExpression(u'^' + QRegularExpression::escape(stem) +
                              QStringLiteral("-[0-9]{8}T[0-9]{6}Z-[0-9]{3}(-other-program)?") +
                              QRegularExpression::escape(suffix) + u'$');
}

// The entries of the backups folder that are named as backups of a state.
QStringList namedAsBackups(const QString &stem, const QString &suffix)
{
    return folderEntries().filter(backupNames(stem, suffix));
}

// A file some bytes in the backups folder under name, as another process would put it.
void plant(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot plant %s", qPrintable(path));
}

void setTimeZone(const char *zone)
{
    qputenv("TZ", zone);
    ::tzset();
}

// The system calls below the store, each made to fail in one case of the table.
enum class Step {
    Folder,
    ParentIsAFile,
    FolderIsAFile,
    Create,
    Write,
    Length,
    Mode,
    Time,
    Flush,
    Close,
    Name,
    FolderFlush,
};
Step failingStep = Step::Folder;
int failingError = 0;
int createdFd = -1;

int fail()
{
    errno = failingError;
    return -1;
}

bool isFolderFd(int fd)
{
    FileStatus info{};
    return systemFileCalls().fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

void installFailingCalls()
{
    FileSystemCalls &calls = fileSystemCalls();
    calls.mkdir = [](const char *path, FileMode mode) {
        return failingStep == Step::Folder ? fail() : systemFileCalls().mkdir(path, mode);
    };
    calls.create = [](const char *path, int flags, FileMode mode) {
        if (failingStep == Step::Create)
            return fail();
        createdFd = systemFileCalls().create(path, flags, mode);
        return createdFd;
    };
    calls.pwrite = [](int fd, const void *buffer, size_t length, FileOffset offset) -> ssize_t {
        if (failingStep == Step::Write && intoBackupsFolder(fd))
            return fail();
        return systemFileCalls().pwrite(fd, buffer, length, offset);
    };
    calls.ftruncate = [](int fd, FileOffset length) {
        return failingStep == Step::Length ? fail() : systemFileCalls().ftruncate(fd, length);
    };
    calls.fchmod = [](int fd, FileMode mode) {
        return failingStep == Step::Mode ? fail() : systemFileCalls().fchmod(fd, mode);
    };
    calls.futimens = [](int fd, const struct timespec times[2]) {
        return failingStep == Step::Time ? fail() : systemFileCalls().futimens(fd, times);
    };
    calls.fsync = [](int fd) {
        const bool folder = isFolderFd(fd);
        if ((failingStep == Step::Flush && !folder) || (failingStep == Step::FolderFlush && folder))
            return fail();
        return systemFileCalls().fsync(fd);
    };
    calls.close = [](int fd) {
        const int closed = systemFileCalls().close(fd);
        if (failingStep == Step::Close && fd == createdFd && closed == 0)
            return fail();
        return closed;
    };
    calls.renameNoReplace = [](const char *from, const char *to) {
        return failingStep == Step::Name ? fail() : systemFileCalls().renameNoReplace(from, to);
    };
}

// Kills this process at the chosen call below the store.
enum class KillAt { Write1, Write2, Write3, Flush, Name, FolderFlush };
KillAt killAt = KillAt::Write1;
int backupWrites = 0;

void installKillingCalls()
{
    FileSystemCalls &calls = fileSystemCalls();
    calls.pwrite = [](int fd, const void *buffer, size_t length, FileOffset offset) {
        const ssize_t written = systemFileCalls().pwrite(fd, buffer, length, offset);
        if (intoBackupsFolder(fd)) {
            ++backupWrites;
            if ((killAt == KillAt::Write1 && backupWrites == 1) ||
                (killAt == KillAt::Write2 && backupWrites == 2) ||
                (killAt == KillAt::Write3 && backupWrites == 3))
                killThisProcess();
        }
        return written;
    };
    calls.fsync = [](int fd) {
        const bool folder = isFolderFd(fd);
        if ((killAt == KillAt::Flush && !folder) || (killAt == KillAt::FolderFlush && folder))
            killThisProcess();
        return systemFileCalls().fsync(fd);
    };
    calls.renameNoReplace = [](const char *from, const char *to) {
        if (killAt == KillAt::Name)
            killThisProcess();
        return systemFileCalls().renameNoReplace(from, to);
    };
}

// In a child run to be killed: a backup of path, killed at the step named by at.
void backUpThenDie(const QString &path, int at)
{
    killAt = static_cast<KillAt>(at);
    installKillingCalls();
    QString error;
    makeBackupOf(path, &error);
}

// What planting at the last moment does to the name the store is about to take.
bool plantedAtLastMoment = false;
int plantThenRename(const char *from, const char *to)
{
    if (!plantedAtLastMoment) {
        plantedAtLastMoment = true;
        plant(FileSystem::decodeName(to), QByteArrayLiteral("another process's backup"));
    }
    return systemFileCalls().renameNoReplace(from, to);
}
int plantThenCannotRename(const char *to)
{
    if (!plantedAtLastMoment) {
        plantedAtLastMoment = true;
        plant(FileSystem::decodeName(to), QByteArrayLiteral("another process's backup"));
    }
    errno = EINVAL; // a file system without RENAME_NOREPLACE
    return -1;
}

} // namespace

class TestBackups final : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void namesFindingAndPruning_data();
    void namesFindingAndPruning();
    void copyKeepsBytesTimeModeAndHoles_data();
    void copyKeepsBytesTimeModeAndHoles();
    void aTakenNameIsNeverReplaced_data();
    void aTakenNameIsNeverReplaced();
    void killedDuringTheCopy_data();
    void killedDuringTheCopy();
    void failureAtEveryStep_data();
    void failureAtEveryStep();
    void oneBackupPerFileAndRun_data();
    void oneBackupPerFileAndRun();
};

void TestBackups::initTestCase()
{
    if (childRole() == u"backup") {
        backUpThenDie(childArgument(0), childArgument(1).toInt());
        endChildNotKilled();
    }
}

void TestBackups::namesFindingAndPruning_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("neighbours"); // other states whose backups share the folder
    QTest::addColumn<bool>("shortened");         // the name is too long to be kept whole
    QTest::addColumn<bool>("timeZoneStepsBack");
    QTest::addColumn<bool>("otherProgramSaves"); // every third one is another program's save

    const QStringList demoNeighbours{QStringLiteral("demo-x.zs1"), QStringLiteral("demo-1.zs1"),
                                     QStringLiteral("demo.zs2"), QStringLiteral("Demo.zs1")};
    QTest::newRow("plain name") << "demo.zs1" << demoNeighbours << false << false << false;
    QTest::newRow("wildcard in the name")
        << "a*.zs1"
        << QStringList{QStringLiteral("abc.zs1"), QStringLiteral("a.zs1"), QStringLiteral("a?.zs1")} << false
        << false << false;
    QTest::newRow("brackets, no suffix")
        << "slot[1]" << QStringList{QStringLiteral("slot1"), QStringLiteral("slot[1].zs1")} << false << false
        << false;
    QTest::newRow("suffix only") << ".zs1" << QStringList{QStringLiteral("x.zs1"), QStringLiteral("-.zs1")}
                                 << false << false << false;
    QTest::newRow("two dots") << "game.tar.gz"
                              << QStringList{QStringLiteral("game.gz"), QStringLiteral("game.tar")} << false
                              << false << false;
    QTest::newRow("255 bytes") << QString(251, u'x') + QStringLiteral(".zs1")
                               << QStringList{QString(250, u'x') + QStringLiteral("y.zs1"),
                                              QString(200, u'x') + QStringLiteral(".zs1")}
                               << true << false << false;
    QTest::newRow("255 bytes of two-byte letters")
        << QString(125, QChar(0xE9)) + QStringLiteral("x.zs1")
        << QStringList{QString(125, QChar(0xE9)) + QStringLiteral("y.zs1")} << true << false << false;
    QTest::newRow("time zone steps back") << "demo.zs1" << demoNeighbours << false << true << false;
    QTest::newRow("other programs' saves among them")
        << "demo.zs1" << demoNeighbours << false << false << true;
}

void TestBackups::namesFindingAndPruning()
{
    QFETCH(QString, state);
    QFETCH(QStringList, neighbours);
    QFETCH(bool, shortened);
    QFETCH(bool, timeZoneStepsBack);
    QFETCH(bool, otherProgramSaves);
#ifdef _WIN32
    if (state.contains(u'*'))
        QSKIP("Windows allows no * or ? in a file name");
#endif
    clearBackups();
    QTemporaryDir dir;
    const QByteArray zone = qgetenv("TZ");
    const auto restoreZone = qScopeGuard([&] { setTimeZone(zone.constData()); });

    // Two backups of each neighbour first, so that they are the oldest in the folder. Each
    // in a folder of its own: names that differ only in case name one file on Windows.
    std::vector<std::pair<QString, QStringList>> neighbourBackups;
    for (const QString &name : neighbours) {
        QByteArray bytes = patterned();
        bytes.append(name.toUtf8());
        const QString folder = QString::number(neighbourBackups.size());
        QVERIFY(QDir(dir.path()).mkdir(folder));
        const QString path = write(dir, folder + u'/' + name, bytes);
        QStringList made;
        for (int i = 0; i < 2; ++i) {
            QString error;
            const std::optional<QString> backup = makeBackupOf(path, &error);
            QVERIFY2(backup, qPrintable(error));
            made << *backup;
        }
        neighbourBackups.emplace_back(path, made);
    }

    // Files whose names come close to a backup's of the state without being one: the
    // store neither lists nor prunes them.
    const qsizetype dot = state.lastIndexOf(u'.');
    const QString suffix = dot < 0 ? QString() : state.mid(dot);
    QString stem = dot < 0 ? state : state.left(dot);
    QStringList lookalikes;
    if (!shortened) {
        for (const QString &middle :
             {QStringLiteral("abcd0101T000000Z-001"), QStringLiteral("20261301T000000Z-001"),
              QStringLiteral("20260101T000000Z-000"), QStringLiteral("20260101T000000Z-01"),
              QStringLiteral("20260101T000000Z-0001"), QStringLiteral("20260101T000000Z-001-other"),
              QStringLiteral("20260101 000000Z-001"), QStringLiteral("20260101t000000z-001"),
              QString(QChar(0xFF12)) + QStringLiteral("0260101T000000Z-001")}) {
            lookalikes << stem + u'-' + middle + suffix;
            QVERIFY(QDir().mkpath(Backups::folder()));
            plant(QDir(Backups::folder()).filePath(lookalikes.back()), "not a backup");
        }
    }

    // The state: saved once (the first backup), then backed up 24 times more, a new
    // version each time, so that the oldest five go.
    if (timeZoneStepsBack)
        setTimeZone("EAST-10");
    QByteArray bytes = patterned();
    const QString path = write(dir, state, bytes);
    std::vector<std::pair<QByteArray, bool>> versions{{bytes, false}}; // bytes, another program's save
    const Saved saved = saveNextValue(path);
    QVERIFY2(saved.outcome == SaveStateFile::WriteOutcome::Written, qPrintable(saved.error));
    QVERIFY(!saved.backup.isEmpty());
    QStringList madeNames{QFileInfo(saved.backup).fileName()};
    for (int i = 1; i < Backups::KeptPerName + 5; ++i) {
        if (timeZoneStepsBack && i == Backups::KeptPerName / 2)
            setTimeZone("WEST+10"); // local time 20 hours earlier than a moment ago
        bytes = read(path);
        putByte(bytes, 100, i);
        write(dir, state, bytes);
        const bool other = otherProgramSaves && i % 3 == 0;
        Backups::Copy backup;
        if (other) {
            backup = Backups::keepOtherSave(path, bytes);
        } else {
            const int fd =
                systemFileCalls().open(FileSystem::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(fd >= 0);
            backup = Backups::makeBackup(fd, path);
            systemFileCalls().close(fd);
        }
        QVERIFY2(backup.outcome == Backups::Copy::Outcome::Made, qPrintable(backup.error));
        versions.emplace_back(bytes, other);
        madeNames << QFileInfo(backup.path).fileName();
    }

    // The names: within the file system's limit, in one form for all of them; whole
    // when they fit, else cut at a character boundary with a hash of the whole name.
    if (shortened) {
        const QRegularExpressionMatch cut =
            QRegularExpression(QStringLiteral("^(.+~[0-9a-f]{8})-[0-9]{8}T")).match(madeNames.front());
        QVERIFY2(cut.hasMatch(), qPrintable(madeNames.front()));
        QVERIFY(stem.startsWith(cut.captured(1).chopped(9)));
        stem = cut.captured(1);
    }
    for (const QString &name : madeNames) {
        const QByteArray encoded = FileSystem::encodeName(name);
        QVERIFY2(encoded.size() <= 255, encoded.constData());
        QCOMPARE(QString::fromUtf8(encoded), name);
        QVERIFY2(!name.contains(QChar::ReplacementCharacter), qPrintable(name));
        QVERIFY2(backupNames(stem, suffix).match(name).hasMatch(), qPrintable(name));
    }
    QCOMPARE(madeNames.filter(QStringLiteral("-other-program")).size(), otherProgramSaves ? 8 : 0);

    // Found by their names, newest first by time and sequence: the newest 20 versions.
    const std::vector<Backups::Backup> found = Backups::backupsOf(path);
    QCOMPARE(found.size(), size_t(Backups::KeptPerName));
    for (size_t i = 0; i < found.size(); ++i) {
        const auto &[expected, other] = versions[versions.size() - 1 - i];
        COMPARE_BYTES(read(found[i].path), expected);
        QCOMPARE(found[i].otherProgram, other);
        QCOMPARE(found[i].size, qint64(expected.size()));
        QCOMPARE(found[i].made.timeSpec(), Qt::UTC);
        QVERIFY(qAbs(found[i].made.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        if (i > 0)
            QVERIFY(std::tie(found[i].made, found[i].sequence) <
                    std::tie(found[i - 1].made, found[i - 1].sequence));
    }
    // (A month 13 or a sequence 000 is shaped like a backup's name, but is none.)
    QCOMPARE(namedAsBackups(stem, suffix).size(),
             Backups::KeptPerName + lookalikes.filter(backupNames(stem, suffix)).size());

    // The neighbours' backups are all there, and each state finds only its own.
    qsizetype neighbourFiles = 0;
    for (const auto &[neighbour, made] : neighbourBackups) {
        QStringList foundPaths;
        for (const Backups::Backup &backup : Backups::backupsOf(neighbour))
            foundPaths << backup.path;
        QCOMPARE(foundPaths, (QStringList{made[1], made[0]}));
        for (const QString &backup : made)
            COMPARE_BYTES(read(backup), read(neighbour));
        neighbourFiles += made.size();
    }
    for (const QString &lookalike : lookalikes)
        QVERIFY2(QFile::exists(QDir(Backups::folder()).filePath(lookalike)), qPrintable(lookalike));
    // Nothing else is left in the folder: no temporary file, no pruned backup, and each
    // backup's note that names its state, of no pruned one.
    QCOMPARE(folderEntries().size(), 2 * (Backups::KeptPerName + neighbourFiles) + lookalikes.size());
    for (const Backups::Backup &backup : found)
        QCOMPARE(backup.recordedState, QFileInfo(path).absoluteFilePath());
}

void TestBackups::copyKeepsBytesTimeModeAndHoles_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0600, for its owner only") << 0600;
    QTest::newRow("0640") << 0640;
    QTest::newRow("0644") << 0644;
    // On Windows the mode says only this: whether the read-only flag is set.
    QTest::newRow("0444, read-only") << 0444;
}

void TestBackups::copyKeepsBytesTimeModeAndHoles()
{
    QFETCH(int, mode);
    clearBackups();
    QTemporaryDir dir;
    // 8 MiB, nearly all holes: data at the start and in the middle, a hole at the end.
    const QString path = dir.filePath(QStringLiteral("sparse.zs1"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(patterned(65536)) == 65536);
        QVERIFY(file.seek(4 << 20));
        QVERIFY(file.write(patterned(65536)) == 65536);
        QVERIFY(file.resize(8 << 20));
    }
    const FileSystemCalls calls = systemFileCalls();
    const struct timespec times[2] = {{1600000000, 123456789}, {1500000000, 987654321}};
    {
        const int fd = calls.open(FileSystem::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(calls.futimens(fd, times), 0);
        QCOMPARE(calls.fchmod(fd, FileMode(mode)), 0);
        QCOMPARE(calls.close(fd), 0);
    }
#ifdef _WIN32
    const FileMode expectedMode = mode & 0200 ? 0600 : 0400;
#else
    const FileMode expectedMode = FileMode(mode);
#endif

    QString error;
    const std::optional<QString> backup = makeBackupOf(path, &error);
    QVERIFY2(backup, qPrintable(error));
    COMPARE_BYTES(read(*backup), read(path));
    FileStatus original{};
    FileStatus copy{};
    FileStatus folder{};
    QCOMPARE(calls.stat(FileSystem::encodeName(path).constData(), &original), 0);
    QCOMPARE(calls.stat(FileSystem::encodeName(*backup).constData(), &copy), 0);
    QCOMPARE(calls.stat(FileSystem::encodeName(Backups::folder()).constData(), &folder), 0);
    QCOMPARE(original.st_mode & 07777, expectedMode);
    QCOMPARE(copy.st_mode & 07777, expectedMode);
    QCOMPARE(folder.st_mode & 07777, FileMode(0700));
    // The time to the system's step (100 nanoseconds on Windows).
    QCOMPARE(original.st_mtim.tv_sec, times[1].tv_sec);
    QVERIFY(qAbs(original.st_mtim.tv_nsec - times[1].tv_nsec) < 100);
    QCOMPARE(copy.st_mtim.tv_sec, original.st_mtim.tv_sec);
    QCOMPARE(copy.st_mtim.tv_nsec, original.st_mtim.tv_nsec);
    QCOMPARE(copy.st_size, original.st_size);
#ifndef _WIN32
    // The holes stay holes: the copy takes no more room than the state.
    QVERIFY2(original.st_blocks < 1024, "the file system of the test's folder made no holes");
    QVERIFY2(
        copy.st_blocks <= original.st_blocks + 16,
        qPrintable(QStringLiteral("%1 blocks, the state %2").arg(copy.st_blocks).arg(original.st_blocks)));
#endif
}

void TestBackups::aTakenNameIsNeverReplaced_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("taken before the backup") << "before";
    QTest::newRow("taken at the last moment") << "last moment";
    QTest::newRow("taken at the last moment, no RENAME_NOREPLACE") << "no noreplace";
}

void TestBackups::aTakenNameIsNeverReplaced()
{
    QFETCH(QString, how);
    clearBackups();
    QVERIFY(QDir().mkpath(Backups::folder()));
    QTemporaryDir dir;
    const QByteArray bytes = patterned();
    const QString path = write(dir, QStringLiteral("taken.zs1"), bytes);

    // Backups another process made of a state of the same name, in this second and the
    // seconds around it, whose names the store would otherwise take.
    const QByteArray theirs = QByteArrayLiteral("another process's backup");
    if (how == u"before") {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (qint64 second = now - 1; second <= now + 3; ++second) {
            const QString stamp = QDateTime::fromSecsSinceEpoch(second, Qt::UTC)
                                      .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
            for (int sequence = 1; sequence <= 2; ++sequence)
                plant(QDir(Backups::folder())
                          .filePath(QStringLiteral("taken-%1-00%2.zs1").arg(stamp).arg(sequence)),
                      theirs);
        }
    }
    plantedAtLastMoment = false;
    if (how == u"last moment")
        fileSystemCalls().renameNoReplace = plantThenRename;
    if (how == u"no noreplace")
        fileSystemCalls().renameNoReplace = [](const char *, const char *to) {
            return plantThenCannotRename(to);
        };
    const auto restore = qScopeGuard([] { fileSystemCalls() = systemFileCalls(); });

    QString error;
    const std::optional<QString> backup = makeBackupOf(path, &error);
    QVERIFY2(backup, qPrintable(error));
    QCOMPARE(plantedAtLastMoment, how != u"before");
    COMPARE_BYTES(read(*backup), bytes);
    // Every other file named as a backup is another process's, whole.
    const QStringList named = namedAsBackups(QStringLiteral("taken"), QStringLiteral(".zs1"));
    QCOMPARE(named.size(), how == u"before" ? 11 : 2);
    for (const QString &name : named) {
        if (name != QFileInfo(*backup).fileName())
            QCOMPARE(read(QDir(Backups::folder()).filePath(name)), theirs);
    }
    // It took the next sequence number of its second.
    const QRegularExpressionMatch sequence =
        QRegularExpression(QStringLiteral("Z-([0-9]{3})\\.zs1$")).match(*backup);
    QVERIFY(sequence.hasMatch());
    QCOMPARE(sequence.captured(1), how == u"before" ? QStringLiteral("003") : QStringLiteral("002"));
    // Beside them only the note of the backup made, naming its state.
    QCOMPARE(folderEntries().size(), named.size() + 1);
    QVERIFY(folderEntries().contains(u'.' + QFileInfo(*backup).fileName() + QStringLiteral(".origin")));
}

void TestBackups::killedDuringTheCopy_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("named"); // the backup has its name when the kill comes
    QTest::newRow("at the first write") << int(KillAt::Write1) << false;
    QTest::newRow("at the second write") << int(KillAt::Write2) << false;
    QTest::newRow("at the last write") << int(KillAt::Write3) << false;
    QTest::newRow("at the flush") << int(KillAt::Flush) << false;
    QTest::newRow("before the name is given") << int(KillAt::Name) << false;
    QTest::newRow("at the folder's flush") << int(KillAt::FolderFlush) << true;
}

void TestBackups::killedDuringTheCopy()
{
    QFETCH(int, at);
    QFETCH(bool, named);
    clearBackups();
    QTemporaryDir dir;
    // Three writes of the copy: a megabyte at a time, and a hole between two of them.
    const QString path = dir.filePath(QStringLiteral("killed.zs1"));
    const QByteArray first = patterned(3 << 19);
    const QByteArray last = patterned(1 << 19);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(first) == first.size());
        QVERIFY(file.seek(2 << 20));
        QVERIFY(file.write(last) == last.size());
    }
    const QByteArray bytes = read(path);

    const QString killed = runKilledChild(QStringLiteral("backup"), {path, QString::number(at)});
    QVERIFY2(killed.isEmpty(), qPrintable(killed));

    // No file named as a backup holds anything but the whole state.
    const QStringList backups = namedAsBackups(QStringLiteral("killed"), QStringLiteral(".zs1"));
    QCOMPARE(backups.size(), named ? 1 : 0);
    for (const QString &name : backups)
        COMPARE_BYTES(read(QDir(Backups::folder()).filePath(name)), bytes);
    QCOMPARE(Backups::backupsOf(path).size(), size_t(named ? 1 : 0));

    // The next backup works.
    QString error;
    const std::optional<QString> backup = makeBackupOf(path, &error);
    QVERIFY2(backup, qPrintable(error));
    COMPARE_BYTES(read(*backup), bytes);
    QCOMPARE(Backups::backupsOf(path).size(), size_t(named ? 2 : 1));
}

void TestBackups::failureAtEveryStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("keptWhole"); // backups left, whole, after the failure
    QTest::newRow("the folder cannot be made") << int(Step::Folder) << EACCES << 0;
    QTest::newRow("a file where a folder above it belongs") << int(Step::ParentIsAFile) << ENOTDIR << 0;
    QTest::newRow("a file where the folder belongs") << int(Step::FolderIsAFile) << ENOTDIR << 0;
#ifdef EDQUOT
    QTest::newRow("no new file in the folder") << int(Step::Create) << EDQUOT << 0;
#else
    // Windows' C library names no quota error.
    QTest::newRow("no new file in the folder") << int(Step::Create) << ENOSPC << 0;
#endif
    QTest::newRow("the copy's write") << int(Step::Write) << ENOSPC << 0;
    QTest::newRow("the copy's length") << int(Step::Length) << EFBIG << 0;
    QTest::newRow("the copy's mode") << int(Step::Mode) << EPERM << 0;
    QTest::newRow("the copy's time") << int(Step::Time) << EROFS << 0;
    QTest::newRow("the copy's flush") << int(Step::Flush) << EIO << 0;
    QTest::newRow("the copy's close") << int(Step::Close) << EIO << 0;
    QTest::newRow("the copy's name") << int(Step::Name) << EACCES << 0;
    QTest::newRow("the folder's flush") << int(Step::FolderFlush) << EIO << 1;
}

void TestBackups::failureAtEveryStep()
{
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(int, keptWhole);
    failingStep = static_cast<Step>(step);
    failingError = error;
    clearBackups();
    QTemporaryDir dir;
    const QByteArray bytes = patterned();
    const QString path = write(dir, QStringLiteral("failing.zs1"), bytes);
    const QDateTime modified = QFileInfo(path).lastModified();

    // A file where a folder belongs, made for real.
    QString inTheWay;
    if (failingStep == Step::ParentIsAFile)
        inTheWay = QFileInfo(Backups::folder()).path();
    if (failingStep == Step::FolderIsAFile)
        inTheWay = Backups::folder();
    if (!inTheWay.isEmpty()) {
        QDir(inTheWay).removeRecursively();
        QVERIFY(QDir().mkpath(QFileInfo(inTheWay).path()));
        plant(inTheWay, "a file");
    }
    const auto removeFile = qScopeGuard([&] {
        if (!inTheWay.isEmpty())
            QFile::remove(inTheWay);
    });

    Saved saved;
    {
        installFailingCalls();
        const auto restore = qScopeGuard([] { fileSystemCalls() = systemFileCalls(); });
        saved = saveNextValue(path);
    }
    // Nothing written; the message names the file, says why, and gives the system's reason.
    QCOMPARE(saved.outcome, SaveStateFile::WriteOutcome::Failed);
    QVERIFY2(saved.error.startsWith(
                 QStringLiteral("Nothing was saved into \"%1\": a backup of it could not be made first: ")
                     .arg(path)),
             qPrintable(saved.error));
    QVERIFY2(saved.error.contains(FileSystem::reasonOf(error)), qPrintable(saved.error));
    if (!inTheWay.isEmpty())
        QVERIFY2(saved.error.contains(QStringLiteral("\"%1\" is a file, not a folder").arg(inTheWay)),
                 qPrintable(saved.error));
    COMPARE_BYTES(read(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    // No incomplete file under a backup's name, nor a temporary one left behind.
    const QStringList named = namedAsBackups(QStringLiteral("failing"), QStringLiteral(".zs1"));
    QCOMPARE(named.size(), keptWhole);
    for (const QString &name : named)
        COMPARE_BYTES(read(QDir(Backups::folder()).filePath(name)), bytes);
    QCOMPARE(folderEntries().size(), keptWhole);

    // With the system sound again, the same save works and makes its backup.
    if (!inTheWay.isEmpty())
        QVERIFY(QFile::remove(inTheWay));
    saved = saveNextValue(path);
    QVERIFY2(saved.outcome == SaveStateFile::WriteOutcome::Written, qPrintable(saved.error));
    COMPARE_BYTES(read(saved.backup), bytes);
}

void TestBackups::oneBackupPerFileAndRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ZSNES state, written in place") << "inplace.zs1" << patterned();
    QTest::newRow("RetroArch state, swapped in at every save")
        << "swapped.state"
        << FormatFixtures::rzip(
               FormatFixtures::retroArchState(FormatFixtures::snes9xStream(FormatFixtures::patternedWram())));
}

void TestBackups::oneBackupPerFileAndRun()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    clearBackups();
    QTemporaryDir dir;
    const QString path = write(dir, name, bytes);

    // 25 saves in one sitting: one backup, the state as it was before the first.
    for (int i = 0; i < Backups::KeptPerName + 5; ++i) {
        const Saved saved = saveNextValue(path);
        QVERIFY2(saved.outcome == SaveStateFile::WriteOutcome::Written, qPrintable(saved.error));
        QCOMPARE(saved.backup.isEmpty(), i > 0);
    }
    std::vector<Backups::Backup> found = Backups::backupsOf(path);
    QCOMPARE(found.size(), size_t(1));
    COMPARE_BYTES(read(found.front().path), bytes);

    // Another program puts a new file at the path: that file gets its own backup.
    QByteArray theirs = read(path);
    const QString elsewhere = write(dir, QStringLiteral("emulator.tmp"), theirs);
    QCOMPARE(systemFileCalls().rename(FileSystem::encodeName(elsewhere).constData(),
                                      FileSystem::encodeName(path).constData()),
             0);
    const Saved saved = saveNextValue(path);
    QVERIFY2(saved.outcome == SaveStateFile::WriteOutcome::Written, qPrintable(saved.error));
    QVERIFY(!saved.backup.isEmpty());
    found = Backups::backupsOf(path);
    QCOMPARE(found.size(), size_t(2));
    COMPARE_BYTES(read(found.front().path), theirs);
    COMPARE_BYTES(read(found.back().path), bytes);
}

QTEST_GUILESS_MAIN(TestBackups)
#include "tst_Backups.moc"
