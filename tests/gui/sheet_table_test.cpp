// The table of every player's column in place of the single sheet, and the log of the last
// records beside the standings, in the real window: turned on and off by its key and by the
// sheet's head, played on like the sheet, read off the frame.
#include "support/form_fixture.h"

#include "game/Standings.h"
#include "render/Sheet.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Five players whose names are long and of five scripts.
const std::array<std::string, 6> LongNames = {"",
                                              "Ada Lovelace-Byron of Ockham",
                                              "Αλέξανδρος Παπαδόπουλος",
                                              "محمد عبد الرحمن الهاشمي",
                                              "山田太郎さんと仲間たち",
                                              "Robo the Magnificent Second"};

class SheetTable : public Form {
public:
    void StartFive(bool Professional = false, int Players = 5)
    {
        Open();
        F->Setup.SetProfessional(Professional);
        for (int p = 1; p <= 5; ++p) {
            F->Setup.SetSeated(p, p <= Players);
            F->Setup.SetName(p, LongNames[p]);
            F->PlayerNameBox[p]->setText(QString::fromStdString(LongNames[p]));
        }
        F->ShowSetup();
        F->StartGame();
        ASSERT_TRUE(F->InGame());
        Frame();
    }
    void Key(int K, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, K, Mods), release(QEvent::KeyRelease, K, Mods);
        QApplication::sendEvent(F.get(), &press);
        QApplication::sendEvent(F.get(), &release);
        Frame();
    }
    // Pixels of the frame in a logical rectangle that stand out of the paper under them: ink.
    int InkIn(QRect Logical)
    {
        const QImage& Frame = F->BackBuffer;
        const QColor Paper = Frame.pixelColor(F->Map.ToDeviceX(F->Camera.ScoreX + 100),
                                              F->Map.ToDeviceY(F->Camera.ScoreY + 200));
        int Ink = 0;
        for (int y = Logical.top(); y <= Logical.bottom(); ++y)
            for (int x = Logical.left(); x <= Logical.right(); ++x) {
                const QColor c = Frame.pixelColor(F->Map.ToDeviceX(x + 0.5), F->Map.ToDeviceY(y + 0.5));
                Ink += std::abs(c.red() - Paper.red()) + std::abs(c.green() - Paper.green()) +
                           std::abs(c.blue() - Paper.blue()) > 150;
            }
        return Ink;
    }
    // Pixels of the frame in a logical rectangle of the sheet's golden paper.
    int PaperIn(QRect Logical)
    {
        int Paper = 0;
        for (int y = Logical.top(); y <= Logical.bottom(); ++y)
            for (int x = Logical.left(); x <= Logical.right(); ++x) {
                const QColor c = F->BackBuffer.pixelColor(F->Map.ToDeviceX(x + 0.5), F->Map.ToDeviceY(y + 0.5));
                Paper += std::abs(c.red() - SheetPaper.red()) + std::abs(c.green() - SheetPaper.green()) +
                             std::abs(c.blue() - SheetPaper.blue()) < 60;
            }
        return Paper;
    }
    QRect Cell(int Player, int Row)
    {
        return SheetTableCell(F->Game, F->Camera, F->Theme, F->Font, Player, Row).adjusted(3, 3, -3, -3);
    }
};

TEST_F(SheetTable, TheKeyAndTheSheetsHeadTurnItOnAndOffAndItIsKept)
{
    StartFive();
    const QImage single = F->BackBuffer.copy();
    Key(Qt::Key_T);
    EXPECT_TRUE(F->Camera.SheetTable);
    EXPECT_NE(single, F->BackBuffer) << "the table is drawn in place of the sheet";
    Key(Qt::Key_T);
    EXPECT_FALSE(F->Camera.SheetTable);
    EXPECT_EQ(single, F->BackBuffer) << "the single sheet again, as it was";
    // A click on the sheet's head does the same, and throws no dice.
    Click(F->Camera.ScoreX + 100, F->Camera.ScoreY + 12);
    EXPECT_TRUE(F->Camera.SheetTable);
    EXPECT_TRUE(F->Game.AwaitingThrow());
    // Looking at one player's sheet is the single sheet again.
    Key(Qt::Key_3, Qt::AltModifier);
    EXPECT_FALSE(F->Camera.SheetTable);
    EXPECT_EQ(F->Game.SheetPlayer(), 3);
    Key(Qt::Key_T);
    EXPECT_EQ(F->Game.SheetPlayer(), F->Game.CurrentPlayer()) << "the table shows everyone; no one sheet is looked at";
    EXPECT_TRUE(F->CurrentSettings().SheetTable) << "the choice is kept with the settings";
}

