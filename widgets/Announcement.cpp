/*
 * Announces a text through a widget's accessible name and optionally records it.
 */
#include "Announcement.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace
{
// Borrowed, not owned: the list must outlive its use here, and null stops the recording.
QStringList *recorder = nullptr;
}

void announce(QWidget *widget, const QString &text)
{
    widget->setAccessibleName(text);
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    if (recorder)
        recorder->append(text);
}

void recordAnnouncementsInto(QStringList *sink)
{
    recorder = sink;
}
