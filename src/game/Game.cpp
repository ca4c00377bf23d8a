#include "game/Game.h"

#include "dice/World.h"
#include "game/GameCheck.h"

#include <algorithm>
#include <utility>

TGame::TGame(TRandom& Rng) : Rng(Rng)
{
    ThirdThrowLeft.fill(true);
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
    Step.Due = LastTick + static_cast<uint32_t>(Delay);
}

void TGame::StartGame(const TGameSetup& Setup)
{
    TStep Step(*this);
    StartSetup = Setup;
    Seed = Rng.State;
    MoveLog.clear();
    Replayable = true;
    Helped = false;
    ProfessionalGame = Setup.Professional;
    PlayerCount = ProfessionalGame ? 2 : std::clamp(Setup.PlayerCount, 1, 5);
    CurrentPlayer = 1;
    IsComputer = Setup.Computer;
    for (int k = 0; k <= 5; ++k)
        PlayerName[k] = CleanName(Setup.Names[k]); // names are text, whoever typed them
    IsComputer[0] = false;
    PersonElsewhere.fill(false);
    for (int k = 0; k <= 5; ++k)
        IsExpert[k] = IsComputer[k] && Setup.Expert[k];
    ScoreCard.Reset();
    Recorded.clear();
    ThirdThrowLeft.fill(true);
    // A step left pending by an earlier game must not act on this one.
    ComputerStep = {};
    RecordMark = {};
    MarkStep = {};
    ViewedSheet = 0;
    EndGameAsked = false;
    HoverRow = 0;
    Phase = TGamePhase::Playing;
    NewTurn();
    if (IsComputer[1])
        ScheduleComputer(ComputerStepThrow, ComputerThrowDelay);
    GameOpen = true;
    Raise({TGameEventKind::GameStarted, CurrentPlayer});
}

void TGame::NewTurn()
{
    TStep Step(*this);
    SetOutAllDice(DiceSet, Rng);
    HeldCount = 0;
    AwaitingThrow = true;
    Rerolled = false;
    ThirdThrowTaken = false;
    Evaluated = false;
    DiceAtRest = false;
    // Dice waiting for the throw score nothing yet: no candidate shows until the pointer
    // moves over the sheet after the throw.
    HoverRow = 0;
}

void TGame::ReRoll()
{
    TStep Step(*this);
    Keep(TMoveKind::RollAgain);
    SetOutLooseDice(DiceSet, Rng);
    AwaitingThrow = true;
    // A second re-roll in the turn is the player's one third throw of the game.
    if (Rerolled) {
        ThirdThrowLeft[CurrentPlayer] = false;
        ThirdThrowTaken = true;
    }
    Rerolled = true;
    DiceAtRest = false;
    Evaluated = false;
    HoverRow = 0;
}

void TGame::NextPlayer()
{
    TStep Step(*this);
    const bool GoesOn = CurrentPlayer != PlayerCount || AnyRowFree();
    CurrentPlayer = CurrentPlayer % PlayerCount + 1;
    if (!GoesOn) {
        ShowResults();
        return;
    }
    NewTurn();
    if (!IsComputer[CurrentPlayer])
        ViewedSheet = 0;
    if (IsComputer[CurrentPlayer])
        ScheduleComputer(ComputerStepThrow, ComputerThrowDelay);
    Raise({TGameEventKind::TurnPassed, CurrentPlayer});
}

void TGame::Throw()
{
    TStep Step(*this);
    if (!DiceSet.Filled())
        return;
    // A person's throw in the classic game turns the sheet to their own column at once; a
    // computer's throw leaves the last record its moment.
    if (!IsComputer[CurrentPlayer] && !ProfessionalGame) {
        EndRecordMark();
        ViewedSheet = 0;
    }
    Keep(TMoveKind::Throw);
    DiceSet.Throw();
    AwaitingThrow = false;
    Evaluated = false;
    // The launched dice move from now on; until the next frame says otherwise they are
    // not at rest, so a quick second click cannot hold a die in flight.
    DiceAtRest = false;
    Raise({TGameEventKind::DiceThrown, CurrentPlayer});
}

void TGame::EvaluateDice()
{
    TStep Step(*this);
    if (Evaluated || !DiceSet.Filled())
        return;
    std::array<int, 5> Faces{};
    for (int i = 1; i <= 5; ++i)
        Faces[i - 1] = DiceSet[i].TopFace();
    CandidateScores = ScoreDice(Faces, Rerolled, ThirdThrowTaken);
    Evaluated = true;
    // Set-out dice waiting for the throw are scored too, but only thrown dice are looked at:
    // a computer looks at them for a moment before it decides.
    if (AwaitingThrow)
        return;
    if (IsComputer[CurrentPlayer])
        ScheduleComputer(ComputerStepDecide, ComputerLookDelay);
    else {
        ComputerStep.Pending = false;
        ViewedSheet = 0; // the dice are to be recorded on the person's own sheet
    }
    Raise({TGameEventKind::DiceAtRest, CurrentPlayer});
}

