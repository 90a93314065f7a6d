#include "MainForm.h"

#include "ArchiveStateChooser.h"
#include "ConnectGameDialog.h"
#include "RetroArchPort.h"

#include "AboutBox.h"
#include "Announcement.h"
#include "Backups.h"
#include "CharacterView.h"
#include "FileWatchBar.h"
#include "HelpWindow.h"
#include "MainMenus.h"
#include "Messages.h"
#include "Places.h"
#include "RecentFilesMenu.h"
#include "RestoreBackupWindow.h"
#include "SaveBatch.h"
#include "SaveFlow.h"
#include "ScrollingPanel.h"
#include "SideEditors.h"
#include "StateValues.h"
#include "UnsavedChangesWindow.h"
#include "UnusualValues.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVersionNumber>
#include <QtMath>

#include <algorithm>
#include <string_view>

namespace
{

// Every place the load reads: the character blocks, then the bytes the game's lists bound.
std::vector<FieldAt> loadFields()
{
    const auto &characters = characterPassFields();
    std::vector<FieldAt> fields(characters.begin(), characters.end());
    const std::vector<FieldAt> &checked = UnusualValues::fields();
    fields.insert(fields.end(), checked.begin(), checked.end());
    return fields;
}

// The line that shows the way in while nothing is open. It asks for no room of its own:
// showing or hiding it never changes the smallest size of the window, so that opening
// a state leaves the window's size alone.
class FirstStepLabel final : public QLabel
{
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override { return {0, 0}; }
};

} // namespace

// A status bar label whose text never runs past the window's edge: it shows as much as
// its width allows, ending in "…", and holds the whole text in its tooltip.
class MainForm::NoticeLabel final : public QLabel
{
public:
    using QLabel::QLabel;

    void setNotice(const QString &text)
    {
        m_notice = text;
        setToolTip(text);
        showElided();
        updateGeometry();
    }

    // The whole text when there is room; the status bar may give less.
    QSize sizeHint() const override
    {
        const QSize hint = QLabel::sizeHint();
        // Rounded up, with a pixel to spare: the elision measures in fractions.
        const int whole =
            qCeil(QFontMetricsF(font()).horizontalAdvance(m_notice)) + 1 + (width() - contentsRect().width());
        return {whole, hint.height()};
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        showElided();
    }

private:
    void showElided() { setText(fontMetrics().elidedText(m_notice, Qt::ElideRight, contentsRect().width())); }

    QString m_notice;
};

MainForm::MainForm(QWidget *parent)
    : QMainWindow(parent),
      m_recovery({this, &m_document,
                  [this](const QString &text, const QString &backup) { showNotice(text, backup); },
                  [this](const QString &path, const QString &entry) { loadChosenFile(path, entry); },
                  [this](const Recovery::Record &values) { return putIntoWindows(values); }})
{
    setObjectName(QStringLiteral("MainForm"));
    createMenus();
    createCharacterView();
    updateTitle();

    // The message takes the room the format leaves it; no message is ever painted over
    // another one.
    m_lblStatusMessage = new NoticeLabel(this);
    m_lblStatusMessage->setObjectName(QStringLiteral("lblStatusMessage"));
    m_lblStatusMessage->setTextFormat(Qt::PlainText);
    m_cmdShowBackup = new QToolButton(this);
    m_cmdShowBackup->setObjectName(QStringLiteral("cmdShowBackup"));
    m_cmdShowBackup->setText(tr("Show &Backup"));
    m_cmdShowBackup->setAutoRaise(true);
    m_cmdShowBackup->hide();
    // Every backup is made in the backups folder.
    connect(m_cmdShowBackup, &QToolButton::clicked, this, &MainForm::openBackupsFolder);
    m_lblFileFormat = new QLabel(this);
    m_lblFileFormat->setObjectName(QStringLiteral("lblFileFormat"));
    m_lblFileFormat->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(m_lblStatusMessage, 1);
    statusBar()->addWidget(m_cmdShowBackup);
    statusBar()->addPermanentWidget(m_lblFileFormat);
    statusBar()->setAccessibleName(QString());
    connect(&m_document, &StateDocument::connectionChanged, this, &MainForm::showConnection);
    setAcceptDrops(true);

    // Nothing that touches the file can be used before a file is loaded.
    setFileDependentEnabled(false);
    // Whole where the screen has room, and no larger than the screen where it has not.
    Places::resizeWithinScreen(this, sizeHint());
    Places::rememberGeometry(this);
}

MainForm::~MainForm() = default;

using enum MainMenu;
using enum ItemNeeds;

