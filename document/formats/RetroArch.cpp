#include "RetroArch.h"

#include "Bytes.h"

#include <QCoreApplication>

namespace StateFormats
{

namespace
{

const QByteArray BlockListMagic = QByteArrayLiteral("RASTATE");
constexpr qint64 BlockListHeaderLength = 8;
constexpr qint64 BlockHeaderLength = 8;
// The block list's version (byte 7) of every RetroArch state tested.
constexpr int TestedVersion = 1;

} // namespace

bool isRetroArchBlockList(const QByteArray &stream)
{
    return stream.startsWith(BlockListMagic);
}

// The whole list is walked, so that a version of the list this program was not tested
// with is read only when its blocks add up and hold the core's state once.
std::optional<CoreState> findCoreState(const QByteArray &stream, Problem *problem)
{
    const int version = stream.size() < BlockListHeaderLength ? 0 : uchar(stream[7]);
    if (version < TestedVersion)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unknownLayout(
            problem,
            QCoreApplication::translate(
                "StateFormats", "it is a RetroArch state of version %1, which this program does not know")
                .arg(version));
    std::optional<CoreState> core;
    for (qint64 at = BlockListHeaderLength; at + BlockHeaderLength <= stream.size();) {
        const QByteArray tag = stream.mid(at, 4);
        const qint64 size = u32le(stream, at + 4);
        const qint64 data = at + BlockHeaderLength;
        if (size > stream.size() - data)
            //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
            return unusable(
                problem, QCoreApplication::translate(
                             "StateFormats",
                             "it is a RetroArch state, but its block \"%1\" gives its size as %2 bytes, and "
                             "%3 follow")
                             .arg(shown(tag), QString::number(size), QString::number(stream.size() - data)));
        if (tag == "END ")
            break;
        if (tag == "MEM ") {
            if (core)
                //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used:
                //: <clause>."
                return unknownLayout(problem, QCoreApplication::translate(
                                                  "StateFormats",
                                                  "it is a RetroArch state, but it holds two core states "
                                                  "(two MEM blocks)"));
            core = CoreState{data, data + size, {}};
        }
        at = data + ((size + 7) & ~qint64(7));
    }
    if (!core)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem, QCoreApplication::translate(
                                     "StateFormats",
                                     "it is a RetroArch state, but it holds no core state (no MEM block)"));
    if (version > TestedVersion)
        core->untested = untestedVersion(
            //: A version in a save state format's name ("RetroArch state (Snes9x core), block list
            //: version 2 (newer than those tested)"); %1 = a number
            QCoreApplication::translate("StateFormats", "block list version %1").arg(version),
            //: Starts the format label's tooltip "%1 is newer than the versions this program was tested
            //: with"; %1 = a number
            QCoreApplication::translate("StateFormats", "RetroArch's block list version %1").arg(version),
            QString::number(TestedVersion), true);
    return core;
}

} // namespace StateFormats
