#pragma once

#include <QCoreApplication>
#include <QFrame>

#include <functional>

class FileChooser;
class QFileSystemWatcher;
class QLabel;
class StateDocument;

// The bar above the character tabs that says when another program (the emulator, say)
// changed, deleted or replaced the open state file after this program last read or wrote
// it, until the program reads or writes it again. Its Reload reads the file again, as
// File, Load does; Dismiss hides it.
//
// Its texts are the main window's: they keep the translation context "MainForm".
class FileWatchBar final : public QFrame
{
    Q_DECLARE_TR_FUNCTIONS(MainForm)

public:
    // The file watched is the one chooser names last, as the document last read or wrote
    // it; reload is what Reload does.
    FileWatchBar(const StateDocument &document, const FileChooser &chooser, std::function<void()> reload,
                 QWidget *parent);

    // Watches the state file now open (none while a running game is) and hides the bar.
    void watchCurrentFile();

private:
    void onFileChangedOnDisk();
    void showNotice(const QString &text);

    const StateDocument &m_document;
    const FileChooser &m_chooser;
    QLabel *m_lblFileNotice = nullptr;
    QFileSystemWatcher *m_watcher = nullptr;
};
