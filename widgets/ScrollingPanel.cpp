#include "ScrollingPanel.h"

#include <QApplication>

#include <algorithm>

ScrollingPanel::ScrollingPanel(QWidget *content, QWidget *parent, Qt::Orientations shrinks)
    : QScrollArea(parent), m_shrinks(shrinks)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(content);
    // Tab already brings its control into view (QScrollArea::focusNextPrevChild); so
    // does any other way a control takes the focus: a click, a save that shows the box
    // it refuses.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && widget() && widget()->isAncestorOf(now))
            ensureWidgetVisible(now);
    });
}

QSize ScrollingPanel::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(frame, frame);
}

QSize ScrollingPanel::minimumSizeHint() const
{
    QSize size = QScrollArea::minimumSizeHint();
    if (!widget())
        return size;
    const QSize content = widget()->minimumSizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
    if (!(m_shrinks & Qt::Horizontal))
        size.setWidth(std::max(size.width(), content.width()));
    if (!(m_shrinks & Qt::Vertical))
        size.setHeight(std::max(size.height(), content.height()));
    return size;
}
