// The window's screens: which one shows, the panels over the game, and the frame tick that
// lets the screen step and draw; after every action the screen follows the game and the
// buttons follow the action table.
#include "shell/MainForm.h"
#include "netplay/NetPlay.h"

#include "history/GameHistory.h"
#include "screens/GameScreens.h"
#include "screens/ReviewScreens.h"
#include "controls/XiButton.h"
#include "base/GameClock.h"
#include "render/Raster.h"
#include "game/Moves.h"
#include "game/Solver.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <utility>

namespace {

constexpr int FrameInterval = 10;     // ms between frames while something moves
constexpr int SolverPollInterval = 50; // ms between looks at a solver still at work

} // namespace

TScreenId TMainForm::Screen() const { return Top().Id(); }

void TMainForm::ShowScreen(TScreenId Id)
{
    // The focus leaves the controls of the screen that goes before they are hidden.
    setFocus(Qt::OtherFocusReason);
    for (auto it = FStack.rbegin(); it != FStack.rend(); ++it)
        (*it)->Leave();
    FStack = {FScreens[Id].get()};
    Menu.Highlight = NoMenuItem;
    Menu.HighlightByMouse = false;
    Top().Enter();
    if (Id == ResultsScreen && ResultsBitmap.isNull())
        ShowResultsPicture();
    if (FStartedUp)
        ShowDue(Top().Due(true));
    // Now that the screen's controls show, a screen the keys chose gets its first stop.
    MenuScreenChanged();
}

void TMainForm::OpenPanel(TScreenId Panel)
{
    auto* panel = static_cast<TPanel*>(FScreens[Panel].get());
    if (&Top() == panel || IsMenuScreen(Panel))
        return;
    panel->Over(&Top());
    FStack.push_back(panel);
    panel->Enter();
    SyncButtons();
}

void TMainForm::ClosePanel()
{
    if (FStack.size() < 2)
        return;
    Top().Leave();
    FStack.pop_back();
    // The clock stood still under the pause panel: play goes on from here.
    Game.ClockPaused();
    Top().Invalidate();
    SyncButtons();
}

void TMainForm::PauseMove(int Step)
{
    if (Screen() == PausePanel)
        static_cast<TPausePanel&>(Top()).MoveHighlight(Step);
}

void TMainForm::PauseChoose(int Choice)
{
    if (Screen() != PausePanel)
        return;
    if (Choice == 0)
        Choice = static_cast<TPausePanel&>(Top()).Highlight() + 1;
    ClosePanel();
    if (Choice == 2) {
        // As closing the window does: the game is kept for Continue Game (one across
        // machines is left).
        if (!LeaveNetGame(*this) && FHistory)
            FHistory->PutAway(SheetView.HoverRow());
        Game.PutAside();
        ShowScreen(MainMenu);
    } else if (Choice == 3) {
        Driver().Play({TMoveKind::EndGame});
        Driver().Play({TMoveKind::ConfirmEnd});
    }
    ActionDone();
}

void TMainForm::FollowGame()
{
    const TScreenId shown = FStack.front()->Id();
    if (shown == GameScreen && Game.ResultsShown())
        ShowScreen(ResultsScreen);
    else if ((shown == GameScreen || shown == ResultsScreen) && Game.Phase() == TGamePhase::Idle)
        ShowScreen(MainMenu);
}

void TMainForm::ActionDone()
{
    FollowGame();
    SyncButtons();
    // The expert players and the hint need every position solved: started once a game
    // needs it, never before the first frame.
    if (FOptions.SolveAhead && Game.Playing() &&
        (HintOn || std::find(Game.IsExpert().begin(), Game.IsExpert().end(), true) != Game.IsExpert().end()))
        StartSharedSolver();
}

void TMainForm::SyncButtons()
{
    const bool shown = Screen() == GameScreen;
    RollAgain->setVisible(shown);
    EndGame->setVisible(shown);
    HintBtn->setVisible(shown);
    UndoBtn->setVisible(shown);
    UndoBtn->setEnabled(ActionEnabled(*this, {TPlayerAction::Undo}));
    RollAgain->setEnabled(ActionEnabled(*this, {TPlayerAction::RollAgain}));
    HintBtn->setEnabled(ActionEnabled(*this, {TPlayerAction::Hint}));
    HintBtn->setChecked(HintOn);
    EndGame->setEnabled(ActionEnabled(*this, {TPlayerAction::EndGame}));
}

