#include "dice/Trigonometry.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Pi/2 as the sum of three doubles: the first two hold 33 bits each, so k times either is
// exact for |k| < 2^20, and the third holds the next 53 bits.
constexpr double HalfPi1 = 0x1.921fb54400000p+0;
constexpr double HalfPi2 = 0x1.0b4611a600000p-34;
constexpr double HalfPi3 = 0x1.3198a2e037073p-69;
constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double QuarterPi = 0x1.921fb54442d18p-1;
constexpr double TwoPi = 0x1.921fb54442d18p+2;
// Below this, k * HalfPi1 and k * HalfPi2 are exact.
constexpr double ReducedExactly = 0x1p20;

// The Taylor coefficients 1/n! (each one division, rounded once). On |x| <= pi/4 the first
// term left out is below a fiftieth of a unit in the last place.
constexpr double Factorial(int n) { return n <= 1 ? 1.0 : n * Factorial(n - 1); }
constexpr double S3 = -1 / Factorial(3), S5 = 1 / Factorial(5), S7 = -1 / Factorial(7), S9 = 1 / Factorial(9);
constexpr double S11 = -1 / Factorial(11), S13 = 1 / Factorial(13), S15 = -1 / Factorial(15), S17 = 1 / Factorial(17);
constexpr double C4 = 1 / Factorial(4), C6 = -1 / Factorial(6), C8 = 1 / Factorial(8), C10 = -1 / Factorial(10);
constexpr double C12 = 1 / Factorial(12), C14 = -1 / Factorial(14), C16 = 1 / Factorial(16);

// sin(x + y) and cos(x + y) for |x| <= pi/4 (a little more after reduction) and y a tail far
// below the last place of x: the polynomial of x, plus y times the derivative's leading
// term. The largest terms are added last, so that their rounding is the only one that counts.
double SinKernel(double x, double y)
{
    const double z = x * x;
    const double v = z * x;
    const double r = S5 + z * (S7 + z * (S9 + z * (S11 + z * (S13 + z * (S15 + z * S17)))));
    return x - ((z * (0.5 * y - v * r) - y) - v * S3);
}

double CosKernel(double x, double y)
{
    const double z = x * x;
    const double r = z * (C4 + z * (C6 + z * (C8 + z * (C10 + z * (C12 + z * (C14 + z * C16))))));
    const double hz = 0.5 * z;
    const double w = 1 - hz;
    return w + (((1 - w) - hz) + (z * r - x * y));
}

} // namespace

TSinCos SinCos(double Angle)
{
    if (!std::isfinite(Angle))
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    if (std::fabs(Angle) <= QuarterPi)
        return {SinKernel(Angle, 0), CosKernel(Angle, 0)};
    if (!(std::fabs(Angle) < ReducedExactly))
        Angle = std::fmod(Angle, TwoPi); // exact: fmod rounds nothing
    // Angle = k pi/2 + (Hi + Lo), |Hi + Lo| <= pi/4 (a hair more where k rounded the other way).
    const double k = std::nearbyint(Angle * TwoOverPi);
    const double Near = Angle - k * HalfPi1; // exact
    const double Step = k * HalfPi2;
    const double Hi = Near - Step;
    const double Lo = ((Near - Hi) - Step) - k * HalfPi3;
    const double s = SinKernel(Hi, Lo), c = CosKernel(Hi, Lo);
    switch (static_cast<int64_t>(k) & 3) {
    case 0:
        return {s, c};
    case 1:
        return {c, -s};
    case 2:
        return {-s, -c};
    default:
        return {-c, s};
    }
}
