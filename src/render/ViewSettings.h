// The view of the dice box the player keeps between runs: the camera's turn, tilt and zoom.
// One record with its defaults, shared by the camera that uses it and the settings that
// store it (the sheet's place is the sheet's own, TSheetPlacement).
#pragma once

#include "dice/World.h"

struct TViewSettings {
    double Azimuth = Pi / 180;               // turn about the world Y axis, [0, 2*Pi); one degree
    double Elevation = -1.4922565104551517;  // tilt, [-Pi/2, 0]; -85.5 degrees
    double Scale = 0.8;                      // pixels per world unit, [0.5, 2.0]

    TViewSettings& View() { return *this; }
    const TViewSettings& View() const { return *this; }
    bool operator==(const TViewSettings&) const = default;
};