// Every item of the menus but Misc's, in the order the menus show them, and what each does.
const MenuItem MainForm::MenuItems[] = {
    // The desktop's order: opening and saving, then the backups, then Exit last.
    {File, "mnuLoad", QT_TRANSLATE_NOOP("MainForm", "&Load"), [](MainForm &w) { w.loadFile(); }, Nothing,
     shortcut(Qt::CTRL | Qt::Key_O)},
    {File, "mnuOpenRecent"},
    // A running game instead of a file: RetroArch's command port, a usb2snes server or an
    // NWA emulator.
    {File, "mnuConnectRetroArch", QT_TRANSLATE_NOOP("MainForm", "Co&nnect to a Running Game…"),
     [](MainForm &w) { w.connectToRunningGame(); }},
    {File, "mnuReadFromGame", QT_TRANSLATE_NOOP("MainForm", "Read from &Game"),
     [](MainForm &w) { w.readFromGame(); }, RunningGame, shortcut(Qt::Key_F5)},
    {File, "mnuDisconnect", QT_TRANSLATE_NOOP("MainForm", "&Disconnect"),
     [](MainForm &w) { w.disconnectFromGame(); }, RunningGame},
    {File},
    {File, "mnuSave", QT_TRANSLATE_NOOP("MainForm", "&Save"), [](MainForm &w) { w.saveFile(); }, OpenState},
    // Ctrl+S saves every window from any of them.
    {File, "mnuSaveAll", QT_TRANSLATE_NOOP("MainForm", "Save &All"), [](MainForm &w) { w.saveAll(); },
     OpenState, shortcut(Qt::CTRL | Qt::Key_S), Qt::ApplicationShortcut},
    {File, "mnuRevert", QT_TRANSLATE_NOOP("MainForm", "Re&vert to Saved"),
     [](MainForm &w) { w.revertToSaved(); }, OpenState},
    {File},
    {File, "mnuRestoreBackup", QT_TRANSLATE_NOOP("MainForm", "Res&tore from Backup…"),
     [](MainForm &w) { w.showRestoreWindow(); }, OpenState},
    {File, "mnuOpenBackups", QT_TRANSLATE_NOOP("MainForm", "Open &Backups Folder"),
     [](MainForm &w) { w.openBackupsFolder(); }},
    {File},
    {File, "mnuExit", QT_TRANSLATE_NOOP("MainForm", "E&xit"), [](MainForm &w) { w.close(); }, Nothing,
     shortcut(Qt::CTRL | Qt::Key_Q)},
    // Edit: the history of every window's changes, and the list of what is unsaved. Undo
    // and redo act from every window, in the window where the step was made.
    {Edit, "mnuUndo", nullptr, [](MainForm &w) { History::of(w.m_document).stack().undo(); }, Nothing,
     shortcut(Qt::CTRL | Qt::Key_Z), Qt::ApplicationShortcut},
    {Edit, "mnuRedo", nullptr, [](MainForm &w) { History::of(w.m_document).stack().redo(); }, Nothing,
     shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y), Qt::ApplicationShortcut},
    {Edit},
    {Edit, "mnuReview", QT_TRANSLATE_NOOP("MainForm", "Unsaved &Changes…"),
     [](MainForm &w) { w.showUnsavedChanges(); }, OpenState},
    // F1 opens the help from any of the program's windows.
    {Help, "mnuHelpContents", QT_TRANSLATE_NOOP("MainForm", "Lumenward &Help"),
     [](MainForm &w) { w.showHelp(); }, Nothing, shortcut(Qt::Key_F1), Qt::ApplicationShortcut},
    {Help},
    {Help, "mnuAbout", QT_TRANSLATE_NOOP("MainForm", "&About"), [](MainForm &w) { w.showAbout(); }},
    {Help, "mnuAboutQt", QT_TRANSLATE_NOOP("MainForm", "About &Qt"),
     [](MainForm &) { QApplication::aboutQt(); }},
};

void MainForm::createMenus()
{
    m_menus = std::make_unique<MainMenus>(*this, MenuItems, [this](int kind) { showSideEditor(kind); });
    History &history = History::of(m_document);
    m_menus->followHistory(history);
    history.setWindowFinder([this](const QString &window) -> QWidget * {
        if (window == objectName())
            return this;
        for (int kind = 0; kind < EditorCount; ++kind) {
            if (window == QLatin1StringView(SideEditors[size_t(kind)].windowName))
                return showSideEditor(kind);
        }
        return nullptr;
    });
}

void MainForm::createCharacterView()
{
    auto *central = new QWidget(this);
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setSpacing(0);

    // Another program wrote the file: the whole text, and what the player can do.
    m_watchBar = new FileWatchBar(
        m_document, m_fileChooser, [this] { reloadChangedFile(); }, central);
    centralLayout->addWidget(m_watchBar);

    // The first start shows the way in; an open state or game takes its place.
    //: The line the main window shows while no state is open.
    const QString firstStep = tr("Open a save state with File, Load (Ctrl+O), drop one here, or connect to a "
                                 "running game with File, Connect to a Running Game.");
    m_lblFirstStep = new FirstStepLabel(firstStep, central);
    m_lblFirstStep->setObjectName(QStringLiteral("lblFirstStep"));
    m_lblFirstStep->setAccessibleName(firstStep);
    m_lblFirstStep->setTextFormat(Qt::PlainText);
    m_lblFirstStep->setWordWrap(true);
    m_lblFirstStep->setAlignment(Qt::AlignCenter);
    m_lblFirstStep->setMargin(6);
    centralLayout->addWidget(m_lblFirstStep);
    connect(&m_document, &StateDocument::replaced, m_lblFirstStep,
            [this] { m_lblFirstStep->setVisible(!m_document.isOpen()); });

    // The tabs and the character's boxes scroll where the screen is too small for them;
    // the bar above stays in view.
    m_view = new CharacterView(
        m_document, *this, [this] { updateModified(); }, central);
    centralLayout->addWidget(new ScrollingPanel(m_view, central));
    setCentralWidget(central);
}

void MainForm::setFileDependentEnabled(bool enabled)
{
    m_menus->setStateOpen(enabled, m_document.isLive());
    m_view->setStateOpen(enabled);
}