TEST_F(SheetTable, OnlyWhereThereAreSeveralSheets)
{
    struct TCase {
        bool Professional;
        int Players;
    };
    for (const TCase c : {TCase{true, 2}, TCase{false, 1}}) {
        StartFive(c.Professional, c.Players);
        Key(Qt::Key_T);
        EXPECT_FALSE(F->Camera.SheetTable) << (c.Professional ? "professional" : "one player");
        F->Camera.SheetTable = true; // kept from an earlier game: the single sheet still shows
        EXPECT_FALSE(SheetTableShown(F->Game, F->Camera));
        F.reset();
    }
}

TEST_F(SheetTable, EveryPlayersColumnFitsAndTheCurrentPlayerRecordsInTheirs)
{
    StartFive();
    Key(Qt::Key_T);
    const int SheetLeft = F->Camera.ScoreX, SheetRight = SheetLeft + F->Theme.ScoreSheetBitmap.width();
    for (int p = 1; p <= MaxSeats; ++p) {
        const QRect c = SheetTableCell(F->Game, F->Camera, F->Theme, F->Font, p, Ones);
        EXPECT_GE(c.width(), 20) << "room for a number in column " << p;
        EXPECT_GT(c.left(), SheetLeft + 60) << "right of the rows' names";
        EXPECT_LE(c.right(), SheetRight - 10) << "inside the sheet's frame";
        if (p > 1)
            EXPECT_GE(c.left(), SheetTableCell(F->Game, F->Camera, F->Theme, F->Font, p - 1, Ones).right());
        // Every head shows the start of its name, whatever the script.
        const QRect head(c.left() + 1, F->Camera.ScoreY + 9, c.width() - 2, 12);
        EXPECT_GT(InkIn(head), 8) << "the head of column " << p << " is blank";
    }
    // The person throws, points at Bonus (the candidate in their column) and clicks it.
    Key(Qt::Key_Space);
    FramesUntilRest();
    const QPoint bonus = RowOnSheet(Bonus);
    Move(bonus.x(), bonus.y());
    Frame();
    EXPECT_EQ(F->Game.HoverRow(), Bonus);
    EXPECT_GT(InkIn(Cell(1, Bonus)), 10) << "the candidate in the current player's cell";
    EXPECT_EQ(InkIn(Cell(2, Bonus)), 0);
    Click(bonus.x(), bonus.y());
    ASSERT_NE(F->Game.ScoreCard().Cell[Bonus][1], EmptyScore);
    Frame();
    EXPECT_GT(InkIn(Cell(1, Total)), 10) << "the total under the record";
    EXPECT_TRUE(F->Camera.SheetTable) << "the table stays while play goes on";
}

TEST_F(SheetTable, TheLogTellsTheLastRecordsNewestFirst)
{
    StartFive();
    const QRect standings = StandingsArea(5);
    const QRect log(standings.right() + 12, standings.top() + 8, 120, 40);
    EXPECT_LT(PaperIn(log), 50) << "nothing recorded, no log";
    // Three players record: Bonus, Ones, Zindaro.
    for (const int row : {int(Bonus), int(Ones), int(Zindaro)}) {
        ASSERT_TRUE(F->Game.ThrowDice());
        FramesUntilRest();
        ASSERT_TRUE(F->Game.RecordRow(row));
        F->Game.EndRecordMark();
        F->Game.Tick(Tick);
        Frame();
    }
    const std::vector<TRecordNote> notes = LastRecords(F->Game, 3);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].Player, 3);
    EXPECT_EQ(notes[0].Row, Zindaro);
    EXPECT_EQ(notes[2].Player, 1);
    EXPECT_EQ(notes[2].Score, F->Game.ScoreCard().Cell[Bonus][1]);
    Frame();
    EXPECT_GT(PaperIn(log), log.width() * log.height() / 2) << "the log's panel beside the standings";
    EXPECT_GT(InkIn(log), 100) << "its lines";
}

} // namespace
