/*
 * Checks how save states of several emulators are decoded, refused and written back, first as
 * bytes in memory through StateFormats::decode and encode, then as files through SaveStateFile
 * passes. The states are built here or read from committed ones, and helpers damage or relabel
 * them at known offsets. A data function fills rows with bytes and the expected name or message,
 * and the test of the same name runs once for each row. Three tests share the rows of
 * addFormatRows, so a format added there is decoded, changed by one byte and saved as well. Small
 * readers kept apart from the program check what encode wrote.
 */
#include "Backups.h"
#include "CharacterTable.h"
#include "DocumentTestSupport.h"
#include "FormatFixtures.h"
#include "RegionIndex.h"
#include "StateFormats.h"
#include "UnusualValues.h"
#include "formats/Format.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <cerrno>

#include <zlib.h>

#include <sys/stat.h>

using namespace FormatFixtures;
using StateFormats::Container;

namespace
{

// Gives four bytes, lowest first, on a host of either byte order. For example 0x00104000 becomes
// 00 40 10 00, which is how the version and length fields patched below are stored.
QByteArray u32le(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Where a Mesen 2 state's flag byte lies (the header walked here, apart from the
// program's walk): "MSS", two versions, the 40-byte field of format 3, the console, the
// preview's four sizes, its packed size and bytes, the ROM name's length and bytes.
qsizetype mesenFlagAt(const QByteArray &file)
{
    // The 11 is the signature's 3 bytes and two versions of 4 each; the format number is the
    // second of them, at byte 7. After the console (4) and the four sizes (16), at is 31, or 71
    // for format 3 with its 40 bytes more.
    qsizetype at = 11 + (qFromLittleEndian<quint32>(file.constData() + 7) == 3 ? 40 : 0) + 4 + 16;
    // A length field is stepped over together with the bytes it counts. With at 31 and a packed
    // preview of 500 bytes, the ROM name's length lies at 31 + 4 + 500 = 535. The lengths are
    // taken as they stand, so the header must be whole.
    at += 4 + qsizetype(qFromLittleEndian<quint32>(file.constData() + at));
    return at + 4 + qsizetype(qFromLittleEndian<quint32>(file.constData() + at));
}

// A Mesen 2 state's body: the stored one, or the packed one unpacked.
QByteArray mesenBody(const QByteArray &file)
{
    const qsizetype flagAt = mesenFlagAt(file);
    // A stored body starts right after the flag byte. A packed one has its unpacked and packed
    // sizes in between, so its zlib data starts at 1 + 4 + 4 = 9 bytes from the flag.
    return file[flagAt] == 0 ? file.mid(flagAt + 1) : gunzip(file.mid(flagAt + 9));
}

// The state with another body, packed at zlib's level 6 with its sizes, or stored.
QByteArray mesenWithBody(const QByteArray &file, const QByteArray &body, bool packed = true)
{
    // Everything before the flag byte is kept, so that the result differs from the given state in
    // nothing but its body and the fields that describe it.
    QByteArray changed = file.left(mesenFlagAt(file));
    if (!packed)
        return changed + '\0' + body;
    // qCompress puts a four-byte size of its own, highest byte first, before the zlib stream.
    // Mesen's header has no place for it, so it is cut off, and both sizes are written lowest byte
    // first below.
    const QByteArray zlib = qCompress(body, 6).mid(4);
    return changed + '\1' + u32le(quint32(body.size())) + u32le(quint32(zlib.size())) + zlib;
}

// A ZIP archive's entries, read here apart from the program: the end record (the last
// "PK\5\6"), then each central record and the local header it points at.
struct ZipListing {
    // What the central record says of an entry, and where its parts lie in the file. The CRC-32
    // and sizes come from that record because a local header may hold zeros there when a data
    // descriptor follows the data.
    struct Entry {
        QByteArray name;
        qsizetype centralAt = 0;
        qsizetype localAt = 0;
        qsizetype dataAt = 0;
        quint32 crc = 0;
        quint32 packedSize = 0;
        quint32 size = 0;
        // Two records whose entries have merely moved compare equal this way, while a change in a
        // time, flag, name, extra field or comment still shows.
        QByteArray centralRecord; // without its offset field
    };
    std::vector<Entry> entries;
    qsizetype centralAt = 0;
    qsizetype endAt = 0;
};

ZipListing listZip(const QByteArray &file)
{
    // Outside the file, a number reads as 0: a damaged archive lists wrongly, never reads
    // past the end.
    const auto u16 = [&](qsizetype at) {
        // The whole number must lie inside the file: with 10 bytes, a u16 at 8 is read and one at
        // 9 gives 0. A negative place gives 0 as well.
        return at >= 0 && at + 2 <= file.size() ? qFromLittleEndian<quint16>(file.constData() + at) : 0;
    };
    const auto u32 = [&](qsizetype at) {
        return at >= 0 && at + 4 <= file.size() ? qFromLittleEndian<quint32>(file.constData() + at) : 0;
    };
    ZipListing listing;
    // Searched from the end, because a state's own data or an earlier part of the archive may hold
    // the same four bytes.
    listing.endAt = file.lastIndexOf(QByteArray("PK\5\6", 4));
    // The end record keeps the directory's offset at byte 16 and the number of its records at byte
    // 10, which bounds the loop below.
    listing.centralAt = u32(listing.endAt + 16);
    qsizetype at = listing.centralAt;
    for (int i = 0; i < u16(listing.endAt + 10); ++i) {
        ZipListing::Entry entry;
        entry.centralAt = at;
        entry.crc = u32(at + 16);
        entry.packedSize = u32(at + 20);
        entry.size = u32(at + 24);
        // A central record has 46 fixed bytes, then the name, the extra field and the comment,
        // whose lengths stand at 28, 30 and 32.
        entry.name = file.mid(at + 46, u16(at + 28));
        entry.localAt = u32(at + 42);
        // With a 16-byte name, no extra field and an 8-byte comment, a record takes 46 + 16 + 0 +
        // 8 = 70 bytes, and the next one starts there.
        const qsizetype length = 46 + u16(at + 28) + u16(at + 30) + u16(at + 32);
        // Left out are bytes 42 to 45, the local header's offset.
        entry.centralRecord = file.mid(at, 42) + file.mid(at + 46, length - 46);
        // The local header's own name and extra lengths are used, after its 30 fixed bytes: its
        // extra field may be longer or shorter than the central record's, and the central lengths
        // would then miss the data.
        entry.dataAt = entry.localAt + 30 + u16(entry.localAt + 26) + u16(entry.localAt + 28);
        listing.entries.push_back(entry);
        at += length;
    }
    return listing;
}

quint32 crc32Of(const QByteArray &bytes)
{
    // zlib's own CRC-32, started from 0, so that the sums in a written archive are checked by
    // something other than the program.
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

// The bsnes program's ".bst", read here apart from the program: u32 0x5A220000, the packed
// state's length A, the preview's length B; the packed state starts with its unpacked size.
quint32 bstPackedLength(const QByteArray &file)
{
    // This is A, which counts from byte 12 on: the eight bytes of the unpacked size and the
    // packets, but not the header. The preview therefore starts at 12 + A.
    return qFromLittleEndian<quint32>(file.constData() + 4);
}

// Unpacks a ".bst"'s state as bsnes does: until it is whole.
QByteArray bstBlob(const QByteArray &file)
{
    // Past the three header words stands the unpacked size in eight bytes, then the packets. The
    // loop ends by that size and does not look at A, so a preview after the packets does no harm,
    // and a size of 0 reads no packet. The input has to be a well-formed state.
    const auto *in = reinterpret_cast<const uchar *>(file.constData()) + 12;
    const auto size = qsizetype(qFromLittleEndian<quint64>(in));
    in += 8;
    QByteArray blob;
    while (blob.size() < size) {
        const uchar control = *in++;
        // A control byte below 128 stands for one literal more than its value: 0x02 is followed by
        // 3 bytes, 0x7F by 128.
        if (control < 128) {
            blob.append(reinterpret_cast<const char *>(in), control + 1);
            in += control + 1;
        } else {
            // From 128 on, the low seven bits plus 4 give how often the next byte repeats: 0x80
            // means 4 times, 0xFF 131 times.
            blob.append(QByteArray((control & 127) + 4, char(*in++)));
        }
    }
    return blob;
}

// Decodes a state that has to be readable for the test to make sense. A failure ends the whole
// test program with the decoder's message, so callers, data functions among them, get a state
// without checking. A test of decoding itself calls StateFormats::decode, where a failure costs
// one row.
StateFormats::DecodedState decoded(const QByteArray &file)
{
    StateFormats::Problem problem;
    std::optional<StateFormats::DecodedState> state = StateFormats::decode(file, &problem);
    if (!state)
        qFatal("not decoded: %s", qPrintable(problem.text));
    return *state;
}

// A Snes9x snapshot of another version with a block this program has never seen before
// its RAM block.
QByteArray snes9xWithUnknownBlock(int version)
{
    QByteArray stream = snes9xStream(patternedWram(), version);
    // The block is a name, a six-digit length and 7 bytes, 18 in all, and moves the RAM block by
    // that much. A reader that expects WRAM at a fixed place would miss it; one that steps from
    // block to block by their lengths finds it.
    stream.insert(stream.indexOf("RAM:131072:"), QByteArray("MSU:000007:msu-one"));
    return stream;
}

// A Mednafen state of another version with a section of its own before the others; the
// header's length says so.
QByteArray mednafenWithExtraSection(const QByteArray &state, quint32 version)
{
    // The version is the little-endian word at byte 16, the file's length the one at byte 20.
    QByteArray changed = state;
    changed.replace(16, 4, u32le(version));
    // The sections start after the 32-byte header and the preview, whose width and height stand at
    // 24 and 28, at three bytes a pixel. The first factor is widened so that the product is not
    // worked out in 32 bits.
    const qsizetype firstSection = 32 + qsizetype(qFromLittleEndian<quint32>(state.constData() + 24)) *
                                            qFromLittleEndian<quint32>(state.constData() + 28) * 3;
    // A variable is its name's length in one byte, the name, its size in four bytes and its data:
    // 1 + 5 + 4 + 3 = 13 bytes here. The section around it has a name field of 32 bytes and a
    // four-byte size, which says 13.
    QByteArray variable = QByteArray(1, 5) + "EXTRA" + u32le(3) + "abc";
    QByteArray section =
        QByteArray("NEWCHIP").leftJustified(32, '\0') + u32le(quint32(variable.size())) + variable;
    changed.insert(firstSection, section);
    // Set after the insertion, since the field must give the length of the file as it then is. A
    // wrong length would be refused before the new section was looked at.
    changed.replace(20, 4, u32le(quint32(changed.size())));
    return changed;
}

// A bsnes blob with another version text, its length kept.
QByteArray bsnesWithVersion(const QByteArray &stream, const QByteArray &version)
{
    // The version text is a field of 16 bytes, 8 bytes after the BST1 signature. Filling it up
    // with zeros keeps the blob's length, so the length field beside it stays right; the given
    // text must fit in 16 bytes.
    QByteArray changed = stream;
    const qsizetype blob = changed.indexOf("BST1");
    changed.replace(blob + 8, 16, version.leftJustified(16, '\0'));
    return changed;
}

// Every format the editor reads: built here from the format, or written by the real
// emulator (tests/states), and made-up states of versions newer than any tested, which
// the program reads by their own structure. note is what the format label's tooltip says
// of a version not tested, in part; empty for one tested.
void addFormatRows()
{
    // Each row holds the file's bytes, the exact name decode must give, and a part of the note on
    // untested versions. The same rows serve findsWram, oneChangedByteIsTheOnlyChange and
    // passesReadAndSaveEveryFormat, so a state put here must hold the pattern in its WRAM and must
    // be writable.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    const QByteArray wram = patternedWram();
    // One snapshot goes into the gzip, bare, block list and RZIP rows, so that these differ in
    // their wrapping alone.
    const QByteArray snes9x = snes9xStream(wram);
    QTest::newRow("ZSNES") << zsnesState(wram) << "ZSNES state" << QString();
    QTest::newRow("Snes9x, gzip") << gzip(snes9x) << "Snes9x state, compressed" << QString();
    QTest::newRow("Snes9x, uncompressed") << snes9x << "Snes9x state, uncompressed" << QString();
    QTest::newRow("RetroArch RZIP, Snes9x core")
        << rzip(retroArchState(snes9x)) << "RetroArch state (Snes9x core), compressed" << QString();
    QTest::newRow("RetroArch bare, Snes9x core")
        << retroArchState(snes9x) << "RetroArch state (Snes9x core), uncompressed" << QString();
    // The snapshot lies directly in the RZIP container, with no block list between; the name must
    // be the same as with one.
    QTest::newRow("RetroArch RZIP without block list, Snes9x core")
        << rzip(snes9x) << "RetroArch state (Snes9x core), compressed" << QString();
    // RetroArch can hand the core a buffer larger than its snapshot: zeros follow it.
    const QByteArray padded = snes9x + QByteArray(1001, '\0');
    // The same 1001 zeros after a snapshot are refused in refusals_data when the file is a gzip of
    // Snes9x itself. They are accepted here because of the RetroArch container around them.
    QTest::newRow("RetroArch bare, Snes9x core, zeros after the snapshot")
        << retroArchState(padded) << "RetroArch state (Snes9x core), uncompressed" << QString();
    QTest::newRow("RetroArch RZIP without block list, Snes9x core, zeros after the snapshot")
        << rzip(padded) << "RetroArch state (Snes9x core), compressed" << QString();
    QTest::newRow("RetroArch RZIP, bsnes-mercury Performance (real)")
        << committedState(QStringLiteral("retroarch-bsnes-performance.state"))
        << "RetroArch state (bsnes-mercury core, Performance profile), compressed" << QString();
    QTest::newRow("RetroArch bare, bsnes-mercury Performance, 8 KiB cartridge RAM (real)")
        << committedState(QStringLiteral("retroarch-bsnes-performance-sram8k-bare.state"))
        << "RetroArch state (bsnes-mercury core, Performance profile), uncompressed" << QString();
    QTest::newRow("RetroArch RZIP, bsnes-mercury Accuracy (real)")
        << committedState(QStringLiteral("retroarch-bsnes-accuracy.state"))
        << "RetroArch state (bsnes-mercury core, Accuracy profile), compressed" << QString();
    QTest::newRow("RetroArch RZIP, bsnes-mercury Balanced, 2 KiB cartridge RAM (real)")
        << committedState(QStringLiteral("retroarch-bsnes-balanced-sram2k.state"))
        << "RetroArch state (bsnes-mercury core, Balanced profile), compressed" << QString();
    QTest::newRow("Mednafen snes, gzip (real)") << committedState(QStringLiteral("mednafen-snes.mca"))
                                                << "Mednafen state (snes module), compressed" << QString();
    QTest::newRow("Mednafen snes, raw, 8 KiB cartridge RAM (real)")
        << committedState(QStringLiteral("mednafen-snes-sram8k-raw.mca"))
        << "Mednafen state (snes module), uncompressed" << QString();
    QTest::newRow("Mednafen snes_faust, gzip (real)")
        << committedState(QStringLiteral("mednafen-faust.mca"))
        << "Mednafen state (snes_faust module), compressed" << QString();
    QTest::newRow("Mednafen snes_faust, raw (real)")
        << committedState(QStringLiteral("mednafen-faust-raw.mca"))
        << "Mednafen state (snes_faust module), uncompressed" << QString();
    // Mednafen 1.32 has two variables more in the faust module's PPU section.
    const struct {
        // The file name serves as the row's name too, and the second text is the full name decode
        // must give.
        const char *file;
        const char *name;
    } mednafen132[] = {
        {"mednafen-1.32.0-snes.mca", "Mednafen state (snes module), compressed"},
        {"mednafen-1.32.0-snes-sram8k-raw.mca", "Mednafen state (snes module), uncompressed"},
        {"mednafen-1.32.0-faust.mca", "Mednafen state (snes_faust module), compressed"},
        {"mednafen-1.32.0-faust-raw.mca", "Mednafen state (snes_faust module), uncompressed"},
    };
    for (const auto &state : mednafen132)
        QTest::newRow(qPrintable(QStringLiteral("%1 (real)").arg(QLatin1StringView(state.file))))
            << committedState(QLatin1StringView(state.file)) << state.name << QString();
    // RetroArch with the bsnes cores: each version string and layout, both PPU modes,
    // cartridge RAM of none, 2, 8 and 32 KiB.
    const struct {
        // The row text goes into the test's row name, the file is looked up among the committed
        // states, and the last text is the expected format name. Cartridge RAM varies between the
        // rows because its size moves what follows it, WRAM included in some layouts.
        const char *row;
        const char *file;
        const char *name;
    } bsnes[] = {
        {"bsnes v115, accurate PPU, 2 KiB cartridge RAM", "retroarch-bsnes-v115-sram2k-ppufastoff-rzip.state",
         "RetroArch state (bsnes v115 core), compressed"},
        {"bsnes v115, fast PPU, 32 KiB cartridge RAM", "retroarch-bsnes-v115-sram32k-ppufaston-rzip.state",
         "RetroArch state (bsnes v115 core), compressed"},
        {"bsnes 115 of 2024 (two bytes shorter), accurate PPU",
         "retroarch-bsnes-115-nightly-2024-11-sram0k-ppufastoff-plain.state",
         "RetroArch state (bsnes v115 core), uncompressed"},
        {"bsnes 115.1, accurate PPU, 8 KiB cartridge RAM",
         "retroarch-bsnes-115.1-master-2025-09-sram8k-ppufastoff-rzip.state",
         "RetroArch state (bsnes v115.1 core), compressed"},
        {"bsnes-hd 10.6, accurate PPU, 32 KiB cartridge RAM",
         "retroarch-bsnes-hd-beta-10.6-sram32k-ppufastoff-rzip.state",
         "RetroArch state (bsnes-hd core), compressed"},
        {"bsnes-hd 10.6, fast PPU, 8 KiB cartridge RAM",
         "retroarch-bsnes-hd-beta-10.6-sram8k-ppufaston-plain.state",
         "RetroArch state (bsnes-hd core), uncompressed"},
        {"snes9x2010, 32 KiB cartridge RAM", "retroarch-snes9x2010-sram32k-rzip.state",
         "RetroArch state (Snes9x core), compressed"},
        {"Snes9x core 1.63 (snapshot version 14), 8 KiB cartridge RAM",
         "retroarch-snes9x-1.63-890b5d44-sram8k-rzip.state", "RetroArch state (Snes9x core), compressed"},
        {"Snes9x core 1.63 (snapshot version 14), 2 KiB cartridge RAM",
         "retroarch-snes9x-1.63-890b5d44-sram2k-plain.state", "RetroArch state (Snes9x core), uncompressed"},
    };
    for (const auto &state : bsnes) {
        QTest::newRow(qPrintable(QStringLiteral("RetroArch %1 (real)").arg(QLatin1StringView(state.row))))
            << committedState(QLatin1StringView(state.file)) << state.name << QString();
    }
    // Kept in a variable because the stored body, format 3, version 2.3.0 and format 5 rows below
    // are all made from it.
    const QByteArray mesen = committedState(QStringLiteral("mesen2-2.1.1-sram2k.mss"));
    QTest::newRow("Mesen 2.1.1, 2 KiB cartridge RAM (real)")
        << mesen << "Mesen 2 state, compressed" << QString();
    QTest::newRow("Mesen 2.1.1, 8 KiB cartridge RAM (real)")
        << committedState(QStringLiteral("mesen2-2.1.1-sram8k.mss")) << "Mesen 2 state, compressed"
        << QString();
    // Mesen loads a body stored as it is (it writes none itself), and its format 3 has 40
    // bytes more in the header.
    QTest::newRow("Mesen 2.1.1, stored body")
        << mesenWithBody(mesen, mesenBody(mesen), false) << "Mesen 2 state, uncompressed" << QString();
    // The format number at byte 7 becomes 3, and the 40 bytes go in at byte 11, right after the
    // two versions. Both changes are needed: with one alone, the console and the sizes after it
    // would be read from the wrong place.
    QByteArray format3 = mesen;
    format3.replace(7, 4, u32le(3));
    format3.insert(11, QByteArray(40, '\x3c'));
    QTest::newRow("Mesen 2.1.1, file format 3") << format3 << "Mesen 2 state, compressed" << QString();
    for (const char *file : {"ares-v126-sram0k.bs1", "ares-v126-sram8k.bs1", "ares-v141-sram2k.bs1",
                             "ares-v141-accurateppu-sram2k.bs1", "ares-v148-fc834543-sram2k.bs1",
                             "ares-v148-fc834543-accurateppu-sram2k.bs1", "ares-v148-fc834543-sram8k.bs1"})
        QTest::newRow(qPrintable(QStringLiteral("%1 (real)").arg(QLatin1StringView(file))))
            << committedState(QLatin1StringView(file)) << "ares state" << QString();
    QTest::newRow("bsnes-115-sram8k.bst (real)") << committedState(QStringLiteral("bsnes-115-sram8k.bst"))
                                                 << "bsnes v115.1 state, compressed" << QString();
    // No entry is named to the decoder here. That works because the archive holds a single state;
    // one with two is refused in refusals_data until a state is chosen.
    QTest::newRow("bsnes-115-sram2k.bsz (real, one state)")
        << committedState(QStringLiteral("bsnes-115-sram2k.bsz"))
        << "bsnes v115.1 state in an archive, compressed" << QString();

    // Versions above every one tested, read because their structure proves where WRAM
    // lies.
    const QString newer = QStringLiteral("is newer than the versions this program was tested with");
    // Two things are new to the decoder at once, the version number and the MSU block before RAM.
    // The name must give the version and the note the range that was tested.
    QTest::newRow("Snes9x 99 with an unknown block before RAM, gzip")
        << gzip(snes9xWithUnknownBlock(99))
        << "Snes9x state, version 99 (newer than those tested), compressed"
        << "Snes9x snapshot version 99 " + newer + " (1–14)";
    QTest::newRow("RetroArch RZIP, Snes9x core of version 99")
        << rzip(retroArchState(snes9xWithUnknownBlock(99)))
        << "RetroArch state (Snes9x core), version 99 (newer than those tested), compressed"
        << "Snes9x snapshot version 99 " + newer;
    // The block list's version is byte 7, and the first block starts at byte 8. The new block says
    // it has 5 bytes and is padded to 8, so it takes 4 + 4 + 8 = 16 bytes and the next block
    // starts at byte 24. Stepping by the bare 5 would land inside the padding.
    QByteArray blockList2 = retroArchState(snes9x);
    blockList2[7] = 2;
    blockList2.insert(8, QByteArray("NEW ") + u32le(5) + QByteArray("abcde\0\0\0", 8));
    QTest::newRow("RetroArch block list version 2 with an unknown block first")
        << blockList2
        << "RetroArch state (Snes9x core), block list version 2 (newer than those tested), uncompressed"
        << "RetroArch's block list version 2 " + newer + " (1)";
    // Byte 6 holds the RZIP container's version. Nothing else changes, so the chunks are read as
    // those of version 1 are.
    QByteArray rzip2 = rzip(retroArchState(snes9x));
    rzip2[6] = 2;
    QTest::newRow("RetroArch RZIP version 2")
        << rzip2
        << "RetroArch state (Snes9x core), compressed format version 2 (newer than those tested), compressed"
        << "RetroArch's compressed format version 2 " + newer;
    const QByteArray mednafenRaw = committedState(QStringLiteral("mednafen-snes-sram8k-raw.mca"));
    QTest::newRow("Mednafen 1.40.0, snes, an unknown section first")
        << mednafenWithExtraSection(mednafenRaw, 0x00104000)
        << "Mednafen state (snes module), version 1.40.0 (newer than those tested), uncompressed"
        << "Mednafen 1.40.0 " + newer;
    // The section has to be put into the unpacked state, so the file is unpacked first and packed
    // again afterwards, which also gives it a right checksum and length.
    QTest::newRow("Mednafen 1.40.0, snes_faust, an unknown section first, gzip")
        << gzip(mednafenWithExtraSection(gunzip(committedState(QStringLiteral("mednafen-faust.mca"))),
                                         0x00104000))
        << "Mednafen state (snes_faust module), version 1.40.0 (newer than those tested), compressed"
        << "Mednafen 1.40.0 " + newer;
    // The release stands in the word at byte 3, two hex digits to a part: 0x020300 is 2.3.0. The
    // format number after it is still 4.
    QByteArray mesenNewer = mesen;
    mesenNewer.replace(3, 4, u32le(0x020300));
    QTest::newRow("Mesen 2.3.0") << mesenNewer
                                 << "Mesen 2 state, version 2.3.0 (newer than those tested), compressed"
                                 << "Mesen 2.3.0 (file format 4) " + newer + " (2.0.0–2.1.1)";
    // Built on the 2.3.0 state, so both the release and the format number are above those tested,
    // and the name must show both.
    QByteArray mesenFormat5 = mesenNewer;
    mesenFormat5.replace(7, 4, u32le(5));
    QTest::newRow("Mesen 2.3.0, file format 5")
        << mesenFormat5 << "Mesen 2 state, version 2.3.0, file format 5 (newer than those tested), compressed"
        << "Mesen 2.3.0 (file format 5) " + newer;
    // One state of each of two layouts. The version text starts at byte 5 and four characters
    // replace four, so the length, from which the decoder works out the cartridge RAM, is
    // untouched.
    for (const char *file : {"ares-v141-sram2k.bs1", "ares-v148-fc834543-accurateppu-sram2k.bs1"}) {
        QByteArray ares = committedState(QLatin1StringView(file));
        ares.replace(5, 4, "v150");
        QTest::newRow(qPrintable(QStringLiteral("%1 as the version text v150").arg(QLatin1StringView(file))))
            << ares << "ares state, version text v150 (newer than those tested)"
            << "The ares version text \"v150\" " + newer + " (125, v131, v146)";
    }
    const QByteArray v1151 =
        committedState(QStringLiteral("retroarch-bsnes-115.1-master-2025-09-sram8k-ppufastoff-rzip.state"));
    // The version text lies inside packed chunks, so the state is decoded, its stream relabelled,
    // and the result packed again by encode. This row thus rests on encode as well as on decode.
    const StateFormats::DecodedState v1151State = decoded(v1151);
    StateFormats::DecodedState v116 = v1151State;
    v116.stream = bsnesWithVersion(v1151State.stream, "116");
    QTest::newRow("bsnes 115.1 state of RetroArch as serializer version 116")
        << StateFormats::encode(v116)
        << "RetroArch state (bsnes core), serializer version 116 (newer than those tested), compressed"
        << "The bsnes serializer version 116 " + newer + " (115, 115.1, 114.2)";
    // Made the same way, but through bsnes's own packing, whose packed length changes with the
    // text and is set anew by encode.
    StateFormats::DecodedState bst116 = decoded(committedState(QStringLiteral("bsnes-115-sram8k.bst")));
    bst116.stream = bsnesWithVersion(bst116.stream, "116.2");
    QTest::newRow("bsnes program's .bst as serializer version 116.2")
        << StateFormats::encode(bst116)
        << "bsnes state, serializer version 116.2 (newer than those tested), compressed"
        << "The bsnes serializer version 116.2 " + newer;
}

// The places every window reads: the character blocks, the list bytes, the enemies' HP
// (the highest place of all).
std::vector<FieldAt> windowFields()
{
    // The character fields come first, so index 0 is the first field of a character pass; the
    // enemies' places are added at the end, current and maximum HP in turn. Callers find the level
    // by searching, not by a fixed index.
    const auto characters = characterPassFields();
    std::vector<FieldAt> fields(characters.begin(), characters.end());
    fields.insert(fields.end(), UnusualValues::fields().begin(), UnusualValues::fields().end());
    for (int i = 0; i < Region::EnemyCount; ++i) {
        fields.push_back({Region::enemyHpOffset(i), Width::Word});
        fields.push_back({Region::enemyMaxHpOffset(i), Width::Word});
    }
    return fields;
}

// What a field holds in every fixture, worked out from the pattern and the ZSNES
// offset alone.
int patternValue(const FieldAt &field)
{
    // Field offsets count from the start of a ZSNES file, where WRAM begins at byte 3091. A field
    // at offset 3091 + 0x0D10 is therefore WRAM address 0x0D10, in whichever format the state is
    // stored.
    const qint64 address = field.offset - 3091;
    if (field.width == Width::Byte)
        return pattern(address);
    // Words are stored low byte first and read as signed: the bytes 34 12 give 0x1234, and FF FF
    // gives -1. A byte field above is taken without a sign.
    return qint16(quint16(pattern(address) | pattern(address + 1) << 8));
}

// Where character 3's level, the one byte the save tests change, is among fields.
size_t levelOfCharacter3(const std::vector<FieldAt> &fields)
{
    // The width is compared besides the offset, since a word could start at the same place. The
    // first match counts.
    const auto level = std::find_if(fields.begin(), fields.end(), [](const FieldAt &f) {
        return f.offset == Region::characterBlockOffset(3) + 8 && f.width == Width::Byte;
    });
    // Stops the program rather than hand out an index past the end, which the callers would use
    // unchecked.
    if (level == fields.end())
        qFatal("no level among the fields");
    return size_t(level - fields.begin());
}

QStringList folderEntries(const QString &folder)
{
    // Hidden and system files are listed too, so that a temporary file left behind under a dotted
    // name is noticed. A folder that does not exist gives an empty list, which the check for no
    // backups relies on.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A Markdown table as the README writes it.
QString markdownTable(const QStringList &header, const QList<QStringList> &rows)
{
    // The header line, then one "---|" for each column. For two columns the second line reads
    // |---|---|.
    QString table = QStringLiteral("| ") + header.join(QStringLiteral(" | ")) + " |\n|" +
                    QStringLiteral("---|").repeated(header.size());
    // The line break goes before each row, so the table ends without one, and an empty list of
    // rows leaves the two header lines. Cells are not escaped; the caller checks that none holds a
    // "|".
    for (const QStringList &row : rows)
        table += QStringLiteral("\n| ") + row.join(QStringLiteral(" | ")) + " |";
    return table;
}

// An archive of states laid out as another ZIP writer does, unlike bsnes: extra fields
// in every local header and central record, data descriptors with and without their
// signature, zeros in the local header beside a descriptor or the values there too, a
// folder and a text beside the states, entry comments, a central directory in another
// order than the entries, an archive comment; and two states of one name.
struct OtherWritersArchive {
    // The order in which the entries' data lie in the file. A test's member number is an index
    // into this list.
    std::vector<ZipMember> members;
    // The numbers are members, in the order of their directory records. Member 5 stands before
    // member 1, and both are called "Quick/Slot 1.bst", so the first of that name in the directory
    // is the later one in the data.
    std::vector<int> centralOrder{3, 0, 5, 2, 1, 4};
    QByteArray comment = "packed by hand";

    OtherWritersArchive()
    {
        using Descriptor = ZipMember::Descriptor;
        const auto member = [&](const char *name, const QByteArray &data, Descriptor descriptor,
                                bool valuesInLocalHeader, const QByteArray &note) {
            // The size before the push is the new member's own number, so the times lie a minute
            // apart. This lets a test tell from the time which of two entries of one name it was
            // given.
            const auto time = quint32(1768475846 + 60 * members.size());
            members.push_back({name, data, unixExtraFields(time, false), unixExtraFields(time, true), note,
                               descriptor, valuesInLocalHeader, quint16(0x5A2D + 32 * members.size())});
        };
        // Each state gets a level of its own (11, 22, 33, 44), so that the two entries called
        // "Quick/Slot 1.bst" hold different data and a mix-up shows. The folder and the text are
        // there to be passed over when states are listed and kept when one is saved.
        member("Quick/", {}, Descriptor::None, true, {});
        member("Quick/Slot 1.bst", bsnesProgramStateOfLevel(11), Descriptor::WithSignature, false, {});
        member("notes.txt", "kept as it is\n", Descriptor::WithoutSignature, true, "a note");
        member("Quick/Slot 2.bst", bsnesProgramStateOfLevel(22), Descriptor::None, true, "slot two");
        member("Quick/Slot 3.bst", bsnesProgramStateOfLevel(33), Descriptor::WithoutSignature, false, {});
        member("Quick/Slot 1.bst", bsnesProgramStateOfLevel(44), Descriptor::WithSignature, true, {});
    }
    // Built anew at each call from the members as they are now. A test can therefore replace one
    // member's data and get the archive the other writer would have made of it.
    QByteArray file() const { return zipArchive(members, centralOrder, comment); }
    // Where a member's record stands in the central directory.
    size_t recordOf(int member) const
    {
        // Turns a member's number into its record's place in the directory: member 4 gives 5,
        // member 5 gives 2. The member must be in the order list, as each of the six is.
        return size_t(std::find(centralOrder.begin(), centralOrder.end(), member) - centralOrder.begin());
    }
};

} // namespace

// Qt Test runs the private slots in the order they stand here, and a slot whose name ends in _data
// before its test to fill the rows. The rows are independent: a test makes its own files and,
// where it looks at backups, empties the backup folder first.
class TestStateFormats final : public QObject
{
    Q_OBJECT
private slots:
    void findsWram_data() { addFormatRows(); }
    void findsWram();
    void bsnesProgramPacking_data();
    void bsnesProgramPacking();
    void oneChangedByteIsTheOnlyChange_data() { addFormatRows(); }
    void oneChangedByteIsTheOnlyChange();
    void refusals_data();
    void refusals();
    void wramOfEmulatorStates_data();
    void wramOfEmulatorStates();
    void statesOfABsnesArchive();
    void savingOneStateOfABsnesArchive_data();
    void savingOneStateOfABsnesArchive();
    void statesOfOneNameAreListedApart();
    void entriesOfAnotherWritersArchive_data();
    void entriesOfAnotherWritersArchive();
    void savingOneStateOfAnotherWritersArchive_data();
    void savingOneStateOfAnotherWritersArchive();

    // Through the file passes the windows use.
    void passesReadAndSaveEveryFormat_data() { addFormatRows(); }
    void passesReadAndSaveEveryFormat();
    void unusableStatesAreRefusedAndKept_data();
    void unusableStatesAreRefusedAndKept();
    void otherProgramsChangesInAPackedState();
    void failedSaveOfAPackedStateKeepsIt_data();
    void failedSaveOfAPackedStateKeepsIt();

    void readmeListsEveryFormat();
    void mednafenVersions_data();
    void mednafenVersions();
};

// Decodes the row's file and checks what the program says of it, where it finds WRAM and that
// packing it again loses nothing. The pattern differs from address to address, so a WRAM offset
// that is off by a few bytes fails the loop.
void TestStateFormats::findsWram()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QString, note);
    StateFormats::Problem problem;
    const std::optional<StateFormats::DecodedState> state = StateFormats::decode(file, &problem);
    QVERIFY2(state, qPrintable(problem.text));
    QCOMPARE(state->name, name);
    const QString untested = StateFormats::untestedNote(*state);
    // For a tested version the note must be empty, not merely different. For an untested one the
    // column is a part of the text, so the list of tested versions at its end may be left out of a
    // row.
    QVERIFY2(note.isEmpty() ? untested.isEmpty() : untested.contains(note), qPrintable(untested));
    // Checked before the loop, which indexes the stream from state->wram without looking at its
    // end. The whole WRAM must fit, not just the part that holds the pattern.
    QVERIFY(state->wram >= 0 && state->wram + StateFormats::WramSize <= state->stream.size());
    // Compares the range in which the fixtures hold the pattern, the end not included. Outside it
    // a real emulator's state may hold whatever the console had there.
    for (qint64 a = PatternFirst; a < PatternEnd; ++a) {
        if (uchar(state->stream[state->wram + a]) != pattern(a))
            QFAIL(qPrintable(QStringLiteral("WRAM $%1 holds %2")
                                 .arg(a, 4, 16)
                                 .arg(uchar(state->stream[state->wram + a]))));
    }
    // Unchanged, a state packs to what it unpacks from; bsnes's packing, byte for byte.
    QCOMPARE(decoded(StateFormats::encode(*state)).stream, state->stream);
    // Asked of bsnes's own packing alone, because for it the packets follow from the data. For the
    // other containers the line above compares what the packed bytes unpack to.
    if (state->container == Container::BsnesProgram || state->container == Container::BsnesArchive)
        QVERIFY(StateFormats::encode(*state) == file);
}

// bsnes packs a run of 4 to 131 equal bytes as one packet, and up to 128 other bytes as
// one; what follows the header here is its unpacked size, then the packets.
void TestStateFormats::bsnesProgramPacking_data()
{
    QTest::addColumn<QByteArray>("blob");
    QTest::addColumn<QByteArray>("packets");
    // The bytes 0 to 128, no two neighbours alike, so that no run interrupts the literals.
    QByteArray distinct;
    for (int i = 0; i < 129; ++i)
        distinct += char(i);
    const auto run = [](int count, char byte) { return QByteArray(count, byte); };
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // The control byte is the number of literals less one, so 3 give 02. The text is split after
    // the escape because "a" is a hex digit: in one piece the compiler would read it as part of
    // the number.
    QTest::newRow("three equal bytes are literals") << run(3, 'a')
                                                    << QByteArray("\x02"
                                                                  "aaa");
    // A run's control byte is 128 plus its length less 4, so the shortest run gives 0x80.
    QTest::newRow("four are a run") << run(4, 'a')
                                    << QByteArray("\x80"
                                                  "a");
    // The literals in progress, three "a" among them, are closed as one packet of 4 (03) when the
    // run of four begins.
    QTest::newRow("literals, then a run") << QByteArray("aaab") + run(4, 'c')
                                          << QByteArray("\x03"
                                                        "aaab"
                                                        "\x80"
                                                        "c");
    // 128 + (131 - 4) = 255, the highest value a control byte has.
    QTest::newRow("131 is the longest run") << run(131, 'a')
                                            << QByteArray("\xFF"
                                                          "a");
    // 131 bytes fill the first run, and the one left over is too short for another, so it becomes
    // a literal with control byte 00. The array's length is given because that zero would
    // otherwise end the text.
    QTest::newRow("132: a run and a literal") << run(132, 'a')
                                              << QByteArray("\xFF"
                                                            "a"
                                                            "\x00"
                                                            "a",
                                                            4);
    // 135 is 131 + 4, so what is left is just long enough for a second run.
    QTest::newRow("135: two runs") << run(135, 'a')
                                   << QByteArray("\xFF"
                                                 "a"
                                                 "\x80"
                                                 "a");
    // 0x7F is 128 literals less one, the largest control byte for literals.
    QTest::newRow("128 literals in one packet") << distinct.left(128) << "\x7F" + distinct.left(128);
    // The 129th byte needs a packet of its own, whose control byte is 0 for one literal. It is
    // added as a character, since a zero in a text literal would end it.
    QTest::newRow("129 literals in two")
        << distinct << "\x7F" + distinct.left(128) + '\0' + distinct.mid(128);
}

// Packs a state made by hand, with no decoding before it, so that the packets can be compared with
// ones written out in the rows. Besides the blob it needs the header words and the preview, which
// encode puts around the packets.
void TestStateFormats::bsnesProgramPacking()
{
    QFETCH(QByteArray, blob);
    QFETCH(QByteArray, packets);
    StateFormats::DecodedState state;
    state.container = Container::BsnesProgram;
    // The middle word is the old packed length, deliberately wrong here. The expected bytes have
    // the true length in its place, so an encode that copied the old header would fail.
    state.bsnesHeader = u32le(0x5A220000) + u32le(0xFFFFFFFF) + u32le(3);
    state.bsnesPreview = QByteArray("pic", 3);
    state.stream = blob;
    // The eight bytes of the unpacked size belong to the packed state and count in its length.
    // Four equal bytes give 8 + 2 = 10, and an empty blob gives 8.
    QByteArray packed(8, '\0');
    qToLittleEndian(quint64(blob.size()), packed.data());
    packed += packets;
    COMPARE_BYTES(StateFormats::encode(state),
                  u32le(0x5A220000) + u32le(quint32(packed.size())) + u32le(3) + packed + "pic");
}

// Changes one byte of WRAM in the decoded state, packs it, and checks both what the result unpacks
// to and what was kept of the container. The second part matters because the emulator, not this
// program, has to load the file again.
void TestStateFormats::oneChangedByteIsTheOnlyChange()
{
    QFETCH(QByteArray, file);
    const StateFormats::DecodedState before = decoded(file);
    StateFormats::DecodedState changed = before;
    // Counted from where WRAM lies in the stream, so that the changed byte is in WRAM in each
    // format.
    const qint64 at = before.wram + 0x1234;
    // Turning over all eight bits makes sure that the byte differs from the old one, whatever it
    // was.
    changed.stream[at] = char(~changed.stream[at]);
    const QByteArray written = StateFormats::encode(changed);

    const StateFormats::DecodedState after = decoded(written);
    QCOMPARE(after.name, before.name);
    QCOMPARE(after.stream.size(), before.stream.size());
    // Worked out from the state before the change, not from the one handed to encode, so an encode
    // that altered its own input would not go unnoticed.
    QByteArray expected = before.stream;
    expected[at] = char(~expected[at]);
    QVERIFY(after.stream == expected);
    // Packed with the same options: uncompressed stays byte for byte, gzip keeps its
    // header, RZIP its chunk size and every chunk that did not change.
    QCOMPARE(after.container, before.container);
    if (before.container == Container::None)
        QCOMPARE(written.size(), file.size());
    QCOMPARE(after.gzipHeader, before.gzipHeader);
    QCOMPARE(after.chunkSize, before.chunkSize);
    QCOMPARE(after.chunks.size(), before.chunks.size());
    for (size_t i = 0; i < before.chunks.size(); ++i) {
        // The chunk that holds the byte must have changed, and the others must be the same packed
        // bytes as before. With chunks of 131072 bytes, a change at stream offset 140000 falls in
        // chunk 1. Without chunks the loop does not run, so a chunk size of 0 is not divided by.
        const bool holdsTheChange = qint64(i) == at / qint64(before.chunkSize);
        QCOMPARE(after.chunks[i] == before.chunks[i], !holdsTheChange);
    }
    if (before.container == Container::Gzip) {
        // Independently of the program: the system's zlib checks CRC-32 and length.
        QCOMPARE(gunzip(written), expected);
    }
    if (before.container == Container::Mesen) {
        // Every byte up to the flag byte kept; the body's sizes and zlib data, read here
        // apart from the program, are the changed body's.
        const qsizetype flagAt = mesenFlagAt(file);
        // The comparison takes in the flag byte itself, so a stored body must stay stored and a
        // packed one packed.
        QCOMPARE(written.left(flagAt + 1), file.left(flagAt + 1));
        QCOMPARE(after.zlibLevel, before.zlibLevel);
        // A stored body has no size fields, so there is nothing to check between its flag and its
        // first byte.
        if (file[flagAt] == 1) {
            QCOMPARE(qFromLittleEndian<quint32>(written.constData() + flagAt + 1), quint32(expected.size()));
            // The packed size counts the zlib data alone, which runs to the end of the file:
            // everything after the flag byte and the two sizes, 9 bytes.
            QCOMPARE(qFromLittleEndian<quint32>(written.constData() + flagAt + 5),
                     quint32(written.size() - flagAt - 9));
        }
        QVERIFY(mesenBody(written) == expected);
    }
    if (before.container == Container::BsnesProgram) {
        // The header's first and last words and the preview kept; A is the new packed
        // state's length, and that state, unpacked here apart from the program, is the
        // changed one.
        const qsizetype packedEnd = 12 + qsizetype(bstPackedLength(file));
        QCOMPARE(written.left(4), file.left(4));
        QCOMPARE(written.mid(8, 4), file.mid(8, 4));
        const qsizetype newEnd = 12 + qsizetype(bstPackedLength(written));
        // Takes everything up to the end of the file, so bytes added after the preview would fail
        // as well.
        QVERIFY(written.mid(newEnd) == file.mid(packedEnd));
        QVERIFY(bstBlob(written) == expected);
    }
}

// Many rows start from a valid state and break one thing in it, with the lengths around it put
// right where they would otherwise be refused first. The text in a row is a part of the message
// that names the very check meant. A change to the order of the decoder's checks can therefore
// make a row fail although the file is still refused.
void TestStateFormats::refusals_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("known"); // a format the program knows, but unusable
    QTest::addColumn<QString>("problem");
    const QByteArray wram = patternedWram();
    const QByteArray snes9x = snes9xStream(wram);
    const QByteArray gz = gzip(snes9x);
    const QByteArray rz = rzip(retroArchState(snes9x));
    const QByteArray bsnes =
        decoded(committedState(QStringLiteral("retroarch-bsnes-performance.state"))).stream;
    const QByteArray mednafen = committedState(QStringLiteral("mednafen-snes-sram8k-raw.mca"));

