#pragma once

#include "Format.h"

// bsnes v115, the builds after it and bsnes-hd: the state their RetroArch cores hand to
// RetroArch is the serializer's blob, with no tags and no lengths inside. WRAM comes
// after the cartridge's RAM, whose size the state does not record: it is derived from
// the blob's length, the build (its version string) and the PPU mode, and confirmed by
// the processor's clock rate right after it.
//
// The bsnes program itself keeps its states in ".bst" files (the blob, run-length packed,
// with a preview picture: BsnesProgram.h), or in a ".bsz" archive of them
// (BsnesArchive.h).
namespace StateFormats
{

// Every state of bsnes's serializer starts with these bytes: bsnes-mercury's, bsnes
// v115's, ares's, and the one Mednafen's snes module embeds.
extern const QByteArray BsnesSignature;

// Whether a cartridge header can give bytes of cartridge RAM: none, or 1 KiB doubled up
// to 1 KiB << largestShift.
bool isCartridgeRamSize(qint64 bytes, int largestShift);

// The shortest blob of bsnes v115 that holds WRAM: its byte 4 holds the blob's length,
// so a smaller number there is another serializer's version number.
constexpr qint64 BsnesShortestBlob = 644 + WramSize;

// Any "BST1" blob the rows before it did not claim.
bool recogniseBsnes(const QByteArray &stream, qint64 begin, qint64 end);
std::optional<Found> findInBsnes(const QByteArray &stream, qint64 begin, qint64 end, Place place,
                                 Problem *problem);

} // namespace StateFormats
