// The window's game when it is shared across machines: the game screen shows the session's
// game as the host orders it, move by move, each throw falling from its shared seed as a
// local one does; the action table's game moves go to the session instead of the window's
// game, and only the seats of this window act.
#pragma once

#include "game/Moves.h"

#include <string>

class TMainForm;
class TNetSession;

// The window's session, when it has one (NetSession in NetScreens.h makes it).
TNetSession* FindNetSession(TMainForm& Window);
// Whether the window's game shows a shared game.
bool NetGameShown(TMainForm& Window);
// A game move of the action table: a shared game's goes to the session (Throw, Hold, Roll
// Again, Record; End Game's answer ends the game for everyone on the host, and leaves it on a
// joiner), any other game's to the window's game. Whether anything acted.
bool PlayMove(TMainForm& Window, const TMove& Move);
// The window's game follows the session's: it starts with it, plays the moves that came (a
// throw at a time, and only once the dice shown lie still), checks each throw's dice against
// the host's, and the screen turns to the wait while the game waits for a player.
void FollowNetGame(TMainForm& Window);
// Leaves the shared game shown (the host ends it for everyone): the window's game ends early
// and is kept so in the history. False when no shared game shows.
bool LeaveNetGame(TMainForm& Window);
// The status line while another machine's player has the turn; false otherwise.
bool NetStatusLine(TMainForm& Window, std::string* Message);
