// The game's computer players: their pending steps, taken by the tick when due, and their
// decisions (the fixed rules, or the solver's for an expert), carried out under a person's rules.
#include "game/Game.h"

#include <algorithm>

void TGame::ScheduleComputer(int Kind, int Delay)
{
    // A game being rebuilt from its moves has its computers' moves in the list.
    if (!FQuiet && !FComputersElsewhere)
        Schedule(ComputerStep, Kind, Delay);
}

void TGame::DelayTimerTimer()
{
    TStep Step(*this);
    // While End Game's question is open the step waits for the answer: it comes round again.
    if (EndGameAsked && !ResultsShown()) {
        ScheduleComputer(ComputerStep.Kind, ComputerStep.Delay);
        return;
    }
    ComputerStep.Pending = false;
    if (Playing() && IsComputer[CurrentPlayer])
        ComputerMove();
}

void TGame::ComputerMove()
{
    TStep Step(*this);
    switch (ComputerStep.Kind) {
    case ComputerStepPass:
        ComputerStep.Kind = ComputerStepDecide;
        NextPlayer();
        break;
    case ComputerStepThrow:
        ComputerStep.Kind = ComputerStepDecide;
        Throw();
        break;
    default:
        Decide();
        break;
    }
}

bool TGame::CanRollAgain(bool UseThird) const
{
    return UseThird && Rerolled ? ThirdThrowLeft[CurrentPlayer] : !Rerolled;
}

TDecisionInput TGame::DecisionInput() const
{
    TDecisionInput In;
    for (int i = 1; i <= 5; ++i)
        In.Dice[i] = DiceSet[i].TopFace();
    In.Cand = CandidateScores;
    for (int Row = 1; Row <= ScoringRows; ++Row)
        In.Free[Row] = IsRowFree(Row);
    In.Professional = ProfessionalGame;
    In.Rerolled = Rerolled;
    In.ThirdThrowLeft = ThirdThrowLeft[CurrentPlayer];
    return In;
}

bool TGame::MakeDecision(TDecision& D) const
{
    // Only dice at rest and scored are looked at.
    if (!Evaluated || AwaitingThrow)
        return false;
    const TDecisionInput In = DecisionInput();
    D = {};
    D.Player = CurrentPlayer;
    D.Throw = ThrowNumber();
    D.ThirdLeft = In.ThirdThrowLeft;
    D.Professional = ProfessionalGame;
    D.Dice = In.Dice;
    for (int i = 1; i <= 5; ++i)
        D.HeldBefore[i] = DiceSet[i].Held;
    D.Free = In.Free;
    D.Cand = In.Cand;
    if (!IsExpert[CurrentPlayer] || !DecideExpert(D)) {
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
    if (OnDecision)
        OnDecision(D);
    if (D.Choice.Action == TAction::Record)
        ComputerRecord(D.Choice.Row);
    else
        HoldAndThrow(D.HeldAfter);
}

std::vector<TMove> TGame::ComputerMoves() const
{
    if (Playing() && AwaitingThrow && DiceSet.Filled())
        return {{TMoveKind::Throw}};
    TDecision D;
    if (!Playing() || !MakeDecision(D))
        return {};
    if (D.Choice.Action == TAction::Hold && HoldsPlayable(D.HeldAfter)) {
        std::vector<TMove> Moves;
        for (int i = 1; i <= 5; ++i)
            if (D.HeldAfter[i] != DiceSet[i].Held)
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
    if (ProfessionalGame)
        NextPlayer();
    else
        ScheduleComputer(ComputerStepPass, ComputerPassDelay);
}

void TGame::ComputerHold(int Plan)
{
    TStep Step(*this);
    std::array<bool, 6> Before{};
    for (int i = 1; i <= 5; ++i)
        Before[i] = DiceSet[i].Held;
    HoldAndThrow(PlanHolds(Plan, DecisionInput(), Before));
}

// A computer's holds follow a person's rules. Holds the rules refuse (none or all five
// dice, or no throw left) leave the dice as they are, and the computer records instead.
void TGame::HoldAndThrow(const std::array<bool, 6>& Holds)
{
    TStep Step(*this);
    if (!HoldsPlayable(Holds)) {
        const TDecisionInput In = DecisionInput();
        ComputerRecord(FallbackRow(In, FindFeatures(In).EndPhase));
        return;
    }
    for (int i = 1; i <= 5; ++i)
        if (Holds[i] != DiceSet[i].Held)
            ToggleHeld(i);
    ReRoll();
    Throw();
}

bool TGame::HoldsPlayable(const std::array<bool, 6>& Holds) const
{
    const auto Count = std::count(Holds.begin() + 1, Holds.end(), true);
    return HoldAllowed() && Count >= 1 && Count <= 4;
}
