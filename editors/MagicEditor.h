#pragma once

#include "RegionIndex.h"
#include "SideEditor.h"

#include <array>

class QComboBox;
class QGroupBox;
class QPushButton;

// The twelve magic slots of one character at a time.
class MagicEditor final : public SideEditor
{
    Q_OBJECT
public:
    MagicEditor(StateDocument &document, QWidget *parent);

    bool readFromState() override;
    std::vector<Recovery::Value> unsavedValues() const override;
    // Shows the slots of the character whose slots values are first.
    size_t putValues(std::span<const Recovery::Value> values) override;
    void readChosenCharacter();

    // Writes the slots shown into the spells of the character chosen in the list. When
    // that is not the character whose spells they are, asks first: write them into the
    // chosen character's, read the chosen character's instead, or cancel. True when the
    // file now holds every value the window shows.
    bool saveChanges() override;
    std::optional<SavePlan> planSave() override;
    void finishSave(const std::optional<std::vector<int>> &stored) override;

protected:
    void saveToState() override { saveChanges(); }
    int historyContext() const override { return m_shownCharacter; }
    bool showHistoryContext(int context) override;
    // "Lisle's slot 3": a slot's name alone does not say whose.
    QString fieldName(const QWidget *control, const FieldAt &field) const override;

private:
    // The window is built in three steps: its controls, the fields that fill them, and
    // their connections.
    void createControls();
    void bindFields();
    void connectControls();

    // Reads character (row + 1)'s slots into the lists and names that character in
    // the frame caption; leaves everything as it was when the file cannot serve.
    bool readSlotsOf(int row);
    // Points the slot lists at character (row + 1)'s slots in the file.
    void placeSlotsOf(int row);
    // The slots shown are another character's than the one chosen: write them into the
    // chosen one's (0), read the chosen one's instead (1), or cancel (2).
    int askWhoseSlots(int chosen);

    int m_shownCharacter = 0; // the row of the character whose slots were read
    int m_savingInto = -1;    // the row a save of every window writes the slots into

    QComboBox *m_cmbMagicToEdit = nullptr;
    QPushButton *m_readButton = nullptr;
    QGroupBox *m_slotsFrame = nullptr;
    std::array<QComboBox *, Region::MagicSlotCount> m_cmbMagic{};
};
