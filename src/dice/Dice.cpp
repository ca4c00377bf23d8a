#include "dice/Dice.h"

#include "dice/Trigonometry.h"
#include "dice/World.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Physics constants. Time is in tenths of a second; a step is StepTime long.
constexpr double Gravity = 9.8;
constexpr double HalfGravity = 4.9;  // for the -g/2 dt^2 term of the position
constexpr double Damping = 0.99;     // applied once per step, whatever dt
constexpr double SpinRate = Pi / 20; // radians per time unit per unit of spin
constexpr double ImpactVelocityFactor = 0.10204081632653061; // 1 / 9.8
constexpr double ImpactSpinFactor = 0.8;
constexpr double FloorRestitution = 0.6;
constexpr double BounceHeightDivisor = 19.6; // rebound height = vy^2 / (2 g)
constexpr double RollFactor = 0.6;
constexpr double FreshContactRetention = 0.6; // spin kept per step early in floor contact
constexpr double SettledRetention = 0.3;      // ... and once the settle time has passed
constexpr int SettleSteps = 50; // the settle time, half a second, in steps
constexpr double FlatnessLimit = 2.1 * DieHalfSize; // a die lying flat measures 30 high
constexpr double ContactGap = 0.01;
constexpr double SmallLever = 0.1;
constexpr double CollisionDistance = 2 * DieHalfSize;

// Horizontal velocity per unit of spin while rolling: the surface speed of a corner
// (spin rate x half diagonal), of which the roll factor becomes motion of the centre.
constexpr double RollCoupling = SpinRate * DieHalfDiagonal * RollFactor;

const TVector3 InitialCorners[9] = {
    {0, 0, 0},   {1, 1, 1},   {-1, 1, 1},   {-1, -1, 1}, {1, -1, 1},
    {1, 1, -1},  {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1},
};

// Index of the corner with the smallest (Lowest) or largest component; on ties the
// lowest-numbered corner wins because only a strictly better one replaces it.
template <typename Component>
int ExtremeCorner(const std::array<TVector3, 9>& Corners, Component Get, bool Lowest)
{
    int k = 1;
    for (int i = 2; i <= 8; ++i) {
        const double v = Get(Corners[i]), best = Get(Corners[k]);
        if (Lowest ? v < best : v > best)
            k = i;
    }
    return k;
}

double GetX(TVector3 V) { return V.X; }
double GetY(TVector3 V) { return V.Y; }
double GetZ(TVector3 V) { return V.Z; }

} // namespace

TDice::TDice(TDiceSet* Owner) : FOwner(Owner)
{
    for (int i = 1; i <= 8; ++i)
        Corners[i] = InitialCorners[i];
}

void TDice::SetPosition(TVector3 P)
{
    PreviousPosition = Position;
    Position = P;
}

// Corners 1, 3, 6 and 8 are pairwise non-adjacent: each face holds exactly two of
// them, so the pair that lies above (or below) the centre names the face. On an edge
// or a corner several tests pass and the last one wins; none passing gives 0.
int TDice::TopFace() const
{
    const double y1 = Corners[1].Y, y3 = Corners[3].Y, y6 = Corners[6].Y, y8 = Corners[8].Y;
    int Result = 0;
    if (y1 > 0) {
        if (y3 > 0)
            Result = 1;
        if (y6 > 0)
            Result = 3;
        if (y8 > 0)
            Result = 2;
    } else {
        if (y3 < 0)
            Result = 6;
        if (y6 < 0)
            Result = 4;
        if (y8 < 0)
            Result = 5;
    }
    return Result;
}

void TDice::Launch()
{
    if (Held)
        return;
    for (int i = 1; i <= 8; ++i)
        Corners[i] = RotateByQuaternion(Corners[i], StartTurn);
    Moving = true;
}

