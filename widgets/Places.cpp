#include "Places.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

namespace
{

const QString RecentKey = QStringLiteral("places/recentFiles");
const QString FolderKey = QStringLiteral("places/lastFolder");

QString geometryKey(const QWidget *window)
{
    return QStringLiteral("geometry/%1").arg(window->objectName());
}

// Saves the window's geometry whenever it is hidden (closing it, or ending the program
// by closing the main window, hides it), and keeps it on the screen whenever it is shown.
class GeometryKeeper final : public QObject
{
public:
    explicit GeometryKeeper(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Hide)
            QSettings().setValue(geometryKey(m_window), m_window->saveGeometry());
        // A place remembered on another screen, or a window grown since (another
        // language, a larger font), would reach off the screen.
        else if (event->type() == QEvent::Show)
            Places::keepOnScreen(m_window);
        return false;
    }

private:
    QWidget *m_window;
};

// The title bar and borders the desktop put around window; none before it is shown.
QMargins frameAround(const QWidget *window)
{
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Where along one side of the screen a window of length covers the least of the main
// window's [from, to): the first of the candidates that covers least, each kept within
// [low, high].
int leastCovering(std::initializer_list<int> candidates, int length, int from, int to, int low, int high)
{
    int best = low;
    int covered = std::numeric_limits<int>::max();
    for (int candidate : candidates) {
        const int start = std::clamp(candidate, low, std::max(low, high));
        const int covers = std::max(0, std::min(start + length, to) - std::max(start, from));
        if (covers < covered) {
            best = start;
            covered = covers;
        }
    }
    return best;
}

// The direction of the cascade along one side of the screen from a window at start:
// away from the main window's middle where the cascade's reach has room, else towards it.
int cascadeStep(int start, int length, int middle, int low, int high, int reach)
{
    const int away = start + length / 2 >= middle ? 1 : -1;
    const int last = start + away * reach;
    return last >= low && last <= high ? away : -away;
}

} // namespace

namespace Places
{

QStringList recentFiles()
{
    QStringList files = QSettings().value(RecentKey).toStringList();
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, RecentCount);
}

void addRecentFile(const QString &path)
{
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    QSettings().setValue(RecentKey, files.mid(0, RecentCount));
}

void removeRecentFile(const QString &path)
{
    QStringList files = recentFiles();
    files.removeAll(path);
    QSettings().setValue(RecentKey, files);
}

void clearRecentFiles()
{
    QSettings().remove(RecentKey);
}

QString lastFolder()
{
    return QSettings().value(FolderKey).toString();
}

void setLastFolder(const QString &folder)
{
    QSettings().setValue(FolderKey, folder);
}

void rememberGeometry(QWidget *window)
{
    const QByteArray saved = QSettings().value(geometryKey(window)).toByteArray();
    if (!saved.isEmpty())
        window->restoreGeometry(saved);
    window->installEventFilter(new GeometryKeeper(window));
}

void resizeWithinScreen(QWidget *window, const QSize &preferred)
{
    // The title bar and borders the desktop adds around the window.
    constexpr QSize FrameRoom(8, 40);
    QSize size = preferred;
    if (const QScreen *screen = window->screen()) {
        const QSize room = screen->availableGeometry().size() - FrameRoom;
        size = size.boundedTo(room);
        // A window shorter than it would like scrolls what it holds: the scroll bar takes
        // its own width, not the width of what it scrolls.
        if (size.height() < preferred.height())
            size.setWidth(std::min(
                preferred.width() + window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window),
                room.width()));
    }
    window->resize(size.expandedTo(window->minimumSizeHint()));
}

QPoint besideMainWindow(const QRect &mainFrame, const QSize &outer, const QRect &area, int index, int count,
                        int cascade, int gap)
{
    const int areaRight = area.x() + area.width();
    const int areaBottom = area.y() + area.height();
    const int later = count - 1 - index;
    const int lowest = areaBottom - outer.height() - cascade * later;
    const int top = std::max(area.y(), std::min(mainFrame.top() + cascade * index, lowest));
    // The cascade's widest reach, so that every window of the cascade fits on the side chosen.
    const int reach = outer.width() + cascade * (count - 1);
    const int right = mainFrame.right() + 1 + gap;
    if (right >= area.x() && right + reach <= areaRight)
        return {right + cascade * index, top};
    const int left = mainFrame.left() - gap;
    if (left - reach >= area.x() && left <= areaRight)
        return {left - outer.width() - cascade * index, top};

    // Neither side has room: the first window goes where it covers the least of the main
    // window, and each later one a step further along, away from the main window where
    // the whole cascade has room that way, else towards its middle.
    const int highestX = std::max(area.x(), areaRight - outer.width());
    const int highestY = std::max(area.y(), areaBottom - outer.height());
    const int x = leastCovering({right, left - outer.width(), highestX, area.x()}, outer.width(),
                                mainFrame.left(), mainFrame.right() + 1, area.x(), highestX);
    const int y = leastCovering({mainFrame.top(), mainFrame.bottom() + 1 + gap,
                                 mainFrame.top() - gap - outer.height(), highestY, area.y()},
                                outer.height(), mainFrame.top(), mainFrame.bottom() + 1, area.y(), highestY);
    const int stepX =
        cascadeStep(x, outer.width(), mainFrame.center().x(), area.x(), highestX, cascade * (count - 1));
    const int stepY =
        cascadeStep(y, outer.height(), mainFrame.center().y(), area.y(), highestY, cascade * (count - 1));
    return {std::clamp(x + stepX * cascade * index, area.x(), highestX),
            std::clamp(y + stepY * cascade * index, area.y(), highestY)};
}

void keepOnScreen(QWidget *window)
{
    QMargins frame = frameAround(window);
    // Before the desktop has framed it, the main window's frame stands for its own.
    if (frame.isNull() && window->parentWidget())
        frame = frameAround(window->parentWidget()->window());
    const QScreen *screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize room = area.size().shrunkBy(frame);
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    const QRect outer = window->geometry().marginsAdded(frame);
    const QPoint inside(
        std::clamp(outer.x(), area.x(), std::max(area.x(), area.x() + area.width() - outer.width())),
        std::clamp(outer.y(), area.y(), std::max(area.y(), area.y() + area.height() - outer.height())));
    if (inside != outer.topLeft())
        window->move(window->pos() + (inside - outer.topLeft()));
}

} // namespace Places