    // Not a format the program knows, so the message shows the first bytes instead of a reason.
    // The length is large enough for a save state, so size alone does not settle it.
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(300000, '\0') << false
                         << "it starts with the bytes 89 50 4E 47 0D 0A 1A 0A";
    QTest::newRow("empty") << QByteArray() << false << "it is empty";

    // A gzip file ends with the CRC-32 and the unpacked length, four bytes each. The sixth byte
    // from the end belongs to the CRC-32.
    QByteArray crc = gz;
    crc[crc.size() - 6] = char(crc[crc.size() - 6] ^ 1);
    QTest::newRow("gzip: bad CRC") << crc << true << "its checksum does not match its contents";
    // The last byte is the highest of the stored length; a 1 there claims at least 16777216 bytes.
    // The compressed data and its checksum are still right.
    QByteArray isize = gz;
    isize[isize.size() - 1] = 1;
    QTest::newRow("gzip: stored length lies") << isize << true << "its stored length";
    QTest::newRow("gzip: cut off") << gz.left(gz.size() / 2) << true << "its compressed data is cut off";
    // Here the compressed data is whole, and 5 of the 8 bytes after it are left. The message must
    // differ from that of the row above, where the data itself ends early.
    QTest::newRow("gzip: trailer cut off")
        << gz.chopped(3) << true << "its checksum and length at the end are cut off";
    QByteArray damaged = gz;
    // Starts at byte 20, beyond gzip's ten fixed header bytes, so the file is still taken for gzip
    // and fails in its data.
    for (qsizetype i = 20; i < 60; ++i)
        damaged[i] = char(0xFF);
    QTest::newRow("gzip: damaged data") << damaged << true << "its compressed data is damaged";
    // The gzip file itself is in order, so it counts as known but unusable, unlike the same bytes
    // without gzip around them, which would be of no known format.
    QTest::newRow("gzip: something else inside")
        << gzip(QByteArray(5000, 'x')) << true << "what it holds is no state this program reads";

