#include "WindowKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace WindowKeys
{

void closeWithEscape(QWidget *window)
{
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}

} // namespace WindowKeys
