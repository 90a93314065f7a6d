#include "FileSystem.h"

#include <QList>

#include <algorithm>
#include <cerrno>

#include <QFile>
#include <QFileInfo>

#include <QHash>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <mutex>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace
{

int systemOpen(const char *path, int flags)
{
    return ::open(path, flags);
}

int systemExchange(const char *from, const char *to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE);
}

int systemCreate(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

bool systemListFolder(const char *path, QList<QByteArray> *names)
{
    DIR *folder = ::opendir(path);
    if (!folder)
        return false;
    errno = 0;
    while (const dirent *entry = ::readdir(folder)) {
        names->append(QByteArray(entry->d_name));
        errno = 0;
    }
    const int error = errno;
    ::closedir(folder);
    errno = error;
    return error == 0;
}

int systemRenameNoReplace(const char *from, const char *to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

// The loop readFully and writeFully share: call moves up to a count of bytes at a
// position, as pread and pwrite do.
template <class Call> qint64 transferFully(Call call, qint64 length, qint64 offset)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t moved = call(done, size_t(length - done), off_t(offset + done));
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0) {
            if (moved == 0)
                errno = 0;
            return done;
        }
        done += moved;
    }
    return done;
}

template <class Flush> bool flushAgainAfterSignal(Flush flush, int fd)
{
    int flushed;
    do
        flushed = flush(fd);
    while (flushed != 0 && errno == EINTR);
    return flushed == 0;
}

} // namespace

FileSystemCalls systemFileCalls()
{
    FileSystemCalls calls;
    calls.open = systemOpen;
    calls.pread = ::pread;
    calls.pwrite = ::pwrite;
    calls.fdatasync = ::fdatasync;
    calls.close = ::close;
    calls.rename = ::rename;
    calls.exchange = systemExchange;
    calls.create = systemCreate;
    calls.fsync = ::fsync;
    calls.ftruncate = ::ftruncate;
    calls.fchmod = ::fchmod;
    calls.fchown = ::fchown;
    calls.futimens = ::futimens;
    calls.mkdir = ::mkdir;
    calls.renameNoReplace = systemRenameNoReplace;
    calls.link = ::link;
    calls.unlink = ::unlink;
    calls.fstat = ::fstat;
    calls.stat = ::stat;
    calls.lstat = ::lstat;
    calls.lseek = ::lseek;
    calls.flistxattr = ::flistxattr;
    calls.fgetxattr = ::fgetxattr;
    calls.fsetxattr = ::fsetxattr;
    calls.fremovexattr = ::fremovexattr;
    calls.listFolder = systemListFolder;
    calls.flock = ::flock;
    calls.fstatfs = ::fstatfs;
    return calls;
}

FileSystemCalls &fileSystemCalls()
{
    static FileSystemCalls calls = systemFileCalls();
    return calls;
}

FileStamp stampOf(const struct stat &info)
{
    return {{quint64(info.st_dev), quint64(info.st_ino)},
            qint64(info.st_size),
            qint64(info.st_mtim.tv_sec),
            qint64(info.st_mtim.tv_nsec),
            qint64(info.st_ctim.tv_sec),
            qint64(info.st_ctim.tv_nsec)};
}

namespace FileSystem
{

void reached(PassMoment moment)
{
    // A copy: the step may change the table.
    if (const std::function<void(PassMoment)> step = fileSystemCalls().interleave)
        step(moment);
}

qint64 readFully(int fd, char *data, qint64 length, qint64 offset)
{
    return transferFully([&](qint64 from, size_t count,
                             off_t at) { return fileSystemCalls().pread(fd, data + from, count, at); },
                         length, offset);
}

qint64 writeFully(int fd, const char *data, qint64 length, qint64 offset)
{
    const qint64 done =
        transferFully([&](qint64 from, size_t count,
                          off_t at) { return fileSystemCalls().pwrite(fd, data + from, count, at); },
                      length, offset);
    // A write that moves nothing and gives no reason would otherwise look like success.
    if (done < length && errno == 0)
        errno = EIO;
    return done;
}

QByteArray readUpTo(int fd, qint64 length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    bytes.truncate(readFully(fd, bytes.data(), length, 0));
    return bytes;
}

bool flushData(int fd)
{
    return flushAgainAfterSignal(fileSystemCalls().fdatasync, fd);
}

bool flushAll(int fd)
{
    return flushAgainAfterSignal(fileSystemCalls().fsync, fd);
}

int flushFolder(const QByteArray &path)
{
    FileSystemCalls &calls = fileSystemCalls();
    const int folder = calls.open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return errno;
    const int flushed = flushAll(folder) ? 0 : errno;
    calls.close(folder);
    return flushed == EINVAL ? 0 : flushed;
}

QString inexactPart(const QString &path)
{
    // A name without U+FFFD gives back its bytes exactly (relative to the working folder,
    // whatever that folder's name).
    if (!path.contains(QChar::ReplacementCharacter))
        return QString();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QStringList parts = absolute.split(u'/');
    QString above = QStringLiteral("/");
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        const QString here = above == u"/" ? above + part : above + u'/' + part;
        if (part.contains(QChar::ReplacementCharacter)) {
            // Exactly one name in the folder reads as part, and it is the bytes part gives.
            QList<QByteArray> names;
            if (!fileSystemCalls().listFolder(QFile::encodeName(above).constData(), &names))
                return here;
            int alike = 0;
            bool exact = false;
            const QByteArray encoded = QFile::encodeName(part);
            for (const QByteArray &name : names) {
                if (QFile::decodeName(name) == part) {
                    ++alike;
                    exact = exact || name == encoded;
                }
            }
            if (alike != 1 || !exact)
                return here;
        }
        above = here;
    }
    return QString();
}

