// zindaro-throws: throw statistics. Simulates many throws exactly as the game makes
// them (five fresh dice set out and thrown, then per window frame the dice world advanced
// by the frame's length, until no die moves) and prints one JSON object with settling
// times, faults and the fairness of the faces, at rest and right after the throw.
#include "dice/Dice.h"
#include "dice/World.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TOptions {
    uint64_t Throws = 10000;
    uint64_t Seed = 1;
    double FrameMs = 10;
    uint64_t StallEvery = 0; // 0: no stalls
    double StallMs = 0;
    double MaxSimSeconds = 60;
};

struct TStats {
    uint64_t Settled = 0;
    uint64_t Unsettled = 0;
    uint64_t Escaped = 0;
    uint64_t NonFinite = 0;
    uint64_t ZeroFaces = 0;
    uint64_t FloorBounces = 0;
    uint64_t Faces[7] = {};       // [1..6]
    uint64_t LaunchFaces[7] = {}; // [1..6]: the face nearest to up right after the throw
    std::vector<double> SettleSeconds;
};

const char* const Usage =
    "usage: zindaro-throws [--throws N] [--seed S] [--frame-ms F] [--stall-every N --stall-ms S]\n"
    "                      [--max-sim-seconds T]\n"
    "  --throws N           number of throws, N >= 1 (default 10000)\n"
    "  --seed S             seed of the random generator, 0 .. 2^64-1 (default 1)\n"
    "  --frame-ms F         the window's frame length in milliseconds, 1 <= F <= 1000 (default 10);\n"
    "                       the simulation step stays 10 ms whatever the frame length\n"
    "  --stall-every N      every N-th frame of a throw is a stall (default 0: none)\n"
    "  --stall-ms S         the length of a stalled frame in milliseconds, 1 <= S <= 1000\n"
    "  --max-sim-seconds T  give up on a throw after T simulated seconds, T > 0 (default 60)\n";

std::optional<uint64_t> ParseCount(std::string_view Text)
{
    uint64_t Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size() || Text.empty())
        return std::nullopt;
    return Value;
}

std::optional<double> ParsePositive(const std::string& Text)
{
    if (Text.empty())
        return std::nullopt;
    char* End = nullptr;
    const double Value = std::strtod(Text.c_str(), &End);
    if (*End != '\0' || !std::isfinite(Value) || Value <= 0)
        return std::nullopt;
    return Value;
}

// A frame length: 1 to 1000 ms.
std::optional<double> ParseFrameMs(const std::string& Text)
{
    const auto Ms = ParsePositive(Text);
    if (!Ms || *Ms < 1 || *Ms > 1000)
        return std::nullopt;
    return Ms;
}

// Puts a parsed option value in place; false when it could not be parsed.
template <class T, class U> bool Store(T& Into, const std::optional<U>& Parsed)
{
    if (Parsed)
        Into = *Parsed;
    return Parsed.has_value();
}

// The options of the command line; nothing, with the reason in Why, when one is refused.
std::optional<TOptions> ParseOptions(int argc, char** argv, std::string* Why)
{
    TOptions Options;
    auto Refuse = [Why](const std::string& Reason) -> std::optional<TOptions> {
        *Why = Reason;
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string Name = argv[i];
        const bool Known = Name == "--throws" || Name == "--seed" || Name == "--frame-ms" || Name == "--stall-every"
            || Name == "--stall-ms" || Name == "--max-sim-seconds";
        if (!Known)
            return Refuse("unknown option " + Name);
        if (i + 1 >= argc)
            return Refuse(Name + " needs a value");
        const std::string Value = argv[++i];
        const std::string Bad = Name + " " + Value + ": ";
        if (Name == "--throws") {
            const auto N = ParseCount(Value);
            if (!N || *N == 0)
                return Refuse(Bad + "not a whole number of at least 1");
            Options.Throws = *N;
        } else if (Name == "--seed") {
            if (!Store(Options.Seed, ParseCount(Value)))
                return Refuse(Bad + "not a whole number from 0 to 2^64-1");
        } else if (Name == "--frame-ms") {
            // Shorter frames would never let a throw end in any time worth waiting for.
            if (!Store(Options.FrameMs, ParseFrameMs(Value)))
                return Refuse(Bad + "not a number from 1 to 1000");
        } else if (Name == "--stall-every") {
            if (!Store(Options.StallEvery, ParseCount(Value)))
                return Refuse(Bad + "not a whole number of at least 0");
        } else if (Name == "--stall-ms") {
            if (!Store(Options.StallMs, ParseFrameMs(Value)))
                return Refuse(Bad + "not a number from 1 to 1000");
        } else if (!Store(Options.MaxSimSeconds, ParsePositive(Value))) {
            return Refuse(Bad + "not a number above 0");
        }
    }
    // A stall needs both its period and its length.
    if ((Options.StallEvery != 0) != (Options.StallMs != 0))
        return Refuse("--stall-every and --stall-ms go together");
    return Options;
}

bool IsFinite(TVector3 V) { return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z); }

