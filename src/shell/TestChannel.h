// What the game tells the end-to-end tests, so they wait on facts instead of watching the
// screen. Off unless ZINDARO_TEST_CHANNEL=1; never offered to players.
//
// One line per fact on stderr, as the fact shows on the screen (reported once the frame that
// shows it has gone to the screen, or at once when the frame did not change):
//
//   zindaro-test: screen NAME                 menu, classic-setup, professional-setup,
//                                             options, about, scores, game, paused, keys,
//                                             host, join, net-wait
//   zindaro-test: hosting port=P code=C       a game across machines is open to joiners
//   zindaro-test: net-traffic sent=N bytes=B received=M bytes=C throws=T
//                                             that game is over: the messages it took
//   zindaro-test: game-started players=N
//   zindaro-test: record player=P row=R score=S
//   zindaro-test: turn player=P               P's turn begins: the dice wait for the throw
//   zindaro-test: dice-at-rest throw=T player=P
//                                             every die of P's throw T (1..3) lies still
//   zindaro-test: held count=N                N dice stand on the wall
//   zindaro-test: end-game-asked              End Game's question stands over the box
//   zindaro-test: screen results              the results table is shown
//   zindaro-test: game-ended finished=0|1     1: played to its end, 0: ended early
//   zindaro-test: helped                      the game was marked helped (undo, hint)
//   zindaro-test: replay-end moves=N totals=T1,T2,...
//                                             the replay shows its game's last move
//
// Facts of one report come in the order above. Words are added at the end of a line, never
// taken away or moved, so a test's pattern keeps matching.
#pragma once

#include <cstddef>
#include <string>

class TGame;
class TReplay;

class TTestChannel {
public:
    // Whether ZINDARO_TEST_CHANNEL=1, read once.
    static bool Enabled();
    // Writes one fact at once (when the channel is on).
    static void Tell(const std::string& Fact);
    // Writes the facts of Game and of the window's screen (a TScreenId) that changed since
    // the last report. Does nothing when the channel is off.
    void Report(const TGame& Game, int Screen, const TReplay& Replay);

private:
    std::string FScreen;
    bool FGameOpen = false, FAtRest = false, FAsked = false, FHelped = false, FReplayEnded = false;
    int FTurnPlayer = 0, FHeld = 0;
    size_t FTurnRecords = 0, FRecords = 0;
};
