#include "Ares.h"

#include "Bsnes.h"
#include "Bytes.h"

#include <QCoreApplication>

namespace StateFormats
{

bool recogniseAres(const QByteArray &stream, qint64 begin, qint64 end)
{
    return startsWith(stream, begin, end, BsnesSignature) && end - begin >= 6 &&
           (stream[begin + 4] == 0 || stream[begin + 4] == 1) && stream[begin + 5] == 'v';
}

std::optional<Found> refuseAres(const QByteArray &, qint64, qint64, Place, Problem *problem)
{
    //: Why a state file cannot be used: a clause that ends "The file "x" cannot be used: <clause>."
    return unusable(
        problem, QCoreApplication::translate("StateFormats",
                                             "it is an ares state, and ares states are not supported yet"));
}

} // namespace StateFormats
