/*
 * Gives the rendering tests fixed inputs and draws them: a theme read from the data folder or one
 * of flat colours, and a one-player game whose dice are put in place through Edit, without a
 * throw. A test places the dice and then calls Draw, which paints the rig's own frame image and
 * returns a reference to it. A picture to be compared with a later one must therefore be copied
 * first.
 */
#include "render_support.h"
#include "../../unit/game_edit.h"

#include "assets/ThemeLoader.h"
#include "render/Sheet.h"

#include <stdexcept>

// Throws with the loader's message, since a helper that returns a theme cannot use a fatal gtest
// assertion.
TTheme LoadTestTheme(bool Classic, const QString& DataDir)
{
    TTheme Theme;
    QString Error;
    if (!LoadTheme(Theme, Classic, DataDir, 800, 600, &Error))
        throw std::runtime_error(Error.toStdString());
    return Theme;
}

QFont LoadTestFont(const QString& DataDir)
{
    return MakeDisplayFont(DataDir + "LobsterTwo-BoldItalic.otf");
}

QColor SolidFaceColor(int Slot)
{
    // Entry 0 only keeps the index equal to the slot: SolidTheme asks for slots 1 to 6.
    static const QColor Colors[7] = {{0, 0, 0},       {240, 200, 40}, {40, 200, 240}, {200, 40, 240},
                                     {240, 40, 120}, {250, 250, 250}, {120, 240, 40}};
    return Colors[Slot];
}

namespace {
QImage Solid(int W, int H, QColor Color)
{
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(Color);
    return Image;
}
} // namespace

TTheme SolidTheme()
{
    TTheme Theme;
    Theme.BackgroundBitmap = Solid(800, 600, SolidBackground);
    for (int k = 1; k <= 6; ++k)
        Theme.FaceBitmaps[k] = Solid(32, 32, SolidFaceColor(k));
    Theme.ScoreSheetBitmap = Solid(208, 332, QColor(220, 195, 74));
    Theme.WallBitmap = Solid(32, 32, SolidWallColor);
    Theme.FloorColor = QColor(0, 128, 0);
    Theme.StatusTextColor = QColor(0, 255, 255);
    Theme.ScoreTextColor = QColor(64, 0, 0);
    Theme.ScoreTextColor2 = QColor(191, 255, 255);
    Theme.CandidateColor = QColor(0, 255, 0);
    return Theme;
}

TRenderRig::TRenderRig(const TTheme& SolidColours) : Theme(SolidColours), Font(QFont())
{
    Camera.UpdateLightVector();
    Edit(Game).PlayerCount = 1;
    Edit(Game).PlayerName[1] = "Ann";
    Camera.ScoreX = -1000; // keep the sheet out of the probed area
}

TRenderRig::TRenderRig(bool Classic, const QString& DataDir)
    : Theme(LoadTestTheme(Classic, DataDir)), Font(LoadTestFont(DataDir))
{
    Camera.UpdateLightVector();
    Edit(Game).PlayerCount = 1;
    Edit(Game).PlayerName[1] = "Ann";
}

void TRenderRig::PlaceDice(const std::array<std::pair<double, double>, 5>& Places)
{
    for (int i = 1; i <= DiceCount; ++i)
        PlaceDie(i, {Places[i - 1].first, FloorY + DieHalfSize, Places[i - 1].second});
}

TDice& TRenderRig::PlaceDie(int i, TVector3 P)
{
    // The first placement parks all five dice far off, at X from -990 to -950, so the set is
    // filled before die i is replaced; later calls leave the other dice where they are.
    if (!Game.DiceSet().Filled())
        for (int k = 1; k <= DiceCount; ++k)
            Edit(Game).DiceSet.Replace(k).SetPosition({-1000.0 + 10 * k, FloorY + DieHalfSize, -1000});
    TDice& Die = Edit(Game).DiceSet.Replace(i);
    Die.SetPosition(P);
    Die.Moving = false;
    return Die;
}

const QImage& TRenderRig::Draw()
{
    TScene S = Scene();
    GameFrame(S);
    return BackBuffer;
}
