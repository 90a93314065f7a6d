#include "Backups.h"

#include "FileSystem.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <mutex>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The longest file name, in bytes, that the file systems the backups live on take.
constexpr qsizetype LongestName = 255;
// "yyyyMMddTHHmmssZ-NNN"
constexpr qsizetype StampLength = 20;
constexpr int HighestSequence = 999;
QString otherProgramMark()
{
    return QStringLiteral("-other-program");
}
// What a backup's name adds to the state's name at most: "-", the stamp, the mark.
constexpr qsizetype AddedLength = 1 + StampLength + 14;
// A shortened name ends in "~" and this many hex digits of the whole name's hash.
constexpr qsizetype HashDigits = 8;
// The suffix of a name too long to keep whole is kept up to this many bytes.
constexpr qsizetype LongestKeptSuffix = 64;

// The copy reads and writes this much at a time.
constexpr qint64 CopyChunk = 1 << 20;
// A file that changes while it is copied is copied again, this many times in all.
constexpr int CopyAttempts = 3;

QString systemReason(int error)
{
    return FileSystem::reasonOf(error);
}

// The file at each state path that this run backed up last (or put there itself after
// a backup), by absolute path. Only the newest is kept per path, so that an inode number
// the system hands out again later is not taken for a file already backed up.
struct Remembered {
    std::mutex lock;
    QHash<QString, FileIdentity> files;
};
Remembered &remembered()
{
    static Remembered files;
    return files;
}

QString keyOf(const QString &statePath)
{
    return QFileInfo(statePath).absoluteFilePath();
}

void remember(const QString &statePath, FileIdentity file)
{
    Remembered &all = remembered();
    const std::lock_guard<std::mutex> locked(all.lock);
    all.files.insert(keyOf(statePath), file);
}

bool isRemembered(const QString &statePath, FileIdentity file)
{
    Remembered &all = remembered();
    const std::lock_guard<std::mutex> locked(all.lock);
    const auto found = all.files.constFind(keyOf(statePath));
    return found != all.files.cend() && *found == file;
}

qsizetype bytesOf(const QString &text)
{
    return FileSystem::encodeName(text).size();
}

// The longest start of text, ending at a character boundary, that takes at most bytes
// bytes on the disk.
QString cutToBytes(const QString &text, qsizetype bytes)
{
    if (bytesOf(text) <= bytes)
        return text;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.toEnd();
    for (qsizetype at = boundaries.toPreviousBoundary(); at > 0; at = boundaries.toPreviousBoundary()) {
        if (bytesOf(text.left(at)) <= bytes)
            return text.left(at);
    }
    return QString();
}

// What the names of a state's backups are made of: stem, "-", stamp and sequence, the
// mark of another program's save, suffix. The stem and suffix are the state's name cut
// at its last dot (the suffix keeps the dot), unless the name is too long for that.
struct NameParts {
    QString stem;
    QString suffix;
};

NameParts partsOf(const QString &stateFileName)
{
    const qsizetype dot = stateFileName.lastIndexOf(u'.');
    NameParts parts{dot < 0 ? stateFileName : stateFileName.left(dot),
                    dot < 0 ? QString() : stateFileName.mid(dot)};
    if (bytesOf(stateFileName) + AddedLength <= LongestName)
        return parts;
    const QByteArray hash =
        QCryptographicHash::hash(FileSystem::encodeName(stateFileName), QCryptographicHash::Sha256).toHex();
    const QString mark = u'~' + QString::fromLatin1(hash.left(HashDigits));
    parts.suffix = cutToBytes(parts.suffix, LongestKeptSuffix);
    parts.stem =
        cutToBytes(parts.stem, LongestName - AddedLength - bytesOf(mark) - bytesOf(parts.suffix)) + mark;
    return parts;
}

QString nameOf(const NameParts &parts, const QDateTime &made, int sequence, bool otherProgram)
{
    return parts.stem + u'-' + made.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")) + u'-' +
           QStringLiteral("%1").arg(sequence, 3, 10, QLatin1Char('0')) +
           (otherProgram ? otherProgramMark() : QString()) + parts.suffix;
}