    // The first chunk's packed length is the word at byte 20, right after the header. One too many
    // is caught by the length itself, five too few by the chunk's data not coming to an end.
    QByteArray longer = rz;
    qToLittleEndian(qFromLittleEndian<quint32>(longer.constData() + 20) + 1, longer.data() + 20);
    QTest::newRow("RZIP: chunk length too long") << longer << true << "chunk 1 gives its length as";
    QByteArray shorter = rz;
    qToLittleEndian(qFromLittleEndian<quint32>(shorter.constData() + 20) - 5, shorter.data() + 20);
    QTest::newRow("RZIP: chunk length too short") << shorter << true << "in chunk 1";
    // The whole unpacked size stands at byte 12. One too many leaves the chunks a byte short of
    // it, one too few makes them overrun it, and the two have messages of their own.
    QByteArray total = rz;
    qToLittleEndian(qFromLittleEndian<quint32>(total.constData() + 12) + 1, total.data() + 12);
    QTest::newRow("RZIP: total size one too many") << total << true << "bytes, not";
    QByteArray fewer = rz;
    qToLittleEndian(qFromLittleEndian<quint32>(fewer.constData() + 12) - 1, fewer.data() + 12);
    QTest::newRow("RZIP: total size too small") << fewer << true << "unpacks to more than";
    // The cut falls in the last chunk, whose length then reaches past the end of the file.
    QTest::newRow("RZIP: cut off") << rz.left(rz.size() - 10) << true << "gives its length as";
    // RetroArch writes chunks of 128 KiB only. Each chunk costs the decoder a zlib stream
    // of its own, so 1-byte chunks would make it work long and hold much memory.
    QTest::newRow("RZIP: 1-byte chunks")
        << rzip(retroArchState(snes9x), 1) << true
        << "its chunk size is 1 byte, and RetroArch writes chunks of 131072 bytes";
    // The file is whole and would unpack; it is refused for its chunk size alone.
    QTest::newRow("RZIP: 64 KiB chunks")
        << rzip(retroArchState(snes9x), 65536) << true
        << "its chunk size is 65536 bytes, and RetroArch writes chunks of 131072 bytes";
    // Version 2 is read in addFormatRows, version 0 is not: a number above those tested may be a
    // later layout, one below them is no version at all.
    QByteArray rzipVersion = rz;
    rzipVersion[6] = 0;
    QTest::newRow("RZIP: version 0")
        << rzipVersion << true << "compressed RetroArch state of version 0, which this program does not know";
    QByteArray raVersion = retroArchState(snes9x);
    raVersion[7] = 0;
    QTest::newRow("RetroArch: version 0") << raVersion << true << "RetroArch state of version 0";
    // The MEM block is what lies between byte 8 and the "END " block, and a copy of it is put in
    // before the end. Which of two core states counts would be a guess, so neither is taken.
    QByteArray twoCores = retroArchState(snes9x);
    twoCores.insert(twoCores.indexOf("END "), twoCores.mid(8, twoCores.indexOf("END ") - 8));
    QTest::newRow("RetroArch: two MEM blocks")
        << twoCores << true << "it is a RetroArch state, but it holds two core states (two MEM blocks)";
    // The MEM block's name is at byte 8 and its size at byte 12. The size is set to that of the
    // whole file, more than can follow it.
    QByteArray memTooLong = retroArchState(snes9x);
    memTooLong.replace(12, 4, u32le(quint32(memTooLong.size())));
    QTest::newRow("RetroArch: MEM block size lies")
        << memTooLong << true << "its block \"MEM \" gives its size";
    // The container and its blocks are right, so the refusal must come from the core state's first
    // bytes.
    QTest::newRow("RetroArch: another core")
        << retroArchState(QByteArray("GBSTATE", 7) + QByteArray(1000, '\0')) << true
        << "of a core this program does not read";

