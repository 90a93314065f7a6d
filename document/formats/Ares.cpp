#include "Ares.h"

#include "Bsnes.h"
#include "Bytes.h"

namespace StateFormats
{

bool recogniseAres(const QByteArray &stream, qint64 begin, qint64 end)
{
    return startsWith(stream, begin, end, BsnesSignature) && end - begin >= 6 &&
           (stream[begin + 4] == 0 || stream[begin + 4] == 1) && stream[begin + 5] == 'v';
}

std::optional<Found> refuseAres(const QByteArray &, qint64, qint64, Place, Problem *problem)
{
    return unusable(problem, QStringLiteral("it is an ares state, and ares states are not supported yet"));
}

} // namespace StateFormats
