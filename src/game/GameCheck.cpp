/*
 * Tests scores and whole records against the rules and strips control characters from names.
 * ScoreDice fills a table with the scores that five faces can give at each throw and row, and
 * ScorePossible looks a score up in it. RecordBroken uses that lookup while it adds up the totals
 * again from the list of scores. It stops at the first broken rule, and its order matters: seats
 * and rows are bounded before they index the arrays.
 */
#include "game/GameCheck.h"

#include "game/ScoreCard.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace {

constexpr int ScoreRange = 200; // scores of one row lie well within -100 .. 99
constexpr int ScoreOffset = 100;

// For each throw and row, every score some five faces (0: a die not lying flat) give.
using TPossible = std::array<std::array<std::bitset<ScoreRange>, ScoringRows + 1>, 4>;

TPossible MakePossible()
{
    TPossible P{};
    std::array<int, 5> Faces{};
    // The five base-7 digits of n are the faces, so the loop meets all 16807 combinations once: n
    // = 9 gives 2, 1, 0, 0, 0.
    for (int n = 0; n < 7 * 7 * 7 * 7 * 7; ++n) {
        for (int k = 0, v = n; k < 5; ++k, v /= 7)
            Faces[static_cast<size_t>(k)] = v % 7;
        for (int ThrowNo = 1; ThrowNo <= 3; ++ThrowNo) {
            const std::array<int, 13> S = ScoreDice(Faces, ThrowNo > 1, ThrowNo == 3);
            for (int Row = 1; Row <= ScoringRows; ++Row)
                if (S[Row] + ScoreOffset >= 0 && S[Row] + ScoreOffset < ScoreRange)
                    P[ThrowNo][Row].set(static_cast<size_t>(S[Row] + ScoreOffset));
        }
    }
    return P;
}

} // namespace

bool ScorePossible(int Row, int Score, int ThrowNo)
{
    // Built on the first call and kept, so later calls cost no more than a bit test.
    static const TPossible Possible = MakePossible();
    if (Row < 1 || Row > ScoringRows || ThrowNo < 1 || ThrowNo > 3)
        return false;
    const int Bit = Score + ScoreOffset;
    return Bit >= 0 && Bit < ScoreRange && Possible[ThrowNo][Row].test(static_cast<size_t>(Bit));
}

std::string RecordBroken(const TGameRecord& R)
{
    const int Seats = static_cast<int>(R.Players.size());
    if (Seats < 1 || Seats > 5)
        return "a game has one to five players";
    if (R.Professional && Seats != 2)
        return "a professional game has two players";
    bool Taken[13][6] = {};
    std::array<int, 6> Sum{};
    for (const TScoreEntry& e : R.Scores) {
        if (e.Player < 1 || e.Player > Seats || e.Row < 1 || e.Row > ScoringRows)
            return "a score lies outside the sheet";
        if (!ScorePossible(e.Row, e.Score, e.Throw))
            return "a score no dice can give";
        // In a professional game both players share column 1, so a row taken by either is closed
        // to the other; Sum still counts by player.
        const int Column = R.Professional ? 1 : e.Player;
        if (Taken[e.Row][Column])
            return "a row is scored twice";
        Taken[e.Row][Column] = true;
        Sum[static_cast<size_t>(e.Player)] += e.Score;
    }
    int Best = 0;
    for (int p = 1; p <= Seats; ++p) {
        const TRecordPlayer& P = R.Players[static_cast<size_t>(p - 1)];
        if (P.Total != Sum[static_cast<size_t>(p)])
            return "a total is not the sum of its scores";
        Best = p == 1 ? P.Total : std::max(Best, P.Total);
    }
    // Rows are in range and distinct by now, so the count of scores alone tells whether the sheet
    // is full.
    const size_t FullSheet = static_cast<size_t>(ScoringRows) * static_cast<size_t>(R.Professional ? 1 : Seats);
    if (R.Finished != (R.Scores.size() == FullSheet))
        return R.Finished ? "a finished game with rows left empty" : "a game ended early with a full sheet";
    for (const TRecordPlayer& P : R.Players)
        if (P.Winner != (R.Finished && P.Total == Best))
            return "the winners are not the best totals";
    return {};
}

std::string CleanName(std::string_view Name)
{
    std::string Out;
    Out.reserve(Name.size());
    for (size_t i = 0; i < Name.size(); ++i) {
        const auto c = static_cast<unsigned char>(Name[i]);
        if (c < 0x20 || c == 0x7F)
            continue;
        // C1 controls, U+0080 .. U+009F, are C2 80 .. C2 9F in UTF-8.
        if (c == 0xC2 && i + 1 < Name.size() && static_cast<unsigned char>(Name[i + 1]) <= 0x9F
            && static_cast<unsigned char>(Name[i + 1]) >= 0x80) {
            // Skips the second byte as well: C2 85 goes whole, while C2 A9 stays, and so does C3
            // 89, whose 89 follows another lead byte.
            ++i;
            continue;
        }
        Out.push_back(Name[i]);
    }
    return Out;
}
