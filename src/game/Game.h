// The state of one game and the flow of its turns, for human and computer players: state,
// verbs and events. Everything here is plain C++; the window draws the state, turns input
// into the verbs, ticks the game with its clock and listens to the events.
#pragma once

#include "dice/Dice.h"
#include "dice/Random.h"
#include "dice/Vector3.h"
#include "game/Computer.h"
#include "game/Moves.h"
#include "game/ScoreCard.h"
#include "game/Solver.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Professional Bonus scores below this may only go into the last free row.
inline constexpr int ProfessionalBonusMinimum = 20;

// What the game is doing: no game on (the menus show), a game being played, or its results.
enum class TGamePhase { Idle, Playing, Results };

// A step the game takes by itself once its moment has come: a computer player's next step,
// or the end of a record's mark. Due is on the game's clock, the millisecond count Tick is
// given; Tick takes the step once that count reaches it.
struct TPendingStep {
    bool Pending = false;
    int Delay = 0; // ms from when it was set to Due
    int Kind = 0;  // the computer's TComputerStep; for the mark, which record it marks
    uint32_t Due = 0;
};
enum TComputerStep { ComputerStepDecide = 0, ComputerStepPass = 1, ComputerStepThrow = 2 };
// The computer's pace and a record's moment, in milliseconds of the game's clock: before a
// computer throws a new turn, while it looks at its dice, while a classic computer's record
// stays on its sheet, and while any record stays marked.
inline constexpr int ComputerThrowDelay = 1000, ComputerLookDelay = 3000, ComputerPassDelay = 1500;
inline constexpr int RecordMarkDelay = 1500;

// What happened in a step of the game. Events are collected while a verb or a tick runs and
// handed to every listener, in order, once it is over: a listener always sees the game in a
// settled state, and may call the game's verbs itself.
enum class TGameEventKind {
    GameStarted,   // a new game, or one taken up again
    DiceThrown,    // Player threw
    DieDropped,    // a die hit the floor (the drop sound)
    DiceAtRest,    // Player's dice came to rest and are scored
    ScoreRecorded, // Score went onto the sheet
    BonusRefused,  // a professional Bonus below the minimum was refused
    TurnPassed,    // Player's turn begins
    GameEnded,     // Finished: played to the end rather than ended early
    MovesUndone,   // the last move was taken back: the game stands as it stood before it
    HelpTaken,     // the first undo or hint of the game: it is marked as helped from now on
    MoveKept,      // a move went into the game's list of moves (the game in progress is kept after it)
};
struct TGameEvent {
    TGameEventKind Kind{};
    int Player = 0;
    int Row = 0, Score = 0, Throw = 0; // ScoreRecorded
    bool Finished = false;             // GameEnded
};

struct TGameSetup {
    bool Professional = false;
    int PlayerCount = 1; // forced to 2 in the professional game
    std::array<std::string, MaxSeats + 1> Names; // [1..MaxSeats]
    std::array<bool, MaxSeats + 1> Computer{};   // [1..MaxSeats]
    std::array<bool, MaxSeats + 1> Expert{};     // [1..MaxSeats]; a computer seat that plays the exact best moves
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

// How one die lies, as another copy of a shared game saw it come to rest: where, turned how
// (its corners), held or not.
struct TDieLie {
    TVector3 Position;
    std::array<TVector3, 9> Corners{}; // [1..8]
    bool Held = false;
};
using TDiceLie = std::array<TDieLie, DiceCount + 1>; // [1..DiceCount]

class TGame {
public:
    explicit TGame(TRandom& Rng);

