#include "render/Frame.h"

#include "game/Game.h"
#include "render/Box.h"
#include "render/DieDraw.h"
#include "render/ScreenLayer.h"
#include "render/Shadows.h"
#include "render/Sheet.h"

#include <QPainter>

#include <cstring>
#include <utility>

namespace {

void CopyBackground(TScene& Scene)
{
    const QImage& Background = Scene.Theme.BackgroundBitmap;
    QImage& Frame = Scene.BackBuffer;
    if (Background.format() == QImage::Format_RGB32 && Frame.format() == QImage::Format_RGB32 &&
        Frame.size() == Background.size() && Frame.bytesPerLine() == Background.bytesPerLine()) {
        // Into the frame's own memory: a fresh 2 MB image every tick costs page faults.
        std::memcpy(Frame.bits(), Background.constBits(), std::size_t(Background.sizeInBytes()));
        return;
    }
    if (Background.format() == QImage::Format_RGB32)
        Scene.BackBuffer = Background.copy();
    else
        Scene.BackBuffer = Background.convertToFormat(QImage::Format_RGB32);
    if (Scene.BackBuffer.isNull()) {
        Scene.BackBuffer = QImage(Scene.Map.DeviceWidth, Scene.Map.DeviceHeight, QImage::Format_RGB32);
        Scene.BackBuffer.fill(Qt::black);
    }
}

void BeginPainting(QPainter& Painter, const TScene& Scene)
{
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.setFont(Scene.Font);
}

bool HaveResults(const TScene& Scene) { return Scene.ResultsBitmap && !Scene.ResultsBitmap->isNull(); }

bool ResultsShowing(const TScene& Scene) { return Scene.Game.ResultsShown || HaveResults(Scene); }

// The results screen instead of the box, while the results show.
bool DrawResultsIfShowing(TScene& Scene)
{
    if (!ResultsShowing(Scene))
        return false;
    if (HaveResults(Scene)) {
        QPainter Painter(&Scene.BackBuffer);
        BeginPainting(Painter, Scene);
        BeginLogical(Painter, Scene.Map);
        DrawResultsScreen(Painter, *Scene.ResultsBitmap, Scene.Theme, Scene.Camera.ScreenWidth,
                          Scene.Camera.ScreenHeight);
        Painter.end();
        RestoreMargins(Scene.BackBuffer, Scene.Theme.BackgroundBitmap, Scene.Map);
    }
    return true;
}

std::array<int, 6> DepthOrder(const TScene& Scene)
{
    std::array<double, 6> Depth{};
    for (int i = 1; i <= 5; ++i)
        Depth[i] = ViewDepth(Scene.Camera, Scene.Game.DiceSet[i].Position);
    return SortByDepth(Depth);
}

// Loose dice far to near, then (after the near walls) the held dice on the wall top.
void DrawDice(QPainter& Painter, TScene& Scene, const TCamera& Camera, const std::array<int, 6>& Order, bool Held)
{
    for (int k = 1; k <= 5; ++k) {
        const TDice& Die = Scene.Game.DiceSet[Order[k]];
        if (Die.Held == Held)
            DrawDie(Painter, Die, Camera, Scene.Theme);
    }
}

// The box is projected straight to device pixels; the sheet and the texts are laid out
// logically.
void DrawBox(TScene& Scene)
{
    QPainter Painter(&Scene.BackBuffer);
    BeginPainting(Painter, Scene);
    const TGame& Game = Scene.Game;
    const TCamera Camera = Scene.Camera.OnDevice(Scene.Map);
    const bool HaveDice = Game.DiceSet.Filled();
    DrawFloor(Painter, Camera, Scene.Theme.FloorColor);
    if (Scene.DrawShadows && HaveDice)
        for (int i = 1; i <= 5; ++i)
            DrawShadow(Painter, Game.DiceSet[i], Camera, Scene.Theme.FloorColor);
    const TWallTextures Walls = MakeWallTextures(Scene.Theme.WallBitmap, Camera.Azimuth);
    DrawFarWalls(Painter, Camera, Walls);
    std::array<int, 6> Order{0, 1, 2, 3, 4, 5};
    if (HaveDice) {
        Order = DepthOrder(Scene);
        DrawDice(Painter, Scene, Camera, Order, false);
    }
    DrawNearWalls(Painter, Camera, Walls);
    if (HaveDice)
        DrawDice(Painter, Scene, Camera, Order, true);
    BeginLogical(Painter, Scene.Map);
    DrawScoreSheet(Painter, Game, Scene.Camera, Scene.Theme);
    DrawStatusLines(Painter, Game, Scene.Camera, Scene.Theme);
    Painter.end();
    RestoreMargins(Scene.BackBuffer, Scene.Theme.BackgroundBitmap, Scene.Map);
}

} // namespace

