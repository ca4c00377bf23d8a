// Looking back at played games: a game watched again in the box, the review of its decisions,
// and the list of the last games of the history to choose one from.
#pragma once

#include "screens/GameScreens.h"
#include "screens/MenuScreens.h"
#include "game/Analysis.h"
#include "game/GameRecord.h"
#include "game/Replay.h"
#include "game/SheetView.h"
#include "render/StatusText.h"

#include <QRect>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class TGameHistory;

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
    // The game watched.
    TReplay& Replay() { return FReplay; }
    const TReplay& Replay() const { return FReplay; }

private:
    TReplay FReplay;
    mutable std::optional<TSheetView> FView; // how the replay's sheet is looked at (ReplayScene)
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
    // Reviews Record (or keeps why it cannot be); the first person's decisions show first,
    // else the first player's.
    void Analyse(const TGameRecord& Record);
    // The review, none when the game could not be reviewed (Error says why), and its game.
    const std::optional<TGameReview>& Review() const { return FReview; }
    const std::string& Error() const { return FError; }
    const TGameRecord& Reviewed() const { return FReviewed; }
    // The player whose decisions show (1..): chosen, or a step up or down the list (round).
    int Player() const { return FPlayer; }
    void ChoosePlayer(int Seat);
    void StepPlayer(int Step);

protected:
    void DrawContent(TMenuPainter& P) override;

private:
    std::optional<TGameReview> FReview;
    TGameRecord FReviewed;
    std::string FError;
    int FPlayer = 1;
};

// The last games of the history, newest first: watch one, review it, or save it to a file.
class TGamesScreen : public TReviewMenuScreen {
public:
    using TReviewMenuScreen::TReviewMenuScreen;
    TScreenId Id() const override { return GamesScreen; }
    static constexpr int Shown = 10; // lines at a time
    static constexpr int RecentGameCount = 50;
    // The last games of History (none without one), newest first; the first picked.
    void Load(TGameHistory* History);
    const std::vector<TGameRecord>& Games() const { return FGames; }
    // The line picked, brought within the list.
    int Picked() const { return FPick; }
    void Pick(int Index);
    // Whether the game picked kept its moves (it can be watched, analysed, saved), and the game.
    bool PickedHasMoves() const;
    const TGameRecord& PickedGame() const { return FGames[static_cast<size_t>(FPick)]; }
    // Writes Record to a new file in the documents folder; the note says where, or the trouble.
    void SaveToFile(const TGameRecord& Record);
    // The word under the list: where the last game saved went, or why a game cannot be used.
    const QString& Note() const { return FNote; }
    void SetNote(const QString& Note);

protected:
    void DrawContent(TMenuPainter& P) override;

private:
    std::vector<TGameRecord> FGames;
    int FPick = 0;
    QString FNote;
};