// The number written in count ASCII digits at from, or -1.
int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The backup a file name in the folder stands for, when it is exactly the name of a
// backup of the state whose names are made of parts.
std::optional<Backups::Backup> parse(const NameParts &parts, const QString &name)
{
    const qsizetype middle = name.size() - parts.stem.size() - 1 - parts.suffix.size();
    if ((middle != StampLength && middle != StampLength + otherProgramMark().size()) ||
        !name.startsWith(parts.stem) || name[parts.stem.size()] != u'-' || !name.endsWith(parts.suffix))
        return std::nullopt;
    const QStringView stamp = QStringView(name).mid(parts.stem.size() + 1, middle);
    if (stamp[8] != u'T' || stamp[15] != u'Z' || stamp[16] != u'-')
        return std::nullopt;
    if (middle != StampLength && stamp.mid(StampLength) != otherProgramMark())
        return std::nullopt;
    const int year = digitsAt(stamp, 0, 4);
    const int month = digitsAt(stamp, 4, 2);
    const int day = digitsAt(stamp, 6, 2);
    const int hours = digitsAt(stamp, 9, 2);
    const int minutes = digitsAt(stamp, 11, 2);
    const int seconds = digitsAt(stamp, 13, 2);
    const int sequence = digitsAt(stamp, 17, 3);
    if (year < 0 || month < 0 || day < 0 || !QDate::isValid(year, month, day) ||
        !QTime::isValid(hours, minutes, seconds, 0) || sequence < 1)
        return std::nullopt;
    const QDate date(year, month, day);
    Backups::Backup backup;
    backup.made = QDateTime(date, QTime(hours, minutes, seconds), Qt::UTC);
    backup.sequence = sequence;
    backup.otherProgram = middle != StampLength;
    return backup;
}

bool newerFirst(const Backups::Backup &a, const Backups::Backup &b)
{
    return std::tie(a.made, a.sequence, a.otherProgram, a.path) >
           std::tie(b.made, b.sequence, b.otherProgram, b.path);
}

QByteArray originNote(const QString &backupPath)
{
    const QFileInfo backup(backupPath);
    return FileSystem::encodeName(backup.absolutePath()) + "/." + FileSystem::encodeName(backup.fileName()) +
           ".origin";
}

const QByteArray OriginMark = "Lumenward backup of\n";

void readOrigin(Backups::Backup &backup)
{
    const QByteArray text = FileSystem::snapshotOf(originNote(backup.path), 64 * 1024).bytes;
    if (!text.startsWith(OriginMark))
        return;
    const QList<QByteArray> lines = text.mid(OriginMark.size()).split('\n');
    if (lines.size() < 2 || lines[0].isEmpty())
        return;
    backup.recordedState = FileSystem::decodeName(lines[0]);
}

// The backups in folder where of the state whose names are made of parts, newest first;
// with statePath, only those that are that state's by their notes.
std::vector<Backups::Backup> listed(const QString &where, const NameParts &parts,
                                    const QString &statePath = QString())
{
    std::vector<Backups::Backup> found;
    const QFileInfoList entries =
        QDir(where).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    const QString key = statePath.isEmpty() ? QString() : keyOf(statePath);
    for (const QFileInfo &entry : entries) {
        std::optional<Backups::Backup> backup = parse(parts, entry.fileName());
        if (!backup)
            continue;
        backup->path = entry.absoluteFilePath();
        backup->size = entry.size();
        readOrigin(*backup);
        if (!key.isEmpty() && !backup->recordedState.isEmpty() && backup->recordedState != key)
            continue;
        found.push_back(*backup);
    }
    std::sort(found.begin(), found.end(), newerFirst);
    return found;
}