// Dice that touch exchange velocities and are pushed apart along the line joining
// their centres (the distance doubles). Only later dice are tested, so every pair is
// handled once per frame, by the lower-numbered die.
void TDice::CollideWithLaterDice()
{
    if (!FOwner)
        return;
    for (int i = Index + 1; i <= 5; ++i) {
        // Empty slots and the die itself (a die whose Index was never set) are skipped.
        if (!FOwner->Items[i] || FOwner->Items[i].get() == this)
            continue;
        TDice& O = *FOwner->Items[i];
        if (VectorLength(VectorFromTo(Position, O.Position)) >= CollisionDistance)
            continue;
        std::swap(Velocity, O.Velocity);
        O.Moving = true;
        Moving = true;
        const TVector3 H = ScaleVector(VectorFromTo(O.Position, Position), 0.5);
        Position = VectorSum(Position, H);
        O.SetPosition(VectorFromTo(H, O.Position));
    }
}

void TDice::Step()
{
    CollideWithLaterDice();
    if (!Moving || Held)
        return;

    const double dt = StepTime;
    SpinStep(dt);
    Spin = ScaleVector(Spin, Damping);

    // Free flight with the velocity from before this step's gravity.
    Position.X = Velocity.X * dt + Position.X;
    Position.Y = -HalfGravity * dt * dt + Velocity.Y * dt + Position.Y;
    Position.Z = Velocity.Z * dt + Position.Z;
    Velocity.Y = -Gravity * dt + Velocity.Y;
    Velocity = ScaleVector(Velocity, Damping);

    if (LowestY() <= FloorY)
        FloorBounce();
    if (HighestX() >= BoxMaxX || LowestX() <= BoxMinX)
        WallBounceX();
    if (HighestZ() >= BoxMaxZ || LowestZ() <= BoxMinZ)
        WallBounceZ();

    if (OnFloor) {
        ++FloorSteps;
        Roll();
    } else {
        FloorSteps = 0;
    }
}

// While in floor contact the die's weight turns it about its contact corner, its
// horizontal velocity follows its spin, and once it has been down for more than the
// settle time and lies nearly flat it stops where it is.
void TDice::Roll()
{
    Position.Y = FloorY + Position.Y - LowestY() + ContactGap;
    const TVector3 C = ContactCorner();
    const TVector3 T = Cross(Negate(C), MakeVector(0, -1, 0)); // (-C.Z, 0, C.X)
    const double Retention = FloorSteps < SettleSteps ? FreshContactRetention : SettledRetention;
    Spin = VectorSum(ScaleVector(Spin, Retention), T);
    SetRollingVelocity();
    if (FloorSteps > SettleSteps && HighestY() - LowestY() < FlatnessLimit) {
        Moving = false;
        Velocity = TVector3{};
    }
}

void TDice::SetRollingVelocity()
{
    Velocity.X = -RollCoupling * Spin.Z;
    Velocity.Z = -RollCoupling * Spin.X;
}

// Turns every corner about the spin axis by SpinRate * dt * |Spin| (Rodrigues:
// the part along the axis stays, the part across it turns in its plane).
void TDice::SpinStep(double dt)
{
    const double q = SquaredLength(Spin);
    if (q == 0)
        return;
    const double n = std::sqrt(q);
    const double Theta = SpinRate * dt * n;
    const TSinCos Turn = SinCos(Theta);
    const double c = Turn.Cos, s = Turn.Sin;
    for (int i = 1; i <= 8; ++i) {
        const TVector3 P = ScaleVector(Spin, Dot(Spin, Corners[i]) / q);
        const TVector3 R = VectorFromTo(P, Corners[i]);
        const TVector3 S = ScaleVector(Cross(Spin, R), 1 / n);
        Corners[i] = VectorSum(VectorSum(ScaleVector(R, c), ScaleVector(S, s)), P);
    }
}

double TDice::LowestY() const
{
    return Position.Y + DieHalfSize * Corners[ExtremeCorner(Corners, GetY, true)].Y;
}

double TDice::HighestY() const
{
    return Position.Y + DieHalfSize * Corners[ExtremeCorner(Corners, GetY, false)].Y;
}

double TDice::LowestX()
{
    XContactCorner = Corners[ExtremeCorner(Corners, GetX, true)];
    return Position.X + DieHalfSize * XContactCorner.X;
}

double TDice::HighestX()
{
    XContactCorner = Corners[ExtremeCorner(Corners, GetX, false)];
    return Position.X + DieHalfSize * XContactCorner.X;
}

