// Test helpers that lay dice on chosen faces without simulating a throw.
#pragma once

#include "dice/Dice.h"
#include "game/Game.h"
#include "game_edit.h"

#include <array>
#include <cmath>

// The corner table of a fresh die (+Y face, three pips, up).
inline std::array<TVector3, 9> FreshCorners()
{
    return {{{0, 0, 0}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1},
             {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}}};
}

// Turns a fresh die's corner table so that TopFace answers Value (1..6). Each turn is a
// quarter or half turn that carries the face's outward axis to +Y: 1 is +Z, 6 is -Z,
// 2 is +X, 5 is -X, 3 is +Y, 4 is -Y. Value 0 tilts the die by 45 degrees about Z so
// that it stands on an edge and no face is up.
inline std::array<TVector3, 9> CornersShowing(int Value)
{
    std::array<TVector3, 9> C = FreshCorners();
    const double s = std::sqrt(0.5); // the same factor for sine and cosine keeps the edge exact
    for (TVector3& P : C) {
        const TVector3 V = P;
        switch (Value) {
        case 1: P = {V.X, V.Z, -V.Y}; break;
        case 6: P = {V.X, -V.Z, V.Y}; break;
        case 2: P = {-V.Y, V.X, V.Z}; break;
        case 5: P = {V.Y, -V.X, V.Z}; break;
        case 4: P = {V.X, -V.Y, -V.Z}; break;
        case 0: P = {V.X * s - V.Y * s, V.X * s + V.Y * s, V.Z}; break;
        default: break;
        }
    }
    return C;
}

// Puts die i of the set on face Value and stops it.
inline void LayDie(TDiceSet& Dice, int i, int Value)
{
    Dice[i].Corners = CornersShowing(Value);
    Dice[i].Moving = false;
}

// One frame tick of the game, 10 ms after the last: one step of the dice world.
inline bool TickGame(TGame& Game) { return Game.Tick(Game.LastTick() + 10); }

// Lands every die that is not held on the given faces (die order) and runs one frame of
// the game, so the game sees the dice at rest and scores them.
inline void LandDice(TGame& Game, const std::array<int, 5>& Faces)
{
    for (int i = 1; i <= DiceCount; ++i)
        if (!Game.DiceSet()[i].Held)
            LayDie(Edit(Game).DiceSet, i, Faces[i - 1]);
    TickGame(Game);
}
