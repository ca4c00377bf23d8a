// zindaro-autoplay: plays computer-only games through the real game code (the dice
// physics, the scoring, the computer player and the turn flow) on a fake clock, and
// prints one JSON object of statistics. With --trace FILE it also writes one JSON line
// per computer decision and one per finished game; --expert SEATS lets those seats play
// the solver's exact best moves; --save-games DIR writes each game as a game file, and
// --replay FILE plays a game file again and prints its totals.
#include "base/FileKind.h"
#include "dice/Random.h"
#include "game/FakeClock.h"
#include "game/Game.h"
#include "game/GameFile.h"
#include "game/Analysis.h"
#include "protocol/NetMessage.h"
#include "Network.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Holds one parsed command line. An empty file or folder name means its option was not given, and
// main picks what to do by testing for that. Net.HostPort at -1 and an empty Net.Join likewise
// mean that no game across machines was asked for.
struct TOptions {
    long Games = 100;
    int Players = 2;
    bool Professional = false;
    unsigned long long Seed = 1;
    std::string TraceFile;
    std::string SaveDir;
    std::string ReplayFile;
    bool Review = false;
    std::array<bool, 6> Expert{}; // [1..5]: seats played by the solver
    TNetOptions Net;
    std::string CheckFile;
};

// Goes to standard output for --help and to stderr after a wrong option. The defaults and ranges
// stated here are set elsewhere, in TOptions, TNetOptions and the tests of ParseOptions, so a
// change there needs one here too.
const char* UsageText =
    "usage: zindaro-autoplay [--games N] [--players 1..5] [--professional] [--seed S] [--expert SEATS]\n"
    "                        [--trace FILE] [--save-games DIR] [--review]\n"
    "       zindaro-autoplay --replay FILE\n"
    "       zindaro-autoplay --host PORT --code-file FILE --remote N [--players P] [--professional] [--seed S]\n"
    "                        [--expert SEATS] [--listen ADDRESS]\n"
    "       zindaro-autoplay --join HOST:PORT --code-file FILE [--expert] [--name NAME] [--seat-file FILE [--rejoin SEAT]]\n"
    "       zindaro-autoplay --check FILE\n"
    "  --games N       games to play (default 100)\n"
    "  --players P     computer players, 1 to 5 (default 2)\n"
    "  --professional  the professional game: two players on one shared sheet\n"
    "  --seed S        seed of the dice (default 1); a seed replays the same games\n"
    "  --expert SEATS  these seats (for example 1 or 1,2) play the exact best moves\n"
    "  --trace FILE    one JSON line per decision and per finished game\n"
    "  --save-games DIR  write each game to DIR as game-N.zgame\n"
    "  --replay FILE   play the game file FILE again; the last line is its totals\n"
    "  --review        rate every decision against the best play: each seat's mean points lost\n"
    "                  a game and share of decisions within 0.5 points of the best\n"
    "  --host PORT     host one game across machines (port 0: any free one, told on the first line);\n"
    "                  N seats for joiners after the host's P computer seats (P: --players, default 1)\n"
    "  --join HOST:PORT  join a hosted game as a computer player ([::1]:PORT for IPv6)\n"
    "  --code-file FILE  the join code (8 letters and digits) on the first line of FILE; - reads it\n"
    "                  from standard input (never on the command line, where anyone could read it)\n"
    "  --seat-file FILE  a joiner keeps its seat's secret there (written when it is let in) ...\n"
    "  --rejoin SEAT   ... and shows it to take SEAT back after its connection was lost\n"
    "  --timeout-ms T  give up a network game after T ms (default 300000)\n"
    "  --save-game FILE  write the network game's record: seats, seeds, every throw's values, moves\n"
    "  --check FILE    check every throw of such a record and play it again alone; prints its totals\n"
    "  A network game's last line is its totals in seat order; the status is 0 when it was played to\n"
    "  the end, 3 when it ended early in order (the reason on the line before), 1 when refused or broken.\n";

