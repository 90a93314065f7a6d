#include "WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace
{

// Marks a window whose stray Alt keys are dropped.
const char *const DropsStrayAltKeys = "dropsStrayAltKeys";

// Drops the Alt keys that no mnemonic took. A mnemonic is a shortcut: Qt offers the key
// to the window's shortcuts before the control with the focus sees it, and a key that
// one of them took never arrives as a key press. So whatever arrives here with Alt is
// no mnemonic that the window shows and can use now, and would only be typed.
class StrayAltKeys final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+Alt is AltGr on some systems, which types characters; the menus'
        // shortcuts use Ctrl, and the keys beyond the characters (arrows, F keys) are
        // no typing.
        if (!(key->modifiers() & Qt::AltModifier) ||
            (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) || key->key() >= Qt::Key_Escape)
            return false;
        // A popup (a box's context menu, a list's rows) is a window of its own and
        // handles its keys itself.
        if (!static_cast<QWidget *>(watched)->window()->property(DropsStrayAltKeys).toBool())
            return false;
        event->accept();
        return true;
    }
};

} // namespace

namespace WindowKeys
{

void install(QWidget *window)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }

    window->setProperty(DropsStrayAltKeys, true);
    // One filter for the whole program sees each key press first, whichever control of
    // whichever window it goes to.
    static QPointer<StrayAltKeys> filter;
    if (!filter) {
        filter = new StrayAltKeys(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace WindowKeys
