/*
 * Recognises save states of Super NES emulators by their first bytes and finds where the console's
 * work RAM (WRAM) lies in them. decode first unpacks a gzip or RZIP container, then lets the
 * signature of the unpacked stream choose a finder, which walks that format's blocks or reckons
 * from its fixed lengths and returns an offset. A step that fails writes its reason to *problem
 * and returns an empty optional, which its callers pass up. DecodedState also keeps what encode
 * needs to build the same kind of container again: the gzip header and level, or the RZIP chunks
 * beside their unpacked bytes.
 */
#include "StateFormats.h"

#include <QStringList>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace StateFormats
{

namespace
{

const QByteArray ZsnesMagic = QByteArrayLiteral("ZSNES Save State File");
// RzipMagic and RetroArchMagic stop before the version byte, so a file of another version is still
// recognised and refused with its version number instead of as an unknown file.
const QByteArray RzipMagic = QByteArrayLiteral("#RZIPv");
const QByteArray RetroArchMagic = QByteArrayLiteral("RASTATE");
const QByteArray Snes9xMagic = QByteArrayLiteral("#!s9xsnp:");
const QByteArray BsnesMagic = QByteArrayLiteral("BST1");
const QByteArray MednafenMagic = QByteArrayLiteral("MDFNSVST");

// RetroArch packs its RZIP files in chunks of 128 KiB and has never written another size.
constexpr quint32 RzipChunkSize = 128 * 1024;

// The newest Snes9x snapshot version; Snes9x itself refuses newer ones.
constexpr int Snes9xNewestVersion = 12;
// The Snes9x stream: "#!s9xsnp:NNNN\n" (14 bytes), then blocks "NAM:LLLLLL:" + data; a block of a
// million bytes or more has "------" and its length in bytes 6 to 9, big-endian.
constexpr qint64 Snes9xHeaderLength = 14;
constexpr qint64 Snes9xBlockHeaderLength = 11;

// bsnes-mercury v094 (serializer version 27): 600 bytes of header (signature,
// version, ROM hash, description, profile), the cartridge's RAM, then 10,315 bytes of
// system and processor state, WRAM, and the rest, whose length depends only on the
// profile the core was built with.
constexpr quint32 BsnesVersion = 27;
constexpr qint64 BsnesHeaderLength = 600;
// The profile's name fills the last 16 bytes of the header, 584 to 599.
constexpr qint64 BsnesProfileAt = 584;
constexpr qint64 BsnesBeforeWram = 10315;
struct BsnesProfile {
    const char *name;
    // Bytes from the end of WRAM to the end of the state. findInBsnes subtracts this from the
    // state's length, so a wrong value here would shift the WRAM offset or make the state be
    // refused.
    qint64 afterWram;
};
constexpr std::array<BsnesProfile, 3> BsnesProfiles{{
    {"Accuracy", 147697},
    {"Balanced", 233861},
    {"Performance", 178954},
}};

// Mednafen 1.29: 32 bytes of header (magic, time, version, length, preview width and
// height), the preview, then sections (32-byte name, u32 size) of variables (u8 name
// length, name, u32 size, data).
constexpr quint32 MednafenFirstVersion = 0x00102900; // 1.29.0
constexpr quint32 MednafenLastVersion = 0x001029FF;
constexpr qint64 MednafenHeaderLength = 32;
// In the snes module the whole machine is one variable, the state its bsnes v0.059 core
// serializes: a 524-byte header (the signature "BST1", the serializer version, a checksum
// and a description), then WRAM. Mednafen loads no other signature or version.
constexpr qint64 MednafenOmniCatWram = 524;
constexpr quint32 MednafenBsnesVersion = 4;

// Does no bounds check: the caller must have made sure that the four bytes from at on lie inside
// the array. They need not be aligned.
quint32 u32le(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData() + at));
}

quint64 u64le(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint64>(reinterpret_cast<const uchar *>(bytes.constData() + at));
}

void putU32le(QByteArray &bytes, quint32 value)
{
    uchar at[4];
    qToLittleEndian(value, at);
    bytes.append(reinterpret_cast<const char *>(at), 4);
}

