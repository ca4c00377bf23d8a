#include "render/Frame.h"
#include "render/StatusText.h"

#include "game/Game.h"
#include "render/Box.h"
#include "render/DieDraw.h"
#include "render/ScreenLayer.h"
#include "render/Shadows.h"
#include "render/Sheet.h"

#include <QPainter>

#include <cmath>
#include <cstring>
#include <vector>
#include <utility>

namespace {

TStatusLines SceneStatus(const TScene& Scene)
{
    return Scene.Status ? *Scene.Status : StatusLines(Scene.Game, Scene.BonusRefused);
}

} // namespace

namespace {

// The part of each frame row that lies well inside the floor (empty where none does). The
// floor is painted over it whole, so the background need not be copied there first: on a
// large window that copy is a good part of the frame's cost.
struct TFloorInside {
    std::vector<std::pair<int, int>> Rows; // [X0, X1) per frame row
};

// Where a convex quad crosses the horizontal line at Y: [Left, Right], or empty.
std::pair<double, double> QuadSpan(const TQuad& Q, double Y)
{
    double Left = 1e300, Right = -1e300;
    for (int i = 0; i < 4; ++i) {
        const TScreenPoint A = Q[i], B = Q[i + 1];
        if ((A.Y <= Y && Y <= B.Y) || (B.Y <= Y && Y <= A.Y)) {
            const double X = A.Y == B.Y ? std::min(A.X, B.X) : A.X + (Y - A.Y) * (B.X - A.X) / double(B.Y - A.Y);
            const double X2 = A.Y == B.Y ? std::max(A.X, B.X) : X;
            Left = std::min(Left, X);
            Right = std::max(Right, X2);
        }
    }
    return {Left, Right};
}

TFloorInside FloorInside(const TScene& Scene)
{
    TFloorInside Inside;
    const TQuad Floor = FloorQuad(Scene.Camera.OnDevice(Scene.Map));
    const int H = Scene.BackBuffer.height(), W = Scene.BackBuffer.width();
    Inside.Rows.assign(std::size_t(std::max(H, 0)), {0, 0});
    // The inside over rows y - 1 .. y + 2 is the overlap of the spans at both ends (the floor
    // is convex), and two pixels more are left to the floor's edge on either side.
    for (int y = 0; y < H; ++y) {
        const auto [L0, R0] = QuadSpan(Floor, y - 1);
        const auto [L1, R1] = QuadSpan(Floor, y + 2);
        const double Left = std::max(L0, L1) + 2, Right = std::min(R0, R1) - 2;
        if (!(Left < Right) || Right <= 0 || Left >= W)
            continue; // no inside on this row (or not within the frame)
        const int X0 = std::max(0, int(std::ceil(Left))), X1 = std::min(W, int(std::floor(Right)));
        if (X0 < X1)
            Inside.Rows[std::size_t(y)] = {X0, X1};
    }
    return Inside;
}

void CopyBackground(TScene& Scene, const TFloorInside* Skip = nullptr)
{
    const QImage& Background = Scene.Theme.BackgroundBitmap;
    QImage& Frame = Scene.BackBuffer;
    if (Background.format() == QImage::Format_RGB32 && Frame.format() == QImage::Format_RGB32 &&
        Frame.size() == Background.size() && Frame.bytesPerLine() == Background.bytesPerLine()) {
        // Into the frame's own memory: a fresh 2 MB image every tick costs page faults.
        if (!Skip) {
            std::memcpy(Frame.bits(), Background.constBits(), std::size_t(Background.sizeInBytes()));
            return;
        }
        const int W = Frame.width();
        for (int y = 0; y < Frame.height(); ++y) {
            auto* To = reinterpret_cast<uint32_t*>(Frame.scanLine(y));
            const auto* From = reinterpret_cast<const uint32_t*>(Background.constScanLine(y));
            const auto [X0, X1] = Skip->Rows[std::size_t(y)];
            if (X0 >= X1) {
                std::memcpy(To, From, std::size_t(W) * 4);
                continue;
            }
            std::memcpy(To, From, std::size_t(X0) * 4);
            std::memcpy(To + X1, From + X1, std::size_t(W - X1) * 4);
        }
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

bool ResultsShowing(const TScene& Scene) { return Scene.Game.ResultsShown() || HaveResults(Scene); }

// The results screen instead of the box, while the results show.
bool DrawResultsIfShowing(TScene& Scene)
{
    if (!ResultsShowing(Scene))
        return false;
    if (HaveResults(Scene)) {
        QPainter Painter(&Scene.BackBuffer);
        BeginPainting(Painter, Scene);
        BeginLogical(Painter, Scene.Map);
        DrawResultsScreen(Painter, *Scene.ResultsBitmap,
                          ResultsHeadline(Scene.Game, Scene.Font, Scene.Camera.ScreenWidth), Scene.Theme,
                          Scene.Camera.ScreenWidth, Scene.Camera.ScreenHeight);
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
    if (HaveDice && Scene.DieNumbers)
        DrawDieNumbers(Painter, Game.DiceSet, Scene.Camera, Scene.Theme, *Scene.DieNumbers);
    DrawScoreSheet(Painter, Game, Scene.Camera, Scene.Theme);
    DrawStatusLines(Painter, Game, SceneStatus(Scene), Scene.Camera, Scene.Theme, Scene.HintLine);
    DrawTurnPanels(Painter, Game, Scene.Camera, Scene.Theme);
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
    if (ResultsShowing(Scene)) {
        CopyBackground(Scene);
        DrawResultsIfShowing(Scene);
        return;
    }
    const TFloorInside Inside = FloorInside(Scene);
    CopyBackground(Scene, &Inside);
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
    Key.ResultsShown = Game.ResultsShown();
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
    const TStatusLines Lines = SceneStatus(Scene);
    Key.MessageLine = Lines.Message;
    Key.PromptLine = Lines.Prompt;
    Key.Rerolled = Game.Rerolled;
    Key.ThirdThrowTaken = Game.ThirdThrowTaken;
    Key.EndGameAsked = Game.EndGameAsked;
    Key.ThirdThrowLeft = Game.ThirdThrowLeft;
    Key.MarkPlayer = Game.RecordMark.Player;
    Key.SheetPlayer = Game.SheetPlayer();
    Key.MarkRow = Game.RecordMark.Row;
    Key.Azimuth = Camera.Azimuth;
    Key.Elevation = Camera.Elevation;
    Key.Scale = Camera.Scale;
    Key.LightVector = Camera.LightVector;
    Key.ScreenWidth = Camera.ScreenWidth;
    Key.ScreenHeight = Camera.ScreenHeight;
    Key.ScoreX = Camera.ScoreX;
    Key.ScoreY = Camera.ScoreY;
    Key.SheetTable = Camera.SheetTable;
    Key.Theme = &Theme;
    Key.Theme1 = Theme.Theme1;
    Key.DrawShadows = Scene.DrawShadows;
    Key.Pictures = {Theme.BackgroundBitmap.cacheKey(), Theme.ScoreSheetBitmap.cacheKey(), Theme.WallBitmap.cacheKey(),
                    Theme.StoneBitmap.cacheKey(), Scene.ResultsBitmap ? Scene.ResultsBitmap->cacheKey() : 0};
    for (int Slot = 1; Slot <= 6; ++Slot)
        Key.Pictures[4 + Slot] = Theme.FaceBitmaps[Slot].cacheKey();
    Key.Font = Scene.Font;
    Key.FrameSize = Scene.BackBuffer.size();
    Key.DieNumbers = Scene.DieNumbers ? *Scene.DieNumbers : TDieNumbers{};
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
