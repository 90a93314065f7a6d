#include "StateValues.h"

#include "CharacterFields.h"
#include "Lists.h"
#include "RegionIndex.h"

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
                                Lists::text(field.label),
                                {Region::characterBlockOffset(n) + field.offsetInBlock, field.width}});
            }
            for (int slot = 0; slot < Region::MagicSlotCount; ++slot) {
                list.push_back({character(n), QStringLiteral("Magic slot %1").arg(slot + 1),
                                byte(Region::magicSlotOffset(n, slot)), Reading::Spell});
            }
        }
        const QString party = QStringLiteral("Party Editor");
        for (int k = 0; k < Region::PartySlotCount; ++k) {
            list.push_back({party, QStringLiteral("Party Member %1").arg(k + 1),
                            byte(Region::partySlotOffset(k)), Reading::PartySlot});
        }
        for (int n = 1; n <= Region::CharacterCount; ++n) {
            list.push_back({party, QStringLiteral("%1 enabled").arg(character(n)),
                            byte(Region::enabledMarkerOffset(n)), Reading::EnabledMarker, n});
        }
        const QString items = QStringLiteral("Item Editor");
        for (int i = 0; i < Region::ItemSlotCount; ++i) {
            list.push_back({items, QStringLiteral("Slot %1 item").arg(i + 1), byte(Region::itemIdOffset(i)),
                            Reading::Item});
            list.push_back(
                {items, QStringLiteral("Slot %1 amount").arg(i + 1), byte(Region::itemAmountOffset(i))});
        }
        const QString battle = QStringLiteral("Battle Editor");
        for (int i = 0; i < Region::EnemyCount; ++i) {
            list.push_back({battle,
                            QStringLiteral("Enemy #%1's HP").arg(i + 1),
                            {Region::enemyHpOffset(i), Width::Word}});
            list.push_back({battle,
                            QStringLiteral("Enemy #%1's max HP").arg(i + 1),
                            {Region::enemyMaxHpOffset(i), Width::Word}});
        }
        const QString extra = QStringLiteral("Extra Stuff");
        for (int i = 0; i < Region::GoldByteCount; ++i)
            list.push_back({extra, QStringLiteral("Gold, byte %1").arg(i + 1), byte(Region::Gold + i)});
        list.push_back({extra, QStringLiteral("Enable Secret/Pippin"), byte(Region::SecretCharacter),
                        Reading::SecretCharacter});
        list.push_back({extra, QStringLiteral("Character Sprite"), byte(Region::Sprite), Reading::Sprite});
        list.push_back(
            {extra, QStringLiteral("Message Speed"), byte(Region::MessageSpeed), Reading::MessageSpeed});
        list.push_back({extra, QStringLiteral("Window"), byte(Region::WindowColour), Reading::WindowColour});
        list.push_back({extra, QStringLiteral("Menu Background"), byte(Region::MenuBackground),
                        Reading::MenuBackground});
        list.push_back({extra, QStringLiteral("Sound"), byte(Region::Sound), Reading::Sound});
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
        if (stored == value.marker)
            return QStringLiteral("enabled");
        return stored == 0 ? QStringLiteral("not enabled") : QString::number(stored);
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
        if (stored == Region::SecretCharacterOn)
            return QStringLiteral("on");
        return stored == Region::SecretCharacterOff ? QStringLiteral("off") : QString::number(stored);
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
