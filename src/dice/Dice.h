// One die as a rigid body, and the set of five dice the game throws.
//
// A die has no orientation matrix: its orientation is the eight directions from its
// centre to its corners, in world axes and in units of DieHalfSize. Turning the die
// turns these eight vectors; corner i lies at Position + DieHalfSize * Corners[i].
// Corners, dice and rows are numbered from 1 throughout, as on the score sheet.
#pragma once

#include "dice/Random.h"
#include "dice/Vector3.h"
#include "dice/World.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <memory>

// The dice of the game, numbered 1 to DiceCount.
inline constexpr int DiceCount = 5;

class TDiceSet;

class TDice {
public:
    // A new die rests at the world origin with its +Y face (three pips) up.
    explicit TDice(TDiceSet* Owner);

    std::array<TVector3, 9> Corners{}; // [1..8]; [0] unused
    TVector3 Velocity;
    TVector3 Position;
    TVector3 Spin;
    // The turn Launch gives the die: its orientation when the throw starts.
    TQuaternion StartTurn;
    TVector3 PreviousPosition;
    TVector3 XContactCorner;
    TVector3 ZContactCorner;
    // Steps taken in floor contact since the die's last step in the air. A count of steps,
    // not a time: nothing of an earlier throw, a hold or a rest survives in it.
    int FloorSteps = 0;
    bool Moving = false;
    bool OnFloor = false;
    bool Held = false;
    uint8_t Index = 0;

    void SetPosition(TVector3 P);
    // The value of the face that points up, or 0 when the die does not lie on a face.
    int TopFace() const;
    // Turns the die by its StartTurn and sets it moving.
    void Launch();

    // One physics step of StepTime.
    void Step();
    void SpinStep(double dt);
    double LowestY() const;
    double HighestY() const;
    double LowestX();
    double HighestX();
    double LowestZ();
    double HighestZ();
    TVector3 ContactCorner() const;
    void ImpactSpin(TVector3 C);
    void FloorBounce();
    void WallBounceX();
    void WallBounceZ();

    TDiceSet* Owner() const { return FOwner; }

private:
    void CollideWithLaterDice();
    // The floor-contact part of a step: rolling from the spin, and the rest test.
    void Roll();
    // Horizontal velocity from the spin, as a die rolling on a corner would have.
    void SetRollingVelocity();

    TDiceSet* FOwner;
};

// The dice world: the five dice, indexed 1 to 5, and the clock that moves them in fixed
// steps of StepTime. The world is stepped only through Advance (or Step); whoever draws
// it only reads it. Entries are empty until the first set-out.
class TDiceSet {
public:
    TDice& operator[](int i) { return *Items[i]; }
    const TDice& operator[](int i) const { return *Items[i]; }
    bool Filled() const { return Items[1] != nullptr; }
    // Frees die i (if any) and puts a fresh one in its place.
    TDice& Replace(int i);

    // Floor bounces counted by the steps: whoever steps the world takes them afterwards
    // (the game turns them into drop events once its step is over).
    int Drops = 0;
    int TakeDrops() { return std::exchange(Drops, 0); }

    // The throw: Launch for dice 1 to 5 and the clock back to zero.
    void Throw();
    // One step of the world: Step for dice 1 to 5, in order.
    void Step();
    // Adds Elapsed to the time not yet simulated and runs as many whole steps as it holds,
    // at most MaxSteps; time beyond that is dropped, so a stalled program pauses the dice
    // instead of making them jump. Steps run only while a die moves. Returns the number of
    // steps run.
    int Advance(int64_t ElapsedMicroseconds);
    // The most steps one Advance runs: MaxStepsPerAdvance times the clock's speed-up.
    int MaxSteps = MaxStepsPerAdvance;
    // True while any die of the set is still being simulated.
    bool AnyMoving() const;

    // The guard against a die that escapes: a loose die outside the box, or any die still
    // moving MaxThrowSteps after the throw, is set down at rest on the floor of the box, and
    // the throw ends as thrown. The physics keeps dice in, so a normal throw never meets it.
    // Advance applies it after each of its steps while EscapeGuard holds (the throw statistics turn
    // it off to see the physics as it is). Returns the number of dice set down.
    int SetDownEscaped();
    bool EscapeGuard = true;
    // Puts die i down at rest, flat on the floor inside the walls, as near as it can to
    // where it was, clear of the other loose dice.
    void SetDownInBox(int i);

    std::array<std::unique_ptr<TDice>, DiceCount + 1> Items; // [1..DiceCount]
    // Steps run since the throw; once no die moves, the throw's time to rest.
    int64_t Steps = 0;
    // Each die's place and corners as they were before the last step Advance ran, and the
    // value of Steps then: a picture between two steps blends them with the dice as they are.
    // Only kept, never read by a step.
    struct TPose {
        std::array<TVector3, 9> Corners;
        TVector3 Position;
    };
    std::array<TPose, 6> PosesBefore{}; // [1..5]
    int64_t PosesBeforeStep = -1;
    // Time handed to Advance that did not yet make a whole step.
    int64_t PendingMicroseconds = 0;
};

// 20 s of simulated time: far beyond the longest throw the physics makes.
inline constexpr int64_t MaxThrowSteps = 2000;

// Whether a die's centre lies outside the box: beyond a wall's reach or below the floor.
bool OutsideBox(TVector3 Centre);

// Where die i can be put down near Wanted without touching any other loose die: Wanted
// itself when no loose die's centre is within two half diagonals of it (so no corners
// can meet, however the dice are turned), else the nearest such point on rings around
// it that keeps the die inside the walls.
TVector3 FreePlaceNear(const TDiceSet& Dice, int i, TVector3 Wanted);

// The fixed start position of die i, 300 units above the floor.
TVector3 StartPosition(int i);

// Replaces die i with a fresh die at its start position, with a random spin, a start
// turn drawn uniformly over all rotations and a random velocity.
void SetOutDie(TDiceSet& Dice, int i, TRandom& Rng);
// Sets out five fresh dice (the first call frees nothing, later calls free all five).
void SetOutAllDice(TDiceSet& Dice, TRandom& Rng);
// Sets out anew every die that is not held; held dice keep object, place and flags.
void SetOutLooseDice(TDiceSet& Dice, TRandom& Rng);
