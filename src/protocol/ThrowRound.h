// One throw's randomness, made by every copy of a shared game together: each copy draws a fresh
// 32-byte contribution and commits to it (its hash) once the thrower's holds are fixed; only when
// every commitment is in are the contributions revealed, each checked against its commitment;
// the hash of them all, in copy order, seeds the throw. No copy can know the throw before the
// last contribution is revealed, and none can choose it: it is bound by its commitment before it
// sees anyone else's contribution.
#pragma once

#include "protocol/Sha256.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TThrowRound {
public:
    TThrowRound() = default;
    TThrowRound(int Round, std::vector<int> Copies) : Round(Round), Copies(std::move(Copies)) {}
    int Round = 0;
    std::vector<int> Copies; // the copies that take part, in the order their values are combined

    // The commitment to Value: the hash of the round, the copy and the value.
    static TDigest Commitment(int Round, int Copy, const std::string& Value);
    // Takes Copy's commitment (its 32 bytes). Refused: not a copy of the round, a second
    // commitment, or a commitment after the reveals began.
    bool Commit(int Copy, const std::string& Hash, std::string* Why);
    bool AllCommitted() const { return Commits.size() == Copies.size(); }
    // Takes Copy's revealed value. Refused: before every commitment is in, a second reveal, or
    // a value that is not the one committed to.
    bool Reveal(int Copy, const std::string& Value, std::string* Why);
    bool AllRevealed() const { return Reveals.size() == Copies.size(); }
    // The copies whose commitment (while committing) or reveal (after) has not come.
    std::vector<int> Missing() const;
    // The throw's seed, once every value is revealed: the first eight bytes of the hash of the
    // round and every copy's value in order.
    uint64_t Seed() const;
    // The revealed values in copy order (the record of the throw, to check it afterwards).
    const std::map<int, std::string>& Values() const { return Reveals; }

private:
    std::map<int, std::string> Commits, Reveals;
    bool Takes(int Copy) const;
};

// The seed the values give: what Seed computes, for a record checked afterwards.
uint64_t CombinedSeed(int Round, const std::map<int, std::string>& Values);
