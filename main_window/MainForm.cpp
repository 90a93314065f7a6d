#include "MainForm.h"

#include "ArchiveStateChooser.h"
#include "ConnectGameDialog.h"
#include "RetroArchPort.h"

#include "AboutBox.h"
#include "Announcement.h"
#include "Backups.h"
#include "CharacterTabBar.h"
#include "FieldInput.h"
#include "FileSystem.h"
#include "HelpWindow.h"
#include "LimitedLineEdit.h"
#include "Lists.h"
#include "Messages.h"
#include "NumberBox.h"
#include "NumberRules.h"
#include "Pictures.h"
#include "Places.h"
#include "RecentFilesMenu.h"
#include "RestoreBackupWindow.h"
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
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVersionNumber>
#include <QtMath>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <tuple>

namespace
{

// A name the program uses as it is, in every language: an objectName, a field key.
QString untranslated(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QAction *addItemTo(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1StringView(name));
    return action;
}

QLabel *namedLabel(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// Extra Stuff's menu item follows its own rule (it needs the secret character's byte).
constexpr int ExtraStuffEditor = [] {
    for (size_t i = 0; i < SideEditors.size(); ++i) {
        if (std::string_view(SideEditors[i].windowName) == "ExtraStuff")
            return int(i);
    }
    return -1;
}();
static_assert(ExtraStuffEditor >= 0);

// Every place the load reads: the character blocks, then the bytes the game's lists bound.
std::vector<FieldAt> loadFields()
{
    const auto &characters = characterPassFields();
    std::vector<FieldAt> fields(characters.begin(), characters.end());
    const std::vector<FieldAt> &checked = UnusualValues::fields();
    fields.insert(fields.end(), checked.begin(), checked.end());
    return fields;
}

// The main window's name for each field of characterPassFields(), as every list of
// values names it.
std::vector<NamedField> characterFieldNames()
{
    //: The main window's name in the list of values kept when the program ended.
    const QString window = QCoreApplication::translate("MainForm", "Main window");
    std::vector<NamedField> names;
    for (size_t i = 0; i < characterPassFields().size(); ++i) {
        const size_t character = i / CharacterFieldCount;
        //: A character's value in the list of kept values: "Corra's HP". %1 is
        //: the character's name, %2 the value's label.
        names.push_back({window, QCoreApplication::translate("MainForm", "%1's %2")
                                     .arg(Lists::text(Lists::Characters[character]),
                                          fieldLabel(CharacterFields[i % CharacterFieldCount]))});
    }
    return names;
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
    createCharacterKeys();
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
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &MainForm::onFileChangedOnDisk);
    // While the file is gone its folder is watched, to notice it coming back.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &MainForm::onFileChangedOnDisk);
    connect(&m_document, &StateDocument::changed, this, &MainForm::followDocument);
    connect(&m_document, &StateDocument::connectionChanged, this, &MainForm::showConnection);
    setAcceptDrops(true);

    // Nothing that touches the file can be used before a file is loaded.
    setFileDependentEnabled(false);
    // Whole where the screen has room, and no larger than the screen where it has not.
    Places::resizeWithinScreen(this, sizeHint());
    Places::rememberGeometry(this);
}

MainForm::~MainForm() = default;

void MainForm::createMenus()
{
    const auto addItem = addItemTo;

    QMenu *mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // The desktop's order: opening and saving, then the backups, then Exit last.
    QAction *mnuLoad = addItem(mnuFile, "mnuLoad", tr("&Load"));
    mnuLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(mnuLoad, &QAction::triggered, this, &MainForm::loadFile);
    createRecentFilesMenu(mnuFile);
    // A running game instead of a file: RetroArch's command port, a usb2snes server or an
    // NWA emulator.
    connect(addItem(mnuFile, "mnuConnectRetroArch", tr("Co&nnect to a Running Game…")), &QAction::triggered,
            this, &MainForm::connectToRunningGame);
    m_mnuReadFromGame = addItem(mnuFile, "mnuReadFromGame", tr("Read from &Game"));
    m_mnuReadFromGame->setShortcut(QKeySequence(Qt::Key_F5));
    connect(m_mnuReadFromGame, &QAction::triggered, this, &MainForm::readFromGame);
    m_mnuDisconnect = addItem(mnuFile, "mnuDisconnect", tr("&Disconnect"));
    connect(m_mnuDisconnect, &QAction::triggered, this, &MainForm::disconnectFromGame);
    mnuFile->addSeparator();
    m_mnuSave = addItem(mnuFile, "mnuSave", tr("&Save"));
    connect(m_mnuSave, &QAction::triggered, this, &MainForm::saveFile);
    m_mnuSaveAll = addItem(mnuFile, "mnuSaveAll", tr("Save &All"));
    m_mnuSaveAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Ctrl+S saves every window from any of them.
    m_mnuSaveAll->setShortcutContext(Qt::ApplicationShortcut);
    connect(m_mnuSaveAll, &QAction::triggered, this, &MainForm::saveAll);
    m_mnuRevert = addItem(mnuFile, "mnuRevert", tr("Re&vert to Saved"));
    connect(m_mnuRevert, &QAction::triggered, this, &MainForm::revertToSaved);
    mnuFile->addSeparator();
    m_mnuRestoreBackup = addItem(mnuFile, "mnuRestoreBackup", tr("Res&tore from Backup…"));
    connect(m_mnuRestoreBackup, &QAction::triggered, this, &MainForm::showRestoreWindow);
    connect(addItem(mnuFile, "mnuOpenBackups", tr("Open &Backups Folder")), &QAction::triggered, this,
            &MainForm::openBackupsFolder);
    mnuFile->addSeparator();
    QAction *mnuExit = addItem(mnuFile, "mnuExit", tr("E&xit"));
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    createEditMenu();

    QMenu *mnuMisc = menuBar()->addMenu(tr("&Misc"));
    mnuMisc->setObjectName(QStringLiteral("mnuMisc"));
    for (int kind = 0; kind < EditorCount; ++kind) {
        m_editorActions[kind] =
            addItem(mnuMisc, SideEditors[size_t(kind)].menuItem, tr(SideEditors[size_t(kind)].caption));
        connect(m_editorActions[kind], &QAction::triggered, this, [this, kind] { showSideEditor(kind); });
    }

    QMenu *mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    QAction *mnuHelpContents = addItem(mnuHelp, "mnuHelpContents", tr("Lumenward &Help"));
    mnuHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 opens the help from any of the program's windows.
    mnuHelpContents->setShortcutContext(Qt::ApplicationShortcut);
    connect(mnuHelpContents, &QAction::triggered, this, &MainForm::showHelp);
    mnuHelp->addSeparator();
    connect(addItem(mnuHelp, "mnuAbout", tr("&About")), &QAction::triggered, this, &MainForm::showAbout);
    connect(addItem(mnuHelp, "mnuAboutQt", tr("About &Qt")), &QAction::triggered, qApp,
            &QApplication::aboutQt);
}

// Edit: the history of every window's changes, and the list of what is unsaved.
void MainForm::createEditMenu()
{
    QMenu *mnuEdit = menuBar()->addMenu(tr("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    History &history = History::of(m_document);
    m_mnuUndo = mnuEdit->addAction(history.undoCaption());
    m_mnuUndo->setObjectName(QStringLiteral("mnuUndo"));
    m_mnuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_mnuRedo = mnuEdit->addAction(history.redoCaption());
    m_mnuRedo->setObjectName(QStringLiteral("mnuRedo"));
    m_mnuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Undo and redo act from every window, in the window where the step was made.
    for (QAction *action : {m_mnuUndo, m_mnuRedo})
        action->setShortcutContext(Qt::ApplicationShortcut);
    QUndoStack &stack = history.stack();
    connect(m_mnuUndo, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(m_mnuRedo, &QAction::triggered, &stack, &QUndoStack::redo);
    auto showHistory = [this, &history] {
        m_mnuUndo->setText(history.undoCaption());
        m_mnuUndo->setEnabled(history.stack().canUndo());
        m_mnuRedo->setText(history.redoCaption());
        m_mnuRedo->setEnabled(history.stack().canRedo());
    };
    connect(&stack, &QUndoStack::indexChanged, this, showHistory);
    showHistory();
    history.setWindowFinder([this](const QString &window) -> QWidget * {
        if (window == objectName())
            return this;
        for (int kind = 0; kind < EditorCount; ++kind) {
            if (window == QLatin1StringView(SideEditors[size_t(kind)].windowName))
                return showSideEditor(kind);
        }
        return nullptr;
    });

    mnuEdit->addSeparator();
    m_mnuReview = addItemTo(mnuEdit, "mnuReview", tr("Unsaved &Changes…"));
    connect(m_mnuReview, &QAction::triggered, this, &MainForm::showUnsavedChanges);
}

void MainForm::createCharacterView()
{
    auto *central = new QWidget(this);
    auto *centralLayout = new QVBoxLayout(central);
    centralLayout->setSpacing(0);

    // Another program wrote the file: the whole text, and what the player can do.
    m_fileChangedBar = new QFrame(central);
    m_fileChangedBar->setObjectName(QStringLiteral("fmeFileChanged"));
    m_fileChangedBar->setFrameShape(QFrame::StyledPanel);
    m_fileChangedBar->setAutoFillBackground(true);
    m_fileChangedBar->setBackgroundRole(QPalette::ToolTipBase);
    m_fileChangedBar->setForegroundRole(QPalette::ToolTipText);
    auto *barLayout = new QHBoxLayout(m_fileChangedBar);
    m_lblFileNotice = new QLabel(m_fileChangedBar);
    m_lblFileNotice->setObjectName(QStringLiteral("lblFileNotice"));
    m_lblFileNotice->setTextFormat(Qt::PlainText);
    m_lblFileNotice->setWordWrap(true);
    barLayout->addWidget(m_lblFileNotice, 1);
    auto *reload = new QPushButton(tr("&Reload"), m_fileChangedBar);
    reload->setObjectName(QStringLiteral("cmdReload"));
    connect(reload, &QPushButton::clicked, this, &MainForm::reloadChangedFile);
    barLayout->addWidget(reload);
    auto *dismiss = new QPushButton(tr("&Dismiss"), m_fileChangedBar);
    dismiss->setObjectName(QStringLiteral("cmdDismiss"));
    connect(dismiss, &QPushButton::clicked, m_fileChangedBar, &QWidget::hide);
    barLayout->addWidget(dismiss);
    m_fileChangedBar->hide();
    centralLayout->addWidget(m_fileChangedBar);
    // Reading or writing the file again puts the bar's news in the past.
    connect(&m_document, &StateDocument::changed, m_fileChangedBar, &QWidget::hide);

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
    auto *characterView = new QWidget(central);
    auto *characterLayout = new QVBoxLayout(characterView);
    characterLayout->setContentsMargins(0, 0, 0, 0);
    characterLayout->setSpacing(0);
    centralLayout->addWidget(new ScrollingPanel(characterView, central));

    m_characterTabs = new CharacterTabBar(characterView);
    m_characterTabs->setObjectName(QStringLiteral("tbsOptions"));
    m_characterTabs->setAccessibleName(tr("Character"));
    m_characterTabs->setFocusPolicy(Qt::StrongFocus);
    m_characterTabs->setUsesScrollButtons(false); // all seven characters stay in view
    for (int i = 0; i < Region::CharacterCount; ++i) {
        // ImageList1: one small picture per tab.
        m_characterTabs->addTab(Pictures::icon(QStringLiteral("tab%1").arg(i)),
                                Lists::text(Lists::Characters[i]));
    }
    characterLayout->addWidget(m_characterTabs);

    m_characterPanel = new QWidget(characterView);
    m_characterPanel->setObjectName(QStringLiteral("Picture1"));
    characterLayout->addWidget(m_characterPanel);
    auto *panelLayout = new QVBoxLayout(m_characterPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    auto *characterFrame = new QGroupBox(tr("Character's Stuff"), m_characterPanel);
    characterFrame->setObjectName(QStringLiteral("fmeCharacter3"));
    panelLayout->addWidget(characterFrame);
    auto *grid = new QGridLayout(characterFrame);

    // The statistic boxes, named, limited and labelled from the field table.
    for (int i = 0; i < CharacterFieldCount; ++i) {
        const CharacterField &field = CharacterFields[i];
        auto *box = new LimitedLineEdit(this);
        box->setObjectName(untranslated(field.box));
        box->setAccessibleName(fieldLabel(field));
        box->setTypingLimit(field.typingLimit);
        NumberBox::install(box, fieldMeaning(field), acceptedMinimum(field), acceptedMaximum(field),
                           [&field](const QString &text) {
                               return wholeNumberValue(text, fieldMinimum(field), fieldMaximum(field));
                           });
        m_boxes[i] = box;
        connect(box, &QLineEdit::textChanged, this, [this, i] { onStatisticChanged(i); });
    }

    // Top left: picture and name of the character, HP and MP as current / maximum.
    auto *hpMpFrame = new QGroupBox(tr("HP && MP"), characterFrame);
    hpMpFrame->setObjectName(QStringLiteral("Frame3"));
    auto *hpMpLayout = new QGridLayout(hpMpFrame);
    for (int i = 0; i < Region::CharacterCount; ++i) {
        m_characterPictures[i] = namedLabel(QStringLiteral("imgPic%1").arg(i), QString(), hpMpFrame);
        m_characterPictures[i]->setPixmap(Pictures::pixmap(QStringLiteral("portrait%1").arg(i),
                                                           m_characterPictures[i]->devicePixelRatioF()));
        m_characterPictures[i]->setFixedSize(84, 74);
        m_characterPictures[i]->setAccessibleName(Lists::text(Lists::Characters[i]));
        m_characterNames[i] =
            namedLabel(QStringLiteral("lblCharaName%1").arg(i), Lists::text(Lists::Characters[i]), hpMpFrame);
        QFont bold = m_characterNames[i]->font();
        bold.setBold(true);
        m_characterNames[i]->setFont(bold);
        m_characterNames[i]->setAlignment(Qt::AlignHCenter);
        hpMpLayout->addWidget(m_characterPictures[i], 0, 0, 3, 1, Qt::AlignTop);
        hpMpLayout->addWidget(m_characterNames[i], 3, 0, 2, 1, Qt::AlignTop);
        m_characterPictures[i]->setVisible(i == 0);
        m_characterNames[i]->setVisible(i == 0);
    }
    // The "/" between a current value and its maximum.
    hpMpLayout->addWidget(namedLabel(QStringLiteral("Line1"), QStringLiteral("/"), hpMpFrame), 1, 2);
    hpMpLayout->addWidget(namedLabel(QStringLiteral("lineCorraMP"), QStringLiteral("/"), hpMpFrame), 3, 2);
    hpMpLayout->setRowStretch(4, 1);
    grid->addWidget(hpMpFrame, 0, 0);

    // Top right: the levels.
    auto *levelsFrame = new QGroupBox(tr("Levels"), characterFrame);
    levelsFrame->setObjectName(QStringLiteral("Frame4"));
    auto *levelsLayout = new QGridLayout(levelsFrame);
    levelsLayout->setRowStretch(4, 1);
    grid->addWidget(levelsFrame, 0, 1);

    // Bottom left: the status values in three columns.
    auto *status = new QGroupBox(tr("Status"), characterFrame);
    status->setObjectName(QStringLiteral("fmeCorraStatus"));
    auto *statusLayout = new QGridLayout(status);
    grid->addWidget(status, 1, 0);

    // Bottom right: weapon and armour levels; the notes point to the README.
    auto *equipmentFrame = new QGroupBox(tr("Weapons/Armour"), characterFrame);
    equipmentFrame->setObjectName(QStringLiteral("Frame5"));
    auto *equipmentLayout = new QGridLayout(equipmentFrame);
    equipmentLayout->addWidget(namedLabel(QStringLiteral("SybelLabels15"), tr("Weapon"), equipmentFrame), 0,
                               0);
    equipmentLayout->addWidget(namedLabel(QStringLiteral("Label1"), tr("*see readme"), equipmentFrame), 1, 0);
    equipmentLayout->addWidget(namedLabel(QStringLiteral("SybelLabels16"), tr("Armour"), equipmentFrame), 0,
                               1);
    equipmentLayout->addWidget(namedLabel(QStringLiteral("Label2"), tr("*see readme"), equipmentFrame), 1, 1);
    grid->addWidget(equipmentFrame, 1, 1);

    // Each box under its label, where the field table places it. HP's and MP's labels
    // stand over the current value, the "/" and the maximum.
    const std::array<QGridLayout *, 4> groupLayouts{hpMpLayout, levelsLayout, statusLayout, equipmentLayout};
    for (int i = 0; i < CharacterFieldCount; ++i) {
        const CharacterField &field = CharacterFields[i];
        QGridLayout *layout = groupLayouts[size_t(field.group)];
        if (!field.labelName.empty()) {
            QLabel *label =
                namedLabel(untranslated(field.labelName), fieldLabel(field), layout->parentWidget());
            label->setBuddy(m_boxes[i]);
            layout->addWidget(label, field.row, field.column, 1,
                              field.group == CharacterFieldGroup::HpMp ? 3 : 1);
        }
        layout->addWidget(m_boxes[i], field.row + 1, field.column);
    }

    // Reading order for the keyboard: frame by frame, row by row, left to right.
    std::array<int, CharacterFieldCount> focusOrder{};
    std::iota(focusOrder.begin(), focusOrder.end(), 0);
    std::stable_sort(focusOrder.begin(), focusOrder.end(), [](int a, int b) {
        const CharacterField &x = CharacterFields[a];
        const CharacterField &y = CharacterFields[b];
        return std::tuple(x.group, x.row, x.column) < std::tuple(y.group, y.row, y.column);
    });
    QWidget *previous = m_characterTabs;
    for (int field : focusOrder) {
        setTabOrder(previous, m_boxes[field]);
        previous = m_boxes[field];
    }

    connect(m_characterTabs, &QTabBar::currentChanged, this, &MainForm::showSelectedCharacter);
    setCentralWidget(central);
}

void MainForm::setFileDependentEnabled(bool enabled)
{
    // Menu items, then the character view, with Extra Stuff last.
    for (QAction *action : {m_mnuSave, m_mnuSaveAll, m_mnuRevert, m_mnuReview})
        action->setEnabled(enabled);
    m_mnuRestoreBackup->setEnabled(enabled);
    m_mnuReadFromGame->setEnabled(enabled && m_document.isLive());
    m_mnuDisconnect->setEnabled(enabled && m_document.isLive());
    for (int kind = 0; kind < EditorCount; ++kind) {
        if (kind != ExtraStuffEditor)
            m_editorActions[kind]->setEnabled(enabled);
    }
    m_characterPanel->setEnabled(enabled);
    m_characterTabs->setEnabled(enabled);
    m_editorActions[ExtraStuffEditor]->setEnabled(enabled);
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
    showTable(characterTableOf(all.first(characterPassFields().size())));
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
    showTable(CharacterTable());
    clearBoxes();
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
    m_mnuRestoreBackup->setEnabled(m_document.isOpen() || (!backups.empty() && cannotRestore.isEmpty()));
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
    showTable(characterTableOf(*values));
    return true;
}

void MainForm::showTable(const CharacterTable &table)
{
    m_table = table;
    m_baseline = table;

    // Every load shows character 1 under its own tab. When tab 1 is already
    // selected, selecting it raises no notification, so fill the boxes here.
    if (m_characterTabs->currentIndex() != 0) {
        m_characterTabs->setCurrentIndex(0);
    } else {
        m_allowStore = false;
        fillBoxes(1);
    }
    m_allowStore = true;
    updateModified();
}

bool MainForm::hasUnsavedValues() const
{
    return m_table != m_baseline || std::any_of(m_boxes.begin(), m_boxes.end(),
                                                [](const QLineEdit *box) { return isMarkedInvalid(box); });
}

bool MainForm::refuseInvalidBox()
{
    for (int i = 0; i < CharacterFieldCount; ++i) {
        if (!isMarkedInvalid(m_boxes[i]))
            continue;
        const CharacterField &field = CharacterFields[i];
        const int character = m_characterTabs->currentIndex();
        //: %1 is a statistic's label ("Level"), %2 a character's name, %3 the text in the box, %4 and
        //: %5 the lowest and highest number.
        // One arg() for all, so that a "%1" typed into the box stays as typed.
        const QString text =
            tr("%1 of %2: \"%3\" is not a whole number from %4 to %5. Nothing was saved.")
                .arg(fieldLabel(field), Lists::text(Lists::Characters[size_t(character)]), m_boxes[i]->text(),
                     QString::number(acceptedMinimum(field)), QString::number(acceptedMaximum(field)));
        Messages::warning(this, Messages::Topic::NotSaved, text);
        raise();
        activateWindow();
        m_boxes[i]->setFocus(Qt::OtherFocusReason);
        m_boxes[i]->selectAll();
        return true;
    }
    return false;
}

bool MainForm::saveFile()
{
    // Text that stands for no value was never stored: saving now would write what the
    // box no longer shows.
    if (refuseInvalidBox())
        return false;
    const std::vector<FieldChange> changes = characterChanges(m_baseline, m_table);
    // Every box shows the value stored ("2.5" becomes "2"), saved or unchanged.
    auto showStoredValues = [this] {
        m_allowStore = false;
        fillBoxes(m_characterTabs->currentIndex() + 1);
        m_allowStore = true;
    };
    if (changes.empty()) {
        showStoredValues();
        updateModified();
        // Unsaved values elsewhere are Save All's: say where they are.
        const QStringList elsewhere = windowsWithUnsavedValues();
        const QString saveAllKeys = m_mnuSaveAll->shortcut().toString(QKeySequence::NativeText);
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
    switch (saveWithQuestion(this, m_document, fields, characterFieldNames(), characterValuesOf(m_baseline),
                             changes)) {
    case SaveResult::Saved: {
        const StatePass &file = m_document.lastPass();
        // Fields that only another program changed now show its values.
        const CharacterTable saved = characterTableOf(valuesAfterSave(file.found(), changes));
        m_table = saved;
        m_baseline = saved;
        showStoredValues();
        updateModified();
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
    if (refuseInvalidBox())
        return SaveResult::Cancelled;

    // Every window's part of the one pass: its fields, the values it last read there and
    // its changes, one after the other.
    struct Part {
        SideEditor *editor = nullptr; // null for this window's statistics
        size_t first = 0;
        size_t count = 0;
    };
    std::vector<Part> parts;
    std::vector<FieldAt> fields;
    std::vector<NamedField> names;
    std::vector<int> baseline;
    std::vector<FieldChange> changes;
    auto add = [&](SideEditor *editor, std::span<const FieldAt> partFields,
                   std::span<const NamedField> partNames, std::span<const int> partBaseline,
                   std::span<const FieldChange> partChanges) {
        parts.push_back({editor, fields.size(), partFields.size()});
        for (FieldChange change : partChanges) {
            change.field += fields.size();
            changes.push_back(change);
        }
        fields.insert(fields.end(), partFields.begin(), partFields.end());
        names.insert(names.end(), partNames.begin(), partNames.end());
        baseline.insert(baseline.end(), partBaseline.begin(), partBaseline.end());
    };
    // Windows that planned a save and wait for its end.
    auto abandon = [&parts] {
        for (const Part &part : parts) {
            if (part.editor)
                part.editor->finishSave(std::nullopt);
        }
    };

    const std::vector<FieldChange> characterChangesNow = characterChanges(m_baseline, m_table);
    if (!characterChangesNow.empty())
        add(nullptr, characterPassFields(), characterFieldNames(), characterValuesOf(m_baseline),
            characterChangesNow);
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (!editor || !editor->hasUnsavedValues())
            continue;
        const std::optional<SideEditor::SavePlan> plan = editor->planSave();
        if (!plan) {
            abandon();
            return SaveResult::Cancelled;
        }
        if (plan->changes.empty()) {
            // Changed only in form ("05" for 5): the window shows the values stored.
            if (!plan->fields.empty())
                editor->finishSave(plan->baseline);
            continue;
        }
        add(editor, plan->fields, plan->names, plan->baseline, plan->changes);
    }
    if (changes.empty()) {
        m_allowStore = false;
        fillBoxes(m_characterTabs->currentIndex() + 1);
        m_allowStore = true;
        updateModified();
        showNotice(tr("Nothing to save: no window holds a changed value."));
        return SaveResult::Saved;
    }

    const SaveResult result =
        saveWithQuestion(this, m_document, fields, names, baseline, changes, parts.size());
    switch (result) {
    case SaveResult::Saved: {
        const StatePass &file = m_document.lastPass();
        const std::vector<int> stored = valuesAfterSave(file.found(), changes);
        for (const Part &part : parts) {
            std::vector<int> values(stored.begin() + qsizetype(part.first),
                                    stored.begin() + qsizetype(part.first + part.count));
            if (part.editor) {
                part.editor->finishSave(values);
                continue;
            }
            m_table = m_baseline = characterTableOf(values);
            m_allowStore = false;
            fillBoxes(m_characterTabs->currentIndex() + 1);
            m_allowStore = true;
            updateModified();
        }
        showNotice(savedNotice(file, changes.size(), parts.size()), file.backupMade());
        markSavedIfNothingUnsaved();
        return SaveResult::Saved;
    }
    case SaveResult::Reload:
        abandon();
        readEveryWindowAgain();
        return SaveResult::Reload;
    case SaveResult::Cancelled:
    case SaveResult::Failed:
        break;
    }
    abandon();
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
    m_table = m_baseline =
        characterTableOf(std::span<const int>(*values).first(characterPassFields().size()));
    m_allowStore = false;
    fillBoxes(m_characterTabs->currentIndex() + 1);
    m_allowStore = true;
    updateModified();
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
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_lblFileFormat->setText(m_fileFormat);
    // A running game has no file to watch: File, Read from Game reads it again.
    // The tooltip also says which of the format's versions were not tested, if any.
    const QString note = m_fileFormat.isEmpty() ? QString() : m_document.formatNote();
    const auto withNote = [&](const QString &text) { return note.isEmpty() ? text : text + u'\n' + note; };
    if (m_document.isLive() || m_fileChooser.fileName().isEmpty()) {
        m_lblFileFormat->setToolTip(withNote(m_fileFormat));
    } else {
        m_watcher->addPath(m_fileChooser.fileName());
        m_lblFileFormat->setToolTip(
            withNote(QDir::toNativeSeparators(QFileInfo(m_fileChooser.fileName()).absoluteFilePath())));
    }
    m_fileChangedBar->hide();
}

void MainForm::showFileChangedBar(const QString &text)
{
    m_lblFileNotice->setText(text);
    m_fileChangedBar->show();
}

// Reads the state again as File, Load does, asking first about unsaved values.
void MainForm::reloadChangedFile()
{
    if (!m_fileChooser.fileName().isEmpty())
        loadChosenFile(m_fileChooser.fileName());
}

// A pass of any window read or wrote the state: fields shown here that the user did
// not change show what it found.
void MainForm::followDocument()
{
    const auto &fields = characterPassFields();
    std::vector<int> baseline = characterValuesOf(m_baseline);
    std::vector<int> table = characterValuesOf(m_table);
    bool news = false;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::optional<int> stored = m_document.storedValue(fields[i]);
        if (stored && table[i] == baseline[i] && *stored != baseline[i]) {
            baseline[i] = table[i] = *stored;
            news = true;
        }
    }
    if (!news)
        return;
    m_baseline = characterTableOf(baseline);
    m_table = characterTableOf(table);
    m_allowStore = false;
    fillBoxes(m_characterTabs->currentIndex() + 1);
    m_allowStore = true;
    updateModified();
}

void MainForm::onFileChangedOnDisk()
{
    const QString path = m_fileChooser.fileName();
    if (path.isEmpty())
        return;
    QFileInfo info(path);
    const bool exists = info.exists();
    // A program that saves by replacing the file ends the watch; watch the new one.
    if (exists && !m_watcher->files().contains(path))
        m_watcher->addPath(path);
    const QString folder = info.absolutePath();
    if (exists && m_watcher->directories().contains(folder))
        m_watcher->removePath(folder);
    else if (!exists && !m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);

    // The file as this program last read or wrote it, whichever window did.
    const FileStamp &known = m_document.stamp();
    enum class Happened { Nothing, Changed, Deleted, Replaced };
    Happened happened = Happened::Nothing;
    // Through the system-call table, as the passes stamp the file: on Windows the C
    // library's stat has no file id (st_ino is 0), which the table's stat reads.
    FileStatus now{};
    if (!exists || fileSystemCalls().stat(FileSystem::encodeName(path).constData(), &now) != 0) {
        happened = known.size < 0 ? Happened::Nothing : Happened::Deleted;
    } else if (const FileStamp seen = stampOf(now); known.size >= 0 && seen.identity != known.identity) {
        happened = Happened::Replaced;
    } else if (seen.size != known.size || seen.modifiedSeconds != known.modifiedSeconds ||
               seen.modifiedNanoseconds != known.modifiedNanoseconds) {
        happened = Happened::Changed;
    }
    switch (happened) {
    case Happened::Nothing:
        break;
    case Happened::Changed:
        showFileChangedBar(
            tr("The file changed on disk since it was last read or written here; Reload reads it "
               "again."));
        break;
    case Happened::Deleted:
        showFileChangedBar(tr("The file was deleted from the disk since it was last read or written here; "
                              "File, Save cannot write it until it is back."));
        break;
    case Happened::Replaced:
        showFileChangedBar(tr("Another program put a new file in its place since it was last read or "
                              "written here; Reload reads it."));
        break;
    }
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

void MainForm::showSelectedCharacter()
{
    for (int i = 0; i < m_characterTabs->count(); ++i) {
        const int selected = m_characterTabs->currentIndex() + 1;
        if (i == selected - 1) {
            m_characterPictures[i]->setVisible(true);
            m_characterNames[i]->setVisible(true);
            m_allowStore = false;
            fillBoxes(selected);
            m_allowStore = true;
        } else {
            m_characterPictures[i]->setVisible(false);
            m_characterNames[i]->setVisible(false);
        }
    }
}

void MainForm::fillBoxes(int characterNumber)
{
    const CharacterRecord &record = m_table.record(characterNumber);
    for (int i = 0; i < CharacterFieldCount; ++i) {
        m_boxes[i]->setText(QString::number(record.values[i]));
        markInvalidInput(m_boxes[i], false);
    }
}

void MainForm::clearBoxes()
{
    m_allowStore = false;
    for (LimitedLineEdit *box : m_boxes) {
        box->clear();
        markInvalidInput(box, false);
    }
    m_allowStore = true;
}

void MainForm::onStatisticChanged(int field)
{
    QString before = std::exchange(m_shownTexts[size_t(field)], m_boxes[field]->text());
    if (!m_allowStore)
        return;
    // The player's change is a step of the history, recorded before the input rule's own
    // change of the text (which joins it).
    const int character = m_characterTabs->currentIndex();
    History::of(m_document)
        .record({objectName(), m_boxes[field]->objectName(), character,
                 tr("%1's %2").arg(Lists::text(Lists::Characters[size_t(character)]),
                                   fieldLabel(CharacterFields[field])),
                 std::move(before), m_boxes[field]->text(), true});
    if (const std::optional<int> maximum = CharacterFields[field].inputRuleMaximum)
        applyInputRule(m_boxes[field], *maximum);
    storeStatistic(static_cast<quint8>(character + 1), untranslated(CharacterFields[field].key));
    updateModified();
}

void MainForm::storeStatistic(quint8 characterNumber, const QString &fieldKey)
{
    for (int i = 0; i < CharacterFieldCount; ++i) {
        const CharacterField &field = CharacterFields[i];
        if (fieldKey != untranslated(field.key))
            continue;
        if (characterNumber < 1 || characterNumber > Region::CharacterCount)
            return;
        // Text that is no whole number in the field's range keeps the last valid
        // value in the record; the box is marked until it holds one again.
        const std::optional<int> value =
            wholeNumberValue(m_boxes[i]->text(), fieldMinimum(field), fieldMaximum(field));
        markInvalidInput(m_boxes[i], !value, acceptedMinimum(field), acceptedMaximum(field));
        if (value)
            m_table.record(characterNumber).values[i] = *value;
    }
}

void MainForm::showChange(const QString &control, int context, const QVariant &state)
{
    if (context < 0 || context >= m_characterTabs->count())
        return;
    for (int i = 0; i < CharacterFieldCount; ++i) {
        if (m_boxes[i]->objectName() != control)
            continue;
        // The step's character is shown first; its box then takes the value as typed.
        if (m_characterTabs->currentIndex() != context)
            m_characterTabs->setCurrentIndex(context);
        m_boxes[i]->setText(state.toString());
        m_boxes[i]->setFocus(Qt::OtherFocusReason);
        return;
    }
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
        const auto &fields = characterPassFields();
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].offset != field.offset)
                continue;
            m_characterTabs->setCurrentIndex(int(i / CharacterFieldCount));
            raise();
            activateWindow();
            m_boxes[i % CharacterFieldCount]->setFocus(Qt::OtherFocusReason);
            m_boxes[i % CharacterFieldCount]->selectAll();
            return;
        }
        return;
    }
    for (const QPointer<SideEditor> &editor : m_editors) {
        if (editor && editor->objectName() == window) {
            editor->focusField(field);
            return;
        }
    }
}

// Ctrl+Tab and Ctrl+PgDown show the next character, Ctrl+PgUp the one before, wherever
// the focus is in this window. On the tab strip itself only Ctrl+Tab changes the tab,
// as it always did there.
void MainForm::createCharacterKeys()
{
    auto addKey = [this](QKeySequence keys, int by, const char *name) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setObjectName(QLatin1StringView(name));
        connect(shortcut, &QShortcut::activated, this, [this, by] {
            if (by < 0 && m_characterTabs->hasFocus())
                return;
            stepCharacter(by);
        });
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1, "keyNextCharacter");
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1, "keyNextCharacterPage");
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1, "keyPreviousCharacter");
}

