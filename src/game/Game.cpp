#include "game/Game.h"

#include "dice/World.h"
#include "game/GameCheck.h"

#include <algorithm>

namespace {

constexpr int ThrowDelay = 1000;   // ms before a computer throws a new turn
constexpr int LookDelay = 3000;    // ms a computer looks at the dice before deciding
constexpr int PassDelay = 1500;    // ms a classic computer's record stays on its sheet
constexpr int MarkDelay = 1500;    // ms a record stays marked on its player's sheet

// Score sheet picture geometry for the row under the pointer.
constexpr int SheetSideMargin = 34;
constexpr int SheetTopMargin = 30;
constexpr int SheetBottomMargin = 53;
constexpr int SheetRowOffset = 7;
constexpr int SheetRowHeight = 21;

} // namespace

TGame::TGame(TRandom& Rng) : Rng(Rng)
{
    ThirdThrowLeft.fill(true);
}

void TGame::SetMessage(const std::string& Text)
{
    MessageLine = Text;
    PromptLine.clear();
}

void TGame::StartGame(const TGameSetup& Setup)
{
    ProfessionalGame = Setup.Professional;
    PlayerCount = ProfessionalGame ? 2 : std::clamp(Setup.PlayerCount, 1, 5);
    CurrentPlayer = 1;
    IsComputer = Setup.Computer;
    for (int k = 0; k <= 5; ++k)
        PlayerName[k] = CleanName(Setup.Names[k]); // names are text, whoever typed them
    IsComputer[0] = false;
    for (int k = 0; k <= 5; ++k)
        IsExpert[k] = IsComputer[k] && Setup.Expert[k];
    ScoreCard.Reset();
    Recorded.clear();
    ThirdThrowLeft.fill(true);
    // A step left pending by an earlier game must not act on this one.
    DelayTimer = TDelayTimer{};
    RecordMark = {};
    MarkTimer = TDelayTimer{};
    EndGameAsked = false;
    ResultsShown = false;
    HoverRow = 0;
    ButtonsVisible = true;
    NewTurn();
    GameTimerEnabled = true;
    ScrTimerEnabled = false;
    if (IsComputer[1])
        ScheduleComputer(ComputerStepThrow, ThrowDelay);
    GameOpen = true;
    if (OnGameStarted)
        OnGameStarted();
}

void TGame::NewTurn()
{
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
    if (!IsComputer[CurrentPlayer])
        SetMessage(TextClickToThrow);
}

void TGame::ReRoll()
{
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
    SetMessage(TextClickToThrow);
}

void TGame::NextPlayer()
{
    const bool GoesOn = CurrentPlayer != PlayerCount || AnyRowFree();
    CurrentPlayer = CurrentPlayer % PlayerCount + 1;
    if (!GoesOn) {
        ShowResults();
        return;
    }
    NewTurn();
    if (IsComputer[CurrentPlayer])
        ScheduleComputer(ComputerStepThrow, ThrowDelay);
}

void TGame::Throw()
{
    if (!DiceSet.Filled())
        return;
    // A person's throw in the classic game turns the sheet to their own column at once; a
    // computer's throw leaves the last record its moment.
    if (!IsComputer[CurrentPlayer] && !ProfessionalGame)
        MarkTimerTimer();
    DiceSet.Throw();
    AwaitingThrow = false;
    Evaluated = false;
    // The launched dice move from now on; until the next frame says otherwise they are
    // not at rest, so a quick second click cannot hold a die in flight.
    DiceAtRest = false;
    SetMessage(TextDragToRotate);
    if (IsComputer[CurrentPlayer])
        return;
    if (!Rerolled)
        PromptLine = TextPromptFirst;
    else if (ThirdThrowLeft[CurrentPlayer])
        PromptLine = TextPromptSecond;
    else
        PromptLine = TextPromptLast;
}

