// The score sheet, the status lines and the results table drawn over the game screen.
#pragma once

#include "render/StatusText.h"

#include "render/Camera.h"
#include "render/SheetPlacement.h"
#include "game/SheetView.h"
#include "render/Theme.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

// The paper of the results table and of the panels over the game, in both themes.
inline const QColor SheetPaper(220, 195, 74);

class QPainter;
class TGame;

// The display face at a size in points, as pixels on the fixed logical screen
// (round(points * 96 / 72): 16 pt is 21 px). Falls back to the default family when
// FontFile cannot be loaded.
QFont MakeDisplayFont(const QString& FontFile, int Points = 16);
// Text with its top-left corner at (X, Y), on a transparent background.
void DrawTextAt(QPainter& Painter, int X, int Y, const QString& Text);

// Text at (X, Y) in Color; a light colour gets a dark copy one pixel down and right first, so
// it stands out of a light slab instead of fading into it.
void DrawInkText(QPainter& Painter, int X, int Y, const QString& Text, QColor Color);
// The ink of a player's numbers and name: in the professional game each player has their
// own, in the classic game all share the sheet's.
QColor PlayerInk(const TGame& Game, const TTheme& Theme, int Player);
// The sheet picture at Place's ScoreX, ScoreY with the recorded numbers of the player View
// shows, the record View marks and the candidate of View's highlighted row.
void DrawScoreSheet(QPainter& Painter, const TGame& Game, const TSheetView& View, const TSheetPlacement& Place,
                    const TTheme& Theme);
// Instead of the single sheet, in a classic game of several players and when Place asks
// for it: every player's column side by side (the sheet's size and rows, so the pointer, the
// record mark and the hint find their rows on it as on the sheet).
bool SheetTableShown(const TGame& Game, const TSheetPlacement& Place);
void DrawSheetTable(QPainter& Painter, const TGame& Game, const TSheetView& View, const TSheetPlacement& Place,
                    const TTheme& Theme);
// The candidate of a row in the current player's column of the table.
void DrawSheetTableCandidate(QPainter& Painter, const TGame& Game, const TSheetPlacement& Place, const TTheme& Theme, int Row);
// Where a player's cell of a row lies on the table, in logical pixels, for the painter's font Font.
QRect SheetTableCell(const TGame& Game, const TSheetPlacement& Place, const TTheme& Theme, const QFont& Font, int Player,
                     int Row);
// Whether the language spoken names the sheet's rows otherwise than the sheet pictures do;
// then WriteSheetNames writes the spoken names over the printed ones of a sheet picture drawn
// with its top-left corner at X, Y (the results table: its rows 23 pixels lower), in the
// display face Display.
bool SheetNamesTranslated();
void WriteSheetNames(QPainter& Painter, const TTheme& Theme, const QFont& Display, int X, int Y);
// A panel in the sheet's own material (its outer frame, its bare paper or slab) over Area.
void DrawSheetPanel(QPainter& Painter, const TTheme& Theme, QRect Area);
// The candidate score of a row written on the sheet, as for the row under the pointer.
void DrawCandidate(QPainter& Painter, const TGame& Game, const TSheetPlacement& Place, const TTheme& Theme, int Row);
// The prompt and message lines at the bottom.
// A hint line takes the place of the view tip; a row's breakdown and a refusal come first.
void DrawStatusLines(QPainter& Painter, const TGame& Game, const TSheetView& View, const TStatusLines& Lines,
                     const TCamera& Camera, const TTheme& Theme, const QString& HintLine = QString());
// What a glance at the game should tell: the standings at the top left (every player's name
// and total, an arrow at the current player, a screen by a computer, a ringed 3 while the
// player's third throw is unused, a star by the leader), the throw counter beside End Game,
// and End Game's question over the box while it is asked.
void DrawTurnPanels(QPainter& Painter, const TGame& Game, const TCamera& Camera, const TTheme& Theme);
// The logical rectangles DrawTurnPanels may draw into, with room to spare (the record log at
// its widest, the counter's text at any length that fits).
std::vector<QRect> TurnPanelsReach(const TGame& Game, int ScreenWidth, int ScreenHeight);
// Where the standings are drawn; where the counter's text starts, and the text ("Throw 2 of 3").
QRect StandingsArea(int PlayerCount);
// The player (1..PlayerCount) whose row of the standings holds the point X, Y; 0 for none.
int StandingsRowAt(int PlayerCount, int X, int Y);
QPoint ThrowCounterPlace(int ScreenHeight);
QString ThrowCounterText(const TGame& Game);
// The results table: one column per player, the winner first, built from pieces of the
// sheet picture, no wider than the window (names are shortened with an ellipsis to fit). Laid
// out in logical pixels and drawn at Scale device pixels to one (its device pixel ratio says so).
QImage ComposeResults(const TGame& Game, const TTheme& Theme, const QFont& Font, int ScreenWidth, double Scale = 1);
// The line above the table that names the winner (or says who tie).
QString ResultsHeadline(const TGame& Game, const QFont& Font, int ScreenWidth);
// The results table in the middle of the screen, the headline above it and the hint to click
// it away; texts in the painter's font.
void DrawResultsScreen(QPainter& Painter, const QImage& Results, const QString& Headline, const TTheme& Theme,
                       int ScreenWidth, int ScreenHeight);
// The width of one player's results column for the name as shown.
int ResultsColumnWidth(const QFont& Font, const QString& Name);
// The widest a name may be shown in the results of PlayerCount players, and the name so shortened.
int ResultsNameLimit(int PlayerCount, int ScreenWidth);
QString ResultsName(const QFont& Font, const std::string& Name, int Limit);
