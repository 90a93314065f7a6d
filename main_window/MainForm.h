#pragma once

#include "LiveConnection.h"

#include "CharacterTable.h"
#include "FileChooser.h"
#include "History.h"
#include "Recovery.h"
#include "RecoveryOffer.h"
#include "SaveFlow.h"
#include "SideEditors.h"
#include "StateDocument.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>
#include <utility>

class AboutBox;
class CharacterTabBar;
class HelpWindow;
class LimitedLineEdit;
class QAction;
class QFileSystemWatcher;
class QFrame;
class QLabel;
class QToolButton;
class RecentFilesMenu;
class RestoreBackupWindow;
class SideEditor;
class UnsavedChangesWindow;

// The program's main window: the menus, the character tabs and the fifteen
// statistic boxes of the selected character.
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
    const CharacterTable &characterTable() const { return m_table; }
    bool allowStore() const { return m_allowStore; }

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
    class NoticeLabel;

    void createMenus();
    void createCharacterView();
    void setFileDependentEnabled(bool enabled);
    void loadFile();
    void connectToRunningGame();
    void readFromGame();
    void disconnectFromGame();
    bool showStoredValuesAgain();
    // Asks whether to open values that the game's lists do not have; true to open.
    bool confirmUnusualValues(const QString &source, std::span<const int> all);
    // Whether the player lets the program write into a game on a cartridge; game names it.
    bool confirmCartridge(const QString &game);
    // What every window shows of a newly opened state (a file, or a running game).
    void showOpenedState(std::span<const int> all);
    // entry names the state within a file of several; when it is empty and the file is
    // one, the user chooses first.
    void loadChosenFile(const QString &chosen, const QString &entry = {});
    void offerRestoreAfterRefusal(const QString &chosen, const QString &entry, const QString &refusal);
    void showTable(const CharacterTable &table);
    bool settleUnsavedValues();
    // Save All's pass; Cancelled also when a window refused it first (its message named
    // the box), Failed when the file or game did not take the values.
    SaveResult saveEveryWindow();
    // The title's mark: set while any window holds unsaved values.
    void updateModified();
    // The status bar names a running game that stopped answering as lost.
    void showConnection();
    // Nothing open: the boxes show no number.
    void clearBoxes();
    // Shows what happened in the status bar; backupPath names the backup a save made.
    void showNotice(const QString &text, const QString &backupPath = QString());
    void updateTitle();
    // The first statistic box whose text stands for no value; at a save that finds one
    // nothing is written, the message names it and it takes the focus.
    bool refuseInvalidBox();
    void openBackupsFolder();
    void showRestoreWindow();
    // Every window shows what the file holds now; false (with the message shown) when
    // it cannot be read.
    bool readEveryWindowAgain();
    void revertToSaved();
    void showUnsavedChanges();
    // Shows the box or list that shows field in the window named by its objectName.
    void goToValue(const QString &window, const FieldAt &field);
    // The names of the windows that hold unsaved values, as the questions name them.
    QStringList windowsWithUnsavedValues() const;
    // After a save, the history marks the point where nothing is unsaved.
    void markSavedIfNothingUnsaved();
    void createEditMenu();
    void createCharacterKeys();
    void stepCharacter(int by);
    void watchCurrentFile();
    void onFileChangedOnDisk();
    void showFileChangedBar(const QString &text);
    void reloadChangedFile();
    void followDocument();
    bool saveFile();
    void showSelectedCharacter();
    void fillBoxes(int characterNumber);
    void onStatisticChanged(int field);
    SideEditor *showSideEditor(int kind);
    QPoint sideWindowPlace(const QWidget *window, int place) const;
    void showAbout();
    void showHelp();
    void createRecentFilesMenu(QMenu *mnuFile);
    void rememberLoadedFile(const QString &path);

    FileChooser m_fileChooser;
    StateDocument m_document;
    CharacterTable m_table;
    CharacterTable m_baseline; // the table as it was last read from or written to the file
    bool m_allowStore = false;

    QAction *m_mnuSave = nullptr;
    QAction *m_mnuRestoreBackup = nullptr;
    std::array<QAction *, EditorCount> m_editorActions{};
    QWidget *m_characterPanel = nullptr;
    CharacterTabBar *m_characterTabs = nullptr;
    std::array<QLabel *, Region::CharacterCount> m_characterPictures{};
    std::array<QLabel *, Region::CharacterCount> m_characterNames{};
    std::array<LimitedLineEdit *, CharacterFieldCount> m_boxes{};
    std::array<QString, CharacterFieldCount> m_shownTexts; // each box's text at its last change

    std::array<QPointer<SideEditor>, EditorCount> m_editors;
    QPointer<AboutBox> m_aboutBox;
    QPointer<HelpWindow> m_helpWindow;
    QPointer<RestoreBackupWindow> m_restoreWindow;
    QPointer<UnsavedChangesWindow> m_unsavedWindow;
    QAction *m_mnuSaveAll = nullptr;
    QAction *m_mnuRevert = nullptr;
    QAction *m_mnuReview = nullptr;
    QAction *m_mnuUndo = nullptr;
    QAction *m_mnuRedo = nullptr;
    RecentFilesMenu *m_mnuOpenRecent = nullptr;

    // The status bar says what the last action did, shortened to the room it has with
    // the whole text in its tooltip, and offers the folder of a backup just made; on its
    // right it names which emulator's state is open. The title names the file.
    NoticeLabel *m_lblStatusMessage = nullptr;
    QToolButton *m_cmdShowBackup = nullptr;
    QLabel *m_lblFileFormat = nullptr;
    QString m_fileFormat;
    // The state the user chose last, even when its load was refused: Restore from Backup
    // serves it.
    QString m_lastChosen;
    QString m_lastChosenEntry;
    QAction *m_mnuReadFromGame = nullptr;
    QAction *m_mnuDisconnect = nullptr;
    // A bar above the tabs says when another program (the emulator, say) wrote the file
    // after this program last read or wrote it, until the program reads or writes it.
    QFrame *m_fileChangedBar = nullptr;
    QLabel *m_lblFileNotice = nullptr;
    QFileSystemWatcher *m_watcher = nullptr;
    // With nothing open, a line says how to open a state or a game.
    QLabel *m_lblFirstStep = nullptr;

    // Values kept when the program was ended, and the offer of them.
    RecoveryOffer m_recovery;
};
