#pragma once

#include "Format.h"

// Mesen 2's ".mss" states: "MSS", the emulator's version (u32), the file format version
// (u32: 4, or 3 in older files its loader still reads), the console, a preview, the ROM's
// name and the zlib-packed state. No state made by Mesen 2 has shown where it keeps WRAM
// yet, so they are recognised and refused.
namespace StateFormats
{

bool recogniseMesen(const QByteArray &stream, qint64 begin, qint64 end);
std::optional<Found> refuseMesen(const QByteArray &stream, qint64 begin, qint64 end, Place place,
                                 Problem *problem);

} // namespace StateFormats
