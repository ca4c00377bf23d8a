// A game left by closing the window, continued on the next start: the main menu offers it
// above the new games, it brings back the screen that was left, it is the same game of the
// history, a new game gives it up, and a damaged one is dropped without a word on the screen.
#include "controls/ImageButton.h"
#include "../unit/game_edit.h"
#include "controls/XiButton.h"
#include "game/SavedGame.h"
#include "support/history_form.h"

#include <QFile>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace {

class ResumeForm : public HistoryForm {
public:
    // The window as the program starts it, on the history and settings of the runs before.
    void Reopen(uint64_t Seed = 7)
    {
        Open(Seed);
        F->FrameTick(); // the main menu's items are drawn and react
    }
    void Frame()
    {
        Tick += 10;
        F->FrameTick();
    }
    void Frames(int N)
    {
        for (int k = 0; k < N; ++k)
            Frame();
    }
    void Rest()
    {
        for (int k = 0; k < 3000 && (!F->Game.DiceAtRest() || !F->Game.Evaluated()); ++k)
            Frame();
    }
    void StartGame(TMenuItem RuleSet, int Players, bool FirstIsComputer)
    {
        ClickItem(RuleSet);
        F->FrameTick();
        F->Setup.SetSeated(2, Players >= 2);
        F->Setup.SetComputer(1, FirstIsComputer);
        F->ShowSetup();
        F->PlayerNameBox[1]->setText("Anna");
        F->PlayerNameBox[2]->setText("Ben");
        ClickItem(StartGameItem);
        ASSERT_TRUE(F->InGame());
        Frame();
    }
    static int64_t SavedGames(const QString& File)
    {
        int64_t n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "resume-test-raw");
            db.setDatabaseName(File);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            if (q.exec("SELECT count(*) FROM saved_game") && q.next())
                n = q.value(0).toLongLong();
        }
        QSqlDatabase::removeDatabase("resume-test-raw");
        return n;
    }
};

struct TLeftAt {
    const char* Name;
    TMenuItem RuleSet;
    int Players;
    bool FirstIsComputer;
    std::function<void(ResumeForm&)> Reach;
};

TEST_F(ResumeForm, ContinueGameBringsBackTheScreenThatWasLeft)
{
    const TLeftAt Points[] = {
        {"before the first throw", ClassicGameItem, 1, false, [](ResumeForm&) {}},
        {"dice flying", ClassicGameItem, 2, false,
         [](ResumeForm& T) {
             T.F->Game.ThrowDice();
             T.Frames(4);
             ASSERT_TRUE(T.F->Game.DiceSet().AnyMoving());
         }},
        {"dice at rest with dice held", ClassicGameItem, 2, false,
         [](ResumeForm& T) {
             T.F->Game.ThrowDice();
             T.Rest();
             ASSERT_TRUE(T.F->Game.HoldDie(2) && T.F->Game.HoldDie(4));
             T.Frame();
         }},
        {"a row highlighted", ClassicGameItem, 2, false,
         [](ResumeForm& T) {
             T.F->Game.ThrowDice();
             T.Rest();
             T.F->SheetView.PointAtRow(Sixes); // its candidate shows, and shows again when continued
             T.Frame();
             ASSERT_EQ(T.F->SheetView.HoverRow(), Sixes);
         }},
        {"after Roll Again", ClassicGameItem, 1, false,
         [](ResumeForm& T) {
             T.F->Game.ThrowDice();
             T.Rest();
             T.F->Game.HoldDie(1);
             T.F->RollAgainClick();
             T.Frame();
             ASSERT_TRUE(T.F->Game.Rerolled() && T.F->Game.AwaitingThrow());
         }},
        {"a computer's step pending", ClassicGameItem, 2, true,
         [](ResumeForm& T) {
             T.F->DelayTimerTimer(); // the computer throws
             T.Rest();
             ASSERT_TRUE(T.F->Game.ComputerStep().Pending) << "it looks at its dice";
         }},
        {"professional game", ProfessionalGameItem, 2, false,
         [](ResumeForm& T) {
             T.F->Game.ThrowDice();
             T.Rest();
             T.F->SheetView.SetHoverRow(Sixes);
             T.F->FormClick();
             T.Frame();
         }},
    };
    for (const TLeftAt& P : Points) {
        SCOPED_TRACE(P.Name);
        Reopen();
        EXPECT_FALSE(F->Menu.Items[ContinueGameItem].Hot) << "nothing to continue yet";
        StartGame(P.RuleSet, P.Players, P.FirstIsComputer);
        P.Reach(*this);
        if (HasFatalFailure())
            return;
        F->close(); // the game is put away, its flying dice settled
        const std::string Left = SaveGameState(F->Game, F->SheetView.HoverRow());
        Frame(); // the screen the game would have shown next
        const QImage NextScreen = F->BackBuffer.copy();
        const bool StepPending = F->Game.ComputerStep().Pending;
        F.reset();
        EXPECT_EQ(SavedGames(History), 1);

        Reopen(99); // another start, another seed: the dice's generator comes from the saved game
        ASSERT_TRUE(F->Menu.Items[ContinueGameItem].Hot);
        EXPECT_EQ(F->Menu.Items[ContinueGameItem].Rect.Top, 150);
        EXPECT_LT(F->Menu.Items[ContinueGameItem].Rect.Bottom, F->Menu.Items[ClassicGameItem].Rect.Bottom);
        ClickItem(ContinueGameItem);
        ASSERT_TRUE(F->InGame());
        EXPECT_FALSE(F->InMenus());
        EXPECT_TRUE(F->RollAgain->isVisibleTo(F.get()) && F->EndGame->isVisibleTo(F.get()));
        EXPECT_EQ(F->Game.ComputerStep().Pending, StepPending);
        EXPECT_EQ(SaveGameState(F->Game, F->SheetView.HoverRow()), Left) << "the game and the highlighted row";
        Frame();
        EXPECT_TRUE(F->BackBuffer == NextScreen) << "the same next screen";
        F->close();
        F.reset();
        QFile::remove(History);
        QFile::remove(History + "-wal");
        QFile::remove(History + "-shm");
    }
}

