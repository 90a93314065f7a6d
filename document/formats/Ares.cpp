#include "Ares.h"

#include "Bsnes.h"
#include "Bytes.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace StateFormats
{

namespace
{

constexpr qint64 SynchronizedAt = 4;
constexpr qint64 VersionAt = 5;
constexpr qint64 VersionLength = 16;
constexpr qint64 PpuModeAt = 533; // the "v131" form's
// After the cartridge's RAM: the 65816's registers (48 bytes), the processor thread's
// frequency (u64) and the rest of its clocks and counters (42), then WRAM.
constexpr qint64 FrequencyAfterCartridgeRam = 48;
constexpr qint64 WramAfterCartridgeRam = 98;
// ares stores the processor's frequency rounded to whole hertz: NTSC, PAL.
constexpr std::array<quint64, 2> Frequencies{21477273, 21281370};
// Cartridges have up to 512 KiB of RAM.
constexpr int LargestCartridgeRamShift = 9;

// The layouts of the version texts whose states ares made here: where the cartridge's RAM
// starts, and the length from the end of WRAM to the end of the state for a cartridge
// without an extra chip, which depends on the PPU.
struct Layout {
    const char *version;
    bool ppuModeByte;
    quint8 accuratePpu;
    qint64 cartridgeRamAt;
    qint64 afterWram;
};
constexpr std::array<Layout, 3> Layouts{{
    {"125", false, 0, 553, 134225},
    {"v131", true, 0, 554, 134225},
    {"v131", true, 1, 554, 139633},
}};

// Which ares releases write which version text into their SNES states, from ares's public
// source, so that a refusal can name the release. Only "125" and "v131" are read.
struct Release {
    const char *version;
    const char *releases;
};
constexpr std::array<Release, 11> Releases{{
    {"123.1", "v124"},
    {"125", "v125 to v126"},
    {"127", "v127"},
    {"128", "v128"},
    {"129", "v129"},
    {"130", "v130 to v130.1"},
    {"131", "v131"},
    {"v131", "v132 to v143"},
    {"v143.1", "v144"},
    {"v144", "v145 to v147"},
    {"v146", "v148"},
}};

// The version text: printable characters, then zeros to the end of its field.
std::optional<QByteArray> versionText(const QByteArray &stream, qint64 begin)
{
    const QByteArray field = stream.mid(begin + VersionAt, VersionLength);
    const qsizetype length = field.indexOf('\0');
    if (length <= 0)
        return std::nullopt;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto c = uchar(field[i]);
        if (i < length ? (c < 0x20 || c >= 0x7F) : c != 0)
            return std::nullopt;
    }
    return field.left(length);
}

QString releasesOf(const QByteArray &version)
{
    for (const Release &release : Releases) {
        if (version == release.version)
            return QLatin1StringView(release.releases);
    }
    return {};
}

} // namespace

// A bsnes v115 blob holds its length in bytes 4 to 7 and its version text from byte 8, so
// its bytes 5 to 20 are never text followed by zeros alone.
bool recogniseAres(const QByteArray &stream, qint64 begin, qint64 end)
{
    return startsWith(stream, begin, end, BsnesSignature) && end - begin >= VersionAt + VersionLength &&
           (stream[begin + SynchronizedAt] == 0 || stream[begin + SynchronizedAt] == 1) &&
           versionText(stream, begin).has_value();
}

std::optional<Found> findInAres(const QByteArray &stream, qint64 begin, qint64 end, Place, Problem *problem)
{
    const QByteArray version = *versionText(stream, begin);
    const auto sameVersion = [&](const Layout &layout) { return version == layout.version; };
    if (std::none_of(Layouts.begin(), Layouts.end(), sameVersion)) {
        const QString releases = releasesOf(version);
        if (releases.isEmpty())
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
            //: %1 = the version text the state holds
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats",
                                         "it is an ares state with the version text \"%1\", which this "
                                         "program does not know (it reads the version texts \"125\" of ares "
                                         "v125 to v126 and \"v131\" of ares v132 to v143)")
                                         .arg(shown(version)));
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = the version text the state holds, %2 = the ares releases that write it ("v145 to v147")
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is an ares state with the version text \"%1\", which ares %2 "
                                     "writes, and this program does not read it yet (it reads the version "
                                     "texts \"125\" of ares v125 to v126 and \"v131\" of ares v132 to v143)")
                                     .arg(shown(version), releases));
    }
    if (stream[begin + SynchronizedAt] != 1)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats",
                            "it is an ares state, but it was not saved at a point where the console can "
                            "resume (its byte 4 is 0, as for rewinding), so where its work RAM lies cannot "
                            "be known for sure"));
    const qint64 length = end - begin;
    const Layout *first = std::find_if(Layouts.begin(), Layouts.end(), sameVersion);
    quint8 accuratePpu = 0;
    if (first->ppuModeByte) {
        if (length <= PpuModeAt)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(
                problem, QCoreApplication::translate("StateFormats",
                                                     "it is an ares state, but it is cut off in its header"));
        accuratePpu = uchar(stream[begin + PpuModeAt]);
        if (accuratePpu > 1)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(problem,
                            QCoreApplication::translate(
                                "StateFormats", "it is an ares state, but its PPU mode reads %1, not 0 or 1")
                                .arg(accuratePpu));
    }
    const auto layout = std::find_if(Layouts.begin(), Layouts.end(), [&](const Layout &candidate) {
        return sameVersion(candidate) && candidate.accuratePpu == accuratePpu;
    });
    if (layout == Layouts.end())
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = the version text
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is an ares state of the version text \"%1\" made with the accurate "
                                     "PPU, and this program knows that version's states of the fast PPU only")
                                     .arg(shown(version)));

    // The cartridge's RAM is the one part before WRAM whose length differs from game to
    // game; it is what the layout's fixed parts leave of the state. The lengths after WRAM
    // of the two PPUs differ by no cartridge RAM size, so the PPU mode cannot be mistaken.
    const qint64 cartridgeRam =
        length - layout->cartridgeRamAt - WramAfterCartridgeRam - WramSize - layout->afterWram;
    if (!isCartridgeRamSize(cartridgeRam, LargestCartridgeRamShift))
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats",
                            "it is an ares state, but its length (%1 bytes) leaves no cartridge RAM size a "
                            "cartridge has, so where its work RAM lies cannot be known for sure (a cartridge "
                            "with an extra chip, or a build of ares this program does not know?)")
                            .arg(length));
    // A second check, independent of the length: the processor's frequency after its
    // registers.
    const qint64 frequencyAt = begin + layout->cartridgeRamAt + cartridgeRam + FrequencyAfterCartridgeRam;
    const quint64 frequency = u64le(stream, frequencyAt);
    if (std::find(Frequencies.begin(), Frequencies.end(), frequency) == Frequencies.end())
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is an ares state, but where its length puts the processor's "
                                     "frequency (after %1 bytes of cartridge RAM) it holds %2, so where its "
                                     "work RAM lies cannot be known for sure")
                                     .arg(cartridgeRam)
                                     .arg(frequency));
    return Found{begin + layout->cartridgeRamAt + cartridgeRam + WramAfterCartridgeRam, {}};
}

} // namespace StateFormats
