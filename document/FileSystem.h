#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

// The table speaks the POSIX calls' language on every system: descriptors, errno, the O_
// flags and a stat structure. On Windows (FileSystemWindows.cpp) a descriptor stands for
// a handle, and the flags and fields the C library there lacks are the table's own.
#ifdef _WIN32
using FileOffset = qint64;
using FileMode = unsigned;
using uid_t = unsigned;
using gid_t = unsigned;
// What fstat and stat describe. The mode's permission bits say only whether the
// read-only flag is set (0400 or 0600); who else may write is the file's ACL's. st_uid
// is 0 for a file the user running the program owns, 1 for another owner's.
struct FileStatus {
    quint64 st_dev = 0;     // the volume's serial number
    quint64 st_ino = 0;     // the file id, low half
    quint64 st_inoHigh = 0; // the file id, high half (ReFS has 128-bit ids)
    FileMode st_mode = 0;
    uid_t st_uid = 0;
    gid_t st_gid = 0;
    quint64 st_nlink = 0;
    qint64 st_size = 0;
    struct timespec st_atim = {};
    struct timespec st_mtim = {}; // LastWriteTime
    struct timespec st_ctim = {}; // ChangeTime: any change of the data or the metadata
};
#ifndef S_IFLNK
#define S_IFLNK 0xA000 // a reparse point (a symbolic link, a junction, ...)
#endif
#ifndef S_ISLNK
#define S_ISLNK(m) (((m)&S_IFMT) == S_IFLNK)
#endif
#define O_NOFOLLOW 0x010000 // refuses a reparse point at the path
#define O_NONBLOCK 0x020000
#define O_CLOEXEC 0x040000
#define O_DIRECTORY 0x080000
#define O_NOCTTY 0x100000
#define SEEK_DATA 3 // not on Windows: lseek fails with EINVAL
#define SEEK_HOLE 4
#define LOCK_SH 1
#define LOCK_EX 2
#define LOCK_NB 4
#define LOCK_UN 8
#else
#include <sys/statfs.h>
using FileStatus = struct stat;
using FileOffset = off_t;
using FileMode = mode_t;
#endif

// The one way the document layer reaches the system. Every system call of a pass, of
// the backup store and of the recovery files goes through the table below; a test may
// replace an entry to make the system fail below them, or set interleave to run
// another program's step at a chosen moment of a pass.

// Moments of a pass at which another program's step may come, for interleave.
enum class PassMoment {
    AfterRead,        // a pass has read the file it opened
    BeforeStampCheck, // a write pass is about to check, for the last time, that the file is still as it
                      // read it: before its first write in place, before the swap
    BeforeFirstWrite, // that check held; the first byte is about to be written into the file in place
    BeforeSwap,       // that check held; the new version is about to take the path
    AfterMoveAside,   // where the file system has no exchange: the file was moved aside, and the new
                      // version is about to take the path
    CopyMade,         // where the file system can only copy: the new file at the path is made, empty,
                      // and the new version is about to be copied into it
    CopyFilled,       // ... the new version's bytes are in it, not yet flushed or closed
    AfterSwap,        // the new version has the path; what it displaced is not yet looked at
    AfterLastWrite,   // the last byte is written into the file in place, not yet flushed
    BeforeReadBack,   // the file is flushed and closed; the pass is about to read it back
    BackupCopy,       // a backup's data is copied, the copy not yet flushed or named
    RecoveryWrite,    // a recovery file's data is written, not yet flushed
    SettleWait,       // a pass waits before it reads again a file another program may be writing
};