double TDice::LowestZ()
{
    ZContactCorner = Corners[ExtremeCorner(Corners, GetZ, true)];
    return Position.Z + DieHalfSize * ZContactCorner.Z;
}

double TDice::HighestZ()
{
    ZContactCorner = Corners[ExtremeCorner(Corners, GetZ, false)];
    return Position.Z + DieHalfSize * ZContactCorner.Z;
}

// The mean of the lowest corners (exactly equal heights only: a corner, an edge or a
// face), with X and Z kept at least 0.1 from zero so that even a level die gets a
// lever for its weight and its impacts.
TVector3 TDice::ContactCorner() const
{
    const int k = ExtremeCorner(Corners, GetY, true);
    TVector3 A = Corners[k];
    int m = 1;
    for (int i = 1; i <= 8; ++i) {
        if (i != k && Corners[i].Y == Corners[k].Y) {
            A = VectorSum(Corners[i], A);
            ++m;
        }
    }
    A = ScaleVector(A, 1.0 / m);
    if (std::abs(A.X) < SmallLever)
        A.X = SmallLever;
    if (std::abs(A.Z) < SmallLever)
        A.Z = SmallLever;
    return A;
}

// An impact at corner direction C adds spin V x C, V being the velocity in units of
// one second of fall plus the weight's pull, and the horizontal velocity then follows
// the new spin.
void TDice::ImpactSpin(TVector3 C)
{
    const TVector3 V = VectorSum(ScaleVector(Velocity, ImpactVelocityFactor), MakeVector(0, -1, 0));
    const TVector3 W = ScaleVector(Negate(Cross(C, V)), ImpactSpinFactor);
    Spin = VectorSum(Spin, W);
    SetRollingVelocity();
}

void TDice::FloorBounce()
{
    ImpactSpin(ContactCorner());
    Velocity.Y = -Velocity.Y * FloorRestitution;
    Position.Y = FloorY + Position.Y - LowestY() + ContactGap;
    // A rebound that would rise no higher than RestBounceHeight leaves the die on the floor.
    OnFloor = Velocity.Y * Velocity.Y / BounceHeightDivisor <= RestBounceHeight;
    if (FOwner)
        ++FOwner->Drops;
}

// After a wall impact the die keeps its direction along the wall's axis (the new
// velocity is negated when its sign differs from the old one, zero counting as
// negative); only the position correction keeps it inside the box.
void TDice::WallBounceX()
{
    const double m = LowestX();
    if (m <= BoxMinX) {
        Position.X = BoxMinX + Position.X - m + ContactGap;
    } else {
        const double M = HighestX();
        Position.X = BoxMaxX + Position.X - M - ContactGap;
    }
    int s = Velocity.X > 0 ? 1 : -1;
    ImpactSpin(XContactCorner);
    if (!(Velocity.X > 0))
        s = -s;
    if (s < 0)
        Velocity.X = -Velocity.X;
}

void TDice::WallBounceZ()
{
    const double m = LowestZ();
    if (m <= BoxMinZ) {
        Position.Z = BoxMinZ + Position.Z - m + ContactGap;
    } else {
        const double M = HighestZ();
        Position.Z = BoxMaxZ + Position.Z - M - ContactGap;
    }
    int s = Velocity.Z > 0 ? 1 : -1;
    ImpactSpin(ZContactCorner);
    if (!(Velocity.Z > 0))
        s = -s;
    if (s < 0)
        Velocity.Z = -Velocity.Z;
}

TDice& TDiceSet::Replace(int i)
{
    Items[i] = std::make_unique<TDice>(this);
    Items[i]->Index = static_cast<uint8_t>(i);
    return *Items[i];
}

void TDiceSet::Throw()
{
    for (int i = 1; i <= DiceCount; ++i)
        (*this)[i].Launch();
    Steps = 0;
    PendingMicroseconds = 0;
    PosesBeforeStep = -1;
}

void TDiceSet::Step()
{
    for (int i = 1; i <= DiceCount; ++i)
        (*this)[i].Step();
    ++Steps;
}

