#include "UnusualValues.h"

#include "Lists.h"
#include "RegionIndex.h"

#include <QCoreApplication>

#include <functional>

namespace
{

QString translated(const char *text)
{
    return QCoreApplication::translate("UnusualValues", text);
}

struct CheckedByte {
    FieldAt at;
    // The line that tells the value found there: "party slot 2 holds 9".
    std::function<QString(int value)> describe;
    int highest = 0; // the highest value allowed
    int marker = -1; // for an enabled marker: the only value allowed besides 0
};

const std::vector<CheckedByte> &checkedBytes()
{
    static const std::vector<CheckedByte> bytes = [] {
        std::vector<CheckedByte> all;
        auto add = [&all](qint64 offset, std::function<QString(int)> describe, size_t rowCount) {
            all.push_back({{offset, Width::Byte}, std::move(describe), int(rowCount) - 1});
        };
        // A party slot stores row + 1; 0 and 8 both stand for an empty place.
        for (int k = 0; k < Region::PartySlotCount; ++k) {
            add(
                Region::partySlotOffset(k),
                [k](int value) {
                    //: A line of a list of unusual stored values; %1 = a party slot's number, %2 = the
                    //: number stored there
                    return translated(QT_TRANSLATE_NOOP("UnusualValues", "party slot %1 holds %2"))
                        .arg(k + 1)
                        .arg(value);
                },
                Lists::PartyMembers.size() + 1);
        }
        for (int n = 1; n <= Region::CharacterCount; ++n) {
            all.push_back({{Region::enabledMarkerOffset(n), Width::Byte},
                           [n](int value) {
                               //: A line of a list of unusual stored values; %1 = a character's name, %2
                               //: = the number stored in the byte that says whether the character can
                               //: join the party
                               return translated(QT_TRANSLATE_NOOP("UnusualValues",
                                                                   "the enabled marker of %1 holds %2"))
                                   .arg(Lists::text(Lists::Characters[size_t(n - 1)]))
                                   .arg(value);
                           },
                           0,
                           n});
        }
        for (int i = 0; i < Region::ItemSlotCount; ++i) {
            add(
                Region::itemIdOffset(i),
                [i](int value) {
                    //: A line of a list of unusual stored values; %1 = an inventory slot's number, %2 =
                    //: the item number stored there
                    return translated(QT_TRANSLATE_NOOP("UnusualValues", "the item of slot %1 holds %2"))
                        .arg(i + 1)
                        .arg(value);
                },
                Lists::Items.size());
        }
        for (int n = 1; n <= Region::CharacterCount; ++n) {
            for (int s = 0; s < Region::MagicSlotCount; ++s) {
                add(
                    Region::magicSlotOffset(n, s),
                    [n, s](int value) {
                        //: A line of a list of unusual stored values; %1 = a character's name, %2 = the
                        //: number of one of the character's magic slots, %3 = the spell number stored
                        //: there
                        return translated(QT_TRANSLATE_NOOP("UnusualValues", "%1's magic slot %2 holds %3"))
                            .arg(Lists::text(Lists::Characters[size_t(n - 1)]))
                            .arg(s + 1)
                            .arg(value);
                    },
                    Lists::Spells.size());
            }
        }
        // One game setting: describe(value) fills the number stored into text.
        const auto setting = [](const char *text) {
            return [text](int value) { return translated(text).arg(value); };
        };
        //: A line of a list of unusual stored values; %1 = the number stored
        add(Region::MessageSpeed, setting(QT_TRANSLATE_NOOP("UnusualValues", "the message speed holds %1")),
            Lists::MessageSpeeds.size());
        //: A line of a list of unusual stored values; %1 = the number stored
        add(Region::WindowColour, setting(QT_TRANSLATE_NOOP("UnusualValues", "the window colour holds %1")),
            Lists::WindowColours.size());
        //: A line of a list of unusual stored values; %1 = the number stored
        add(Region::MenuBackground,
            setting(QT_TRANSLATE_NOOP("UnusualValues", "the menu background holds %1")),
            Lists::MenuBackgrounds.size());
        //: A line of a list of unusual stored values; %1 = the number stored
        add(Region::Sound, setting(QT_TRANSLATE_NOOP("UnusualValues", "the sound setting holds %1")),
            Lists::Sounds.size());
        // The sprite byte stores row + 1, and 0 stands for the first sprite.
        //: A line of a list of unusual stored values; %1 = the number stored
        add(Region::Sprite, setting(QT_TRANSLATE_NOOP("UnusualValues", "the character sprite holds %1")),
            Lists::Sprites.size() + 1);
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
            found << bytes[i].describe(values[i]);
    }
    return found;
}

} // namespace UnusualValues
