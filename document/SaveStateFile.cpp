#include "SaveStateFile.h"

#include "Backups.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

int systemOpen(const char *path, int flags)
{
    return ::open(path, flags);
}

int widthOf(const FieldAt &field)
{
    return static_cast<int>(field.width);
}

// Two runs of changed bytes closer than this are written with one call; the bytes
// between them are written with the values just read.
constexpr qint64 JoinGap = 64;

} // namespace

FileSystemCalls systemFileCalls()
{
    return {systemOpen, ::pread, ::pwrite, ::fdatasync, ::close};
}

FileSystemCalls &fileSystemCalls()
{
    static FileSystemCalls calls = systemFileCalls();
    return calls;
}

int decodeField(const QByteArray &bytes, const FieldAt &field)
{
    const auto *at = reinterpret_cast<const uchar *>(bytes.constData() + field.offset);
    return field.width == Width::Byte ? int(at[0]) : int(qFromLittleEndian<qint16>(at));
}

void encodeField(QByteArray &bytes, const FieldAt &field, int value)
{
    auto *at = reinterpret_cast<uchar *>(bytes.data() + field.offset);
    if (field.width == Width::Byte) {
        Q_ASSERT(value >= 0 && value <= 255);
        at[0] = static_cast<uchar>(value);
    } else {
        Q_ASSERT(value >= -32768 && value <= 32767);
        qToLittleEndian<qint16>(static_cast<qint16>(value), at);
    }
}

SaveStateFile::SaveStateFile(QString path) : m_path(std::move(path)) {}

qint64 SaveStateFile::requiredLength(std::span<const FieldAt> fields)
{
    qint64 length = Header.size();
    for (const FieldAt &field : fields)
        length = std::max(length, field.offset + widthOf(field));
    return length;
}

bool SaveStateFile::fail(const QString &message)
{
    m_error = message;
    return false;
}

// Opens the file and checks that it can serve a pass that needs requiredLength bytes;
// -1 with the reason in m_error otherwise. Opening never blocks, so a named pipe cannot
// hang the program, and only a regular file serves.
int SaveStateFile::openChecked(bool forWriting, qint64 required)
{
    m_error.clear();
    if (m_path.isEmpty()) {
        fail(QStringLiteral("No save state file is chosen."));
        return -1;
    }
    const QByteArray name = QFile::encodeName(m_path);
    const int flags = (forWriting ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = fileSystemCalls().open(name.constData(), flags);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            fail(QStringLiteral("The file \"%1\" does not exist.").arg(m_path));
        else if (error == EISDIR)
            fail(QStringLiteral("\"%1\" is a folder, not a save state file.").arg(m_path));
        else if (forWriting)
            fail(QStringLiteral("The file \"%1\" cannot be opened for writing: %2.")
                     .arg(m_path, qt_error_string(error)));
        else
            fail(QStringLiteral("The file \"%1\" cannot be opened: %2.").arg(m_path, qt_error_string(error)));
        return -1;
    }

    struct stat info {
    };
    QString problem;
    if (::fstat(fd, &info) != 0)
        problem =
            QStringLiteral("The file \"%1\" cannot be examined: %2.").arg(m_path, qt_error_string(errno));
    else if (S_ISDIR(info.st_mode))
        problem = QStringLiteral("\"%1\" is a folder, not a save state file.").arg(m_path);
    else if (!S_ISREG(info.st_mode))
        problem = QStringLiteral("\"%1\" is not a regular file (it is a pipe, a device or a socket), so it "
                                 "cannot be a save state.")
                      .arg(m_path);
    else if (info.st_size < required)
        problem = QStringLiteral("The file \"%1\" is too short to be a Lumenward save state: it has %2 "
                                 "bytes, and at least %3 are needed.")
                      .arg(m_path)
                      .arg(qint64(info.st_size))
                      .arg(required);
    if (!problem.isEmpty()) {
        fileSystemCalls().close(fd);
        fail(problem);
        return -1;
    }
    m_identity = {quint64(info.st_dev), quint64(info.st_ino)};
    return fd;
}

// Reads the first length bytes of the file with one positioned read, and checks the
// header.
bool SaveStateFile::readSpan(int fd, qint64 length, QByteArray &bytes)
{
    bytes = QByteArray(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t got =
            fileSystemCalls().pread(fd, bytes.data() + done, size_t(length - done), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            return fail(
                QStringLiteral("Reading \"%1\" failed: %2.")
                    .arg(m_path, got < 0 ? qt_error_string(errno) : QStringLiteral("the file ended early")));
        }
        done += got;
    }
    if (!bytes.startsWith(Header)) {
        return fail(QStringLiteral("The file \"%1\" is not a ZSNES save state: it does not start with "
                                   "\"%2\".")
                        .arg(m_path, QString::fromLatin1(Header)));
    }
    return true;
}

