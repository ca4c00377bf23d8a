// Whole games played through the real game code on a fake clock: the computers by their own
// steps, the people by the computer's rules carried out through a person's verbs (dice held
// and put back one by one, Roll Again, the throw, the row), so their games have every kind
// of move. Used by the tests of replays, undo and the review of games.
#pragma once

#include "game/Computer.h"
#include "game/FakeClock.h"
#include "game/Game.h"
#include "game_edit.h"
#include "game/GameRecord.h"

#include <set>
#include <string>

struct TPlayedCase {
    const char* Name;
    int Players = 1;
    bool Professional = false;
    std::set<int> Computers;
    std::set<int> Experts;
    uint64_t Seed = 1;
    int EndAfterRecords = 0; // > 0: End Game pressed twice after this many records
};

inline TGameSetup SetupOfCase(const TPlayedCase& Case)
{
    TGameSetup Setup;
    Setup.Professional = Case.Professional;
    Setup.PlayerCount = Case.Players;
    for (int p = 1; p <= MaxSeats; ++p) {
        Setup.Names[p] = "Seat " + std::to_string(p);
        Setup.Computer[p] = Case.Computers.count(p) > 0 || Case.Experts.count(p) > 0;
        Setup.Expert[p] = Case.Experts.count(p) > 0;
    }
    return Setup;
}

// Runs frames until the dice rest and are scored.
inline void Settle(TFakeClock& Clock)
{
    for (int k = 0; k < 100000 && !(Clock.Game.DiceAtRest() && Clock.Game.Evaluated()); ++k)
        Clock.Frame();
}

// One decision of the person whose turn it is, dice at rest: as the computer would decide.
inline void PersonDecides(TGame& G, int Turn)
{
    const TDecisionInput In = G.DecisionInput();
    // Now and then a die goes up on the wall and comes back before the choice.
    if (Turn % 2 == 0 && G.HoldsAllowed() && !G.DiceSet()[1].Held) {
        G.HoldDie(1);
        G.HoldDie(1);
    }
    const TChoice Choice = DecideMove(In);
    if (Choice.Action == TAction::Hold && G.HoldsAllowed()) {
        std::array<bool, 6> Before{};
        for (int i = 1; i <= DiceCount; ++i)
            Before[i] = G.DiceSet()[i].Held;
        const std::array<bool, 6> After = PlanHolds(Choice.Plan, In, Before);
        int Count = 0;
        for (int i = 1; i <= DiceCount; ++i)
            Count += After[i];
        if (Count >= 1 && Count <= 4) {
            for (int i = 1; i <= DiceCount; ++i)
                if (After[i] != G.DiceSet()[i].Held)
                    G.HoldDie(i);
            G.RollAgain();
            return;
        }
    }
    const int Row = Choice.Action == TAction::Record ? Choice.Row : FallbackRow(In, FindFeatures(In).EndPhase);
    if (!G.RecordRow(Row))
        G.RecordRow(FallbackRow(In, true));
}

// Plays the case's game to its end (or its early end) and returns its record.
inline TGameRecord PlayCase(const TPlayedCase& Case, TGame& G, TFakeClock& Clock)
{
    Edit(G).Rng.State = Case.Seed;
    G.StartGame(SetupOfCase(Case));
    int Turn = 0;
    for (int Guard = 0; Guard < 10000 && G.Playing(); ++Guard) {
        Clock.RunComputers();
        if (!G.Playing())
            break;
        if (Case.EndAfterRecords > 0 && static_cast<int>(G.Recorded().size()) >= Case.EndAfterRecords) {
            G.EndGame();
            G.EndGame();
            break;
        }
        if (G.AwaitingThrow()) {
            G.ThrowDice();
            ++Turn;
            continue;
        }
        Settle(Clock);
        PersonDecides(G, Turn);
    }
    return MakeGameRecord(G, G.SheetFull(), 1765775400, 1765776000);
}
