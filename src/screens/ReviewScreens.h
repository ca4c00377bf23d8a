// Looking back at played games: a game watched again in the box, the review of its decisions,
// and the list of the last games of the history to choose one from.
#pragma once

#include "screens/GameScreens.h"
#include "screens/MenuScreens.h"
#include "render/StatusText.h"

#include <QRect>

// A recorded game played again in the box, the window's camera and theme, with its own
// status lines: where the replay stands and its keys.
class TReplayScreen : public TScreen {
public:
    using TScreen::TScreen;
    TScreenId Id() const override { return ReplayScreen; }
    void Enter() override;
    void Tick() override;
    std::optional<QRegion> Due(bool Force) override;
    void Draw(QImage& Frame) override;
    std::vector<TActionCall> ClickAt(int X, int Y) override;
    // The lines it says now.
    TStatusLines Lines() const;

private:
    std::optional<TFrameKey> FShownFrame;
    // The replayed game drawn into Frame with Lines for its status lines.
    TScene ReplayScene(QImage& Frame, const TStatusLines& Lines) const;
};

// The menus' style for the review screens: Back returns to where they were opened from.
class TReviewMenuScreen : public TMenuScreen {
public:
    using TMenuScreen::TMenuScreen;
    std::vector<TActionCall> ClickAt(int X, int Y) override;

protected:
    std::vector<std::pair<QRect, TActionCall>> FHot; // where the last drawing put its clickable words
    void Hot(const QRect& Rect, TActionCall Call) { FHot.emplace_back(Rect, Call); }
};

// Each player's points lost, accuracy and luck, the chosen player's three costliest decisions
// with the best choice beside them, and a chart of the points lost per turn.
class TAnalysisScreen : public TReviewMenuScreen {
public:
    using TReviewMenuScreen::TReviewMenuScreen;
    TScreenId Id() const override { return AnalysisScreen; }

protected:
    void DrawContent(TMenuPainter& P) override;
};

// The last games of the history, newest first: watch one, review it, or save it to a file.
class TGamesScreen : public TReviewMenuScreen {
public:
    using TReviewMenuScreen::TReviewMenuScreen;
    TScreenId Id() const override { return GamesScreen; }
    static constexpr int Shown = 10; // lines at a time

protected:
    void DrawContent(TMenuPainter& P) override;
};
