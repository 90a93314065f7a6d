#include "Gzip.h"

#include "Bytes.h"
#include "Zlib.h"

#include <QCoreApplication>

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
    if (file.size() < 18)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats", "it is a gzip file, but it is cut off after %1 bytes")
                                     .arg(file.size()));
    if (uchar(file[2]) != 8)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats", "it is a gzip file, but of compression method %1, not deflate")
                            .arg(uchar(file[2])));
    const uchar flags = uchar(file[3]);
    if (flags & 0xE0)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is a gzip file, but with header flags this program does not know"));
    qint64 at = 10;
    const auto cutOff = [&] {
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate("StateFormats",
                                                             "it is a gzip file, but its header is cut off"));
    };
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
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = what is wrong with its packed data, a clause ("its compressed data is damaged (...)")
        return unusable(problem,
                        QCoreApplication::translate("StateFormats", "it is a gzip file, but %1").arg(why));
    const qint64 trailer = at + used;
    if (file.size() - trailer < 8)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem,
            QCoreApplication::translate(
                "StateFormats", "it is a gzip file, but its checksum and length at the end are cut off"));
    if (file.size() - trailer > 8)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate("StateFormats",
                                                             "it is a gzip file, but %1 bytes follow its end")
                                     .arg(file.size() - trailer - 8));
    const quint32 crc = crcOf(*stream);
    if (u32le(file, trailer) != crc)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem, QCoreApplication::translate(
                         "StateFormats",
                         "it is a gzip file, but its checksum does not match its contents (CRC-32 %1 stored, "
                         "%2 computed)")
                         .arg(u32le(file, trailer), 8, 16, QLatin1Char('0'))
                         .arg(crc, 8, 16, QLatin1Char('0')));
    if (u32le(file, trailer + 4) != quint32(stream->size()))
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats",
                            "it is a gzip file, but its stored length (%1 bytes) is not the length of its "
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
