#include "dice/Dice.h"

#include "dice/Trigonometry.h"
#include "dice/World.h"

#include <cmath>

namespace {

// Die i starts 300 units above the floor, in the middle or above one quarter of the box.
const TVector3 StartPositions[6] = {
    {0, 0, 0}, {0, 0, 0}, {100, 0, 100}, {100, 0, -100}, {-100, 0, -100}, {-100, 0, 100},
};

// A component of -10.0, -9.9, ..., 9.9.
double RandomSpinComponent(TRandom& Rng) { return (Rng.Random(200) - 100) / 10.0; }

// A rotation uniform over all rotations: a unit quaternion uniform on the 3-sphere, from
// three uniform draws (Shoemake's subgroup method). Every face is then equally likely to
// point up when the throw starts.
TQuaternion RandomTurn(TRandom& Rng)
{
    const double u1 = Rng.Uniform(), u2 = Rng.Uniform(), u3 = Rng.Uniform();
    const double a = std::sqrt(1 - u1), b = std::sqrt(u1);
    const TSinCos T2 = SinCos(2 * Pi * u2), T3 = SinCos(2 * Pi * u3);
    return {a * T2.Cos, a * T2.Sin, b * T3.Sin, b * T3.Cos};
}

} // namespace

TVector3 StartPosition(int i) { return StartPositions[i]; }

// Each draw is its own statement: the order of the draws (spin X, Y, Z, the turn, then
// velocity X, Y, Z) is part of the throw a seed gives.
void SetOutDie(TDiceSet& Dice, int i, TRandom& Rng)
{
    TDice& D = Dice.Replace(i);
    D.Index = static_cast<uint8_t>(i);
    D.Spin.X = RandomSpinComponent(Rng);
    D.Spin.Y = RandomSpinComponent(Rng);
    D.Spin.Z = RandomSpinComponent(Rng);
    D.StartTurn = RandomTurn(Rng);
    D.Velocity.X = Rng.Random(30) - 15;
    D.Velocity.Y = -Rng.Random(5);
    D.Velocity.Z = Rng.Random(30) - 15;
    D.SetPosition(StartPosition(i));
}

void SetOutAllDice(TDiceSet& Dice, TRandom& Rng)
{
    for (int i = 1; i <= DiceCount; ++i)
        SetOutDie(Dice, i, Rng);
}

void SetOutLooseDice(TDiceSet& Dice, TRandom& Rng)
{
    for (int i = 1; i <= DiceCount; ++i) {
        if (!Dice.Items[i] || !Dice.Items[i]->Held)
            SetOutDie(Dice, i, Rng);
    }
}