std::optional<std::vector<int>> SaveStateFile::read(std::span<const FieldAt> fields)
{
    m_found.clear();
    const qint64 length = requiredLength(fields);
    const int fd = openChecked(false, length);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    const bool read = readSpan(fd, length, bytes);
    fileSystemCalls().close(fd);
    if (!read)
        return std::nullopt;

    std::vector<int> values;
    values.reserve(fields.size());
    for (const FieldAt &field : fields)
        values.push_back(decodeField(bytes, field));
    m_found = values;
    return values;
}

SaveStateFile::WriteOutcome SaveStateFile::write(std::span<const FieldAt> fields,
                                                 std::span<const int> baseline,
                                                 std::span<const FieldChange> changes,
                                                 bool overrideOtherChanges)
{
    Q_ASSERT(baseline.size() == fields.size());
    m_found.clear();
    m_backupMade.clear();
    m_bytesWritten = 0;
    m_replaced = false;
    const qint64 length = requiredLength(fields);
    const int fd = openChecked(true, length);
    if (fd < 0)
        return WriteOutcome::Failed;

    auto failAndClose = [&](const QString &message) {
        fileSystemCalls().close(fd);
        fail(message);
        return WriteOutcome::Failed;
    };

    QByteArray before;
    if (!readSpan(fd, length, before)) {
        fileSystemCalls().close(fd);
        return WriteOutcome::Failed;
    }
    m_found.reserve(fields.size());
    bool otherChanges = false;
    for (size_t i = 0; i < fields.size(); ++i) {
        m_found.push_back(decodeField(before, fields[i]));
        otherChanges = otherChanges || m_found.back() != baseline[i];
    }
    m_replaced = m_expected && *m_expected != m_identity;
    if ((otherChanges || m_replaced) && !overrideOtherChanges) {
        fileSystemCalls().close(fd);
        return WriteOutcome::Conflict;
    }

    QByteArray after = before;
    for (const FieldChange &change : changes)
        encodeField(after, fields[change.field], change.value);

    // The runs of bytes that change, joined where they lie close together.
    std::vector<std::pair<qint64, qint64>> runs; // first byte, one past the last
    for (qint64 i = 0; i < length; ++i) {
        if (before[i] == after[i])
            continue;
        if (!runs.empty() && i - runs.back().second < JoinGap)
            runs.back().second = i + 1;
        else
            runs.emplace_back(i, i + 1);
    }
    if (runs.empty()) {
        fileSystemCalls().close(fd);
        return WriteOutcome::Written;
    }

    // Nothing is written into a file before a copy of it is safe.
    QString backupError;
    const std::optional<QString> backup = Backups::ensureBackup(fd, m_path, &backupError);
    if (!backup) {
        return failAndClose(
            QStringLiteral("Nothing was saved into \"%1\": a backup of it could not be made first: %2.")
                .arg(m_path, backupError));
    }
    m_backupMade = *backup;

    const QString incomplete = QStringLiteral("The save did not complete; part of the values may have been "
                                              "written. A backup of the file as it was is in the backups "
                                              "folder.");
    for (const auto &[first, end] : runs) {
        qint64 done = first;
        while (done < end) {
            const ssize_t put =
                fileSystemCalls().pwrite(fd, after.constData() + done, size_t(end - done), off_t(done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                const QString reason =
                    put < 0 ? qt_error_string(errno) : QStringLiteral("nothing was written");
                return failAndClose(QStringLiteral("Writing \"%1\" failed at byte %2: %3.\n%4")
                                        .arg(m_path)
                                        .arg(done)
                                        .arg(reason, incomplete));
            }
            done += put;
            m_bytesWritten += put;
        }
    }

    // Saved means on the disk: flush, and a failing close counts as a failed save.
    int flushed;
    do
        flushed = fileSystemCalls().fdatasync(fd);
    while (flushed != 0 && errno == EINTR);
    if (flushed != 0) {
        return failAndClose(
            QStringLiteral("Writing \"%1\" failed when its data was flushed to the disk: %2.\n%3")
                .arg(m_path, qt_error_string(errno), incomplete));
    }
    if (fileSystemCalls().close(fd) != 0) {
        fail(QStringLiteral("Writing \"%1\" failed when the file was closed: %2.\n%3")
                 .arg(m_path, qt_error_string(errno), incomplete));
        return WriteOutcome::Failed;
    }
    return WriteOutcome::Written;
}
