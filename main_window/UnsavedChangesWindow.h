#pragma once

#include "Recovery.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

// Edit, Unsaved Changes: every value a window holds and has not saved, with what the
// file (or the running game) holds there and what the window would write. From it the
// player saves every window at once, or goes to a value's box.
class UnsavedChangesWindow final : public QWidget
{
    Q_OBJECT
public:
    // unsaved gives what every window would write now; fromGame whether the values were
    // read from a running game rather than a file.
    UnsavedChangesWindow(std::function<Recovery::Record()> unsaved, std::function<bool()> fromGame,
                         QWidget *parent);

    // Lists the unsaved values again.
    void refresh();

signals:
    void saveAllRequested();
    // The player asks to see the box of field in the window of that objectName.
    void goToRequested(const QString &window, const FieldAt &field);

private:
    void goToChosen();

    std::function<Recovery::Record()> m_unsaved;
    std::function<bool()> m_fromGame;
    QLabel *m_lblUnsaved = nullptr;
    QTreeWidget *m_lstUnsaved = nullptr;
    QPushButton *m_cmdSaveAll = nullptr;
    QPushButton *m_cmdGoTo = nullptr;
};