void MainForm::loadFile()
{
    const QString chosen = m_fileChooser.chooseFileToOpen(this);
    if (chosen.isEmpty()) {
        // A cancel after an earlier load keeps that file and everything shown.
        if (m_fileChooser.fileName().isEmpty())
            Messages::information(this, Messages::Topic::None, tr("You could want to open a file..."));
        return;
    }
    loadChosenFile(chosen);
}

void MainForm::loadChosenFile(const QString &chosen, const QString &chosenEntry)
{
    // Loading replaces the values of every window.
    if (!settleUnsavedValues())
        return;
    QString entry = chosenEntry;
    if (entry.isEmpty() && !ArchiveStateChooser::choose(this, chosen, &entry))
        return;
    m_recovery.forgetKeptValues();

    SaveStateFile file(chosen, entry);
    const std::vector<FieldAt> fields = loadFields();
    const std::optional<std::vector<int>> values = file.read(fields);
    if (!values) {
        offerRestoreAfterRefusal(chosen, entry, file.errorString());
        return;
    }
    const std::span<const int> all(*values);
    if (!confirmUnusualValues(QDir::toNativeSeparators(chosen), all))
        return;
    m_document.open(chosen, file, fields, all);
    m_lastChosen = chosen;
    m_lastChosenEntry = entry;
    // The file is whole: a save cut off while it wrote the file over is done with.
    Backups::endOverwrite(chosen);
    m_fileChooser.setFileName(chosen);
    rememberLoadedFile(chosen);
    showOpenedState(all);
    m_recovery.offerAtLoad(chosen, entry);
}

// Bytes outside every list hint at another game's state or a damaged one; the user
// decides.
bool MainForm::confirmUnusualValues(const QString &source, std::span<const int> all)
{
    const QStringList unusual = UnusualValues::describe(all.subspan(characterPassFields().size()));
    if (unusual.isEmpty())
        return true;
    constexpr qsizetype Named = 5;
    //: %1 is the state file's path; a list of the values follows.
    QString text = tr("\"%1\" holds values that Lumenward's own lists do not have:").arg(source) +
                   QStringLiteral("\n\n");
    for (qsizetype i = 0; i < std::min(unusual.size(), Named); ++i)
        text += QStringLiteral("- %1\n").arg(unusual[i]);
    if (unusual.size() > Named) {
        //: The last line of a list of unusual values; %1 is how many more there are.
        text += tr("- and %1 more").arg(unusual.size() - Named) + QLatin1Char('\n');
    }
    text += QLatin1Char('\n') + tr("It may be another game's state, or damaged. Open it anyway?");
    using Answer = Messages::Answer;
    return Messages::ask(this, QMessageBox::Warning, Messages::Topic::UnusualValues, text,
                         {Answer::OpenAnyway, Answer::Cancel}, Answer::Cancel) == Answer::OpenAnyway;
}

void MainForm::showOpenedState(std::span<const int> all)
{
    m_view->showRead(characterTableOf(all.first(characterPassFields().size())));
    m_fileFormat = m_document.formatName();
    setFileDependentEnabled(true);
    watchCurrentFile();
    updateTitle();
    showNotice(QString());

    // Open side editors read again, so that no window holds values of another state.
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (editor && !editor->readFromState())
            editor->closeDiscarding();
    }
    if (m_restoreWindow && m_restoreWindow->isVisible())
        m_restoreWindow->refresh();
}

bool MainForm::confirmCartridge(const QString &game)
{
    //: %1 = the game and the device ("test (SD2SNES via SNI)")
    const QString text =
        tr("%1 runs on a cartridge in a real console. A usb2snes server may write only into the cartridge's "
           "copy of work RAM, which the game does not read, and the read back cannot tell: a save may seem "
           "to "
           "hold and change nothing in the game. Connect and allow saving into it anyway?")
            .arg(game);
    using Answer = Messages::Answer;
    return Messages::ask(this, QMessageBox::Warning, Messages::Topic::NotConnected, text,
                         {Answer::OpenAnyway, Answer::Cancel}, Answer::Cancel) == Answer::OpenAnyway;
}

void MainForm::connectToRunningGame()
{
    ConnectGameDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (connectToGame(dialog.target()))
        dialog.remember();
}

bool MainForm::connectToGame(const QString &host, quint16 port)
{
    return connectToGame(LiveConnection::Target{LiveConnection::Kind::RetroArch, host, port, {}});
}

bool MainForm::connectToGame(const LiveConnection::Target &target)
{
    // Connecting replaces the values of every window, as a load does.
    if (!settleUnsavedValues())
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
    const std::vector<FieldAt> fields = loadFields();
    const std::optional<std::vector<int>> values = game ? game->read(fields) : std::nullopt;
    if (game && !values)
        error = game->errorString();
    if (!values) {
        Messages::warning(this, Messages::Topic::NotConnected, error);
        return false;
    }
    const std::span<const int> all(*values);
    if (!confirmUnusualValues(game->path(), all))
        return false;
    m_recovery.forgetKeptValues();
    m_document.openGame(std::move(game), fields, all);
    m_fileChooser.setFileName(QString());
    m_lastChosen.clear();
    m_lastChosenEntry.clear();
    showOpenedState(all);
    //: The status bar once connected; %1 is what runs ("RetroArch, running test (CRC-32 48f51227)")
    showNotice(tr("Connected: %1.").arg(m_document.formatName()));
    return true;
}

