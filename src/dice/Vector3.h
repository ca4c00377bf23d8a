// Three-component vectors of doubles and the handful of operations the dice,
// the camera and the shadows need. Plain values, copied everywhere.
#pragma once

#include <cmath>

struct TVector3 {
    double X = 0;
    double Y = 0;
    double Z = 0;
    bool operator==(const TVector3&) const = default;
};

// Defined here so that the dice step, which does little else, has them inline.
inline TVector3 MakeVector(double X, double Y, double Z) { return {X, Y, Z}; }
inline double SquaredLength(TVector3 A) { return A.X * A.X + A.Y * A.Y + A.Z * A.Z; }
inline double VectorLength(TVector3 A) { return std::sqrt(SquaredLength(A)); }
inline double Dot(TVector3 A, TVector3 B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
// Right-handed cross product A x B.
inline TVector3 Cross(TVector3 A, TVector3 B)
{
    return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}
// The vector that leads from point From to point To (To - From).
inline TVector3 VectorFromTo(TVector3 From, TVector3 To) { return {To.X - From.X, To.Y - From.Y, To.Z - From.Z}; }
inline TVector3 VectorSum(TVector3 A, TVector3 B) { return {A.X + B.X, A.Y + B.Y, A.Z + B.Z}; }
inline TVector3 ScaleVector(TVector3 A, double S) { return {A.X * S, A.Y * S, A.Z * S}; }
inline TVector3 Negate(TVector3 A) { return {-A.X, -A.Y, -A.Z}; }

// A rotation as a unit quaternion W + Xi + Yj + Zk; the default is no turn.
struct TQuaternion {
    double W = 1;
    double X = 0;
    double Y = 0;
    double Z = 0;
    bool operator==(const TQuaternion&) const = default;
};

// V turned by the unit quaternion Q.
TVector3 RotateByQuaternion(TVector3 V, TQuaternion Q);

// Axis rotations, in place. RotateAboutZ turns by +Angle in the right-handed
// sense; RotateAboutX and RotateAboutY turn by -Angle. The die's start
// orientation, the camera and the light all depend on exactly these signs.
void RotateAboutX(TVector3& V, double Angle);
void RotateAboutY(TVector3& V, double Angle);
void RotateAboutZ(TVector3& V, double Angle);
