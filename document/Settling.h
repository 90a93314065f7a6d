#pragma once

#include "FileSystem.h"

#include <QElapsedTimer>

#include <utility>

// An emulator writes a state in a few milliseconds, and may be in the middle of it when
// a pass reads the file. A file that cannot serve and changed this recently may be half
// written: it is read again every SettleStep until two reads agree, for at most
// SettleTime. These are limits on waiting for another program, never verdicts: what the
// pass then finds decides.
namespace Settling
{

constexpr qint64 RecentMilliseconds = 1000;
constexpr qint64 SettleTime = 500;
constexpr int SettleStepMilliseconds = 20;

// Whether the file was modified within RecentMilliseconds of now, by the wall clock.
bool changedRecently(const FileStamp &stamp);

// Waits one SettleStep, after giving another program's step its moment.
void waitAMoment();

// Takes what take() gives until good() holds for it or two takes in a row agree, for
// at most SettleTime; returns the last.
template <class Take, class Good> FileSystem::Snapshot settled(Take take, Good good)
{
    QElapsedTimer waited;
    waited.start();
    FileSystem::Snapshot seen = take();
    while (!good(seen) && waited.elapsed() < SettleTime) {
        waitAMoment();
        FileSystem::Snapshot again = take();
        const bool agree = again == seen;
        seen = std::move(again);
        if (agree)
            break;
    }
    return seen;
}

} // namespace Settling