// Every window shows the game's values again, after the usual question about unsaved ones.
void MainForm::readFromGame()
{
    if (!m_document.isLive() || !settleUnsavedValues() || !showStoredValuesAgain())
        return;
    //: The status bar after File, Read from Game; %1 is the game's name ("test (RetroArch)")
    showNotice(tr("Every window shows the values of %1 again.").arg(m_document.path()));
}

void MainForm::disconnectFromGame()
{
    if (!m_document.isLive() || !settleUnsavedValues())
        return;
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (editor)
            editor->closeDiscarding();
    }
    // Its snapshots belong to the game disconnected from.
    if (m_restoreWindow)
        m_restoreWindow->close();
    const QString name = m_document.path();
    m_document.close();
    m_view->showRead(CharacterTable());
    m_view->clear();
    m_fileFormat.clear();
    setFileDependentEnabled(false);
    watchCurrentFile();
    updateTitle();
    //: The status bar after File, Disconnect; %1 is the game's name ("test (RetroArch)")
    showNotice(tr("Disconnected from %1.").arg(name));
}

// A state that cannot be loaded may be the one that most needs a backup put back: the
// refusal says which backup, or that there are backups, and offers to restore where a
// restore can put one at that path.
void MainForm::offerRestoreAfterRefusal(const QString &chosen, const QString &entry, const QString &refusal)
{
    m_lastChosen = chosen;
    m_lastChosenEntry = entry;
    const std::vector<Backups::Backup> backups = Backups::backupsOf(chosen);
    const QString cannotRestore = SaveStateFile(chosen, entry).restoreProblem();
    m_menus->item("mnuRestoreBackup")
        ->setEnabled(m_document.isOpen() || (!backups.empty() && cannotRestore.isEmpty()));
    if (!cannotRestore.isEmpty() && (!backups.empty() || !Backups::cutOffOverwrite(chosen).isEmpty())) {
        //: Follows a message saying why a state cannot be opened; %1 = why no backup can be put there
        Messages::warning(this, Messages::Topic::NotOpened,
                          refusal + QStringLiteral("\n\n") +
                              tr("This state has backups, but Restore from Backup cannot put one in its "
                                 "place: %1")
                                  .arg(cannotRestore));
        return;
    }
    const QString cutOff = Backups::cutOffOverwrite(chosen);
    if (!cutOff.isEmpty() && QFileInfo::exists(cutOff)) {
        //: Follows a message saying why a state cannot be opened; %1 = a backup's path
        const QString text = refusal + QStringLiteral("\n\n") +
                             tr("This program was ended while it wrote this file over, so the file holds "
                                "parts of two versions. The backup \"%1\" holds the file as it was before "
                                "that save.")
                                 .arg(QDir::toNativeSeparators(cutOff));
        // Putting the backup back writes the file: Enter closes.
        if (Messages::choose(this, QMessageBox::Warning, Messages::Topic::NotOpened, text,
                             {tr("&Put That Backup Back"), tr("&Close")}, 1) != 0)
            return;
        SaveStateFile file(chosen, entry);
        if (file.restore(cutOff, loadFields()) != SaveStateFile::WriteOutcome::Written) {
            Messages::warning(this, Messages::Topic::NotRestored, file.errorString());
            return;
        }
        loadChosenFile(chosen, entry);
        return;
    }
    if (backups.empty()) {
        Messages::warning(this, Messages::Topic::NotOpened, refusal);
        return;
    }
    const QString text =
        refusal + QStringLiteral("\n\n") +
        (backups.size() == 1
             //: Follows a message saying why a state cannot be opened
             ? tr("There is a backup of this state: Restore from Backup can put it back.")
             //: Follows a message saying why a state cannot be opened; %1 = how many
             : tr("There are %1 backups of this state: Restore from Backup can put one back.")
                   .arg(backups.size()));
    if (Messages::choose(this, QMessageBox::Warning, Messages::Topic::NotOpened, text,
                         {tr("&Restore from Backup…"), tr("&Close")}) == 0)
        showRestoreWindow();
}

bool MainForm::readCharacters(const QString &path)
{
    const auto &fields = characterPassFields();
    std::optional<std::vector<int>> values;
    if (path == m_document.path()) {
        values = m_document.read(fields);
    } else {
        SaveStateFile file(path, m_document.entry());
        values = file.read(fields);
        if (values)
            m_document.open(path, file, fields, *values);
    }
    if (!values) {
        Messages::warning(this, Messages::Topic::NotOpened, m_document.lastPass().errorString());
        return false;
    }
    m_view->showRead(characterTableOf(*values));
    return true;
}

bool MainForm::hasUnsavedValues() const
{
    return m_view->hasUnsavedValues();
}

