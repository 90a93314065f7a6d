#pragma once

#include "SaveStateFile.h"

#include <QCoreApplication>
#include <QString>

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
    std::string_view label;              // the label standing over that box, in English; shown
                                         // through fieldLabel()
    int typingLimit;                     // characters the user can type or paste; 0 for no limit
    std::optional<int> inputRuleMaximum; // maximum of the input rule, for the boxes that have it
};

inline constexpr std::array<CharacterField, 15> CharacterFields{{
    //: Hit points, a statistic of a character; shown over a narrow box
    {"HP", 0, Width::Word, "txtHP", QT_TRANSLATE_NOOP("CharacterFields", "HP"), 4, std::nullopt},
    //: Maximum hit points; shown over a narrow box
    {"MAXHP", 2, Width::Word, "txtMaxHP", QT_TRANSLATE_NOOP("CharacterFields", "Max HP"), 4, std::nullopt},
    //: Magic points, a statistic of a character; shown over a narrow box
    {"MP", 4, Width::Word, "txtMP", QT_TRANSLATE_NOOP("CharacterFields", "MP"), 3, std::nullopt},
    //: Maximum magic points; shown over a narrow box
    {"MAXMP", 6, Width::Word, "txtMaxMP", QT_TRANSLATE_NOOP("CharacterFields", "Max MP"), 3, std::nullopt},
    //: A statistic of a character; shown over a narrow box
    {"LEVEL", 8, Width::Byte, "txtLevel", QT_TRANSLATE_NOOP("CharacterFields", "Level"), 2, std::nullopt},
    //: Experience points still needed for the next level; shown over a narrow box
    {"EXPTOGO", 9, Width::Word, "txtEXPToNextLevel", QT_TRANSLATE_NOOP("CharacterFields", "EXP to go"), 0,
     32767},
    //: A statistic of a character; shown over a narrow box
    {"ATTACK", 11, Width::Word, "txtAt", QT_TRANSLATE_NOOP("CharacterFields", "Attack"), 3, std::nullopt},
    //: A statistic of a character; shown over a narrow box
    {"DEFENCE", 13, Width::Word, "txtDe", QT_TRANSLATE_NOOP("CharacterFields", "Defence"), 3, std::nullopt},
    //: A statistic of a character; shown over a narrow box
    {"POWER", 15, Width::Byte, "txtPo", QT_TRANSLATE_NOOP("CharacterFields", "Power"), 3, 255},
    //: A statistic of a character; shown over a narrow box
    {"STAMINA", 16, Width::Byte, "txtSt", QT_TRANSLATE_NOOP("CharacterFields", "Stamina"), 3, 255},
    //: A statistic of a character; shown over a narrow box
    {"AGILITY", 17, Width::Byte, "txtAg", QT_TRANSLATE_NOOP("CharacterFields", "Agility"), 3, 255},
    //: A statistic of a character; shown over a narrow box
    {"WISDOM", 18, Width::Byte, "txtWi", QT_TRANSLATE_NOOP("CharacterFields", "Wisdom"), 3, 255},
    //: A statistic of a character; shown over a narrow box
    {"WILL", 19, Width::Byte, "txtWill", QT_TRANSLATE_NOOP("CharacterFields", "Will"), 3, 255},
    //: "W. Level" = weapon level, abbreviated; shown over a narrow box
    {"WEAPONLEVEL", 22, Width::Byte, "txtWeaponLevel", QT_TRANSLATE_NOOP("CharacterFields", "W. Level"), 2,
     255},
    //: "A. Level" = armour level, abbreviated; shown over a narrow box
    {"ARMOURLEVEL", 27, Width::Byte, "txtArmourLevel", QT_TRANSLATE_NOOP("CharacterFields", "A. Level"), 2,
     255},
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

// The label of a field as shown, in the user's language.
inline QString fieldLabel(const CharacterField &field)
{
    const QByteArray source(field.label.data(), qsizetype(field.label.size()));
    return QCoreApplication::translate("CharacterFields", source.constData());
}
