// The history as the window uses it: ended games go into the store once, the results mark a
// new best, the Scores screen shows the store and picks players and rule sets by clicks, and
// a history that cannot be used is said on the main menu.
#include "history/GameHistory.h"
#include "../unit/game_edit.h"
#include "game/GameCheck.h"
#include "support/history_form.h"
#include "shell/MainForm.h"
#include "render/Sheet.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A finished game with Total on Name's sheet, every score one the rules give at the second
// throw (the history ranks no other): the fixed rows take what they can, the sum of the dice
// (Bonus, 0 to 30) and the ones (0 to 5) the rest. In a professional game a second player,
// Zed, takes the rows left at 0.
TGameRecord Solo(const char* Name, int Total, bool Professional = false)
{
    TGameRecord r;
    r.Started = 1767225600;
    r.Ended = r.Started + 900;
    r.Professional = Professional;
    r.Finished = true;
    const std::pair<int, int> steps[] = {{Zindaro, 50}, {Straight, 30}, {Sixes, 6}, {Fives, 5},
                                         {Fours, 4},    {Threes, 3},    {Twos, 2}};
    std::array<int, 13> score{};
    int left = Total;
    for (auto [row, step] : steps) {
        const int most = row == Zindaro || row == Straight ? step : 5 * step;
        score[row] = std::min(most, left / step * step);
        left -= score[row];
    }
    score[Bonus] = std::min(30, left);
    score[Ones] = left - score[Bonus];
    for (int row = 1; row <= ScoringRows; ++row)
        r.Scores.push_back({Professional && score[row] == 0 ? 2 : 1, row, score[row], 2});
    r.Players = {{Name, TPlayerKind::Person, Total, true, false}};
    if (Professional)
        r.Players.push_back({"Zed", TPlayerKind::Person, 0, false, false});
    EXPECT_EQ(RecordBroken(r), "") << Name << " " << Total;
    return r;
}

TEST_F(HistoryForm, EndedGamesGoIntoTheHistoryOnceAndABestIsMarked)
{
    {
        TGameStore store(History);
        store.WriteGame(Solo("Solo", 20));
    }
    Open();
    StartSolo("Solo");
    F->EndGameClick(); // asks
    F->EndGameClick(); // ends
    F->EndGameClick(); // a press while the results show is no second game
    Click(400, 300);   // back to the menu
    std::vector<TGameRecord> games = F->History()->Store().ReadGames();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_FALSE(games[1].Finished);
    EXPECT_EQ(games[1].Players[0].Name, "Solo");

    // A finished game whose total beats the earlier 20: the last row, then the results.
    StartSolo("Solo");
    for (int row = 1; row <= 11; ++row) {
        Edit(F->Game).ScoreCard.Cell[row][1] = 2;
        Edit(F->Game).ScoreCard.Cell[Total][1] += 2;
    }
    Edit(F->Game).CandidateScores[Zindaro] = 0;
    Edit(F->Game).Evaluated = true;
    Edit(F->Game).AwaitingThrow = false;
    Edit(F->Game).DiceAtRest = true;
    Edit(F->Game).HoverRow = Zindaro;
    F->FormClick();
    ASSERT_TRUE(F->Game.ResultsShown());
    games = F->History()->Store().ReadGames();
    ASSERT_EQ(games.size(), 3u);
    EXPECT_TRUE(games[2].Finished);
    EXPECT_EQ(games[2].Players[0].Total, 22);
    EXPECT_EQ(F->History()->NewBests(), std::vector<bool>{true});
    // The mark is written into the table's bottom border.
    const QImage plain = ComposeResults(F->Game, F->Theme, F->Font, F->ScreenWidth(), F->Map.Scale);
    ASSERT_EQ(plain.size(), F->ResultsBitmap().size());
    const int border = static_cast<int>(29 * F->Map.Scale);
    const QRect bottom(0, plain.height() - border, plain.width(), border);
    EXPECT_NE(plain.copy(bottom), F->ResultsBitmap().copy(bottom));
    EXPECT_EQ(plain.copy(0, 0, plain.width(), plain.height() - border),
              F->ResultsBitmap().copy(0, 0, plain.width(), plain.height() - border));
}

