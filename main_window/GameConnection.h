#pragma once

#include "LiveConnection.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <span>

class FileActions;
class QWidget;
class RecoveryOffer;
class StateDocument;

// The main window's live session: File, Connect to a Running Game makes a game that an
// emulator runs (or a console, through a usb2snes server) the open state, Read from Game
// shows its values again, and Disconnect ends the session. Connecting replaces every
// window's values as a load does, with the same questions first.
//
// Its texts are the main window's: they keep the translation context "MainForm".
class GameConnection final
{
    Q_DECLARE_TR_FUNCTIONS(MainForm)

public:
    // What the game connection needs of the main window: the parent of its questions and
    // messages, its parts, and what it does for every window.
    struct MainWindow {
        QWidget *parent = nullptr;
        StateDocument *document = nullptr;
        FileActions *files = nullptr;
        RecoveryOffer *recovery = nullptr;
        // What every window shows of a newly opened state; all holds loadFields()' values.
        std::function<void(std::span<const int> all)> showOpenedState;
        // Every window reads the open state again and forgets its history; false (with the
        // message shown) when it cannot be read.
        std::function<bool()> showStoredValuesAgain;
        // Closes the open state: the side editors and the restore window close, and the
        // main window shows that nothing is open.
        std::function<void()> closeState;
        std::function<void(const QString &text)> showNotice;
    };
    explicit GameConnection(MainWindow window);

    // File, Connect to a Running Game: asks where the game runs, then connects.
    void connectToRunningGame();
    // Makes the running game target reaches the open state: the same questions, the
    // windows filled as at a load. True once connected.
    bool connectTo(const LiveConnection::Target &target);
    // File, Read from Game.
    void readFromGame();
    // File, Disconnect.
    void disconnect();

private:
    // Whether the player lets the program write into a game on a cartridge; game names it.
    bool confirmCartridge(const QString &game);

    MainWindow m_window;
    StateDocument &m_document;
};
