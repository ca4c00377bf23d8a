// The action table: which action each key asks for on each screen and in each state of a game,
// when each action is enabled, the rules it keeps once for keys, clicks and buttons alike,
// the keys panel made from it, and the pause panel.
#include "screens/Actions.h"
#include "screens/GameScreens.h"
#include "screens/ReviewScreens.h"
#include "screens/SetupModel.h"
#include "controls/XiButton.h"
#include "game/SavedGame.h"
#include "render/SheetLayout.h"
#include "support/form_fixture.h"
#include "support/history_form.h"

#include <QKeyEvent>
#include <functional>
#include <optional>
#include <set>

namespace {

using A = TPlayerAction;

// The states a test puts the window in, by what a player does.
class Actions : public Form {
public:
    // Opens the window and starts a game by way of the set-up. Players is 1 or 2 in effect: any
    // number from 2 up takes seat 2 and no other.
    void InGame(int Players = 1)
    {
        Open();
        F->Setup.SetSeated(2, Players >= 2);
        F->ShowSetup();
        F->StartGame();
        Frame();
    }
    // Needs a game whose dice wait for a throw, and leaves them at rest with none held.
    void DiceAtRest()
    {
        F->Act({A::Throw});
        FramesUntilRest();
    }
    // Only asks what the key would mean; nothing is acted on. The number that goes with an action
    // is dropped, so keys 1 and 3 both come back as HoldKey.
    std::optional<A> KeyAction(int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        const auto call = ActionForKey(*F, F->Screen(), Key, Mods);
        return call ? std::optional<A>(call->Action) : std::nullopt;
    }
    // Goes through the window's own event handling, unlike KeyAction. sendEvent returns after the
    // event is handled and does not take it over, so it can live on the stack.
    void Press(int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, Key, Mods);
        QApplication::sendEvent(F.get(), &press);
    }
};

// ---- Keys to actions, screen by screen and state by state ----------------------------------

struct TKeyCase {
    // Only a label for the failure message; Reach is what brings the state about.
    const char* State;
    std::function<void(Actions&)> Reach;
    int Key;
    Qt::KeyboardModifiers Mods;
    std::optional<A> Expected;
    bool Enabled; // whether the action may act in that state
};