bool HasNonFinite(const TDice& D)
{
    if (!IsFinite(D.Position) || !IsFinite(D.Velocity) || !IsFinite(D.Spin))
        return true;
    for (int i = 1; i <= 8; ++i) {
        if (!IsFinite(D.Corners[i]))
            return true;
    }
    return false;
}

// Outside the box as the game's guard sees it; a NaN centre is counted as non-finite only.
bool IsOutsideBox(const TDice& D)
{
    return IsFinite(D.Position) && OutsideBox(D.Position);
}

// Faults seen so far in the current throw, per die; each die counts once per throw.
struct TThrowFaults {
    bool Escaped[6] = {};
    bool NonFinite[6] = {};

    void Check(const TDiceSet& Dice)
    {
        for (int i = 1; i <= DiceCount; ++i) {
            Escaped[i] = Escaped[i] || IsOutsideBox(Dice[i]);
            NonFinite[i] = NonFinite[i] || HasNonFinite(Dice[i]);
        }
    }
};

// The face whose outward direction points most nearly up, for a die turned any way (a
// die in the air rarely lies flat, where TopFace answers). The die's own axes are
// differences of corners: +X from corner 2 to 1, +Y from 4 to 1, +Z from 5 to 1; faces
// 2/5, 3/4 and 1/6 lie across them.
int UppermostFace(const TDice& D)
{
    const auto& C = D.Corners;
    const double Up[3] = {C[1].Y - C[2].Y, C[1].Y - C[4].Y, C[1].Y - C[5].Y};
    const int Plus[3] = {2, 3, 1}, Minus[3] = {5, 4, 6};
    int Face = 0;
    double Best = 0;
    for (int a = 0; a < 3; ++a) {
        if (std::abs(Up[a]) > Best) {
            Best = std::abs(Up[a]);
            Face = Up[a] > 0 ? Plus[a] : Minus[a];
        }
    }
    return Face;
}

int64_t Microseconds(double Milliseconds) { return std::llround(Milliseconds * 1000); }

// One throw. Returns the simulated seconds to rest, or nothing if it gave up.
std::optional<double> SimulateThrow(TDiceSet& Dice, TRandom& Rng, const TOptions& Options, TStats& Stats)
{
    SetOutAllDice(Dice, Rng);
    Dice.Throw();
    for (int i = 1; i <= DiceCount; ++i)
        ++Stats.LaunchFaces[UppermostFace(Dice[i])];
    const int64_t Frame = Microseconds(Options.FrameMs), Stall = Microseconds(Options.StallMs);
    const auto StepLimit = static_cast<int64_t>(Options.MaxSimSeconds * 1e6 / StepMicroseconds);
    TThrowFaults Faults;
    std::optional<double> Result;
    for (uint64_t FrameNumber = 1;; ++FrameNumber) {
        const bool Stalled = Options.StallEvery != 0 && FrameNumber % Options.StallEvery == 0;
        Dice.Advance(Stalled ? Stall : Frame);
        Faults.Check(Dice);
        if (!Dice.AnyMoving()) {
            Result = static_cast<double>(Dice.Steps * StepMicroseconds) / 1e6;
            break;
        }
        if (Dice.Steps > StepLimit)
            break;
    }
    Stats.FloorBounces += static_cast<uint64_t>(Dice.TakeDrops());
    for (int i = 1; i <= DiceCount; ++i) {
        Stats.Escaped += Faults.Escaped[i];
        Stats.NonFinite += Faults.NonFinite[i];
    }
    return Result;
}

void CountFaces(const TDiceSet& Dice, TStats& Stats)
{
    for (int i = 1; i <= DiceCount; ++i) {
        const int Face = Dice[i].TopFace();
        if (Face == 0)
            ++Stats.ZeroFaces;
        else
            ++Stats.Faces[Face];
    }
}

// Q(a, x), the regularized upper incomplete gamma function, for a = k/2 (k >= 1),
// by the recurrence Q(a + 1, x) = Q(a, x) + x^a e^-x / Gamma(a + 1), starting from
// Q(1/2, x) = erfc(sqrt x) or Q(1, x) = e^-x. Terms are formed in logs so large x
// does not overflow.
double UpperGammaHalfInteger(int k, double x)
{
    if (x <= 0)
        return 1;
    double a = (k % 2 == 1) ? 0.5 : 1.0;
    double Q = (k % 2 == 1) ? std::erfc(std::sqrt(x)) : std::exp(-x);
    for (; a < k / 2.0; a += 1)
        Q += std::exp(a * std::log(x) - x - std::lgamma(a + 1));
    return std::min(Q, 1.0);
}

// Chi-square survival function: P(X >= Chi2) for Dof degrees of freedom.
double ChiSquareSurvival(double Chi2, int Dof) { return UpperGammaHalfInteger(Dof, Chi2 / 2); }

double ChiSquareUniform(const uint64_t (&Faces)[7])
{
    double Total = 0;
    for (int f = 1; f <= 6; ++f)
        Total += static_cast<double>(Faces[f]);
    if (Total == 0)
        return 0;
    const double Expected = Total / 6;
    double Chi2 = 0;
    for (int f = 1; f <= 6; ++f) {
        const double d = static_cast<double>(Faces[f]) - Expected;
        Chi2 += d * d / Expected;
    }
    return Chi2;
}

