/*
 * Runs one commit-then-reveal round and derives a seed from the revealed values. Commit stores one
 * hash per copy, and Reveal accepts values only once all hashes are in, checking each against its
 * stored hash. When all values are present, Seed hashes them through CombinedSeed, which also
 * works on a bare map of values.
 */
#include "protocol/ThrowRound.h"

#include <algorithm>

TDigest TThrowRound::Commitment(int Round, int Copy, const std::string& Value)
{
    // Binding the round and copy into the hash stops a commitment from matching in another round
    // or for another copy.
    return TSha256().Add("zindaro commit").AddNumber(static_cast<uint64_t>(Round)).AddNumber(static_cast<uint64_t>(Copy)).Add(Value).Finish();
}

bool TThrowRound::Takes(int Copy) const { return std::find(Copies.begin(), Copies.end(), Copy) != Copies.end(); }

bool TThrowRound::Commit(int Copy, const std::string& Hash, std::string* Why)
{
    auto Refuse = [Why](const char* Reason) {
        if (Why)
            *Why = Reason;
        return false;
    };
    if (!Takes(Copy))
        return Refuse("a commitment from a copy outside the round");
    if (Commits.count(Copy))
        return Refuse("a second commitment");
    if (!Reveals.empty() || AllCommitted())
        return Refuse("a commitment after the reveals began");
    if (Hash.size() != 32)
        return Refuse("a commitment is 32 bytes");
    Commits[Copy] = Hash;
    return true;
}

bool TThrowRound::Reveal(int Copy, const std::string& Value, std::string* Why)
{
    auto Refuse = [Why](const char* Reason) {
        if (Why)
            *Why = Reason;
        return false;
    };
    if (!Takes(Copy))
        return Refuse("a reveal from a copy outside the round");
    if (!AllCommitted())
        return Refuse("a reveal before every commitment is in");
    if (Reveals.count(Copy))
        return Refuse("a second reveal");
    // The checks above ensure that Copy has an entry, so at finds one.
    if (DigestBytes(Commitment(Round, Copy, Value)) != Commits.at(Copy))
        return Refuse("a reveal that does not match its commitment");
    Reveals[Copy] = Value;
    return true;
}

std::vector<int> TThrowRound::Missing() const
{
    std::vector<int> Out;
    for (int c : Copies)
        if (!(AllCommitted() ? Reveals.count(c) : Commits.count(c)))
            Out.push_back(c);
    return Out;
}

uint64_t CombinedSeed(int Round, const std::map<int, std::string>& Values)
{
    TSha256 H;
    H.Add("zindaro throw").AddNumber(static_cast<uint64_t>(Round));
    // The map yields ascending copy numbers, so arrival order cannot change the seed.
    for (const auto& [Copy, Value] : Values)
        H.AddNumber(static_cast<uint64_t>(Copy)).Add(Value);
    const TDigest D = H.Finish();
    uint64_t Seed = 0;
    // Lowest byte first: D starting 01 02 with six zeros after gives 0x0201.
    for (int k = 0; k < 8; ++k)
        Seed |= static_cast<uint64_t>(D[k]) << (8 * k);
    return Seed;
}

uint64_t TThrowRound::Seed() const { return AllRevealed() ? CombinedSeed(Round, Reveals) : 0; }
