#include "Mesen.h"

#include "Bytes.h"

#include <QCoreApplication>

namespace StateFormats
{

namespace
{

const QByteArray MesenMagic = QByteArrayLiteral("MSS");
constexpr qint64 FormatVersionAt = 7;
constexpr quint32 OldestFormatVersion = 3;
constexpr quint32 NewestFormatVersion = 4;

} // namespace

bool recogniseMesen(const QByteArray &stream, qint64 begin, qint64 end)
{
    if (!startsWith(stream, begin, end, MesenMagic) || end - begin < FormatVersionAt + 4)
        return false;
    const quint32 formatVersion = u32le(stream, begin + FormatVersionAt);
    return formatVersion >= OldestFormatVersion && formatVersion <= NewestFormatVersion;
}

std::optional<Found> refuseMesen(const QByteArray &, qint64, qint64, Place, Problem *problem)
{
    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
    return unusable(problem,
                    QCoreApplication::translate(
                        "StateFormats", "it is a Mesen 2 state, and Mesen 2 states are not supported yet"));
}

} // namespace StateFormats
