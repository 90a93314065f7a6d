#include "UnusualValues.h"

#include "Lists.h"
#include "RegionIndex.h"

namespace
{

struct CheckedByte {
    FieldAt at;
    QString what;
    int highest = 0; // the highest value allowed
    int marker = -1; // for an enabled marker: the only value allowed besides 0
};

const std::vector<CheckedByte> &checkedBytes()
{
    static const std::vector<CheckedByte> bytes = [] {
        std::vector<CheckedByte> all;
        auto add = [&all](qint64 offset, const QString &what, size_t rowCount) {
            all.push_back({{offset, Width::Byte}, what, int(rowCount) - 1});
        };
        // A party slot stores row + 1; 0 and 8 both stand for an empty place.
        for (int k = 0; k < Region::PartySlotCount; ++k)
            add(Region::partySlotOffset(k), QStringLiteral("party slot %1").arg(k + 1),
                Lists::PartyMembers.size() + 1);
        for (int n = 1; n <= Region::CharacterCount; ++n) {
            all.push_back(
                {{Region::enabledMarkerOffset(n), Width::Byte},
                 QStringLiteral("the enabled marker of %1").arg(Lists::text(Lists::Characters[n - 1])),
                 0,
                 n});
        }
        for (int i = 0; i < Region::ItemSlotCount; ++i)
            add(Region::itemIdOffset(i), QStringLiteral("the item of slot %1").arg(i + 1),
                Lists::Items.size());
        for (int n = 1; n <= Region::CharacterCount; ++n) {
            for (int s = 0; s < Region::MagicSlotCount; ++s) {
                add(Region::magicSlotOffset(n, s),
                    QStringLiteral("%1's magic slot %2")
                        .arg(Lists::text(Lists::Characters[n - 1]))
                        .arg(s + 1),
                    Lists::Spells.size());
            }
        }
        add(Region::MessageSpeed, QStringLiteral("the message speed"), Lists::MessageSpeeds.size());
        add(Region::WindowColour, QStringLiteral("the window colour"), Lists::WindowColours.size());
        add(Region::MenuBackground, QStringLiteral("the menu background"), Lists::MenuBackgrounds.size());
        add(Region::Sound, QStringLiteral("the sound setting"), Lists::Sounds.size());
        // The sprite byte stores row + 1, and 0 stands for the first sprite.
        add(Region::Sprite, QStringLiteral("the character sprite"), Lists::Sprites.size() + 1);
        return all;
    }();
    return bytes;
}

} // namespace

namespace UnusualValues
{

const std::vector<FieldAt> &fields()
{
    static const std::vector<FieldAt> places = [] {
        std::vector<FieldAt> all;
        for (const CheckedByte &byte : checkedBytes())
            all.push_back(byte.at);
        return all;
    }();
    return places;
}

bool isUsual(size_t index, int value)
{
    const CheckedByte &byte = checkedBytes().at(index);
    return byte.marker >= 0 ? value == 0 || value == byte.marker : value >= 0 && value <= byte.highest;
}

QStringList describe(std::span<const int> values)
{
    QStringList found;
    const std::vector<CheckedByte> &bytes = checkedBytes();
    for (size_t i = 0; i < bytes.size() && i < values.size(); ++i) {
        if (!isUsual(i, values[i]))
            found << QStringLiteral("%1 holds %2").arg(bytes[i].what).arg(values[i]);
    }
    return found;
}

} // namespace UnusualValues