bool MainForm::saveFile()
{
    // Text that stands for no value was never stored: saving now would write what the
    // box no longer shows.
    if (m_view->refuseInvalidBox())
        return false;
    const std::vector<FieldChange> changes = m_view->changes();
    // Every box shows the value stored ("2.5" becomes "2"), saved or unchanged.
    if (changes.empty()) {
        m_view->showStoredValues();
        // Unsaved values elsewhere are Save All's: say where they are.
        const QStringList elsewhere = windowsWithUnsavedValues();
        const QString saveAllKeys =
            m_menus->item("mnuSaveAll")->shortcut().toString(QKeySequence::NativeText);
        if (elsewhere.size() == 1)
            //: File, Save with no statistic changed; %1 names a window ("Item Editor"), %2 is Save All's
            //: keys ("Ctrl+S").
            showNotice(
                tr("No character statistics changed. Unsaved values are in the %1: File, Save All (%2) "
                   "saves them.")
                    .arg(elsewhere.front(), saveAllKeys));
        else if (!elsewhere.isEmpty())
            //: File, Save with no statistic changed; %1 is a list of windows' names, separated by
            //: commas, %2 is Save All's keys ("Ctrl+S").
            showNotice(tr("No character statistics changed. Unsaved values are in these windows: %1. File, "
                          "Save All (%2) saves them.")
                           .arg(elsewhere.join(QStringLiteral(", ")), saveAllKeys));
        else
            //: Put into "Nothing to save: no value was changed in %1."
            showNotice(nothingToSaveNotice(tr("the character statistics")));
        return true;
    }
    const auto &fields = characterPassFields();
    switch (saveWithQuestion(this, m_document, fields, CharacterView::fieldNames(), m_view->baselineValues(),
                             changes)) {
    case SaveResult::Saved: {
        const StatePass &file = m_document.lastPass();
        // Fields that only another program changed now show its values.
        m_view->showStored(characterTableOf(valuesAfterSave(file.found(), changes)));
        showNotice(savedNotice(file, changes.size()), file.backupMade());
        markSavedIfNothingUnsaved();
        return true;
    }
    case SaveResult::Reload:
        readCharacters(m_fileChooser.fileName());
        return false;
    case SaveResult::Cancelled:
    case SaveResult::Failed:
        break;
    }
    return false;
}

bool MainForm::settleUnsavedValues()
{
    const QStringList holders = windowsWithUnsavedValues();
    if (holders.isEmpty())
        return true;
    switch (askAboutUnsaved(this, holders, m_document)) {
    case UnsavedAnswer::Save: {
        const SaveResult saved = saveEveryWindow();
        if (saved != SaveResult::Failed)
            return saved == SaveResult::Saved;
        // The file or game did not take them (its message said why): Save was tried
        // once; asking it again would go round in circles.
        const QString text =
            m_document.isLive()
                //: After a failed save; %1 is the running game ("test (RetroArch)").
                ? tr("The unsaved values could not be saved into the running game %1. Discard them, or "
                     "cancel and keep them in the windows?")
                      .arg(m_document.path())
                //: After a failed save; %1 is the state file's path.
                : tr("The unsaved values could not be saved into \"%1\". Discard them, or cancel and keep "
                     "them in the windows?")
                      .arg(QDir::toNativeSeparators(m_document.path()));
        using Answer = Messages::Answer;
        return Messages::ask(this, QMessageBox::Warning, Messages::Topic::UnsavedValues, text,
                             {Answer::Discard, Answer::Cancel}, Answer::Cancel) == Answer::Discard;
    }
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

QStringList MainForm::windowsWithUnsavedValues() const
{
    QStringList holders;
    if (hasUnsavedValues())
        //: Put into "The %1 holds unsaved values. ..." and into a list of windows' names.
        holders << tr("main window");
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (editor && editor->hasUnsavedValues())
            holders << editor->caption();
    }
    return holders;
}

bool MainForm::saveAll()
{
    return saveEveryWindow() == SaveResult::Saved;
}

SaveResult MainForm::saveEveryWindow()
{
    if (!m_document.isOpen())
        return SaveResult::Saved;
    if (m_view->refuseInvalidBox())
        return SaveResult::Cancelled;

    // Every window's part of the one pass, one after the other; a window that refuses
    // drops the batch, and the windows before it hear that nothing was written.
    SaveBatch batch;
    std::vector<NamedField> names;
    const std::vector<FieldChange> characterChangesNow = m_view->changes();
    if (!characterChangesNow.empty()) {
        batch.add(characterPassFields(), m_view->baselineValues(), characterChangesNow,
                  [this](const std::optional<std::vector<int>> &stored) {
                      if (stored)
                          m_view->showStored(characterTableOf(*stored));
                  });
        const std::vector<NamedField> characterNames = CharacterView::fieldNames();
        names.insert(names.end(), characterNames.begin(), characterNames.end());
    }
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (!editor || !editor->hasUnsavedValues())
            continue;
        const std::optional<SideEditor::SavePlan> plan = editor->planSave();
        if (!plan)
            return SaveResult::Cancelled;
        if (plan->changes.empty()) {
            // Changed only in form ("05" for 5): the window shows the values stored.
            if (!plan->fields.empty())
                editor->finishSave(plan->baseline);
            continue;
        }
        SideEditor *planned = editor;
        batch.add(plan->fields, plan->baseline, plan->changes,
                  [planned](const std::optional<std::vector<int>> &stored) { planned->finishSave(stored); });
        names.insert(names.end(), plan->names.begin(), plan->names.end());
    }
    if (batch.changes().empty()) {
        m_view->showStoredValues();
        showNotice(tr("Nothing to save: no window holds a changed value."));
        return SaveResult::Saved;
    }

    const SaveResult result = saveWithQuestion(this, m_document, batch.fields(), names, batch.baseline(),
                                               batch.changes(), batch.partCount());
    if (result == SaveResult::Saved) {
        const StatePass &file = m_document.lastPass();
        batch.finish(valuesAfterSave(file.found(), batch.changes()));
        showNotice(savedNotice(file, batch.changes().size(), batch.partCount()), file.backupMade());
        markSavedIfNothingUnsaved();
        return SaveResult::Saved;
    }
    batch.abandon();
    if (result == SaveResult::Reload)
        readEveryWindowAgain();
    return result;
}

