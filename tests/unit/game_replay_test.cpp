// A game is its seed and its moves: the list as text, the game file, and a game played again
// from them, the same to the last bit of every die.
#include "game/GameFile.h"
#include "game/Replay.h"
#include "played_games.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// In each case the values are the name, the number of players, the professional rules, the seats
// played by the computer, the seats played by an expert, and the seed. The seventh value,
// EndAfterRecords, is given only in the last two cases: those games are broken off early and must
// not be marked as finished.
const TPlayedCase Cases[] = {
    {"OnePerson", 1, false, {}, {}, 101},
    {"PersonAndComputer", 2, false, {2}, {}, 202},
    {"ThreeMixed", 3, false, {2}, {3}, 303},
    {"FourPeople", 4, false, {}, {}, 404},
    {"FiveWithExperts", 5, false, {1, 3}, {2, 5}, 505},
    {"ProfessionalPeople", 2, true, {}, {}, 606},
    {"ProfessionalAgainstExpert", 2, true, {}, {2}, 707},
    {"EndedEarly", 2, false, {2}, {}, 808, 7},
    {"ProfessionalEndedEarly", 2, true, {1}, {}, 909, 5},
};

class ReplayCases : public testing::TestWithParam<TPlayedCase> {};

// Plays a case, writes its record as text, reads that back and plays the result in a second game.
// Comparing the records alone would prove the text format; comparing the two games also proves
// that seed and moves are enough to rebuild everything.
TEST_P(ReplayCases, TheFileReplaysTheSameGame)
{
    TRandom Rng;
    TGame Original(Rng);
    TFakeClock Clock(Original);
    const TGameRecord Record = PlayCase(GetParam(), Original, Clock);
    // Holds for the games ended early too: they also stop at the results, so Finished is what
    // tells them apart.
    ASSERT_TRUE(Original.ResultsShown());
    // Without moves the comparisons below could agree while proving nothing.
    ASSERT_FALSE(Record.Moves.empty());
    EXPECT_EQ(Record.Finished, GetParam().EndAfterRecords == 0);

    const std::string Text = GameFileText(Record);
    TGameRecord Read;
    std::string Error;
    ASSERT_TRUE(ReadGameFile(Text, &Read, &Error)) << Error << "\n" << Text;
    EXPECT_EQ(Read, Record);

    TRandom OtherRng = TRandom::FromSeed(99); // a copy with a generator of its own
    TGame Replayed(OtherRng);
    ASSERT_TRUE(ReplayRecord(Read, Replayed, &Error)) << Error;
    EXPECT_EQ(Replayed.Recorded(), Original.Recorded());
    EXPECT_EQ(Replayed.MoveLog().size(), Original.MoveLog().size());
    // Seats count from 1, and the loop runs over all MaxSeats, so a seat nobody plays must match
    // as well.
    for (int p = 1; p <= MaxSeats; ++p)
        EXPECT_EQ(Replayed.ScoreCard().Cell[Total][p], Original.ScoreCard().Cell[Total][p]);
    for (int i = 1; i <= DiceCount; ++i) {
        // Bit for bit: the dice lie exactly where they came to rest.
        EXPECT_EQ(0, std::memcmp(&Replayed.DiceSet()[i].Position, &Original.DiceSet()[i].Position, sizeof(TVector3)));
        // Corners is compared as raw bytes over its whole size. That is stricter than ==, which
        // takes 0.0 and -0.0 for equal although their bits differ.
        EXPECT_EQ(0, std::memcmp(&Replayed.DiceSet()[i].Corners, &Original.DiceSet()[i].Corners,
                             sizeof Original.DiceSet()[i].Corners));
    }
    // The second generator began from seed 99, so equal states show that the replay took over the
    // recorded seed and then drew exactly as many numbers. One extra draw after the last throw
    // would leave dice and scores equal and show up only here.
    EXPECT_EQ(Rng.State, OtherRng.State);
}

// The case name becomes the end of the test's name, so it has to be unique in the table and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Games, ReplayCases, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<TPlayedCase>& Info) { return std::string(Info.param.Name); });