void TMainForm::FrameTick()
{
    if (!FStartedUp)
        return;
    ++FFrameCount;
    Top().Tick();
    ActionDone(); // the game's own steps may have changed the screen
    const bool changed = ShowDue(Top().Due(std::exchange(FRepaint, false)), true);
    PaceDicePictures();
    if (!changed && (Screen() == GameScreen || Screen() == ResultsScreen))
        ++FKeptFrames;
    if (!changed && TTestChannel::Enabled())
        ReportToTests(); // the screen shows this frame already
    ArmFrameTimer();
}

void TMainForm::DrawAfresh() { ShowDue(Top().Due(true)); }

bool TMainForm::ShowDue(const std::optional<QRegion>& Part, bool Paced)
{
    FLastPart = Part;
    if (!Part)
        return false;
    if (FOwnFrame)
        DrawFrame(BackBuffer, *Part);
    // Only that part of the window is painted again (with the controls over it). The frames
    // of a throw are painted no more often than the screen shows a new picture: what changed
    // in a tick between is painted with the next.
    FPendingWhole = FPendingWhole || Part->isEmpty();
    FPending += *Part;
    if (!Paced || FOwnFrame || double(Now() - FLastPaint) >= PaintInterval())
        PaintPending();
    return true;
}

void TMainForm::PaintPending()
{
    if (FPendingWhole)
        update();
    else if (!FPending.isEmpty())
        update(ScaledOut(FPending, 1 / FPixelRatio));
    else
        return;
    FPendingWhole = false;
    FPending = QRegion();
    FLastPaint = Now();
}

double TMainForm::PaintInterval() const
{
    // (Game time: tests on a faster clock paint every tick.)
    const double rate = RefreshRate();
    return rate > 1 ? 1000.0 / rate * GameClock::Scale() - FrameInterval / 2.0 : 0;
}

double TMainForm::RefreshRate() const
{
    if (FOptions.RefreshRate > 0)
        return FOptions.RefreshRate;
    const QScreen* s = screen();
    return s ? s->refreshRate() : 0;
}

void TMainForm::PaceDicePictures()
{
    // Dice in flight on the game screen: a picture at every refresh of the screen, each showing
    // the dice at its own moment (TShownDice); once they rest, the pictures stop.
    if (Screen() == GameScreen && Game.DiceSet().Filled() && Game.DiceSet().AnyMoving()) {
        FPacer.SetRefresh(RefreshRate(), GameClock::Scale());
        FPacer.Taken(Now());
    } else
        FPacer.Stop();
}

int TMainForm::DicePictureWait() const
{
    // Real ms, rounded up: never before the picture's moment.
    return static_cast<int>(std::ceil(FPacer.Wait(Now()) / GameClock::Scale()));
}

void TMainForm::DrawFrame(QImage& Frame, const QRegion& Part)
{
    if (Part.isEmpty() || (QRegion(Frame.rect()) - Part).isEmpty()) {
        Top().Draw(Frame);
        return;
    }
    const TFrameClip clip(Part);
    Top().Draw(Frame);
}

QRegion ScaledOut(const QRegion& Part, double Factor)
{
    if (Factor == 1)
        return Part;
    QRegion scaled;
    for (const QRect& r : Part)
        scaled += QRectF(QRectF(r).topLeft() * Factor, QSizeF(r.size()) * Factor).toAlignedRect();
    return scaled;
}

namespace {

// Input to any of the program's widgets wakes the window's frames.
class TWakeFilter : public QObject {
public:
    explicit TWakeFilter(TMainForm& Window) : W(Window) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Enter:
        case QEvent::Leave:
            if (Watched->isWidgetType() && static_cast<QWidget*>(Watched)->window() == &W)
                W.WakeForInput();
            break;
        default: break;
        }
        return false;
    }

