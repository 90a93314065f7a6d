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
// How long a pass waits for another program to finish a save it has begun, before it
// takes what that program wrote as unfinished.
constexpr qint64 FinishTime = 2000;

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

// Takes what take() gives until good() holds for it, for at most FinishTime, however
// often two takes agree (a program that packs its save chunk by chunk leaves the file
// empty for a while); returns the last.
template <class Take, class Good> FileSystem::Snapshot awaited(Take take, Good good)
{
    QElapsedTimer waited;
    waited.start();
    FileSystem::Snapshot seen = take();
    while (!good(seen) && waited.elapsed() < FinishTime) {
        waitAMoment();
        seen = take();
    }
    return seen;
}

} // namespace Settling
