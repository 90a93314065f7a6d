#pragma once

#include "History.h"
#include "Recovery.h"
#include "SaveFlow.h"
#include "StateDocument.h"

#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The whole numbers a number box accepts.
struct NumberRange {
    int minimum = 0;
    int maximum = 0;
};

// One control of a side editor and the fields of the file it shows: how stored values
// appear in the control, and what the control asks to store.
struct Binding {
    QWidget *control = nullptr;
    std::vector<FieldAt> fields;
    // Puts the stored values of the fields into the control.
    std::function<void(std::span<const int> stored)> show;
    // The values the control's state stands for, given what is stored; nullopt keeps
    // the stored values (a list with no row chosen, say).
    std::function<std::optional<std::vector<int>>(std::span<const int> stored)> store;
    // For a number box, the whole numbers its text must read as. Text that reads as none
    // is marked while it stands in the box, and a box the user changed to such text
    // stops the window's save.
    std::optional<NumberRange> numbers;
};

// A list whose row n stands for the byte byteOfRow(n); rowOfByte gives -1 for a byte
// that has no row. By default the byte is the row number.
Binding listBinding(QComboBox *list, FieldAt at, std::function<int(int)> rowOfByte = {},
                    std::function<int(int)> byteOfRow = {});
// A check box, ticked when every field holds on. Ticked it stores on into every
// field; unticked it stores off, or keeps the fields when there is no off value.
Binding tickBinding(QCheckBox *box, std::vector<FieldAt> fields, int on, std::optional<int> off);
// A text box showing a number: it stores the whole number from minimum to maximum its
// text reads as (wholeNumberValue), and nothing for text that reads as none.
Binding numberBinding(QLineEdit *box, FieldAt at, int minimum, int maximum);

// A window beside the main window that edits one region of the state file. It reads
// its fields when it is loaded and writes them on its "Save to State" button; every
// pass goes through the open state's document, which all windows share.
//
// The window keeps the values it last read from or wrote to the file (its baseline)
// and, for each control, the state it showed then. A save writes only what the
// controls the user changed ask to store; when another program changed the window's
// fields in the file since, the user is asked first.
//
// Each window is built in the same three steps, one function each: createControls makes
// its controls and places them, bindFields gives setBindings the fields of the file that
// fill each control (the read that fills them comes once the window exists), and
// connectControls connects the window's own handlers and then connectBindings.
class SideEditor : public QWidget, public HistoryView
{
    Q_OBJECT
public:
    SideEditor(StateDocument &document, QWidget *parent);

    // Reads the window's fields from the current file into its controls. On a file
    // that cannot serve it shows the message, leaves the controls as they were and
    // returns false.
    virtual bool readFromState();

    // Writes what the user changed; true when the file now holds every value the
    // window shows. Shows its own messages.
    virtual bool saveChanges();

    // True while a control shows a value the user changed and did not save.
    virtual bool hasUnsavedValues() const;

    // What "Save to State" would write now: each field, named as the window shows it,
    // with the value the window last read there. A control whose text stands for no
    // value the field can hold gives none, as its Save writes nothing for it.
    virtual std::vector<Recovery::Value> unsavedValues() const;

    // Shows values (kept when the program last ended) in the controls of their fields,
    // as unsaved values, each control's change a step of the history as if the player had
    // made it. Returns how many of them it shows.
    virtual size_t putValues(std::span<const Recovery::Value> values);

    // Closes the window without asking about unsaved values.
    void closeDiscarding();

    // What a save of this window would write, for a save of every window in one pass:
    // the window's fields, the values it last read there, and the changes. Nullopt when
    // the window refuses (it says why) or the player cancels.
    struct SavePlan {
        std::vector<FieldAt> fields;
        std::vector<int> baseline;
        std::vector<FieldChange> changes;
        std::vector<NamedField> names; // how the window names each of fields
    };
    virtual std::optional<SavePlan> planSave();
    // Ends a save of the plan: stored holds the plan's fields as the file holds them now,
    // or is nullopt when nothing was written.
    virtual void finishSave(const std::optional<std::vector<int>> &stored);

