#include "RestoreBackupWindow.h"

#include "Messages.h"
#include "Places.h"
#include "StateValues.h"
#include "WindowKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QTreeWidget *namedList(const char *name, const QString &accessibleName, const QStringList &columns,
                       QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1StringView(name));
    list->setAccessibleName(accessibleName);
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return list;
}

// When a backup was made, as the list shows it.
QString madeAt(const Backups::Backup &backup)
{
    return backup.made.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

RestoreBackupWindow::RestoreBackupWindow(StateDocument &document, std::function<bool()> beforeRestore,
                                         QWidget *parent)
    : QWidget(parent, Qt::Window), m_document(document), m_beforeRestore(std::move(beforeRestore))
{
    setObjectName(QStringLiteral("RestoreBackupWindow"));
    WindowKeys::install(this);
    setWindowTitle(tr("Restore from Backup"));

    m_lblState = namedLabel("lblState", this);
    m_lblBackupsFolder = namedLabel("lblBackupsFolder", this);
    m_lblBackupsFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lstBackups = namedList("lstBackups", tr("Backups"), {tr("Made"), tr("Size"), tr("Format")}, this);
    m_lblState->setBuddy(m_lstBackups);
    m_lblDifferences = namedLabel("lblDifferences", this);
    m_lstDifferences =
        namedList("lstDifferences", tr("Values that differ"),
                  {tr("Character or window"), tr("Field"), tr("Now"), tr("In the backup")}, this);
    m_lblDifferences->setBuddy(m_lstDifferences);
    m_lblRestoreHint = namedLabel("lblRestoreHint", this);

    m_cmdRestore = new QPushButton(tr("&Restore"), this);
    m_cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    auto *close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdRestore);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblState);
    layout->addWidget(m_lstBackups, 2);
    layout->addWidget(m_lblBackupsFolder);
    layout->addWidget(m_lblDifferences);
    layout->addWidget(m_lstDifferences, 3);
    layout->addWidget(m_lblRestoreHint);
    layout->addLayout(buttons);
    Places::resizeWithinScreen(this, QSize(640, 560));

    connect(m_lstBackups, &QTreeWidget::currentItemChanged, this, &RestoreBackupWindow::showDifferences);
    connect(m_cmdRestore, &QPushButton::clicked, this, &RestoreBackupWindow::restoreChosen);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

namespace
{

// Rows read at once when the list is filled: more than a window shows.
constexpr size_t ReadAtOnce = 40;
// Rows read at a time afterwards, while the program is idle.
constexpr size_t ReadInPassing = 10;

} // namespace

void RestoreBackupWindow::setStatePath(const QString &statePath, const QString &stateEntry)
{
    m_statePath = statePath;
    m_stateEntry = stateEntry;
}

bool RestoreBackupWindow::listsSnapshots() const
{
    return m_statePath.isEmpty() && m_document.isLive();
}

QString RestoreBackupWindow::statePath() const
{
    if (listsSnapshots())
        return m_document.game()->snapshotPath();
    return m_statePath.isEmpty() ? m_document.path() : m_statePath;
}

QString RestoreBackupWindow::stateEntry() const
{
    return m_statePath.isEmpty() ? m_document.entry() : m_stateEntry;
}

bool RestoreBackupWindow::isOpenState() const
{
    return listsSnapshots() || (statePath() == m_document.path() && stateEntry() == m_document.entry());
}

