#pragma once

#include "SaveStateFile.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

// The frames of the main window's character view that hold the statistic boxes.
enum class CharacterFieldGroup { HpMp, Levels, Status, WeaponsArmour };

// The fifteen statistics of a character block, in block order. This one table
// drives the read pass, the write pass, the statistic boxes and their labels and
// places, the keyboard order, the filling of the boxes and the storing of typed values.
struct CharacterField {
    std::string_view key;                // the record field's name, and what storeStatistic is given
    int offsetInBlock;                   // added to the block start of the character
    Width width;                         // one byte unsigned, or two bytes signed
    std::string_view box;                // objectName of the statistic box that shows it
    std::string_view labelName;          // objectName of the label over the box; empty for a maximum,
                                         // which stands beside its current value under one label
    std::string_view label;              // the label's text, in English; shown through fieldLabel()
    CharacterFieldGroup group;           // the frame the box stands in
    int row;                             // the label's row in the frame's grid; the box is one below
    int column;                          // the column of label and box; keyboard order follows
                                         // frame, row and column
    int typingLimit;                     // characters the user can type or paste; 0 for no limit
    std::optional<int> inputRuleMaximum; // maximum of the input rule, for the boxes that have it
    std::string_view meaning;            // what the value is in the game, in English; shown
                                         // through fieldMeaning() in the box's tooltip
};

