#pragma once

#include "SaveStateFile.h"

#include <array>
#include <optional>
#include <string_view>

// The fifteen statistics of a character block, in block order. This one table
// drives the read pass, the write pass, the filling of the statistic boxes and
// the storing of typed values.
struct CharacterField {
    std::string_view key;                // the record field's name, and what storeStatistic is given
    int offsetInBlock;                   // added to the block start of the character
    Width width;                         // one byte unsigned, or two bytes signed
    std::string_view box;                // objectName of the statistic box that shows it
    std::string_view label;              // the label standing over that box
    int typingLimit;                     // characters the user can type or paste; 0 for no limit
    std::optional<int> inputRuleMaximum; // maximum of the input rule, for the boxes that have it
};

inline constexpr std::array<CharacterField, 15> CharacterFields{{
    {"HP", 0, Width::Word, "txtHP", "HP", 4, std::nullopt},
    {"MAXHP", 2, Width::Word, "txtMaxHP", "Max HP", 4, std::nullopt},
    {"MP", 4, Width::Word, "txtMP", "MP", 3, std::nullopt},
    {"MAXMP", 6, Width::Word, "txtMaxMP", "Max MP", 3, std::nullopt},
    {"LEVEL", 8, Width::Byte, "txtLevel", "Level", 2, std::nullopt},
    {"EXPTOGO", 9, Width::Word, "txtEXPToNextLevel", "EXP to go", 0, 32767},
    {"ATTACK", 11, Width::Word, "txtAt", "Attack", 3, std::nullopt},
    {"DEFENCE", 13, Width::Word, "txtDe", "Defence", 3, std::nullopt},
    {"POWER", 15, Width::Byte, "txtPo", "Power", 3, 255},
    {"STAMINA", 16, Width::Byte, "txtSt", "Stamina", 3, 255},
    {"AGILITY", 17, Width::Byte, "txtAg", "Agility", 3, 255},
    {"WISDOM", 18, Width::Byte, "txtWi", "Wisdom", 3, 255},
    {"WILL", 19, Width::Byte, "txtWill", "Will", 3, 255},
    {"WEAPONLEVEL", 22, Width::Byte, "txtWeaponLevel", "W. Level", 2, 255},
    {"ARMOURLEVEL", 27, Width::Byte, "txtArmourLevel", "A. Level", 2, 255},
}};

inline constexpr int CharacterFieldCount = static_cast<int>(CharacterFields.size());

// The range a field can hold.
constexpr int fieldMinimum(const CharacterField &field)
{
    return field.width == Width::Byte ? 0 : -32768;
}
constexpr int fieldMaximum(const CharacterField &field)
{
    return field.width == Width::Byte ? 255 : 32767;
}
