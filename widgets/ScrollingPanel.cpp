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
    // Whichever way a control takes the focus (Tab, a click, a save that shows the box it
    // refuses), all of it comes into view. QScrollArea::ensureWidgetVisible, which Tab
    // calls, brings only a box's text cursor into view, and can leave the rest of the box
    // out of it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!now || !widget() || !widget()->isAncestorOf(now))
            return;
        // With room around it, as QScrollArea leaves, where the view has that room.
        constexpr int Margin = 50;
        const QRect place(now->mapTo(widget(), QPoint(0, 0)), now->size());
        const QSize room = viewport()->size();
        const int aside = std::clamp((room.width() - place.width()) / 2, 0, Margin);
        const int around = std::clamp((room.height() - place.height()) / 2, 0, Margin);
        ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + aside,
                      place.height() / 2 + around);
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