// Ends the program with status 2, which keeps a wrong command line apart from a run that failed
// with 1. As it does not return, the callers carry on below it as if their test had passed.
[[noreturn]] void Usage(const std::string& Problem)
{
    std::cerr << "zindaro-autoplay: " << Problem << "\n" << UsageText;
    std::exit(2);
}

// The first line of File ("-": standard input), where the join code is kept.
std::string ReadCode(const std::string& File)
{
    // Stays empty when the file cannot be opened or has no first line. No error is raised here:
    // ParseOptions tests the cleaned code for being empty and refuses it there.
    std::string Line;
    if (File == "-") {
        std::getline(std::cin, Line);
    } else {
        std::ifstream In(File);
        std::getline(In, Line);
    }
    return Line;
}

// Reads Text as one whole decimal number, in 64 bits so that callers can test the range before
// narrowing it. "12x" is refused because End stops at the x, and an empty text because End has not
// moved.
long long ParseNumber(const char* Text, const char* Option)
{
    char* End = nullptr;
    // strtoll reports a number out of range only through errno and does not reset it on success,
    // so an older error left there would make a good number look wrong.
    errno = 0;
    const long long Value = std::strtoll(Text, &End, 10);
    if (errno != 0 || End == Text || *End != '\0')
        Usage(std::string("not a number for ") + Option + ": " + Text);
    return Value;
}

