#include "game/Solver.h"

#include "game/ScoreCard.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <thread>

namespace {

// Dice are counted without order: five dice show one of 252 multisets of faces. A hold
// keeps a smaller multiset, and the dice thrown again complete it to five.
constexpr int Outcomes = 252;  // multisets of five dice, ids 0..251
constexpr int Multisets = 462; // multisets of 0 to 5 dice, larger ones first
constexpr int EmptySet = Multisets - 1;
constexpr double Never = TSolver::NotAllowed; // the value of an action the rules do not allow
constexpr int FirstThrowBonus = ThrowAdjustment;
constexpr int ThirdThrowPenalty = -ThrowAdjustment;
constexpr int ProfessionalBonusMinimum = 20;
constexpr int MaskCount = 1 << ScoringRows;

struct TTables {
    std::array<std::array<int, 6>, Multisets> Counts{}; // dice per face 1..6
    std::array<int, Multisets> Size{};
    // The set with one more die showing face f + 1 (sets of fewer than five dice).
    std::array<std::array<int16_t, 6>, Multisets> Child{};
    std::vector<int16_t> IdOfCode; // code: sum of count(f) * 6^(f - 1)
    // The sets with one die less (one per face present), for sets of one to five dice.
    std::array<std::array<int16_t, 5>, Multisets> Parent{};
    std::array<int, Multisets> Parents{};
    // The holds an outcome allows: its sub-multisets of one to four dice.
    std::array<int, Outcomes + 1> KeepStart{};
    std::vector<int16_t> Keeps;
    // Row scores of each outcome before the throw adjustment, [row - 1][outcome].
    std::array<std::array<double, Outcomes>, ScoringRows> Score{};

    static int Code(const std::array<int, 6>& C)
    {
        int Code = 0;
        for (int f = 5; f >= 0; --f)
            Code = Code * 6 + C[f];
        return Code;
    }
    int Id(const std::array<int, 6>& C) const { return IdOfCode[Code(C)]; }

    TTables() : IdOfCode(46656, -1)
    {
        int Next = 0;
        for (int Size = 5; Size >= 0; --Size) {
            std::array<int, 6> C{};
            // Every way to spread Size dice over six faces.
            auto Spread = [&](auto&& Self, int Face, int Left) -> void {
                if (Face == 5) {
                    C[5] = Left;
                    Counts[Next] = C;
                    this->Size[Next] = Size;
                    IdOfCode[Code(C)] = static_cast<int16_t>(Next);
                    ++Next;
                    return;
                }
                for (int n = Left; n >= 0; --n) {
                    C[Face] = n;
                    Self(Self, Face + 1, Left - n);
                }
            };
            Spread(Spread, 0, Size);
        }
        for (int Id = Outcomes; Id < Multisets; ++Id)
            for (int f = 0; f < 6; ++f) {
                std::array<int, 6> C = Counts[Id];
                ++C[f];
                Child[Id][f] = static_cast<int16_t>(this->Id(C));
            }
        for (int Id = 0; Id < EmptySet; ++Id)
            for (int f = 0; f < 6; ++f)
                if (Counts[Id][f] > 0) {
                    std::array<int, 6> C = Counts[Id];
                    --C[f];
                    Parent[Id][Parents[Id]++] = static_cast<int16_t>(this->Id(C));
                }
        for (int d = 0; d < Outcomes; ++d) {
            KeepStart[d] = static_cast<int>(Keeps.size());
            const std::array<int, 6>& C = Counts[d];
            std::array<int, 6> K{};
            auto Choose = [&](auto&& Self, int Face) -> void {
                if (Face == 6) {
                    int n = 0;
                    for (int x : K)
                        n += x;
                    if (n >= 1 && n <= 4)
                        Keeps.push_back(static_cast<int16_t>(Id(K)));
                    return;
                }
                for (int k = 0; k <= C[Face]; ++k) {
                    K[Face] = k;
                    Self(Self, Face + 1);
                }
            };
            Choose(Choose, 0);
            std::array<int, 5> Faces{};
            for (int f = 0, i = 0; f < 6; ++f)
                for (int k = 0; k < C[f]; ++k)
                    Faces[i++] = f + 1;
            const std::array<int, 13> Raw = ScoreDice(Faces, true, false);
            for (int r = 1; r <= ScoringRows; ++r)
                Score[r - 1][d] = Raw[r];
        }
        KeepStart[Outcomes] = static_cast<int>(Keeps.size());
    }

