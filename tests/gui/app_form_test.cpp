// The main window on the offscreen platform: menus, set-up screens and whole games played
// through mouse events, with a fake clock and fixed-seed dice.
#include "audio/Audio.h"
#include "controls/ImageButton.h"
#include "controls/XiButton.h"
#include "render/DieDraw.h"
#include "support/form_fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

// ---- Menus -----------------------------------------------------------------------------------

TEST_F(Form, OpensOnTheMainMenuWithItsItemsOnly)
{
    Open();
    EXPECT_TRUE(F->InMenus());
    EXPECT_FALSE(F->InGame());
    EXPECT_EQ(F->Screen(), MainMenu);
    for (TMenuItem i : {ClassicGameItem, ProfessionalGameItem, OptionsItem, HelpItem, AboutItem, ExitItem})
        EXPECT_TRUE(F->Menu.Items[i].Hot) << i;
    for (TMenuItem i : {BackItem, StartGameItem, EmailItem, WebsiteItem})
        EXPECT_FALSE(F->Menu.Items[i].Hot) << i;
    // The items stand centred one below the other.
    const TRect classic = F->Menu.Items[ClassicGameItem].Rect;
    EXPECT_EQ(classic.Top, 200);
    EXPECT_NEAR((classic.Left + classic.Right) / 2, 400, 1);
    EXPECT_EQ(F->Menu.Items[ExitItem].Rect.Top, 500);
}

struct TScreenCase {
    TMenuItem Item;
    int Screen;
    std::vector<TMenuItem> HotItems;
};

class MenuScreens : public Form, public testing::WithParamInterface<TScreenCase> {};

TEST_P(MenuScreens, EachScreenEnablesItsOwnItems)
{
    Open();
    ClickItem(GetParam().Item);
    MenuTick();
    EXPECT_EQ(F->Screen(), GetParam().Screen);
    for (int i = 0; i < MenuItemCount; ++i) {
        const bool expected =
            std::find(GetParam().HotItems.begin(), GetParam().HotItems.end(), i) != GetParam().HotItems.end();
        EXPECT_EQ(F->Menu.Items[i].Hot, expected) << "item " << i;
    }
    ClickItem(BackItem);
    MenuTick();
    EXPECT_EQ(F->Screen(), MainMenu);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuScreens,
                         testing::Values(TScreenCase{ClassicGameItem, ClassicSetup, {BackItem, StartGameItem}},
                                         TScreenCase{ProfessionalGameItem, ProfessionalSetup, {BackItem, StartGameItem}},
                                         TScreenCase{OptionsItem, OptionsScreen, {BackItem, LanguageItem}},
                                         TScreenCase{AboutItem, AboutScreen, {BackItem, EmailItem, WebsiteItem}}));

TEST_F(Form, SetupScreensShowTheirControls)
{
    Open();
    ClickItem(ProfessionalGameItem);
    MenuTick();
    EXPECT_TRUE(F->PlayerBtn[2]->isVisible());
    EXPECT_TRUE(F->PlayerNameBox[2]->isVisible());
    EXPECT_FALSE(F->PlayerBtn[3]->isVisible());
    EXPECT_TRUE(F->PlayerBtn[2]->Down()) << "the professional game always has player 2";
    ClickItem(BackItem);
    MenuTick();
    ClickItem(ClassicGameItem);
    MenuTick();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(F->PlayerBtn[n]->isVisible());
        EXPECT_TRUE(F->PlayerAuto[n]->isVisible());
        EXPECT_EQ(F->PlayerNameBox[n]->geometry(), QRect(344, 181 + 40 * (n - 1), 145, 30));
    }
    EXPECT_FALSE(F->Theme1Btn->isVisible());
}

