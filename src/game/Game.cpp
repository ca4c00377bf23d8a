#include "game/Game.h"

#include "dice/World.h"
#include "game/GameCheck.h"

#include <algorithm>
#include <string>
#include <utility>

TGame::TGame(TRandom& Rng) : FRng(Rng)
{
    FThirdThrowLeft.fill(true);
}

TGame::TStep::~TStep()
{
    if (--G.FDepth == 0)
        G.Deliver();
}

void TGame::Deliver()
{
    // A listener may act on the game: what it raises is delivered by this same loop, after
    // what was already waiting.
    if (FDelivering)
        return;
    FDelivering = true;
    for (size_t i = 0; i < FEvents.size(); ++i) {
        const TGameEvent Event = FEvents[i];
        const auto Listeners = FListeners; // a listener may come or go meanwhile
        for (const auto& [Handle, Listener] : Listeners)
            Listener(Event);
    }
    FEvents.clear();
    FDelivering = false;
}

int TGame::Listen(TListener Listener)
{
    FListeners.emplace_back(FNextListener, std::move(Listener));
    return FNextListener++;
}

void TGame::Unlisten(int Handle)
{
    std::erase_if(FListeners, [Handle](const auto& L) { return L.first == Handle; });
}

void TGame::Schedule(TPendingStep& Step, int Kind, int Delay)
{
    // Counted from the last tick; before the first, from the first (Tick sets Due then).
    Step = {true, Delay, Kind, 0};
    Step.Due = FLastTick + static_cast<uint32_t>(Delay);
}

void TGame::StartGame(const TGameSetup& Setup)
{
    TStep Step(*this);
    FStartSetup = Setup;
    FSeed = FRng.State;
    FMoveLog.clear();
    FReplayable = true;
    FHelped = false;
    FProfessionalGame = Setup.Professional;
    FPlayerCount = FProfessionalGame ? 2 : std::clamp(Setup.PlayerCount, 1, MaxSeats);
    FCurrentPlayer = 1;
    FIsComputer = Setup.Computer;
    for (int k = 0; k <= MaxSeats; ++k)
        FPlayerName[k] = CleanName(Setup.Names[k]); // names are text, whoever typed them
    FIsComputer[0] = false;
    FPersonElsewhere.fill(false);
    for (int k = 0; k <= MaxSeats; ++k)
        FIsExpert[k] = FIsComputer[k] && Setup.Expert[k];
    FScoreCard.Reset();
    FRecorded.clear();
    FThirdThrowLeft.fill(true);
    // A step left pending by an earlier game must not act on this one.
    FComputerStep = {};
    FRecordMark = {};
    FMarkStep = {};
    FViewedSheet = 0;
    FEndGameAsked = false;
    FHoverRow = 0;
    FPhase = TGamePhase::Playing;
    NewTurn();
    if (FIsComputer[1])
        ScheduleComputer(ComputerStepThrow, ComputerThrowDelay);
    FGameOpen = true;
    Raise({TGameEventKind::GameStarted, FCurrentPlayer});
}

void TGame::StartFromSeed(const TGameSetup& Setup, uint64_t FromSeed)
{
    FRng.State = FromSeed;
    StartGame(Setup);
}

void TGame::SetSeatPlayer(int Seat, bool Computer, bool Expert)
{
    if (Seat < 1 || Seat > MaxSeats)
        return;
    FIsComputer[Seat] = Computer;
    FIsExpert[Seat] = Expert;
}

void TGame::SetPersonElsewhere(int Seat, bool Elsewhere)
{
    if (Seat >= 1 && Seat <= MaxSeats)
        FPersonElsewhere[Seat] = Elsewhere;
}

