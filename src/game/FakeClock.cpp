#include "game/FakeClock.h"

void TFakeClock::Frame()
{
    Tick += FrameMilliseconds;
    const bool Moving = Game.Tick(Tick);
    ++Frames;
    if (Moving && Game.DiceSet().Steps > GiveUpSteps)
        GiveUpThrow();
}

void TFakeClock::GiveUpThrow()
{
    ++UnsettledThrows;
    Game.GiveUpThrow();
}

void TFakeClock::RunComputers()
{
    while (Game.Playing()) {
        if (Game.ComputerStep().Pending) {
            Game.TakeComputerStep();
            continue;
        }
        if (!Game.IsComputer()[Game.CurrentPlayer()])
            return;
        // Dice at rest and scored always start the timer for a computer; a computer
        // with nothing pending and nothing rolling is stuck, and the game is abandoned.
        if (Game.DiceAtRest() && Game.Evaluated()) {
            Game.ShowResults();
            return;
        }
        Frame();
    }
}
