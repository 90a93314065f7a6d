#include "ArchiveStateChooser.h"

#include "FileSystem.h"
#include "Messages.h"
#include "WindowKeys.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

bool ArchiveStateChooser::choose(QWidget *parent, const QString &path, QString *entry)
{
    entry->clear();
    // A look at the first bytes first: a file too large for any state is never read
    // here, and any other file goes on to its load.
    const QByteArray name = QFile::encodeName(path);
    constexpr qint64 Signature = 4;
    if (!StateFormats::isArchive(FileSystem::snapshotOf(name, Signature).bytes))
        return true;
    const FileSystem::Snapshot whole = FileSystem::snapshotOf(name, StateFormats::MaximumFileSize + 1);
    if (whole.bytes.size() > StateFormats::MaximumFileSize)
        return true;
    StateFormats::Problem problem;
    const std::optional<std::vector<StateFormats::ArchivedState>> states =
        StateFormats::archivedStates(whole.bytes, &problem);
    if (!states)
        return true;

    ArchiveStateChooser chooser(path, *states, parent);
    if (chooser.exec() != QDialog::Accepted)
        return false;
    *entry = chooser.chosen();
    return !entry->isEmpty();
}

ArchiveStateChooser::ArchiveStateChooser(const QString &path,
                                         const std::vector<StateFormats::ArchivedState> &states,
                                         QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ArchiveStateChooser"));
    //: The title of the window that lists the states of a file of several; %1 = the file's name
    setWindowTitle(tr("Choose a State in \"%1\"").arg(QFileInfo(path).fileName()));

    //: Above the list of the states a file holds
    auto *label = new QLabel(tr("&States in this file:"), this);
    m_lstArchiveStates = new QTreeWidget(this);
    m_lstArchiveStates->setObjectName(QStringLiteral("lstArchiveStates"));
    //: The accessible name of the list of the states a file holds
    m_lstArchiveStates->setAccessibleName(tr("States in this file"));
    label->setBuddy(m_lstArchiveStates);
    m_lstArchiveStates->setRootIsDecorated(false);
    m_lstArchiveStates->setUniformRowHeights(true);
    //: Column headers of the list of the states a file holds
    m_lstArchiveStates->setHeaderLabels({tr("State"), tr("Saved")});
    m_lstArchiveStates->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_lstArchiveStates->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    listStates(states);

    auto *buttons = new QDialogButtonBox(this);
    //: Opens the state chosen in the list of a file's states
    QPushButton *open = buttons->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("cmdOpenState"));
    open->setDefault(true);
    QPushButton *cancel =
        buttons->addButton(Messages::buttonText(Messages::Answer::Cancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_lstArchiveStates, &QTreeWidget::itemActivated, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_lstArchiveStates);
    layout->addWidget(buttons);
    WindowKeys::install(this);
    m_lstArchiveStates->setFocus();
}

// One row per state, the one saved last chosen.
void ArchiveStateChooser::listStates(const std::vector<StateFormats::ArchivedState> &states)
{
    const QLocale locale;
    QTreeWidgetItem *latest = nullptr;
    QDateTime latestTime;
    for (const StateFormats::ArchivedState &state : states) {
        //: The Saved column of a state whose time the file does not give
        const QString saved =
            state.modified.isValid() ? locale.toString(state.modified, QLocale::ShortFormat) : tr("unknown");
        auto *row = new QTreeWidgetItem(m_lstArchiveStates, {state.shown, saved});
        row->setData(0, Qt::UserRole, state.entry);
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The state saved last is the likeliest one. The archive's times go by two
        // seconds; bsnes puts the state it saved last at the end, so a later entry wins a tie.
        if (!latest ||
            (state.modified.isValid() && (!latestTime.isValid() || state.modified >= latestTime))) {
            latest = row;
            latestTime = state.modified;
        }
    }
    m_lstArchiveStates->setCurrentItem(latest);
}

QString ArchiveStateChooser::chosen() const
{
    const QTreeWidgetItem *row = m_lstArchiveStates->currentItem();
    return row ? row->data(0, Qt::UserRole).toString() : QString();
}