bool TGame::IsRowFree(int Row) const
{
    if (Row < 1 || Row > ScoringRows)
        return false;
    if (ProfessionalGame)
        return ScoreCard.Cell[Row][1] == EmptyScore && ScoreCard.Cell[Row][2] == EmptyScore;
    return ScoreCard.Cell[Row][CurrentPlayer] == EmptyScore;
}

void TGame::RecordScore(int Row)
{
    TStep Step(*this);
    if (Row < 1 || Row > ScoringRows)
        return;
    Keep(TMoveKind::Record, Row);
    ScoreCard.Cell[Row][CurrentPlayer] = CandidateScores[Row];
    ScoreCard.Cell[Total][CurrentPlayer] += CandidateScores[Row];
    Recorded.push_back({CurrentPlayer, Row, CandidateScores[Row], ThrowNumber()});
    RecordMark = {CurrentPlayer, Row};
    Schedule(MarkStep, int(Recorded.size()), RecordMarkDelay); // each record's moment is its own
    const TScoreEntry& e = Recorded.back();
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
    return Playing() && DiceSet.Filled() && !IsComputer[CurrentPlayer];
}

bool TGame::AnswerPlayOn()
{
    if (!EndGameAsked)
        return false;
    CancelEndGame();
    return true;
}

bool TGame::ThrowDice()
{
    TStep Step(*this);
    if (AnswerPlayOn() || !HumanMayAct() || !AwaitingThrow)
        return false;
    Throw();
    return true;
}

bool TGame::HoldAllowed() const
{
    return !AwaitingThrow && DiceAtRest && (ThirdThrowLeft[CurrentPlayer] || !Rerolled);
}

bool TGame::RollAgainEnabled() const
{
    // Neither none nor all five dice can be thrown again.
    return HoldsAllowed() && HeldCount >= 1 && HeldCount <= 4;
}

bool TGame::HintEnabled() const { return HumanMayAct(); }

bool TGame::HoldsAllowed() const { return HumanMayAct() && HoldAllowed(); }

bool TGame::HoldDie(int i)
{
    TStep Step(*this);
    if (AnswerPlayOn() || i < 1 || i > 5 || !HoldsAllowed())
        return false;
    ToggleHeld(i);
    return true;
}

bool TGame::MayRecord() const
{
    // Only the dice on the screen, at rest and scored, can be recorded.
    return HumanMayAct() && !AwaitingThrow && DiceAtRest && Evaluated;
}

bool TGame::RecordRow(int Row)
{
    TStep Step(*this);
    if (AnswerPlayOn() || !MayRecord() || !IsRowFree(Row))
        return false;
    if (BonusRefusedIn(Row)) {
        Raise({TGameEventKind::BonusRefused, CurrentPlayer});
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
        if (ProfessionalGame && ScoreCard.Cell[Row][1] == EmptyScore && ScoreCard.Cell[Row][2] == EmptyScore)
            return false;
        for (int p = 1; !ProfessionalGame && p <= PlayerCount; ++p)
            if (ScoreCard.Cell[Row][p] == EmptyScore)
                return false;
    }
    return true;
}

bool TGame::BonusRefusedIn(int Row) const
{
    if (!ProfessionalGame || Row != Bonus || CandidateScores[Bonus] >= ProfessionalBonusMinimum)
        return false;
    for (int Other = 1; Other <= ScoringRows; ++Other)
        if (Other != Bonus && IsRowFree(Other))
            return true;
    return false;
}

void TGame::ToggleHeld(int i)
{
    Keep(TMoveKind::Hold, i);
    TDice& Die = DiceSet[i];
    if (Die.Held) {
        // Back where it lay, or, when a die of a later throw lies there now, to the nearest
        // place where it touches none: it comes back at rest and knocks nothing.
        Die.SetPosition(FreePlaceNear(DiceSet, i, Die.PreviousPosition));
        --HeldCount;
        Die.Held = false;
    } else {
        Die.SetPosition(HoldPosition(i));
        ++HeldCount;
        Die.Held = true;
    }
}

void TGame::PutAside()
{
    TStep Step(*this);
    Phase = TGamePhase::Idle;
    ComputerStep.Pending = false;
    EndGameAsked = false;
    GameOpen = false;
}

