// The window's frames sleep while nothing moves: no timer is armed in the menus, under the
// pause panel or with the dice at rest and nothing scheduled; a game waiting for a step of its
// own sleeps until that step is due; input wakes the frames at once, and the game's clock
// catches up first so that what the input starts counts from the moment it came.
#include "controls/ImageButton.h"
#include "support/form_fixture.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

constexpr int Awake = 10; // the most ms to the next frame while something moves

class Frames : public Form {
public:
    // A classic game: player 1 a person, player 2 (when Computer2) a computer.
    void StartGame(bool Computer2)
    {
        ClickItem(ClassicGameItem);
        MenuTick();
        if (Computer2) {
            ClickWidget(F->PlayerBtn[2]);
            ClickWidget(F->PlayerAuto[2]);
        }
        ClickItem(StartGameItem);
        Frame();
    }
    void ThrowToRest()
    {
        ASSERT_TRUE(F->Game.AwaitingThrow());
        Click(600, 300);
        ASSERT_FALSE(F->Game.AwaitingThrow());
        EXPECT_GE(F->FrameWait(), 0) << "dice in flight keep the frames going";
        EXPECT_LE(F->FrameWait(), Awake);
        FramesUntilRest();
    }
    // Records the dice in the first free row by a click on it.
    void RecordFirstFreeRow()
    {
        for (int row = 1; row <= 12; ++row)
            if (F->Game.IsRowFree(row)) {
                const QPoint p = RowOnSheet(row);
                Click(p.x(), p.y());
                ASSERT_EQ(F->Game.RecordMark().Row, row);
                return;
            }
        FAIL() << "no free row";
    }
    void ExpectAsleep(const char* Where) { EXPECT_EQ(F->FrameWait(), -1) << Where; }
    void ExpectAwake(const char* Where)
    {
        EXPECT_GE(F->FrameWait(), 0) << Where;
        EXPECT_LE(F->FrameWait(), Awake) << Where;
    }
};

TEST_F(Frames, MenusSleepUntilInputAndSleepAgainAfterItsFrame)
{
    Open();
    MenuTick(); // whatever showing the window asked for
    ExpectAsleep("the first menu, drawn");
    const TRect r = F->Menu.Items[OptionsItem].Rect;
    const QPoint p = OnWindow((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Move(p.x(), p.y());
    ExpectAwake("the pointer moved over an item");
    const int frames = F->FrameCount();
    MenuTick();
    EXPECT_EQ(F->FrameCount(), frames + 1);
    EXPECT_EQ(F->Menu.Highlight, OptionsItem) << "the frame the input woke shows it";
    ExpectAsleep("the menu after that frame");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(F.get(), &down);
    ExpectAwake("a key");
}

TEST_F(Frames, DiceAtRestSleepAndTheMarksEndWakesOnTime)
{
    Open();
    StartGame(false);
    ThrowToRest();
    ExpectAsleep("a person's dice at rest, nothing scheduled");
    RecordFirstFreeRow();
    Frame();
    // The mark's end is the one thing due: the timer is set for its moment and no sooner.
    uint32_t due = 0;
    ASSERT_TRUE(F->Game.NextDue(due));
    const int left = static_cast<int32_t>(due - Tick);
    EXPECT_GT(left, RecordMarkDelay - 3 * Awake);
    EXPECT_GE(F->FrameWait(), left - 1);
    EXPECT_LE(F->FrameWait(), left + 1);
    Tick = due;
    F->FrameTick();
    EXPECT_EQ(F->Game.RecordMark().Player, 0) << "the mark ended when its moment came";
    ExpectAsleep("the next throw waits for the person");
}

TEST_F(Frames, AComputersStepWakesTheSleepingGameWhenDue)
{
    Open();
    StartGame(true);
    ThrowToRest();
    RecordFirstFreeRow();
    Frame();
    ASSERT_TRUE(F->Game.ComputerStep().Pending);
    // Two steps wait (the computer's throw and the mark's end): the earlier one sets the timer.
    const int toThrow = static_cast<int32_t>(F->Game.ComputerStep().Due - Tick);
    ASSERT_LT(toThrow, static_cast<int32_t>(F->Game.MarkStep().Due - Tick));
    EXPECT_GE(F->FrameWait(), toThrow - 1);
    EXPECT_LE(F->FrameWait(), toThrow + 1);
    Tick = F->Game.ComputerStep().Due;
    F->FrameTick();
    EXPECT_FALSE(F->Game.AwaitingThrow()) << "the computer threw when its moment came";
    ExpectAwake("its dice fly");
}

TEST_F(Frames, InputAfterALongSleepCountsFromItsOwnMoment)
{
    Open();
    StartGame(false);
    ThrowToRest();
    ExpectAsleep("dice at rest");
    Tick += 60000; // a minute with nothing to do
    // The record's mark lasts its whole moment from the click, not from the last frame.
    RecordFirstFreeRow();
    EXPECT_EQ(F->Game.LastTick(), Tick) << "the clock caught up before the click was handled";
    EXPECT_EQ(static_cast<int32_t>(F->Game.MarkStep().Due - Tick), RecordMarkDelay);
    ExpectAwake("the click");
}

TEST_F(Frames, ThePausePanelSleeps)
{
    Open();
    StartGame(false);
    ThrowToRest();
    ASSERT_TRUE(F->Act({TPlayerAction::Pause}));
    MenuTick();
    ASSERT_EQ(F->Screen(), PausePanel);
    ExpectAsleep("under the pause panel the game's clock stands still");
}

} // namespace
