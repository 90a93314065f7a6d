#pragma once

#include "SaveFlow.h"
#include "SideEditors.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <span>
#include <vector>

class CharacterView;
class FileChooser;
class MainMenus;
class QUrl;
class QWidget;
class RecoveryOffer;
class SaveBatch;
class SideEditor;
class StateDocument;

// What the main window does with state files: File, Load (and the files dropped on the
// window, the recent files and the command line), File, Save of the character
// statistics, Save All of every window, Revert to Saved, Reload from the file watch bar,
// and the offer to put a backup back when a state cannot be opened. Every window is asked
// about its unsaved values here before they are replaced.
//
// Its texts are the main window's: they keep the translation context "MainForm".
class FileActions final
{
    Q_DECLARE_TR_FUNCTIONS(MainForm)

public:
    using Editors = std::array<QPointer<SideEditor>, SideEditors.size()>;
    // What the file actions need of the main window: the parent of their questions and
    // messages, its parts, and what it does for every window.
    struct MainWindow {
        QWidget *parent = nullptr;
        StateDocument *document = nullptr;
        FileChooser *chooser = nullptr;
        CharacterView *view = nullptr;
        const Editors *editors = nullptr; // the side editors, by kind; null where closed
        RecoveryOffer *recovery = nullptr;
        MainMenus *menus = nullptr;
        // What every window shows of a newly opened state; all holds loadFields()' values.
        std::function<void(std::span<const int> all)> showOpenedState;
        // Every window reads the open state again; false (with the message shown) when it
        // cannot be read. The second also forgets the history (Revert to Saved).
        std::function<bool()> readEveryWindowAgain;
        std::function<bool()> showStoredValuesAgain;
        // The names of the windows that hold unsaved values, as the questions name them.
        std::function<QStringList()> windowsWithUnsavedValues;
        // After a save: the history marks the point where nothing is unsaved.
        std::function<void()> markSaved;
        std::function<void(const QString &text, const QString &backupPath)> showNotice;
        std::function<void()> showRestoreWindow;
    };
    explicit FileActions(MainWindow window);

    // Every place a load reads: the character blocks, then the bytes the game's lists bound.
    static std::vector<FieldAt> loadFields();

    // File, Load: asks for the file, then loads it.
    void loadFile();
    // Loads chosen as File, Load does once the file is chosen. entry names the state
    // within a file of several; when it is empty and the file is one, the user chooses
    // first.
    void loadChosenFile(const QString &chosen, const QString &entry = {});
    // A file dropped on the main window is loaded as File, Load does.
    void loadDropped(const QList<QUrl> &urls);
    // Reads the seven character blocks of path into the character view and shows
    // character 1. On a file that cannot serve, shows the message and changes nothing.
    bool readCharacters(const QString &path);
    // Asks whether to open values that the game's lists do not have; true to open.
    // source names the file or game.
    bool confirmUnusualValues(const QString &source, std::span<const int> all);
    // A running game took the place of the file: File, Load and Restore from Backup
    // start from no file.
    void forgetChosenFile();
    // The state the user chose last, even when its load was refused: Restore from Backup
    // serves it.
    const QString &lastChosen() const { return m_lastChosen; }
    const QString &lastChosenEntry() const { return m_lastChosenEntry; }

    // File, Save: the character statistics.
    bool saveFile();
    // File, Save All: every window's unsaved values in one pass over the file (one
    // question if another program changed them, one backup, one note). True when the
    // file holds every value the windows show.
    bool saveAll();
    // Before every window's values are replaced: asks once about unsaved values and
    // saves them when the user says so. True when the values may be replaced.
    bool settleUnsavedValues();
    // File, Revert to Saved.
    void revertToSaved();
    // The file watch bar's Reload: reads the state again as File, Load does.
    void reloadChangedFile();
    // File, Open Backups Folder, and the status bar's Show Backup.
    void openBackupsFolder();

private:
    void offerRestoreAfterRefusal(const QString &chosen, const QString &entry, const QString &refusal);
    // Offers to put back the backup of a save the program was ended in; false when there
    // is no such backup.
    bool offerCutOffBackup(const QString &chosen, const QString &entry, const QString &refusal);
    // The status bar's note when File, Save finds no character statistic changed.
    void sayWhereUnsavedValuesAre();
    // Save All's pass; Cancelled also when a window refused it first (its message named
    // the box), Failed when the file or game did not take the values.
    SaveResult saveEveryWindow();
    // Hands every window's changes to batch, naming each field in names; false when a
    // window refuses its save.
    bool addEveryWindow(SaveBatch &batch, std::vector<NamedField> &names);
    // A loaded file goes first on File, Open Recent, and the file dialog opens in its folder.
    void rememberLoadedFile(const QString &path);
    void showNotice(const QString &text, const QString &backupPath = QString()) const
    {
        m_window.showNotice(text, backupPath);
    }

    MainWindow m_window;
    QWidget *m_parent;
    StateDocument &m_document;
    FileChooser &m_fileChooser;
    CharacterView &m_view;
    RecoveryOffer &m_recovery;
    QString m_lastChosen;
    QString m_lastChosenEntry;
};
