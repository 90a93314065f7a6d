#include "FileSystem.h"

#include <QList>

#include <algorithm>
#include <cerrno>

#include <QFile>
#include <QFileInfo>

#include <QHash>

#include <mutex>

namespace
{

// The loop readFully and writeFully share: call moves up to a count of bytes at a
// position, as pread and pwrite do.
template <class Call> qint64 transferFully(Call call, qint64 length, qint64 offset)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t moved = call(done, size_t(length - done), FileOffset(offset + done));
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

// Repeats the flush for as long as a signal interrupts it; any other failure is left in errno.
template <class Flush> bool flushAgainAfterSignal(Flush flush, int fd)
{
    int flushed;
    do
        flushed = flush(fd);
    while (flushed != 0 && errno == EINTR);
    return flushed == 0;
}

} // namespace

// One table for the whole process, returned by reference: a change to an entry reaches all later
// users of it.
FileSystemCalls &fileSystemCalls()
{
    static FileSystemCalls calls = systemFileCalls();
    return calls;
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
                             FileOffset at) { return fileSystemCalls().pread(fd, data + from, count, at); },
                         length, offset);
}

qint64 writeFully(int fd, const char *data, qint64 length, qint64 offset)
{
    const qint64 done =
        transferFully([&](qint64 from, size_t count,
                          FileOffset at) { return fileSystemCalls().pwrite(fd, data + from, count, at); },
                      length, offset);
    // A write that moves nothing and gives no reason would otherwise look like success.
    if (done < length && errno == 0)
        errno = EIO;
    return done;
}

// The result is shorter than length when the file ends early or a read fails; errno is 0 in the
// first case.
QByteArray readUpTo(int fd, qint64 length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    bytes.truncate(readFully(fd, bytes.data(), length, 0));
    return bytes;
}

// Flushes the contents and what is needed to read them back, such as a new size; flushAll also
// covers the remaining metadata.
bool flushData(int fd)
{
    return flushAgainAfterSignal(fileSystemCalls().fdatasync, fd);
}

bool flushAll(int fd)
{
    return flushAgainAfterSignal(fileSystemCalls().fsync, fd);
}

// A file's own flush need not make its name last: a creation, rename or removal is recorded in the
// folder. Returns 0 or the errno value.
int flushFolder(const QByteArray &path)
{
    FileSystemCalls &calls = fileSystemCalls();
    const int folder = calls.open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return errno;
    const int flushed = flushAll(folder) ? 0 : errno;
    calls.close(folder);
    // EINVAL means that this file system cannot flush a folder, which counts as done.
    return flushed == EINVAL ? 0 : flushed;
}

namespace
{

// Whether a file system answered that it cannot do what was asked at all, as opposed to
// failing this once.
bool cannotDo(int error)
{
    // These make placeWithoutReplacing try its next way. Others, such as EEXIST for a name already
    // taken, end it at once.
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
    FileStatus info{};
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
    FileStatus made{};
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
    // file system that keeps no owners (FAT) refuses a change to the owner it shows. The
    // mode after the attributes, whose ACL would change it (TwinFile::make).
    const bool finished =
        error == 0 && (calls.fchown(out, info.st_uid, info.st_gid) == 0 || errno == EPERM) &&
        copyAttributes(in, out) && calls.fchmod(out, info.st_mode & 07777) == 0 && flushData(out);
    if (error == 0 && !finished)
        error = errno != 0 ? errno : EIO;
    calls.close(in);
    // Only this copy's own file goes: one another program wrote its save into stays.
    FileStatus named{};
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

// The lock must be taken before files is touched; holdWhileInUse adds entries and letGo closes and
// removes them.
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
    const int keeper = calls.duplicate(fd);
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

// A name that is not held is ignored, so discard can call this whether or not holding succeeded.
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
        FileStatus info{};
        // Held by a pass that is running, here or in another copy of the program: it stays.
        if (calls.fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && calls.flock(fd, LOCK_EX | LOCK_NB) == 0)
            calls.unlink(path.constData());
        calls.close(fd);
    }
}

// A negative fd means there is no descriptor to close. The name is removed before letGo releases
// the lock, so removeLeftovers elsewhere does not take the file for an abandoned one in between.
void discard(int fd, const QByteArray &path)
{
    if (fd >= 0)
        fileSystemCalls().close(fd);
    fileSystemCalls().unlink(path.constData());
    letGo(path);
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
    FileStatus info{};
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

Snapshot snapshotOf(int fd)
{
    Snapshot seen;
    FileStatus info{};
    if (fileSystemCalls().fstat(fd, &info) == 0)
        seen.stamp = stampOf(info);
    seen.bytes = readUpTo(fd, std::max<qint64>(seen.stamp.size, 0));
    return seen;
}

} // namespace FileSystem