    QTest::newRow("Snes9x: version 0")
        << gzip(snes9xStream(wram, 0)) << true << "it is a Snes9x state of version 0, which no Snes9x writes";
    // Once with a version in the tested range and once with a newer one, as both have to refuse a
    // second RAM block. The block copied is its 11 header bytes and 131072 bytes of data, put
    // before the SRA block.
    for (const int version : {12, 99}) {
        QByteArray twoRams = snes9xStream(wram, version);
        twoRams.insert(twoRams.indexOf("SRA:"), twoRams.mid(twoRams.indexOf("RAM:131072:"), 11 + 131072));
        QTest::newRow(qPrintable(QStringLiteral("Snes9x %1: two RAM blocks").arg(version)))
            << gzip(twoRams) << true << "it is a Snes9x state, but it holds two RAM blocks";
    }
    // Header and data shrink together, so the blocks after it are still found and nothing but the
    // size is wrong. Without this check a newer version's smaller RAM block would be read past its
    // end.
    QByteArray newerSmall = snes9xStream(wram, 99);
    newerSmall.replace(newerSmall.indexOf("RAM:131072:"), 11 + 131072, "RAM:065536:" + wram.left(65536));
    QTest::newRow("Snes9x 99: WRAM of another size")
        << newerSmall << true << "its RAM block holds 65536 bytes, not the 131072 of the console's work RAM";
    QByteArray newerPastTheEnd = snes9xWithUnknownBlock(99);
    // In the long form a block's length is "--" and four bytes, highest first: 10 00 00 00 is
    // 268435456. The header stays 11 bytes long, and its length is given because of the zeros in
    // it.
    newerPastTheEnd.replace(newerPastTheEnd.indexOf("MSU:000007:"), 11, QByteArray("MSU:--\x10\0\0\0:", 11));
    QTest::newRow("Snes9x 99: an unknown block's length past the end")
        << newerPastTheEnd << true << "its block MSU gives its length as 268435456 bytes";
    // The last block, in the long form, claims one byte more than there is.
    QByteArray blockLies = snes9x;
    // The lowest length byte is the ninth after the block's first letter: 4 for "MID:", 2 for
    // "--", then the fourth of four. 0x41 in place of 0x40 turns 1000000 into 1000001.
    blockLies[blockLies.indexOf("MID:--") + 9] = 0x41;
    QTest::newRow("Snes9x: block length lies")
        << gzip(blockLies) << true << "its block MID gives its length as 1000001 bytes, and 1000000 follow";
    QByteArray small = snes9x;
    // Taken before the replacement and used again below, where the intact stream is cut at the
    // same place.
    const qsizetype ram = small.indexOf("RAM:131072:");
    small.replace(ram, 11 + 131072, "RAM:065536:" + wram.left(65536));
    QTest::newRow("Snes9x: WRAM too small") << gzip(small) << true << "its RAM block holds 65536 bytes";
    // The stream ends exactly where the RAM block would begin, so what is left is a row of whole
    // blocks.
    QTest::newRow("Snes9x: no RAM block") << gzip(snes9x.left(ram)) << true << "it has no RAM block";
    // Leaves the RAM block's header and 489 bytes of its data.
    QTest::newRow("Snes9x: stream cut off inside a block")
        << gzip(snes9x.left(ram + 500)) << true << "its block RAM gives its length as 131072 bytes";
    // A snapshot whose end never reached the disk: the file has its full length, but
    // from inside the FIL block on it holds zeros, so the SND block header reads as none.
    QByteArray zeroTail = snes9x;
    // The zeros start inside the FIL block's data, where they cannot be told from real contents,
    // as the block's header is still good. The first place they show is the start of SND, so the
    // message counts from there and not from where the zeros begin.
    const qsizetype zerosFrom = zeroTail.indexOf("FIL:") + 1000;
    const qsizetype snd = zeroTail.indexOf("SND:");
    zeroTail.replace(zerosFrom, zeroTail.size() - zerosFrom, QByteArray(zeroTail.size() - zerosFrom, '\0'));
    QTest::newRow("Snes9x: zero-filled tail")
        << zeroTail << true
        << QStringLiteral("its last %1 bytes, from byte %2 where a block should start, are all zeros")
               .arg(snes9x.size() - snd)
               .arg(snd);
    // The blocks end properly here, and the zeros after them are still refused, since this file
    // does not come out of a RetroArch container.
    QTest::newRow("Snes9x: zeros after the last block, gzip")
        << gzip(snes9x + QByteArray(1001, '\0')) << true
        << QStringLiteral("its last 1001 bytes, from byte %1 where a block should start, are all zeros")
               .arg(snes9x.size());

    QByteArray bsnesVersion = bsnes;
    // The version follows the signature's four bytes. 28 is one above the 27 that the program
    // reads.
    bsnesVersion[bsnesVersion.indexOf("BST1") + 4] = 28;
    QTest::newRow("bsnes-mercury: unseen version")
        << bsnesVersion << true << "bsnes-mercury state of version 28, which this program";
    // 100 bytes more before WRAM: no cartridge RAM size explains them.
    QByteArray oddSize = bsnes;
    // The wrapper's size, at byte 12, grows by the same 100 bytes, so the block list is in order
    // and the refusal comes from the core state's length. The bytes go in at 600 within that
    // state, which starts at byte 16 of the stream.
    oddSize.replace(12, 4, u32le(qFromLittleEndian<quint32>(bsnes.constData() + 12) + 100));
    oddSize.insert(16 + 600, QByteArray(100, '\0'));
    QTest::newRow("bsnes-mercury: cartridge RAM cannot be known")
        << oddSize << true << "cannot be known for sure";
    QByteArray profile = bsnes;
    // Five letters and six zeros replace the 11 of "Performance", so that nothing after the name
    // moves.
    profile.replace(profile.indexOf("Performance"), 11, QByteArray("Turbo\0\0\0\0\0\0", 11));
    QTest::newRow("bsnes-mercury: unknown profile") << profile << true << "of the profile \"Turbo\"";

    QByteArray mednafenVersion = mednafen;
    // The second byte of the version word: together with its neighbours it reads 0x00102500, the
    // release before the first one whose layout is known.
    mednafenVersion[17] = 0x25;
    QTest::newRow("Mednafen: 1.25.0")
        << mednafenVersion << true
        << "it is a state of Mednafen 1.25.0, whose layout this program does not know (it reads those of "
           "Mednafen 1.26.0 and later)";
    // Reuses the extra section as a place for a second WRAM. The file's own WRAM stays in the snes
    // module's section, and finding both must not end in one of them being picked.
    QByteArray faustTwice = mednafenWithExtraSection(mednafen, 0x00104000);
    {
        // The faust module's WRAM variable in the new section, beside the snes module's.
        const qsizetype extra = faustTwice.indexOf("NEWCHIP");
        const QByteArray variable = QByteArray(1, 4) + "WRAM" + u32le(131072) + QByteArray(131072, '\x22');
        // The new name is filled up to the seven letters it replaces, so the 32-byte name field
        // keeps its width.
        faustTwice.replace(extra, 7, QByteArray("SNES\0\0\0", 7));
        // Replaces the section's four-byte size and its 13-byte variable with the size and the
        // bytes of the new one. The header's total length is then set once more, or the file would
        // be refused for that.
        faustTwice.replace(extra + 32, 4 + 13, u32le(quint32(variable.size())) + variable);
        faustTwice.replace(20, 4, u32le(quint32(faustTwice.size())));
    }
    QTest::newRow("Mednafen 1.40.0: the work RAM twice")
        << faustTwice << true << "it is a Mednafen state, but it holds the console's work RAM twice";
    // The section's size is set to the length of the file, more than can follow the section. An
    // unknown section is stepped over by its size, so the size has to be checked even though its
    // contents are not read.
    QByteArray extraLies = mednafenWithExtraSection(mednafen, 0x00104000);
    extraLies.replace(extraLies.indexOf("NEWCHIP") + 32, 4, u32le(quint32(extraLies.size())));
    QTest::newRow("Mednafen 1.40.0: an unknown section's size past the end")
        << extraLies << true << "its section \"NEWCHIP\" gives its size as";
    // Raises the low byte of the header's length field. The next row reaches the same message from
    // the other side, with the field right and the file cut.
    QByteArray mednafenLength = mednafen;
    mednafenLength[20] = char(mednafenLength[20] + 1);
    QTest::newRow("Mednafen: total length lies")
        << mednafenLength << true << "its header gives its length as";
    QTest::newRow("Mednafen: cut off") << mednafen.left(100000) << true << "its header gives its length as";
    QByteArray preview = mednafen;
    // Width and height become 4294967295 each. Three times their product does not fit in 64 bits,
    // so a check that simply multiplied them could wrap round to a small number.
    preview.replace(24, 8, QByteArray(8, '\xFF'));
    QTest::newRow("Mednafen: preview larger than the state")
        << preview << true << "its preview picture is larger";
    QByteArray sectionLies = mednafen;
    const qsizetype data = sectionLies.indexOf("DATA");
    // A section's size follows its 32-byte name. Set to the file's whole length, it cannot fit in
    // what is left after the section's header.
    sectionLies.replace(data + 32, 4, u32le(quint32(mednafen.size())));
    QTest::newRow("Mednafen: section size lies")
        << sectionLies << true << "its section \"DATA\" gives its size";
    QByteArray otherModule = mednafen;
    // One seven-letter name for another, so the variable is still well formed and is merely not
    // the one looked for.
    otherModule.replace(otherModule.indexOf("OmniCat"), 7, "OmniDog");
    QTest::newRow("Mednafen: no WRAM of a known module")
        << otherModule << true << "not of a Super NES module this program reads";
    // The snes module's machine state is the blob of its bsnes core: "BST1", the blob
    // version (4), ... Mednafen refuses to load any other.
    const qsizetype blob = mednafen.indexOf("OmniCat") + 7 + 4;
    // The embedded state begins after the variable's 7-letter name and its four-byte size. Its
    // signature is wiped here, its version changed below; the sections around it are as before.
    QByteArray noSignature = mednafen;
    noSignature.replace(blob, 4, QByteArray(4, '\0'));
    QTest::newRow("Mednafen snes: embedded state without its signature")
        << noSignature << true << "it is a Mednafen state, but its embedded state has no BST1 signature";
    QByteArray blobVersion = mednafen;
    blobVersion[blob + 4] = 5;
    QTest::newRow("Mednafen snes: embedded state of another blob version")
        << blobVersion << true
        << "its embedded state is of blob version 5, which this program does not read (it reads version 4)";
    QByteArray mednafenGz = gzip(mednafen);
    // The fifth byte from the end is the last of the CRC-32, before the four bytes of the length.
    mednafenGz[mednafenGz.size() - 5] = char(mednafenGz[mednafenGz.size() - 5] ^ 0x40);
    QTest::newRow("Mednafen gzip: bad CRC") << mednafenGz << true << "its checksum does not match";

