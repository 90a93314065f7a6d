#include "GameConnection.h"

#include "ConnectGameDialog.h"
#include "FileActions.h"
#include "RecoveryOffer.h"

#include "Messages.h"
#include "StateDocument.h"

GameConnection::GameConnection(MainWindow window)
    : m_window(std::move(window)), m_document(*m_window.document)
{
}

void GameConnection::connectToRunningGame()
{
    ConnectGameDialog dialog(m_window.parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (connectTo(dialog.target()))
        dialog.remember();
}

bool GameConnection::confirmCartridge(const QString &game)
{
    //: %1 = the game and the device ("test (SD2SNES via SNI)")
    const QString text =
        tr("%1 runs on a cartridge in a real console. A usb2snes server may write only into the cartridge's "
           "copy of work RAM, which the game does not read, and the read back cannot tell: a save may seem "
           "to "
           "hold and change nothing in the game. Connect and allow saving into it anyway?")
            .arg(game);
    using Answer = Messages::Answer;
    return Messages::ask(m_window.parent, QMessageBox::Warning, Messages::Topic::NotConnected, text,
                         {Answer::OpenAnyway, Answer::Cancel}, Answer::Cancel) == Answer::OpenAnyway;
}

bool GameConnection::connectTo(const LiveConnection::Target &target)
{
    // Connecting replaces the values of every window, as a load does.
    FileActions &files = *m_window.files;
    if (!files.settleUnsavedValues())
        return false;
    QString error;
    std::unique_ptr<LiveGame> game;
    if (std::unique_ptr<GameMemory> port = LiveConnection::open(target, &error)) {
        const bool cartridge = LiveConnection::isCartridge(*port);
        game = LiveGame::connect(std::move(port), &error);
        // A cartridge's copy of work RAM may be all a write changes: the player says so first.
        if (game && cartridge && !confirmCartridge(game->path()))
            return false;
    }
    const std::vector<FieldAt> fields = FileActions::loadFields();
    const std::optional<std::vector<int>> values = game ? game->read(fields) : std::nullopt;
    if (game && !values)
        error = game->errorString();
    if (!values) {
        Messages::warning(m_window.parent, Messages::Topic::NotConnected, error);
        return false;
    }
    const std::span<const int> all(*values);
    if (!files.confirmUnusualValues(game->path(), all))
        return false;
    m_window.recovery->forgetKeptValues();
    m_document.openGame(std::move(game), fields, all);
    files.forgetChosenFile();
    m_window.showOpenedState(all);
    //: The status bar once connected; %1 is what runs ("RetroArch, running test (CRC-32 48f51227)")
    m_window.showNotice(tr("Connected: %1.").arg(m_document.formatName()));
    return true;
}

// Every window shows the game's values again, after the usual question about unsaved ones.
void GameConnection::readFromGame()
{
    if (!m_document.isLive() || !m_window.files->settleUnsavedValues() || !m_window.showStoredValuesAgain())
        return;
    //: The status bar after File, Read from Game; %1 is the game's name ("test (RetroArch)")
    m_window.showNotice(tr("Every window shows the values of %1 again.").arg(m_document.path()));
}

void GameConnection::disconnect()
{
    if (!m_document.isLive() || !m_window.files->settleUnsavedValues())
        return;
    const QString name = m_document.path();
    m_window.closeState();
    //: The status bar after File, Disconnect; %1 is the game's name ("test (RetroArch)")
    m_window.showNotice(tr("Disconnected from %1.").arg(name));
}
