/*
 * Builds emulator save states in memory, so that tests know where each byte of work RAM lies. One
 * work RAM image goes into a Snes9x or ZSNES layout, and the result can then be wrapped as a
 * RetroArch state, gzip, RZIP or a zip archive. Filler with a different seed for each block
 * surrounds the work RAM, so that reading from the wrong block shows. Two functions start from
 * files kept in the source tree instead. A fixture that cannot be made ends the program through
 * qFatal, but gunzip() answers failure with an empty array.
 */
#include "FormatFixtures.h"

#include "RegionIndex.h"
#include "SaveStateFile.h"
#include "StateFormats.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include <zlib.h>

namespace FormatFixtures
{

namespace
{

void appendU32le(QByteArray &bytes, quint32 value)
{
    uchar at[4];
    qToLittleEndian(value, at);
    bytes.append(reinterpret_cast<const char *>(at), 4);
}

// The seed shifts the whole pattern, and i / 509 keeps it from repeating every 256 bytes. The
// array may start uninitialized because the loop sets each byte.
QByteArray filler(qint64 length, int seed)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i)
        bytes[i] = char((i * 13 + seed + i / 509) & 0xFF);
    return bytes;
}

// The short form has six decimal digits: eight bytes named NAM begin "NAM:000008:". Longer data
// keeps two dashes and puts its length, high byte first, over the last four: 1000000 gives 00 0F
// 42 40. Those positions are fixed, so the name must have three letters.
QByteArray snes9xBlock(const char *name, const QByteArray &data)
{
    QByteArray block(name);
    if (data.size() <= 999999) {
        block += ':' + QByteArray::number(data.size()).rightJustified(6, '0') + ':';
    } else {
        block += ":------:";
        uchar length[4];
        qToBigEndian(quint32(data.size()), length);
        for (int i = 0; i < 4; ++i)
            block[6 + i] = char(length[i]);
    }
    return block + data;
}

} // namespace

// A test can work out the byte expected at an address without holding the image: address 1000
// gives 37000 + 3 + 11 = 37014, whose low byte is 150.
int pattern(qint64 address)
{
    return int((address * 37 + address / 251 + 11) & 0xFF);
}

// Only addresses from PatternFirst up to but not including PatternEnd follow pattern(); the rest
// is filler.
QByteArray patternedWram()
{
    QByteArray wram = filler(128 * 1024, 0x5A);
    for (qint64 a = PatternFirst; a < PatternEnd; ++a)
        wram[a] = char(pattern(a));
    return wram;
}

// For a version of up to four digits, the work RAM data begins at byte 68503: 14 bytes of first
// line, the five small blocks and the 64 KiB block with their 11-byte headers, then the header of
// RAM itself. Changing a block before it moves that offset.
QByteArray snes9xStream(const QByteArray &wram, int version)
{
    QByteArray stream = "#!s9xsnp:" + QByteArray::number(version).rightJustified(4, '0') + '\n';
    // The length 8 takes in the zero byte that ends the text.
    stream += snes9xBlock("NAM", QByteArray("Removed", 8));
    stream += snes9xBlock("CPU", filler(48, 1));
    stream += snes9xBlock("REG", filler(16, 2));
    stream += snes9xBlock("PPU", filler(2652, 9));
    stream += snes9xBlock("DMA", filler(152, 10));
    stream += snes9xBlock("VRA", filler(0x10000, 3));
    stream += snes9xBlock("RAM", wram);
    stream += snes9xBlock("SRA", filler(0x2000, 4));
    stream += snes9xBlock("FIL", filler(0x8000, 5));
    stream += snes9xBlock("SND", filler(66560, 6));
    // Snes9x writes a block of a million bytes or more in the long form.
    stream += snes9xBlock("MID", QByteArray(1000000, '\x01'));
    return stream;
}

// The filler makes up whatever the header leaves of 3091 bytes, so work RAM starts at 3091 however
// long the header is.
QByteArray zsnesState(const QByteArray &wram)
{
    QByteArray state = SaveStateFile::Header + filler(3091 - SaveStateFile::Header.size(), 7);
    return state + wram + filler(65536, 8);
}