// Reads the options from left to right, so a repeated option overrides the earlier one, while
// --expert seats add up. Rules that join several options are tested after the loop, since the
// options may come in any order.
TOptions ParseOptions(int argc, char** argv)
{
    TOptions O;
    // Tells a typed --players 2 from the default 2: a host falls back to one computer seat
    // instead, and --professional refuses only a number that was really given.
    bool PlayersGiven = false;
    // A joiner's --expert is a switch: its one seat plays the best moves.
    bool Joining = false;
    // Looks ahead over the whole command line, so that --expert is understood as a switch even
    // when it stands before --join.
    for (int k = 1; k < argc; ++k)
        Joining = Joining || std::string(argv[k]) == "--join";
    for (int k = 1; k < argc; ++k) {
        const std::string Arg = argv[k];
        // Takes the next argument as the option's value and moves k onto it, so the loop does not
        // read it as an option. Each call uses up one argument, so a branch must call it just
        // once.
        auto Value = [&]() -> const char* {
            if (k + 1 >= argc)
                Usage("missing value for " + Arg);
            return argv[++k];
        };
        if (Arg == "--help" || Arg == "-h") {
            std::cout << UsageText;
            std::exit(0);
        } else if (Arg == "--games") {
            O.Games = ParseNumber(Value(), "--games");
            if (O.Games < 0)
                Usage("--games must not be negative");
        } else if (Arg == "--players") {
            // Checked as the 64-bit number it was read as: narrowed first, 2^32 + 2 would pass as 2.
            const long long Players = ParseNumber(Value(), "--players");
            PlayersGiven = true;
            if (Players < 1 || Players > 5)
                Usage("--players must be 1 to 5");
            O.Players = static_cast<int>(Players);
        } else if (Arg == "--professional") {
            O.Professional = true;
        } else if (Arg == "--seed") {
            const long long Seed = ParseNumber(Value(), "--seed");
            if (Seed < 0)
                Usage("--seed must not be negative");
            O.Seed = static_cast<unsigned long long>(Seed);
        } else if (Arg == "--host") {
            // Port 0 is a valid request for any free port, which is why "not hosting" is -1 and
            // the later tests ask for HostPort >= 0.
            const long long Port = ParseNumber(Value(), "--host");
            if (Port < 0 || Port > 65535)
                Usage("--host needs a port 0 to 65535");
            O.Net.HostPort = static_cast<int>(Port);
        } else if (Arg == "--join") {
            O.Net.Join = Value();
        } else if (Arg == "--code-file") {
            // The code is read at once, while the options are still being parsed; with "-" this
            // takes one line from standard input.
            O.Net.Code = CleanJoinCode(ReadCode(Value()));
            if (O.Net.Code.empty())
                Usage("--code-file needs a file whose first line is the 8-character join code");
        } else if (Arg == "--seat-file") {
            O.Net.SeatFile = Value();
        } else if (Arg == "--remote") {
            const long long N = ParseNumber(Value(), "--remote");
            if (N < 1 || N > 4)
                Usage("--remote must be 1 to 4");
            O.Net.Remote = static_cast<int>(N);
        } else if (Arg == "--name") {
            O.Net.Name = Value();
        } else if (Arg == "--listen") {
            O.Net.Listen = Value();
        } else if (Arg == "--rejoin") {
            // Out-of-range seats are pulled into range, not refused: 9 becomes 5, and a negative
            // number becomes 0, which means no rejoin. The clamp works on the 64-bit value, so a
            // huge number cannot wrap in the cast to int.
            O.Net.Rejoin = static_cast<int>(std::clamp(ParseNumber(Value(), "--rejoin"), 0ll, 5ll));
        } else if (Arg == "--timeout-ms") {
            // Also clamped, to between a tenth of a second and an hour: 50 becomes 100.
            O.Net.TimeoutMs = static_cast<int>(std::clamp(ParseNumber(Value(), "--timeout-ms"), 100ll, 3600000ll));
        } else if (Arg == "--save-game") {
            O.Net.SaveGame = Value();
        } else if (Arg == "--check") {
            O.CheckFile = Value();
        } else if (Arg == "--leave-after") {
            O.Net.LeaveAfter = static_cast<int>(std::clamp(ParseNumber(Value(), "--leave-after"), 0ll, 1000ll));
        } else if (Arg == "--expert" && Joining) {
            // This branch has to come before the general --expert one, which would take the next
            // argument as a list of seats.
            O.Net.OwnExpert = true;
        } else if (Arg == "--expert") {
            // Splits the list at its commas: "1,3" gives "1" and "3" and sets Expert[1] and
            // Expert[3]. An empty item, as in "1,,3", is refused by ParseNumber. Whether the seats
            // are in the game is tested after the loop, as --players may still follow.
            std::stringstream Seats(Value());
            std::string Seat;
            while (std::getline(Seats, Seat, ',')) {
                const long long k = ParseNumber(Seat.c_str(), "--expert");
                if (k < 1 || k > 5)
                    Usage("--expert seats must be 1 to 5");
                O.Expert[k] = true;
            }
        } else if (Arg == "--trace") {
            O.TraceFile = Value();
            // An empty name would otherwise read as "no trace" in main, and the option would be
            // dropped without a word.
            if (O.TraceFile.empty())
                Usage("--trace needs a file name");
        } else if (Arg == "--save-games") {
            O.SaveDir = Value();
            if (O.SaveDir.empty())
                Usage("--save-games needs a folder");
        } else if (Arg == "--replay") {
            O.ReplayFile = Value();
        } else if (Arg == "--review") {
            O.Review = true;
        } else {
            Usage("unknown option " + Arg);
        }
    }
    // Options for a game across machines are checked here and returned early; the checks further
    // down are for games played on this machine alone.
    if (O.Net.HostPort >= 0 || !O.Net.Join.empty()) {
        if (O.Net.Code.empty())
            Usage("a game across machines needs --code-file");
        if (O.Net.Rejoin && O.Net.SeatFile.empty())
            Usage("--rejoin needs the --seat-file its seat's secret was kept in");
        if (O.Net.HostPort >= 0 && !O.Net.Join.empty())
            Usage("--host and --join do not go together");
        if (O.Net.HostPort >= 0) {
            // Remote is 0 only when --remote was not given, since the option itself accepts 1 to
            // 4.
            if (!O.Net.Remote)
                Usage("--host needs --remote N");
            O.Net.Players = PlayersGiven ? O.Players : 1;
            // The professional game has two seats, so the host plays those the joiners leave,
            // whatever --players says: --remote 1 leaves one and --remote 2 leaves none. With
            // --remote 3 the result is -1, which the next test refuses.
            if (O.Professional)
                O.Net.Players = 2 - O.Net.Remote;
            if (O.Net.Players < 0 || O.Net.Players + O.Net.Remote > 5 || (O.Professional && O.Net.Remote > 2))
                Usage("more seats than the game has");
            // RunHost is handed only Net, so the general options it needs are copied across. For a
            // joiner these fields keep their defaults.
            O.Net.Professional = O.Professional;
            O.Net.Seed = O.Seed;
            O.Net.Expert = O.Expert;
        }
        return O;
    }
    // The professional game is always two players on one sheet.
    if (O.Professional) {
        if (PlayersGiven && O.Players != 2)
            Usage("the professional game has two players");
        O.Players = 2;
    }
    // A seat beyond the players would have no effect on the games, so it is refused: --players 2
    // with --expert 3 stops here.
    for (int k = O.Players + 1; k <= 5; ++k)
        if (O.Expert[k])
            Usage("--expert names seat " + std::to_string(k) + " of " + std::to_string(O.Players) + " players");
    return O;
}