bool TGame::LayDice(const TDiceLie& Lie)
{
    TStep Step(*this);
    if (!FDiceSet.Filled())
        return false;
    for (int i = 1; i <= DiceCount; ++i) {
        TDice& Die = FDiceSet[i];
        Die.Position = Lie[i].Position;
        Die.Corners = Lie[i].Corners;
        Die.Held = Lie[i].Held;
        Die.Moving = false;
    }
    FEvaluated = false;
    EvaluateDice();
    return true;
}

void TGame::NewTurn()
{
    TStep Step(*this);
    SetOutAllDice(FDiceSet, FRng);
    FHeldCount = 0;
    FAwaitingThrow = true;
    FRerolled = false;
    FThirdThrowTaken = false;
    FEvaluated = false;
    FDiceAtRest = false;
    // Dice waiting for the throw score nothing yet: no candidate shows until the pointer
    // moves over the sheet after the throw.
    FHoverRow = 0;
}

void TGame::ReRoll()
{
    TStep Step(*this);
    Keep(TMoveKind::RollAgain);
    SetOutLooseDice(FDiceSet, FRng);
    FAwaitingThrow = true;
    // A second re-roll in the turn is the player's one third throw of the game.
    if (FRerolled) {
        FThirdThrowLeft[FCurrentPlayer] = false;
        FThirdThrowTaken = true;
    }
    FRerolled = true;
    FDiceAtRest = false;
    FEvaluated = false;
    FHoverRow = 0;
}

void TGame::NextPlayer()
{
    TStep Step(*this);
    const bool GoesOn = FCurrentPlayer != FPlayerCount || AnyRowFree();
    FCurrentPlayer = FCurrentPlayer % FPlayerCount + 1;
    if (!GoesOn) {
        ShowResults();
        return;
    }
    NewTurn();
    if (!FIsComputer[FCurrentPlayer])
        FViewedSheet = 0;
    if (FIsComputer[FCurrentPlayer])
        ScheduleComputer(ComputerStepThrow, ComputerThrowDelay);
    Raise({TGameEventKind::TurnPassed, FCurrentPlayer});
}

void TGame::Throw()
{
    TStep Step(*this);
    if (!FDiceSet.Filled())
        return;
    // A person's throw in the classic game turns the sheet to their own column at once; a
    // computer's throw leaves the last record its moment.
    if (!FIsComputer[FCurrentPlayer] && !FProfessionalGame) {
        EndRecordMark();
        FViewedSheet = 0;
    }
    Keep(TMoveKind::Throw);
    FDiceSet.Throw();
    FAwaitingThrow = false;
    FEvaluated = false;
    // The launched dice move from now on; until the next frame says otherwise they are
    // not at rest, so a quick second click cannot hold a die in flight.
    FDiceAtRest = false;
    Raise({TGameEventKind::DiceThrown, FCurrentPlayer});
}

void TGame::EvaluateDice()
{
    TStep Step(*this);
    if (FEvaluated || !FDiceSet.Filled())
        return;
    std::array<int, DiceCount> Faces{};
    for (int i = 1; i <= DiceCount; ++i)
        Faces[i - 1] = FDiceSet[i].TopFace();
    FCandidateScores = ScoreDice(Faces, FRerolled, FThirdThrowTaken);
    FEvaluated = true;
    // Set-out dice waiting for the throw are scored too, but only thrown dice are looked at:
    // a computer looks at them for a moment before it decides.
    if (FAwaitingThrow)
        return;
    if (FIsComputer[FCurrentPlayer])
        ScheduleComputer(ComputerStepDecide, ComputerLookDelay);
    else {
        FComputerStep.Pending = false;
        FViewedSheet = 0; // the dice are to be recorded on the person's own sheet
    }
    Raise({TGameEventKind::DiceAtRest, FCurrentPlayer});
}

bool TGame::IsRowFree(int Row) const
{
    if (Row < 1 || Row > ScoringRows)
        return false;
    if (FProfessionalGame)
        return FScoreCard.Cell[Row][1] == EmptyScore && FScoreCard.Cell[Row][2] == EmptyScore;
    return FScoreCard.Cell[Row][FCurrentPlayer] == EmptyScore;
}

