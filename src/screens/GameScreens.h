// The game's screens: the box with its dice, the sheet and the status lines while a game is
// played, and the results table once it is over; and the two panels that may stand over a
// screen: the pause panel and the list of keys.
#pragma once

#include "screens/Screen.h"
#include "render/Frame.h"
#include "render/Hint.h"

#include <QString>
#include <optional>
#include <vector>

class TGameScreen : public TScreen {
public:
    using TScreen::TScreen;
    TScreenId Id() const override { return GameScreen; }
    void Enter() override;
    void Leave() override;
    void Tick() override;
    std::optional<QRegion> Due(bool Force) override;
    void Draw(QImage& Frame) override;
    std::vector<TActionCall> ClickAt(int X, int Y) override;
    // The hint as it shows now: the current player is a person with dice at rest.
    std::optional<THint> VisibleHint() const;

private:
    std::optional<TFrameKey> FShownFrame; // the game picture the frame holds, if it holds one
    std::optional<THint> FShownHint;      // the hint drawn over it
    // The shown hint's rings and words into a scene of the game.
    void WithHint(TScene& Scene) const;
};

class TResultsScreen : public TGameScreen {
public:
    using TGameScreen::TGameScreen;
    TScreenId Id() const override { return ResultsScreen; }
    void Enter() override;
    void Tick() override {}
    // The table, and under it whether the game was helped and the keys that look back at it.
    void Draw(QImage& Frame) override;
    std::vector<TActionCall> ClickAt(int X, int Y) override;
};

// A panel drawn over the screen under it, in the menus' style.
class TPanel : public TScreen {
public:
    using TScreen::TScreen;
    void Over(TScreen* Under) { FUnder = Under; }
    TScreen* Under() const { return FUnder; }
    void Enter() override { Invalidate(); }
    std::optional<QRegion> Due(bool Force) override;
    void Draw(QImage& Frame) override;

protected:
    // Its box over the screen under it, through Painter (logical, clipped to the part drawn).
    virtual void DrawPanel(QPainter& Painter) = 0;
    TScreen* FUnder = nullptr;
};

// Escape in a running game: Resume, Back to the menu (the game is kept for Continue Game),
// End Game. The game's clock stands still meanwhile.
class TPausePanel : public TPanel {
public:
    using TPanel::TPanel;
    TScreenId Id() const override { return PausePanel; }
    void Enter() override;
    std::vector<TActionCall> ClickAt(int X, int Y) override;
    // The highlighted choice, 0 to 2, moved round by Step.
    int Highlight() const { return FHighlight; }
    void MoveHighlight(int Step);
    static constexpr int ChoiceCount = 3;
    static const char* ChoiceText(int Choice);

protected:
    void DrawPanel(QPainter& Painter) override;

private:
    int FHighlight = 0;
    std::vector<QRect> FChoiceRects;
};

// F1 (or ?): every key of the screen under it that acts now, from the action table.
class TKeysPanel : public TPanel {
public:
    using TPanel::TPanel;
    TScreenId Id() const override { return KeysPanel; }
    std::vector<TActionCall> ClickAt(int X, int Y) override;
    // The lines it shows, for the screen under it.
    std::vector<TKeysLine> Lines() const;

protected:
    void DrawPanel(QPainter& Painter) override;
};