    // The game's state, read by the window, the network, the history and the tools; only the
    // verbs below change it.
    const TRandom& Rng() const { return FRng; }
    // The dice world, stepped only by Tick.
    const TDiceSet& DiceSet() const { return FDiceSet; }
    // The millisecond count of the latest tick (0: none yet), and no die moving after it.
    uint32_t LastTick() const { return FLastTick; }
    bool DiceAtRest() const { return FDiceAtRest; }
    const TScoreCard& ScoreCard() const { return FScoreCard; }
    const std::array<int, 13>& CandidateScores() const { return FCandidateScores; } // [1..12]
    bool ProfessionalGame() const { return FProfessionalGame; }
    int PlayerCount() const { return FPlayerCount; }
    int CurrentPlayer() const { return FCurrentPlayer; }
    const std::array<bool, MaxSeats + 1>& IsComputer() const { return FIsComputer; }
    const std::array<bool, MaxSeats + 1>& IsExpert() const { return FIsExpert; } // computer players deciding by the solver
    // Seats a person plays at another machine: moved from elsewhere like a computer's, shown
    // and kept in the history as a person's.
    const std::array<bool, MaxSeats + 1>& PersonElsewhere() const { return FPersonElsewhere; }
    // A computer plays seat P, here or elsewhere.
    bool ComputerPlays(int P) const { return FIsComputer[P] && !FPersonElsewhere[P]; }
    const std::array<std::string, MaxSeats + 1>& PlayerName() const { return FPlayerName; }
    const std::array<bool, MaxSeats + 1>& ThirdThrowLeft() const { return FThirdThrowLeft; }
    bool Rerolled() const { return FRerolled; }
    bool ThirdThrowTaken() const { return FThirdThrowTaken; }
    bool AwaitingThrow() const { return FAwaitingThrow; }
    bool Evaluated() const { return FEvaluated; }
    int HeldCount() const { return FHeldCount; }
    int HoverRow() const { return FHoverRow; }
    TGamePhase Phase() const { return FPhase; }
    bool Playing() const { return FPhase == TGamePhase::Playing; }
    bool ResultsShown() const { return FPhase == TGamePhase::Results; }
    // The computer player's next step (Kind: a TComputerStep).
    const TPendingStep& ComputerStep() const { return FComputerStep; }
    // The record just made, marked on its player's sheet for a moment; MarkStep ends the
    // moment (its Kind tells one record's moment from the next). Player 0: no mark.
    struct TRecordMark {
        int Player = 0, Row = 0;
        bool operator==(const TRecordMark&) const = default;
    };
    const TRecordMark& RecordMark() const { return FRecordMark; }
    const TPendingStep& MarkStep() const { return FMarkStep; }
    // End Game was pressed once in a game that is not over: the game asks before it ends,
    // and a computer's pending step waits for the answer.
    bool EndGameAsked() const { return FEndGameAsked; }
    // Every score of the game so far, in the order it was recorded.
    const std::vector<TScoreEntry>& Recorded() const { return FRecorded; }
    // The game as it can be played again: the setup it started with, the dice generator's
    // state at its start, and every move that changed it since, in order. Replayable is
    // false for a game taken up from a save that did not keep its moves.
    const TGameSetup& StartSetup() const { return FStartSetup; }
    uint64_t Seed() const { return FSeed; }
    const std::vector<TPlayedMove>& MoveLog() const { return FMoveLog; }
    bool Replayable() const { return FReplayable; }
    // An undo or the hint was used in this game: it does not count for the top ten.
    bool Helped() const { return FHelped; }
    // The game's life as the history sees it: a game starts, scores go onto the sheet, and
    // it ends once, finished (no row left) or ended early (End Game).
    bool GameOpen() const { return FGameOpen; }
    // The player whose sheet is looked at in the classic game (0: the current player's).
    int ViewedSheet() const { return FViewedSheet; }

    // Who plays Seat from now on: a person, or a computer (an expert when Expert), here or at
    // another machine of a shared game.
    void SetSeatPlayer(int Seat, bool Computer, bool Expert);
    // Whether the person of Seat plays at another machine (see PersonElsewhere).
    void SetPersonElsewhere(int Seat, bool Elsewhere);
    // StartGame with the dice generator at Seed: a game every copy starting so plays alike.
    void StartFromSeed(const TGameSetup& Setup, uint64_t Seed);
    // The game's throws come from elsewhere (a shared game's rounds): it cannot be watched
    // again or taken back.
    void DropReplay() { FReplayable = false; }
    // Lays the dice at rest as Lie has them and scores them afresh; false, changing nothing,
    // while there are no dice.
    bool LayDice(const TDiceLie& Lie);