TEST_F(HistoryForm, MainMenuItemsAnswerInBandsOfTheirOwn)
{
    Open();
    const TMenuItem order[] = {ClassicGameItem, ProfessionalGameItem, ScoresItem, OptionsItem,
                               HelpItem,        AboutItem,            ExitItem};
    for (size_t k = 0; k < std::size(order); ++k) {
        const TRect r = F->Menu.Items[order[k]].Rect;
        if (k + 1 < std::size(order)) {
            EXPECT_EQ(F->Menu.Items[order[k + 1]].Rect.Top - r.Top, 50) << order[k];
        }
        // The text is taller than the step: low on an item is the next one's band, and a
        // click there is the next item's only.
        for (int y : {r.Top + 2, r.Top + 48}) {
            int hits = 0, hit = -1;
            for (int i = 0; i < MenuItemCount; ++i)
                if (F->Menu.Hit(static_cast<TMenuItem>(i), 400, y))
                    ++hits, hit = i;
            EXPECT_EQ(hits, 1) << order[k] << " at " << y;
            EXPECT_EQ(hit, order[k]) << order[k] << " at " << y;
        }
    }
}

// Anna with three classic games, Ben with one better one, Cleo with a professional game.
void WriteThreePlayers(const QString& File)
{
    TGameStore store(File);
    for (int t : {100, 140, 120})
        store.WriteGame(Solo("Anna", t));
    store.WriteGame(Solo("Ben", 150));
    store.WriteGame(Solo("Cleo", 70, true));
}

TEST_F(HistoryForm, TheScoresScreenShowsTheHistoryAndPicksByClicks)
{
    WriteThreePlayers(History);
    Open();
    ASSERT_TRUE(F->Menu.Items[ScoresItem].Hot);
    ClickItem(ScoresItem);
    EXPECT_EQ(F->Screen(), ScoresScreen);
    F->FrameTick();
    const TScoresData& d = Scores().Data;
    ASSERT_EQ(d.Tables.TopTen.size(), 4u);
    EXPECT_EQ(d.Tables.TopTen[0].Name, "Ben");
    // The player with the most games is chosen first.
    EXPECT_EQ(Scores().Player, "Anna");
    EXPECT_EQ(d.LastTotals, (std::vector<int>{100, 140, 120}));

    // Ben's name in the top ten picks Ben.
    const QImage before = F->BackBuffer.copy();
    const TRect ben = Scores().NameRect("Ben");
    ASSERT_GT(ben.Right, ben.Left);
    Click(ben.Left + 3, (ben.Top + ben.Bottom) / 2);
    EXPECT_EQ(Scores().Player, "Ben");
    EXPECT_EQ(Scores().Data.AllTotals, std::vector<int>{150});
    F->FrameTick();
    EXPECT_NE(before, F->BackBuffer);

    // The other rule set has its own table.
    ClickRect(Scores().RuleSetRect(true));
    EXPECT_TRUE(Scores().Professional);
    ASSERT_EQ(Scores().Data.Tables.TopTen.size(), 2u); // Cleo and Zed
    EXPECT_EQ(Scores().Player, "Cleo");
    ClickItem(BackItem);
    EXPECT_EQ(F->Screen(), MainMenu);
}

TEST_F(HistoryForm, TheScoresScreenChoosesByKeys)
{
    WriteThreePlayers(History);
    Open();
    auto key = [&](Qt::Key K) { QTest::keyClick(F.get(), K); };
    F->activateWindow();
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Down); // Classic Game, Professional Game, Host Game, Join Game, Scores
    key(Qt::Key_Return);
    ASSERT_EQ(F->Screen(), ScoresScreen);
    F->FrameTick();
    EXPECT_EQ(Scores().Player, "Anna");
    // Down and Up walk the players of the figures, round; each choice is drawn.
    const QImage anna = F->BackBuffer.copy();
    key(Qt::Key_Down);
    EXPECT_EQ(Scores().Player, "Ben");
    EXPECT_EQ(Scores().Data.AllTotals, std::vector<int>{150});
    F->FrameTick();
    EXPECT_NE(anna, F->BackBuffer);
    key(Qt::Key_Down);
    EXPECT_EQ(Scores().Player, "Anna");
    key(Qt::Key_Up);
    EXPECT_EQ(Scores().Player, "Ben");
    // Right and Left switch the rule set.
    key(Qt::Key_Right);
    EXPECT_TRUE(Scores().Professional);
    EXPECT_EQ(Scores().Player, "Cleo");
    key(Qt::Key_Left);
    EXPECT_FALSE(Scores().Professional);
    // Escape leaves as Back does.
    key(Qt::Key_Escape);
    EXPECT_EQ(F->Screen(), MainMenu);
}

