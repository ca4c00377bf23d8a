// The whole program by keys: the walk over the menus and set-up screens, the keys of a game in
// each of its states, and holding dice by the numbers the player sees.
#include "controls/ImageButton.h"
#include "../unit/game_edit.h"
#include "support/form_fixture.h"
#include "render/Sheet.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

class Keys : public Form {
public:
    void OpenActive()
    {
        Open();
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    }
    // A key pressed and let go, where the keyboard focus is.
    void Key(int K, Qt::KeyboardModifiers Mods = Qt::NoModifier, bool AutoRepeat = false)
    {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : F.get();
        QKeyEvent press(QEvent::KeyPress, K, Mods, QString(), AutoRepeat);
        QApplication::sendEvent(to, &press);
        to = QApplication::focusWidget() ? QApplication::focusWidget() : F.get();
        QKeyEvent release(QEvent::KeyRelease, K, Mods, QString(), AutoRepeat);
        QApplication::sendEvent(to, &release);
        MenuTickIfShown();
    }
    void Type(const QString& Text) { QTest::keyClicks(QApplication::focusWidget(), Text); }
    void MenuTickIfShown()
    {
        if (F->InMenus())
            MenuTick();
    }
    QWidget* Focused() const { return QApplication::focusWidget(); }
};

// ---- Menus ---------------------------------------------------------------------------------