TEST_F(Form, BackIsInertOnTheMainMenu)
{
    Open();
    ClickItem(OptionsItem);
    MenuTick();
    const TRect back = F->Menu.Items[BackItem].Rect;
    ClickItem(BackItem);
    MenuTick();
    ASSERT_EQ(F->Screen(), MainMenu);
    // Where "Back" was drawn: no hand cursor, no reaction.
    Move(back.Left + 5, back.Top + 5);
    EXPECT_EQ(F->cursor().shape(), Qt::ArrowCursor);
    Click(back.Left + 5, back.Top + 5);
    MenuTick();
    EXPECT_EQ(F->Screen(), MainMenu);
    // Over an enabled item the cursor is the hand.
    const TRect options = F->Menu.Items[OptionsItem].Rect;
    Move(options.Left + 5, options.Top + 5);
    EXPECT_EQ(F->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Form, OnlyTheMiddleCopyOfATextIsClickable)
{
    Open();
    const TRect r = F->Menu.Items[OptionsItem].Rect;
    Click(r.Right, r.Bottom); // on the dark copy's extra edge
    MenuTick();
    EXPECT_EQ(F->Screen(), MainMenu);
    Click(r.Right - 1, r.Bottom - 1);
    MenuTick();
    EXPECT_EQ(F->Screen(), OptionsScreen);
}

TEST_F(Form, PlayerChainRules)
{
    Open();
    ClickItem(ClassicGameItem);
    MenuTick();
    for (int n = 2; n <= 5; ++n)
        ClickWidget(F->PlayerBtn[n]);
    MenuTick();
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(F->PlayerBtn[n]->Down()) << n;
    // Unticking player 3 unticks 4 and 5 at once.
    ClickWidget(F->PlayerBtn[3]);
    EXPECT_FALSE(F->PlayerBtn[3]->Down());
    EXPECT_FALSE(F->PlayerBtn[4]->Down());
    EXPECT_FALSE(F->PlayerBtn[5]->Down());
    // Ticking 5 while 4 is off is undone.
    ClickWidget(F->PlayerBtn[5]);
    MenuTick();
    EXPECT_FALSE(F->PlayerBtn[5]->Down());
    // Player 1 cannot be unticked.
    ClickWidget(F->PlayerBtn[1]);
    MenuTick();
    EXPECT_TRUE(F->PlayerBtn[1]->Down());
    // Computer toggles are free, even for rows that are off.
    ClickWidget(F->PlayerAuto[5]);
    EXPECT_TRUE(F->PlayerAuto[5]->Down());
}

TEST_F(Form, ProfessionalStartGivesTwoPlayersAndKeepsHiddenToggles)
{
    Open();
    ClickItem(ClassicGameItem);
    MenuTick();
    for (int n = 2; n <= 4; ++n)
        ClickWidget(F->PlayerBtn[n]);
    ClickItem(BackItem);
    MenuTick();
    ClickItem(ProfessionalGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    EXPECT_TRUE(F->Game.ProfessionalGame());
    EXPECT_EQ(F->Game.PlayerCount(), 2);
    EXPECT_TRUE(F->PlayerBtn[4]->Down()) << "hidden toggles keep their states";
    EXPECT_FALSE(F->PlayerBtn[3]->isVisible());
    EXPECT_TRUE(F->InGame());
    EXPECT_FALSE(F->InMenus());
    EXPECT_TRUE(F->RollAgain->isVisible());
    EXPECT_TRUE(F->EndGame->isVisible());
    EXPECT_EQ(F->EndGame->y(), 600 - 110);
}

TEST_F(Form, MenuItemsDoNotReactDuringAGame)
{
    Open();
    const TRect classic = F->Menu.Items[ClassicGameItem].Rect;
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    Frame();
    ASSERT_TRUE(F->InGame());
    Click((classic.Left + classic.Right) / 2, (classic.Top + classic.Bottom) / 2);
    EXPECT_EQ(F->Screen(), GameScreen);
    EXPECT_TRUE(F->InGame());
    EXPECT_FALSE(F->InMenus());
    EXPECT_FALSE(F->Game.AwaitingThrow()) << "the click throws the dice instead";
}

TEST_F(Form, HelpAndAboutLinksOpen)
{
    Open();
    ClickItem(HelpItem);
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_TRUE(Opened[0].isLocalFile());
    EXPECT_TRUE(Opened[0].toLocalFile().endsWith("/zindarohelp.html"));
    ClickItem(AboutItem);
    MenuTick();
    ClickItem(EmailItem);
    ClickItem(WebsiteItem);
    ASSERT_EQ(Opened.size(), 3u);
    EXPECT_EQ(Opened[1].scheme(), "mailto");
    EXPECT_EQ(Opened[2].scheme(), "https");
    EXPECT_EQ(F->Screen(), AboutScreen);
}

TEST_F(Form, SmallDesktopShowsTheWholeScreenScaledDown)
{
    Open({640, 480});
    // The window fits the desktop with room for its frame, and shows the whole 800 x 600
    // logical screen in it: nothing is cut off.
    EXPECT_EQ(F->size(), QSize(576, 432));
    EXPECT_DOUBLE_EQ(F->Map.Scale, 0.72);
    EXPECT_EQ(F->Map.Screen(), (TDeviceRect{0, 0, 576, 432}));
    EXPECT_DOUBLE_EQ(F->Camera.Scale, 0.8) << "the stored zoom stays";
    EXPECT_EQ(F->BackBuffer.size(), QSize(576, 432));
    ClickItem(ClassicGameItem);
    EXPECT_EQ(F->Screen(), ClassicSetup) << "the point under the item maps to the logical item";
    MenuTick();
    const TRect back = F->Menu.Items[BackItem].Rect;
    const TRect start = F->Menu.Items[StartGameItem].Rect;
    EXPECT_EQ(back.Left, 20);
    EXPECT_EQ(back.Bottom, 600 - 20);
    EXPECT_EQ(start.Right, 800 - 20);
    EXPECT_EQ(start.Bottom, 600 - 20);
    EXPECT_EQ(F->LogicalGeometry(F->PlayerBtn[5]).topLeft(), QPoint(208, 344));
    EXPECT_EQ(F->PlayerBtn[5]->geometry(), QRect(150, 248, 18, 18)) << "the control is scaled with the screen";
    ClickItem(BackItem);
    MenuTick();
    const TRect exit = F->Menu.Items[ExitItem].Rect;
    EXPECT_EQ(exit.Top, 500);
    EXPECT_LE(F->Map.ToDeviceY(exit.Bottom), F->height()) << "Exit is on the screen";
}

TEST_F(Form, OptionsChangeThemeShadowsAndAreSaved)
{
    Open();
    ClickItem(OptionsItem);
    MenuTick();
    EXPECT_TRUE(F->Theme1Btn->Down());
    EXPECT_TRUE(F->ShadowBtn->Down());
    ClickWidget(F->Theme2Btn);
    EXPECT_FALSE(F->Theme.Theme1);
    EXPECT_FALSE(F->Theme1Btn->Down());
    EXPECT_FALSE(F->Theme.StoneBitmap.isNull());
    ClickWidget(F->Theme1Btn);
    EXPECT_TRUE(F->Theme.Theme1);
    EXPECT_TRUE(F->Theme.StoneBitmap.isNull()) << "Classic has no stone strip";
    ClickWidget(F->Theme2Btn);
    ClickWidget(F->ShadowBtn);
    EXPECT_FALSE(F->DrawShadows());
    F->PlayerNameBox[1]->setText("Mira");
    ClickItem(BackItem);
    MenuTick();
    ClickItem(ExitItem);
    EXPECT_FALSE(F->isVisible());

    QSettings store(Dir.filePath("Zindaro.conf"), QSettings::IniFormat);
    EXPECT_EQ(store.value("Theme1").toInt(), 0);
    EXPECT_EQ(store.value("DrawShadows").toInt(), 0);
    EXPECT_EQ(store.value("Player1").toString(), "Mira");

    // A new window starts as the old one was left.
    F.reset();
    Open();
    EXPECT_FALSE(F->Theme.Theme1);
    EXPECT_TRUE(F->Theme2Btn->Down());
    EXPECT_FALSE(F->ShadowBtn->Down());
    EXPECT_FALSE(F->DrawShadows());
    EXPECT_EQ(F->PlayerNameBox[1]->text(), "Mira");
}

// ---- Whole games through clicks --------------------------------------------------------------

// Plays the current human turn: throw, hold two dice and roll again on odd turns, then record
// the first free row.
void PlayHumanTurn(Form& T, int Turn)
{
    TMainForm& f = *T.F;
    ASSERT_TRUE(f.Game.AwaitingThrow());
    T.Click(600, 300); // throw
    ASSERT_FALSE(f.Game.AwaitingThrow());
    T.FramesUntilRest();
    if (Turn % 2 == 1) {
        // Hold dice by clicking them; a click may catch two overlapping dice at once.
        int held = 0;
        for (int i = 1; i <= DiceCount && held < 2; ++i) {
            if (f.Game.DiceSet()[i].Held)
                continue;
            const QPoint p = T.DieOnScreen(i);
            T.Click(p.x(), p.y());
            held = f.Game.HeldCount();
        }
        ASSERT_GE(f.Game.HeldCount(), 1);
        if (f.Game.HeldCount() <= 4) {
            for (int i = 1; i <= DiceCount; ++i) {
                if (f.Game.DiceSet()[i].Held) {
                    EXPECT_EQ(f.Game.DiceSet()[i].Position.Y, -210) << "held dice stand on the wall";
                }
            }
            T.ClickWidget(f.RollAgain);
            ASSERT_TRUE(f.Game.AwaitingThrow());
            ASSERT_TRUE(f.Game.Rerolled());
            T.Click(600, 300);
            T.FramesUntilRest();
        }
    }
    for (int row = 1; row <= 12; ++row) {
        if (!f.Game.IsRowFree(row))
            continue;
        if (f.Game.ProfessionalGame() && row == 11 && f.Game.CandidateScores()[11] < 20) {
            bool other = false;
            for (int r = 1; r <= 12; ++r)
                other = other || (r != 11 && f.Game.IsRowFree(r));
            if (other)
                continue;
        }
        const QPoint p = T.RowOnSheet(row);
        T.Move(p.x(), p.y());
        ASSERT_EQ(f.Game.HoverRow(), row);
        const int player = f.Game.CurrentPlayer();
        const int expected = f.Game.CandidateScores()[row];
        T.Click(p.x(), p.y());
        EXPECT_EQ(f.Game.ScoreCard().Cell[row][player], expected);
        return;
    }
    FAIL() << "no free row";
}

TEST_F(Form, WholeClassicGameForOneHumanThroughClicks)
{
    Open();
    ClickItem(ClassicGameItem);
    MenuTick();
    F->PlayerNameBox[1]->setText("Solo");
    ClickItem(StartGameItem);
    ASSERT_EQ(F->Game.PlayerCount(), 1);
    for (int turn = 1; turn <= 12 && !F->Game.ResultsShown(); ++turn) {
        Frame();
        PlayHumanTurn(*this, turn);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(F->Game.ResultsShown());
    EXPECT_FALSE(F->ResultsBitmap().isNull());
    EXPECT_FALSE(F->RollAgain->isVisible());
    int total = 0;
    for (int row = 1; row <= 12; ++row)
        total += F->Game.ScoreCard().Cell[row][1];
    EXPECT_EQ(F->Game.ScoreCard().Cell[13][1], total);
    Frame(); // the results screen
    Click(400, 300);
    EXPECT_EQ(F->Screen(), MainMenu);
    EXPECT_FALSE(F->InGame());
    EXPECT_TRUE(F->InMenus());
    EXPECT_TRUE(F->ResultsBitmap().isNull());
}

TEST_F(Form, WholeProfessionalGameForTwoHumans)
{
    Open();
    ClickItem(ProfessionalGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    ASSERT_TRUE(F->Game.ProfessionalGame());
    int records = 0;
    for (int turn = 1; turn <= 12 && !F->Game.ResultsShown(); ++turn, ++records) {
        Frame();
        EXPECT_EQ(F->Game.CurrentPlayer(), (turn - 1) % 2 + 1);
        PlayHumanTurn(*this, turn);
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(records, 12);
    ASSERT_TRUE(F->Game.ResultsShown());
    for (int row = 1; row <= 12; ++row)
        EXPECT_NE((F->Game.ScoreCard().Cell[row][1] == EmptyScore), (F->Game.ScoreCard().Cell[row][2] == EmptyScore))
            << "each row belongs to exactly one player, row " << row;
    Click(400, 300);
    EXPECT_TRUE(F->InMenus());
}

TEST_F(Form, ComputerPlaysItsTurnOnTheGamesClock)
{
    Open();
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickWidget(F->PlayerBtn[2]);
    ClickWidget(F->PlayerAuto[2]);
    ClickItem(StartGameItem);
    Frame();
    PlayHumanTurn(*this, 2);
    ASSERT_EQ(F->Game.CurrentPlayer(), 2);
    ASSERT_TRUE(F->Game.ComputerStep().Pending);
    EXPECT_EQ(F->Game.ComputerStep().Delay, 1000);
    // Clicks are ignored while the computer plays.
    Click(600, 300);
    EXPECT_TRUE(F->Game.AwaitingThrow());
    // The frames alone carry its turn: each step comes when its moment on the clock has come.
    for (int frame = 0; frame < 20000 && F->Game.CurrentPlayer() == 2; ++frame)
        Frame();
    EXPECT_EQ(F->Game.CurrentPlayer(), 1);
    int recorded = 0;
    for (int row = 1; row <= 12; ++row)
        recorded += F->Game.ScoreCard().Cell[row][2] != EmptyScore;
    EXPECT_EQ(recorded, 1);
}

// Roll Again shows its disabled look whenever it cannot act, and a press on it then reaches
// nothing behind it (a click on the box would throw). Clicks on the game's other controls
// answer End Game's question with "play on"; the record mark's timer runs with the game's.
TEST_F(Form, RollAgainFollowsTheGameAndEndGameAsksFirst)
{
    Open();
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    Frame();
    ASSERT_TRUE(F->RollAgain->isVisible());
    EXPECT_FALSE(F->RollAgain->isEnabled()) << "before the first throw";
    // Through the window, as a real press comes: to the control under the point.
    const QPoint OnRollAgain = F->RollAgain->geometry().center();
    QTest::mouseClick(F->windowHandle(), Qt::LeftButton, Qt::NoModifier, OnRollAgain);
    EXPECT_TRUE(F->Game.AwaitingThrow()) << "the press on the disabled button threw the dice";
    Click(600, 300);
    FramesUntilRest();
    EXPECT_FALSE(F->RollAgain->isEnabled()) << "no die held";
    F->Game.HoldDie(1);
    Frame();
    EXPECT_TRUE(F->RollAgain->isEnabled());

    // The question, answered by the other controls: Hint and Roll Again, enabled or not.
    for (bool RollAgainEnabled : {true, false}) {
        F->Game.HoldDie(1);
        if (RollAgainEnabled)
            F->Game.HoldDie(1);
        Frame();
        ASSERT_EQ(F->RollAgain->isEnabled(), RollAgainEnabled);
        const int held = F->Game.HeldCount();
        for (QWidget* Other : {static_cast<QWidget*>(F->HintBtn), static_cast<QWidget*>(F->RollAgain)}) {
            ClickWidget(F->EndGame);
            ASSERT_TRUE(F->Game.EndGameAsked());
            ClickWidget(Other);
            EXPECT_FALSE(F->Game.EndGameAsked()) << Other->objectName().toStdString();
            EXPECT_FALSE(F->Game.AwaitingThrow()) << "the answer only answers";
            EXPECT_EQ(F->Game.HeldCount(), held);
            EXPECT_FALSE(F->HintOn());
        }
    }
    // A click on the sheet answers too, and records nothing.
    ClickWidget(F->EndGame);
    Click(F->Camera.ScoreX + 100, F->Camera.ScoreY + 40);
    EXPECT_FALSE(F->Game.EndGameAsked());
    EXPECT_TRUE(F->Game.Recorded().empty());
    Click(F->Camera.ScoreX + 100, F->Camera.ScoreY + 40); // records Ones
    ASSERT_EQ(F->Game.Recorded().size(), 1u);
    EXPECT_TRUE(F->Game.MarkStep().Pending);
    EXPECT_FALSE(F->RollAgain->isEnabled()) << "waiting for the next throw";
    Idle(F->Game.MarkStep().Delay / 10 + 2); // the mark's moment passes on the game's clock
    EXPECT_EQ(F->Game.RecordMark().Player, 0);
    EXPECT_FALSE(F->Game.MarkStep().Pending);
}

TEST_F(Form, EndGameMidTurnShowsResultsAndReturnsToMenu)
{
    Open();
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    Frame();
    Click(600, 300);
    Frame();
    ClickWidget(F->EndGame); // asks
    ClickWidget(F->EndGame); // ends
    EXPECT_TRUE(F->Game.ResultsShown());
    EXPECT_EQ(F->ResultsBitmap().size(), QSize(F->ResultsBitmap().width(), 355));
    EXPECT_FALSE(F->EndGame->isVisible());
    Frame();
    Click(10, 10);
    EXPECT_TRUE(F->InMenus());
    EXPECT_EQ(F->Screen(), MainMenu);
    MenuTick();
    // The next game starts cleanly.
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    EXPECT_TRUE(F->Game.AwaitingThrow());
    EXPECT_EQ(F->Game.ScoreCard().Cell[13][1], 0);
}

TEST_F(Form, DraggingTurnsTheViewAndClickAfterDragIsIgnored)
{
    Open();
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    Frame();
    const double azimuth = F->Camera.Azimuth;
    QTest::mousePress(F.get(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
    Move(620, 300, Qt::NoModifier, Qt::LeftButton);
    QTest::mouseRelease(F.get(), Qt::LeftButton, Qt::NoModifier, QPoint(620, 300));
    EXPECT_NE(F->Camera.Azimuth, azimuth);
    EXPECT_TRUE(F->Game.AwaitingThrow()) << "the click that ends a drag does not throw";
    EXPECT_FALSE(F->Mouse.MouseDragged);
}

// The wheel zooms within the drag's limits; Home and a double click on the box's wooden border
// bring back the start view, a double click on the floor does not.
TEST_F(Form, WheelZoomsAndHomeOrBorderDoubleClickResetTheView)
{
    Open();
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    Frame();
    const TCamera Start = F->Camera;
    const auto Wheel = [&](int Delta) {
        QWheelEvent e(QPointF(500, 300), F->mapToGlobal(QPointF(500, 300)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(F.get(), &e);
    };
    Wheel(120);
    EXPECT_NEAR(F->Camera.Scale, Start.Scale + 0.1, 1e-9);
    Wheel(60); // half a notch waits for the other half
    EXPECT_NEAR(F->Camera.Scale, Start.Scale + 0.1, 1e-9);
    Wheel(60);
    EXPECT_NEAR(F->Camera.Scale, Start.Scale + 0.2, 1e-9);
    for (int i = 0; i < 30; ++i)
        Wheel(120);
    EXPECT_LE(F->Camera.Scale, MaxScale);
    for (int i = 0; i < 60; ++i)
        Wheel(-120);
    EXPECT_GE(F->Camera.Scale, MinScale);
    MoveView(F->Camera, -0.5, 0.3, 0, false);
    QTest::keyClick(F.get(), Qt::Key_Home);
    EXPECT_EQ(F->Camera.Azimuth, Start.Azimuth);
    EXPECT_EQ(F->Camera.Elevation, Start.Elevation);
    EXPECT_EQ(F->Camera.Scale, Start.Scale);

    const auto Changed = [&] {
        F->Camera = Start;
        MoveView(F->Camera, -0.02, -0.01, 0, false);
        MoveView(F->Camera, 0, 0, 0.05, false);
    };
    // The middle of the floor, where no die lies while they wait by the wall.
    Changed();
    const TCamera Moved = F->Camera;
    const TScreenPoint Floor = F->Camera.WorldToScreen(0, FloorY, 150);
    QTest::mouseDClick(F.get(), Qt::LeftButton, Qt::NoModifier, QPoint(Floor.X, Floor.Y));
    EXPECT_EQ(F->Camera.Scale, Moved.Scale) << "a double click on the floor leaves the view";
    const TScreenPoint Wall = F->Camera.WorldToScreen(BoxMaxX + WallThickness / 2.0, FloorY + WallHeight, 0);
    ASSERT_TRUE(OnBoxBorder(F->Camera, Wall.X, Wall.Y));
    QTest::mouseDClick(F.get(), Qt::LeftButton, Qt::NoModifier, QPoint(Wall.X, Wall.Y));
    EXPECT_EQ(F->Camera.Azimuth, Start.Azimuth);
    EXPECT_EQ(F->Camera.Scale, Start.Scale);
}

// The set-up screens come back as they were left: players ticked and computer seats.
TEST_F(Form, SetupIsRememberedAcrossRuns)
{
    Open();
    ClickItem(ClassicGameItem);
    MenuTick();
    for (int n : {2, 3, 4})
        ClickWidget(F->PlayerBtn[n]);
    ClickWidget(F->PlayerAuto[2]);
    ClickWidget(F->PlayerAuto[4]);
    MenuTick();
    ClickItem(BackItem);
    MenuTick();
    ClickItem(ExitItem);
    {
        QSettings store(Dir.filePath("Zindaro.conf"), QSettings::IniFormat);
        EXPECT_EQ(store.value("Players").toInt(), 4);
        EXPECT_EQ(store.value("Computer2").toInt(), 1);
        EXPECT_EQ(store.value("Computer3").toInt(), 0);
    }
    F.reset();
    Open();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(F->PlayerBtn[n]->Down(), n <= 4) << n;
        EXPECT_EQ(F->PlayerAuto[n]->Down(), n == 2 || n == 4) << n;
    }
    // A file from before these settings starts as today: one player, no computers.
    F.reset();
    {
        QSettings store(Dir.filePath("Zindaro.conf"), QSettings::IniFormat);
        store.remove("Players");
        for (int n = 1; n <= 5; ++n)
            store.remove(QStringLiteral("Computer%1").arg(n));
    }
    Open();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(F->PlayerBtn[n]->Down(), n == 1) << n;
        EXPECT_FALSE(F->PlayerAuto[n]->Down()) << n;
    }
}

// Frames at rest are kept, not drawn again; whatever a player or the computer does in the
// meantime shows on the next tick.
TEST_F(Form, KeptFramesShowTheGameAsItIs)
{
    Open();
    CheckKeptFrames = true;
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickWidget(F->PlayerBtn[2]);
    ClickWidget(F->PlayerAuto[2]);
    ClickItem(StartGameItem);
    Idle(5);
    const int keptBeforeThrow = F->KeptFrames();
    EXPECT_GT(keptBeforeThrow, 0) << "waiting for the first throw keeps the frame";
    Click(600, 300);
    FramesUntilRest();
    Idle(5);
    for (int row = 1; row <= 12; ++row) {
        const QPoint p = RowOnSheet(row);
        Move(p.x(), p.y());
        Idle(2);
    }
    Move(500, 500);
    Idle(2);
    QTest::mousePress(F.get(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 420));
    Move(530, 400, Qt::NoModifier, Qt::LeftButton);
    Idle(2);
    Move(540, 380, Qt::ControlModifier, Qt::LeftButton);
    Idle(2);
    QTest::mouseRelease(F.get(), Qt::LeftButton, Qt::NoModifier, QPoint(540, 380));
    Idle(3);
    const QPoint die = DieOnScreen(1);
    Click(die.x(), die.y());
    Idle(3);
    ClickWidget(F->RollAgain);
    Idle(2);
    Click(600, 300);
    FramesUntilRest();
    Idle(5);
    for (int row = 1; row <= 12 && F->Game.CurrentPlayer() == 1; ++row) {
        if (!F->Game.IsRowFree(row))
            continue;
        const QPoint p = RowOnSheet(row);
        Click(p.x(), p.y());
    }
    Idle(3);
    ASSERT_EQ(F->Game.CurrentPlayer(), 2);
    for (int step = 0; step < 20 && F->Game.CurrentPlayer() == 2; ++step) {
        if (F->Game.ComputerStep().Pending)
            F->DelayTimerTimer();
        FramesUntilRest();
        Idle(4);
        if (HasFatalFailure())
            return;
    }
    ClickWidget(F->EndGame); // asks
    ClickWidget(F->EndGame); // ends
    Idle(4);
    EXPECT_TRUE(F->Game.ResultsShown());
    EXPECT_GT(F->KeptFrames(), keptBeforeThrow + 40);
}

// ---- Expert players and the hint ---------------------------------------------------------------

TEST_F(Form, ExpertIsAComputersLevelChosenPerSeatAndRemembered)
{
    Open();
    ClickItem(ClassicGameItem);
    MenuTick();
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(F->PlayerExpert[n]->isVisible() && !F->PlayerExpert[n]->Down()) << n;
    ClickWidget(F->PlayerBtn[2]);
    ClickWidget(F->PlayerBtn[3]);
    // Ticking Expert makes the seat a computer; unticking Computer makes it a person again.
    ClickWidget(F->PlayerExpert[2]);
    EXPECT_TRUE(F->PlayerAuto[2]->Down());
    ClickWidget(F->PlayerAuto[2]);
    EXPECT_FALSE(F->PlayerExpert[2]->Down());
    ClickWidget(F->PlayerExpert[3]);
    ClickWidget(F->PlayerAuto[2]); // player 2 plays by the computer's rules
    MenuTick();
    ClickItem(StartGameItem);
    EXPECT_FALSE(F->PlayerExpert[3]->isVisible());
    EXPECT_EQ(F->Game.IsComputer(), (std::array<bool, 6>{false, false, true, true, false, false}));
    EXPECT_EQ(F->Game.IsExpert(), (std::array<bool, 6>{false, false, false, true, false, false}));
    ASSERT_TRUE(F->SaveSettingsNow());
    QSettings store(Dir.filePath("Zindaro.conf"), QSettings::IniFormat);
    EXPECT_EQ(store.value("Player3Level").toInt(), ExpertLevel);
    EXPECT_EQ(store.value("Player2Level").toInt(), ComputerLevel);

    F.reset();
    Open();
    EXPECT_TRUE(F->PlayerExpert[3]->Down());
    EXPECT_TRUE(F->PlayerAuto[3]->Down()) << "an expert is a computer player";
    EXPECT_FALSE(F->PlayerExpert[2]->Down());
}

TEST_F(Form, HintShowsTheBestMoveOnDiceAtRestAndNeverActs)
{
    Open();
    F->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    EXPECT_TRUE(F->HintBtn->isVisible());
    QTest::keyClick(F.get(), Qt::Key_H);
    ASSERT_TRUE(F->HintOn());
    Frame();
    EXPECT_FALSE(F->VisibleHint()) << "nothing to advise before the throw";
    Click(600, 300);
    Frame();
    EXPECT_FALSE(F->Game.DiceAtRest());
    EXPECT_FALSE(F->VisibleHint()) << "hidden while the dice move";
    FramesUntilRest();
    SharedSolver(); // solved here: the window tests' forms do not start it at start-up
    Frame();
    const std::optional<THint> hint = F->VisibleHint();
    ASSERT_TRUE(hint);
    TAdvice best;
    ASSERT_TRUE(F->Game.BestMove(best));
    EXPECT_EQ(hint->Advice, best);
    EXPECT_NEAR(hint->ExpectedTotal, best.Value, 1e-9) << "nothing recorded yet";
    // The hint is drawn over the game as it is, and changes nothing of it.
    QImage plain = F->BackBuffer.copy();
    TScene scene{F->Game, F->Camera, F->Theme, F->DrawShadows(), plain, F->Font, nullptr, F->Map};
    GameFrame(scene);
    EXPECT_FALSE(plain == F->BackBuffer) << "no hint on the screen";
    // Its words stand on the status line in place of the view tip, never over the standings.
    const QString words = HintLine(F->Game, *hint);
    EXPECT_TRUE(words.startsWith("Hint: ") && words.contains("expected total")) << words.toStdString();
    QImage worded = F->BackBuffer.copy();
    TScene withWords{F->Game, F->Camera, F->Theme, F->DrawShadows(), worded, F->Font, nullptr, F->Map};
    withWords.HintLine = words;
    GameFrame(withWords);
    const int status = static_cast<int>(F->Map.ToDeviceY(F->ScreenHeight() - 3 * RowHeight));
    EXPECT_EQ(plain.copy(0, 0, plain.width(), status), worded.copy(0, 0, worded.width(), status))
        << "the words change nothing above the status lines";
    const QRect standings(0, 0, static_cast<int>(F->Map.ToDeviceX(200)), static_cast<int>(F->Map.ToDeviceY(110)));
    EXPECT_EQ(plain.copy(standings), F->BackBuffer.copy(standings)) << "the hint covers the standings";
    EXPECT_NE(plain.copy(0, status, plain.width(), plain.height() - status),
              worded.copy(0, status, worded.width(), worded.height() - status));
    Idle(50);
    EXPECT_EQ(F->Game.HeldCount(), 0);
    EXPECT_EQ(F->Game.ThrowNumber(), 1);
    EXPECT_EQ(F->Game.ScoreCard().Cell[Total][1], 0);
    EXPECT_FALSE(F->Game.AwaitingThrow());
    // End Game's question hides it while it asks; playing on brings it back.
    ClickWidget(F->EndGame);
    ASSERT_TRUE(F->Game.EndGameAsked());
    EXPECT_FALSE(F->VisibleHint());
    QTest::keyClick(F.get(), Qt::Key_Escape);
    EXPECT_EQ(F->VisibleHint(), hint);
    // The button hides it again, and the frame under it shows.
    ClickWidget(F->HintBtn);
    EXPECT_FALSE(F->HintOn());
    Frame();
    EXPECT_FALSE(F->VisibleHint());
    // Above the status lines the frame is the plain one again; on them, the game's first help
    // is said until the next throw.
    EXPECT_TRUE(F->Game.Helped()) << "a hint seen marks the game";
    EXPECT_EQ(plain.copy(0, 0, plain.width(), status), F->BackBuffer.copy(0, 0, plain.width(), status))
        << "the hint stayed on the screen";
}

} // namespace

// ---- The window at other sizes -----------------------------------------------------------------

struct TSizeCase {
    const char* Name;
    QSize Window;       // widget pixels
    double PixelRatio;  // device pixels per widget pixel
    double Scale;       // device pixels per logical pixel
    int OriginX, OriginY;
};

class ScaledForm : public Form, public testing::WithParamInterface<TSizeCase> {
public:
    void OpenAtSize()
    {
        Open({3840, 2160}, GetParam().PixelRatio);
        F->resize(GetParam().Window);
        QApplication::processEvents();
        ASSERT_EQ(F->size(), GetParam().Window);
    }
    QRgb FramePixel(QPoint Logical) const
    {
        return F->BackBuffer.pixel(int(F->Map.ToDeviceX(Logical.x() + 0.5)), int(F->Map.ToDeviceY(Logical.y() + 0.5)));
    }
    // Pixels of a colour inside the device rectangle of a logical one.
    int CountColour(const TRect& Logical, QColor Colour) const
    {
        const TDeviceRect d = F->Map.ToDevice(Logical.Left, Logical.Top, Logical.Right - Logical.Left,
                                              Logical.Bottom - Logical.Top);
        int n = 0;
        for (int y = d.Top; y < d.Top + d.Height; ++y)
            for (int x = d.Left; x < d.Left + d.Width; ++x)
                n += F->BackBuffer.pixel(x, y) == Colour.rgb();
        return n;
    }
};

TEST_P(ScaledForm, LogicalLayoutLandsScaledOnTheDevicePixels)
{
    const TSizeCase& c = GetParam();
    OpenAtSize();
    EXPECT_DOUBLE_EQ(F->Map.Scale, c.Scale);
    EXPECT_EQ(F->Map.OriginX, c.OriginX);
    EXPECT_EQ(F->Map.OriginY, c.OriginY);
    const QSize device = (QSizeF(c.Window) * c.PixelRatio).toSize();
    EXPECT_EQ(F->BackBuffer.size(), device);
    EXPECT_EQ(F->Map.Screen(), (TDeviceRect{c.OriginX, c.OriginY, int(std::lround(800 * c.Scale)),
                                            int(std::lround(600 * c.Scale))}));

    // A menu item: its middle copy is drawn inside its scaled rectangle, the pointer over it is
    // a hand, and a click there acts.
    const TRect exit = F->Menu.Items[ExitItem].Rect;
    EXPECT_EQ(exit.Top, 500);
    EXPECT_GT(CountColour(exit, QColor(128, 128, 255)), 40 * c.Scale * c.Scale);
    const QPoint over = OnWindow((exit.Left + exit.Right) / 2, (exit.Top + exit.Bottom) / 2);
    Move(over.x(), over.y());
    EXPECT_EQ(F->cursor().shape(), Qt::PointingHandCursor);
    const TRect classic = F->Menu.Items[ClassicGameItem].Rect;
    ClickItem(ClassicGameItem);
    ASSERT_EQ(F->Screen(), ClassicSetup);
    EXPECT_EQ(F->Menu.Items[ClassicGameItem].Rect, classic) << "the layout is logical at every size";
    MenuTick();
    // A toggle sits at its scaled place and still toggles.
    const TDeviceRect toggle = F->Map.ToDevice(208, 224, 25, 25);
    EXPECT_NEAR(F->PlayerBtn[2]->x() * c.PixelRatio, toggle.Left, c.PixelRatio);
    EXPECT_NEAR(F->PlayerBtn[2]->width() * c.PixelRatio, toggle.Width, c.PixelRatio + 1);
    ClickWidget(F->PlayerBtn[2]);
    EXPECT_TRUE(F->PlayerBtn[2]->Down());
    ClickItem(StartGameItem);
    ASSERT_EQ(F->Game.PlayerCount(), 2);

    // The world origin lands where the logical projection puts it, scaled.
    const TScreenPoint origin = F->Camera.OnDevice(F->Map).WorldToScreen(0, 0, 0);
    EXPECT_EQ(origin.X, std::lround(500 * c.Scale + c.OriginX));
    EXPECT_EQ(origin.Y, std::lround(270 * c.Scale + c.OriginY));

    // A thrown die is drawn under its logical place, and a click there holds it.
    Frame();
    Click(OnWindow(600, 300).x(), OnWindow(600, 300).y());
    FramesUntilRest();
    const QRgb floor = F->Theme.FloorColor.rgb();
    int held = 0;
    for (int i = 1; i <= DiceCount && held == 0; ++i) {
        const QPoint die = DieOnScreen(i);
        bool alone = true; // no other die over this one's centre
        for (int j = 1; j <= DiceCount; ++j)
            alone = alone && (j == i || !ContainsPoint(F->Game.DiceSet()[j], F->Camera, die.x(), die.y()));
        if (!alone)
            continue;
        EXPECT_NE(FramePixel(die), floor) << "die " << i << " is drawn at its logical centre";
        const QPoint p = OnWindow(die.x(), die.y());
        Click(p.x(), p.y());
        EXPECT_TRUE(F->Game.DiceSet()[i].Held) << "die " << i;
        held = i;
    }
    ASSERT_NE(held, 0);
    Frame();

    // The row under the pointer is the logical row; its candidate shows there, and a click
    // records it.
    const QPoint row = RowOnSheet(3);
    const QPoint p = OnWindow(row.x(), row.y());
    Move(p.x(), p.y());
    ASSERT_EQ(F->Game.HoverRow(), 3);
    Frame();
    const int numberTop = F->Camera.ScoreY + 27 + 2 * 21;
    EXPECT_GT(CountColour({F->Camera.ScoreX + 140, numberTop, F->Camera.ScoreX + 200, numberTop + 21}, F->Theme.CandidateColor),
              4 * c.Scale * c.Scale);
    const int expected = F->Game.CandidateScores()[3];
    Click(p.x(), p.y());
    EXPECT_EQ(F->Game.ScoreCard().Cell[3][1], expected);

    // The margins show the table's background, not black and not the scene.
    Frame();
    Frame();
    // Every pixel of the frame is drawn anew each time: the picture drawn on a blank frame is
    // the same.
    QImage blank(F->BackBuffer.size(), QImage::Format_RGB32);
    blank.fill(Qt::magenta);
    TScene scene{F->Game, F->Camera, F->Theme, F->DrawShadows(), blank, F->Font, nullptr, F->Map};
    GameFrame(scene);
    EXPECT_TRUE(blank == F->BackBuffer);
    if (c.OriginX > 0) {
        for (int y : {0, F->BackBuffer.height() / 2, F->BackBuffer.height() - 1}) {
            EXPECT_EQ(F->BackBuffer.pixel(c.OriginX / 2, y), F->Theme.BackgroundBitmap.pixel(c.OriginX / 2, y));
            EXPECT_NE(F->BackBuffer.pixel(c.OriginX / 2, y), qRgb(0, 0, 0));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaledForm,
    testing::Values(TSizeCase{"Design", {800, 600}, 1, 1, 0, 0}, TSizeCase{"Large", {1440, 1080}, 1, 1.8, 0, 0},
                    TSizeCase{"DoubleDensity", {800, 600}, 2, 2, 0, 0},
                    TSizeCase{"Wide", {1920, 1080}, 1, 1.8, 240, 0},
                    TSizeCase{"Tall", {640, 900}, 1, 0.8, 0, 210}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Form, ResizingDrawsTheScreenAgainAtOnce)
{
    Open();
    F->resize(1600, 1200);
    QApplication::processEvents();
    EXPECT_EQ(F->BackBuffer.size(), QSize(1600, 1200));
    EXPECT_EQ(F->MenuBitmap().size(), QSize(1600, 1200));
    // The title's middle copy, scaled: the menu was drawn without waiting for a tick.
    int blue = 0;
    for (int x = 0; x < 1600; ++x)
        blue += F->BackBuffer.pixel(x, 150) == qRgb(128, 128, 255);
    EXPECT_GT(blue, 100);
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    Frame();
    F->resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(F->BackBuffer.size(), QSize(800, 600));
    EXPECT_EQ(F->Theme.BackgroundBitmap.size(), QSize(800, 600));
    // A frame drawn at 800 x 600 from scratch is what the window now shows.
    QImage fresh = F->BackBuffer.copy();
    TScene scene{F->Game, F->Camera, F->Theme, F->DrawShadows(), fresh, F->Font, nullptr, F->Map};
    GameFrame(scene);
    EXPECT_TRUE(fresh == F->BackBuffer);
}

// The table's and the menus' tiles at a large size are made from their double-size pictures,
// which are let go a moment after the last size and read again for the next: back at a size,
// the frame's pictures are those it had there before.
TEST_F(Form, TheTilesDoubleSizesAreLetGoAndReadAgainForTheNextSize)
{
    Open();
    const auto TilesLetGo = [&] {
        QDeadlineTimer Deadline(10000);
        while (!F->Theme.BackgroundTile2x.isNull() && !Deadline.hasExpired())
            QTest::qWait(20);
        return F->Theme.BackgroundTile2x.isNull();
    };
    F->resize(1600, 1200);
    QApplication::processEvents();
    ASSERT_FALSE(F->Theme.BackgroundTile2x.isNull()) << "the table's tile at this size is made from its double size";
    const QImage Table = F->Theme.BackgroundBitmap.copy(), Paper = F->MenuBitmap().copy(), Menu = F->BackBuffer.copy();
    ASSERT_TRUE(TilesLetGo());
    EXPECT_TRUE(F->Theme.BackgroundBitmap.copy() == Table) << "the tiles made stay";

    F->resize(1440, 1080);
    QApplication::processEvents();
    EXPECT_FALSE(F->Theme.BackgroundTile2x.isNull()) << "read again for the next size";
    ASSERT_TRUE(TilesLetGo());
    F->resize(1600, 1200);
    QApplication::processEvents();
    EXPECT_TRUE(F->Theme.BackgroundBitmap.copy() == Table);
    EXPECT_TRUE(F->MenuBitmap().copy() == Paper);
    EXPECT_TRUE(F->BackBuffer == Menu);
}

// Moved to a screen of another pixel ratio, the window keeps its size in window pixels and no
// resize comes, yet it must draw at the new ratio: laid out and drawn again at once, the menu
// and a game alike, and back again. Qt's offscreen platform has screens of two ratios only from
// a configuration file given at start, so the test runs itself again on such a platform.
TEST_F(Form, AnotherPixelRatioLaysOutAndDrawsAgainAtOnce)
{
    if (!qEnvironmentVariableIsSet("ZINDARO_TEST_TWO_RATIOS")) {
        QTemporaryDir dir;
        QFile config(dir.filePath("screens.json"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(R"({"screens": [
            {"name": "plain", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96},
            {"name": "double", "x": 1280, "y": 0, "width": 2560, "height": 2048, "logicalDpi": 192, "logicalBaseDpi": 96}]})");
        config.close();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
        env.insert("ZINDARO_TEST_TWO_RATIOS", "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=Form.AnotherPixelRatioLaysOutAndDrawsAgainAtOnce"});
        ASSERT_TRUE(child.waitForFinished(300000));
        const QByteArray out = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
        return;
    }
    QScreen *plain = nullptr, *doubled = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        (s->devicePixelRatio() == 2 ? doubled : plain) = s;
    ASSERT_TRUE(plain && doubled) << "the platform has no screens of ratios 1 and 2";
    Open();
    const auto moveTo = [this](QScreen* S) {
        F->move(S->geometry().topLeft() + QPoint(40, 40));
        QApplication::processEvents();
        ASSERT_EQ(F->screen(), S);
    };
    moveTo(plain);
    const QSize size = F->size();
    ASSERT_EQ(F->PixelRatio(), 1);
    ASSERT_EQ(F->BackBuffer.size(), size);
    moveTo(doubled);
    EXPECT_EQ(F->size(), size);
    EXPECT_EQ(F->PixelRatio(), 2);
    EXPECT_EQ(F->BackBuffer.size(), size * 2);
    EXPECT_EQ(F->MenuBitmap().size(), size * 2);
    // The title's middle copy at its doubled place: the menu was drawn without waiting for a tick.
    const int titleRow = F->Map.ToDeviceY(75);
    int blue = 0;
    for (int x = 0; x < F->BackBuffer.width(); ++x)
        blue += F->BackBuffer.pixel(x, titleRow) == qRgb(128, 128, 255);
    EXPECT_GT(blue, 100);
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    Frame();
    for (QScreen* s : {plain, doubled}) {
        moveTo(s);
        EXPECT_EQ(F->BackBuffer.size(), size * s->devicePixelRatio());
        EXPECT_EQ(F->Theme.BackgroundBitmap.size(), size * s->devicePixelRatio());
        // A frame drawn from scratch at this ratio is what the window now shows.
        QImage fresh = F->BackBuffer.copy();
        TScene scene{F->Game, F->Camera, F->Theme, F->DrawShadows(), fresh, F->Font, nullptr, F->Map};
        GameFrame(scene);
        EXPECT_TRUE(fresh == F->BackBuffer) << "ratio " << s->devicePixelRatio();
    }
}
