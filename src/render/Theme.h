// The pictures and colours of one visual theme ("Classic" or "Stone"), as the
// drawing code reads them. The window's theme loader fills it.
#pragma once

#include "render/SheetLayout.h"
#include "render/TiledFrame.h"

#include <QColor>
#include <QImage>

#include <array>

struct TTheme {
    bool Theme1 = true;                      // true: Classic, false: Stone
    TTiledFrame BackgroundBitmap;            // the whole frame, tiled (TileFrame)
    QImage BackgroundTile, BackgroundTile2x; // the picture it is tiled from, and at double size
    std::array<QImage, 7> FaceBitmaps;       // [1..6], by face slot
    QImage ScoreSheetBitmap, WallBitmap, StoneBitmap; // StoneBitmap null in Classic
    QImage ScoreSheet2x;                     // the sheet at double size, for large scales (may be null)
    QColor FloorColor, StatusTextColor, ScoreTextColor, ScoreTextColor2;
    QColor CandidateColor;                   // the score a hovered free row would get
    int ButtonScheme = 0;                    // 0 NeoSun, 1 NeoSilver
};