inline constexpr std::array<CharacterField, 15> CharacterFields{{
    //: Hit points, a statistic of a character; shown over a narrow box
    {"HP", 0, Width::Word, "txtHP", "labels0", QT_TRANSLATE_NOOP("CharacterFields", "HP"),
     CharacterFieldGroup::HpMp, 0, 1, 4, std::nullopt,
     //: What the value is in the game: the first line of the tooltip of the "HP" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's current hit points.")},
    //: Maximum hit points; names its box for screen readers and in lists of values
    {"MAXHP", 2, Width::Word, "txtMaxHP", "", QT_TRANSLATE_NOOP("CharacterFields", "Max HP"),
     CharacterFieldGroup::HpMp, 0, 3, 4, std::nullopt,
     //: What the value is in the game: the first line of the tooltip of the "Max HP" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's maximum hit points.")},
    //: Magic points, a statistic of a character; shown over a narrow box
    {"MP", 4, Width::Word, "txtMP", "labels1", QT_TRANSLATE_NOOP("CharacterFields", "MP"),
     CharacterFieldGroup::HpMp, 2, 1, 3, std::nullopt,
     //: What the value is in the game: the first line of the tooltip of the "MP" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's current magic points.")},
    //: Maximum magic points; names its box for screen readers and in lists of values
    {"MAXMP", 6, Width::Word, "txtMaxMP", "", QT_TRANSLATE_NOOP("CharacterFields", "Max MP"),
     CharacterFieldGroup::HpMp, 2, 3, 3, std::nullopt,
     //: What the value is in the game: the first line of the tooltip of the "Max MP" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's maximum magic points.")},
    //: A statistic of a character; shown over a narrow box
    {"LEVEL", 8, Width::Byte, "txtLevel", "labels2", QT_TRANSLATE_NOOP("CharacterFields", "Level"),
     CharacterFieldGroup::Levels, 2, 0, 2, std::nullopt,
     //: What the value is in the game: the first line of the tooltip of the "Level" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's level.")},
    //: Experience points still needed for the next level; shown over a narrow box
    {"EXPTOGO", 9, Width::Word, "txtEXPToNextLevel", "labels3",
     QT_TRANSLATE_NOOP("CharacterFields", "EXP to go"), CharacterFieldGroup::Levels, 0, 0, 0, 32767,
     //: What the value is in the game: the first line of the tooltip of the "EXP to go" box
     QT_TRANSLATE_NOOP("CharacterFields",
                       "Experience points the character still needs to reach the next level.")},
    //: A statistic of a character; shown over a narrow box
    {"ATTACK", 11, Width::Word, "txtAt", "labels6", QT_TRANSLATE_NOOP("CharacterFields", "Attack"),
     CharacterFieldGroup::Status, 0, 0, 3, std::nullopt,
     //: What the value is in the game: the first line of the tooltip of the "Attack" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's attack statistic.")},
    //: A statistic of a character; shown over a narrow box
    {"DEFENCE", 13, Width::Word, "txtDe", "labels5", QT_TRANSLATE_NOOP("CharacterFields", "Defence"),
     CharacterFieldGroup::Status, 0, 1, 3, std::nullopt,
     //: What the value is in the game: the first line of the tooltip of the "Defence" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's defence statistic.")},
    //: A statistic of a character; shown over a narrow box
    {"POWER", 15, Width::Byte, "txtPo", "labels4", QT_TRANSLATE_NOOP("CharacterFields", "Power"),
     CharacterFieldGroup::Status, 0, 2, 3, 255,
     //: What the value is in the game: the first line of the tooltip of the "Power" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's power statistic.")},
    //: A statistic of a character; shown over a narrow box
    {"STAMINA", 16, Width::Byte, "txtSt", "labels9", QT_TRANSLATE_NOOP("CharacterFields", "Stamina"),
     CharacterFieldGroup::Status, 2, 0, 3, 255,
     //: What the value is in the game: the first line of the tooltip of the "Stamina" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's stamina statistic.")},
    //: A statistic of a character; shown over a narrow box
    {"AGILITY", 17, Width::Byte, "txtAg", "labels8", QT_TRANSLATE_NOOP("CharacterFields", "Agility"),
     CharacterFieldGroup::Status, 2, 1, 3, 255,
     //: What the value is in the game: the first line of the tooltip of the "Agility" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's agility statistic.")},
    //: A statistic of a character; shown over a narrow box
    {"WISDOM", 18, Width::Byte, "txtWi", "labels7", QT_TRANSLATE_NOOP("CharacterFields", "Wisdom"),
     CharacterFieldGroup::Status, 2, 2, 3, 255,
     //: What the value is in the game: the first line of the tooltip of the "Wisdom" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's wisdom statistic.")},
    //: A statistic of a character; shown over a narrow box
    {"WILL", 19, Width::Byte, "txtWill", "labels10", QT_TRANSLATE_NOOP("CharacterFields", "Will"),
     CharacterFieldGroup::Status, 4, 0, 3, 255,
     //: What the value is in the game: the first line of the tooltip of the "Will" box
     QT_TRANSLATE_NOOP("CharacterFields", "The character's will statistic.")},
    //: "W. Level" = weapon level, abbreviated; shown over a narrow box
    {"WEAPONLEVEL", 22, Width::Byte, "txtWeaponLevel", "CorrasLabels12",
     QT_TRANSLATE_NOOP("CharacterFields", "W. Level"), CharacterFieldGroup::WeaponsArmour, 2, 0, 2, 255,
     //: What the value is in the game: the first line of the tooltip of the "W. Level" box
     QT_TRANSLATE_NOOP("CharacterFields", "The level of the character's weapon.")},
    //: "A. Level" = armour level, abbreviated; shown over a narrow box
    {"ARMOURLEVEL", 27, Width::Byte, "txtArmourLevel", "CorrasLabels11",
     QT_TRANSLATE_NOOP("CharacterFields", "A. Level"), CharacterFieldGroup::WeaponsArmour, 2, 1, 2, 255,
     //: What the value is in the game: the first line of the tooltip of the "A. Level" box
     QT_TRANSLATE_NOOP("CharacterFields", "The level of the character's armour.")},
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

// What a statistic box accepts: the field's range, narrowed to the input rule's where
// the box has one (the rule makes a negative number 0).
constexpr int acceptedMinimum(const CharacterField &field)
{
    return field.inputRuleMaximum ? 0 : fieldMinimum(field);
}
constexpr int acceptedMaximum(const CharacterField &field)
{
    return field.inputRuleMaximum ? std::min(*field.inputRuleMaximum, fieldMaximum(field))
                                  : fieldMaximum(field);
}

// The label of a field as shown, in the user's language.
inline QString fieldLabel(const CharacterField &field)
{
    const QByteArray source(field.label.data(), qsizetype(field.label.size()));
    return QCoreApplication::translate("CharacterFields", source.constData());
}

// What a field is in the game, in the user's language.
inline QString fieldMeaning(const CharacterField &field)
{
    const QByteArray source(field.meaning.data(), qsizetype(field.meaning.size()));
    return QCoreApplication::translate("CharacterFields", source.constData());
}