    // Called with every computer decision before it is carried out (autoplay traces these).
    void WatchDecisions(std::function<void(const TDecision&)> Watcher) { FOnDecision = std::move(Watcher); }

    // Listeners hear every event once, in order, after the step that raised it. Listen
    // returns a handle for Unlisten.
    using TListener = std::function<void(const TGameEvent&)>;
    int Listen(TListener Listener);
    void Unlisten(int Handle);

    // Players, score card, first turn; the menu side is the window's.
    void StartGame(const TGameSetup& Setup);
    void NewTurn();
    void NextPlayer();
    // The dice world's throw: AwaitingThrow and Evaluated false.
    void Throw();
    void EvaluateDice();
    bool IsRowFree(int Row) const;
    void RecordScore(int Row);
    bool AnyRowFree() const;
    // The player's verbs. A click, a button or a key of the window calls one of these; each
    // checks that the current (human) player may do it now and returns whether it acted.
    // Throws the dice that wait for the throw.
    bool ThrowDice();
    // Holds die i (1..DiceCount), or puts a held one back, while the dice rest after a throw that
    // may be followed by another.
    bool HoldDie(int i);
    // Whether the person whose turn it is may hold or put back dice now.
    bool HoldsAllowed() const;
    // A person's turn in a running game: the verbs act only then.
    bool HumanMayAct() const;
    // The person whose turn it is may record the dice shown, or move the highlight over the
    // rows: they rest, scored, after a throw.
    bool MayRecord() const;
    // Moves the highlighted row (HoverRow, the one a click or Enter records) to the next free
    // row down (Direction 1) or up (-1) while the dice at rest may be recorded; from no row,
    // down starts at the top and up at the bottom. It stops at the last free row.
    bool StepHoverRow(int Direction);
    // Sets out the loose dice again for the next throw, with 1 to 4 dice held.
    bool RollAgain();
    // Records the dice at rest in a free row (with the professional Bonus rule: a refused
    // Bonus raises BonusRefused).
    bool RecordRow(int Row);
    // Whether a press of Roll Again would act now: a person's dice at rest with one to four
    // held and a throw of the turn left (the window enables the button by it).
    bool RollAgainEnabled() const;
    // Whether the hint may be asked for: a person's turn in a game under way.
    bool HintEnabled() const;
    // How many throws the current player's turn may have: 3 while the player's one third
    // throw of the game is unused or being used in this turn, else 2.
    int ThrowsThisTurn() const { return FThirdThrowLeft[FCurrentPlayer] || FThirdThrowTaken ? 3 : 2; }
    // End Game: in a game that is not over, the first press asks (EndGameAsked) and a
    // second press ends it.
    void EndGame();
    // The answers to End Game's question: end the game now (a second press, Enter), or play
    // on (Escape, a click anywhere else). Each does nothing when nothing was asked.
    void ConfirmEndGame();
    void CancelEndGame();
    // The record mark's moment is over.
    void EndRecordMark();
    // The player whose column the live sheet shows: the one whose record is marked, else the
    // player whose sheet is looked at, else the current player.
    int SheetPlayer() const;
    // Looks at another player's sheet in the classic game (0: back to the current player's).
    // The current player's sheet comes back by itself when play needs it: a person's throw,
    // their dice at rest, their pointing at the sheet, and the turn passing to a person.
    void ViewSheet(int Player);
    // No player has a free row left: the game was played to its end.
    bool SheetFull() const;
    // Back from the results to the menus.
    void DismissResults();
    // Leaves a running game without ending it (it has been kept to be continued): back to the
    // menus, nothing pending, the game no longer open.
    void PutAside();
    // The clock stood still (the game was paused): the next tick counts from itself, and the
    // steps pending wait their whole moment again.
    void ClockPaused() { FLastTick = 0; }
    // Ends the game: any pending computer step stopped, results shown.
    void ShowResults();
    // Points the highlight at a row of the sheet (0: none), as the pointer moves over it; only
    // while a person's dice may be recorded or looked at, else it stays at none.
    void PointAtRow(int Row);
    static TVector3 HoldPosition(int i);
    // The game's half of the frame tick, at the millisecond count Now: the dice world runs
    // the steps the time since the last tick holds (one step on the very first tick; the
    // difference is unsigned 32-bit, so a wrap of the counter still gives the elapsed
    // time), then DiceAtRest := none moving, and EvaluateDice if at rest; then the pending
    // steps whose moment has come are taken. The dice do not move while the results show.
    // Returns whether any die moves.
    bool Tick(uint32_t Now);
    // The moment on the game's clock when the earliest pending step is due; false when no
    // step waits. (Before the first tick a pending step's moment is not set yet: the next
    // tick sets it.)
    bool NextDue(uint32_t& Due) const;

