#pragma once

#include "SaveStateFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// Copies of state files as they were before this program first wrote into them
// during a run. They live in the user's own data folder, one file a backup, named
// after the state file and the time the copy was made; the newest KeptPerName per
// state file name are kept.
namespace Backups
{

constexpr int KeptPerName = 20;

// The folder that holds the backups (it may not exist yet).
QString folder();

// One backup of a state file, as its name tells.
struct Backup {
    QString path;              // absolute
    QDateTime made;            // UTC, to the second
    int sequence = 0;          // 1, 2, ... among the backups of one name made in one second
    bool otherProgram = false; // another program's save that a save of this program displaced
    qint64 size = 0;
};

// The backups of the state file named statePath (only its file name matters), newest
// first, found by parsing the names in folder() exactly.
std::vector<Backup> backupsOf(const QString &statePath);

// Always makes a new backup of the file open on fd, named path (before a restore, say).
// Returns its path, or nullopt with the reason in *error.
std::optional<QString> makeBackup(int fd, const QString &path, QString *error);

// The program's own save put newFile at path in place of a file already backed up
// during this run: it needs no backup of its own.
void rememberOwnReplacement(const QString &path, FileIdentity newFile);

// Makes the backup of the file open on fd, named path, unless this run already made
// one of that file at that path. Returns the backup's path, an empty text when none was needed, or
// nullopt with the reason in *error when the copy could not be made whole.
std::optional<QString> ensureBackup(int fd, const QString &path, QString *error);

// Keeps bytes, a save of the state file at path that another program made while this
// program saved it and that this program's save displaced, in the backups folder,
// named after the state file, the time and "other-program". Returns its path, or nullopt
// with the reason in *error.
std::optional<QString> keepOtherSave(const QString &path, const QByteArray &bytes, QString *error);

} // namespace Backups
