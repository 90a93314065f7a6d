/*
 * Keeps a window's controls in step with bytes of a state document through a list of bindings,
 * each joining one control to its fields and to the functions that show and store them. m_baseline
 * holds the last known stored values, flat and in binding order, while m_shownState holds what
 * each control displayed after its last fill; a control that differs from it counts as unsaved.
 * Reading fills both, and saving plans the changes, writes them and fills both again. A subclass
 * creates its controls, then calls setBindings, then connectBindings. m_filling keeps fills out of
 * the history, and m_inOwnPass keeps followDocument out of the window's own passes.
 */
#include "SideEditor.h"

#include "FieldInput.h"
#include "FixedList.h"
#include "Messages.h"
#include "NumberRules.h"
#include "SaveFlow.h"
#include "WindowKeys.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace
{

// What a control shows, to tell whether the user changed it since it was filled.
QVariant stateOf(const QWidget *control)
{
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentIndex();
    if (const auto *box = qobject_cast<const QCheckBox *>(control))
        return box->isChecked();
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    // Any other kind of control gives an invalid QVariant, and two of those compare equal, so no
    // change to such a control can be noticed.
    return {};
}

// A control's name as the user knows it: its label's text.
QString shownName(const QWidget *control)
{
    return control->accessibleName().isEmpty() ? control->objectName() : control->accessibleName();
}

// What a control shows, in words.
QString shownValue(const QWidget *control)
{
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    if (const auto *box = qobject_cast<const QCheckBox *>(control))
        //: A check box's state, in the list of values kept when the program ended.
        return box->isChecked() ? QCoreApplication::translate("SideEditor", "ticked")
                                //: A check box's state, in the list of values kept when the program ended.
                                : QCoreApplication::translate("SideEditor", "not ticked");
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    return {};
}

} // namespace

Binding listBinding(QComboBox *list, FieldAt at, std::function<int(int)> rowOfByte,
                    std::function<int(int)> byteOfRow)
{
    // Without a converter the row number is the byte: in a list of 10 fixed rows, byte 9 is row 9
    // and byte 10 gives -1. Only the fixed rows count, so a row added for an unknown value is
    // never matched.
    if (!rowOfByte)
        rowOfByte = [list](int byte) { return byte < fixedRowCount(list) ? byte : -1; };
    if (!byteOfRow)
        byteOfRow = [](int row) { return row; };
    return {list,
            {at},
            [list, rowOfByte](std::span<const int> stored) {
                showStoredRow(list, rowOfByte(stored[0]), stored[0]);
            },
            [list, byteOfRow](std::span<const int>) -> std::optional<std::vector<int>> {
                // With no row chosen, or the row of a value the list does not know, the
                // stored byte stays exactly as it is.
                if (list->currentIndex() < 0 || unknownRowChosen(list))
                    return std::nullopt;
                return std::vector<int>{byteOfRow(list->currentIndex())};
            },
            std::nullopt};
}

Binding tickBinding(QCheckBox *box, std::vector<FieldAt> fields, int on, std::optional<int> off)
{
    return {box, std::move(fields),
            [box, on](std::span<const int> stored) {
                // The box is ticked only when every field holds the on value; a mixture shows as
                // unticked.
                box->setChecked(std::all_of(stored.begin(), stored.end(), [on](int v) { return v == on; }));
            },
            [box, on, off](std::span<const int> stored) -> std::optional<std::vector<int>> {
                if (box->isChecked())
                    return std::vector<int>(stored.size(), on);
                if (off)
                    return std::vector<int>(stored.size(), *off);
                // Without an off value, unticking has nothing to write and the stored values stay.
                return std::nullopt;
            },
            std::nullopt};
}

Binding numberBinding(QLineEdit *box, FieldAt at, int minimum, int maximum)
{
    return {box,
            {at},
            // A value shown from the file is no typing to mark, whatever it is: the box
            // writes nothing unless the user changes it.
            [box](std::span<const int> stored) {
                box->setText(QString::number(stored[0]));
                markInvalidInput(box, false);
            },
            [box, minimum, maximum](std::span<const int>) -> std::optional<std::vector<int>> {
                const std::optional<int> value = wholeNumberValue(box->text(), minimum, maximum);
                // Text that is no number in the range yields no change here. refuseTypedNumber
                // stops a save before it gets this far, whereas unsavedValues simply leaves such a
                // box out.
                if (!value)
                    return std::nullopt;
                return std::vector<int>{*value};
            },
            NumberRange{minimum, maximum}};
}