    // Undo: the last hold, put back, roll again or record of the person whose turn it is or
    // just was, while no throw and no computer's move came after it. The game is rebuilt
    // from its start without that move, so a record taken back gives the same dice at rest.
    bool UndoAllowed() const;
    bool Undo();
    // The hint or an undo was used: marks the game as helped (HelpTaken the first time).
    void TakeHelp();
    // Plays one kept move as the game's list holds it, whoever's seat it is: the dice are
    // settled first, and the move must be the one the rules allow now for that player and
    // throw. False, with the reason in Why, when it is not; the game is then unchanged.
    bool PlayKept(const TPlayedMove& Move, std::string* Why);
    // Whether the game's computer seats take their own steps (a game played at this machine),
    // or their moves come in from outside like everyone else's, through PlayKept: a replay's
    // record, a shared game's session. The driver the game is played through sets it.
    void MovesFromOutside(bool Outside) { FMovesFromOutside = Outside; }
    // Does what Play does to the game without raising events: moves caught up with at once.
    void Quietly(const std::function<void()>& Play);
    // Runs dice still moving to rest at once, step by step as the frame tick runs them, and
    // scores them (no drop sound).
    void SettleNow();
    // Starts the game of Setup afresh from the generator state Seed and plays Moves on it,
    // raising no events; false with the reason (and the move's number) in Why.
    bool Rebuild(const TGameSetup& Setup, uint64_t Seed, const std::vector<TPlayedMove>& Moves, std::string* Why);
    // Rebuild, then the dice run to rest (SettleNow), on the clock the game stood at: the
    // game stands as it stood after those moves, its next tick counting on from the last.
    bool RebuildSettled(const TGameSetup& Setup, uint64_t Seed, const std::vector<TPlayedMove>& Moves, std::string* Why);
    // The most steps the dice world runs in one tick (a clock that runs faster for tests
    // steps it as much faster).
    void SetDiceStepLimit(int MaxSteps) { FDiceSet.MaxSteps = MaxSteps; }
    // Stops every die where it is: a throw that would not come to rest is given up.
    void GiveUpThrow();
    // Sets out the loose dice that wait for the throw afresh from the generator state
    // ThrowSeed, so the next throw is that seed's (a game shared across machines seeds every
    // throw from all its copies' contributions). False, changing nothing, unless dice wait.
    bool SeedThrow(uint64_t ThrowSeed);
    // The current computer player's next decision as the moves that carry it out (the throw of
    // waiting dice; holds and put backs, Roll Again and the throw; or the record), without
    // acting; empty when there is nothing to decide.
    std::vector<TMove> ComputerMoves() const;

    // The computer player's pending step, taken now (Tick takes it when it is due).
    void TakeComputerStep();
    // Puts exactly the dice of Holds ([1..DiceCount]) on the wall, then re-rolls and throws the
    // others, under a person's rules; holds the rules refuse leave the dice alone and the
    // computer records instead.
    void HoldAndThrow(const std::array<bool, DiceCount + 1>& Holds);
    // What the computer sees of the dice at rest now.
    TDecisionInput DecisionInput() const;
    // The throw of the turn the dice at rest come from: 1, 2 or 3.
    int ThrowNumber() const { return FThirdThrowTaken ? 3 : FRerolled ? 2 : 1; }
    // The rows the current player may still record in, as the solver counts them.
    TRowMask FreeRows() const;
    // The dice at rest as the solver sees them, for the current player; false while there
    // is nothing to decide (dice moving or waiting, the game over, a die not lying flat).
    bool SolverPosition(TPosition& P) const;
    // The exact best action for the dice at rest; false when SolverPosition is.
    bool BestMove(TAdvice& A) const;

private:
    friend struct TSavedGameWalk; // the saved game's bytes are every field of the state
    friend struct TGameEdit;      // the tests' positions that no short play leads to

