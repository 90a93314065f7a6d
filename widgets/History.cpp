#include "History.h"

#include "StateDocument.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QUndoCommand>

class History::Step final : public QUndoCommand
{
public:
    Step(History &history, ControlChange change) : m_history(history), m_change(std::move(change))
    {
        setText(m_change.name);
    }

    void undo() override { m_history.apply(m_change, m_change.before); }
    void redo() override
    {
        // The control shows the change already when it is recorded.
        if (std::exchange(m_recorded, false))
            return;
        m_history.apply(m_change, m_change.after);
    }
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const ControlChange &next = static_cast<const Step *>(other)->m_change;
        if (!m_history.m_typingOpen || !m_change.typed || !next.typed || next.window != m_change.window ||
            next.control != m_change.control || next.context != m_change.context)
            return false;
        m_change.after = next.after;
        // Typed back to what it was: no step at all.
        setObsolete(m_change.after == m_change.before);
        return true;
    }

private:
    History &m_history;
    ControlChange m_change;
    bool m_recorded = true;
};

History::History(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("History"));
    // A box's own undo serves while it has something to undo; then Ctrl+Z undoes the
    // last step of the history.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        qApp->installEventFilter(this);
    // Focus leaving a box ends what is typed into it as one step.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, &History::seal);
    connect(&m_stack, &QUndoStack::indexChanged, this, [this] {
        if (!m_recording)
            seal();
    });
}

History::~History()
{
    // The steps go with the document; the windows that follow the history hear nothing
    // of it.
    m_stack.blockSignals(true);
}

History &History::of(StateDocument &document)
{
    if (auto *history = document.findChild<History *>(QStringLiteral("History"), Qt::FindDirectChildrenOnly))
        return *history;
    auto *history = new History(&document);
    // Another file's values, or the whole file again: the steps no longer apply.
    connect(&document, &StateDocument::replaced, history, &History::clear);
    return *history;
}

void History::setWindowFinder(std::function<QWidget *(const QString &window)> finder)
{
    m_findWindow = std::move(finder);
}

void History::record(const ControlChange &change)
{
    if (m_applying || change.before == change.after)
        return;
    const QScopedValueRollback recording(m_recording, true);
    m_stack.push(new Step(*this, change));
    m_typingOpen = change.typed;
}

void History::clear()
{
    m_stack.clear();
    seal();
}

void History::apply(const ControlChange &change, const QVariant &state)
{
    QWidget *window = m_findWindow ? m_findWindow(change.window) : nullptr;
    auto *view = dynamic_cast<HistoryView *>(window);
    if (!view)
        return;
    {
        const QScopedValueRollback applying(m_applying, true);
        view->showChange(change.control, change.context, state);
    }
    window->show();
    window->raise();
    window->activateWindow();
    seal();
}

namespace
{

// "&" in a step's name shows as itself in a menu.
QString menuText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

QString History::undoCaption() const
{
    if (!m_stack.canUndo())
        //: Edit menu item with nothing to undo.
        return tr("&Undo");
    //: Edit menu item; %1 names the change: "Corra's HP".
    return tr("&Undo %1").arg(menuText(m_stack.undoText()));
}

QString History::redoCaption() const
{
    if (!m_stack.canRedo())
        //: Edit menu item with nothing to redo.
        return tr("&Redo");
    //: Edit menu item; %1 names the change: "Corra's HP".
    return tr("&Redo %1").arg(menuText(m_stack.redoText()));
}

bool History::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *box = qobject_cast<const QLineEdit *>(watched);
    if (!box)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QKeyCombination pressed = key->keyCombination();
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo) ||
                      pressed == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
                      pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    // Left unaccepted and unseen by the box, the key goes to the Edit menu's item.
    if ((undo && !box->isUndoAvailable()) || (redo && !box->isRedoAvailable())) {
        event->ignore();
        return true;
    }
    return false;
}
