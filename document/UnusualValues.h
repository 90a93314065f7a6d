#pragma once

#include "SaveStateFile.h"

#include <QStringList>

#include <span>
#include <vector>

// The stored bytes that the game's own lists bound: party slots, enabled markers, item
// ids, spells and the settings bytes. A state whose bytes lie outside those bounds may
// belong to another game, or be damaged.
namespace UnusualValues
{

// The places checked, in a fixed order.
const std::vector<FieldAt> &fields();

// Whether value lies within the bounds of the place fields()[index].
bool isUsual(size_t index, int value);

// What is unusual about the values read from fields(), one line for each value
// outside its bounds, in the order of fields().
QStringList describe(std::span<const int> values);

} // namespace UnusualValues