bool isFolder(const QByteArray &path)
{
    FileStatus info{};
    return fileSystemCalls().stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Makes path, and the folders above it that are missing, each for its owner only.
// 0, or the errno that stopped it.
int makePath(const QByteArray &path)
{
    if (isFolder(path))
        return 0;
    if (fileSystemCalls().mkdir(path.constData(), 0700) == 0)
        return 0;
    int error = errno;
    if (error == ENOENT) {
        const qsizetype slash = path.lastIndexOf('/');
        if (slash <= 0)
            return error;
        if (const int above = makePath(path.left(slash)))
            return above;
        if (fileSystemCalls().mkdir(path.constData(), 0700) == 0)
            return 0;
        error = errno;
    }
    if (error == EEXIST)
        return isFolder(path) ? 0 : ENOTDIR;
    return error;
}

// The first of path and the folders above it that exists and is not a folder, if any.
QString fileInTheWay(const QString &path)
{
    QStringList chain;
    for (QString at = QDir::cleanPath(path); !at.isEmpty(); at = QFileInfo(at).path()) {
        chain.prepend(at);
        if (QFileInfo(at).path() == at)
            break;
    }
    for (const QString &at : chain) {
        FileStatus info{};
        if (fileSystemCalls().stat(FileSystem::encodeName(at).constData(), &info) == 0 &&
            !S_ISDIR(info.st_mode))
            return at;
    }
    return QString();
}

// Copies the first size bytes of the file open on fd into out: its data where it holds
// data; its holes stay holes (they read as zeros all the same), so a huge sparse file
// costs only what it holds.
bool copyData(int fd, qint64 size, int out, const QString &where, QString *error)
{
    QByteArray buffer(CopyChunk, Qt::Uninitialized);
    FileOffset at = 0;
    while (at < size) {
        FileOffset data = fileSystemCalls().lseek(fd, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break; // only a hole is left
        if (data < 0)
            data = at; // the file system cannot tell: copy everything
        FileOffset end = fileSystemCalls().lseek(fd, data, SEEK_HOLE);
        if (end < 0 || end > size)
            end = FileOffset(size);
        while (data < end) {
            const qint64 wanted = std::min<qint64>(buffer.size(), end - data);
            const qint64 got = readFully(fd, buffer.data(), wanted, data);
            if (got < wanted) {
                //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
                //: "x": a backup of it could not be made first: <clause>."); %1 = the system's reason
                *error = errno != 0
                             ? QCoreApplication::translate("Backups", "reading the state file failed: %1")
                                   .arg(systemReason(errno))
                             //: Why a backup could not be made: a clause that ends a message
                             //: ("Nothing was saved into "x": a backup of it could not be made
                             //: first: <clause>.")
                             : QCoreApplication::translate(
                                   "Backups", "the state file became shorter while it was copied");
                return false;
            }
            if (writeFully(out, buffer.constData(), got, data) < got) {
                *error = QCoreApplication::translate(
                             "Backups", "writing the copy into the backups folder \"%1\" failed: %2")
                             .arg(where, systemReason(errno));
                return false;
            }
            data += got;
        }
        at = end;
    }
    return true;
}

QByteArray temporaryName(const QString &where)
{
    // Letters only: a backup's name holds digits where this one has none, so no parse
    // takes it for a backup.
    QByteArray letters(12, 'a');
    for (char &letter : letters)
        letter = char('a' + QRandomGenerator::global()->bounded(26));
    return FileSystem::encodeName(where) + "/.incomplete-backup-" + letters;
}

void discard(const QByteArray &temporary)
{
    fileSystemCalls().unlink(temporary.constData());
    FileSystem::letGo(temporary);
}

// Copies that a save ended by force left in the folder where.
void removeLeftovers(const QString &where)
{
    FileSystem::removeLeftovers(FileSystem::encodeName(where), [](const QByteArray &name) {
        return name.size() == 19 + 12 && name.startsWith(".incomplete-backup-") &&
               std::all_of(name.end() - 12, name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    });
}

// What goes into a backup: mode holds the permission bits; times, when given, the
// access and modification times.
struct Contents {
    std::function<bool(int out, QString *error)> fill;
    qint64 size = 0;
    FileMode mode = 0600;
    const struct timespec *times = nullptr;
};

// Writes contents into a new file of the folder where, under a temporary name, gives it
// its mode and times, flushes and closes it. Returns the temporary name.
std::optional<QByteArray> writeTemporary(const QString &where, const Contents &contents, QString *error)
{
    FileSystemCalls &calls = fileSystemCalls();
    QByteArray temporary;
    int out = -1;
    for (int attempt = 0; out < 0; ++attempt) {
        temporary = temporaryName(where);
        out = calls.create(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (out >= 0)
            FileSystem::holdWhileInUse(out, temporary);
        if (out < 0 && (errno != EEXIST || attempt == 100)) {
            //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
            //: "x": a backup of it could not be made first: <clause>."); %1 = the folder's path, %2 = the
            //: system's reason
            *error = QCoreApplication::translate("Backups",
                                                 "no new file can be made in the backups folder \"%1\": %2")
                         .arg(where, systemReason(errno));
            return std::nullopt;
        }
    }
    const auto failed = [&](const QString &message) {
        calls.close(out);
        discard(temporary);
        *error = message;
        return std::nullopt;
    };
    if (!contents.fill(out, error))
        return failed(*error);
    // A file that ends in a hole gets its length here.
    if (calls.ftruncate(out, FileOffset(contents.size)) != 0) {
        return failed(QCoreApplication::translate(
                          "Backups", "writing the copy into the backups folder \"%1\" failed: %2")
                          .arg(where, systemReason(errno)));
    }
    if (calls.fchmod(out, contents.mode) != 0) {
        //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
        //: "x": a backup of it could not be made first: <clause>."); %1 = the system's reason
        return failed(QCoreApplication::translate("Backups",
                                                  "the copy cannot be given the state file's permissions: %1")
                          .arg(systemReason(errno)));
    }
    if (contents.times && calls.futimens(out, contents.times) != 0) {
        //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into "x": a
        //: backup of it could not be made first: <clause>."); %1 = the system's reason
        return failed(QCoreApplication::translate(
                          "Backups", "the copy cannot be given the state file's modification time: %1")
                          .arg(systemReason(errno)));
    }
    if (!FileSystem::flushAll(out))
        //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
        //: "x": a backup of it could not be made first: <clause>."); %1 = the system's reason
        return failed(QCoreApplication::translate("Backups", "the copy could not be flushed to the disk: %1")
                          .arg(systemReason(errno)));
    if (calls.close(out) != 0) {
        const int reason = errno;
        discard(temporary);
        *error =
            //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
            //: "x": a backup of it could not be made first: <clause>."); %1 = the system's reason
            QCoreApplication::translate("Backups", "closing the copy failed: %1").arg(systemReason(reason));
        return std::nullopt;
    }
    return temporary;
}

// What goes into a file that holds bytes, written into the folder where.
Contents contentsOf(const QByteArray &bytes, const QString &where)
{
    Contents contents;
    contents.size = bytes.size();
    contents.fill = [bytes, where](int out, QString *problem) {
        if (writeFully(out, bytes.constData(), bytes.size(), 0) == bytes.size())
            return true;
        //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
        //: "x": a backup of it could not be made first: <clause>."); %1 = the folder's path, %2 = the
        //: system's reason
        *problem = QCoreApplication::translate("Backups",
                                               "writing the copy into the backups folder \"%1\" failed: %2")
                       .arg(where, systemReason(errno));
        return false;
    };
    return contents;
}

// Gives the finished file at temporary the name target, replacing what has it; 0, or the
// errno that stopped it (the temporary file is gone then).
int giveName(const QByteArray &temporary, const QByteArray &target)
{
    if (fileSystemCalls().rename(temporary.constData(), target.constData()) != 0) {
        const int reason = errno;
        discard(temporary);
        return reason;
    }
    FileSystem::letGo(temporary);
    return 0;
}

// Records beside the backup at backupPath which state file it was made of; a backup
// whose note cannot be written is one of every state of its name, as before notes.
void writeOrigin(const QString &backupPath, const QString &statePath, const QString &format)
{
    const QString where = QFileInfo(backupPath).absolutePath();
    const QByteArray text =
        OriginMark + FileSystem::encodeName(keyOf(statePath)) + '\n' + format.toUtf8() + '\n';
    QString ignored;
    if (const std::optional<QByteArray> temporary = writeTemporary(where, contentsOf(text, where), &ignored))
        giveName(*temporary, originNote(backupPath));
}

// Gives the finished file at temporary the name of a backup made at made, with the
// next sequence number free, never replacing a file; then flushes the folder, so that
// the name is on the disk too. Returns the backup's path.
std::optional<QString> place(const QString &where, const QByteArray &temporary, const NameParts &parts,
                             const QDateTime &made, bool otherProgram, QString *error)
{
    int sequence = 1;
    for (const Backups::Backup &backup : listed(where, parts)) {
        if (backup.made == made)
            sequence = std::max(sequence, backup.sequence + 1);
    }
    QString path;
    for (;; ++sequence) {
        if (sequence > HighestSequence) {
            discard(temporary);
            *error =
                //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
                //: "x": a backup of it could not be made first: <clause>."); %1 = a number (999)
                QCoreApplication::translate("Backups", "%1 backups of it were made within one second already")
                    .arg(HighestSequence);
            return std::nullopt;
        }
        path = QDir(where).filePath(nameOf(parts, made, sequence, otherProgram));
        const QByteArray target = FileSystem::encodeName(path);
        const int placed = FileSystem::placeWithoutReplacing(temporary, target);
        if (placed == 0) {
            FileSystem::letGo(temporary);
            break;
        }
        if (placed != EEXIST) {
            discard(temporary);
            //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
            //: "x": a backup of it could not be made first: <clause>."); %1 = the backup's path, %2 = the
            //: system's reason
            *error = QCoreApplication::translate("Backups", "the copy cannot be given its name \"%1\": %2")
                         .arg(path, systemReason(placed));
            return std::nullopt;
        }
    }
    // Some file systems cannot flush a folder at all; the copy's data is on the disk
    // already.
    if (const int reason = FileSystem::flushFolder(FileSystem::encodeName(where))) {
        //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
        //: "x": a backup of it could not be made first: <clause>."); %1 = the folder's path, %2 = the
        //: system's reason
        *error = QCoreApplication::translate("Backups",
                                             "the backups folder \"%1\" could not be flushed to the disk: %2")
                     .arg(where, systemReason(reason));
        return std::nullopt;
    }
    return path;
}

// Removes the oldest backups of the state beyond the number kept, never one of keep
// (the one just made first among them). When a backup named later than the one just
// made is there, the clock went back since it was made, or the names say what they
// should not: then the names cannot tell old from new, and nothing goes.
void prune(const QString &where, const NameParts &parts, const QString &statePath, const QStringList &keep)
{
    std::vector<Backups::Backup> all = listed(where, parts, statePath);
    QStringList kept;
    for (const QString &path : keep)
        kept << QFileInfo(path).fileName();
    const auto isKept = [&](const Backups::Backup &b) { return kept.contains(QFileInfo(b.path).fileName()); };
    if (!kept.isEmpty() && !all.empty() && QFileInfo(all.front().path).fileName() != kept.front() &&
        std::any_of(all.begin(), all.end(),
                    [&](const Backups::Backup &b) { return QFileInfo(b.path).fileName() == kept.front(); }))
        return;
    std::stable_partition(all.begin(), all.end(), isKept);
    for (size_t i = Backups::KeptPerName; i < all.size(); ++i) {
        if (!isKept(all[i])) {
            fileSystemCalls().unlink(FileSystem::encodeName(all[i].path).constData());
            fileSystemCalls().unlink(originNote(all[i].path).constData());
        }
    }
}

bool sameVersion(const FileStatus &a, const FileStatus &b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// Copies the file open on fd, described by info, into a new file of the folder where,
// under a temporary name. A copy taken while another program wrote the file may be
// half of each version: the copy is taken again until the file stood still during it.
// Returns the temporary name.
std::optional<QByteArray> copyWhileStill(int fd, FileStatus info, const QString &where, QString *error)
{
    for (int attempt = 1;; ++attempt) {
        Contents contents;
        contents.size = qint64(info.st_size);
        contents.fill = [&](int out, QString *problem) {
            const bool copied = copyData(fd, contents.size, out, where, problem);
            FileSystem::reached(PassMoment::BackupCopy);
            return copied;
        };
        contents.mode = info.st_mode & 0777;
        const struct timespec times[2] = {info.st_atim, info.st_mtim};
        contents.times = times;
        const std::optional<QByteArray> temporary = writeTemporary(where, contents, error);
        if (!temporary)
            return std::nullopt;
        FileStatus after{};
        if (fileSystemCalls().fstat(fd, &after) != 0) {
            discard(*temporary);
            //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
            //: "x": a backup of it could not be made first: <clause>."); %1 = the system's reason
            *error = QCoreApplication::translate("Backups", "the state file cannot be examined: %1")
                         .arg(systemReason(errno));
            return std::nullopt;
        }
        if (sameVersion(info, after))
            return temporary;
        discard(*temporary);
        if (attempt == CopyAttempts) {
            //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into "x": a
            //: backup of it could not be made first: <clause>.")
            *error = QCoreApplication::translate(
                "Backups", "it kept changing while it was copied; another program (the emulator, say) "
                           "is writing it. Try again in a moment");
            return std::nullopt;
        }
        info = after;
    }
}

// Copies the file open on fd, named path, into the backups folder, unless always is
// false and this run backed up that file already.
Backups::Copy backUp(int fd, const QString &path, bool always, Backups::Pruning pruning,
                     const QString &format)
{
    Backups::Copy copy;
    FileStatus info{};
    if (fileSystemCalls().fstat(fd, &info) != 0) {
        //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
        //: "x": a backup of it could not be made first: <clause>."); %1 = the system's reason
        copy.error = QCoreApplication::translate("Backups", "the state file cannot be examined: %1")
                         .arg(systemReason(errno));
        return copy;
    }
    // Another file put at the same path is another file: it gets its own backup.
    const FileIdentity identity = stampOf(info).identity;
    if (!always && isRemembered(path, identity))
        return {Backups::Copy::Outcome::NotNeeded, QString(), QString()};
    if (!Backups::makeFolder(&copy.error))
        return copy;
    const QString where = Backups::folder();
    removeLeftovers(where);
    const QDateTime made = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    const std::optional<QByteArray> temporary = copyWhileStill(fd, info, where, &copy.error);
    if (!temporary)
        return copy;
    const NameParts parts = partsOf(QFileInfo(path).fileName());
    const std::optional<QString> placed = place(where, *temporary, parts, made, false, &copy.error);
    if (!placed)
        return copy;
    remember(path, identity);
    writeOrigin(*placed, path, format);
    if (pruning == Backups::Pruning::Now)
        prune(where, parts, path, {*placed});
    return {Backups::Copy::Outcome::Made, *placed, QString()};
}

} // namespace

namespace Backups
{

QString folder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/backups");
}

bool makeFolder(QString *error)
{
    const QString where = folder();
    if (where.isEmpty()) {
        //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
        //: "x": a backup of it could not be made first: <clause>.")
        *error = QCoreApplication::translate("Backups", "this user has no folder for the program's data");
        return false;
    }
    const int problem = makePath(FileSystem::encodeName(where));
    if (problem == 0)
        return true;
    QString reason = systemReason(problem);
    if (problem == ENOTDIR) {
        const QString file = fileInTheWay(where);
        if (!file.isEmpty())
            //: Added to the system's reason why a folder cannot be made; %1 = the path of a file in the way
            reason +=
                u' ' + QCoreApplication::translate("Backups", "(\"%1\" is a file, not a folder)").arg(file);
    }
    //: Why a backup could not be made: a clause that ends a message ("Nothing was saved into
    //: "x": a backup of it could not be made first: <clause>."); %1 = the folder's path, %2 = the system's
    //: reason
    *error = QCoreApplication::translate("Backups", "the backups folder \"%1\" cannot be made: %2")
                 .arg(where, reason);
    return false;
}

std::vector<Backup> backupsOf(const QString &statePath)
{
    const QString where = folder();
    if (where.isEmpty())
        return {};
    return listed(where, partsOf(QFileInfo(statePath).fileName()), statePath);
}

Copy makeBackup(int fd, const QString &path, Pruning pruning, const QString &format)
{
    return backUp(fd, path, true, pruning, format);
}

void prune(const QString &statePath, const QStringList &keep)
{
    const QString where = folder();
    if (!where.isEmpty())
        ::prune(where, partsOf(QFileInfo(statePath).fileName()), statePath, keep);
}

void rememberOwnReplacement(const QString &path, FileIdentity newFile)
{
    remember(path, newFile);
}

Copy ensureBackup(int fd, const QString &path, const QString &format)
{
    return backUp(fd, path, false, Pruning::Now, format);
}

namespace
{

// Puts bytes into the backups folder under a backup's name for the state at path.
Copy keep(const QString &path, const QByteArray &bytes, const QString &format, bool otherProgram,
          Pruning pruning)
{
    Copy copy;
    QString *error = &copy.error;
    if (!makeFolder(error))
        return copy;
    const QString where = folder();
    const QDateTime made = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    // The save gets the state file's permissions, as a backup does.
    FileStatus state{};
    Contents contents = contentsOf(bytes, where);
    contents.mode = fileSystemCalls().stat(FileSystem::encodeName(path).constData(), &state) == 0
                        ? FileMode(state.st_mode & 0777)
                        : 0600;
    const std::optional<QByteArray> temporary = writeTemporary(where, contents, error);
    if (!temporary)
        return copy;
    const NameParts parts = partsOf(QFileInfo(path).fileName());
    const std::optional<QString> placed = place(where, *temporary, parts, made, otherProgram, error);
    if (!placed)
        return copy;
    writeOrigin(*placed, path, format);
    if (pruning == Pruning::Now)
        ::prune(where, parts, path, {*placed});
    return {Copy::Outcome::Made, *placed, QString()};
}

} // namespace

Copy keepOtherSave(const QString &path, const QByteArray &bytes, const QString &format, Pruning pruning)
{
    return keep(path, bytes, format, true, pruning);
}

QString snapshotPath(const QString &contentName, const QString &checksum)
{
    QString name;
    for (const QChar c : contentName)
        name += c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' ? c : u'_';
    return QDir(folder()).filePath(QStringLiteral("%1-%2.wram").arg(name.left(100), checksum));
}

Copy keepSnapshot(const QString &snapshotPath, const QByteArray &wram, const QString &format)
{
    return keep(snapshotPath, wram, format, false, Pruning::Now);
}

namespace
{

QByteArray overwriteNote(const QString &statePath)
{
    const QByteArray hash =
        QCryptographicHash::hash(FileSystem::encodeName(keyOf(statePath)), QCryptographicHash::Sha256)
            .toHex();
    return FileSystem::encodeName(folder()) + "/.overwriting-" + hash.left(32);
}

} // namespace

bool noteOverwrite(const QString &statePath, const QString &backupPath, QString *error)
{
    if (!makeFolder(error))
        return false;
    const QString where = folder();
    const QByteArray text =
        FileSystem::encodeName(keyOf(statePath)) + '\n' + FileSystem::encodeName(backupPath) + '\n';
    const std::optional<QByteArray> temporary = writeTemporary(where, contentsOf(text, where), error);
    if (!temporary)
        return false;
    if (const int reason = giveName(*temporary, overwriteNote(statePath))) {
        *error = QCoreApplication::translate("Backups", "the copy cannot be given its name \"%1\": %2")
                     .arg(FileSystem::decodeName(overwriteNote(statePath)), systemReason(reason));
        return false;
    }
    if (const int reason = FileSystem::flushFolder(FileSystem::encodeName(where))) {
        *error = QCoreApplication::translate("Backups",
                                             "the backups folder \"%1\" could not be flushed to the disk: %2")
                     .arg(where, systemReason(reason));
        return false;
    }
    return true;
}

void endOverwrite(const QString &statePath)
{
    if (!folder().isEmpty())
        fileSystemCalls().unlink(overwriteNote(statePath).constData());
}

QString cutOffOverwrite(const QString &statePath)
{
    if (folder().isEmpty())
        return QString();
    const QList<QByteArray> lines =
        FileSystem::snapshotOf(overwriteNote(statePath), 64 * 1024).bytes.split('\n');
    if (lines.size() < 2 || lines[0] != FileSystem::encodeName(keyOf(statePath)) || lines[1].isEmpty())
        return QString();
    return FileSystem::decodeName(lines[1]);
}

} // namespace Backups
