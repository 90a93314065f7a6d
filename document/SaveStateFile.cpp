#include "SaveStateFile.h"

#include "Backups.h"
#include "StateFormats.h"

#include <QFile>
#include <QFileInfo>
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
    return {systemOpen, ::pread, ::pwrite, ::fdatasync, ::close, ::rename};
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

// What a pass read: the span of a ZSNES state, or another emulator's state unpacked.
struct SaveStateFile::Contents {
    std::optional<StateFormats::DecodedState> state; // empty for ZSNES
    QByteArray span;                                 // ZSNES: bytes [0, requiredLength)

    QByteArray &bytes() { return state ? state->stream : span; }
    // A field's place in bytes(): ZSNES offset o lies at WRAM address o - 3091.
    FieldAt place(const FieldAt &field) const
    {
        return state ? FieldAt{state->wram + field.offset - StateFormats::ZsnesWram, field.width} : field;
    }
};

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

// Opens the file and checks that it is a regular file; -1 with the reason in m_error
// otherwise. Opening never blocks, so a named pipe cannot hang the program.
int SaveStateFile::openChecked(bool forWriting, qint64 *size)
{
    m_error.clear();
    m_formatName.clear();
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
    if (!problem.isEmpty()) {
        fileSystemCalls().close(fd);
        fail(problem);
        return -1;
    }
    m_identity = {quint64(info.st_dev), quint64(info.st_ino)};
    *size = qint64(info.st_size);
    return fd;
}

// Reads the first length bytes of the file with one positioned read.
bool SaveStateFile::readAt(int fd, qint64 length, QByteArray &bytes)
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
    return true;
}

// Reads what a pass over fields needs and recognises the format: a ZSNES state's span
// in place, any other state whole (one more read of the whole file, so that it is one
// consistent version even while an emulator writes it) and unpacked.
bool SaveStateFile::load(int fd, qint64 size, std::span<const FieldAt> fields, qint64 required,
                         Contents &contents)
{
    // Made only when needed: a pass that succeeds builds no message.
    const auto tooShort = [&] {
        return QStringLiteral("The file \"%1\" is too short to be a Lumenward save state: it has %2 "
                              "bytes, and at least %3 are needed.")
            .arg(m_path)
            .arg(size)
            .arg(required);
    };
    const qint64 probe = std::min(size, required);
    if (!readAt(fd, probe, contents.span))
        return false;
    if (StateFormats::isZsnes(contents.span)) {
        if (size < required)
            return fail(tooShort());
        m_formatName = QStringLiteral("ZSNES state");
        return true;
    }
    if (size > StateFormats::MaximumFileSize) {
        return fail(
            QStringLiteral("The file \"%1\" is not a save state this program reads: it has %2 bytes, more "
                           "than any emulator's state.")
                .arg(m_path)
                .arg(size));
    }
    QByteArray whole;
    if (size > probe) {
        if (!readAt(fd, size, whole))
            return false;
    } else {
        whole = contents.span;
    }
    contents.span.clear();

    StateFormats::Problem problem;
    contents.state = StateFormats::decode(whole, &problem);
    if (!contents.state) {
        if (problem.refusal == StateFormats::Refusal::Unusable)
            return fail(QStringLiteral("The file \"%1\" cannot be used: %2.").arg(m_path, problem.text));
        if (size < required)
            return fail(tooShort());
        return fail(
            QStringLiteral("The file \"%1\" is not a ZSNES save state, nor a state of Snes9x, RetroArch or "
                           "Mednafen that this program reads: %2.")
                .arg(m_path, problem.text));
    }
    for (const FieldAt &field : fields) {
        const qint64 address = field.offset - StateFormats::ZsnesWram;
        if (address < 0 || address + widthOf(field) > StateFormats::WramSize) {
            return fail(
                QStringLiteral("The file \"%1\" is a %2; the value at ZSNES offset %3 lies outside the "
                               "console's work RAM, so this program cannot find it there.")
                    .arg(m_path, contents.state->name)
                    .arg(field.offset));
        }
    }
    m_formatName = contents.state->name;
    return true;
}

std::optional<std::vector<int>> SaveStateFile::read(std::span<const FieldAt> fields)
{
    m_found.clear();
    qint64 size = 0;
    const int fd = openChecked(false, &size);
    if (fd < 0)
        return std::nullopt;
    Contents contents;
    const bool loaded = load(fd, size, fields, requiredLength(fields), contents);
    fileSystemCalls().close(fd);
    if (!loaded) {
        m_formatName.clear();
        return std::nullopt;
    }

    std::vector<int> values;
    values.reserve(fields.size());
    const QByteArray &bytes = contents.bytes();
    for (const FieldAt &field : fields)
        values.push_back(decodeField(bytes, contents.place(field)));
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
    m_replaced = false;
    qint64 size = 0;
    const int fd = openChecked(true, &size);
    if (fd < 0)
        return WriteOutcome::Failed;

    Contents contents;
    if (!load(fd, size, fields, requiredLength(fields), contents)) {
        fileSystemCalls().close(fd);
        return WriteOutcome::Failed;
    }
    const QByteArray &before = contents.bytes();
    m_found.reserve(fields.size());
    bool otherChanges = false;
    for (size_t i = 0; i < fields.size(); ++i) {
        m_found.push_back(decodeField(before, contents.place(fields[i])));
        otherChanges = otherChanges || m_found.back() != baseline[i];
    }
    m_replaced = m_expected && *m_expected != m_identity;
    if ((otherChanges || m_replaced) && !overrideOtherChanges) {
        fileSystemCalls().close(fd);
        return WriteOutcome::Conflict;
    }

    QByteArray after = before;
    for (const FieldChange &change : changes)
        encodeField(after, contents.place(fields[change.field]), change.value);
    if (after == before) {
        fileSystemCalls().close(fd);
        return WriteOutcome::Written;
    }

    // Nothing is written into a file before a copy of it is safe.
    QString backupError;
    const std::optional<QString> backup = Backups::ensureBackup(fd, m_path, &backupError);
    if (!backup) {
        fileSystemCalls().close(fd);
        fail(QStringLiteral("Nothing was saved into \"%1\": a backup of it could not be made first: %2.")
                 .arg(m_path, backupError));
        return WriteOutcome::Failed;
    }
    m_backupMade = *backup;

    if (!contents.state)
        return writeInPlace(fd, qint64(before.size()), before, after);
    StateFormats::DecodedState changed = *contents.state;
    changed.stream = after;
    return writeReplacement(fd, StateFormats::encode(changed));
}