// Printable text for a few bytes the file holds where a name or a number was expected.
QString shown(const QByteArray &bytes)
{
    QString text;
    for (const char c : bytes) {
        // As a plain char, a byte of 0x80 or more could be negative; unsigned, it fails the range
        // test and is written as an escape. A newline, for example, comes out as \x0a.
        const auto u = uchar(c);
        text += u >= 0x20 && u < 0x7F ? QString(QLatin1Char(char(u)))
                                      : QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return text;
}

// Completes the message for a file whose format was not recognised: a clause with at most its
// first eight bytes in upper-case hex, such as "it starts with the bytes 50 4B 03 04".
QString hexStart(const QByteArray &file)
{
    if (file.isEmpty())
        return QStringLiteral("it is empty");
    QStringList bytes;
    for (qsizetype i = 0; i < std::min<qsizetype>(file.size(), 8); ++i)
        bytes << QStringLiteral("%1").arg(uchar(file[i]), 2, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("it starts with the bytes %1").arg(bytes.join(u' '));
}

// Fills *problem, which must not be null, and returns the empty optional so that the unpackers and
// decode can report and leave in one statement. The finders return another type, so they call
// unusable for its effect and then return nullopt themselves.
std::optional<DecodedState> refuse(Problem *problem, Refusal refusal, const QString &text)
{
    *problem = {refusal, text};
    return std::nullopt;
}

std::optional<DecodedState> unusable(Problem *problem, const QString &text)
{
    return refuse(problem, Refusal::Unusable, text);
}

// ---- Containers -------------------------------------------------------------------

// Unpacks one raw deflate stream that starts at data[at]; *used says how many bytes of
// it the stream took. Empty optional with the reason when the stream is damaged or cut
// off, or unpacks to more than limit bytes.
std::optional<QByteArray> inflateAll(const QByteArray &data, qint64 at, int windowBits, qint64 limit,
                                     qint64 *used, QString *why)
{
    // Value-initialising clears the allocator pointers, which zlib reads in inflateInit2; null
    // there selects its own allocator.
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK) {
        *why = QStringLiteral("the decompressor could not start");
        return std::nullopt;
    }
    QByteArray out;
    // Starts with room for four times the input, at least 64 KiB and at most the limit, plus one
    // byte. That extra byte shows an overrun: with a limit of 131,072 the buffer never exceeds
    // 131,073 bytes, and data that fills the last one is too long.
    out.resize(std::min<qint64>(limit, std::max<qint64>(4 * (data.size() - at), 64 * 1024)) + 1);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + at));
    z.avail_in = uInt(data.size() - at);
    int result = Z_OK;
    while (true) {
        // The buffer is full. If it is already past the limit, the stream is too long and the loop
        // ends; otherwise it doubles, capped at limit + 1, so every inflate call below has at
        // least one byte to write to.
        if (qint64(z.total_out) == out.size()) {
            if (out.size() > limit)
                break;
            out.resize(std::min<qint64>(limit + 1, out.size() * 2));
        }
        // resize may have moved the buffer, so the write position is worked out anew each time
        // from total_out, which counts the bytes written since the start of the stream.
        z.next_out = reinterpret_cast<Bytef *>(out.data() + z.total_out);
        z.avail_out = uInt(out.size() - qint64(z.total_out));
        result = inflate(&z, Z_NO_FLUSH);
        // Z_BUF_ERROR only says that this call could make no progress, so it does not end the loop
        // here. Any other code except Z_OK does, whether it means the end of the stream or an
        // error.
        if (result == Z_STREAM_END || (result != Z_OK && result != Z_BUF_ERROR))
            break;
        if (result == Z_BUF_ERROR && z.avail_in == 0)
            break; // cut off: it wants more input than there is
    }
    const qint64 produced = qint64(z.total_out);
    *used = qint64(z.total_in);
    inflateEnd(&z);
    if (result == Z_STREAM_END && produced <= limit) {
        out.resize(produced);
        return out;
    }
    // This has to be tested before the codes: a stream stopped for its length usually leaves the
    // loop with Z_OK, which the next branch would report as cut off.
    if (produced > limit)
        *why = QStringLiteral("its compressed data unpacks to more than %1 bytes").arg(limit);
    else if (result == Z_BUF_ERROR || result == Z_OK)
        *why =
            QStringLiteral("its compressed data is cut off (it ends after %1 unpacked bytes)").arg(produced);
    else
        *why = QStringLiteral("its compressed data is damaged (%1)")
                   .arg(z.msg ? QString::fromLatin1(z.msg) : QStringLiteral("zlib error %1").arg(result));
    return std::nullopt;
}

