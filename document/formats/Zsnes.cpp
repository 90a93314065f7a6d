#include "Zsnes.h"

#include "Bytes.h"

#include <QCoreApplication>

namespace StateFormats
{

const QByteArray ZsnesHeader = QByteArrayLiteral("ZSNES Save State File");

bool isZsnes(const QByteArray &start)
{
    return start.startsWith(ZsnesHeader);
}

bool recogniseZsnes(const QByteArray &stream, qint64 begin, qint64 end)
{
    return startsWith(stream, begin, end, ZsnesHeader);
}

std::optional<Found> findInZsnes(const QByteArray &, qint64 begin, qint64 end, Place, Problem *problem)
{
    if (end - begin < ZsnesWram + WramSize)
        //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
        return unusable(problem,
                        QCoreApplication::translate(
                            "StateFormats", "it is a ZSNES state, but it is cut off before the end of its "
                                            "work RAM"));
    return Found{begin + ZsnesWram, QString(), std::nullopt};
}

} // namespace StateFormats
