// Who makes a game's moves. A game is played through one driver from its start: the people and
// computers at this machine (TLocalDriver), a record watched again (TReplay), or a game shared
// across machines, whose session orders everyone's moves (the window's TSharedDriver). The game
// screen hands a person's moves to its driver and ticks it with the frame; it never asks which
// kind of game it plays.
#pragma once

#include "game/Moves.h"

#include <cstdint>

class TMoveDriver {
public:
    virtual ~TMoveDriver() = default;
    // A move asked for by the person at this window (a click, a key, the action table): played
    // at once, sent on to whoever orders the moves, or refused. Whether anything acted.
    virtual bool Play(const TMove& Move) = 0;
    // The driver's half of the frame tick, at the millisecond count Now of the game's clock:
    // the game ticks, and the moves made elsewhere whose moment has come are played. Whether
    // anything moved or changed.
    virtual bool Tick(uint32_t Now) = 0;
};

// A game played at this machine: a person's moves go straight to the game's verbs, and its
// computers take their own steps as the game ticks.
class TLocalDriver : public TMoveDriver {
public:
    explicit TLocalDriver(TGame& Game) : FGame(Game) {}
    bool Play(const TMove& Move) override;
    bool Tick(uint32_t Now) override;

private:
    TGame& FGame;
};
