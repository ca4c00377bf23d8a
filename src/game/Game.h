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
#include <vector>

// Texts of the status lines.
inline constexpr const char* TextClickToThrow = "Click on the screen or press Space to throw.";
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

// One score as it went onto the sheet: whose, which row, how much, and from which throw
// of the turn (1, 2 or 3).
struct TScoreEntry {
    int Player = 0;
    int Row = 0;
    int Score = 0;
    int Throw = 1;
    bool operator==(const TScoreEntry&) const = default;
};

class TGame {
public:
    explicit TGame(TRandom& Rng);
    TRandom& Rng;
    // The dice world, stepped only by Tick.
    TDiceSet DiceSet;
    // The millisecond count of the latest tick (0: none yet), and no die moving after it.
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
    // The record just made, marked on its player's sheet for a moment. MarkTimer runs while
    // the mark shows (its Tag tells one record's moment from the next); the window mirrors it
    // into a timer and calls MarkTimerTimer. Player 0: no mark.
    struct TRecordMark {
        int Player = 0, Row = 0;
        bool operator==(const TRecordMark&) const = default;
    };
    TRecordMark RecordMark;
    TDelayTimer MarkTimer;
    // End Game was pressed once in a game that is not over: the game asks before it ends,
    // and a computer's pending step waits for the answer.
    bool EndGameAsked = false;
    // plain state the window mirrors into its Qt objects after every call
    bool GameTimerEnabled = false, ScrTimerEnabled = false, ButtonsVisible = false, ResultsShown = false;
    std::function<void()> OnShowResults; // the window composes the results picture here
    // Called with every computer decision before it is carried out (autoplay traces these).
    std::function<void(const TDecision&)> OnDecision;
    // Every score of the game so far, in the order it was recorded.
    std::vector<TScoreEntry> Recorded;
    // The game's life as the history sees it: a game starts, scores go onto the sheet, and
    // it ends once, finished (no row left) or ended early (End Game).
    bool GameOpen = false;
    std::function<void()> OnGameStarted;
    std::function<void(const TScoreEntry&)> OnScoreRecorded;
    std::function<void(bool Finished)> OnGameEnded;

    void SetMessage(const std::string& Text);
    // Players, score card, first turn, timers; the menu side is the window's.
    void StartGame(const TGameSetup& Setup);
    void NewTurn();
    void ReRoll();
    void NextPlayer();
    // The dice world's throw, AwaitingThrow/Evaluated false, message (+ prompt for humans)
    void Throw();
    void EvaluateDice();
    bool IsRowFree(int Row) const;
    void RecordScore(int Row);
    bool AnyRowFree() const;
    // The player's verbs. A click, a button or a key of the window calls one of these; each
    // checks that the current (human) player may do it now and returns whether it acted.
    // Throws the dice that wait for the throw.
    bool ThrowDice();
    // Holds die i (1..5), or puts a held one back, while the dice rest after a throw that
    // may be followed by another.
    bool HoldDie(int i);
    // Whether the person whose turn it is may hold or put back dice now.
    bool HoldsAllowed() const;
    // Moves the highlighted row (HoverRow, the one a click or Enter records) to the next free
    // row down (Direction 1) or up (-1) while the dice at rest may be recorded; from no row,
    // down starts at the top and up at the bottom. It stops at the last free row.
    bool StepHoverRow(int Direction);
    // Sets out the loose dice again for the next throw, with 1 to 4 dice held.
    bool RollAgainClick();
    // Records the dice at rest in a free row (with the professional Bonus rule).
    bool RecordRow(int Row);
    // Whether a press of Roll Again would act now: a person's dice at rest with one to four
    // held and a throw of the turn left (the window enables the button by it).
    bool RollAgainEnabled() const;
    // Whether the hint may be asked for: a person's turn in a game under way.
    bool HintEnabled() const;
    // How many throws the current player's turn may have: 3 while the player's one third
    // throw of the game is unused or being used in this turn, else 2.
    int ThrowsThisTurn() const { return ThirdThrowLeft[CurrentPlayer] || ThirdThrowTaken ? 3 : 2; }
    // End Game: in a game that is not over, the first press asks (EndGameAsked) and a
    // second press ends it.
    void EndGameClick();
    // The answers to End Game's question: end the game now (a second press, Enter), or play
    // on (Escape, a click anywhere else). Each does nothing when nothing was asked.
    void ConfirmEndGame();
    void CancelEndGame();
    // The record mark's moment is over.
    void MarkTimerTimer();
    // The player whose column the live sheet shows: the one whose record is marked, else the
    // current player.
    int SheetPlayer() const;
    // No player has a free row left: the game was played to its end.
    bool SheetFull() const;
    // The game's part of a click on the window at the last mouse position; DieHit(i)
    // says whether die i contains that point (picking is the renderer's). While the
    // results show, the click dismisses them; otherwise it throws, records the row under
    // the pointer or holds the dice under it, whichever the turn allows.
    void GameClick(const std::function<bool(int)>& DieHit);
    // click on the results: GameTimer off, ScrTimer on, ResultsShown false
    void DismissResults();
    // Ends the game: buttons hidden, any pending computer step stopped, results shown.
    void ShowResults();
    void UpdateHoverRow(int X, int Y, int ScoreX, int ScoreY, int SheetWidth, int SheetHeight);
    static TVector3 HoldPosition(int i);
    // The game's half of the frame tick, at the millisecond count Now: the dice world runs
    // the steps the time since the last tick holds (one step on the very first tick; the
    // difference is unsigned 32-bit, so a wrap of the counter still gives the elapsed
    // time), then DiceAtRest := none moving, and EvaluateDice if at rest. Nothing runs while
    // the results show. Returns whether any die moves.
    bool Tick(uint32_t Now);

    // computer player
    void DelayTimerTimer();
    void ComputerMove();
    bool CanRollAgain(bool UseThird) const;
    void ComputerRecord(int Row);
    void ComputerHold(int Plan);
    // Puts exactly the dice of Holds ([1..5]) on the wall, then re-rolls and throws the
    // others, under a person's rules; holds the rules refuse leave the dice alone and the
    // computer records instead.
    void HoldAndThrow(const std::array<bool, 6>& Holds);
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
    // A person's turn in a running game: the verbs act only then.
    bool HumanMayAct() const;
    // A player's verb while End Game's question is open answers it with "play on" and does
    // nothing more: returns true then.
    bool AnswerPlayOn();
    // The rules of holding, for people and computers alike: dice may be held or put back
    // while they rest after a throw that may be followed by another, and thrown again
    // with one to four of them held.
    bool HoldAllowed() const;
    void ToggleHeld(int i);
    void ScheduleComputer(int Tag, int Interval);
    void Decide();
    // An expert's decision: filled in D, true when the solver could decide.
    bool DecideExpert(TDecision& D) const;
};
