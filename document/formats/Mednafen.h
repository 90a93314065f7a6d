#pragma once

#include "Format.h"

// Mednafen's states ("MDFNSVST"), of the versions whose layout is 1.29's: a 32-byte header
// (magic, time, version, length, preview width and height), the preview, then sections
// (32-byte name, u32 size) of variables (u8 name length, name, u32 size, data). WRAM is
// the snes_faust module's variable WRAM, or lies in the snes module's machine state.
namespace StateFormats
{

bool recogniseMednafen(const QByteArray &stream, qint64 begin, qint64 end);
std::optional<Found> findInMednafen(const QByteArray &stream, qint64 begin, qint64 end, Place place,
                                    Problem *problem);

} // namespace StateFormats
