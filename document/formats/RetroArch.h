#pragma once

#include "StateFormats.h"

#include <QByteArray>

#include <optional>

// RetroArch's block list, "RASTATE" and its version (1): blocks of a 4-byte tag, a u32 size and the data
// padded to 8 bytes. "MEM " holds the core's own state, "END " ends the list.
namespace StateFormats
{

bool isRetroArchBlockList(const QByteArray &stream);

// Where the core's state lies in the stream: [begin, end).
struct CoreState {
    qint64 begin = 0;
    qint64 end = 0;
    std::optional<UntestedVersion> untested; // a list version not tested, read by its blocks
};

std::optional<CoreState> findCoreState(const QByteArray &stream, Problem *problem);

} // namespace StateFormats