    // bsnes v115's v115Blob, as RetroArch holds it: "BST1", its length, the version, ...
    const QByteArray v115Stream =
        decoded(committedState(
                    QStringLiteral("retroarch-bsnes-115-nightly-2024-11-sram0k-ppufastoff-plain.state")))
            .stream;
    const qsizetype blobAt = v115Stream.indexOf("BST1");
    // The blob's own length field, 4 bytes after its start, counts from the signature on, so the
    // cut leaves out whatever RetroArch's blocks add.
    const QByteArray v115Blob =
        v115Stream.mid(blobAt, qFromLittleEndian<quint32>(v115Stream.constData() + blobAt + 4));
    // Puts the true length into the blob and wraps it again. Without that, a row that adds bytes
    // would fail at the length field and not at the check of the layout it is meant for.
    const auto withLength = [](QByteArray changed) {
        changed.replace(4, 4, u32le(quint32(changed.size())));
        return retroArchState(changed);
    };
    // The same bytes could be a version of bsnes-mercury or a length of bsnes v115, as both cores
    // start with BST1. The field fits neither, and the message has to explain both readings.
    QByteArray lengthLies = v115Blob;
    lengthLies.replace(4, 4, u32le(quint32(v115Blob.size() + 1)));
    QTest::newRow("bsnes: length field off by one")
        << retroArchState(lengthLies) << true
        << QStringLiteral(
               "neither as one of bsnes-mercury (its version, 27, in bytes 4 to 7) nor as one of bsnes "
               "v115 (its length there: bytes 4 to 7 give %1, and it holds %2 bytes)")
               .arg(v115Blob.size() + 1)
               .arg(v115Blob.size());
    QByteArray version114 = v115Blob;
    // Three letters and 13 zeros fill the 16-byte field at byte 8, so it is the text that is
    // refused and not its padding.
    version114.replace(8, 16, QByteArray("114", 3) + QByteArray(13, '\0'));
    QTest::newRow("bsnes: version 114") << retroArchState(version114) << true
                                        << "it is a bsnes state of version \"114\", which this program does "
                                           "not know (it knows 115, 115.1, 114.2)";
    // The whole field is compared: "115" must be followed by zeros only.
    QByteArray versionNotPadded = v115Blob;
    // The last byte of the field, 8 + 15 = 23. A comparison that stopped at the first zero would
    // still take this for a known version.
    versionNotPadded[8 + 15] = 'x';
    QTest::newRow("bsnes: version field not padded with zeros")
        << retroArchState(versionNotPadded) << true << "which this program does not know (it knows 115";
    QByteArray unsynchronized = v115Blob;
    // Byte 536 says whether the state was saved where the console can resume; 0 means it was not.
    unsynchronized[536] = 0;
    QTest::newRow("bsnes: not saved where the console can resume")
        << retroArchState(unsynchronized) << true
        << "it was not saved at a point where the console can resume";
    QByteArray ppuMode = v115Blob;
    // The next byte is the PPU mode, which has the two values 0 and 1.
    ppuMode[537] = 2;
    QTest::newRow("bsnes: unknown PPU mode")
        << retroArchState(ppuMode) << true << "its PPU mode reads 2, not 0 or 1";
    // The PPU mode decides the length after WRAM: a state of the accurate PPU that says
    // fast leaves a cartridge RAM size no cartridge has.
    QByteArray otherPpu = v115Blob;
    otherPpu[537] = 1;
    QTest::newRow("bsnes: PPU mode changed")
        << retroArchState(otherPpu) << true
        << QStringLiteral("its length (%1 bytes) leaves no cartridge RAM size").arg(v115Blob.size());
    // The length field is put right, so what fails is the sum: the known parts and 100 odd bytes
    // leave no cartridge RAM size that exists.
    QTest::newRow("bsnes: 100 bytes more before WRAM")
        << withLength(QByteArray(v115Blob).insert(600, QByteArray(100, '\0'))) << true
        << QStringLiteral(
               "its length (%1 bytes) leaves no cartridge RAM size a cartridge has, so where its work RAM "
               "lies cannot be known for sure")
               .arg(v115Blob.size() + 100);
    // 1 KiB more after WRAM, as an extra chip's state adds: the length alone gives 1 KiB
    // of cartridge RAM, and the processor's clock rate is not where that puts it.
    QTest::newRow("bsnes: an extra chip's 1 KiB after WRAM")
        << withLength(v115Blob + QByteArray(1024, '\x11')) << true
        << "where its length puts the processor's clock rate (after 1024 bytes of cartridge RAM) it holds";
    QByteArray clockRate = v115Blob;
    // The processor's clock rate is a fixed number at a place that depends on the cartridge RAM,
    // here none, which makes it a check on the layout. Turning over its lowest bit makes it
    // 21477273 where 21477272 was.
    clockRate[558 + 48] = char(clockRate[558 + 48] ^ 1);
    QTest::newRow("bsnes: clock rate changed") << retroArchState(clockRate) << true
                                               << "where its length puts the processor's clock rate (after 0 "
                                                  "bytes of cartridge RAM) it holds 21477273";
    // A newer serializer version is read as a tested build only when its length and the
    // clock rate agree with one.
    QByteArray v116Clock = bsnesWithVersion(v115Blob, "116");
    // The same broken clock rate under an unknown version. The refusal must also say that the
    // version was not tested, because the cause may be a new layout and not damage.
    v116Clock[558 + 48] = char(v116Clock[558 + 48] ^ 1);
    QTest::newRow("bsnes 116: clock rate check fails")
        << retroArchState(v116Clock) << true
        << "it is a bsnes state of version \"116\", which this program was not tested with; this program "
           "does not know its layout yet: where its length puts the processor's clock rate (after 0 bytes of "
           "cartridge RAM) it holds 21477273";
    QTest::newRow("bsnes 116: 100 bytes more before WRAM")
        << withLength(bsnesWithVersion(v115Blob, "116").insert(600, QByteArray(100, '\0'))) << true
        << QStringLiteral("version \"116\", which this program was not tested with; this program does "
                          "not know its layout yet: its length (%1 bytes) leaves no cartridge RAM size")
               .arg(v115Blob.size() + 100);
    // The blob's 20 bytes end inside the version field, which takes bytes 8 to 23.
    QTest::newRow("bsnes: cut off in its header") << retroArchState(v115Blob.left(20)) << true
                                                  << "it is a bsnes state, but it is cut off in its header";

    // Mesen 2: the header walked, the body's sizes and zlib check, the work RAM record.
    const QByteArray mesen = committedState(QStringLiteral("mesen2-2.1.1-sram2k.mss"));
    const qsizetype flagAt = mesenFlagAt(mesen);
    const QByteArray body = mesenBody(mesen);
    // A size one too high and one too low must both be refused with the true size in the message.
    // Accepting either would give a body with a byte missing or one never filled.
    for (const int delta : {1, -1}) {
        QByteArray unpackedSize = mesen;
        unpackedSize.replace(flagAt + 1, 4, u32le(quint32(body.size() + delta)));
        QTest::newRow(qPrintable(QStringLiteral("Mesen 2: unpacked size %1").arg(delta)))
            << unpackedSize << true
            << QStringLiteral("it is a Mesen 2 state, but its header gives its body's unpacked size as %1 "
                              "bytes, and it unpacks to %2")
                   .arg(body.size() + delta)
                   .arg(body.size());
    }
    QByteArray packedSize = mesen;
    // The true packed size is what follows the flag byte and the two size fields, the file's size
    // less flagAt less 9; one is taken off that.
    packedSize.replace(flagAt + 5, 4, u32le(quint32(mesen.size() - flagAt - 9 - 1)));
    QTest::newRow("Mesen 2: packed size one short")
        << packedSize << true << "its header gives its packed body's size as";
    QByteArray adler = mesen;
    // The file ends with the zlib stream's own checksum. The text in brackets is zlib's message.
    adler[adler.size() - 1] = char(adler[adler.size() - 1] ^ 0x01);
    QTest::newRow("Mesen 2: zlib check broken")
        << adler << true
        << "it is a Mesen 2 state, but its compressed data is damaged (incorrect data check)";
    // The work RAM record one byte short, the body packed again with every size right.
    const qsizetype key = body.indexOf("memoryManager.workRam");
    // The record is its name of 21 letters, a zero, a four-byte size at 22 and the data from 26
    // on. The size is lowered and one data byte removed, so the records after it still line up.
    QByteArray shortRecord = body;
    shortRecord.replace(key + 22, 4, u32le(131071));
    shortRecord.remove(key + 26, 1);
    QTest::newRow("Mesen 2: work RAM record of another size")
        << mesenWithBody(mesen, shortRecord) << true
        << "its work RAM (the record memoryManager.workRam) holds 131071 bytes, not 131072";
    // Changes the first letter of the record's name. The record can still be stepped over, but
    // none has the name looked for.
    QByteArray noWorkRam = body;
    noWorkRam[key] = 'M';
    QTest::newRow("Mesen 2: no work RAM record")
        << mesenWithBody(mesen, noWorkRam) << true << "it has no work RAM (no record memoryManager.workRam)";
    // The last record now claims a byte more than there is, while the sizes in the file's header
    // are right, since the body was packed again.
    QTest::newRow("Mesen 2: body cut off in a record")
        << mesenWithBody(mesen, body.chopped(1)) << true << "gives its size as";
    QByteArray older = mesen;
    older.replace(3, 4, u32le(0x000400));
    QTest::newRow("Mesen: a release before 2.0.0")
        << older << true << "it is a state of Mesen 0.4.0, whose layout this program does not know";
    // A release above those tested is read by its records, so without the work RAM record there is
    // nothing to go by, and it is refused as the tested release is.
    QByteArray newer = mesen;
    newer.replace(3, 4, u32le(0x020300));
    QTest::newRow("Mesen 2.3.0: no work RAM record")
        << mesenWithBody(newer, noWorkRam) << true << "it has no work RAM (no record memoryManager.workRam)";
    QByteArray nes = mesen;
    // The console's number is the word at byte 11, right after the two versions.
    nes.replace(11, 4, u32le(1));
    QTest::newRow("Mesen 2: another console") << nes << true << "of another console than the Super NES";
    QByteArray flag = mesen;
    // The flag has the two values 0 for stored and 1 for packed; another value is not to be taken
    // for packed.
    flag[flagAt] = 2;
    QTest::newRow("Mesen 2: flag byte 2") << flag << true << "packed reads 2, not 0 or 1";
    QTest::newRow("Mesen 2: cut off in its header") << mesen.left(100) << true << "cut off in its header";