TEST_F(Keys, UpAndDownWalkTheMainMenuRoundAndDrawTheHoverLook)
{
    OpenActive();
    const QImage plain = F->BackBuffer.copy();
    EXPECT_EQ(F->Menu.Highlight, NoMenuItem) << "nothing is highlighted before a key";
    struct TStep {
        int Key;
        int Highlight;
    };
    const TStep steps[] = {{Qt::Key_Down, ClassicGameItem}, {Qt::Key_Down, ProfessionalGameItem},
                           {Qt::Key_Up, ClassicGameItem},   {Qt::Key_Up, ExitItem},
                           {Qt::Key_Down, ClassicGameItem}, {Qt::Key_Tab, ProfessionalGameItem},
                           {Qt::Key_Backtab, ClassicGameItem}};
    for (const TStep& s : steps) {
        Key(s.Key);
        EXPECT_EQ(F->Menu.Highlight, s.Highlight) << "after key " << std::hex << s.Key;
    }
    // The highlighted item is drawn in the highlight colour; the picture differs from the
    // plain menu only there.
    const TRect r = F->Menu.Items[ClassicGameItem].Rect;
    int lit = 0;
    for (int y = 0; y < F->BackBuffer.height(); ++y)
        for (int x = 0; x < F->BackBuffer.width(); ++x)
            if (F->BackBuffer.pixel(x, y) != plain.pixel(x, y)) {
                ASSERT_TRUE(x >= r.Left - 4 && x < r.Right + 4 && y >= r.Top - 4 && y < r.Bottom + 4) << x << "," << y;
                lit += QColor(F->BackBuffer.pixel(x, y)) == MenuHighlightColor();
            }
    EXPECT_GT(lit, 100);
    // The pointer over an item gives the same look as the keys.
    const QImage byKey = F->BackBuffer.copy();
    Key(Qt::Key_Down);
    Move((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    MenuTick();
    EXPECT_EQ(F->Menu.Highlight, ClassicGameItem);
    EXPECT_TRUE(F->BackBuffer == byKey);
    // Leaving it takes the look away.
    Move(5, 5);
    MenuTick();
    EXPECT_EQ(F->Menu.Highlight, NoMenuItem);
    EXPECT_TRUE(F->BackBuffer == plain);
}

struct TChooseCase {
    int Downs;  // Down presses from no highlight
    int Screen; // where Enter leads
    std::vector<int> Stops; // the stops of that screen in Tab order: a toggle/box id or an item
};

class ChooseByKeys : public Keys, public testing::WithParamInterface<TChooseCase> {};

// Controls of the set-up and options screens, named by number in the cases below.
enum : int { P = 100, N = 200, A = 300, E = 500, Theme1 = 401, Theme2, Sound, Music, Shadow };

TEST_P(ChooseByKeys, EnterChoosesTabWalksEscapeGoesBack)
{
    OpenActive();
    for (int i = 0; i < GetParam().Downs; ++i)
        Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_EQ(F->Screen(), GetParam().Screen);
    auto stop = [&]() -> int {
        QWidget* w = Focused();
        if (w == F.get())
            return F->Menu.Highlight;
        for (int n = 1; n <= 5; ++n) {
            if (w == F->PlayerBtn[n]) return P + n;
            if (w == F->PlayerNameBox[n]) return N + n;
            if (w == F->PlayerAuto[n]) return A + n;
            if (w == F->PlayerExpert[n]) return E + n;
        }
        const std::vector<std::pair<QWidget*, int>> options{
            {F->Theme1Btn, Theme1}, {F->Theme2Btn, Theme2}, {F->SoundBtn, Sound}, {F->MusicBtn, Music}, {F->ShadowBtn, Shadow}};
        for (auto [widget, id] : options)
            if (w == widget)
                return id;
        return -1;
    };
    // The screen chosen by a key starts on its first stop; Tab goes round, Shift+Tab back.
    const std::vector<int>& stops = GetParam().Stops;
    for (size_t i = 0; i <= stops.size(); ++i) {
        EXPECT_EQ(stop(), stops[i % stops.size()]) << "Tab " << i;
        Key(Qt::Key_Tab);
    }
    Key(Qt::Key_Backtab);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(stop(), stops.back());
    Key(Qt::Key_Escape);
    EXPECT_EQ(F->Screen(), MainMenu);
    EXPECT_EQ(F->Menu.Highlight, ClassicGameItem) << "back on the main menu by a key: its first item";
    // Escape on the main menu asks nothing and stays.
    Key(Qt::Key_Escape);
    EXPECT_EQ(F->Screen(), MainMenu);
    EXPECT_TRUE(F->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Menu, ChooseByKeys,
    testing::Values(TChooseCase{1, ClassicSetup, {P + 1, N + 1, A + 1, E + 1, P + 2, N + 2, A + 2, E + 2, P + 3, N + 3,
                                                  A + 3, E + 3, P + 4, N + 4, A + 4, E + 4, P + 5, N + 5, A + 5, E + 5,
                                                  StartGameItem, BackItem}},
                    TChooseCase{2, ProfessionalSetup, {P + 1, N + 1, A + 1, E + 1, P + 2, N + 2, A + 2, E + 2, StartGameItem,
                                                       BackItem}},
                    TChooseCase{3, HostScreen, {HostRulesItem, HostSeatsItem, HostComputersItem, BackItem}},
                    TChooseCase{5, ScoresScreen, {BackItem}},
                    TChooseCase{6, OptionsScreen, {Theme1, Theme2, Sound, Music, Shadow, LanguageItem, BackItem}},
                    TChooseCase{8, AboutScreen, {EmailItem, WebsiteItem, BackItem}}));

TEST_F(Keys, SetupByKeysTogglesTypesAndStarts)
{
    OpenActive();
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_EQ(Focused(), F->PlayerBtn[1]);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), F->PlayerNameBox[1]);
    F->PlayerNameBox[1]->selectAll();
    Type("Ann");
    EXPECT_EQ(F->PlayerNameBox[1]->text(), "Ann");
    Key(Qt::Key_Return); // a name is done: on to the next stop
    EXPECT_EQ(Focused(), F->PlayerAuto[1]);
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), F->PlayerExpert[1]);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space); // Player 2 joins
    EXPECT_TRUE(F->PlayerBtn[2]->Down());
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return); // Enter toggles the focused toggle too: player 2 is a computer
    EXPECT_TRUE(F->PlayerAuto[2]->Down());
    Key(Qt::Key_Space);
    EXPECT_FALSE(F->PlayerAuto[2]->Down());
    Key(Qt::Key_Space);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space); // an expert: Expert ticks Computer with it
    EXPECT_TRUE(F->PlayerExpert[2]->Down());
    // Up/Down walk the same stops: past the rows of players 3 to 5 comes Start Game.
    for (int i = 0; i < 13; ++i)
        Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), F.get());
    EXPECT_EQ(F->Menu.Highlight, StartGameItem);
    Key(Qt::Key_Return);
    ASSERT_TRUE(F->InGame());
    EXPECT_EQ(F->Game.PlayerCount(), 2);
    EXPECT_EQ(F->Game.PlayerName()[1], "Ann");
    EXPECT_TRUE(F->Game.IsComputer()[2]);
    EXPECT_TRUE(F->Game.IsExpert()[2]);
}