// The same key stands in several rows because its meaning hangs on the state: 3 holds a die in a
// game but sets the speed in a replay. Rows do not build on each other, so their order is free.
std::vector<TKeyCase> KeyCases()
{
    // Each of these starts with Open or InGame, since the test closes the window after every row.
    const auto menu = [](Actions& T) { T.Open(); };
    const auto setup = [](Actions& T) {
        T.Open();
        T.F->ShowScreen(ClassicSetup);
    };
    const auto scores = [](Actions& T) {
        T.Open();
        T.F->OpenScores();
    };
    const auto waiting = [](Actions& T) { T.InGame(); };
    const auto resting = [](Actions& T) {
        T.InGame();
        T.DiceAtRest();
    };
    // The highlighted row is what changes Return: it asks for Throw while the dice wait, and for
    // Record here.
    const auto highlighted = [](Actions& T) {
        T.InGame();
        T.DiceAtRest();
        T.F->Act({A::RowDown});
    };
    const auto asked = [](Actions& T) {
        T.InGame();
        T.DiceAtRest();
        T.F->Act({A::EndGame});
    };
    // Ending takes two steps, the question and its answer. No throw is needed first, as End Game
    // is enabled while the dice still wait.
    const auto results = [](Actions& T) {
        T.InGame();
        T.F->Act({A::EndGame});
        T.F->Act({A::ConfirmEnd});
    };
    const auto paused = [](Actions& T) {
        T.InGame();
        T.F->Act({A::Pause});
    };
    // The hold gives Undo something to take back; in the resting state the same key asks for Undo
    // too, but finds it disabled.
    const auto held = [](Actions& T) {
        T.InGame();
        T.DiceAtRest();
        T.F->Act({A::HoldKey, 1});
    };
    // The game is played for a throw and a hold before it ends, and the replay is opened from its
    // results.
    const auto replaying = [](Actions& T) {
        T.InGame();
        T.DiceAtRest();
        T.F->Act({A::HoldKey, 1});
        T.F->Act({A::EndGame});
        T.F->Act({A::ConfirmEnd});
        T.F->Act({A::WatchAgain});
    };
    const auto keysPanel = [](Actions& T) {
        T.InGame();
        T.F->Act({A::KeysHelp});
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    // An expected std::nullopt says the key asks for nothing, an action with false that it asks
    // for something not allowed now. While the dice wait, 1 is HoldKey with false, but Q is
    // std::nullopt.
    return {
        {"main menu", menu, Qt::Key_Down, none, A::MenuDown, true},
        {"main menu", menu, Qt::Key_Return, none, std::nullopt, false}, // nothing highlighted yet
        {"main menu", menu, Qt::Key_Escape, none, std::nullopt, false},
        {"main menu", menu, Qt::Key_Space, none, std::nullopt, false},   // goes on to a focused control
        {"main menu", menu, Qt::Key_F1, none, A::KeysHelp, true},
        {"main menu", menu, Qt::Key_F11, none, A::FullScreen, true},
        {"set-up", setup, Qt::Key_Escape, none, A::Back, true},
        {"set-up", setup, Qt::Key_Tab, none, A::MenuDown, true},
        {"set-up", setup, Qt::Key_A, none, std::nullopt, false}, // a letter is a name's
        {"scores", scores, Qt::Key_Down, none, A::ScoresPlayerDown, true},
        {"scores", scores, Qt::Key_Left, none, A::ScoresRuleSet, true},
        {"dice waiting", waiting, Qt::Key_Space, none, A::Throw, true},
        {"dice waiting", waiting, Qt::Key_Return, none, A::Throw, true},
        {"dice waiting", waiting, Qt::Key_1, none, A::HoldKey, false},
        {"dice waiting", waiting, Qt::Key_R, none, A::RollAgain, false},
        {"dice waiting", waiting, Qt::Key_Escape, none, A::Pause, true},
        {"dice waiting", waiting, Qt::Key_E, none, A::EndGame, true},
        {"dice waiting", waiting, Qt::Key_Up, ctrl, A::TiltUp, true},
        {"dice waiting", waiting, Qt::Key_Plus, Qt::ShiftModifier, A::ZoomIn, true},
        {"dice waiting", waiting, Qt::Key_Q, none, std::nullopt, false},
        {"dice at rest", resting, Qt::Key_3, none, A::HoldKey, true},
        {"dice at rest", resting, Qt::Key_Space, none, A::Throw, false},
        {"dice at rest", resting, Qt::Key_Down, none, A::RowDown, true},
        {"dice at rest", resting, Qt::Key_H, none, A::Hint, true},
        {"row highlighted", highlighted, Qt::Key_Return, none, A::Record, true},
        {"End Game asks", asked, Qt::Key_Return, none, A::ConfirmEnd, true},
        {"End Game asks", asked, Qt::Key_Escape, none, A::PlayOn, true},
        {"End Game asks", asked, Qt::Key_E, none, A::EndGame, true},
        {"results", results, Qt::Key_Escape, none, A::LeaveResults, true},
        {"results", results, Qt::Key_Space, none, std::nullopt, false},
        {"results", results, Qt::Key_W, none, A::WatchAgain, true},
        {"dice at rest", resting, Qt::Key_Z, ctrl, A::Undo, false},   // a throw is final
        {"a die held", held, Qt::Key_Z, ctrl, A::Undo, true},
        {"a die held", held, Qt::Key_Backspace, none, A::Undo, true},
        {"replay", replaying, Qt::Key_Space, none, A::ReplayPlayPause, true},
        {"replay", replaying, Qt::Key_Right, none, A::ReplayNext, true},
        {"replay", replaying, Qt::Key_3, none, A::ReplaySpeed, true},
        {"replay", replaying, Qt::Key_A, none, A::AnalyseGame, true},
        {"replay", replaying, Qt::Key_Escape, none, A::ReviewBack, true},
        {"scores", scores, Qt::Key_G, none, A::OpenGames, true},
        {"paused", paused, Qt::Key_Escape, none, A::Resume, true},
        {"paused", paused, Qt::Key_Down, none, A::PanelDown, true},
        {"paused", paused, Qt::Key_Space, none, A::PanelChoose, true},
        {"paused", paused, Qt::Key_1, none, std::nullopt, false},
        {"keys panel", keysPanel, Qt::Key_Escape, none, A::CloseKeysHelp, true},
        {"keys panel", keysPanel, Qt::Key_Space, none, std::nullopt, false},
    };
}

TEST_F(Actions, EachKeyAsksForItsActionOnEachScreen)
{
    for (const TKeyCase& c : KeyCases()) {
        SCOPED_TRACE(std::string(c.State) + ", key " + QKeySequence(c.Key).toString().toStdString());
        c.Reach(*this);
        // A fatal failure inside a helper leaves only that helper, so it has to be looked for here
        // before the window is used further.
        if (HasFatalFailure())
            return;
        const std::optional<A> got = KeyAction(c.Key, c.Mods);
        EXPECT_EQ(got, c.Expected);
        // Enabled counts only where the key asks for an action; in the std::nullopt rows it is not
        // looked at.
        if (got) {
            // The call is made of the action alone, without the number the key would have given
            // it.
            EXPECT_EQ(ActionEnabled(*F, {*got}), c.Enabled);
        }
        // Closes this row's window, so that the next Reach starts from a new one and no hold,
        // pause or highlight carries over.
        F.reset();
    }
}

// ---- Rules kept once -------------------------------------------------------------------------

// While End Game asks, every game action (by key, click or button) answers "play on" and does
// nothing more; End Game itself ends the game, and the view still turns.
TEST_F(Actions, WhileEndGameAsksAnyGameActionPlaysOnOnly)
{
    // Keys, buttons and clicks on the table and the sheet stand side by side, because the rule has
    // to hold by whichever way the action comes in.
    const struct {
        const char* Name;
        std::function<void(Actions&)> Do;
    } Answers[] = {
        {"key 2", [](Actions& T) { T.Press(Qt::Key_2); }},
        {"key R", [](Actions& T) { T.Press(Qt::Key_R); }},
        {"key H", [](Actions& T) { T.Press(Qt::Key_H); }},
        {"key Down", [](Actions& T) { T.Press(Qt::Key_Down); }},
        {"key Escape", [](Actions& T) { T.Press(Qt::Key_Escape); }},
        {"Hint button", [](Actions& T) { T.ClickWidget(T.F->HintBtn); }},
        {"Roll Again button", [](Actions& T) { T.ClickWidget(T.F->RollAgain); }},
        {"click on a die", [](Actions& T) {
             // Worked out when the answer is given, since each answer gets a new window and a new
             // throw.
             const QPoint p = T.DieOnScreen(1);
             T.Click(p.x(), p.y());
         }},
        {"click on a row", [](Actions& T) {
             const QPoint p = T.RowOnSheet(Ones);
             T.Click(p.x(), p.y());
         }},
    };
    for (const auto& a : Answers) {
        SCOPED_TRACE(a.Name);
        InGame();
        DiceAtRest();
        F->Act({A::EndGame});
        // Without this the checks after the answer could pass for a question that was never asked.
        ASSERT_TRUE(F->Game.EndGameAsked());
        const std::string Before = SaveGameState(F->Game);
        a.Do(*this);
        EXPECT_FALSE(F->Game.EndGameAsked());
        // From here on the checks look for what the answers do when nothing is asked: key H would
        // give a hint, Escape a pause, key 2 or the die a hold, and the row a recording.
        EXPECT_FALSE(F->HintOn());
        EXPECT_EQ(F->Screen(), GameScreen) << "no pause either";
        EXPECT_EQ(F->Game.HeldCount(), 0);
        EXPECT_TRUE(F->Game.Recorded().empty());
        F.reset();
    }
    // The two exceptions to the rule, in a game where nothing has been thrown yet.
    InGame();
    F->Act({A::EndGame});
    // Compared for any change at all, so the size of one turning step does not matter here.
    const double Azimuth = F->Camera.Azimuth;
    Press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_NE(F->Camera.Azimuth, Azimuth);
    EXPECT_TRUE(F->Game.EndGameAsked()) << "turning the view is no answer";
    // The question still stands, so this second End Game is taken as the confirmation and leads to
    // the results.
    ClickWidget(F->EndGame);
    EXPECT_EQ(F->Screen(), ResultsScreen);
}

// A button is enabled exactly when its action is.
TEST_F(Actions, ButtonsTakeTheirStateFromTheTable)
{
    InGame();
    // Compares the buttons with the table as both are at the moment of the call, so it has to be
    // called again after every change of state.
    const auto check = [this](const char* When) {
        SCOPED_TRACE(When);
        EXPECT_EQ(F->RollAgain->isEnabled(), ActionEnabled(*F, {A::RollAgain}));
        EXPECT_EQ(F->HintBtn->isEnabled(), ActionEnabled(*F, {A::Hint}));
        EXPECT_EQ(F->EndGame->isEnabled(), ActionEnabled(*F, {A::EndGame}));
        EXPECT_EQ(F->UndoBtn->isEnabled(), ActionEnabled(*F, {A::Undo}));
    };
    check("dice waiting");
    // The comparison alone would also pass with button and table wrong together, so the value
    // itself is pinned as well.
    EXPECT_FALSE(F->RollAgain->isEnabled());
    DiceAtRest();
    check("dice at rest");
    F->Act({A::HoldKey, 1});
    check("a die held");
    EXPECT_TRUE(F->RollAgain->isEnabled());
    EXPECT_TRUE(F->UndoBtn->isEnabled());
    // Clicked rather than sent through Act, so that the button's own way to the action is tried
    // too.
    ClickWidget(F->UndoBtn);
    check("the hold undone");
    EXPECT_EQ(F->Game.HeldCount(), 0);
    // Taking a move back counts as help, though no hint was asked for.
    EXPECT_TRUE(F->Game.Helped());
    // The one hold is gone and the throw before it cannot be undone, so nothing is left to take
    // back.
    EXPECT_FALSE(F->UndoBtn->isEnabled());
}

// From the results the game just played is watched to its end and reviewed, and Escape goes
// back the way it came.
TEST_F(Actions, TheResultsGameIsWatchedAndReviewed)
{
    // One throw, one hold and one recorded row, then the end: a game broken off early must be fit
    // to watch and review too.
    InGame();
    DiceAtRest();
    F->Act({A::HoldKey, 2});
    F->Act({A::Record, 7});
    // Any score will do, as long as the cell no longer has the mark of an empty one.
    ASSERT_EQ(F->Game.ScoreCard().Cell[7][1] == EmptyScore, false);
    F->Act({A::EndGame});
    F->Act({A::ConfirmEnd});
    ASSERT_EQ(F->Screen(), ResultsScreen);
    ASSERT_TRUE(F->Act({A::WatchAgain}));
    EXPECT_EQ(F->Screen(), ReplayScreen);
    F->Act({A::ReplaySpeed, 4});
    const TReplay& replay = F->ScreenAs<TReplayScreen>(ReplayScreen).Replay();
    // The limit of 2000 frames keeps a replay that never ends from hanging the test; the assertion
    // after the loop then reports it.
    for (int k = 0; k < 2000 && !replay.AtEnd(); ++k)
        Frame();
    ASSERT_TRUE(replay.AtEnd());
    // The replay plays on a game of its own, so the original is still there to compare the
    // recorded rows with.
    EXPECT_EQ(replay.Game().Recorded(), F->Game.Recorded());
    ASSERT_TRUE(F->Act({A::AnalyseGame}));
    EXPECT_EQ(F->Screen(), AnalysisScreen);
    const TAnalysisScreen& analysis = F->ScreenAs<TAnalysisScreen>(AnalysisScreen);
    // The review is dereferenced next, which an empty optional does not allow, so this has to be
    // fatal. The screen's own error text goes into the message.
    ASSERT_TRUE(analysis.Review().has_value()) << analysis.Error();
    // Recording row 7 after the only throw is the single decision; the hold before it was never
    // followed by a throw and adds none.
    EXPECT_EQ(analysis.Review()->Players[0].Decisions, 1);
    // One step back from the analysis reaches the results, although it was opened from the replay.
    F->Act({A::ReviewBack});
    EXPECT_EQ(F->Screen(), ResultsScreen);
}

struct TSeatCase {
    const char* Name;
    bool Professional;
    std::function<void(TSetupModel&)> Do;
    // Indexed by seat number, so element 0 is only a filler the checks skip. {0, 1, 0, 0, 0, 0}
    // means seat 1 alone, and empty braces mean false for every seat.
    std::array<bool, 6> Seated, Computer, Expert;
};

// The set-up's rules: seats in a chain, an expert is a computer, the professional set-up keeps
// two seats; the game it starts has the professional game's two players.
TEST(SetupRules, KeepTheSeatsInLine)
{
    // Being seated and being a computer are kept apart: SetExpert on the free seat 2 makes it an
    // expert and a computer, yet seat 1 stays the only one taken.
    const TSeatCase Cases[] = {
        {"seat 3 without seat 2", false, [](TSetupModel& M) { M.SetSeated(3, true); }, {0, 1, 0, 0, 0, 0}, {}, {}},
        {"freeing seat 2 frees those below", false,
         [](TSetupModel& M) {
             // Has to go upwards, because a seat is refused while the one before it is free, as
             // the first case shows.
             for (int n = 2; n <= 5; ++n)
                 M.SetSeated(n, true);
             M.SetSeated(2, false);
         },
         {0, 1, 0, 0, 0, 0}, {}, {}},
        {"seat 1 stays", false, [](TSetupModel& M) { M.SetSeated(1, false); }, {0, 1, 0, 0, 0, 0}, {}, {}},
        {"an expert is a computer", false, [](TSetupModel& M) { M.SetExpert(2, true); }, {0, 1, 0, 0, 0, 0},
         {0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}},
        {"no computer, no expert", false,
         [](TSetupModel& M) {
             M.SetExpert(2, true);
             M.SetComputer(2, false);
         },
         {0, 1, 0, 0, 0, 0}, {}, {}},
        {"professional keeps seat 2", true, [](TSetupModel& M) { M.SetSeated(2, false); }, {0, 1, 1, 0, 0, 0}, {}, {}},
    };
    for (const TSeatCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        TSetupModel m;
        // Set before the case's own step, since whether seat 2 may be freed depends on it.
        m.SetProfessional(c.Professional);
        c.Do(m);
        for (int n = 1; n <= MaxSeats; ++n) {
            EXPECT_EQ(m.Seated(n), c.Seated[n]) << n;
            EXPECT_EQ(m.Computer(n), c.Computer[n]) << n;
            EXPECT_EQ(m.Expert(n), c.Expert[n]) << n;
        }
    }
    // Fills all five seats first, so that the switch to the professional set-up has three too many
    // to deal with.
    TSetupModel m;
    for (int n = 2; n <= 5; ++n)
        m.SetSeated(n, true);
    m.SetProfessional(true);
    TRandom Rng = TRandom::FromSeed(1);
    TGame Game(Rng);
    Game.StartGame(m.GameSetup());
    EXPECT_EQ(Game.PlayerCount(), 2) << "the professional game has two players, whatever the seats";
}

// The sheet's rows are where the pointer finds them, where their numbers are written and where
// the hint frames them: one geometry.
TEST(SheetRows, OneGeometryForPointerNumbersAndHint)
{
    // The sheet is put away from the origin, so that a mix-up of window and sheet coordinates
    // shows. The pointer's x, ScoreX + 100, is 600 and lies well within 500 to 707.
    constexpr int ScoreX = 500, ScoreY = 100, Width = 208, Height = 332;
    for (int Row = 1; Row <= 12; ++Row) {
        const int Band = ScoreY + SheetLayout::BandTop(Row);
        // The middle of its band, and (but at the sheet's top and bottom margins) its edges.
        EXPECT_EQ(SheetLayout::RowAt(ScoreX + 100, Band + RowHeight / 2, ScoreX, ScoreY, Width, Height), Row);
        if (Row > 1 && Row < 12) {
            EXPECT_EQ(SheetLayout::RowAt(ScoreX + 100, Band, ScoreX, ScoreY, Width, Height), Row);
            // The band's top line counts as its first, so RowHeight - 1 further down is its last.
            EXPECT_EQ(SheetLayout::RowAt(ScoreX + 100, Band + RowHeight - 1, ScoreX, ScoreY, Width, Height), Row);
        }
        // The text stands on the band, a pixel above its top.
        EXPECT_EQ(SheetLayout::TextTop(Row), SheetLayout::BandTop(Row) - 1);
    }
}

// ---- The keys panel ----------------------------------------------------------------------------

// Every key the panel lists acts on its screen, and every key that acts there is listed.
TEST_F(Actions, TheKeysPanelListsExactlyTheKeysThatActNow)
{
    // A set, because one key serves several actions on different screens and needs to be tried
    // only once.
    std::set<std::pair<int, int>> every; // every key of the table, with its modifiers
    for (const TActionEntry& e : ActionTable())
        for (const TKeyBinding& k : e.Keys)
            every.insert({k.Key, int(k.Modifiers)});
    // The last state holds a die, which enables actions such as Roll Again and Undo that a waiting
    // game keeps disabled.
    const std::function<void(Actions&)> States[] = {
        [](Actions& T) { T.Open(); },
        [](Actions& T) {
            T.Open();
            T.F->ShowScreen(OptionsScreen);
        },
        [](Actions& T) { T.InGame(); },
        [](Actions& T) {
            T.InGame();
            T.DiceAtRest();
            T.F->Act({A::HoldKey, 2});
        },
    };
    for (const auto& reach : States) {
        reach(*this);
        // Taken before the panel opens: its lines are made for this screen, and Escape has to lead
        // back to it.
        const TScreenId screen = F->Screen();
        SCOPED_TRACE(int(screen));
        QStringList listed;
        // One line can name several keys with a comma and a space between them; split up, each can
        // be looked for by itself.
        for (const TKeysLine& line : KeysPanelLines(*F, screen))
            listed += line.Keys.split(QStringLiteral(", "));
        for (const auto& [key, mods] : every) {
            const auto call = ActionForKey(*F, screen, key, Qt::KeyboardModifiers(mods));
            const bool acts = call && ActionEnabled(*F, *call);
            // The keypad's Enter is looked for under the name of Return, so the panel need not
            // list it separately.
            const QString name = key == Qt::Key_Enter ? KeyName({Qt::Key_Return}) : KeyName({key, Qt::KeyboardModifiers(mods)});
            if (acts) {
                EXPECT_TRUE(listed.contains(name)) << name.toStdString() << " acts but is not listed";
            }
        }
        // The other direction: a name counts as found when at least one key of the table with that
        // name acts now, so keys that share a name do not fail each other.
        for (const QString& name : listed) {
            bool found = false;
            for (const auto& [key, mods] : every) {
                if (KeyName({key, Qt::KeyboardModifiers(mods)}) != name)
                    continue;
                const auto call = ActionForKey(*F, screen, key, Qt::KeyboardModifiers(mods));
                found = found || (call && ActionEnabled(*F, *call));
            }
            EXPECT_TRUE(found) << name.toStdString() << " is listed but does nothing";
        }
        // The panel shows over the screen and goes with Escape.
        Press(Qt::Key_F1);
        EXPECT_EQ(F->Screen(), KeysPanel);
        Frame();
        Press(Qt::Key_Escape);
        EXPECT_EQ(F->Screen(), screen);
        F.reset();
    }
}

// ---- The pause panel ---------------------------------------------------------------------------

TEST_F(Actions, EscapePausesTheGameAndResumeGoesOnWhereItStood)
{
    InGame();
    F->Act({A::Throw});
    // Just long enough to have the dice in motion. By the measure of 300 steps for three seconds,
    // five are 50 milliseconds.
    Idle(5);
    ASSERT_TRUE(F->Game.DiceSet().AnyMoving());
    Press(Qt::Key_Escape);
    ASSERT_EQ(F->Screen(), PausePanel);
    EXPECT_FALSE(F->RollAgain->isVisible());
    // The whole saved state is compared as text, so the check covers all that is saved and not
    // only the dice.
    const std::string Paused = SaveGameState(F->Game);
    Idle(300); // three seconds of the clock
    EXPECT_EQ(SaveGameState(F->Game), Paused) << "nothing moves while the game is paused";
    Press(Qt::Key_Escape); // Resume
    EXPECT_EQ(F->Screen(), GameScreen);
    EXPECT_TRUE(F->EndGame->isVisible());
    // The throw was stopped halfway, and coming to rest shows that it goes on after the pause.
    FramesUntilRest();
}

TEST_F(Actions, PauseEndGameShowsTheResults)
{
    InGame();
    // All by keys, as a player would do it. Two steps down reach the panel's End Game, which leads
    // straight to the results without asking again.
    Press(Qt::Key_Escape);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(F->Screen(), ResultsScreen);
    EXPECT_TRUE(F->Game.ResultsShown());
}

// A class of its own because GoogleTest wants one fixture class for all tests of a suite, and
// Actions is built on Form.
class PauseWithHistory : public HistoryForm {};

TEST_F(PauseWithHistory, BackToTheMenuKeepsTheGameForContinueGame)
{
    Open();
    F->FrameTick();
    F->StartGame();
    F->Act({A::Throw});
    // The clock is moved by hand, 10 a frame and 30000 at most, so the loop ends even if the dice
    // never rest.
    for (int i = 0; i < 3000 && !F->Game.DiceAtRest(); ++i) {
        Tick += 10;
        F->FrameTick();
    }
    // Gives the state something a new game would not have, so the last check can tell the
    // continued game from a fresh one.
    F->Act({A::HoldKey, 1});
    F->Act({A::Pause});
    F->Act({A::PanelDown});
    F->Act({A::PanelChoose});
    ASSERT_EQ(F->Screen(), MainMenu);
    // Taken while the menu shows, so the comparison covers the way back into the game.
    const std::string Kept = SaveGameState(F->Game);
    F->FrameTick();
    ASSERT_TRUE(F->Menu.Items[ContinueGameItem].Hot);
    ClickItem(ContinueGameItem);
    EXPECT_EQ(F->Screen(), GameScreen);
    EXPECT_EQ(SaveGameState(F->Game), Kept) << "the same game, as it stood";
    EXPECT_EQ(F->Game.HeldCount(), 1);
}

} // namespace
