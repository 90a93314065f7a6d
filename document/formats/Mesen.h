#pragma once

#include "Format.h"

// Mesen 2's ".mss" states. The file: "MSS", the emulator's version (u32: major << 16 |
// minor << 8 | revision), the file format version (u32: 4, or 3 in older files, which have
// a 40-byte field after it), the console (u32, 0 for the Super NES), a preview picture
// (its unpacked size, width, height and scale, the packed size P, P bytes of zlib), the
// ROM's name (u32 length N, N bytes), then one byte: 1 when the body is packed (then its
// unpacked size U, its packed size C and C bytes of zlib), 0 when it is stored (then the
// body runs to the end of the file). Every number is little-endian.
//
// The body is a list of records: a key ending in a zero byte, the value's size (u32), the
// value. WRAM is the record "memoryManager.workRam"; where it lies depends on what the
// release streams before it, so it is found by its key.
namespace StateFormats
{

bool isMesen(const QByteArray &file);

// The body, and what packMesen needs to write the file again as it was: every byte up to
// and with the flag byte, and the zlib level the packed body names.
std::optional<DecodedState> unpackMesen(const QByteArray &file, Problem *problem);

QByteArray packMesen(const DecodedState &state);

bool recogniseMesenBody(const QByteArray &stream, qint64 begin, qint64 end);
std::optional<Found> findInMesen(const QByteArray &stream, qint64 begin, qint64 end, Place place,
                                 Problem *problem);

} // namespace StateFormats
