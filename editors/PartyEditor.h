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
    std::array<QComboBox *, Region::PartySlotCount> m_cmbPartyMember{};
    std::array<QCheckBox *, Region::CharacterCount> m_enabledCharacterBoxes{};
};
