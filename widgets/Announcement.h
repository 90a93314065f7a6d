#pragma once

#include <QStringList>

class QWidget;

// Gives widget text as its accessible name and tells assistive technology (a screen
// reader) that the name changed, so that it is read out: how the status bar says each
// new message.
void announce(QWidget *widget, const QString &text);

// While a sink is set, every announcement is also appended to it: the accessibility
// bridge that would receive the event exists only on a desktop, not offscreen.
void recordAnnouncementsInto(QStringList *sink);