    int OutcomeOf(const std::array<int, 5>& Dice) const
    {
        std::array<int, 6> C{};
        for (int v : Dice)
            ++C[v - 1];
        return Id(C);
    }
};

const TTables& Tables()
{
    static const TTables T;
    return T;
}

// What a record in each row leads to: the value of the position after it, for a record on
// the turn's first or second throw and for one on its third throw.
struct TFollow {
    std::array<double, 13> Value12{}, Points12{}, Value3{}, Points3{};
};

// One turn solved over the dice multisets. With Pair the mover's own points are carried
// along the choices made for the margin.
template <bool Pair>
struct TTurn {
    // Best value of the dice lying after throw k + 1, [k][outcome]; the record alone in R.
    double R[3][Outcomes], RP[3][Outcomes];
    double V[3][Outcomes], VP[3][Outcomes];
    // Expected value of a hold before throw k + 2 (k = 0: the second throw, 1: the third).
    double K[2][Multisets], KP[2][Multisets];
    double Start = 0, StartPoints = 0; // before the first throw
    // The best hold within each set of dice, and its points (scratch).
    double Best[2][Multisets];

    void Record(int k, TRowMask Free, bool BonusRule, const TFollow& F)
    {
        const TTables& T = Tables();
        const int Adjust = k == 0 ? FirstThrowBonus : k == 1 ? 0 : ThirdThrowPenalty;
        const std::array<double, 13>& FV = k == 2 ? F.Value3 : F.Value12;
        const std::array<double, 13>& FP = k == 2 ? F.Points3 : F.Points12;
        double* Top = R[k];
        double* TopPoints = RP[k];
        std::fill(Top, Top + Outcomes, Never);
        for (int r = 1; r <= ScoringRows; ++r) {
            if (!(Free & RowBit(r)))
                continue;
            const double* S = T.Score[r - 1].data();
            const double Add = Adjust + FV[r], AddPoints = Adjust + FP[r];
            // A professional Bonus below the minimum only fills the last free row.
            const double Floor = BonusRule && r == Bonus && Free != RowBit(Bonus)
                ? ProfessionalBonusMinimum - Adjust : Never;
            for (int d = 0; d < Outcomes; ++d) {
                const double x = S[d] >= Floor ? S[d] + Add : Never;
                const bool Better = x > Top[d];
                Top[d] = Better ? x : Top[d];
                if constexpr (Pair)
                    TopPoints[d] = Better ? S[d] + AddPoints : TopPoints[d];
            }
        }
    }

    // Expected values of every hold from the values of the five-dice outcomes: a hold of
    // n dice is worth the mean over the face of one more die.
    void Average(const double* Top, const double* TopPoints, double* Out, double* OutPoints)
    {
        const TTables& T = Tables();
        std::copy(Top, Top + Outcomes, Out);
        if constexpr (Pair)
            std::copy(TopPoints, TopPoints + Outcomes, OutPoints);
        for (int Id = Outcomes; Id < Multisets; ++Id) {
            const int16_t* C = T.Child[Id].data();
            Out[Id] = (Out[C[0]] + Out[C[1]] + Out[C[2]] + Out[C[3]] + Out[C[4]] + Out[C[5]]) / 6;
            if constexpr (Pair)
                OutPoints[Id] = (OutPoints[C[0]] + OutPoints[C[1]] + OutPoints[C[2]] + OutPoints[C[3]]
                                    + OutPoints[C[4]] + OutPoints[C[5]]) / 6;
        }
    }

