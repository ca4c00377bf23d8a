// The score sheet, the status lines and the results table drawn over the game screen.
#pragma once

#include "render/Camera.h"
#include "render/Theme.h"

#include <QFont>
#include <QImage>
#include <QString>

class QPainter;
class TGame;

// The display face at a size in points, as pixels on the fixed logical screen
// (round(points * 96 / 72): 16 pt is 21 px). Falls back to the default family when
// FontFile cannot be loaded.
QFont MakeDisplayFont(const QString& FontFile, int Points = 16);
// Text with its top-left corner at (X, Y), on a transparent background.
void DrawTextAt(QPainter& Painter, int X, int Y, const QString& Text);

// The sheet picture at the camera's ScoreX, ScoreY with the recorded numbers and the
// candidate of the row under the pointer.
void DrawScoreSheet(QPainter& Painter, const TGame& Game, const TCamera& Camera, const TTheme& Theme);
// The candidate score of a row written on the sheet, as for the row under the pointer.
void DrawCandidate(QPainter& Painter, const TGame& Game, const TCamera& Camera, int Row);
// The prompt and message lines at the bottom, the player's name and kind at the top left.
void DrawStatusLines(QPainter& Painter, const TGame& Game, const TCamera& Camera, const TTheme& Theme);
// The results table: one column per player, built from pieces of the sheet picture. Laid out
// in logical pixels and drawn at Scale device pixels to one (its device pixel ratio says so).
QImage ComposeResults(const TGame& Game, const TTheme& Theme, const QFont& Font, double Scale = 1);
// The results table in the middle of the screen and the hint to click it away.
void DrawResultsScreen(QPainter& Painter, const QImage& Results, const TTheme& Theme, int ScreenWidth,
                       int ScreenHeight);
// The width of one player's results column.
int ResultsColumnWidth(const QFont& Font, const QString& Name);
