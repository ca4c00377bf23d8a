// The view the player keeps between runs: the camera's turn, tilt and zoom, where the score
// sheet lies and whether it shows every player's column. One record with its defaults, shared
// by the camera that uses it and the settings that store it.
#pragma once

#include "dice/World.h"

struct TViewSettings {
    double Azimuth = Pi / 180;               // turn about the world Y axis, [0, 2*Pi); one degree
    double Elevation = -1.4922565104551517;  // tilt, [-Pi/2, 0]; -85.5 degrees
    double Scale = 0.8;                      // pixels per world unit, [0.5, 2.0]
    int ScoreX = 16, ScoreY = 150;           // where the score sheet is drawn (moved by dragging)
    bool SheetTable = false;                 // every player's column on one table instead of one sheet

    TViewSettings& View() { return *this; }
    const TViewSettings& View() const { return *this; }
    bool operator==(const TViewSettings&) const = default;
};

// Where the sheet's corner may lie on a screen of this size: strictly inside these bounds on
// each axis, so that a part of the sheet always stays on the screen to drag it back by.
inline bool SheetXAllowed(int X, int ScreenWidth) { return X > -150 && X < ScreenWidth - 50; }
inline bool SheetYAllowed(int Y, int ScreenHeight) { return Y > -300 && Y < ScreenHeight - 50; }