struct FileSystemCalls {
    int (*open)(const char *path, int flags) = nullptr;
    ssize_t (*pread)(int fd, void *buffer, size_t length, FileOffset offset) = nullptr;
    ssize_t (*pwrite)(int fd, const void *buffer, size_t length, FileOffset offset) = nullptr;
    int (*fdatasync)(int fd) = nullptr;
    int (*close)(int fd) = nullptr;
    // Gives from the name to, replacing what to names.
    int (*rename)(const char *from, const char *to) = nullptr;
    // Swaps what two paths name, atomically (renameat2 with RENAME_EXCHANGE). Windows has
    // no such call: it fails there with ENOSYS.
    int (*exchange)(const char *from, const char *to) = nullptr;
    // Opens path with flags that hold O_CREAT, giving a new file mode.
    int (*create)(const char *path, int flags, FileMode mode) = nullptr;
    int (*fsync)(int fd) = nullptr;
    int (*ftruncate)(int fd, FileOffset length) = nullptr;
    int (*fchmod)(int fd, FileMode mode) = nullptr;
    int (*fchown)(int fd, uid_t owner, gid_t group) = nullptr;
    int (*futimens)(int fd, const struct timespec times[2]) = nullptr;
    int (*mkdir)(const char *path, FileMode mode) = nullptr;
    // Renames from to to only when nothing is named to yet, atomically (renameat2 with
    // RENAME_NOREPLACE); fails with EEXIST when to exists.
    int (*renameNoReplace)(const char *from, const char *to) = nullptr;
    int (*link)(const char *from, const char *to) = nullptr;
    int (*unlink)(const char *path) = nullptr;
    int (*fstat)(int fd, FileStatus *info) = nullptr;
    int (*stat)(const char *path, FileStatus *info) = nullptr;
    int (*lstat)(const char *path, FileStatus *info) = nullptr;
    FileOffset (*lseek)(int fd, FileOffset offset, int whence) = nullptr;
    // A second descriptor of the same open file (fcntl F_DUPFD_CLOEXEC, DuplicateHandle).
    int (*duplicate)(int fd) = nullptr;
    // The names in a folder, as the system's bytes; false with errno set when it cannot
    // be read.
    bool (*listFolder)(const char *path, QList<QByteArray> *names) = nullptr;
    // flock(2): a lock on an open file that lasts as long as any descriptor of it.
    int (*flock)(int fd, int operation) = nullptr;
#ifndef _WIN32
    ssize_t (*flistxattr)(int fd, char *names, size_t size) = nullptr;
    ssize_t (*fgetxattr)(int fd, const char *name, void *value, size_t size) = nullptr;
    int (*fsetxattr)(int fd, const char *name, const void *value, size_t size, int flags) = nullptr;
    int (*fremovexattr)(int fd, const char *name) = nullptr;
    int (*fstatfs)(int fd, struct statfs *info) = nullptr;
#endif

    // Called at each moment of a pass; empty in the program itself.
    std::function<void(PassMoment)> interleave;
};
FileSystemCalls &fileSystemCalls();
// The calls of the system itself, with no interleave.
FileSystemCalls systemFileCalls();

