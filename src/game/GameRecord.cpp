/*
 * Takes a running or ended game's state into plain data, and gives back the setup it can be
 * started from again. MakeGameRecord and SetupOf mirror each other for rules, names and kinds of
 * player, which lets a replay begin with the same seats. Seats count from 1 in the game and from 0
 * in the record's list.
 */
#include "game/GameRecord.h"

#include "game/ScoreCard.h"

#include <algorithm>
#include <array>

namespace {

// In the order of TPlayerKind, whose value is the index. Game files hold these words, so changing
// one makes kept files unreadable.
constexpr std::array<std::string_view, 3> KindNames{"person", "computer", "expert"};

} // namespace

std::string_view PlayerKindName(TPlayerKind Kind) { return KindNames[static_cast<int>(Kind)]; }

bool ParsePlayerKind(std::string_view Text, TPlayerKind* Kind)
{
    for (size_t k = 0; k < KindNames.size(); ++k)
        if (KindNames[k] == Text) {
            *Kind = static_cast<TPlayerKind>(k);
            return true;
        }
    return false;
}

bool IsZindaro(const TScoreEntry& Entry)
{
    if (Entry.Row != Zindaro || Entry.Throw < 1 || Entry.Throw > 3)
        return false;
    // What five equal dice score in the row at that throw, from the scoring rules themselves.
    return Entry.Score == ScoreDice({6, 6, 6, 6, 6}, Entry.Throw > 1, Entry.Throw == 3)[Zindaro];
}

bool ScoredZindaro(const std::vector<TScoreEntry>& Scores, int Seat)
{
    return std::any_of(Scores.begin(), Scores.end(),
                       [Seat](const TScoreEntry& e) { return e.Player == Seat && IsZindaro(e); });
}

TGameRecord MakeGameRecord(const TGame& Game, bool Finished, int64_t Started, int64_t Ended)
{
    TGameRecord R;
    R.Started = Started;
    R.Ended = Ended;
    R.Professional = Game.ProfessionalGame();
    R.Finished = Finished;
    R.Scores = Game.Recorded();
    if (Game.Replayable()) {
        R.Seed = Game.Seed();
        R.Moves = Game.MoveLog();
    }
    R.Helped = Game.Helped();
    int Best = 0;
    for (int p = 1; p <= Game.PlayerCount(); ++p) {
        TRecordPlayer P;
        P.Name = Game.PlayerName()[p];
        // The expert flag counts only in a computer's seat.
        P.Kind = !Game.ComputerPlays(p) ? TPlayerKind::Person : Game.IsExpert()[p] ? TPlayerKind::Expert : TPlayerKind::Computer;
        P.Total = Game.ScoreCard().Cell[Total][p];
        P.ThirdThrowUsed = !Game.ThirdThrowLeft()[p];
        // Starting from the first total and not from 0 keeps the best right below zero: -5 and -10
        // give -5.
        Best = p == 1 ? P.Total : std::max(Best, P.Total);
        R.Players.push_back(P);
    }
    // The best is known only after every seat; equal best totals all win.
    for (TRecordPlayer& P : R.Players)
        P.Winner = Finished && P.Total == Best;
    return R;
}

TGameSetup SetupOf(const TGameRecord& Record)
{
    TGameSetup Setup;
    Setup.Professional = Record.Professional;
    Setup.PlayerCount = static_cast<int>(Record.Players.size());
    for (size_t k = 0; k < Record.Players.size() && k < 5; ++k) {
        const TRecordPlayer& P = Record.Players[k];
        Setup.Names[k + 1] = P.Name;
        // An expert is a computer too, so both flags are set for it.
        Setup.Computer[k + 1] = P.Kind != TPlayerKind::Person;
        Setup.Expert[k + 1] = P.Kind == TPlayerKind::Expert;
    }
    return Setup;
}