void TGame::EvaluateDice()
{
    if (Evaluated || !DiceSet.Filled())
        return;
    std::array<int, 5> Faces{};
    for (int i = 1; i <= 5; ++i)
        Faces[i - 1] = DiceSet[i].TopFace();
    CandidateScores = ScoreDice(Faces, Rerolled, ThirdThrowTaken);
    Evaluated = true;
    DelayTimer.Enabled = IsComputer[CurrentPlayer];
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
    if (Row < 1 || Row > ScoringRows)
        return;
    ScoreCard.Cell[Row][CurrentPlayer] = CandidateScores[Row];
    ScoreCard.Cell[Total][CurrentPlayer] += CandidateScores[Row];
    Recorded.push_back({CurrentPlayer, Row, CandidateScores[Row], ThrowNumber()});
    RecordMark = {CurrentPlayer, Row};
    MarkTimer.Interval = MarkDelay;
    MarkTimer.Enabled = true;
    MarkTimer.Tag = int(Recorded.size()); // each record's moment is its own
    if (OnScoreRecorded)
        OnScoreRecorded(Recorded.back());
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
    return GameTimerEnabled && !ScrTimerEnabled && !ResultsShown && DiceSet.Filled() && !IsComputer[CurrentPlayer];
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
    if (AnswerPlayOn() || i < 1 || i > 5 || !HoldsAllowed())
        return false;
    ToggleHeld(i);
    return true;
}

