/*
 * Takes Ctrl+Tab (no other modifier) and Backtab for itself, accepting both so that neither
 * reaches QTabBar; other keys keep QTabBar's handling.
 */
#include "CharacterTabBar.h"

#include <QKeyEvent>

void CharacterTabBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        const int selected = currentIndex();
        setCurrentIndex(selected == count() - 1 ? 0 : selected + 1);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backtab) {
        event->accept();
        return;
    }
    QTabBar::keyPressEvent(event);
}