void MainForm::stepCharacter(int by)
{
    if (!m_characterTabs->isEnabled())
        return;
    const int count = m_characterTabs->count();
    m_characterTabs->setCurrentIndex((m_characterTabs->currentIndex() + by + count) % count);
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

// File, Open Recent, after Load.
void MainForm::createRecentFilesMenu(QMenu *mnuFile)
{
    m_mnuOpenRecent = new RecentFilesMenu(this);
    mnuFile->addMenu(m_mnuOpenRecent);
    connect(m_mnuOpenRecent, &RecentFilesMenu::fileChosen, this, &MainForm::openFile);
}

// A loaded file goes first on File, Open Recent, and the file dialog opens in its folder.
void MainForm::rememberLoadedFile(const QString &path)
{
    m_mnuOpenRecent->add(path);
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

    // The main window: the character fields its Save would write.
    const std::vector<int> baseline = characterValuesOf(m_baseline);
    const std::vector<NamedField> names = characterFieldNames();
    Recovery::Window main{objectName(), names.front().window, {}};
    for (const FieldChange &change : characterChanges(m_baseline, m_table)) {
        main.values.push_back({characterPassFields()[change.field], names[change.field].field,
                               QString::number(change.value), baseline[change.field], change.value});
    }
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
    History &history = History::of(m_document);
    const auto &fields = characterPassFields();
    size_t put = 0;
    int firstCharacter = -1;
    for (const Recovery::Window &window : values.windows) {
        if (window.id == objectName()) {
            for (const Recovery::Value &value : window.values) {
                const auto place = std::find_if(fields.begin(), fields.end(), [&value](const FieldAt &at) {
                    return at.offset == value.at.offset;
                });
                if (place == fields.end())
                    continue;
                const int index = int(place - fields.begin());
                const int character = index / CharacterFieldCount;
                m_characterTabs->setCurrentIndex(character);
                m_boxes[index % CharacterFieldCount]->setText(QString::number(value.value));
                history.seal();
                if (firstCharacter < 0)
                    firstCharacter = character;
                ++put;
            }
            continue;
        }
        for (int kind = 0; kind < EditorCount; ++kind) {
            if (window.id != QLatin1StringView(SideEditors[size_t(kind)].windowName))
                continue;
            if (SideEditor *editor = showSideEditor(kind))
                put += editor->putValues(window.values);
        }
    }
    if (firstCharacter >= 0)
        m_characterTabs->setCurrentIndex(firstCharacter);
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
