#pragma once

#include <QMenu>

// File, Open Recent: the state files opened last, the latest first, and "Clear". A
// file that no longer exists is taken off the list when chosen, with a message.
class RecentFilesMenu final : public QMenu
{
    Q_OBJECT
public:
    explicit RecentFilesMenu(QWidget *parent);

    // Puts path first on the list.
    void add(const QString &path);
    // Shows the list as the settings hold it now.
    void refresh();

signals:
    void fileChosen(const QString &path);

private:
    void choose(const QString &path);
};
