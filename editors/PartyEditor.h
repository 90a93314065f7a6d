#pragma once

#include "RegionIndex.h"
#include "SideEditor.h"

#include <array>

class QCheckBox;
class QComboBox;

// The four members of the active party and which characters are enabled.
class PartyEditor final : public SideEditor
{
    Q_OBJECT
public:
    PartyEditor(StateDocument &document, QWidget *parent);

private:
    // The window is built in three steps: its controls, the fields that fill them, and
    // their connections.
    void createControls();
    void bindFields();
    void connectControls();

    std::array<QComboBox *, Region::PartySlotCount> m_cmbPartyMember{};
    std::array<QCheckBox *, Region::CharacterCount> m_enabledCharacterBoxes{};
};