private:
    TMainForm& W;
};

} // namespace

void TMainForm::InstallWakeFilter()
{
    FWakeFilter = std::make_unique<TWakeFilter>(*this);
    qApp->installEventFilter(FWakeFilter.get());
}

void TScreen::Invalidate()
{
    FDirty = true;
    W.RequestFrame();
}

void TMainForm::FallAsleep()
{
#if defined(__GLIBC__)
    // The memory freed while the frames ran (the pictures read, decoded and scaled at start-up,
    // a throw's layers) goes back to the system rather than waiting among the allocator's
    // pages: the first time, and after runs of frames such as a throw, not after the frame or
    // two a pointer moving over a menu wakes.
    constexpr int LongRun = 25;
    const int run = FFrameCount - std::exchange(FFramesAtLastSleep, FFrameCount);
    if (FGaveBackMemory && run < LongRun)
        return;
    FGaveBackMemory = true;
    malloc_trim(0);
#endif
}

int TMainForm::FrameWait() const { return FrameTimer->isActive() ? FrameTimer->remainingTime() : -1; }

void TMainForm::RequestFrame()
{
    if (!FStartedUp)
        return;
    const int wait = FrameWait();
    if (wait < 0 || wait > FrameInterval)
        FrameTimer->start(FrameInterval);
}

void TMainForm::WakeForInput()
{
    if (!FStartedUp)
        return;
    const int wait = FrameWait();
    if (wait >= 0 && wait <= FrameInterval)
        return; // awake
    // Asleep, the game's clock stood at its last frame: a step the input schedules would
    // count from there.
    if (Screen() == GameScreen) {
        Top().Tick();
        ActionDone();
    }
    // What the input does shows in the frame taken at once, not a tick later.
    FrameTimer->start(0);
}

void TMainForm::ArmFrameTimer()
{
    int wait = -1;
    if (Screen() == GameScreen && Game.Playing()) {
        uint32_t due = 0;
        if (Game.LastTick() == 0)
            wait = FrameInterval;
        else if (FPacer.Running())
            wait = DicePictureWait();
        else if (Game.NextDue(due)) // game time runs Scale times faster than the timer's
            wait = std::max(0, static_cast<int32_t>(due - Now())) / GameClock::Scale() + 1;
        // The hint shows once the solver is done: it is looked for until then.
        if (HintOn && Game.HintEnabled() && !SharedSolverReady() && (wait < 0 || wait > SolverPollInterval))
            wait = SolverPollInterval;
    } else if (const TReplay& replay = ScreenAs<TReplayScreen>(ReplayScreen).Replay();
               Screen() == ReplayScreen && replay.Loaded()) {
        // A replay moves while it plays, its dice fly or a record's mark is to end.
        const TGame& shown = replay.Game();
        if ((!replay.Paused && !replay.AtEnd()) || shown.MarkStep().Pending ||
            (shown.DiceSet().Filled() && shown.DiceSet().AnyMoving()))
            wait = FrameInterval;
    }
    if (wait != FrameInterval && !FPacer.Running())
        PaintPending(); // no tick soon: the last frame's part shows now
    if (wait < 0) {
        FrameTimer->stop();
        FallAsleep();
    } else
        FrameTimer->start(wait);
}

TScene TMainForm::Scene(QImage& Frame)
{
    TScene scene{Game, Camera, Sheet, SheetView, Theme, DrawShadows, Frame, Font, ResultsBitmap.isNull() ? nullptr : &ResultsBitmap,
                 Map, ShownDieNumbers()};
    scene.Dice = &FShownDice.Pose(Game.DiceSet());
    scene.BonusRefused = FBonusRefused;
    if (!FNotice.empty()) {
        FNoticeLines = StatusLines(Game, SheetView, FBonusRefused);
        FNoticeLines.Message = FNotice;
        scene.Status = &FNoticeLines;
    }
    if (std::string turn; NetStatusLine(*this, &turn)) {
        FNoticeLines = {turn, {}};
        scene.Status = &FNoticeLines;
    }
    return scene;
}

