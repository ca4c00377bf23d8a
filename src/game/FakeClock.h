// Drives a game without a window: the computer's pending steps are taken at once and the
// frame tick runs in 10 ms steps of a fake millisecond counter. Used by the autoplay tool,
// the tests and the benchmarks to play computer turns through the real game code.
#pragma once

#include "game/Game.h"

#include <cstdint>

class TFakeClock {
public:
    explicit TFakeClock(TGame& Game) : Game(Game) {}

    // A throw still rolling after this many steps (600 s) is given up: its dice are
    // stopped where they are.
    static constexpr int64_t GiveUpSteps = 60000;
    static constexpr uint32_t FrameMilliseconds = 10;

    TGame& Game;
    uint32_t Tick = 0;      // the fake millisecond counter
    long long Frames = 0;   // frames run so far
    int UnsettledThrows = 0;

    // One frame as the game's frame tick runs it.
    void Frame();
    // Runs the computer players: every pending timer step at once, frames while the
    // dice roll. Returns when the results show or a human is to move.
    void RunComputers();
    // The simulated time the frames have covered, in seconds.
    double SimulatedSeconds() const { return Frames * FrameMilliseconds / 1000.0; }

private:
    void GiveUpThrow();
};