void TGame::RecordScore(int Row)
{
    TStep Step(*this);
    if (Row < 1 || Row > ScoringRows)
        return;
    Keep(TMoveKind::Record, Row);
    FScoreCard.Cell[Row][FCurrentPlayer] = FCandidateScores[Row];
    FScoreCard.Cell[Total][FCurrentPlayer] += FCandidateScores[Row];
    FRecorded.push_back({FCurrentPlayer, Row, FCandidateScores[Row], ThrowNumber()});
    FRecordMark = {FCurrentPlayer, Row};
    Schedule(FMarkStep, int(FRecorded.size()), RecordMarkDelay); // each record's moment is its own
    const TScoreEntry& e = FRecorded.back();
    Raise({TGameEventKind::ScoreRecorded, e.Player, e.Row, e.Score, e.Throw});
}

bool TGame::AnyRowFree() const
{
    for (int Row = 1; Row <= ScoringRows; ++Row)
        if (IsRowFree(Row))
            return true;
    return false;
}

bool TGame::HumanMayAct() const
{
    return Playing() && FDiceSet.Filled() && !FIsComputer[FCurrentPlayer];
}

bool TGame::AnswerPlayOn()
{
    if (!FEndGameAsked)
        return false;
    CancelEndGame();
    return true;
}

bool TGame::ThrowDice()
{
    TStep Step(*this);
    if (AnswerPlayOn() || !HumanMayAct() || !FAwaitingThrow)
        return false;
    Throw();
    return true;
}

bool TGame::HoldAllowed() const
{
    return !FAwaitingThrow && FDiceAtRest && (FThirdThrowLeft[FCurrentPlayer] || !FRerolled);
}

bool TGame::RollAgainEnabled() const
{
    // Neither none nor all five dice can be thrown again.
    return HoldsAllowed() && FHeldCount >= 1 && FHeldCount <= 4;
}

bool TGame::HintEnabled() const { return HumanMayAct(); }

bool TGame::HoldsAllowed() const { return HumanMayAct() && HoldAllowed(); }

bool TGame::HoldDie(int i)
{
    TStep Step(*this);
    if (AnswerPlayOn() || i < 1 || i > DiceCount || !HoldsAllowed())
        return false;
    ToggleHeld(i);
    return true;
}

bool TGame::MayRecord() const
{
    // Only the dice on the screen, at rest and scored, can be recorded.
    return HumanMayAct() && !FAwaitingThrow && FDiceAtRest && FEvaluated;
}

bool TGame::RecordRow(int Row)
{
    TStep Step(*this);
    if (AnswerPlayOn() || !MayRecord() || !IsRowFree(Row))
        return false;
    if (BonusRefusedIn(Row)) {
        Raise({TGameEventKind::BonusRefused, FCurrentPlayer});
        return false;
    }
    RecordScore(Row);
    NextPlayer();
    return true;
}

bool TGame::SheetFull() const
{
    for (int Row = 1; Row <= ScoringRows; ++Row) {
        // One shared column in the professional game: a row is taken once either player has it.
        if (FProfessionalGame && FScoreCard.Cell[Row][1] == EmptyScore && FScoreCard.Cell[Row][2] == EmptyScore)
            return false;
        for (int p = 1; !FProfessionalGame && p <= FPlayerCount; ++p)
            if (FScoreCard.Cell[Row][p] == EmptyScore)
                return false;
    }
    return true;
}

bool TGame::BonusRefusedIn(int Row) const
{
    if (!FProfessionalGame || Row != Bonus || FCandidateScores[Bonus] >= ProfessionalBonusMinimum)
        return false;
    for (int Other = 1; Other <= ScoringRows; ++Other)
        if (Other != Bonus && IsRowFree(Other))
            return true;
    return false;
}

