// The numbers and the candidate on the score sheet read clearly in both themes: at least 3:1
// against the sheet picture behind them (its number column and the results table body).
#include "support/render_support.h"
#include "../unit/game_edit.h"

#include "render/Contrast.h"
#include "render/Sheet.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

TEST(Contrast, RatioFollowsTheLuminanceFormula)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0, 255, 0), QColor(220, 195, 74)), 1.3, 0.05); // lime on gold
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(10, 20, 30), QColor(200, 100, 50)),
                     ContrastRatio(QColor(200, 100, 50), QColor(10, 20, 30)));
}

TEST(Contrast, OnAPictureTheMeanBackgroundCounts)
{
    // Black and white stripes are, to text on them, the grey of their mean luminance 0.5.
    QImage Picture(20, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            Picture.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
    EXPECT_NEAR(ContrastOnPicture(Qt::black, Picture, Picture.rect()), 0.55 / 0.05, 1e-9);
    EXPECT_NEAR(ContrastOnPicture(Qt::white, Picture, Picture.rect()), 1.05 / 0.55, 1e-9);
    // Only the area counts.
    EXPECT_NEAR(ContrastOnPicture(Qt::white, Picture, QRect(0, 0, 1, 10)), 21.0, 1e-9);
}

class SheetContrast : public testing::TestWithParam<bool> {
protected:
    TRenderRig Rig{GetParam(), ZINDARO_DATA_DIR};
    const char* ThemeName() const { return GetParam() ? "Classic" : "Stone"; }
};

TEST_P(SheetContrast, NumbersAndCandidateReachThreeToOne)
{
    const QImage& Sheet = Rig.Theme.ScoreSheetBitmap;
    // The number column of the thirteen rows, where numbers and the candidate are written.
    const QRect Numbers(140, 27, 50, 13 * RowHeight);
    // The results table body, where every player's numbers are written.
    Edit(Rig.Game).PlayerCount = 3;
    for (int p = 1; p <= 3; ++p)
        Edit(Rig.Game).ScoreCard.Cell[13][p] = 0;
    const QImage Table = ComposeResults(Rig.Game, Rig.Theme, Rig.Font, 800);
    const QRect TableBody(140, 50, Table.width() - 180, 13 * RowHeight);
    const struct {
        const char* Name;
        QColor Color;
        bool InTable;
    } Colors[] = {{"numbers", Rig.Theme.ScoreTextColor, true},
                  {"second player's numbers", Rig.Theme.ScoreTextColor2, false},
                  {"candidate", Rig.Theme.CandidateColor, false}};
    for (const auto& C : Colors) {
        const double OnSheet = ContrastOnPicture(C.Color, Sheet, Numbers);
        std::cout << ThemeName() << " " << C.Name << " " << C.Color.name().toStdString() << " on the sheet: " << OnSheet
                  << ":1\n";
        EXPECT_GE(OnSheet, 3.0) << ThemeName() << " " << C.Name;
        if (C.InTable) {
            const double InTable = ContrastOnPicture(C.Color, Table, TableBody);
            std::cout << ThemeName() << " " << C.Name << " in the results table: " << InTable << ":1\n";
            EXPECT_GE(InTable, 3.0) << ThemeName() << " " << C.Name << " in the results table";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, SheetContrast, testing::Values(true, false),
                         [](const auto& Info) { return std::string(Info.param ? "Classic" : "Stone"); });

} // namespace
