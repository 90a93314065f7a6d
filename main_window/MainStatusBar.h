#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>

class FileChooser;
class QLabel;
class QMainWindow;
class QToolButton;
class StateDocument;

// What the main window's status bar shows: what the last action did, shortened to the
// room it has with the whole text in its tooltip and said to a screen reader; after a
// save that made a backup, Show Backup; and on its right which emulator's state is open,
// or that the running game stopped answering.
//
// Its texts are the main window's: they keep the translation context "MainForm".
class MainStatusBar final
{
    Q_DECLARE_TR_FUNCTIONS(MainForm)

public:
    // Fills window's status bar; showBackup is what Show Backup does.
    MainStatusBar(QMainWindow &window, const StateDocument &document, const FileChooser &chooser,
                  std::function<void()> showBackup);
    MainStatusBar(const MainStatusBar &) = delete;
    MainStatusBar &operator=(const MainStatusBar &) = delete;
    ~MainStatusBar();

    // Shows what happened; backupPath names the backup a save made.
    void showNotice(const QString &text, const QString &backupPath = QString());
    // Names the open state's format ("Snes9x state, compressed"), none with nothing open;
    // its tooltip names the file.
    void showFormat(const QString &format);

private:
    // A running game that stopped answering is named as lost.
    void showConnection();

    QMainWindow &m_window;
    const StateDocument &m_document;
    const FileChooser &m_chooser;
    class NoticeLabel;
    NoticeLabel *m_lblStatusMessage = nullptr;
    QToolButton *m_cmdShowBackup = nullptr;
    QLabel *m_lblFileFormat = nullptr;
    QString m_fileFormat;
    QMetaObject::Connection m_followsConnection;
};
