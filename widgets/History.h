#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <QVariant>

#include <functional>

class QWidget;
class StateDocument;

// One change the player made to a value, as the history keeps it: which control of which
// window, for what (the character whose statistics the window showed, say), and what the
// control showed before and after.
struct ControlChange {
    QString window;   // the window's objectName
    QString control;  // the control's objectName
    int context = -1; // what the window showed the control for, or -1
    QString name;     // the value as the player knows it: "Corra's HP", "Party Slot 1"
    QVariant before;
    QVariant after;
    // Typing: later changes of the same box join this one until the box loses the focus.
    bool typed = false;
};

// A window whose changes the history undoes and redoes.
class HistoryView
{
public:
    virtual ~HistoryView() = default;
    // Shows state in the named control, for context, as a change of the player's (one
    // that counts as unsaved, not a fill from the file).
    virtual void showChange(const QString &control, int context, const QVariant &state) = 0;
};

// The history of the open state: every change of a value, in any window, is one step.
// Undo and redo change the windows, never the file. One history serves each document,
// whichever window asks for it.
class History final : public QObject
{
    Q_OBJECT
public:
    // The history of document, made on first use.
    static History &of(StateDocument &document);
    ~History() override;

    QUndoStack &stack() { return m_stack; }

    // Finds the window of that objectName, opening it when it is closed, or null.
    void setWindowFinder(std::function<QWidget *(const QString &window)> finder);

    // Adds the player's change as a step.
    void record(const ControlChange &change);
    // True while a step is being undone or redone: the windows' changes then are not new
    // steps.
    bool isApplying() const { return m_applying; }
    // Ends the step being typed: the next change is a step of its own.
    void seal() { m_typingOpen = false; }
    // Forgets every step (another file's values, or the file's own again).
    void clear();

    // "&Undo Corra's HP", or "&Undo" with nothing to undo; the same for redo.
    QString undoCaption() const;
    QString redoCaption() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Step;
    explicit History(QObject *parent);
    void apply(const ControlChange &change, const QVariant &state);

    QUndoStack m_stack;
    std::function<QWidget *(const QString &window)> m_findWindow;
    bool m_applying = false;
    bool m_typingOpen = false;
    bool m_recording = false;
};