TEST_F(Keys, HeldEnterChoosesOnceAndExitEndsTheProgram)
{
    OpenActive();
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_EQ(F->Screen(), ClassicSetup);
    // Key repeats of a held Enter do not go on choosing on the new screen.
    Key(Qt::Key_Return, Qt::NoModifier, true);
    EXPECT_EQ(F->Screen(), ClassicSetup);
    EXPECT_FALSE(F->PlayerBtn[1]->Down() && F->InGame());
    Key(Qt::Key_Escape);
    Key(Qt::Key_Up); // round to Exit
    EXPECT_EQ(F->Menu.Highlight, ExitItem);
    Key(Qt::Key_Space);
    EXPECT_FALSE(F->isVisible());
}

TEST_F(Keys, TheFocusShowsWhileTheKeysAreInUseOnly)
{
    OpenActive();
    for (int i = 0; i < 6; ++i)
        Key(Qt::Key_Down);
    Key(Qt::Key_Return); // Options, its first toggle focused
    ASSERT_EQ(Focused(), F->Theme1Btn);
    const QImage ringed = F->Theme1Btn->ComposedImage();
    EXPECT_TRUE(F->KeysInUse());
    int ring = 0;
    for (int y = 0; y < ringed.height(); ++y)
        for (int x = 0; x < ringed.width(); ++x)
            ring += QColor(ringed.pixel(x, y)) == MenuHighlightColor();
    EXPECT_GT(ring, 40) << "the focused toggle wears a ring in the highlight colour";
    // A mouse press anywhere ends it: a toggle the mouse clicks takes the focus without a ring.
    ClickWidget(F->SoundBtn);
    EXPECT_FALSE(F->KeysInUse());
    EXPECT_EQ(Focused(), F->SoundBtn);
    EXPECT_FALSE(F->SoundBtn->Down());
    const QImage clicked = F->SoundBtn->ComposedImage();
    for (int y = 0; y < clicked.height(); ++y)
        for (int x = 0; x < clicked.width(); ++x)
            ASSERT_NE(QColor(clicked.pixel(x, y)), MenuHighlightColor());
    // The keys' highlight on a menu goes with the press too.
    Key(Qt::Key_Escape);
    EXPECT_EQ(F->Menu.Highlight, ClassicGameItem);
    Click(5, 5);
    MenuTick();
    EXPECT_EQ(F->Menu.Highlight, NoMenuItem);
}

// ---- The game ------------------------------------------------------------------------------

// The game's state as the keys may change it.
struct TGameLook {
    bool Awaiting, Rerolled, Results, Menu, Asked;
    int Held, HoverRow, Player, Recorded;
    double Azimuth, Scale;
};

// Asked: at rest after the first throw, End Game's question open.
enum TGameState { Waiting, Flying, Rest1, Rest2, Rest3, ComputerTurn, Results, Asked };
enum TEffect { Nothing, Throws, Holds, RollsAgain, Highlights, Records, Asks, PlaysOn, Ends, LeavesResults, TurnsView, Zooms };

struct TKeyCase {
    TGameState State;
    int Key;
    Qt::KeyboardModifiers Mods;
    TEffect Effect;
};

