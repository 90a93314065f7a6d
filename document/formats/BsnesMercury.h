#pragma once

#include "Format.h"

// bsnes-mercury v094 (serializer version 27), the RetroArch cores Debian packages: a
// 600-byte header (signature, version, ROM hash, description, profile), the cartridge's
// RAM, 10,315 bytes of system and processor state, WRAM, and the rest, whose length
// depends only on the profile the core was built with.
namespace StateFormats
{

// "BST1" and a version number where bsnes v115 has the blob's length.
bool recogniseBsnesMercury(const QByteArray &stream, qint64 begin, qint64 end);
std::optional<Found> findInBsnesMercury(const QByteArray &stream, qint64 begin, qint64 end, Place place,
                                        Problem *problem);

} // namespace StateFormats