// A gzip member: header (RFC 1952), raw deflate, CRC-32 and length of the unpacked data.
std::optional<DecodedState> unpackGzip(const QByteArray &file, Problem *problem)
{
    const QString what = QStringLiteral("it is a gzip file, but ");
    // The shortest member has a 10-byte header and an 8-byte trailer. This check also covers the
    // reads of bytes 2, 3 and 8 below.
    if (file.size() < 18)
        return unusable(problem, what + QStringLiteral("it is cut off after %1 bytes").arg(file.size()));
    if (uchar(file[2]) != 8)
        return unusable(problem,
                        what + QStringLiteral("of compression method %1, not deflate").arg(uchar(file[2])));
    const uchar flags = uchar(file[3]);
    // RFC 1952 reserves the top three flag bits. A set one could announce a further field, and
    // then the start of the deflate data could not be found.
    if (flags & 0xE0)
        return unusable(problem, what + QStringLiteral("with header flags this program does not know"));
    // The fixed part of the header is 10 bytes. The optional fields follow in the order in which
    // they are skipped here: extra field, name, comment, header CRC.
    qint64 at = 10;
    const auto cutOff = [&] { return unusable(problem, what + QStringLiteral("its header is cut off")); };
    if (flags & 0x04) { // extra field
        if (at + 2 > file.size())
            return cutOff();
        // Skips the little-endian length and the field itself. Length bytes 05 01 mean 5 + 256 =
        // 261, so at moves on by 263. That may lead past the end of the file, which the checks
        // below catch.
        at += 2 + (uchar(file[at]) | uchar(file[at + 1]) << 8);
    }
    for (const uchar text : {uchar(0x08), uchar(0x10)}) { // name, comment: zero-terminated
        if (!(flags & text))
            continue;
        // at may already be past the end because of the extra field's length; that counts as a
        // missing terminator.
        const qsizetype zero = at < file.size() ? file.indexOf('\0', at) : -1;
        if (zero < 0)
            return cutOff();
        at = zero + 1;
    }
    if (flags & 0x02) // header CRC
        at += 2;
    // Catches an extra field or header CRC that runs past the end. A header that ends exactly with
    // the file gets through, and inflateAll then reports the empty stream as cut off.
    if (at > file.size())
        return cutOff();

    qint64 used = 0;
    QString why;
    // Negative window bits tell zlib to expect raw deflate data, without a zlib header or
    // checksum; gzip's own CRC-32 and length are checked below.
    std::optional<QByteArray> stream = inflateAll(file, at, -MAX_WBITS, MaximumStreamSize, &used, &why);
    if (!stream)
        return unusable(problem, what + why);
    const qint64 trailer = at + used;
    if (file.size() - trailer < 8)
        return unusable(problem, what + QStringLiteral("its checksum and length at the end are cut off"));
    // Anything after the trailer, such as a second gzip member, is refused: encode writes one
    // member only, so those bytes would be lost.
    if (file.size() - trailer > 8)
        return unusable(problem,
                        what + QStringLiteral("%1 bytes follow its end").arg(file.size() - trailer - 8));
    const quint32 crc = quint32(crc32(
        crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(stream->constData()), uInt(stream->size())));
    if (u32le(file, trailer) != crc)
        return unusable(problem,
                        what + QStringLiteral("its checksum does not match its contents (CRC-32 %1 stored, "
                                              "%2 computed)")
                                   .arg(u32le(file, trailer), 8, 16, QLatin1Char('0'))
                                   .arg(crc, 8, 16, QLatin1Char('0')));
    if (u32le(file, trailer + 4) != quint32(stream->size()))
        return unusable(problem,
                        what + QStringLiteral("its stored length (%1 bytes) is not the length of its "
                                              "contents (%2 bytes)")
                                   .arg(u32le(file, trailer + 4))
                                   .arg(stream->size()));
    DecodedState state;
    state.container = Container::Gzip;
    state.stream = *std::move(stream);
    // Everything before the deflate data, with the optional fields, is kept byte for byte for
    // encode. It stays valid when the stream is edited, because the header's own CRC covers the
    // header alone.
    state.gzipHeader = file.left(at);
    // The header says whether the slowest or the fastest level packed it.
    const uchar extraFlags = uchar(file[8]);
    // 2 marks the slowest level and gives 9, 4 marks the fastest and gives 1; any other value
    // gives 6, zlib's usual level.
    state.gzipLevel = extraFlags == 2 ? 9 : extraFlags == 4 ? 1 : 6;
    return state;
}

// RetroArch's RZIP: "#RZIPv" 1 "#", u32 chunk size, u64 total size, then chunks of u32
// length + zlib data, each unpacking to a chunk size (the last to the rest). A chunk size
// RetroArch never writes is refused: with tiny chunks a file of a few megabytes would
// make the decoder start millions of zlib streams and keep as many pieces.
std::optional<DecodedState> unpackRzip(const QByteArray &file, Problem *problem)
{
    const QString what = QStringLiteral("it is a compressed RetroArch state, but ");
    // The fixed header takes 6 bytes of magic, 1 of version, 1 for the "#", 4 of chunk size and 8
    // of total size, 20 in all. The reads at fixed offsets below rely on this check.
    if (file.size() < 20)
        return unusable(problem, what + QStringLiteral("its header is cut off"));
    if (file[6] != 1 || file[7] != '#')
        return unusable(problem,
                        QStringLiteral("it is a compressed RetroArch state of version %1, which this program "
                                       "does not know")
                            .arg(uchar(file[6])));
    const quint32 chunkSize = u32le(file, 8);
    const quint64 total = u64le(file, 12);
    if (chunkSize != RzipChunkSize)
        return unusable(problem,
                        what + QStringLiteral("its chunk size is %1, and RetroArch writes chunks of %2 bytes")
                                   .arg(chunkSize == 1 ? QStringLiteral("1 byte")
                                                       : QStringLiteral("%1 bytes").arg(chunkSize))
                                   .arg(RzipChunkSize));
    // Has to come before the reserve below, which would otherwise ask for as much memory as the
    // header claims. A total of zero would leave no stream to search.
    if (total == 0 || total > quint64(MaximumStreamSize))
        return unusable(problem, what + QStringLiteral("its header gives its size as %1 bytes").arg(total));

    DecodedState state;
    state.container = Container::Rzip;
    state.chunkSize = chunkSize;
    state.stream.reserve(qsizetype(total));
    qint64 at = 20;
    // Each round adds exactly the expected number of bytes or returns, so the stream ends exactly
    // at total. A total of 300,000 gives chunks of 131,072, 131,072 and 37,856 bytes.
    while (quint64(state.stream.size()) < total) {
        const int number = int(state.chunks.size()) + 1;
        if (at == file.size())
            return unusable(problem,
                            what + QStringLiteral("it ends after %1 of the %2 bytes its header gives")
                                       .arg(state.stream.size())
                                       .arg(total));
        if (file.size() - at < 4)
            return unusable(problem, what + QStringLiteral("chunk %1 is cut off").arg(number));
        const quint32 length = u32le(file, at);
        at += 4;
        // The length is compared with what is left after the length field, so the mid below always
        // gets the full chunk.
        if (length == 0 || length > file.size() - at)
            return unusable(problem,
                            what + QStringLiteral("chunk %1 gives its length as %2 bytes, and %3 follow")
                                       .arg(number)
                                       .arg(length)
                                       .arg(file.size() - at));
        const QByteArray chunk = file.mid(at, length);
        const qint64 expected = qint64(std::min<quint64>(chunkSize, total - quint64(state.stream.size())));
        qint64 used = 0;
        QString why;
        // Positive window bits expect a zlib header and make zlib check the Adler-32 at the end.
        // With expected as the limit, a chunk that unpacks to too much fails in here, and one that
        // unpacks to too little fails the size check below.
        std::optional<QByteArray> text = inflateAll(chunk, 0, MAX_WBITS, expected, &used, &why);
        if (!text)
            return unusable(problem, what + QStringLiteral("in chunk %1 %2").arg(number).arg(why));
        // The zlib stream must fill its chunk. Bytes left over behind it would mean that the
        // length field and the data disagree.
        if (used != length)
            return unusable(problem,
                            what + QStringLiteral("chunk %1 gives its length as %2 bytes, and its data "
                                                  "ends after %3")
                                       .arg(number)
                                       .arg(length)
                                       .arg(used));
        if (text->size() != expected)
            return unusable(problem, what + QStringLiteral("chunk %1 unpacks to %2 bytes, not %3")
                                                .arg(number)
                                                .arg(text->size())
                                                .arg(expected));
        state.stream += *text;
        // chunks and chunkTexts must stay parallel: encode compares the text at an index with the
        // current stream and, if they are equal, reuses the packed bytes at the same index.
        state.chunks.push_back(chunk);
        state.chunkTexts.push_back(*std::move(text));
        at += length;
    }
    if (at != file.size())
        return unusable(problem,
                        what + QStringLiteral("%1 bytes follow the last chunk of the %2 bytes its header "
                                              "gives")
                                   .arg(file.size() - at)
                                   .arg(total));
    return state;
}