void RestoreBackupWindow::refresh()
{
    const QString path = statePath();
    if (listsSnapshots()) {
        //: %1 is the running game's name.
        m_lblState->setText(
            tr("Snapshots of %1's work RAM, newest first:").arg(m_document.game()->content().name));
        m_lblRestoreHint->setText(
            tr("Restore writes the values this program edits back into the running game as the chosen "
               "snapshot holds them; the rest of work RAM stays as the game has it. The game's work RAM "
               "as it is now is kept as a snapshot first."));
    } else {
        //: %1 is the state file's name.
        m_lblState->setText(tr("Backups of \"%1\", newest first:").arg(QFileInfo(path).fileName()));
        m_lblRestoreHint->setText(tr("Restore puts the chosen backup back into the state file, whole; the "
                                     "file as it is now is backed up first. Load the state in the emulator "
                                     "afterwards."));
    }
    m_lblBackupsFolder->setText(
        //: %1 is the backups folder's path.
        tr("Backups are kept in %1").arg(QDir::toNativeSeparators(Backups::folder())));

    m_listed.clear();
    const QSignalBlocker quiet(m_lstBackups);
    m_lstBackups->clear();
    const QLocale locale;
    for (const Backups::Backup &backup : Backups::backupsOf(path)) {
        auto *row = new QTreeWidgetItem(
            m_lstBackups, {madeAt(backup),
                           //: A backup's size; %1 is the number of bytes, with the thousands separated.
                           tr("%1 bytes").arg(locale.toString(backup.size)), QString()});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        row->setToolTip(0, QDir::toNativeSeparators(backup.path));
        m_listed.push_back(Listed{backup, std::nullopt, QString(), QString(), QString(), false});
    }
    m_readUpTo = 0;
    for (size_t row = 0; row < std::min(m_listed.size(), ReadAtOnce); ++row)
        readListed(row);
    m_readUpTo = std::min(m_listed.size(), ReadAtOnce);
    if (m_readUpTo < m_listed.size())
        QTimer::singleShot(0, this, &RestoreBackupWindow::readMore);
    if (m_lstBackups->topLevelItemCount() > 0)
        m_lstBackups->setCurrentItem(m_lstBackups->topLevelItem(0));
    showDifferences();
}

// Reads the backup of a row: its format and values, shown in the row.
void RestoreBackupWindow::readListed(size_t row)
{
    Listed &listed = m_listed[row];
    if (listed.read)
        return;
    listed.read = true;
    if (listsSnapshots()) {
        listed.values = LiveGame::readSnapshot(listed.backup.path, StateValues::places(), &listed.error);
        //: The Format column of a snapshot of a running game's work RAM
        listed.formatName = listed.values ? tr("work RAM snapshot") : QString();
    } else {
        SaveStateFile file(listed.backup.path, stateEntry());
        listed.values = file.read(StateValues::places());
        listed.formatName = listed.values ? file.formatName() : QString();
        listed.error = file.errorString();
    }
    //: Shown in the Format column for a backup that cannot be read.
    listed.format = listed.values ? listed.formatName : tr("cannot be read");
    if (listed.values && listed.backup.otherProgram)
        //: The Format column of a backup another program wrote; %1 is the format ("ZSNES state").
        listed.format = tr("%1, another program's save").arg(listed.format);
    if (listed.backup.recordedState.isEmpty())
        //: The Format column of a backup made without a note of the state file it was made of (by an
        //: earlier version, or copied in by hand); %1 is the format and what else is known
        listed.format = tr("%1; its state file is not recorded").arg(listed.format);
    QTreeWidgetItem *item = m_lstBackups->topLevelItem(int(row));
    item->setText(2, listed.format);
    if (!listed.values)
        item->setToolTip(2, listed.error);
}

// Reads a few more rows, and comes back for the rest while the window is open.
void RestoreBackupWindow::readMore()
{
    if (!isVisible())
        return;
    const size_t end = std::min(m_listed.size(), m_readUpTo + ReadInPassing);
    for (; m_readUpTo < end; ++m_readUpTo)
        readListed(m_readUpTo);
    if (m_readUpTo < m_listed.size())
        QTimer::singleShot(0, this, &RestoreBackupWindow::readMore);
}

RestoreBackupWindow::Listed *RestoreBackupWindow::chosen()
{
    const int row =
        m_lstBackups->currentItem() ? m_lstBackups->indexOfTopLevelItem(m_lstBackups->currentItem()) : -1;
    if (row < 0 || size_t(row) >= m_listed.size())
        return nullptr;
    readListed(size_t(row));
    return &m_listed[size_t(row)];
}

