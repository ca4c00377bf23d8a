// What pointing at a row of the score sheet tells the player before recording.
#pragma once

class TGame;

// Whether the candidate of the hovered row HoverRow may be shown: a free row, dice at rest and
// scored.
bool HoverShowsCandidate(const TGame& Game, int HoverRow);
// Whether the hovered row is one the player cannot record in (filled, or closed by the other
// player of a professional game) while the dice could be recorded.
bool HoverOnTakenRow(const TGame& Game, int HoverRow);