namespace FileSystem
{

// A path as the table takes it, and back: the system's bytes on POSIX (QFile's
// encoding), UTF-8 on Windows, where the backend makes UTF-16 of it.
QByteArray encodeName(const QString &path);
QString decodeName(const QByteArray &path);

// The system's reason for errno error, as the table's calls set it, for a message.
// (Qt's qt_error_string takes the number for a Windows error code there: EIO would read
// "Access denied.")
QString reasonOf(int error);

// The user running the program, as st_uid names owners (geteuid; on Windows 0, which
// FileStatus gives the files this user owns).
uid_t thisUser();

// Runs the interleave of fileSystemCalls(), if any, at moment.
void reached(PassMoment moment);

// Read or write length bytes of the file open on fd, from offset, with pread or pwrite:
// the system may move fewer bytes than asked or be interrupted by a signal (EINTR), and
// the call is made again for the rest. They return the count moved; when it is less
// than length, errno says why: the reason the last call failed, or 0 when a read reached
// the end of the file (a write that moves nothing gives EIO).
qint64 readFully(int fd, char *data, qint64 length, qint64 offset);
qint64 writeFully(int fd, const char *data, qint64 length, qint64 offset);
// Up to length bytes from offset 0; fewer when the file is shorter or a read fails.
QByteArray readUpTo(int fd, qint64 length);

// Flush the file's data (fdatasync) or its data and inode (fsync), again after EINTR.
bool flushData(int fd);
bool flushAll(int fd);
// Flushes the folder at path, so that a name given in it lasts. Some file systems
// cannot flush a folder at all: that is no failure. 0, or the errno that stopped it.
int flushFolder(const QByteArray &path);

// A name is kept exactly when the text the program holds for it gives back the system's
// bytes. Bytes that are not text in the system's encoding (UTF-8) read as U+FFFD, and
// two names can then read alike: the file opened would not be the one chosen. On Windows
// names are UTF-16, and one that is not valid UTF-16 (a lone surrogate) has no exact text
// either. Answers
// the first part of path (a folder or the file) that the program cannot be sure to name
// exactly, or an empty string.
QString inexactPart(const QString &path);

// A file this program makes beside a state or in the backups folder for the length of a
// pass (a new version, a copy on its way to a backup) is locked while the pass uses it:
// holdWhileInUse takes the lock on the file open on fd and keeps it, under name, until
// letGo(name), even after fd is closed. A pass that is ended by force leaves such a file
// behind; removeLeftovers removes every file in folder whose name isLeftover() accepts
// and that no running copy of the program holds.
void holdWhileInUse(int fd, const QByteArray &name);
void letGo(const QByteArray &name);
void removeLeftovers(const QByteArray &folder, const std::function<bool(const QByteArray &name)> &isLeftover);

// Closes fd and removes path: what is left of a new file that will not be used.
void discard(int fd, const QByteArray &path);

// Gives to the extended attributes of from, ACLs included (on Windows: the ACL; the
// read-only flag goes with the mode); false when the system refuses one of them.
bool copyAttributes(int from, int to);

// Whether the file open on fd is one the system makes up as it is read (in /proc, /sys
// and the like), which no program stores: its size and times say nothing of what it holds.
bool isMadeUpBySystem(int fd);

// Gives the file named from the name to, never replacing a file that to names already,
// even one that arrives at that very moment: a rename that does not replace where the
// file system has one, else a new link (and from unlinked), else a new file made at to
// only if none is there, which takes from's owner, mode, attributes and data (and from
// removed). 0, EEXIST when something is named to, or the errno that stopped it; from is
// left as it was unless the answer is 0. The copy is appended to the new file: a program
// that rewrites the file at to in place meanwhile (truncating it, as emulators save)
// keeps its own bytes whole at the start of the file, and the copy's bytes can only come
// after them, never into their middle.
int placeWithoutReplacing(const QByteArray &from, const QByteArray &to);

} // namespace FileSystem

// Kept in the global namespace: every pass and test reads and writes with them.
using FileSystem::readFully;
using FileSystem::writeFully;

// Which file a path led to when a pass opened it: its device and inode.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    quint64 inodeHigh = 0; // Windows' 128-bit file ids; 0 elsewhere
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// A file as a pass found it: which file, how long, and when its contents and its
// inode last changed, to the nanosecond. Any write into the file, a truncation or a
// rename over the path changes it.
struct FileStamp {
    FileIdentity identity;
    qint64 size = -1;
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
    qint64 changedSeconds = 0;
    qint64 changedNanoseconds = 0;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};
// The stamp of the file that stat or fstat described.
FileStamp stampOf(const FileStatus &info);

namespace FileSystem
{

// What a file holds at one moment: its stamp (size -1 when it cannot be opened or is
// no regular file) and up to a length of its bytes.
struct Snapshot {
    FileStamp stamp;
    QByteArray bytes;
    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};
// What path holds now: up to length of its bytes, all of them when length is negative.
// *error, when given, is the errno of an open, examination or read that failed, or 0.
Snapshot snapshotOf(const QByteArray &path, qint64 length, int *error = nullptr);
// What the file open on fd holds now, all of it.
Snapshot snapshotOf(int fd);

// How placeWithoutReplacing gave a file its name.
struct Placement {
    bool copied = false; // the file system could only copy: the name is a new file's
    FileIdentity copy;   // that new file, as the copy made it
};
int placeWithoutReplacing(const QByteArray &from, const QByteArray &to, Placement *placement);

} // namespace FileSystem