// ---- Emulators' streams -----------------------------------------------------------

// Where WRAM lies in one emulator's own stream, which starts at stream[begin] and
// ends at end; the name of the emulator for the user, or a problem.
struct Found {
    // An offset into the whole stream, not from begin, so decode can store it without any
    // correction.
    qint64 wram = -1;
    // Goes into the %1 of the text decode picks for the format; empty for ZSNES, whose text has no
    // %1.
    QString emulator;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// zerosMayFollow: the snapshot came through RetroArch, which can hand the core a buffer
// larger than its snapshot, so zeros may fill the rest. A Snes9x file has no such
// padding: zeros where a block should start are a file whose end was never written, as
// after a crash, and Snes9x itself finds no block header in them.
std::optional<Found> findInSnes9x(const QByteArray &stream, qint64 begin, qint64 end, bool zerosMayFollow,
                                  Problem *problem)
{
    const QString what = QStringLiteral("it is a Snes9x state, but ");
    if (end - begin < Snes9xHeaderLength) {
        unusable(problem, what + QStringLiteral("it is cut off in its header"));
        return std::nullopt;
    }
    const QByteArray digits = stream.mid(begin + Snes9xMagic.size(), 4);
    // The 9 bytes of magic and 4 digits are followed by the newline as byte 13, the last of the
    // header. Testing the digits first means toInt below cannot fail; it reads them as decimal, so
    // "0011" is version 11.
    if (!std::all_of(digits.begin(), digits.end(), isDigit) ||
        stream[begin + Snes9xHeaderLength - 1] != '\n') {
        unusable(problem, what + QStringLiteral("its version reads \"%1\"").arg(shown(digits)));
        return std::nullopt;
    }
    const int version = digits.toInt();
    if (version < 1 || version > Snes9xNewestVersion) {
        unusable(problem,
                 QStringLiteral("it is a Snes9x state of version %1, which this program does not know "
                                "(it knows versions 1 to %2)")
                     .arg(version)
                     .arg(Snes9xNewestVersion));
        return std::nullopt;
    }
    qint64 wram = -1;
    qint64 ram = -1;
    // Walks the blocks to the end of the stream even after RAM was found, so a state damaged or
    // cut off behind its RAM is refused too. Each round moves on by at least 12 bytes, since a
    // length below 1 is refused.
    for (qint64 at = begin + Snes9xHeaderLength; at < end;) {
        // At an ordinary block this stops at the first letter of its name, so the test costs next
        // to nothing until the zeros begin.
        if (std::all_of(stream.constData() + at, stream.constData() + end, [](char c) { return c == 0; })) {
            if (zerosMayFollow)
                break;
            unusable(problem,
                     what +
                         QStringLiteral("its last %1 bytes, from byte %2 where a block should start, are all "
                                        "zeros")
                             .arg(end - at)
                             .arg(at - begin));
            return std::nullopt;
        }
        if (end - at < Snes9xBlockHeaderLength) {
            unusable(problem,
                     what + QStringLiteral("it ends inside a block header at byte %1").arg(at - begin));
            return std::nullopt;
        }
        const QByteArray header = stream.mid(at, Snes9xBlockHeaderLength);
        const QByteArray name = header.left(3);
        const bool nameOk = std::all_of(name.begin(), name.end(), [](char c) {
            return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        });
        // Stays -1 when the name, the colons or the length field do not fit the block format; the
        // check for length <= 0 then refuses it together with a length of zero.
        qint64 length = -1;
        if (nameOk && header[3] == ':' && header[10] == ':') {
            const QByteArray text = header.mid(4, 6);
            // The usual form is six decimal digits: "RAM:131072:" gives 131,072. In the other form
            // two dashes stay in bytes 4 and 5 and the length is binary, so the bytes 00 0F 42 40
            // give 1,000,000.
            if (std::all_of(text.begin(), text.end(), isDigit))
                length = text.toLongLong();
            else if (header[4] == '-' && header[5] == '-')
                length =
                    qint64(qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(header.constData() + 6)));
        }
        if (length <= 0) {
            unusable(problem, what + QStringLiteral("it holds no valid block header at byte %1 (\"%2\")")
                                         .arg(at - begin)
                                         .arg(shown(header)));
            return std::nullopt;
        }
        // Measured against end, not the size of the stream: inside a RetroArch state a block must
        // not reach beyond the MEM block that holds the snapshot.
        if (length > end - at - Snes9xBlockHeaderLength) {
            unusable(problem,
                     what + QStringLiteral("its block %1 gives its length as %2 bytes, and %3 follow")
                                .arg(shown(name))
                                .arg(length)
                                .arg(end - at - Snes9xBlockHeaderLength));
            return std::nullopt;
        }
        // The first RAM block counts; a later one of the same name is only stepped over.
        if (name == "RAM" && ram < 0) {
            ram = length;
            wram = at + Snes9xBlockHeaderLength;
        }
        at += Snes9xBlockHeaderLength + length;
    }
    if (ram < 0) {
        unusable(problem, what + QStringLiteral("it has no RAM block"));
        return std::nullopt;
    }
    if (ram != WramSize) {
        unusable(problem,
                 what + QStringLiteral("its RAM block holds %1 bytes, not the %2 of the console's work RAM")
                            .arg(ram)
                            .arg(WramSize));
        return std::nullopt;
    }
    return Found{wram, QStringLiteral("Snes9x")};
}

