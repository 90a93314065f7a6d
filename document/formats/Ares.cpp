#include "Ares.h"

#include "Bsnes.h"
#include "Bytes.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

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

// The newest version text tested; a newer one is read as its layout when every check of
// that layout holds.
constexpr const char *NewestForm = "v131";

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

// The version texts from "v131" on are "v" and a release number ("v146", "v143.1"); the
// older ones are the number alone ("125").
std::optional<std::vector<int>> releaseNumber(const QByteArray &version)
{
    if (!version.startsWith('v'))
        return std::nullopt;
    return dottedNumber(version.mid(1));
}

// Whether the version text is of a release after the newest form tested.
bool isNewerForm(const QByteArray &version)
{
    const std::optional<std::vector<int>> number = releaseNumber(version);
    const std::optional<std::vector<int>> newest = releaseNumber(NewestForm);
    return number && *number > *newest;
}

QString testedVersions()
{
    QStringList texts;
    for (const Layout &layout : Layouts) {
        const QString text = QLatin1StringView(layout.version);
        if (!texts.contains(text))
            texts << text;
    }
    return texts.join(QStringLiteral(", "));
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
    const bool tested = std::any_of(Layouts.begin(), Layouts.end(), sameVersion);
    const bool newer = !tested && isNewerForm(version);
    const QString releases = releasesOf(version);
    if (!tested && !newer) {
        if (releases.isEmpty())
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
            //: %1 = the version text the state holds
            return unknownLayout(problem, QCoreApplication::translate(
                                              "StateFormats",
                                              "it is an ares state with the version text \"%1\", which this "
                                              "program does not know (it reads the version texts \"125\" of "
                                              "ares v125 to v126 and \"v131\" of ares v132 and later)")
                                              .arg(shown(version)));
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = the version text the state holds, %2 = the ares releases that write it ("v127")
        return unknownLayout(problem, QCoreApplication::translate(
                                          "StateFormats",
                                          "it is an ares state with the version text \"%1\", which ares %2 "
                                          "writes, and this program does not know its layout (it reads the "
                                          "version texts \"125\" of ares v125 to v126 and \"v131\" of ares "
                                          "v132 and later)")
                                          .arg(shown(version), releases));
    }
    // A version text newer than those tested is read as the newest layout, and only when
    // every check of that layout holds; otherwise the refusal names the version.
    const auto refuseNewer = [&](const QString &why) {
        QString state;
        if (releases.isEmpty()) {
            //: Names the state in "%1, newer than those this program was tested with; ..."; %1 = the
            //: version text
            state = QCoreApplication::translate("StateFormats", "it is an ares state with the version text \"%1\"")
                        .arg(shown(version));
        } else {
            //: Names the state in "%1, newer than those this program was tested with; ..."; %1 = the
            //: version text, %2 = the ares releases that write it ("v148")
            state = QCoreApplication::translate("StateFormats",
                                                "it is an ares state with the version text \"%1\", which ares "
                                                "%2 writes")
                        .arg(shown(version), releases);
        }
        return newerLayoutUnknown(problem, state, why);
    };
    const QByteArray form = tested ? version : QByteArray(NewestForm);
    const auto sameForm = [&](const Layout &layout) { return form == layout.version; };
    if (stream[begin + SynchronizedAt] != 1)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats",
                            "it is an ares state, but it was not saved at a point where the console can "
                            "resume (its byte 4 is 0, as for rewinding), so where its work RAM lies cannot "
                            "be known for sure"));
    const qint64 length = end - begin;
    const Layout *first = std::find_if(Layouts.begin(), Layouts.end(), sameForm);
    quint8 accuratePpu = 0;
    if (first->ppuModeByte) {
        if (length <= PpuModeAt)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(
                problem, QCoreApplication::translate("StateFormats",
                                                     "it is an ares state, but it is cut off in its header"));
        accuratePpu = uchar(stream[begin + PpuModeAt]);
        if (accuratePpu > 1) {
            if (newer)
                //: Why a newer ares state's layout is not the one known: a clause
                return refuseNewer(
                    QCoreApplication::translate("StateFormats", "its PPU mode reads %1, not 0 or 1").arg(accuratePpu));
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats", "it is an ares state, but its PPU mode reads %1, not 0 or 1")
                                         .arg(accuratePpu));
        }
    }
    const auto layout = std::find_if(Layouts.begin(), Layouts.end(), [&](const Layout &candidate) {
        return sameForm(candidate) && candidate.accuratePpu == accuratePpu;
    });
    if (layout == Layouts.end())
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>.";
        //: %1 = the version text
        return unknownLayout(problem, QCoreApplication::translate(
                                          "StateFormats",
                                          "it is an ares state of the version text \"%1\" made with the "
                                          "accurate PPU, and this program knows that version's states of the "
                                          "fast PPU only")
                                          .arg(shown(version)));

    // The cartridge's RAM is the one part before WRAM whose length differs from game to
    // game; it is what the layout's fixed parts leave of the state. The lengths after WRAM
    // of the two PPUs differ by no cartridge RAM size, so the PPU mode cannot be mistaken.
    const qint64 cartridgeRam =
        length - layout->cartridgeRamAt - WramAfterCartridgeRam - WramSize - layout->afterWram;
    if (!isCartridgeRamSize(cartridgeRam, LargestCartridgeRamShift)) {
        if (newer)
            //: Why a newer ares state's layout is not the one known: a clause; %1 = a number of bytes
            return refuseNewer(QCoreApplication::translate(
                                   "StateFormats", "its length (%1 bytes) leaves no cartridge RAM size a cartridge has")
                                   .arg(length));
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats",
                            "it is an ares state, but its length (%1 bytes) leaves no cartridge RAM size a "
                            "cartridge has, so where its work RAM lies cannot be known for sure (a cartridge "
                            "with an extra chip, or a build of ares this program does not know?)")
                            .arg(length));
    }
    // A second check, independent of the length: the processor's frequency after its
    // registers.
    const qint64 frequencyAt = begin + layout->cartridgeRamAt + cartridgeRam + FrequencyAfterCartridgeRam;
    const quint64 frequency = u64le(stream, frequencyAt);
    if (std::find(Frequencies.begin(), Frequencies.end(), frequency) == Frequencies.end()) {
        if (newer)
            //: Why a newer ares state's layout is not the one known: a clause; %1 = a number of bytes, %2 =
            //: a number
            return refuseNewer(QCoreApplication::translate(
                                   "StateFormats",
                                   "where its length puts the processor's frequency (after %1 bytes of cartridge "
                                   "RAM) it holds %2")
                                   .arg(cartridgeRam)
                                   .arg(frequency));
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is an ares state, but where its length puts the processor's "
                                     "frequency (after %1 bytes of cartridge RAM) it holds %2, so where its "
                                     "work RAM lies cannot be known for sure")
                                     .arg(cartridgeRam)
                                     .arg(frequency));
    }
    Found found{begin + layout->cartridgeRamAt + cartridgeRam + WramAfterCartridgeRam, {}, std::nullopt};
    if (newer) {
        const QString shownVersion = shown(version);
        found.untested = untestedVersion(
            //: A version in a save state format's name ("ares state, version text v146 (newer than those
            //: tested)"); %1 = the version text
            QCoreApplication::translate("StateFormats", "version text %1").arg(shownVersion),
            //: Starts the format label's tooltip "%1 is newer than the versions this program was tested
            //: with"; %1 = the version text
            QCoreApplication::translate("StateFormats", "The ares version text \"%1\"").arg(shownVersion),
            testedVersions(), true);
    }
    return found;
}

} // namespace StateFormats
