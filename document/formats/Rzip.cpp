#include "Rzip.h"

#include "Bytes.h"
#include "Zlib.h"

#include <QCoreApplication>

#include <algorithm>

namespace StateFormats
{

namespace
{

const QByteArray RzipMagic = QByteArrayLiteral("#RZIPv");
constexpr qint64 RzipHeaderLength = 20;

// RetroArch packs its RZIP files in chunks of 128 KiB and has never written another size.
// Another one is refused: with tiny chunks a file of a few megabytes would make the
// decoder start millions of zlib streams and keep as many pieces.
constexpr quint32 RzipChunkSize = 128 * 1024;
// The version (byte 6, between "#RZIPv" and "#") of every RZIP file tested.
constexpr int TestedVersion = 1;
// The zlib level RetroArch packs each chunk at.
constexpr int RzipLevel = 6;

} // namespace

bool isRzip(const QByteArray &file)
{
    return file.startsWith(RzipMagic);
}

std::optional<DecodedState> unpackRzip(const QByteArray &file, Problem *problem)
{
    if (file.size() < RzipHeaderLength)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats", "it is a compressed RetroArch state, but its header is cut off"));
    const int version = uchar(file[6]);
    if (version < TestedVersion || file[7] != '#')
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unknownLayout(problem,
                             QCoreApplication::translate(
                                 "StateFormats",
                                 "it is a compressed RetroArch state of version %1, which this program "
                                 "does not know")
                                 .arg(version));
    const quint32 chunkSize = u32le(file, 8);
    const quint64 total = u64le(file, 12);
    if (chunkSize != RzipChunkSize) {
        if (chunkSize == 1) {
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
            //: <clause>."; %1 = the chunk size RetroArch writes
            return unusable(problem,
                            QCoreApplication::translate(
                                "StateFormats",
                                "it is a compressed RetroArch state, but its chunk size is 1 byte, and "
                                "RetroArch writes chunks of %1 bytes")
                                .arg(RzipChunkSize));
        }
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = the file's chunk size, %2 = the chunk size RetroArch writes
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats",
                            "it is a compressed RetroArch state, but its chunk size is %1 bytes, and "
                            "RetroArch writes chunks of %2 bytes")
                            .arg(chunkSize)
                            .arg(RzipChunkSize));
    }
    if (total == 0 || total > quint64(MaximumStreamSize))
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats",
                            "it is a compressed RetroArch state, but its header gives its size as %1 bytes")
                            .arg(total));

    DecodedState state;
    state.container = Container::Rzip;
    state.rzipVersion = quint8(version);
    state.chunkSize = chunkSize;
    state.stream.reserve(qsizetype(total));
    qint64 at = RzipHeaderLength;
    while (quint64(state.stream.size()) < total) {
        const int number = int(state.chunks.size()) + 1;
        if (at == file.size())
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats", "it is a compressed RetroArch state, but it ends "
                                                         "after %1 of the %2 bytes its header gives")
                                         .arg(state.stream.size())
                                         .arg(total));
        if (file.size() - at < 4)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(problem,
                            QCoreApplication::translate(
                                "StateFormats", "it is a compressed RetroArch state, but chunk %1 is cut off")
                                .arg(number));
        const quint32 length = u32le(file, at);
        at += 4;
        if (length == 0 || length > file.size() - at)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats", "it is a compressed RetroArch state, but chunk %1 "
                                                         "gives its length as %2 bytes, and %3 follow")
                                         .arg(number)
                                         .arg(length)
                                         .arg(file.size() - at));
        const QByteArray chunk = file.mid(at, length);
        const qint64 expected = qint64(std::min<quint64>(chunkSize, total - quint64(state.stream.size())));
        qint64 used = 0;
        QString why;
        std::optional<QByteArray> text = inflateAll(chunk, 0, Deflate::Zlib, expected, &used, &why);
        if (!text)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
            //: %1 = a chunk's number, %2 = what is wrong with its packed data, a clause ("its compressed data
            //: is damaged (...)")
            return unusable(
                problem, QCoreApplication::translate("StateFormats",
                                                     "it is a compressed RetroArch state, but in chunk %1 %2")
                             .arg(number)
                             .arg(why));
        if (used != length)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats", "it is a compressed RetroArch state, but chunk %1 "
                                                         "gives its length as %2 bytes, and its data "
                                                         "ends after %3")
                                         .arg(number)
                                         .arg(length)
                                         .arg(used));
        if (text->size() != expected)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(
                problem, QCoreApplication::translate(
                             "StateFormats",
                             "it is a compressed RetroArch state, but chunk %1 unpacks to %2 bytes, not %3")
                             .arg(number)
                             .arg(text->size())
                             .arg(expected));
        state.stream += *text;
        state.chunks.push_back(chunk);
        state.chunkTexts.push_back(*std::move(text));
        at += length;
    }
    if (at != file.size())
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats", "it is a compressed RetroArch state, but %1 bytes "
                                                     "follow the last chunk of the %2 bytes its header "
                                                     "gives")
                                     .arg(file.size() - at)
                                     .arg(total));
    // Every chunk's length and unpacked size added up to the header's: a version of the
    // format this program was not tested with is read for its structure.
    if (version > TestedVersion)
        state.untested.push_back(untestedVersion(
            //: A version in a save state format's name ("RetroArch state (Snes9x core), compressed
            //: format version 2 (newer than those tested)"); %1 = a number
            QCoreApplication::translate("StateFormats", "compressed format version %1").arg(version),
            //: Starts the format label's tooltip "%1 is newer than the versions this program was tested
            //: with"; %1 = a number
            QCoreApplication::translate("StateFormats", "RetroArch's compressed format version %1")
                .arg(version),
            QString::number(TestedVersion), true));
    return state;
}

QByteArray packRzip(const DecodedState &state)
{
    QByteArray file = RzipMagic;
    file += char(state.rzipVersion);
    file += '#';
    putU32le(file, state.chunkSize);
    putU32le(file, quint32(quint64(state.stream.size()) & 0xFFFFFFFF));
    putU32le(file, quint32(quint64(state.stream.size()) >> 32));
    for (qint64 at = 0, i = 0; at < state.stream.size(); at += state.chunkSize, ++i) {
        const QByteArray text = state.stream.mid(at, state.chunkSize);
        const bool unchanged = size_t(i) < state.chunks.size() && state.chunkTexts[size_t(i)] == text;
        const QByteArray packed =
            unchanged ? state.chunks[size_t(i)] : deflateAll(text, Deflate::Zlib, RzipLevel);
        putU32le(file, quint32(packed.size()));
        file += packed;
    }
    return file;
}

} // namespace StateFormats