    // Shows a step of the history in its control (see HistoryView).
    void showChange(const QString &control, int context, const QVariant &state) override;
    // Puts the focus on the control that shows field; false when none does.
    bool focusField(const FieldAt &field);

    // The window's "Save to State" button, which saves through saveToState. Made on
    // first use, where the window's layout places it, so that the button keeps its
    // place among the window's controls in the keyboard order.
    QPushButton *saveButton();

    // The window's title as words, without the mark of unsaved values.
    QString caption() const { return windowTitle().remove(QStringLiteral("[*]")); }

signals:
    // A write pass on the current file completed.
    void fileWritten();
    // A short note for the status bar (what a save did) and the backup the save made,
    // if any.
    void notice(const QString &text, const QString &backupPath);

protected:
    // The window's controls and the fields each shows: the table that every read, save
    // and step of the history walks. Call once the controls exist.
    void setBindings(std::vector<Binding> bindings);
    // Makes each change of a bound control a step of the history and a mark of unsaved
    // values. Call after the window connects its own handlers of those controls, which
    // then run first.
    void connectBindings();
    std::vector<Binding> &bindings() { return m_bindings; }

    // A read pass over every binding's fields; on success the controls show them.
    bool readFields();
    // A save of the changed controls. With everyControlChanged, every control counts
    // as changed and the fields' values in the file count as the baseline (the fields
    // are other ones than those read).
    bool saveFields(bool everyControlChanged = false);
    // What saveFields would write; see planSave.
    std::optional<SavePlan> planFields(bool everyControlChanged = false);
    // What the window's controls show values for (a character's slots, say), kept with
    // each step of the history; -1 by default.
    virtual int historyContext() const { return -1; }
    // Shows the controls for context, so that a step made for it can be undone; false
    // when the window could not.
    virtual bool showHistoryContext(int context) { return context == historyContext(); }
    // Lets a window refuse a save before anything is written (it says why itself).
    virtual bool checkBeforeSave() { return true; }
    // What "Save to State" does: save the changed controls.
    virtual void saveToState() { saveFields(); }
    // How the window names field, shown by control, in lists of its values ("Slot 3
    // amount"): the control's accessible name unless the window says more.
    virtual QString fieldName(const QWidget *control, const FieldAt &field) const;
    // What a save with these fields (every binding's, in order) and this baseline would
    // write; see saveFields.
    std::vector<Recovery::Value> unsavedValuesAgainst(std::span<const FieldAt> fields,
                                                      std::span<const int> baseline,
                                                      bool everyControlChanged) const;
    StateDocument &document() const { return m_document; }

    void updateModified();
    void closeEvent(QCloseEvent *event) override;

private:
    // One field a save writes: which binding asks for it and what it writes.
    struct Pending {
        size_t binding = 0;
        FieldChange change;
    };
    std::vector<Pending> changesToSave(std::span<const int> baseline, bool everyControlChanged) const;
    std::vector<FieldAt> allFields() const;
    // Makes values the baseline and shows them in every control.
    void showValues(std::span<const int> values);
    // Shows what another window's pass found in the fields of controls the user did
    // not change here.
    void followDocument();
    // A control's state changed: a step of the history when the player changed it.
    void controlChanged(size_t binding);
    // Marks a number box whose text reads as no number it accepts.
    void markNumber(const Binding &binding) const;
    // A number box the user changed to text that reads as no number it accepts stops a
    // save: one message names the box and its text, and the box takes the focus. True
    // when the save is refused.
    bool refuseTypedNumber(bool everyControlChanged);

    StateDocument &m_document;
    QPushButton *m_saveButton = nullptr;
    std::vector<Binding> m_bindings;
    std::vector<int> m_baseline;        // every binding's fields, in order
    std::vector<QVariant> m_shownState; // each control's state when the baseline was shown
    std::vector<QVariant> m_lastState;  // each control's state at its last change
    bool m_filling = false;             // the window shows values read or written
    bool m_closeWithoutQuestion = false;
    bool m_inOwnPass = false; // this window's own pass, whose result it shows itself
};
