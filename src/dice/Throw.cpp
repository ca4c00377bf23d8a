#include "dice/Dice.h"

#include "dice/World.h"

namespace {

// Die i starts 300 units above the floor, in the middle or above one quarter of the box.
const TVector3 StartPositions[6] = {
    {0, 0, 0}, {0, 0, 0}, {100, 0, 100}, {100, 0, -100}, {-100, 0, -100}, {-100, 0, 100},
};

// A component of -10.0, -9.9, ..., 9.9.
double RandomSpinComponent(TRandom& Rng) { return (Rng.Random(200) - 100) / 10.0; }

// A whole number of degrees 0..359, in radians.
double RandomAngle(TRandom& Rng) { return Rng.Random(360) * Pi / 180; }

} // namespace

TVector3 StartPosition(int i) { return StartPositions[i]; }

// Each draw is its own statement: the order X, Y, Z of the draws is part of the
// throw a seed gives.
void SetOutDie(TDiceSet& Dice, int i, TRandom& Rng)
{
    TDice& D = Dice.Replace(i);
    D.Index = static_cast<uint8_t>(i);
    Rng.Randomize();
    D.Spin.X = RandomSpinComponent(Rng);
    D.Spin.Y = RandomSpinComponent(Rng);
    D.Spin.Z = RandomSpinComponent(Rng);
    D.Angles.X = RandomAngle(Rng);
    D.Angles.Y = RandomAngle(Rng);
    D.Angles.Z = RandomAngle(Rng);
    D.Velocity.X = Rng.Random(30) - 15;
    D.Velocity.Y = -Rng.Random(5);
    D.Velocity.Z = Rng.Random(30) - 15;
    D.SetPosition(StartPosition(i));
}

void SetOutAllDice(TDiceSet& Dice, TRandom& Rng)
{
    for (int i = 1; i <= 5; ++i)
        SetOutDie(Dice, i, Rng);
}

void SetOutLooseDice(TDiceSet& Dice, TRandom& Rng)
{
    for (int i = 1; i <= 5; ++i) {
        if (!Dice.Items[i] || !Dice.Items[i]->Held)
            SetOutDie(Dice, i, Rng);
    }
}
