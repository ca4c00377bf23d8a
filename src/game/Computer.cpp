#include "game/Computer.h"

#include "game/ScoreCard.h"

#include <algorithm>
#include <functional>

namespace {

// A candidate above this means the row's pattern is present: the smallest present
// pattern, three ones on a third throw, scores 3 + 10 - 5 = 8, while an absent one is
// worth at most 5 (first throw).
constexpr int PatternPresent = 5;
constexpr int ClassicEndPhaseRows = 3;
constexpr int ProfessionalEndPhaseRows = 5;

using TSorted = std::array<int, 6>; // [1..5] ascending

TSorted SortAscending(const TDecisionInput& In)
{
    TSorted S = In.Dice;
    std::sort(S.begin() + 1, S.end());
    return S;
}

bool IsRun(std::array<int, 5> V)
{
    std::sort(V.begin(), V.end());
    for (int k = 0; k < 4; ++k)
        if (V[k + 1] != V[k] + 1)
            return false;
    return true;
}

bool Present(const TDecisionInput& In, int Row) { return In.Cand[Row] > PatternPresent; }

// One line of a rule table: when Applies, the choice is Choice.
struct TRule {
    const char* Step;
    std::function<bool(const TDecisionInput&, const TDiceFeatures&)> Applies;
    TChoice Choice;
};

TChoice RecordRow(int Row) { return {TAction::Record, Row, 0}; }
TChoice HoldPlan(int Plan) { return {TAction::Hold, 0, Plan}; }

// Made hands, tested on the candidates.
const std::array<TRule, 7> StageA = {{
    {"A1", [](auto& In, auto&) { return Present(In, Zindaro) && In.Free[Zindaro]; }, RecordRow(Zindaro)},
    {"A2", [](auto& In, auto&) { return Present(In, Straight) && In.Free[Straight]; }, RecordRow(Straight)},
    {"A3", [](auto& In, auto&) { return Present(In, FullHouse) && In.Free[FullHouse]; }, RecordRow(FullHouse)},
    {"A4", [](auto& In, auto&) { return Present(In, FourOfAKind) && In.Free[Zindaro] && In.CanRollAgain(true); },
     HoldPlan(0)},
    {"A5", [](auto& In, auto&) { return Present(In, FourOfAKind) && In.Free[FourOfAKind]; }, RecordRow(FourOfAKind)},
    {"A6",
     [](auto& In, auto&) {
         return Present(In, ThreeOfAKind) && (In.Free[FullHouse] || In.Free[FourOfAKind]) && In.CanRollAgain(false);
     },
     HoldPlan(1)},
    {"A7", [](auto& In, auto&) { return Present(In, ThreeOfAKind) && In.Free[ThreeOfAKind]; },
     RecordRow(ThreeOfAKind)},
}};

// Drawing hands before stage B's records; B9 sends everything but the end phase with the
// third throw left to the fallback.
const std::array<TRule, 5> StageBDraws = {{
    {"B1", [](auto& In, auto& F) { return F.SecondPair != 0 && In.Free[FullHouse] && In.CanRollAgain(false); },
     HoldPlan(5)},
    {"B2",
     [](auto& In, auto& F) {
         return F.PairFace != 0 && !In.Free[Straight] && In.Free[ThreeOfAKind] && In.CanRollAgain(false);
     },
     HoldPlan(2)},
    {"B3", [](auto& In, auto& F) { return F.OpenRunOdd != 0 && In.Free[Straight] && In.CanRollAgain(false); },
     HoldPlan(3)},
    {"B4", [](auto& In, auto& F) { return F.PairFace > 2 && In.Free[ThreeOfAKind] && In.CanRollAgain(false); },
     HoldPlan(2)},
    {"B5", [](auto& In, auto& F) { return F.OneAwayFace != 0 && In.Free[Straight] && In.CanRollAgain(false); },
     HoldPlan(4)},
}};

const std::array<TRule, 2> StageBEndPhase = {{
    {"B10", [](auto& In, auto& F) { return F.SecondPair != 0 && In.Free[FullHouse] && In.CanRollAgain(true); },
     HoldPlan(5)},
    {"B11", [](auto& In, auto& F) { return F.PairFace != 0 && In.Free[FourOfAKind] && In.CanRollAgain(true); },
     HoldPlan(6)},
}};

template <size_t N>
const TRule* FirstApplying(const std::array<TRule, N>& Rules, const TDecisionInput& In, const TDiceFeatures& F)
{
    for (const TRule& Rule : Rules)
        if (Rule.Applies(In, F))
            return &Rule;
    return nullptr;
}

// B6 to B8: records that beat the fallback; 0 when none applies.
int StageBRecord(const TDecisionInput& In, const TDiceFeatures& F)
{
    if (In.Cand[Bonus] >= 20 && In.Free[Bonus])
        return Bonus;
    if (F.PairFace != 0 && In.Free[F.PairFace])
        return F.PairFace;
    if (F.SecondPair != 0 && In.Free[F.SecondPair])
        return F.SecondPair;
    return 0;
}

// A professional Bonus below 20 may only fill the last free row.
bool Acceptable(const TDecisionInput& In, int Row)
{
    return !(In.Professional && Row == Bonus && In.Cand[Bonus] < 20);
}

int PairFaceToHold(const TDecisionInput& In, const TDiceFeatures& F)
{
    if (F.SecondPair == 0 || In.Free[F.PairFace])
        return F.PairFace;
    return In.Free[F.SecondPair] ? F.SecondPair : F.PairFace;
}

// The face shown by at least three dice, 0 if none.
int TripleFace(const TDecisionInput& In)
{
    for (int Face = 1; Face <= 6; ++Face)
        if (std::count(In.Dice.begin() + 1, In.Dice.end(), Face) >= 3)
            return Face;
    return 0;
}

using TDiceMask = std::array<bool, DiceCount + 1>; // [1..DiceCount]

TDiceMask DiceShowing(const TDecisionInput& In, int FaceA, int FaceB = -1, int Limit = 5)
{
    TDiceMask M{};
    for (int i = 1, Count = 0; i <= 5 && Count < Limit; ++i)
        if (In.Dice[i] == FaceA || In.Dice[i] == FaceB) {
            M[i] = true;
            ++Count;
        }
    return M;
}

TDiceMask AllButFirstShowing(const TDecisionInput& In, int Face)
{
    TDiceMask M{false, true, true, true, true, true};
    const auto First = std::find(In.Dice.begin() + 1, In.Dice.end(), Face);
    if (First != In.Dice.end())
        M[First - In.Dice.begin()] = false;
    return M;
}

// A hold plan: which dice it holds, and whether every other die is released.
struct THoldPlan {
    int Plan;
    TDiceMask (*Selects)(const TDecisionInput& In, const TDiceFeatures& F);
    bool ReleasesOthers;
};

const std::array<THoldPlan, 7> HoldPlans = {{
    // the four equal dice: in die order D1 names them unless D2 = D3 does
    {0, [](auto& In, auto&) { return DiceShowing(In, In.Dice[2] == In.Dice[3] ? In.Dice[2] : In.Dice[1]); }, false},
    // three equal dice; with four equal the first three in die order
    {1, [](auto& In, auto&) { return DiceShowing(In, TripleFace(In), -1, 3); }, false},
    {2, [](auto& In, auto& F) { return DiceShowing(In, PairFaceToHold(In, F)); }, false},
    {3, [](auto& In, auto& F) { return AllButFirstShowing(In, F.OpenRunOdd); }, false},
    {4, [](auto& In, auto& F) { return AllButFirstShowing(In, F.OneAwayFace); }, false},
    {5, [](auto& In, auto& F) { return DiceShowing(In, F.PairFace, F.SecondPair); }, true},
    {6, [](auto& In, auto& F) { return DiceShowing(In, F.PairFace); }, true},
}};

} // namespace

