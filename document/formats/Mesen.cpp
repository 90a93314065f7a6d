#include "Mesen.h"

#include "Bytes.h"
#include "Zlib.h"

#include <QCoreApplication>

#include <array>

namespace StateFormats
{

namespace
{

const QByteArray MesenMagic = QByteArrayLiteral("MSS");
constexpr qint64 EmulatorVersionAt = 3;
constexpr qint64 FormatVersionAt = 7;
constexpr quint32 OldestFormatVersion = 3;
constexpr quint32 NewestFormatVersion = 4; // of the states tested
// A larger number in that field is no Mesen state's.
constexpr quint32 LargestFormatVersion = 255;
// Format version 3 has a 40-byte field after the format version.
constexpr qint64 FormatThreeField = 40;
constexpr quint32 SuperNes = 0;
// The releases whose states were tested: from 2.0.0 to 2.1.1 Mesen's source writes the
// same header and the same records, and states of 2.1.1 were run. A later release or file
// format is read as 2.1.1's when its header walks to a body whose sizes and zlib check
// hold, and whose records add up and hold the work RAM once.
constexpr quint32 OldestRelease = 0x020000;
constexpr quint32 NewestRelease = 0x020101;
// Preview: unpacked size, width, height, scale, then P.
constexpr qint64 PreviewFields = 16;
constexpr quint8 BodyStored = 0;
constexpr quint8 BodyPacked = 1;
const QByteArray WorkRamKey = QByteArrayLiteral("memoryManager.workRam");
// A record's key is short text; a longer run without a zero byte is no record.
constexpr qint64 LongestKey = 256;

QString release(quint32 version)
{
    return QStringLiteral("%1.%2.%3").arg(version >> 16).arg((version >> 8) & 0xFF).arg(version & 0xFF);
}

std::nullopt_t cutOff(Problem *problem)
{
    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
    return unusable(problem, QCoreApplication::translate(
                                 "StateFormats", "it is a Mesen 2 state, but it is cut off in its header"));
}

// The level that zlib's header names: 0 fastest (Mesen's own), 1 fast, 2 default, 3 best.
int zlibLevel(const QByteArray &packed)
{
    constexpr std::array<int, 4> Levels{1, 5, 6, 9};
    return packed.size() >= 2 ? Levels[uchar(packed[1]) >> 6] : 1;
}

} // namespace

bool isMesen(const QByteArray &file)
{
    if (!file.startsWith(MesenMagic) || file.size() < FormatVersionAt + 4)
        return false;
    const quint32 formatVersion = u32le(file, FormatVersionAt);
    return formatVersion >= OldestFormatVersion && formatVersion <= LargestFormatVersion;
}

// The header is walked field by field: the preview's and the name's lengths move the body.
std::optional<DecodedState> unpackMesen(const QByteArray &file, Problem *problem)
{
    const qint64 size = file.size();
    const quint32 emulatorVersion = u32le(file, EmulatorVersionAt);
    if (emulatorVersion < OldestRelease)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = the emulator's version ("0.4.0")
        return unknownLayout(problem, QCoreApplication::translate(
                                          "StateFormats",
                                          "it is a state of Mesen %1, whose layout this program does not "
                                          "know (it reads those of Mesen 2.0.0 and later)")
                                          .arg(release(emulatorVersion)));
    const quint32 formatVersion = u32le(file, FormatVersionAt);
    qint64 at = FormatVersionAt + 4;
    if (formatVersion == 3)
        at += FormatThreeField;
    if (size < at + 4 + PreviewFields + 4)
        return cutOff(problem);
    const quint32 console = u32le(file, at);
    if (console != SuperNes)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = a number
        return unknownLayout(problem,
                             QCoreApplication::translate(
                                 "StateFormats",
                                 "it is a Mesen 2 state of another console than the Super NES (console "
                                 "type %1)")
                                 .arg(console));
    at += 4 + PreviewFields;
    at += 4 + qint64(u32le(file, at)); // the preview
    if (size < at + 4)
        return cutOff(problem);
    at += 4 + qint64(u32le(file, at)); // the ROM's name
    if (size < at + 1)
        return cutOff(problem);
    const quint8 flag = quint8(file[at]);
    const qint64 flagAt = at;
    at += 1;

    DecodedState state;
    state.container = Container::Mesen;
    state.mesenHeader = file.left(flagAt + 1);
    if (emulatorVersion > NewestRelease || formatVersion > NewestFormatVersion) {
        const QString version =
            formatVersion > NewestFormatVersion
                //: A version in a save state format's name ("Mesen 2 state, version 2.2.0, file format 5
                //: (newer than those tested)"); %1 = the release ("2.2.0"), %2 = a number
                ? QCoreApplication::translate("StateFormats", "version %1, file format %2")
                      .arg(release(emulatorVersion))
                      .arg(formatVersion)
                : QCoreApplication::translate("StateFormats", "version %1").arg(release(emulatorVersion));
        state.untested.push_back(untestedVersion(
            version,
            //: Starts the format label's tooltip "%1 is newer than the versions this program was tested
            //: with"; %1 = the release ("2.2.0"), %2 = the file format's number
            QCoreApplication::translate("StateFormats", "Mesen %1 (file format %2)")
                .arg(release(emulatorVersion))
                .arg(formatVersion),
            QStringLiteral("%1–%2").arg(release(OldestRelease), release(NewestRelease)), true));
    }
    if (flag == BodyStored) {
        state.stream = file.mid(at);
        return state;
    }
    if (flag != BodyPacked)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is a Mesen 2 state, but the byte that says whether its body is "
                                     "packed reads %1, not 0 or 1")
                                     .arg(flag));
    if (size < at + 8)
        return cutOff(problem);
    const quint32 unpacked = u32le(file, at);
    const quint32 packed = u32le(file, at + 4);
    at += 8;
    if (packed != size - at)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is a Mesen 2 state, but its header gives its packed body's size as "
                                     "%1 bytes, and %2 follow")
                                     .arg(packed)
                                     .arg(size - at));
    qint64 used = 0;
    QString why;
    std::optional<QByteArray> body = inflateAll(file, at, Deflate::Zlib, MaximumStreamSize, &used, &why);
    if (!body)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = what is wrong with its packed data, a clause ("its compressed data is damaged (...)")
        return unusable(
            problem, QCoreApplication::translate("StateFormats", "it is a Mesen 2 state, but %1").arg(why));
    if (used != packed)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem,
            QCoreApplication::translate(
                "StateFormats", "it is a Mesen 2 state, but its packed body ends after %1 of its %2 bytes")
                .arg(used)
                .arg(packed));
    if (body->size() != unpacked)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats",
                            "it is a Mesen 2 state, but its header gives its body's unpacked size as "
                            "%1 bytes, and it unpacks to %2")
                            .arg(unpacked)
                            .arg(body->size()));
    state.stream = *std::move(body);
    state.zlibLevel = zlibLevel(file.mid(at, 2));
    return state;
}

