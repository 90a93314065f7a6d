#pragma once

#include "FileSystem.h"
#include "StateFormats.h"
#include "StatePass.h"
#include "TwinFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <span>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <vector>

// The save state on disk, named by its path. Every access is one pass: open the
// existing file, check it, read it, and for a write pass write back only what changes,
// flush, close and check what the file now holds. A pass never follows the path into
// anything but a regular file. errorString() says what went wrong, naming the file.
//
// Field places are offsets of a ZSNES state. A ZSNES state is read and written in
// place: one positioned read of the span that holds the pass's fields, one positioned
// write for each field whose value changes; such a pass never creates, truncates or
// extends the file. The other emulators' states (StateFormats) are packed, so a pass
// reads the whole file with one read and finds the fields in the unpacked work RAM; a
// write pass packs the changed state as the emulator did into a new file beside the
// original that takes its owner, mode and extended attributes, and swaps it in; where
// those cannot be kept (another owner, more than one hard link) it writes the new
// contents over the original in place.
//
// Emulators save by rewriting the file in place or by renaming a new file over it, at
// any moment. A write pass checks the file's stamp just before its first write (or the
// swap) and reads again when it moved; afterwards it reads the file back. Whatever
// another program saved meanwhile is either still in the file or kept in the backups
// folder, and the pass says so.
class SaveStateFile final : public StatePass
{
    Q_DECLARE_TR_FUNCTIONS(SaveStateFile)

public:
    // Every ZSNES save state starts with these bytes.
    static inline const QByteArray &Header = StateFormats::ZsnesHeader;

    // entry names one of the states of a file that holds several (the bsnes program's
    // ".bsz"); every pass reads and writes that one. Empty for any other file.
    explicit SaveStateFile(QString path, QString entry = {});

    // A read pass: the fields' values, or nullopt when the file cannot serve. A file
    // that is short, empty or undecodable and changed within the last second is read
    // again for about half a second (an emulator may be writing it) before it is refused.
    std::optional<std::vector<int>> read(std::span<const FieldAt> fields) override;

    // A write pass. baseline holds the value of every field as the window last read
    // or wrote it; changes are the fields the user changed. The pass reads the fields
    // first: when another program changed any of them since, it writes nothing and
    // answers Conflict, unless overrideOtherChanges is set. Only fields whose value
    // changes are written; before the first write into a file during a run the whole
    // file is copied to the backups folder.
    WriteOutcome write(std::span<const FieldAt> fields, std::span<const int> baseline,
                       std::span<const FieldChange> changes, bool overrideOtherChanges = false) override;

    // Puts the state file at backupPath back in place of this file, whole. The backup
    // must be a state this program reads, with every one of fields in it. The file as
    // it is now is backed up first (whatever it holds), then the backup's bytes take its
    // place the way a packed state's save does: a new file that keeps the file's owner,
    // mode and attributes, swapped in, flushed and read back. Answers Written or Failed.
    WriteOutcome restore(const QString &backupPath, std::span<const FieldAt> fields);
    // Why restore() cannot put a backup at this path, or empty when it can: only a regular
    // file there, or nothing at all (a deleted state, made anew with the backup's mode),
    // is replaced. A symbolic link (a restore never writes into the file a link leads
    // to), a folder, a pipe or a device is refused as it is.
    QString restoreProblem() const;

    // Makes the next write pass answer Conflict, too, when the path no longer leads to
    // this file (another file was renamed over it, or a link planted there).
    void expectIdentity(FileIdentity identity) { m_expected = identity; }
    // The file the last pass opened, or, after a write pass, the file that now holds
    // the state.
    FileIdentity identity() const { return m_stamp.identity; }
    // The stamp of that file as the pass last read or wrote it.
    const FileStamp &stamp() const { return m_stamp; }
    // Whether the last write pass found another file than the one expected.
    bool replaced() const override { return m_replaced; }

    // The fields' values as the last write pass found them in the file, before its
    // changes.
    const std::vector<int> &found() const override { return m_found; }
    // The backup the last write pass made, or empty when it needed none.
    const QString &backupMade() const override { return m_backupMade; }
    // After a pass that wrote: what another program did during it, for the user, or
    // empty when nothing happened beside the pass.
    const QString &note() const override { return m_note; }
    // Where the last write pass kept another program's save that it displaced, or empty.
    const QString &keptOtherSave() const { return m_keptOtherSave; }

    // The format the last pass found, for the user: "Snes9x state, compressed".
    const QString &formatName() const override { return m_formatName; }
    const QString &formatNote() const override { return m_formatNote; }

    const QString &path() const override { return m_path; }
    const QString &entry() const { return m_entry; }
    QString errorString() const override { return m_error; }