// A move is written as the player, the throw, a letter for the kind and, for a hold or a record, a
// number: 12r12 is player 1, on the second throw, recording row 12.
TEST(MoveText, ReadsBackWhatItWrites)
{
    const std::vector<TPlayedMove> Moves = {{1, 1, {TMoveKind::Throw}}, {1, 1, {TMoveKind::Hold, 3}},
        {1, 1, {TMoveKind::RollAgain}}, {1, 2, {TMoveKind::Throw}}, {1, 2, {TMoveKind::Record, 12}},
        {2, 3, {TMoveKind::ConfirmEnd}}};
    const std::string Text = MovesText(Moves);
    EXPECT_EQ(Text, "11t 11h3 11a 12t 12r12\n23e\n");
    std::vector<TPlayedMove> Back;
    std::string Error;
    ASSERT_TRUE(ParseMoves(Text, &Back, &Error)) << Error;
    EXPECT_EQ(Back, Moves);
    // In order: a first digit of 6, a second digit of 4, an unknown letter, a hold without its
    // number, a throw with a number it may not have, a row of three digits, a negative number, and
    // a move that stops after one digit.
    for (const char* Bad : {"61t", "14t", "11x", "11h", "11t3", "11r123", "11h-1", "1"})
        EXPECT_FALSE(ParseMoves(Bad, &Back, &Error)) << Bad;
}

// A file made from a played game by Edit; what the reader must say of it.
struct TBadFile {
    const char* Name;
    // Gets the good text and a copy of its record and uses whichever it needs: the text to damage
    // bytes, the record to change the game itself. A plain function pointer is enough because the
    // lambdas capture nothing.
    std::string (*Edit)(std::string Text, TGameRecord Record);
    // Only a part of the message; the test searches for it inside the whole error.
    const char* Reason;
};

// Writes the changed record out anew, so that its check sum fits the change. The reader then gets
// past that test and has to find the fault in the game itself.
std::string Resigned(TGameRecord Record) { return GameFileText(Record); }

const TBadFile BadFiles[] = {
    {"FlippedByte",
        [](std::string Text, TGameRecord) {
            // Counted from the m of "moves:", this lands behind the colon. Flipping the lowest bit
            // keeps the length, so the text is not cut short, just different.
            Text[Text.find("moves:") + 9] ^= 0x01;
            return Text;
        },
        "check sum does not match"},
    {"Truncated", [](std::string Text, TGameRecord) { return Text.substr(0, Text.size() / 2); }, "cut short"},
    {"NewerVersion",
        [](std::string Text, TGameRecord) { return Text.replace(0, 14, "Zindaro game 7"); }, "version 7"},
    {"Foreign", [](std::string, TGameRecord) { return std::string("PK\x03\x04 not a game at all"); },
        "not a Zindaro game file"},
    {"Empty", [](std::string, TGameRecord) { return std::string(); }, "not a Zindaro game file"},
    {"IllegalMove",
        [](std::string, TGameRecord R) {
            // The second record goes into the row the first one filled.
            std::vector<TPlayedMove*> Records;
            // Only player 1's records count: in the classic game each player has a column, so a
            // row filled by player 2 would be no clash. The pointers stay good because R.Moves is
            // not resized while they are in use.
            for (auto& m : R.Moves)
                if (m.Move.Kind == TMoveKind::Record && m.Player == 1)
                    Records.push_back(&m);
            Records[1]->Move.Arg = Records[0]->Move.Arg;
            return Resigned(R);
        },
        "an illegal move"},
    {"WrongTotals",
        [](std::string, TGameRecord R) {
            // The moves stay legal, so the reader can notice this only by comparing the stored
            // totals with those the moves lead to.
            R.Players[0].Total += 1;
            return Resigned(R);
        },
        "do not give the totals"},
    {"NoMoves",
        [](std::string, TGameRecord R) {
            R.Moves.clear();
            return Resigned(R);
        },
        "no moves"},
};

class BadGameFiles : public testing::TestWithParam<TBadFile> {};

