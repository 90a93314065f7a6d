/*
 * Keeps a submenu in step with the paths stored in the settings. Each change goes to Places first,
 * then refresh() rebuilds every item from there. Choosing a file that exists only emits
 * fileChosen, and whoever is connected acts on it.
 */
#include "RecentFilesMenu.h"

#include "Messages.h"
#include "Places.h"

#include <QDir>
#include <QFileInfo>

RecentFilesMenu::RecentFilesMenu(QWidget *parent) : QMenu(tr("Open &Recent"), parent)
{
    setObjectName(QStringLiteral("mnuOpenRecent"));
    menuAction()->setObjectName(QStringLiteral("mnuOpenRecent"));
    // Another window of the program may have changed the list since.
    connect(this, &QMenu::aboutToShow, this, &RecentFilesMenu::refresh);
    // Sets the enabled state from the start: a disabled submenu cannot be opened, so aboutToShow
    // would not come to enable it.
    refresh();
}

void RecentFilesMenu::add(const QString &path)
{
    Places::addRecentFile(path);
    refresh();
}

void RecentFilesMenu::refresh()
{
    // An item may be refreshing the list from its own trigger: delete it afterwards.
    for (QAction *action : actions()) {
        removeAction(action);
        // Until it is deleted the old action stays a child of the menu, where a search by name
        // could find it instead of its successor.
        action->setObjectName(QString());
        // choose() still reads its path, held by this action's connection, after refresh()
        // returns.
        action->deleteLater();
    }
    const QStringList files = Places::recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString caption = QDir::toNativeSeparators(path);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The caption goes in last, so a "%1" within a path stays as it is; "R&D.sav" in first
        // place ends as "&1 R&&D.sav".
        QAction *action = addAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(caption) : caption);
        action->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i));
        connect(action, &QAction::triggered, this, [this, path] { choose(path); });
    }
    addSeparator();
    QAction *clearList = addAction(tr("&Clear"));
    clearList->setObjectName(QStringLiteral("mnuClearRecent"));
    clearList->setEnabled(!files.isEmpty());
    connect(clearList, &QAction::triggered, this, [this] {
        Places::clearRecentFiles();
        refresh();
    });
    menuAction()->setEnabled(!files.isEmpty());
}

void RecentFilesMenu::choose(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        Places::removeRecentFile(path);
        refresh();
        //: %1 is the path of a state file.
        Messages::information(parentWidget(), Messages::Topic::RecentFile,
                              tr("\"%1\" no longer exists; it was taken off the recent files.")
                                  .arg(QDir::toNativeSeparators(path)));
        return;
    }
    emit fileChosen(path);
}
