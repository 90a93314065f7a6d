#include "Zip.h"

#include "Bytes.h"

#include <QCoreApplication>

#include <zlib.h>

namespace StateFormats
{

namespace
{

constexpr quint32 LocalSignature = 0x04034B50;
constexpr quint32 CentralSignature = 0x02014B50;
constexpr quint32 EndSignature = 0x06054B50;
constexpr quint32 DescriptorSignature = 0x08074B50;
constexpr qint64 LocalLength = 30;
constexpr qint64 CentralLength = 46;
constexpr qint64 EndLength = 22;
constexpr qint64 LongestComment = 0xFFFF;

quint16 u16le(const QByteArray &bytes, qint64 at)
{
    // The uchar casts keep a byte of 0x80 or more from being sign-extended into the other half.
    // Bytes 34 12 give 0x1234. The caller makes sure that at + 1 is inside the array.
    return quint16(uchar(bytes[at]) | uchar(bytes[at + 1]) << 8);
}

void putU32At(QByteArray &bytes, qint64 at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xFF);
}

quint32 crcOf(const QByteArray &bytes)
{
    return quint32(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

std::nullopt_t damaged(Problem *problem, qint64 at)
{
    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
    //: %1 = a byte's place in the file
    return unusable(problem, QCoreApplication::translate(
                                 "StateFormats", "it is a ZIP archive, but its central directory is damaged "
                                                 "at byte %1")
                                 .arg(at));
}

// The end record: the last place where its signature stands with a comment that runs
// exactly to the end of the file.
qint64 findEnd(const QByteArray &file)
{
    // The comment's length is a 16-bit field, so the record starts at most 22 + 65535 bytes before
    // the end. In a file shorter than 22 bytes the loop does not run and the result is -1.
    const qint64 lowest = std::max<qint64>(0, file.size() - EndLength - LongestComment);
    for (qint64 at = file.size() - EndLength; at >= lowest; --at) {
        if (u32le(file, at) == EndSignature && at + EndLength + u16le(file, at + 20) == file.size())
            return at;
    }
    return -1;
}

} // namespace

QDateTime ZipEntry::modified() const
{
    // The date packs years since 1980, month and day into 7, 4 and 5 bits: 0x5A21 gives 45, 1 and
    // 1, so 1 January 2025. The time holds seconds halved, hence the doubling.
    const QDate date(1980 + (dosDate >> 9), dosDate >> 5 & 0x0F, dosDate & 0x1F);
    const QTime time(dosTime >> 11, dosTime >> 5 & 0x3F, (dosTime & 0x1F) * 2);
    // A zero date has month 0 and day 0, so it ends here as an invalid QDateTime.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

bool isZip(const QByteArray &file)
{
    return file.size() >= 4 && (u32le(file, 0) == LocalSignature || u32le(file, 0) == EndSignature);
}

std::optional<ZipArchive> readZip(const QByteArray &file, Problem *problem)
{
    const qint64 endAt = findEnd(file);
    if (endAt < 0)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats", "it is a ZIP archive, but the end of its central "
                                                     "directory is missing or damaged"));
    const quint16 disk = u16le(file, endAt + 4);
    const quint16 centralDisk = u16le(file, endAt + 6);
    const quint16 onThisDisk = u16le(file, endAt + 8);
    const quint16 count = u16le(file, endAt + 10);
    const qint64 centralSize = u32le(file, endAt + 12);
    const qint64 centralAt = u32le(file, endAt + 16);
    if (disk != 0 || centralDisk != 0 || onThisDisk != count || count == 0xFFFF || centralAt == 0xFFFFFFFF)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats", "it is a ZIP archive of several parts or in the ZIP64 "
                                                     "form, which the bsnes program never writes"));
    if (centralAt + centralSize != endAt)
        return damaged(problem, endAt + 12);

    ZipArchive archive;
    archive.centralAt = centralAt;
    archive.endAt = endAt;
    archive.entries.reserve(count);
    qint64 at = centralAt;
    for (int i = 0; i < count; ++i) {
        if (endAt - at < CentralLength || u32le(file, at) != CentralSignature)
            return damaged(problem, at);
        ZipEntry entry;
        entry.centralAt = at;
        entry.flags = u16le(file, at + 8);
        entry.method = u16le(file, at + 10);
        entry.dosTime = u16le(file, at + 12);
        entry.dosDate = u16le(file, at + 14);
        entry.crc = u32le(file, at + 16);
        entry.packedSize = u32le(file, at + 20);
        entry.size = u32le(file, at + 24);
        const qint64 nameLength = u16le(file, at + 28);
        const qint64 tail = nameLength + u16le(file, at + 30) + u16le(file, at + 32);
        entry.localAt = u32le(file, at + 42);
        if (endAt - at - CentralLength < tail)
            return damaged(problem, at);
        entry.name = file.mid(at + CentralLength, nameLength);

        // The local header must stand where the record says, under the same name, and
        // its data must end before the central directory starts.
        const qint64 local = entry.localAt;
        if (local > centralAt - LocalLength || u32le(file, local) != LocalSignature ||
            u16le(file, local + 26) != nameLength || file.mid(local + LocalLength, nameLength) != entry.name)
            return damaged(problem, at);
        entry.dataAt = local + LocalLength + nameLength + u16le(file, local + 28);
        constexpr qint64 DescriptorLength = 12;
        const qint64 dataEnd = entry.dataAt + entry.packedSize;
        if (dataEnd + (entry.hasDescriptor() ? DescriptorLength : 0) > centralAt)
            return damaged(problem, at);
        if (entry.hasDescriptor()) {
            // Writers put a signature before the descriptor or leave it out; the CRC-32
            // that follows tells which, whatever the data's own CRC-32 is.
            const bool withSignature = u32le(file, dataEnd) == DescriptorSignature &&
                                       u32le(file, dataEnd + 4) == entry.crc &&
                                       dataEnd + 4 + DescriptorLength <= centralAt;
            entry.descriptorAt = withSignature ? dataEnd + 4 : dataEnd;
            if (u32le(file, entry.descriptorAt) != entry.crc)
                return damaged(problem, at);
        }
        archive.entries.push_back(std::move(entry));
        at += CentralLength + tail;
    }
    if (at != endAt)
        return damaged(problem, at);
    return archive;
}