    // ares: the synchronize byte, the version text, the length and the frequency after
    // the cartridge RAM.
    const QByteArray ares = committedState(QStringLiteral("ares-v141-sram2k.bs1"));
    QByteArray aresUnsynchronized = ares;
    // Byte 4, just before the version text, is what bsnes keeps at byte 536: whether the console
    // can resume from here.
    aresUnsynchronized[4] = 0;
    QTest::newRow("ares: synchronize byte 0")
        << aresUnsynchronized << true
        << "it is an ares state, but it was not saved at a point where the console";
    QByteArray unknownText = ares;
    // An unknown text is not taken for a newer version unless it looks like one; "v150" is tried
    // as such in the rows below, "w999" is not.
    unknownText.replace(5, 4, "w999");
    QTest::newRow("ares: unknown version text")
        << unknownText << true
        << "it is an ares state with the version text \"w999\", which this program does not know";
    QByteArray olderText = ares;
    // A release before the texts began with "v". The zero fills the fourth character, and the
    // message tells which release writes the text.
    olderText.replace(5, 4, QByteArray("127\0", 4));
    QTest::newRow("ares: version text of an older release")
        << olderText << true
        << "it is an ares state with the version text \"127\", which ares v127 writes, and this program does "
           "not know its layout";
    // A newer version text is read as the newest layout only when every check of it holds.
    QByteArray v150 = ares;
    v150.replace(5, 4, "v150");
    QByteArray v150Frequency = v150;
    // Without cartridge RAM the frequency would be at 554 + 48; this state's 2048 bytes lie before
    // it. Its lowest bit is turned over, from 21477273 to 21477272.
    v150Frequency[554 + 2048 + 48] = char(v150Frequency[554 + 2048 + 48] ^ 0x01);
    QTest::newRow("ares v150: frequency check fails")
        << v150Frequency << true
        << "it is an ares state with the version text \"v150\", which this program was not tested with; "
           "this program does not know its layout yet: where its length puts the processor's frequency "
           "(after 2048 bytes of cartridge RAM) it holds 21477272";
    QTest::newRow("ares v150: a length no layout explains")
        << v150 + QByteArray(100, '\0') << true
        << QStringLiteral(
               "\"v150\", which this program was not tested with; this program does "
               "not know its layout yet: its length (%1 bytes) leaves no cartridge RAM size a cartridge "
               "has")
               .arg(ares.size() + 100);
    // Byte 533 is the PPU mode. Under a version not tested, a mode that is neither 0 nor 1 is
    // reported as a layout not yet known.
    QByteArray v150Ppu = v150;
    v150Ppu[533] = 2;
    QTest::newRow("ares v150: PPU mode 2")
        << v150Ppu << true << "this program does not know its layout yet: its PPU mode reads 2, not 0 or 1";
    // ares v148 keeps four bytes more after WRAM than v141, under the version text v146.
    QByteArray v141AsV146 = ares;
    // The text promises the later layout, and the state is four bytes short of it. The length
    // check must notice, or WRAM's neighbours would be read at the wrong places.
    v141AsV146.replace(5, 4, "v146");
    QTest::newRow("ares: v141 state with the version text v146")
        << v141AsV146 << true << "leaves no cartridge RAM size a cartridge has";
    QByteArray v145 = ares;
    // A text that lies between two known ones is not read as either. The message names the
    // releases that write it, which are not the number in the text.
    v145.replace(5, 4, "v144");
    v145.insert(700, QByteArray(16, '\0'));
    QTest::newRow("ares: version text v144, 16 bytes more before WRAM")
        << v145 << true
        << "with the version text \"v144\", which ares v145 to v147 writes, which this program was not";
    // v126's state says v131: where v131 keeps its PPU byte, v126 has the random generator.
    QByteArray otherLayout = committedState(QStringLiteral("ares-v126-sram8k.bs1"));
    // The text now belongs to a layout with a PPU byte, which the state does not have. The length
    // worked out for that layout cannot be met.
    otherLayout.replace(5, 4, QByteArray("v131", 4));
    QTest::newRow("ares: v126 state with the version text v131")
        << otherLayout << true << "leaves no cartridge RAM size a cartridge has";
    // 2 KiB more after WRAM, as an extra chip's state might add: the length alone gives
    // 4 KiB of cartridge RAM, and the processor's frequency is not where that puts it.
    QTest::newRow("ares: 2 KiB more after WRAM")
        << ares + QByteArray(2048, '\x11') << true
        << "where its length puts the processor's frequency (after 4096 bytes of cartridge RAM) it holds";
    // The mode decides how much the PPU's state takes after WRAM, so the wrong mode leaves a
    // cartridge RAM size that does not exist.
    QByteArray accurate = ares;
    accurate[533] = 1;
    QTest::newRow("ares: fast PPU state that says accurate")
        << accurate << true << "leaves no cartridge RAM size a cartridge has";
    QByteArray aresPpuMode = ares;
    aresPpuMode[533] = 2;
    QTest::newRow("ares: PPU mode 2") << aresPpuMode << true << "its PPU mode reads 2, not 0 or 1";
    QByteArray mesenFormat2 = mesen;
    // Format 3 is read, 2 is not, and the column is false: the file is treated as one of no known
    // format, and its first bytes are shown.
    mesenFormat2.replace(7, 4, u32le(2));
    QTest::newRow("Mesen 2: an older file format")
        << mesenFormat2 << false << "it starts with the bytes 4D 53 53";
    // The bsnes program's ".bst": its header, its packets and what they unpack to.
    const QByteArray bst = committedState(QStringLiteral("bsnes-115-sram8k.bst"));
    const quint32 packedLength = bstPackedLength(bst);
    // The state's true unpacked size, eight bytes right after the 12-byte header; the rows below
    // miss it by one on each side.
    const quint64 unpacked = qFromLittleEndian<quint64>(bst.constData() + 12);
    // Changes nothing but the size field, so the packets are still good and disagree with it
    // alone.
    const auto withUnpackedSize = [&](quint64 size) {
        QByteArray changed = bst;
        qToLittleEndian(size, changed.data() + 12);
        return changed;
    };
    // The two bytes missing are from the third header word, so not even the header can be read in
    // full.
    QTest::newRow("bsnes program: cut off in its header")
        << bst.left(10) << true
        << "it is a state of the bsnes program, but it is cut off in its header (it holds 10 of its 12 "
           "bytes)";
    QTest::newRow("bsnes program: packets overrun the unpacked size")
        << withUnpackedSize(unpacked - 1) << true
        << QStringLiteral("runs past the %1 bytes its state unpacks to").arg(unpacked - 1);
    QTest::newRow("bsnes program: packets end before the unpacked size")
        << withUnpackedSize(unpacked + 1) << true
        << QStringLiteral("its packed state ends after %1 of the %2 bytes it unpacks to")
               .arg(unpacked)
               .arg(unpacked + 1);
    QByteArray packedShort = bst;
    // The last packet loses its final byte, so the packed state ends before the unpacked size is
    // reached.
    packedShort.replace(4, 4, u32le(packedLength - 1));
    QTest::newRow("bsnes program: packed length one short")
        << packedShort << true << "it is a state of the bsnes program, but its packed state ends after";
    QByteArray packedLong = bst;
    // The opposite case: the packets give the full state and one byte of the stated length is left
    // over.
    packedLong.replace(4, 4, u32le(packedLength + 1));
    QTest::newRow("bsnes program: packed length one too many")
        << packedLong << true
        << QStringLiteral("its packets end after %1 of the %2 bytes its header gives them")
               .arg(packedLength)
               .arg(packedLength + 1);
    QByteArray pastTheEnd = bst;
    // The header's 12 bytes are counted in by mistake, as it were: the field says the file's whole
    // size, and 12 bytes fewer follow it.
    pastTheEnd.replace(4, 4, u32le(quint32(bst.size())));
    QTest::newRow("bsnes program: packed length past the end")
        << pastTheEnd << true
        << QStringLiteral("its header gives its packed state's length as %1 bytes, and %2 follow")
               .arg(bst.size())
               .arg(bst.size() - 12);
    // One byte above 64 MiB. The file itself stays small, so the claim has to be refused from the
    // header and not after unpacking.
    QTest::newRow("bsnes program: unpacked size above the limit")
        << withUnpackedSize(64 * 1024 * 1024 + 1) << true
        << "it says it unpacks to 67108865 bytes, more than the 67108864 of any state this program reads";
    // The first packet holds bytes as they are: "BST1" becomes "XST1".
    QByteArray noBlob = bst;
    // Byte 21 is 12 of header, 8 of size and the first control byte. This makes sure that the
    // signature lies there as literals before one of them is overwritten; otherwise the row would
    // test something else.
    QCOMPARE(noBlob.mid(21, 4), QByteArray("BST1"));
    noBlob[21] = 'X';
    QTest::newRow("bsnes program: no bsnes state inside")
        << noBlob << true
        << "it is a state of the bsnes program, but what it unpacks to is no bsnes state (it starts with "
           "the bytes 58 53 54 31";
    // The bsnes program's ".bsz": its central directory and its states.
    const QByteArray bsz = committedState(QStringLiteral("bsnes-115-sram2k-editor-roundtrip-0D11-5A.bsz"));
    // Gives the places to damage, so that the rows do not depend on fixed offsets in the committed
    // file.
    const ZipListing listing = listZip(bsz);
    QByteArray movedDirectory = bsz;
    // The directory's size and offset, at bytes 12 and 16 of the end record, no longer lead to the
    // end record itself. The message gives the place of this pair.
    movedDirectory.replace(listing.endAt + 16, 4, u32le(quint32(listing.centralAt + 1)));
    QTest::newRow("bsnes archive: central directory moved")
        << movedDirectory << true
        << QStringLiteral("it is a ZIP archive, but its central directory is damaged at byte %1")
               .arg(listing.endAt + 12);
    QByteArray brokenRecord = bsz;
    // The first letter of the second record's signature. The record before it is still good, so
    // the message must name the second one's place.
    brokenRecord[listing.entries[1].centralAt] = 'X';
    QTest::newRow("bsnes archive: a central record damaged")
        << brokenRecord << true
        << QStringLiteral("it is a ZIP archive, but its central directory is damaged at byte %1")
               .arg(listing.entries[1].centralAt);
    QByteArray wrongLocal = bsz;
    // The offset is at byte 42 of the record and now points one byte into the first entry, where
    // no local header starts. The message names the record that is wrong, not the place it points
    // to.
    wrongLocal.replace(listing.entries[1].centralAt + 42, 4, u32le(quint32(listing.entries[0].localAt + 1)));
    QTest::newRow("bsnes archive: a record points at no entry")
        << wrongLocal << true
        << QStringLiteral("it is a ZIP archive, but its central directory is damaged at byte %1")
               .arg(listing.entries[1].centralAt);
    // The end record has 22 bytes when there is no comment; 12 of them are left.
    QTest::newRow("bsnes archive: cut off before its directory's end")
        << bsz.left(bsz.size() - 10) << true
        << "it is a ZIP archive, but the end of its central directory is missing or damaged";
    QTest::newRow("bsnes archive: several states, none chosen")
        << bsz << true << "it is an archive of 2 states of the bsnes program; choose one of them";
    QByteArray noStates = bsz;
    // Both copies of a name must change, in the local header after 30 bytes and in the central
    // record after 46, or the archive would be refused as damaged. The last letter goes from "t"
    // to "x", so neither name ends in .bst.
    for (const ZipListing::Entry &entry : listing.entries) {
        noStates[entry.localAt + 30 + entry.name.size() - 1] = 'x';
        noStates[entry.centralAt + 46 + entry.name.size() - 1] = 'x';
    }
    QTest::newRow("bsnes archive: no states in it")
        << noStates << true << "it is a ZIP archive, but it holds no state of the bsnes program (.bst)";
    QByteArray single = committedState(QStringLiteral("bsnes-115-sram2k.bsz"));
    // Method 8 is deflate, and the program reads entries stored as they are. The central record
    // keeps the method at byte 10, and the two must agree.
    single[8] = 8; // the local header's method
    single[listZip(single).entries[0].centralAt + 10] = 8;
    QTest::newRow("bsnes archive: its state compressed")
        << single << true << "its state \"Quick/Slot 1.bst\" is compressed or encrypted in it";
    QByteArray damagedState = committedState(QStringLiteral("bsnes-115-sram2k.bsz"));
    // The packed length inside the state itself, at its byte 4, not a size of the ZIP entry. The
    // message must therefore name the state and then say what is wrong with it.
    damagedState.replace(listZip(damagedState).entries[0].dataAt + 4, 4, u32le(0xFFFFFF00));
    QTest::newRow("bsnes archive: its state is no .bst")
        << damagedState << true << "in the archive's state \"Quick/Slot 1.bst\", ";
    // Another writer's archive: a data descriptor that does not hold the entry's CRC-32.
    const OtherWritersArchive other;
    QByteArray wrongDescriptor = other.file();
    // Member 4 has a descriptor without a signature, so its CRC-32 is the first thing after the
    // data.
    const ZipListing::Entry described = listZip(wrongDescriptor).entries[other.recordOf(4)];
    wrongDescriptor[described.dataAt + described.packedSize] ^= 1;
    QTest::newRow("ZIP archive: a data descriptor without the entry's CRC-32")
        << wrongDescriptor << true
        << QStringLiteral("it is a ZIP archive, but its central directory is damaged at byte %1")
               .arg(described.centralAt);
    QTest::newRow("RetroArch snes9x2005 core (real)")
        << committedState(QStringLiteral("retroarch-snes9x2005-sram32k-rzip.state")) << true
        << "it is a RetroArch state, but of a core this program does not read";
}

// Asks three things of a refusal: that it comes quickly, that its message gives the reason, and
// that it tells a broken state of a known format from a file of no known one.
void TestStateFormats::refusals()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, known);
    QFETCH(QString, problem);
    StateFormats::Problem found;
    // A refusal comes at once, whatever the file asks of the decoder.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!StateFormats::decode(file, &found));
    QVERIFY2(timer.elapsed() < 300, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
    QVERIFY2(found.text.contains(problem), qPrintable(found.text));
    // Unusable is the answer where the format was recognised, which is what the column known
    // stands for.
    QCOMPARE(found.refusal == StateFormats::Refusal::Unusable, known);
}

// The emulators' own states: WRAM where it was measured in each (Mesen 2.1.1: byte 580 of
// the body; ares: 651 or 652 bytes plus the cartridge RAM; the bsnes program: 644 bytes
// plus the cartridge RAM in the unpacked state; Mednafen's snes_faust module: byte 249),
// holding the pattern. A round trip's state is one the emulator saved after it loaded a
// state whose WRAM $0D10 was changed to A5 (the pattern has 68 there), or, an editor
// round trip, one this program had saved with character 1's level ($0DDB) set to 99 (63;
// the pattern has C0 there).
void TestStateFormats::wramOfEmulatorStates_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("wram");
    // The one address at which the state may differ from the pattern, and below it what the state
    // holds there.
    QTest::addColumn<qint64>("changed");
    QTest::addColumn<int>("value");
    const struct {
        const char *file;
        qint64 wram;
        // The defaults name an address and the value the pattern has there itself. A row that
        // gives neither is thus compared with the pure pattern, with no case of its own in the
        // test.
        qint64 changed = 0x0D10;
        int value = 0x68;
    } rows[] = {
        {"mesen2-2.1.1-sram2k.mss", 580},
        {"mesen2-2.1.1-sram8k.mss", 580},
        {"mesen2-2.1.1-sram2k-roundtrip-0D10-A5.mss", 580, 0x0D10, 0xA5},
        {"ares-v126-sram0k.bs1", 651},
        {"ares-v126-sram8k.bs1", 651 + 8192},
        {"ares-v141-sram2k.bs1", 652 + 2048},
        {"ares-v141-accurateppu-sram2k.bs1", 652 + 2048},
        {"ares-v148-fc834543-sram2k.bs1", 652 + 2048},
        {"ares-v148-fc834543-accurateppu-sram2k.bs1", 652 + 2048},
        {"ares-v148-fc834543-sram8k.bs1", 652 + 8192},
        {"ares-v148-fc834543-sram2k-editor-roundtrip-0DDB-63.bs1", 652 + 2048, 0x0DDB, 0x63},
        {"mednafen-1.32.0-faust-raw-editor-roundtrip-0DDB-63.mca", 249, 0x0DDB, 0x63},
        {"bsnes-115-sram8k.bst", 644 + 8192},
        {"bsnes-115-sram2k-roundtrip-0D10-A5.bst", 644 + 2048, 0x0D10, 0xA5},
        {"bsnes-115-sram2k.bsz", 644 + 2048},
    };
    for (const auto &row : rows)
        QTest::newRow(row.file) << row.file << row.wram << row.changed << row.value;
}

void TestStateFormats::wramOfEmulatorStates()
{
    QFETCH(QString, file);
    QFETCH(qint64, wram);
    QFETCH(qint64, changed);
    QFETCH(int, value);
    const QByteArray bytes = committedState(file);
    const StateFormats::DecodedState state = decoded(bytes);
    // Compared with the measured number, not just with the pattern, so a wrong offset is told as
    // such.
    QCOMPARE(state.wram, wram);
    // bsnes's packing: the unchanged state packs to the bytes bsnes wrote.
    if (state.container == Container::BsnesProgram || state.container == Container::BsnesArchive)
        QVERIFY(StateFormats::encode(state) == bytes);
    for (qint64 a = PatternFirst; a < PatternEnd; ++a) {
        // The changed address is checked like the others, against its own value. This shows that
        // the emulator took over the byte this program, or a test before it, had written.
        const int expected = a == changed ? value : pattern(a);
        QVERIFY2(uchar(state.stream[wram + a]) == expected,
                 qPrintable(QStringLiteral("WRAM $%1").arg(a, 4, 16)));
    }
}

// The archive bsnes saved after it loaded one whose "Quick/Slot 1.bst" this program had
// changed (WRAM $0D11 set to 5A; $0D10 held A5 from an earlier round trip). Loading made
// "Quick/Undo.bst", the game as it ran before: the pattern, which the test program
// writes at every reset.
void TestStateFormats::statesOfABsnesArchive()
{
    const QByteArray bsz = committedState(QStringLiteral("bsnes-115-sram2k-editor-roundtrip-0D11-5A.bsz"));
    StateFormats::Problem problem;
    const auto states = StateFormats::archivedStates(bsz, &problem);
    QVERIFY2(states, qPrintable(problem.text));
    QCOMPARE(states->size(), size_t(2));
    // The order is that of the central directory, in which the undo state stands first.
    QCOMPARE((*states)[0].name, QStringLiteral("Quick/Undo.bst"));
    QCOMPARE((*states)[1].name, QStringLiteral("Quick/Slot 1.bst"));
    for (const StateFormats::ArchivedState &state : *states)
        QVERIFY(state.modified.isValid() && state.modified.date().year() >= 2026);

    const struct {
        const char *entry;
        int at0D10;
        int at0D11;
    } expected[] = {{"Quick/Slot 1.bst", 0xA5, 0x5A}, {"Quick/Undo.bst", pattern(0x0D10), pattern(0x0D11)}};
    // Both states are decoded from the same archive by name, so each name must lead to its own
    // data.
    for (const auto &row : expected) {
        const auto state = StateFormats::decode(bsz, &problem, QLatin1StringView(row.entry));
        QVERIFY2(state, qPrintable(problem.text));
        QCOMPARE(state->container, Container::BsnesArchive);
        QCOMPARE(state->wram, 644 + 2048);
        QCOMPARE(uchar(state->stream[state->wram + 0x0D10]), row.at0D10);
        QCOMPARE(uchar(state->stream[state->wram + 0x0D11]), row.at0D11);
        // Starts after the two addresses checked above, since one of the two states differs from
        // the pattern there.
        for (qint64 a = 0x0D12; a < PatternEnd; ++a)
            QVERIFY2(uchar(state->stream[state->wram + a]) == pattern(a), row.entry);
        // The decoded state stands for one entry, yet encode gives the whole archive, with the
        // entry not chosen in its place.
        QVERIFY(StateFormats::encode(*state) == bsz);
    }
    // A name the archive does not have must be refused, not answered with another slot. The
    // message says "no longer" because a window may have listed the state before the archive
    // changed.
    QVERIFY(!StateFormats::decode(bsz, &problem, QStringLiteral("Quick/Slot 2.bst")));
    QVERIFY2(problem.text.contains(QStringLiteral("it no longer holds the state \"Quick/Slot 2.bst\"")),
             qPrintable(problem.text));
}

// Whether written is file with the state entry's data replaced by one that unpacks to
// blob: its CRC-32 and sizes set, every other entry and the archive's comment byte for
// byte, in their order, and only the offsets after the entry moved.
void compareArchives(const QByteArray &file, const QByteArray &written, const QString &entry,
                     const QByteArray &blob)
{
    // Both files are read by listZip, which knows nothing of how encode went about it. A failed
    // check leaves this helper alone, not the test that called it.
    const ZipListing before = listZip(file);
    const ZipListing after = listZip(written);
    QCOMPARE(after.entries.size(), before.entries.size());
    // The end record is compared from its fifth byte to the end of the file, comment included. The
    // directory's offset, at 16 of the record and so at 12 of this part, is the one thing that may
    // differ.
    QVERIFY(written.mid(after.endAt + 4) ==
            file.mid(before.endAt + 4).replace(12, 4, written.mid(after.endAt + 16, 4)));
    for (size_t i = 0; i < before.entries.size(); ++i) {
        const ZipListing::Entry &was = before.entries[i];
        const ZipListing::Entry &now = after.entries[i];
        QCOMPARE(now.name, was.name);
        // Entries are told apart by name, so the archive must not hold two of one name.
        if (QString::fromUtf8(was.name) != entry) {
            QVERIFY(now.centralRecord == was.centralRecord);
            // The bytes from the local header to the end of the data, wherever they have moved to.
            QVERIFY(written.mid(now.localAt, now.dataAt + now.packedSize - now.localAt) ==
                    file.mid(was.localAt, was.dataAt + was.packedSize - was.localAt));
            continue;
        }
        const QByteArray data = written.mid(now.dataAt, now.packedSize);
        QCOMPARE(now.crc, crc32Of(data));
        // The entry is stored, not deflated by the ZIP archive, so its two sizes are the same
        // number.
        QCOMPARE(now.size, now.packedSize);
        // The local header keeps CRC-32, packed size and size at 14, 18 and 22. They must agree
        // with the central record.
        QCOMPARE(qFromLittleEndian<quint32>(written.constData() + now.localAt + 14), now.crc);
        QCOMPARE(qFromLittleEndian<quint32>(written.constData() + now.localAt + 18), now.packedSize);
        QCOMPARE(qFromLittleEndian<quint32>(written.constData() + now.localAt + 22), now.size);
        // The local header's other bytes (versions, flags, times, name) as they were.
        QVERIFY(written.mid(now.localAt, 14) == file.mid(was.localAt, 14));
        // From byte 26 on come the lengths of the name and the extra field, then the two
        // themselves.
        QVERIFY(written.mid(now.localAt + 26, now.dataAt - now.localAt - 26) ==
                file.mid(was.localAt + 26, was.dataAt - was.localAt - 26));
        // What the entry unpacks to, read here as bsnes reads it.
        QVERIFY(bstBlob(data) == blob);
    }
}