TEST_F(ResumeForm, TheContinuedGameIsWrittenOnceWithItsFirstStart)
{
    Reopen();
    StartGame(ClassicGameItem, 1, false);
    const int64_t Started = F->History()->Started();
    F->Game.ThrowDice();
    Rest();
    F->SheetView.SetHoverRow(Ones);
    F->FormClick();
    F->close();
    F.reset();

    Reopen();
    ClickItem(ContinueGameItem);
    F->EndGameClick(); // asks
    F->EndGameClick(); // ends
    const std::vector<TGameRecord> Games = F->History()->Store().ReadGames();
    ASSERT_EQ(Games.size(), 1u);
    EXPECT_EQ(Games[0].Started, Started);
    EXPECT_EQ(Games[0].Scores.size(), 1u);
    EXPECT_EQ(SavedGames(History), 0) << "a game continued is no longer kept";
    Click(400, 300); // back to the menu
    F->close();
    F.reset();

    Reopen();
    EXPECT_FALSE(F->Menu.Items[ContinueGameItem].Hot);
    EXPECT_EQ(F->History()->Store().ReadGames().size(), 1u);
}

TEST_F(ResumeForm, ANewGameGivesUpTheOneKept)
{
    Reopen();
    StartGame(ClassicGameItem, 1, false);
    F->close();
    F.reset();

    Reopen();
    ASSERT_TRUE(F->Menu.Items[ContinueGameItem].Hot);
    // The keys walk the main menu from Continue Game down.
    QKeyEvent Down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(F.get(), &Down);
    EXPECT_EQ(F->Menu.Highlight, ContinueGameItem);
    QApplication::sendEvent(F.get(), &Down);
    EXPECT_EQ(F->Menu.Highlight, ClassicGameItem);
    StartGame(ClassicGameItem, 1, false);
    EXPECT_EQ(SavedGames(History), 0);
    F->EndGameClick(); // asks
    F->EndGameClick(); // ends
    Click(400, 300);
    F->FrameTick();
    EXPECT_FALSE(F->Menu.Items[ContinueGameItem].Hot);
    F->close(); // on the menu: nothing to put away
    F.reset();
    EXPECT_EQ(SavedGames(History), 0);
}