const char* Bool(bool B) { return B ? "true" : "false"; }

// Writes A[From] to A[To] as a JSON array, both ends included, so To must be below N. The callers
// start at 1 because dice and rows are counted from 1. The cast makes flags and byte-sized
// elements come out as numbers, not characters.
template <typename T, size_t N>
std::string List(const std::array<T, N>& A, size_t From, size_t To)
{
    std::ostringstream S;
    S << '[';
    for (size_t k = From; k <= To; ++k)
        S << (k > From ? "," : "") << static_cast<int>(A[k]);
    S << ']';
    return S.str();
}

// Builds one JSON object without the line end, which the caller adds.
std::string DecisionLine(long Game, const TDecision& D)
{
    std::ostringstream S;
    S << "{\"game\":" << Game << ",\"player\":" << D.Player << ",\"professional\":" << Bool(D.Professional)
      << ",\"throw\":" << D.Throw << ",\"third_left\":" << Bool(D.ThirdLeft) << ",\"dice\":" << List(D.Dice, 1, 5)
      << ",\"held_before\":" << List(D.HeldBefore, 1, 5) << ",\"free\":" << List(D.Free, 1, 12)
      << ",\"cand\":" << List(D.Cand, 1, 12);
    // The keys depend on the decision: recording gives "row", an expert's hold gives the dice as
    // "hold", and any other hold gives "plan" with the dice as "held". A reader of the trace has
    // to expect all three forms.
    if (D.Choice.Action == TAction::Record)
        S << ",\"action\":\"record\",\"row\":" << D.Choice.Row << '}';
    else if (D.Expert)
        S << ",\"action\":\"hold\",\"hold\":" << List(D.HeldAfter, 1, 5) << '}';
    else
        S << ",\"action\":\"hold\",\"plan\":" << D.Choice.Plan << ",\"held\":" << List(D.HeldAfter, 1, 5) << '}';
    return S.str();
}

} // namespace

// Plays the game file again and prints "totals: T1 T2 ..." in seat order.
int Replay(const std::string& File)
{
    TGameRecord Record;
    std::string Error;
    TRandom Rng;
    TGame Game(Rng);
    // The second call runs only when the file was read, so a broken file is not replayed. Both
    // calls share Error, and one message serves for either failure.
    if (!ReadGameFileAt(File, &Record, &Error) || !ReplayRecord(Record, Game, &Error)) {
        std::cerr << "zindaro-autoplay: " << Error << "\n";
        return 1;
    }
    std::cout << "moves: " << Game.MoveLog().size() << "\ntotals:";
    for (int p = 1; p <= Game.PlayerCount(); ++p)
        std::cout << ' ' << Game.ScoreCard().Cell[Total][p];
    // endl flushes, so a failed write shows in the stream's state before the next line turns it
    // into the exit status.
    std::cout << std::endl;
    return std::cout ? 0 : 1;
}

