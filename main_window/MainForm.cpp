#include "MainForm.h"

#include "AboutBox.h"
#include "CharacterView.h"
#include "FileActions.h"
#include "FileWatchBar.h"
#include "FirstStepLabel.h"
#include "GameConnection.h"
#include "HelpWindow.h"
#include "MainMenus.h"
#include "MainStatusBar.h"
#include "Messages.h"
#include "Places.h"
#include "RestoreBackupWindow.h"
#include "ScrollingPanel.h"
#include "SideEditors.h"
#include "UnsavedChangesWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QVersionNumber>

MainForm::MainForm(QWidget *parent)
    : QMainWindow(parent),
      m_recovery({this, &m_document,
                  [this](const QString &text, const QString &backup) { showNotice(text, backup); },
                  [this](const QString &path, const QString &entry) { m_files->loadChosenFile(path, entry); },
                  [this](const Recovery::Record &values) { return putIntoWindows(values); }})
{
    setObjectName(QStringLiteral("MainForm"));
    createMenus();
    createCentralWidget();
    createFileActions();
    createGameConnection();
    updateTitle();

    // Show Backup opens the backups folder: every backup is made there.
    m_status = std::make_unique<MainStatusBar>(*this, m_document, m_fileChooser,
                                               [this] { m_files->openBackupsFolder(); });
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
    {File, "mnuLoad", QT_TRANSLATE_NOOP("MainForm", "&Load"), [](MainForm &w) { w.m_files->loadFile(); },
     Nothing, shortcut(Qt::CTRL | Qt::Key_O)},
    {File, "mnuOpenRecent"},
    // A running game instead of a file: RetroArch's command port, a usb2snes server or an
    // NWA emulator.
    {File, "mnuConnectRetroArch", QT_TRANSLATE_NOOP("MainForm", "Co&nnect to a Running Game…"),
     [](MainForm &w) { w.m_game->connectToRunningGame(); }},
    {File, "mnuReadFromGame", QT_TRANSLATE_NOOP("MainForm", "Read from &Game"),
     [](MainForm &w) { w.m_game->readFromGame(); }, RunningGame, shortcut(Qt::Key_F5)},
    {File, "mnuDisconnect", QT_TRANSLATE_NOOP("MainForm", "&Disconnect"),
     [](MainForm &w) { w.m_game->disconnect(); }, RunningGame},
    {File},
    {File, "mnuSave", QT_TRANSLATE_NOOP("MainForm", "&Save"), [](MainForm &w) { w.m_files->saveFile(); },
     OpenState},
    // Ctrl+S saves every window from any of them.
    {File, "mnuSaveAll", QT_TRANSLATE_NOOP("MainForm", "Save &All"), [](MainForm &w) { w.saveAll(); },
     OpenState, shortcut(Qt::CTRL | Qt::Key_S), Qt::ApplicationShortcut},
    {File, "mnuRevert", QT_TRANSLATE_NOOP("MainForm", "Re&vert to Saved"),
     [](MainForm &w) { w.m_files->revertToSaved(); }, OpenState},
    {File},
    {File, "mnuRestoreBackup", QT_TRANSLATE_NOOP("MainForm", "Res&tore from Backup…"),
     [](MainForm &w) { w.showRestoreWindow(); }, OpenState},
    {File, "mnuOpenBackups", QT_TRANSLATE_NOOP("MainForm", "Open &Backups Folder"),
     [](MainForm &w) { w.m_files->openBackupsFolder(); }},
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

void MainForm::createFileActions()
{
    m_files = std::make_unique<FileActions>(FileActions::MainWindow{
        .parent = this,
        .document = &m_document,
        .chooser = &m_fileChooser,
        .view = m_view,
        .editors = &m_editors,
        .recovery = &m_recovery,
        .menus = m_menus.get(),
        .showOpenedState = [this](std::span<const int> all) { showOpenedState(all); },
        .readEveryWindowAgain = [this] { return readEveryWindowAgain(); },
        .showStoredValuesAgain = [this] { return showStoredValuesAgain(); },
        .windowsWithUnsavedValues = [this] { return windowsWithUnsavedValues(); },
        .markSaved = [this] { markSavedIfNothingUnsaved(); },
        .showNotice = [this](const QString &text, const QString &backup) { showNotice(text, backup); },
        .showRestoreWindow = [this] { showRestoreWindow(); },
    });
}

void MainForm::createGameConnection()
{
    m_game = std::make_unique<GameConnection>(GameConnection::MainWindow{
        .parent = this,
        .document = &m_document,
        .files = m_files.get(),
        .recovery = &m_recovery,
        .showOpenedState = [this](std::span<const int> all) { showOpenedState(all); },
        .showStoredValuesAgain = [this] { return showStoredValuesAgain(); },
        .closeState = [this] { closeState(); },
        .showNotice = [this](const QString &text) { showNotice(text); },
    });
}

void MainForm::createCentralWidget()
{
    auto *central = new QWidget(this);
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setSpacing(0);

    // Another program wrote the file: the whole text, and what the player can do.
    m_watchBar = new FileWatchBar(
        m_document, m_fileChooser, [this] { m_files->reloadChangedFile(); }, central);
    centralLayout->addWidget(m_watchBar);

    // The first start shows the way in; an open state or game takes its place.
    centralLayout->addWidget(new FirstStepLabel(m_document, central));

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

void MainForm::showOpenedState(std::span<const int> all)
{
    m_view->showRead(characterTableOf(all.first(characterPassFields().size())));
    setFileDependentEnabled(true);
    showStateFile(m_document.formatName());
    showNotice(QString());

    // Open side editors read again, so that no window holds values of another state.
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (editor && !editor->readFromState())
            editor->closeDiscarding();
    }
    if (m_restoreWindow && m_restoreWindow->isVisible())
        m_restoreWindow->refresh();
}

bool MainForm::connectToGame(const QString &host, quint16 port)
{
    return connectToGame(LiveConnection::Target{LiveConnection::Kind::RetroArch, host, port, {}});
}

bool MainForm::connectToGame(const LiveConnection::Target &target)
{
    return m_game->connectTo(target);
}

// The status bar names the open state's format, the file watch bar watches its file, and
// the title names it.
void MainForm::showStateFile(const QString &format)
{
    m_status->showFormat(format);
    m_watchBar->watchCurrentFile();
    updateTitle();
}

void MainForm::closeState()
{
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (editor)
            editor->closeDiscarding();
    }
    // Its snapshots belong to the state closed.
    if (m_restoreWindow)
        m_restoreWindow->close();
    m_document.close();
    m_view->showRead(CharacterTable());
    m_view->clear();
    setFileDependentEnabled(false);
    showStateFile(QString());
}

