#include "netplay/NetPlay.h"

#include "history/GameHistory.h"

#include "shell/MainForm.h"
#include "screens/NetScreens.h"
#include "netplay/NetSession.h"
#include "shell/TestChannel.h"
#include "base/GameClock.h"
#include "render/StatusText.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>
#include <cstdio>

namespace {

// The moves of players at other machines and of computers come as fast as they are made: the
// screen lets each throw's dice be looked at this long (ms of the game's clock) before the
// same player's next move shows, as a computer at the window looks at its dice.
constexpr uint32_t OthersLookDelay = 1200;

// The window's game plays Move as the shared game kept it: a throw seeded by its round.
bool ShowMove(TGame& Shown, const TNetShared& Net, TNetSession& S, const TPlayedMove& Move, std::string* Why)
{
    if (Move.Move.Kind == TMoveKind::Throw) {
        Shown.SettleNow();
        if (S.ShownThrows >= Net.ThrowSeeds.size()) {
            *Why = "no seed for the throw";
            return false;
        }
        Shown.SeedThrow(Net.ThrowSeeds[S.ShownThrows++]);
    }
    return Shown.PlayKept(Move, Why);
}

// Who plays the seats this window does not: a person at another machine, or a computer (a seat
// given to the computer while its player is away changes).
void NotePeopleElsewhere(TGame& Shown, TNetSession& S, const TNetShared& Net)
{
    for (int k = 1; k <= Net.SeatCount; ++k)
        Shown.SetPersonElsewhere(k, !S.PersonHere(k) && !Net.Seats[k].Computer);
}

// The window's game starts as the shared one did, and catches up with it at once (a game
// joined again, or one whose first moves came before the screen showed).
void StartShown(TMainForm& W, TNetSession& S, const TNetShared& Net)
{
    TGameSetup Setup = Net.Setup();
    for (int k = 1; k <= Net.SeatCount; ++k) {
        // Only this window's people act here: every other seat is moved from elsewhere.
        Setup.Computer[k] = !S.PersonHere(k);
        Setup.Expert[k] = false;
    }
    TGame& Shown = W.Game;
    W.PlayThrough(std::make_unique<TSharedDriver>(W));
    Shown.StartFromSeed(Setup, Net.StartSeed);
    NotePeopleElsewhere(Shown, S, Net);
    // Its throws come from the copies' rounds, not from the generator: it cannot be watched
    // again or taken back.
    Shown.DropReplay();
    S.ShownThrows = 0;
    S.CheckThrow = -1;
    S.Shown = true;
    W.SetHint(false);
    const std::vector<TPlayedMove>& Moves = S.Game().MoveLog();
    Shown.Quietly([&] {
        for (const TPlayedMove& Move : Moves) {
            std::string Why;
            if (Move.Move.Kind == TMoveKind::ConfirmEnd || !ShowMove(Shown, Net, S, Move, &Why))
                break;
        }
        Shown.SettleNow();
    });
    W.ShowScreen(GameScreen);
}

// Once a throw shown lies still: its dice against the host's; the host's are taken when they differ.
void CheckRest(TGame& Shown, const TNetShared& Net, TNetSession& S, uint32_t Now)
{
    if (S.CheckThrow < 0 || !Shown.DiceAtRest() || Shown.DiceSet().AnyMoving())
        return;
    const long Throw = S.CheckThrow;
    S.CheckThrow = -1;
    S.RestShownAt = std::max<uint32_t>(1, Now);
    // A throw played before a rejoin has no dice of the host's kept here.
    const auto Host = Net.RestDice.find(static_cast<size_t>(Throw));
    if (Host == Net.RestDice.end())
        return;
    if (TNetShared::DiceHash(Shown.DiceSet()) == TNetShared::DiceBytesHash(Host->second))
        return;
    std::fprintf(stderr, "zindaro: the dice of throw %ld came to rest elsewhere here than on the host; the host's are taken\n",
                 Throw + 1);
    std::fflush(stderr);
    TDiceLie Lie;
    if (TNetShared::ReadDice(Host->second, Lie))
        Shown.LayDice(Lie);
}

// Whether the window's game stands where the shared game does, its dice still: a person's
// move is made on what the screen shows.
bool CaughtUp(TMainForm& W, TNetSession& S)
{
    return W.Game.MoveLog().size() == S.Game().MoveLog().size() && !W.Game.DiceSet().AnyMoving();
}

// The game waits for a player (or a joiner for its host): the screen of the wait shows.
bool Waiting(TNetSession& S)
{
    const TNetShared* Net = S.Shared();
    return S.WaitingSeat() != 0 || (S.Joining() && (S.Lost() || (Net && Net->Over && !Net->Finished)));
}

} // namespace

bool NetGameShown(TMainForm& W)
{
    const TNetSession* S = W.NetSessionIfAny();
    return S && S->Shown && S->Shared();
}

bool TSharedDriver::Tick(uint32_t Now)
{
    const bool Moving = W.Game.Tick(Now);
    FollowNetGame(W); // the moves that came, once the dice lie still
    return Moving;
}

bool TSharedDriver::Play(const TMove& Move)
{
    // A session stopped under the game (a new one hosted or joined) leaves the window's game.
    if (!NetGameShown(W) || Move.Kind == TMoveKind::EndGame || Move.Kind == TMoveKind::PlayOn ||
        Move.Kind == TMoveKind::LeaveResults)
        return ApplyMove(W.Game, Move);
    TNetSession& S = *W.NetSessionIfAny();
    if (Move.Kind == TMoveKind::ConfirmEnd) {
        ApplyMove(W.Game, {TMoveKind::PlayOn}); // the question is answered here
        if (!S.Hosting())
            return LeaveNetGame(W);
        S.EndGame();
        FollowNetGame(W);
        return true;
    }
    if (!CaughtUp(W, S))
        return false;
    std::string Why;
    const bool Sent = S.Act(Move, &Why);
    // The host orders its own moves at once: shown at once too.
    FollowNetGame(W);
    return Sent;
}

