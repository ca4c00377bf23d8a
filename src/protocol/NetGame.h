// One game shared by several copies of the program across machines, without the network: the
// host orders every move and every throw's randomness, each copy plays the same moves on its
// own game. Messages come in checked (NetMessage.h) and go out through Send; the network layer
// carries them and closes a connection when Drop asks. The clock (Tick) is the caller's, in
// milliseconds, so every deadline can be tested without waiting.
#pragma once

#include "game/Game.h"
#include "protocol/NetMessage.h"
#include "protocol/ThrowRound.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A seat of the shared game: who plays it, and which copy acts for it (0: the host).
struct TNetSeat {
    std::string Name;
    int Copy = 0;
    bool Computer = false, Expert = false;
    bool Open = false;   // waiting for a joiner (before the start)
    bool Remote = false; // a joiner's seat: its player may come back to it
    bool WasComputer = false; // as it started, for a rejoin
};

// What every copy of a shared game keeps alike: the game, its seats, the throws' seeds with
// the values that made them, the dice at rest.
class TNetShared {
public:
    explicit TNetShared(TGame& Game) : Game(Game) {}
    virtual ~TNetShared() = default;
    TGame& Game;
    int Me = 0;                     // this copy's number: 0 the host, 1..4 the joiners
    std::array<TNetSeat, MaxSeats + 1> Seats;  // [1..MaxSeats]
    int SeatCount = 0;
    bool Professional = false;
    uint64_t StartSeed = 0;
    // Every throw's seed in the order of the throws, and the values each came from.
    std::vector<uint64_t> ThrowSeeds;
    std::vector<std::map<int, std::string>> ThrowValues; // empty for a throw played before a rejoin
    std::vector<int> ThrowRounds;
    // Keeps the throw just seeded by the round.
    void KeepThrow(uint64_t Seed, const TThrowRound& From);
    // The game's messages so far, counted by the copy that sent or received them.
    long long MessagesSent = 0, BytesSent = 0, MessagesReceived = 0;
    // Draws a fresh 32-byte contribution for a throw (the network layer: the system's generator).
    std::function<std::string()> Fresh;
    // The game is over on this copy: played to the end (Finished) or ended early, and why.
    bool Over = false, Finished = false;
    std::string OverWhy;
    // Mismatches of the dice at rest against the host's, seen by this copy.
    int Mismatches = 0;
    // The dice at rest after each throw this copy played (by the throw's index in ThrowSeeds),
    // as the host laid them once its word is in.
    std::map<size_t, std::string> RestDice;

    TGameSetup Setup() const;
    // The hash of the dice as they lie: every die's place, corners and hold.
    static TDigest DiceHash(const TDiceSet& Dice);
    // The dice as they lie, as bytes (what the hash is over), and read back as the lie the
    // game lays them in (false for bytes of another length).
    static std::string DiceBytes(const TDiceSet& Dice);
    static TDigest DiceBytesHash(const std::string& Bytes);
    static bool ReadDice(const std::string& Bytes, TDiceLie& Lie);
    // The moves this copy's computer seat makes now (empty when it is not its turn).
    std::vector<TMove> OwnComputerMoves() const;

protected:
    // Plays Move: a throw is seeded by Seed first. Whether the game took it.
    bool Play(const TPlayedMove& Move, uint64_t Seed, std::string* Why);
    TThrowRound Round;
    bool RoundOn = false;
    std::string MyValue;
    void NoteEnd(bool Finished, const std::string& Why);
};

// Plays a shared game's record alone: the setup from Seed, each throw seeded by the next of
// ThrowSeeds. False with the reason when a move is refused or the seeds run out.
bool ReplayShared(TGame& Game, const TGameSetup& Setup, uint64_t Seed, const std::vector<TPlayedMove>& Moves,
                  const std::vector<uint64_t>& ThrowSeeds, std::string* Why);

// The host's copy: seats the joiners, orders the moves, runs every throw's round.
class TNetHost : public TNetShared {
public:
    explicit TNetHost(TGame& Game) : TNetShared(Game) {}
    // To copy Copy (-1: every copy in the game).
    std::function<void(int Copy, const TNetMessage&)> Send;
    // Asks the network layer to close Copy's connection; Why goes to the log.
    std::function<void(int Copy, const std::string& Why)> Drop;
    // How long a copy has to commit, then to reveal, over four of its round trips.
    int RoundTimeout = 5000;
    // Copy's round trip as the network layer measures it, in milliseconds: the round's
    // deadline stretches with the slowest copy in it, so a slow or lossy link is not cut.
    void NoteRoundTrip(int Copy, int Ms);

