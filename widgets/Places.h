#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The places the program remembers between runs, in the user's settings: the state
// files opened last, the folder the file dialog opens in, and where each window was.
namespace Places
{

constexpr qsizetype RecentCount = 8;

// The files opened last, the latest first; at most RecentCount.
QStringList recentFiles();
// Puts path first, once, and drops the oldest beyond RecentCount.
void addRecentFile(const QString &path);
void removeRecentFile(const QString &path);
void clearRecentFiles();

// The folder of the file opened last; empty before the first.
QString lastFolder();
void setLastFolder(const QString &folder);

// Gives window the place and size it had when it was last hidden, if any, and
// remembers them each time it is hidden again. The window's objectName is the key.
void rememberGeometry(QWidget *window);

} // namespace Places