// Each block is padded with zeros to a multiple of eight, but its size field counts the data
// alone: 13 bytes are recorded as 13 and followed by 3 zeros. The outer % 8 keeps data that
// already fits from getting 8 more.
QByteArray retroArchState(const QByteArray &coreState)
{
    QByteArray state("RASTATE\x01", 8);
    const auto block = [&](const char *tag, const QByteArray &data) {
        state += QByteArray(tag, 4);
        appendU32le(state, quint32(data.size()));
        state += data;
        state += QByteArray((8 - data.size() % 8) % 8, '\0');
    };
    block("MEM ", coreState);
    block("END ", {});
    return state;
}

// Adding 16 to the window bits makes zlib write a gzip header and trailer. The stream is packed in
// one call, so the output buffer has to hold the whole result from the start.
QByteArray gzip(const QByteArray &stream)
{
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(stream.size())) + 32), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.constData()));
    z.avail_in = uInt(stream.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END)
        qFatal("gzip failed");
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// The chunk size must be above zero, or the loop would not advance. Ten bytes in chunks of 4
// become chunks of 4, 4 and 2, each preceded by its packed size.
QByteArray rzip(const QByteArray &stream, quint32 chunkSize)
{
    QByteArray file("#RZIPv\x01#", 8);
    appendU32le(file, chunkSize);
    appendU32le(file, quint32(stream.size()));
    // The high half of the total size, which is 64 bits wide in the file.
    appendU32le(file, 0);
    // Equal chunks are packed once, so that a file of tiny chunks is quick to make.
    QHash<QByteArray, QByteArray> packedOf;
    // qCompress puts four bytes of length before the zlib data; mid(4) takes them off.
    for (qint64 at = 0; at < stream.size(); at += chunkSize) {
        const QByteArray text = stream.mid(at, chunkSize);
        auto packed = packedOf.constFind(text);
        if (packed == packedOf.cend())
            packed = packedOf.insert(text, qCompress(text, 6).mid(4)); // zlib data
        appendU32le(file, quint32(packed->size()));
        file += *packed;
    }
    return file;
}