namespace
{

// Whether a file system answered that it cannot do what was asked at all, as opposed to
// failing this once.
bool cannotDo(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EPERM || error == EMLINK;
}

// Copies the file named from into a new file at to that is made only when nothing is
// named to; see placeWithoutReplacing.
int copyWithoutReplacing(const QByteArray &from, const QByteArray &to, Placement *placement)
{
    FileSystemCalls &calls = fileSystemCalls();
    const int in = calls.open(from.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (in < 0)
        return errno;
    struct stat info {
    };
    if (calls.fstat(in, &info) != 0) {
        const int error = errno;
        calls.close(in);
        return error;
    }
    // Appended, so that another program's bytes written in place meanwhile stay whole at
    // the start (on Linux, pwrite on a file opened with O_APPEND writes at the end,
    // whatever the offset). Open for reading too, to tell this copy's bytes from theirs.
    const int out =
        calls.create(to.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0) {
        const int error = errno;
        calls.close(in);
        return error;
    }
    struct stat made {
    };
    if (placement && calls.fstat(out, &made) == 0)
        placement->copy = stampOf(made).identity;
    reached(PassMoment::CopyMade);
    const QByteArray bytes = readUpTo(in, qint64(info.st_size));
    const qint64 written =
        bytes.size() == qint64(info.st_size) ? writeFully(out, bytes.constData(), bytes.size(), 0) : 0;
    int error =
        bytes.size() == qint64(info.st_size) && written == bytes.size() ? 0 : (errno != 0 ? errno : EIO);
    reached(PassMoment::CopyFilled);
    // The owner first: a change of owner clears the set-user-ID bits the mode sets. A
    // file system that keeps no owners (FAT) refuses a change to the owner it shows.
    const bool finished =
        error == 0 && (calls.fchown(out, info.st_uid, info.st_gid) == 0 || errno == EPERM) &&
        calls.fchmod(out, info.st_mode & 07777) == 0 && copyAttributes(in, out) && flushData(out);
    if (error == 0 && !finished)
        error = errno != 0 ? errno : EIO;
    calls.close(in);
    // Only this copy's own file goes: one another program wrote its save into stays.
    struct stat named {
    };
    const bool onlyOurs = error != 0 && snapshotOf(out).bytes == bytes.left(written) &&
                          calls.lstat(to.constData(), &named) == 0 &&
                          stampOf(named).identity == snapshotOf(out).stamp.identity;
    if (calls.close(out) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        if (onlyOurs)
            calls.unlink(to.constData());
        return error;
    }
    calls.unlink(from.constData());
    if (placement)
        placement->copied = true;
    return 0;
}

} // namespace

int placeWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    return placeWithoutReplacing(from, to, nullptr);
}

int placeWithoutReplacing(const QByteArray &from, const QByteArray &to, Placement *placement)
{
    if (placement)
        *placement = Placement();
    FileSystemCalls &calls = fileSystemCalls();
    if (calls.renameNoReplace(from.constData(), to.constData()) == 0)
        return 0;
    if (!cannotDo(errno))
        return errno;
    if (calls.link(from.constData(), to.constData()) == 0) {
        calls.unlink(from.constData());
        return 0;
    }
    if (!cannotDo(errno))
        return errno;
    return copyWithoutReplacing(from, to, placement);
}

