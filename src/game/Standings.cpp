/*
 * Ranks the players by their total on the score card, picks out those sharing the top total, and
 * words the closing line from names passed in.
 */
#include "game/Standings.h"

#include "game/Game.h"

#include <algorithm>

namespace {

int TotalOf(const TGame& Game, int Player) { return Game.ScoreCard.Cell[Total][Player]; }

} // namespace

std::vector<int> RankedPlayers(const TGame& Game)
{
    std::vector<int> Players;
    for (int p = 1; p <= Game.PlayerCount; ++p)
        Players.push_back(p);
    // Stable, so players with equal totals stay in ascending player number.
    std::stable_sort(Players.begin(), Players.end(),
                     [&Game](int a, int b) { return TotalOf(Game, a) > TotalOf(Game, b); });
    return Players;
}

std::vector<int> Leaders(const TGame& Game)
{
    std::vector<int> Ranked = RankedPlayers(Game);
    if (Ranked.empty())
        return Ranked;
    const int Best = TotalOf(Game, Ranked.front());
    // Descending order puts the leaders in front: totals 210, 210, 180 are cut at the 180, leaving
    // two.
    Ranked.erase(std::find_if(Ranked.begin(), Ranked.end(), [&](int p) { return TotalOf(Game, p) != Best; }),
                 Ranked.end());
    return Ranked;
}

std::string WinnerLine(const std::vector<std::string>& Names, int Points, int PlayerCount)
{
    if (Names.empty())
        return {};
    // Totals can be negative, since a third throw costs 5, so -1 takes the singular too.
    const std::string Score = std::to_string(Points) + (Points == 1 || Points == -1 ? " point" : " points");
    if (PlayerCount <= 1)
        return Names.front() + " scores " + Score;
    if (Names.size() == 1)
        return Names.front() + " wins with " + Score;
    std::string Line;
    for (std::size_t i = 0; i < Names.size(); ++i) {
        // Three names read "A, B and C".
        if (i > 0)
            Line += i + 1 == Names.size() ? " and " : ", ";
        Line += Names[i];
    }
    return Line + " tie with " + Score;
}