bool TGame::RecordRow(int Row)
{
    // Only the dice on the screen, at rest and scored, can be recorded.
    if (AnswerPlayOn() || !HumanMayAct() || AwaitingThrow || !DiceAtRest || !Evaluated || !IsRowFree(Row))
        return false;
    if (ProfessionalGame && Row == Bonus && CandidateScores[Bonus] < ProfessionalBonusMinimum) {
        for (int Other = 1; Other <= ScoringRows; ++Other)
            if (Other != Bonus && IsRowFree(Other)) {
                SetMessage(TextBonusRefused);
                return false;
            }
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

void TGame::GameClick(const std::function<bool(int)>& DieHit)
{
    if (ScrTimerEnabled || !GameTimerEnabled)
        return;
    if (ResultsShown) {
        DismissResults();
        return;
    }
    if (AnswerPlayOn() || !HumanMayAct())
        return;
    if (AwaitingThrow) {
        ThrowDice();
    } else if (HoverRow != 0 && Evaluated) {
        RecordRow(HoverRow);
    } else {
        // Overlapping dice under the point are all toggled.
        for (int i = 1; i <= 5; ++i)
            if (DieHit(i))
                HoldDie(i);
    }
}

void TGame::ToggleHeld(int i)
{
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

void TGame::DismissResults()
{
    GameTimerEnabled = false;
    ScrTimerEnabled = true;
    ResultsShown = false;
    DelayTimer.Enabled = false;
}

bool TGame::RollAgainClick()
{
    // Once per re-roll: while the set-out dice wait for the throw, another press does
    // nothing (it would spend the third throw on dice never thrown).
    if (AnswerPlayOn() || !RollAgainEnabled())
        return false;
    ReRoll();
    return true;
}

void TGame::EndGameClick()
{
    if (!GameTimerEnabled || ScrTimerEnabled || ResultsShown)
        return;
    if (EndGameAsked)
        ConfirmEndGame();
    else
        EndGameAsked = true;
}

void TGame::ConfirmEndGame()
{
    if (EndGameAsked && !ResultsShown)
        ShowResults();
}

void TGame::CancelEndGame() { EndGameAsked = false; }

void TGame::MarkTimerTimer()
{
    RecordMark = {};
    MarkTimer.Enabled = false;
}

int TGame::SheetPlayer() const { return RecordMark.Player != 0 ? RecordMark.Player : CurrentPlayer; }

void TGame::ShowResults()
{
    ButtonsVisible = false;
    EndGameAsked = false;
    MarkTimerTimer();
    // The game is over: a computer step still pending must not throw, record or pass.
    DelayTimer.Enabled = false;
    ResultsShown = true;
    HoverRow = 0;
    // The history hears of a game's end once, however often the results are shown again.
    if (GameOpen) {
        GameOpen = false;
        if (OnGameEnded)
            OnGameEnded(SheetFull());
    }
    if (OnShowResults)
        OnShowResults();
}

bool TGame::StepHoverRow(int Direction)
{
    if (AnswerPlayOn() || !HumanMayAct() || AwaitingThrow || !Evaluated || !DiceAtRest || Direction == 0)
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

void TGame::UpdateHoverRow(int X, int Y, int ScoreX, int ScoreY, int SheetWidth, int SheetHeight)
{
    const bool Outside = X <= ScoreX + SheetSideMargin || X >= ScoreX + SheetWidth - SheetSideMargin
        || Y <= ScoreY + SheetTopMargin || Y >= ScoreY + SheetHeight - SheetBottomMargin;
    if (Outside || AwaitingThrow || IsComputer[CurrentPlayer]) {
        HoverRow = 0;
        return;
    }
    // Rows are 21 pixels high and start 7 pixels below the sheet's top edge. A taller
    // sheet picture must not make the Total row (or anything below) selectable.
    const int Row = (Y - ScoreY - SheetRowOffset) / SheetRowHeight;
    HoverRow = Row >= 1 && Row <= ScoringRows ? Row : 0;
}

TVector3 TGame::HoldPosition(int i)
{
    // In a row on top of the low-Z wall: X = -320 + 60 i, Y = -210, Z = -320.
    return MakeVector(BoxMinX - WallThickness / 2.0 + 4.0 * DieHalfSize * i, FloorY + WallHeight + DieHalfSize,
        BoxMinZ - WallThickness / 2.0);
}

bool TGame::Tick(uint32_t Now)
{
    // No dice before the first game, and none stepped while the results are shown.
    if (ResultsShown || !DiceSet.Filled())
        return false;
    // Unsigned difference: a wrap of the tick counter still gives the elapsed time.
    const uint32_t Elapsed = LastTick != 0 ? static_cast<uint32_t>(Now - LastTick) : StepMicroseconds / 1000;
    LastTick = Now;
    DiceSet.Advance(int64_t{Elapsed} * 1000);
    const bool Moving = DiceSet.AnyMoving();
    DiceAtRest = !Moving;
    // The candidate scores describe the dice on the screen: a die that moves after they
    // were worked out drops them, and they are worked out again once all rest.
    if (Moving)
        Evaluated = false;
    else
        EvaluateDice();
    return Moving;
}

void TGame::ScheduleComputer(int Tag, int Interval)
{
    DelayTimer.Tag = Tag;
    DelayTimer.Interval = Interval;
    DelayTimer.Enabled = true;
}

void TGame::DelayTimerTimer()
{
    // While End Game's question is open the step waits for the answer: it comes round again.
    DelayTimer.Enabled = EndGameAsked && !ResultsShown;
    if (!EndGameAsked && !ResultsShown && IsComputer[CurrentPlayer])
        ComputerMove();
}

void TGame::ComputerMove()
{
    switch (DelayTimer.Tag) {
    case ComputerStepPass:
        DelayTimer.Tag = ComputerStepDecide;
        DelayTimer.Interval = LookDelay;
        NextPlayer();
        break;
    case ComputerStepThrow:
        DelayTimer.Tag = ComputerStepDecide;
        DelayTimer.Interval = LookDelay;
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

void TGame::Decide()
{
    // Only dice at rest and scored are looked at.
    if (!Evaluated || AwaitingThrow)
        return;
    const TDecisionInput In = DecisionInput();
    TDecision D;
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
    if (OnDecision)
        OnDecision(D);
    if (D.Choice.Action == TAction::Record)
        ComputerRecord(D.Choice.Row);
    else
        HoldAndThrow(D.HeldAfter);
}

void TGame::ComputerRecord(int Row)
{
    // The strategy only names free rows; a row already taken is never overwritten.
    if (IsRowFree(Row))
        RecordScore(Row);
    if (ProfessionalGame)
        NextPlayer();
    else
        ScheduleComputer(ComputerStepPass, PassDelay);
}

void TGame::ComputerHold(int Plan)
{
    std::array<bool, 6> Before{};
    for (int i = 1; i <= 5; ++i)
        Before[i] = DiceSet[i].Held;
    HoldAndThrow(PlanHolds(Plan, DecisionInput(), Before));
}

// A computer's holds follow a person's rules. Holds the rules refuse (none or all five
// dice, or no throw left) leave the dice as they are, and the computer records instead.
void TGame::HoldAndThrow(const std::array<bool, 6>& Holds)
{
    const auto Count = std::count(Holds.begin() + 1, Holds.end(), true);
    if (!HoldAllowed() || Count < 1 || Count > 4) {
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