SideEditor::SideEditor(StateDocument &document, QWidget *parent)
    : QWidget(parent, Qt::Window), m_document(document)
{
    // Closing the window discards it and its values; the next opening reads afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    WindowKeys::install(this);
    connect(&m_document, &StateDocument::changed, this, &SideEditor::followDocument);
}

// Created on the first call, so that a subclass can place it in its own layout. The click goes
// through saveToState, which a subclass can override to ask something first, as MagicEditor does.
QPushButton *SideEditor::saveButton()
{
    if (!m_saveButton) {
        m_saveButton = new QPushButton(tr("&Save to State"), this);
        m_saveButton->setObjectName(QStringLiteral("Command1"));
        connect(m_saveButton, &QPushButton::clicked, this, [this] { saveToState(); });
    }
    return m_saveButton;
}

// Takes over values that changed in the document while the window is open. With baseline 5 and 7
// now stored, an untouched control shows 7 and its baseline becomes 7. A control the user changed
// keeps its old baseline too, so a later save still passes on the value the change was made
// against.
void SideEditor::followDocument()
{
    // Before the first read there is nothing to compare with, and during the window's own pass the
    // code that started the pass refreshes the controls itself.
    if (m_baseline.empty() || m_inOwnPass)
        return;
    size_t at = 0;
    for (size_t b = 0; b < m_bindings.size(); ++b) {
        const Binding &binding = m_bindings[b];
        const size_t first = at;
        at += binding.fields.size();
        // A control the user changed keeps what the user put in.
        if (stateOf(binding.control) != m_shownState[b])
            continue;
        std::vector<int> stored(m_baseline.begin() + qsizetype(first), m_baseline.begin() + qsizetype(at));
        bool news = false;
        for (size_t i = 0; i < stored.size(); ++i) {
            const std::optional<int> value = m_document.storedValue(binding.fields[i]);
            news = news || (value && *value != stored[i]);
            // A field the document has no value for keeps its baseline and does not count as news.
            stored[i] = value.value_or(stored[i]);
        }
        if (!news)
            continue;
        const QScopedValueRollback filling(m_filling, true);
        binding.show(stored);
        m_shownState[b] = stateOf(binding.control);
        std::copy(stored.begin(), stored.end(), m_baseline.begin() + qsizetype(first));
    }
    updateModified();
}

void SideEditor::setBindings(std::vector<Binding> bindings)
{
    m_bindings = std::move(bindings);
    m_shownState.assign(m_bindings.size(), QVariant());
    // These are the "before" values for the first change of each control, so the lists must
    // already have their rows when the bindings are set.
    m_lastState.clear();
    for (const Binding &binding : m_bindings)
        m_lastState.push_back(stateOf(binding.control));
}

// Each connection captures its binding's index, not the binding. The fields of a binding may be
// changed later, as MagicEditor does to point its lists at another character, but the bindings
// must keep their order and number.
void SideEditor::connectBindings()
{
    for (size_t b = 0; b < m_bindings.size(); ++b) {
        QWidget *control = m_bindings[b].control;
        auto changed = [this, b] { controlChanged(b); };
        if (auto *list = qobject_cast<QComboBox *>(control))
            connect(list, &QComboBox::currentIndexChanged, this, changed);
        else if (auto *box = qobject_cast<QCheckBox *>(control))
            connect(box, &QCheckBox::toggled, this, changed);
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            connect(edit, &QLineEdit::textChanged, this, changed);
    }
}

void SideEditor::markNumber(const Binding &binding) const
{
    auto *box = qobject_cast<QLineEdit *>(binding.control);
    if (!box || !binding.numbers)
        return;
    const NumberRange &range = *binding.numbers;
    markInvalidInput(box, !wholeNumberValue(box->text(), range.minimum, range.maximum), range.minimum,
                     range.maximum);
}

void SideEditor::controlChanged(size_t binding)
{
    markNumber(m_bindings[binding]);
    QWidget *control = m_bindings[binding].control;
    QVariant now = stateOf(control);
    // m_lastState moves on during fills as well, so that the next step starts from what was really
    // shown: a list at row 2, filled to row 5 and then set to 7 by the user, records 5 to 7.
    QVariant before = std::exchange(m_lastState[binding], now);
    if (!m_filling) {
        History::of(m_document)
            .record({objectName(), control->objectName(), historyContext(), shownName(control),
                     std::move(before), std::move(now), qobject_cast<QLineEdit *>(control) != nullptr});
    }
    updateModified();
}

