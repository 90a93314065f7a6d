#include "Places.h"

#include <algorithm>

#include <QEvent>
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

// Saves the window's geometry whenever it is hidden: closing it, or ending the program
// by closing the main window, hides it.
class GeometryKeeper final : public QObject
{
public:
    explicit GeometryKeeper(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide)
            QSettings().setValue(geometryKey(m_window), m_window->saveGeometry());
        return false;
    }

private:
    QWidget *m_window;
};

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
    const int later = count - 1 - index;
    const int lowest = area.y() + area.height() - outer.height() - cascade * later;
    const int top = std::max(area.y(), std::min(mainFrame.top() + cascade * index, lowest));
    // The cascade's widest reach, so that every window of the cascade fits on the side chosen.
    const int reach = outer.width() + cascade * (count - 1);
    const int right = mainFrame.right() + 1 + gap;
    if (right + reach <= area.x() + area.width())
        return {right + cascade * index, top};
    const int left = mainFrame.left() - gap;
    if (left - reach >= area.x())
        return {left - outer.width() - cascade * index, top};
    const int rightmost = area.x() + area.width() - outer.width() - cascade * later;
    return {std::max(area.x(), std::min(right + cascade * index, rightmost)), top};
}

} // namespace Places
