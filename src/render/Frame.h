// The game screen's frame tick: simulate, then draw the box, shadows, dice, sheet and
// status lines into the frame image in painter's order.
#pragma once

#include "render/Camera.h"
#include "render/Theme.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

class TGame;

// Everything the frame tick draws with.
struct TScene {
    TGame& Game;
    TCamera& Camera;
    const TTheme& Theme;
    bool DrawShadows;
    QImage& BackBuffer;
    QFont Font;
    const QImage* ResultsBitmap; // the results table while it shows, else null
};

// One frame tick without the final copy to the window (the window repaints after it).
// Now is the millisecond tick count (unsigned 32-bit, wrapping) the clock advances by.
void GameFrame(TScene& Scene, uint32_t Now);
// Only the drawing of a game frame (no simulation, no clock): what a frame of the
// current state looks like.
void DrawGameScene(TScene& Scene);

// Die numbers 1..5 (in [1..5] of the result) ordered far to near by Depth[1..5],
// with the frame tick's exchange sort (not stable: equal depths may change places).
std::array<int, 6> SortByDepth(const std::array<double, 6>& Depth);

// Writes a frame to a PNG file (for tests and for looking at frames).
bool SaveFramePng(const QImage& Frame, const QString& Path);