void TGame::DismissResults()
{
    TStep Step(*this);
    Phase = TGamePhase::Idle;
    ComputerStep.Pending = false;
}

bool TGame::RollAgainClick()
{
    // Once per re-roll: while the set-out dice wait for the throw, another press does
    // nothing (it would spend the third throw on dice never thrown).
    TStep Step(*this);
    if (AnswerPlayOn() || !RollAgainEnabled())
        return false;
    ReRoll();
    return true;
}

void TGame::EndGameClick()
{
    TStep Step(*this);
    if (!Playing())
        return;
    if (EndGameAsked)
        ConfirmEndGame();
    else
        EndGameAsked = true;
}

void TGame::ConfirmEndGame()
{
    TStep Step(*this);
    if (EndGameAsked && Playing())
        ShowResults();
}

void TGame::CancelEndGame() { EndGameAsked = false; }

void TGame::EndRecordMark()
{
    RecordMark = {};
    MarkStep.Pending = false;
}

int TGame::SheetPlayer() const
{
    if (RecordMark.Player != 0)
        return RecordMark.Player;
    return ViewedSheet != 0 ? ViewedSheet : CurrentPlayer;
}

void TGame::ViewSheet(int Player)
{
    const bool Other = !ProfessionalGame && Playing() && Player >= 1 && Player <= PlayerCount && Player != CurrentPlayer;
    ViewedSheet = Other ? Player : 0;
    // Asking for a sheet ends the moment of the record shown, so the sheet asked for shows.
    if (Other)
        EndRecordMark();
}

void TGame::ShowResults()
{
    TStep Step(*this);
    EndGameAsked = false;
    EndRecordMark();
    // The game is over: a computer step still pending must not throw, record or pass.
    ComputerStep.Pending = false;
    Phase = TGamePhase::Results;
    HoverRow = 0;
    // A game ends once, however often the results are shown again.
    if (GameOpen) {
        if (!SheetFull())
            Keep(TMoveKind::ConfirmEnd);
        GameOpen = false;
        TGameEvent Ended{TGameEventKind::GameEnded, CurrentPlayer};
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
    for (int Row = HoverRow == 0 ? (step > 0 ? 1 : ScoringRows) : HoverRow + step; Row >= 1 && Row <= ScoringRows;
         Row += step)
        if (IsRowFree(Row)) {
            HoverRow = Row;
            return true;
        }
    return false;
}

void TGame::PointAtRow(int Row)
{
    // A computer's dice, and dice waiting for the throw, offer no row.
    HoverRow = AwaitingThrow || IsComputer[CurrentPlayer] || Row < 1 || Row > ScoringRows ? 0 : Row;
    if (HoverRow != 0)
        ViewedSheet = 0; // the person means to record: their own sheet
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
    if (ResultsShown() || !DiceSet.Filled())
        return false;
    // Steps set before the clock was known count their moment from now.
    if (LastTick == 0) {
        for (TPendingStep* S : {&ComputerStep, &MarkStep})
            if (S->Pending)
                S->Due = Now + static_cast<uint32_t>(S->Delay);
    }
    // Unsigned difference: a wrap of the tick counter still gives the elapsed time.
    const uint32_t Elapsed = LastTick != 0 ? static_cast<uint32_t>(Now - LastTick) : StepMicroseconds / 1000;
    LastTick = Now;
    DiceSet.Advance(int64_t{Elapsed} * 1000);
    for (int n = DiceSet.TakeDrops(); n > 0; --n)
        Raise({TGameEventKind::DieDropped, CurrentPlayer});
    const bool Moving = DiceSet.AnyMoving();
    DiceAtRest = !Moving;
    // The candidate scores describe the dice on the screen: a die that moves after they
    // were worked out drops them, and they are worked out again once all rest.
    if (Moving)
        Evaluated = false;
    else
        EvaluateDice();
    // Then the steps whose moment has come: the mark's end first, so a computer's pass
    // that comes with it finds the sheet as the next turn shows it.
    if (MarkStep.Pending && Reached(Now, MarkStep.Due))
        EndRecordMark();
    if (ComputerStep.Pending && Reached(Now, ComputerStep.Due))
        DelayTimerTimer();
    return Moving;
}

bool TGame::NextDue(uint32_t& Due) const
{
    bool Any = false;
    for (const TPendingStep* S : {&ComputerStep, &MarkStep})
        if (S->Pending && (!Any || static_cast<int32_t>(S->Due - Due) < 0)) {
            Due = S->Due;
            Any = true;
        }
    return Any;
}
