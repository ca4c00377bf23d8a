// Where the rows of the live score sheet lie: one geometry for drawing the sheet, for the row
// under the pointer and for the hint's frame. In logical pixels, from the sheet picture's
// top-left corner (the camera's ScoreX, ScoreY).
#pragma once

inline constexpr int RowHeight = 21;

namespace SheetLayout {

// Row r (1..12, 13 the total) is the band from RowOffset + r * RowHeight, one RowHeight high;
// its text stands one pixel above the band's top.
inline constexpr int RowOffset = 7;
// The rows' band keeps this far from the picture's sides; the pointer also finds no row within
// the top and bottom margins (the title and the bottom border).
inline constexpr int SideMargin = 34;
inline constexpr int TopMargin = 30;
inline constexpr int BottomMargin = 53;

constexpr int BandTop(int Row) { return RowOffset + Row * RowHeight; }
constexpr int TextTop(int Row) { return BandTop(Row) - 1; }
// A frame round row r (the record mark, a taken row, the hint) keeps clear of the ruling line
// above the row and takes in the line below it, on which the row's name stands: its top and
// bottom edges at FrameTop and FrameTop + RowHeight - 1.
constexpr int FrameTop(int Row) { return BandTop(Row) + 1; }
// The ruling line under row r's name in the sheet picture.
constexpr int RuleUnder(int Row) { return BandTop(Row) + RowHeight - 1; }

// The scoring row (1..12) under the point X, Y of a sheet of Width x Height drawn at ScoreX,
// ScoreY; 0 for none. A taller sheet picture never makes the Total row (or anything below it)
// a row to point at.
inline int RowAt(int X, int Y, int ScoreX, int ScoreY, int Width, int Height)
{
    constexpr int ScoringRowCount = 12;
    if (X <= ScoreX + SideMargin || X >= ScoreX + Width - SideMargin || Y <= ScoreY + TopMargin ||
        Y >= ScoreY + Height - BottomMargin)
        return 0;
    const int Row = (Y - ScoreY - RowOffset) / RowHeight;
    return Row >= 1 && Row <= ScoringRowCount ? Row : 0;
}

} // namespace SheetLayout