bool MainForm::readCharacters(const QString &path)
{
    return m_files->readCharacters(path);
}

bool MainForm::hasUnsavedValues() const
{
    return m_view->hasUnsavedValues();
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
    return m_files->saveAll();
}

void MainForm::markSavedIfNothingUnsaved()
{
    m_recovery.stateWritten();
    if (windowsWithUnsavedValues().isEmpty())
        History::of(m_document).stack().setClean();
    if (m_unsavedWindow)
        m_unsavedWindow->refresh();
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

void MainForm::showNotice(const QString &text, const QString &backupPath)
{
    m_status->showNotice(text, backupPath);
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

void MainForm::showRestoreWindow()
{
    if (!m_restoreWindow) {
        m_restoreWindow = new RestoreBackupWindow(
            m_document, [this] { return m_files->settleUnsavedValues(); }, this);
        connect(m_restoreWindow, &RestoreBackupWindow::restored, this, &MainForm::readEveryWindowAgain);
        connect(m_restoreWindow, &RestoreBackupWindow::notice, this, &MainForm::showNotice);
        connect(m_restoreWindow, &RestoreBackupWindow::restoredElsewhere, this, [this](const QString &path) {
            m_restoreWindow->setStatePath(QString());
            m_files->loadChosenFile(path, m_files->lastChosenEntry());
        });
        m_restoreWindow->move(sideWindowPlace(m_restoreWindow, RestoreWindowPlace));
        Places::rememberGeometry(m_restoreWindow);
    }
    // A running game's snapshots, or the backups of the state file chosen last.
    if (m_document.isLive() ||
        (m_files->lastChosen() == m_document.path() && m_files->lastChosenEntry() == m_document.entry()))
        m_restoreWindow->setStatePath(QString());
    else
        m_restoreWindow->setStatePath(m_files->lastChosen(), m_files->lastChosenEntry());
    m_restoreWindow->refresh();
    m_restoreWindow->show();
    m_restoreWindow->raise();
    m_restoreWindow->activateWindow();
}

// A backup took the place of the state, or the player reverts to it: every window shows
// the state as it is now, and the character tab stays where it was.
bool MainForm::readEveryWindowAgain()
{
    const std::optional<std::vector<int>> values = m_document.read(FileActions::loadFields());
    if (!values) {
        Messages::warning(this, Messages::Topic::NotRead, m_document.lastPass().errorString());
        return false;
    }
    m_view->showStored(characterTableOf(std::span<const int>(*values).first(characterPassFields().size())));
    showStateFile(m_document.formatName());
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (editor && !editor->readFromState())
            editor->closeDiscarding();
    }
    return true;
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
    m_files->loadDropped(urls);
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
    m_files->loadChosenFile(path);
}

void MainForm::closeEvent(QCloseEvent *event)
{
    // When the desktop session ends, values just kept in the recovery file are safe: no
    // question holds up the logout. Otherwise one question for every window's unsaved
    // values; Cancel keeps everything open.
    const bool keptForSessionEnd = qGuiApp->isSavingSession() && m_recovery.keptValuesAre(unsavedRecord());
    if (!keptForSessionEnd) {
        if (!m_files->settleUnsavedValues()) {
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