void MainForm::markSavedIfNothingUnsaved()
{
    m_recovery.stateWritten();
    if (windowsWithUnsavedValues().isEmpty())
        History::of(m_document).stack().setClean();
    if (m_unsavedWindow)
        m_unsavedWindow->refresh();
}

void MainForm::revertToSaved()
{
    if (!m_document.isOpen())
        return;
    const QStringList holders = windowsWithUnsavedValues();
    if (holders.isEmpty()) {
        showNotice(tr("Nothing to revert: every window shows the values of the file."));
        return;
    }
    //: %1 is a list of windows' names, separated by commas; %2 the state file's path.
    const QString text =
        tr("Throw away the unsaved values of these windows: %1, and show the values "
           "\"%2\" holds again? Nothing is written to the file.")
            .arg(holders.join(QStringLiteral(", ")), QDir::toNativeSeparators(m_document.path()));
    if (Messages::choose(this, QMessageBox::Question, Messages::Topic::UnsavedValues, text,
                         {tr("&Revert"), Messages::buttonText(Messages::Answer::Cancel)}) != 0)
        return;
    if (!showStoredValuesAgain())
        return;
    //: The status bar after File, Revert to Saved; %1 is the state file's name.
    showNotice(
        tr("Every window shows the values of \"%1\" again.").arg(QFileInfo(m_document.path()).fileName()));
}

// Every window reads the open state again and forgets its history: what Revert to Saved
// and Read from Game do once the user agreed.
bool MainForm::showStoredValuesAgain()
{
    if (!readEveryWindowAgain())
        return false;
    History::of(m_document).clear();
    if (m_unsavedWindow)
        m_unsavedWindow->refresh();
    return true;
}

void MainForm::updateModified()
{
    setWindowModified(!windowsWithUnsavedValues().isEmpty());
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ModifiedChange && qobject_cast<SideEditor *>(watched))
        updateModified();
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::showConnection()
{
    const LiveGame *game = m_document.game();
    if (!game || !game->connectionLost()) {
        m_lblFileFormat->setText(m_fileFormat);
        m_lblFileFormat->setToolTip(m_fileFormat);
        return;
    }
    //: The status bar while the running game does not answer; %1 is the emulator ("RetroArch"), %2 its
    //: host and port ("127.0.0.1:55355").
    const QString lost = tr("%1 at %2: connection lost").arg(game->emulator(), game->address());
    m_lblFileFormat->setText(lost);
    m_lblFileFormat->setToolTip(lost);
    showNotice(lost);
}

void MainForm::showNotice(const QString &text, const QString &backupPath)
{
    QString whole = text;
    if (!backupPath.isEmpty()) {
        //: The status bar message's tooltip, after the message; %1 is the path of the backup file.
        whole +=
            QLatin1Char('\n') + QCoreApplication::translate("SaveFlow", "Backup of the file as it was: %1")
                                    .arg(QDir::toNativeSeparators(backupPath));
    }
    m_lblStatusMessage->setNotice(text);
    m_lblStatusMessage->setToolTip(whole);
    m_cmdShowBackup->setVisible(!backupPath.isEmpty());
    // A screen reader says the new message: the status bar's name is the message.
    announce(statusBar(), whole);
}

// "demo.zs1[*] — Lumenward Save State Editor"; the program's name alone with no state.
void MainForm::updateTitle()
{
    //: The main window's title: the program's name.
    const QString program = tr("Lumenward Save State Editor");
    const QString path = m_document.path();
    if (path.isEmpty()) {
        setWindowFilePath(QString());
        setWindowTitle(program + QStringLiteral("[*]"));
        return;
    }
    // A running game has no file: its name stands alone ("test (RetroArch)").
    setWindowFilePath(m_document.isLive() ? QString() : QFileInfo(path).absoluteFilePath());
    // A "[*]" in the file's own name is doubled, which the title shows as it is.
    QString name = m_document.isLive() ? path : QFileInfo(path).fileName();
    if (!m_document.entry().isEmpty()) {
        //: The open state's name in the title, for a file of several states: %1 = the file's name,
        //: %2 = the state's name within it ("Quick/Slot 1.bst", "Quick/Slot 1.bst (2nd)")
        name = tr("%1 (%2)").arg(name, StateFormats::shownArchiveEntry(m_document.entry()));
    }
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    //: The main window's title with a state open: %1 is the file's name (with the mark of
    //: unsaved values after it), %2 the program's name.
    setWindowTitle(tr("%1[*] — %2").arg(name, program));
}

void MainForm::openBackupsFolder()
{
    const QString folder = Backups::folder();
    QString error;
    if (!Backups::makeFolder(&error)) {
        //: %1 is the backups folder's path, %2 the reason.
        Messages::warning(this, Messages::Topic::BackupsFolder,
                          tr("The backups are kept in \"%1\", but it cannot be shown: %2.")
                              .arg(QDir::toNativeSeparators(folder), error));
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        //: %1 is the backups folder's path.
        Messages::information(this, Messages::Topic::BackupsFolder,
                              tr("The backups are kept in \"%1\"; it could not be shown in a file "
                                 "manager.")
                                  .arg(QDir::toNativeSeparators(folder)));
    }
}