// Writes the bytes of a ZSNES state that change, with as few positioned writes as the
// runs of changed bytes allow, then flushes and closes fd.
SaveStateFile::WriteOutcome SaveStateFile::writeInPlace(int fd, qint64 length, const QByteArray &before,
                                                        const QByteArray &after)
{
    auto failAndClose = [&](const QString &message) {
        fileSystemCalls().close(fd);
        fail(message);
        return WriteOutcome::Failed;
    };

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

// Replaces the state open on fd with file: a packed state changes as a whole, so it is
// written to a new file in the same folder, flushed and closed, given the original's
// permissions and renamed over it. Until the rename the original is untouched, and
// after it the new state is whole: a failure or a crash at any moment leaves one of
// the two. A path that is a symbolic link keeps the link; the file it names is replaced.
SaveStateFile::WriteOutcome SaveStateFile::writeReplacement(int fd, const QByteArray &file)
{
    struct stat original {
    };
    const QString target = QFileInfo(m_path).canonicalFilePath();
    if (::fstat(fd, &original) != 0 || target.isEmpty()) {
        const QString reason = qt_error_string(errno);
        fileSystemCalls().close(fd);
        fail(QStringLiteral("Nothing was saved into \"%1\": it cannot be examined: %2.").arg(m_path, reason));
        return WriteOutcome::Failed;
    }
    fileSystemCalls().close(fd); // read only from here on; the pass never wrote into it

    const QFileInfo where(target);
    QByteArray temporary = QFile::encodeName(where.absolutePath() + QStringLiteral("/.") + where.fileName() +
                                             QStringLiteral(".XXXXXX"));
    const int out = ::mkostemp(temporary.data(), O_CLOEXEC);
    const auto failed = [&](const QString &what, int error) {
        fail(QStringLiteral("Nothing was saved into \"%1\": %2: %3. The file is as it was.")
                 .arg(m_path, what, qt_error_string(error)));
        return WriteOutcome::Failed;
    };
    if (out < 0)
        return failed(QStringLiteral("a new file could not be made in its folder"), errno);
    const auto discard = [&](int descriptor) {
        if (descriptor >= 0)
            ::close(descriptor);
        ::unlink(temporary.constData());
    };

    // The new file takes the original's permissions, and its owner where the system
    // lets this process give it (an administrator editing a user's state).
    if (::fchmod(out, original.st_mode & 07777) != 0) {
        const int error = errno;
        discard(out);
        return failed(QStringLiteral("the new file could not be given the permissions of the old one"),
                      error);
    }
    if (::fchown(out, original.st_uid, original.st_gid) != 0) {
        // Not the owner: the new file is this user's, as a file this user saves anew.
    }

    qint64 done = 0;
    while (done < file.size()) {
        const ssize_t put =
            fileSystemCalls().pwrite(out, file.constData() + done, size_t(file.size() - done), off_t(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            const int error = put < 0 ? errno : EIO;
            discard(out);
            return failed(QStringLiteral("writing its new version failed at byte %1").arg(done), error);
        }
        done += put;
    }
    int flushed;
    do
        flushed = fileSystemCalls().fdatasync(out);
    while (flushed != 0 && errno == EINTR);
    if (flushed != 0) {
        const int error = errno;
        discard(out);
        return failed(QStringLiteral("its new version could not be flushed to the disk"), error);
    }
    // From the rename on, the path leads to the new file: the window's next save
    // expects that one.
    struct stat written {
    };
    if (::fstat(out, &written) != 0) {
        const int error = errno;
        discard(out);
        return failed(QStringLiteral("its new version cannot be examined"), error);
    }
    if (fileSystemCalls().close(out) != 0) {
        const int error = errno;
        discard(-1);
        return failed(QStringLiteral("closing its new version failed"), error);
    }

    // The path must still name the file this pass read: when another program replaced
    // it meanwhile, its version stays.
    struct stat now {
    };
    const QByteArray targetName = QFile::encodeName(target);
    if (::stat(targetName.constData(), &now) != 0 || now.st_dev != original.st_dev ||
        now.st_ino != original.st_ino) {
        discard(-1);
        fail(QStringLiteral(
                 "Nothing was saved into \"%1\": another program replaced the file while it was being "
                 "saved, and its version is kept.")
                 .arg(m_path));
        return WriteOutcome::Failed;
    }
    if (fileSystemCalls().rename(temporary.constData(), targetName.constData()) != 0) {
        const int error = errno;
        discard(-1);
        return failed(QStringLiteral("its new version could not take its place"), error);
    }
    m_identity = {quint64(written.st_dev), quint64(written.st_ino)};

    // The rename itself reaches the disk with the folder. Some file systems refuse to
    // flush a folder; the state's own data is on the disk already.
    const QByteArray folder = QFile::encodeName(where.absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return WriteOutcome::Written;
}
