/*
 * Judges a file stamp's age by the wall clock and paces the rereads of the header's polling loops.
 */
#include "Settling.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace Settling
{

bool changedRecently(const FileStamp &stamp)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 age = (qint64(now.tv_sec) - stamp.modifiedSeconds) * 1000 +
                       (qint64(now.tv_nsec) - stamp.modifiedNanoseconds) / 1000000;
    // Bounded both ways: a stamp 3 s ahead (age -3000) isn't recent.
    return age < RecentMilliseconds && age > -RecentMilliseconds;
}

void waitAMoment()
{
    FileSystem::reached(PassMoment::SettleWait);
    std::this_thread::sleep_for(std::chrono::milliseconds(SettleStepMilliseconds));
}

} // namespace Settling
