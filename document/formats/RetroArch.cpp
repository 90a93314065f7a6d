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

} // namespace

bool isRetroArchBlockList(const QByteArray &stream)
{
    return stream.startsWith(BlockListMagic);
}

std::optional<CoreState> findCoreState(const QByteArray &stream, Problem *problem)
{
    if (stream.size() < BlockListHeaderLength || stream[7] != 1)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(
            problem,
            QCoreApplication::translate(
                "StateFormats", "it is a RetroArch state of version %1, which this program does not know")
                .arg(stream.size() < BlockListHeaderLength ? 0 : uchar(stream[7])));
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
        if (tag == "MEM ")
            return CoreState{data, data + size};
        if (tag == "END ")
            break;
        at = data + ((size + 7) & ~qint64(7));
    }
    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
    return unusable(
        problem, QCoreApplication::translate(
                     "StateFormats", "it is a RetroArch state, but it holds no core state (no MEM block)"));
}

} // namespace StateFormats