void FollowNetGame(TMainForm& W)
{
    TNetSession* Found = W.NetSessionIfAny();
    const TNetShared* Net = Found ? Found->Shared() : nullptr;
    if (!Net)
        return;
    TNetSession& S = *Found;
    TGame& Shown = W.Game;
    if (!S.Shown) {
        if (S.Game().Playing())
            StartShown(W, S, *Net);
        else
            return;
    }
    bool Moved = false;
    NotePeopleElsewhere(Shown, S, *Net);
    if (Shown.Playing()) {
        CheckRest(Shown, *Net, S, W.Now());
        const std::vector<TPlayedMove>& Moves = S.Game().MoveLog();
        while (Shown.MoveLog().size() < Moves.size()) {
            // Once the shared game is over there is nothing left to watch: what is still to
            // show shows at once (the waiting screen may already stand over the game's).
            if (Net->Over) {
                Shown.SettleNow();
                CheckRest(Shown, *Net, S, W.Now());
            }
            if (Shown.DiceSet().AnyMoving() || S.CheckThrow >= 0)
                break;
            const TPlayedMove Next = Moves[Shown.MoveLog().size()];
            // Another's dice are looked at a moment before their next move shows.
            if (!Net->Over && S.RestShownAt && !S.PersonHere(Next.Player) && Next.Move.Kind != TMoveKind::ConfirmEnd) {
                const uint32_t Since = W.Now() - S.RestShownAt;
                if (Since < OthersLookDelay) {
                    const int Wait = static_cast<int>(OthersLookDelay - Since) / GameClock::Scale() + 1;
                    if (!std::exchange(S.FollowQueued, true))
                        QTimer::singleShot(Wait, &W, [&W] {
                            if (TNetSession* Again = W.NetSessionIfAny())
                                Again->FollowQueued = false;
                            FollowNetGame(W);
                        });
                    break;
                }
            }
            S.RestShownAt = 0;
            // A joiner cut off keeps its game on the screen, to join again (its copy's game
            // ended when the line went, until the host's game is played to it again).
            if (Next.Move.Kind == TMoveKind::ConfirmEnd && (S.Lost() || !Net->Over))
                break;
            std::string Why;
            if (!ShowMove(Shown, *Net, S, Next, &Why)) {
                std::fprintf(stderr, "zindaro: the game shown cannot follow the shared game (%s)\n", Why.c_str());
                std::fflush(stderr);
                break;
            }
            Moved = true;
            if (Next.Move.Kind == TMoveKind::Throw)
                S.CheckThrow = static_cast<long>(S.ShownThrows) - 1;
        }
    }
    if (Net->Over && !std::exchange(S.TrafficTold, true)) {
        const TNetTraffic T = S.Traffic();
        TTestChannel::Tell("net-traffic sent=" + std::to_string(T.MessagesOut) + " bytes=" + std::to_string(T.BytesOut) +
                           " received=" + std::to_string(T.MessagesIn) + " bytes=" + std::to_string(T.BytesIn) +
                           " throws=" + std::to_string(Net->ThrowSeeds.size()));
    }
    const TScreenId On = W.Screen();
    // A joiner's game that ended early (the host left or ended it) is told on the waiting
    // screen, whether its last move showed the results before or after the word came.
    if (Waiting(S) && (On == GameScreen || On == PausePanel || (On == ResultsScreen && S.Joining())))
        W.ShowScreen(S.Hosting() ? HostScreen : WaitScreen);
    else if (!Waiting(S) && (On == HostScreen || On == WaitScreen) && (Shown.Playing() || Shown.ResultsShown()))
        W.ShowScreen(Shown.Playing() ? GameScreen : ResultsScreen); // the wait is over, or the game
    if (Moved) {
        W.ActionDone();
        W.RequestFrame();
    }
}

bool LeaveNetGame(TMainForm& W)
{
    // Whatever the window plays next is played here: no seat is moved from elsewhere.
    W.PlayThrough(nullptr);
    TNetSession* S = W.NetSessionIfAny();
    if (!S || !S->Shown) {
        for (int k = 1; k <= MaxSeats; ++k)
            W.Game.SetPersonElsewhere(k, false);
        return false;
    }
    // The host keeps a game it breaks off for Continue Game: the seats of the players elsewhere
    // are the computer's there, as when the host gives a seat away.
    const bool Keep = S->Hosting() && W.Game.Playing() && W.History();
    S->Stop();
    if (Keep)
        W.History()->PutAway();
    // Ended early, as every copy keeps it (with who played where).
    if (W.Game.Playing())
        W.Game.ShowResults();
    for (int k = 1; k <= MaxSeats; ++k)
        W.Game.SetPersonElsewhere(k, false);
    return true;
}

bool NetStatusLine(TMainForm& W, std::string* Message)
{
    if (!NetGameShown(W) || !W.Game.Playing())
        return false;
    TNetSession& S = *W.NetSessionIfAny();
    const TNetShared& Net = *S.Shared();
    const int Seat = W.Game.CurrentPlayer();
    const TNetSeat& Who = Net.Seats[Seat];
    // The host's computers say so themselves; any other seat not of this window is a player's
    // at another machine.
    if (S.PersonHere(Seat) || (Who.Copy == 0 && Who.Computer && S.Hosting()) || (Who.Copy == 0 && Who.Computer))
        return false;
    *Message = TurnOf(Who.Name) + QCoreApplication::translate("Status", "playing at another machine.").toStdString();
    return true;
}
