#include "TwinFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// ".<name>.<kind>XXXXXX" in the target's folder, the X random letters and digits.
QByteArray twinName(const QByteArray &target, const char *kind = "")
{
    static constexpr char Characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo where(FileSystem::decodeName(target));
    QByteArray suffix(6, 'a');
    for (char &c : suffix)
        c = Characters[QRandomGenerator::global()->bounded(int(sizeof Characters - 1))];
    return FileSystem::encodeName(where.absolutePath()) + "/." + FileSystem::encodeName(where.fileName()) +
           '.' + kind + suffix;
}

} // namespace

TwinFile::TwinFile(const QString &target) : m_target(FileSystem::encodeName(target)) {}

TwinFile::~TwinFile()
{
    if (!m_name.isEmpty() && !m_swapped)
        FileSystem::discard(m_fd, m_name);
    else if (m_fd >= 0)
        fileSystemCalls().close(m_fd);
    FileSystem::letGo(m_name);
    FileSystem::letGo(m_heldDisplaced);
}

bool TwinFile::isLeftover(const QByteArray &name, const QString &target)
{
    const QByteArray start = '.' + FileSystem::encodeName(QFileInfo(target).fileName()) + '.';
    if (name.size() != start.size() + 6 || !name.startsWith(start))
        return false;
    return std::all_of(name.end() - 6, name.end(), [](char c) { return std::isalnum(uchar(c)) != 0; });
}

TwinFile::Made TwinFile::make(int original)
{
    FileSystemCalls &calls = fileSystemCalls();
    FileStatus info{};
    if (calls.fstat(original, &info) != 0) {
        m_error = errno;
        return Made::Failed;
    }
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_name = twinName(m_target);
        m_fd = calls.create(m_name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_fd < 0 && (errno != EEXIST || attempt == 100)) {
            m_error = errno;
            m_name.clear();
            return Made::Failed;
        }
    }
    FileSystem::holdWhileInUse(m_fd, m_name);
    // The owner first: a change of owner clears the set-user-ID bits the mode sets. The
    // mode last: an ACL stands for the mode's bits too (a POSIX ACL holds them; wine keeps
    // a Windows ACL as the Unix mode, read-only flag and all), so giving it changes them.
    if (calls.fchown(m_fd, info.st_uid, info.st_gid) != 0 || !FileSystem::copyAttributes(original, m_fd) ||
        calls.fchmod(m_fd, info.st_mode & 07777) != 0) {
        m_error = errno;
        FileSystem::discard(m_fd, m_name);
        m_fd = -1;
        m_name.clear();
        return Made::CannotCarry;
    }
    return Made::Ready;
}

TwinFile::Filled TwinFile::fill(const QByteArray &bytes, qint64 *written)
{
    FileSystemCalls &calls = fileSystemCalls();
    *written = FileSystem::writeFully(m_fd, bytes.constData(), bytes.size(), 0);
    Filled ended = Filled::Done;
    FileStatus info{};
    if (*written < bytes.size())
        ended = Filled::WriteFailed;
    else if (!FileSystem::flushData(m_fd))
        ended = Filled::FlushFailed;
    else if (calls.fstat(m_fd, &info) != 0)
        ended = Filled::ExamineFailed;
    m_error = errno;
    if (ended != Filled::Done)
        return ended;
    m_identity = stampOf(info).identity;
    const int closed = calls.close(m_fd);
    m_fd = -1;
    if (closed != 0) {
        m_error = errno;
        return Filled::CloseFailed;
    }
    return Filled::Done;
}

TwinFile::Swapped TwinFile::swapIn()
{
    FileSystemCalls &calls = fileSystemCalls();
    if (calls.exchange(m_name.constData(), m_target.constData()) == 0) {
        m_swapped = true;
        m_displaced = m_name;
        // Under the twin's name, what the path held looks like a twin left behind: held
        // until this swap is done with it, so that no other copy of the program removes it.
        const int displaced =
            calls.open(m_displaced.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (displaced >= 0) {
            m_heldDisplaced = m_displaced + " (displaced)";
            FileSystem::holdWhileInUse(displaced, m_heldDisplaced);
            calls.close(displaced);
        }
        return Swapped::Exchanged;
    }
    m_error = errno;
    if (m_error != EINVAL && m_error != ENOSYS && m_error != ENOTSUP)
        return Swapped::Failed;
    // No exchange here (FAT, exFAT, some network file systems). The name to move the
    // file to is made first, so the move replaces nothing but that empty file.
    QByteArray aside;
    for (int attempt = 0; aside.isEmpty(); ++attempt) {
        aside = twinName(m_target, "aside-");
        const int made =
            calls.create(aside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (made < 0 && (errno != EEXIST || attempt == 100)) {
            m_error = errno;
            return Swapped::Failed;
        }
        if (made < 0)
            aside.clear();
        else
            calls.close(made);
    }
    if (calls.rename(m_target.constData(), aside.constData()) != 0) {
        m_error = errno;
        calls.unlink(aside.constData());
        return Swapped::Failed;
    }
    m_displaced = aside;
    FileSystem::reached(PassMoment::AfterMoveAside);
    return placeTwin();
}

// The second half of a swap without an exchange: the file at the path is at
// m_displaced, and the twin takes the path unless another file took it first.
TwinFile::Swapped TwinFile::placeTwin()
{
    FileSystem::Placement placement;
    const int error = FileSystem::placeWithoutReplacing(m_name, m_target, &placement);
    if (error == 0) {
        m_swapped = true;
        // A copy made where the file system has neither kind of rename is a new file.
        m_copied = placement.copied;
        if (m_copied)
            m_identity = placement.copy;
        return Swapped::MovedAside;
    }
    if (error == EEXIST)
        return Swapped::Overtaken;
    m_error = error;
    // The file goes back to the path, unless another file took it meanwhile.
    if (!m_displaced.isEmpty() && FileSystem::placeWithoutReplacing(m_displaced, m_target) == 0)
        m_displaced.clear();
    return Swapped::Failed;
}

TwinFile::Swapped TwinFile::placeNew()
{
    return placeTwin();
}

void TwinFile::removeDisplaced()
{
    if (!m_displaced.isEmpty())
        fileSystemCalls().unlink(m_displaced.constData());
    m_displaced.clear();
}