    // V[k] := the better of the record R[k] and the best hold valued in K[k]. The best
    // hold within each set of one to four dice comes from the best within its subsets.
    void BestOfHoldOrRecord(int k)
    {
        const TTables& T = Tables();
        double* Within = Best[0];
        double* WithinPoints = Best[1];
        // B, BP := the best already found among the sets Id is made of, when that is better.
        auto BetterWithin = [&](int Id, double& B, double& BP) {
            for (int p = 0; p < T.Parents[Id]; ++p) {
                const int Sub = T.Parent[Id][p];
                if (Within[Sub] > B) {
                    B = Within[Sub];
                    if constexpr (Pair)
                        BP = WithinPoints[Sub];
                }
            }
        };
        for (int Id = EmptySet - 1; Id >= Outcomes; --Id) {
            double B = K[k][Id], BP = Pair ? KP[k][Id] : 0;
            if (T.Size[Id] > 1)
                BetterWithin(Id, B, BP);
            Within[Id] = B;
            if constexpr (Pair)
                WithinPoints[Id] = BP;
        }
        for (int d = 0; d < Outcomes; ++d) {
            double B = R[k][d], BP = Pair ? RP[k][d] : 0;
            BetterWithin(d, B, BP);
            V[k][d] = B;
            if constexpr (Pair)
                VP[k][d] = BP;
        }
    }

    void Solve(TRowMask Free, bool ThirdLeft, bool Professional, const TFollow& F)
    {
        if (Professional) {
            Record(0, Free, true, F);
            Record(1, Free, true, F);
        } else {
            // Classic: the first and the second throw differ only by the adjustment.
            Record(1, Free, false, F);
            for (int d = 0; d < Outcomes; ++d) {
                R[0][d] = R[1][d] + FirstThrowBonus;
                if constexpr (Pair)
                    RP[0][d] = RP[1][d] + FirstThrowBonus;
            }
        }
        if (ThirdLeft) {
            Record(2, Free, Professional, F);
            std::copy(R[2], R[2] + Outcomes, V[2]);
            if constexpr (Pair)
                std::copy(RP[2], RP[2] + Outcomes, VP[2]);
            Average(V[2], VP[2], K[1], KP[1]);
            BestOfHoldOrRecord(1);
        } else {
            std::copy(R[1], R[1] + Outcomes, V[1]);
            if constexpr (Pair)
                std::copy(RP[1], RP[1] + Outcomes, VP[1]);
        }
        Average(V[1], VP[1], K[0], KP[0]);
        BestOfHoldOrRecord(0);
        // The first throw's value, averaged down to no dice at all, is the turn's value.
        double Scratch[Multisets], ScratchPoints[Multisets];
        Average(V[0], VP[0], Scratch, ScratchPoints);
        Start = Scratch[EmptySet];
        StartPoints = Pair ? ScratchPoints[EmptySet] : Start;
    }
};

// Runs Job(mask, worker) for every mask with Count rows free, on Threads threads.
template <typename TJob>
void ForEachMaskOfSize(int Count, int Threads, TJob&& Job)
{
    std::vector<TRowMask> Masks;
    for (int m = 1; m < MaskCount; ++m)
        if (std::popcount(static_cast<unsigned>(m)) == Count)
            Masks.push_back(static_cast<TRowMask>(m));
    auto Work = [&](int Worker) {
        for (size_t i = Worker; i < Masks.size(); i += Threads)
            Job(Masks[i], Worker);
    };
    std::vector<std::thread> Others;
    for (int w = 1; w < Threads; ++w)
        Others.emplace_back(Work, w);
    Work(0);
    for (std::thread& t : Others)
        t.join();
}

} // namespace

TSolver::TSolver(int Threads)
{
    Threads = std::clamp(Threads, 1, 8);
    Tables();
    SolveClassic(Threads);
    SolveProfessional(Threads);
}

double TSolver::ClassicValue(TRowMask Free, bool ThirdLeft) const
{
    return Classic[(ThirdLeft ? MaskCount : 0) + (Free & AllRowsFree)];
}

const TSolver::TPair& TSolver::Pro(TRowMask Free, bool MoverThirdLeft, bool OtherThirdLeft) const
{
    return Professional[((MoverThirdLeft ? 2 : 0) + (OtherThirdLeft ? 1 : 0)) * MaskCount + (Free & AllRowsFree)];
}

double TSolver::ProfessionalMargin(TRowMask Free, bool MoverThirdLeft, bool OtherThirdLeft) const
{
    return Pro(Free, MoverThirdLeft, OtherThirdLeft).Margin;
}

