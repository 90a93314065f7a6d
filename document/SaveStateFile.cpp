#include "SaveStateFile.h"

#include "Backups.h"
#include "StateFormats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

FileStamp stampOf(const struct stat &info)
{
    return {{quint64(info.st_dev), quint64(info.st_ino)},
            qint64(info.st_size),
            qint64(info.st_mtim.tv_sec),
            qint64(info.st_mtim.tv_nsec),
            qint64(info.st_ctim.tv_sec),
            qint64(info.st_ctim.tv_nsec)};
}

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

int systemRenameNoReplace(const char *from, const char *to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int widthOf(const FieldAt &field)
{
    return static_cast<int>(field.width);
}

// An emulator writes a state in a few milliseconds. A file that cannot serve and
// changed this recently may be half written: it is read again every SettleStep until
// two reads agree, for at most SettleTime.
constexpr qint64 RecentMilliseconds = 1000;
constexpr qint64 SettleTime = 500;
constexpr auto SettleStep = std::chrono::milliseconds(20);
// A save that finds the file moved just before it writes reads it again; a file that
// keeps moving is left alone after this many reads.
constexpr int MaximumAttempts = 5;

bool changedRecently(const FileStamp &stamp)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 age = (qint64(now.tv_sec) - stamp.modifiedSeconds) * 1000 +
                       (qint64(now.tv_nsec) - stamp.modifiedNanoseconds) / 1000000;
    return age < RecentMilliseconds && age > -RecentMilliseconds;
}

void waitAMoment()
{
    std::this_thread::sleep_for(SettleStep);
}

bool flush(int fd)
{
    int flushed;
    do
        flushed = fileSystemCalls().fdatasync(fd);
    while (flushed != 0 && errno == EINTR);
    return flushed == 0;
}

// Up to length bytes from offset 0; fewer when the file is shorter or a read fails.
QByteArray readUpTo(int fd, qint64 length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    bytes.truncate(readFully(fd, bytes.data(), length, 0));
    return bytes;
}

// What a path holds now: its stamp (size -1 when it cannot be opened) and up to
// length of its bytes (all of them when length is negative).
struct Snapshot {
    FileStamp stamp;
    QByteArray bytes;
    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};
Snapshot snapshotOf(const QByteArray &path, qint64 length)
{
    Snapshot seen;
    const int fd = fileSystemCalls().open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return seen;
    struct stat info {
    };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        seen.stamp = stampOf(info);
        seen.bytes = readUpTo(fd, length < 0 ? qint64(info.st_size) : std::min(length, qint64(info.st_size)));
    }
    fileSystemCalls().close(fd);
    return seen;
}

// Reads what take() gives until it is what is expected or two reads agree, for at most
// SettleTime: another program may still be writing the file.
template <class Take, class Good> Snapshot settled(Take take, Good good)
{
    QElapsedTimer waited;
    waited.start();
    Snapshot seen = take();
    while (!good(seen) && waited.elapsed() < SettleTime) {
        waitAMoment();
        Snapshot again = take();
        const bool agree = again == seen;
        seen = std::move(again);
        if (agree)
            break;
    }
    return seen;
}

// Gives to the extended attributes of from, ACLs included; false when the system
// refuses one of them.
bool copyAttributes(int from, int to)
{
    ssize_t length = ::flistxattr(from, nullptr, 0);
    if (length < 0)
        return errno == ENOTSUP;
    QByteArray names(length, Qt::Uninitialized);
    length = length > 0 ? ::flistxattr(from, names.data(), size_t(names.size())) : 0;
    if (length < 0)
        return false;
    names.truncate(length);
    bool accessAcl = false;
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        accessAcl = accessAcl || name == "system.posix_acl_access";
        const ssize_t size = ::fgetxattr(from, name.constData(), nullptr, 0);
        if (size < 0)
            return false;
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got = size > 0 ? ::fgetxattr(from, name.constData(), value.data(), size_t(size)) : 0;
        if (got < 0 || ::fsetxattr(to, name.constData(), value.constData(), size_t(got), 0) != 0)
            return false;
    }
    // A new file may inherit its folder's default ACL, which the original did not have.
    if (!accessAcl && ::fremovexattr(to, "system.posix_acl_access") != 0 && errno != ENODATA &&
        errno != ENOTSUP)
        return false;
    return true;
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
    calls.futimens = ::futimens;
    calls.mkdir = ::mkdir;
    calls.renameNoReplace = systemRenameNoReplace;
    calls.link = ::link;
    calls.unlink = ::unlink;
    return calls;
}

FileSystemCalls &fileSystemCalls()
{
    static FileSystemCalls calls = systemFileCalls();
    return calls;
}

