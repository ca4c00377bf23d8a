/*
 * Writes a shared game as lines of text and checks such a text by playing it again. The writer
 * puts down the setup, each throw's seed with the values it came from, the totals and last the
 * moves. The reader recomputes the seeds from those values where it has them, replays the moves
 * with the seeds and compares the totals. Both sides must keep the same words and field order, so
 * a change to one needs the same change in the other.
 */
#include "protocol/NetRecord.h"

#include <sstream>

namespace {

constexpr const char* Magic = "zindaro-shared-game 1";

// Fills the digits from the right and keeps leading zeros, so 0x2f ends in "2f" after fourteen
// zeros. Hex64Of() accepts only this full width.
std::string Hex64(uint64_t Value)
{
    static const char Digits[] = "0123456789abcdef";
    std::string Out(16, '0');
    for (int k = 15; k >= 0; --k, Value >>= 4)
        Out[k] = Digits[Value & 15];
    return Out;
}

// Takes lower-case digits only. An empty text succeeds with no bytes; after a failure Bytes may
// hold the part read so far.
bool FromHex(const std::string& Hex, std::string* Bytes)
{
    if (Hex.size() % 2)
        return false;
    Bytes->clear();
    for (size_t k = 0; k < Hex.size(); k += 2) {
        int Byte = 0;
        for (char c : Hex.substr(k, 2)) {
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (d < 0)
                return false;
            Byte = Byte * 16 + d;
        }
        *Bytes += static_cast<char>(Byte);
    }
    return true;
}

// Sixteen hex digits: a 64-bit number.
bool Hex64Of(const std::string& Hex, uint64_t* Value)
{
    std::string Bytes;
    if (Hex.size() != 16 || !FromHex(Hex, &Bytes))
        return false;
    *Value = 0;
    // The first pair is the highest byte. Without the cast a byte above 127 could be sign-extended
    // and set all the higher bits.
    for (char c : Bytes)
        *Value = *Value << 8 | static_cast<uint8_t>(c);
    return true;
}

} // namespace

// The name stands last in its line because it may contain spaces, and the moves stand last in the
// text because the reader takes all that follows for moves.
std::string SharedRecordText(const TNetShared& S)
{
    std::ostringstream Out;
    Out << Magic << "\nprofessional " << S.Professional << "\nseed " << Hex64(S.StartSeed) << '\n';
    for (int k = 1; k <= S.SeatCount; ++k)
        Out << "seat " << k << ' ' << S.Seats[k].Computer << ' ' << S.Seats[k].Expert << ' ' << S.Seats[k].Name << '\n';
    for (size_t t = 0; t < S.ThrowSeeds.size(); ++t) {
        // A throw without a known round gets 0, and one without values ends after the round;
        // CheckSharedRecord() counts the latter as unchecked.
        Out << "throw " << Hex64(S.ThrowSeeds[t]) << ' ' << (t < S.ThrowRounds.size() ? S.ThrowRounds[t] : 0);
        if (t < S.ThrowValues.size())
            for (const auto& [Copy, Value] : S.ThrowValues[t])
                Out << ' ' << Copy << ':' << HexText(Value);
        Out << '\n';
    }
    Out << "totals";
    for (int k = 1; k <= S.Game.PlayerCount(); ++k)
        Out << ' ' << S.Game.ScoreCard().Cell[Total][k];
    Out << "\nmoves\n" << MovesText(S.Game.MoveLog());
    return Out.str();
}

// Unchecked must not be null; it receives the number of throws whose seed could not be recomputed.
// Game is used for the replay, so it has been changed even when the totals then fail.
bool CheckSharedRecord(std::string_view Text, TGame& Game, int* Unchecked, std::string* Why)
{
    std::istringstream In{std::string(Text)};
    std::string Line;
    int LineNo = 0;
    auto Refuse = [&](const std::string& Reason) {
        if (Why)
            *Why = "line " + std::to_string(LineNo) + ": " + Reason;
        return false;
    };
    if (!std::getline(In, Line) || Line != Magic)
        return Refuse("not a shared game's record");
    ++LineNo;
    TGameSetup Setup;
    uint64_t Seed = 0;
    std::vector<uint64_t> Seeds;
    *Unchecked = 0;
    std::string Moves;
    std::vector<int> Totals;
    bool InMoves = false;
    while (std::getline(In, Line) && LineNo < 100000) {
        ++LineNo;
        if (InMoves) {
            Moves += Line + '\n';
            continue;
        }
        std::istringstream Words(Line);
        std::string Word;
        Words >> Word;
        if (Word == "professional") {
            Words >> Setup.Professional;
        } else if (Word == "seed") {
            std::string Hex;
            Words >> Hex;
            if (!Hex64Of(Hex, &Seed))
                return Refuse("not a seed");
        } else if (Word == "seat") {
            int k = 0;
            bool Computer = false, Expert = false;
            Words >> k >> Computer >> Expert;
            if (!Words || k < 1 || k > 5)
                return Refuse("not a seat");
            std::getline(Words >> std::ws, Setup.Names[k]);
            Setup.Computer[k] = Computer;
            Setup.Expert[k] = Expert;
            // The highest seat number seen sets the count, so the order of the seat lines does not
            // matter.
            Setup.PlayerCount = std::max(Setup.PlayerCount, k);
        } else if (Word == "throw") {
            std::string Hex;
            int Round = 0;
            Words >> Hex >> Round;
            uint64_t ThrowSeed = 0;
            if (!Words || !Hex64Of(Hex, &ThrowSeed))
                return Refuse("not a throw");
            std::map<int, std::string> Values;
            for (std::string Part; Words >> Part;) {
                const size_t Colon = Part.find(':');
                std::string Value;
                // A part is one digit from 0 to 4, a colon and 64 hex digits, which make the 32
                // bytes of a value.
                if (Colon != 1 || Part[0] < '0' || Part[0] > '4' || !FromHex(Part.substr(2), &Value) || Value.size() != 32)
                    return Refuse("not a copy's value: " + Part.substr(0, 20));
                Values[Part[0] - '0'] = Value;
            }
            // A throw without values is let through and its seed taken as written, but counted for
            // the caller.
            if (Values.empty())
                ++*Unchecked;
            else if (CombinedSeed(Round, Values) != ThrowSeed)
                return Refuse("the throw's seed is not the one its values give");
            Seeds.push_back(ThrowSeed);
        } else if (Word == "totals") {
            for (int t; Words >> t;)
                Totals.push_back(t);
        } else if (Word == "moves") {
            InMoves = true;
        } else if (!Word.empty()) {
            return Refuse("unknown line \"" + Line.substr(0, 20) + "\"");
        }
    }
    std::vector<TPlayedMove> Played;
    std::string Problem;
    if (!ParseMoves(Moves, &Played, &Problem) || !ReplayShared(Game, Setup, Seed, Played, Seeds, &Problem))
        return Refuse(Problem);
    std::vector<int> Made;
    for (int k = 1; k <= Game.PlayerCount(); ++k)
        Made.push_back(Game.ScoreCard().Cell[Total][k]);
    // Comparing whole lists also catches a missing or surplus total, as the replayed game decides
    // how many there must be.
    if (Made != Totals)
        return Refuse("the moves do not give the totals it names");
    return true;
}
