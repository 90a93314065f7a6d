#include "Snes9x.h"

#include "Bytes.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>

namespace StateFormats
{

namespace
{

const QByteArray Snes9xMagic = QByteArrayLiteral("#!s9xsnp:");

// The newest snapshot version of the states tested (RetroArch's Snes9x core of 2026-08
// writes 14). A newer one is read when its blocks run from the header to the end and hold
// one RAM block of the size of WRAM: Snes9x adds blocks and fields from version to
// version, and never moved WRAM out of that block.
constexpr int Snes9xNewestTested = 14;
// The stream: "#!s9xsnp:NNNN\n" (14 bytes), then blocks "NAM:LLLLLL:" + data; a block of a
// million bytes or more has "------" and its length in bytes 6 to 9, big-endian.
constexpr qint64 Snes9xHeaderLength = 14;
constexpr qint64 Snes9xBlockHeaderLength = 11;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool recogniseSnes9x(const QByteArray &stream, qint64 begin, qint64 end)
{
    return startsWith(stream, begin, end, Snes9xMagic);
}

// Inside RetroArch, the core can be handed a buffer larger than its snapshot, so zeros
// may fill the rest. A Snes9x file has no such padding: zeros where a block should start
// are a file whose end was never written, as after a crash, and Snes9x itself finds no
// block header in them.
std::optional<Found> findInSnes9x(const QByteArray &stream, qint64 begin, qint64 end, Place place,
                                  Problem *problem)
{
    const bool zerosMayFollow = place == RetroArchCore;
    if (end - begin < Snes9xHeaderLength)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate("StateFormats",
                                                    "it is a Snes9x state, but it is cut off in its header"));
    const QByteArray digits = stream.mid(begin + Snes9xMagic.size(), 4);
    if (!std::all_of(digits.begin(), digits.end(), isDigit) || stream[begin + Snes9xHeaderLength - 1] != '\n')
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats", "it is a Snes9x state, but its version reads \"%1\"")
                                     .arg(shown(digits)));
    const int version = digits.toInt();
    if (version < 1)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unknownLayout(problem, QCoreApplication::translate(
                                          "StateFormats", "it is a Snes9x state of version %1, which no "
                                                          "Snes9x writes")
                                          .arg(version));
    qint64 wram = -1;
    qint64 ram = -1;
    for (qint64 at = begin + Snes9xHeaderLength; at < end;) {
        if (std::all_of(stream.constData() + at, stream.constData() + end, [](char c) { return c == 0; })) {
            if (zerosMayFollow)
                break;
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(
                problem, QCoreApplication::translate(
                             "StateFormats",
                             "it is a Snes9x state, but its last %1 bytes, from byte %2 where a block should "
                             "start, are all zeros")
                             .arg(end - at)
                             .arg(at - begin));
        }
        if (end - at < Snes9xBlockHeaderLength)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats",
                                         "it is a Snes9x state, but it ends inside a block header at byte %1")
                                         .arg(at - begin));
        const QByteArray header = stream.mid(at, Snes9xBlockHeaderLength);
        const QByteArray name = header.left(3);
        const bool nameOk = std::all_of(name.begin(), name.end(), [](char c) {
            return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        });
        qint64 length = -1;
        if (nameOk && header[3] == ':' && header[10] == ':') {
            const QByteArray text = header.mid(4, 6);
            if (std::all_of(text.begin(), text.end(), isDigit))
                length = text.toLongLong();
            else if (header[4] == '-' && header[5] == '-')
                length =
                    qint64(qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(header.constData() + 6)));
        }
        if (length <= 0)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(
                problem, QCoreApplication::translate(
                             "StateFormats",
                             "it is a Snes9x state, but it holds no valid block header at byte %1 (\"%2\")")
                             .arg(at - begin)
                             .arg(shown(header)));
        if (length > end - at - Snes9xBlockHeaderLength)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(
                problem,
                QCoreApplication::translate(
                    "StateFormats",
                    "it is a Snes9x state, but its block %1 gives its length as %2 bytes, and %3 follow")
                    .arg(shown(name))
                    .arg(length)
                    .arg(end - at - Snes9xBlockHeaderLength));
        if (name == "RAM") {
            if (ram >= 0)
                //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
                //: <clause>."
                return unknownLayout(problem, QCoreApplication::translate(
                                                  "StateFormats",
                                                  "it is a Snes9x state, but it holds two RAM blocks, so "
                                                  "where its work RAM lies cannot be known for sure"));
            ram = length;
            wram = at + Snes9xBlockHeaderLength;
        }
        at += Snes9xBlockHeaderLength + length;
    }
    if (ram < 0)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats", "it is a Snes9x state, but it has no RAM block"));
    if (ram != WramSize)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unknownLayout(problem, QCoreApplication::translate(
                                          "StateFormats", "it is a Snes9x state, but its RAM block holds "
                                                          "%1 bytes, not the %2 of the console's work RAM")
                                          .arg(ram)
                                          .arg(WramSize));
    Found found{wram, QString(), std::nullopt};
    if (version > Snes9xNewestTested)
        found.untested = untestedVersion(
            //: A version in a save state format's name ("Snes9x state, version 14 (newer than those
            //: tested)"); %1 = a number
            QCoreApplication::translate("StateFormats", "version %1").arg(version),
            //: Starts the format label's tooltip "%1 is newer than the versions this program was tested
            //: with"; %1 = a number
            QCoreApplication::translate("StateFormats", "Snes9x snapshot version %1").arg(version),
            QStringLiteral("1–%1").arg(Snes9xNewestTested), true);
    return found;
}

} // namespace StateFormats
