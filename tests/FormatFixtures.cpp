/*
 * Builds emulator states in memory and packs or unpacks them. patternedWram() supplies the memory,
 * snes9xStream() or zsnesState() lays it out as a state, and retroArchState(), gzip() or rzip()
 * can wrap the bytes that result; committedState() reads a stored state from disk instead. The
 * fills are computed from position and seed, so each run makes the same bytes.
 */
#include "FormatFixtures.h"

#include "SaveStateFile.h"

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

QByteArray filler(qint64 length, int seed)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (qint64 i = 0; i < length; ++i)
        bytes[i] = char((i * 13 + seed + i / 509) & 0xFF);
    return bytes;
}

QByteArray snes9xBlock(const char *name, const QByteArray &data)
{
    QByteArray block(name);
    // Six digits hold at most 999999; 8192 bytes of SRA give "SRA:008192:".
    if (data.size() <= 999999) {
        block += ':' + QByteArray::number(data.size()).rightJustified(6, '0') + ':';
    } else {
        block += ":------:";
        uchar length[4];
        qToBigEndian(quint32(data.size()), length);
        // Index 6 assumes a three-letter name: it is the third of the six dashes, so two dashes
        // stay before the binary length. 1000000 is stored as 00 0F 42 40.
        for (int i = 0; i < 4; ++i)
            block[6 + i] = char(length[i]);
    }
    return block + data;
}

} // namespace

int pattern(qint64 address)
{
    return int((address * 37 + address / 251 + 11) & 0xFF);
}

QByteArray patternedWram()
{
    QByteArray wram = filler(128 * 1024, 0x5A);
    for (qint64 a = PatternFirst; a < PatternEnd; ++a)
        wram[a] = char(pattern(a));
    return wram;
}

QByteArray snes9xStream(const QByteArray &wram, int version)
{
    QByteArray stream = "#!s9xsnp:" + QByteArray::number(version).rightJustified(4, '0') + '\n';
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

QByteArray zsnesState(const QByteArray &wram)
{
    // The filler shrinks by the header's size, so that WRAM starts at offset 3091.
    QByteArray state = SaveStateFile::Header + filler(3091 - SaveStateFile::Header.size(), 7);
    return state + wram + filler(65536, 8);
}

QByteArray retroArchState(const QByteArray &coreState)
{
    QByteArray state("RASTATE\x01", 8);
    const auto block = [&](const char *tag, const QByteArray &data) {
        state += QByteArray(tag, 4);
        appendU32le(state, quint32(data.size()));
        state += data;
        // Pads the data to a multiple of 8: 13 bytes get 3 zeros, 16 get none. The size written
        // before the data leaves the padding out.
        state += QByteArray((8 - data.size() % 8) % 8, '\0');
    };
    block("MEM ", coreState);
    block("END ", {});
    return state;
}

QByteArray gzip(const QByteArray &stream)
{
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip wrapper. deflateBound() sizes the
    // buffer so that one Z_FINISH call can take the whole stream.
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

QByteArray rzip(const QByteArray &stream, quint32 chunkSize)
{
    QByteArray file("#RZIPv\x01#", 8);
    appendU32le(file, chunkSize);
    appendU32le(file, quint32(stream.size()));
    appendU32le(file, 0);
    // Equal chunks are packed once, so that a file of tiny chunks is quick to make.
    QHash<QByteArray, QByteArray> packedOf;
    // chunkSize is also the step, so it must not be 0. A stream of 300000 bytes in chunks of
    // 131072 gives two full ones and a last one of 37856.
    for (qint64 at = 0; at < stream.size(); at += chunkSize) {
        const QByteArray text = stream.mid(at, chunkSize);
        auto packed = packedOf.constFind(text);
        // qCompress() puts four bytes of length before the zlib data, which mid(4) drops.
        if (packed == packedOf.cend())
            packed = packedOf.insert(text, qCompress(text, 6).mid(4)); // zlib data
        appendU32le(file, quint32(packed->size()));
        file += *packed;
    }
    return file;
}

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
    // A damaged or cut-off stream, or one that unpacks to more than 64 MiB, does not reach
    // Z_STREAM_END and comes back empty.
    out.resize(result == Z_STREAM_END ? qsizetype(z.total_out) : 0);
    inflateEnd(&z);
    return out;
}

QByteArray committedState(const QString &name)
{
    QFile file(QStringLiteral(LUMENWARD_SOURCE_DIR "/tests/states/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

} // namespace FormatFixtures
