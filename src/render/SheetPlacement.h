// Where the score sheet lies on the game screen and whether it shows every player's column:
// the sheet's own layout, kept between runs beside the camera's view. The drawing places the
// sheet by it, the pointer finds the sheet's rows by it, and a drag inside the sheet moves it.
// Plain C++: no Qt here.
#pragma once

struct TSheetPlacement {
    int ScoreX = 16, ScoreY = 150; // the sheet's top-left corner (moved by dragging)
    bool SheetTable = false;       // every player's column on one table instead of one sheet

    TSheetPlacement& Placement() { return *this; }
    const TSheetPlacement& Placement() const { return *this; }
    bool operator==(const TSheetPlacement&) const = default;
};

// Where the sheet's corner may lie on a screen of this size: strictly inside these bounds on
// each axis, so that a part of the sheet always stays on the screen to drag it back by.
inline bool SheetXAllowed(int X, int ScreenWidth) { return X > -150 && X < ScreenWidth - 50; }
inline bool SheetYAllowed(int Y, int ScreenHeight) { return Y > -300 && Y < ScreenHeight - 50; }
