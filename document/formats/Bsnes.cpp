#include "Bsnes.h"

#include "Bytes.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace StateFormats
{

const QByteArray BsnesSignature = QByteArrayLiteral("BST1");

namespace
{

// The blob: signature, its own length (u32), the serializer's version (16 bytes of text
// padded with zeros), a description (512), whether the processors were stopped at a
// point they can resume from (1: every saved state), the PPU mode (1 fast, 0 accurate),
// the random generator (20), then the cartridge's RAM.
constexpr qint64 LengthAt = 4;
constexpr qint64 VersionAt = 8;
constexpr qint64 VersionLength = 16;
constexpr qint64 SynchronizedAt = 536;
constexpr qint64 FastPpuAt = 537;
constexpr qint64 CartridgeRamAt = 558;
// After the cartridge's RAM: the 65816's registers (48 bytes), the CPU thread's clock
// rate (u32) and clock (8), the PPU's counters (26), then WRAM.
constexpr qint64 ClockRateAfterCartridgeRam = 48;
constexpr qint64 WramAfterCartridgeRam = 86;
static_assert(BsnesShortestBlob == CartridgeRamAt + WramAfterCartridgeRam + WramSize);
// The CPU's clock rate, NTSC and PAL.
constexpr std::array<quint32, 2> ClockRates{21477272, 21281370};
// bsnes v115 loads no state saved with a cartridge RAM size other than the cartridge's;
// cartridges have up to 512 KiB.
constexpr int LargestCartridgeRamShift = 9;

// Each build's length from the end of WRAM to the end of the blob, for a cartridge
// without an extra chip; it depends on the PPU mode. bsnes built from 2021-04-06 to
// 2025-07-05 kept the version "115" but saves two bytes fewer.
struct Build {
    const char *version;
    quint8 fastPpu;
    qint64 afterWram;
    const char *name;
};
constexpr std::array<Build, 8> Builds{{
    {"115", 1, 150513, "bsnes v115"},
    {"115", 0, 155894, "bsnes v115"},
    {"115", 1, 150511, "bsnes v115"},
    {"115", 0, 155892, "bsnes v115"},
    {"115.1", 1, 150515, "bsnes v115.1"},
    {"115.1", 0, 155896, "bsnes v115.1"},
    {"114.2", 1, 216049, "bsnes-hd"},
    {"114.2", 0, 155894, "bsnes-hd"},
}};

QString knownVersions()
{
    QStringList versions;
    for (const Build &build : Builds) {
        const QString version = QLatin1StringView(build.version);
        if (!versions.contains(version))
            versions << version;
    }
    return versions.join(QStringLiteral(", "));
}

// Whether the version ("116", "115.2") is a number above every version tested.
bool isNewerVersion(const QByteArray &version)
{
    const std::optional<std::vector<int>> parsed = dottedNumber(version);
    return parsed && std::all_of(Builds.begin(), Builds.end(), [&](const Build &build) {
               return *parsed > *dottedNumber(QByteArray(build.version));
           });
}

} // namespace

bool isCartridgeRamSize(qint64 bytes, int largestShift)
{
    if (bytes == 0)
        return true;
    for (int shift = 0; shift <= largestShift; ++shift) {
        if (bytes == qint64(1024) << shift)
            return true;
    }
    return false;
}

bool recogniseBsnes(const QByteArray &stream, qint64 begin, qint64 end)
{
    return startsWith(stream, begin, end, BsnesSignature);
}

std::optional<Found> findInBsnes(const QByteArray &stream, qint64 begin, qint64 end, Place, Problem *problem)
{
    const qint64 length = end - begin;
    if (length < VersionAt + VersionLength)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats", "it is a bsnes state, but it is cut off in its header"));
    // bsnes-mercury has its version number here, bsnes v115 the blob's length.
    const quint32 lengthField = u32le(stream, begin + LengthAt);
    if (lengthField != length)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it starts as a bsnes state does, but neither as one of bsnes-mercury "
                                     "(its version, 27, in bytes 4 to 7) nor as one of bsnes v115 (its "
                                     "length there: bytes 4 to 7 give %1, and it holds %2 bytes)")
                                     .arg(lengthField)
                                     .arg(length));
    // The version is compared whole: the text, then zeros to the end of its field.
    const QByteArray versionField = stream.mid(begin + VersionAt, VersionLength);
    const QByteArray version = versionField.left(versionField.indexOf('\0'));
    const bool padded =
        versionField.indexOf('\0') >= 0 && versionField.count('\0') == VersionLength - version.size();
    const auto sameVersion = [&](const Build &build) { return padded && version == build.version; };
    const bool tested = std::any_of(Builds.begin(), Builds.end(), sameVersion);
    const bool newer = !tested && padded && isNewerVersion(version);
    if (!tested && !newer)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unknownLayout(problem, QCoreApplication::translate(
                                          "StateFormats",
                                          "it is a bsnes state of version \"%1\", which this program does "
                                          "not know (it knows %2)")
                                          .arg(shown(padded ? version : versionField), knownVersions()));
    // A version newer than those tested is read as the build of a tested version whose
    // length after WRAM it has, when the processor's clock rate is where that puts it.
    const auto candidate = [&](const Build &build) { return newer || sameVersion(build); };
    if (length < BsnesShortestBlob)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem,
            QCoreApplication::translate(
                "StateFormats", "it is a bsnes state, but it is cut off before the end of its work RAM"));
    if (stream[begin + SynchronizedAt] != 1)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem,
            QCoreApplication::translate(
                "StateFormats",
                "it is a bsnes state, but it was not saved at a point where the console can resume (as "
                "for rewinding), so where its work RAM lies cannot be known "
                "for sure"));
    const uchar fastPpu = uchar(stream[begin + FastPpuAt]);
    if (fastPpu > 1)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem, QCoreApplication::translate("StateFormats",
                                                 "it is a bsnes state, but its PPU mode reads %1, not 0 or 1")
                         .arg(fastPpu));

    // The cartridge's RAM is the one part before WRAM whose length differs from game to
    // game; it is what the build's fixed parts leave of the blob.
    const Build *match = nullptr;
    qint64 cartridgeRam = -1;
    int matches = 0;
    for (const Build &build : Builds) {
        if (!candidate(build) || build.fastPpu != fastPpu)
            continue;
        const qint64 left = length - BsnesShortestBlob - build.afterWram;
        if (isCartridgeRamSize(left, LargestCartridgeRamShift) && left != cartridgeRam) {
            match = &build;
            cartridgeRam = left;
            ++matches;
        }
    }
    // A newer version's refusal names it.
    const auto refuseNewer = [&](const QString &why) {
        //: Names the state in "%1, which this program was not tested with; ..."; %1 = the version
        return untestedLayoutUnknown(
            problem,
            QCoreApplication::translate("StateFormats", "it is a bsnes state of version \"%1\"")
                .arg(shown(version)),
            why);
    };
    if (matches == 0) {
        if (newer)
            //: Why a state's layout is not the one known: a clause; %1 = a number of bytes
            return refuseNewer(
                QCoreApplication::translate(
                    "StateFormats", "its length (%1 bytes) leaves no cartridge RAM size a cartridge has")
                    .arg(length));
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats",
                            "it is a bsnes state, but its length (%1 bytes) leaves no cartridge RAM size a "
                            "cartridge has, so where its work RAM lies cannot be known for sure (a cartridge "
                            "with an extra chip, or a build of bsnes this program does not know?)")
                            .arg(length));
    }
    if (matches > 1) {
        if (newer)
            //: Why a state's layout is not the one known: a clause; %1 = a number of bytes
            return refuseNewer(QCoreApplication::translate("StateFormats",
                                                           "its length (%1 bytes) leaves more than "
                                                           "one cartridge RAM size a cartridge has")
                                   .arg(length));
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem, QCoreApplication::translate(
                         "StateFormats",
                         "it is a bsnes state, but its length (%1 bytes) leaves more than one cartridge RAM "
                         "size a cartridge has, so where its work RAM lies cannot be known for sure (a "
                         "cartridge with an extra chip, or a build of bsnes this program does not know?)")
                         .arg(length));
    }
    // A second check, independent of the length: right after the cartridge's RAM and the
    // 65816's registers comes the processor's clock rate.
    const quint32 clockRate =
        u32le(stream, begin + CartridgeRamAt + cartridgeRam + ClockRateAfterCartridgeRam);
    if (std::find(ClockRates.begin(), ClockRates.end(), clockRate) == ClockRates.end()) {
        if (newer)
            //: Why a state's layout is not the one known: a clause; %1 = a number of bytes, %2 =
            //: a number
            return refuseNewer(QCoreApplication::translate("StateFormats",
                                                           "where its length puts the processor's clock rate "
                                                           "(after %1 bytes of cartridge RAM) it holds %2")
                                   .arg(cartridgeRam)
                                   .arg(clockRate));
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem,
            QCoreApplication::translate(
                "StateFormats",
                "it is a bsnes state, but where its length puts the processor's clock rate (after %1 "
                "bytes of cartridge RAM) it holds %2, so where its work RAM "
                "lies cannot be known for sure")
                .arg(cartridgeRam)
                .arg(clockRate));
    }
    Found found{begin + CartridgeRamAt + cartridgeRam + WramAfterCartridgeRam, QLatin1StringView(match->name),
                std::nullopt};
    if (newer) {
        found.detail = QStringLiteral("bsnes");
        found.untested = untestedVersion(
            //: A version in a save state format's name ("RetroArch state (bsnes core), serializer version
            //: 116 (newer than those tested)"); %1 = the version
            QCoreApplication::translate("StateFormats", "serializer version %1").arg(shown(version)),
            //: Starts the format label's tooltip "%1 is newer than the versions this program was tested
            //: with"; %1 = the version
            QCoreApplication::translate("StateFormats", "The bsnes serializer version %1")
                .arg(shown(version)),
            knownVersions(), true);
    }
    return found;
}

} // namespace StateFormats