double TSolver::ProfessionalPoints(TRowMask Free, bool MoverThirdLeft, bool OtherThirdLeft) const
{
    return Pro(Free, MoverThirdLeft, OtherThirdLeft).Points;
}

std::size_t TSolver::TableBytes() const
{
    return Classic.size() * sizeof(double) + Professional.size() * sizeof(TPair);
}

namespace {

TFollow ClassicFollow(const std::vector<double>& Classic, TRowMask Free, bool ThirdLeft)
{
    TFollow F;
    for (int r = 1; r <= ScoringRows; ++r) {
        if (!(Free & RowBit(r)))
            continue;
        const TRowMask After = Free & ~RowBit(r);
        F.Value12[r] = F.Points12[r] = Classic[(ThirdLeft ? MaskCount : 0) + After];
        F.Value3[r] = F.Points3[r] = Classic[After];
    }
    return F;
}

} // namespace

void TSolver::SolveClassic(int Threads)
{
    Classic.assign(2 * MaskCount, 0.0);
    std::vector<std::unique_ptr<TTurn<false>>> Turns;
    for (int w = 0; w < Threads; ++w)
        Turns.push_back(std::make_unique<TTurn<false>>());
    for (int Count = 1; Count <= ScoringRows; ++Count)
        ForEachMaskOfSize(Count, Threads, [&](TRowMask Mask, int Worker) {
            for (int Third = 0; Third < 2; ++Third) {
                TTurn<false>& Turn = *Turns[Worker];
                Turn.Solve(Mask, Third, false, ClassicFollow(Classic, Mask, Third));
                Classic[Third * MaskCount + Mask] = Turn.Start;
            }
        });
}

namespace {

// After a record the other player moves: their margin counts against the mover, and the
// mover's own points still to come are the other's points less the other's margin.
template <typename TPro>
TFollow ProfessionalFollow(const TPro& Pro, TRowMask Free, bool MoverThird, bool OtherThird)
{
    TFollow F;
    for (int r = 1; r <= ScoringRows; ++r) {
        if (!(Free & RowBit(r)))
            continue;
        const TRowMask After = Free & ~RowBit(r);
        const auto Next12 = Pro(After, OtherThird, MoverThird);
        const auto Next3 = Pro(After, OtherThird, false);
        F.Value12[r] = -Next12.Margin;
        F.Points12[r] = Next12.Points - Next12.Margin;
        F.Value3[r] = -Next3.Margin;
        F.Points3[r] = Next3.Points - Next3.Margin;
    }
    return F;
}

} // namespace

void TSolver::SolveProfessional(int Threads)
{
    Professional.assign(4 * MaskCount, TPair{});
    std::vector<std::unique_ptr<TTurn<true>>> Turns;
    for (int w = 0; w < Threads; ++w)
        Turns.push_back(std::make_unique<TTurn<true>>());
    auto Lookup = [this](TRowMask Free, bool Mover, bool Other) { return Pro(Free, Mover, Other); };
    for (int Count = 1; Count <= ScoringRows; ++Count)
        ForEachMaskOfSize(Count, Threads, [&](TRowMask Mask, int Worker) {
            for (int Flags = 0; Flags < 4; ++Flags) {
                const bool Mover = Flags & 2, Other = Flags & 1;
                TTurn<true>& Turn = *Turns[Worker];
                Turn.Solve(Mask, Mover, true, ProfessionalFollow(Lookup, Mask, Mover, Other));
                Professional[Flags * MaskCount + Mask] = {Turn.Start, Turn.StartPoints};
            }
        });
}

TAdvice TSolver::Advise(const TPosition& P) const
{
    TAdvice Unused;
    Unused.Row = 0;
    Unused.Record = true;
    return Review(P, Unused);
}