    // Sets out the seats before anyone joins: Open seats are for joiners.
    void Prepare(bool Professional, const std::vector<TNetSeat>& Seats, uint64_t Seed);
    // A copy passed the handshake with Name: the first open seat is its (a rejoin: the seat it
    // had, and only with the seat's Secret it was handed). False with the reason when no seat
    // is left for it. Person: a person plays the seat at the joining copy (else its computer
    // does). Welcome, when given, goes to the copy first with the seat's secret added.
    bool Join(int Copy, const std::string& Name, int RejoinSeat, std::string* Why, bool Person = false,
              const std::string& Secret = {}, TNetMessage* Welcome = nullptr);
    bool AllJoined() const;
    // Starts the game for every copy.
    void Start();
    // A checked message from Copy.
    void Receive(int Copy, const TNetMessage& M);
    // Copy's connection is gone: its seats wait for it (Waiting) or go to a computer.
    void Lost(int Copy);
    // A move of a seat this copy holds (a person at the host, or its computers).
    bool Act(int Seat, const TMove& Move, std::string* Why);
    // The host's part of time going by: its computer seats' moves, the round's deadline.
    void Tick(uint64_t Now);
    // The host leaves: every copy is told the game ends.
    void Leave();
    // The copies in the game now.
    std::vector<int> Copies() const;
    // The seat's secret: handed to its copy at the welcome, asked back at a rejoin.
    const std::string& SeatSecret(int Seat) const { return Secrets.at(Seat); }
    // What the host does when a joiner's connection is lost: hand its seat to a computer at
    // once (headless), or wait for it to rejoin (the window asks the player).
    bool WaitForLost = false;
    int WaitingSeat = 0; // the game pauses for this seat's player to come back
    void GiveToComputer(int Seat);
    // The host ends the game early for every copy (the game is kept as ended early).
    void EndGame();

private:
    bool Submit(int Copy, const TPlayedMove& Move, std::string* Why);
    void StartRound();
    void CommitOwn();
    void FinishRound();
    void Broadcast(const TNetMessage& M);
    void SendSeat(int Copy, int Seat);
    void DropCopy(int Copy, const std::string& Why);
    // The wait is over: the game goes on, and a throw the wait stopped starts again.
    void GoOn();
    bool ThrowPaused = false;
    std::array<bool, 5> Live{};   // [1..4]: copies connected and in the game
    std::array<int, 5> RoundTrips{}; // [1..4]: milliseconds
    std::array<std::string, 6> Secrets; // [1..5]
    bool Started = false;
    int NextRound = 1;
    uint64_t Now = 0, Deadline = 0;
    int Thrower = 0;
};

// A joining copy: plays the host's moves, takes part in every throw's round, acts for its seat.
class TNetCopy : public TNetShared {
public:
    explicit TNetCopy(TGame& Game) : TNetShared(Game) {}
    std::function<void(const TNetMessage&)> Send;
    bool Started = false;
    // A checked message from the host. False when the host broke the protocol (the game ends).
    void Receive(const TNetMessage& M);
    // A move of this copy's seat, sent to the host.
    bool Act(const TMove& Move);
    // This copy's own seats.
    bool Owns(int Seat) const { return Seat >= 1 && Seat <= MaxSeats && Seats[Seat].Copy == Me; }
    // The host's connection is gone (Why: how): the game ends early here.
    void HostLost(const std::string& Why = "the host left");
    // Its computer seat's moves are sent once per decision.
    void Step();
    int WaitingSeat = 0;
    // The host said the game is over (the host left or ended it, or it was played out).
    bool EndedByHost = false;
    // The host's refusals of this copy's moves so far.
    int Refusals = 0;
    // This copy's seats are played by the person at its window: Step leaves them alone.
    bool PersonPlays = false;
    // This copy's computer seat plays the exact best moves, whatever the host set out.
    bool OwnExpert = false;

private:
    void Fail(const std::string& Why);
    void SendMove(size_t n, int Seat, int Throw, const TMove& Move);
    size_t Awaited = 0; // the move count at which the host has played its last decision
};
