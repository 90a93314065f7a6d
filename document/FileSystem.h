#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <time.h>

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
    ssize_t (*pread)(int fd, void *buffer, size_t length, off_t offset) = nullptr;
    ssize_t (*pwrite)(int fd, const void *buffer, size_t length, off_t offset) = nullptr;
    int (*fdatasync)(int fd) = nullptr;
    int (*close)(int fd) = nullptr;
    int (*rename)(const char *from, const char *to) = nullptr;
    // Swaps what two paths name, atomically (renameat2 with RENAME_EXCHANGE).
    int (*exchange)(const char *from, const char *to) = nullptr;
    // Opens path with flags that hold O_CREAT, giving a new file mode.
    int (*create)(const char *path, int flags, mode_t mode) = nullptr;
    int (*fsync)(int fd) = nullptr;
    int (*ftruncate)(int fd, off_t length) = nullptr;
    int (*fchmod)(int fd, mode_t mode) = nullptr;
    int (*fchown)(int fd, uid_t owner, gid_t group) = nullptr;
    int (*futimens)(int fd, const struct timespec times[2]) = nullptr;
    int (*mkdir)(const char *path, mode_t mode) = nullptr;
    // Renames from to to only when nothing is named to yet, atomically (renameat2 with
    // RENAME_NOREPLACE); fails with EEXIST when to exists.
    int (*renameNoReplace)(const char *from, const char *to) = nullptr;
    int (*link)(const char *from, const char *to) = nullptr;
    int (*unlink)(const char *path) = nullptr;
    int (*fstat)(int fd, struct stat *info) = nullptr;
    int (*stat)(const char *path, struct stat *info) = nullptr;
    int (*lstat)(const char *path, struct stat *info) = nullptr;
    off_t (*lseek)(int fd, off_t offset, int whence) = nullptr;
    ssize_t (*flistxattr)(int fd, char *names, size_t size) = nullptr;
    ssize_t (*fgetxattr)(int fd, const char *name, void *value, size_t size) = nullptr;
    int (*fsetxattr)(int fd, const char *name, const void *value, size_t size, int flags) = nullptr;
    int (*fremovexattr)(int fd, const char *name) = nullptr;
    // The names in a folder, as the system's bytes; false with errno set when it cannot
    // be read.
    bool (*listFolder)(const char *path, QList<QByteArray> *names) = nullptr;
    // flock(2): a lock on an open file that lasts as long as any descriptor of it.
    int (*flock)(int fd, int operation) = nullptr;
    int (*fstatfs)(int fd, struct statfs *info) = nullptr;

    // Called at each moment of a pass; empty in the program itself.
    std::function<void(PassMoment)> interleave;
};
FileSystemCalls &fileSystemCalls();
// The calls of the system itself, with no interleave.
FileSystemCalls systemFileCalls();

namespace FileSystem
{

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
// two names can then read alike: the file opened would not be the one chosen. Answers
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

// Gives to the extended attributes of from, ACLs included; false when the system
// refuses one of them.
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
FileStamp stampOf(const struct stat &info);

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
