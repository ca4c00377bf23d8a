// Pictures of a throw come once per refresh of the screen, at a faked 60 and 144 Hz, and each
// shows the dice at its own moment: one step of the world back from the clock, blended between
// the world's states of the two steps around that moment, as the world went through them.
#include "render/FramePacer.h"
#include "render/ShownDice.h"
#include "support/form_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

class Pacing : public Form, public testing::WithParamInterface<double> {};

TEST_P(Pacing, AThrowsPicturesComeOncePerRefreshEachWithTheDiceAtItsMoment)
{
    RefreshRate = GetParam();
    const double Interval = 1000 / RefreshRate;
    Open();
    ClickItem(ClassicGameItem);
    MenuTick();
    ClickItem(StartGameItem);
    for (int i = 0; i < 10 && F->ArmedInterval() >= 0; ++i) {
        Tick += F->ArmedInterval();
        F->FrameTick();
    }
    ASSERT_TRUE(F->Game.AwaitingThrow());
    Tick += 1000;
    Click(600, 300); // the throw
    ASSERT_FALSE(F->Game.AwaitingThrow());
    const uint32_t Thrown = Tick; // the world's clock starts at the throw (its pending time 0)
    const TDiceSet& World = F->Game.DiceSet();
    // The world's state after each step, as it went through them.
    std::map<int64_t, std::array<TVector3, 6>> States;
    auto Keep = [&] {
        std::array<TVector3, 6> Now{}, Before{};
        for (int i = 1; i <= 5; ++i) {
            Now[i] = World[i].Position;
            Before[i] = World.PosesBefore[i].Position;
        }
        States[World.Steps] = Now;
        if (World.PosesBeforeStep == World.Steps - 1 && World.Steps > 0)
            States[World.PosesBeforeStep] = Before;
    };
    Keep();
    std::vector<uint32_t> Pictures;
    // The wait the frame timer was set for (what is left of it runs on the real clock).
    auto Armed = [&] { return F->ArmedInterval(); };
    for (int n = 0; n < 2000 && !(F->Game.DiceAtRest() && Armed() < 0); ++n) {
        const int Wait = Armed();
        ASSERT_GE(Wait, 0) << "the frames stopped with the dice in flight";
        Tick += Wait;
        const int Frames = F->FrameCount();
        F->FrameTick();
        ASSERT_EQ(F->FrameCount(), Frames + 1);
        Keep();
        if (!World.AnyMoving())
            continue; // the last picture, at rest: the dice as they lie
        // The moment shown: a step back from the clock, counted from the throw.
        const double Moment = double(Tick - Thrown) - StepMicroseconds / 1000.0;
        // (Before the world's first step the dice show as thrown, in one picture.)
        if (Moment > 0) {
            ASSERT_TRUE(F->LastFramePart()) << "a tick with the dice in flight drew no picture";
            Pictures.push_back(Tick);
        }
        const int64_t k = Moment < 0 ? 0 : int64_t(Moment / 10);
        const double f = Moment < 0 ? 0 : (Moment - 10.0 * double(k)) / 10;
        ASSERT_TRUE(States.count(k)) << "step " << k;
        QImage frame;
        const TDiceSet& Shown = SceneDice(F->Scene(frame));
        for (int i = 1; i <= 5; ++i) {
            const TVector3 a = States[k][i], b = States.count(k + 1) ? States[k + 1][i] : a;
            const TVector3 want = VectorSum(a, ScaleVector(VectorFromTo(a, b), f));
            EXPECT_NEAR(Shown[i].Position.X, want.X, 1e-6) << "die " << i << " at " << Moment;
            EXPECT_NEAR(Shown[i].Position.Y, want.Y, 1e-6) << "die " << i << " at " << Moment;
            EXPECT_NEAR(Shown[i].Position.Z, want.Z, 1e-6) << "die " << i << " at " << Moment;
        }
    }
    ASSERT_TRUE(F->Game.DiceAtRest());
    EXPECT_EQ(Armed(), -1) << "at rest nothing paints";
    ASSERT_GT(Pictures.size(), 20u);
    // One per refresh: every interval is the refresh's rounded to the millisecond clock, and
    // they keep its rhythm on average.
    for (size_t p = 2; p < Pictures.size(); ++p) {
        const uint32_t d = Pictures[p] - Pictures[p - 1];
        EXPECT_GE(d, uint32_t(std::floor(Interval))) << p;
        EXPECT_LE(d, uint32_t(std::ceil(Interval))) << p;
    }
    const double Mean = double(Pictures.back() - Pictures[1]) / double(Pictures.size() - 2);
    EXPECT_NEAR(Mean, Interval, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Refresh, Pacing, testing::Values(60.0, 144.0));

TEST(FramePacer, KeepsTheRefreshsRhythmAndStartsAfreshAfterAStop)
{
    TFramePacer P;
    P.SetRefresh(60);
    EXPECT_DOUBLE_EQ(P.Interval(), 1000.0 / 60);
    EXPECT_EQ(P.Wait(100), 0) << "stopped: a picture at once";
    P.Taken(100);
    EXPECT_NEAR(P.Wait(100), 16.667, 1e-3);
    P.Taken(117); // a millisecond late: the next keeps the rhythm, not the lateness
    EXPECT_NEAR(P.Due(), 100 + 2 * 1000.0 / 60, 1e-9);
    P.Taken(200); // far behind: a new rhythm from now
    EXPECT_NEAR(P.Due(), 200 + 1000.0 / 60, 1e-9);
    P.Stop();
    EXPECT_FALSE(P.Running());
    P.SetRefresh(0, 4);
    EXPECT_DOUBLE_EQ(P.Interval(), 40) << "no refresh known: a picture per step, on the tests' clock";
}

TEST(ShownDice, BlendsPlaceAndTurnBetweenTwoPoses)
{
    TDiceSet::TPose Before{}, After{};
    for (int k = 1; k <= 8; ++k) {
        const double x = (k == 1 || k == 4 || k == 5 || k == 8) ? 1 : -1;
        const double y = (k == 1 || k == 2 || k == 5 || k == 6) ? 1 : -1;
        const double z = k <= 4 ? 1 : -1;
        Before.Corners[k] = {x, y, z};
        After.Corners[k] = Before.Corners[k];
        RotateAboutY(After.Corners[k], 0.6);
    }
    Before.Position = {0, 10, 0};
    After.Position = {20, 0, -40};
    const TDiceSet::TPose Half = TShownDice::Between(Before, After, 0.5);
    EXPECT_NEAR(Half.Position.X, 10, 1e-12);
    EXPECT_NEAR(Half.Position.Y, 5, 1e-12);
    EXPECT_NEAR(Half.Position.Z, -20, 1e-12);
    for (int k = 1; k <= 8; ++k) {
        TVector3 Want = Before.Corners[k];
        RotateAboutY(Want, 0.3); // half the turn
        EXPECT_NEAR(Half.Corners[k].X, Want.X, 1e-9) << k;
        EXPECT_NEAR(Half.Corners[k].Y, Want.Y, 1e-9) << k;
        EXPECT_NEAR(Half.Corners[k].Z, Want.Z, 1e-9) << k;
        const TDiceSet::TPose Start = TShownDice::Between(Before, After, 0);
        EXPECT_NEAR(Start.Corners[k].X, Before.Corners[k].X, 1e-12);
        const TDiceSet::TPose End = TShownDice::Between(Before, After, 1 - 1e-12);
        EXPECT_NEAR(End.Corners[k].X, After.Corners[k].X, 1e-9);
        EXPECT_NEAR(End.Corners[k].Z, After.Corners[k].Z, 1e-9);
    }
}

} // namespace
