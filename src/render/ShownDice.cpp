#include "render/ShownDice.h"

#include <algorithm>
#include <cmath>

namespace {

// The die's axes in world terms (unit vectors along its +X, +Y and +Z), each the mean of the
// four corners of the face that points that way (the faces' corners as the drawing numbers them).
struct TAxes {
    TVector3 X, Y, Z;
};

TVector3 FaceMean(const std::array<TVector3, 9>& C, int a, int b, int c, int d)
{
    return ScaleVector(VectorSum(VectorSum(C[a], C[b]), VectorSum(C[c], C[d])), 0.25);
}

TAxes AxesOf(const std::array<TVector3, 9>& C) { return {FaceMean(C, 1, 5, 8, 4), FaceMean(C, 6, 5, 1, 2), FaceMean(C, 2, 1, 4, 3)}; }

// The unit quaternion of the rotation matrix whose columns are the turned axes (Shepperd's way:
// from the largest of the four squares, for accuracy).
TQuaternion FromColumns(TVector3 X, TVector3 Y, TVector3 Z)
{
    const double m00 = X.X, m10 = X.Y, m20 = X.Z, m01 = Y.X, m11 = Y.Y, m21 = Y.Z, m02 = Z.X, m12 = Z.Y, m22 = Z.Z;
    const double Trace = m00 + m11 + m22;
    TQuaternion Q;
    if (Trace > 0) {
        const double s = std::sqrt(Trace + 1) * 2;
        Q = {s / 4, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1 + m00 - m11 - m22) * 2;
        Q = {(m21 - m12) / s, s / 4, (m01 + m10) / s, (m02 + m20) / s};
    } else if (m11 > m22) {
        const double s = std::sqrt(1 + m11 - m00 - m22) * 2;
        Q = {(m02 - m20) / s, (m01 + m10) / s, s / 4, (m12 + m21) / s};
    } else {
        const double s = std::sqrt(1 + m22 - m00 - m11) * 2;
        Q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, s / 4};
    }
    return Q;
}

// Row-by-column products of the axes: the rotation After * Before^T, which turns the die from
// its pose before into its pose after, as the columns of its matrix.
TQuaternion TurnBetween(const TAxes& B, const TAxes& A)
{
    // R = A * B^T: column j of R is sum_k A_k * B_k[j].
    auto Column = [&](double bx, double by, double bz) {
        return VectorSum(VectorSum(ScaleVector(A.X, bx), ScaleVector(A.Y, by)), ScaleVector(A.Z, bz));
    };
    return FromColumns(Column(B.X.X, B.Y.X, B.Z.X), Column(B.X.Y, B.Y.Y, B.Z.Y), Column(B.X.Z, B.Y.Z, B.Z.Z));
}

} // namespace

double TShownDice::Blend(const TDiceSet& World)
{
    if (!World.Filled() || !World.AnyMoving() || World.Steps == 0 || World.PosesBeforeStep != World.Steps - 1)
        return 1;
    return std::clamp(double(World.PendingMicroseconds) / StepMicroseconds, 0.0, 1.0);
}

TDiceSet::TPose TShownDice::Between(const TDiceSet::TPose& Before, const TDiceSet::TPose& After, double Amount)
{
    if (Amount >= 1)
        return After;
    TDiceSet::TPose Pose;
    Pose.Position = VectorSum(Before.Position, ScaleVector(VectorFromTo(Before.Position, After.Position), Amount));
    if (Before.Corners == After.Corners) {
        Pose.Corners = After.Corners;
        return Pose;
    }
    // The whole turn of the step, shortened to Amount of it by the normalised blend with no turn.
    TQuaternion Q = TurnBetween(AxesOf(Before.Corners), AxesOf(After.Corners));
    if (Q.W < 0)
        Q = {-Q.W, -Q.X, -Q.Y, -Q.Z};
    TQuaternion P{1 - Amount + Amount * Q.W, Amount * Q.X, Amount * Q.Y, Amount * Q.Z};
    const double n = std::sqrt(P.W * P.W + P.X * P.X + P.Y * P.Y + P.Z * P.Z);
    P = {P.W / n, P.X / n, P.Y / n, P.Z / n};
    for (int k = 1; k <= 8; ++k)
        Pose.Corners[k] = RotateByQuaternion(Before.Corners[k], P);
    return Pose;
}

const TDiceSet& TShownDice::Pose(const TDiceSet& World)
{
    const double Amount = Blend(World);
    if (Amount >= 1 || !World.Filled())
        return World;
    for (int i = 1; i <= 5; ++i) {
        if (!FDice.Items[i])
            FDice.Replace(i);
        FDice[i] = World[i];
        const TDiceSet::TPose Pose = Between(World.PosesBefore[i], {World[i].Corners, World[i].Position}, Amount);
        FDice[i].Corners = Pose.Corners;
        FDice[i].Position = Pose.Position;
    }
    FDice.Steps = World.Steps;
    return FDice;
}
