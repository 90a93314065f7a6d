// Another program's step at an exact moment of a save or a restore, run through the
// interleave of the system-call table: each row names the moment, the step (an emulator
// renaming its save in, rewriting the file in place, changing one of the pass's own
// fields, emptying the file, emptying it and writing a moment later) and the way the
// state is written (a ZSNES state in place, a packed state through a new file swapped
// in, a packed state in place), with what must come of it: the outcome, what the file
// holds, what is kept in the backups folder and the message. No row depends on how
// fast anything runs. Windows has no exchange of names: there the rows of an exchange are
// skipped, and those without one run the system's own path.

#include "Backups.h"
#include "CharacterTable.h"
#include "DocumentTestSupport.h"
#include "FormatFixtures.h"
#include "Recovery.h"
#include "RegionIndex.h"
#include "StateDocument.h"
#include "StateFormats.h"

#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cerrno>
#include <functional>

#include <fcntl.h>
#ifdef _WIN32
#include <windows.h>
#endif

using namespace FormatFixtures;
using Outcome = SaveStateFile::WriteOutcome;

Q_DECLARE_METATYPE(PassMoment)

namespace
{

// The field every save changes, and the word just before it, which only the other
// program changes: inside the span a ZSNES pass reads back.
const FieldAt HpOfCorra{Region::characterBlockOffset(1), Width::Word};
const FieldAt Neighbour{Region::characterBlockOffset(1) - 2, Width::Word};
constexpr int OurHp = 321;
constexpr int TheirHp = 777;
constexpr int TheirNeighbour = 4321;

enum class Way {
    ZsnesInPlace,  // a ZSNES state: the changed bytes written into the file
    PackedSwapped, // a packed state: a new file swapped in
    PackedInPlace, // a packed state with a second name: its new contents written over it
    NoExchange,    // a packed state on a file system that cannot exchange names (FAT, exFAT)
    CopyOnly,      // ... that cannot rename without replacing nor link either (exFAT through FUSE)
    RealExfat,     // a packed state on a real exFAT, mounted through FUSE
};

enum class Step {
    RenameIn,       // the other program renames a new save over the path (Neighbour changed)
    RewriteInPlace, // it empties the file and writes its save into it (Neighbour changed)
    OwnField,       // as RewriteInPlace, with the pass's own field changed too
    Empty,          // it empties the file and leaves it so
    StallThenWrite, // it empties the file, and writes its save at the pass's next moment
    SlowWrite,      // it empties the file, and writes its save only after three waits of the pass
};

// What the path must hold at the end.
enum class Holds {
    Ours,          // the state as read, with the pass's change
    TheirsAndOurs, // the other program's save, with the pass's change
    Theirs,        // the other program's save alone
    TheirOwnField, // the other program's save that changed the pass's own field
    Nothing,       // an empty file
};

// What is kept of the other program's save, beside what the path holds.
enum class Kept {
    None,
    InBackups,  // a copy of its whole save, in the backups folder
    Unfinished, // its file as it is, not a whole state, beside the state
};

QByteArray wramWith(std::initializer_list<std::pair<FieldAt, int>> values)
{
    QByteArray wram = patternedWram();
    for (const auto &[field, value] : values)
        encodeField(wram, {field.offset - StateFormats::ZsnesWram, field.width}, value);
    return wram;
}

QByteArray stateOf(Way way, const QByteArray &wram)
{
    return way == Way::ZsnesInPlace ? zsnesState(wram) : rzip(snes9xStream(wram));
}

QByteArray wramOf(const QByteArray &file)
{
    if (StateFormats::isZsnes(file))
        return file.mid(StateFormats::ZsnesWram, StateFormats::WramSize);
    StateFormats::Problem problem;
    const std::optional<StateFormats::DecodedState> state = StateFormats::decode(file, &problem);
    return state ? state->stream.mid(state->wram, StateFormats::WramSize) : QByteArray();
}

// The other program's own calls are the system's, which no replacement in the table and
// no interleave reaches. Where it keeps the file open from one moment of the pass to
// another, it shares it as POSIX programs do (on Windows, the table's handles share
// reading, writing and deleting).

// A path as the table takes it.
QByteArray nameOf(const QString &path)
{
    return FileSystem::encodeName(path);
}

// Writes bytes at offset into the file open on fd, as the other program.
void writeAt(int fd, const QByteArray &bytes, qint64 offset)
{
    QCOMPARE(systemFileCalls().pwrite(fd, bytes.constData(), size_t(bytes.size()), FileOffset(offset)),
             ssize_t(bytes.size()));
}

void rewriteInPlace(const QString &path, const QByteArray &bytes)
{
    // As emulators do: a file that is not there (moved aside a moment ago) is made anew.
    // Through QFile, which opens as the C runtime's fopen does on Windows: sharing reading
    // and writing (not deleting) with whatever holds the file open.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    QCOMPARE(file.error(), QFileDevice::NoError);
}

// 0, or the errno of the rename that did not replace the file at path.
int renameIn(const QString &path, const QByteArray &bytes)
{
    const QString fresh = path + QStringLiteral(".emulator");
    QFile file(fresh);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("the other program's save cannot be written beside the state");
    file.close();
    if (systemFileCalls().rename(nameOf(fresh).constData(), nameOf(path).constData()) == 0)
        return 0;
    const int error = errno;
    QFile::remove(fresh);
    return error;
}

// Whether the system cannot show a rename of the other program that was refused with
// error: under wine, whose renames cannot replace a file that any handle holds open (it has
// no POSIX renames, FileRenameInfoEx), as Windows' classic renames cannot either. On NTFS
// a rename with POSIX semantics replaces it.
bool renameCannotBeShown(int error)
{
#ifdef _WIN32
    return error == EACCES && underWine();
#else
    Q_UNUSED(error);
    return false;
#endif
}

// Fails the row when the other program's rename was refused, or skips it where the system
// cannot show that step.
#define VERIFY_RENAMED_IN(error)                                                                             \
    do {                                                                                                     \
        if (const int refused = (error); refused != 0) {                                                     \
            if (renameCannotBeShown(refused))                                                                \
                QSKIP(                                                                                       \
                    "wine cannot rename a file over one this program holds open: it has no POSIX renames");  \
            QFAIL(qPrintable(QStringLiteral("the other program's rename failed: ") +                         \
                             FileSystem::reasonOf(refused)));                                                \
        }                                                                                                    \
    } while (false)

// Runs step on path once, at moment; a stalled step writes at the moment after.
class OtherProgram final
{
public:
    OtherProgram(PassMoment moment, Step step, QString path, QByteArray theirs)
        : m_moment(moment), m_step(step), m_path(std::move(path)), m_theirs(std::move(theirs))
    {
        fileSystemCalls().interleave = [this](PassMoment reached) { onMoment(reached); };
    }
    ~OtherProgram() { fileSystemCalls().interleave = nullptr; }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    bool tookItsStep() const { return m_done; }
    // 0, or why its rename did not replace the state.
    int renameError() const { return m_renameError; }
    // Whether the pass came to moment.
    bool came(PassMoment moment) const { return m_seen.contains(moment); }

private:
    void onMoment(PassMoment reached)
    {
        m_seen << reached;
        if (m_slowWaits > 0 && reached == PassMoment::SettleWait && --m_slowWaits == 0) {
            // Into the file it opened, wherever that is now.
            writeAt(m_slowFile, m_theirs, 0);
            QCOMPARE(systemFileCalls().close(m_slowFile), 0);
            return;
        }
        if (m_stalled) {
            m_stalled = false;
            rewriteInPlace(m_path, m_theirs);
            return;
        }
        if (m_done || reached != m_moment)
            return;
        m_done = true;
        switch (m_step) {
        case Step::RenameIn:
            m_renameError = renameIn(m_path, m_theirs);
            break;
        case Step::RewriteInPlace:
        case Step::OwnField:
            rewriteInPlace(m_path, m_theirs);
            break;
        case Step::Empty:
            rewriteInPlace(m_path, QByteArray());
            break;
        case Step::StallThenWrite:
            rewriteInPlace(m_path, QByteArray());
            m_stalled = true;
            break;
        case Step::SlowWrite:
            m_slowFile = systemFileCalls().open(nameOf(m_path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            QVERIFY(m_slowFile >= 0);
            m_slowWaits = 3;
            break;
        }
    }

    PassMoment m_moment;
    Step m_step;
    QString m_path;
    QByteArray m_theirs;
    bool m_done = false;
    bool m_stalled = false;
    int m_slowWaits = 0;
    int m_slowFile = -1;
    int m_renameError = 0;
    QList<PassMoment> m_seen;
};

#ifndef _WIN32
int noExchange(const char *, const char *)
{
    errno = EINVAL;
    return -1;
}
#endif

// A file system without an exchange of names. Windows has none: the system's own call
// fails there (ENOSYS), and the row runs the path the program takes on Windows. Elsewhere
// this test's call stands in for FAT's.
void withoutExchange()
{
#ifndef _WIN32
    fileSystemCalls().exchange = noExchange;
#endif
}

// Whether a pass of the row swaps names with an exchange: a packed state's save where
// the file system has one, and every restore but those where it has none.
bool exchanges(bool restore, Way way)
{
    return way == Way::PackedSwapped || (restore && way == Way::ZsnesInPlace);
}

// As a FUSE file system that knows no flags of rename: a rename that must not replace
// fails at once when the name is taken, and is refused otherwise.
int renameNoReplaceRefused(const char *, const char *to)
{
    FileStatus info{};
    errno = systemFileCalls().lstat(to, &info) == 0 ? EEXIST : EINVAL;
    return -1;
}

int noLinks(const char *, const char *)
{
    errno = EPERM;
    return -1;
}

// The files beside the state that keep another program's unfinished save.
QStringList unfinishedBeside(const QString &folder)
{
    QStringList found;
    for (const QString &entry : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (entry.contains(QStringLiteral("-unfinished-other-program-")))
            found << QDir(folder).filePath(entry);
    return found;
}

QStringList keptSaves(const QString &statePath)
{
    QStringList kept;
    for (const Backups::Backup &backup : Backups::backupsOf(statePath))
        if (backup.otherProgram)
            kept << backup.path;
    return kept;
}

// The folder that renames without replacing and links as exFAT through FUSE does (not at
// all), while every other folder, the backups folder among them, does as the system does.
QByteArray copyOnlyFolder;

bool inCopyOnlyFolder(const char *path)
{
    return QByteArray(path).startsWith(copyOnlyFolder + '/');
}

int renameNoReplaceRefusedThere(const char *from, const char *to)
{
    return inCopyOnlyFolder(to) ? renameNoReplaceRefused(from, to)
                                : systemFileCalls().renameNoReplace(from, to);
}

int noLinksThere(const char *from, const char *to)
{
    return inCopyOnlyFolder(to) ? noLinks(from, to) : systemFileCalls().link(from, to);
}

// How an emulator that saves in place (opening the state with O_TRUNC, as RetroArch and
// Mednafen do) meets the copy where the file system can only copy.
enum class Writer {
    AtOnce,     // at the row's moment: opens the file, truncating it, and writes its whole save
    AfterOurs,  // opens it, truncating it, at the moment; writes its whole save at the next one
    HalfAround, // opens it and writes half its save at the moment; the rest at the next one
    HalfOnly,   // opens it at the moment; writes half its save at the next one, and no more
};

// What the path holds at the end of such a row.
enum class Ends {
    Theirs,    // the emulator's save, whole and alone
    TheirHalf, // the half the emulator wrote, at the start, and the end of the pass's copy after it
};

class InPlaceWriter final
{
public:
    InPlaceWriter(PassMoment moment, Writer writer, QString path, QByteArray theirs)
        : m_moment(moment), m_writer(writer), m_path(std::move(path)), m_theirs(std::move(theirs))
    {
        fileSystemCalls().interleave = [this](PassMoment reached) { onMoment(reached); };
    }
    ~InPlaceWriter()
    {
        fileSystemCalls().interleave = nullptr;
        if (m_fd >= 0)
            systemFileCalls().close(m_fd);
    }
    InPlaceWriter(const InPlaceWriter &) = delete;
    InPlaceWriter &operator=(const InPlaceWriter &) = delete;

    // Whether it wrote all it was to write.
    bool wroteItsSave() const { return m_steps == (m_writer == Writer::AtOnce ? 1 : 2); }

private:
    // Writes the emulator's bytes from..to at its own file position, as write(2) does.
    void put(qint64 from, qint64 to)
    {
        writeAt(m_fd, m_theirs.mid(from, to - from), m_position);
        m_position += to - from;
    }

    void onMoment(PassMoment reached)
    {
        const qint64 half = m_theirs.size() / 2;
        if (m_steps == 1 && m_writer != Writer::AtOnce) {
            ++m_steps;
            if (m_writer == Writer::AfterOurs)
                put(0, m_theirs.size());
            else if (m_writer == Writer::HalfAround)
                put(half, m_theirs.size());
            else
                put(0, half);
            return;
        }
        if (m_steps > 0 || reached != m_moment)
            return;
        ++m_steps;
        m_fd = systemFileCalls().create(nameOf(m_path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                                        0644);
        QVERIFY(m_fd >= 0);
        if (m_writer == Writer::AtOnce)
            put(0, m_theirs.size());
        else if (m_writer == Writer::HalfAround)
            put(0, half);
    }

    PassMoment m_moment;
    Writer m_writer;
    QString m_path;
    QByteArray m_theirs;
    int m_steps = 0;
    int m_fd = -1;
    qint64 m_position = 0;
};

// Work RAM with noise in 0x10000 and the noise bytes after it, where no field of the
// editor lies: the more noise, the longer the packed state.
QByteArray noisyWram(QByteArray wram, qint64 noise)
{
    quint32 seed = 2024;
    for (qint64 i = 0x10000; i < 0x10000 + noise; ++i) {
        seed = seed * 1103515245 + 12345;
        wram[i] = char(seed >> 24);
    }
    return wram;
}

} // namespace

// Set when this test could not make its own mount namespace, with the reason.
QString namespaceProblem;

// The exFAT of this test stays its own, and goes when the test ends.
void enterOwnMountNamespace()
{
    namespaceProblem = enterPrivateMountNamespace();
}
Q_CONSTRUCTOR_FUNCTION(enterOwnMountNamespace)

QString run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return program + u' ' + arguments.join(u' ') + QStringLiteral(": ") +
               QString::fromLocal8Bit(process.readAllStandardError()).trimmed() + process.errorString();
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return QString();
}

class TestInterleavings final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void anotherProgramsStepAtEachMoment_data();
    void anotherProgramsStepAtEachMoment();
    void recoveryFileFaults_data();
    void recoveryFileFaults();
    void inPlaceWriterDuringTheCopy_data();
    void inPlaceWriterDuringTheCopy();
    void unreadableFileSetAside_data();
    void unreadableFileSetAside();
    void restoreKeepsTheBackupItRestores_data();
    void restoreKeepsTheBackupItRestores();
    void bsnesSavesItsArchiveDuringOurSave_data();
    void bsnesSavesItsArchiveDuringOurSave();
    void anotherProgramOpensTheStateDuringAPass_data();
    void anotherProgramOpensTheStateDuringAPass();

private:
    QTemporaryDir m_exfatFolder;
    QString m_exfatMount;
    QString m_loopDevice;
    QString m_exfatSkipped; // why this system cannot mount one
    QString m_exfatProblem; // why mounting one failed
};

// A real exFAT, as SD cards and USB sticks carry, through FUSE: an image on a loop
// device. Where the system has no FUSE device or no loop device, its rows are skipped
// with the reason; a missing program fails them.
void TestInterleavings::initTestCase()
{
    if (!namespaceProblem.isEmpty()) {
        m_exfatSkipped = QStringLiteral("no mount namespace of its own: ") + namespaceProblem;
        return;
    }
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
        m_exfatSkipped = QStringLiteral("this system has no FUSE device (/dev/fuse)");
        return;
    }
    for (const char *program : {"mkfs.exfat", "mount.exfat-fuse", "losetup"}) {
        if (QStandardPaths::findExecutable(QLatin1StringView(program)).isEmpty() &&
            QStandardPaths::findExecutable(QLatin1StringView(program),
                                           {QStringLiteral("/sbin"), QStringLiteral("/usr/sbin")})
                .isEmpty()) {
            m_exfatProblem = QStringLiteral("%1 is missing (tools/ensure-packages --test installs it)")
                                 .arg(QLatin1StringView(program));
            return;
        }
    }
    const QString image = m_exfatFolder.filePath(QStringLiteral("exfat.img"));
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(32 << 20)) {
        m_exfatProblem = QStringLiteral("no image file: ") + file.errorString();
        return;
    }
    file.close();
    m_exfatProblem = run(QStringLiteral("mkfs.exfat"), {image});
    if (!m_exfatProblem.isEmpty())
        return;
    const QString problem = run(QStringLiteral("losetup"),
                                {QStringLiteral("--find"), QStringLiteral("--show"), image}, &m_loopDevice);
    if (!problem.isEmpty()) {
        m_exfatSkipped = QStringLiteral("no loop device: ") + problem;
        return;
    }
    m_exfatMount = m_exfatFolder.filePath(QStringLiteral("mount"));
    QDir().mkpath(m_exfatMount);
    // A system that refuses FUSE mounts (a container without the right) has no FUSE to use.
    const QString mounted = run(QStringLiteral("mount.exfat-fuse"), {m_loopDevice, m_exfatMount});
    if (!mounted.isEmpty()) {
        m_exfatSkipped = QStringLiteral("FUSE cannot mount here: ") + mounted;
        m_exfatMount.clear();
    }
}

