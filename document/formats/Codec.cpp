#include "BsnesArchive.h"
#include "BsnesProgram.h"
#include "Bytes.h"
#include "Format.h"
#include "Gzip.h"
#include "Mesen.h"
#include "RetroArch.h"
#include "Rzip.h"
#include "Zip.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

// decode() and encode(): the container first (gzip, RZIP, Mesen 2's, the bsnes program's or none), then
// RetroArch's block list if there is one, then the first row of the format table that recognises the stream
// where the container left it.
namespace StateFormats
{

namespace
{

// Whether the file holds the stream compressed.
bool isCompressed(const DecodedState &state)
{
    switch (state.container) {
    case Container::None:
        return false;
    case Container::Gzip:
    case Container::Rzip:
        return true;
    case Container::Mesen:
        return !state.mesenHeader.endsWith('\0');
    case Container::BsnesProgram:
    case Container::BsnesArchive:
        return true;
    }
    return false;
}

// The format's name as shown, in the user's language: "Snes9x state, compressed", or
// "Snes9x state, version 14 (newer than those tested), compressed".
QString nameOf(const Format &format, const QString &detail, const std::vector<UntestedVersion> &untested,
               bool compressed)
{
    const QByteArray source(format.name.data(), qsizetype(format.name.size()));
    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
    QString name = QCoreApplication::translate("StateFormats", source.constData());
    if (format.name.find('%') != std::string_view::npos)
        name = name.arg(detail);
    if (!untested.empty()) {
        QStringList versions;
        bool newer = false;
        for (const UntestedVersion &version : untested) {
            versions << version.version;
            newer = newer || version.newer;
        }
        if (newer) {
            //: A save state format's name, for the status bar; %1 = the format ("Snes9x state"), %2 = its
            //: version ("version 14")
            name = QCoreApplication::translate("StateFormats", "%1, %2 (newer than those tested)")
                       .arg(name, versions.join(QStringLiteral(", ")));
        } else {
            //: A save state format's name, for the status bar; %1 = the format ("Mednafen state"), %2 = its
            //: version ("version 1.30.0")
            name = QCoreApplication::translate("StateFormats", "%1, %2 (not among those tested)")
                       .arg(name, versions.join(QStringLiteral(", ")));
        }
    }
    if (!format.namesPacking)
        return name;
    if (!compressed) {
        //: A save state format's name, for the status bar; %1 = the format ("Snes9x state")
        return QCoreApplication::translate("StateFormats", "%1, uncompressed").arg(name);
    }
    //: A save state format's name, for the status bar; %1 = the format ("Snes9x state")
    return QCoreApplication::translate("StateFormats", "%1, compressed").arg(name);
}

} // namespace

bool isArchive(const QByteArray &start)
{
    return isZip(start);
}

std::optional<DecodedState> decode(const QByteArray &file, Problem *problem, const QString &entry)
{
    std::optional<DecodedState> state;
    if (isGzip(file)) {
        state = unpackGzip(file, problem);
    } else if (isRzip(file)) {
        state = unpackRzip(file, problem);
    } else if (isMesen(file)) {
        state = unpackMesen(file, problem);
    } else if (isBsnesProgramState(file)) {
        state = unpackBsnesProgramState(file, problem);
    } else if (isZip(file)) {
        state = unpackBsnesArchive(file, entry, problem);
    } else {
        state.emplace();
        state->stream = file;
    }
    if (!state)
        return std::nullopt;

    const QByteArray &stream = state->stream;
    qint64 begin = 0;
    qint64 end = stream.size();
    Place place = state->container == Container::Gzip           ? GzipFile
                  : state->container == Container::Mesen        ? MesenBody
                  : state->container == Container::BsnesProgram ? BsnesProgramBlob
                  : state->container == Container::BsnesArchive ? BsnesArchiveBlob
                                                                : PlainFile;
    if (place == PlainFile && isRetroArchBlockList(stream)) {
        const std::optional<CoreState> core = findCoreState(stream, problem);
        if (!core)
            return std::nullopt;
        begin = core->begin;
        end = core->end;
        if (core->untested)
            state->untested.push_back(*core->untested);
        place = RetroArchCore;
    } else if (state->container == Container::Rzip) {
        // Older RetroArch versions packed the core's state without the block list.
        place = RetroArchCore;
    }

    const Format *format = recognise(stream, begin, end, place);
    if (!format) {
        switch (place) {
        case PlainFile:
            return refuse(problem, Refusal::Unknown, hexStart(file));
        case GzipFile:
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
            //: <clause>."; %1 = what the file holds, a clause ("it starts with the bytes 00 01")
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats",
                                         "it is a gzip file, but what it holds is no state this program "
                                         "reads (%1)")
                                         .arg(hexStart(stream)));
        case RetroArchCore:
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
            //: <clause>."; %1 = the first bytes of the core's state, as text
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats",
                                         "it is a RetroArch state, but of a core this program does not read; "
                                         "it reads the Snes9x, snes9x2010, bsnes-mercury, bsnes and bsnes-hd "
                                         "cores (this core's state starts with \"%1\")")
                                         .arg(shown(stream.mid(begin, std::min<qint64>(end - begin, 8)))));
        case MesenBody:
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
            //: <clause>."; %1 = what the body holds, a clause ("it starts with the bytes 00 01")
            return unusable(
                problem,
                QCoreApplication::translate(
                    "StateFormats", "it is a Mesen 2 state, but its body does not start with a record (%1)")
                    .arg(hexStart(stream)));
        case BsnesProgramBlob:
        case BsnesArchiveBlob:
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
            //: <clause>."; %1 = what the unpacked state holds, a clause ("it starts with the bytes 00 01")
            return unusable(problem, QCoreApplication::translate(
                                         "StateFormats",
                                         "it is a state of the bsnes program, but what it unpacks to is no "
                                         "bsnes state (%1)")
                                         .arg(hexStart(stream)));
        }
    }
    const std::optional<Found> found = format->locate(stream, begin, end, place, problem);
    if (!found)
        return std::nullopt;
    state->wram = found->wram;
    if (found->untested)
        state->untested.push_back(*found->untested);
    state->name = nameOf(*format, found->detail, state->untested, isCompressed(*state));
    return state;
}

QString untestedNote(const DecodedState &state)
{
    QStringList notes;
    for (const UntestedVersion &version : state.untested)
        notes << version.note;
    return notes.join(u'\n');
}

QByteArray encode(const DecodedState &state)
{
    switch (state.container) {
    case Container::None:
        return state.stream;
    case Container::Gzip:
        return packGzip(state);
    case Container::Rzip:
        return packRzip(state);
    case Container::Mesen:
        return packMesen(state);
    case Container::BsnesProgram:
        return packBsnesProgramState(state);
    case Container::BsnesArchive:
        return packBsnesArchive(state);
    }
    return {};
}

} // namespace StateFormats
