// A game frame in which only some things changed (dice in flight, the row under the pointer,
// a record's mark, the status lines) is drawn again only where they were and are, and marked
// only there for the window to paint. The picture must be the one drawing the whole frame
// gives, pixel for pixel, whatever the theme and the window's size.
#include "controls/ImageButton.h"
#include "game/Solver.h"
#include "support/form_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TPartialCase {
    const char* Name;
    bool Classic;
    QSize Window;
};

class PartialFrames : public Form, public testing::WithParamInterface<TPartialCase> {
public:
    int Parts = 0; // frames drawn in part, each checked against the whole frame
    int Mismatches = 0;

    void SetUp() override
    {
        Open({3840, 2160});
        F->resize(GetParam().Window);
        QApplication::processEvents();
        ASSERT_EQ(F->size(), GetParam().Window);
        if (!GetParam().Classic) {
            ClickItem(OptionsItem);
            MenuTick();
            ClickWidget(F->Theme2Btn);
            ASSERT_FALSE(F->Theme.Theme1);
            ASSERT_TRUE(F->Act({TPlayerAction::Back}));
        }
        ClickItem(ClassicGameItem);
        MenuTick();
        ClickItem(StartGameItem);
        ASSERT_EQ(F->Screen(), GameScreen);
        Frame();
    }
    // One frame; one drawn in part must be what the screen draws whole in its place.
    void Checked(const char* What)
    {
        Frame();
        TScreen& screen = F->ScreenObject(F->Screen());
        const QRegion part = screen.Changed();
        if (part.isEmpty())
            return;
        ++Parts;
        EXPECT_LT(part.boundingRect().width() * part.boundingRect().height(),
                  F->BackBuffer.width() * F->BackBuffer.height())
            << What << ": a part is less than the frame";
        const QImage drawnInPart = F->BackBuffer.copy();
        screen.Paint(true);
        if (drawnInPart != F->BackBuffer && ++Mismatches <= 3) {
            ADD_FAILURE() << What << ": the frame drawn in part differs from the whole frame";
            const std::string name = std::string(GetParam().Name) + "-" + What;
            drawnInPart.save(Dir.filePath(QString::fromStdString(name + "-part.png")));
            F->BackBuffer.save(Dir.filePath(QString::fromStdString(name + "-whole.png")));
            Dir.setAutoRemove(false);
            ADD_FAILURE() << "both kept in " << Dir.path().toStdString();
        }
    }
    void FlightToRest(const char* What)
    {
        for (int i = 0; i < 20000 && !F->Game.DiceAtRest; ++i)
            Checked(What);
        ASSERT_TRUE(F->Game.DiceAtRest);
        Checked(What);
    }
    // The pointer over the sheet's rows, one frame each, and off the sheet again.
    void HoverRows(const char* What)
    {
        for (int row = 1; row <= 12; ++row) {
            const QPoint p = OnWindow(F->Camera.ScoreX + 100, F->Camera.ScoreY + 7 + 21 * row + 10);
            Move(p.x(), p.y());
            Checked(What);
        }
        const QPoint away = OnWindow(600, 300);
        Move(away.x(), away.y());
        Checked(What);
    }
};

TEST_P(PartialFrames, DrawnInPartAsTheWholeFrameWouldBe)
{
    ASSERT_TRUE(F->Act({TPlayerAction::Throw}));
    FlightToRest("first throw in flight");
    const int flying = Parts;
    EXPECT_GT(flying, 20) << "the frames of a throw in flight are drawn in part";

    HoverRows("hover");
    EXPECT_GT(Parts, flying + 6) << "the row under the pointer is drawn in part";

    // Two dice held on the wall while the others fly past them.
    ASSERT_TRUE(F->Act({TPlayerAction::HoldDie, 1}));
    Checked("hold");
    ASSERT_TRUE(F->Act({TPlayerAction::HoldDie, 4}));
    Checked("hold");
    ASSERT_TRUE(F->Act({TPlayerAction::RollAgain}));
    Checked("roll again");
    ASSERT_TRUE(F->Act({TPlayerAction::Throw}));
    FlightToRest("throw past held dice");

    // The hint rings dice or frames a row over the frame: the rows under the pointer too.
    SharedSolver();
    ASSERT_TRUE(F->Act({TPlayerAction::Hint}));
    Checked("hint");
    ASSERT_TRUE(F->VisibleHint());
    HoverRows("hover under the hint");
    ASSERT_TRUE(F->Act({TPlayerAction::Hint}));
    Checked("hint off");

    // A record's mark, and its end.
    int row = 1;
    while (!F->Game.IsRowFree(row))
        ++row;
    ASSERT_TRUE(F->Act({TPlayerAction::Record, row}));
    Checked("record");
    for (int i = 0; i < 400 && F->Game.RecordMark.Player != 0; ++i)
        Checked("record mark");
    EXPECT_EQ(F->Game.RecordMark.Player, 0) << "the mark ended";
    Checked("after the mark");
    EXPECT_EQ(Mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, PartialFrames,
                         testing::Values(TPartialCase{"ClassicSmall", true, {800, 600}},
                                         TPartialCase{"StoneSmall", false, {800, 600}},
                                         TPartialCase{"Classic1024", true, {1024, 768}},
                                         TPartialCase{"Stone1024", false, {1024, 768}},
                                         TPartialCase{"ClassicWide", true, {1920, 1080}},
                                         TPartialCase{"StoneWide", false, {1920, 1080}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
