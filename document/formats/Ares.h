#pragma once

#include "Format.h"

// ares's SNES states: the raw serializer output, "BST1", a byte saying whether it was
// synchronized, then the version as text ("v131" ...). Nothing in the state gives the
// cartridge RAM's size, which moves WRAM, so they are recognised and refused.
namespace StateFormats
{

bool recogniseAres(const QByteArray &stream, qint64 begin, qint64 end);
std::optional<Found> refuseAres(const QByteArray &stream, qint64 begin, qint64 end, Place place,
                                Problem *problem);

} // namespace StateFormats
