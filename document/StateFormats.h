#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

// The save state formats of the emulators the editor reads. Every value the editor
// changes lives in the console's 128 KiB of work RAM (WRAM); each emulator stores that
// RAM in its state, at a place of its own and inside a wrapping of its own (a gzip
// file, RetroArch's chunked RZIP file and its block list, Mesen 2's header). A format is
// recognised from the bytes alone, never from the file's name.
//
// This is the format layer's face to the rest of the program; formats/ holds one unit
// per container and per emulator family, and the table that names every format
// (formats/Format.h).
//
// decode() unwraps a whole file into the stream the emulator wrote before it packed
// it, and says where WRAM lies in that stream; encode() packs a stream again exactly as
// the emulator did (compressed or not, the same gzip header, the same chunk size), so
// that after a change of WRAM bytes every other byte of the stream is as it was.
namespace StateFormats
{

constexpr qint64 WramSize = 128 * 1024;
// The region index names places by their ZSNES file offset; WRAM starts here in a
// ZSNES state, so ZSNES offset o is WRAM address o - ZsnesWram in every format.
constexpr qint64 ZsnesWram = 3091;
// Every ZSNES save state starts with these bytes.
extern const QByteArray ZsnesHeader;
// A larger file is no save state of these emulators; it is refused before it is read.
constexpr qint64 MaximumFileSize = 64 * 1024 * 1024;
// Nor does any of them unpack to more than this.
constexpr qint64 MaximumStreamSize = 64 * 1024 * 1024;

enum class Container : quint8 {
    None,         // the stream is the file
    Gzip,         // one gzip member
    Rzip,         // RetroArch's "#RZIPv1#": a header and zlib chunks of a fixed unpacked size
    Mesen,        // Mesen 2's ".mss": a header, then the body in zlib or stored
    BsnesProgram, // the bsnes program's ".bst": a header, the blob run-length packed, a preview
    BsnesArchive, // one ".bst" stored in the bsnes program's ".bsz", a ZIP archive of them
};

// A version of a format that the program was not tested with, read because the state's
// own structure (its named blocks, sections or records and their sizes, or every check of
// a layout) proved where WRAM lies.
struct UntestedVersion {
    QString version;   // as the format's name shows it: "version 14"
    QString note;      // a sentence for the user: which version, which were tested
    bool newer = true; // newer than every version tested, not one between them
};

struct DecodedState {
    QString name; // for the user: "Snes9x state, compressed"
    Container container = Container::None;
    QByteArray stream; // the unpacked bytes
    qint64 wram = 0;   // where WRAM starts in stream
    // The container's and the emulator's versions that were not tested, if any; the name
    // says so too.
    std::vector<UntestedVersion> untested;

    // What encode() needs to pack the stream as it was packed.
    QByteArray gzipHeader; // the member's header, kept byte for byte
    int gzipLevel = 6;
    quint8 rzipVersion = 1;             // RZIP: the version in its magic
    quint32 chunkSize = 0;              // RZIP: unpacked bytes per chunk
    std::vector<QByteArray> chunks;     // RZIP: each chunk's zlib data as read
    std::vector<QByteArray> chunkTexts; // RZIP: what each chunk unpacked to
    QByteArray mesenHeader;             // Mesen 2: every byte up to and with the byte that
                                        // says whether the body is packed, kept byte for byte
    int zlibLevel = 1;                  // Mesen 2: the packed body's level
    QByteArray bsnesHeader;             // bsnes program: the 12-byte header as read
    QByteArray bsnesPreview;            // bsnes program: every byte after the packed blob
    QByteArray archive;                 // ".bsz": the whole archive as read
    QString archiveEntry;               // ".bsz": the entry that names the state in it (archiveEntry())
};

// Why decode() refused: the bytes are no state it knows at all, or they are one but
// cannot be used (an unknown version, a damaged container, no WRAM of full size).
enum class Refusal : quint8 { Unknown, Unusable };

struct Problem {
    Refusal refusal = Refusal::Unknown;
    QString text; // a clause for "The file "x" ...: <text>."
    // The bytes are a whole state, refused for what it is (a version or a layout the
    // program does not know): reading the file again cannot help, unlike a file cut
    // short or damaged because an emulator is still writing it.
    bool whole = false;
};

// Decodes a whole state file. On a refusal, nullopt and the reason in *problem. A file
// that holds several states (the bsnes program's ".bsz") gives the one entry names
// (archiveEntry()), or its only one when entry is empty.
std::optional<DecodedState> decode(const QByteArray &file, Problem *problem, const QString &entry = {});

// The file bytes that hold state.stream, packed as decode() found it.
QByteArray encode(const DecodedState &state);

// The sentences that say which versions of the state were not tested, one a line; empty
// for a version that was.
QString untestedNote(const DecodedState &state);

// One of the states a file of several holds.
struct ArchivedState {
    QString entry;      // what names it in every pass (archiveEntry())
    QString name;       // its name in the file
    QString shown;      // for the user: its name, with its place among the states of that name
                        // when another one has it too ("Quick/Slot 1.bst (2nd)")
    QDateTime modified; // when it was saved; invalid when the file does not say
};

// The entry that names one of the states of a file of several: the state's name for the
// first state of that name, which is all that names it in the files and settings of
// earlier versions, and the name with the state's place among those of that name, 2 or
// more, for a later one ("Quick/Slot 1.bst#2"). Every state's name ends in ".bst", so
// no name reads as the entry of another state.
QString archiveEntry(const QString &name, int ordinal);
// The entry as the user reads it: "Quick/Slot 1.bst", "Quick/Slot 1.bst (2nd)".
QString shownArchiveEntry(const QString &entry);

// Whether the bytes start as a file of several states may (a ZIP archive): such a file
// is opened by choosing one of its states.
bool isArchive(const QByteArray &start);
// The states such a file holds, in its own order; nullopt and the reason in *problem
// when it is damaged or holds none.
std::optional<std::vector<ArchivedState>> archivedStates(const QByteArray &file, Problem *problem);

// Whether the bytes start as a ZSNES state does.
bool isZsnes(const QByteArray &start);

// The emulators (with their versions or cores) whose states the program reads and
// writes, and those whose states it tells apart and refuses, in the user's language, in
// the order of the README's tables.
QStringList readEmulators();
QStringList refusedEmulators();

} // namespace StateFormats
