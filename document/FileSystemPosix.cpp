/*
 * Fills a table of function pointers with Linux system calls and gives the name, stamp and
 * attribute helpers that go with it. Calls whose signature fits go into the table directly; thin
 * wrappers cover those that are variadic or need fixed flags. The helpers that list folders, copy
 * attributes or ask for the file system's type reach the system through fileSystemCalls(), not
 * directly, so they follow whatever table is in force. Failures are reported as in POSIX, by the
 * return value with the reason in errno.
 */
#include "FileSystem.h"

// The POSIX backend of the system-call table (Linux).

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace
{

// open is variadic, so this gives it a fixed signature. No mode is passed, so flags must not hold
// O_CREAT; systemCreate is for that.
int systemOpen(const char *path, int flags)
{
    return ::open(path, flags);
}

// Swaps the two names in one step, so neither is ever missing. Both must exist, and a file system
// without the feature fails the call.
int systemExchange(const char *from, const char *to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE);
}

int systemCreate(const char *path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

// Appends to names without clearing it, "." and ".." included. On failure the names read so far
// stay in the list.
bool systemListFolder(const char *path, QList<QByteArray> *names)
{
    DIR *folder = ::opendir(path);
    if (!folder)
        return false;
    // readdir returns null both at the end and on an error; only errno tells them apart, so it
    // must be zero before each call.
    errno = 0;
    while (const dirent *entry = ::readdir(folder)) {
        names->append(QByteArray(entry->d_name));
        errno = 0;
    }
    // Kept aside because closedir may change errno.
    const int error = errno;
    ::closedir(folder);
    errno = error;
    return error == 0;
}

int systemRenameNoReplace(const char *from, const char *to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

// The copy shares its offset and any flock lock with fd, and is closed on exec.
int systemDuplicate(int fd)
{
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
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
    calls.duplicate = systemDuplicate;
    calls.listFolder = systemListFolder;
    calls.flock = ::flock;
    calls.fstatfs = ::fstatfs;
    return calls;
}

// The change time is included because futimens can set the modification time back, but not this
// one.
FileStamp stampOf(const FileStatus &info)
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

QByteArray encodeName(const QString &path)
{
    return QFile::encodeName(path);
}

QString decodeName(const QByteArray &path)
{
    return QFile::decodeName(path);
}

QString reasonOf(int error)
{
    return qt_error_string(error);
}

uid_t thisUser()
{
    return ::geteuid();
}

// Returns the path up to and including the first part whose text does not name one file for
// certain, or an empty string. If a folder holds the single bytes FF and FE as two names, both
// read as U+FFFD: alike is 2 and that part is returned. FF alone gives alike 1 but not exact, as
// U+FFFD encodes to EF BF BD.
QString inexactPart(const QString &path)
{
    // A name without U+FFFD gives back its bytes exactly (relative to the working folder,
    // whatever that folder's name), unless no bytes give it at all: text that is not valid
    // UTF-16 (a lone surrogate) is encoded as U+FFFD, which is another name's.
    const auto noBytesGive = [](const QString &text) {
        return QFile::decodeName(QFile::encodeName(text)) != text;
    };
    if (!path.contains(QChar::ReplacementCharacter) && !noBytesGive(path))
        return QString();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QStringList parts = absolute.split(u'/');
    QString above = QStringLiteral("/");
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        const QString here = above == u"/" ? above + part : above + u'/' + part;
        if (noBytesGive(part))
            return here;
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

// Stops at the first failure, leaving on the copy whatever was already set.
bool copyAttributes(int from, int to)
{
    FileSystemCalls &calls = fileSystemCalls();
    ssize_t length = calls.flistxattr(from, nullptr, 0);
    if (length < 0)
        return errno == ENOTSUP;
    QByteArray names(length, Qt::Uninitialized);
    // A size of 0 would ask for the length again instead of reading, so an empty list skips the
    // call.
    length = length > 0 ? calls.flistxattr(from, names.data(), size_t(names.size())) : 0;
    if (length < 0)
        return false;
    // The list may have shrunk between the two calls; if it grew, the second fails with ERANGE.
    names.truncate(length);
    bool accessAcl = false;
    // Each name ends in a NUL, so the split leaves an empty last piece.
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

// Judges by the type of file system fd lies on. If that cannot be read, the file counts as an
// ordinary one.
bool isMadeUpBySystem(int fd)
{
    struct statfs info {
    };
    if (fileSystemCalls().fstatfs(fd, &info) != 0)
        return false;
    // Unsigned, since some of these numbers do not fit a signed 32-bit value.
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

} // namespace FileSystem