std::optional<Found> findInBsnes(const QByteArray &stream, qint64 begin, qint64 end, Problem *problem)
{
    const QString what = QStringLiteral("it is a bsnes-mercury state, but ");
    const qint64 length = end - begin;
    if (length < BsnesHeaderLength) {
        unusable(problem, what + QStringLiteral("it is cut off in its header"));
        return std::nullopt;
    }
    const quint32 version = u32le(stream, begin + 4);
    if (version != BsnesVersion) {
        unusable(problem,
                 QStringLiteral("it is a bsnes-mercury state of version %1, which this program does not "
                                "know (it knows version %2)")
                     .arg(version)
                     .arg(BsnesVersion));
        return std::nullopt;
    }
    const QByteArray profileField = stream.mid(begin + BsnesProfileAt, 16);
    // The name ends at the first zero byte. Without one, indexOf gives -1 and left an empty name,
    // which matches no profile and is refused below.
    const QByteArray profile = profileField.left(profileField.indexOf('\0'));
    const auto known = std::find_if(BsnesProfiles.begin(), BsnesProfiles.end(),
                                    [&](const BsnesProfile &p) { return profile == p.name; });
    if (known == BsnesProfiles.end()) {
        unusable(problem, what + QStringLiteral("of the profile \"%1\", which this program does not know")
                                     .arg(shown(profile)));
        return std::nullopt;
    }
    // The cartridge's RAM is the one part of the state whose length differs from game
    // to game. Its length is what the rest leaves; it must be one a cartridge header
    // can give (none, or 1 KiB doubled up to 256 KiB), or WRAM cannot be found for sure.
    const qint64 cartridgeRam = length - BsnesHeaderLength - BsnesBeforeWram - WramSize - known->afterWram;
    // A Performance state without cartridge RAM is 600 + 10,315 + 178,954 = 189,869 bytes plus
    // WramSize long. One that is 8,192 bytes longer is accepted at shift 3; one that is 3,000
    // bytes longer fits no shift. A state that is too short leaves a negative number and is
    // refused as well.
    bool possible = cartridgeRam == 0;
    for (int shift = 0; shift <= 8; ++shift)
        possible = possible || cartridgeRam == qint64(1024) << shift;
    if (!possible) {
        unusable(problem,
                 what + QStringLiteral("its length (%1 bytes) leaves %2 bytes for the cartridge's RAM, which "
                                       "no cartridge has, so where its work RAM lies cannot be known for "
                                       "sure (a cartridge with an extra chip?)")
                            .arg(length)
                            .arg(cartridgeRam));
        return std::nullopt;
    }
    // The cartridge's RAM lies before WRAM and so moves it: with 8,192 bytes of it, WRAM starts at
    // begin + 600 + 8,192 + 10,315 = begin + 19,107.
    return Found{begin + BsnesHeaderLength + cartridgeRam + BsnesBeforeWram,
                 QStringLiteral("bsnes-mercury core, %1 profile").arg(QLatin1StringView(known->name))};
}

// The core's own state inside RetroArch (or a bare one, as older versions wrote).
std::optional<Found> findInCoreState(const QByteArray &stream, qint64 begin, qint64 end, Problem *problem)
{
    // Sixteen bytes are more than either signature needs, and the minimum keeps the comparison
    // inside the core's own state when that is shorter.
    const QByteArray start = stream.mid(begin, std::min<qint64>(end - begin, 16));
    if (start.startsWith(Snes9xMagic)) {
        std::optional<Found> found = findInSnes9x(stream, begin, end, true, problem);
        // Renamed so that the user can tell a snapshot made by the core in RetroArch from a file
        // of Snes9x itself.
        if (found)
            found->emulator = QStringLiteral("Snes9x core");
        return found;
    }
    // Mednafen's embedded state begins with the same four bytes but has serializer version 4. The
    // version check in findInBsnes keeps the two layouts apart.
    if (start.startsWith(BsnesMagic))
        return findInBsnes(stream, begin, end, problem);
    unusable(problem,
             QStringLiteral("it is a RetroArch state, but of a core this program does not read (its state "
                            "starts with \"%1\"; the Snes9x and bsnes-mercury cores are read)")
                 .arg(shown(start.left(8))));
    return std::nullopt;
}

