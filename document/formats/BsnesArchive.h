#pragma once

#include "StateFormats.h"

// The bsnes program's ".bsz" archives: a ZIP archive (Zip.h) of stored ".bst" states
// ("Quick/Slot 1.bst" ... "Quick/Undo.bst" and named ones). One of its states is the
// document; writing it back replaces that entry and keeps every other byte.
namespace StateFormats
{

// Unpacks the archive's state that entry names (archiveEntry(); its only state, when
// entry is empty) as a ".bst" (BsnesProgram.h); nullopt and the reason in *problem.
std::optional<DecodedState> unpackBsnesArchive(const QByteArray &file, const QString &entry,
                                               Problem *problem);

// The archive with the state's entry packed again from its stream.
QByteArray packBsnesArchive(const DecodedState &state);

} // namespace StateFormats