void TestInterleavings::cleanupTestCase()
{
    if (!m_exfatMount.isEmpty())
        run(QStringLiteral("umount"), {m_exfatMount});
    if (!m_loopDevice.isEmpty())
        run(QStringLiteral("losetup"), {QStringLiteral("--detach"), m_loopDevice});
}

void TestInterleavings::init()
{
    // Without a folder for the program's data (no home folder), QDir would stand for the
    // working folder.
    QVERIFY(!Backups::folder().isEmpty() && !Recovery::folder().isEmpty());
    QDir(Backups::folder()).removeRecursively();
    QDir(Recovery::folder()).removeRecursively();
    fileSystemCalls() = systemFileCalls();
}

void TestInterleavings::anotherProgramsStepAtEachMoment_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<Way>("way");
    QTest::addColumn<PassMoment>("moment");
    QTest::addColumn<Step>("step");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Holds>("holds");
    QTest::addColumn<Kept>("kept");
    QTest::addColumn<QString>("message"); // in the error (Failed) or the note (Written); empty: none

    using M = PassMoment;
    const QString sameMoment = QStringLiteral("at the same moment as this program");
    const QString tookTheirPlace = QStringLiteral("its save took their place");
    const QString tookOurPlace = QStringLiteral("its save took the place of this program's");
    const QString keptIn = QStringLiteral("The other program's save is kept in");
    const QString newFile = QStringLiteral("put a new file in the place of");
    const QString cutShort = QStringLiteral("emptied or cut short");
    const QString notWhole = QStringLiteral("not a whole state");

    struct Row {
        const char *name;
        Way way;
        M moment;
        Step step;
        Outcome outcome;
        Holds holds;
        Kept kept;
        QString message;
    };
    const Row saves[] = {
        // A ZSNES state, written in place.
        {"in place, after the read, rewritten",
         Way::ZsnesInPlace,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         Kept::None,
         {}},
        {"in place, after the read, own field",
         Way::ZsnesInPlace,
         M::AfterRead,
         Step::OwnField,
         Outcome::Conflict,
         Holds::TheirOwnField,
         Kept::None,
         {}},
        {"in place, after the read, renamed in",
         Way::ZsnesInPlace,
         M::AfterRead,
         Step::RenameIn,
         Outcome::Conflict,
         Holds::Theirs,
         Kept::None,
         {}},
        {"in place, before the check, own field",
         Way::ZsnesInPlace,
         M::BeforeStampCheck,
         Step::OwnField,
         Outcome::Conflict,
         Holds::TheirOwnField,
         Kept::None,
         {}},
        {"in place, before the first write, rewritten", Way::ZsnesInPlace, M::BeforeFirstWrite,
         Step::RewriteInPlace, Outcome::Written, Holds::TheirsAndOurs, Kept::None, sameMoment},
        {"in place, after the last write, rewritten", Way::ZsnesInPlace, M::AfterLastWrite,
         Step::RewriteInPlace, Outcome::Failed, Holds::Theirs, Kept::None, tookTheirPlace},
        {"in place, after the last write, renamed in", Way::ZsnesInPlace, M::AfterLastWrite, Step::RenameIn,
         Outcome::Failed, Holds::Theirs, Kept::None, newFile},
        {"in place, after the last write, emptied", Way::ZsnesInPlace, M::AfterLastWrite, Step::Empty,
         Outcome::Failed, Holds::Nothing, Kept::None, cutShort},
        {"in place, before the read back, stalled", Way::ZsnesInPlace, M::BeforeReadBack,
         Step::StallThenWrite, Outcome::Failed, Holds::Theirs, Kept::None, tookTheirPlace},
        {"in place, during the backup, rewritten",
         Way::ZsnesInPlace,
         M::BackupCopy,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         Kept::None,
         {}},
        // A packed state, through a new file swapped in.
        {"swapped, after the read, rewritten",
         Way::PackedSwapped,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         Kept::None,
         {}},
        {"swapped, before the check, rewritten",
         Way::PackedSwapped,
         M::BeforeStampCheck,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         Kept::None,
         {}},
        {"swapped, before the check, own field",
         Way::PackedSwapped,
         M::BeforeStampCheck,
         Step::OwnField,
         Outcome::Conflict,
         Holds::TheirOwnField,
         Kept::None,
         {}},
        {"swapped, before the swap, renamed in", Way::PackedSwapped, M::BeforeSwap, Step::RenameIn,
         Outcome::Written, Holds::Ours, Kept::InBackups, keptIn},
        {"swapped, before the swap, rewritten", Way::PackedSwapped, M::BeforeSwap, Step::RewriteInPlace,
         Outcome::Written, Holds::Ours, Kept::InBackups, keptIn},
        {"swapped, after the swap, renamed in", Way::PackedSwapped, M::AfterSwap, Step::RenameIn,
         Outcome::Failed, Holds::Theirs, Kept::None, tookOurPlace},
        {"swapped, after the swap, rewritten", Way::PackedSwapped, M::AfterSwap, Step::RewriteInPlace,
         Outcome::Failed, Holds::Theirs, Kept::None, tookOurPlace},
        {"swapped, during the backup, rewritten",
         Way::PackedSwapped,
         M::BackupCopy,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         Kept::None,
         {}},
        // A packed state with a second name, written over in place.
        {"packed in place, after the read, rewritten",
         Way::PackedInPlace,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         Kept::None,
         {}},
        {"packed in place, before the check, own field",
         Way::PackedInPlace,
         M::BeforeStampCheck,
         Step::OwnField,
         Outcome::Conflict,
         Holds::TheirOwnField,
         Kept::None,
         {}},
        {"packed in place, after the last write, rewritten", Way::PackedInPlace, M::AfterLastWrite,
         Step::RewriteInPlace, Outcome::Failed, Holds::Theirs, Kept::None, tookOurPlace},
        // The other program's save is kept only once it is whole; one that never is stays
        // as it is beside the state.
        {"swapped, before the swap, written slowly", Way::PackedSwapped, M::BeforeSwap, Step::SlowWrite,
         Outcome::Written, Holds::Ours, Kept::InBackups, keptIn},
        {"swapped, before the swap, emptied", Way::PackedSwapped, M::BeforeSwap, Step::Empty,
         Outcome::Written, Holds::Ours, Kept::Unfinished, notWhole},
        // No exchange of names: the file is moved aside, and the new version takes the
        // path only where nothing else took it meanwhile.
        {"no exchange, saved",
         Way::NoExchange,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         Kept::None,
         {}},
        {"no exchange, before the swap, renamed in", Way::NoExchange, M::BeforeSwap, Step::RenameIn,
         Outcome::Written, Holds::Ours, Kept::InBackups, keptIn},
        {"no exchange, before the swap, rewritten", Way::NoExchange, M::BeforeSwap, Step::RewriteInPlace,
         Outcome::Written, Holds::Ours, Kept::InBackups, keptIn},
        {"no exchange, before the swap, written slowly", Way::NoExchange, M::BeforeSwap, Step::SlowWrite,
         Outcome::Written, Holds::Ours, Kept::InBackups, keptIn},
        {"no exchange, before the swap, emptied", Way::NoExchange, M::BeforeSwap, Step::Empty,
         Outcome::Written, Holds::Ours, Kept::Unfinished, notWhole},
        {"no exchange, moved aside, renamed in",
         Way::NoExchange,
         M::AfterMoveAside,
         Step::RenameIn,
         Outcome::Conflict,
         Holds::Theirs,
         Kept::None,
         {}},
        {"no exchange, moved aside, rewritten",
         Way::NoExchange,
         M::AfterMoveAside,
         Step::RewriteInPlace,
         Outcome::Conflict,
         Holds::Theirs,
         Kept::None,
         {}},
        {"no exchange, after the swap, renamed in", Way::NoExchange, M::AfterSwap, Step::RenameIn,
         Outcome::Failed, Holds::Theirs, Kept::None, tookOurPlace},
        // The moments the exchange rows above prove, on the path Windows takes.
        {"no exchange, before the check, rewritten",
         Way::NoExchange,
         M::BeforeStampCheck,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         Kept::None,
         {}},
        {"no exchange, before the check, own field",
         Way::NoExchange,
         M::BeforeStampCheck,
         Step::OwnField,
         Outcome::Conflict,
         Holds::TheirOwnField,
         Kept::None,
         {}},
        {"no exchange, after the swap, rewritten", Way::NoExchange, M::AfterSwap, Step::RewriteInPlace,
         Outcome::Failed, Holds::Theirs, Kept::None, tookOurPlace},
        {"no exchange, during the backup, rewritten",
         Way::NoExchange,
         M::BackupCopy,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         Kept::None,
         {}},
        {"copy only, saved",
         Way::CopyOnly,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         Kept::None,
         {}},
        {"copy only, before the swap, renamed in", Way::CopyOnly, M::BeforeSwap, Step::RenameIn,
         Outcome::Written, Holds::Ours, Kept::InBackups, keptIn},
        {"copy only, moved aside, renamed in",
         Way::CopyOnly,
         M::AfterMoveAside,
         Step::RenameIn,
         Outcome::Conflict,
         Holds::Theirs,
         Kept::None,
         {}},
        {"real exFAT, saved",
         Way::RealExfat,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::TheirsAndOurs,
         Kept::None,
         {}},
        {"real exFAT, before the swap, renamed in", Way::RealExfat, M::BeforeSwap, Step::RenameIn,
         Outcome::Written, Holds::Ours, Kept::InBackups, keptIn},
        {"real exFAT, moved aside, renamed in",
         Way::RealExfat,
         M::AfterMoveAside,
         Step::RenameIn,
         Outcome::Conflict,
         Holds::Theirs,
         Kept::None,
         {}},
    };
    for (const Row &row : saves) {
        QTest::newRow(row.name) << false << row.way << row.moment << row.step << row.outcome << row.holds
                                << row.kept << row.message;
    }
    // A restore puts the backup (the state as read, with the pass's change) in place
    // the way a packed save does, for every format.
    const Row restores[] = {
        {"restore, after the read, rewritten",
         Way::ZsnesInPlace,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::Ours,
         Kept::None,
         {}},
        {"restore, before the swap, renamed in", Way::ZsnesInPlace, M::BeforeSwap, Step::RenameIn,
         Outcome::Written, Holds::Ours, Kept::InBackups,
         QStringLiteral("the backup took the place of that save")},
        {"restore, after the swap, rewritten", Way::PackedSwapped, M::AfterSwap, Step::RewriteInPlace,
         Outcome::Failed, Holds::Theirs, Kept::None, QStringLiteral("The backup was not restored")},
        {"restore, before the swap, written slowly", Way::PackedSwapped, M::BeforeSwap, Step::SlowWrite,
         Outcome::Written, Holds::Ours, Kept::InBackups,
         QStringLiteral("the backup took the place of that save")},
        {"restore, no exchange, after the read, rewritten",
         Way::NoExchange,
         M::AfterRead,
         Step::RewriteInPlace,
         Outcome::Written,
         Holds::Ours,
         Kept::None,
         {}},
        {"restore, no exchange, before the swap, renamed in", Way::NoExchange, M::BeforeSwap, Step::RenameIn,
         Outcome::Written, Holds::Ours, Kept::InBackups,
         QStringLiteral("the backup took the place of that save")},
        {"restore, no exchange, before the swap, written slowly", Way::NoExchange, M::BeforeSwap,
         Step::SlowWrite, Outcome::Written, Holds::Ours, Kept::InBackups,
         QStringLiteral("the backup took the place of that save")},
        {"restore, no exchange, after the swap, rewritten", Way::NoExchange, M::AfterSwap,
         Step::RewriteInPlace, Outcome::Failed, Holds::Theirs, Kept::None,
         QStringLiteral("The backup was not restored")},
        {"restore, no exchange, moved aside, renamed in",
         Way::NoExchange,
         M::AfterMoveAside,
         Step::RenameIn,
         Outcome::Written,
         Holds::Ours,
         Kept::None,
         {}},
    };
    for (const Row &row : restores) {
        QTest::newRow(row.name) << true << row.way << row.moment << row.step << row.outcome << row.holds
                                << row.kept << row.message;
    }
}