void TGame::ToggleHeld(int i)
{
    Keep(TMoveKind::Hold, i);
    TDice& Die = FDiceSet[i];
    if (Die.Held) {
        // Back where it lay, or, when a die of a later throw lies there now, to the nearest
        // place where it touches none: it comes back at rest and knocks nothing.
        Die.SetPosition(FreePlaceNear(FDiceSet, i, Die.PreviousPosition));
        --FHeldCount;
        Die.Held = false;
    } else {
        Die.SetPosition(HoldPosition(i));
        ++FHeldCount;
        Die.Held = true;
    }
}

void TGame::PutAside()
{
    TStep Step(*this);
    FPhase = TGamePhase::Idle;
    FComputerStep.Pending = false;
    FEndGameAsked = false;
    FGameOpen = false;
}

void TGame::DismissResults()
{
    TStep Step(*this);
    FPhase = TGamePhase::Idle;
    FComputerStep.Pending = false;
}

bool TGame::RollAgain()
{
    // Once per re-roll: while the set-out dice wait for the throw, another press does
    // nothing (it would spend the third throw on dice never thrown).
    TStep Step(*this);
    if (AnswerPlayOn() || !RollAgainEnabled())
        return false;
    ReRoll();
    return true;
}

void TGame::EndGame()
{
    TStep Step(*this);
    if (!Playing())
        return;
    if (FEndGameAsked)
        ConfirmEndGame();
    else
        FEndGameAsked = true;
}

void TGame::ConfirmEndGame()
{
    TStep Step(*this);
    if (FEndGameAsked && Playing())
        ShowResults();
}

void TGame::CancelEndGame() { FEndGameAsked = false; }

void TGame::EndRecordMark()
{
    FRecordMark = {};
    FMarkStep.Pending = false;
}

int TGame::SheetPlayer() const
{
    if (FRecordMark.Player != 0)
        return FRecordMark.Player;
    return FViewedSheet != 0 ? FViewedSheet : FCurrentPlayer;
}

void TGame::ViewSheet(int Player)
{
    const bool Other = !FProfessionalGame && Playing() && Player >= 1 && Player <= FPlayerCount && Player != FCurrentPlayer;
    FViewedSheet = Other ? Player : 0;
    // Asking for a sheet ends the moment of the record shown, so the sheet asked for shows.
    if (Other)
        EndRecordMark();
}

void TGame::ShowResults()
{
    TStep Step(*this);
    FEndGameAsked = false;
    EndRecordMark();
    // The game is over: a computer step still pending must not throw, record or pass.
    FComputerStep.Pending = false;
    FPhase = TGamePhase::Results;
    FHoverRow = 0;
    // A game ends once, however often the results are shown again.
    if (FGameOpen) {
        if (!SheetFull())
            Keep(TMoveKind::ConfirmEnd);
        FGameOpen = false;
        TGameEvent Ended{TGameEventKind::GameEnded, FCurrentPlayer};
        Ended.Finished = SheetFull();
        Raise(Ended);
    }
}

bool TGame::StepHoverRow(int Direction)
{
    TStep Step(*this);
    if (AnswerPlayOn() || !MayRecord() || Direction == 0)
        return false;
    const int step = Direction > 0 ? 1 : -1;
    for (int Row = FHoverRow == 0 ? (step > 0 ? 1 : ScoringRows) : FHoverRow + step; Row >= 1 && Row <= ScoringRows;
         Row += step)
        if (IsRowFree(Row)) {
            FHoverRow = Row;
            return true;
        }
    return false;
}

void TGame::PointAtRow(int Row)
{
    // A computer's dice, and dice waiting for the throw, offer no row.
    FHoverRow = FAwaitingThrow || FIsComputer[FCurrentPlayer] || Row < 1 || Row > ScoringRows ? 0 : Row;
    if (FHoverRow != 0)
        FViewedSheet = 0; // the person means to record: their own sheet
}

