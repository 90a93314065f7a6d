#include "StateValues.h"

#include "CharacterFields.h"
#include "Lists.h"
#include "RegionIndex.h"

#include <QCoreApplication>

namespace
{

template <size_t N> QString rowOrNumber(const std::array<std::string_view, N> &rows, int row, int stored)
{
    return row >= 0 && size_t(row) < N ? Lists::text(rows[size_t(row)]) : QString::number(stored);
}

QString character(int n)
{
    return Lists::text(Lists::Characters[size_t(n - 1)]);
}

} // namespace

namespace StateValues
{

const std::vector<NamedValue> &all()
{
    using Reading = NamedValue::Reading;
    static const std::vector<NamedValue> values = [] {
        std::vector<NamedValue> list;
        const auto byte = [](qint64 offset) { return FieldAt{offset, Width::Byte}; };
        for (int n = 1; n <= Region::CharacterCount; ++n) {
            for (const CharacterField &field : CharacterFields) {
                list.push_back({character(n),
                                fieldLabel(field),
                                {Region::characterBlockOffset(n) + field.offsetInBlock, field.width}});
            }
            for (int slot = 0; slot < Region::MagicSlotCount; ++slot) {
                //: A magic slot of a character, in a list of values; %1 = its number (1 to 12)
                list.push_back({character(n),
                                QCoreApplication::translate("StateValues", "Magic slot %1").arg(slot + 1),
                                byte(Region::magicSlotOffset(n, slot)), Reading::Spell});
            }
        }
        //: The Party Editor window's title, naming where a value is edited
        const QString party = QCoreApplication::translate("StateValues", "Party Editor");
        for (int k = 0; k < Region::PartySlotCount; ++k) {
            //: A place in the party; %1 = its number (1 to 4)
            list.push_back({party, QCoreApplication::translate("StateValues", "Party Member %1").arg(k + 1),
                            byte(Region::partySlotOffset(k)), Reading::PartySlot});
        }
        for (int n = 1; n <= Region::CharacterCount; ++n) {
            //: Whether a character can join the party; %1 = the character's name
            list.push_back({party, QCoreApplication::translate("StateValues", "%1 enabled").arg(character(n)),
                            byte(Region::enabledMarkerOffset(n)), Reading::EnabledMarker, n});
        }
        //: The Item Editor window's title, naming where a value is edited
        const QString items = QCoreApplication::translate("StateValues", "Item Editor");
        for (int i = 0; i < Region::ItemSlotCount; ++i) {
            //: The item held in an inventory slot; %1 = the slot's number
            list.push_back({items, QCoreApplication::translate("StateValues", "Slot %1 item").arg(i + 1),
                            byte(Region::itemIdOffset(i)), Reading::Item});
            list.push_back(
                //: How many of the item an inventory slot holds; %1 = the slot's number
                {items, QCoreApplication::translate("StateValues", "Slot %1 amount").arg(i + 1),
                 byte(Region::itemAmountOffset(i))});
        }
        //: The Battle Editor window's title, naming where a value is edited
        const QString battle = QCoreApplication::translate("StateValues", "Battle Editor");
        for (int i = 0; i < Region::EnemyCount; ++i) {
            list.push_back({battle,
                            //: Hit points of an enemy in the current battle; %1 = the enemy's number
                            QCoreApplication::translate("StateValues", "Enemy #%1's HP").arg(i + 1),
                            {Region::enemyHpOffset(i), Width::Word}});
            list.push_back({battle,
                            //: Maximum hit points of an enemy in the current battle; %1 = the enemy's number
                            QCoreApplication::translate("StateValues", "Enemy #%1's max HP").arg(i + 1),
                            {Region::enemyMaxHpOffset(i), Width::Word}});
        }
        //: The Extra Stuff window's title, naming where a value is edited
        const QString extra = QCoreApplication::translate("StateValues", "Extra Stuff");
        for (int i = 0; i < Region::GoldByteCount; ++i) {
            //: One of the three bytes that hold the party's gold; %1 = 1, 2 or 3
            list.push_back({extra, QCoreApplication::translate("StateValues", "Gold, byte %1").arg(i + 1),
                            byte(Region::Gold + i)});
        }
        //: The Extra Stuff box that turns on the secret character, Pippin (an invented name)
        list.push_back({extra, QCoreApplication::translate("StateValues", "Enable Secret/Pippin"),
                        byte(Region::SecretCharacter), Reading::SecretCharacter});
        //: The Extra Stuff list that chooses the sprite the party walks as
        list.push_back({extra, QCoreApplication::translate("StateValues", "Character Sprite"),
                        byte(Region::Sprite), Reading::Sprite});
        list.push_back(
            //: The game's setting of how fast messages appear
            {extra, QCoreApplication::translate("StateValues", "Message Speed"), byte(Region::MessageSpeed),
             Reading::MessageSpeed});
        //: The game's setting of the window colour (the Extra Stuff list labelled so)
        list.push_back({extra, QCoreApplication::translate("StateValues", "Window"),
                        byte(Region::WindowColour), Reading::WindowColour});
        //: The game's setting of the picture behind its menu
        list.push_back({extra, QCoreApplication::translate("StateValues", "Menu Background"),
                        byte(Region::MenuBackground), Reading::MenuBackground});
        //: The game's sound setting (mono or stereo)
        list.push_back({extra, QCoreApplication::translate("StateValues", "Sound"), byte(Region::Sound),
                        Reading::Sound});
        return list;
    }();
    return values;
}

const std::vector<FieldAt> &places()
{
    static const std::vector<FieldAt> fields = [] {
        std::vector<FieldAt> list;
        for (const NamedValue &value : all())
            list.push_back(value.at);
        return list;
    }();
    return fields;
}

const NamedValue *valueAt(const FieldAt &field)
{
    for (const NamedValue &value : all()) {
        if (value.at.offset == field.offset && value.at.width == field.width)
            return &value;
    }
    return nullptr;
}

QString shown(const NamedValue &value, int stored)
{
    using Reading = NamedValue::Reading;
    switch (value.reading) {
    case Reading::Number:
        return QString::number(stored);
    case Reading::Item:
        return rowOrNumber(Lists::Items, stored, stored);
    case Reading::Spell:
        return rowOrNumber(Lists::Spells, stored, stored);
    case Reading::PartySlot:
        // A party slot stores row + 1; 0 stands for an empty place too.
        return stored == 0 ? Lists::text(Lists::PartyMembers[Lists::PartyEmptyRow])
                           : rowOrNumber(Lists::PartyMembers, stored - 1, stored);
    case Reading::EnabledMarker:
        //: A character can join the party (a value in a list of differences)
        if (stored == value.marker)
            return QCoreApplication::translate("StateValues", "enabled");
        //: A character cannot join the party (a value in a list of differences)
        return stored == 0 ? QCoreApplication::translate("StateValues", "not enabled")
                           : QString::number(stored);
    case Reading::Sprite:
        // The sprite byte stores row + 1, and 0 stands for the first sprite.
        return rowOrNumber(Lists::Sprites, stored == 0 ? 0 : stored - 1, stored);
    case Reading::MessageSpeed:
        return rowOrNumber(Lists::MessageSpeeds, stored, stored);
    case Reading::WindowColour:
        return rowOrNumber(Lists::WindowColours, stored, stored);
    case Reading::MenuBackground:
        return rowOrNumber(Lists::MenuBackgrounds, stored, stored);
    case Reading::Sound:
        return rowOrNumber(Lists::Sounds, stored, stored);
    case Reading::SecretCharacter:
        //: The secret character is turned on (a value in a list of differences)
        if (stored == Region::SecretCharacterOn)
            return QCoreApplication::translate("StateValues", "on");
        //: The secret character is turned off (a value in a list of differences)
        return stored == Region::SecretCharacterOff ? QCoreApplication::translate("StateValues", "off")
                                                    : QString::number(stored);
    }
    return QString::number(stored);
}

std::vector<Difference> differences(std::span<const int> now, std::span<const int> other)
{
    std::vector<Difference> found;
    const std::vector<NamedValue> &values = all();
    for (size_t i = 0; i < values.size() && i < now.size() && i < other.size(); ++i) {
        if (now[i] != other[i])
            found.push_back({&values[i], now[i], other[i]});
    }
    return found;
}

} // namespace StateValues