QByteArray packMesen(const DecodedState &state)
{
    QByteArray file = state.mesenHeader;
    if (quint8(file.back()) == BodyStored)
        return file + state.stream;
    const QByteArray packed = deflateAll(state.stream, Deflate::Zlib, state.zlibLevel);
    putU32le(file, quint32(state.stream.size()));
    putU32le(file, quint32(packed.size()));
    return file + packed;
}

// The body starts with a record's key: text and a zero byte.
bool recogniseMesenBody(const QByteArray &stream, qint64 begin, qint64 end)
{
    for (qint64 at = begin; at < std::min(end, begin + LongestKey); ++at) {
        const auto c = uchar(stream[at]);
        if (c == 0)
            return at > begin;
        if (c < 0x20 || c >= 0x7F)
            return false;
    }
    return false;
}

// Walks every record, so that a body whose lengths do not add up is refused whole.
std::optional<Found> findInMesen(const QByteArray &stream, qint64 begin, qint64 end, Place, Problem *problem)
{
    qint64 wram = -1;
    qint64 at = begin;
    while (at < end) {
        const qsizetype zero = stream.indexOf('\0', at);
        if (zero < 0 || zero >= end || zero + 5 > end)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats", "it is a Mesen 2 state, but its body is cut off "
                                                         "in a record's name or size at byte %1")
                                         .arg(at - begin));
        const QByteArray key = stream.mid(at, zero - at);
        const qint64 valueSize = u32le(stream, zero + 1);
        const qint64 value = zero + 5;
        if (valueSize > end - value)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
            //: %1 = a record's name, %2 and %3 = numbers of bytes
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats",
                                         "it is a Mesen 2 state, but its record \"%1\" gives its size as %2 "
                                         "bytes, and %3 follow")
                                         .arg(shown(key))
                                         .arg(valueSize)
                                         .arg(end - value));
        if (key == WorkRamKey) {
            if (valueSize != WramSize)
                //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
                //: <clause>."; %1 = a number of bytes
                return unknownLayout(problem, QCoreApplication::translate(
                                                  "StateFormats",
                                                  "it is a Mesen 2 state, but its work RAM (the record "
                                                  "memoryManager.workRam) holds %1 bytes, not 131072")
                                                  .arg(valueSize));
            if (wram >= 0)
                //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
                //: <clause>."
                return unknownLayout(
                    problem,
                    QCoreApplication::translate(
                        "StateFormats",
                        "it is a Mesen 2 state, but it holds the record memoryManager.workRam twice"));
            wram = value;
        }
        at = value + valueSize;
    }
    if (wram < 0)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unknownLayout(
            problem, QCoreApplication::translate("StateFormats",
                                                 "it is a Mesen 2 state, but it has no work RAM (no record "
                                                 "memoryManager.workRam): a state of another console?"));
    return Found{wram, {}, std::nullopt};
}

} // namespace StateFormats