TDiceFeatures FindFeatures(const TDecisionInput& In)
{
    TDiceFeatures F;
    const TSorted S = SortAscending(In);
    for (int k = 1; k <= 4; ++k)
        if (S[k] == S[k + 1]) {
            F.SecondPair = F.PairFace;
            F.PairFace = S[k];
        }
    if (S[1] == 2 && S[2] == 3 && S[3] == 4 && S[4] == 5)
        F.OpenRunOdd = S[5];
    if (S[2] == 2 && S[3] == 3 && S[4] == 4 && S[5] == 5)
        F.OpenRunOdd = S[1];
    // Lowest position first, lowest replacement first; the first hit names the die.
    for (int p = 1; p <= DiceCount && F.OneAwayFace == 0; ++p) {
        bool Found = false;
        for (int v = 1; v <= 6 && !Found; ++v) {
            std::array<int, 5> Copy{S[1], S[2], S[3], S[4], S[5]};
            Copy[p - 1] = v;
            Found = IsRun(Copy);
        }
        if (Found) {
            F.OneAwayFace = S[p];
            break;
        }
    }
    for (int r = 1; r <= ScoringRows; ++r)
        F.FreeRows += In.Free[r] ? 1 : 0;
    F.EndPhase = F.FreeRows < (In.Professional ? ProfessionalEndPhaseRows : ClassicEndPhaseRows);
    return F;
}

int FallbackRow(const TDecisionInput& In, bool EndPhase)
{
    auto Eligible = [&](int r) { return In.Free[r] && Acceptable(In, r); };
    const int Step = EndPhase ? -1 : 1;
    const int From = EndPhase ? ScoringRows : 1;
    const int To = EndPhase ? 0 : ScoringRows + 1;
    int Start = Bonus;
    for (int r = From; r != To; r += Step)
        if (Eligible(r)) {
            Start = r;
            break;
        }
    // Strictly greater: ties stay with the row met first.
    int Chosen = Start;
    for (int r = Start; r != To; r += Step)
        if (Eligible(r) && In.Cand[r] > In.Cand[Chosen])
            Chosen = r;
    return Chosen;
}

TChoice DecideMove(const TDecisionInput& In)
{
    const TDiceFeatures F = FindFeatures(In);
    if (const TRule* Rule = FirstApplying(StageA, In, F))
        return Rule->Choice;
    if (const TRule* Rule = FirstApplying(StageBDraws, In, F))
        return Rule->Choice;
    if (int Row = StageBRecord(In, F))
        return RecordRow(Row);
    // B9: the last throws of the game are worth a risk only while the third throw is left.
    if (In.ThirdThrowLeft && F.EndPhase)
        if (const TRule* Rule = FirstApplying(StageBEndPhase, In, F))
            return Rule->Choice;
    return RecordRow(FallbackRow(In, F.EndPhase));
}

std::array<bool, DiceCount + 1> PlanHolds(int Plan, const TDecisionInput& In, const std::array<bool, DiceCount + 1>& HeldBefore)
{
    const THoldPlan& P = HoldPlans.at(Plan);
    const TDiceMask Selected = P.Selects(In, FindFeatures(In));
    std::array<bool, DiceCount + 1> Held{};
    for (int i = 1; i <= DiceCount; ++i)
        Held[i] = Selected[i] || (HeldBefore[i] && !P.ReleasesOthers);
    return Held;
}
