/*
 * Turns a game record into text closed by a check sum, and takes such text back only once its
 * moves have been played through again. Reading goes from cheap checks to dear ones: size, first
 * line, check sum, header lines, move list, then a replay in a fresh game. The header's totals and
 * finished flag are claims the replay must confirm, while scores, winners and third throws are
 * taken from the replayed sheet. A refusal leaves the caller's record untouched.
 */
#include "game/GameFile.h"

#include "game/CheckSum.h"
#include "game/GameCheck.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <cstdio>
#include <vector>

namespace {

constexpr std::string_view Magic = "Zindaro game ";

} // namespace

std::string SeedHex(uint64_t v)
{
    char Buffer[17];
    std::snprintf(Buffer, sizeof Buffer, "%016llx", static_cast<unsigned long long>(v));
    return Buffer;
}

namespace {

// The whole text must be one number in range: from_chars stops at the first character it cannot
// use, so 12x, a leading space or 0x before hex digits is refused.
template <class T>
bool Number(std::string_view Text, T* Value, int Base = 10)
{
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), *Value, Base);
    return Error == std::errc() && End == Text.data() + Text.size() && !Text.empty();
}

// An empty line in the middle is kept, so an index plus one is the line's number; the line end
// closing the text adds no empty line.
std::vector<std::string_view> Lines(std::string_view Text)
{
    std::vector<std::string_view> Out;
    while (!Text.empty()) {
        const size_t End = Text.find('\n');
        Out.push_back(Text.substr(0, End));
        Text = End == std::string_view::npos ? std::string_view() : Text.substr(End + 1);
    }
    return Out;
}

} // namespace

std::string GameFileText(const TGameRecord& R)
{
    std::string Text = std::string(Magic) + std::to_string(GameFileVersion) + "\n";
    Text += std::string("rules: ") + (R.Professional ? "professional" : "classic") + "\n";
    Text += "seed: " + SeedHex(R.Seed) + "\n";
    Text += "started: " + std::to_string(R.Started) + "\n";
    Text += "ended: " + std::to_string(R.Ended) + "\n";
    Text += std::string("finished: ") + (R.Finished ? "yes" : "no") + "\n";
    Text += std::string("helped: ") + (R.Helped ? "yes" : "no") + "\n";
    for (const TRecordPlayer& P : R.Players)
        Text += "player: " + std::string(PlayerKindName(P.Kind)) + " " + P.Name + "\n";
    Text += "totals:";
    for (const TRecordPlayer& P : R.Players)
        Text += " " + std::to_string(P.Total);
    Text += "\nmoves:\n" + MovesText(R.Moves);
    // MovesText ends a line only after a record or an end, and the check sum must start a line of
    // its own to be found again.
    if (Text.back() != '\n')
        Text += '\n';
    // The sum is taken before its own line is added, over the same bytes ReadGameFile sums again.
    Text += "check: " + SeedHex(CheckSum(Text)) + "\n";
    return Text;
}