class GameKeys : public Keys, public testing::WithParamInterface<TKeyCase> {
public:
    TGameLook Look() const
    {
        const TGame& g = F->Game;
        int recorded = 0;
        for (int Row = 1; Row <= ScoringRows; ++Row)
            for (int p = 1; p <= MaxSeats; ++p)
                recorded += g.ScoreCard().Cell[Row][p] != EmptyScore;
        return {g.AwaitingThrow(), g.Rerolled(), g.ResultsShown(), F->InMenus(), g.EndGameAsked(), g.HeldCount(), g.HoverRow(),
                g.CurrentPlayer(), recorded, F->Camera.Azimuth, F->Camera.Scale};
    }
    static TEffect EffectOf(const TGameLook& a, const TGameLook& b)
    {
        if (!a.Menu && b.Menu)
            return LeavesResults;
        if (!a.Results && b.Results)
            return Ends;
        if (!a.Asked && b.Asked)
            return Asks;
        if (b.Recorded != a.Recorded)
            return Records;
        if (a.Awaiting && !b.Awaiting)
            return Throws;
        if (!a.Awaiting && b.Awaiting)
            return RollsAgain;
        if (a.Held != b.Held)
            return Holds;
        if (a.HoverRow != b.HoverRow)
            return Highlights;
        if (a.Azimuth != b.Azimuth)
            return TurnsView;
        if (a.Scale != b.Scale)
            return Zooms;
        // The question answered with "play on", and nothing else done.
        if (a.Asked && !b.Asked)
            return PlaysOn;
        return Nothing;
    }
    // A game of one person (or, for the computer's turn, a computer then a person) brought
    // to the state, all by keys.
    void Reach(TGameState State)
    {
        OpenActive();
        Key(Qt::Key_Down);
        Key(Qt::Key_Return); // classic set-up
        if (State == ComputerTurn) {
            Key(Qt::Key_Tab);
            Key(Qt::Key_Tab);
            Key(Qt::Key_Space); // player 1 a computer
            Key(Qt::Key_Tab);
            Key(Qt::Key_Space); // player 2 joins
        }
        F->setFocus();
        F->Menu.Highlight = StartGameItem;
        Key(Qt::Key_Return);
        ASSERT_TRUE(F->InGame());
        Frame();
        if (State == Waiting || State == ComputerTurn)
            return;
        if (State == Results) {
            Key(Qt::Key_E);
            Key(Qt::Key_E);
            return;
        }
        Key(Qt::Key_Space);
        Frame();
        if (State == Flying)
            return;
        FramesUntilRest();
        if (State == Asked) {
            Key(Qt::Key_E);
            ASSERT_TRUE(F->Game.EndGameAsked());
            return;
        }
        for (TGameState s : {Rest2, Rest3}) {
            if (State < s)
                return;
            // One more die held (a key that puts a held die back is pressed again).
            const int held = F->Game.HeldCount();
            for (int n = 1; n <= DiceCount && F->Game.HeldCount() <= held; ++n) {
                Key(Qt::Key_0 + n);
                if (F->Game.HeldCount() < held)
                    Key(Qt::Key_0 + n);
            }
            Key(Qt::Key_R);
            ASSERT_TRUE(F->Game.AwaitingThrow());
            Key(Qt::Key_Space);
            FramesUntilRest();
        }
        ASSERT_TRUE(F->Game.ThirdThrowTaken());
    }
};

TEST_P(GameKeys, EachKeyInEachState)
{
    const TKeyCase& c = GetParam();
    Reach(c.State);
    if (HasFatalFailure())
        return;
    const TGameLook before = Look();
    Key(c.Key, c.Mods);
    EXPECT_EQ(EffectOf(before, Look()), c.Effect);
    // A repeat of the key while it is held does not act a second time, unless it moves the
    // highlight or the view.
    const TGameLook after = Look();
    Key(c.Key, c.Mods, true);
    const TEffect repeat = EffectOf(after, Look());
    if (c.Effect == Highlights || c.Effect == TurnsView || c.Effect == Zooms)
        EXPECT_NE(repeat, Throws);
    else
        EXPECT_EQ(repeat, Nothing);
}

const Qt::KeyboardModifiers NoMod = Qt::NoModifier, Ctrl = Qt::ControlModifier;

