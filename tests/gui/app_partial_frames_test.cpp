// A game frame in which only some things changed (dice in flight, the row under the pointer,
// a record's mark, the status lines) is drawn again only where they were and are, and marked
// only there for the window to paint. The picture must be the one drawing the whole frame
// gives, pixel for pixel, whatever the theme and the window's size.
//
// The window keeps no frame of its own: the part of each frame that changed is drawn straight
// into Qt's window buffer when the window paints, under its controls. What the window shows
// must be, controls and all, what painting the window whole gives, frame after frame; and it
// paints no more often than the screen shows a picture.
#include "controls/ImageButton.h"
#include "game/Solver.h"
#include "support/form_fixture.h"

#include <QScreen>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct TPartialCase {
    const char* Name;
    bool Classic;
    QSize Window;
};

const auto Cases = testing::Values(TPartialCase{"ClassicSmall", true, {800, 600}},
                                   TPartialCase{"StoneSmall", false, {800, 600}},
                                   TPartialCase{"Classic1024", true, {1024, 768}},
                                   TPartialCase{"Stone1024", false, {1024, 768}},
                                   TPartialCase{"ClassicWide", true, {1920, 1080}},
                                   TPartialCase{"StoneWide", false, {1920, 1080}});
const auto CaseName = [](const auto& Info) { return std::string(Info.param.Name); };

// A tour of the frames that change in part, each looked at (Look) as it comes.
class FrameTour : public Form, public testing::WithParamInterface<TPartialCase> {
public:
    int Mismatches = 0;

    void OpenAt()
    {
        Open({3840, 2160});
        F->resize(GetParam().Window);
        QApplication::processEvents();
        ASSERT_EQ(F->size(), GetParam().Window);
        if (!GetParam().Classic) {
            ClickItem(OptionsItem);
            Look("options");
            ClickWidget(F->Theme2Btn);
            ASSERT_FALSE(F->Theme.Theme1);
            ASSERT_TRUE(F->Act({TPlayerAction::Back}));
        }
        Look("main menu");
        ClickItem(ClassicGameItem);
        Look("set-up");
        ClickItem(StartGameItem);
        ASSERT_EQ(F->Screen(), GameScreen);
        Look("game");
    }
    // The frame that a step of the tour brought, looked at.
    virtual void Look(const char* What) = 0;
    // Both pictures kept for a look, the first few times they differ.
    void Differ(const char* What, const QImage& Got, const QImage& Whole)
    {
        if (++Mismatches > 3)
            return;
        const std::string name = std::string(GetParam().Name) + "-" + What;
        Got.save(Dir.filePath(QString::fromStdString(name + "-part.png")));
        Whole.save(Dir.filePath(QString::fromStdString(name + "-whole.png")));
        Dir.setAutoRemove(false);
        ADD_FAILURE() << What << ": the frame drawn in part differs from the whole frame; both kept in "
                      << Dir.path().toStdString();
    }
    void FlightToRest(const char* What)
    {
        for (int i = 0; i < 20000 && !F->Game.DiceAtRest(); ++i)
            Look(What);
        ASSERT_TRUE(F->Game.DiceAtRest());
        Look(What);
    }
    // The pointer over the sheet's rows, one frame each, and off the sheet again.
    void HoverRows(const char* What)
    {
        for (int row = 1; row <= 12; ++row) {
            const QPoint p = OnWindow(F->Sheet.ScoreX + 100, F->Sheet.ScoreY + 7 + 21 * row + 10);
            Move(p.x(), p.y());
            Look(What);
        }
        const QPoint away = OnWindow(600, 300);
        Move(away.x(), away.y());
        Look(What);
    }
    void Tour()
    {
        ASSERT_TRUE(F->Act({TPlayerAction::Throw}));
        FlightToRest("first throw in flight");
        HoverRows("hover");

        // Two dice held on the wall while the others fly past them.
        ASSERT_TRUE(F->Act({TPlayerAction::HoldDie, 1}));
        Look("hold");
        ASSERT_TRUE(F->Act({TPlayerAction::HoldDie, 4}));
        Look("hold");
        ASSERT_TRUE(F->Act({TPlayerAction::RollAgain}));
        Look("roll again");
        ASSERT_TRUE(F->Act({TPlayerAction::Throw}));
        FlightToRest("throw past held dice");

        // The hint rings dice or frames a row over the frame: the rows under the pointer too.
        SharedSolver();
        ASSERT_TRUE(F->Act({TPlayerAction::Hint}));
        Look("hint");
        ASSERT_TRUE(F->VisibleHint());
        HoverRows("hover under the hint");
        ASSERT_TRUE(F->Act({TPlayerAction::Hint}));
        Look("hint off");

        // The pause panel over the game, its buttons hidden, and back.
        ASSERT_TRUE(F->Act({TPlayerAction::Pause}));
        ASSERT_EQ(F->Screen(), PausePanel);
        Look("pause");
        ASSERT_TRUE(F->Act({TPlayerAction::PanelChoose, 1}));
        ASSERT_EQ(F->Screen(), GameScreen);
        Look("resumed");

        // A record's mark, and its end.
        int row = 1;
        while (!F->Game.IsRowFree(row))
            ++row;
        ASSERT_TRUE(F->Act({TPlayerAction::Record, row}));
        Look("record");
        for (int i = 0; i < 400 && F->SheetView.RecordMark().Player != 0; ++i)
            Look("record mark");
        EXPECT_EQ(F->SheetView.RecordMark().Player, 0) << "the mark ended";
        Look("after the mark");
    }
};

