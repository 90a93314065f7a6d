#include "Bytes.h"
#include "Format.h"
#include "Gzip.h"
#include "RetroArch.h"
#include "Rzip.h"

#include <algorithm>

// decode() and encode(): the container first (gzip, RZIP or none), then RetroArch's block
// list if there is one, then the first row of the format table that recognises the
// stream where the container left it.
namespace StateFormats
{

namespace
{

QString packing(Container container)
{
    return container == Container::None ? QStringLiteral("uncompressed") : QStringLiteral("compressed");
}

QString nameOf(const Format &format, const QString &detail, Container container)
{
    QString name = QLatin1StringView(format.name.data(), qsizetype(format.name.size()));
    if (name.contains(u'%'))
        name = name.arg(detail);
    if (format.namesPacking)
        name += QStringLiteral(", ") + packing(container);
    return name;
}

} // namespace

std::optional<DecodedState> decode(const QByteArray &file, Problem *problem)
{
    std::optional<DecodedState> state;
    if (isGzip(file)) {
        state = unpackGzip(file, problem);
    } else if (isRzip(file)) {
        state = unpackRzip(file, problem);
    } else {
        state.emplace();
        state->stream = file;
    }
    if (!state)
        return std::nullopt;

    const QByteArray &stream = state->stream;
    qint64 begin = 0;
    qint64 end = stream.size();
    Place place = state->container == Container::Gzip ? GzipFile : PlainFile;
    if (state->container != Container::Gzip && isRetroArchBlockList(stream)) {
        const std::optional<CoreState> core = findCoreState(stream, problem);
        if (!core)
            return std::nullopt;
        begin = core->begin;
        end = core->end;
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
            return unusable(problem,
                            QStringLiteral("it is a gzip file, but what it holds is no state this program "
                                           "reads (%1)")
                                .arg(hexStart(stream)));
        case RetroArchCore:
            return unusable(
                problem, QStringLiteral("it is a RetroArch state, but of a core this program does not read "
                                        "(its state starts with \"%1\"; the Snes9x, snes9x2010, "
                                        "bsnes-mercury, bsnes and bsnes-hd cores are read)")
                             .arg(shown(stream.mid(begin, std::min<qint64>(end - begin, 8)))));
        }
    }
    const std::optional<Found> found = format->locate(stream, begin, end, place, problem);
    if (!found)
        return std::nullopt;
    state->wram = found->wram;
    state->name = nameOf(*format, found->detail, state->container);
    return state;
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
    }
    return {};
}

} // namespace StateFormats