TAdvice TSolver::Review(const TPosition& P, TAdvice& Made) const
{
    const TTables& T = Tables();
    auto Turn = std::make_unique<TTurn<true>>();
    TFollow F;
    if (P.Professional) {
        F = ProfessionalFollow([this](TRowMask Free, bool Mover, bool Other) { return Pro(Free, Mover, Other); },
            P.Free, P.ThirdLeft, P.OtherThirdLeft);
    } else {
        F = ClassicFollow(Classic, P.Free, P.ThirdLeft);
    }
    const int k = std::clamp(P.Throw, 1, 3) - 1;
    // Only the values of this throw matter, but the holds need the later throws solved.
    Turn->Solve(P.Free, P.ThirdLeft, P.Professional, F);
    const int d = T.OutcomeOf(P.Dice);

    TAdvice A;
    // The record: the same choice as the solve makes, row by row.
    const int Adjust = k == 0 ? FirstThrowBonus : k == 1 ? 0 : ThirdThrowPenalty;
    // A record's value: its score now and the position it leads to; Never where the row is
    // taken or the Bonus rule refuses it.
    auto RecordValue = [&](int r) {
        if (r < 1 || r > ScoringRows || !(P.Free & RowBit(r)))
            return Never;
        const double S = T.Score[r - 1][d];
        if (P.Professional && r == Bonus && P.Free != RowBit(Bonus) && S + Adjust < ProfessionalBonusMinimum)
            return Never;
        return S + Adjust + (k == 2 ? F.Value3[r] : F.Value12[r]);
    };
    double Best = Never;
    for (int r = 1; r <= ScoringRows; ++r) {
        const double Value = RecordValue(r);
        if (Value > Best) {
            Best = Value;
            A.Row = r;
            A.Value = Value;
            A.OwnPoints = T.Score[r - 1][d] + Adjust + (k == 2 ? F.Points3[r] : F.Points12[r]);
        }
    }
    // A hold, when one more throw is allowed and it is worth more than the record.
    const bool MayThrow = k == 0 || (k == 1 && P.ThirdLeft);
    Made.Value = Made.Record ? RecordValue(Made.Row) : Never;
    if (!Made.Record && MayThrow) {
        std::array<int, 6> Kept{};
        int n = 0;
        for (int i = 0; i < 5; ++i)
            if (Made.Hold[i]) {
                ++Kept[P.Dice[i] - 1];
                ++n;
            }
        if (n >= 1 && n <= 4)
            Made.Value = Turn->K[k][T.Id(Kept)];
    }
    int BestKeep = -1;
    if (MayThrow)
        for (int i = T.KeepStart[d]; i < T.KeepStart[d + 1]; ++i) {
            const int Keep = T.Keeps[i];
            if (Turn->K[k][Keep] > Best) {
                Best = Turn->K[k][Keep];
                BestKeep = Keep;
            }
        }
    if (BestKeep < 0) {
        if (!P.Professional)
            A.OwnPoints = A.Value;
        return A;
    }
    A.Record = false;
    A.Row = 0;
    A.Value = Turn->K[k][BestKeep];
    A.OwnPoints = P.Professional ? Turn->KP[k][BestKeep] : A.Value;
    // The dice to keep: those already on the wall first, then the others in die order.
    std::array<int, 6> Left = T.Counts[BestKeep];
    for (int Pass = 0; Pass < 2; ++Pass)
        for (int i = 0; i < 5; ++i) {
            const bool Wanted = Pass == 0 ? P.Held[i] : !P.Held[i];
            if (Wanted && Left[P.Dice[i] - 1] > 0) {
                --Left[P.Dice[i] - 1];
                A.Hold[i] = true;
            }
        }
    return A;
}

namespace {

std::once_flag SharedStarted;
std::shared_future<std::shared_ptr<const TSolver>> SharedResult;

} // namespace

void StartSharedSolver()
{
    std::call_once(SharedStarted, [] {
        SharedResult = std::async(std::launch::async, [] {
                           // One thread, below the window's priority (on Linux the nice value
                           // is the calling thread's own): the frames keep their core.
                           setpriority(PRIO_PROCESS, 0, 10);
                           return std::shared_ptr<const TSolver>(std::make_shared<TSolver>(1));
                       }).share();
    });
}

bool SharedSolverReady()
{
    StartSharedSolver();
    return SharedResult.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const TSolver& SharedSolver()
{
    StartSharedSolver();
    return *SharedResult.get();
}
