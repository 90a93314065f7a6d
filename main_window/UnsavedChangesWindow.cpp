/*
 * Fills a tree with a snapshot of the unsaved values and lets the player ask to save them all or
 * go to one. The constructor builds the controls but leaves the list empty, so refresh() has to
 * run before there is anything to see. Each refresh calls the two stored callbacks afresh and
 * rebuilds all rows; a row carries the window's id and the value's offset and width as hidden
 * data, which goToChosen() turns back into a signal. The window changes no value itself: both
 * actions leave it as signals.
 */
#include "UnsavedChangesWindow.h"

#include "StateValues.h"
#include "WindowKeys.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{

// The order is that of the header labels and of the texts each row is made from in refresh(); a
// column added here needs both, and the column count of 4 set in the constructor.
enum Column { WindowColumn, FieldColumn, InFileColumn, NewColumn };
// All three roles are stored on the WindowColumn cell, so goToChosen() must read them from that
// column and no other.
constexpr int WindowRole = Qt::UserRole;
constexpr int OffsetRole = Qt::UserRole + 1;
constexpr int WidthRole = Qt::UserRole + 2;

// A value as the player reads it: the item's or spell's name for a list, else the number.
const NamedValue *namedValueAt(qint64 offset)
{
    // Only the offset is compared, not the width, and the first match wins.
    for (const NamedValue &value : StateValues::all()) {
        if (value.at.offset == offset)
            return &value;
    }
    // Null tells refresh() to show the value without a name.
    return nullptr;
}

} // namespace

UnsavedChangesWindow::UnsavedChangesWindow(std::function<Recovery::Record()> unsaved,
                                           std::function<bool()> fromGame, QWidget *parent)
    : QWidget(parent, Qt::Window), m_unsaved(std::move(unsaved)), m_fromGame(std::move(fromGame))
{
    setObjectName(QStringLiteral("UnsavedChangesWindow"));
    setWindowTitle(tr("Unsaved Changes"));
    WindowKeys::install(this);

    m_lblUnsaved = new QLabel(this);
    m_lblUnsaved->setObjectName(QStringLiteral("lblUnsaved"));
    m_lblUnsaved->setTextFormat(Qt::PlainText);
    m_lblUnsaved->setWordWrap(true);
    m_lstUnsaved = new QTreeWidget(this);
    m_lstUnsaved->setObjectName(QStringLiteral("lstUnsaved"));
    m_lstUnsaved->setAccessibleName(tr("Unsaved values"));
    m_lstUnsaved->setColumnCount(4);
    m_lstUnsaved->setRootIsDecorated(false);
    m_lstUnsaved->setUniformRowHeights(true);
    m_lstUnsaved->setAllColumnsShowFocus(true);
    m_lstUnsaved->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_lblUnsaved->setBuddy(m_lstUnsaved);

    m_cmdSaveAll = new QPushButton(tr("Save &All"), this);
    m_cmdSaveAll->setObjectName(QStringLiteral("cmdSaveAll"));
    m_cmdGoTo = new QPushButton(tr("&Go to Value"), this);
    m_cmdGoTo->setObjectName(QStringLiteral("cmdGoTo"));
    auto *close = new QPushButton(tr("C&lose"), this);
    close->setObjectName(QStringLiteral("cmdClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdGoTo);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdSaveAll);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lblUnsaved);
    layout->addWidget(m_lstUnsaved, 1);
    layout->addLayout(buttons);

    connect(m_cmdSaveAll, &QPushButton::clicked, this, &UnsavedChangesWindow::saveAllRequested);
    connect(m_cmdGoTo, &QPushButton::clicked, this, &UnsavedChangesWindow::goToChosen);
    connect(m_lstUnsaved, &QTreeWidget::itemActivated, this, &UnsavedChangesWindow::goToChosen);
    // Go to Value needs a current row, so the button follows the selection.
    connect(m_lstUnsaved, &QTreeWidget::currentItemChanged, this,
            [this] { m_cmdGoTo->setEnabled(m_lstUnsaved->currentItem() != nullptr); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(560, 320);
}

void UnsavedChangesWindow::refresh()
{
    const Recovery::Record record = m_unsaved();
    m_lstUnsaved->setHeaderLabels(
        {tr("Window"), tr("Field"), m_fromGame() ? tr("In the game") : tr("In the file"), tr("New")});
    // Deletes the old rows, so no pointer to a row may be kept across a refresh.
    m_lstUnsaved->clear();
    size_t count = 0;
    for (const Recovery::Window &window : record.windows) {
        for (const Recovery::Value &value : window.values) {
            const NamedValue *named = namedValueAt(value.at.offset);
            const QString inFile =
                named ? StateValues::shown(*named, value.baseline) : QString::number(value.baseline);
            // A value without names takes the text recorded with it, while its baseline above is
            // printed as a plain number.
            const QString now = named ? StateValues::shown(*named, value.value) : value.shown;
            auto *row = new QTreeWidgetItem(m_lstUnsaved, {window.caption, value.name, inFile, now});
            row->setData(WindowColumn, WindowRole, window.id);
            row->setData(WindowColumn, OffsetRole, value.at.offset);
            // Width is stored as an int so that the variant holds a plain number; goToChosen()
            // casts it back.
            row->setData(WindowColumn, WidthRole, int(value.at.width));
            ++count;
        }
    }
    // Three values in two windows read "3 unsaved values in 2 windows:", and three in one window
    // "3 unsaved values:".
    const qsizetype windows = qsizetype(record.windows.size());
    if (count == 0)
        m_lblUnsaved->setText(tr("No window holds unsaved values."));
    else if (count == 1)
        m_lblUnsaved->setText(tr("1 unsaved value:"));
    else if (windows == 1)
        //: %1 is a count of values, more than one.
        m_lblUnsaved->setText(tr("%1 unsaved values:").arg(count));
    else
        //: %1 is a count of values, %2 of windows; both more than one.
        m_lblUnsaved->setText(tr("%1 unsaved values in %2 windows:").arg(count).arg(windows));
    m_cmdSaveAll->setEnabled(count > 0);
    if (m_lstUnsaved->topLevelItemCount() > 0)
        m_lstUnsaved->setCurrentItem(m_lstUnsaved->topLevelItem(0));
    // Set directly as well, so that the button is right for an empty list whether or not the
    // selection signal came.
    m_cmdGoTo->setEnabled(m_lstUnsaved->currentItem() != nullptr);
}

// Serves both the button and a row's activation. It takes the current row, so the arguments of
// either signal are not needed.
void UnsavedChangesWindow::goToChosen()
{
    const QTreeWidgetItem *row = m_lstUnsaved->currentItem();
    if (!row)
        return;
    emit goToRequested(row->data(WindowColumn, WindowRole).toString(),
                       {row->data(WindowColumn, OffsetRole).toLongLong(),
                        Width(row->data(WindowColumn, WidthRole).toInt())});
}