// Ten players: the list shows six at a time and every one is reached by Page Down, the wheel, a
// click on the mark below the list, and by walking down with the arrow keys.
TEST_F(HistoryForm, TheScoresScreenScrollsThroughEveryPlayer)
{
    {
        TGameStore store(History);
        for (int k = 0; k < 10; ++k)
            ASSERT_TRUE(store.WriteGame(Solo(QStringLiteral("P%1").arg(k, 2, 10, QChar('0')).toUtf8().constData(), 100 + k)));
    }
    Open();
    auto key = [&](Qt::Key K) { QTest::keyClick(F.get(), K); };
    F->activateWindow();
    F->FrameTick();
    ClickItem(ScoresItem);
    ASSERT_EQ(F->Screen(), ScoresScreen);
    auto drawn = [&](const char* Name) {
        F->FrameTick();
        const TRect r = Scores().NameRect(Name, true);
        return r.Right > r.Left;
    };
    auto wheel = [&](int Delta) {
        const QPointF at(600, 300);
        QWheelEvent w(at, F->mapToGlobal(at), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(F.get(), &w);
    };
    EXPECT_TRUE(drawn("P00"));
    EXPECT_FALSE(drawn("P09"));
    EXPECT_EQ(Scores().ScrollMarkRect(false).Right, 0) << "nothing above the list at its top";

    key(Qt::Key_PageDown);
    EXPECT_TRUE(drawn("P09"));
    EXPECT_FALSE(drawn("P00"));
    key(Qt::Key_PageUp);
    EXPECT_TRUE(drawn("P00"));

    wheel(-120);
    EXPECT_TRUE(drawn("P09"));
    wheel(120);
    EXPECT_TRUE(drawn("P00"));

    ClickRect(Scores().ScrollMarkRect(true));
    EXPECT_TRUE(drawn("P09"));
    ClickRect(Scores().ScrollMarkRect(false));
    EXPECT_TRUE(drawn("P00"));

    // Walking down the players takes the list along; the chosen one is always drawn.
    for (int k = 1; k < 10; ++k) {
        key(Qt::Key_Down);
        const std::string name = QStringLiteral("P%1").arg(k, 2, 10, QChar('0')).toStdString();
        EXPECT_EQ(Scores().Player.toStdString(), name);
        EXPECT_TRUE(drawn(name.c_str())) << name;
    }
    key(Qt::Key_Down);
    EXPECT_EQ(Scores().Player, "P00") << "round to the top";
    EXPECT_TRUE(drawn("P00"));
}

TEST_F(HistoryForm, AHistoryThatCannotBeUsedIsSaidOnTheMainMenu)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "history-form-newer");
        db.setDatabaseName(History);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        q.exec("PRAGMA user_version=99");
    }
    QSqlDatabase::removeDatabase("history-form-newer");
    Open();
    EXPECT_TRUE(F->History()->StatusLine().contains("newer")) << F->History()->StatusLine().toStdString();
    F->FrameTick();
    // The status line sits below the menu items, on the background elsewhere bare.
    const QImage menu = F->BackBuffer.copy(0, F->ScreenHeight() - 36, 340, 36);
    const QImage bare = F->MenuBitmap().copy(0, F->ScreenHeight() - 36, 340, 36);
    EXPECT_NE(menu, bare);
    // The game still plays, and its end is said once more: it waits beside the history.
    StartSolo("Solo");
    F->EndGameClick();
    F->EndGameClick();
    EXPECT_TRUE(F->History()->StatusLine().contains("the game waits")) << F->History()->StatusLine().toStdString();
    Click(400, 300); // the results away
    F->FrameTick();
    ClickItem(ScoresItem);
    EXPECT_EQ(F->Screen(), ScoresScreen);
    EXPECT_TRUE(Scores().HistoryOff);
}

} // namespace