// RetroArch's "RASTATE" 1: blocks of a 4-byte tag, u32 size and data padded to 8 bytes;
// "MEM " holds the core's state, "END " ends the list.
std::optional<Found> findInRetroArch(const QByteArray &stream, Problem *problem)
{
    const QString what = QStringLiteral("it is a RetroArch state, but ");
    // The 7 bytes of "RASTATE" are followed by the version as a plain number, not a digit.
    if (stream.size() < 8 || stream[7] != 1) {
        unusable(problem,
                 QStringLiteral("it is a RetroArch state of version %1, which this program does not know")
                     .arg(stream.size() < 8 ? 0 : uchar(stream[7])));
        return std::nullopt;
    }
    for (qint64 at = 8; at + 8 <= stream.size();) {
        const QByteArray tag = stream.mid(at, 4);
        const qint64 size = u32le(stream, at + 4);
        // Only the size without padding must fit. Padding missing after the last block just ends
        // the loop, because at is then past the end.
        if (size > stream.size() - at - 8) {
            unusable(problem,
                     what + QStringLiteral("its block \"%1\" gives its size as %2 bytes, and %3 follow")
                                .arg(shown(tag))
                                .arg(size)
                                .arg(stream.size() - at - 8));
            return std::nullopt;
        }
        // Passes the size without its padding, since findInBsnes derives the cartridge's RAM from
        // the exact length. The blocks after MEM are not looked at.
        if (tag == "MEM ")
            return findInCoreState(stream, at + 8, at + 8 + size, problem);
        if (tag == "END ")
            break;
        // Rounds the size up to a multiple of 8: a block of 13 bytes takes 16, so at moves on by
        // 24 with the tag and size, while one of 16 bytes stays at 16.
        at += 8 + ((size + 7) & ~qint64(7));
    }
    unusable(problem, what + QStringLiteral("it holds no core state (no MEM block)"));
    return std::nullopt;
}