namespace
{

struct Held {
    std::mutex lock;
    QHash<QByteArray, int> files; // name, a descriptor that holds the lock
};
Held &held()
{
    static Held files;
    return files;
}

} // namespace

void holdWhileInUse(int fd, const QByteArray &name)
{
    FileSystemCalls &calls = fileSystemCalls();
    const int keeper = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (keeper < 0)
        return;
    if (calls.flock(keeper, LOCK_EX | LOCK_NB) != 0) {
        calls.close(keeper);
        return;
    }
    Held &all = held();
    const std::lock_guard<std::mutex> locked(all.lock);
    all.files.insert(name, keeper);
}

void letGo(const QByteArray &name)
{
    Held &all = held();
    const std::lock_guard<std::mutex> locked(all.lock);
    const auto found = all.files.find(name);
    if (found == all.files.end())
        return;
    fileSystemCalls().close(*found);
    all.files.erase(found);
}

void removeLeftovers(const QByteArray &folder, const std::function<bool(const QByteArray &name)> &isLeftover)
{
    FileSystemCalls &calls = fileSystemCalls();
    QList<QByteArray> names;
    if (!calls.listFolder(folder.constData(), &names))
        return;
    for (const QByteArray &name : names) {
        if (!isLeftover(name))
            continue;
        const QByteArray path = folder + '/' + name;
        const int fd = calls.open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {
        };
        // Held by a pass that is running, here or in another copy of the program: it stays.
        if (calls.fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && calls.flock(fd, LOCK_EX | LOCK_NB) == 0)
            calls.unlink(path.constData());
        calls.close(fd);
    }
}

void discard(int fd, const QByteArray &path)
{
    if (fd >= 0)
        fileSystemCalls().close(fd);
    fileSystemCalls().unlink(path.constData());
    letGo(path);
}

bool copyAttributes(int from, int to)
{
    FileSystemCalls &calls = fileSystemCalls();
    ssize_t length = calls.flistxattr(from, nullptr, 0);
    if (length < 0)
        return errno == ENOTSUP;
    QByteArray names(length, Qt::Uninitialized);
    length = length > 0 ? calls.flistxattr(from, names.data(), size_t(names.size())) : 0;
    if (length < 0)
        return false;
    names.truncate(length);
    bool accessAcl = false;
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        accessAcl = accessAcl || name == "system.posix_acl_access";
        const ssize_t size = calls.fgetxattr(from, name.constData(), nullptr, 0);
        if (size < 0)
            return false;
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got =
            size > 0 ? calls.fgetxattr(from, name.constData(), value.data(), size_t(size)) : 0;
        if (got < 0 || calls.fsetxattr(to, name.constData(), value.constData(), size_t(got), 0) != 0)
            return false;
    }
    // A new file may inherit its folder's default ACL, which the original did not have.
    if (!accessAcl && calls.fremovexattr(to, "system.posix_acl_access") != 0 && errno != ENODATA &&
        errno != ENOTSUP)
        return false;
    return true;
}

Snapshot snapshotOf(const QByteArray &path, qint64 length, int *error)
{
    Snapshot seen;
    int failed = 0;
    FileSystemCalls &calls = fileSystemCalls();
    const int fd = calls.open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (error)
            *error = errno;
        return seen;
    }
    struct stat info {
    };
    if (calls.fstat(fd, &info) != 0) {
        failed = errno;
    } else if (S_ISREG(info.st_mode)) {
        seen.stamp = stampOf(info);
        const qint64 wanted = length < 0 ? qint64(info.st_size) : std::min(length, qint64(info.st_size));
        seen.bytes = QByteArray(wanted, Qt::Uninitialized);
        seen.bytes.truncate(readFully(fd, seen.bytes.data(), wanted, 0));
        // A read that stopped short with a reason failed; one that met the end did not.
        if (seen.bytes.size() < wanted)
            failed = errno;
    }
    calls.close(fd);
    if (error)
        *error = failed;
    return seen;
}

bool isMadeUpBySystem(int fd)
{
    struct statfs info {
    };
    if (fileSystemCalls().fstatfs(fd, &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case BPF_FS_MAGIC:
    case BINFMTFS_MAGIC:
        return true;
    default:
        return false;
    }
}

Snapshot snapshotOf(int fd)
{
    Snapshot seen;
    struct stat info {
    };
    if (fileSystemCalls().fstat(fd, &info) == 0)
        seen.stamp = stampOf(info);
    seen.bytes = readUpTo(fd, std::max<qint64>(seen.stamp.size, 0));
    return seen;
}

} // namespace FileSystem
