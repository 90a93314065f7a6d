#include "SaveStateFile.h"

#include "Backups.h"
#include "Settling.h"
#include "StateFormats.h"
#include "TwinFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using FileSystem::reached;
using FileSystem::Snapshot;

namespace
{

// A save that finds the file moved just before it writes reads it again; a file that
// keeps moving is left alone after this many reads.
constexpr int MaximumAttempts = 5;

int widthOf(const FieldAt &field)
{
    return static_cast<int>(field.width);
}

// Closes a message about a save that failed.
QString stillInWindow()
{
    //: Follows a message about a save that failed, as its last sentence
    return QCoreApplication::translate(
        "SaveStateFile", "Your values are still in this window: save again to write them into it.");
}

} // namespace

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

SaveStateFile::SaveStateFile(QString path, QString entry) : m_path(std::move(path)), m_entry(std::move(entry))
{
}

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

SaveStateFile::WriteOutcome SaveStateFile::outcomeOf(Attempt attempt)
{
    switch (attempt) {
    case Attempt::Written:
        return WriteOutcome::Written;
    case Attempt::Conflict:
        return WriteOutcome::Conflict;
    case Attempt::Failed:
    case Attempt::Moved:
        break;
    }
    return WriteOutcome::Failed;
}

// ---- Opening and reading -------------------------------------------------------------

// Opens the file and checks that it is a regular file; -1 with the reason in m_error
// otherwise. Opening never blocks, so a named pipe cannot hang the program.
int SaveStateFile::openChecked(bool forWriting, qint64 *size, FileStamp *stamp)
{
    m_error.clear();
    m_formatName.clear();
    m_formatNote.clear();
    m_refusedWhole = false;
    if (m_path.isEmpty()) {
        fail(tr("No save state file is chosen."));
        return -1;
    }
    m_openError = 0;
    if (const QString inexact = FileSystem::inexactPart(m_path); !inexact.isEmpty()) {
        fail(inexactNameProblem(inexact));
        return -1;
    }
    const QByteArray name = FileSystem::encodeName(m_path);
    // A restore writes only in the place of the state file itself, never through a link.
    const int flags =
        (forWriting ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (m_restoring ? O_NOFOLLOW : 0);
    int fd = fileSystemCalls().open(name.constData(), flags);
    if (fd < 0 && errno == ENOENT) {
        if (putBackMovedAside())
            fd = fileSystemCalls().open(name.constData(), flags);
        else
            errno = ENOENT;
    }
    if (fd < 0) {
        const int error = errno;
        m_openError = error;
        if (error == ENOENT)
            fail(tr("The file \"%1\" does not exist.").arg(m_path));
        else if (error == EISDIR)
            fail(tr("\"%1\" is a folder, not a save state file.").arg(m_path));
        else if (forWriting)
            fail(tr("The file \"%1\" cannot be opened for writing: %2.")
                     .arg(m_path, FileSystem::reasonOf(error)));
        else
            fail(tr("The file \"%1\" cannot be opened: %2.").arg(m_path, FileSystem::reasonOf(error)));
        return -1;
    }
    FileStatus info{};
    const QString problem =
        fileSystemCalls().fstat(fd, &info) != 0
            ? tr("The file \"%1\" cannot be examined: %2.").arg(m_path, FileSystem::reasonOf(errno))
            : kindProblem(info);
    const QString madeUp =
        problem.isEmpty() && FileSystem::isMadeUpBySystem(fd)
            //: %1 = the file's path
            ? tr("\"%1\" is no file stored on a disk: the system makes up what it holds as it is read "
                 "(as in /proc and /sys), so it cannot be a save state.")
                  .arg(m_path)
            : QString();
    if (!problem.isEmpty() || !madeUp.isEmpty()) {
        fileSystemCalls().close(fd);
        fail(problem.isEmpty() ? madeUp : problem);
        return -1;
    }
    *stamp = stampOf(info);
    *size = qint64(info.st_size);
    return fd;
}

QString SaveStateFile::inexactNameProblem(const QString &inexact) const
{
    //: %1 = the file's path, %2 = the file or folder whose name is the problem
    return tr("The file \"%1\" cannot be opened safely: the name \"%2\" holds bytes that are not "
              "text in this system's encoding (shown as \uFFFD), so this program cannot be sure to "
              "open that very file and not another whose name reads alike. Give it (or its "
              "folder) a name without them and open it again.")
        .arg(m_path, inexact);
}

// A save on a file system without an exchange of names moves the file aside for a
// moment; when the program was ended in that moment, the file is there, whole, and goes
// back to its name. Whether it did.
bool SaveStateFile::putBackMovedAside() const
{
    const QFileInfo state(m_path);
    const QByteArray start = '.' + FileSystem::encodeName(state.fileName()) + ".aside-";
    QList<QByteArray> names;
    if (!fileSystemCalls().listFolder(FileSystem::encodeName(state.absolutePath()).constData(), &names))
        return false;
    for (const QByteArray &name : names) {
        const QByteArray path = FileSystem::encodeName(state.absolutePath()) + '/' + name;
        FileStatus info{};
        // An empty one is only the name made for the move, the move never done.
        if (name.size() == start.size() + 6 && name.startsWith(start) &&
            fileSystemCalls().lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_size > 0 &&
            FileSystem::placeWithoutReplacing(path, FileSystem::encodeName(state.absoluteFilePath())) == 0)
            return true;
    }
    return false;
}

// Why the file described by info cannot be a save state, or empty when it can.
QString SaveStateFile::kindProblem(const FileStatus &info) const
{
    if (S_ISDIR(info.st_mode))
        return tr("\"%1\" is a folder, not a save state file.").arg(m_path);
    if (!S_ISREG(info.st_mode))
        return tr("\"%1\" is not a regular file (it is a pipe, a device or a socket), so it "
                  "cannot be a save state.")
            .arg(m_path);
    return QString();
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
        return fail(tr("Reading \"%1\" failed: %2.").arg(m_path, FileSystem::reasonOf(errno)));
    }
    return true;
}

QString SaveStateFile::tooShort(qint64 size, qint64 required) const
{
    //: %1 = the file's path, %2 = its length in bytes, %3 = the length needed
    return tr("The file \"%1\" is not a whole Lumenward save state: it was cut short, or it is "
              "another kind of file (it has %2 bytes; a state has at least %3).")
        .arg(m_path, QString::number(size), QString::number(required));
}

