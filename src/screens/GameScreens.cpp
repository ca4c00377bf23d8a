#include "screens/GameScreens.h"

#include "shell/MainForm.h"
#include "screens/Menu.h"
#include "controls/XiButton.h"
#include "game/Moves.h"
#include "game/Solver.h"
#include "render/Raster.h"
#include "render/ScreenLayer.h"
#include "render/Sheet.h"
#include "render/TextFit.h"

#include <QCoreApplication>
#include <QPainter>

// ---- The game ------------------------------------------------------------------------------

void TGameScreen::Enter()
{
    FShownFrame.reset(); // the frame holds another screen's picture
    W.SyncButtons();
}

void TGameScreen::Leave()
{
    for (QWidget* b : {static_cast<QWidget*>(W.RollAgain), static_cast<QWidget*>(W.EndGame),
                       static_cast<QWidget*>(W.HintBtn), static_cast<QWidget*>(W.UndoBtn)})
        b->hide();
}

void TGameScreen::Tick()
{
    W.Driver().Tick(W.Now());
    // A hint seen is help taken: the game is marked so the first time.
    if (!W.Game.Helped() && VisibleHint())
        W.Game.TakeHelp();
}

std::optional<THint> TGameScreen::VisibleHint() const
{
    // For people only, and only once the solver has finished (it starts at start-up). End
    // Game's question stands over the box: no rings over it while it asks.
    const TGame& game = W.Game;
    if (!W.HintOn() || !game.HintEnabled() || game.EndGameAsked() || !SharedSolverReady())
        return std::nullopt;
    TAdvice advice;
    if (!game.BestMove(advice))
        return std::nullopt;
    return MakeHint(game, advice);
}

std::optional<QRegion> TGameScreen::Due(bool Force)
{
    if (Force || FDirty)
        FShownFrame.reset();
    FDirty = false;
    TScene scene = W.Scene(W.BackBuffer);
    // The hint's rings are drawn over the frame and its words in it: a new hint (or none)
    // needs a fresh frame.
    std::optional<THint> hint = VisibleHint();
    if (hint != FShownHint)
        FShownFrame.reset();
    FShownHint = std::move(hint);
    WithHint(scene);
    return GameFrameDue(scene, FShownFrame);
}

void TGameScreen::WithHint(TScene& Scene) const
{
    Scene.HintLine = FShownHint ? HintLine(W.Game, *FShownHint) : QString();
    Scene.Hint = FShownHint ? &*FShownHint : nullptr;
}

void TGameScreen::Draw(QImage& Frame)
{
    TScene scene = W.Scene(Frame);
    WithHint(scene);
    GameFrame(scene);
}

std::vector<TActionCall> TGameScreen::ClickAt(int X, int Y)
{
    // A name in the standings shows that player's sheet, and does nothing else.
    if (const int p = StandingsRowAt(W.Game.PlayerCount(), X, Y); p != 0 && !W.Game.ProfessionalGame())
        return {{TPlayerAction::ShowSheet, p}};
    // The sheet's head turns it into the table of every player's column and back.
    const QRect head(W.Camera.ScoreX, W.Camera.ScoreY, W.Theme.ScoreSheetBitmap.deviceIndependentSize().toSize().width(),
                     SheetLayout::TopMargin);
    if (head.contains(X, Y) && ActionEnabled(W, {TPlayerAction::SheetTable}))
        return {{TPlayerAction::SheetTable}};
    std::vector<TActionCall> calls;
    for (const TMove& move : ClickMoves(W.Game, [this](int i) { return W.DieContainsMouse(i); })) {
        switch (move.Kind) {
        case TMoveKind::Throw: calls.push_back({TPlayerAction::Throw}); break;
        case TMoveKind::Hold: calls.push_back({TPlayerAction::HoldDie, move.Arg}); break;
        case TMoveKind::Record: calls.push_back({TPlayerAction::Record, move.Arg}); break;
        case TMoveKind::PlayOn: calls.push_back({TPlayerAction::PlayOn}); break;
        case TMoveKind::LeaveResults: calls.push_back({TPlayerAction::LeaveResults}); break;
        default: break;
        }
    }
    return calls;
}