void TestInterleavings::anotherProgramsStepAtEachMoment()
{
    QFETCH(bool, restore);
    QFETCH(Way, way);
    QFETCH(PassMoment, moment);
    QFETCH(Step, step);
    QFETCH(Outcome, outcome);
    QFETCH(Holds, holds);
    QFETCH(Kept, kept);
    QFETCH(QString, message);

#ifdef _WIN32
    if (exchanges(restore, way))
        QSKIP("an exchange of names, which Windows does not have: the rows without one prove its path");
#endif
    if (way == Way::RealExfat) {
        if (!m_exfatSkipped.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no real exFAT: ") + m_exfatSkipped));
        QVERIFY2(m_exfatProblem.isEmpty(), qPrintable(m_exfatProblem));
    }
    QTemporaryDir dir(way == Way::RealExfat ? m_exfatMount + QStringLiteral("/XXXXXX")
                                            : QDir::tempPath() + QStringLiteral("/tst_Interleavings-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString name = way == Way::ZsnesInPlace ? QStringLiteral("game.zst") : QStringLiteral("game.state");
    const QByteArray original = stateOf(way, patternedWram());
    const QString path = Fixture::write(dir, name, original);
    if (way == Way::PackedInPlace)
        QCOMPARE(systemFileCalls().link(nameOf(path).constData(), nameOf(dir.filePath("second")).constData()),
                 0);
    const QByteArray theirs =
        stateOf(way, step == Step::OwnField ? wramWith({{HpOfCorra, TheirHp}, {Neighbour, TheirNeighbour}})
                                            : wramWith({{Neighbour, TheirNeighbour}}));
    // What a restore puts back: a backup that holds the state with the pass's change.
    const QString backup = Fixture::write(dir, QStringLiteral("chosen.") + QFileInfo(name).suffix(),
                                          stateOf(way, wramWith({{HpOfCorra, OurHp}})));

    StateDocument document;
    QVERIFY(openDocument(document, path));
    const std::array<FieldAt, 1> fields{HpOfCorra};
    const std::optional<std::vector<int>> baseline = document.read(fields);
    QVERIFY(baseline);
    const FieldChange change{0, OurHp};

    Outcome ended;
    {
        OtherProgram other(moment, step, path, theirs);
        if (way == Way::NoExchange || way == Way::CopyOnly)
            withoutExchange();
        if (way == Way::CopyOnly) {
            fileSystemCalls().renameNoReplace = renameNoReplaceRefused;
            fileSystemCalls().link = noLinks;
        }
        ended = restore ? document.restore(backup, fields) : document.write(fields, *baseline, {&change, 1});
        fileSystemCalls() = systemFileCalls();
        QVERIFY2(other.tookItsStep(), "the pass never reached the row's moment");
        VERIFY_RENAMED_IN(other.renameError());
        // The way the new version took the path: by an exchange, or with the file moved
        // aside first.
        if (other.came(PassMoment::BeforeSwap))
            QCOMPARE(other.came(PassMoment::AfterMoveAside), !exchanges(restore, way));
    }
    const StatePass &pass = document.lastPass();
    QVERIFY2(ended == outcome, qPrintable(QStringLiteral("outcome %1, expected %2: %3")
                                              .arg(int(ended))
                                              .arg(int(outcome))
                                              .arg(pass.errorString())));
    const QString said = ended == Outcome::Failed ? pass.errorString() : pass.note();
    if (message.isEmpty())
        QVERIFY2(said.isEmpty(), qPrintable(said));
    else
        QVERIFY2(said.contains(message), qPrintable(said));

    const QByteArray now = Fixture::read(path);
    switch (holds) {
    case Holds::Ours:
        COMPARE_BYTES(wramOf(now), wramWith({{HpOfCorra, OurHp}}));
        break;
    case Holds::TheirsAndOurs:
        COMPARE_BYTES(wramOf(now), wramWith({{HpOfCorra, OurHp}, {Neighbour, TheirNeighbour}}));
        break;
    case Holds::Theirs:
    case Holds::TheirOwnField:
        COMPARE_BYTES(now, theirs);
        break;
    case Holds::Nothing:
        QCOMPARE(now.size(), 0);
        break;
    }
    const QStringList keptFiles = keptSaves(path);
    QCOMPARE(keptFiles.size(), kept == Kept::InBackups ? 1 : 0);
    if (kept == Kept::InBackups) {
        COMPARE_BYTES(Fixture::read(keptFiles.front()), theirs);
        QVERIFY2(said.contains(keptFiles.front()), qPrintable(said));
    }
    const QStringList beside = unfinishedBeside(dir.path());
    QCOMPARE(beside.size(), kept == Kept::Unfinished ? 1 : 0);
    if (kept == Kept::Unfinished) {
        QCOMPARE(Fixture::read(beside.front()).size(), 0);
        QVERIFY2(said.contains(beside.front()), qPrintable(said));
    }
    // Nothing of the pass is left beside the state.
    for (const QString &entry : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(!entry.startsWith(u'.'), qPrintable(entry));
}

void TestInterleavings::inPlaceWriterDuringTheCopy_data()
{
    QTest::addColumn<bool>("realExfat");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<PassMoment>("moment");
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<bool>("shorter"); // the emulator's save is shorter than the pass's
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Ends>("ends");
    QTest::addColumn<bool>("keptInBackups"); // the emulator's save, copied there
    QTest::addColumn<QString>("message");    // in the error (Failed); empty: none

    using M = PassMoment;
    const QString theirs = QStringLiteral("The file holds that program's save.");
    const QString notRestored = QStringLiteral("The backup was not restored");
    const QString neither = QStringLiteral("holds neither save whole");
    struct Row {
        const char *name;
        bool realExfat;
        bool restore;
        M moment;
        Writer writer;
        bool shorter;
        Outcome outcome;
        Ends ends;
        bool kept;
        QString message;
    };
    // Before the copy's file is made, the emulator's file takes the path: the pass reads again.
    // Once it is made, the emulator's save stays whole at its start whatever the moment, and
    // the end of the pass's copy after it (when it is there) is cut off.
    const Row rows[] = {
        {"moved aside, whole save",
         false,
         false,
         M::AfterMoveAside,
         Writer::AtOnce,
         true,
         Outcome::Conflict,
         Ends::Theirs,
         false,
         {}},
        {"made, whole save, shorter", false, false, M::CopyMade, Writer::AtOnce, true, Outcome::Failed,
         Ends::Theirs, true, theirs},
        {"made, whole save, longer", false, false, M::CopyMade, Writer::AtOnce, false, Outcome::Failed,
         Ends::Theirs, true, theirs},
        {"made, its save after the copy's, shorter", false, false, M::CopyMade, Writer::AfterOurs, true,
         Outcome::Failed, Ends::Theirs, true, theirs},
        {"made, its save after the copy's, longer", false, false, M::CopyMade, Writer::AfterOurs, false,
         Outcome::Failed, Ends::Theirs, false, theirs},
        {"made, half before the copy, half after", false, false, M::CopyMade, Writer::HalfAround, true,
         Outcome::Failed, Ends::Theirs, true, theirs},
        {"made, half after the copy, never finished", false, false, M::CopyMade, Writer::HalfOnly, true,
         Outcome::Failed, Ends::TheirHalf, false, neither},
        {"filled, whole save", false, false, M::CopyFilled, Writer::AtOnce, true, Outcome::Failed,
         Ends::Theirs, false, theirs},
        {"after the copy, whole save", false, false, M::AfterSwap, Writer::AtOnce, true, Outcome::Failed,
         Ends::Theirs, false, theirs},
        {"restore, made, whole save", false, true, M::CopyMade, Writer::AtOnce, true, Outcome::Failed,
         Ends::Theirs, true, notRestored},
        {"restore, made, half after the copy, never finished", false, true, M::CopyMade, Writer::HalfOnly,
         true, Outcome::Failed, Ends::TheirHalf, false, QStringLiteral("holds neither whole")},
        {"real exFAT, made, whole save", true, false, M::CopyMade, Writer::AtOnce, true, Outcome::Failed,
         Ends::Theirs, true, theirs},
        {"real exFAT, made, its save after the copy's", true, false, M::CopyMade, Writer::AfterOurs, true,
         Outcome::Failed, Ends::Theirs, true, theirs},
        {"real exFAT, filled, whole save", true, false, M::CopyFilled, Writer::AtOnce, true, Outcome::Failed,
         Ends::Theirs, false, theirs},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.name) << row.realExfat << row.restore << row.moment << row.writer << row.shorter
                                << row.outcome << row.ends << row.kept << row.message;
    }
}

void TestInterleavings::inPlaceWriterDuringTheCopy()
{
    // Where names cannot be exchanged nor given without replacing, nor linked, the new
    // version is copied into a new file at the path; an emulator that saves in place at any
    // moment of that copy ends with its whole save at the path, or with the half it wrote
    // and a message that says so, never with a file of both that decodes as neither.
    QFETCH(bool, realExfat);
    QFETCH(bool, restore);
    QFETCH(PassMoment, moment);
    QFETCH(Writer, writer);
    QFETCH(bool, shorter);
    QFETCH(Outcome, outcome);
    QFETCH(Ends, ends);
    QFETCH(bool, keptInBackups);
    QFETCH(QString, message);

    if (realExfat) {
        if (!m_exfatSkipped.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no real exFAT: ") + m_exfatSkipped));
        QVERIFY2(m_exfatProblem.isEmpty(), qPrintable(m_exfatProblem));
    }
    QTemporaryDir dir(realExfat ? m_exfatMount + QStringLiteral("/XXXXXX")
                                : QDir::tempPath() + QStringLiteral("/tst_Interleavings-XXXXXX"));
    QVERIFY(dir.isValid());
    // The pass's state packs to about 20 KiB, the emulator's to about 5 or 37 KiB.
    constexpr qint64 Noise = 16 * 1024;
    const QString path = Fixture::write(dir, QStringLiteral("game.state"),
                                        stateOf(Way::PackedSwapped, noisyWram(patternedWram(), Noise)));
    const QByteArray ours = stateOf(Way::PackedSwapped, noisyWram(wramWith({{HpOfCorra, OurHp}}), Noise));
    const QByteArray theirs = stateOf(
        Way::PackedSwapped, noisyWram(wramWith({{Neighbour, TheirNeighbour}}), shorter ? 0 : 2 * Noise));
    QVERIFY2(shorter ? theirs.size() < ours.size() : theirs.size() > ours.size(),
             qPrintable(QStringLiteral("%1 bytes against %2").arg(theirs.size()).arg(ours.size())));
    const QString backup = Fixture::write(dir, QStringLiteral("chosen.state"), ours);

    StateDocument document;
    QVERIFY(openDocument(document, path));
    const std::array<FieldAt, 1> fields{HpOfCorra};
    const std::optional<std::vector<int>> baseline = document.read(fields);
    QVERIFY(baseline);
    const FieldChange change{0, OurHp};
    Outcome ended;
    {
        InPlaceWriter other(moment, writer, path, theirs);
        if (!realExfat) {
            copyOnlyFolder = nameOf(QFileInfo(dir.path()).canonicalFilePath());
            withoutExchange();
            fileSystemCalls().renameNoReplace = renameNoReplaceRefusedThere;
            fileSystemCalls().link = noLinksThere;
        }
        ended = restore ? document.restore(backup, fields) : document.write(fields, *baseline, {&change, 1});
        fileSystemCalls() = systemFileCalls();
        copyOnlyFolder.clear();
        QVERIFY2(other.wroteItsSave(), "the pass never reached the row's moments");
    }
    const StatePass &pass = document.lastPass();
    QVERIFY2(ended == outcome, qPrintable(QStringLiteral("outcome %1, expected %2: %3")
                                              .arg(int(ended))
                                              .arg(int(outcome))
                                              .arg(pass.errorString())));
    const QString said = ended == Outcome::Failed ? pass.errorString() : pass.note();
    if (message.isEmpty())
        QVERIFY2(said.isEmpty(), qPrintable(said));
    else
        QVERIFY2(said.contains(message), qPrintable(said));

    const QByteArray now = Fixture::read(path);
    switch (ends) {
    case Ends::Theirs:
        COMPARE_BYTES(now, theirs);
        break;
    case Ends::TheirHalf:
        COMPARE_BYTES(now.left(theirs.size() / 2), theirs.left(theirs.size() / 2));
        COMPARE_BYTES(now.mid(theirs.size() / 2), ours.mid(theirs.size() / 2));
        break;
    }
    const QStringList kept = keptSaves(path);
    QCOMPARE(kept.size(), keptInBackups ? 1 : 0);
    if (keptInBackups) {
        COMPARE_BYTES(Fixture::read(kept.front()), theirs);
        QVERIFY2(said.contains(kept.front()), qPrintable(said));
    }
    for (const QString &entry : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(entry == u"game.state" || entry == u"chosen.state", qPrintable(entry));
}

namespace
{

// The folder of the state whose set-aside file cannot be read.
QByteArray setAsideFolder;

// Whether fd is open on a file that a name in folder starting with start leads to.
bool openOnFileNamed(int fd, const QByteArray &folder, const QByteArray &start)
{
    const FileSystemCalls calls = systemFileCalls();
    FileStatus open{};
    QList<QByteArray> names;
    if (calls.fstat(fd, &open) != 0 || !calls.listFolder(folder.constData(), &names))
        return false;
    for (const QByteArray &name : names) {
        FileStatus named{};
        if (name.startsWith(start) && calls.lstat((folder + '/' + name).constData(), &named) == 0 &&
            stampOf(named).identity == stampOf(open).identity)
            return true;
    }
    return false;
}

// Reads of the file a swap set aside (named ".game.state.…" beside the state) fail.
ssize_t failingReadOfSetAside(int fd, void *buffer, size_t length, FileOffset offset)
{
    if (openOnFileNamed(fd, setAsideFolder, ".game.state.")) {
        errno = EIO;
        return -1;
    }
    return systemFileCalls().pread(fd, buffer, length, offset);
}

} // namespace

void TestInterleavings::unreadableFileSetAside_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("rewritten"); // the emulator rewrote the file just before the swap
    QTest::newRow("exchanged") << Way::PackedSwapped << false;
    QTest::newRow("moved aside") << Way::NoExchange << false;
    QTest::newRow("exchanged, rewritten before the swap") << Way::PackedSwapped << true;
}

void TestInterleavings::unreadableFileSetAside()
{
    // What the swap set aside cannot be read back: an I/O error, said with the system's
    // reason. Unchanged by its stamp, it is the file as read, which goes, and no copy of it is
    // kept as another program's; changed, it is kept as it is beside the state.
    QFETCH(Way, way);
    QFETCH(bool, rewritten);
#ifdef _WIN32
    if (exchanges(false, way))
        QSKIP("an exchange of names, which Windows does not have: the row without one proves its path");
#endif
    QTemporaryDir dir;
    const QString path = Fixture::write(dir, QStringLiteral("game.state"), stateOf(way, patternedWram()));
    const QByteArray theirs = stateOf(way, wramWith({{Neighbour, TheirNeighbour}}));
    StateDocument document;
    QVERIFY(openDocument(document, path));
    const std::array<FieldAt, 1> fields{HpOfCorra};
    const std::optional<std::vector<int>> baseline = document.read(fields);
    QVERIFY(baseline);
    const FieldChange change{0, OurHp};
    Outcome ended;
    {
        std::optional<OtherProgram> other;
        if (rewritten)
            other.emplace(PassMoment::BeforeSwap, Step::RewriteInPlace, path, theirs);
        if (way == Way::NoExchange)
            withoutExchange();
        setAsideFolder = nameOf(dir.path());
        fileSystemCalls().pread = failingReadOfSetAside;
        ended = document.write(fields, *baseline, {&change, 1});
        fileSystemCalls() = systemFileCalls();
    }
    QVERIFY2(ended == Outcome::Written, qPrintable(document.lastPass().errorString()));
    COMPARE_BYTES(wramOf(Fixture::read(path)), wramWith({{HpOfCorra, OurHp}}));
    const QString note = document.lastPass().note();
    QVERIFY2(note.contains(FileSystem::reasonOf(EIO)), qPrintable(note));
    QCOMPARE(keptSaves(path), QStringList());
    QStringList beside = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    beside.removeOne(QStringLiteral("game.state"));
    if (!rewritten) {
        QVERIFY2(note.contains(QStringLiteral("held no other program's save")), qPrintable(note));
        QCOMPARE(beside, QStringList());
    } else {
        QCOMPARE(beside.size(), 1);
        COMPARE_BYTES(Fixture::read(dir.filePath(beside.front())), theirs);
        QVERIFY2(note.contains(dir.filePath(beside.front())), qPrintable(note));
    }
}

namespace
{

int failingFsync(int)
{
    errno = EIO;
    return -1;
}

ssize_t failingPwrite(int, const void *, size_t, FileOffset)
{
    errno = ENOSPC;
    return -1;
}

int failingRename(const char *, const char *)
{
    errno = EXDEV;
    return -1;
}

} // namespace

void TestInterleavings::recoveryFileFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the flush fails") << "flush" << FileSystem::reasonOf(EIO);
    QTest::newRow("the write fails") << "write" << FileSystem::reasonOf(ENOSPC);
    QTest::newRow("the rename fails") << "rename" << FileSystem::reasonOf(EXDEV);
}

void TestInterleavings::recoveryFileFaults()
{
    // A recovery file takes its name only once its data is on the disk: any failure on
    // the way leaves no recovery file, no partial one, and says why.
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    Recovery::Record record;
    record.statePath = QStringLiteral("/tmp/a state.zst");
    record.written = QDateTime::currentDateTimeUtc();
    Recovery::Window window;
    window.id = QStringLiteral("MainForm");
    window.caption = QStringLiteral("Main window");
    window.values.push_back({HpOfCorra, QStringLiteral("Corra's HP"), QStringLiteral("321"), 100, 321});
    record.windows.push_back(window);
    bool dataWritten = false;
    fileSystemCalls().interleave = [&](PassMoment moment) {
        dataWritten |= moment == PassMoment::RecoveryWrite;
    };
    if (fault == u"flush")
        fileSystemCalls().fsync = failingFsync;
    else if (fault == u"write")
        fileSystemCalls().pwrite = failingPwrite;
    else
        fileSystemCalls().rename = failingRename;
    QString error;
    const bool written = Recovery::write(record, &error);
    fileSystemCalls() = systemFileCalls();
    QVERIFY(!written);
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(dataWritten, fault != u"write");
    QVERIFY(!QFileInfo::exists(Recovery::fileFor(record)));
    QCOMPARE(QDir(Recovery::folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

namespace
{

// The folder whose new files are refused, for refusingCreate.
QByteArray refusedFolder;

int refusingCreate(const char *path, int flags, FileMode mode)
{
    if (QByteArray(path).startsWith(refusedFolder + '/')) {
        errno = EACCES;
        return -1;
    }
    return systemFileCalls().create(path, flags, mode);
}

} // namespace

void TestInterleavings::restoreKeepsTheBackupItRestores_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("restored") << QString() << QString();
    QTest::newRow("the folder refuses new files")
        << "folder"
        << QStringLiteral("Nothing was restored into \"%1\": a new file could not be made in its folder");
    QTest::newRow("an emulator renames a save in after the swap")
        << "emulator"
        << QStringLiteral("The backup was not restored: another program (the emulator, say) saved \"%1\"");
    QTest::newRow("an emulator renames a save in before the swap") << "emulator before the swap" << QString();
}

void TestInterleavings::restoreKeepsTheBackupItRestores()
{
    // With as many backups as are kept, restoring the oldest makes one more backup, of the
    // file as it is now: what goes is never the backup restored, and only once the restore
    // held.
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path =
        Fixture::write(dir, QStringLiteral("game.state"), stateOf(Way::PackedSwapped, patternedWram()));
    for (int i = 0; i < Backups::KeptPerName; ++i) {
        Fixture::write(dir, QStringLiteral("game.state"),
                       stateOf(Way::PackedSwapped, wramWith({{HpOfCorra, i}})));
        const int fd = systemFileCalls().open(nameOf(path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const Backups::Copy made = Backups::makeBackup(fd, path);
        systemFileCalls().close(fd);
        QVERIFY2(made.outcome == Backups::Copy::Outcome::Made, qPrintable(made.error));
    }
    const std::vector<Backups::Backup> before = Backups::backupsOf(path);
    QCOMPARE(before.size(), size_t(Backups::KeptPerName));
    const QString oldest = before.back().path;
    const QByteArray now = Fixture::read(path);
    const QByteArray theirs = stateOf(Way::PackedSwapped, wramWith({{HpOfCorra, TheirHp}}));

    StateDocument document;
    QVERIFY(openDocument(document, path));
    const std::array<FieldAt, 1> fields{HpOfCorra};
    refusedFolder = nameOf(dir.path());
    if (fault == u"folder")
        fileSystemCalls().create = refusingCreate;
    std::optional<OtherProgram> other;
    if (fault == u"emulator")
        other.emplace(PassMoment::AfterSwap, Step::RenameIn, path, now);
    if (fault == u"emulator before the swap")
        other.emplace(PassMoment::BeforeSwap, Step::RenameIn, path, theirs);
    const Outcome ended = document.restore(oldest, fields);
    const int renameError = other ? other->renameError() : 0;
    other.reset();
    fileSystemCalls() = systemFileCalls();
    VERIFY_RENAMED_IN(renameError);

    QVERIFY2(QFileInfo::exists(oldest), "the backup restored is gone");
    const std::vector<Backups::Backup> after = Backups::backupsOf(path);
    if (message.isEmpty()) {
        QVERIFY2(ended == Outcome::Written, qPrintable(document.lastPass().errorString()));
        COMPARE_BYTES(wramOf(Fixture::read(path)), wramWith({{HpOfCorra, 0}}));
        // What the restore kept is the newest: the emulator's save it displaced, if any, then
        // the backup of the file as it was. One pruning took the oldest but the one restored.
        const size_t made = fault.isEmpty() ? 1 : 2;
        QCOMPARE(after.size(), size_t(Backups::KeptPerName));
        if (made == 2) {
            QVERIFY(after.front().otherProgram);
            COMPARE_BYTES(Fixture::read(after.front().path), theirs);
        }
        COMPARE_BYTES(Fixture::read(after[made - 1].path), now);
        QCOMPARE(after.back().path, oldest);
        for (size_t i = 0; i < made; ++i)
            QVERIFY(!QFileInfo::exists(before[before.size() - 2 - i].path));
    } else {
        QCOMPARE(ended, Outcome::Failed);
        const QString said = document.lastPass().errorString();
        QVERIFY2(said.startsWith(message.arg(path)), qPrintable(said));
        // Nothing went: every backup, and the one of the file as it was.
        QCOMPARE(after.size(), size_t(Backups::KeptPerName) + 1);
        COMPARE_BYTES(Fixture::read(after.front().path), now);
    }
}

// bsnes writes its whole archive again at each save, with the state it saved moved to
// the end. While this program saves "Quick/Slot 1.bst", bsnes loads that state (which
// adds "Quick/Undo.bst") and saves it again: the save goes into bsnes's new archive,
// whose other state stays as bsnes wrote it; where bsnes changed the saved field itself,
// nothing is written and the player is asked.
void TestInterleavings::bsnesSavesItsArchiveDuringOurSave_data()
{
    QTest::addColumn<PassMoment>("moment");
    QTest::addColumn<bool>("ownField");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("after the read") << PassMoment::AfterRead << false << Outcome::Written;
    QTest::newRow("before the stamp check") << PassMoment::BeforeStampCheck << false << Outcome::Written;
    QTest::newRow("after the read, the field saved too")
        << PassMoment::AfterRead << true << Outcome::Conflict;
}

void TestInterleavings::bsnesSavesItsArchiveDuringOurSave()
{
    QFETCH(PassMoment, moment);
    QFETCH(bool, ownField);
    QFETCH(Outcome, outcome);
    const QString slot = QStringLiteral("Quick/Slot 1.bst");
    const QString undo = QStringLiteral("Quick/Undo.bst");
    QTemporaryDir dir;
    const QByteArray original = committedState(QStringLiteral("bsnes-115-sram2k.bsz"));
    const QString path = Fixture::write(dir, QStringLiteral("test.bsz"), original);
    StateFormats::Problem problem;
    const auto stateIn = [&](const QByteArray &archive, const QString &entry) {
        std::optional<StateFormats::DecodedState> state = StateFormats::decode(archive, &problem, entry);
        if (!state)
            qFatal("%s", qPrintable(problem.text));
        return *state;
    };
    const auto fieldAt = [](const StateFormats::DecodedState &state) {
        return state.wram + HpOfCorra.offset - StateFormats::ZsnesWram;
    };
    // bsnes's archive after its load and save: its own Undo, and Slot 1 as it saved it.
    StateFormats::DecodedState theirSlot =
        stateIn(committedState(QStringLiteral("bsnes-115-sram2k-editor-roundtrip-0D11-5A.bsz")), slot);
    if (ownField)
        qToLittleEndian<qint16>(qint16(TheirHp), theirSlot.stream.data() + fieldAt(theirSlot));
    const QByteArray theirs = StateFormats::encode(theirSlot);

    SaveStateFile opened(path, slot);
    const std::array<FieldAt, 1> fields{HpOfCorra};
    const std::optional<std::vector<int>> baseline = opened.read(fields);
    QVERIFY2(baseline, qPrintable(opened.errorString()));
    StateDocument document;
    document.open(path, opened, fields, *baseline);
    const FieldChange change{0, OurHp};
    Outcome ended;
    {
        OtherProgram other(moment, Step::RewriteInPlace, path, theirs);
        ended = document.write(fields, *baseline, {&change, 1});
        QVERIFY2(other.tookItsStep(), "the pass never reached the row's moment");
    }
    QVERIFY2(ended == outcome, qPrintable(document.lastPass().errorString()));

    const QByteArray now = Fixture::read(path);
    if (outcome == Outcome::Conflict) {
        COMPARE_BYTES(now, theirs);
        QCOMPARE(document.lastPass().found(), std::vector<int>{TheirHp});
        return;
    }
    QCOMPARE(StateFormats::archivedStates(now, &problem)->size(), size_t(2));
    COMPARE_BYTES(stateIn(now, undo).stream, stateIn(theirs, undo).stream);
    QByteArray expected = theirSlot.stream;
    qToLittleEndian<qint16>(qint16(OurHp), expected.data() + fieldAt(theirSlot));
    COMPARE_BYTES(stateIn(now, slot).stream, expected);
}

// On Windows a program that opens a file says what it lets others do with it meanwhile
// (its share mode), and an open that asks for more than every handle already open allows
// is refused. Emulators open their states through the C runtime, which shares reading and
// writing, not deleting, as QFile does; while a pass holds the state (to the end of the
// pass, the new version at the path too, by its lock), such an open still gets the file
// for reading and writing, while one that asks for the file alone is refused, which shows
// that the pass does hold it at that moment.
void TestInterleavings::anotherProgramOpensTheStateDuringAPass_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<PassMoment>("moment");
    QTest::addColumn<bool>("keepsItOpen"); // the other program closes the file only after the pass
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("message"); // in the error (Failed); empty: none
    using M = PassMoment;
    QTest::newRow("in place, after the read")
        << Way::ZsnesInPlace << M::AfterRead << false << Outcome::Written << QString();
    QTest::newRow("in place, during the backup")
        << Way::ZsnesInPlace << M::BackupCopy << false << Outcome::Written << QString();
    QTest::newRow("in place, after the last write")
        << Way::ZsnesInPlace << M::AfterLastWrite << false << Outcome::Written << QString();
    QTest::newRow("in place, kept open over the writes")
        << Way::ZsnesInPlace << M::BeforeFirstWrite << true << Outcome::Written << QString();
    QTest::newRow("packed, before the swap")
        << Way::NoExchange << M::BeforeSwap << false << Outcome::Written << QString();
    QTest::newRow("packed, after the swap")
        << Way::NoExchange << M::AfterSwap << false << Outcome::Written << QString();
    // The state cannot be moved aside while the other program holds it without sharing
    // its deletion: nothing is saved, and the message gives the system's reason.
    QTest::newRow("packed, kept open over the swap")
        << Way::NoExchange << M::BeforeSwap << true << Outcome::Failed
        << QStringLiteral("its new version could not take its place: %1. The file is as it was.")
               .arg(FileSystem::reasonOf(EBUSY));
}

void TestInterleavings::anotherProgramOpensTheStateDuringAPass()
{
#ifndef _WIN32
    QSKIP("share modes are Windows': no open on POSIX refuses another program's");
#else
    QFETCH(Way, way);
    QFETCH(PassMoment, moment);
    QFETCH(bool, keepsItOpen);
    QFETCH(Outcome, outcome);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString name = way == Way::ZsnesInPlace ? QStringLiteral("game.zst") : QStringLiteral("game.state");
    const QString path = Fixture::write(dir, name, stateOf(way, patternedWram()));
    StateDocument document;
    QVERIFY(openDocument(document, path));
    const std::array<FieldAt, 1> fields{HpOfCorra};
    const std::optional<std::vector<int>> baseline = document.read(fields);
    QVERIFY(baseline);

    QFile emulator(path);
    bool reachedMoment = false;
    DWORD aloneRefused = ERROR_SUCCESS;
    QByteArray readThere;
    fileSystemCalls().interleave = [&](PassMoment reached) {
        if (reached != moment || reachedMoment)
            return;
        reachedMoment = true;
        const HANDLE alone = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ,
                                         0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        aloneRefused = alone == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        if (alone != INVALID_HANDLE_VALUE)
            CloseHandle(alone);
        if (emulator.open(QIODevice::ReadWrite))
            readThere = emulator.readAll();
        if (!keepsItOpen)
            emulator.close();
    };
    const FieldChange change{0, OurHp};
    const Outcome ended = document.write(fields, *baseline, {&change, 1});
    fileSystemCalls().interleave = nullptr;
    const QString opened = emulator.errorString();
    emulator.close();

    QVERIFY2(reachedMoment, "the pass never reached the row's moment");
    QCOMPARE(aloneRefused, DWORD(ERROR_SHARING_VIOLATION));
    QVERIFY2(!readThere.isEmpty(), qPrintable(opened));
    QVERIFY2(!wramOf(readThere).isEmpty(), "what the other program read is no whole state");
    const QString said = document.lastPass().errorString();
    QVERIFY2(ended == outcome, qPrintable(QStringLiteral("outcome %1: %2").arg(int(ended)).arg(said)));
    if (message.isEmpty())
        QVERIFY2(said.isEmpty(), qPrintable(said));
    else
        QVERIFY2(said.contains(message), qPrintable(said));
    COMPARE_BYTES(wramOf(Fixture::read(path)),
                  outcome == Outcome::Written ? wramWith({{HpOfCorra, OurHp}}) : patternedWram());
#endif
}

QTEST_GUILESS_MAIN(TestInterleavings)
#include "tst_Interleavings.moc"