// Reads what a pass over fields needs and recognises the format: a ZSNES state's span
// in place, any other state whole and unpacked (loadPacked). *aboutContents tells a
// file that could not serve for what it holds (short, not a state, damaged) from one
// that could not be read.
bool SaveStateFile::load(int fd, qint64 size, std::span<const FieldAt> fields, Contents &contents,
                         bool *aboutContents)
{
    *aboutContents = false;
    // Refused by its size alone, before a byte is read: no emulator writes a state this
    // large, and a pass must never read gigabytes.
    if (size > StateFormats::MaximumFileSize) {
        //: %1 = the file's path, %2 = its length in bytes
        return fail(tr("The file \"%1\" is not a save state this program reads: it has %2 bytes, more "
                       "than any emulator's state.")
                        .arg(m_path, QString::number(size)));
    }
    const qint64 required = requiredLength(fields);
    const qint64 probe = std::min(size, required);
    bool endedEarly = false;
    if (!readAt(fd, probe, contents.span, &endedEarly)) {
        // A file cut short while it was read is being written.
        *aboutContents = endedEarly;
        return false;
    }
    contents.raw = contents.span;
    *aboutContents = true;
    if (!StateFormats::isZsnes(contents.span))
        return loadPacked(fd, size, fields, contents);
    if (size < required)
        return fail(tooShort(size, required));
    m_formatName = QCoreApplication::translate("StateFormats", "ZSNES state");
    return true;
}

