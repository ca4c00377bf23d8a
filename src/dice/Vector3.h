// Three-component vectors of doubles and the handful of operations the dice,
// the camera and the shadows need. Plain values, copied everywhere.
#pragma once

struct TVector3 {
    double X = 0;
    double Y = 0;
    double Z = 0;
    bool operator==(const TVector3&) const = default;
};

TVector3 MakeVector(double X, double Y, double Z);
double VectorLength(TVector3 A);
double SquaredLength(TVector3 A);
double Dot(TVector3 A, TVector3 B);
// Right-handed cross product A x B.
TVector3 Cross(TVector3 A, TVector3 B);
// The vector that leads from point From to point To (To - From).
TVector3 VectorFromTo(TVector3 From, TVector3 To);
TVector3 VectorSum(TVector3 A, TVector3 B);
TVector3 ScaleVector(TVector3 A, double S);
TVector3 Negate(TVector3 A);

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
