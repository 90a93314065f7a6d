#include "Zlib.h"

#include <QCoreApplication>

#include <zlib.h>

#include <algorithm>

namespace StateFormats
{

namespace
{

int windowBits(Deflate kind)
{
    return kind == Deflate::Raw ? -MAX_WBITS : MAX_WBITS;
}

// A decompressor's error that comes without a message.
QString zlibError(int result)
{
    //: A decompressor's error code, where it gives no message; %1 = the code
    return QCoreApplication::translate("StateFormats", "zlib error %1").arg(result);
}

} // namespace

std::optional<QByteArray> inflateAll(const QByteArray &data, qint64 at, Deflate kind, qint64 limit,
                                     qint64 *used, QString *why)
{
    z_stream z{};
    if (inflateInit2(&z, windowBits(kind)) != Z_OK) {
        //: What is wrong with packed data: a clause that ends "it is a gzip file, but <clause>"
        *why = QCoreApplication::translate("StateFormats", "the decompressor could not start");
        return std::nullopt;
    }
    QByteArray out;
    out.resize(std::min<qint64>(limit, std::max<qint64>(4 * (data.size() - at), 64 * 1024)) + 1);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + at));
    z.avail_in = uInt(data.size() - at);
    int result = Z_OK;
    while (true) {
        if (qint64(z.total_out) == out.size()) {
            if (out.size() > limit)
                break;
            out.resize(std::min<qint64>(limit + 1, out.size() * 2));
        }
        z.next_out = reinterpret_cast<Bytef *>(out.data() + z.total_out);
        z.avail_out = uInt(out.size() - qint64(z.total_out));
        result = inflate(&z, Z_NO_FLUSH);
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
    if (produced > limit)
        //: What is wrong with packed data: a clause that ends "it is a gzip file, but <clause>"
        *why =
            QCoreApplication::translate("StateFormats", "its compressed data unpacks to more than %1 bytes")
                .arg(limit);
    else if (result == Z_BUF_ERROR || result == Z_OK)
        //: What is wrong with packed data: a clause that ends "it is a gzip file, but <clause>"
        *why = QCoreApplication::translate("StateFormats",
                                           "its compressed data is cut off (it ends after %1 unpacked bytes)")
                   .arg(produced);
    else
        //: What is wrong with packed data: a clause that ends "it is a gzip file, but <clause>"; %1 = the
        //: decompressor's own message (English) or "zlib error <number>"
        *why = QCoreApplication::translate("StateFormats", "its compressed data is damaged (%1)")
                   .arg(z.msg ? QString::fromLatin1(z.msg) : zlibError(result));
    return std::nullopt;
}

QByteArray deflateAll(const QByteArray &text, Deflate kind, int level)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, windowBits(kind), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("deflateInit2 failed");
    QByteArray out(qsizetype(deflateBound(&z, uLong(text.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    const int result = deflate(&z, Z_FINISH);
    Q_ASSERT(result == Z_STREAM_END);
    Q_UNUSED(result);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

} // namespace StateFormats
