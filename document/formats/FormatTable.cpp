#include "Ares.h"
#include "Bsnes.h"
#include "BsnesMercury.h"
#include "Format.h"
#include "Mednafen.h"
#include "Mesen.h"
#include "Snes9x.h"
#include "Zsnes.h"

#include <QCoreApplication>

#include <array>

namespace StateFormats
{

namespace
{

// Every format the program reads or refuses by name. Recognition walks the rows in this
// order, so a row whose bytes another row's also match comes first: ares and
// bsnes-mercury before bsnes, which takes every other "BST1" blob. The texts are the
// README's: its tables list the rows, read formats first, in this order. Only name is
// shown in the program, and is translated there.
constexpr std::array<Format, 11> Formats{{
    {
        //: An emulator, in the help's lists of the emulators whose states the program reads or refuses
        .emulator = QT_TRANSLATE_NOOP("StateFormats", "ZSNES"),
        .versions = "every state that starts with its header",
        .files = "`*.zs*` (`*.zst`, `*.zs1`...)",
        .packedAs = "not packed",
        .note = "states made by our test code",
        .recognisedBy = "`ZSNES Save State File` at the start",
        .wramAt = "byte 3091",
        .writtenBack = "in place: only the bytes of the changed values",
        .support = Support::Read,
        .places = PlainFile,
        .recognises = recogniseZsnes,
        .locate = findInZsnes,
        //: A save state format's name, for the status bar
        .name = QT_TRANSLATE_NOOP("StateFormats", "ZSNES state"),
        .namesPacking = false,
    },
    {
        //: An emulator, in the help's lists of the emulators whose states the program reads or refuses
        .emulator = QT_TRANSLATE_NOOP("StateFormats", "Snes9x 1.6x"),
        .versions =
            "no state of the program itself is committed. Every snapshot version from 1 up is read by its "
            "blocks: they must run from the header to the end and hold one `RAM` block of 131072 bytes",
        .files = "`*.000`-`*.009`, `*.frz`, `*.oops`",
        .packedAs = "gzip, or not packed",
        .note = "states made by our test code; once by hand, Snes9x built from its public source loaded the "
                "editor's save",
        .recognisedBy = "`#!s9xsnp:` and the version in four digits",
        .wramAt = "the block `RAM` (131072 bytes)",
        .writtenBack = "gzip with the same header and level, or not packed, as it was",
        .support = Support::Read,
        .places = PlainFile | GzipFile,
        .recognises = recogniseSnes9x,
        .locate = findInSnes9x,
        //: A save state format's name, for the status bar
        .name = QT_TRANSLATE_NOOP("StateFormats", "Snes9x state"),
        .namesPacking = true,
    },
    {
        //: An emulator, in the help's lists of the emulators whose states the program reads or refuses
        .emulator = QT_TRANSLATE_NOOP("StateFormats", "RetroArch 1.14 with the Snes9x or snes9x2010 core"),
        .versions = "snapshot versions 14 (the Snes9x core of 2026-08, 1.63) and 10 (snes9x2010), proven by "
                    "states the cores made. Any other version from 1 up is read by its blocks, as for Snes9x",
        .files = "`*.state`, `*.state1`..., `*.state.auto`",
        .packedAs = "RetroArch's compressed format (the default), or not packed",
        .note =
            "states made by our test code; states the Snes9x core of 2026-08 (commit 890b5d44, snapshot "
            "version 14) and the snes9x2010 core made (`tests/states/`); by hand, the 2026-08 core loaded "
            "the editor's saves of its states, packed or not, and held the change",
        .recognisedBy =
            "`#RZIPv` or `RASTATE` (its blocks walked to `END`, one `MEM`), then `#!s9xsnp:` in the "
            "core's block `MEM`",
        .wramAt = "the snapshot's block `RAM`; zeros may follow the snapshot",
        .writtenBack =
            "RetroArch's format with the same chunk size, each chunk whose bytes did not change kept as "
            "it was, or not packed, as it was",
        .support = Support::Read,
        .places = RetroArchCore,
        .recognises = recogniseSnes9x,
        .locate = findInSnes9x,
        //: A save state format's name, for the status bar
        .name = QT_TRANSLATE_NOOP("StateFormats", "RetroArch state (Snes9x core)"),
        .namesPacking = true,
    },
    {
        //: An emulator, in the help's lists of the emulators whose states the program reads or refuses
        .emulator = QT_TRANSLATE_NOOP("StateFormats", "RetroArch 1.14 with a bsnes-mercury core"),
        .versions =
            "v094 (serializer version 27): Accuracy, Balanced or Performance, proven by states the cores "
            "made. No other version is read: the core is no longer developed, and its state has no "
            "structure that would prove another layout",
        .files = "the same",
        .packedAs = "the same",
        .note = "states RetroArch made (`tests/states/`), and a round trip through RetroArch in `./test`",
        .recognisedBy = "`BST1`, then a version number (27) in bytes 4 to 7",
        .wramAt = "after the 600-byte header, the cartridge RAM and 10315 bytes; the cartridge RAM's size is "
                  "what the profile's fixed lengths leave of the state",
        .writtenBack = "as the Snes9x core's",
        .support = Support::Read,
        .places = PlainFile | RetroArchCore,
        .recognises = recogniseBsnesMercury,
        .locate = findInBsnesMercury,
        //: A save state format's name, for the status bar; %1 = the core's profile as the emulator names it
        //: (Accuracy, Balanced or Performance)
        .name = QT_TRANSLATE_NOOP("StateFormats", "RetroArch state (bsnes-mercury core, %1 profile)"),
        .namesPacking = true,
    },
    {
        //: An emulator, in the help's lists of the emulators whose states the program reads or refuses
        .emulator = QT_TRANSLATE_NOOP("StateFormats", "ares"),
        .versions =
            "SNES states of the version texts `125` (ares v126), `v131` (v141) and `v146` (v148), fast "
            "or accurate PPU, proven by states ares made. A later version text is read as the layout "
            "of `v131` or `v146` whose every check holds (the PPU byte, the length the cartridge RAM "
            "and the rest leave, the processor's frequency where that puts it)",
        .files = "`*.bs1`-`*.bs9`, `*.bsu`, `*.blu`",
        .packedAs = "not packed",
        .note =
            "states ares made (`tests/states/`): v126 (Debian 12's package), v141 (it writes `v131`) and "
            "v148 of 2026-08 (commit fc834543; it writes `v146`), built from its public source, with both "
            "PPUs; each loaded states changed where the editor finds the work RAM (v148: the editor's own "
            "saves), and held the change; and a round trip through ares v126 in `./test`",
        .recognisedBy = "`BST1`, 0 or 1 in byte 4 and a version text in bytes 5 to 20",
        .wramAt =
            "98 bytes after the cartridge RAM, which starts at byte 553 (`125`) or 554 (`v131`, `v146`) "
            "and whose size is what the version's and PPU's fixed lengths leave of the state, confirmed "
            "by the processor's frequency after it",
        .writtenBack = "whole, not packed: every byte but those of the changed values as it was",
        .support = Support::Read,
        .places = PlainFile,
        .recognises = recogniseAres,
        .locate = findInAres,
        //: A save state format's name, for the status bar
        .name = QT_TRANSLATE_NOOP("StateFormats", "ares state"),
        .namesPacking = false,
    },
    {
        //: An emulator, in the help's lists of the emulators whose states the program reads or refuses
        .emulator = QT_TRANSLATE_NOOP("StateFormats", "RetroArch 1.14 with the bsnes or bsnes-hd core"),
        .versions =
            "serializer versions 115 (bsnes v115, builds of 2024), 115.1 (2025) and bsnes-hd's 114.2 "
            "(beta 10.6), proven by states the cores made. A later version is read as the tested build "
            "whose length after the work RAM it has, when the processor's clock rate is where that "
            "puts it",
        .files = "the same",
        .packedAs = "the same",
        .note = "states the cores made (`tests/states/`: v115, builds of 2024 and 2025, bsnes-hd beta 10.6); "
                "once by hand, the v115 core loaded a state changed where the editor finds the work RAM, and "
                "held the change",
        .recognisedBy = "`BST1`, the state's own length in bytes 4 to 7 and a version in bytes 8 to 23",
        .wramAt =
            "byte 644 plus the cartridge RAM, whose size is what the build's fixed lengths leave of the "
            "state, confirmed by the processor's clock rate after it",
        .writtenBack = "as the Snes9x core's",
        .support = Support::Read,
        .places = PlainFile | RetroArchCore,
        .recognises = recogniseBsnes,
        .locate = findInBsnes,
        //: A save state format's name, for the status bar; %1 = the core and its version ("bsnes v115",
        //: "bsnes-hd")
        .name = QT_TRANSLATE_NOOP("StateFormats", "RetroArch state (%1 core)"),
        .namesPacking = true,
    },
    {
        //: An emulator, in the help's lists of the emulators whose states the program reads or refuses
        .emulator = QT_TRANSLATE_NOOP("StateFormats", "bsnes and bsnes-hd, the programs: single states"),
        .versions =
            "serializer version 115.1, proven by states of a build of 2025-09. Other versions are read "
            "as for the cores",
        .files = "`*.bst`",
        .packedAs = "run-length packed",
        .note = "states bsnes built from its public source made (`tests/states/`: a build of 2025-09, which "
                "writes 115.1); that bsnes loaded a state changed where the editor finds the work RAM, and "
                "held the change",
        .recognisedBy = "the bytes `00 00 22 5A`; the packed state from byte 12 must unpack to exactly the "
                        "size it gives, in exactly the length the header gives it",
        .wramAt = "in the unpacked state, as in the core's",
        .writtenBack = "the state packed again as bsnes packs it and its length set; the rest of the header "
                       "and the preview picture as they were",
        .support = Support::Read,
        .places = BsnesProgramBlob,
        .recognises = recogniseBsnes,
        .locate = findInBsnes,
        //: A save state format's name, for the status bar; %1 = the program and its version ("bsnes
        //: v115.1", "bsnes-hd")
        .name = QT_TRANSLATE_NOOP("StateFormats", "%1 state"),
        .namesPacking = true,
    },
    {
        //: An emulator, in the help's lists of the emulators whose states the program reads or refuses
        .emulator = QT_TRANSLATE_NOOP("StateFormats", "bsnes and bsnes-hd, the programs: archives of states"),
        .versions = "as for `*.bst`",
        .files = "`*.bsz`",
        .packedAs = "a ZIP archive of `*.bst` states",
        .note =
            "states bsnes built from its public source made (`tests/states/`, as for `*.bst`); that bsnes "
            "loaded an archive whose state the editor had changed, and held the change",
        .recognisedBy = "a ZIP archive; you choose one of its `*.bst` states, which is read as a `*.bst`",
        .wramAt = "in the chosen state, as in a `*.bst`",
        .writtenBack =
            "the archive again with the chosen state's entry packed again and its CRC-32 and sizes "
            "set; every other entry, the order, names, times and comments byte for byte",
        .support = Support::Read,
        .places = BsnesArchiveBlob,
        .recognises = recogniseBsnes,
        .locate = findInBsnes,
        //: A save state format's name, for the status bar; %1 = the program and its version ("bsnes
        //: v115.1", "bsnes-hd")
        .name = QT_TRANSLATE_NOOP("StateFormats", "%1 state in an archive"),
        .namesPacking = true,
    },
    {
        //: An emulator, in the help's lists of the emulators whose states the program reads or refuses
        .emulator = QT_TRANSLATE_NOOP("StateFormats", "Mednafen, `snes` and `snes_faust` modules"),
        .versions =
            "1.29 and 1.32.0, proven by states Mednafen made. Any version from 1.26.0 up is read by its "
            "sections: they must add up to the state's length and hold the work RAM variable once, at "
            "its size",
        .files = "`*.mc0`-`*.mc9`, `*.mca`",
        .packedAs = "gzip (the default), or not packed",
        .note =
            "states Mednafen 1.29 and 1.32.0 (built from its public source) made (`tests/states/`); "
            "Mednafen 1.32.0 loaded the editor's saves of its states, both modules, packed or not, and held "
            "the change; and a round trip through Mednafen 1.29 in `./test`",
        .recognisedBy = "`MDFNSVST`, then the version in bytes 16 to 19",
        .wramAt = "`snes_faust`: the variable `WRAM` of the section `SNES`; `snes`: byte 524 of the variable "
                  "`OmniCat` of the section `DATA`",
        .writtenBack = "as Snes9x's",
        .support = Support::Read,
        .places = PlainFile | GzipFile,
        .recognises = recogniseMednafen,
        .locate = findInMednafen,
        //: A save state format's name, for the status bar; %1 = the emulator module's name (snes or
        //: snes_faust)
        .name = QT_TRANSLATE_NOOP("StateFormats", "Mednafen state (%1 module)"),
        .namesPacking = true,
    },
    {
        //: An emulator, in the help's lists of the emulators whose states the program reads or refuses
        .emulator = QT_TRANSLATE_NOOP("StateFormats", "Mesen 2"),
        .versions =
            "Super NES states of 2.1.1 (file format version 4), proven by states Mesen made. Every "
            "release from 2.0.0 up is read when its header leads to a body whose sizes and zlib check "
            "hold and whose records add up and hold `memoryManager.workRam` once",
        .files = "`*.mss`",
        .packedAs = "zlib (the default), or not packed",
        .note = "states Mesen 2.1.1 made (`tests/states/`); Mesen 2.1.1 loaded states changed where the "
                "editor finds the work RAM, packed or not, and held the change",
        .recognisedBy = "`MSS`, then file format version 3 or later in bytes 7 to 10",
        .wramAt = "the record `memoryManager.workRam` (131072 bytes) of the state's body, found by its name",
        .writtenBack =
            "every byte before the body as it was; the body packed again at the same zlib level (or "
            "not packed, as it was), with its sizes set",
        .support = Support::Read,
        .places = MesenBody,
        .recognises = recogniseMesenBody,
        .locate = findInMesen,
        //: A save state format's name, for the status bar
        .name = QT_TRANSLATE_NOOP("StateFormats", "Mesen 2 state"),
        .namesPacking = true,
    },
    {
        //: An emulator, in the help's lists of the emulators whose states the program reads or refuses
        .emulator = QT_TRANSLATE_NOOP("StateFormats", "RetroArch 1.14 with the snes9x2005 core"),
        .versions = "every build",
        .files = "`*.state`, `*.state1`..., `*.state.auto`",
        .packedAs = "RetroArch's compressed format, or not packed",
        .note = "refused as a core this program does not read: its state is a raw copy of the core's memory, "
                "with no signature and no version, so it cannot be told from other data, and where the work "
                "RAM lies differs from build to build",
        .recognisedBy = "nothing",
        .wramAt = "byte 68684 in one x86_64 build; other builds differ",
        .writtenBack = "not written",
        .support = Support::Refused,
        .places = 0,
        .recognises = nullptr,
        .locate = nullptr,
        .name = "",
        .namesPacking = false,
    },
}};

} // namespace

std::span<const Format> formatTable()
{
    return Formats;
}

namespace
{

QStringList emulatorsWith(Support support)
{
    QStringList names;
    for (const Format &format : Formats) {
        if (format.support != support)
            continue;
        // The README's backticks mark code; the program shows plain text.
        names.append(
            QCoreApplication::translate("StateFormats", format.emulator.data()).remove(QLatin1Char('`')));
    }
    return names;
}

} // namespace

QStringList readEmulators()
{
    return emulatorsWith(Support::Read);
}

QStringList refusedEmulators()
{
    return emulatorsWith(Support::Refused);
}

const Format *recognise(const QByteArray &stream, qint64 begin, qint64 end, Place place)
{
    for (const Format &format : Formats) {
        if ((format.places & place) && format.recognises && format.recognises(stream, begin, end))
            return &format;
    }
    return nullptr;
}

} // namespace StateFormats
