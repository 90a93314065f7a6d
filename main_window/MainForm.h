#pragma once

#include "LiveConnection.h"

#include "CharacterView.h"
#include "FileChooser.h"
#include "History.h"
#include "Recovery.h"
#include "RecoveryOffer.h"
#include "SideEditors.h"
#include "StateDocument.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <span>

class AboutBox;
class FileActions;
class FileWatchBar;
class GameConnection;
class HelpWindow;
class MainMenus;
class MainStatusBar;
struct MenuItem;
class RestoreBackupWindow;
class SideEditor;
class UnsavedChangesWindow;

// The program's main window: the menus, the character tabs and the fifteen statistic
// boxes of the selected character. It is the shell that holds its parts together, each
// a class of its own: the menus (MainMenus, from the table MenuItems), the character view
// (CharacterView), the file actions (FileActions), the live session (GameConnection),
// the bar that says the file changed on disk (FileWatchBar) and the status bar
// (MainStatusBar). Here are what concerns every window at once: opening and closing a
// state, the windows beside this one, the title, the recovery of kept values.
class MainForm final : public QMainWindow, public HistoryView
{
    Q_OBJECT
public:
    static constexpr int EditorCount = int(SideEditors.size());
    // The windows opened beside this one, in one cascade (Places::besideMainWindow): the
    // side editors, the backups, the unsaved changes and the help.
    static constexpr int SideWindowCount = EditorCount + 3;

    explicit MainForm(QWidget *parent = nullptr);
    ~MainForm() override;

    const FileChooser &fileChooser() const { return m_fileChooser; }
    // The open state every window reads and saves through.
    StateDocument &document() { return m_document; }
    const CharacterTable &characterTable() const { return m_view->table(); }
    bool allowStore() const { return m_view->allowStore(); }

    // Reads the seven character blocks of path into the table and shows character 1.
    // On a file that cannot serve, shows the message and changes nothing.
    bool readCharacters(const QString &path);

    // True while the character table holds values the user changed and did not save, or
    // a statistic box holds text that stands for no value and so was never stored.
    bool hasUnsavedValues() const;

    // Copies one statistic box, chosen by its field key, into the record of character
    // characterNumber (1 to 7).
    void storeStatistic(quint8 characterNumber, const QString &fieldKey);

    // Loads path as File, Load does once the file is chosen: the same checks, questions
    // and messages. The command line and File, Open Recent open files this way.
    void openFile(const QString &path);

    // Makes the running game the target reaches the open state, as File, Connect to a
    // Running Game does once the target is given: the same questions, the windows filled
    // as at a load. True once connected.
    bool connectToGame(const LiveConnection::Target &target);
    // The game RetroArch runs at host:port.
    bool connectToGame(const QString &host, quint16 port);

    // The values every window's Save would write now (the main window's and each open
    // side editor's) into the open state; empty when there are none.
    Recovery::Record unsavedRecord() const;
    // Keeps those values in this copy's recovery file of the open state, on disk, before
    // the program is ended. True when they are kept or there are none; else *error says why.
    bool keepUnsavedValues(QString *error);
    // Offers the values that recovery files kept when copies of the program last ended,
    // one file at a time, but those the load of this run offered already.
    void offerRecoveredValues();
    // Puts kept values into the windows that hold them as unsaved values, each a step of
    // the history; writes nothing. Returns how many it put.
    size_t putIntoWindows(const Recovery::Record &values);

    // File, Save All: every window's unsaved values in one pass over the file (one
    // question if another program changed them, one backup, one note). True when the
    // file holds every value the windows show.
    bool saveAll();
    // Shows a step of the history in the named statistic box of character context's tab.
    void showChange(const QString &control, int context, const QVariant &state) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Follows the side editors' marks of unsaved values into this window's title.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The places of the windows opened beside this one, in their cascade: the side
    // editors' (by kind), then these.
    static constexpr int RestoreWindowPlace = EditorCount;
    static constexpr int UnsavedWindowPlace = EditorCount + 1;
    static constexpr int HelpWindowPlace = EditorCount + 2;

    void createMenus();
    void createCentralWidget();
    void createFileActions();
    void createGameConnection();
    void setFileDependentEnabled(bool enabled);
    bool showStoredValuesAgain();
    // What every window shows of a newly opened state (a file, or a running game).
    void showOpenedState(std::span<const int> all);
    // Closes the open state: the side editors and the restore window close with it.
    void closeState();
    // The title's mark: set while any window holds unsaved values.
    void updateModified();
    // Shows what happened in the status bar; backupPath names the backup a save made.
    void showNotice(const QString &text, const QString &backupPath = QString());
    void updateTitle();
    void showRestoreWindow();
    // Every window shows what the file holds now; false (with the message shown) when
    // it cannot be read.
    bool readEveryWindowAgain();
    void showUnsavedChanges();
    // Shows the box or list that shows field in the window named by its objectName.
    void goToValue(const QString &window, const FieldAt &field);
    // The names of the windows that hold unsaved values, as the questions name them.
    QStringList windowsWithUnsavedValues() const;
    // After a save, the history marks the point where nothing is unsaved.
    void markSavedIfNothingUnsaved();
    // The status bar, the file watch bar and the title follow the open state.
    void showStateFile(const QString &format);
    SideEditor *showSideEditor(int kind);
    QPoint sideWindowPlace(const QWidget *window, int place) const;
    void showAbout();
    void showHelp();

    FileChooser m_fileChooser;
    StateDocument m_document;

    // The menus, built from MenuItems.
    static const MenuItem MenuItems[];
    std::unique_ptr<MainMenus> m_menus;
    // The character tabs and the fifteen boxes.
    CharacterView *m_view = nullptr;
    // Load, Save, Save All, Revert, Reload, and restoring when a load is refused.
    std::unique_ptr<FileActions> m_files;
    // Connect to a Running Game, Read from Game, Disconnect.
    std::unique_ptr<GameConnection> m_game;

    std::array<QPointer<SideEditor>, EditorCount> m_editors;
    QPointer<AboutBox> m_aboutBox;
    QPointer<HelpWindow> m_helpWindow;
    QPointer<RestoreBackupWindow> m_restoreWindow;
    QPointer<UnsavedChangesWindow> m_unsavedWindow;

    // What the last action did, and which emulator's state is open. The title names the file.
    std::unique_ptr<MainStatusBar> m_status;
    // The bar above the tabs that says when another program wrote the file.
    FileWatchBar *m_watchBar = nullptr;

    // Values kept when the program was ended, and the offer of them.
    RecoveryOffer m_recovery;
};