namespace
{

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

} // namespace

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
    QByteArray file;                                 // the whole file, for the other formats
    QByteArray raw;                                  // what was read, even when it could not serve

    QByteArray &bytes() { return state ? state->stream : span; }
    // A field's place in bytes(): ZSNES offset o lies at WRAM address o - 3091.
    FieldAt place(const FieldAt &field) const
    {
        return state ? FieldAt{state->wram + field.offset - StateFormats::ZsnesWram, field.width} : field;
    }
};

// One open file of a pass and what was read from it. The file is closed at the latest
// when the pass ends.
struct SaveStateFile::Opened {
    int fd = -1;
    FileStamp stamp;
    qint64 size = 0;
    Contents contents;

    Opened() = default;
    Opened(const Opened &) = delete;
    Opened &operator=(const Opened &) = delete;
    ~Opened() { close(); }
    // The result of close(2); 0 when nothing was open.
    int close()
    {
        const int result = fd >= 0 ? fileSystemCalls().close(fd) : 0;
        fd = -1;
        return result;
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
int SaveStateFile::openChecked(bool forWriting, qint64 *size, FileStamp *stamp)
{
    m_error.clear();
    m_formatName.clear();
    if (m_path.isEmpty()) {
        fail(tr("No save state file is chosen."));
        return -1;
    }
    const QByteArray name = QFile::encodeName(m_path);
    const int flags = (forWriting ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int fd = fileSystemCalls().open(name.constData(), flags);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            fail(tr("The file \"%1\" does not exist.").arg(m_path));
        else if (error == EISDIR)
            fail(tr("\"%1\" is a folder, not a save state file.").arg(m_path));
        else if (forWriting)
            fail(tr("The file \"%1\" cannot be opened for writing: %2.").arg(m_path, qt_error_string(error)));
        else
            fail(tr("The file \"%1\" cannot be opened: %2.").arg(m_path, qt_error_string(error)));
        return -1;
    }

    struct stat info {
    };
    QString problem;
    if (::fstat(fd, &info) != 0)
        problem = tr("The file \"%1\" cannot be examined: %2.").arg(m_path, qt_error_string(errno));
    else if (S_ISDIR(info.st_mode))
        problem = tr("\"%1\" is a folder, not a save state file.").arg(m_path);
    else if (!S_ISREG(info.st_mode))
        problem = tr("\"%1\" is not a regular file (it is a pipe, a device or a socket), so it "
                     "cannot be a save state.")
                      .arg(m_path);
    if (!problem.isEmpty()) {
        fileSystemCalls().close(fd);
        fail(problem);
        return -1;
    }
    *stamp = stampOf(info);
    *size = qint64(info.st_size);
    return fd;
}

// Reads the first length bytes of the file with one positioned read.
bool SaveStateFile::readAt(int fd, qint64 length, QByteArray &bytes, bool *endedEarly)
{
    if (endedEarly)
        *endedEarly = false;
    bytes = QByteArray(length, Qt::Uninitialized);
    if (readFully(fd, bytes.data(), length, 0) < length) {
        // readFully leaves errno at 0 when the file ended before length bytes.
        if (errno == 0) {
            if (endedEarly)
                *endedEarly = true;
            return fail(tr("Reading \"%1\" failed: the file ended early.").arg(m_path));
        }
        //: %1 = the file's path, %2 = the system's reason
        return fail(tr("Reading \"%1\" failed: %2.").arg(m_path, qt_error_string(errno)));
    }
    return true;
}

// Reads what a pass over fields needs and recognises the format: a ZSNES state's span
// in place, any other state whole (one more read of the whole file, so that it is one
// consistent version even while an emulator writes it) and unpacked. *aboutContents
// tells a file that could not serve for what it holds (short, not a state, damaged)
// from one that could not be read.
bool SaveStateFile::load(int fd, qint64 size, std::span<const FieldAt> fields, qint64 required,
                         Contents &contents, bool *aboutContents)
{
    *aboutContents = false;
    // Made only when needed: a pass that succeeds builds no message.
    const auto tooShort = [&] {
        //: %1 = the file's path, %2 = its length in bytes, %3 = the length needed
        return tr("The file \"%1\" is not a whole Lumenward save state: it was cut short, or it is "
                  "another kind of file (it has %2 bytes; a state has at least %3).")
            .arg(m_path, QString::number(size), QString::number(required));
    };
    const qint64 probe = std::min(size, required);
    bool endedEarly = false;
    if (!readAt(fd, probe, contents.span, &endedEarly)) {
        // A file cut short while it was read is being written.
        *aboutContents = endedEarly;
        return false;
    }
    contents.raw = contents.span;
    *aboutContents = true;
    if (StateFormats::isZsnes(contents.span)) {
        if (size < required)
            return fail(tooShort());
        m_formatName = QCoreApplication::translate("StateFormats", "ZSNES state");
        return true;
    }
    if (size > StateFormats::MaximumFileSize) {
        return fail(tr("The file \"%1\" is not a save state this program reads: it has %2 bytes, more "
                       "than any emulator's state.")
                        .arg(m_path, QString::number(size)));
    }
    QByteArray whole;
    if (size > probe) {
        if (!readAt(fd, size, whole))
            return false;
    } else {
        whole = contents.span;
    }
    contents.span.clear();
    contents.raw = whole;

    StateFormats::Problem problem;
    contents.state = StateFormats::decode(whole, &problem);
    if (!contents.state) {
        if (problem.refusal == StateFormats::Refusal::Unusable)
            //: %1 = the file's path, %2 = why, a clause from the list of a state's problems ("it is a
            //: gzip file, but its header is cut off")
            return fail(tr("The file \"%1\" cannot be used: %2.").arg(m_path, problem.text));
        if (size < required)
            return fail(tooShort());
        //: %1 = the file's path, %2 = what it holds, a clause ("it starts with the bytes 00 01 02")
        return fail(tr("The file \"%1\" is not a ZSNES save state, nor a state of Snes9x, RetroArch or "
                       "Mednafen that this program reads: %2.")
                        .arg(m_path, problem.text));
    }
    for (const FieldAt &field : fields) {
        const qint64 address = field.offset - StateFormats::ZsnesWram;
        if (address < 0 || address + widthOf(field) > StateFormats::WramSize) {
            //: %1 = the file's path, %2 = its format ("Snes9x state, compressed"), %3 = a byte offset
            return fail(tr("The file \"%1\" is a %2; the value at ZSNES offset %3 lies outside the "
                           "console's work RAM, so this program cannot find it there.")
                            .arg(m_path, contents.state->name, QString::number(field.offset)));
        }
    }
    contents.file = whole;
    m_formatName = contents.state->name;
    return true;
}

// Opens and loads the file for a pass. A file that cannot serve for what it holds but
// changed within the last second may be in the middle of an emulator's save: it is
// read again until two reads agree, for about half a second, before it is refused.
bool SaveStateFile::openAndLoad(bool forWriting, std::span<const FieldAt> fields, Opened &pass)
{
    QElapsedTimer waited;
    waited.start();
    std::optional<Snapshot> previous;
    for (;;) {
        pass.close();
        pass.contents = {};
        pass.fd = openChecked(forWriting, &pass.size, &pass.stamp);
        if (pass.fd < 0)
            return false;
        bool aboutContents = false;
        if (load(pass.fd, pass.size, fields, requiredLength(fields), pass.contents, &aboutContents))
            return true;
        pass.close();
        if (!aboutContents || !changedRecently(pass.stamp))
            return false;
        const Snapshot seen{pass.stamp, pass.contents.raw};
        if (seen == previous || waited.elapsed() >= SettleTime) {
            //: Follows, after a space, a message that says why a file cannot be used
            m_error += u' ' + tr("It changed on disk a moment ago: another program (the emulator, say) "
                                 "may have been writing it. Try again once it has finished.");
            return false;
        }
        previous = seen;
        waitAMoment();
    }
}

// Whether the open file and the path are still as the pass read them: no write, no
// truncation, no other file renamed over the path.
bool SaveStateFile::unmoved(int fd, const FileStamp &read) const
{
    struct stat open {
    };
    struct stat named {
    };
    return ::fstat(fd, &open) == 0 && stampOf(open) == read &&
           ::stat(QFile::encodeName(m_path).constData(), &named) == 0 && stampOf(named) == read;
}

std::optional<std::vector<int>> SaveStateFile::read(std::span<const FieldAt> fields)
{
    m_found.clear();
    m_note.clear();
    m_keptOtherSave.clear();
    Opened pass;
    if (!openAndLoad(false, fields, pass)) {
        m_formatName.clear();
        return std::nullopt;
    }
    pass.close();
    m_stamp = pass.stamp;

    std::vector<int> values;
    values.reserve(fields.size());
    const QByteArray &bytes = pass.contents.bytes();
    for (const FieldAt &field : fields)
        values.push_back(decodeField(bytes, pass.contents.place(field)));
    return values;
}

SaveStateFile::WriteOutcome SaveStateFile::write(std::span<const FieldAt> fields,
                                                 std::span<const int> baseline,
                                                 std::span<const FieldChange> changes,
                                                 bool overrideOtherChanges)
{
    Q_ASSERT(baseline.size() == fields.size());
    m_backupMade.clear();
    m_note.clear();
    m_keptOtherSave.clear();
    for (int attempt = 1;; ++attempt) {
        m_found.clear();
        m_replaced = false;
        Opened pass;
        if (!openAndLoad(true, fields, pass))
            return WriteOutcome::Failed;
        m_stamp = pass.stamp;

        const QByteArray &before = pass.contents.bytes();
        m_found.reserve(fields.size());
        bool otherChanges = false;
        for (size_t i = 0; i < fields.size(); ++i) {
            m_found.push_back(decodeField(before, pass.contents.place(fields[i])));
            otherChanges = otherChanges || m_found.back() != baseline[i];
        }
        m_replaced = m_expected && *m_expected != pass.stamp.identity;
        if ((otherChanges || m_replaced) && !overrideOtherChanges)
            return WriteOutcome::Conflict;

        // The places of the fields whose value changes, each once.
        QByteArray after = before;
        std::vector<FieldAt> changed;
        for (const FieldChange &change : changes) {
            const FieldAt place = pass.contents.place(fields[change.field]);
            encodeField(after, place, change.value);
            changed.push_back(place);
        }
        std::sort(changed.begin(), changed.end(),
                  [](const FieldAt &a, const FieldAt &b) { return a.offset < b.offset; });
        changed.erase(std::unique(changed.begin(), changed.end(),
                                  [](const FieldAt &a, const FieldAt &b) { return a.offset == b.offset; }),
                      changed.end());
        std::erase_if(changed, [&](const FieldAt &place) {
            return before.mid(place.offset, widthOf(place)) == after.mid(place.offset, widthOf(place));
        });
        if (changed.empty())
            return WriteOutcome::Written;

        // Nothing is written into a file before a copy of it is safe. Asked at every
        // attempt: another program may have put a new file at the path since the last.
        QString backupError;
        const std::optional<QString> backup = Backups::ensureBackup(pass.fd, m_path, &backupError);
        if (!backup) {
            //: %1 = the file's path, %2 = why, a clause ("the backups folder "x" cannot be made: ...")
            fail(tr("Nothing was saved into \"%1\": a backup of it could not be made first: %2.")
                     .arg(m_path, backupError));
            return WriteOutcome::Failed;
        }
        if (!backup->isEmpty())
            m_backupMade = *backup;

        std::optional<WriteOutcome> outcome;
        if (!pass.contents.state) {
            outcome = writeInPlace(pass, fields, after, changed);
        } else {
            StateFormats::DecodedState changedState = *pass.contents.state;
            changedState.stream = after;
            outcome = writeReplacement(pass, fields, StateFormats::encode(changedState));
        }
        if (outcome)
            return *outcome;
        // Another program wrote the file after it was read: read it again, and check
        // the window's fields against it once more.
        if (attempt == MaximumAttempts) {
            fail(tr("Nothing was saved into \"%1\": another program (the emulator, say) kept "
                    "writing it while this program tried to save. Try again in a moment.")
                     .arg(m_path));
            return WriteOutcome::Failed;
        }
    }
}

SaveStateFile::WriteOutcome SaveStateFile::restore(const QString &backupPath, std::span<const FieldAt> fields)
{
    m_backupMade.clear();
    m_note.clear();
    m_keptOtherSave.clear();
    m_found.clear();
    m_replaced = false;
    m_restoring = true;
    const auto done = qScopeGuard([this] { m_restoring = false; });

    // Only a backup that serves as a state goes back: never a damaged or foreign file.
    SaveStateFile source(backupPath);
    if (!source.read(fields)) {
        //: %1 = the state file's path, %2 = a message saying why the backup cannot be used
        fail(tr("Nothing was restored into \"%1\": the backup cannot be used. %2")
                 .arg(m_path, source.errorString()));
        return WriteOutcome::Failed;
    }
    const QByteArray bytes = snapshotOf(QFile::encodeName(backupPath), -1).bytes;
    const bool zsnes = StateFormats::isZsnes(bytes);
    StateFormats::Problem problem;
    if ((zsnes && bytes.size() < requiredLength(fields)) ||
        (!zsnes && !StateFormats::decode(bytes, &problem))) {
        fail(tr("Nothing was restored into \"%1\": the backup \"%2\" changed while it was read.")
                 .arg(m_path, backupPath));
        return WriteOutcome::Failed;
    }

    for (int attempt = 1; attempt <= MaximumAttempts; ++attempt) {
        Opened pass;
        pass.fd = openChecked(true, &pass.size, &pass.stamp);
        if (pass.fd < 0) {
            //: %1 = a message saying why the state file cannot be opened
            fail(tr("Nothing was restored: %1").arg(m_error));
            return WriteOutcome::Failed;
        }
        // The file as it is now may hold anything, even what no emulator reads.
        if (!readAt(pass.fd, pass.size, pass.contents.file))
            return WriteOutcome::Failed;
        if (m_backupMade.isEmpty()) {
            QString backupError;
            const std::optional<QString> backup = Backups::makeBackup(pass.fd, m_path, &backupError);
            if (!backup) {
                //: %1 = the state file's path, %2 = why, a clause ("the backups folder "x" cannot be
                //: made: ...")
                fail(tr("Nothing was restored into \"%1\": a backup of the file as it is now could "
                        "not be made first: %2.")
                         .arg(m_path, backupError));
                return WriteOutcome::Failed;
            }
            m_backupMade = *backup;
        }
        m_formatName = source.formatName();
        if (pass.contents.file == bytes) {
            m_stamp = pass.stamp;
            return WriteOutcome::Written;
        }
        if (const std::optional<WriteOutcome> outcome = writeReplacement(pass, fields, bytes))
            return *outcome;
    }
    fail(tr("Nothing was restored into \"%1\": another program (the emulator, say) kept writing it "
            "while this program tried to restore it. Try again in a moment.")
             .arg(m_path));
    return WriteOutcome::Failed;
}

namespace
{

// Closes a message about a save that failed.
QString stillInWindow()
{
    //: Follows a message about a save that failed, as its last sentence
    return QCoreApplication::translate(
        "SaveStateFile", "Your values are still in this window: save again to write them into it.");
}

} // namespace

// Writes each field of a ZSNES state whose value changes with one positioned write,
// flushes and closes, then reads the file back. nullopt when the file moved after it
// was read and before the first write.
std::optional<SaveStateFile::WriteOutcome> SaveStateFile::writeInPlace(Opened &pass,
                                                                       std::span<const FieldAt> fields,
                                                                       const QByteArray &after,
                                                                       std::span<const FieldAt> changed)
{
    if (!unmoved(pass.fd, pass.stamp)) {
        pass.close();
        return std::nullopt;
    }
    auto failAndClose = [&](const QString &message) {
        pass.close();
        fail(message);
        return WriteOutcome::Failed;
    };
    //: Follows, on its own line, a message about a write that failed
    const QString incomplete = tr("The save did not complete; part of the values may have been "
                                  "written. A backup of the file as it was is in the backups "
                                  "folder.");
    for (const FieldAt &place : changed) {
        if (writeFully(pass.fd, after.constData() + place.offset, widthOf(place), place.offset) <
            widthOf(place)) {
            //: %1 = the file's path, %2 = a byte offset, %3 = the system's reason, %4 = a sentence
            //: saying what the file holds now
            return failAndClose(
                tr("Writing \"%1\" failed at byte %2: %3.\n%4")
                    .arg(m_path, QString::number(place.offset), qt_error_string(errno), incomplete));
        }
    }
    // Saved means on the disk: flush, and a failing close counts as a failed save.
    if (!flush(pass.fd)) {
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        return failAndClose(tr("Writing \"%1\" failed when its data was flushed to the disk: %2.\n%3")
                                .arg(m_path, qt_error_string(errno), incomplete));
    }
    if (pass.close() != 0) {
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        fail(tr("Writing \"%1\" failed when the file was closed: %2.\n%3")
                 .arg(m_path, qt_error_string(errno), incomplete));
        return WriteOutcome::Failed;
    }

    // Read back: the fields written and, everywhere else, what was read.
    const QByteArray name = QFile::encodeName(m_path);
    const qint64 length = after.size();
    const Snapshot seen = settled(
        [&] { return snapshotOf(name, length); },
        [&](const Snapshot &s) { return s.stamp.identity == pass.stamp.identity && s.bytes == after; });
    if (seen.stamp.identity == pass.stamp.identity && seen.bytes == after) {
        m_stamp = seen.stamp;
        return WriteOutcome::Written;
    }
    if (seen.stamp.size < 0) {
        //: %1 = the file's path, %2 = a closing sentence saying the values are still in the window
        fail(tr("Your changes may not be saved: \"%1\" cannot be read back, because another "
                "program (the emulator, say) removed or replaced it while this program was "
                "saving into it. %2")
                 .arg(m_path, stillInWindow()));
        return WriteOutcome::Failed;
    }
    if (seen.stamp.identity != pass.stamp.identity) {
        //: %1 = the file's path, %2 = a closing sentence saying the values are still in the window
        fail(tr("Your changes were not saved: another program (the emulator, say) put a new file "
                "in the place of \"%1\" while this program was saving into it. The file holds "
                "that program's save, whole. %2")
                 .arg(m_path, stillInWindow()));
        return WriteOutcome::Failed;
    }
    if (seen.bytes.size() < length || !StateFormats::isZsnes(seen.bytes)) {
        //: %1 = the file's path, %2 = its length in bytes now, %3 = a closing sentence saying the values
        //: are still in the window
        fail(tr("Your changes may not be saved: another program (the emulator, say) emptied or cut "
                "short \"%1\" while this program was saving into it; it now has %2 bytes. Load it "
                "again once that program has finished writing it. %3")
                 .arg(m_path, QString::number(seen.stamp.size), stillInWindow()));
        return WriteOutcome::Failed;
    }
    const bool ours = std::all_of(changed.begin(), changed.end(), [&](const FieldAt &place) {
        return seen.bytes.mid(place.offset, widthOf(place)) == after.mid(place.offset, widthOf(place));
    });
    if (!ours) {
        //: %1 = the file's path, %2 = a closing sentence saying the values are still in the window
        fail(tr("Your changes were not saved: another program (the emulator, say) saved \"%1\" "
                "while this program was saving into it, and its save took their place. The file "
                "holds that program's save. %2")
                 .arg(m_path, stillInWindow()));
        return WriteOutcome::Failed;
    }
    // The other program's save came first; the changed fields went into it.
    m_stamp = seen.stamp;
    m_found.clear();
    for (const FieldAt &field : fields)
        m_found.push_back(decodeField(seen.bytes, field));
    //: %1 = the file's path
    m_note = tr("Another program (the emulator, say) saved \"%1\" at the same moment as this "
                "program: the file holds that program's save, with your changed values written "
                "into it.")
                 .arg(m_path);
    return WriteOutcome::Written;
}

// Replaces the packed state open in pass with file. The new version is written to a
// new file in the same folder that takes the original's owner, group, mode and
// extended attributes (ACLs included), flushed and swapped in with one atomic exchange
// of names. Until the exchange the original is untouched, and after it the new state
// is whole: a failure or a crash at any moment leaves one of the two. A path that is a
// symbolic link keeps the link; the file it names is replaced. Where a new file cannot
// carry what the original does, file is written over the original in place instead.
std::optional<SaveStateFile::WriteOutcome>
SaveStateFile::writeReplacement(Opened &pass, std::span<const FieldAt> fields, const QByteArray &file)
{
    struct stat original {
    };
    const QString target = QFileInfo(m_path).canonicalFilePath();
    if (::fstat(pass.fd, &original) != 0 || target.isEmpty()) {
        const QString reason = qt_error_string(errno);
        pass.close();
        //: %1 = the file's path, %2 = the system's reason
        fail(tr("Nothing was saved into \"%1\": it cannot be examined: %2.").arg(m_path, reason));
        return WriteOutcome::Failed;
    }
    // Another owner's file, or one with more than one name, stays the file it is.
    if (original.st_nlink != 1 || (::geteuid() != 0 && ::geteuid() != original.st_uid))
        return overwriteWhole(pass, fields, file);

    const QFileInfo where(target);
    QByteArray temporary = QFile::encodeName(where.absolutePath() + QStringLiteral("/.") + where.fileName() +
                                             QStringLiteral(".XXXXXX"));
    const int out = ::mkostemp(temporary.data(), O_CLOEXEC);
    // message takes the file's path as %1 and the system's reason as %2.
    const auto failed = [&](const QString &message, int error) {
        pass.close();
        fail(message.arg(m_path, qt_error_string(error)));
        return WriteOutcome::Failed;
    };
    if (out < 0) {
        //: %1 = the file's path, %2 = the system's reason
        return failed(tr("Nothing was saved into \"%1\": a new file could not be made in its folder: %2. The "
                         "file is as it was."),
                      errno);
    }
    const auto discard = [&](int descriptor) {
        if (descriptor >= 0)
            ::close(descriptor);
        ::unlink(temporary.constData());
    };

    // The owner first: a change of owner clears the set-user-ID bits the mode sets.
    if (::fchown(out, original.st_uid, original.st_gid) != 0 ||
        ::fchmod(out, original.st_mode & 07777) != 0 || !copyAttributes(pass.fd, out)) {
        discard(out);
        return overwriteWhole(pass, fields, file);
    }
    const qint64 written = writeFully(out, file.constData(), file.size(), 0);
    if (written < file.size()) {
        const int error = errno;
        discard(out);
        pass.close();
        //: %1 = the file's path, %2 = a byte offset, %3 = the system's reason
        fail(
            tr("Nothing was saved into \"%1\": writing its new version failed at byte %2: %3. The file is as "
               "it was.")
                .arg(m_path, QString::number(written), qt_error_string(error)));
        return WriteOutcome::Failed;
    }
    if (!flush(out)) {
        const int error = errno;
        discard(out);
        //: %1 = the file's path, %2 = the system's reason
        return failed(
            tr("Nothing was saved into \"%1\": its new version could not be flushed to the disk: %2. "
               "The file is as it was."),
            error);
    }
    struct stat replacement {
    };
    if (::fstat(out, &replacement) != 0) {
        const int error = errno;
        discard(out);
        //: %1 = the file's path, %2 = the system's reason
        return failed(tr("Nothing was saved into \"%1\": its new version cannot be examined: %2. The file is "
                         "as it was."),
                      error);
    }
    if (fileSystemCalls().close(out) != 0) {
        const int error = errno;
        discard(-1);
        //: %1 = the file's path, %2 = the system's reason
        return failed(tr("Nothing was saved into \"%1\": closing its new version failed: %2. The file is as "
                         "it was."),
                      error);
    }

    // The original must still be as it was read: when another program saved meanwhile,
    // read again.
    if (!unmoved(pass.fd, pass.stamp)) {
        discard(-1);
        pass.close();
        return std::nullopt;
    }
    // The exchange leaves what the path held under the temporary name, so that a
    // save another program renamed in at the last moment is kept, not unlinked. Some
    // file systems cannot exchange; a plain rename is the next best.
    const QByteArray targetName = QFile::encodeName(target);
    const bool exchanged = fileSystemCalls().exchange(temporary.constData(), targetName.constData()) == 0;
    if (!exchanged) {
        int error = errno;
        const bool cannotExchange = error == EINVAL || error == ENOSYS || error == ENOTSUP;
        if (!cannotExchange || fileSystemCalls().rename(temporary.constData(), targetName.constData()) != 0) {
            if (cannotExchange)
                error = errno;
            discard(-1);
            //: %1 = the file's path, %2 = the system's reason
            return failed(tr("Nothing was saved into \"%1\": its new version could not take its place: %2. "
                             "The file is as it was."),
                          error);
        }
    }
    // The file put in place is this program's save of a file backed up already.
    Backups::rememberOwnReplacement(m_path, stampOf(replacement).identity);
    // The exchange itself reaches the disk with the folder. Some file systems refuse to
    // flush a folder; the state's own data is on the disk already.
    const QByteArray folder = QFile::encodeName(where.absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }

    // What the new version displaced: another program's file renamed in at the last
    // moment, or the original, which another program may have written into after it
    // was read (emulators save in place).
    struct stat displaced {
    };
    if (exchanged && ::lstat(temporary.constData(), &displaced) == 0 &&
        stampOf(displaced).identity != pass.stamp.identity) {
        keepOtherSave(snapshotOf(temporary, -1).bytes);
    } else {
        const Snapshot old = settled(
            [&] {
                struct stat info {
                };
                Snapshot seen;
                if (::fstat(pass.fd, &info) == 0)
                    seen.stamp = stampOf(info);
                seen.bytes = readUpTo(pass.fd, seen.stamp.size);
                return seen;
            },
            [&](const Snapshot &s) { return s.bytes == pass.contents.file; });
        if (old.bytes != pass.contents.file)
            keepOtherSave(old.bytes);
    }
    if (exchanged)
        ::unlink(temporary.constData());
    pass.close();
    return verifyPacked(pass, fields, file);
}

// Writes a packed state's new contents over the original, for a file that a new file
// could not stand in for (another owner's, or one with several names). The backup
// holds the file as it was.
std::optional<SaveStateFile::WriteOutcome>
SaveStateFile::overwriteWhole(Opened &pass, std::span<const FieldAt> fields, const QByteArray &file)
{
    if (!unmoved(pass.fd, pass.stamp)) {
        pass.close();
        return std::nullopt;
    }
    //: Follows, on its own line, a message about a write that failed
    QString incomplete = tr("The save did not complete, and the file may be damaged. A backup of the file as "
                            "it was is in the backups folder.");
    if (!m_backupMade.isEmpty()) {
        //: Follows, on its own line, a message about a write that failed; %1 = the backup's path
        incomplete = tr("The save did not complete, and the file may be damaged. A backup of the file as it "
                        "was is in the backups folder: %1.")
                         .arg(m_backupMade);
    }
    // message takes the file's path as %1, the system's reason as %2 and incomplete as %3.
    const auto failAndClose = [&](const QString &message) {
        const QString reason = qt_error_string(errno);
        pass.close();
        fail(message.arg(m_path, reason, incomplete));
        return WriteOutcome::Failed;
    };
    if (writeFully(pass.fd, file.constData(), file.size(), 0) < file.size()) {
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        return failAndClose(tr("Writing \"%1\" failed while its new contents were written: %2.\n%3"));
    }
    if (file.size() < pass.size && ::ftruncate(pass.fd, off_t(file.size())) != 0) {
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        return failAndClose(tr("Writing \"%1\" failed when it was cut to its new length: %2.\n%3"));
    }
    if (!flush(pass.fd)) {
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        return failAndClose(tr("Writing \"%1\" failed when its data was flushed to the disk: %2.\n%3"));
    }
    if (pass.close() != 0) {
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        fail(tr("Writing \"%1\" failed when the file was closed: %2.\n%3")
                 .arg(m_path, qt_error_string(errno), incomplete));
        return WriteOutcome::Failed;
    }
    return verifyPacked(pass, fields, file);
}

// Reads a packed state back after a save: saved means the path holds exactly file.
SaveStateFile::WriteOutcome SaveStateFile::verifyPacked(const Opened &pass, std::span<const FieldAt> fields,
                                                        const QByteArray &file)
{
    Q_UNUSED(fields);
    const QByteArray name = QFile::encodeName(m_path);
    const Snapshot seen =
        settled([&] { return snapshotOf(name, -1); }, [&](const Snapshot &s) { return s.bytes == file; });
    // Closes a message when another program's save was kept: a space and one sentence.
    const QString kept =
        m_keptOtherSave.isEmpty()
            ? QString()
            //: Follows a message about a save that failed, as its last sentence; %1 = a file's path
            : u' ' + tr("A save another program made of the file during this save is kept in \"%1\".")
                         .arg(m_keptOtherSave);
    if (seen.bytes != file && m_restoring) {
        //: %1 = the file's path, %2 = nothing, or a space and a sentence saying where another program's
        //: save is kept
        fail(tr("The backup was not restored: another program (the emulator, say) saved \"%1\" "
                "while this program was restoring it, and its save took the place of the "
                "backup. The file holds that program's save; restore again to put the backup "
                "back.%2")
                 .arg(m_path, kept));
        return WriteOutcome::Failed;
    }
    if (seen.bytes != file) {
        //: %1 = the file's path, %2 = a sentence saying the values are still in the window, %3 = nothing,
        //: or a space and a sentence saying where another program's save is kept
        fail(tr("Your changes were not saved: another program (the emulator, say) saved \"%1\" "
                "while this program was saving it, and its save took the place of this "
                "program's. The file holds that program's save. %2%3")
                 .arg(m_path, stillInWindow(), kept));
        return WriteOutcome::Failed;
    }
    m_stamp = seen.stamp;
    Q_UNUSED(pass);
    if (!m_keptOtherSave.isEmpty() && m_restoring) {
        //: %1 = the state file's path, %2 = the path of the copy of the other program's save
        m_note = tr("Another program (the emulator, say) saved \"%1\" while this program was "
                    "restoring it, and the backup took the place of that save. The other "
                    "program's save is kept in \"%2\"; to go back to it, copy that file over "
                    "\"%1\" or load it in the emulator.")
                     .arg(m_path, m_keptOtherSave);
    } else if (!m_keptOtherSave.isEmpty()) {
        //: %1 = the state file's path, %2 = the path of the copy of the other program's save
        m_note = tr("Another program (the emulator, say) saved \"%1\" while this program was saving "
                    "it, and this program's save took the place of that one: the file holds the "
                    "state as it was read here, with your changed values. The other program's "
                    "save is kept in \"%2\"; to go back to it, copy that file over \"%1\" or load "
                    "it in the emulator.")
                     .arg(m_path, m_keptOtherSave);
    }
    return WriteOutcome::Written;
}

// Keeps a save of another program that this pass displaced in the backups folder.
void SaveStateFile::keepOtherSave(const QByteArray &bytes)
{
    QString error;
    if (const std::optional<QString> kept = Backups::keepOtherSave(m_path, bytes, &error)) {
        m_keptOtherSave = *kept;
        return;
    }
    //: %1 = the file's path, %2 = why, a clause ("the backups folder "x" cannot be made: ...")
    m_note = tr("Another program saved \"%1\" while this program was saving it, and its save "
                "could not be kept: %2.")
                 .arg(m_path, error);
}
