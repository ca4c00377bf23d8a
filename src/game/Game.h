// The state of one game and the flow of its turns, for human and computer players.
// Everything here is plain C++: the window mirrors the plain flags (timers, buttons,
// results) into its Qt objects after every call and calls back in on events.
#pragma once

#include "dice/Dice.h"
#include "dice/Random.h"
#include "dice/Vector3.h"
#include "game/Computer.h"
#include "game/ScoreCard.h"
#include "game/Solver.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// Texts of the status lines.
inline constexpr const char* TextClickToThrow = "Click on the screen to throw.";
inline constexpr const char* TextDragToRotate = "Drag mouse to rotate screen, hold down Ctrl button to scale.";
inline constexpr const char* TextPromptFirst =
    "Click on the dice you want to hold and click \"Roll Again\" button, or record your score.";
inline constexpr const char* TextPromptSecond =
    "Record your score, or click on the dice you want to hold and click \"Roll Again\" button.";
inline constexpr const char* TextPromptLast = "Record your score.";
inline constexpr const char* TextBonusRefused = "You can not record Bonus less than 20 in professional game.";

// Professional Bonus scores below this may only go into the last free row.
inline constexpr int ProfessionalBonusMinimum = 20;

// The computer player's pacing timer; Tag is its pending step.
struct TDelayTimer {
    bool Enabled = false;
    int Interval = 3000;
    int Tag = 0;
};
enum TComputerStep { ComputerStepDecide = 0, ComputerStepPass = 1, ComputerStepThrow = 2 };

struct TGameSetup {
    bool Professional = false;
    int PlayerCount = 1; // forced to 2 in the professional game
    std::array<std::string, 6> Names; // [1..5]
    std::array<bool, 6> Computer{};   // [1..5]
    std::array<bool, 6> Expert{};     // [1..5]; a computer seat that plays the exact best moves
};

class TGame {
public:
    explicit TGame(TRandom& Rng);
    TRandom& Rng;
    TDiceSet DiceSet;
    // simulation clock (tenths of a second) and rest flag, advanced by the frame tick
    double SimTime = 0;
    uint32_t LastTick = 0;
    bool DiceAtRest = false;
    TScoreCard ScoreCard;
    std::array<int, 13> CandidateScores{}; // [1..12]
    bool ProfessionalGame = false;
    int PlayerCount = 1;
    int CurrentPlayer = 1;
    std::array<bool, 6> IsComputer{};
    std::array<bool, 6> IsExpert{}; // computer players deciding by the solver
    std::array<std::string, 6> PlayerName;
    std::array<bool, 6> ThirdThrowLeft{};
    bool Rerolled = false, ThirdThrowTaken = false, AwaitingThrow = false, Evaluated = false;
    int HeldCount = 0;
    int HoverRow = 0;
    std::string MessageLine, PromptLine;
    TDelayTimer DelayTimer;
    // plain state the window mirrors into its Qt objects after every call
    bool GameTimerEnabled = false, ScrTimerEnabled = false, ButtonsVisible = false, ResultsShown = false;
    std::function<void()> OnShowResults; // the window composes the results picture here
    // Called with every computer decision before it is carried out (autoplay traces these).
    std::function<void(const TDecision&)> OnDecision;

    void SetMessage(const std::string& Text);
    // Players, score card, first turn, timers; the menu side is the window's.
    void StartGame(const TGameSetup& Setup);
    void NewTurn();
    void ReRoll();
    void NextPlayer();
    // SimTime := 0, Launch 1..5, AwaitingThrow/Evaluated false, message (+ prompt for humans)
    void Throw();
    void EvaluateDice();
    bool IsRowFree(int Row) const;
    void RecordScore(int Row);
    bool AnyRowFree() const;
    // The game's part of a click on the window at the last mouse position; DieHit(i)
    // says whether die i contains that point (picking is the renderer's). While the
    // results show, the click dismisses them.
    void GameClick(const std::function<bool(int)>& DieHit);
    // click on the results: GameTimer off, ScrTimer on, ResultsShown false
    void DismissResults();
    void RollAgainClick();
    void EndGameClick();
    // Ends the game: buttons hidden, any pending computer step stopped, results shown.
    void ShowResults();
    void UpdateHoverRow(int X, int Y, int ScoreX, int ScoreY, int SheetWidth, int SheetHeight);
    static TVector3 HoldPosition(int i);
    // The simulation half of the frame tick: Step dice 1..5 at SimTime; DiceAtRest := none
    // moving; EvaluateDice if at rest. Returns whether any die moves.
    bool SimulateDice();
    // End of the frame tick: SimTime += (Now - LastTick)/100 as unsigned 32-bit, or += 0.5
    // when LastTick is 0; LastTick := Now.
    void AdvanceClock(uint32_t Now);

    // computer player
    void DelayTimerTimer();
    void ComputerMove();
    bool CanRollAgain(bool UseThird) const;
    void ComputerRecord(int Row);
    void ComputerHold(int Plan);
    // What the computer sees of the dice at rest now.
    TDecisionInput DecisionInput() const;
    // The throw of the turn the dice at rest come from: 1, 2 or 3.
    int ThrowNumber() const { return ThirdThrowTaken ? 3 : Rerolled ? 2 : 1; }
    // The dice at rest as the solver sees them, for the current player; false while there
    // is nothing to decide (dice moving or waiting, the game over, a die not lying flat).
    bool SolverPosition(TPosition& P) const;
    // The exact best action for the dice at rest; false when SolverPosition is.
    bool BestMove(TAdvice& A) const;

private:
    void RecordClickedRow();
    void ToggleHeld(int i);
    void ScheduleComputer(int Tag, int Interval);
    void Decide();
    // An expert's decision: filled in D, true when the solver could decide.
    bool DecideExpert(TDecision& D) const;
    // Puts exactly the dice of Holds on the wall, then re-rolls and throws the others.
    void HoldAndThrow(const std::array<bool, 6>& Holds);
};
