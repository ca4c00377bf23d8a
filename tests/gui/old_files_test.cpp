// Files that players kept, written by an earlier build of the game (tests/fixtures/old-files):
// two game files from the headless player, a history with one finished game and a history
// holding a game put away after two throws. Every one still loads, and every game in them
// plays again to the very same throws, moves and totals: the dice of a kept game never change
// under it. What they play to was written by the same build as the files (the disabled case
// at the end writes it again, for a change of the files that is meant).
#include "history/GameStore.h"
#include "game/FakeClock.h"
#include "game/GameFile.h"
#include "game/GameRecord.h"
#include "game/SavedGame.h"

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

const std::string Fixtures = ZINDARO_SOURCE_DIR "/tests/fixtures/old-files/";

std::string ReadText(const std::string& Name)
{
    std::ifstream In(Fixtures + Name, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// A copy of a fixture history in a fresh folder: the store may write to what it opens.
class TStoreCopy {
public:
    explicit TStoreCopy(const std::string& Name)
    {
        const QString Path = Dir.filePath(QStringLiteral("zindaro.sqlite"));
        QFile::copy(QString::fromStdString(Fixtures + Name), Path);
        QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner);
        Store = std::make_unique<TGameStore>(Path, false);
    }
    QTemporaryDir Dir;
    std::unique_ptr<TGameStore> Store;
};

// The game of a history read back and played again from its seed and moves, as a game file.
std::string HistoryGameText()
{
    TStoreCopy Copy("history.sqlite");
    EXPECT_TRUE(Copy.Store->Available());
    const std::vector<TGameRecord> Games = Copy.Store->ReadGames();
    if (Games.size() != 1) {
        ADD_FAILURE() << Games.size() << " games in the history";
        return {};
    }
    TRandom Rng;
    TGame Game(Rng);
    std::string Error;
    EXPECT_TRUE(ReplayRecord(Games[0], Game, &Error)) << Error;
    EXPECT_TRUE(Game.ResultsShown());
    return GameFileText(Games[0]);
}

// The game put away, taken up and played on to its end the way the person played it: a
// throw, then the first free row, each turn. Its whole game as a game file.
std::string SavedGamePlayedOn()
{
    TStoreCopy Copy("saved-game.sqlite");
    QByteArray State;
    int64_t Started = 0;
    if (!Copy.Store->ReadSavedGame(&State, &Started)) {
        ADD_FAILURE() << "no saved game";
        return {};
    }
    TRandom Rng;
    TGame Game(Rng);
    TFakeClock Clock(Game);
    const std::string_view Bytes(State.constData(), static_cast<size_t>(State.size()));
    std::string Error;
    if (!LoadGameState(Bytes, Game, &Error)) {
        ADD_FAILURE() << Error;
        return {};
    }
    EXPECT_EQ(SaveGameState(Game), Bytes) << "the same state, byte for byte";
    for (int k = 0; k < 1000000 && !Game.ResultsShown(); ++k) {
        if (!Game.DiceAtRest() || !Game.Evaluated()) {
            Clock.Frame();
        } else if (Game.AwaitingThrow()) {
            Game.ThrowDice();
        } else {
            for (int Row = 1; Row <= ScoringRows; ++Row)
                if (Game.RecordRow(Row))
                    break;
        }
    }
    EXPECT_TRUE(Game.ResultsShown());
    return GameFileText(MakeGameRecord(Game, true, Started, Started));
}

TEST(OldFiles, GameFilesReplayToTheirTotals)
{
    for (const char* Name : {"classic.zgame", "professional.zgame"}) {
        SCOPED_TRACE(Name);
        const std::string Text = ReadText(Name);
        TGameRecord Record;
        std::string Error;
        ASSERT_TRUE(ReadGameFile(Text, &Record, &Error)) << Error;
        EXPECT_EQ(GameFileText(Record), Text);
    }
}

TEST(OldFiles, AHistorysGamePlaysAgainAsItWasPlayed)
{
    EXPECT_EQ(HistoryGameText(), ReadText("history-game.zgame"));
}

TEST(OldFiles, AGamePutAwayLoadsAndPlaysOnToTheSameEnd)
{
    EXPECT_EQ(SavedGamePlayedOn(), ReadText("saved-game-played-on.zgame"));
}

// Writes the expected ends again: run with --gtest_also_run_disabled_tests.
TEST(OldFiles, DISABLED_WriteWhatTheyPlayTo)
{
    std::ofstream(Fixtures + "history-game.zgame", std::ios::binary) << HistoryGameText();
    std::ofstream(Fixtures + "saved-game-played-on.zgame", std::ios::binary) << SavedGamePlayedOn();
}

} // namespace
