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
constexpr std::array<Layout, 5> Layouts{{
    {"125", false, 0, 553, 134225},
    {"v131", true, 0, 554, 134225},
    {"v131", true, 1, 554, 139633},
    // Four bytes of the processor's joypad latches more after WRAM.
    {"v146", true, 0, 554, 134229},
    {"v146", true, 1, 554, 139637},
}};

// The version texts from this one on are "v" and a release number. One this program was
// not tested with is read as the tested layout of such a text whose every check holds:
// the PPU byte, the length that the cartridge RAM and the rest leave, and the processor's
// frequency where that length puts it.
constexpr const char *FirstNumberedForm = "v131";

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

// Whether the version text is of a release after the first numbered form; newest: after
// every text tested.
bool isLaterForm(const QByteArray &version, bool newest)
{
    const std::optional<std::vector<int>> number = releaseNumber(version);
    if (!number)
        return false;
    return std::all_of(Layouts.begin(), Layouts.end(), [&](const Layout &layout) {
        const std::optional<std::vector<int>> tested = releaseNumber(QByteArray(layout.version));
        const bool compared = tested && (newest || layout.version == QByteArrayView(FirstNumberedForm));
        return !compared || *number > *tested;
    });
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
    const bool tested = std::any_of(Layouts.begin(), Layouts.end(),
                                    [&](const Layout &layout) { return version == layout.version; });
    const bool untested = !tested && isLaterForm(version, false);
    const QString releases = releasesOf(version);
    if (!tested && !untested) {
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
    // A version text not tested is refused naming it when a check fails.
    const auto refuseUntested = [&](const QString &why) {
        QString state;
        if (releases.isEmpty()) {
            //: Names the state in "%1, which this program was not tested with; ..."; %1 = the version text
            state = QCoreApplication::translate("StateFormats",
                                                "it is an ares state with the version text \"%1\"")
                        .arg(shown(version));
        } else {
            //: Names the state in "%1, which this program was not tested with; ..."; %1 = the version
            //: text, %2 = the ares releases that write it ("v145 to v147")
            state = QCoreApplication::translate(
                        "StateFormats", "it is an ares state with the version text \"%1\", which ares "
                                        "%2 writes")
                        .arg(shown(version), releases);
        }
        return untestedLayoutUnknown(problem, state, why);
    };
    // The layouts the state may have: its version text's, or every numbered form's.
    const auto mayHave = [&](const Layout &layout) {
        return tested ? version == layout.version : layout.ppuModeByte;
    };
    if (stream[begin + SynchronizedAt] != 1)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats",
                            "it is an ares state, but it was not saved at a point where the console can "
                            "resume (its byte 4 is 0, as for rewinding), so where its work RAM lies cannot "
                            "be known for sure"));
    const qint64 length = end - begin;
    const Layout *first = std::find_if(Layouts.begin(), Layouts.end(), mayHave);
    quint8 accuratePpu = 0;
    if (first->ppuModeByte) {
        if (length <= PpuModeAt)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(
                problem, QCoreApplication::translate("StateFormats",
                                                     "it is an ares state, but it is cut off in its header"));
        accuratePpu = uchar(stream[begin + PpuModeAt]);
        if (accuratePpu > 1) {
            if (untested)
                //: Why a state's layout is not the one known: a clause
                return refuseUntested(
                    QCoreApplication::translate("StateFormats", "its PPU mode reads %1, not 0 or 1")
                        .arg(accuratePpu));
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(problem,
                            QCoreApplication::translate(
                                "StateFormats", "it is an ares state, but its PPU mode reads %1, not 0 or 1")
                                .arg(accuratePpu));
        }
    }
    if (std::none_of(Layouts.begin(), Layouts.end(), [&](const Layout &layout) {
            return mayHave(layout) && layout.accuratePpu == accuratePpu;
        }))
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
    // of the layouts differ by no cartridge RAM size, so neither the PPU mode nor the form
    // can be mistaken.
    const Layout *layout = nullptr;
    qint64 cartridgeRam = -1;
    int matches = 0;
    for (const Layout &candidate : Layouts) {
        if (!mayHave(candidate) || candidate.accuratePpu != accuratePpu)
            continue;
        const qint64 left =
            length - candidate.cartridgeRamAt - WramAfterCartridgeRam - WramSize - candidate.afterWram;
        if (isCartridgeRamSize(left, LargestCartridgeRamShift) && left != cartridgeRam) {
            layout = &candidate;
            cartridgeRam = left;
            ++matches;
        }
    }
    if (matches != 1) {
        if (untested && matches == 0)
            //: Why a state's layout is not the one known: a clause; %1 = a number of bytes
            return refuseUntested(
                QCoreApplication::translate(
                    "StateFormats", "its length (%1 bytes) leaves no cartridge RAM size a cartridge has")
                    .arg(length));
        if (untested)
            //: Why a state's layout is not the one known: a clause; %1 = a number of bytes
            return refuseUntested(QCoreApplication::translate(
                                      "StateFormats", "its length (%1 bytes) leaves more than one cartridge "
                                                      "RAM size a cartridge has")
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
        if (untested)
            //: Why a state's layout is not the one known: a clause; %1 = a number of bytes, %2 = a number
            return refuseUntested(
                QCoreApplication::translate(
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
    if (untested) {
        const QString shownVersion = shown(version);
        found.untested = untestedVersion(
            //: A version in a save state format's name ("ares state, version text v150 (newer than those
            //: tested)"); %1 = the version text
            QCoreApplication::translate("StateFormats", "version text %1").arg(shownVersion),
            //: Starts the format label's tooltip "%1 is newer than the versions this program was tested
            //: with"; %1 = the version text
            QCoreApplication::translate("StateFormats", "The ares version text \"%1\"").arg(shownVersion),
            testedVersions(), isLaterForm(version, true));
    }
    return found;
}

} // namespace StateFormats