TVector3 TGame::HoldPosition(int i)
{
    // In a row on top of the low-Z wall: X = -320 + 60 i, Y = -210, Z = -320.
    return MakeVector(BoxMinX - WallThickness / 2.0 + 4.0 * DieHalfSize * i, FloorY + WallHeight + DieHalfSize,
        BoxMinZ - WallThickness / 2.0);
}

namespace {

// Whether the millisecond count Now has reached Due (on a counter that wraps).
bool Reached(uint32_t Now, uint32_t Due) { return static_cast<int32_t>(Now - Due) >= 0; }

} // namespace

bool TGame::Tick(uint32_t Now)
{
    TStep Step(*this);
    // No dice before the first game, and none stepped while the results are shown.
    if (ResultsShown() || !FDiceSet.Filled())
        return false;
    // Steps set before the clock was known count their moment from now.
    if (FLastTick == 0) {
        for (TPendingStep* S : {&FComputerStep, &FMarkStep})
            if (S->Pending)
                S->Due = Now + static_cast<uint32_t>(S->Delay);
    }
    // Unsigned difference: a wrap of the tick counter still gives the elapsed time.
    const uint32_t Elapsed = FLastTick != 0 ? static_cast<uint32_t>(Now - FLastTick) : StepMicroseconds / 1000;
    FLastTick = Now;
    FDiceSet.Advance(int64_t{Elapsed} * 1000);
    for (int n = FDiceSet.TakeDrops(); n > 0; --n)
        Raise({TGameEventKind::DieDropped, FCurrentPlayer});
    const bool Moving = FDiceSet.AnyMoving();
    FDiceAtRest = !Moving;
    // The candidate scores describe the dice on the screen: a die that moves after they
    // were worked out drops them, and they are worked out again once all rest.
    if (Moving)
        FEvaluated = false;
    else
        EvaluateDice();
    // Then the steps whose moment has come: the mark's end first, so a computer's pass
    // that comes with it finds the sheet as the next turn shows it.
    if (FMarkStep.Pending && Reached(Now, FMarkStep.Due))
        EndRecordMark();
    if (FComputerStep.Pending && Reached(Now, FComputerStep.Due))
        TakeComputerStep();
    return Moving;
}

bool TGame::NextDue(uint32_t& Due) const
{
    bool Any = false;
    for (const TPendingStep* S : {&FComputerStep, &FMarkStep})
        if (S->Pending && (!Any || static_cast<int32_t>(S->Due - Due) < 0)) {
            Due = S->Due;
            Any = true;
        }
    return Any;
}

// The game's computer players: their pending steps, taken by the tick when due, and their
// decisions (the fixed rules, or the solver's for an expert), carried out under a person's rules.

void TGame::ScheduleComputer(int Kind, int Delay)
{
    // A game being rebuilt from its moves has its computers' moves in the list.
    if (!FQuiet && !FMovesFromOutside)
        Schedule(FComputerStep, Kind, Delay);
}

void TGame::TakeComputerStep()
{
    TStep Step(*this);
    // While End Game's question is open the step waits for the answer: it comes round again.
    if (FEndGameAsked && !ResultsShown()) {
        ScheduleComputer(FComputerStep.Kind, FComputerStep.Delay);
        return;
    }
    FComputerStep.Pending = false;
    if (Playing() && FIsComputer[FCurrentPlayer])
        ComputerMove();
}

void TGame::ComputerMove()
{
    TStep Step(*this);
    switch (FComputerStep.Kind) {
    case ComputerStepPass:
        FComputerStep.Kind = ComputerStepDecide;
        NextPlayer();
        break;
    case ComputerStepThrow:
        FComputerStep.Kind = ComputerStepDecide;
        Throw();
        break;
    default:
        Decide();
        break;
    }
}