std::optional<Found> findInMednafen(const QByteArray &stream, Problem *problem)
{
    const QString what = QStringLiteral("it is a Mednafen state, but ");
    if (stream.size() < MednafenHeaderLength) {
        unusable(problem, what + QStringLiteral("it is cut off in its header"));
        return std::nullopt;
    }
    const quint32 version = u32le(stream, 16);
    if (version < MednafenFirstVersion || version > MednafenLastVersion) {
        // Each part of the version is stored so that its hex digits read as the decimal ones,
        // hence base 16: 0x00102900 splits into 1, 0x29 and 0x00 and is shown as 1.29.0.
        unusable(problem,
                 QStringLiteral("it is a Mednafen state of version %1.%2.%3, which this program does not "
                                "know (it knows 1.29)")
                     .arg(version >> 20, 0, 16)
                     .arg(version >> 8 & 0xFF, 0, 16)
                     .arg(version & 0xFF, 0, 16));
        return std::nullopt;
    }
    const quint32 total = u32le(stream, 20);
    // An exact match is required, so a file that was cut short or has bytes added is refused
    // before its sections are walked.
    if (total != quint32(stream.size())) {
        unusable(problem, what + QStringLiteral("its header gives its length as %1 bytes, and it holds %2")
                                     .arg(total)
                                     .arg(stream.size()));
        return std::nullopt;
    }
    const quint64 width = u32le(stream, 24);
    const quint64 height = u32le(stream, 28);
    const qint64 room = stream.size() - MednafenHeaderLength;
    // Either side alone may already be too large to multiply safely.
    if (width > quint64(room) || height > quint64(room) || width * height * 3 > quint64(room)) {
        unusable(problem, what + QStringLiteral("its preview picture is larger than the state"));
        return std::nullopt;
    }
    QStringList sections;
    // The preview takes three bytes a pixel. One of 256 by 224 takes 172,032 bytes, so the first
    // section then starts at byte 172,064. A preview of size zero puts it right behind the header.
    for (qint64 at = MednafenHeaderLength + qint64(width * height * 3); at < stream.size();) {
        // A section header is the 32-byte name and the 4-byte size.
        if (stream.size() - at < 36) {
            unusable(problem, what + QStringLiteral("it ends inside a section header"));
            return std::nullopt;
        }
        const QByteArray nameField = stream.mid(at, 32);
        const QByteArray section = nameField.left(nameField.indexOf('\0'));
        const qint64 size = u32le(stream, at + 32);
        const qint64 end = at + 36 + size;
        if (size > stream.size() - at - 36) {
            unusable(problem,
                     what + QStringLiteral("its section \"%1\" gives its size as %2 bytes, and %3 follow")
                                .arg(shown(section))
                                .arg(size)
                                .arg(stream.size() - at - 36));
            return std::nullopt;
        }
        // Collected only for the last message, which names the sections when none of them held a
        // known variable.
        sections << shown(section);
        for (qint64 inner = at + 36; inner < end;) {
            const qint64 nameLength = uchar(stream[inner]);
            // The byte for the name's length, the name and the 4-byte size must fit in the section
            // before any of them is read. A name of 4 letters needs 9 bytes.
            if (end - inner < 1 + nameLength + 4) {
                unusable(
                    problem,
                    what + QStringLiteral("a variable of its section \"%1\" is cut off").arg(shown(section)));
                return std::nullopt;
            }
            const QByteArray name = stream.mid(inner + 1, nameLength);
            const qint64 dataSize = u32le(stream, inner + 1 + nameLength);
            const qint64 data = inner + 1 + nameLength + 4;
            // Limited by the end of the section, not of the file, so a variable cannot reach into
            // the next section.
            if (dataSize > end - data) {
                unusable(problem,
                         what + QStringLiteral("its variable \"%1\" gives its size as %2 bytes, and its "
                                               "section holds %3 more")
                                    .arg(shown(name))
                                    .arg(dataSize)
                                    .arg(end - data));
                return std::nullopt;
            }
            if (section == "DATA" && name == "OmniCat") {
                // At least 8 bytes are needed for the signature and for the version read from data
                // + 4 below.
                if (dataSize < 8 || stream.mid(data, BsnesMagic.size()) != BsnesMagic) {
                    unusable(problem, what + QStringLiteral("its embedded state has no BST1 signature"));
                    return std::nullopt;
                }
                const quint32 blobVersion = u32le(stream, data + 4);
                if (blobVersion != MednafenBsnesVersion) {
                    unusable(
                        problem,
                        what + QStringLiteral("its embedded state is of blob version %1, which this program "
                                              "does not read (it reads version %2)")
                                   .arg(blobVersion)
                                   .arg(MednafenBsnesVersion));
                    return std::nullopt;
                }
                // Only a lower bound, unlike the exact size asked of the WRAM variable below: this
                // variable holds the whole machine, and more of its state may follow WRAM.
                if (dataSize < MednafenOmniCatWram + WramSize) {
                    unusable(problem,
                             what + QStringLiteral("its machine state holds %1 bytes, too few for the "
                                                   "console's work RAM")
                                        .arg(dataSize));
                    return std::nullopt;
                }
                return Found{data + MednafenOmniCatWram, QStringLiteral("snes module")};
            }
            // Here WRAM is a variable of its own, so its data starts with the first byte of WRAM.
            // As with OmniCat, finding it ends the walk, and the sections behind it are not
            // checked.
            if (section == "SNES" && name == "WRAM") {
                if (dataSize != WramSize) {
                    unusable(
                        problem,
                        what + QStringLiteral("its WRAM holds %1 bytes, not %2").arg(dataSize).arg(WramSize));
                    return std::nullopt;
                }
                return Found{data, QStringLiteral("snes_faust module")};
            }
            inner = data + dataSize;
        }
        at = end;
    }
    unusable(problem, what + QStringLiteral("not of a Super NES module this program reads (its sections: %1)")
                                 .arg(sections.join(QStringLiteral(", "))));
    return std::nullopt;
}

QString packing(Container container)
{
    return container == Container::None ? QStringLiteral("uncompressed") : QStringLiteral("compressed");
}

} // namespace

// Looks at the signature alone, so it is true for a ZSNES file that is cut off later; decode
// checks the length itself.
bool isZsnes(const QByteArray &start)
{
    return start.startsWith(ZsnesMagic);
}

// On success *problem is left as it was; on failure it holds the reason. The returned state has
// its WRAM offset, its display name and the unpacked stream, and the caller may edit that stream
// before passing the state to encode.
std::optional<DecodedState> decode(const QByteArray &file, Problem *problem)
{
    std::optional<DecodedState> state;
    // Containers are told apart by the first bytes of the file, and one layer is unpacked at most.
    // A file with neither signature is its own stream.
    if (file.size() >= 2 && uchar(file[0]) == 0x1F && uchar(file[1]) == 0x8B)
        state = unpackGzip(file, problem);
    else if (file.startsWith(RzipMagic))
        state = unpackRzip(file, problem);
    else {
        state.emplace();
        state->stream = file;
    }
    if (!state)
        return std::nullopt;

    const QByteArray &stream = state->stream;
    std::optional<Found> found;
    QString emulator;
    // The order of these tests and their container conditions decide what is accepted. "RASTATE"
    // counts bare or in RZIP but not in gzip, Snes9x and Mednafen streams bare or in gzip, and
    // bsnes and ZSNES signatures only bare.
    if (state->container != Container::Gzip && stream.startsWith(RetroArchMagic)) {
        found = findInRetroArch(stream, problem);
        emulator = QStringLiteral("RetroArch state (%1)");
    } else if (state->container == Container::Rzip) {
        // Older RetroArch versions packed the core's state without the block list.
        found = findInCoreState(stream, 0, stream.size(), problem);
        emulator = QStringLiteral("RetroArch state (%1)");
    } else if (stream.startsWith(Snes9xMagic)) {
        // Zeros at the end are not accepted here. A Snes9x snapshot in RZIP never gets this far,
        // because the branch above sends it to findInCoreState, which allows them.
        found = findInSnes9x(stream, 0, stream.size(), false, problem);
        emulator = QStringLiteral("%1 state");
    } else if (stream.startsWith(MednafenMagic)) {
        found = findInMednafen(stream, problem);
        emulator = QStringLiteral("Mednafen state (%1)");
    } else if (state->container == Container::None && stream.startsWith(BsnesMagic)) {
        found = findInCoreState(stream, 0, stream.size(), problem);
        emulator = QStringLiteral("RetroArch state (%1)");
    } else if (state->container == Container::None && isZsnes(stream)) {
        // ZSNES states have their WRAM at a fixed offset, so there is nothing to walk: it is
        // enough that the file reaches the end of WRAM.
        if (stream.size() < ZsnesWram + WramSize)
            return unusable(problem,
                            QStringLiteral("it is a ZSNES state, but it is cut off before the end of its "
                                           "work RAM"));
        found = Found{ZsnesWram, QString()};
        emulator = QStringLiteral("ZSNES state");
    } else if (state->container == Container::None) {
        // The one place that answers Unknown: a bare file without a known signature may be
        // something other than a state. Once a format or container is recognised, a failure is
        // Unusable.
        return refuse(problem, Refusal::Unknown, hexStart(file));
    } else {
        return unusable(problem,
                        QStringLiteral("it is %1 file, but what it holds is no state this program reads (%2)")
                            .arg(state->container == Container::Gzip ? QStringLiteral("a gzip")
                                                                     : QStringLiteral("a RetroArch RZIP"),
                                 hexStart(stream)));
    }
    // The finder has already written its reason to *problem.
    if (!found)
        return std::nullopt;
    state->wram = found->wram;
    // arg is called only when there is a place marker, since Qt warns about a missing one.
    // "RetroArch state (%1)" with "Snes9x core" becomes "RetroArch state (Snes9x core)", and the
    // lines below add ", compressed" or ", uncompressed" for every format but ZSNES, which is only
    // read uncompressed.
    state->name = emulator.contains(u'%') ? emulator.arg(found->emulator) : emulator;
    if (state->name != QStringLiteral("ZSNES state"))
        state->name += QStringLiteral(", ") + packing(state->container);
    return state;
}