    // The smallest file length that holds the header and every field.
    static qint64 requiredLength(std::span<const FieldAt> fields);

private:
    struct Contents;
    struct Opened;
    // How one attempt of a write pass or a restore ended.
    enum class Attempt {
        Written,
        Conflict,
        Failed,
        Moved, // another program wrote the file after it was read: read it again
    };
    static WriteOutcome outcomeOf(Attempt attempt);

    int openChecked(bool forWriting, qint64 *size, FileStamp *stamp);
    QString inexactNameProblem(const QString &inexact) const;
    QString kindProblem(const FileStatus &info) const;
    bool putBackMovedAside() const;
    bool readAt(int fd, qint64 length, QByteArray &bytes, bool *endedEarly = nullptr);
    QString tooShort(qint64 size, qint64 required) const;
    bool load(int fd, qint64 size, std::span<const FieldAt> fields, Contents &contents, bool *aboutContents);
    bool loadPacked(int fd, qint64 size, std::span<const FieldAt> fields, Contents &contents);
    bool openAndLoad(bool forWriting, std::span<const FieldAt> fields, Opened &pass);
    bool unmoved(int fd, const FileStamp &read) const;

    Attempt attemptWrite(std::span<const FieldAt> fields, std::span<const int> baseline,
                         std::span<const FieldChange> changes, bool overrideOtherChanges);
    bool foundOtherChanges(Opened &pass, std::span<const FieldAt> fields, std::span<const int> baseline);
    static std::vector<FieldAt> applyChanges(Opened &pass, std::span<const FieldAt> fields,
                                             std::span<const FieldChange> changes, QByteArray &after);
    bool backUpBeforeWriting(const Opened &pass);

    std::optional<QByteArray> servingBackup(const QString &backupPath, std::span<const FieldAt> fields,
                                            QString *formatName, QString *formatNote);
    Attempt attemptRestore(const QByteArray &bytes, const QString &backupPath, const QString &formatName,
                           const QString &formatNote);
    Attempt restoreWhereNothingIs(const QByteArray &bytes, const QString &backupPath);

    Attempt writeInPlace(Opened &pass, std::span<const FieldAt> fields, const QByteArray &after,
                         std::span<const FieldAt> changed);
    Attempt readBackInPlace(const Opened &pass, std::span<const FieldAt> fields, const QByteArray &after,
                            std::span<const FieldAt> changed);
    QString inPlaceLoss(const FileSystem::Snapshot &seen, const FileIdentity &ours, qint64 length) const;

    QString replacedTarget() const;
    Attempt writeReplacement(Opened &pass, const QByteArray &file);
    Attempt failReplacing(Opened &pass, const QString &message, int error);
    bool fillTwin(Opened &pass, TwinFile &twin, const QByteArray &file);
    Attempt swapTwinIn(Opened &pass, TwinFile &twin, const QByteArray &file, const QString &target);
    Attempt failSwapping(Opened &pass, const TwinFile &twin);
    bool isWholeState(const QByteArray &bytes) const;
    void keepDisplacedSave(const Opened &pass, TwinFile &twin);
    void keepBesideState(TwinFile &twin, bool whole);
    void settleCopy(const TwinFile &twin, const QByteArray &file);
    qint64 otherSaveBefore(const QByteArray &bytes, const QByteArray &file) const;
    Attempt overwriteWhole(Opened &pass, const QByteArray &file);
    Attempt verifyPacked(const QByteArray &file);
    void noteKeptSave();
    bool keepOtherSave(const QByteArray &bytes);
    bool fail(const QString &message);

    QString m_path;
    QString m_entry;
    QString m_error;
    QString m_formatName;
    QString m_formatNote;
    bool m_refusedWhole = false; // the last load refused a whole state for what it is
    QString m_note;
    QString m_keptOtherSave;
    bool m_keptUnfinished = false; // what is kept is another program's save it had not finished
    int m_displacedReadError = 0;  // the errno of a read of what the swap set aside, or 0
    bool m_placedByCopy = false;   // the last replacement went in as a copy (TwinFile::copied)
    int m_openError = 0;           // the errno of the last open that failed
    QStringList m_keptByRestore;   // what a restore put into the backups folder, oldest first
    qint64 m_requiredLength = 0;   // of the pass's fields
    FileStamp m_backedUp;          // the file as a restore last backed it up
    std::vector<int> m_found;
    QString m_backupMade;
    FileStamp m_stamp;
    std::optional<FileIdentity> m_expected;
    bool m_replaced = false;
    bool m_restoring = false;
};

// Decodes one field from the bytes of a pass, which start at file offset 0.
int decodeField(const QByteArray &bytes, const FieldAt &field);
// Encodes a value into the bytes of a pass.
void encodeField(QByteArray &bytes, const FieldAt &field, int value);
