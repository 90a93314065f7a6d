#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// States of every emulator format, built in code from the formats as the emulators
// write them, and the states real emulators wrote (tests/states, made by
// tools/make-emulator-states). Every one holds the same pattern in WRAM $0D00-$1500.
namespace FormatFixtures
{

constexpr qint64 PatternFirst = 0x0D00;
constexpr qint64 PatternEnd = 0x1500;

// The byte at WRAM address in every fixture (tools/make-emulator-states writes the same).
int pattern(qint64 address);
// 128 KiB of WRAM: the pattern, and a fill of our own elsewhere.
QByteArray patternedWram();

// A Snes9x snapshot stream around wram (blocks as Snes9x 1.6x writes them, one of them
// in the long form that gives its length in binary).
QByteArray snes9xStream(const QByteArray &wram, int version = 12);
// A ZSNES state around wram.
QByteArray zsnesState(const QByteArray &wram);
// RetroArch's block list around a core's state.
QByteArray retroArchState(const QByteArray &coreState);

// Packs a stream as gzip does (header 1F 8B 08, no name, CRC-32 and length at the end).
QByteArray gzip(const QByteArray &stream);
// Packs a stream as RetroArch's RZIP: 128 KiB chunks of zlib data (RetroArch writes no
// other size; another one makes a file RetroArch never wrote).
QByteArray rzip(const QByteArray &stream, quint32 chunkSize = 128 * 1024);
// Unpacks a zlib or raw deflate stream (test side, to look inside files).
QByteArray gunzip(const QByteArray &file);

// A state the real emulator wrote, from tests/states.
QByteArray committedState(const QString &name);

// The bsnes program's committed ".bst" (bsnes-115-sram8k.bst) with character 1's level
// set, packed again by the program: states that are told apart by what they hold.
QByteArray bsnesProgramStateOfLevel(int level);

// One entry of a ZIP archive made here (zipArchive), stored, laid out as the writer chose.
struct ZipMember {
    enum class Descriptor : quint8 { None, WithSignature, WithoutSignature };
    QByteArray name = {};
    QByteArray data = {};
    QByteArray localExtra = {};               // the extra field of its local header
    QByteArray centralExtra = {};             // and of its central record
    QByteArray comment = {};                  // in its central record
    Descriptor descriptor = Descriptor::None; // a data descriptor after the data (flag bit 3)
    bool valuesInLocalHeader = true;          // with a descriptor: CRC-32 and sizes in the local header
                                              // too, else zeros there
    quint16 dosTime = 0x5A2D;                 // 11:17:26
    quint16 dosDate = 0x5C2F;                 // 2026-01-15
};

// A ZIP archive of members in that order, its central directory in centralOrder (indices
// into members; empty: the same order) and with comment, written here byte by byte apart
// from the program, as a Unix ZIP writer lays it out (version 3.0 on Unix, a file's mode).
QByteArray zipArchive(const std::vector<ZipMember> &members, const std::vector<int> &centralOrder = {},
                      const QByteArray &comment = {});
// The extra fields such a writer gives a member: the extended timestamp (0x5455; the
// modification and access times in the local header, the modification time alone in the
// central record) and the Unix owner (0x7875, uid and gid of four bytes).
QByteArray unixExtraFields(quint32 time, bool central);

} // namespace FormatFixtures