// ---- The results ---------------------------------------------------------------------------

void TResultsScreen::Enter()
{
    TGameScreen::Enter();
    TGameScreen::Leave(); // no buttons over the results
}

void TResultsScreen::Draw(QImage& Frame)
{
    TGameScreen::Draw(Frame);
    QStringList words;
    if (W.Game.Helped())
        words << QCoreApplication::translate("Results", "Undo or the hint was used: not in the top ten.");
    if (ActionEnabled(W, {TPlayerAction::WatchAgain}))
        //: W and A are the keys
        words << QCoreApplication::translate("Results", "W: watch again, A: analysis");
    if (words.isEmpty())
        return;
    QPainter p(&Frame);
    BeginFrameClip(p);
    BeginLogical(p, W.Map);
    QFont f = W.Font;
    f.setPixelSize(PointsToPixels(13));
    p.setFont(f);
    p.setPen(W.Theme.StatusTextColor);
    // Right of "Click to quit game.", a line each.
    const int left = std::max(200, RowHeight + QFontMetrics(W.Font).horizontalAdvance(
                                                   QCoreApplication::translate("Results", "Click to quit game.")) + 16);
    const QRect lines(left, W.ScreenHeight() - 3 * RowHeight - 6, W.ScreenWidth() - 16 - left, 3 * RowHeight);
    for (const QString& line : words)
        p.setFont(FittedFont(p.font(), line, lines.width()));
    DrawTextBox(p, lines, Qt::AlignRight | Qt::AlignBottom, words.join(QLatin1Char('\n')));
    p.end();
    RestoreMargins(Frame, W.Theme.BackgroundBitmap, W.Map);
}

std::vector<TActionCall> TResultsScreen::ClickAt(int, int) { return {{TPlayerAction::LeaveResults}}; }

// ---- Panels --------------------------------------------------------------------------------

namespace {

const QColor PanelInk(128, 0, 0);
const QColor PanelEdge(28, 28, 255);

// The panel's box, on the logical screen: the screen under it dimmed, the menu background in
// the box, a blue edge round it.
void DrawPanelBox(QPainter& P, const TMainForm& W, QRect Box)
{
    P.fillRect(QRect(0, 0, W.ScreenWidth(), W.ScreenHeight()), QColor(0, 0, 0, 110));
    const QRect device(QPoint(int(W.Map.ToDeviceX(Box.left())), int(W.Map.ToDeviceY(Box.top()))),
                       QPoint(int(W.Map.ToDeviceX(Box.right() + 1)), int(W.Map.ToDeviceY(Box.bottom() + 1))));
    P.save();
    P.resetTransform();
    P.setClipRect(device, Qt::IntersectClip); // (inside the part of the frame drawn)
    W.MenuBitmap().Paint(P, device);
    P.restore();
    P.setPen(QPen(PanelEdge, 3));
    P.setBrush(Qt::NoBrush);
    P.drawRoundedRect(Box, 8, 8);
}

} // namespace

std::optional<QRegion> TPanel::Due(bool Force)
{
    const std::optional<QRegion> under = FUnder ? FUnder->Due(Force || FDirty) : std::nullopt;
    const bool own = std::exchange(FDirty, false) || Force;
    // The panel is drawn again wherever the screen under it changed.
    if (own)
        return QRegion();
    return under;
}