void MainForm::showRestoreWindow()
{
    if (!m_restoreWindow) {
        m_restoreWindow = new RestoreBackupWindow(
            m_document, [this] { return settleUnsavedValues(); }, this);
        connect(m_restoreWindow, &RestoreBackupWindow::restored, this, &MainForm::readEveryWindowAgain);
        connect(m_restoreWindow, &RestoreBackupWindow::notice, this, &MainForm::showNotice);
        connect(m_restoreWindow, &RestoreBackupWindow::restoredElsewhere, this, [this](const QString &path) {
            m_restoreWindow->setStatePath(QString());
            loadChosenFile(path, m_lastChosenEntry);
        });
        m_restoreWindow->move(sideWindowPlace(m_restoreWindow, RestoreWindowPlace));
        Places::rememberGeometry(m_restoreWindow);
    }
    // A running game's snapshots, or the backups of the state file chosen last.
    if (m_document.isLive() || (m_lastChosen == m_document.path() && m_lastChosenEntry == m_document.entry()))
        m_restoreWindow->setStatePath(QString());
    else
        m_restoreWindow->setStatePath(m_lastChosen, m_lastChosenEntry);
    m_restoreWindow->refresh();
    m_restoreWindow->show();
    m_restoreWindow->raise();
    m_restoreWindow->activateWindow();
}

// A backup took the place of the state, or the player reverts to it: every window shows
// the state as it is now, and the character tab stays where it was.
bool MainForm::readEveryWindowAgain()
{
    const std::optional<std::vector<int>> values = m_document.read(loadFields());
    if (!values) {
        Messages::warning(this, Messages::Topic::NotRead, m_document.lastPass().errorString());
        return false;
    }
    m_view->showStored(characterTableOf(std::span<const int>(*values).first(characterPassFields().size())));
    m_fileFormat = m_document.formatName();
    watchCurrentFile();
    updateTitle();
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (editor && !editor->readFromState())
            editor->closeDiscarding();
    }
    return true;
}

void MainForm::watchCurrentFile()
{
    m_lblFileFormat->setText(m_fileFormat);
    // The tooltip also says which of the format's versions were not tested, if any.
    const QString note = m_fileFormat.isEmpty() ? QString() : m_document.formatNote();
    const auto withNote = [&](const QString &text) { return note.isEmpty() ? text : text + u'\n' + note; };
    if (m_document.isLive() || m_fileChooser.fileName().isEmpty()) {
        m_lblFileFormat->setToolTip(withNote(m_fileFormat));
    } else {
        m_lblFileFormat->setToolTip(
            withNote(QDir::toNativeSeparators(QFileInfo(m_fileChooser.fileName()).absoluteFilePath())));
    }
    m_watchBar->watchCurrentFile();
}

// Reads the state again as File, Load does, asking first about unsaved values.
void MainForm::reloadChangedFile()
{
    if (!m_fileChooser.fileName().isEmpty())
        loadChosenFile(m_fileChooser.fileName());
}

void MainForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    if (urls.size() != 1) {
        Messages::information(this, Messages::Topic::NotOpened, tr("Drop one save state file at a time."));
        return;
    }
    if (!urls.front().isLocalFile()) {
        Messages::information(this, Messages::Topic::NotOpened,
                              tr("Only a save state file on this computer can be opened."));
        return;
    }
    // A folder or a file that cannot serve gets the same message as File, Load.
    loadChosenFile(urls.front().toLocalFile());
}

void MainForm::storeStatistic(quint8 characterNumber, const QString &fieldKey)
{
    m_view->storeStatistic(characterNumber, fieldKey);
}

void MainForm::showChange(const QString &control, int context, const QVariant &state)
{
    m_view->showChange(control, context, state);
}

void MainForm::showUnsavedChanges()
{
    if (!m_unsavedWindow) {
        m_unsavedWindow = new UnsavedChangesWindow([this] { return unsavedRecord(); },
                                                   [this] { return m_document.isLive(); }, this);
        connect(m_unsavedWindow, &UnsavedChangesWindow::saveAllRequested, this, &MainForm::saveAll);
        connect(m_unsavedWindow, &UnsavedChangesWindow::goToRequested, this, &MainForm::goToValue);
        // The list follows every change, undo and save.
        connect(&History::of(m_document).stack(), &QUndoStack::indexChanged, m_unsavedWindow,
                &UnsavedChangesWindow::refresh);
        connect(&m_document, &StateDocument::changed, m_unsavedWindow, &UnsavedChangesWindow::refresh);
        m_unsavedWindow->move(sideWindowPlace(m_unsavedWindow, UnsavedWindowPlace));
        Places::rememberGeometry(m_unsavedWindow);
    }
    m_unsavedWindow->refresh();
    m_unsavedWindow->show();
    m_unsavedWindow->raise();
    m_unsavedWindow->activateWindow();
}

void MainForm::goToValue(const QString &window, const FieldAt &field)
{
    if (window == objectName()) {
        m_view->focusField(field);
        return;
    }
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (editor && editor->objectName() == window) {
            editor->focusField(field);
            return;
        }
    }
}