// The archive bsnes wrote, with a comment when one is given.
QByteArray roundTripArchive(const QByteArray &comment)
{
    QByteArray file = committedState(QStringLiteral("bsnes-115-sram2k-editor-roundtrip-0D11-5A.bsz"));
    // An archive without a comment ends with the comment's length, two zero bytes. They are
    // replaced by the new length, low byte first, and the comment, which must be shorter than 256
    // bytes. An empty one gives back the file as it was.
    file.chop(2);
    return file + char(comment.size()) + QByteArray(1, '\0') + comment;
}

// A save of one state of an archive through a write pass keeps every other entry.
void TestStateFormats::savingOneStateOfABsnesArchive_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("comment");
    // For the last entry nothing but the directory moves; for the first one the other entry moves
    // as well. With a comment, the end record is no longer the last thing in the file.
    QTest::newRow("the last entry") << "Quick/Slot 1.bst" << QByteArray();
    QTest::newRow("the first entry") << "Quick/Undo.bst" << QByteArray();
    QTest::newRow("an archive with a comment") << "Quick/Undo.bst" << QByteArray("saved by hand");
}

// Saves one level through a write pass, as a window does, then compares the archive entry by
// entry. A second change, made directly with encode, makes the entry's length differ.
void TestStateFormats::savingOneStateOfABsnesArchive()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, comment);
    const QByteArray file = roundTripArchive(comment);
    StateFormats::Problem problem;
    const std::optional<StateFormats::DecodedState> state = StateFormats::decode(file, &problem, entry);
    QVERIFY2(state, qPrintable(problem.text));
    QDir(Backups::folder()).removeRecursively();
    QTemporaryDir dir;
    const QString path = Fixture::write(dir, QStringLiteral("test.bsz"), file);

    const std::vector<FieldAt> fields = windowFields();
    SaveStateFile pass(path, entry);
    const std::optional<std::vector<int>> values = pass.read(fields);
    QVERIFY2(values, qPrintable(pass.errorString()));
    QCOMPARE(pass.formatName(), QStringLiteral("bsnes v115.1 state in an archive, compressed"));
    const size_t index = levelOfCharacter3(fields);
    const FieldAt *const level = &fields[index];
    // The level is one byte, and an exclusive or with a number other than 0 always gives a
    // different one that still fits in a byte.
    const int newValue = (*values)[index] ^ 0x5A;
    const FieldChange change{index, newValue};
    QCOMPARE(pass.write(fields, *values, std::span(&change, 1)), SaveStateFile::WriteOutcome::Written);
    // The backup must be the archive as it was before the save, with all its entries.
    QVERIFY(Fixture::read(pass.backupMade()) == file);

    QByteArray expected = state->stream;
    // The field's offset is one in a ZSNES file, so 3091 is taken off to get the WRAM address,
    // which is then counted from where this state has its WRAM.
    expected[state->wram + level->offset - 3091] = char(newValue);
    compareArchives(file, Fixture::read(path), entry, expected);

    // A change that packs to another length moves every entry and record after it.
    StateFormats::DecodedState longer = *state;
    // 64 bytes become two runs of 32, which pack into two packets of two bytes each. The stream
    // keeps its length, the packed state does not; the check of the sizes below makes sure of
    // that.
    longer.stream.replace(longer.wram + 0x4000, 64, QByteArray(32, '\x12') + QByteArray(32, '\x34'));
    const QByteArray moved = StateFormats::encode(longer);
    QVERIFY(moved.size() != file.size());
    compareArchives(file, moved, entry, longer.stream);
    // The moved archive must also be readable by the program itself, by the same entry name.
    QVERIFY(StateFormats::decode(moved, &problem, entry));
}

// Every state is listed in the central directory's order; only a name that two states
// have is shown with their places, and the first of them keeps its plain name as entry.
void TestStateFormats::statesOfOneNameAreListedApart()
{
    StateFormats::Problem problem;
    const auto states = StateFormats::archivedStates(OtherWritersArchive().file(), &problem);
    QVERIFY2(states, qPrintable(problem.text));
    QStringList entries;
    QStringList shown;
    QStringList names;
    for (const StateFormats::ArchivedState &state : *states) {
        entries << state.entry;
        shown << state.shown;
        names << state.name;
        QVERIFY(state.modified.isValid());
    }
    // An entry is what decode is given to find a state again: the name, and from the second state
    // of a name on "#" and its place. The folder and notes.txt are not states and do not appear.
    QCOMPARE(entries,
             QStringList({"Quick/Slot 2.bst", "Quick/Slot 1.bst", "Quick/Slot 1.bst#2", "Quick/Slot 3.bst"}));
    QCOMPARE(shown, QStringList({"Quick/Slot 2.bst", "Quick/Slot 1.bst (1st)", "Quick/Slot 1.bst (2nd)",
                                 "Quick/Slot 3.bst"}));
    QCOMPARE(names,
             QStringList({"Quick/Slot 2.bst", "Quick/Slot 1.bst", "Quick/Slot 1.bst", "Quick/Slot 3.bst"}));
    // The third state listed is the second "Quick/Slot 1.bst", which is member 1, although it
    // comes first in the data. Its time shows that the place goes by the directory.
    QCOMPARE((*states)[2].modified.time(), QTime(11, 18, 26)); // member 1's own time
    // The English endings of the places.
    const struct {
        int ordinal;
        const char *shown;
    } places[] = {{3, "A.bst (3rd)"},   {4, "A.bst (4th)"},   {11, "A.bst (11th)"}, {12, "A.bst (12th)"},
                  {13, "A.bst (13th)"}, {21, "A.bst (21st)"}, {22, "A.bst (22nd)"}, {103, "A.bst (103rd)"}};
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22 and 103 follow their
    // last digit.
    for (const auto &place : places) {
        const QString entry = StateFormats::archiveEntry(QStringLiteral("A.bst"), place.ordinal);
        QCOMPARE(StateFormats::shownArchiveEntry(entry), QLatin1StringView(place.shown));
    }
}

// An entry names one state: a plain name the first of that name in the central
// directory (not in the order of the data), a later one its own entry; what no listing
// gives names none.
void TestStateFormats::entriesOfAnotherWritersArchive_data()
{
    QTest::addColumn<QString>("entry");
    // Two entries have the same name, so the member's number says which data the entry must lead
    // to.
    QTest::addColumn<int>("member"); // -1: refused for the reason
    QTest::addColumn<QString>("reason");
    QTest::newRow("a name of one state") << "Quick/Slot 2.bst" << 3 << QString();
    // The directory lists member 5 before member 1, so the plain name means the one that comes
    // last in the data.
    QTest::newRow("a repeated name: the first in the directory") << "Quick/Slot 1.bst" << 5 << QString();
    QTest::newRow("a repeated name: the second") << "Quick/Slot 1.bst#2" << 1 << QString();
    QTest::newRow("a repeated name: no third")
        << "Quick/Slot 1.bst#3" << -1 << "no longer holds the state \"Quick/Slot 1.bst (3rd)\"";
    // Each state has one spelling: "#1" would be a second one for the plain name, and "#02" a
    // second one for "#2". The message shows such an entry as it was given, while "#3" is a proper
    // place and is shown as "(3rd)".
    QTest::newRow("the first is its plain name alone")
        << "Quick/Slot 1.bst#1" << -1 << "no longer holds the state \"Quick/Slot 1.bst#1\"";
    QTest::newRow("a place with a leading zero")
        << "Quick/Slot 1.bst#02" << -1 << "no longer holds the state \"Quick/Slot 1.bst#02\"";
    QTest::newRow("an entry that is no state")
        << "notes.txt" << -1 << "no longer holds the state \"notes.txt\"";
}

// Decodes one entry of the archive and compares it with the same member decoded on its own,
// outside an archive. For a refusal the message is checked instead.
void TestStateFormats::entriesOfAnotherWritersArchive()
{
    QFETCH(QString, entry);
    QFETCH(int, member);
    const OtherWritersArchive archive;
    const QByteArray file = archive.file();
    StateFormats::Problem problem;
    const std::optional<StateFormats::DecodedState> state = StateFormats::decode(file, &problem, entry);
    if (member < 0) {
        QFETCH(QString, reason);
        QVERIFY(!state);
        QVERIFY2(problem.text.contains(reason), qPrintable(problem.text));
        return;
    }
    QVERIFY2(state, qPrintable(problem.text));
    QCOMPARE(state->archiveEntry, entry);
    // The member's data is a complete .bst, so it can be decoded without the archive around it.
    // Equal streams prove that the right entry of two was taken, since their levels differ.
    const auto alone = StateFormats::decode(archive.members[size_t(member)].data, &problem);
    QVERIFY(alone && state->stream == alone->stream);
    // Unchanged, the archive must come back byte for byte, with the descriptors, extra fields and
    // order the other writer chose.
    QVERIFY(StateFormats::encode(*state) == file);
}

// A save of one state of another writer's archive changes that entry's data, its CRC-32
// and sizes (in its record, its descriptor and, where the writer put them, its local
// header) and the offsets after it: the file is the same archive made with the new data,
// byte for byte, its central directory in the same order.
void TestStateFormats::savingOneStateOfAnotherWritersArchive_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("member");
    QTest::newRow("the first of a name; a descriptor with its signature, values in the local header")
        << "Quick/Slot 1.bst" << 5;
    QTest::newRow("the second of that name; a descriptor with its signature, zeros in the local header")
        << "Quick/Slot 1.bst#2" << 1;
    QTest::newRow("no descriptor; first in the directory, in the middle of the data")
        << "Quick/Slot 2.bst" << 3;
    QTest::newRow("a descriptor without its signature") << "Quick/Slot 3.bst" << 4;
}

// Saves a level into one entry, then builds the archive again from its members with the new data
// and compares the two. This needs no list of fields that may change: whatever differs from what
// the writer would have made is a fault.
void TestStateFormats::savingOneStateOfAnotherWritersArchive()
{
    QFETCH(QString, entry);
    QFETCH(int, member);
    const OtherWritersArchive archive;
    const QByteArray file = archive.file();
    QDir(Backups::folder()).removeRecursively();
    QTemporaryDir dir;
    const QString path = Fixture::write(dir, QStringLiteral("test.bsz"), file);

    const std::vector<FieldAt> fields = windowFields();
    SaveStateFile pass(path, entry);
    const std::optional<std::vector<int>> values = pass.read(fields);
    QVERIFY2(values, qPrintable(pass.errorString()));
    const size_t index = levelOfCharacter3(fields);
    const int newValue = (*values)[index] ^ 0x5A;
    const FieldChange change{index, newValue};
    QCOMPARE(pass.write(fields, *values, std::span(&change, 1)), SaveStateFile::WriteOutcome::Written);
    QVERIFY(Fixture::read(pass.backupMade()) == file);

    StateFormats::Problem problem;
    const std::optional<StateFormats::DecodedState> before =
        StateFormats::decode(archive.members[size_t(member)].data, &problem);
    QVERIFY(before);
    // The archive as the writer would have made it with the entry's new data, which
    // holds the new level and nothing else new.
    const auto expectedWith = [&](const QByteArray &written, const QByteArray &stream) {
        // The directory's order is checked by name first, because the record for the member is
        // then picked by its place.
        const ZipListing listing = listZip(written);
        QList<QByteArray> names;
        for (const ZipListing::Entry &record : listing.entries)
            names << record.name;
        QList<QByteArray> expectedNames;
        for (const int i : archive.centralOrder)
            expectedNames << archive.members[size_t(i)].name;
        QCOMPARE(names, expectedNames);
        // By place and not by name, as two records have the same name.
        const ZipListing::Entry &record = listing.entries[archive.recordOf(member)];
        const QByteArray data = written.mid(record.dataAt, record.packedSize);
        // Decoding the entry's data by itself shows that it holds the wanted stream. Only then is
        // it right to build the expected archive from that same data.
        const auto now = StateFormats::decode(data, &problem);
        QVERIFY2(now, qPrintable(problem.text));
        QVERIFY(now->stream == stream);
        // A copy of the archive's description, in which one member's data is replaced; building
        // the file works out its CRC-32, sizes and offsets again.
        OtherWritersArchive remade = archive;
        remade.members[size_t(member)].data = data;
        COMPARE_BYTES(written, remade.file());
    };
    QByteArray stream = before->stream;
    // The same step from a file offset to a WRAM address as elsewhere, with the program's own
    // constant for where ZSNES keeps WRAM.
    stream[before->wram + fields[index].offset - StateFormats::ZsnesWram] = char(newValue);
    expectedWith(Fixture::read(path), stream);
    // A failed check inside the lambda returns from the lambda alone, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;

    // A change that packs to another length moves every entry and record after it.
    std::optional<StateFormats::DecodedState> longer = StateFormats::decode(file, &problem, entry);
    QVERIFY(longer);
    longer->stream.replace(longer->wram + 0x4000, 64, QByteArray(32, '\x12') + QByteArray(32, '\x34'));
    const QByteArray moved = StateFormats::encode(*longer);
    QVERIFY(moved.size() != file.size());
    expectedWith(moved, longer->stream);
}

// Takes the rows of addFormatRows through a file on disk: read, compare with the pattern, change
// one level, save, and read again with a new pass. It also checks what surrounds the file, its
// permissions, its backup and its folder.
void TestStateFormats::passesReadAndSaveEveryFormat()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QDir(Backups::folder()).removeRecursively();
    QTemporaryDir dir;
    // The name says nothing: the bytes tell the format.
    const QString path = Fixture::write(dir, QStringLiteral("state.zs1"), file);
    // Not the mode a new file gets (0644 or 0600 as the umask has it). On Windows the
    // permissions say only that the file is not read-only.
    QVERIFY(QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QFileDevice::Permissions permissions = QFile::permissions(path);
#ifndef _WIN32
    // Qt reports the rights of the current user besides those of the owner. The test owns the
    // file, so the two user flags appear although they were not set.
    QCOMPARE(permissions, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                              QFileDevice::ReadUser | QFileDevice::WriteUser);
#endif

    const std::vector<FieldAt> fields = windowFields();
    SaveStateFile pass(path);
    const std::optional<std::vector<int>> values = pass.read(fields);
    QVERIFY2(values, qPrintable(pass.errorString()));
    QCOMPARE(pass.formatName(), name);
    QFETCH(QString, note);
    // The pass must have a note exactly where the row has one; the text itself is compared in
    // findsWram.
    QCOMPARE(pass.formatNote().isEmpty(), note.isEmpty());
    // Checks each place the windows read, at the ends of the list too, so a format whose WRAM is a
    // little off cannot pass by luck.
    for (size_t i = 0; i < fields.size(); ++i) {
        if ((*values)[i] != patternValue(fields[i]))
            QFAIL(qPrintable(QStringLiteral("offset %1 read %2").arg(fields[i].offset).arg((*values)[i])));
    }

    // One changed byte: character 3's level.
    const size_t index = levelOfCharacter3(fields);
    const FieldAt *const level = &fields[index];
    const int newValue = (*values)[index] ^ 0x5A;
    const FieldChange change{index, newValue};
    QCOMPARE(pass.write(fields, *values, std::span(&change, 1)), SaveStateFile::WriteOutcome::Written);

    const QByteArray after = Fixture::read(path);
    StateFormats::Problem problem;
    // The original bytes are decoded again, so that the expected stream does not come from the
    // pass being tested.
    const std::optional<StateFormats::DecodedState> was = StateFormats::decode(file, &problem);
    const std::optional<StateFormats::DecodedState> now = StateFormats::decode(after, &problem);
    QVERIFY2(was && now, qPrintable(problem.text));
    QByteArray expected = was->stream;
    expected[was->wram + level->offset - 3091] = char(newValue);
    COMPARE_BYTES(now->stream, expected);
    QCOMPARE(now->name, name);
    // The file keeps its permissions; the backup is the file as it was; no new file is
    // left beside it.
    QCOMPARE(QFile::permissions(path), permissions);
    QVERIFY(!pass.backupMade().isEmpty());
    QVERIFY(Fixture::read(pass.backupMade()) == file);
    // A save by way of a second file would leave it here if it were not renamed or removed.
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("state.zs1")});

    // A new pass has no values from the one that wrote, so the level must come from the disk.
    SaveStateFile again(path);
    const std::optional<std::vector<int>> reread = again.read(fields);
    QVERIFY(reread);
    QCOMPARE((*reread)[index], newValue);
}