TDecisionInput TGame::DecisionInput() const
{
    TDecisionInput In;
    for (int i = 1; i <= DiceCount; ++i)
        In.Dice[i] = FDiceSet[i].TopFace();
    In.Cand = FCandidateScores;
    for (int Row = 1; Row <= ScoringRows; ++Row)
        In.Free[Row] = IsRowFree(Row);
    In.Professional = FProfessionalGame;
    In.Rerolled = FRerolled;
    In.ThirdThrowLeft = FThirdThrowLeft[FCurrentPlayer];
    return In;
}

bool TGame::MakeDecision(TDecision& D) const
{
    // Only dice at rest and scored are looked at.
    if (!FEvaluated || FAwaitingThrow)
        return false;
    const TDecisionInput In = DecisionInput();
    D = {};
    D.Player = FCurrentPlayer;
    D.Throw = ThrowNumber();
    D.ThirdLeft = In.ThirdThrowLeft;
    D.Professional = FProfessionalGame;
    D.Dice = In.Dice;
    for (int i = 1; i <= DiceCount; ++i)
        D.HeldBefore[i] = FDiceSet[i].Held;
    D.Free = In.Free;
    D.Cand = In.Cand;
    if (!FIsExpert[FCurrentPlayer] || !DecideExpert(D)) {
        D.Choice = DecideMove(In);
        D.HeldAfter = D.Choice.Action == TAction::Hold ? PlanHolds(D.Choice.Plan, In, D.HeldBefore) : D.HeldBefore;
    }
    return true;
}

void TGame::Decide()
{
    TStep Step(*this);
    TDecision D;
    if (!MakeDecision(D))
        return;
    if (FOnDecision)
        FOnDecision(D);
    if (D.Choice.Action == TAction::Record)
        ComputerRecord(D.Choice.Row);
    else
        HoldAndThrow(D.HeldAfter);
}

std::vector<TMove> TGame::ComputerMoves() const
{
    if (Playing() && FAwaitingThrow && FDiceSet.Filled())
        return {{TMoveKind::Throw}};
    TDecision D;
    if (!Playing() || !MakeDecision(D))
        return {};
    if (D.Choice.Action == TAction::Hold && HoldsPlayable(D.HeldAfter)) {
        std::vector<TMove> Moves;
        for (int i = 1; i <= DiceCount; ++i)
            if (D.HeldAfter[i] != FDiceSet[i].Held)
                Moves.push_back({TMoveKind::Hold, i});
        Moves.push_back({TMoveKind::RollAgain});
        Moves.push_back({TMoveKind::Throw});
        return Moves;
    }
    int Row = D.Choice.Row;
    if (D.Choice.Action == TAction::Hold) {
        const TDecisionInput In = DecisionInput();
        Row = FallbackRow(In, FindFeatures(In).EndPhase);
    }
    return {{TMoveKind::Record, Row}};
}

void TGame::ComputerRecord(int Row)
{
    TStep Step(*this);
    // The strategy only names free rows; a row already taken is never overwritten.
    if (IsRowFree(Row))
        RecordScore(Row);
    if (FProfessionalGame)
        NextPlayer();
    else
        ScheduleComputer(ComputerStepPass, ComputerPassDelay);
}

// A computer's holds follow a person's rules. Holds the rules refuse (none or all five
// dice, or no throw left) leave the dice as they are, and the computer records instead.
void TGame::HoldAndThrow(const std::array<bool, DiceCount + 1>& Holds)
{
    TStep Step(*this);
    if (!HoldsPlayable(Holds)) {
        const TDecisionInput In = DecisionInput();
        ComputerRecord(FallbackRow(In, FindFeatures(In).EndPhase));
        return;
    }
    for (int i = 1; i <= DiceCount; ++i)
        if (Holds[i] != FDiceSet[i].Held)
            ToggleHeld(i);
    ReRoll();
    Throw();
}

bool TGame::HoldsPlayable(const std::array<bool, DiceCount + 1>& Holds) const
{
    const auto Count = std::count(Holds.begin() + 1, Holds.end(), true);
    return HoldAllowed() && Count >= 1 && Count <= 4;
}

