#pragma once

#include "Format.h"

// The bsnes program's own ".bst" states (bsnes v115 and later). The file: u32 0x5A220000,
// the packed state's length A, the packed preview picture's length B (every number
// little-endian), then the state's serializer blob packed run-length (u64: its unpacked
// size, then packets: a control byte c below 128 and c + 1 bytes as they are, or c from
// 128 up and one byte that repeats (c & 127) + 4 times), then the preview. The blob is
// the one the RetroArch bsnes core hands over (Bsnes.h). bsnes itself unpacks until the
// blob is whole and reads neither A nor B; its list of states finds the preview at
// 12 + A.
namespace StateFormats
{

// Whether the file starts as a ".bst" does.
bool isBsnesProgramState(const QByteArray &file);

// The blob unpacked, and what packBsnesProgramState needs to write the file again: the
// header and every byte after the packed blob.
std::optional<DecodedState> unpackBsnesProgramState(const QByteArray &file, Problem *problem);

// Packs the blob as bsnes does, so that an unchanged blob gives the same bytes; sets A.
QByteArray packBsnesProgramState(const DecodedState &state);

} // namespace StateFormats
