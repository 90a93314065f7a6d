#pragma once

#include "FileSystem.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Copies of state files as they were before this program first wrote into them
// during a run. They live in the user's own data folder, one file a backup, named
// after the state file, the time the copy was made in UTC and a sequence number:
//
//     <state's base name>-<yyyyMMdd>T<HHmmss>Z-<sequence>[-other-program].<state's suffix>
//
// for example demo-20261213T063400Z-001.zs1 for demo.zs1. The sequence has three
// digits, 001 first, and counts the backups of one state name made within one second.
// A name longer than the file system allows (255 bytes) keeps the start of the base
// name, cut at a character boundary, followed by "~" and eight hex digits of the
// SHA-256 of the state's whole file name.
//
// The backups of a state are found by parsing the names in the folder exactly; the
// newest KeptPerName per state file name (plain backups and kept saves of other
// programs together, by the time and sequence their names give) are kept. Every
// system call goes through fileSystemCalls(). A backup is written under a temporary
// name that no backup's name can be, flushed, and then given its name without
// replacing anything: no file that carries a backup's name is ever incomplete.
namespace Backups
{

constexpr int KeptPerName = 20;

// The folder that holds the backups (it may not exist yet).
QString folder();

// Makes the backups folder (and any missing folder above it) readable by its owner
// only, when it does not exist yet. false with the reason in *error when it cannot.
bool makeFolder(QString *error);

// One backup of a state file, as its name tells.
struct Backup {
    QString path;              // absolute
    QDateTime made;            // UTC, to the second
    int sequence = 0;          // 1, 2, ... among the backups of one name made in one second
    bool otherProgram = false; // another program's save that a save of this program displaced
    qint64 size = 0;
    // The state file the backup was made of, absolute, as the note beside the backup
    // records it (with the format it had then); empty for a backup without a note (made
    // by an earlier version of the program, or copied in by hand).
    QString recordedState;
};

// The backups of the state file named statePath, newest first, found by parsing the
// names in folder() exactly. Each backup has a note beside it, a hidden file
// ".<backup's name>.origin", that records the state file's absolute path and format: a
// backup whose note names another state file (of the same name, in another folder) is
// not one of this state's. Backups without a note are.
std::vector<Backup> backupsOf(const QString &statePath);

// What asking for a copy in the backups folder came to.
struct Copy {
    enum class Outcome {
        Made,      // path names the new copy
        NotNeeded, // this run backed up that file at that path already
        Failed,    // error says why, as a clause ("the backups folder "x" cannot be made: ...")
    };
    Outcome outcome = Outcome::Failed;
    QString path;
    QString error;
};

// Whether making a backup removes the oldest beyond the number kept at once, or leaves
// that to prune() (a restore prunes only once it has put its backup in place).
enum class Pruning { Now, Later };

// Always makes a new backup of the file open on fd, named path (before a restore, say).
Copy makeBackup(int fd, const QString &path, Pruning pruning = Pruning::Now,
                const QString &format = QString());

// Removes the oldest backups of the state file at statePath beyond the number kept,
// never one of keep (full paths; the first is the newest made). Nothing goes when a
// backup is named later than keep's first: the clock went back since it was made.
void prune(const QString &statePath, const QStringList &keep);

// The program's own save put newFile at path in place of a file already backed up
// during this run: it needs no backup of its own.
void rememberOwnReplacement(const QString &path, FileIdentity newFile);

// Makes the backup of the file open on fd, named path, unless this run already made
// one of that file at that path (NotNeeded).
Copy ensureBackup(int fd, const QString &path, const QString &format = QString());

// Keeps bytes, a save of the state file at path that another program made while this
// program saved it and that this program's save displaced, in the backups folder,
// named like a backup with "-other-program" before the suffix. A restore keeps them with
// Pruning::Later: it prunes once, when it has held.
Copy keepOtherSave(const QString &path, const QByteArray &bytes, const QString &format = QString(),
                   Pruning pruning = Pruning::Now);

// A running game has no file: the copy of its work RAM that a save makes before its
// first write into it is a snapshot, kept under a name made of the content's name and
// checksum ("test-48f51227.wram" in the backups folder, which no file takes), so that
// backupsOf() of that name lists the snapshots of that content.
QString snapshotPath(const QString &contentName, const QString &checksum);
Copy keepSnapshot(const QString &snapshotPath, const QByteArray &wram, const QString &format);

// A save that writes a packed state's new contents over the file in place (a file with
// several names keeps its inode) leaves it neither old nor new if the program is ended
// between its first write and its last. Before the first write the save notes, in the
// backups folder, which backup holds the file as it was; the note goes once the file is
// whole and flushed again. false with the reason (a clause) in *error when the note
// cannot be made.
bool noteOverwrite(const QString &statePath, const QString &backupPath, QString *error);
void endOverwrite(const QString &statePath);
// The backup that a cut-off overwrite of the state file at statePath noted, or empty.
QString cutOffOverwrite(const QString &statePath);

} // namespace Backups
