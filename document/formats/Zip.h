#pragma once

#include "StateFormats.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>
#include <vector>

// The ZIP archive as the bsnes program writes its ".bsz" files: local entries, then the
// central directory, then its end record (with an optional comment). Only what an
// archive of states needs is read: the entries' names, times, places and sizes. An
// entry is changed by replacing its data; every other byte of the archive stays as it
// was, and the offsets that move with it are set.
namespace StateFormats
{

struct ZipEntry {
    QByteArray name; // as stored
    quint16 flags = 0;
    quint16 method = 0; // 0 stored, 8 deflate
    quint16 dosTime = 0;
    quint16 dosDate = 0;
    quint32 crc = 0;
    qint64 packedSize = 0;
    qint64 size = 0;
    qint64 localAt = 0;       // its local header
    qint64 dataAt = 0;        // its data
    qint64 centralAt = 0;     // its record in the central directory
    qint64 descriptorAt = -1; // the CRC-32 in its data descriptor, when it has one

    // The modification time in the archive (local time, to two seconds), or invalid.
    QDateTime modified() const;
    bool hasDescriptor() const { return flags & 0x08; }
    bool isEncrypted() const { return flags & 0x01; }
};

struct ZipArchive {
    std::vector<ZipEntry> entries; // in the central directory's order
    qint64 centralAt = 0;          // where the central directory starts
    qint64 endAt = 0;              // where its end record starts
};

// Whether the file starts as a ZIP archive does (its first local entry, or the end
// record of an empty archive).
bool isZip(const QByteArray &file);

// The archive's entries, read from its central directory and checked against their
// local headers; nullopt and the reason in *problem when the directory is missing,
// damaged or uses what the bsnes program never writes (ZIP64, several disks).
std::optional<ZipArchive> readZip(const QByteArray &file, Problem *problem);

// The archive with the stored entry's data replaced by data: its CRC-32 and sizes set in
// its central record, its data descriptor (if it has one) and its local header (unless
// the descriptor holds them and the header its zeros); the offsets after it moved; every
// other byte as it was.
QByteArray replaceZipEntry(const QByteArray &file, const ZipArchive &archive, const ZipEntry &entry,
                           const QByteArray &data);

} // namespace StateFormats
