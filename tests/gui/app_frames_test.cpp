// The window's frames sleep while nothing moves: no timer is armed in the menus, under the
// pause panel or with the dice at rest and nothing scheduled; a game waiting for a step of its
// own sleeps until that step is due; input wakes the frames at once, and the game's clock
// catches up first so that what the input starts counts from the moment it came.
#include "controls/ImageButton.h"
#include "render/Shading.h"
#include "support/form_fixture.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

constexpr int Awake = 17; // the most ms to the next frame while something moves (a refresh at 60 Hz)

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

namespace {

// What a throw by its key did beyond the throw: the frame it waits for, the controls restyled
// for the keys, the shaded copies made.
struct TThrowWork {
    int Wait, KeysLookChanges;
    long long ShadedCopies;
    bool operator==(const TThrowWork&) const = default;
};

} // namespace

// The first throw of a program takes no more than a later one: no control is restyled for the
// keys on the game screen (the boxes show on the menus only), no picture is shaded, and the
// frame that shows the throw is taken at once, not a tick later.
TEST_F(Frames, TheFirstThrowByItsKeyDoesNoWorkALaterThrowDoesNot)
{
    Open();
    StartGame(false);
    auto ThrowByKey = [&] {
        for (int i = 0; i < 10 && F->FrameWait() >= 0; ++i) {
            Tick += F->FrameWait();
            Frame();
        }
        ExpectAsleep("the dice wait for the throw");
        Tick += 5000; // the player looks first
        const int looks = F->KeysLookChanges();
        const long long copies = ShadedCopiesMade();
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(F.get(), &space);
        EXPECT_FALSE(F->Game.AwaitingThrow());
        TThrowWork work{F->FrameWait(), F->KeysLookChanges() - looks, 0};
        Frame();
        work.ShadedCopies = ShadedCopiesMade() - copies;
        FramesUntilRest();
        return work;
    };
    const TThrowWork first = ThrowByKey();
    EXPECT_EQ(first, (TThrowWork{0, 0, 0}));
    RecordFirstFreeRow(); // by the mouse: the keys are out of use again
    F->Game.NewTurn();
    ASSERT_TRUE(F->Game.AwaitingThrow());
    EXPECT_EQ(ThrowByKey(), first);
    // Back on a menu, the controls take the keys' look they did not take in the game.
    const int looks = F->KeysLookChanges();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(F.get(), &escape);
    F->PauseChoose(2);
    EXPECT_TRUE(F->InMenus());
    EXPECT_EQ(F->KeysLookChanges(), looks + 1);
}