// Writes the game just played to Dir as game-N.zgame; false (told on stderr) when it cannot.
bool SaveGame(const std::string& Dir, long Number, const TGame& Game)
{
    // A game-N.zgame already in the folder is overwritten, as numbering starts at 1 in each run.
    const std::string Path = Dir + "/game-" + std::to_string(Number) + ".zgame";
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << GameFileText(MakeGameRecord(Game, Game.SheetFull(), 0, 0));
    // Closing flushes the last buffered bytes, so the test has to come after it. The same test
    // catches a file that could not be opened, since the stream is then already in a failed state.
    Out.close();
    if (!Out) {
        std::cerr << "zindaro-autoplay: cannot write " << Path << ": " << std::strerror(errno) << "\n";
        return false;
    }
    return true;
}

int main(int argc, char** argv)
{
    const TOptions O = ParseOptions(argc, argv);
    // The order decides when several modes are given: --replay goes before --check, and both
    // before a game across machines. Games on this machine are played when none of them is asked
    // for.
    if (!O.ReplayFile.empty())
        return Replay(O.ReplayFile);
    if (!O.CheckFile.empty())
        return CheckRecord(O.CheckFile);
    // An expert seat of a game across machines asks the solver on this thread: solved first, it
    // never holds up the heartbeat in the middle of the game (a slow machine or a debug build
    // takes many seconds over it, and a copy silent that long is cut).
    const bool NetExpert = O.Net.OwnExpert || std::find(O.Net.Expert.begin(), O.Net.Expert.end(), true) != O.Net.Expert.end();
    if ((O.Net.HostPort >= 0 || !O.Net.Join.empty()) && NetExpert)
        SharedSolver();
    if (O.Net.HostPort >= 0)
        return RunHost(O.Net);
    if (!O.Net.Join.empty())
        return RunJoin(O.Net);

    const bool Tracing = !O.TraceFile.empty();
    std::ofstream Trace;
    if (Tracing) {
        // Only a regular file is written: a device, a FIFO or a link found there is left alone.
        if (const char* What = NotRegularFile(O.TraceFile.c_str()); *What != '\0') {
            std::cerr << "zindaro-autoplay: " << O.TraceFile << " is " << What << ", not a regular file; it is left as it is\n";
            return 1;
        }
        // Opening empties an existing file, so the test of what kind of file it is has to be done
        // before this.
        Trace.open(O.TraceFile);
        if (!Trace) {
            std::cerr << "zindaro-autoplay: cannot write " << O.TraceFile << ": " << std::strerror(errno) << "\n";
            return 1;
        }
    }
    // A trace that cannot be written (a full disk, /dev/full) ends the run with an error rather
    // than a trace cut short without a word.
    auto TraceFailed = [&] {
        std::cerr << "zindaro-autoplay: writing " << O.TraceFile << " failed: " << std::strerror(errno) << "\n";
        return 1;
    };

    // One generator serves the whole run: game 2 goes on with the dice where game 1 stopped. A
    // change in how many numbers one game draws therefore changes all games after it.
    TRandom Rng = TRandom::FromSeed(O.Seed);
    TGame Game(Rng);
    TFakeClock Clock(Game);

    TGameSetup Setup;
    Setup.Professional = O.Professional;
    Setup.PlayerCount = O.Players;
    // Fills all seats, also those not playing; PlayerCount says how many take part. O.Expert has
    // indexes 0 to 5, so MaxSeats must not go above 5.
    for (int p = 1; p <= MaxSeats; ++p) {
        Setup.Names[p] = "Computer " + std::to_string(p);
        Setup.Computer[p] = true;
        Setup.Expert[p] = O.Expert[p];
    }

    // Declared outside the loop because the watcher below captures it by reference and stamps each
    // trace line with the game being played. A new variable in the loop header would leave those
    // lines at 0.
    long GameNumber = 0;
    long long Decisions = 0, ThirdThrows = 0;
    // Set before the first game starts, so that its decisions are counted and traced as well.
    Game.WatchDecisions([&](const TDecision& D) {
        ++Decisions;
        if (D.Throw == 3)
            ++ThirdThrows;
        if (Tracing)
            Trace << DecisionLine(GameNumber, D) << '\n';
    });

    // One element more than there are players, so that the seat number is the index; element 0
    // stays unused.
    std::vector<double> SumTotal(O.Players + 1, 0.0), SumSquares(O.Players + 1, 0.0);
    std::vector<long> Wins(O.Players + 1, 0);
    long Ties = 0;
    // --review: each seat's points lost and decisions, accurate ones among them, over all games.
    std::vector<double> Lost(O.Players + 1, 0.0);
    std::vector<long long> Rated(O.Players + 1, 0), Accurate(O.Players + 1, 0);
    // Also the flag for reviewing in the loop below: without --review it is null and this line
    // does not ask for the solver.
    const TSolver* Solver = O.Review ? &SharedSolver() : nullptr;
    double SumMargin = 0;
    // Each starts at the far end of the range, so the first total replaces both.
    int MinTotal = std::numeric_limits<int>::max(), MaxTotal = std::numeric_limits<int>::min();
    for (GameNumber = 1; GameNumber <= O.Games; ++GameNumber) {
        Game.StartGame(Setup);
        // Plays the game to its end on the fake clock; the totals are read straight after it.
        Clock.RunComputers();
        std::vector<int> Totals;
        for (int p = 1; p <= O.Players; ++p) {
            const int T = Game.ScoreCard().Cell[Total][p];
            Totals.push_back(T);
            SumTotal[p] += T;
            // The cast comes first, so the square is worked out in double and not in int.
            SumSquares[p] += static_cast<double>(T) * T;
            MinTotal = std::min(MinTotal, T);
            MaxTotal = std::max(MaxTotal, T);
        }
        // The winner: the one highest total, or a tie.
        const int Top = *std::max_element(Totals.begin(), Totals.end());
        // Totals counts from 0 and seats from 1. Totals of 210 and 250 give Top 250, found once at
        // index 1, so Wins[2] goes up. With 250 and 250 only Ties does, so wins and ties together
        // add up to the games played.
        if (std::count(Totals.begin(), Totals.end(), Top) > 1)
            ++Ties;
        else
            ++Wins[1 + (std::max_element(Totals.begin(), Totals.end()) - Totals.begin())];
        // Seat 1 minus seat 2, so a negative mean margin says that seat 2 scored more.
        if (O.Players == 2)
            SumMargin += Totals[0] - Totals[1];
        if (Tracing) {
            Trace << "{\"game\":" << GameNumber << ",\"end\":true,\"totals\":[";
            for (size_t k = 0; k < Totals.size(); ++k)
                Trace << (k ? "," : "") << Totals[k];
            Trace << "]}\n";
        }
        // Saving and reviewing both read the finished game, so they come before the results are
        // dismissed. A failure of either ends the run without statistics.
        if (!O.SaveDir.empty() && !SaveGame(O.SaveDir, GameNumber, Game))
            return 1;
        if (Solver) {
            TGameReview Review;
            std::string Error;
            if (!ReviewGame(*Solver, MakeGameRecord(Game, Game.SheetFull(), 0, 0), &Review, &Error)) {
                std::cerr << "zindaro-autoplay: game " << GameNumber << " cannot be reviewed: " << Error << "\n";
                return 1;
            }
            for (int p = 1; p <= O.Players; ++p) {
                // Review.Players counts from 0, so seat p is found at p - 1.
                const TPlayerReview& R = Review.Players[static_cast<size_t>(p - 1)];
                Lost[p] += R.PointsLost;
                Rated[p] += R.Decisions;
                Accurate[p] += R.Accurate;
            }
        }
        // Back to the menu, as a click on the results does.
        Game.DismissResults();
        // Tested once a game, so a long run stops soon after the disk fills. Writes are buffered,
        // so an error may show some games late, and the last part is tested after the loop.
        if (Tracing && !Trace)
            return TraceFailed();
    }
    // With no games the two still hold the extreme starting values, which would end up in the
    // statistics.
    if (O.Games == 0)
        MinTotal = MaxTotal = 0;

    // The statistics are gathered here first, so nothing reaches standard output if closing the
    // trace fails below.
    std::ostringstream Out;
    Out.precision(10);
    Out << "{\"games\":" << O.Games << ",\"players\":" << O.Players << ",\"professional\":" << Bool(O.Professional)
        << ",\"seed\":" << O.Seed << ",\"mean_total\":[";
    for (int p = 1; p <= O.Players; ++p)
        Out << (p > 1 ? "," : "") << (O.Games ? SumTotal[p] / O.Games : 0.0);
    Out << "],\"sd_total\":[";
    for (int p = 1; p <= O.Players; ++p) {
        const double Mean = O.Games ? SumTotal[p] / O.Games : 0.0;
        // Sample variance from the running sums. Totals of 100 and 200 have sum 300, squares 50000
        // and mean 150: (50000 - 2 * 22500) / 1 = 5000, a deviation of about 70.7. A single game
        // gives 0 instead of a division by zero.
        const double Var = O.Games > 1 ? (SumSquares[p] - O.Games * Mean * Mean) / (O.Games - 1) : 0.0;
        // When all totals are nearly equal, rounding can leave Var just below zero, and its square
        // root would be NaN, which is not valid JSON.
        Out << (p > 1 ? "," : "") << std::sqrt(std::max(0.0, Var));
    }
    Out << "],\"wins\":[";
    for (int p = 1; p <= O.Players; ++p)
        Out << (p > 1 ? "," : "") << Wins[p];
    Out << "],\"ties\":" << Ties;
    if (O.Players == 2)
        Out << ",\"mean_margin\":" << (O.Games ? SumMargin / O.Games : 0.0);
    Out << ",\"expert\":[";
    // n counts the seats already written, so the comma depends on that and not on p: with experts
    // 2 and 3 the list is 2,3 without a leading comma.
    for (int p = 1, n = 0; p <= O.Players; ++p)
        if (O.Expert[p])
            Out << (n++ ? "," : "") << p;
    // Each part closes the array the one before it left open. The bracket after this block
    // therefore closes either "expert" or "accuracy", and a new part has to keep to that.
    if (O.Review) {
        Out << "],\"mean_points_lost\":[";
        for (int p = 1; p <= O.Players; ++p)
            Out << (p > 1 ? "," : "") << (O.Games ? Lost[p] / O.Games : 0.0);
        Out << "],\"accuracy\":[";
        // The share is taken over all the seat's decisions in the run, not as a mean of each
        // game's share, so longer games weigh more. A seat with no rated decisions gets 1.
        for (int p = 1; p <= O.Players; ++p)
            Out << (p > 1 ? "," : "") << (Rated[p] ? static_cast<double>(Accurate[p]) / Rated[p] : 1.0);
    }
    Out << "],\"min_total\":" << MinTotal << ",\"max_total\":" << MaxTotal << ",\"third_throws_used\":" << ThirdThrows
        << ",\"decisions\":" << Decisions
        << ",\"sim_seconds_per_game\":" << (O.Games ? Clock.SimulatedSeconds() / O.Games : 0.0)
        << ",\"unsettled_throws\":" << Clock.UnsettledThrows << "}\n";
    if (Tracing) {
        Trace.close(); // flushes: the last of the trace may fail only now
        if (Trace.fail())
            return TraceFailed();
    }
    // Flushed here so that a failed write is seen by the test below and not lost at exit.
    std::cout << Out.str() << std::flush;
    if (!std::cout) {
        std::cerr << "zindaro-autoplay: writing the statistics failed\n";
        return 1;
    }
    return 0;
}
