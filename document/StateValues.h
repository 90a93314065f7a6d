#pragma once

#include "SaveStateFile.h"

#include <QString>

#include <span>
#include <vector>

// Every value of the state that a window of the program shows, named as the windows
// name it: the character or window it belongs to, and the field. Lists of what differs
// between two versions of a state (a backup and the file, say) are made from it.
struct NamedValue {
    // How a stored value reads for the user.
    enum class Reading {
        Number,
        Item,
        Spell,
        PartySlot,
        EnabledMarker,
        Sprite,
        MessageSpeed,
        WindowColour,
        MenuBackground,
        Sound,
        SecretCharacter
    };
    QString where; // "Corra", "Item Editor"
    QString what;  // "HP", "Slot 3 item"
    FieldAt at;
    Reading reading = Reading::Number;
    int marker = 0; // for an enabled marker: the value that stands for "enabled"
};

namespace StateValues
{

// Characters first (their statistics, then their magic), then the side editors' values.
const std::vector<NamedValue> &all();
// The places of all(), in the same order, for a pass.
const std::vector<FieldAt> &places();

// The value of all() stored at field; null when no window shows one there.
const NamedValue *valueAt(const FieldAt &field);

// A stored value as the user reads it: "Honey Bread", "Empty", "enabled", "512".
QString shown(const NamedValue &value, int stored);

struct Difference {
    const NamedValue *value = nullptr;
    int now = 0;
    int other = 0;
};
// The values that differ between now and other, both read from places(), in the order
// of all().
std::vector<Difference> differences(std::span<const int> now, std::span<const int> other);

} // namespace StateValues