INSTANTIATE_TEST_SUITE_P(
    Game, GameKeys,
    testing::Values(
        // Waiting for the throw: Space and Enter throw; nothing to hold, record or roll again.
        TKeyCase{Waiting, Qt::Key_Space, NoMod, Throws}, TKeyCase{Waiting, Qt::Key_Return, NoMod, Throws},
        TKeyCase{Waiting, Qt::Key_1, NoMod, Nothing}, TKeyCase{Waiting, Qt::Key_R, NoMod, Nothing},
        TKeyCase{Waiting, Qt::Key_Down, NoMod, Nothing}, TKeyCase{Waiting, Qt::Key_Escape, NoMod, Nothing},
        TKeyCase{Waiting, Qt::Key_Left, Ctrl, TurnsView}, TKeyCase{Waiting, Qt::Key_Plus, NoMod, Zooms},
        // Dice in flight: no key acts on them or on the sheet.
        TKeyCase{Flying, Qt::Key_Space, NoMod, Nothing}, TKeyCase{Flying, Qt::Key_3, NoMod, Nothing},
        TKeyCase{Flying, Qt::Key_Down, NoMod, Nothing}, TKeyCase{Flying, Qt::Key_Return, NoMod, Nothing},
        TKeyCase{Flying, Qt::Key_Right, Ctrl, TurnsView}, TKeyCase{Flying, Qt::Key_E, NoMod, Asks},
        // At rest after the first throw.
        TKeyCase{Rest1, Qt::Key_Space, NoMod, Nothing}, TKeyCase{Rest1, Qt::Key_Return, NoMod, Nothing},
        TKeyCase{Rest1, Qt::Key_2, NoMod, Holds}, TKeyCase{Rest1, Qt::Key_R, NoMod, Nothing},
        TKeyCase{Rest1, Qt::Key_Down, NoMod, Highlights}, TKeyCase{Rest1, Qt::Key_Up, NoMod, Highlights},
        TKeyCase{Rest1, Qt::Key_Escape, NoMod, Nothing}, TKeyCase{Rest1, Qt::Key_E, NoMod, Asks},
        TKeyCase{Rest1, Qt::Key_Minus, NoMod, Zooms},
        // At rest after the second throw (one die still held from the first: R rolls again).
        TKeyCase{Rest2, Qt::Key_R, NoMod, RollsAgain}, TKeyCase{Rest2, Qt::Key_5, NoMod, Holds},
        TKeyCase{Rest2, Qt::Key_Down, NoMod, Highlights},
        // After the third throw no die may be held or thrown again; a row still may be chosen.
        TKeyCase{Rest3, Qt::Key_1, NoMod, Nothing}, TKeyCase{Rest3, Qt::Key_R, NoMod, Nothing},
        TKeyCase{Rest3, Qt::Key_Up, NoMod, Highlights},
        // A computer's turn: only End Game and the view.
        TKeyCase{ComputerTurn, Qt::Key_Space, NoMod, Nothing}, TKeyCase{ComputerTurn, Qt::Key_Return, NoMod, Nothing},
        TKeyCase{ComputerTurn, Qt::Key_Down, NoMod, Nothing}, TKeyCase{ComputerTurn, Qt::Key_R, NoMod, Nothing},
        TKeyCase{ComputerTurn, Qt::Key_Left, Ctrl, TurnsView}, TKeyCase{ComputerTurn, Qt::Key_E, NoMod, Asks},
        // End Game's question: E again or Enter ends the game; Escape and every other key of
        // the game play on and do nothing else; the view keys leave the question open.
        TKeyCase{Asked, Qt::Key_E, NoMod, Ends}, TKeyCase{Asked, Qt::Key_Return, NoMod, Ends},
        TKeyCase{Asked, Qt::Key_Enter, NoMod, Ends}, TKeyCase{Asked, Qt::Key_Escape, NoMod, PlaysOn},
        TKeyCase{Asked, Qt::Key_Space, NoMod, PlaysOn}, TKeyCase{Asked, Qt::Key_2, NoMod, PlaysOn},
        TKeyCase{Asked, Qt::Key_R, NoMod, PlaysOn},
        TKeyCase{Asked, Qt::Key_H, NoMod, PlaysOn}, TKeyCase{Asked, Qt::Key_Left, Ctrl, TurnsView},
        // The results: Escape leaves them, as a click does; nothing else.
        TKeyCase{Results, Qt::Key_Space, NoMod, Nothing}, TKeyCase{Results, Qt::Key_Return, NoMod, Nothing},
        TKeyCase{Results, Qt::Key_E, NoMod, Nothing}, TKeyCase{Results, Qt::Key_Escape, NoMod, LeavesResults}));