void TPanel::Draw(QImage& Frame)
{
    if (FUnder)
        FUnder->Draw(Frame);
    QPainter p(&Frame);
    BeginFrameClip(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    BeginLogical(p, W.Map);
    DrawPanel(p);
    p.end();
    // The margins beside the logical screen stay those of the screen under the panel.
    const bool overMenu = FUnder && IsMenuScreen(FUnder->Id());
    RestoreMargins(Frame, overMenu ? W.MenuBitmap() : W.Theme.BackgroundBitmap, W.Map);
}

void TPausePanel::Enter()
{
    FHighlight = 0;
    TPanel::Enter();
}

const char* TPausePanel::ChoiceText(int Choice)
{
    static const char* const Texts[ChoiceCount] = {QT_TRANSLATE_NOOP("Pause", "Resume"),
                                                   QT_TRANSLATE_NOOP("Pause", "Back to the menu"),
                                                   QT_TRANSLATE_NOOP("Pause", "End Game")};
    return Choice >= 0 && Choice < ChoiceCount ? Texts[Choice] : "";
}

void TPausePanel::MoveHighlight(int Step)
{
    FHighlight = ((FHighlight + Step) % ChoiceCount + ChoiceCount) % ChoiceCount;
    Invalidate();
}

void TPausePanel::DrawPanel(QPainter& p)
{
    const QRect box(W.ScreenWidth() / 2 - 190, W.ScreenHeight() / 2 - 150, 380, 300);
    DrawPanelBox(p, W, box);
    QFont f = W.Font;
    f.setPixelSize(PointsToPixels(36));
    p.setFont(f);
    const TTextArea area(box.adjusted(4, 4, -4, -4));
    const QString paused = QCoreApplication::translate("Pause", "Paused");
    p.setFont(FittedFont(f, paused, box.width() - 20));
    DrawMenuText(p, paused, 2, 0, box.top() + 12, 2, W.ScreenWidth(), W.ScreenHeight());
    FChoiceRects.clear();
    f.setPixelSize(PointsToPixels(26));
    for (int c = 0; c < ChoiceCount; ++c) {
        const QString choice = QCoreApplication::translate("Pause", ChoiceText(c));
        p.setFont(FittedFont(f, choice, box.width() - 20));
        const TRect r = DrawMenuText(p, choice, 2, 0, box.top() + 95 + 60 * c, 2, W.ScreenWidth(), W.ScreenHeight(),
                                     c == FHighlight);
        FChoiceRects.push_back(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)));
    }
}

std::vector<TActionCall> TPausePanel::ClickAt(int X, int Y)
{
    for (int c = 0; c < static_cast<int>(FChoiceRects.size()); ++c)
        if (FChoiceRects[c].contains(X, Y))
            return {{TPlayerAction::PanelChoose, c + 1}};
    return {};
}

std::vector<TKeysLine> TKeysPanel::Lines() const
{
    return FUnder ? KeysPanelLines(W, FUnder->Id()) : std::vector<TKeysLine>{};
}

void TKeysPanel::DrawPanel(QPainter& p)
{
    const std::vector<TKeysLine> lines = Lines();
    constexpr int LineHeight = 22;
    const int height = std::min(W.ScreenHeight() - 40, 110 + LineHeight * static_cast<int>(lines.size()));
    const QRect box(60, (W.ScreenHeight() - height) / 2, W.ScreenWidth() - 120, height);
    DrawPanelBox(p, W, box);
    QFont f = W.Font;
    f.setPixelSize(PointsToPixels(28));
    p.setFont(f);
    const TTextArea area(box.adjusted(4, 4, -4, -4));
    //: The title of the list of keys (F1)
    DrawMenuText(p, QCoreApplication::translate("Keys", "Keys"), 2, 0, box.top() + 8, 2, W.ScreenWidth(), W.ScreenHeight());
    f.setPixelSize(PointsToPixels(13));
    p.setFont(f);
    p.setPen(PanelInk);
    int y = box.top() + 62;
    for (const TKeysLine& line : lines) {
        if (y + LineHeight > box.bottom() - 30)
            break;
        const QFontMetrics m(f);
        DrawTextAt(p, box.left() + 30, y, m.elidedText(line.Keys, Qt::ElideRight, 210));
        DrawTextFitted(p, box.left() + 250, y, box.width() - 280, line.Label);
        y += LineHeight;
    }
    DrawTextFitted(p, box.left() + 30, box.bottom() - 28, box.width() - 60,
                   QCoreApplication::translate("Keys", "F1 or Escape closes this list; Help on the main menu tells more."));
}

std::vector<TActionCall> TKeysPanel::ClickAt(int, int) { return {{TPlayerAction::CloseKeysHelp}}; }