namespace
{

// Packs text as one raw deflate stream without header or checksum, since encode puts the gzip
// header and trailer around it. A failure to start ends the program through qFatal, so the caller
// has no error to handle.
QByteArray deflateRaw(const QByteArray &text, int level)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("deflateInit2 failed");
    // deflateBound gives the most the output can take with these settings, so the single deflate
    // call with Z_FINISH below has room to end the stream. It has to be asked after deflateInit2,
    // which sets the level and window it reckons with.
    QByteArray out(qsizetype(deflateBound(&z, uLong(text.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    const int result = deflate(&z, Z_FINISH);
    Q_ASSERT(result == Z_STREAM_END);
    // Q_ASSERT is empty in a release build, which would leave result unused.
    Q_UNUSED(result);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

} // namespace

// Writes the state back in the container it came in. A gzip stream is always packed anew, so its
// compressed bytes may differ from those of the file that was read even when nothing was edited;
// RZIP chunks are compared one by one, and only changed ones are packed again.
QByteArray encode(const DecodedState &state)
{
    switch (state.container) {
    case Container::None:
        return state.stream;
    case Container::Gzip: {
        QByteArray file = state.gzipHeader;
        file += deflateRaw(state.stream, state.gzipLevel);
        // The trailer is made from the current stream, not from the values decode read, so it
        // matches the contents after an edit.
        putU32le(file, quint32(crc32(crc32(0, nullptr, 0),
                                     reinterpret_cast<const Bytef *>(state.stream.constData()),
                                     uInt(state.stream.size()))));
        putU32le(file, quint32(state.stream.size()));
        return file;
    }
    case Container::Rzip: {
        QByteArray file = RzipMagic;
        file += char(1);
        file += '#';
        putU32le(file, state.chunkSize);
        // The 64-bit total is written as two little-endian halves, the low one first, which is how
        // u64le reads it back.
        putU32le(file, quint32(quint64(state.stream.size()) & 0xFFFFFFFF));
        putU32le(file, quint32(quint64(state.stream.size()) >> 32));
        // A chunk whose bytes did not change keeps its compressed data as it was.
        for (qint64 at = 0, i = 0; at < state.stream.size(); at += state.chunkSize, ++i) {
            // Cuts the stream at the same places as decode did; the last piece is whatever
            // remains. An edit at byte 200,000 falls in piece 1, bytes 131,072 to 262,143, so only
            // that piece is packed again.
            const QByteArray text = state.stream.mid(at, state.chunkSize);
            QByteArray packed;
            // The index test comes first: a stream that has grown has more pieces than there are
            // stored chunks, and the extra ones must be packed anew.
            if (size_t(i) < state.chunks.size() && state.chunkTexts[size_t(i)] == text) {
                packed = state.chunks[size_t(i)];
            } else {
                packed.resize(qsizetype(compressBound(uLong(text.size()))));
                // Goes in as the room in the buffer and comes back as the length compress2 wrote,
                // to which the buffer is then cut.
                uLongf length = uLongf(packed.size());
                if (compress2(reinterpret_cast<Bytef *>(packed.data()), &length,
                              reinterpret_cast<const Bytef *>(text.constData()), uLong(text.size()),
                              6) != Z_OK)
                    qFatal("compress2 failed");
                packed.resize(qsizetype(length));
            }
            putU32le(file, quint32(packed.size()));
            file += packed;
        }
        return file;
    }
    }
    // Each case above returns, so this is reached only by a value outside the enumeration and
    // gives an empty array.
    return {};
}

} // namespace StateFormats