// In a frame of the window's own: each frame drawn in part against the screen drawn whole.
class PartialFrames : public FrameTour {
public:
    std::map<std::string, int> Parts; // frames drawn in part by step, each checked against the whole frame

    void SetUp() override { OpenAt(); }
    void Look(const char* What) override
    {
        Frame();
        const QRegion part = F->LastFramePart().value_or(QRegion());
        if (part.isEmpty())
            return;
        ++Parts[What];
        EXPECT_LT(part.boundingRect().width() * part.boundingRect().height(),
                  F->BackBuffer.width() * F->BackBuffer.height())
            << What << ": a part is less than the frame";
        const QImage drawnInPart = F->BackBuffer.copy();
        F->DrawAfresh();
        if (drawnInPart != F->BackBuffer)
            Differ(What, drawnInPart, F->BackBuffer);
    }
};

TEST_P(PartialFrames, DrawnInPartAsTheWholeFrameWouldBe)
{
    Tour();
    EXPECT_GT(Parts["first throw in flight"], 20) << "the frames of a throw in flight are drawn in part";
    EXPECT_GT(Parts["hover"], 6) << "the row under the pointer is drawn in part";
    EXPECT_GT(Parts["record mark"], 0) << "the record's mark is drawn in part";
    EXPECT_EQ(Mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, PartialFrames, Cases, CaseName);

// Straight into Qt's window buffer: what the window shows after the paints it asked for,
// against the window painted whole (every few frames: the look costs a whole paint).
class WindowBuffer : public FrameTour {
public:
    int Looks = 0;

    void SetUp() override
    {
        OwnFrame = false;
        OpenAt();
    }
    QImage Grab() const { return F->screen()->grabWindow(F->winId()).toImage().convertToFormat(QImage::Format_RGB32); }
    void Look(const char* What) override
    {
        Frame();
        QApplication::processEvents(); // the window paints what the frame marked
        if (Looks++ % 5 != 0)
            return;
        F->PaintPending(); // (a frame between two of the screen's pictures waits for the next)
        QApplication::processEvents();
        Compare(What);
    }
    void Compare(const char* What)
    {
        const QImage shown = Grab();
        F->repaint();
        const QImage whole = Grab();
        ASSERT_EQ(shown.size(), F->size()) << What;
        if (shown != whole)
            Differ(What, shown, whole);
    }
};

// Paints of the window, counted.
class TPaintCount : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* Event) override
    {
        Paints += Event->type() == QEvent::Paint;
        return false;
    }
};

TEST_P(WindowBuffer, ShowsWhatPaintingItWholeGives)
{
    EXPECT_TRUE(F->BackBuffer.isNull()) << "the window keeps no frame of its own";
    Tour();
    ASSERT_TRUE(F->Act({TPlayerAction::Pause}));
    ASSERT_TRUE(F->Act({TPlayerAction::PanelChoose, 2})); // back to the menu
    ASSERT_EQ(F->Screen(), MainMenu);
    Look("menu again");
    EXPECT_TRUE(F->BackBuffer.isNull());
    EXPECT_EQ(Mismatches, 0);
}

// A throw's frames tick every 10 ms; the window paints them as often as the screen shows a
// picture (60 times a second here: every other tick), and the last as soon as the dice lie.
TEST_P(WindowBuffer, PaintsAThrowAtTheScreensPace)
{
    ASSERT_GT(F->screen()->refreshRate(), 50);
    ASSERT_LT(F->screen()->refreshRate(), 70);
    TPaintCount count;
    F->installEventFilter(&count);
    ASSERT_TRUE(F->Act({TPlayerAction::Throw}));
    int ticks = 0;
    for (; ticks < 20000 && !F->Game.DiceAtRest(); ++ticks) {
        Frame();
        QApplication::processEvents();
    }
    ASSERT_TRUE(F->Game.DiceAtRest());
    EXPECT_GT(ticks, 50);
    EXPECT_LE(count.Paints, ticks / 2 + 3) << "no more paints than the screen shows pictures";
    EXPECT_GE(count.Paints, ticks / 2 - 3) << "a paint for every picture the screen shows";
    Compare("at rest"); // the last frame painted, without being asked
    F->removeEventFilter(&count);
    EXPECT_EQ(Mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, WindowBuffer, Cases, CaseName);

} // namespace
