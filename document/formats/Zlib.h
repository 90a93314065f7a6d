#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// zlib's deflate, as the containers (gzip, RetroArch's RZIP) use it.
namespace StateFormats
{

enum class Deflate : quint8 {
    Raw,  // bare deflate data, as inside a gzip member
    Zlib, // with zlib's header and Adler-32, as in an RZIP chunk
};

// Unpacks one deflate stream that starts at data[at]; *used says how many bytes of it
// the stream took. Empty optional and the reason in *why when the stream is damaged or
// cut off, or unpacks to more than limit bytes.
std::optional<QByteArray> inflateAll(const QByteArray &data, qint64 at, Deflate kind, qint64 limit,
                                     qint64 *used, QString *why);

// Packs text at a zlib level (1 fastest ... 9 smallest).
QByteArray deflateAll(const QByteArray &text, Deflate kind, int level);

} // namespace StateFormats
