#include "Mednafen.h"

#include "Bsnes.h"
#include "Bytes.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace StateFormats
{

namespace
{

const QByteArray MednafenMagic = QByteArrayLiteral("MDFNSVST");
constexpr qint64 MednafenHeaderLength = 32;
constexpr qint64 SectionHeaderLength = 36;

// The versions (bytes 16 to 19) whose states were tested: 1.29 and 1.32 were run, the
// others were compared with 1.29 in their source. Since 1.26 every state is a header and named sections
// of named, sized variables, and the work RAM is one variable of a Super NES module, so
// any version from 1.26 on is read when its sections add up and hold that variable once.
struct Versions {
    quint32 first;
    quint32 last;
};
constexpr std::array<Versions, 6> KnownVersions{{
    {0x00102600, 0x00102601}, // 1.26.0, 1.26.1
    {0x00102700, 0x00102701}, // 1.27.0, 1.27.1
    {0x00102800, 0x00102800}, // 1.28.0
    {0x00102900, 0x001029FF}, // 1.29.x
    {0x00103100, 0x00103100}, // 1.31.0
    {0x00103200, 0x00103200}, // 1.32.0
}};
constexpr quint32 OldestVersion = KnownVersions.front().first;

// In the snes module the whole machine is one variable, the state its bsnes v0.059 core
// serializes: a 524-byte header (the signature "BST1", the serializer version, a checksum
// and a description), then WRAM. Mednafen loads no other signature or version.
constexpr qint64 OmniCatWram = 524;
constexpr quint32 OmniCatVersion = 4;

// "1.29.0"; the version's digits are hexadecimal digits of the decimal number.
QString versionText(quint32 version)
{
    return QStringLiteral("%1.%2.%3")
        .arg(version >> 20, 0, 16)
        .arg(version >> 8 & 0xFF, 0, 16)
        .arg(version & 0xFF, 0, 16);
}

QString knownVersions()
{
    QStringList texts;
    for (const Versions &known : KnownVersions) {
        if ((known.first & 0xFF) == 0 && (known.last & 0xFF) == 0xFF)
            texts << versionText(known.first).chopped(1) + u'x';
        else
            for (quint32 version = known.first; version <= known.last; ++version)
                texts << versionText(version);
    }
    return texts.join(QStringLiteral(", "));
}

std::nullopt_t twice(Problem *problem)
{
    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
    return unknownLayout(problem, QCoreApplication::translate(
                                      "StateFormats",
                                      "it is a Mednafen state, but it holds the console's work RAM twice, so "
                                      "where it lies cannot be known for sure"));
}

} // namespace

bool recogniseMednafen(const QByteArray &stream, qint64 begin, qint64 end)
{
    return startsWith(stream, begin, end, MednafenMagic);
}

std::optional<Found> findInMednafen(const QByteArray &stream, qint64 begin, qint64 end, Place,
                                    Problem *problem)
{
    if (end - begin < MednafenHeaderLength)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem, QCoreApplication::translate("StateFormats",
                                                 "it is a Mednafen state, but it is cut off in its header"));
    const quint32 version = u32le(stream, begin + 16);
    if (version < OldestVersion)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unknownLayout(problem, QCoreApplication::translate(
                                          "StateFormats",
                                          "it is a state of Mednafen %1, whose layout this program "
                                          "does not know (it reads those of Mednafen 1.26.0 and later)")
                                          .arg(versionText(version)));
    const auto tested = [&](const Versions &known) {
        return version >= known.first && version <= known.last;
    };
    const quint32 total = u32le(stream, begin + 20);
    if (total != quint64(end - begin))
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem,
            QCoreApplication::translate(
                "StateFormats",
                "it is a Mednafen state, but its header gives its length as %1 bytes, and it holds %2")
                .arg(total)
                .arg(end - begin));
    const quint64 width = u32le(stream, begin + 24);
    const quint64 height = u32le(stream, begin + 28);
    const qint64 room = end - begin - MednafenHeaderLength;
    // Either side alone may already be too large to multiply safely.
    if (width > quint64(room) || height > quint64(room) || width * height * 3 > quint64(room))
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem,
            QCoreApplication::translate(
                "StateFormats", "it is a Mednafen state, but its preview picture is larger than the state"));
    // Every section and variable is walked, so that the sizes are proved to add up to the
    // state's end, and the work RAM is found exactly once.
    std::optional<Found> found;
    QStringList sections;
    for (qint64 at = begin + MednafenHeaderLength + qint64(width * height * 3); at < end;) {
        if (end - at < SectionHeaderLength)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(
                problem, QCoreApplication::translate(
                             "StateFormats", "it is a Mednafen state, but it ends inside a section header"));
        const QByteArray nameField = stream.mid(at, 32);
        const QByteArray section = nameField.left(nameField.indexOf('\0'));
        const qint64 size = u32le(stream, at + 32);
        if (size > end - at - SectionHeaderLength)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats", "it is a Mednafen state, but its section \"%1\" "
                                                         "gives its size as %2 bytes, and %3 follow")
                                         .arg(shown(section), QString::number(size),
                                              QString::number(end - at - SectionHeaderLength)));
        const qint64 sectionEnd = at + SectionHeaderLength + size;
        sections << shown(section);
        for (qint64 inner = at + SectionHeaderLength; inner < sectionEnd;) {
            const qint64 nameLength = uchar(stream[inner]);
            if (sectionEnd - inner < 1 + nameLength + 4)
                //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
                //: <clause>."
                return unusable(problem,
                                QCoreApplication::translate(
                                    "StateFormats",
                                    "it is a Mednafen state, but a variable of its section \"%1\" is cut off")
                                    .arg(shown(section)));
            const QByteArray name = stream.mid(inner + 1, nameLength);
            const qint64 dataSize = u32le(stream, inner + 1 + nameLength);
            const qint64 data = inner + 1 + nameLength + 4;
            if (dataSize > sectionEnd - data)
                //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
                //: <clause>."
                return unusable(
                    problem,
                    QCoreApplication::translate(
                        "StateFormats",
                        "it is a Mednafen state, but its variable \"%1\" gives its size as %2 bytes, "
                        "and its section holds %3 more")
                        .arg(shown(name), QString::number(dataSize), QString::number(sectionEnd - data)));
            if (section == "DATA" && name == "OmniCat") {
                if (dataSize < 8 || stream.mid(data, BsnesSignature.size()) != BsnesSignature)
                    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
                    //: <clause>."
                    return unusable(
                        problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is a Mednafen state, but its embedded state has no BST1 signature"));
                const quint32 blobVersion = u32le(stream, data + 4);
                if (blobVersion != OmniCatVersion)
                    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
                    //: <clause>."
                    return unknownLayout(
                        problem, QCoreApplication::translate("StateFormats",
                                                             "it is a Mednafen state, but its embedded "
                                                             "state is of blob version %1, which this "
                                                             "program does not read (it reads version %2)")
                                     .arg(blobVersion)
                                     .arg(OmniCatVersion));
                if (dataSize < OmniCatWram + WramSize)
                    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
                    //: <clause>."
                    return unusable(
                        problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is a Mednafen state, but its machine state holds %1 bytes, too few "
                                     "for the console's work RAM")
                                     .arg(dataSize));
                if (found)
                    return twice(problem);
                found = Found{data + OmniCatWram, QStringLiteral("snes"), std::nullopt};
            }
            if (section == "SNES" && name == "WRAM") {
                if (dataSize != WramSize)
                    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
                    //: <clause>."
                    return unknownLayout(
                        problem,
                        QCoreApplication::translate(
                            "StateFormats", "it is a Mednafen state, but its WRAM holds %1 bytes, not %2")
                            .arg(dataSize)
                            .arg(WramSize));
                if (found)
                    return twice(problem);
                found = Found{data, QStringLiteral("snes_faust"), std::nullopt};
            }
            inner = data + dataSize;
        }
        at = sectionEnd;
    }
    if (!found)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unknownLayout(
            problem,
            QCoreApplication::translate(
                "StateFormats",
                "it is a Mednafen state, but not of a Super NES module this program reads (its sections: %1)")
                .arg(sections.join(QStringLiteral(", "))));
    if (std::none_of(KnownVersions.begin(), KnownVersions.end(), tested)) {
        const bool newer = version > KnownVersions.back().last;
        found->untested = untestedVersion(
            //: A version in a save state format's name ("Mednafen state (snes module), version 1.32.1
            //: (newer than those tested)"); %1 = a version ("1.32.1")
            QCoreApplication::translate("StateFormats", "version %1").arg(versionText(version)),
            //: Starts the format label's tooltip "%1 is newer than the versions this program was tested
            //: with"; %1 = a version ("1.32.1")
            QCoreApplication::translate("StateFormats", "Mednafen %1").arg(versionText(version)),
            knownVersions(), newer);
    }
    return found;
}

} // namespace StateFormats