// Reads another emulator's state whole (one more read of the whole file, so that it is
// one consistent version even while an emulator writes it) and unpacks it.
bool SaveStateFile::loadPacked(int fd, qint64 size, std::span<const FieldAt> fields, Contents &contents)
{
    QByteArray whole = contents.span;
    if (size > whole.size() && !readAt(fd, size, whole))
        return false;
    contents.span.clear();
    contents.raw = whole;

    StateFormats::Problem problem;
    contents.state = StateFormats::decode(whole, &problem, m_entry);
    if (!contents.state) {
        m_refusedWhole = problem.whole;
        if (problem.refusal == StateFormats::Refusal::Unusable)
            //: %1 = the file's path, %2 = why, a clause from the list of a state's problems ("it is a
            //: gzip file, but its header is cut off")
            return fail(tr("The file \"%1\" cannot be used: %2.").arg(m_path, problem.text));
        if (size < requiredLength(fields))
            return fail(tooShort(size, requiredLength(fields)));
        //: %1 = the file's path, %2 = what it holds, a clause ("it starts with the bytes 00 01 02")
        return fail(tr("The file \"%1\" is not a ZSNES save state, nor a state of Snes9x, RetroArch, "
                       "Mednafen, Mesen 2, ares or bsnes that this program reads: %2.")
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
    m_formatNote = StateFormats::untestedNote(*contents.state);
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
        if (load(pass.fd, pass.size, fields, pass.contents, &aboutContents)) {
            reached(PassMoment::AfterRead);
            return true;
        }
        pass.close();
        if (!aboutContents || !Settling::changedRecently(pass.stamp))
            return false;
        const Snapshot seen{pass.stamp, pass.contents.raw};
        if (seen == previous || waited.elapsed() >= Settling::SettleTime) {
            // A whole state refused for its version or layout stays refused however
            // often it is read: no advice to try again.
            if (!m_refusedWhole) {
                //: Follows, after a space, a message that says why a file cannot be used
                m_error += u' ' + tr("It changed on disk a moment ago: another program (the emulator, say) "
                                     "may have been writing it. Try again once it has finished.");
            }
            return false;
        }
        previous = seen;
        Settling::waitAMoment();
    }
}

// Whether the open file and the path are still as the pass read them: no write, no
// truncation, no other file renamed over the path.
bool SaveStateFile::unmoved(int fd, const FileStamp &read) const
{
    FileStatus open{};
    FileStatus named{};
    FileSystemCalls &calls = fileSystemCalls();
    // A restore follows no link at the path: a link put there since is another file.
    const auto examine = m_restoring ? calls.lstat : calls.stat;
    return calls.fstat(fd, &open) == 0 && stampOf(open) == read &&
           examine(FileSystem::encodeName(m_path).constData(), &named) == 0 && stampOf(named) == read;
}

std::optional<std::vector<int>> SaveStateFile::read(std::span<const FieldAt> fields)
{
    m_found.clear();
    m_note.clear();
    m_keptOtherSave.clear();
    m_keptUnfinished = false;
    Opened pass;
    if (!openAndLoad(false, fields, pass)) {
        m_formatName.clear();
        m_formatNote.clear();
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

// ---- The write pass ------------------------------------------------------------------

SaveStateFile::WriteOutcome SaveStateFile::write(std::span<const FieldAt> fields,
                                                 std::span<const int> baseline,
                                                 std::span<const FieldChange> changes,
                                                 bool overrideOtherChanges)
{
    Q_ASSERT(baseline.size() == fields.size());
    m_requiredLength = requiredLength(fields);
    m_backupMade.clear();
    m_note.clear();
    m_keptOtherSave.clear();
    m_keptUnfinished = false;
    m_displacedReadError = 0;
    m_placedByCopy = false;
    for (int attempt = 1;; ++attempt) {
        const Attempt ended = attemptWrite(fields, baseline, changes, overrideOtherChanges);
        if (ended != Attempt::Moved)
            return outcomeOf(ended);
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

// One attempt of a write pass: read, compare with the baseline, back up, write.
SaveStateFile::Attempt SaveStateFile::attemptWrite(std::span<const FieldAt> fields,
                                                   std::span<const int> baseline,
                                                   std::span<const FieldChange> changes,
                                                   bool overrideOtherChanges)
{
    m_found.clear();
    m_replaced = false;
    Opened pass;
    if (!openAndLoad(true, fields, pass))
        return Attempt::Failed;
    m_stamp = pass.stamp;
    if (foundOtherChanges(pass, fields, baseline) && !overrideOtherChanges)
        return Attempt::Conflict;

    QByteArray after = pass.contents.bytes();
    const std::vector<FieldAt> changed = applyChanges(pass, fields, changes, after);
    if (changed.empty())
        return Attempt::Written;
    // Nothing is written into a file before a copy of it is safe. Asked at every
    // attempt: another program may have put a new file at the path since the last.
    if (!backUpBeforeWriting(pass))
        return Attempt::Failed;
    if (!pass.contents.state)
        return writeInPlace(pass, fields, after, changed);
    StateFormats::DecodedState changedState = *pass.contents.state;
    changedState.stream = after;
    return writeReplacement(pass, StateFormats::encode(changedState));
}

// Records the fields' values as the pass found them; whether another program changed
// any of them since the baseline, or put another file at the path.
bool SaveStateFile::foundOtherChanges(Opened &pass, std::span<const FieldAt> fields,
                                      std::span<const int> baseline)
{
    const QByteArray &before = pass.contents.bytes();
    m_found.reserve(fields.size());
    bool otherChanges = false;
    for (size_t i = 0; i < fields.size(); ++i) {
        m_found.push_back(decodeField(before, pass.contents.place(fields[i])));
        otherChanges = otherChanges || m_found.back() != baseline[i];
    }
    m_replaced = m_expected && *m_expected != pass.stamp.identity;
    return otherChanges || m_replaced;
}

// Encodes changes into after; returns the places whose bytes they change, each once, in
// file order.
std::vector<FieldAt> SaveStateFile::applyChanges(Opened &pass, std::span<const FieldAt> fields,
                                                 std::span<const FieldChange> changes, QByteArray &after)
{
    const QByteArray &before = pass.contents.bytes();
    std::vector<FieldAt> changed;
    for (const FieldChange &change : changes) {
        const FieldAt place = pass.contents.place(fields[change.field]);
        encodeField(after, place, change.value);
        changed.push_back(place);
    }
    const auto byOffset = [](const FieldAt &a, const FieldAt &b) { return a.offset < b.offset; };
    const auto sameOffset = [](const FieldAt &a, const FieldAt &b) { return a.offset == b.offset; };
    std::sort(changed.begin(), changed.end(), byOffset);
    changed.erase(std::unique(changed.begin(), changed.end(), sameOffset), changed.end());
    std::erase_if(changed, [&](const FieldAt &place) {
        return before.mid(place.offset, widthOf(place)) == after.mid(place.offset, widthOf(place));
    });
    return changed;
}

bool SaveStateFile::backUpBeforeWriting(const Opened &pass)
{
    const Backups::Copy backup = Backups::ensureBackup(pass.fd, m_path, m_formatName);
    switch (backup.outcome) {
    case Backups::Copy::Outcome::Made:
        m_backupMade = backup.path;
        return true;
    case Backups::Copy::Outcome::NotNeeded:
        return true;
    case Backups::Copy::Outcome::Failed:
        break;
    }
    //: %1 = the file's path, %2 = why, a clause ("the backups folder "x" cannot be made: ...")
    return fail(tr("Nothing was saved into \"%1\": a backup of it could not be made first: %2.")
                    .arg(m_path, backup.error));
}

// ---- Restoring a backup --------------------------------------------------------------

SaveStateFile::WriteOutcome SaveStateFile::restore(const QString &backupPath, std::span<const FieldAt> fields)
{
    m_backupMade.clear();
    m_note.clear();
    m_keptOtherSave.clear();
    m_keptUnfinished = false;
    m_displacedReadError = 0;
    m_placedByCopy = false;
    m_keptByRestore.clear();
    m_found.clear();
    m_replaced = false;
    m_restoring = true;
    m_requiredLength = requiredLength(fields);
    m_backedUp = FileStamp();
    const auto done = qScopeGuard([this] { m_restoring = false; });

    QString formatName;
    QString formatNote;
    const std::optional<QByteArray> bytes = servingBackup(backupPath, fields, &formatName, &formatNote);
    if (!bytes)
        return WriteOutcome::Failed;
    for (int attempt = 1; attempt <= MaximumAttempts; ++attempt) {
        const Attempt ended = attemptRestore(*bytes, backupPath, formatName, formatNote);
        if (ended == Attempt::Written) {
            // Only now may older backups go: one pruning that keeps every file this
            // restore kept (the newest first) and the one restored; a save cut off while
            // it wrote the file over is over.
            QStringList keep(m_keptByRestore.rbegin(), m_keptByRestore.rend());
            keep << backupPath;
            Backups::prune(m_path, keep);
            Backups::endOverwrite(m_path);
        }
        if (ended != Attempt::Moved)
            return outcomeOf(ended);
    }
    fail(tr("Nothing was restored into \"%1\": another program (the emulator, say) kept writing it "
            "while this program tried to restore it. Try again in a moment.")
             .arg(m_path));
    return WriteOutcome::Failed;
}

// The bytes of the backup at backupPath when it serves as a state with every one of
// fields in it; otherwise nullopt, with the reason in m_error.
std::optional<QByteArray> SaveStateFile::servingBackup(const QString &backupPath,
                                                       std::span<const FieldAt> fields, QString *formatName,
                                                       QString *formatNote)
{
    // Only a backup that serves as a state goes back: never a damaged or foreign file.
    SaveStateFile source(backupPath, m_entry);
    if (!source.read(fields)) {
        //: %1 = the state file's path, %2 = a message saying why the backup cannot be used
        fail(tr("Nothing was restored into \"%1\": the backup cannot be used. %2")
                 .arg(m_path, source.errorString()));
        return std::nullopt;
    }
    *formatName = source.formatName();
    *formatNote = source.formatNote();
    const QByteArray bytes =
        FileSystem::snapshotOf(FileSystem::encodeName(backupPath), StateFormats::MaximumFileSize + 1).bytes;
    const bool zsnes = StateFormats::isZsnes(bytes);
    StateFormats::Problem problem;
    if ((zsnes && bytes.size() < requiredLength(fields)) || bytes.size() > StateFormats::MaximumFileSize ||
        (!zsnes && !StateFormats::decode(bytes, &problem, m_entry))) {
        fail(tr("Nothing was restored into \"%1\": the backup \"%2\" changed while it was read.")
                 .arg(m_path, backupPath));
        return std::nullopt;
    }
    return bytes;
}

QString SaveStateFile::restoreProblem() const
{
    if (const QString inexact = FileSystem::inexactPart(m_path); !inexact.isEmpty())
        return inexactNameProblem(inexact);
    FileSystemCalls &calls = fileSystemCalls();
    FileStatus info{};
    if (calls.lstat(FileSystem::encodeName(m_path).constData(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) {
            //: %1 = the state file's path, %2 = the path the link leads to
            return tr("\"%1\" is a symbolic link to \"%2\": a backup is put back only in the place of the "
                      "state file itself, never into the file a link leads to.")
                .arg(m_path, QFile::symLinkTarget(m_path));
        }
        return kindProblem(info);
    }
    const int error = errno;
    const QString folder = QFileInfo(m_path).absolutePath();
    FileStatus above{};
    if (error != ENOENT) {
        //: %1 = the file's path, %2 = the system's reason
        return tr("The file \"%1\" cannot be examined: %2.").arg(m_path, FileSystem::reasonOf(error));
    }
    // Nothing is there: a deleted state is made anew in its folder.
    if (calls.stat(FileSystem::encodeName(folder).constData(), &above) != 0 || !S_ISDIR(above.st_mode)) {
        //: %1 = the state file's path, %2 = the folder it was in
        return tr("The file \"%1\" does not exist, and neither does its folder \"%2\".").arg(m_path, folder);
    }
    return QString();
}

// One attempt of a restore: read the file as it is now, back it up once, replace it; or,
// where nothing is, put the backup there.
SaveStateFile::Attempt SaveStateFile::attemptRestore(const QByteArray &bytes, const QString &backupPath,
                                                     const QString &formatName, const QString &formatNote)
{
    Opened pass;
    const QString refusal = restoreProblem();
    if (refusal.isEmpty())
        pass.fd = openChecked(true, &pass.size, &pass.stamp);
    if (pass.fd < 0 && refusal.isEmpty() && m_openError == ENOENT) {
        m_formatName = formatName;
        m_formatNote = formatNote;
        return restoreWhereNothingIs(bytes, backupPath);
    }
    if (pass.fd < 0) {
        //: %1 = a message saying why the state file cannot be opened
        fail(tr("Nothing was restored: %1").arg(refusal.isEmpty() ? m_error : refusal));
        return Attempt::Failed;
    }
    // The file as it is now may hold anything, even what no emulator reads, of any size:
    // it is read only when it could be a state (a larger one is backed up all the same,
    // a piece at a time).
    if (pass.size <= StateFormats::MaximumFileSize && !readAt(pass.fd, pass.size, pass.contents.file))
        return Attempt::Failed;
    reached(PassMoment::AfterRead);
    // Each version of the file a restore would replace is backed up: another program may
    // have saved between two attempts.
    if (m_backupMade.isEmpty() || pass.stamp != m_backedUp) {
        const Backups::Copy backup = Backups::makeBackup(pass.fd, m_path, Backups::Pruning::Later);
        if (backup.outcome != Backups::Copy::Outcome::Made) {
            //: %1 = the state file's path, %2 = why, a clause ("the backups folder "x" cannot be
            //: made: ...")
            fail(tr("Nothing was restored into \"%1\": a backup of the file as it is now could "
                    "not be made first: %2.")
                     .arg(m_path, backup.error));
            return Attempt::Failed;
        }
        m_backupMade = backup.path;
        m_backedUp = pass.stamp;
        m_keptByRestore << backup.path;
    }
    m_formatName = formatName;
    m_formatNote = formatNote;
    if (pass.contents.file == bytes) {
        m_stamp = pass.stamp;
        return Attempt::Written;
    }
    return writeReplacement(pass, bytes);
}

// Restores into a path where nothing is: the state file was deleted. The backup's bytes
// go into a new file that takes the backup's mode (the state's, as it was backed up) and
// the path only if nothing took it meanwhile: a file another program made there in the
// meantime is backed up and restored over by the next attempt.
SaveStateFile::Attempt SaveStateFile::restoreWhereNothingIs(const QByteArray &bytes,
                                                            const QString &backupPath)
{
    m_error.clear();
    Opened pass; // nothing is open: the steps below close what a pass holds
    const QString target = replacedTarget();
    FileSystemCalls &calls = fileSystemCalls();
    const int backup = calls.open(FileSystem::encodeName(backupPath).constData(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    const int openError = errno;
    TwinFile twin(target);
    const TwinFile::Made made = backup < 0 || target.isEmpty() ? TwinFile::Made::Failed : twin.make(backup);
    const int error = backup < 0 ? openError : twin.error();
    if (backup >= 0)
        calls.close(backup);
    if (made != TwinFile::Made::Ready) {
        //: %1 = the file's path, %2 = the system's reason
        return failReplacing(pass,
                             tr("Nothing was restored into \"%1\": a new file could not be made in its "
                                "folder: %2. The backup is kept."),
                             error);
    }
    if (!fillTwin(pass, twin, bytes))
        return Attempt::Failed;
    reached(PassMoment::BeforeSwap);
    const TwinFile::Swapped placed = twin.placeNew();
    if (placed == TwinFile::Swapped::Overtaken)
        return Attempt::Moved;
    if (placed == TwinFile::Swapped::Failed) {
        //: %1 = the file's path, %2 = the system's reason
        return failReplacing(pass,
                             tr("Nothing was restored into \"%1\": the backup could not take its "
                                "place: %2. The file is as it was."),
                             twin.error());
    }
    FileSystem::flushFolder(FileSystem::encodeName(QFileInfo(target).absolutePath()));
    Backups::rememberOwnReplacement(m_path, twin.identity());
    reached(PassMoment::AfterSwap);
    if (twin.copied())
        settleCopy(twin, bytes);
    reached(PassMoment::BeforeReadBack);
    return verifyPacked(bytes);
}

// ---- Writing a ZSNES state in place --------------------------------------------------

// Writes each field of a ZSNES state whose value changes with one positioned write,
// flushes and closes, then reads the file back. Moved when the file moved after it
// was read and before the first write.
SaveStateFile::Attempt SaveStateFile::writeInPlace(Opened &pass, std::span<const FieldAt> fields,
                                                   const QByteArray &after, std::span<const FieldAt> changed)
{
    reached(PassMoment::BeforeStampCheck);
    if (!unmoved(pass.fd, pass.stamp)) {
        pass.close();
        return Attempt::Moved;
    }
    auto failAndClose = [&](const QString &message) {
        pass.close();
        fail(message);
        return Attempt::Failed;
    };
    //: Follows, on its own line, a message about a write that failed
    const QString incomplete = tr("The save did not complete; part of the values may have been "
                                  "written. A backup of the file as it was is in the backups "
                                  "folder.");
    reached(PassMoment::BeforeFirstWrite);
    for (const FieldAt &place : changed) {
        if (writeFully(pass.fd, after.constData() + place.offset, widthOf(place), place.offset) <
            widthOf(place)) {
            //: %1 = the file's path, %2 = a byte offset, %3 = the system's reason, %4 = a sentence
            //: saying what the file holds now
            return failAndClose(
                tr("Writing \"%1\" failed at byte %2: %3.\n%4")
                    .arg(m_path, QString::number(place.offset), FileSystem::reasonOf(errno), incomplete));
        }
    }
    reached(PassMoment::AfterLastWrite);
    // Saved means on the disk: flush, and a failing close counts as a failed save.
    if (!FileSystem::flushData(pass.fd)) {
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        return failAndClose(tr("Writing \"%1\" failed when its data was flushed to the disk: %2.\n%3")
                                .arg(m_path, FileSystem::reasonOf(errno), incomplete));
    }
    if (pass.close() != 0) {
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        return failAndClose(tr("Writing \"%1\" failed when the file was closed: %2.\n%3")
                                .arg(m_path, FileSystem::reasonOf(errno), incomplete));
    }
    reached(PassMoment::BeforeReadBack);
    return readBackInPlace(pass, fields, after, changed);
}

// Reads a ZSNES state back after it was written in place: the fields written and,
// everywhere else, what was read; or another program's save made at the same moment,
// with the changed fields in it.
SaveStateFile::Attempt SaveStateFile::readBackInPlace(const Opened &pass, std::span<const FieldAt> fields,
                                                      const QByteArray &after,
                                                      std::span<const FieldAt> changed)
{
    const QByteArray name = FileSystem::encodeName(m_path);
    const auto isOurs = [&](const Snapshot &s) {
        return s.stamp.identity == pass.stamp.identity && s.bytes == after;
    };
    const Snapshot seen =
        Settling::settled([&] { return FileSystem::snapshotOf(name, after.size()); }, isOurs);
    if (isOurs(seen)) {
        m_stamp = seen.stamp;
        return Attempt::Written;
    }
    const bool changesHeld = std::all_of(changed.begin(), changed.end(), [&](const FieldAt &place) {
        return seen.bytes.mid(place.offset, widthOf(place)) == after.mid(place.offset, widthOf(place));
    });
    if (seen.stamp.identity != pass.stamp.identity || seen.bytes.size() < after.size() ||
        !StateFormats::isZsnes(seen.bytes) || !changesHeld) {
        fail(inPlaceLoss(seen, pass.stamp.identity, after.size()));
        return Attempt::Failed;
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
    return Attempt::Written;
}

// What a read back that did not find the changed fields in place says: seen is what the
// path holds, ours the file the pass wrote into, length the span it wrote.
QString SaveStateFile::inPlaceLoss(const Snapshot &seen, const FileIdentity &ours, qint64 length) const
{
    if (seen.stamp.size < 0) {
        //: %1 = the file's path, %2 = a closing sentence saying the values are still in the window
        return tr("Your changes may not be saved: \"%1\" cannot be read back, because another "
                  "program (the emulator, say) removed or replaced it while this program was "
                  "saving into it. %2")
            .arg(m_path, stillInWindow());
    }
    if (seen.stamp.identity != ours) {
        //: %1 = the file's path, %2 = a closing sentence saying the values are still in the window
        return tr("Your changes were not saved: another program (the emulator, say) put a new file "
                  "in the place of \"%1\" while this program was saving into it. The file holds "
                  "that program's save, whole. %2")
            .arg(m_path, stillInWindow());
    }
    if (seen.bytes.size() < length || !StateFormats::isZsnes(seen.bytes)) {
        //: %1 = the file's path, %2 = its length in bytes now, %3 = a closing sentence saying the values
        //: are still in the window
        return tr("Your changes may not be saved: another program (the emulator, say) emptied or cut "
                  "short \"%1\" while this program was saving into it; it now has %2 bytes. Load it "
                  "again once that program has finished writing it. %3")
            .arg(m_path, QString::number(seen.stamp.size), stillInWindow());
    }
    //: %1 = the file's path, %2 = a closing sentence saying the values are still in the window
    return tr("Your changes were not saved: another program (the emulator, say) saved \"%1\" "
              "while this program was saving into it, and its save took their place. The file "
              "holds that program's save. %2")
        .arg(m_path, stillInWindow());
}

// ---- Replacing a packed state --------------------------------------------------------

// Replaces the packed state open in pass with file, through a twin file (TwinFile)
// swapped in: until the swap the original is untouched, and after it the new state is
// whole, so a failure or a crash at any moment leaves one of the two. A path that is a
// symbolic link keeps the link; the file it names is replaced. Where a new file cannot
// carry what the original does, file is written over the original in place instead.
// The path a new version takes: the state file's real path. A restore follows no link at
// the path itself (only those of the folders above it).
QString SaveStateFile::replacedTarget() const
{
    if (!m_restoring)
        return QFileInfo(m_path).canonicalFilePath();
    const QFileInfo state(m_path);
    const QString folder = QFileInfo(state.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(state.fileName());
}

SaveStateFile::Attempt SaveStateFile::writeReplacement(Opened &pass, const QByteArray &file)
{
    FileStatus original{};
    const QString target = replacedTarget();
    if (fileSystemCalls().fstat(pass.fd, &original) != 0 || target.isEmpty()) {
        const QString reason = FileSystem::reasonOf(errno);
        pass.close();
        //: %1 = the file's path, %2 = the system's reason
        fail(tr("Nothing was saved into \"%1\": it cannot be examined: %2.").arg(m_path, reason));
        return Attempt::Failed;
    }
    // Another owner's file, or one with more than one name, stays the file it is.
    if (original.st_nlink != 1 || (FileSystem::thisUser() != 0 && FileSystem::thisUser() != original.st_uid))
        return overwriteWhole(pass, file);
    // New versions that a save ended by force left beside the state go first.
    FileSystem::removeLeftovers(FileSystem::encodeName(QFileInfo(target).absolutePath()),
                                [&](const QByteArray &name) { return TwinFile::isLeftover(name, target); });
    TwinFile twin(target);
    const TwinFile::Made made = twin.make(pass.fd);
    if (made == TwinFile::Made::CannotCarry)
        return overwriteWhole(pass, file);
    if (made == TwinFile::Made::Failed) {
        return failReplacing(pass,
                             m_restoring
                                 //: %1 = the file's path, %2 = the system's reason
                                 ? tr("Nothing was restored into \"%1\": a new file could not be made in "
                                      "its folder: %2. The file is as it was, and the backup is kept.")
                                 //: %1 = the file's path, %2 = the system's reason
                                 : tr("Nothing was saved into \"%1\": a new file could not be made in its "
                                      "folder: %2. The file is as it was."),
                             twin.error());
    }
    if (!fillTwin(pass, twin, file))
        return Attempt::Failed;
    // The original must still be as it was read: when another program saved meanwhile,
    // read again.
    reached(PassMoment::BeforeStampCheck);
    if (!unmoved(pass.fd, pass.stamp)) {
        pass.close();
        return Attempt::Moved;
    }
    return swapTwinIn(pass, twin, file, target);
}

// message takes the file's path as %1 and the system's reason for error as %2.
SaveStateFile::Attempt SaveStateFile::failReplacing(Opened &pass, const QString &message, int error)
{
    pass.close();
    fail(message.arg(m_path, FileSystem::reasonOf(error)));
    return Attempt::Failed;
}

// Writes file into the twin, flushes and closes it; false, with the pass closed and
// the reason in m_error, when that fails.
bool SaveStateFile::fillTwin(Opened &pass, TwinFile &twin, const QByteArray &file)
{
    qint64 written = 0;
    const TwinFile::Filled filled = twin.fill(file, &written);
    if (filled == TwinFile::Filled::Done)
        return true;
    pass.close();
    const QString reason = FileSystem::reasonOf(twin.error());
    if (m_restoring) {
        //: %1 = the file's path, %2 = the system's reason
        return fail(tr("Nothing was restored into \"%1\": the backup could not be written into a new "
                       "file beside it: %2. The file is as it was, and the backup is kept.")
                        .arg(m_path, reason));
    }
    switch (filled) {
    case TwinFile::Filled::Done:
    case TwinFile::Filled::WriteFailed:
        break;
    case TwinFile::Filled::FlushFailed:
        //: %1 = the file's path, %2 = the system's reason
        return fail(tr("Nothing was saved into \"%1\": its new version could not be flushed to the "
                       "disk: %2. The file is as it was.")
                        .arg(m_path, reason));
    case TwinFile::Filled::ExamineFailed:
        //: %1 = the file's path, %2 = the system's reason
        return fail(tr("Nothing was saved into \"%1\": its new version cannot be examined: %2. The "
                       "file is as it was.")
                        .arg(m_path, reason));
    case TwinFile::Filled::CloseFailed:
        //: %1 = the file's path, %2 = the system's reason
        return fail(tr("Nothing was saved into \"%1\": closing its new version failed: %2. The file is as "
                       "it was.")
                        .arg(m_path, reason));
    }
    //: %1 = the file's path, %2 = a byte offset, %3 = the system's reason
    return fail(tr("Nothing was saved into \"%1\": writing its new version failed at byte %2: %3. The "
                   "file is as it was.")
                    .arg(m_path, QString::number(written), reason));
}

// Swaps the filled twin in for the state file, keeps what it displaced when that was
// another program's save, and reads the state back.
SaveStateFile::Attempt SaveStateFile::swapTwinIn(Opened &pass, TwinFile &twin, const QByteArray &file,
                                                 const QString &target)
{
    reached(PassMoment::BeforeSwap);
    const TwinFile::Swapped swapped = twin.swapIn();
    if (swapped == TwinFile::Swapped::Failed)
        return failSwapping(pass, twin);
    // The swap itself reaches the disk with the folder; the state's own data is on the
    // disk already.
    FileSystem::flushFolder(FileSystem::encodeName(QFileInfo(target).absolutePath()));
    if (swapped == TwinFile::Swapped::Overtaken) {
        // Another program put its save at the path while the file was moved aside: it
        // stays there, and the pass reads the file again.
        keepDisplacedSave(pass, twin);
        pass.close();
        return Attempt::Moved;
    }
    // The file put in place is this program's save of a file backed up already.
    Backups::rememberOwnReplacement(m_path, twin.identity());
    reached(PassMoment::AfterSwap);
    keepDisplacedSave(pass, twin);
    pass.close();
    if (twin.copied())
        settleCopy(twin, file);
    reached(PassMoment::BeforeReadBack);
    return verifyPacked(file);
}

SaveStateFile::Attempt SaveStateFile::failSwapping(Opened &pass, const TwinFile &twin)
{
    if (twin.displacedName().isEmpty()) {
        return failReplacing(pass,
                             m_restoring
                                 //: %1 = the file's path, %2 = the system's reason
                                 ? tr("Nothing was restored into \"%1\": the backup could not take its "
                                      "place: %2. The file is as it was.")
                                 //: %1 = the file's path, %2 = the system's reason
                                 : tr("Nothing was saved into \"%1\": its new version could not take its "
                                      "place: %2. The file is as it was."),
                             twin.error());
    }
    pass.close();
    const QString stranded = FileSystem::decodeName(twin.displacedName());
    const QString reason = FileSystem::reasonOf(twin.error());
    //: %1 = the file's path, %2 = the system's reason, %3 = the path the file is at now
    fail(tr("Nothing was written into \"%1\": the new file could not take its place (%2), and "
            "the file as it was could not be put back. The file as it was is whole, in \"%3\"; "
            "give it its name again to have it back.")
             .arg(m_path, reason, stranded));
    return Attempt::Failed;
}

// Whether bytes hold a whole state of a format this program reads, with every field
// of the pass.
bool SaveStateFile::isWholeState(const QByteArray &bytes) const
{
    if (bytes.size() > StateFormats::MaximumFileSize)
        return false;
    if (StateFormats::isZsnes(bytes))
        return bytes.size() >= m_requiredLength;
    StateFormats::Problem problem;
    // An archive of states is whole when it reads as one, whichever states it holds.
    if (StateFormats::isArchive(bytes))
        return StateFormats::archivedStates(bytes, &problem).has_value();
    return StateFormats::decode(bytes, &problem).has_value();
}

// What the new version displaced is either the file as the pass read it, which goes,
// or another program's save: a file renamed in at the last moment, or the file itself
// written into after it was read (emulators save in place). That save is copied into
// the backups folder once it is whole; one that never becomes whole, or that cannot
// be copied, stays as it is beside the state under a name that says what it is. A file
// that cannot be read is told by its stamp: unchanged since it was read, it goes.
void SaveStateFile::keepDisplacedSave(const Opened &pass, TwinFile &twin)
{
    const QByteArray name = twin.displacedName();
    FileStatus displaced{};
    if (name.isEmpty() || fileSystemCalls().lstat(name.constData(), &displaced) != 0)
        return;
    const FileStamp now = stampOf(displaced);
    const bool stampAsRead = now.identity == pass.stamp.identity && now.size == pass.stamp.size &&
                             now.modifiedSeconds == pass.stamp.modifiedSeconds &&
                             now.modifiedNanoseconds == pass.stamp.modifiedNanoseconds;
    const auto take = [&] { return FileSystem::snapshotOf(name, StateFormats::MaximumFileSize + 1); };
    // A file too large to be a state was not read: its stamp tells whether it changed.
    int readError = 0;
    const bool asRead =
        pass.size > StateFormats::MaximumFileSize
            ? stampAsRead
            : now.identity == pass.stamp.identity &&
                  FileSystem::snapshotOf(name, StateFormats::MaximumFileSize + 1, &readError).bytes ==
                      pass.contents.file;
    if (readError != 0) {
        m_displacedReadError = readError;
        if (stampAsRead)
            twin.removeDisplaced();
        else
            keepBesideState(twin, false);
        return;
    }
    if (asRead) {
        twin.removeDisplaced();
        return;
    }
    const Snapshot seen =
        Settling::awaited(take, [&](const Snapshot &snapshot) { return isWholeState(snapshot.bytes); });
    const bool whole = isWholeState(seen.bytes);
    if (whole && keepOtherSave(seen.bytes)) {
        twin.removeDisplaced();
        return;
    }
    keepBesideState(twin, whole);
}

// Gives the displaced file at twin's displaced name a name beside the state that says
// what it is, without copying it: a program still writing it writes into it there.
void SaveStateFile::keepBesideState(TwinFile &twin, bool whole)
{
    const QFileInfo state(m_path);
    const QString stem = state.completeBaseName();
    const QString suffix = state.suffix().isEmpty() ? QString() : u'.' + state.suffix();
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString mark =
        whole ? QStringLiteral("-other-program-") : QStringLiteral("-unfinished-other-program-");
    for (int number = 1; number < 100; ++number) {
        const QString name =
            stem + mark + stamp + (number > 1 ? u'-' + QString::number(number) : QString()) + suffix;
        const QString path = state.dir().filePath(name);
        const int error =
            FileSystem::placeWithoutReplacing(twin.displacedName(), FileSystem::encodeName(path));
        if (error == EEXIST)
            continue;
        if (error == 0) {
            m_keptOtherSave = path;
            m_keptUnfinished = !whole;
            return;
        }
        break;
    }
    // Where no name can be given, the file stays under the one it has.
    m_keptOtherSave = FileSystem::decodeName(twin.displacedName());
    m_keptUnfinished = !whole;
}

// Where the new version went in as a copy (TwinFile::copied), another program that
// rewrote the state in place at that moment, truncating it, left its save whole at the
// start of the file: the copy is appended, so its bytes can only follow that save
// (FileSystem::placeWithoutReplacing). What the path holds is decoded: this program's
// save, or the other program's whole, or the other program's followed by the end of this
// program's, which is cut off once a copy of the other program's save is kept in the
// backups folder. A file that holds neither whole is left as it is, for that program to
// finish; verifyPacked says which it is.
void SaveStateFile::settleCopy(const TwinFile &twin, const QByteArray &file)
{
    m_placedByCopy = true;
    const QByteArray name = FileSystem::encodeName(m_path);
    const auto take = [&] { return FileSystem::snapshotOf(name, StateFormats::MaximumFileSize + 1); };
    qint64 theirs = 0;
    const auto known = [&](const Snapshot &seen) {
        theirs = 0;
        if (seen.stamp.identity != twin.identity() || seen.bytes == file || isWholeState(seen.bytes))
            return true;
        theirs = otherSaveBefore(seen.bytes, file);
        return theirs > 0;
    };
    const Snapshot seen = Settling::awaited(take, known);
    if (theirs <= 0)
        return;
    keepOtherSave(seen.bytes.left(theirs));
    // Cut only while the file is exactly as decoded.
    FileSystemCalls &calls = fileSystemCalls();
    const int fd = calls.open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    FileStatus info{};
    if (fd >= 0 && calls.fstat(fd, &info) == 0 && stampOf(info) == seen.stamp &&
        calls.ftruncate(fd, FileOffset(theirs)) == 0)
        FileSystem::flushData(fd);
    if (fd >= 0)
        calls.close(fd);
}

// The length of another program's whole save at the start of bytes, when what follows it
// is the end of file (the copy appended after it, or written over by it); otherwise 0.
qint64 SaveStateFile::otherSaveBefore(const QByteArray &bytes, const QByteArray &file) const
{
    // The end of the copy is the end of the file: the copy's bytes began at start.
    const qint64 start = bytes.size() - file.size();
    // A ZSNES state has no end of its own to tell its last byte by.
    if (start < 0 || StateFormats::isZsnes(bytes))
        return 0;
    // The other program's save ends after the last byte that is not the copy's, or a few
    // bytes later, where its own last bytes are the copy's by chance.
    constexpr qint64 EndsTried = 64;
    qint64 end = start;
    for (qint64 i = file.size() - 1; i >= 0; --i) {
        if (bytes[start + i] != file[i]) {
            end = start + i + 1;
            break;
        }
    }
    for (const qint64 last = std::min(bytes.size(), end + EndsTried); end < last; ++end) {
        if (end > 0 && isWholeState(bytes.left(end)))
            return end;
    }
    return 0;
}

// Writes a packed state's new contents over the original, for a file that a new file
// could not stand in for (another owner's, or one with several names). The backup
// holds the file as it was.
SaveStateFile::Attempt SaveStateFile::overwriteWhole(Opened &pass, const QByteArray &file)
{
    reached(PassMoment::BeforeStampCheck);
    if (!unmoved(pass.fd, pass.stamp)) {
        pass.close();
        return Attempt::Moved;
    }
    // Until the last byte is in, the file is neither old nor new: a backup of it as it is
    // now, and a note naming that backup for the next load, come first.
    if (m_backupMade.isEmpty() ||
        FileSystem::snapshotOf(FileSystem::encodeName(m_backupMade), pass.size + 1).bytes !=
            pass.contents.file) {
        const Backups::Copy backup = Backups::makeBackup(
            pass.fd, m_path, m_restoring ? Backups::Pruning::Later : Backups::Pruning::Now,
            m_restoring ? QString() : m_formatName);
        if (backup.outcome != Backups::Copy::Outcome::Made) {
            pass.close();
            //: %1 = the file's path, %2 = why, a clause ("the backups folder "x" cannot be made: ...")
            fail(tr("Nothing was saved into \"%1\": a backup of it could not be made first: %2.")
                     .arg(m_path, backup.error));
            return Attempt::Failed;
        }
        m_backupMade = backup.path;
        if (m_restoring)
            m_keptByRestore << backup.path;
    }
    QString noteProblem;
    if (!Backups::noteOverwrite(m_path, m_backupMade, &noteProblem)) {
        pass.close();
        fail(tr("Nothing was saved into \"%1\": a backup of it could not be made first: %2.")
                 .arg(m_path, noteProblem));
        return Attempt::Failed;
    }
    //: Follows, on its own line, a message about a write that failed; %1 = the backup's path
    const QString incomplete =
        tr("The save did not complete, and the file may be damaged. A backup of the file "
           "as it was is in the backups folder: %1.")
            .arg(m_backupMade);
    // message takes the file's path as %1, the system's reason as %2 and incomplete as %3.
    const auto failAndClose = [&](const QString &message) {
        const QString reason = FileSystem::reasonOf(errno);
        pass.close();
        fail(message.arg(m_path, reason, incomplete));
        return Attempt::Failed;
    };
    reached(PassMoment::BeforeFirstWrite);
    if (writeFully(pass.fd, file.constData(), file.size(), 0) < file.size())
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        return failAndClose(tr("Writing \"%1\" failed while its new contents were written: %2.\n%3"));
    if (file.size() < pass.size && fileSystemCalls().ftruncate(pass.fd, FileOffset(file.size())) != 0)
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        return failAndClose(tr("Writing \"%1\" failed when it was cut to its new length: %2.\n%3"));
    reached(PassMoment::AfterLastWrite);
    if (!FileSystem::flushData(pass.fd))
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        return failAndClose(tr("Writing \"%1\" failed when its data was flushed to the disk: %2.\n%3"));
    if (pass.close() != 0)
        //: %1 = the file's path, %2 = the system's reason, %3 = a sentence saying what the file holds now
        return failAndClose(tr("Writing \"%1\" failed when the file was closed: %2.\n%3"));
    Backups::endOverwrite(m_path);
    reached(PassMoment::BeforeReadBack);
    return verifyPacked(file);
}

// Reads a packed state back after a save: saved means the path holds exactly file.
SaveStateFile::Attempt SaveStateFile::verifyPacked(const QByteArray &file)
{
    const QByteArray name = FileSystem::encodeName(m_path);
    const Snapshot seen = Settling::settled([&] { return FileSystem::snapshotOf(name, file.size() + 1); },
                                            [&](const Snapshot &s) { return s.bytes == file; });
    if (seen.bytes == file) {
        m_stamp = seen.stamp;
        noteKeptSave();
        return Attempt::Written;
    }
    // Closes a message when another program's save was kept: a space and one sentence.
    QString kept;
    if (!m_keptOtherSave.isEmpty() && m_keptUnfinished) {
        //: Follows a message about a save that failed, as its last sentence; %1 = a file's path
        kept = u' ' + tr("What another program began to save into the file during this save is kept, as "
                         "it is (not a whole state), in \"%1\".")
                          .arg(m_keptOtherSave);
    } else if (!m_keptOtherSave.isEmpty()) {
        //: Follows a message about a save that failed, as its last sentence; %1 = a file's path
        kept = u' ' + tr("A save another program made of the file during this save is kept in \"%1\".")
                          .arg(m_keptOtherSave);
    }
    // A copy that another program's save began to overwrite, and that holds neither whole.
    const Snapshot whole =
        m_placedByCopy ? FileSystem::snapshotOf(name, StateFormats::MaximumFileSize + 1) : Snapshot();
    if (m_placedByCopy && whole.stamp.size >= 0 && !isWholeState(whole.bytes)) {
        const QString size = QString::number(whole.stamp.size);
        if (m_restoring) {
            //: %1 = the file's path, %2 = its length in bytes, %3 = nothing, or a space and a sentence
            //: saying where another program's save is kept
            fail(tr("The backup was not restored: another program (the emulator, say) began to save "
                    "\"%1\" while this program was copying the backup into its place, and the file now "
                    "holds neither whole (%2 bytes): what that program wrote is at its start, with the "
                    "end of the backup after it. Let that program save the state again, or restore "
                    "again once it has finished.%3")
                     .arg(m_path, size, kept));
        } else {
            //: %1 = the file's path, %2 = its length in bytes, %3 = a sentence saying the values are still
            //: in the window, %4 = nothing, or a space and a sentence saying where another program's save
            //: is kept
            fail(tr("Your changes were not saved: another program (the emulator, say) began to save "
                    "\"%1\" while this program was copying its save into its place, and the file now "
                    "holds neither save whole (%2 bytes): what that program wrote is at its start, with "
                    "the end of this program's save after it. Let that program save the state again, "
                    "then load it. %3%4")
                     .arg(m_path, size, stillInWindow(), kept));
        }
        return Attempt::Failed;
    }
    if (m_restoring) {
        //: %1 = the file's path, %2 = nothing, or a space and a sentence saying where another program's
        //: save is kept
        fail(tr("The backup was not restored: another program (the emulator, say) saved \"%1\" "
                "while this program was restoring it, and its save took the place of the "
                "backup. The file holds that program's save; restore again to put the backup "
                "back.%2")
                 .arg(m_path, kept));
    } else {
        //: %1 = the file's path, %2 = a sentence saying the values are still in the window, %3 = nothing,
        //: or a space and a sentence saying where another program's save is kept
        fail(tr("Your changes were not saved: another program (the emulator, say) saved \"%1\" "
                "while this program was saving it, and its save took the place of this "
                "program's. The file holds that program's save. %2%3")
                 .arg(m_path, stillInWindow(), kept));
    }
    return Attempt::Failed;
}

// After a replacement that held: the note that says where another program's save that
// it displaced is kept, if one was.
void SaveStateFile::noteKeptSave()
{
    if (m_displacedReadError != 0 && m_keptOtherSave.isEmpty()) {
        //: %1 = the state file's path, %2 = the system's reason
        m_note = tr("The file \"%1\" as it was before this program wrote it, which was set aside while "
                    "the new version took its place, could not be read: %2. Its size and modification "
                    "time were as this program had read it, so it held no other program's save; it was "
                    "removed.")
                     .arg(m_path, FileSystem::reasonOf(m_displacedReadError));
        return;
    }
    if (m_displacedReadError != 0) {
        //: %1 = the state file's path, %2 = the path what another program wrote is kept at, %3 = the
        //: system's reason
        m_note = tr("Another program (the emulator, say) wrote \"%1\" while this program was writing it, "
                    "and the new version took the place of what that program wrote. That could not be "
                    "read (%3), so it is kept as it is in \"%2\".")
                     .arg(m_path, m_keptOtherSave, FileSystem::reasonOf(m_displacedReadError));
        return;
    }
    if (m_keptOtherSave.isEmpty())
        return;
    if (m_keptUnfinished) {
        const QString size = QString::number(QFileInfo(m_keptOtherSave).size());
        m_note = m_restoring
                     //: %1 = the state file's path, %2 = the path the other program's unfinished save is
                     //: kept at, %3 = its length in bytes
                     ? tr("Another program (the emulator, say) began to save \"%1\" while this program "
                          "was restoring it, and had not finished when the backup took the place of "
                          "that save. What it had written is kept, as it is, in \"%2\" (%3 bytes, "
                          "not a whole state); if that program finishes its save, it finishes it there.")
                           .arg(m_path, m_keptOtherSave, size)
                     //: %1 = the state file's path, %2 = the path the other program's unfinished save is
                     //: kept at, %3 = its length in bytes
                     : tr("Another program (the emulator, say) began to save \"%1\" while this program "
                          "was saving it, and had not finished when this program's save took the place "
                          "of that one. What it had written is kept, as it is, in \"%2\" (%3 bytes, "
                          "not a whole state); if that program finishes its save, it finishes it there.")
                           .arg(m_path, m_keptOtherSave, size);
        return;
    }
    if (m_restoring) {
        //: %1 = the state file's path, %2 = the path of the copy of the other program's save
        m_note = tr("Another program (the emulator, say) saved \"%1\" while this program was "
                    "restoring it, and the backup took the place of that save. The other "
                    "program's save is kept in \"%2\"; to go back to it, copy that file over "
                    "\"%1\" or load it in the emulator.")
                     .arg(m_path, m_keptOtherSave);
        return;
    }
    //: %1 = the state file's path, %2 = the path of the copy of the other program's save
    m_note = tr("Another program (the emulator, say) saved \"%1\" while this program was saving "
                "it, and this program's save took the place of that one: the file holds the "
                "state as it was read here, with your changed values. The other program's "
                "save is kept in \"%2\"; to go back to it, copy that file over \"%1\" or load "
                "it in the emulator.")
                 .arg(m_path, m_keptOtherSave);
}

// Copies a save of another program that this pass displaced into the backups folder;
// false when it cannot be copied there.
bool SaveStateFile::keepOtherSave(const QByteArray &bytes)
{
    StateFormats::Problem problem;
    const std::optional<StateFormats::DecodedState> state =
        StateFormats::isZsnes(bytes) ? std::nullopt : StateFormats::decode(bytes, &problem, m_entry);
    const QString format = state ? state->name : QCoreApplication::translate("StateFormats", "ZSNES state");
    const Backups::Copy kept = Backups::keepOtherSave(
        m_path, bytes, format, m_restoring ? Backups::Pruning::Later : Backups::Pruning::Now);
    if (kept.outcome == Backups::Copy::Outcome::Made) {
        m_keptOtherSave = kept.path;
        m_keptUnfinished = false;
        if (m_restoring)
            m_keptByRestore << kept.path;
        return true;
    }
    return false;
}
