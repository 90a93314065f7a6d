/*
 * Gives tests patterned bytes and files, child runs of the test program that end by force, and
 * file system calls that fail on demand. The failures work by swapping entries in the table that
 * fileSystemCalls() returns: a scoped object installs replacements when it is made and puts a
 * table back when it goes, while the replacements keep their counters and flags in file-level
 * variables. Because that state is shared, two objects of the same class must not overlap. Where
 * the machine may not allow a set-up, the function returns the reason as text, and an empty string
 * for success.
 */
#include "DocumentTestSupport.h"

#include "Backups.h"
#include "UnusualValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <set>

#include <fcntl.h>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sched.h>
#include <sys/mount.h>
#endif

namespace Fixture
{

// The term i / 251 keeps the pattern from repeating every 256 bytes: offset 0 holds 11 and offset
// 256 holds 12, where i * 37 alone would give the same byte at both. Bytes read from the wrong
// place therefore tend to show.
QByteArray patterned(qint64 length)
{
    QByteArray bytes(length, '\0');
    for (qint64 i = 0; i < length; ++i)
        bytes[i] = char((i * 37 + i / 251 + 11) & 0xFF);
    // A state file starts with the emulator's header.
    const QByteArray header = SaveStateFile::Header;
    for (qint64 i = 0; i < std::min<qint64>(length, header.size()); ++i)
        bytes[i] = header[i];
    // The bytes the game's lists bound stay within them (halved until they do), so a
    // load asks no question; a case that wants an unusual value puts it in.
    const std::vector<FieldAt> &bounded = UnusualValues::fields();
    // The index matters as well as the offset, since isUsual() takes the field's position in this
    // list. Fields beyond a short array are passed over. Halving comes to rest at 0, so 0 has to
    // be a usual value for the loop to end.
    for (size_t i = 0; i < bounded.size(); ++i) {
        if (bounded[i].offset >= length)
            continue;
        int value = byteAt(bytes, bounded[i].offset);
        while (!UnusualValues::isUsual(i, value))
            value /= 2;
        putByte(bytes, bounded[i].offset, value);
    }
    return bytes;
}

void putByte(QByteArray &bytes, qint64 offset, int value)
{
    bytes[offset] = char(value & 0xFF);
}

// Low byte first, the order wordAt() reads; bits above the sixteenth are dropped.
void putWord(QByteArray &bytes, qint64 offset, int value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

// Goes through uchar so that bytes from 0x80 up read as 128 to 255 and not as negative numbers.
int byteAt(const QByteArray &bytes, qint64 offset)
{
    return uchar(bytes[offset]);
}

// Words are signed: 40000 stored with putWord() comes back as -25536.
int wordAt(const QByteArray &bytes, qint64 offset)
{
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(bytes.constData() + offset));
}

// A fixture that cannot be written in full ends the test program at once, so a test never goes on
// with half a file.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
    return path;
}

// A file that cannot be opened gives the same empty array as an empty file, so compare the result
// with bytes that are not empty.
QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A difference in length adds one more offset, the end of the shorter array: "abc" against "abXY"
// gives 2 and 3. Arrays of different lengths thus never count as equal, even when one begins with
// the whole of the other.
std::vector<qint64> differences(const QByteArray &a, const QByteArray &b)
{
    std::vector<qint64> at;
    for (qint64 i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            at.push_back(i);
    }
    if (a.size() != b.size())
        at.push_back(std::min(a.size(), b.size()));
    return at;
}

QByteArray describeDifferences(const QByteArray &actual, const QByteArray &expected)
{
    QByteArray text("bytes differ at");
    for (qint64 offset : differences(actual, expected))
        text += ' ' + QByteArray::number(offset);
    return text;
}

} // namespace Fixture

// The pass has to be read before the document takes it. When reading fails the document is left as
// it was.
bool openDocument(StateDocument &document, const QString &path)
{
    SaveStateFile pass(path);
    if (!pass.read({}))
        return false;
    document.open(path, pass, {}, {});
    return true;
}

