// The game screen's frame: the box, shadows, dice, sheet and status lines drawn into the
// frame image in painter's order. Drawing only reads the game: the game's own tick moves
// the dice before the frame is drawn.
#pragma once

#include "render/StatusText.h"

#include "game/ScoreCard.h"
#include "render/Camera.h"
#include "render/DieNumbers.h"
#include "render/Hint.h"
#include "render/ScreenMap.h"
#include "render/Theme.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class TDiceSet;
class TGame;

// Everything a game frame is drawn with. The camera, the font and the layout are logical;
// Map says where the logical screen lies in BackBuffer, the image drawn into, which (like the
// theme's background) has the size of the window in device pixels.
struct TScene {
    const TGame& Game;
    TCamera& Camera;
    const TTheme& Theme;
    bool DrawShadows;
    QImage& BackBuffer;
    QFont Font;
    const QImage* ResultsBitmap; // the results table while it shows, else null
    TScreenMap Map{};
    // The numbers the keys hold dice by, drawn beside the dice; none when null.
    const TDieNumbers* DieNumbers = nullptr;
    // The hint's words for the status line (HintLine); empty while no hint shows.
    QString HintLine{};
    // The game just refused the dice shown for the Bonus row: the status line says so.
    bool BonusRefused = false;
    // Lines said instead of the game's own (a replay, a passing word); null: the game's.
    const TStatusLines* Status = nullptr;
    // The hint drawn over the frame; none when null.
    const THint* Hint = nullptr;
    // The dice as the picture shows them (between two steps of the world, TShownDice); null:
    // as the game's world holds them.
    const TDiceSet* Dice = nullptr;
};
// The dice Scene draws.
const TDiceSet& SceneDice(const TScene& Scene);

// Draws the frame of the game's current state into Scene.BackBuffer: whole, or only inside the
// TFrameClip standing, pixel for pixel as the whole frame has it there.
void GameFrame(TScene& Scene);
// The size of the frame Scene is drawn into, in device pixels.
QSize FrameSize(const TScene& Scene);

// Everything a game frame is drawn from: frames of equal keys are the same picture.
struct TFrameKey {
    struct TDieKey {
        std::array<TVector3, 9> Corners;
        TVector3 Position;
        bool Held;
        bool operator==(const TDieKey&) const = default;
    };
    bool DiceFilled;
    std::array<TDieKey, DiceCount + 1> Dice; // [1..DiceCount]
    bool DiceAtRest, ResultsShown, ProfessionalGame;
    int PlayerCount, CurrentPlayer, HoverRow;
    std::array<int, 13> CandidateScores;
    std::array<std::array<int, MaxSeats + 1>, 14> Score;
    std::array<bool, MaxSeats + 1> IsComputer;
    std::array<std::string, MaxSeats + 1> PlayerName;
    std::string MessageLine, PromptLine;
    // the turn as the standings, the throw counter, the record mark and the question show it
    bool Rerolled, ThirdThrowTaken, EndGameAsked;
    std::array<bool, MaxSeats + 1> ThirdThrowLeft;
    int MarkPlayer, MarkRow, SheetPlayer;
    double Azimuth, Elevation, Scale;
    TVector3 LightVector;
    int ScreenWidth, ScreenHeight, ScoreX, ScoreY;
    bool SheetTable;
    const TTheme* Theme;
    bool Theme1, DrawShadows;
    std::array<qint64, 11> Pictures; // cache keys of the theme's pictures and the results table
    QFont Font;
    QSize FrameSize;
    TScreenMap Map;
    TDieNumbers DieNumbers; // all 0 when none are drawn
    bool operator==(const TFrameKey&) const = default;
};
TFrameKey FrameKey(const TScene& Scene);

// Whether the picture of the game changed since the one of key Shown (empty when the frame
// holds anything else, such as a menu), which becomes the key of the picture as it stands:
// nothing when it did not; the part of the frame to draw again, in frame pixels, when only
// dice in flight, the sheet's hover and mark or the status lines changed; else an empty
// region, for the whole frame.
std::optional<QRegion> GameFrameDue(const TScene& Scene, std::optional<TFrameKey>& Shown);
// GameFrameDue, then the part due drawn (over what the frame holds) or the whole frame; whether
// it drew. Changed, when given, is set to the part drawn, or emptied when the whole frame was.
bool GameFrameIfChanged(TScene& Scene, std::optional<TFrameKey>& Shown, QRegion* Changed = nullptr);
// The part of the frame that differs between the frames of keys Old and New of Scene (in
// frame pixels), when they differ only in what a part of the frame shows; none otherwise.
std::optional<QRegion> ChangedPart(const TScene& Scene, const TFrameKey& Old, const TFrameKey& New);

// Die numbers 1..5 (in [1..5] of the result) ordered far to near by Depth[1..5],
// with the frame tick's exchange sort (not stable: equal depths may change places).
std::array<int, 6> SortByDepth(const std::array<double, 6>& Depth);

// Writes a frame to a PNG file (for tests and for looking at frames).
bool SaveFramePng(const QImage& Frame, const QString& Path);
