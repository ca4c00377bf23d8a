// The camera of the dice box: a parallel projection set by three numbers (turn,
// tilt, zoom), the light that turns with it, and the mouse drags that change them (or move
// the score sheet, which lies where its own TSheetPlacement says).
// Pure math on TVector3: no Qt here, so the window and the tests share it as is.
#pragma once

#include "dice/Vector3.h"
#include "dice/World.h"
#include "render/ScreenMap.h"
#include "render/SheetPlacement.h"
#include "render/ViewSettings.h"

struct TScreenPoint {
    int X = 0, Y = 0;
    bool operator==(const TScreenPoint&) const = default;
};

// The stored view (TViewSettings) and what the drawing derives from it.
struct TCamera : TViewSettings {
    TVector3 ViewLightVector{0, -1, -1};     // light travel in view space (not normalised)
    TVector3 LightVector;                    // the same direction in world space
    int ScreenWidth = 800, ScreenHeight = 600;
    // What WorldToScreen gives: logical pixels (scale 1, no offset) for the game's rules and
    // the pointer, device pixels for the camera that draws a larger window (see OnDevice).
    double PixelScale = 1;
    int OriginX = 0, OriginY = 0;

    // World vector -> view space: x right, y up, z towards the viewer.
    TVector3 RotateToView(TVector3 V) const;
    // World point -> frame pixel, rounded half to even.
    TScreenPoint WorldToScreen(double X, double Y, double Z) const;
    // The same view projected straight to the device pixels of Map (the logical projection
    // scaled, not rounded twice).
    TCamera OnDevice(const TScreenMap& Map) const;
    // Recomputes LightVector from ViewLightVector and the current angles.
    void UpdateLightVector();
};

// The limits every way of moving the view keeps to (drags, the wheel, keys): zoom between
// MinScale and MaxScale, tilt from straight down to MaxElevation, and the middle of the box
// floor at least FloorMargin pixels above the bottom of the screen (a view tilted towards
// level and zoomed in would lose the floor below the window).
inline constexpr double MinScale = 0.5, MaxScale = 2.0;
inline constexpr double MinElevation = -Pi / 2, MaxElevation = -Pi / 6;
inline constexpr int FloorMargin = 60;
// Whether a view keeps to the limits.
bool ViewWithinLimits(const TCamera& Camera);
// Turns, tilts and zooms the view by the given steps; the light follows. The turn wraps into
// [0, 2 Pi). A tilt or zoom step that would leave the limits stops at them when Clamp is set
// (the keys); without it the step is dropped whole (the drags and the wheel).
void MoveView(TCamera& Camera, double DAzimuth, double DElevation, double DScale, bool Clamp);
// The view a game starts with: StartScale is the zoom (the screen's fit scale on small screens).
void ResetView(TCamera& Camera, double StartScale);
// A tilt brought within its range (a stored view from before the limit existed).
double LimitElevation(double Elevation);
// Tilts a view down until it keeps to the limits (a stored view, a smaller screen).
void LimitView(TCamera& Camera);
// The tilt LimitView gives a view of this tilt and zoom on a screen of this size.
double LimitedElevation(double Elevation, double Scale, int ScreenWidth, int ScreenHeight);
// Whether a window point lies on the wooden border of the box: inside the box's outline but
// not over its floor.
bool OnBoxBorder(const TCamera& Camera, int X, int Y);

// The view depth of a world vector (larger is nearer the viewer).
inline double ViewDepth(const TCamera& Camera, TVector3 V) { return Camera.RotateToView(V).Z; }

struct TMouseState {
    bool LeftButtonHeld = false, MouseDragged = false;
    int LastMouseX = 0, LastMouseY = 0;
};

// The drag parts of the three mouse handlers. MenuShowing = a menu screen is running.
void DragMouseDown(TMouseState& Mouse, bool MenuShowing, bool LeftButton, int X, int Y);
void DragMouseUp(TMouseState& Mouse);
// Ctrl-drag zooms, a drag that stays inside the sheet (of SheetWidth x SheetHeight, placed by
// Sheet) moves it, any other drag turns the view.
void DragMouseMove(TMouseState& Mouse, TCamera& Camera, TSheetPlacement& Sheet, bool Ctrl, int X, int Y,
                   int SheetWidth, int SheetHeight);
