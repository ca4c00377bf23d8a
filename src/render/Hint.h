// The hint drawn over a game frame: the dice to hold ringed, or the row to record framed on
// the sheet with what it scores, and a line with the expected final total of best play.
#pragma once

#include "game/Solver.h"
#include "render/Camera.h"
#include "render/ScreenMap.h"
#include "render/Theme.h"

#include <QStringList>

class QPainter;
class TGame;

// What the hint shows for the current player's dice at rest.
struct THint {
    TAdvice Advice;
    double ExpectedTotal = 0; // the player's final total under best play from here
    double ExpectedLead = 0;  // professional: the expected final margin over the other player
    bool operator==(const THint&) const = default;
};

// The hint for the game's current player, from the advice on the dice at rest.
THint MakeHint(const TGame& Game, const TAdvice& Advice);
// The hint's words: the action and the expected final total, shown on the status line in
// place of the view tip (the left column is taken by the standings and the sheet).
QString HintLine(const TGame& Game, const THint& Hint);
// The rings round the dice to hold, or the frame round the row to record, over a frame laid
// out by Map; Camera is the logical one, Place puts the sheet.
void DrawHint(QPainter& Painter, const TGame& Game, const TCamera& Camera, const TSheetPlacement& Place,
              const TTheme& Theme, const TScreenMap& Map, const THint& Hint);
