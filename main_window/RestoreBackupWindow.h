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

// File, Restore from Backup: the backups of the open state (or of a state whose load was
// refused), newest first, and for the chosen one the values that differ from the file as
// it is now. Restore backs the file up as it is, then puts the backup's bytes back; every
// window then reads the state again. While a running game is open, the list holds the
// snapshots of that game's work RAM, and Restore writes back only the values the program
// edits. A backup is read only when its row is shown or chosen, so that a folder of
// thousands of backups opens at once.
class RestoreBackupWindow final : public QWidget
{
    Q_OBJECT
public:
    // beforeRestore runs first on Restore (the unsaved values question); false cancels.
    RestoreBackupWindow(StateDocument &document, std::function<bool()> beforeRestore, QWidget *parent);

    // Lists the backups of the state again and chooses the newest. The state is the open
    // one, or statePath when it is given (a state whose load was refused).
    void refresh();
    void setStatePath(const QString &statePath, const QString &stateEntry = {});
    QString statePath() const;
    // The state within a file of several, as for statePath().
    QString stateEntry() const;
    // Whether that state is the one every window shows.
    bool isOpenState() const;

signals:
    // The chosen backup is back in the file: every window must read it again.
    void restored();
    // The chosen backup is back in the file at path, which is not the open state's: it
    // can be loaded now.
    void restoredElsewhere(const QString &path);
    // A short note for the status bar.
    // What the restore did, and the backup of the file as it was before it.
    void notice(const QString &text, const QString &backupPath);

private:
    struct Listed {
        Backups::Backup backup;
        std::optional<std::vector<int>> values; // nullopt when the backup cannot be read
        QString format;                         // or why it cannot be read
        QString formatName;                     // the backup's format alone
        QString error;                          // why it cannot be read
        bool read = false;
    };
    void readListed(size_t row);
    void readMore();
    void showDifferences();
    std::optional<std::vector<int>> readStateNow(QString *problem);
    QString differencesCaption(size_t count) const;
    void restoreChosen();
    bool confirmRestore(const Listed &listed);
    bool confirmOtherFormat(const Listed &listed);
    Listed *chosen();
    // Whether the list holds the snapshots of the running game that is open.
    bool listsSnapshots() const;

    StateDocument &m_document;
    std::function<bool()> m_beforeRestore;
    std::vector<Listed> m_listed;
    size_t m_readUpTo = 0; // the rows below are read bit by bit while the window is idle
    QString m_statePath;
    QString m_stateEntry;
    QLabel *m_lblState = nullptr;
    QLabel *m_lblBackupsFolder = nullptr;
    QTreeWidget *m_lstBackups = nullptr;
    QLabel *m_lblDifferences = nullptr;
    QLabel *m_lblRestoreHint = nullptr;
    QTreeWidget *m_lstDifferences = nullptr;
    // How many values lstDifferences shows as changed by a restore of the chosen backup;
    // nullopt when the file as it is now could not be read to compare.
    std::optional<size_t> m_differencesShown;
    QPushButton *m_cmdRestore = nullptr;
};