// A game as its list of moves: keeping each move as it is made, playing a kept move again,
// rebuilding a game from its start, and undo, which is a rebuild without the last move.

void TGame::Keep(TMoveKind Kind, int Arg)
{
    FMoveLog.push_back({FCurrentPlayer, ThrowNumber(), {Kind, Arg}});
    Raise({TGameEventKind::MoveKept, FCurrentPlayer});
}

void TGame::SettleNow()
{
    if (!FDiceSet.Filled())
        return;
    // One step a call, so the escape guard looks after every step, as in the frame tick.
    for (int64_t k = 0; k <= MaxThrowSteps && FDiceSet.AnyMoving(); ++k)
        FDiceSet.Advance(StepMicroseconds);
    FDiceSet.TakeDrops();
    FDiceAtRest = !FDiceSet.AnyMoving();
    if (FDiceAtRest)
        EvaluateDice();
}

bool TGame::PlayKept(const TPlayedMove& Played, std::string* Why)
{
    TStep Step(*this);
    auto Refuse = [Why](const char* Reason) {
        if (Why)
            *Why = Reason;
        return false;
    };
    if (!Playing() || !FDiceSet.Filled())
        return Refuse("the game is over");
    const TMove& Move = Played.Move;
    // A game may be ended at any moment, between a computer's record and its pass too.
    if (Move.Kind == TMoveKind::ConfirmEnd) {
        ShowResults();
        return true;
    }
    if (Played.Player != FCurrentPlayer)
        return Refuse("it is not that player's turn");
    SettleNow();
    if (Played.Throw != ThrowNumber())
        return Refuse("the throw is not the one the game is at");
    switch (Move.Kind) {
    case TMoveKind::Throw:
        if (!FAwaitingThrow)
            return Refuse("no dice wait for a throw");
        Throw();
        return true;
    case TMoveKind::Hold:
        if (Move.Arg < 1 || Move.Arg > DiceCount || !HoldAllowed())
            return Refuse("no die may be held now");
        ToggleHeld(Move.Arg);
        return true;
    case TMoveKind::RollAgain:
        if (!HoldAllowed() || FHeldCount < 1 || FHeldCount > 4)
            return Refuse("the dice may not be thrown again now");
        ReRoll();
        return true;
    case TMoveKind::Record:
        if (FAwaitingThrow || !FEvaluated || !IsRowFree(Move.Arg) || BonusRefusedIn(Move.Arg))
            return Refuse("that row cannot take the dice now");
        RecordScore(Move.Arg);
        NextPlayer();
        return true;
    default:
        return Refuse("not a move a game keeps");
    }
}

bool TGame::Rebuild(const TGameSetup& Setup, uint64_t FromSeed, const std::vector<TPlayedMove>& Moves, std::string* Why)
{
    TStep Step(*this);
    const bool WasQuiet = std::exchange(FQuiet, true);
    StartFromSeed(Setup, FromSeed);
    bool Ok = true;
    for (size_t k = 0; k < Moves.size() && Ok; ++k) {
        std::string Reason;
        Ok = PlayKept(Moves[k], &Reason);
        if (!Ok && Why)
            *Why = "move " + std::to_string(k + 1) + ": " + Reason;
    }
    // A rebuilt game shows no record's moment and has no step of its own pending.
    FRecordMark = {};
    FMarkStep = {};
    FQuiet = WasQuiet;
    return Ok;
}

void TGame::Quietly(const std::function<void()>& Play)
{
    TStep Step(*this);
    const bool WasQuiet = std::exchange(FQuiet, true);
    Play();
    FQuiet = WasQuiet;
}

bool TGame::RebuildSettled(const TGameSetup& Setup, uint64_t FromSeed, const std::vector<TPlayedMove>& Moves, std::string* Why)
{
    TStep Step(*this);
    const uint32_t Clock = FLastTick;
    const bool Ok = Rebuild(Setup, FromSeed, Moves, Why);
    SettleNow();
    FLastTick = Clock;
    return Ok;
}