// The window must first show the context the step was made in; when that is refused, nothing is
// changed. The control is found by its object name and the first match wins, so names must be
// unique among a window's bindings.
void SideEditor::showChange(const QString &control, int context, const QVariant &state)
{
    if (!showHistoryContext(context))
        return;
    for (const Binding &binding : m_bindings) {
        if (binding.control->objectName() != control)
            continue;
        if (auto *list = qobject_cast<QComboBox *>(binding.control))
            list->setCurrentIndex(state.toInt());
        else if (auto *box = qobject_cast<QCheckBox *>(binding.control))
            box->setChecked(state.toBool());
        else if (auto *edit = qobject_cast<QLineEdit *>(binding.control))
            edit->setText(state.toString());
        binding.control->setFocus(Qt::OtherFocusReason);
        return;
    }
}

// Fields are matched by offset alone, and a control bound to several fields is found by any of
// them. False means that this window has no such field at present.
bool SideEditor::focusField(const FieldAt &field)
{
    for (const Binding &binding : m_bindings) {
        for (const FieldAt &at : binding.fields) {
            if (at.offset == field.offset) {
                show();
                raise();
                activateWindow();
                binding.control->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return false;
}

// This order, binding by binding, is the one shared by the baseline, the save plan and every
// running position "at" in this class. Changing it in one place would pair values with the wrong
// controls.
std::vector<FieldAt> SideEditor::allFields() const
{
    std::vector<FieldAt> fields;
    for (const Binding &binding : m_bindings)
        fields.insert(fields.end(), binding.fields.begin(), binding.fields.end());
    return fields;
}

bool SideEditor::readFromState()
{
    return readFields();
}

// When the read fails, controls and baseline stay as they were. MagicEditor relies on this: it
// points its fields back at the previous character and goes on showing that character's slots.
bool SideEditor::readFields()
{
    const QScopedValueRollback ownPass(m_inOwnPass, true);
    const std::optional<std::vector<int>> values = m_document.read(allFields());
    if (!values) {
        Messages::warning(this, Messages::Topic::NotRead, m_document.lastPass().errorString());
        return false;
    }
    showValues(*values);
    return true;
}

// Expects one value per field, in the order of allFields. Bindings with 1, 2 and 1 fields take
// value 0, values 1 and 2, and value 3.
void SideEditor::showValues(std::span<const int> values)
{
    // Showing a value fires the same signals as a user's change; this flag keeps those out of the
    // undo history.
    const QScopedValueRollback filling(m_filling, true);
    size_t at = 0;
    for (size_t b = 0; b < m_bindings.size(); ++b) {
        const Binding &binding = m_bindings[b];
        const std::span<const int> stored = values.subspan(at, binding.fields.size());
        at += binding.fields.size();
        binding.show(stored);
        // Taken from the control after the fill rather than from the stored value, because the two
        // can differ: a byte may be shown as a row with another number.
        m_shownState[b] = stateOf(binding.control);
    }
    m_baseline.assign(values.begin(), values.end());
    updateModified();
}

// Compares what is displayed, not bytes. Typing "05" over a stored 5 counts as unsaved although it
// would write nothing, and putting the old text back makes the control unchanged again.
bool SideEditor::hasUnsavedValues() const
{
    for (size_t b = 0; b < m_bindings.size(); ++b) {
        if (stateOf(m_bindings[b].control) != m_shownState[b])
            return true;
    }
    return false;
}

void SideEditor::updateModified()
{
    setWindowModified(hasUnsavedValues());
}

bool SideEditor::saveChanges()
{
    return saveFields();
}

// True means the save must stop. Only the first unusable box is reported, since the focus can go
// to just one.
bool SideEditor::refuseTypedNumber(bool everyControlChanged)
{
    for (size_t b = 0; b < m_bindings.size(); ++b) {
        const Binding &binding = m_bindings[b];
        auto *box = qobject_cast<QLineEdit *>(binding.control);
        if (!box || !binding.numbers)
            continue;
        // An untouched box may show a stored number outside the range; it writes nothing, so it
        // must not block the save. When every control counts as changed, it would be written and
        // is checked too.
        if (!everyControlChanged && stateOf(box) == m_shownState[b])
            continue;
        const NumberRange &range = *binding.numbers;
        if (wholeNumberValue(box->text(), range.minimum, range.maximum))
            continue;
        markNumber(binding);
        //: %1 is the window's title ("Item Editor"), %2 a box's name ("Slot 3 amount"), %3 the
        //: text in the box, %4 and %5 the lowest and highest number.
        // One arg() for all, so that a "%1" typed into the box stays as typed.
        const QString text = tr("%1, %2: \"%3\" is not a whole number from %4 to %5. Nothing was saved.")
                                 .arg(caption(), shownName(box), box->text(), QString::number(range.minimum),
                                      QString::number(range.maximum));
        Messages::warning(this, Messages::Topic::NotSaved, text);
        // The player goes straight to the box to mend.
        raise();
        activateWindow();
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return true;
    }
    return false;
}

std::optional<SideEditor::SavePlan> SideEditor::planFields(bool everyControlChanged)
{
    // Nothing at all is written while a box the user changed stands for no value: the
    // save would write what the box no longer shows.
    if (refuseTypedNumber(everyControlChanged))
        return std::nullopt;
    if (!checkBeforeSave())
        return std::nullopt;
    // names gets one entry per field, in the same order as fields, so the same index fits both.
    SavePlan plan{allFields(), m_baseline, {}, {}};
    for (const Binding &binding : m_bindings) {
        for (const FieldAt &field : binding.fields)
            plan.names.push_back({caption(), fieldName(binding.control, field)});
    }
    // In this mode the fields may have just been pointed somewhere else, as MagicEditor does when
    // it writes one character's slots into another's. m_baseline then describes the old place, so
    // the new place is read and the changes are measured against that. If the target already holds
    // 4 and the list shows 4, that slot is not written.
    if (everyControlChanged) {
        const QScopedValueRollback ownPass(m_inOwnPass, true);
        const std::optional<std::vector<int>> current = m_document.read(plan.fields);
        if (!current) {
            Messages::warning(this, Messages::Topic::NotSaved, m_document.lastPass().errorString());
            return std::nullopt;
        }
        plan.baseline = *current;
    }
    for (const Pending &pending : changesToSave(plan.baseline, everyControlChanged))
        plan.changes.push_back(pending.change);
    return plan;
}

std::optional<SideEditor::SavePlan> SideEditor::planSave()
{
    return planFields();
}

// The second half of a save begun with planSave. Without stored values nothing is touched, so the
// user's changes remain unsaved.
void SideEditor::finishSave(const std::optional<std::vector<int>> &stored)
{
    // What the file holds now is the new baseline, and every control shows it: the
    // values written in the window's own form ("2.5" shows as the 2 written), the values
    // of other programs where the user changed nothing.
    if (stored) {
        showValues(*stored);
        emit fileWritten();
    }
}

// Returns true only when nothing needed writing or the write succeeded. closeEvent and MagicEditor
// decide by this whether they may go on.
bool SideEditor::saveFields(bool everyControlChanged)
{
    const std::optional<SavePlan> plan = planFields(everyControlChanged);
    if (!plan)
        return false;
    if (plan->changes.empty()) {
        // A control changed only in form (an amount typed as "05", say) shows the value
        // stored again.
        showValues(plan->baseline);
        emit notice(nothingToSaveNotice(caption()), QString());
        return true;
    }

    // Lasts until the function returns, so that followDocument does not refill controls from the
    // document halfway through the save, before showValues sets the new baseline.
    const QScopedValueRollback ownPass(m_inOwnPass, true);
    switch (saveWithQuestion(this, m_document, plan->fields, plan->names, plan->baseline, plan->changes)) {
    case SaveResult::Saved: {
        const StatePass &file = m_document.lastPass();
        // The new baseline is built from what the pass found in the file plus the changes, not
        // from the old baseline.
        showValues(valuesAfterSave(file.found(), plan->changes));
        emit fileWritten();
        emit notice(savedNotice(file, plan->changes.size()), file.backupMade());
        return true;
    }
    case SaveResult::Reload:
        // This replaces what the user entered. The result is false even when the read succeeds,
        // because the entered values were not saved; a window that was closing therefore stays
        // open.
        readFromState();
        return false;
    case SaveResult::Cancelled:
    case SaveResult::Failed:
        break;
    }
    return false;
}

// Each change names its field by its position in the flat field list. If a binding starts at
// position 3 and its second field differs, the change is for field 4. The baseline must therefore
// have one value for each field.
std::vector<SideEditor::Pending> SideEditor::changesToSave(std::span<const int> baseline,
                                                           bool everyControlChanged) const
{
    std::vector<Pending> changes;
    size_t at = 0;
    for (size_t b = 0; b < m_bindings.size(); ++b) {
        const Binding &binding = m_bindings[b];
        const std::span<const int> stored = baseline.subspan(at, binding.fields.size());
        if (everyControlChanged || stateOf(binding.control) != m_shownState[b]) {
            if (const std::optional<std::vector<int>> wanted = binding.store(stored)) {
                for (size_t i = 0; i < stored.size(); ++i) {
                    // Only fields whose value really differs are listed, so a control changed only
                    // in form adds nothing. The store function must return as many values as it
                    // was given.
                    if ((*wanted)[i] != stored[i])
                        changes.push_back({b, {at + i, (*wanted)[i]}});
                }
            }
        }
        // Advances for skipped bindings too; otherwise every later control would be compared with
        // its neighbour's values.
        at += binding.fields.size();
    }
    return changes;
}

// The field is ignored here because the control's own name is enough. A subclass whose controls
// can stand for different places overrides this, as MagicEditor does to add the character.
QString SideEditor::fieldName(const QWidget *control, const FieldAt &) const
{
    return shownName(control);
}

std::vector<Recovery::Value> SideEditor::unsavedValues() const
{
    return unsavedValuesAgainst(allFields(), m_baseline, false);
}

std::vector<Recovery::Value> SideEditor::unsavedValuesAgainst(std::span<const FieldAt> fields,
                                                              std::span<const int> baseline,
                                                              bool everyControlChanged) const
{
    std::vector<Recovery::Value> values;
    if (baseline.size() != fields.size())
        return values; // nothing read yet
    // Uses the same comparison as a save, so the list holds what a save would write.
    for (const Pending &pending : changesToSave(baseline, everyControlChanged)) {
        const QWidget *control = m_bindings[pending.binding].control;
        const size_t field = pending.change.field;
        values.push_back({fields[field], fieldName(control, fields[field]), shownValue(control),
                          baseline[field], pending.change.value});
    }
    return values;
}

// Puts kept values back into the controls without writing them to the file. The result counts
// matched fields, even where the value is the one already shown, and values whose offset is not
// bound here are passed over.
size_t SideEditor::putValues(std::span<const Recovery::Value> values)
{
    if (m_baseline.size() != allFields().size())
        return 0; // nothing read yet
    size_t put = 0;
    size_t at = 0;
    for (const Binding &binding : m_bindings) {
        // What the control shows for the values stored, those kept in their places.
        std::vector<int> wanted(m_baseline.begin() + qsizetype(at),
                                m_baseline.begin() + qsizetype(at + binding.fields.size()));
        at += binding.fields.size();
        bool kept = false;
        for (size_t i = 0; i < binding.fields.size(); ++i) {
            for (const Recovery::Value &value : values) {
                if (value.at.offset == binding.fields[i].offset) {
                    wanted[i] = value.value;
                    kept = true;
                    ++put;
                }
            }
        }
        if (!kept)
            continue;
        // Not a fill: the change counts as the player's, unsaved, and is a step.
        binding.show(wanted);
        History::of(m_document).seal();
    }
    updateModified();
    return put;
}

void SideEditor::closeDiscarding()
{
    // Must be set before close(), which runs closeEvent before it returns.
    m_closeWithoutQuestion = true;
    close();
}

void SideEditor::closeEvent(QCloseEvent *event)
{
    if (!m_closeWithoutQuestion && hasUnsavedValues()) {
        const QString title = caption();
        switch (askAboutUnsaved(this, {title}, m_document)) {
        case UnsavedAnswer::Save:
            // A save that fails, is cancelled or ends in reading instead returns false, and the
            // window must then stay open: accepting the event would delete it together with the
            // values.
            if (!saveChanges()) {
                event->ignore();
                return;
            }
            break;
        case UnsavedAnswer::Discard:
            break;
        case UnsavedAnswer::Cancel:
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}
