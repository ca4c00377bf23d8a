/*
 * Reads a game's score totals and move log to rank players and list the latest records, and
 * shortens names for display. The leaders are cut from the front of the ranking, so both share one
 * order.
 */
#include "game/Standings.h"

#include "game/Game.h"

#include <algorithm>

namespace {

int TotalOf(const TGame& Game, int Player) { return Game.ScoreCard().Cell[Total][Player]; }

} // namespace

std::vector<int> RankedPlayers(const TGame& Game)
{
    std::vector<int> Players;
    for (int p = 1; p <= Game.PlayerCount(); ++p)
        Players.push_back(p);
    // Stability keeps tied players in seat order: totals 40, 55, 40 rank as 2, 1, 3.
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
    // Totals descend, so the first one unlike the best ends the tie; if all tie, nothing is
    // erased.
    Ranked.erase(std::find_if(Ranked.begin(), Ranked.end(), [&](int p) { return TotalOf(Game, p) != Best; }),
                 Ranked.end());
    return Ranked;
}

std::vector<TRecordNote> LastRecords(const TGame& Game, int Count)
{
    std::vector<TRecordNote> Notes;
    // Walks newest first; a Count of 0 or less gives an empty list.
    for (auto m = Game.MoveLog().rbegin(); m != Game.MoveLog().rend() && int(Notes.size()) < Count; ++m)
        if (m->Move.Kind == TMoveKind::Record)
            Notes.push_back({m->Player, m->Move.Arg, Game.ScoreCard().Cell[m->Move.Arg][m->Player]});
    return Notes;
}

std::string ShownName(const std::string& Name, int MaxLength)
{
    // Characters are counted as code points: a UTF-8 lead byte starts one, a continuation
    // byte (10xxxxxx) goes on with it.
    std::string Kept;
    int Count = 0;
    bool Cut = false;
    for (char c : Name) {
        const bool Starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // Only a character beyond MaxLength cuts: with 4, "Anna" stays whole and "Marina" becomes
        // "Mar…".
        if (Starts && ++Count > MaxLength) {
            Cut = true;
            break;
        }
        Kept += c;
    }
    if (Cut) {
        // The ellipsis takes the last kept character's place.
        while (!Kept.empty() && (static_cast<unsigned char>(Kept.back()) & 0xC0) == 0x80)
            Kept.pop_back();
        // Removes the lead byte after its continuation bytes, so no partial character remains.
        if (!Kept.empty())
            Kept.pop_back();
        Kept += "\u2026";
    }
    // First strong isolate ... pop directional isolate.
    return "\u2068" + Kept + "\u2069";
}
