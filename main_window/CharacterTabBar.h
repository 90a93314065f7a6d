#pragma once

#include <QTabBar>

// The character tab strip. Ctrl+Tab moves to the next tab and wraps from the last
// to the first; no key combination moves backwards.
class CharacterTabBar final : public QTabBar
{
    Q_OBJECT
public:
    using QTabBar::QTabBar;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
