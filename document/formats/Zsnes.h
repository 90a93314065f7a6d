#pragma once

#include "Format.h"

// ZSNES: its states are not packed, start with ZsnesHeader (StateFormats.h) and hold WRAM
// at ZsnesWram.
namespace StateFormats
{

bool recogniseZsnes(const QByteArray &stream, qint64 begin, qint64 end);
std::optional<Found> findInZsnes(const QByteArray &stream, qint64 begin, qint64 end, Place place,
                                 Problem *problem);

} // namespace StateFormats
