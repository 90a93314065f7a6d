#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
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
// remembers them each time it is hidden again. The window's objectName is the key. Each
// time it is shown it is kept on the screen (keepOnScreen).
void rememberGeometry(QWidget *window);

// Moves window, with its frame, wholly onto the available area of the screen it is on,
// made smaller first where it is larger than that area (never below its minimum). Until
// the desktop has framed it, its main window's frame stands for its own.
void keepOnScreen(QWidget *window);

// Gives window the size it would like, or less where the available area of its screen
// is smaller (a small screen, or one scaled to 200 %), leaving room for the frame; never
// less than the window's own minimum. A window made shorter than it would like gets the
// width of a scroll bar more, for what it then scrolls. A remembered size set later
// takes its place.
void resizeWithinScreen(QWidget *window, const QSize &preferred);

// Where the top left corner of window `index` of `count` windows opened beside a main
// window goes: never over the main window where the screen's available area has room.
// To its right, each window `cascade` pixels further down and right than the one
// before; where that runs off the area, to its left, the cascade mirrored. Where neither
// side has room, the first window goes where it covers the least of the main window
// (above or below it where there is room there), and the cascade leads away from the
// main window where it has room, else towards its middle. Always wholly within the area
// where the window fits it.
// outer is the window's size with its frame.
constexpr int CascadeStep = 24; // the cascade's step, down and across
constexpr int GapBeside = 16;   // between the main window and the first window beside it
QPoint besideMainWindow(const QRect &mainFrame, const QSize &outer, const QRect &area, int index, int count,
                        int cascade = CascadeStep, int gap = GapBeside);

} // namespace Places