// Two windows started on the same game put away: the first to continue it plays it on, the
// other is told and offers it no more; the game is written once, and its end leaves alone the
// game the other window puts away meanwhile.
TEST_F(ResumeForm, TwoWindowsOfferingTheSameGameContinueItOnce)
{
    Reopen();
    StartGame(ClassicGameItem, 1, false);
    F->close();
    F.reset();

    Reopen();
    std::unique_ptr<TMainForm> First = std::move(F);
    Reopen();
    ASSERT_TRUE(First->Menu.Items[ContinueGameItem].Hot);
    ASSERT_TRUE(F->Menu.Items[ContinueGameItem].Hot);
    std::swap(F, First);
    ClickItem(ContinueGameItem);
    ASSERT_TRUE(F->InGame());
    EXPECT_EQ(SavedGames(History), 0) << "taken out of the store as it continues";

    std::swap(F, First);
    testing::internal::CaptureStderr();
    ClickItem(ContinueGameItem);
    const std::string Said = testing::internal::GetCapturedStderr();
    EXPECT_NE(Said.find("continued in another window"), std::string::npos) << Said;
    EXPECT_FALSE(F->InGame()) << "the second window stays on its menu";
    F->FrameTick();
    EXPECT_FALSE(F->Menu.Items[ContinueGameItem].Hot);
    EXPECT_EQ(F->History()->StatusLine(), "That game was continued in another window.");
    StartGame(ClassicGameItem, 1, false); // a game of its own, put away as the window closes
    EXPECT_TRUE(F->History()->StatusLine().isEmpty()) << "said until the next game";
    F->close();
    F.reset();
    ASSERT_EQ(SavedGames(History), 1);

    F = std::move(First);
    F->EndGameClick(); // asks
    F->EndGameClick(); // ends
    EXPECT_EQ(F->History()->Store().ReadGames().size(), 1u);
    EXPECT_EQ(SavedGames(History), 1) << "the other window's game is still kept";
    Click(400, 300);
    F->close();
    F.reset();
    Reopen();
    EXPECT_TRUE(F->Menu.Items[ContinueGameItem].Hot);
}

TEST_F(ResumeForm, TwoCopiesClosingMidGameKeepBothGamesOfferedInTurn)
{
    Reopen();
    std::unique_ptr<TMainForm> First = std::move(F);
    Reopen();
    StartGame(ClassicGameItem, 1, false);
    std::swap(F, First);
    StartGame(ClassicGameItem, 2, false);
    std::swap(F, First);
    F->close(); // the game for one is put away first
    F.reset();
    F = std::move(First);
    F->close(); // then the game for two
    F.reset();
    ASSERT_EQ(SavedGames(History), 2) << "each window's game kept";

    // The newest first; once it is taken up, the other is offered on the menu.
    Reopen();
    ASSERT_TRUE(F->Menu.Items[ContinueGameItem].Hot);
    ClickItem(ContinueGameItem);
    ASSERT_TRUE(F->InGame());
    EXPECT_EQ(F->Game.PlayerCount(), 2);
    EXPECT_EQ(SavedGames(History), 1);
    F->EndGameClick(); // asks
    F->EndGameClick(); // ends
    Click(400, 300);   // the results away
    F->FrameTick();
    ASSERT_TRUE(F->Menu.Items[ContinueGameItem].Hot) << "the other window's game is offered next";
    ClickItem(ContinueGameItem);
    ASSERT_TRUE(F->InGame());
    EXPECT_EQ(F->Game.PlayerCount(), 1);
    EXPECT_EQ(SavedGames(History), 0);
}

TEST_F(ResumeForm, ADamagedGameIsDroppedAndTheMenuGoesOn)
{
    struct TCase {
        const char* Name;
        std::function<QByteArray(QByteArray)> Damage;
    };
    const TCase Cases[] = {
        {"cut short", [](QByteArray B) { return B.left(B.size() / 2); }},
        {"a byte changed", [](QByteArray B) { return B[40] = char(B[40] ^ 4), B; }},
        {"of a later version", [](QByteArray B) { return B[8] = char(SavedGameVersion + 1), B; }},
        {"not a game", [](QByteArray) { return QByteArray("SQLite format 3"); }},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        Reopen();
        StartGame(ClassicGameItem, 1, false);
        F->close();
        F.reset();
        {
            TGameStore Store(History);
            QByteArray State;
            int64_t Started = 0;
            ASSERT_TRUE(Store.ReadSavedGame(&State, &Started));
            // The kept game in place of the one put away: each copy keeps a game of its own.
            ASSERT_EQ(Store.TakeSavedGame(State), TGameStore::TTaken::Taken);
            ASSERT_TRUE(Store.SaveGame(c.Damage(State), Started));
        }
        testing::internal::CaptureStderr();
        Reopen();
        const std::string Said = testing::internal::GetCapturedStderr();
        EXPECT_NE(Said.find("cannot be continued"), std::string::npos) << Said;
        EXPECT_EQ(std::count(Said.begin(), Said.end(), '\n'), 1) << Said;
        EXPECT_FALSE(F->Menu.Items[ContinueGameItem].Hot);
        EXPECT_TRUE(F->History()->StatusLine().isEmpty()) << "said on stderr only";
        EXPECT_EQ(SavedGames(History), 0) << "dropped";
        StartGame(ClassicGameItem, 1, false); // and the game plays on
        F->close();
        F.reset();
    }
}

} // namespace
