#include "render/Frame.h"
#include "render/StatusText.h"

#include "game/Game.h"
#include "render/Box.h"
#include "render/DieDraw.h"
#include "render/Raster.h"
#include "render/ScreenLayer.h"
#include "render/Shadows.h"
#include "render/Sheet.h"
#include "render/SheetLayout.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>
#include <utility>

namespace {

TStatusLines SceneStatus(const TScene& Scene)
{
    return Scene.Status ? *Scene.Status : StatusLines(Scene.Game, Scene.View, Scene.BonusRefused);
}

// Whether a frame drawn in part reaches into any of the logical rectangles Reach (a whole
// frame always does): what lies wholly outside the part is clipped away anyway.
bool InPartDrawn(const TScene& Scene, const std::vector<QRect>& Reach)
{
    const QRegion* Part = TFrameClip::Current();
    if (!Part)
        return true;
    const QTransform ToDevice = LogicalToDevice(Scene.Map);
    return std::any_of(Reach.begin(), Reach.end(), [&](const QRect& R) {
        return Part->intersects(ToDevice.mapRect(QRectF(R)).toAlignedRect().adjusted(-2, -2, 2, 2));
    });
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
    // The bounds start the wrong way round, so a line that misses the quad comes back with Left >
    // Right, which is how the caller knows it is empty.
    double Left = 1e300, Right = -1e300;
    for (int i = 0; i < 4; ++i) {
        const TScreenPoint A = Q[i], B = Q[i + 1];
        if ((A.Y <= Y && Y <= B.Y) || (B.Y <= Y && Y <= A.Y)) {
            // A level edge on the line gives both its ends, which also avoids a division by zero.
            // Otherwise the crossing is interpolated: from (10, 0) to (30, 10) at Y = 5 it is 10 +
            // 5 * 20 / 10 = 20.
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
    const QSize Size = FrameSize(Scene);
    const int H = Size.height(), W = Size.width();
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

// A frame image of the window's size to draw into: the one there when it has the size, else a
// new one (false then).
bool FrameReady(TScene& Scene)
{
    QImage& Frame = Scene.BackBuffer;
    const QSize Size = FrameSize(Scene);
    if (Frame.size() == Size && Frame.format() == QImage::Format_RGB32)
        return true;
    Frame = QImage(Size, QImage::Format_RGB32);
    return false;
}

// The background into the part of the frame drawn (Part), when the frame has the background's
// size; false when it has not (the whole frame is drawn then).
bool CopyBackgroundIn(TScene& Scene, const QRegion& Part)
{
    if (!FrameReady(Scene))
        return false;
    for (const QRect& R : Part)
        Scene.Theme.BackgroundBitmap.CopyInto(Scene.BackBuffer, R);
    return true;
}

void CopyBackground(TScene& Scene, const TFloorInside* Skip = nullptr);

void CopyBackground(TScene& Scene, const TFloorInside* Skip)
{
    FrameReady(Scene);
    if (const QRegion* Part = TFrameClip::Current()) {
        CopyBackgroundIn(Scene, *Part);
        return;
    }
    const TTiledFrame& Background = Scene.Theme.BackgroundBitmap;
    QImage& Frame = Scene.BackBuffer;
    // Into the frame's own memory: a fresh frame-sized image every tick costs page faults.
    const int W = Frame.width();
    for (int y = 0; y < Frame.height(); ++y) {
        auto* To = reinterpret_cast<uint32_t*>(Frame.scanLine(y));
        const auto [X0, X1] = Skip ? Skip->Rows[std::size_t(y)] : std::pair<int, int>{0, 0};
        if (X0 >= X1) {
            Background.CopyRow(To, y, 0, W - 1);
            continue;
        }
        Background.CopyRow(To, y, 0, X0 - 1);
        Background.CopyRow(To + X1, y, X1, W - 1);
    }
}

void BeginPainting(QPainter& Painter, const TScene& Scene)
{
    BeginFrameClip(Painter);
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
    // When the game says the results show but there is no table picture, the background stays
    // alone. The result is still true, as the box is not wanted then either.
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
    for (int i = 1; i <= DiceCount; ++i)
        Depth[i] = ViewDepth(Scene.Camera, SceneDice(Scene)[i].Position);
    return SortByDepth(Depth);
}

// Loose dice far to near, then (after the near walls) the held dice on the wall top.
void DrawDice(QPainter& Painter, TScene& Scene, const TCamera& Camera, const std::array<int, 6>& Order, bool Held)
{
    for (int k = 1; k <= DiceCount; ++k) {
        const TDice& Die = SceneDice(Scene)[Order[k]];
        if (Die.Held == Held)
            DrawDie(Painter, Die, Camera, Scene.Theme);
    }
}

// What of the box DrawBox draws: all of it; all but the loose dice (and their shadows); or
// all over the floor, which the frame holds already.
enum class TBoxLayers { All, WithoutLooseDice, OverFloor };

// The box is projected straight to device pixels; the sheet and the texts are laid out
// logically.
void DrawBox(TScene& Scene, TBoxLayers Layers = TBoxLayers::All)
{
    QPainter Painter(&Scene.BackBuffer);
    BeginPainting(Painter, Scene);
    const TGame& Game = Scene.Game;
    const TCamera Camera = Scene.Camera.OnDevice(Scene.Map);
    const TDiceSet& Dice = SceneDice(Scene);
    const bool HaveDice = Dice.Filled();
    const bool LooseDice = Layers != TBoxLayers::WithoutLooseDice;
    if (Layers != TBoxLayers::OverFloor)
        DrawFloor(Painter, Camera, Scene.Theme.FloorColor);
    if (Scene.DrawShadows && HaveDice)
        for (int i = 1; i <= DiceCount; ++i)
            if (LooseDice || Dice[i].Held)
                DrawShadow(Painter, Dice[i], Camera, Scene.Theme.FloorColor);
    const TWallTextures Walls = MakeWallTextures(Scene.Theme.WallBitmap, Camera.Azimuth);
    DrawFarWalls(Painter, Camera, Walls);
    std::array<int, 6> Order{0, 1, 2, 3, 4, 5};
    if (HaveDice) {
        Order = DepthOrder(Scene);
        if (LooseDice)
            DrawDice(Painter, Scene, Camera, Order, false);
    }
    DrawNearWalls(Painter, Camera, Walls);
    if (HaveDice)
        DrawDice(Painter, Scene, Camera, Order, true);
    BeginLogical(Painter, Scene.Map);
    if (HaveDice && Scene.DieNumbers)
        DrawDieNumbers(Painter, Dice, Scene.Camera, Scene.Theme, *Scene.DieNumbers);
    DrawScoreSheet(Painter, Game, Scene.View, Scene.Sheet, Scene.Theme);
    DrawStatusLines(Painter, Game, Scene.View, SceneStatus(Scene), Scene.Camera, Scene.Theme, Scene.HintLine);
    if (InPartDrawn(Scene, TurnPanelsReach(Game, Scene.Camera.ScreenWidth, Scene.Camera.ScreenHeight)))
        DrawTurnPanels(Painter, Game, Scene.Camera, Scene.Theme); // (their texts cost, clipped away or not)
    Painter.end();
    RestoreMargins(Scene.BackBuffer, Scene.Theme.BackgroundBitmap, Scene.Map);
    if (Scene.Hint) { // over everything else
        QPainter Over(&Scene.BackBuffer);
        BeginFrameClip(Over);
        Over.setFont(Scene.Font);
        DrawHint(Over, Game, Scene.Camera, Scene.Sheet, Scene.Theme, Scene.Map, *Scene.Hint);
        Over.end();
        RestoreMargins(Scene.BackBuffer, Scene.Theme.BackgroundBitmap, Scene.Map);
    }
}

// The frame pixels die Key covers, with its shadow, grown by the width of its outline and
// the edges' anti-aliasing.
QRect DieArea(const TScene& Scene, const TCamera& Camera, const TFrameKey::TDieKey& Key)
{
    TDice Die(nullptr);
    Die.Corners = Key.Corners;
    Die.Position = Key.Position;
    Die.Held = Key.Held;
    int Left = INT_MAX, Top = INT_MAX, Right = INT_MIN, Bottom = INT_MIN;
    const auto Take = [&](TScreenPoint P) {
        Left = std::min(Left, P.X);
        Top = std::min(Top, P.Y);
        Right = std::max(Right, P.X);
        Bottom = std::max(Bottom, P.Y);
    };
    for (int c = 1; c <= 8; ++c)
        Take(CornerToScreen(Die, Camera, Die.Corners[c]));
    if (Scene.DrawShadows && !Die.Held && Camera.LightVector.Y != 0)
        if (const auto Shadow = ShadowRegion(Die, Camera))
            for (const TScreenPoint& P : *Shadow)
                Take(P);
    const int Grow = 3 + int(std::ceil(Camera.PixelScale));
    return QRect(QPoint(Left, Top), QPoint(Right, Bottom)).adjusted(-Grow, -Grow, Grow, Grow);
}

// A logical rectangle's frame pixels, a little grown.
QRect DeviceArea(const TScreenMap& Map, QRect Logical)
{
    return LogicalToDevice(Map).mapRect(QRectF(Logical)).toAlignedRect().adjusted(-2, -2, 2, 2);
}

// The parts of a frame that stay the same while dice fly, kept from one frame to the next:
// the frame without the loose dice (Over: background, box, held dice, sheet, texts) and the
// background with the floor alone (Under, what lies beneath shadows and dice). A frame is then
// Over copied, and inside the loose dice's areas (with their shadows) Under copied and every
// layer but the floor drawn again, clipped there: pixel for pixel the whole frame, without
// drawing the walls, the sheet and the texts every frame. Both are made again when anything
// but the loose dice changes (the frame's key without them, and the hint's words).
// When the frame image still holds the last frame drawn so (nothing wrote into it since: its
// cache key is the one it had then), only the loose dice's areas of that frame are put back to
// Over, not the whole frame copied.
struct TKeptFrame {
    std::optional<TFrameKey> Key;
    QString HintLine;
    QImage Under, Over;
    qint64 LastFrame = 0; // the frame image's cache key after the last frame drawn so
    QRegion LastArea;     // and the loose dice's areas in it
};

// The rectangles Area of From into To (images of one size and format).
void CopyArea(QImage& To, const QImage& From, const QRegion& Area)
{
    const qsizetype Stride = To.bytesPerLine();
    uchar* Into = To.bits();
    const uchar* Bits = From.constBits();
    for (const QRect& R : Area)
        for (int y = R.top(); y <= R.bottom(); ++y)
            std::memcpy(Into + y * Stride + R.left() * 4, Bits + y * Stride + R.left() * 4, std::size_t(R.width()) * 4);
}

TKeptFrame& KeptFrame()
{
    thread_local TKeptFrame Kept;
    return Kept;
}

// Into Kept, a copy of the frame as it stands (in Kept's memory when it has the size).
void KeepCopy(QImage& Kept, const QImage& Frame)
{
    if (Kept.size() != Frame.size() || Kept.format() != Frame.format())
        Kept = QImage(Frame.size(), Frame.format());
    std::memcpy(Kept.bits(), Frame.constBits(), std::size_t(Frame.sizeInBytes()));
}

// Whether a frame of Scene is drawn from the kept parts: while dice fly, the dice alone move on
// it (their numbers, drawn beside them, and a hint over everything are left to the whole frame).
// At rest a frame is drawn once, and the parts are not worth making for it.
bool KeepsParts(const TScene& Scene)
{
    return !Scene.Game.DiceAtRest() && !Scene.Hint && !Scene.DieNumbers && SceneDice(Scene).Filled() && !Scene.Theme.BackgroundBitmap.isNull();
}

void DrawFloorOnly(TScene& Scene)
{
    QPainter Painter(&Scene.BackBuffer);
    BeginPainting(Painter, Scene);
    DrawFloor(Painter, Scene.Camera.OnDevice(Scene.Map), Scene.Theme.FloorColor);
}

// The whole frame from the kept parts, made first when they are not those of Scene.
void DrawFromKeptParts(TScene& Scene, TKeptFrame& Kept)
{
    TFrameKey Key = FrameKey(Scene);
    const TCamera Camera = Scene.Camera.OnDevice(Scene.Map);
    QRegion DiceArea;
    for (int i = 1; i <= DiceCount; ++i)
        if (!Key.Dice[i].Held) {
            DiceArea += DieArea(Scene, Camera, Key.Dice[i]);
            Key.Dice[i] = {};
        }
    QImage& Frame = Scene.BackBuffer;
    if (!Kept.Key || !(*Kept.Key == Key) || Kept.HintLine != Scene.HintLine || Kept.Over.size() != Frame.size()) {
        const TFloorInside Inside = FloorInside(Scene);
        CopyBackground(Scene, &Inside);
        DrawFloorOnly(Scene);
        KeepCopy(Kept.Under, Frame);
        CopyBackground(Scene, &Inside);
        DrawBox(Scene, TBoxLayers::WithoutLooseDice);
        KeepCopy(Kept.Over, Frame);
        Kept.Key = std::move(Key);
        Kept.HintLine = Scene.HintLine;
    } else if (Kept.LastFrame != 0 && Frame.cacheKey() == Kept.LastFrame) {
        CopyArea(Frame, Kept.Over, Kept.LastArea - DiceArea);
    } else {
        std::memcpy(Frame.bits(), Kept.Over.constBits(), std::size_t(Frame.sizeInBytes()));
    }
    DiceArea &= Frame.rect();
    if (!DiceArea.isEmpty()) {
        CopyArea(Frame, Kept.Under, DiceArea);
        const TFrameClip Clip(DiceArea);
        DrawBox(Scene, TBoxLayers::OverFloor);
    }
    Kept.LastArea = DiceArea;
    Kept.LastFrame = Frame.cacheKey();
}

} // namespace

const TDiceSet& SceneDice(const TScene& Scene) { return Scene.Dice ? *Scene.Dice : Scene.Game.DiceSet(); }

QSize FrameSize(const TScene& Scene)
{
    return Scene.Theme.BackgroundBitmap.isNull() ? QSize(Scene.Map.DeviceWidth, Scene.Map.DeviceHeight)
                                                 : Scene.Theme.BackgroundBitmap.size();
}

std::array<int, 6> SortByDepth(const std::array<double, 6>& Depth)
{
    std::array<int, 6> Order{0, 1, 2, 3, 4, 5};
    // Pass i brings the smallest remaining depth to place i, so a smaller depth counts as farther.
    // Depths 3, 1, 2, 4, 5 for dice 1 to 5 give the order 2, 3, 1, 4, 5.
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
    if (TFrameClip::Current()) { // a part: every layer again inside it
        CopyBackground(Scene);
        DrawBox(Scene);
        return;
    }
    FrameReady(Scene); // the floor's rows are those of the frame as drawn
    if (KeepsParts(Scene)) {
        DrawFromKeptParts(Scene, KeptFrame());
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
    const TDiceSet& Dice = SceneDice(Scene);
    Key.DiceFilled = Dice.Filled();
    if (Key.DiceFilled)
        for (int i = 1; i <= DiceCount; ++i) {
            const TDice& Die = Dice[i];
            Key.Dice[i] = {Die.Corners, Die.Position, Die.Held};
        }
    Key.DiceAtRest = Game.DiceAtRest();
    Key.ResultsShown = Game.ResultsShown();
    Key.ProfessionalGame = Game.ProfessionalGame();
    Key.PlayerCount = Game.PlayerCount();
    Key.CurrentPlayer = Game.CurrentPlayer();
    Key.HoverRow = Scene.View.HoverRow();
    Key.CandidateScores = Game.CandidateScores();
    for (int Row = 0; Row < 14; ++Row)
        for (int Player = 0; Player <= MaxSeats; ++Player)
            Key.Score[Row][Player] = Game.ScoreCard().Cell[Row][Player];
    for (int Player = 0; Player <= MaxSeats; ++Player)
        Key.IsComputer[Player] = Game.ComputerPlays(Player);
    Key.PlayerName = Game.PlayerName();
    const TStatusLines Lines = SceneStatus(Scene);
    Key.MessageLine = Lines.Message;
    Key.PromptLine = Lines.Prompt;
    Key.Rerolled = Game.Rerolled();
    Key.ThirdThrowTaken = Game.ThirdThrowTaken();
    Key.EndGameAsked = Game.EndGameAsked();
    Key.ThirdThrowLeft = Game.ThirdThrowLeft();
    const TSheetView::TRecordMark Mark = Scene.View.RecordMark();
    Key.MarkPlayer = Mark.Player;
    Key.SheetPlayer = Scene.View.SheetPlayer();
    Key.MarkRow = Mark.Row;
    Key.Azimuth = Camera.Azimuth;
    Key.Elevation = Camera.Elevation;
    Key.Scale = Camera.Scale;
    Key.LightVector = Camera.LightVector;
    Key.ScreenWidth = Camera.ScreenWidth;
    Key.ScreenHeight = Camera.ScreenHeight;
    Key.ScoreX = Scene.Sheet.ScoreX;
    Key.ScoreY = Scene.Sheet.ScoreY;
    Key.SheetTable = Scene.Sheet.SheetTable;
    Key.Theme = &Theme;
    Key.Theme1 = Theme.Theme1;
    Key.DrawShadows = Scene.DrawShadows;
    Key.Pictures = {Theme.BackgroundBitmap.cacheKey(), Theme.ScoreSheetBitmap.cacheKey(), Theme.WallBitmap.cacheKey(),
                    Theme.StoneBitmap.cacheKey(), Scene.ResultsBitmap ? Scene.ResultsBitmap->cacheKey() : 0};
    for (int Slot = 1; Slot <= 6; ++Slot)
        Key.Pictures[4 + Slot] = Theme.FaceBitmaps[Slot].cacheKey();
    Key.Font = Scene.Font;
    Key.FrameSize = FrameSize(Scene);
    Key.DieNumbers = Scene.DieNumbers ? *Scene.DieNumbers : TDieNumbers{};
    Key.Map = Scene.Map;
    return Key;
}

std::optional<QRegion> ChangedPart(const TScene& Scene, const TFrameKey& Old, const TFrameKey& New)
{
    if (New.ResultsShown || HaveResults(Scene) || !New.DiceFilled)
        return std::nullopt;
    // Everything but the dice, the sheet's hover and mark and the status lines is the same.
    TFrameKey Rest = Old;
    Rest.Dice = New.Dice;
    Rest.HoverRow = New.HoverRow;
    Rest.CandidateScores = New.CandidateScores;
    Rest.MarkPlayer = New.MarkPlayer;
    Rest.MarkRow = New.MarkRow;
    Rest.MessageLine = New.MessageLine;
    Rest.PromptLine = New.PromptLine;
    if (!(Rest == New))
        return std::nullopt;
    const bool DiceMoved = Old.Dice != New.Dice;
    // Dice at rest move only when held, put back or thrown: the turn's words and marks
    // change with them. The numbers beside dice at rest go with the dice.
    if (DiceMoved && (New.DiceAtRest || New.DieNumbers != TDieNumbers{}))
        return std::nullopt;
    const TCamera Camera = Scene.Camera.OnDevice(Scene.Map);
    QRegion Part;
    for (int i = 1; i <= DiceCount; ++i) {
        if (Old.Dice[i] == New.Dice[i])
            continue;
        if (Old.Dice[i].Held != New.Dice[i].Held)
            return std::nullopt;
        Part += DieArea(Scene, Camera, Old.Dice[i]);
        Part += DieArea(Scene, Camera, New.Dice[i]);
    }
    // The status lines (which also explain the row under the pointer and tell the record
    // just made) across the bottom of the screen.
    const QRect Status(0, New.ScreenHeight - 4 * RowHeight, New.ScreenWidth, 4 * RowHeight);
    if (Old.HoverRow != New.HoverRow || Old.CandidateScores != New.CandidateScores || Old.MarkPlayer != New.MarkPlayer ||
        Old.MarkRow != New.MarkRow) {
        const QSizeF Sheet = Scene.Theme.ScoreSheetBitmap.deviceIndependentSize();
        Part += DeviceArea(Scene.Map, QRect(New.ScoreX, New.ScoreY, int(std::ceil(Sheet.width())),
                                            int(std::ceil(Sheet.height()))));
        Part += DeviceArea(Scene.Map, Status);
    }
    if (Old.MessageLine != New.MessageLine || Old.PromptLine != New.PromptLine)
        Part += DeviceArea(Scene.Map, Status);
    return Part & QRect(QPoint(0, 0), FrameSize(Scene));
}

std::optional<QRegion> GameFrameDue(const TScene& Scene, std::optional<TFrameKey>& Shown)
{
    TFrameKey Now = FrameKey(Scene);
    if (Shown && *Shown == Now)
        return std::nullopt;
    std::optional<QRegion> Part = Shown ? ChangedPart(Scene, *Shown, Now) : std::nullopt;
    Shown = std::move(Now);
    return Part ? *Part : QRegion();
}

bool GameFrameIfChanged(TScene& Scene, std::optional<TFrameKey>& Shown, QRegion* Changed)
{
    const std::optional<QRegion> Part = GameFrameDue(Scene, Shown);
    if (!Part)
        return false;
    // (A frame image not yet of the frame's size is drawn whole.)
    const bool Whole = Part->isEmpty() || Scene.BackBuffer.size() != FrameSize(Scene) ||
                       Scene.BackBuffer.format() != QImage::Format_RGB32;
    if (Changed)
        *Changed = Whole ? QRegion() : *Part;
    std::optional<TFrameClip> Clip;
    if (!Whole)
        Clip.emplace(*Part);
    GameFrame(Scene);
    return true;
}

// The format is named, so the ending of Path does not choose it. False means the picture could not
// be written.
bool SaveFramePng(const QImage& Frame, const QString& Path) { return Frame.save(Path, "PNG"); }
