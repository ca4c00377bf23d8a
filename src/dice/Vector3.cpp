#include "dice/Vector3.h"

#include <cmath>

// v + 2w (q x v) + 2 q x (q x v), q being the vector part: the sandwich Q V Q* unrolled.
TVector3 RotateByQuaternion(TVector3 V, TQuaternion Q)
{
    // Holds for a unit Q only. A quarter turn about Z has W = Z = 0.7071: V = (1, 0, 0) gives T =
    // (0, 1.4142, 0), W * T adds (0, 1, 0), Axis x T adds (-1, 0, 0), and the sum is (0, 1, 0).
    const TVector3 Axis{Q.X, Q.Y, Q.Z};
    const TVector3 T = ScaleVector(Cross(Axis, V), 2);
    return VectorSum(VectorSum(V, ScaleVector(T, Q.W)), Cross(Axis, T));
}

// Each rotation reads both old components before writing either.
void RotateAboutX(TVector3& V, double Angle)
{
    const double c = std::cos(Angle), s = std::sin(Angle);
    const double y = V.Y, z = V.Z;
    // With Angle = Pi / 2, (0, 1, 0) becomes (0, 0, -1): +Y goes to -Z.
    V.Y = y * c + z * s;
    V.Z = z * c - y * s;
}

void RotateAboutY(TVector3& V, double Angle)
{
    const double c = std::cos(Angle), s = std::sin(Angle);
    const double x = V.X, z = V.Z;
    // With Angle = Pi / 2, (1, 0, 0) becomes (0, 0, 1): +X goes to +Z.
    V.X = x * c - z * s;
    V.Z = x * s + z * c;
}

void RotateAboutZ(TVector3& V, double Angle)
{
    const double c = std::cos(Angle), s = std::sin(Angle);
    const double x = V.X, y = V.Y;
    // The minus sign sits on the other component than in RotateAboutX, hence the opposite sense: a
    // quarter turn takes +X to +Y.
    V.X = x * c - y * s;
    V.Y = x * s + y * c;
}