QByteArray replaceZipEntry(const QByteArray &file, const ZipArchive &archive, const ZipEntry &entry,
                           const QByteArray &data)
{
    const qint64 oldEnd = entry.dataAt + entry.packedSize;
    const qint64 delta = data.size() - entry.packedSize;
    const quint32 crc = crcOf(data);
    const auto size = quint32(data.size());
    const auto moved = [&](qint64 at) { return at >= oldEnd ? at + delta : at; };

    QByteArray out = file.left(entry.dataAt) + data + file.mid(oldEnd);
    const quint32 values[] = {crc, size, size};
    const auto setCrcAndSizes = [&](qint64 at) {
        for (int i = 0; i < 3; ++i)
            putU32At(out, at + 4 * i, values[i]);
    };
    // With a descriptor after the data, the local header may hold zeros in their place,
    // which stay; a writer that put the values there too gets the new ones.
    constexpr qint64 LocalCrc = 14;
    if (entry.hasDescriptor()) {
        setCrcAndSizes(moved(entry.descriptorAt));
        for (int i = 0; i < 3; ++i) {
            if (u32le(file, entry.localAt + LocalCrc + 4 * i) != 0)
                putU32At(out, entry.localAt + LocalCrc + 4 * i, values[i]);
        }
    } else {
        setCrcAndSizes(entry.localAt + LocalCrc);
    }
    for (const ZipEntry &other : archive.entries) {
        const qint64 record = moved(other.centralAt);
        if (other.localAt > entry.localAt)
            putU32At(out, record + 42, quint32(other.localAt + delta));
        if (other.localAt == entry.localAt)
            setCrcAndSizes(record + 16);
    }
    putU32At(out, moved(archive.endAt) + 16, quint32(moved(archive.centralAt)));
    return out;
}

} // namespace StateFormats