    TRandom& FRng;
    TDiceSet FDiceSet;
    uint32_t FLastTick = 0;
    bool FDiceAtRest = false;
    TScoreCard FScoreCard;
    std::array<int, 13> FCandidateScores{};
    bool FProfessionalGame = false;
    int FPlayerCount = 1;
    int FCurrentPlayer = 1;
    std::array<bool, MaxSeats + 1> FIsComputer{};
    std::array<bool, MaxSeats + 1> FIsExpert{};
    std::array<bool, MaxSeats + 1> FPersonElsewhere{};
    std::array<std::string, MaxSeats + 1> FPlayerName;
    std::array<bool, MaxSeats + 1> FThirdThrowLeft{};
    bool FRerolled = false, FThirdThrowTaken = false, FAwaitingThrow = false, FEvaluated = false;
    int FHeldCount = 0;
    int FHoverRow = 0;
    TGamePhase FPhase = TGamePhase::Idle;
    TPendingStep FComputerStep;
    TRecordMark FRecordMark;
    TPendingStep FMarkStep;
    bool FEndGameAsked = false;
    std::function<void(const TDecision&)> FOnDecision;
    std::vector<TScoreEntry> FRecorded;
    TGameSetup FStartSetup;
    uint64_t FSeed = 0;
    std::vector<TPlayedMove> FMoveLog;
    bool FReplayable = true;
    bool FHelped = false;
    bool FGameOpen = false;
    int FViewedSheet = 0;

    // Every public verb and tick runs inside one: the events it raised are delivered when
    // the outermost one ends.
    class TStep {
    public:
        explicit TStep(TGame& Game) : G(Game) { ++G.FDepth; }
        ~TStep();
        TStep(const TStep&) = delete;
        TStep& operator=(const TStep&) = delete;
    private:
        TGame& G;
    };
    void Raise(TGameEvent Event)
    {
        if (!FQuiet)
            FEvents.push_back(Event);
    }
    // Keeps a move of the current player in the list (not while the list is being replayed).
    void Keep(TMoveKind Kind, int Arg = 0);
    bool FQuiet = false; // rebuilding, catching up: no events, no computer steps
    bool FMovesFromOutside = false;
    void Deliver();
    void Schedule(TPendingStep& Step, int Kind, int Delay);
    int FDepth = 0;
    bool FDelivering = false;
    std::vector<TGameEvent> FEvents;
    std::vector<std::pair<int, TListener>> FListeners;
    int FNextListener = 1;
    // A player's verb while End Game's question is open answers it with "play on" and does
    // nothing more: returns true then.
    bool AnswerPlayOn();
    // The rules of holding, for people and computers alike: dice may be held or put back
    // while they rest after a throw that may be followed by another, and thrown again
    // with one to four of them held.
    bool HoldAllowed() const;
    // The professional Bonus rule: a Bonus below the minimum only into the last free row.
    bool BonusRefusedIn(int Row) const;
    void ToggleHeld(int i);
    // Sets out the loose dice for the next throw of the turn (Roll Again's work).
    void ReRoll();
    // The computer's pending step (ComputerStep's Kind) carried out, and its record.
    void ComputerMove();
    void ComputerRecord(int Row);
    void ScheduleComputer(int Kind, int Delay);
    void Decide();
    // The decision Decide carries out; false while there is nothing to decide.
    bool MakeDecision(TDecision& D) const;
    // Whether the computer's holds may be played: else it records its fallback row.
    bool HoldsPlayable(const std::array<bool, DiceCount + 1>& Holds) const;
    // An expert's decision: filled in D, true when the solver could decide.
    bool DecideExpert(TDecision& D) const;
};