// Nearest-rank percentile of sorted values.
double Percentile(const std::vector<double>& Sorted, double P)
{
    const auto Rank = static_cast<size_t>(std::ceil(P / 100 * static_cast<double>(Sorted.size())));
    return Sorted[std::clamp<size_t>(Rank, 1, Sorted.size()) - 1];
}

std::string Number(double V)
{
    if (!std::isfinite(V))
        return "null";
    char Buffer[64];
    std::snprintf(Buffer, sizeof Buffer, "%.10g", V);
    return Buffer;
}

void PrintJson(const TOptions& Options, TStats& Stats)
{
    auto& Times = Stats.SettleSeconds;
    std::sort(Times.begin(), Times.end());
    std::string SettleJson = "{\"median\":null,\"p90\":null,\"p99\":null,\"max\":null}";
    if (!Times.empty())
        SettleJson = "{\"median\":" + Number(Percentile(Times, 50)) + ",\"p90\":" + Number(Percentile(Times, 90)) +
                     ",\"p99\":" + Number(Percentile(Times, 99)) + ",\"max\":" + Number(Times.back()) + "}";
    std::string FacesJson = "[";
    for (int f = 1; f <= 6; ++f)
        FacesJson += std::to_string(Stats.Faces[f]) + (f < 6 ? "," : "]");
    std::string LaunchFacesJson = "[";
    for (int f = 1; f <= 6; ++f)
        LaunchFacesJson += std::to_string(Stats.LaunchFaces[f]) + (f < 6 ? "," : "]");
    // With no face counted there is nothing to test: both print as null.
    const bool AnyFace = std::any_of(Stats.Faces + 1, Stats.Faces + 7, [](uint64_t n) { return n > 0; });
    const double Chi2 = AnyFace ? ChiSquareUniform(Stats.Faces) : NAN;
    const double PValue = AnyFace ? ChiSquareSurvival(Chi2, 5) : NAN;
    const double BouncesPerThrow = static_cast<double>(Stats.FloorBounces) / static_cast<double>(Options.Throws);

    const bool AnyLaunchFace =
        std::any_of(Stats.LaunchFaces + 1, Stats.LaunchFaces + 7, [](uint64_t n) { return n > 0; });
    const double LaunchChi2 = AnyLaunchFace ? ChiSquareUniform(Stats.LaunchFaces) : NAN;
    const double LaunchPValue = AnyLaunchFace ? ChiSquareSurvival(LaunchChi2, 5) : NAN;

    std::printf("{\"throws\":%llu,\"seed\":%llu,\"frame_ms\":%s,\"stall_every\":%llu,\"stall_ms\":%s,"
                "\"settled\":%llu,\"unsettled\":%llu,\"escaped\":%llu,"
                "\"nonfinite\":%llu,\"settle_seconds\":%s,\"faces\":%s,\"zero_faces\":%llu,\"chi2\":%s,"
                "\"p_value\":%s,\"launch_faces\":%s,\"launch_chi2\":%s,"
                "\"launch_p_value\":%s,\"floor_bounces_per_throw\":%s}\n",
                static_cast<unsigned long long>(Options.Throws), static_cast<unsigned long long>(Options.Seed),
                Number(Options.FrameMs).c_str(), static_cast<unsigned long long>(Options.StallEvery),
                Number(Options.StallMs).c_str(), static_cast<unsigned long long>(Stats.Settled),
                static_cast<unsigned long long>(Stats.Unsettled), static_cast<unsigned long long>(Stats.Escaped),
                static_cast<unsigned long long>(Stats.NonFinite), SettleJson.c_str(), FacesJson.c_str(),
                static_cast<unsigned long long>(Stats.ZeroFaces), Number(Chi2).c_str(), Number(PValue).c_str(),
                LaunchFacesJson.c_str(), Number(LaunchChi2).c_str(), Number(LaunchPValue).c_str(), Number(BouncesPerThrow).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    std::string Why;
    const auto Options = ParseOptions(argc, argv, &Why);
    if (!Options) {
        std::fprintf(stderr, "zindaro-throws: %s\n", Why.c_str());
        std::fputs(Usage, stderr);
        return 2;
    }

    TStats Stats;
    TRandom Rng = TRandom::FromSeed(Options->Seed);
    TDiceSet Dice;
    // The statistics show the physics as it is, escapes included: the game's guard is off.
    Dice.EscapeGuard = false;
    for (uint64_t t = 0; t < Options->Throws; ++t) {
        const auto Seconds = SimulateThrow(Dice, Rng, *Options, Stats);
        if (!Seconds) {
            ++Stats.Unsettled;
            continue;
        }
        ++Stats.Settled;
        Stats.SettleSeconds.push_back(*Seconds);
        CountFaces(Dice, Stats);
    }
    PrintJson(*Options, Stats);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::perror("zindaro-throws: writing the statistics failed");
        return 1;
    }
    return 0;
}