std::array<int, 6> SortByDepth(const std::array<double, 6>& Depth)
{
    std::array<int, 6> Order{0, 1, 2, 3, 4, 5};
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 5; ++j)
            if (Depth[Order[i]] > Depth[Order[j]])
                std::swap(Order[i], Order[j]);
    return Order;
}

void GameFrame(TScene& Scene)
{
    CopyBackground(Scene);
    if (!DrawResultsIfShowing(Scene))
        DrawBox(Scene);
}

TFrameKey FrameKey(const TScene& Scene)
{
    const TGame& Game = Scene.Game;
    const TCamera& Camera = Scene.Camera;
    const TTheme& Theme = Scene.Theme;
    TFrameKey Key{};
    Key.DiceFilled = Game.DiceSet.Filled();
    if (Key.DiceFilled)
        for (int i = 1; i <= 5; ++i) {
            const TDice& Die = Game.DiceSet[i];
            Key.Dice[i] = {Die.Corners, Die.Position, Die.Held};
        }
    Key.DiceAtRest = Game.DiceAtRest;
    Key.ResultsShown = Game.ResultsShown;
    Key.ProfessionalGame = Game.ProfessionalGame;
    Key.PlayerCount = Game.PlayerCount;
    Key.CurrentPlayer = Game.CurrentPlayer;
    Key.HoverRow = Game.HoverRow;
    Key.CandidateScores = Game.CandidateScores;
    for (int Row = 0; Row < 14; ++Row)
        for (int Player = 0; Player < 6; ++Player)
            Key.Score[Row][Player] = Game.ScoreCard.Cell[Row][Player];
    Key.IsComputer = Game.IsComputer;
    Key.PlayerName = Game.PlayerName;
    Key.MessageLine = Game.MessageLine;
    Key.PromptLine = Game.PromptLine;
    Key.Azimuth = Camera.Azimuth;
    Key.Elevation = Camera.Elevation;
    Key.Scale = Camera.Scale;
    Key.LightVector = Camera.LightVector;
    Key.ScreenWidth = Camera.ScreenWidth;
    Key.ScreenHeight = Camera.ScreenHeight;
    Key.ScoreX = Camera.ScoreX;
    Key.ScoreY = Camera.ScoreY;
    Key.Theme = &Theme;
    Key.Theme1 = Theme.Theme1;
    Key.DrawShadows = Scene.DrawShadows;
    Key.Pictures = {Theme.BackgroundBitmap.cacheKey(), Theme.ScoreSheetBitmap.cacheKey(), Theme.WallBitmap.cacheKey(),
                    Theme.StoneBitmap.cacheKey(), Scene.ResultsBitmap ? Scene.ResultsBitmap->cacheKey() : 0};
    for (int Slot = 1; Slot <= 6; ++Slot)
        Key.Pictures[4 + Slot] = Theme.FaceBitmaps[Slot].cacheKey();
    Key.Font = Scene.Font;
    Key.FrameSize = Scene.BackBuffer.size();
    Key.Map = Scene.Map;
    return Key;
}

bool GameFrameIfChanged(TScene& Scene, std::optional<TFrameKey>& Shown)
{
    if (Shown && *Shown == FrameKey(Scene))
        return false;
    GameFrame(Scene);
    // Taken after drawing: the drawing may give the frame image its size.
    Shown = FrameKey(Scene);
    return true;
}

bool SaveFramePng(const QImage& Frame, const QString& Path) { return Frame.save(Path, "PNG"); }
