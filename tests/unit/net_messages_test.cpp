// The pieces of a shared game that need no network: the hash, the message table, the join
// code and one throw's commit and reveal.
#include "protocol/NetMessage.h"
#include "protocol/Sha256.h"
#include "protocol/ThrowRound.h"

#include <gtest/gtest.h>

#include <string>

// Tests the parts of a shared game that work on plain values, with no host, copy or clock. Digests
// are compared with known ones, messages are run past CheckNetMessage for a given sender, join
// codes are made and cleaned, and one TThrowRound is driven through Commit, Reveal and Seed.
// Refused messages come from a table that pairs a message and its sender with a piece of the
// expected reason. The throw tests share a fixture of three copies in round 7, where the
// commitments must all be in before the first reveal and the reveals before there is a seed.
TEST(Sha256, GivesTheStandardDigests)
{
    EXPECT_EQ(HexText(DigestBytes(Sha256(""))), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(HexText(DigestBytes(Sha256("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes fit one block, but the padding does not: 56 + 1 + 8 = 65 is over 64, so the
    // hash must run a second block.
    EXPECT_EQ(HexText(DigestBytes(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"))),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // Added in pieces across the 64-byte blocks, the same as at once.
    const std::string Long(1000, 'a');
    // Seven does not divide 64, so pieces straddle the blocks: the tenth covers bytes 63 to 69.
    // The last piece starts at 994 and substr clips it to 6 bytes.
    TSha256 H;
    for (size_t k = 0; k < Long.size(); k += 7)
        H.Add(std::string_view(Long).substr(k, 7));
    EXPECT_EQ(H.Finish(), Sha256(Long));
    // A million bytes are exactly 15625 blocks, so the padding falls in a block of its own.
    EXPECT_EQ(HexText(DigestBytes(Sha256(std::string(1000000, 'a')))),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// A well-formed move of five fields. The refusal rows start from it and spoil one thing, so the
// reason they get can only come from that change.
TNetMessage Move(int64_t Seat = 1, int64_t Kind = 0)
{
    TNetMessage M{"move", {}};
    M.Set("n", 0).Set("seat", Seat).Set("throw", 1).Set("kind", Kind).Set("arg", 0);
    return M;
}

TEST(NetMessages, TheTableTakesWhatItNames)
{
    std::string Why;
    EXPECT_TRUE(CheckNetMessage(Move(), TNetSender::Copy, &Why)) << Why;
    // The same move passes from either sender, unlike the one-sided messages in the table below.
    EXPECT_TRUE(CheckNetMessage(Move(), TNetSender::Host, &Why)) << Why;
    TNetMessage Auth{"auth", {}};
    Auth.Set("v", 1).SetBytes("nonce", std::string(32, 'n')).SetBytes("mac", std::string(32, 'm')).SetText("name", "Ann").Set("rejoin", 0).Set("person", 1).SetBytes("secret", "");
    EXPECT_TRUE(CheckNetMessage(Auth, TNetSender::Copy, &Why)) << Why;
}

// What also becomes the test's name, so it must stay unique in the table once its odd characters
// are replaced.
struct TBadMessage {
    const char* What;
    TNetMessage Message;
    TNetSender Sender;
    const char* Reason;
};

class BadMessages : public testing::TestWithParam<TBadMessage> {};

TEST_P(BadMessages, AreRefusedWithTheirReason)
{
    std::string Why;
    EXPECT_FALSE(CheckNetMessage(GetParam().Message, GetParam().Sender, &Why));
    // Only a piece of the reason is looked for, so the wording around it may change, but a refusal
    // for some other cause still fails.
    EXPECT_NE(Why.find(GetParam().Reason), std::string::npos) << Why;
}

// M is taken by value, so the message passed in keeps its field.
TNetMessage Without(TNetMessage M, const char* Field)
{
    M.Fields.erase(Field);
    return M;
}

// The renamed row keeps the count at five, so the count check passes and the missing name itself
// must be noticed. The sized rows go just past a limit or well short of it: a name of 65, a secret
// of 33, a hash of 3 bytes.
const TBadMessage Bad[] = {
    {"unknown", TNetMessage{"teleport", {}}, TNetSender::Copy, "unknown message"},
    {"host only", TNetMessage{"rest", {}}.Set("n", 1).SetBytes("hash", std::string(32, 'h')).SetBytes("dice", ""), TNetSender::Copy, "may not come from the copy"},
    {"copy only", TNetMessage{"mismatch", {}}.Set("n", 1), TNetSender::Host, "may not come from the host"},
    {"missing", Without(Move(), "arg"), TNetSender::Copy, "has 4 fields"},
    {"extra", Move().Set("cheat", 1), TNetSender::Copy, "has 6 fields"},
    {"renamed", Without(Move(), "arg").Set("argh", 1), TNetSender::Copy, "lacks arg"},
    {"kind", Move().SetText("seat", "1"), TNetSender::Copy, "wrong kind"},
    {"seat 6", Move(6), TNetSender::Copy, "seat out of range"},
    {"seat 0", Move(0), TNetSender::Copy, "seat out of range"},
    {"move kind", Move(1, 99), TNetSender::Copy, "kind out of range"},
    {"short hash", TNetMessage{"commit", {}}.Set("round", 1).Set("copy", 1).SetBytes("hash", "abc"), TNetSender::Copy, "hash out of range"},
    {"long name", TNetMessage{"auth", {}}.Set("v", 1).SetBytes("nonce", std::string(32, 'n')).SetBytes("mac", std::string(32, 'm'))
                      .SetText("name", std::string(65, 'x')).Set("rejoin", 0).Set("person", 0).SetBytes("secret", ""), TNetSender::Copy, "name out of range"},
    {"long secret", TNetMessage{"auth", {}}.Set("v", 1).SetBytes("nonce", std::string(32, 'n')).SetBytes("mac", std::string(32, 'm'))
                      .SetText("name", "Ann").Set("rejoin", 2).Set("person", 0).SetBytes("secret", std::string(33, 's')), TNetSender::Copy, "secret out of range"},
};

INSTANTIATE_TEST_SUITE_P(Table, BadMessages, testing::ValuesIn(Bad),
                         [](const auto& Info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "seat 6" becomes "seat_6".
                             std::string Name = Info.param.What;
                             for (char& c : Name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return Name;
                         });

TEST(JoinCode, HasEightLettersWithoutLookAlikes)
{
    // No bits and all bits set are the two ends of the input range, where an index into the
    // letters would go astray first.
    for (uint64_t Bits : {0ull, 1ull, 0x123456789abcdefull, ~0ull}) {
        const std::string Code = MakeJoinCode(Bits);
        ASSERT_EQ(Code.size(), 8u);
        for (char c : Code)
            EXPECT_EQ(std::string("0O1IL2Z5S8B").find(c), std::string::npos) << Code;
        EXPECT_EQ(CleanJoinCode(Code), Code);
    }
    EXPECT_NE(MakeJoinCode(1), MakeJoinCode(2));
    // Cleaning raises the case and drops dashes and spaces before the length and letters are
    // judged.
    EXPECT_EQ(CleanJoinCode("acde-fghj"), "ACDEFGHJ");
    EXPECT_EQ(CleanJoinCode(" AC DE FG HJ "), "ACDEFGHJ");
    EXPECT_EQ(CleanJoinCode("ACDEFGH"), "");   // too short
    EXPECT_EQ(CleanJoinCode("ACDEFGH0"), "");  // a look-alike
    EXPECT_EQ(CleanJoinCode("ACDEFGHJK"), ""); // too long
}

// Three copies' values for one round, committed and revealed.
class Round : public testing::Test {
protected:
    TThrowRound R{7, {0, 1, 2}};
    std::string Value[3] = {std::string(32, 'a'), std::string(32, 'b'), std::string(32, 'c')};
    // The round number, the copy's number and its value all go into the commitment, so the 7 here
    // must match the round built above.
    std::string Hash(int c) { return DigestBytes(TThrowRound::Commitment(7, c, Value[c])); }
    void CommitAll()
    {
        for (int c = 0; c < 3; ++c)
            ASSERT_TRUE(R.Commit(c, Hash(c), nullptr));
    }
};

TEST_F(Round, SeedsTheThrowFromEveryValue)
{
    CommitAll();
    for (int c = 0; c < 3; ++c)
        ASSERT_TRUE(R.Reveal(c, Value[c], nullptr));
    ASSERT_TRUE(R.AllRevealed());
    const uint64_t Seed = R.Seed();
    EXPECT_EQ(Seed, CombinedSeed(7, R.Values()));
    // Any one value changed changes the seed: no copy's value can be left out of it.
    for (int c = 0; c < 3; ++c) {
        auto Values = R.Values();
        // Values is copied afresh on each pass, so exactly one bit of one copy's value differs
        // from the real round.
        Values[c][5] ^= 1;
        EXPECT_NE(CombinedSeed(7, Values), Seed) << c;
    }
    EXPECT_NE(CombinedSeed(8, R.Values()), Seed);
}

TEST_F(Round, CatchesAChangedRevealAndRevealsTooEarly)
{
    std::string Why;
    ASSERT_TRUE(R.Commit(0, Hash(0), nullptr));
    // Only one of three commitments is in, so even the right value is refused; copies yet to
    // commit could otherwise choose theirs knowing it.
    EXPECT_FALSE(R.Reveal(0, Value[0], &Why));
    EXPECT_EQ(Why, "a reveal before every commitment is in");
    ASSERT_TRUE(R.Commit(1, Hash(1), nullptr));
    ASSERT_TRUE(R.Commit(2, Hash(2), nullptr));
    // With the last commitment in, Missing turns from commitments to reveals. All three are
    // listed, so the early reveal of copy 0 left no trace.
    EXPECT_EQ(R.Missing(), (std::vector<int>{0, 1, 2}));
    std::string Changed = Value[1];
    Changed[0] ^= 1;
    EXPECT_FALSE(R.Reveal(1, Changed, &Why));
    EXPECT_EQ(Why, "a reveal that does not match its commitment");
    // A value committed by another copy is not this copy's either.
    EXPECT_FALSE(R.Reveal(1, Value[2], &Why));
    // The two refused reveals did not use up the copy's turn: its true value is still taken.
    ASSERT_TRUE(R.Reveal(1, Value[1], nullptr));
    EXPECT_FALSE(R.Reveal(1, Value[1], &Why));
    EXPECT_EQ(Why, "a second reveal");
    EXPECT_EQ(R.Missing(), (std::vector<int>{0, 2}));
    EXPECT_FALSE(R.Commit(3, Hash(2), &Why));
    EXPECT_EQ(Why, "a commitment from a copy outside the round");
    EXPECT_EQ(R.Seed(), 0u); // nothing before the last reveal
}

TEST_F(Round, TakesOneCommitmentEachBeforeAnyReveal)
{
    std::string Why;
    ASSERT_TRUE(R.Commit(0, Hash(0), nullptr));
    // Even an identical commitment is refused the second time, so a repeat is not quietly
    // accepted.
    EXPECT_FALSE(R.Commit(0, Hash(0), &Why));
    EXPECT_EQ(Why, "a second commitment");
    EXPECT_EQ(R.Missing(), (std::vector<int>{1, 2}));
}