void TGame::GiveUpThrow()
{
    for (int i = 1; i <= DiceCount; ++i)
        FDiceSet[i].Moving = false;
}

bool TGame::UndoAllowed() const
{
    if (!Playing() || !FReplayable || FEndGameAsked || FMoveLog.empty())
        return false;
    // Only a person's own last move, and only while nothing came after it: the next throw
    // or any computer's move makes it final.
    const TPlayedMove& Last = FMoveLog.back();
    if (FIsComputer[Last.Player])
        return false;
    return Last.Move.Kind == TMoveKind::Hold || Last.Move.Kind == TMoveKind::RollAgain
        || Last.Move.Kind == TMoveKind::Record;
}

bool TGame::Undo()
{
    TStep Step(*this);
    if (!UndoAllowed())
        return false;
    std::vector<TPlayedMove> Moves = FMoveLog;
    Moves.pop_back();
    const bool WasHelped = FHelped;
    if (!RebuildSettled(FStartSetup, FSeed, Moves, nullptr))
        return false; // the list was played once already: it plays again
    FHelped = WasHelped;
    TakeHelp();
    Raise({TGameEventKind::MovesUndone, FCurrentPlayer});
    return true;
}

void TGame::TakeHelp()
{
    TStep Step(*this);
    if (FHelped || !Playing())
        return;
    FHelped = true;
    Raise({TGameEventKind::HelpTaken, FCurrentPlayer});
}

bool TGame::SeedThrow(uint64_t ThrowSeed)
{
    if (!Playing() || !FAwaitingThrow || !FDiceSet.Filled())
        return false;
    TRandom ThrowRng = TRandom::FromSeed(ThrowSeed);
    SetOutLooseDice(FDiceSet, ThrowRng);
    return true;
}

// The game's side of the solver: the position the current player faces, the best move
// for it (the hint), and the expert computer player's decisions.

TRowMask TGame::FreeRows() const
{
    TRowMask Free = 0;
    for (int Row = 1; Row <= ScoringRows; ++Row)
        if (IsRowFree(Row))
            Free |= RowBit(Row);
    return Free;
}

bool TGame::SolverPosition(TPosition& P) const
{
    if (!Playing() || FAwaitingThrow || !FEvaluated || !FDiceAtRest)
        return false;
    P = TPosition{};
    P.Professional = FProfessionalGame;
    P.Free = FreeRows();
    if (P.Free == 0)
        return false;
    P.ThirdLeft = FThirdThrowLeft[FCurrentPlayer];
    P.OtherThirdLeft = FProfessionalGame ? FThirdThrowLeft[3 - FCurrentPlayer] : false;
    P.Throw = ThrowNumber();
    for (int i = 1; i <= DiceCount; ++i) {
        const int Face = FDiceSet[i].TopFace();
        // A die that came to rest on an edge (a throw given up) shows no face.
        if (Face < 1 || Face > 6)
            return false;
        P.Dice[i - 1] = Face;
        P.Held[i - 1] = FDiceSet[i].Held;
    }
    return true;
}

bool TGame::BestMove(TAdvice& A) const
{
    TPosition P;
    if (!SolverPosition(P))
        return false;
    A = SharedSolver().Advise(P);
    return true;
}

bool TGame::DecideExpert(TDecision& D) const
{
    TAdvice A;
    if (!BestMove(A))
        return false;
    D.Expert = true;
    if (A.Record) {
        D.Choice = {TAction::Record, A.Row, 0};
        D.HeldAfter = D.HeldBefore;
    } else {
        D.Choice = {TAction::Hold, 0, 0};
        for (int i = 1; i <= DiceCount; ++i)
            D.HeldAfter[i] = A.Hold[i - 1];
    }
    return true;
}
