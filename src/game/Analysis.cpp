/*
 * Replays a recorded game move by move and has the solver value each choice just before the move
 * that made it is played. A turn's first throw sets what its player may expect; a hold, re-roll or
 * record opens a decision, and a re-roll or record closes it. The value of the choice made becomes
 * the expectation for the next throw, which keeps luck apart from loss.
 */
#include "game/Analysis.h"

#include <algorithm>

namespace {

// The value of the current player's position before the turn's first throw.
double TurnValue(const TSolver& Solver, const TGame& G)
{
    const int p = G.CurrentPlayer();
    // With two seats, 3 - p is the opponent: 1 gives 2 and 2 gives 1.
    if (G.ProfessionalGame())
        return Solver.ProfessionalMargin(G.FreeRows(), G.ThirdThrowLeft()[p], G.ThirdThrowLeft()[3 - p]);
    return Solver.ClassicValue(G.FreeRows(), G.ThirdThrowLeft()[p]);
}

} // namespace

bool ReviewGame(const TSolver& Solver, const TGameRecord& Record, TGameReview* Review, std::string* Error)
{
    // Results gather in Out and reach *Review only at the end, so a refusal leaves the caller's
    // review untouched.
    auto Refuse = [Error](std::string Reason) {
        if (Error)
            *Error = std::move(Reason);
        return false;
    };
    if (Record.Moves.empty())
        return Refuse("the game kept no moves");
    TGameReview Out;
    Out.Professional = Record.Professional;
    TRandom Rng;
    TGame G(Rng);
    std::string Why;
    if (!G.Rebuild(SetupOf(Record), Record.Seed, {}, &Why))
        return Refuse(Why);
    for (const TRecordPlayer& P : Record.Players) {
        TPlayerReview R;
        R.Name = P.Name;
        R.Kind = P.Kind;
        Out.Players.push_back(R);
    }
    std::array<int, 6> Turns{};
    std::array<double, 6> Expected{}; // the value the player's next throw was expected to give
    bool Open = false;                // a decision is being made: its position is in Position
    TPosition Position;
    for (size_t k = 0; k < Record.Moves.size(); ++k) {
        const TPlayedMove& Move = Record.Moves[k];
        const int p = Move.Player;
        if (p < 1 || p > static_cast<int>(Out.Players.size()))
            return Refuse("move " + std::to_string(k + 1) + ": no such player");
        TPlayerReview& Player = Out.Players[static_cast<size_t>(p - 1)];
        G.SettleNow();
        const TMoveKind Kind = Move.Move.Kind;
        if (Kind == TMoveKind::Throw && G.AwaitingThrow() && !G.Rerolled() && G.CurrentPlayer() == p) {
            // A turn begins: what the player may expect from here.
            Expected[p] = TurnValue(Solver, G);
            if (++Turns[p] == 1)
                Player.StartValue = Expected[p];
        }
        // Position is taken once per decision; further holds before the closing move leave it
        // alone and change only the Held flags read below.
        if (!Open && (Kind == TMoveKind::Hold || Kind == TMoveKind::RollAgain || Kind == TMoveKind::Record))
            Open = G.CurrentPlayer() == p && G.SolverPosition(Position);
        if (Open && (Kind == TMoveKind::RollAgain || Kind == TMoveKind::Record)) {
            TReviewedDecision D;
            D.Player = p;
            D.Turn = Turns[p];
            D.Throw = Position.Throw;
            D.Dice = Position.Dice;
            D.Chosen.Record = Kind == TMoveKind::Record;
            D.Chosen.Row = D.Chosen.Record ? Move.Move.Arg : 0;
            // Must run before PlayKept, while the flags still show which dice this choice keeps.
            for (int i = 1; i <= DiceCount; ++i)
                D.Chosen.Hold[static_cast<size_t>(i - 1)] = !D.Chosen.Record && G.DiceSet()[i].Held;
            D.Best = Solver.Review(Position, D.Chosen);
            D.Loss = std::max(0.0, D.Best.Value - D.Chosen.Value);
            // With 200 expected, a best choice worth 206 and a chosen one worth 204, luck gains 6,
            // the loss is 2 and the next throw is measured against 204.
            Player.Luck += D.Best.Value - Expected[p];
            Player.PointsLost += D.Loss;
            ++Player.Decisions;
            if (D.Loss < AccurateWithin)
                ++Player.Accurate;
            // One turn can hold several decisions, so its slot is made once, at zero, and their
            // losses add up in it.
            if (Player.LostPerTurn.size() < static_cast<size_t>(D.Turn))
                Player.LostPerTurn.resize(static_cast<size_t>(D.Turn), 0.0);
            Player.LostPerTurn[static_cast<size_t>(D.Turn - 1)] += D.Loss;
            Expected[p] = D.Chosen.Value;
            Out.Decisions.push_back(D);
            Open = false;
        }
        if (!G.PlayKept(Move, &Why))
            return Refuse("move " + std::to_string(k + 1) + ": " + Why);
    }
    G.SettleNow();
    for (size_t k = 0; k < Out.Players.size(); ++k)
        Out.Players[k].Total = G.ScoreCard().Cell[Total][static_cast<int>(k) + 1];
    *Review = std::move(Out);
    return true;
}

std::vector<TReviewedDecision> TGameReview::Costliest(int Player, size_t Count) const
{
    std::vector<TReviewedDecision> Out;
    for (const TReviewedDecision& D : Decisions)
        if (D.Player == Player && D.Loss > 0.005)
            Out.push_back(D);
    // Stable, so decisions of equal loss stay in the order they were played.
    std::stable_sort(Out.begin(), Out.end(), [](const auto& a, const auto& b) { return a.Loss > b.Loss; });
    if (Out.size() > Count)
        Out.resize(Count);
    return Out;
}