// The same seeded game is played for each case, so the edit is the only difference between a file
// that reads and one that is refused.
TEST_P(BadGameFiles, AreRefusedWithTheirReason)
{
    TRandom Rng;
    TGame Game(Rng);
    TFakeClock Clock(Game);
    const TGameRecord Record = PlayCase({"", 2, false, {2}, {}, 4242}, Game, Clock);
    const std::string Text = GetParam().Edit(GameFileText(Record), Record);
    TGameRecord Read;
    Read.Started = 12345; // untouched by a refusal
    std::string Error;
    EXPECT_FALSE(ReadGameFile(Text, &Read, &Error));
    EXPECT_NE(Error.find(GetParam().Reason), std::string::npos) << Error;
    EXPECT_EQ(Error.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(Read.Started, 12345);
}

INSTANTIATE_TEST_SUITE_P(Files, BadGameFiles, testing::ValuesIn(BadFiles),
    [](const testing::TestParamInfo<TBadFile>& Info) { return std::string(Info.param.Name); });

TEST(GameFile, HeaderReadsAsText)
{
    TRandom Rng;
    TGame Game(Rng);
    TFakeClock Clock(Game);
    TGameRecord Record = PlayCase({"", 2, false, {2}, {}, 31}, Game, Clock);
    // Two letters outside ASCII and a space inside the name: the reader has to take the rest of
    // the line as the name, not just the next word.
    Record.Players[0].Name = "Ånna Ü";
    const std::string Text = GameFileText(Record);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the header.
    EXPECT_EQ(Text.rfind("Zindaro game 1\nrules: classic\nseed: ", 0), 0u) << Text;
    EXPECT_NE(Text.find("player: person Ånna Ü\nplayer: computer Seat 2\n"), std::string::npos);
    TGameRecord Read;
    std::string Error;
    ASSERT_TRUE(ReadGameFile(Text, &Read, &Error)) << Error;
    EXPECT_EQ(Read.Players[0].Name, "Ånna Ü");
}

} // namespace

namespace {

TEST(Replay, PlaysTheGameMoveByMoveToTheSameEnd)
{
    TRandom Rng;
    TGame Original(Rng);
    TFakeClock Clock(Original);
    const TGameRecord Record = PlayCase({"", 3, false, {2}, {3}, 77}, Original, Clock);
    TReplay Replay;
    std::string Error;
    ASSERT_TRUE(Replay.Load(Record, &Error)) << Error;
    // Loading stops before the first move; nothing is played until a tick or a step asks for it.
    EXPECT_EQ(Replay.Played(), 0u);
    // Watched at 4x on a clock of 10 ms frames: the whole game, with no step taken twice.
    Replay.Speed = TReplay::Quadruple;
    uint32_t Now = 1;
    // The frame limit makes a replay that gets stuck fail the test instead of hanging it. Two
    // million frames of 10 ms are 20,000,000 ms, far below where the 32-bit clock would wrap.
    for (int Frame = 0; Frame < 2000000 && !Replay.AtEnd(); ++Frame)
        Replay.Tick(Now += 10);
    ASSERT_TRUE(Replay.AtEnd());
    // One more tick past the end must change nothing: the results and the record are checked after
    // it.
    Replay.Tick(Now += 10);
    EXPECT_TRUE(Replay.Game().ResultsShown());
    EXPECT_EQ(Replay.Game().Recorded(), Original.Recorded());
}

TEST(Replay, StepsToDecisionsBothWaysAndPauses)
{
    TRandom Rng;
    TGame Original(Rng);
    TFakeClock Clock(Original);
    const TGameRecord Record = PlayCase({"", 1, false, {}, {}, 78}, Original, Clock);
    TReplay Replay;
    // The error text is optional: a null pointer is accepted here, and below where loading fails.
    ASSERT_TRUE(Replay.Load(Record, nullptr));
    Replay.NextDecision();
    EXPECT_TRUE(Replay.Paused);
    EXPECT_EQ(Replay.Played(), 1u) << "after the first throw";
    EXPECT_TRUE(Replay.Game().DiceAtRest() && Replay.Game().Evaluated());
    Replay.NextDecision();
    // Not a fixed number, since the holds, and perhaps a record, between two throws count as moves
    // too.
    const size_t Second = Replay.Played();
    EXPECT_GT(Second, 1u);
    // Played() counts moves, so the last one played is at index Second - 1. It has to be a throw,
    // because a step stops where the player must decide.
    EXPECT_EQ(Record.Moves[Second - 1].Move.Kind, TMoveKind::Throw);
    Replay.PreviousDecision();
    EXPECT_EQ(Replay.Played(), 1u);
    // Before the first decision there is only the start of the game, so this step back goes to 0
    // moves.
    Replay.PreviousDecision();
    EXPECT_EQ(Replay.Played(), 0u);
    // Stepping on by hand gives the same sheet as the game played.
    Replay.SeekTo(Replay.MoveCount());
    EXPECT_EQ(Replay.Game().Recorded(), Original.Recorded());
    TGameRecord Empty = Record;
    Empty.Moves.clear();
    TReplay None;
    EXPECT_FALSE(None.Load(Empty, nullptr));
}

} // namespace
