// The window's game when it is shared across machines: the game screen shows the session's
// game as the host orders it, move by move, each throw falling from its shared seed as a
// local one does; the action table's game moves go to the session instead of the window's
// game, and only the seats of this window act.
#pragma once

#include "game/MoveDriver.h"
#include "game/Moves.h"

#include <string>

class TMainForm;
class TNetSession;

// Whether the window's game shows a shared game.
bool NetGameShown(TMainForm& Window);
// The driver of the window's game while it shows a shared game: a person's move at this window
// goes to the session (Throw, Hold, Roll Again, Record; End Game's answer ends the game for
// everyone on the host, and leaves it on a joiner); End Game's question and the way out of
// the results are the window's own. Its tick follows the session's game. The window's game
// moves no computer of its own meanwhile: every seat not of this window is moved from elsewhere.
class TSharedDriver : public TMoveDriver {
public:
    explicit TSharedDriver(TMainForm& Window) : W(Window) {}
    bool Play(const TMove& Move) override;
    bool Tick(uint32_t Now) override;

private:
    TMainForm& W;
};
// The window's game follows the session's: it starts with it, plays the moves that came (a
// throw at a time, and only once the dice shown lie still), checks each throw's dice against
// the host's, and the screen turns to the wait while the game waits for a player.
void FollowNetGame(TMainForm& Window);
// Leaves the shared game shown (the host ends it for everyone): the window's game ends early
// and is kept so in the history. False when no shared game shows.
bool LeaveNetGame(TMainForm& Window);
// The status line while another machine's player has the turn; false otherwise.
bool NetStatusLine(TMainForm& Window, std::string* Message);
