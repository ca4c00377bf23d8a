/*
 * Turns the state of the game, the window's screen and the replay into one-line facts on stderr.
 * Report compares the present state with what its fields kept from the previous call, writes the
 * differences and stores the new values, so a repeated call with nothing changed writes nothing.
 * Tell passes on a fact its caller has already worded.
 */
#include "shell/TestChannel.h"

#include "screens/Menu.h"
#include "screens/ScreenId.h"
#include "game/Game.h"
#include "game/Replay.h"

#include <QtGlobal>
#include <cstdio>

namespace {

// Does not ask Enabled() itself: the callers do that first.
void Say(const std::string& Fact)
{
    std::fprintf(stderr, "zindaro-test: %s\n", Fact.c_str());
    std::fflush(stderr);
}

} // namespace

void TTestChannel::Tell(const std::string& Fact)
{
    if (Enabled())
        Say(Fact);
}

namespace {

// An id without a case reads as "menu", so a new screen needs its own case to be told apart.
std::string ScreenName(int Screen)
{
    switch (Screen) {
    case GameScreen:
        return "game";
    case ResultsScreen:
        return "results";
    case PausePanel:
        return "paused";
    case KeysPanel:
        return "keys";
    case ClassicSetup:
        return "classic-setup";
    case ProfessionalSetup:
        return "professional-setup";
    case OptionsScreen:
        return "options";
    case AboutScreen:
        return "about";
    case ScoresScreen:
        return "scores";
    case ReplayScreen:
        return "replay";
    case AnalysisScreen:
        return "analysis";
    case GamesScreen:
        return "games";
    case HostScreen:
        return "host";
    case JoinScreen:
        return "join";
    case WaitScreen:
        return "net-wait";
    default:
        return "menu";
    }
}

}

bool TTestChannel::Enabled()
{
    static const bool on = qEnvironmentVariable("ZINDARO_TEST_CHANNEL") == QLatin1String("1");
    return on;
}

void TTestChannel::Report(const TGame& Game, int Screen, const TReplay& Replay)
{
    if (!Enabled())
        return;
    const std::string screen = ScreenName(Screen);
    // The results screen is held back until the records and the held count are out, so whoever
    // waits for it already has the last score.
    if (screen != FScreen && screen != "results")
        Say("screen " + (FScreen = screen));

    if (Game.GameOpen() && !FGameOpen) {
        Say("game-started players=" + std::to_string(Game.PlayerCount()));
        FTurnPlayer = 0;
        FRecords = Game.Recorded().size(); // a continued game's earlier records are not news
    }
    for (; FRecords < Game.Recorded().size(); ++FRecords) {
        const TScoreEntry& e = Game.Recorded()[FRecords];
        Say("record player=" + std::to_string(e.Player) + " row=" + std::to_string(e.Row) +
            " score=" + std::to_string(e.Score));
    }
    // If the list got shorter, the loop wrote nothing and the count follows it down, so a score
    // entered again is reported again.
    FRecords = Game.Recorded().size();
    const bool playing = Game.GameOpen() && !Game.ResultsShown();
    // The record count tells turns apart when the same player throws next: with one player, going
    // from 4 records to 5 gives a new turn line.
    if (!playing)
        FTurnPlayer = 0;
    else if (Game.AwaitingThrow() && (Game.CurrentPlayer() != FTurnPlayer || FRecords != FTurnRecords)) {
        FTurnPlayer = Game.CurrentPlayer();
        FTurnRecords = FRecords;
        Say("turn player=" + std::to_string(FTurnPlayer));
    }
    const bool atRest = playing && Game.DiceAtRest() && !Game.AwaitingThrow() && Game.DiceSet().Filled();
    if (atRest && !FAtRest)
        Say("dice-at-rest throw=" + std::to_string(Game.ThrowNumber()) +
            " player=" + std::to_string(Game.CurrentPlayer()));
    FAtRest = atRest;
    if (playing && Game.HeldCount() != FHeld)
        Say("held count=" + std::to_string(Game.HeldCount()));
    // Kept up to date outside play too, though nothing is written then.
    FHeld = Game.HeldCount();
    if (Game.EndGameAsked() && !FAsked)
        Say("end-game-asked");
    FAsked = Game.EndGameAsked();
    if (screen == "results" && FScreen != screen)
        Say("screen " + (FScreen = screen));
    if (Game.Helped() && !FHelped && Game.GameOpen())
        Say("helped");
    FHelped = Game.Helped();
    // Needs the previous FGameOpen, so it must come before the assignment below.
    if (FGameOpen && !Game.GameOpen())
        Say(std::string("game-ended finished=") + (Game.SheetFull() ? "1" : "0"));
    FGameOpen = Game.GameOpen();
    const bool replayEnded = Screen == ReplayScreen && Replay.Loaded() && Replay.AtEnd() && !Replay.Game().DiceSet().AnyMoving();
    if (replayEnded && !FReplayEnded) {
        std::string totals;
        // Players count from 1; totals of 120 and 95 give "120,95".
        for (int p = 1; p <= Replay.Game().PlayerCount(); ++p)
            totals += (p > 1 ? "," : "") + std::to_string(Replay.Game().ScoreCard().Cell[Total][p]);
        Say("replay-end moves=" + std::to_string(Replay.MoveCount()) + " totals=" + totals);
    }
    FReplayEnded = replayEnded;
}
