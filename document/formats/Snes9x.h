#pragma once

#include "Format.h"

// Snes9x snapshots ("#!s9xsnp:NNNN"), as Snes9x writes them and as its RetroArch cores
// (Snes9x, snes9x2010) hand them to RetroArch. WRAM is the block named "RAM".
namespace StateFormats
{

bool recogniseSnes9x(const QByteArray &stream, qint64 begin, qint64 end);
std::optional<Found> findInSnes9x(const QByteArray &stream, qint64 begin, qint64 end, Place place,
                                  Problem *problem);

} // namespace StateFormats