// Beside this window, never over it where the screen has room, else where it covers the
// least of it; place is the window's own in the cascade of side windows.
QPoint MainForm::sideWindowPlace(const QWidget *window, int place) const
{
    const QScreen *shownOn = screen();
    // The window has no frame before it is shown: this window's frame stands for it.
    const QSize outer = window->size() + (frameGeometry().size() - size());
    const QRect area = shownOn ? shownOn->availableGeometry() : QRect(QPoint(0, 0), QSize(1 << 20, 1 << 20));
    return Places::besideMainWindow(frameGeometry(), outer, area, place, SideWindowCount);
}

SideEditor *MainForm::showSideEditor(int kind)
{
    QPointer<SideEditor> &editor = m_editors[size_t(kind)];
    if (!editor) {
        SideEditor *created = SideEditors[size_t(kind)].create(m_document, this);
        // A window whose fields cannot be read is not shown at all.
        if (!created->readFromState()) {
            delete created;
            return nullptr;
        }
        editor = created;
        connect(editor, &SideEditor::notice, this, &MainForm::showNotice);
        connect(editor, &SideEditor::fileWritten, this, &MainForm::markSavedIfNothingUnsaved);
        // Its mark of unsaved values is part of the title's here; a closed one holds none.
        editor->installEventFilter(this);
        connect(editor, &QObject::destroyed, this, &MainForm::updateModified, Qt::QueuedConnection);
        Places::resizeWithinScreen(editor, editor->sizeHint());
        editor->move(sideWindowPlace(editor, kind));
        Places::rememberGeometry(editor);
    }
    editor->show();
    editor->raise();
    editor->activateWindow();
    return editor;
}

void MainForm::showAbout()
{
    if (!m_aboutBox) {
        m_aboutBox = new AboutBox(this);
        Places::rememberGeometry(m_aboutBox);
    }
    // The version numbers are the build's own.
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(LUMENWARD_VERSION_STRING));
    m_aboutBox->fillTexts(version.majorVersion(), version.minorVersion(), version.microVersion());
    m_aboutBox->show();
    m_aboutBox->raise();
    m_aboutBox->activateWindow();
}

void MainForm::showHelp()
{
    if (!m_helpWindow) {
        m_helpWindow = new HelpWindow(this);
        m_helpWindow->move(sideWindowPlace(m_helpWindow, HelpWindowPlace));
        Places::rememberGeometry(m_helpWindow);
    }
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void MainForm::openFile(const QString &path)
{
    loadChosenFile(path);
}

// A loaded file goes first on File, Open Recent, and the file dialog opens in its folder.
void MainForm::rememberLoadedFile(const QString &path)
{
    m_menus->recentFiles()->add(path);
    Places::setLastFolder(QFileInfo(path).absolutePath());
}

void MainForm::closeEvent(QCloseEvent *event)
{
    // When the desktop session ends, values just kept in the recovery file are safe: no
    // question holds up the logout. Otherwise one question for every window's unsaved
    // values; Cancel keeps everything open.
    const bool keptForSessionEnd = qGuiApp->isSavingSession() && m_recovery.keptValuesAre(unsavedRecord());
    if (!keptForSessionEnd) {
        if (!settleUnsavedValues()) {
            event->ignore();
            return;
        }
        m_recovery.forgetKeptValues();
    }
    // The side editors, the restore window, the About box and the help close with the main window.
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (editor)
            editor->closeDiscarding();
    }
    if (m_aboutBox)
        m_aboutBox->close();
    if (m_helpWindow)
        m_helpWindow->close();
    if (m_restoreWindow)
        m_restoreWindow->close();
    event->accept();
}

Recovery::Record MainForm::unsavedRecord() const
{
    Recovery::Record record;
    if (!m_document.isOpen())
        return record;
    record.statePath = m_document.path();
    record.stateEntry = m_document.entry();
    record.written = QDateTime::currentDateTimeUtc();

    Recovery::Window main = m_view->unsavedValues();
    if (!main.values.empty())
        record.windows.push_back(std::move(main));

    for (const QPointer<SideEditor> &editor : m_editors) {
        if (!editor)
            continue;
        std::vector<Recovery::Value> values = editor->unsavedValues();
        if (!values.empty())
            record.windows.push_back({editor->objectName(), editor->caption(), std::move(values)});
    }
    return record;
}

// Kept values become the windows' unsaved values, each a step of the history as if the
// player had typed or chosen it: the statistics here, the side editors' values in their
// windows, opened where they are closed. Nothing is written.
size_t MainForm::putIntoWindows(const Recovery::Record &values)
{
    size_t put = 0;
    for (const Recovery::Window &window : values.windows) {
        if (window.id == objectName()) {
            put += m_view->putValues(window.values);
            continue;
        }
        for (int kind = 0; kind < EditorCount; ++kind) {
            if (window.id != QLatin1StringView(SideEditors[size_t(kind)].windowName))
                continue;
            if (SideEditor *editor = showSideEditor(kind))
                put += editor->putValues(window.values);
        }
    }
    updateModified();
    return put;
}

bool MainForm::keepUnsavedValues(QString *error)
{
    // Recovery files name a state file; a running game's values are not kept in one.
    if (m_document.isLive())
        return true;
    const Recovery::Record record = unsavedRecord();
    return record.isEmpty() || m_recovery.keep(record, error);
}

void MainForm::offerRecoveredValues()
{
    m_recovery.offerAtStart();
}
