#pragma once

#include "Backups.h"
#include "StateDocument.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

// File, Restore from Backup: the backups of the open state, newest first, and for the
// chosen one the values that differ from the file as it is now. Restore backs the file
// up as it is, then puts the backup's bytes back; every window then reads the state
// again.
class RestoreBackupWindow final : public QWidget
{
    Q_OBJECT
public:
    // beforeRestore runs first on Restore (the unsaved values question); false cancels.
    RestoreBackupWindow(StateDocument &document, std::function<bool()> beforeRestore, QWidget *parent);

    // Lists the open state's backups again and chooses the newest.
    void refresh();

signals:
    // The chosen backup is back in the file: every window must read it again.
    void restored();
    // A short note for the status bar.
    // What the restore did, and the backup of the file as it was before it.
    void notice(const QString &text, const QString &backupPath);

private:
    struct Listed {
        Backups::Backup backup;
        std::optional<std::vector<int>> values; // nullopt when the backup cannot be read
        QString format;                         // or why it cannot be read
    };
    void showDifferences();
    void restoreChosen();
    const Listed *chosen() const;

    StateDocument &m_document;
    std::function<bool()> m_beforeRestore;
    std::vector<Listed> m_listed;
    QLabel *m_lblState = nullptr;
    QLabel *m_lblBackupsFolder = nullptr;
    QTreeWidget *m_lstBackups = nullptr;
    QLabel *m_lblDifferences = nullptr;
    QTreeWidget *m_lstDifferences = nullptr;
    QPushButton *m_cmdRestore = nullptr;
};
