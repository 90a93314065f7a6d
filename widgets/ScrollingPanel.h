#pragma once

#include <QScrollArea>

// The part of a window whose layout cannot shrink, made to fit a small or scaled screen
// (1280 x 800 at 200 %): at the window's natural size it looks as if it were not there
// (no frame, no scroll bars, as large as what it holds), so the window looks as before;
// below that size what does not fit scrolls. It takes no place in the keyboard order,
// and the control that takes the focus is scrolled into view.
class ScrollingPanel final : public QScrollArea
{
    Q_OBJECT
public:
    // Takes content, which keeps its objectName and its controls' keyboard order. The
    // panel shrinks below what content needs in the directions given; in the others it
    // keeps content's own minimum, as the window had it without the panel.
    ScrollingPanel(QWidget *content, QWidget *parent, Qt::Orientations shrinks = Qt::Vertical);

    // What the content would like, not the scroll area's usual bounded guess, so that a
    // window opens at its natural size where the screen has room.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    Qt::Orientations m_shrinks;
};