bool underWine()
{
#ifdef Q_OS_WIN
    // Wine's own library answers its version; Windows' has no such export.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

namespace
{

// Holds the role; with _0, _1 and so on added, the same name holds the arguments. The environment
// carries them because the child is started with an empty command line, which leaves Qt Test
// nothing to misread as its own option.
const QString ChildRoleVariable = QStringLiteral("LUMENWARD_TEST_CHILD");
// The exit code of a child that ended itself by force (Windows) or returned unkilled.
constexpr int KilledExitCode = 77;
constexpr int NotKilledExitCode = 78;

} // namespace

// Empty in an ordinary run, where the variable is not set.
QString childRole()
{
    return qEnvironmentVariable(qPrintable(ChildRoleVariable));
}

// Counts from 0, in the order of the list given to runKilledChild(); an index past the end gives
// an empty string.
QString childArgument(int index)
{
    return qEnvironmentVariable(qPrintable(ChildRoleVariable + u'_' + QString::number(index)));
}

void killThisProcess()
{
#ifdef Q_OS_WIN
    TerminateProcess(GetCurrentProcess(), KilledExitCode);
#else
    ::raise(SIGKILL);
#endif
    // Reached only if the call above did not end the process. It keeps the promise of
    // [[noreturn]], and runKilledChild() then reports a child that ended otherwise, not a killed
    // one.
    std::abort();
}

// _Exit runs no destructors of static objects and no exit handlers, so nothing can change the code
// the parent looks for.
void endChildNotKilled()
{
    std::_Exit(NotKilledExitCode);
}

// Runs this same program again and judges it by how it ended. The three outcomes are kept apart:
// killed as planned, the role came back without reaching its moment, or some other end such as a
// failed set-up.
QString runKilledChild(const QString &role, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ChildRoleVariable, role);
    for (qsizetype i = 0; i < arguments.size(); ++i)
        environment.insert(ChildRoleVariable + u'_' + QString::number(i), arguments[i]);
    QProcess child;
    child.setProcessEnvironment(environment);
    // The child's test log would mix with the parent's, so it is dropped; its error output still
    // comes through.
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The set-up, which comes first, hands over to the role.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    // Waits two minutes at most. A child that could not be started also ends up here, and
    // errorString() tells the two apart.
    if (!child.waitForFinished(120000))
        return QStringLiteral("the child did not end: ") + child.errorString();
#ifdef Q_OS_WIN
    const bool killed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == KilledExitCode;
#else
    // After a crash, QProcess gives the signal as the exit code.
    const bool killed = child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGKILL;
#endif
    if (killed)
        return {};
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == NotKilledExitCode
               ? QStringLiteral("the child was never killed: its pass did not come to the moment")
               : QStringLiteral("the child ended otherwise (exit code %1)").arg(child.exitCode());
}

QString makeSymbolicLink(const QString &target, const QString &link)
{
#ifdef Q_OS_WIN
    const std::wstring at = QDir::toNativeSeparators(link).toStdWString();
    // Without the right to make links, Developer Mode lets a user make them.
    constexpr DWORD Unprivileged = 0x2; // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    if (!CreateSymbolicLinkW(at.c_str(), QDir::toNativeSeparators(target).toStdWString().c_str(),
                             Unprivileged))
        return QStringLiteral("no symbolic link can be made here (it takes Developer Mode or the right "
                              "to make them): ") +
               qt_error_string(int(GetLastError()));
    // Success from the call is not proof, so the link itself is looked at. The invalid value needs
    // its own test: it has all bits set and would pass for a reparse point.
    const DWORD made = GetFileAttributesW(at.c_str());
    if (made == INVALID_FILE_ATTRIBUTES || !(made & FILE_ATTRIBUTE_REPARSE_POINT))
        return QStringLiteral("this system makes no symbolic links: CreateSymbolicLinkW answers success "
                              "and makes none (wine)");
    return {};
#else
    if (!QFile::link(target, link))
        return QStringLiteral("no symbolic link can be made here: ") + qt_error_string(errno);
    return {};
#endif
}

// Only files directly in the folder count, not those in folders below it. A folder that does not
// exist yet gives false.
bool intoBackupsFolder(int fd)
{
#ifdef Q_OS_WIN
    // No /proc here: the file is in the folder when one of the folder's names leads to it.
    FileSystemCalls &calls = fileSystemCalls();
    FileStatus open{};
    QList<QByteArray> names;
    const QByteArray folder = FileSystem::encodeName(Backups::folder());
    if (calls.fstat(fd, &open) != 0 || !calls.listFolder(folder.constData(), &names))
        return false;
    for (const QByteArray &name : names) {
        FileStatus named{};
        if (calls.lstat((folder + '/' + name).constData(), &named) == 0 &&
            stampOf(named).identity == stampOf(open).identity)
            return true;
    }
    return false;
#else
    // The link under /proc names the file by its resolved path, so the folder must be made
    // canonical too, or a symbolic link on the way to it would make the two differ.
    const QString opened = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
    const QString folder = QFileInfo(Backups::folder()).canonicalFilePath();
    return !opened.isEmpty() && !folder.isEmpty() && QFileInfo(opened).path() == folder;
#endif
}