int TDiceSet::Advance(int64_t ElapsedMicroseconds)
{
    PendingMicroseconds += std::max<int64_t>(ElapsedMicroseconds, 0);
    int64_t Due = PendingMicroseconds / StepMicroseconds;
    PendingMicroseconds -= Due * StepMicroseconds;
    if (Due > MaxSteps) {
        Due = MaxSteps;
        PendingMicroseconds = 0;
    }
    // The guard looks after every step: a throw ends alike however its steps are batched.
    int Run = 0;
    for (; Run < Due && Filled() && AnyMoving(); ++Run) {
        for (int i = 1; i <= 5; ++i)
            PosesBefore[i] = {(*this)[i].Corners, (*this)[i].Position};
        PosesBeforeStep = Steps;
        Step();
        if (EscapeGuard)
            SetDownEscaped();
    }
    return Run;
}

bool OutsideBox(TVector3 Centre)
{
    const double Reach = BoxMaxX + DieHalfDiagonal;
    return !(std::abs(Centre.X) <= Reach && std::abs(Centre.Z) <= Reach && Centre.Y >= FloorY);
}

int TDiceSet::SetDownEscaped()
{
    if (!Filled())
        return 0;
    int Count = 0;
    for (int i = 1; i <= DiceCount; ++i) {
        const TDice& D = (*this)[i];
        if (!D.Held && (OutsideBox(D.Position) || (D.Moving && Steps >= MaxThrowSteps))) {
            SetDownInBox(i);
            ++Count;
        }
    }
    return Count;
}

void TDiceSet::SetDownInBox(int i)
{
    TDice& D = (*this)[i];
    const double Reach = DieHalfDiagonal;
    auto Clamp = [&](double V, double Lo, double Hi) { return std::isfinite(V) ? std::clamp(V, Lo + Reach, Hi - Reach) : 0.0; };
    const TVector3 Wanted{Clamp(D.Position.X, BoxMinX, BoxMaxX), FloorY + DieHalfSize, Clamp(D.Position.Z, BoxMinZ, BoxMaxZ)};
    // Flat on a face: the die as it is made, three pips up.
    for (int c = 1; c <= 8; ++c)
        D.Corners[c] = InitialCorners[c];
    D.Velocity = D.Spin = TVector3{};
    D.Position = D.PreviousPosition = FreePlaceNear(*this, i, Wanted);
    D.FloorSteps = 0;
    D.OnFloor = true;
    D.Moving = false;
}

bool TDiceSet::AnyMoving() const
{
    for (int i = 1; i <= DiceCount; ++i) {
        if (Items[i] && Items[i]->Moving)
            return true;
    }
    return false;
}

namespace {

constexpr double PlaceClearance = 2 * DieHalfDiagonal;
constexpr double PlaceRingStep = 5;

bool PlaceIsFree(const TDiceSet& Dice, int i, TVector3 P)
{
    for (int j = 1; j <= DiceCount; ++j) {
        if (j == i || !Dice.Items[j] || Dice.Items[j]->Held)
            continue;
        if (VectorLength(VectorFromTo(Dice.Items[j]->Position, P)) < PlaceClearance)
            return false;
    }
    return true;
}

bool PlaceIsInside(TVector3 P)
{
    const double Reach = DieHalfDiagonal + ContactGap;
    return P.X >= BoxMinX + Reach && P.X <= BoxMaxX - Reach && P.Z >= BoxMinZ + Reach && P.Z <= BoxMaxZ - Reach;
}

} // namespace

TVector3 FreePlaceNear(const TDiceSet& Dice, int i, TVector3 Wanted)
{
    if (PlaceIsFree(Dice, i, Wanted))
        return Wanted;
    const double Farthest = (BoxMaxX - BoxMinX) * 1.5;
    for (double Radius = PlaceRingStep; Radius <= Farthest; Radius += PlaceRingStep) {
        const int Points = static_cast<int>(std::ceil(2 * Pi * Radius / PlaceRingStep));
        for (int k = 0; k < Points; ++k) {
            const TSinCos Angle = SinCos(2 * Pi * k / Points);
            const TVector3 P{Wanted.X + Radius * Angle.Cos, Wanted.Y, Wanted.Z + Radius * Angle.Sin};
            if (PlaceIsInside(P) && PlaceIsFree(Dice, i, P))
                return P;
        }
    }
    return Wanted;
}
