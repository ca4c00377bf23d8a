// The window's screens: which one shows, the panels over the game, and the frame tick that
// lets the screen step and draw; after every action the screen follows the game and the
// buttons follow the action table.
#include "app/MainForm.h"

#include "app/GameHistory.h"
#include "app/GameScreens.h"
#include "controls/XiButton.h"
#include "game/Moves.h"

#include <utility>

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
    if (FStartedUp) {
        Top().Paint(true);
        update();
    }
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
        // As closing the window does: the game is kept for Continue Game.
        if (FHistory)
            FHistory->PutAway();
        Game.PutAside();
        ShowScreen(MainMenu);
    } else if (Choice == 3) {
        ApplyMove(Game, {TMoveKind::EndGame});
        ApplyMove(Game, {TMoveKind::ConfirmEnd});
    }
    ActionDone();
}

void TMainForm::FollowGame()
{
    const TScreenId shown = FStack.front()->Id();
    if (shown == GameScreen && Game.ResultsShown())
        ShowScreen(ResultsScreen);
    else if ((shown == GameScreen || shown == ResultsScreen) && Game.Phase == TGamePhase::Idle)
        ShowScreen(MainMenu);
}

void TMainForm::ActionDone()
{
    FollowGame();
    SyncButtons();
}

void TMainForm::SyncButtons()
{
    const bool shown = Screen() == GameScreen;
    RollAgain->setVisible(shown);
    EndGame->setVisible(shown);
    HintBtn->setVisible(shown);
    RollAgain->setEnabled(ActionEnabled(*this, {TPlayerAction::RollAgain}));
    HintBtn->setEnabled(ActionEnabled(*this, {TPlayerAction::Hint}));
    HintBtn->setChecked(HintOn);
    EndGame->setEnabled(ActionEnabled(*this, {TPlayerAction::EndGame}));
}

void TMainForm::FrameTick()
{
    if (BackBuffer.isNull())
        return;
    Top().Tick();
    ActionDone(); // the game's own steps may have changed the screen
    const bool drawn = Top().Paint(std::exchange(FRepaint, false));
    if (drawn)
        update();
    else if (TTestChannel::Enabled())
        ReportToTests(); // the screen shows this frame already
}

int TMainForm::KeptFrames() const
{
    return static_cast<const TGameScreen&>(ScreenObject(GameScreen)).KeptFrames() +
           static_cast<const TGameScreen&>(ScreenObject(ResultsScreen)).KeptFrames();
}

TScene TMainForm::Scene()
{
    TScene scene{Game, Camera, Theme, DrawShadows, BackBuffer, Font, ResultsBitmap.isNull() ? nullptr : &ResultsBitmap,
                 Map, ShownDieNumbers()};
    scene.BonusRefused = FBonusRefused;
    return scene;
}

