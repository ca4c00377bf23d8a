// The marks drawn over the game read in both themes, measured on what they stand on in a
// rendered frame: the key numbers beside the dice against the floor they are drawn over, the
// hint's gold against its dark edge and the edge against the sheet, the candidate and the
// record mark against the sheet. Each figure is printed, as the contrast report quotes it.
#include "support/render_support.h"
#include "../unit/game_edit.h"

#include "render/Contrast.h"
#include "render/DieDraw.h"
#include "render/DieNumbers.h"
#include "render/Sheet.h"
#include "render/SheetLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr double Readable = 4.5;

class MarksContrast : public testing::TestWithParam<bool> {
protected:
    TRenderRig Rig{GetParam(), ZINDARO_DATA_DIR};
    std::string ThemeName() const { return GetParam() ? "Classic" : "Stone"; }
    void Report(const char* What, double Ratio)
    {
        std::cout << ThemeName() << " " << What << ": " << Ratio << ":1\n";
        EXPECT_GE(Ratio, Readable) << ThemeName() << " " << What;
    }
};

TEST_P(MarksContrast, KeyNumbersReadOnTheFloorAndKeepClearOfTheRings)
{
    Edit(Rig.Game).Phase = TGamePhase::Playing;
    Rig.PlaceDice({{{-2, -1}, {-1, 1}, {0, 0}, {1, -1}, {2, 1}}});
    const QImage Floor = Rig.Draw().copy();
    QImage Marked = Floor.copy();
    QPainter Painter(&Marked);
    Painter.setFont(Rig.Font);
    const TDieNumbers Numbers = DiceLeftToRight(Rig.Game.DiceSet(), Rig.Camera);
    DrawDieNumbers(Painter, Rig.Game.DiceSet(), Rig.Camera, Rig.Theme, Numbers);
    Painter.end();
    // Where the labels went: every pixel the numbers changed.
    QRect Changed;
    for (int y = 0; y < Floor.height(); ++y)
        for (int x = 0; x < Floor.width(); ++x)
            if (Floor.pixel(x, y) != Marked.pixel(x, y))
                Changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(Changed.isEmpty());
    const QFontMetrics M(Rig.Font);
    double Worst = 21;
    for (int n = 1; n <= DiceCount; ++n) {
        const TDice& Die = Rig.Game.DiceSet()[Numbers[n]];
        int Left = 1 << 30, Top = 1 << 30, Bottom = -(1 << 30);
        for (int c = 1; c <= 8; ++c) {
            const TScreenPoint S = CornerToScreen(Die, Rig.Camera, Die.Corners[c]);
            Left = std::min(Left, S.X);
            Top = std::min(Top, S.Y);
            Bottom = std::max(Bottom, S.Y);
        }
        const QRect Label = DieNumberLabel(Left, (Top + Bottom) / 2, M.horizontalAdvance(QString::number(n)), M.height());
        // The number against its label as the frame shows it: the label's left edge, beside
        // the digit, where nothing but the label is drawn over the floor.
        Worst = std::min(Worst, ContrastOnPicture(DieNumberInk, Marked, QRect(Label.left() + 1, Label.top() + 4, 2,
                                                                                Label.height() - 8)));
        // A hint's ring (5 pixels out from the die, its pen 6 wide) stays clear of the label.
        EXPECT_LT(Label.right(), Left - 5 - 3) << "number " << n;
    }
    Report("key numbers", Worst);
}

TEST_P(MarksContrast, SheetMarksReadOnTheSheet)
{
    const QImage& Sheet = Rig.Theme.ScoreSheetBitmap;
    const QRect Numbers(140, 27, 50, 12 * RowHeight);
    // A row's frame runs over the sheet along the row: its band, inside the borders.
    const QRect Band(36, SheetLayout::FrameTop(5), Sheet.width() - 72, RowHeight);
    // The candidate (the preview score): light inks are written over a dark copy of themselves.
    const QColor Candidate = Rig.Theme.CandidateColor;
    const double OnSheet = ContrastOnPicture(Candidate, Sheet, Numbers);
    Report("preview score", RelativeLuminance(Candidate) > 0.5 ? std::max(OnSheet, ContrastRatio(Candidate, QColor(40, 30, 10)))
                                                              : OnSheet);
    Report("record mark", std::max(ContrastOnPicture(Candidate, Sheet, Band),
                                   RelativeLuminance(Candidate) > 0.5 ? ContrastOnPicture(QColor(40, 30, 10), Sheet, Band) : 0));
    Report("hint frame edge", ContrastOnPicture(QColor(40, 30, 10), Sheet, Band));
    Report("hint gold on its edge", ContrastRatio(QColor(255, 215, 0), QColor(40, 30, 10)));
}

INSTANTIATE_TEST_SUITE_P(Themes, MarksContrast, testing::Values(true, false),
                         [](const auto& Info) { return std::string(Info.param ? "Classic" : "Stone"); });

} // namespace
