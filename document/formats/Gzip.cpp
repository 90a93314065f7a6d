#include "Gzip.h"

#include "Bytes.h"
#include "Zlib.h"

#include <zlib.h>

namespace StateFormats
{

namespace
{

quint32 crcOf(const QByteArray &bytes)
{
    return quint32(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

} // namespace

bool isGzip(const QByteArray &file)
{
    return file.size() >= 2 && uchar(file[0]) == 0x1F && uchar(file[1]) == 0x8B;
}

// Header (10 bytes, then the optional fields its flags announce), raw deflate, CRC-32
// and length of the unpacked data.
std::optional<DecodedState> unpackGzip(const QByteArray &file, Problem *problem)
{
    const QString what = QStringLiteral("it is a gzip file, but ");
    if (file.size() < 18)
        return unusable(problem, what + QStringLiteral("it is cut off after %1 bytes").arg(file.size()));
    if (uchar(file[2]) != 8)
        return unusable(problem,
                        what + QStringLiteral("of compression method %1, not deflate").arg(uchar(file[2])));
    const uchar flags = uchar(file[3]);
    if (flags & 0xE0)
        return unusable(problem, what + QStringLiteral("with header flags this program does not know"));
    qint64 at = 10;
    const auto cutOff = [&] { return unusable(problem, what + QStringLiteral("its header is cut off")); };
    if (flags & 0x04) { // extra field
        if (at + 2 > file.size())
            return cutOff();
        at += 2 + (uchar(file[at]) | uchar(file[at + 1]) << 8);
    }
    for (const uchar text : {uchar(0x08), uchar(0x10)}) { // name, comment: zero-terminated
        if (!(flags & text))
            continue;
        const qsizetype zero = at < file.size() ? file.indexOf('\0', at) : -1;
        if (zero < 0)
            return cutOff();
        at = zero + 1;
    }
    if (flags & 0x02) // header CRC
        at += 2;
    if (at > file.size())
        return cutOff();

    qint64 used = 0;
    QString why;
    std::optional<QByteArray> stream = inflateAll(file, at, Deflate::Raw, MaximumStreamSize, &used, &why);
    if (!stream)
        return unusable(problem, what + why);
    const qint64 trailer = at + used;
    if (file.size() - trailer < 8)
        return unusable(problem, what + QStringLiteral("its checksum and length at the end are cut off"));
    if (file.size() - trailer > 8)
        return unusable(problem,
                        what + QStringLiteral("%1 bytes follow its end").arg(file.size() - trailer - 8));
    const quint32 crc = crcOf(*stream);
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
    state.gzipHeader = file.left(at);
    // The header says whether the slowest or the fastest level packed it.
    const uchar extraFlags = uchar(file[8]);
    state.gzipLevel = extraFlags == 2 ? 9 : extraFlags == 4 ? 1 : 6;
    return state;
}

QByteArray packGzip(const DecodedState &state)
{
    QByteArray file = state.gzipHeader;
    file += deflateAll(state.stream, Deflate::Raw, state.gzipLevel);
    putU32le(file, crcOf(state.stream));
    putU32le(file, quint32(state.stream.size()));
    return file;
}

} // namespace StateFormats