namespace
{

FileFaults activeFaults;
// Writes still allowed before failure, for the state and for backups apart. Below zero there is no
// limit; at zero every further write fails, as the count stays there.
int writesLeft = -1;
int backupWritesLeft = -1;
std::vector<std::pair<qint64, qint64>> writesDone;
bool flushed = false;

// The access mode is a field of bits in which O_RDONLY is 0, so it is masked out and compared.
// Opening for reading still works.
int faultyOpen(const char *path, int flags)
{
    if (activeFaults.refuseWriting && (flags & O_ACCMODE) != O_RDONLY) {
        errno = EACCES;
        return -1;
    }
    return systemFileCalls().open(path, flags);
}

// With a count of 2, two writes go through and the third and later ones fail with writeError. What
// is recorded is the length the system reports, which may be less than was asked for.
ssize_t faultyPwrite(int fd, const void *buffer, size_t length, FileOffset offset)
{
    const bool backup = intoBackupsFolder(fd);
    int &left = backup ? backupWritesLeft : writesLeft;
    if (left == 0) {
        errno = activeFaults.writeError;
        return -1;
    }
    if (left > 0)
        --left;
    const ssize_t written = systemFileCalls().pwrite(fd, buffer, length, offset);
    if (written > 0 && !backup)
        writesDone.emplace_back(offset, written);
    return written;
}

// The flag is set before the error is considered, so a failed flush also marks the pass for
// faultyClose().
int faultyFdatasync(int fd)
{
    flushed = true;
    if (activeFaults.flushError) {
        errno = activeFaults.flushError;
        return -1;
    }
    return systemFileCalls().fdatasync(fd);
}

// The descriptor is really closed before the failure is reported, so none leaks. The flag belongs
// to no descriptor: the first close after a flush is the one that fails, and every close clears
// it.
int faultyClose(int fd)
{
    const int closed = systemFileCalls().close(fd);
    // Only the close that ends a write pass fails, as a network file system reports a
    // write-back error at close.
    if (closed == 0 && flushed && activeFaults.closeError) {
        flushed = false;
        errno = activeFaults.closeError;
        return -1;
    }
    flushed = false;
    return closed;
}

} // namespace

// Counters and records are reset before the calls are swapped in, so nothing is carried over from
// an earlier object.
ScopedFailingDevice::ScopedFailingDevice(FileFaults faults)
{
    activeFaults = faults;
    writesLeft = faults.writesBeforeFailure;
    backupWritesLeft = faults.backupWritesBeforeFailure;
    writesDone.clear();
    flushed = false;
    FileSystemCalls &calls = fileSystemCalls();
    calls.open = faultyOpen;
    calls.pwrite = faultyPwrite;
    calls.fdatasync = faultyFdatasync;
    calls.close = faultyClose;
}

// The faults not named keep their defaults: writes fail with ENOSPC, flush and close work, and
// backups have no limit.
ScopedFailingDevice::ScopedFailingDevice(bool refuseWriting, int writesBeforeFailure)
    : ScopedFailingDevice(FileFaults{refuseWriting, writesBeforeFailure})
{
}

// Puts back the system's own calls, not the table found at construction, so a replacement made
// earlier by something else does not survive this object. The replacements call the system
// directly as well.
ScopedFailingDevice::~ScopedFailingDevice()
{
    fileSystemCalls() = systemFileCalls();
}

// Refers to the shared list, which the next ScopedFailingDevice empties; copy it to keep it
// longer.
const std::vector<std::pair<qint64, qint64>> &ScopedFailingDevice::completedWrites() const
{
    return writesDone;
}

namespace
{

// The table as it was before the folder was made read-only; calls that are not refused go on to
// it.
FileSystemCalls belowReadOnlyFolder;
QString readOnlyFolder;
std::set<int> openInReadOnlyFolder;

// Compares cleaned absolute names. The slash in the prefix matters: with /t/a read-only, /t/a/x is
// inside but /t/ab is not.
bool inReadOnlyFolder(const char *path)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity Case = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity Case = Qt::CaseSensitive;
#endif
    const QString named = QDir::cleanPath(QFileInfo(FileSystem::decodeName(path)).absoluteFilePath());
    return named.compare(readOnlyFolder, Case) == 0 || named.startsWith(readOnlyFolder + u'/', Case);
}

int readOnly()
{
    errno = EROFS;
    return -1;
}

// O_CREAT and O_TRUNC are refused even with read-only access, since they change the folder or the
// file. A descriptor opened for reading is remembered, because its mode, owner and times could
// still be changed through it.
int openInFolder(const char *path, int flags)
{
    const bool there = inReadOnlyFolder(path);
    if (there && ((flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC))))
        return readOnly();
    const int fd = belowReadOnlyFolder.open(path, flags);
    if (fd >= 0 && there)
        openInReadOnlyFolder.insert(fd);
    return fd;
}

bool openThere(int fd)
{
    return openInReadOnlyFolder.count(fd) != 0;
}