void TestStateFormats::unusableStatesAreRefusedAndKept_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");
    const QByteArray snes9x = snes9xStream(patternedWram());
    QByteArray crc = gzip(snes9x);
    // The seventh byte from the end lies in gzip's CRC-32.
    crc[crc.size() - 7] = char(crc[crc.size() - 7] ^ 0x10);
    QTest::newRow("gzip with a bad CRC") << crc << "cannot be used: it is a gzip file, but its checksum";
    QByteArray chunk = committedState(QStringLiteral("retroarch-bsnes-balanced-sram2k.state"));
    qToLittleEndian(qFromLittleEndian<quint32>(chunk.constData() + 20) + 3, chunk.data() + 20);
    QTest::newRow("RZIP chunk length lies") << chunk << "chunk 1 gives its length as";
    const QByteArray mednafen = committedState(QStringLiteral("mednafen-faust.mca"));
    QTest::newRow("truncated gzip") << mednafen.left(mednafen.size() - 100)
                                    << "its compressed data is cut off";
    QByteArray twoRams = snes9xStream(patternedWram(), 99);
    twoRams.insert(twoRams.indexOf("SRA:"), twoRams.mid(twoRams.indexOf("RAM:131072:"), 11 + 131072));
    QTest::newRow("newer version, two RAM blocks") << gzip(twoRams) << "it holds two RAM blocks";
    QByteArray small = snes9x;
    small.replace(small.indexOf("RAM:131072:"), 11 + 131072, "RAM:004096:" + QByteArray(4096, '\0'));
    QTest::newRow("WRAM too small") << gzip(small) << "its RAM block holds 4096 bytes";
    QByteArray damagedChunk =
        committedState(QStringLiteral("retroarch-bsnes-v115-sram2k-ppufastoff-rzip.state"));
    // A bit is turned over well inside the first chunk's zlib data. The container's header and
    // lengths are right, so the fault must be found by unpacking, and the message must name the
    // chunk.
    damagedChunk[200] = char(damagedChunk[200] ^ 0x20);
    QTest::newRow("bsnes v115, damaged RZIP chunk") << damagedChunk << "in chunk 1 its compressed data is";
    const QByteArray v115 =
        decoded(committedState(QStringLiteral("retroarch-bsnes-v115-sram32k-ppufaston-rzip.state"))).stream;
    // The blob starts at byte 16, after the 8 bytes of the block list's header and the 8 of the
    // MEM block's. Its length is 4 bytes further on, at 20.
    QByteArray blob = v115.mid(16, qFromLittleEndian<quint32>(v115.constData() + 20));
    // 1 KiB on top of 32 KiB of cartridge RAM is a size no cartridge has. The blob's length is put
    // right, so that the layout is what fails.
    blob += QByteArray(1024, '\0');
    blob.replace(4, 4, u32le(quint32(blob.size())));
    QTest::newRow("bsnes v115, work RAM's place unknown")
        << rzip(retroArchState(blob)) << "so where its work RAM lies cannot be known for sure";
    QTest::newRow("unknown bytes")
        << QByteArray(300000, '\x07')
        << "is not a ZSNES save state, nor a state of Snes9x, RetroArch, Mednafen, Mesen 2, ares or bsnes";
}

// Reads and then writes a file that cannot be decoded. Both must fail with the same reason, and
// neither may touch the file, leave another beside it or make a backup.
void TestStateFormats::unusableStatesAreRefusedAndKept()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    QDir(Backups::folder()).removeRecursively();
    QTemporaryDir dir;
    const QString path = Fixture::write(dir, QStringLiteral("broken.state"), file);
    const std::vector<FieldAt> fields = windowFields();
    SaveStateFile pass(path);
    QVERIFY(!pass.read(fields));
    QVERIFY2(pass.errorString().contains(problem), qPrintable(pass.errorString()));
    QVERIFY(pass.errorString().contains(path));
    QVERIFY(pass.formatName().isEmpty());

    // Any baseline will do: the write has to fail at decoding, before values are compared, so the
    // answer is Failed and not Conflict.
    const std::vector<int> baseline(fields.size(), 0);
    const FieldChange change{0, 1};
    QCOMPARE(pass.write(fields, baseline, std::span(&change, 1)), SaveStateFile::WriteOutcome::Failed);
    QVERIFY2(pass.errorString().contains(problem), qPrintable(pass.errorString()));
    QVERIFY(Fixture::read(path) == file);
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("broken.state")});
    // The folder was removed at the start, so an entry here could come from this write alone.
    QVERIFY(folderEntries(Backups::folder()).isEmpty());
}

// Plays the case of an emulator saving while the editor has the state open. The first write must
// stop at the conflict; the second, told to go on, must change the edited value and keep the
// emulator's.
void TestStateFormats::otherProgramsChangesInAPackedState()
{
    QTemporaryDir dir;
    const QByteArray wram = patternedWram();
    const QString path =
        Fixture::write(dir, QStringLiteral("slot.state"), rzip(retroArchState(snes9xStream(wram))));
    const auto fields = characterPassFields();
    SaveStateFile pass(path);
    const std::optional<CharacterTable> table = readCharacterTable(pass);
    QVERIFY(table);

    // The emulator saves again: character 1's HP changed.
    QByteArray changedWram = wram;
    const qint64 address = fields[0].offset - 3091;
    changedWram[address] = char(changedWram[address] ^ 0x01);
    // Worked out from the changed bytes as the program reads a word, low byte first and signed.
    const int theirHp = qint16(quint16(uchar(changedWram[address]) | uchar(changedWram[address + 1]) << 8));
    const QByteArray theirs = rzip(retroArchState(snes9xStream(changedWram)));
    Fixture::write(dir, QStringLiteral("slot.state"), theirs);

    CharacterTable edited = *table;
    // Another character than the one the emulator changed. The write must still report a conflict,
    // although the two changes do not meet.
    edited.record(2).values[0] ^= 0x10;
    QCOMPARE(writeCharacterTable(pass, *table, edited), SaveStateFile::WriteOutcome::Conflict);
    QVERIFY(Fixture::read(path) == theirs);
    // After a conflict, found() gives the values the pass met in the file, so that they can be
    // shown beside the edited ones.
    QCOMPARE(characterTableOf(pass.found()).record(1).values[0], theirHp);

    // Saving into the file as it is now keeps the emulator's value.
    QCOMPARE(writeCharacterTable(pass, *table, edited, true), SaveStateFile::WriteOutcome::Written);
    SaveStateFile check(path);
    const std::optional<CharacterTable> now = readCharacterTable(check);
    QVERIFY(now);
    QCOMPARE(now->record(1).values[0], theirHp);
    QCOMPARE(now->record(2).values[0], edited.record(2).values[0]);
}

void TestStateFormats::failedSaveOfAPackedStateKeepsIt_data()
{
    QTest::addColumn<int>("writeError");
    QTest::addColumn<int>("flushError");
    QTest::addColumn<int>("closeError");
    QTest::addColumn<QString>("problem");
    // A row sets one of the three errors and leaves the others at 0, so that a save is stopped at
    // one step: writing, flushing or closing.
    QTest::newRow("disk full") << ENOSPC << 0 << 0 << "writing its new version failed at byte 0";
    QTest::newRow("flush fails") << 0 << EIO << 0 << "could not be flushed to the disk";
    QTest::newRow("close fails") << 0 << 0 << EIO << "closing its new version failed";
}

// Makes one step of writing the new version fail and checks that the old file is still there, byte
// for byte, with nothing left beside it. That the error text says so too matters to the user, who
// has to know what became of the state.
void TestStateFormats::failedSaveOfAPackedStateKeepsIt()
{
    QFETCH(int, writeError);
    QFETCH(int, flushError);
    QFETCH(int, closeError);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QByteArray bytes = committedState(QStringLiteral("mednafen-snes.mca"));
    const QString path = Fixture::write(dir, QStringLiteral("auto.mca"), bytes);
    SaveStateFile pass(path);
    const std::optional<CharacterTable> table = readCharacterTable(pass);
    QVERIFY(table);
    CharacterTable edited = *table;
    edited.record(5).values[0] = 77;
    {
        // The second value is the byte at which writing fails, or -1 for not at all. The block
        // ends the faults before the file is read again below.
        const ScopedFailingDevice failing(
            FileFaults{false, writeError ? 0 : -1, writeError, flushError, closeError});
        QCOMPARE(writeCharacterTable(pass, *table, edited), SaveStateFile::WriteOutcome::Failed);
    }
    QVERIFY2(pass.errorString().contains(problem), qPrintable(pass.errorString()));
    QVERIFY(pass.errorString().contains(QStringLiteral("The file is as it was")));
    QVERIFY(Fixture::read(path) == bytes);
    QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("auto.mca")});
}

void TestStateFormats::mednafenVersions_data()
{
    QTest::addColumn<quint32>("version");
    QTest::addColumn<QString>("name"); // empty: refused
    const QString module = QStringLiteral("Mednafen state (snes module)");
    const struct {
        quint32 version;
        const char *shown;
        // A null pointer stands for a version that is refused, an empty text for one that was
        // tested. The loop below therefore looks at the pointer before it compares the text.
        const char *untested; // "newer", "other" or tested
    } rows[] = {
        {0x00102500, "1.25.0", nullptr}, {0x00102600, "1.26.0", ""},      {0x00102601, "1.26.1", ""},
        {0x00102602, "1.26.2", "other"}, {0x00102800, "1.28.0", ""},      {0x00102801, "1.28.1", "other"},
        {0x00102900, "1.29.0", ""},      {0x00102907, "1.29.7", ""},      {0x00103000, "1.30.0", "other"},
        {0x00103100, "1.31.0", ""},      {0x00103101, "1.31.1", "other"}, {0x00103200, "1.32.0", ""},
        {0x00103201, "1.32.1", "newer"}, {0x00104000, "1.40.0", "newer"},
    };
    for (const auto &row : rows) {
        QString name;
        if (row.untested && QByteArrayView(row.untested) == "newer")
            name = module +
                   QStringLiteral(", version %1 (newer than those tested)").arg(QLatin1StringView(row.shown));
        else if (row.untested && QByteArrayView(row.untested) == "other")
            name = module +
                   QStringLiteral(", version %1 (not among those tested)").arg(QLatin1StringView(row.shown));
        else if (row.untested)
            name = module;
        // An empty name must stay empty, since that is how the test knows a refusal is expected;
        // the container's part is added to the others.
        QTest::newRow(row.shown) << row.version
                                 << (name.isEmpty() ? name : name + QStringLiteral(", uncompressed"));
    }
}

// Only the version field differs; the rest is a state Mednafen 1.29 wrote. Every version
// from 1.26 on is read by its sections; those not tested say so.
void TestStateFormats::mednafenVersions()
{
    QFETCH(quint32, version);
    QFETCH(QString, name);
    const QByteArray original = committedState(QStringLiteral("mednafen-snes-sram8k-raw.mca"));
    QByteArray file = original;
    file.replace(16, 4, u32le(version));
    StateFormats::Problem problem;
    const std::optional<StateFormats::DecodedState> state = StateFormats::decode(file, &problem);
    // Reading and refusing are both checked by this line, so a version that changes sides fails
    // here with nothing decoded yet.
    QCOMPARE(bool(state), !name.isEmpty());
    if (state) {
        QCOMPARE(state->name, name);
        // The layout is the same under each version number, so WRAM must be found where the
        // untouched state has it.
        QCOMPARE(state->wram, decoded(original).wram);
    } else {
        QVERIFY(problem.whole);
        QVERIFY2(problem.text.contains(QStringLiteral("whose layout this program does not know")),
                 qPrintable(problem.text));
    }
}

// The README's tables of emulators are the format table's rows, in its order, each cell
// exactly as the row gives it.
void TestStateFormats::readmeListsEveryFormat()
{
    // Read from the source folder given at build time, so the test checks the README that lies
    // beside the code.
    QFile file(QStringLiteral(LUMENWARD_SOURCE_DIR "/README.md"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(file.readAll());

    QList<QStringList> read;
    QList<QStringList> refused;
    QList<QStringList> how;
    for (const StateFormats::Format &format : StateFormats::formatTable()) {
        QStringList cells;
        for (const std::string_view text :
             {format.emulator, format.versions, format.files, format.packedAs, format.note,
              format.recognisedBy, format.wramAt, format.writtenBack}) {
            cells << QString::fromUtf8(text.data(), qsizetype(text.size()));
            // An empty cell would say nothing, and a "|" inside one would start a new column in
            // the table.
            QVERIFY2(!cells.last().isEmpty() && !cells.last().contains(u'|'), qPrintable(cells.join(u'/')));
        }
        (format.support == StateFormats::Support::Read ? read : refused) << cells.mid(0, 5);
        // The first five cells go into the table of emulators read or refused; the last three go
        // with the emulator's name into a table of how formats are handled. That one has a row for
        // each format, refused ones included.
        how << QStringList{cells[0], cells[5], cells[6], cells[7]};
    }
    const QString tables[] = {
        markdownTable({QStringLiteral("Emulator"), QStringLiteral("Versions"), QStringLiteral("Files"),
                       QStringLiteral("Packed as"), QStringLiteral("Tested with")},
                      read),
        markdownTable({QStringLiteral("Emulator"), QStringLiteral("Versions"), QStringLiteral("Files"),
                       QStringLiteral("Packed as"), QStringLiteral("Why it is refused")},
                      refused),
        markdownTable({QStringLiteral("Format"), QStringLiteral("Recognised by"), QStringLiteral("Work RAM"),
                       QStringLiteral("Written back")},
                      how),
    };
    bool stale = false;
    for (const QString &table : tables) {
        // The blank lines on both sides make the match cover a whole table: a row too many in the
        // README breaks it just as a missing one does.
        if (!readme.contains(QStringLiteral("\n\n") + table + QStringLiteral("\n\n"))) {
            // Whole, for pasting: the test's own message would be cut short.
            qWarning().noquote() << "README.md should hold this table, on lines of their own:\n" + table;
            // Remembered and not failed at once, so that each outdated table is printed in one
            // run.
            stale = true;
        }
    }
    QVERIFY2(!stale, "README.md does not list the formats as the format table does");
}

QTEST_GUILESS_MAIN(TestStateFormats)
#include "tst_StateFormats.moc"