// Unpacks in one call into 64 MiB. Damaged or cut-off input, or a result too large for the buffer,
// gives an empty array.
QByteArray gunzip(const QByteArray &file)
{
    z_stream z{};
    inflateInit2(&z, MAX_WBITS + 32); // zlib or gzip, told apart by the header
    QByteArray out(64 * 1024 * 1024, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(file.constData()));
    z.avail_in = uInt(file.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    const int result = inflate(&z, Z_FINISH);
    out.resize(result == Z_STREAM_END ? qsizetype(z.total_out) : 0);
    inflateEnd(&z);
    return out;
}

// The path is built in at compile time, so the tests find the file from any working directory.
QByteArray committedState(const QString &name)
{
    QFile file(QStringLiteral(LUMENWARD_SOURCE_DIR "/tests/states/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

namespace
{

void appendU16le(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value & 0xFF)).append(char(value >> 8));
}

quint32 crcOf(const QByteArray &bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

} // namespace

// Decodes a real state, changes one byte and encodes it again, so everything else stays as the
// emulator wrote it. The level's offset is known for a ZSNES file; taking off ZsnesWram makes it
// an offset in work RAM, and state->wram places it in this stream.
QByteArray bsnesProgramStateOfLevel(int level)
{
    StateFormats::Problem problem;
    std::optional<StateFormats::DecodedState> state =
        StateFormats::decode(committedState(QStringLiteral("bsnes-115-sram8k.bst")), &problem);
    if (!state)
        qFatal("the committed .bst does not decode: %s", qPrintable(problem.text));
    constexpr qint64 LevelOfCharacter1 = Region::characterBlockOffset(1) + 8 - StateFormats::ZsnesWram;
    state->stream[state->wram + LevelOfCharacter1] = char(level);
    return StateFormats::encode(*state);
}

// Members are stored without compression, which is why both size fields hold the same number. An
// empty centralOrder lists the members as they lie in the file; otherwise it gives their indices,
// and members it leaves out have data but no central record. Sizes and offsets have 32 bits and
// counts 16, so archives must stay within those.
QByteArray zipArchive(const std::vector<ZipMember> &members, const std::vector<int> &centralOrder,
                      const QByteArray &comment)
{
    using Descriptor = ZipMember::Descriptor;
    const auto flagsOf = [](const ZipMember &member) {
        return quint16(member.descriptor == Descriptor::None ? 0 : 0x08);
    };
    // The fields from "version needed" to the sizes, the same in the local header and the
    // central record but for zeros in a local header whose descriptor holds the values.
    const auto common = [&](const ZipMember &member, bool local) {
        QByteArray bytes;
        appendU16le(bytes, member.descriptor == Descriptor::None ? 10 : 20);
        appendU16le(bytes, flagsOf(member));
        appendU16le(bytes, 0); // stored
        appendU16le(bytes, member.dosTime);
        appendU16le(bytes, member.dosDate);
        const bool zeros = local && member.descriptor != Descriptor::None && !member.valuesInLocalHeader;
        appendU32le(bytes, zeros ? 0 : crcOf(member.data));
        appendU32le(bytes, zeros ? 0 : quint32(member.data.size()));
        appendU32le(bytes, zeros ? 0 : quint32(member.data.size()));
        appendU16le(bytes, quint16(member.name.size()));
        return bytes;
    };

    QByteArray file;
    std::vector<quint32> localAt;
    for (const ZipMember &member : members) {
        // Noted before the header is written, because the central record points to the header and
        // not to the data.
        localAt.push_back(quint32(file.size()));
        appendU32le(file, 0x04034B50);
        file += common(member, true);
        appendU16le(file, quint16(member.localExtra.size()));
        file += member.name + member.localExtra + member.data;
        // The signature before a descriptor is optional in the format, so both kinds can be made.
        if (member.descriptor == Descriptor::WithSignature)
            appendU32le(file, 0x08074B50);
        if (member.descriptor != Descriptor::None) {
            appendU32le(file, crcOf(member.data));
            appendU32le(file, quint32(member.data.size()));
            appendU32le(file, quint32(member.data.size()));
        }
    }
    std::vector<int> order = centralOrder;
    if (order.empty()) {
        for (int i = 0; i < int(members.size()); ++i)
            order.push_back(i);
    }
    const auto centralAt = quint32(file.size());
    for (const int i : order) {
        const ZipMember &member = members[size_t(i)];
        const bool folder = member.name.endsWith('/');
        appendU32le(file, 0x02014B50);
        appendU16le(file, 0x031E); // made by version 3.0 on Unix
        file += common(member, false);
        appendU16le(file, quint16(member.centralExtra.size()));
        appendU16le(file, quint16(member.comment.size()));
        appendU16le(file, 0); // disk
        appendU16le(file, member.name.endsWith(".txt") ? 1 : 0);
        // The upper half holds the Unix file type and permissions, and 0x10 is the DOS mark for a
        // folder.
        appendU32le(file, folder ? (040755u << 16 | 0x10) : 0100644u << 16);
        appendU32le(file, localAt[size_t(i)]);
        file += member.name + member.centralExtra + member.comment;
    }
    // Measured before the end record is added, which is not part of the central directory.
    const auto centralSize = quint32(file.size()) - centralAt;
    appendU32le(file, 0x06054B50);
    appendU16le(file, 0);
    appendU16le(file, 0);
    appendU16le(file, quint16(order.size()));
    appendU16le(file, quint16(order.size()));
    appendU32le(file, centralSize);
    appendU32le(file, centralAt);
    appendU16le(file, quint16(comment.size()));
    return file + comment;
}

// Gives 28 bytes for a local header and 24 for a central record, which leaves out the access time.
// The flags name both times in either place, so the length has to tell a reader what is there. The
// access time is 7 seconds later, so that mixing up the two shows.
QByteArray unixExtraFields(quint32 time, bool central)
{
    QByteArray extra;
    appendU16le(extra, 0x5455);
    appendU16le(extra, central ? 5 : 9);
    extra += char(0x03); // modification and access time
    appendU32le(extra, time);
    if (!central)
        appendU32le(extra, time + 7);
    appendU16le(extra, 0x7875);
    appendU16le(extra, 11);
    extra += char(1);
    extra += char(4);
    appendU32le(extra, 1000);
    extra += char(4);
    appendU32le(extra, 1000);
    return extra;
}

} // namespace FormatFixtures
