#pragma once

#include "Format.h"

// ares's SNES states (".bs1" ... ".bs9", and ".bsu" and ".blu" that its undo keeps): the
// serializer's bytes, not packed, with no tags and no lengths: "BST1", whether it was
// saved where the console can resume (1; 0 adds the threads' stacks), the version text
// (16 bytes padded with zeros), a description (512), from "v131" on the PPU mode
// (1 accurate), the random generator (20), the cartridge's RAM, the processor's
// registers and clocks, then WRAM. Nothing gives the cartridge RAM's size: it is what the
// version's fixed lengths leave of the state, confirmed by the processor's clock rate
// right after it.
namespace StateFormats
{

bool recogniseAres(const QByteArray &stream, qint64 begin, qint64 end);
std::optional<Found> findInAres(const QByteArray &stream, qint64 begin, qint64 end, Place place,
                                Problem *problem);

} // namespace StateFormats
