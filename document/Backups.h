#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Copies of state files as they were before this program first wrote into them
// during a run. They live in the user's own data folder, one file a backup, named
// after the state file and the time the copy was made; the newest KeptPerName per
// state file name are kept.
namespace Backups
{

constexpr int KeptPerName = 20;

// The folder that holds the backups (it may not exist yet).
QString folder();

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
