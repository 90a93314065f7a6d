#pragma once

#include "StateFormats.h"

#include <QDialog>

#include <vector>

class QTreeWidget;

// A file that holds several states (the bsnes program's ".bsz") opens one of them: the
// player chooses which from a list of their names and the times they were saved. Two
// states of one name are both listed, each with its place among them.
class ArchiveStateChooser final : public QDialog
{
    Q_OBJECT
public:
    // True when path is no file of several states (its load goes on as it is) or the
    // player chose one of its states, whose entry (StateFormats::archiveEntry()) is in
    // *entry; false when the player cancelled.
    // A file of several states that cannot be listed is left to the load, which says why.
    static bool choose(QWidget *parent, const QString &path, QString *entry);

private:
    ArchiveStateChooser(const QString &path, const std::vector<StateFormats::ArchivedState> &states,
                        QWidget *parent);
    void listStates(const std::vector<StateFormats::ArchivedState> &states);
    QString chosen() const;

    QTreeWidget *m_lstArchiveStates = nullptr;
};
