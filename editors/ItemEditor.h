#pragma once

#include "RegionIndex.h"
#include "SideEditor.h"

#include <array>

class LimitedLineEdit;
class QComboBox;

// The party's 32 item slots: which item each holds and how many.
class ItemEditor final : public SideEditor
{
    Q_OBJECT
public:
    ItemEditor(StateDocument &document, QWidget *parent);

private:
    // The window is built in three steps: its controls, the fields that fill them, and
    // their connections.
    void createControls();
    // Slot i's item list and amount box, in frame.
    void createSlot(int i, QWidget *frame);
    void setSlotsKeyboardOrder();
    void bindFields();
    void connectControls();

    std::array<QComboBox *, Region::ItemSlotCount> m_itemLists{};
    std::array<LimitedLineEdit *, Region::ItemSlotCount> m_amountBoxes{};
};
