#include "BsnesProgram.h"

#include "Bytes.h"

#include <QCoreApplication>

#include <algorithm>

namespace StateFormats
{

namespace
{

constexpr quint32 Magic = 0x5A220000;
constexpr qint64 MagicLength = 4;
constexpr qint64 PackedLengthAt = 4;
constexpr qint64 HeaderLength = 12;
// The packed blob starts with its unpacked size.
constexpr qint64 UnpackedSizeLength = 8;
// A control byte below RunFlag: that many bytes plus one follow as they are; from RunFlag
// up: one byte follows, repeated (c & 127) + ShortestRun times. bsnes packs a run of at
// least ShortestRun bytes as a run, and at most LongestLiteral bytes in one packet.
constexpr uchar RunFlag = 0x80;
constexpr qint64 ShortestRun = 4;
constexpr qint64 LongestRun = 127 + ShortestRun;
constexpr qint64 LongestLiteral = 128;

QString cutOffHeader(qint64 size)
{
    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
    //: %1 = a number of bytes
    return QCoreApplication::translate(
               "StateFormats",
               "it is a state of the bsnes program, but it is cut off in its header (it holds %1 of its "
               "12 bytes)")
        .arg(size);
}

QString endsEarly(qint64 unpacked, qint64 size)
{
    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
    //: %1 and %2 = numbers of bytes
    return QCoreApplication::translate("StateFormats",
                                       "it is a state of the bsnes program, but its packed state ends after "
                                       "%1 of the %2 bytes it unpacks to")
        .arg(unpacked)
        .arg(size);
}

// bsnes's packer, byte for byte: at each place, a run of ShortestRun or more equal bytes
// becomes one run packet; other bytes gather into literal packets of up to
// LongestLiteral.
QByteArray packRunLength(const QByteArray &blob)
{
    const qint64 size = blob.size();
    const char *bytes = blob.constData();
    QByteArray packed;
    packed.reserve(size / 2 + UnpackedSizeLength);
    for (qint64 i = 0; i < UnpackedSizeLength; ++i)
        packed.append(char(quint64(size) >> (8 * i)));
    qint64 base = 0;    // the first byte not packed yet
    qint64 pending = 0; // bytes from base on that the next literal packet holds
    const auto flushLiterals = [&] {
        packed.append(char(pending - 1));
        packed.append(bytes + base, pending);
        base += pending;
        pending = 0;
    };
    while (base + pending < size) {
        const qint64 at = base + pending;
        qint64 same = 1;
        while (at + same < size && bytes[at + same] == bytes[at] && same < LongestRun)
            ++same;
        if (same < ShortestRun) {
            if (++pending == LongestLiteral)
                flushLiterals();
        } else {
            if (pending > 0)
                flushLiterals();
            packed.append(char(RunFlag | (same - ShortestRun)));
            packed.append(bytes[base]);
            base += same;
        }
    }
    if (pending > 0)
        flushLiterals();
    return packed;
}

} // namespace

bool isBsnesProgramState(const QByteArray &file)
{
    return file.size() >= MagicLength && u32le(file, 0) == Magic;
}

// The packets must fill the blob exactly and end where A says: bsnes writes them so, and a
// file whose preview does not start at 12 + A could not be written back as it was.
std::optional<DecodedState> unpackBsnesProgramState(const QByteArray &file, Problem *problem)
{
    const qint64 size = file.size();
    if (size < HeaderLength)
        return unusable(problem, cutOffHeader(size));
    const qint64 packedLength = u32le(file, PackedLengthAt);
    const qint64 packedEnd = HeaderLength + packedLength;
    if (packedEnd > size)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 and %2 = numbers of bytes
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is a state of the bsnes program, but its header gives its packed "
                                     "state's length as %1 bytes, and %2 follow")
                                     .arg(packedLength)
                                     .arg(size - HeaderLength));
    if (packedLength < UnpackedSizeLength)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = a number of bytes
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is a state of the bsnes program, but its header gives its packed "
                                     "state's length as %1 bytes, too few to give even its unpacked size")
                                     .arg(packedLength));
    const quint64 unpacked = u64le(file, HeaderLength);
    if (unpacked > quint64(MaximumStreamSize))
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 and %2 = numbers of bytes
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is a state of the bsnes program, but it says it unpacks to %1 "
                                     "bytes, more than the %2 of any state this program reads")
                                     .arg(unpacked)
                                     .arg(MaximumStreamSize));
    const qint64 blobSize = qint64(unpacked);

    // The blob grows as it is unpacked: a short file that claims a large size costs no
    // more than its packets can give.
    QByteArray blob;
    blob.reserve(std::min(blobSize, (packedLength - UnpackedSizeLength) / 2 * LongestRun + LongestLiteral));
    const char *in = file.constData();
    qint64 at = HeaderLength + UnpackedSizeLength;
    while (blob.size() < blobSize) {
        const qint64 written = blob.size();
        if (at >= packedEnd)
            return unusable(problem, endsEarly(written, blobSize));
        const qint64 packetAt = at;
        const auto control = uchar(in[at++]);
        const bool run = control >= RunFlag;
        const qint64 count = run ? (control & ~RunFlag) + ShortestRun : control + 1;
        if (written + count > blobSize)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
            //: <clause>."; %1 = a byte's place in the file, %2 = a number of bytes
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats",
                                         "it is a state of the bsnes program, but its packet at byte %1 "
                                         "runs past the %2 bytes its state unpacks to")
                                         .arg(packetAt)
                                         .arg(blobSize));
        const qint64 needs = run ? 1 : count;
        if (packedEnd - at < needs)
            return unusable(problem, endsEarly(written, blobSize));
        if (run)
            blob.append(count, in[at]);
        else
            blob.append(in + at, count);
        at += needs;
    }
    if (at != packedEnd)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 and %2 = numbers of bytes
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is a state of the bsnes program, but its packets end after %1 of "
                                     "the %2 bytes its header gives them")
                                     .arg(at - HeaderLength)
                                     .arg(packedLength));

    DecodedState state;
    state.container = Container::BsnesProgram;
    state.stream = std::move(blob);
    state.bsnesHeader = file.left(HeaderLength);
    state.bsnesPreview = file.mid(packedEnd);
    return state;
}

QByteArray packBsnesProgramState(const DecodedState &state)
{
    const QByteArray packed = packRunLength(state.stream);
    QByteArray file = state.bsnesHeader.left(PackedLengthAt);
    putU32le(file, quint32(packed.size()));
    file += state.bsnesHeader.mid(PackedLengthAt + 4);
    return file + packed + state.bsnesPreview;
}

} // namespace StateFormats
