#pragma once

#include "StateFormats.h"

#include <QByteArray>

#include <optional>

// RetroArch's compressed states: "#RZIPv" 1 "#", the unpacked chunk size (u32), the
// total unpacked size (u64), then chunks of a u32 length and zlib data, each unpacking
// to a chunk size (the last to the rest).
namespace StateFormats
{

bool isRzip(const QByteArray &file);

// The unpacked stream, and each chunk's zlib data with what it unpacked to, so that
// packRzip keeps every chunk whose bytes did not change as it was.
std::optional<DecodedState> unpackRzip(const QByteArray &file, Problem *problem);

QByteArray packRzip(const DecodedState &state);

} // namespace StateFormats
