#pragma once

#include "StateFormats.h"

#include <QByteArray>

#include <optional>

// One gzip member (RFC 1952), as Snes9x and Mednafen pack their states.
namespace StateFormats
{

bool isGzip(const QByteArray &file);

// The member's contents and what packGzip needs to pack them again as they were: the
// header byte for byte and the compression level the header names.
std::optional<DecodedState> unpackGzip(const QByteArray &file, Problem *problem);

QByteArray packGzip(const DecodedState &state);

} // namespace StateFormats