bool ReadGameFile(std::string_view Text, TGameRecord* Out, std::string* Error)
{
    auto Refuse = [Error](std::string Reason) {
        if (Error)
            *Error = std::move(Reason);
        return false;
    };
    if (Text.size() > GameFileMaxBytes)
        return Refuse("too large to be a game file");
    if (!Text.starts_with(Magic))
        return Refuse("not a Zindaro game file");
    const std::vector<std::string_view> L = Lines(Text);
    int Version = 0;
    if (!Number(L[0].substr(Magic.size()), &Version))
        return Refuse("not a Zindaro game file");
    if (Version > GameFileVersion)
        return Refuse("a game file of version " + std::to_string(Version) + "; this program reads version "
            + std::to_string(GameFileVersion));
    // The check sum closes the file: without it the file was cut short.
    const size_t At = Text.rfind("check: ");
    // The last match is taken, and it must begin a line: in a file cut after a player named
    // "check: 5" the match lies inside the player line and is refused.
    if (At == std::string_view::npos || (At > 0 && Text[At - 1] != '\n'))
        return Refuse("the file is cut short");
    uint64_t Sum = 0;
    std::string_view SumText = Text.substr(At + 7);
    while (!SumText.empty() && (SumText.back() == '\n' || SumText.back() == '\r'))
        SumText.remove_suffix(1);
    if (!Number(SumText, &Sum, 16))
        return Refuse("the file is cut short");
    if (Sum != CheckSum(Text.substr(0, At)))
        return Refuse("the file is damaged: its check sum does not match");

    TGameRecord R;
    std::vector<int> Totals;
    bool InMoves = false;
    std::string MoveText;
    const std::vector<std::string_view> Body = Lines(Text.substr(0, At));
    for (size_t k = 1; k < Body.size(); ++k) {
        const std::string_view Line = Body[k];
        if (InMoves) {
            MoveText.append(Line).push_back('\n');
            continue;
        }
        const size_t Colon = Line.find(": ");
        // Without ": " the whole line is the key and the value is empty, so a bare player line is
        // refused below.
        const std::string_view Key = Line.substr(0, Line == "moves:" ? 5 : Colon);
        const std::string_view Value = Colon == std::string_view::npos ? std::string_view() : Line.substr(Colon + 2);
        bool Ok = true;
        if (Line == "moves:")
            InMoves = true;
        else if (Key == "rules")
            Ok = Value == "classic" || Value == "professional", R.Professional = Value == "professional";
        else if (Key == "seed")
            Ok = Number(Value, &R.Seed, 16);
        else if (Key == "started")
            Ok = Number(Value, &R.Started);
        else if (Key == "ended")
            Ok = Number(Value, &R.Ended);
        else if (Key == "finished" || Key == "helped") {
            Ok = Value == "yes" || Value == "no";
            (Key == "finished" ? R.Finished : R.Helped) = Value == "yes";
        } else if (Key == "player") {
            TRecordPlayer P;
            const size_t Space = Value.find(' ');
            Ok = Space != std::string_view::npos && ParsePlayerKind(Value.substr(0, Space), &P.Kind);
            // Only the first space parts kind from name, so a name may hold spaces. With no space
            // found, Space + 1 would wrap to 0 and take the whole value as the name.
            P.Name = CleanName(Value.substr(Space == std::string_view::npos ? Value.size() : Space + 1));
            R.Players.push_back(P);
        } else if (Key == "totals") {
            // "187 203" gives 187, then 203; two spaces in a row leave an empty number, which is
            // refused.
            for (std::string_view Rest = Value; Ok && !Rest.empty();) {
                const size_t Space = Rest.find(' ');
                int T = 0;
                Ok = Number(Rest.substr(0, Space), &T);
                Totals.push_back(T);
                Rest = Space == std::string_view::npos ? std::string_view() : Rest.substr(Space + 1);
            }
        }
        // Lines of other names belong to later versions of the file: they are passed over.
        if (!Ok)
            return Refuse("line " + std::to_string(k + 1) + " cannot be read: " + std::string(Line.substr(0, 40)));
    }
    if (!InMoves)
        return Refuse("the file has no moves");
    if (R.Players.empty() || R.Players.size() > 5 || (R.Professional && R.Players.size() != 2))
        return Refuse("the file names " + std::to_string(R.Players.size()) + " players");
    if (Totals.size() != R.Players.size())
        return Refuse("the totals do not match the players");
    std::string Why;
    if (!ParseMoves(MoveText, &R.Moves, &Why))
        return Refuse(Why);
    if (R.Moves.empty())
        return Refuse("the file has no moves");
    for (size_t k = 0; k < Totals.size(); ++k)
        R.Players[k].Total = Totals[k];
    // The generator's state here does not matter: Rebuild sets it to the file's seed before the
    // game starts.
    TRandom Rng;
    TGame Game(Rng);
    if (!ReplayRecord(R, Game, &Why))
        return Refuse(Why);
    // The replay's sheet is the game's: scores, winners and third throws come from it.
    const TGameRecord Played = MakeGameRecord(Game, R.Finished, R.Started, R.Ended);
    // Helped stays as the header gave it, since neither an undo nor a hint is in the move list.
    R.Scores = Played.Scores;
    for (size_t k = 0; k < R.Players.size(); ++k) {
        R.Players[k].Winner = Played.Players[k].Winner;
        R.Players[k].ThirdThrowUsed = Played.Players[k].ThirdThrowUsed;
    }
    *Out = std::move(R);
    return true;
}

bool ReplayRecord(const TGameRecord& R, TGame& Game, std::string* Error)
{
    std::string Why;
    if (!Game.Rebuild(SetupOf(R), R.Seed, R.Moves, &Why)) {
        if (Error)
            *Error = "an illegal move: " + Why;
        return false;
    }
    // Rebuild settles the dice before a move, not after the last one.
    Game.SettleNow();
    for (size_t k = 0; k < R.Players.size(); ++k)
        if (Game.ScoreCard().Cell[Total][static_cast<int>(k) + 1] != R.Players[k].Total) {
            if (Error)
                *Error = "the moves do not give the totals the game names";
            return false;
        }
    // Both ways: a full sheet must be marked finished, and an unfilled one must not. A list that
    // stops mid-game is refused even with the right totals, as it shows no results.
    if (R.Finished != Game.SheetFull() || !Game.ResultsShown()) {
        if (Error)
            *Error = "the moves do not end the game as it ended";
        return false;
    }
    return true;
}

// Unlike ReadGameFile, this needs Error to point to a string, as it is written without a test.
bool ReadGameFileAt(const std::string& Path, TGameRecord* Record, std::string* Error)
{
    // Binary, so line ends reach the check sum as the bytes they are in the file.
    std::ifstream In(Path, std::ios::binary);
    if (!In) {
        *Error = "cannot read " + Path + ": " + std::strerror(errno);
        return false;
    }
    // One byte more than a game file may have: a larger file is told apart from a full one.
    std::string Text(GameFileMaxBytes + 1, '\0');
    In.read(Text.data(), static_cast<std::streamsize>(Text.size()));
    // A short read is normal; gcount tells how many bytes came, and the zeros after them are
    // dropped.
    Text.resize(static_cast<size_t>(In.gcount()));
    if (!ReadGameFile(Text, Record, Error)) {
        *Error = Path + ": " + *Error;
        return false;
    }
    return true;
}

bool ParseSeedHex(std::string_view Text, uint64_t* Seed) { return Number(Text, Seed, 16); }
