#pragma once

#include "StateFormats.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <string_view>

// One row of the format table: an emulator's state format, how it is told from the
// others, where its WRAM lies and how it is written back, and what the README says of
// it. The decoder walks the table; a test checks the README against it.
namespace StateFormats
{

// Where a format's own stream can lie. Recognition only looks at the rows for the place
// the container left the stream in.
enum Place : quint8 {
    PlainFile = 1,         // the whole file as it is
    GzipFile = 2,          // what a gzip file holds
    RetroArchCore = 4,     // the core's state in a RetroArch state: its MEM block, or the whole
                           // of an RZIP file without a block list
    MesenBody = 8,         // the body of a Mesen 2 state
    BsnesProgramBlob = 16, // the unpacked blob of the bsnes program's ".bst"
    BsnesArchiveBlob = 32, // the same, of a ".bst" inside a ".bsz" archive
};

// Where WRAM lies in the stream, and what fills the "%1" of the format's name.
struct Found {
    qint64 wram = -1;
    QString detail;
    std::optional<UntestedVersion> untested; // a version not tested, read by structure
};

// Whether the stream's part [begin, end) starts as the format's states do.
using Recogniser = bool (*)(const QByteArray &stream, qint64 begin, qint64 end);
// Where WRAM lies in the part [begin, end), or nullopt and the reason in *problem.
using Locator = std::optional<Found> (*)(const QByteArray &stream, qint64 begin, qint64 end, Place place,
                                         Problem *problem);

enum class Support : quint8 {
    Read,    // read and written
    Refused, // told apart, and refused saying why
};

struct Format {
    // The README's tables.
    std::string_view emulator;
    std::string_view versions;
    std::string_view files;
    std::string_view packedAs;
    std::string_view note; // read: what it was tested with; refused: why
    std::string_view recognisedBy;
    std::string_view wramAt;
    std::string_view writtenBack;

    // The decoder's.
    Support support = Support::Read;
    quint8 places = 0;               // Place bits; 0 for a format no bytes tell apart
    Recogniser recognises = nullptr; // looked at in table order: the first row that
                                     // recognises the stream decides
    Locator locate = nullptr;        // refuses, for a refused format
    std::string_view name;           // for the user; "%1" is Found::detail
    bool namesPacking = true;        // the name ends in ", compressed" or ", uncompressed"
};

std::span<const Format> formatTable();

// The first row for place that recognises the stream's part [begin, end), or null.
const Format *recognise(const QByteArray &stream, qint64 begin, qint64 end, Place place);

} // namespace StateFormats