void RestoreBackupWindow::showDifferences()
{
    m_lstDifferences->clear();
    m_differencesShown.reset();
    const Listed *listed = chosen();
    m_cmdRestore->setEnabled(listed && listed->values);
    if (!listed) {
        if (!m_listed.empty())
            m_lblDifferences->setText(tr("Choose a backup to see what it holds."));
        else if (listsSnapshots())
            m_lblDifferences->setText(tr("There is no snapshot of this game yet: one is made before the "
                                         "program first writes into it."));
        else
            m_lblDifferences->setText(tr("There is no backup of this state yet: one is made before the "
                                         "program first writes into it."));
        return;
    }
    if (!listed->values) {
        m_lblDifferences->setText(
            //: %1 is the reason, a sentence of its own.
            tr("This backup cannot be restored. %1").arg(listed->error));
        return;
    }
    QString problem;
    const std::optional<std::vector<int>> now = readStateNow(&problem);
    if (!now && listsSnapshots()) {
        //: %1 is the reason, a sentence of its own.
        m_lblDifferences->setText(tr("The running game cannot be read now. %1").arg(problem));
        m_cmdRestore->setEnabled(false);
        return;
    }
    if (!now) {
        m_lblDifferences->setText(tr("The file as it is now cannot be read, so its values cannot be "
                                     "compared; Restore still puts the backup back. %1")
                                      .arg(problem));
        return;
    }
    const std::vector<StateValues::Difference> differences = StateValues::differences(*now, *listed->values);
    m_differencesShown = differences.size();
    for (const StateValues::Difference &difference : differences) {
        new QTreeWidgetItem(m_lstDifferences, {difference.value->where, difference.value->what,
                                               StateValues::shown(*difference.value, difference.now),
                                               StateValues::shown(*difference.value, difference.other)});
    }
    m_lblDifferences->setText(differencesCaption(differences.size()));
}

// The file as it is now, read through the document that every window shares (or on its
// own, for a state whose load was refused); nullopt, with *problem saying why, when it
// cannot be read.
std::optional<std::vector<int>> RestoreBackupWindow::readStateNow(QString *problem)
{
    if (isOpenState()) {
        std::optional<std::vector<int>> now = m_document.read(StateValues::places());
        *problem = m_document.lastPass().errorString();
        return now;
    }
    SaveStateFile file(statePath(), stateEntry());
    std::optional<std::vector<int>> now = file.read(StateValues::places());
    *problem = file.errorString();
    return now;
}

// What stands above the list of a backup's values that differ from the file's now.
QString RestoreBackupWindow::differencesCaption(size_t count) const
{
    if (count == 0 && listsSnapshots())
        return tr("The snapshot holds the same values as the game now.");
    if (count == 0)
        return tr("The backup holds the same values as the file now. Other bytes of the state (where the "
                  "game stands, the emulator's own data) may still differ.");
    if (listsSnapshots())
        return count == 1 ? tr("1 value differs from the game now:")
                          : tr("%1 values differ from the game now:").arg(count);
    return count == 1 ? tr("1 value differs from the file now:")
                      : tr("%1 values differ from the file now:").arg(count);
}

// A restore replaces what the file (or the game) holds: it is done only once the user
// agreed, told what changes. Enter cancels.
bool RestoreBackupWindow::confirmRestore(const Listed &listed)
{
    const QString made = madeAt(listed.backup);
    QString text;
    if (listsSnapshots()) {
        const QString game = m_document.game()->content().name;
        if (m_differencesShown == size_t(1))
            //: %1 is the snapshot's date and time, %2 the running game's name.
            text = tr("Restore the values of the snapshot made %1 into the running game \"%2\"? 1 value "
                      "changes; the game's work RAM as it is now is kept as a snapshot first.")
                       .arg(made, game);
        else if (m_differencesShown.value_or(0) > 1)
            //: %1 is the snapshot's date and time, %2 the running game's name, %3 a count of values
            //: (more than one).
            text = tr("Restore the values of the snapshot made %1 into the running game \"%2\"? %3 values "
                      "change; the game's work RAM as it is now is kept as a snapshot first.")
                       .arg(made, game, QString::number(*m_differencesShown));
        else
            //: %1 is the snapshot's date and time, %2 the running game's name.
            text = tr("Restore the values of the snapshot made %1 into the running game \"%2\"? The game "
                      "holds the same values now; its work RAM as it is now is kept as a snapshot first.")
                       .arg(made, game);
    } else {
        const QString file = QFileInfo(statePath()).fileName();
        if (!m_differencesShown)
            //: %1 is the backup's date and time, %2 the state file's name.
            text = tr("Restore the backup made %1 over \"%2\"? The file as it is now cannot be read, so "
                      "what changes is not known; it is backed up first.")
                       .arg(made, file);
        else if (*m_differencesShown == 0)
            //: %1 is the backup's date and time, %2 the state file's name.
            text = tr("Restore the backup made %1 over \"%2\"? No value this program shows changes, but "
                      "other bytes of the state may; the file as it is now is backed up first.")
                       .arg(made, file);
        else if (*m_differencesShown == 1)
            //: %1 is the backup's date and time, %2 the state file's name.
            text = tr("Restore the backup made %1 over \"%2\"? 1 value changes; the file as it is now is "
                      "backed up first.")
                       .arg(made, file);
        else
            //: %1 is the backup's date and time, %2 the state file's name, %3 a count of values (more
            //: than one).
            text = tr("Restore the backup made %1 over \"%2\"? %3 values change; the file as it is now is "
                      "backed up first.")
                       .arg(made, file, QString::number(*m_differencesShown));
    }
    constexpr qsizetype Cancel = 1;
    return Messages::choose(this, QMessageBox::Question, Messages::Topic::RestoreBackup, text,
                            {tr("&Restore"), Messages::buttonText(Messages::Answer::Cancel)}, Cancel) == 0;
}

