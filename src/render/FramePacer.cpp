#include "render/FramePacer.h"

#include "dice/World.h"

#include <algorithm>

void TFramePacer::SetRefresh(double Hz, double Scale)
{
    FInterval = (Hz >= 1 ? 1000.0 / Hz : StepMicroseconds / 1000.0) * Scale;
}

void TFramePacer::Taken(double Now)
{
    // On the rhythm: the next moment follows the one just due, so intervals of a fractional
    // length (16.67 ms) average out on a millisecond clock instead of piling up a delay.
    if (!FRunning || Now - FDue >= FInterval)
        FDue = Now;
    FDue += FInterval;
    FRunning = true;
}

double TFramePacer::Wait(double Now) const { return FRunning ? std::max(0.0, FDue - Now) : 0; }