TEST_F(GameKeys, UpDownWalkTheFreeRowsAndEnterRecordsOnce)
{
    Reach(Rest1);
    // Take Ones by keys: Down from no row is the top free row.
    Key(Qt::Key_Down);
    ASSERT_EQ(F->Game.HoverRow(), 1);
    const int ones = F->Game.CandidateScores()[1];
    Key(Qt::Key_Return);
    EXPECT_EQ(F->Game.ScoreCard().Cell[1][1], ones);
    EXPECT_TRUE(F->Game.AwaitingThrow()) << "the next turn waits";
    // A held Enter's repeats neither throw nor record.
    Key(Qt::Key_Return, Qt::NoModifier, true);
    EXPECT_TRUE(F->Game.AwaitingThrow());
    Key(Qt::Key_Space);
    FramesUntilRest();
    // The walk skips the taken row, stops at the ends.
    Key(Qt::Key_Down);
    EXPECT_EQ(F->Game.HoverRow(), 2);
    Key(Qt::Key_Up);
    EXPECT_EQ(F->Game.HoverRow(), 2) << "row 1 is taken: the walk stops at the first free row";
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(F->Game.HoverRow(), 2);
    for (int i = 0; i < 20; ++i)
        Key(Qt::Key_Down);
    EXPECT_EQ(F->Game.HoverRow(), ScoringRows);
    // The pointer and the keys share the row: the pointer over the sheet moves it, the keys go on from there.
    const QPoint row4 = RowOnSheet(4);
    Move(row4.x(), row4.y());
    EXPECT_EQ(F->Game.HoverRow(), 4);
    Key(Qt::Key_Down);
    EXPECT_EQ(F->Game.HoverRow(), 5);
}

TEST_F(GameKeys, NumbersFollowTheDiceFromLeftToRightAtEveryAngle)
{
    Reach(Rest1);
    for (double degrees : {1.0, 60.0, 135.0, 200.0, 290.0}) {
        F->Camera.Azimuth = degrees * Pi / 180;
        F->Camera.Elevation = -1.0;
        F->Camera.UpdateLightVector();
        Frame();
        std::array<int, 5> byX{1, 2, 3, 4, 5};
        std::sort(byX.begin(), byX.end(), [&](int a, int b) { return DieOnScreen(a).x() < DieOnScreen(b).x(); });
        for (int n = 1; n <= DiceCount; ++n) {
            Key(Qt::Key_0 + n);
            const int die = byX[n - 1];
            EXPECT_TRUE(F->Game.DiceSet()[die].Held) << degrees << " degrees, key " << n;
            EXPECT_EQ(F->Game.HeldCount(), 1);
            // The numbers stay with the dice while they rest: the same key puts it back.
            Key(Qt::Key_0 + n);
            EXPECT_FALSE(F->Game.DiceSet()[die].Held) << degrees << " degrees, key " << n;
        }
    }
}

} // namespace

namespace {

// Another player's sheet by Alt and their number, or by a click on their name in the
// standings; the same again goes back to the current player's. The frame shows the sheet.
TEST_F(GameKeys, AltAndANumberOrAClickOnANameShowThatPlayersSheet)
{
    Reach(Waiting);
    TGameSetup setup; // player 1 a computer on its turn, player 2 a person
    setup.PlayerCount = 2;
    setup.Names = {"", "Robo", "Ada"};
    setup.Computer[1] = true;
    F->Game.StartGame(setup);
    ASSERT_EQ(F->Game.CurrentPlayer(), 1);
    Edit(F->Game).ScoreCard.Cell[Sixes][2] = 24; // only on player 2's sheet
    Frame();
    const QImage own = F->BackBuffer.copy();
    Key(Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(F->Game.SheetPlayer(), 2);
    Frame();
    EXPECT_NE(own, F->BackBuffer) << "player 2's sheet is drawn";
    Key(Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(F->Game.SheetPlayer(), 1) << "again: back to the current player's";
    Key(Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(F->Game.SheetPlayer(), 1) << "no fifth player";
    // A click on player 2's name in the standings, and on player 1's to come back.
    const QRect standings = StandingsArea(2);
    Click(standings.left() + 60, standings.top() + 9 + 17 + 8);
    EXPECT_EQ(F->Game.SheetPlayer(), 2);
    Click(standings.left() + 60, standings.top() + 9 + 8);
    EXPECT_EQ(F->Game.SheetPlayer(), 1);
}

} // namespace
