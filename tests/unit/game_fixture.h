// A game driven the way the window drives it: clicks, buttons and frames, with the dice
// laid on chosen faces instead of thrown through the physics.
#pragma once

#include "dice_faces.h"
#include "game/Game.h"
#include "game_edit.h"
#include "game/Moves.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Seats named P1..P5; the players in Computers are computers, those in Experts experts too.
inline TGameSetup Seats(int Players, bool Professional = false, std::set<int> Computers = {}, std::set<int> Experts = {})
{
    TGameSetup Setup;
    Setup.PlayerCount = Players;
    Setup.Professional = Professional;
    for (int p = 1; p <= MaxSeats; ++p) {
        Setup.Names[p] = "P" + std::to_string(p);
        Setup.Computer[p] = Computers.count(p) > 0;
        Setup.Expert[p] = Experts.count(p) > 0;
    }
    return Setup;
}

class GameFixture : public testing::Test {
protected:
    TRandom Rng = TRandom::FromSeed(11);
    TGame Game{Rng};
    // Every event the game raised, as a listener hears it, and the games that ended.
    std::vector<TGameEvent> Events;
    int GamesEnded = 0;

    GameFixture()
    {
        Game.Listen([this](const TGameEvent& E) {
            Events.push_back(E);
            GamesEnded += E.Kind == TGameEventKind::GameEnded;
        });
    }

    // Experts: computer seats that play the solver's best moves.
    void Start(int Players, bool Professional = false, std::set<int> Computers = {}, std::set<int> Experts = {})
    {
        const TGameSetup Setup = Seats(Players, Professional, std::move(Computers), std::move(Experts));
        Game.StartGame(Setup);
        Frame(); // the waiting dice rest and are scored once
    }

    // One frame of the game screen.
    void Frame() { TickGame(Game); }

    // A click on the game screen with these dice under the pointer: the moves it means.
    void Click(std::set<int> DiceUnderPointer = {})
    {
        for (const TMove& Move : ClickMoves(Game, [&](int i) { return DiceUnderPointer.count(i) > 0; }))
            ApplyMove(Game, Move);
    }

    // A click that throws, then the dice land on Faces (held dice keep theirs).
    void ThrowAndLand(const std::array<int, 5>& Faces)
    {
        Click();
        LandDice(Game, Faces);
    }

    // Clicks on each die in turn; the pointer is over the dice, not over the sheet.
    void Hold(std::initializer_list<int> Dice)
    {
        Edit(Game).HoverRow = 0;
        for (int i : Dice)
            Click({i});
    }

    void ClickRow(int Row)
    {
        Edit(Game).HoverRow = Row;
        Click();
    }

    // Every scoring row of the player's column except those given is filled with Score.
    void FillColumn(int Player, std::set<int> LeaveFree = {}, int Score = 1)
    {
        for (int Row = 1; Row <= 12; ++Row)
            if (!LeaveFree.count(Row)) {
                Edit(Game).ScoreCard.Cell[Row][Player] = Score;
                Edit(Game).ScoreCard.Cell[Total][Player] += Score;
            }
    }
};
