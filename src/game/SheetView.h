// How the game screen looks at a game's score sheet: the row the pointer or the arrow keys
// highlight, the player whose sheet is looked at, and the record marked for a moment. This is
// the screen's state, not the game's: the game's verbs never read it, the drawing does. It
// follows the game through its events (a turn passing, dice set out, thrown or at rest, a
// game starting, taken back or over), which are delivered after each step of the game, and
// it reads the record's moment off the game, whose clock times it (a computer's pacing waits
// for it). Plain C++: the tests of the rules use it as the screen does.
#pragma once

#include "game/Game.h"

class TSheetView {
public:
    explicit TSheetView(const TGame& Game) : FGame(&Game) {}

    // The record just made, marked on its player's sheet while its moment lasts (the game's
    // MarkStep). Player 0: no mark.
    struct TRecordMark {
        int Player = 0, Row = 0;
        bool operator==(const TRecordMark&) const = default;
    };
    TRecordMark RecordMark() const;
    // The highlighted row, the one a click or Enter records (0: none).
    int HoverRow() const { return FHoverRow; }
    // The player whose sheet is looked at in the classic game (0: the current player's).
    int ViewedSheet() const { return FViewedSheet; }
    // The player whose column the live sheet shows: the one whose record is marked, else the
    // player whose sheet is looked at, else the current player.
    int SheetPlayer() const;

    // Points the highlight at a row of the sheet (0: none), as the pointer moves over it; only
    // while a person's dice may be recorded or looked at, else it stays at none.
    void PointAtRow(int Row);
    // Moves the highlight to the next free row down (Direction 1) or up (-1) while the dice at
    // rest may be recorded; from no row, down starts at the top and up at the bottom. It stops
    // at the last free row.
    bool StepHoverRow(int Direction);
    // Looks at another player's sheet in the classic game (0: back to the current player's);
    // true when another's is looked at now, and then the caller ends the moment of the record
    // shown (the game's EndRecordMark), so that the sheet asked for shows. The current
    // player's sheet comes back by itself when play needs it: a person's throw, their dice at
    // rest, their pointing at the sheet, and the turn passing to a person.
    bool ViewSheet(int Player);
    // Sets the highlight as is (0 or a row outside the sheet: none): a game taken up again
    // shows the row it had.
    void SetHoverRow(int Row) { FHoverRow = Row >= 1 && Row <= ScoringRows ? Row : 0; }

    // What the game's events change of the view; the owner passes on every event of the game.
    void Hear(const TGameEvent& Event);

private:
    const TGame* FGame;
    int FHoverRow = 0;
    int FViewedSheet = 0;
};