// Entries not set here, such as stat, stay as they were, so reading works as before. Calls that
// take a path are judged by name, calls that take a descriptor by openInReadOnlyFolder.
void installReadOnlyFolder(FileSystemCalls &calls)
{
    calls.open = openInFolder;
    calls.create = [](const char *path, int flags, FileMode mode) {
        return inReadOnlyFolder(path) ? readOnly() : belowReadOnlyFolder.create(path, flags, mode);
    };
    // The number is forgotten because the system may give it to a file elsewhere next, which would
    // then be refused wrongly.
    calls.close = [](int fd) {
        openInReadOnlyFolder.erase(fd);
        return belowReadOnlyFolder.close(fd);
    };
    // A copy leads to the same file, so it has to be refused the same changes.
    calls.duplicate = [](int fd) {
        const int copy = belowReadOnlyFolder.duplicate(fd);
        if (copy >= 0 && openThere(fd))
            openInReadOnlyFolder.insert(copy);
        return copy;
    };
    calls.pwrite = [](int fd, const void *buffer, size_t length, FileOffset offset) -> ssize_t {
        return openThere(fd) ? readOnly() : belowReadOnlyFolder.pwrite(fd, buffer, length, offset);
    };
    calls.ftruncate = [](int fd, FileOffset length) {
        return openThere(fd) ? readOnly() : belowReadOnlyFolder.ftruncate(fd, length);
    };
    calls.fchmod = [](int fd, FileMode mode) {
        return openThere(fd) ? readOnly() : belowReadOnlyFolder.fchmod(fd, mode);
    };
    calls.fchown = [](int fd, uid_t owner, gid_t group) {
        return openThere(fd) ? readOnly() : belowReadOnlyFolder.fchown(fd, owner, group);
    };
    calls.futimens = [](int fd, const struct timespec times[2]) {
        return openThere(fd) ? readOnly() : belowReadOnlyFolder.futimens(fd, times);
    };
    // A rename takes a name from one folder and adds it to another, so either end inside is enough
    // to refuse.
    calls.rename = [](const char *from, const char *to) {
        return inReadOnlyFolder(from) || inReadOnlyFolder(to) ? readOnly()
                                                              : belowReadOnlyFolder.rename(from, to);
    };
    calls.exchange = [](const char *from, const char *to) {
        return inReadOnlyFolder(from) || inReadOnlyFolder(to) ? readOnly()
                                                              : belowReadOnlyFolder.exchange(from, to);
    };
    calls.renameNoReplace = [](const char *from, const char *to) {
        return inReadOnlyFolder(from) || inReadOnlyFolder(to) ? readOnly()
                                                              : belowReadOnlyFolder.renameNoReplace(from, to);
    };
    // Only the new name is checked: linking adds an entry where the link is made and leaves the
    // source's folder alone.
    calls.link = [](const char *from, const char *to) {
        return inReadOnlyFolder(to) ? readOnly() : belowReadOnlyFolder.link(from, to);
    };
    calls.unlink = [](const char *path) {
        return inReadOnlyFolder(path) ? readOnly() : belowReadOnlyFolder.unlink(path);
    };
    calls.mkdir = [](const char *path, FileMode mode) {
        if (!inReadOnlyFolder(path))
            return belowReadOnlyFolder.mkdir(path, mode);
        // As on a read-only mount, a folder that is there already is named so first.
        FileStatus info{};
        if (belowReadOnlyFolder.stat(path, &info) == 0) {
            errno = EEXIST;
            return -1;
        }
        return readOnly();
    };
}

} // namespace

// The table is saved before it is changed. Saved afterwards, it would hold the replacements
// themselves, and each would call itself without end; a second object made during the first one's
// life would do the same.
ScopedReadOnlyFolder::ScopedReadOnlyFolder(const QString &folder)
{
    belowReadOnlyFolder = fileSystemCalls();
    readOnlyFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    openInReadOnlyFolder.clear();
    installReadOnlyFolder(fileSystemCalls());
}

ScopedReadOnlyFolder::~ScopedReadOnlyFolder()
{
    fileSystemCalls() = belowReadOnlyFolder;
}

// Backups made by tests go to a folder of the test's own, never the user's.
static void useTestFolders()
{
    QStandardPaths::setTestModeEnabled(true);
}
// Runs before main(), so no test has to remember to call it before it asks for a folder.
Q_CONSTRUCTOR_FUNCTION(useTestFolders)

QString enterPrivateMountNamespace()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Windows has no mount namespaces");
#else
    // Has to come first: the change of propagation below would otherwise apply to the machine's
    // own mounts. It needs privileges, and without them the reason is returned.
    if (::unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("unshare(CLONE_NEWNS): ") + qt_error_string(errno);
    // A new namespace starts as a copy whose mounts may still be shared with the old one, so a
    // mount made by a test would show up outside. Making all of them private, from the root down,
    // stops that.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("making mounts private: ") + qt_error_string(errno);
    return {};
#endif
}