// A backup of another format than the file's is restored only when the user says so:
// the emulator that wrote the state may not load it.
bool RestoreBackupWindow::confirmOtherFormat(const Listed &listed)
{
    if (listsSnapshots())
        return true;
    QString now;
    if (isOpenState()) {
        now = m_document.formatName();
    } else {
        SaveStateFile file(statePath(), stateEntry());
        if (file.read(StateValues::places()))
            now = file.formatName();
    }
    if (now.isEmpty() || now == listed.formatName)
        return true;
    //: %1 = the backup's format, %2 = the state file's format, %3 = the state file's name
    const QString text = tr("This backup is a %1, and \"%3\" is a %2 now: the emulator that wrote the "
                            "state may not load a state of the other format. Restore it anyway?")
                             .arg(listed.formatName, now, QFileInfo(statePath()).fileName());
    constexpr qsizetype Cancel = 1;
    return Messages::choose(this, QMessageBox::Warning, Messages::Topic::NotRestored, text,
                            {tr("&Restore Anyway"), Messages::buttonText(Messages::Answer::Cancel)},
                            Cancel) == 0;
}

void RestoreBackupWindow::restoreChosen()
{
    const Listed *listed = chosen();
    if (!listed || !listed->values)
        return;
    const Backups::Backup backup = listed->backup;
    if (!confirmRestore(*listed) || !confirmOtherFormat(*listed) || (m_beforeRestore && !m_beforeRestore()))
        return;
    const QString path = statePath();
    SaveStateFile elsewhere(path, stateEntry());
    const bool open = isOpenState();
    const SaveStateFile::WriteOutcome outcome = open ? m_document.restore(backup.path, StateValues::places())
                                                     : elsewhere.restore(backup.path, StateValues::places());
    const StatePass &pass = open ? m_document.lastPass() : static_cast<const StatePass &>(elsewhere);
    if (outcome != SaveStateFile::WriteOutcome::Written) {
        Messages::warning(this, Messages::Topic::NotRestored, pass.errorString());
        refresh();
        return;
    }
    if (!pass.note().isEmpty())
        Messages::warning(this, Messages::Topic::RestoredWithNote, pass.note());
    // The windows' reads replace the document's last pass: keep the backup's name first.
    const QString madeBackup = pass.backupMade();
    if (open)
        emit restored();
    else
        emit restoredElsewhere(path);
    const QString made = madeAt(backup);
    if (listsSnapshots()) {
        emit notice(
            madeBackup.isEmpty()
                //: %1 is the snapshot's date and time.
                ? tr("The running game holds the values of the snapshot made %1: nothing was written.")
                      .arg(made)
                //: %1 is the snapshot's date and time; the new snapshot's path is shown beside it.
                : tr("Restored the values of the snapshot made %1 into the running game; its work RAM "
                     "as it was is kept as a snapshot.")
                      .arg(made),
            madeBackup);
        refresh();
        return;
    }
    emit notice(madeBackup.isEmpty()
                    //: %1 is the backup's date and time.
                    ? tr("Restored the backup made %1.").arg(made)
                    //: %1 is the backup's date and time; the new backup's path is shown beside the message.
                    : tr("Restored the backup made %1; the file as it was is backed up.").arg(made),
                madeBackup);
    refresh();
}
