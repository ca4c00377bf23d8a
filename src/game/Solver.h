// The exact best play of this game's rules. Every position at the start of a turn is
// solved once: in the classic game the expected sum of the scores a player still makes,
// in the professional game the expected margin of the player to move over the other.
// A turn in between is solved again on demand (a few hundred microseconds) to advise on
// the dice as they lie.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The free rows as a bit mask: bit r - 1 is set when row r is still free.
using TRowMask = uint16_t;
inline constexpr TRowMask AllRowsFree = 0xFFF;
inline constexpr TRowMask RowBit(int Row) { return static_cast<TRowMask>(1u << (Row - 1)); }

// A position in the middle of a turn, as the player to move sees it.
struct TPosition {
    bool Professional = false;
    // Classic: the player's own free rows; professional: the rows free on the shared sheet.
    TRowMask Free = AllRowsFree;
    bool ThirdLeft = true;      // the player to move may still take the third throw
    bool OtherThirdLeft = true; // professional: the other player may still take it
    int Throw = 1;              // the throw of the turn the dice come from, 1 to 3
    std::array<int, 5> Dice{};  // faces 1 to 6, in die order
    std::array<bool, 5> Held{}; // dice on the wall now; a hold keeps these where it can
};

// The best action at a position.
struct TAdvice {
    bool Record = true;
    int Row = 0;                // the row to record, for a record
    std::array<bool, 5> Hold{}; // the dice to keep on the wall before the next throw
    // Classic: the expected sum of the scores the player still makes, this turn's
    // included. Professional: the expected margin over the other player from here.
    double Value = 0;
    // The expected sum of the mover's own scores from here (equal to Value in classic).
    double OwnPoints = 0;
    bool operator==(const TAdvice&) const = default;
};

class TSolver {
public:
    // Solves both rule sets, on up to Threads threads.
    explicit TSolver(int Threads = 2);

    // At the start of a classic turn: the expected sum of the scores still to come.
    double ClassicValue(TRowMask Free, bool ThirdLeft) const;
    // At the start of a professional turn: the mover's expected margin over the other
    // player, and the mover's own expected points, from here to the end.
    double ProfessionalMargin(TRowMask Free, bool MoverThirdLeft, bool OtherThirdLeft) const;
    double ProfessionalPoints(TRowMask Free, bool MoverThirdLeft, bool OtherThirdLeft) const;

    // The best action for dice at rest. The position must be legal: a free row, faces 1
    // to 6, a third throw only while ThirdLeft.
    TAdvice Advise(const TPosition& P) const;
    // The best action, and in Made.Value the value of the action Made names (a record in
    // Made.Row, or keeping the dice of Made.Hold and throwing the others), on the same scale;
    // NotAllowed when the rules refuse it.
    static constexpr double NotAllowed = -1e9;
    TAdvice Review(const TPosition& P, TAdvice& Made) const;

    // Memory held by the solved tables, in bytes.
    std::size_t TableBytes() const;

private:
    struct TPair {
        double Margin = 0; // professional: margin; classic: points
        double Points = 0; // professional: the mover's own points
    };
    std::vector<double> Classic;      // [ThirdLeft][mask]
    std::vector<TPair> Professional;  // [mover third][other third][mask]
    const TPair& Pro(TRowMask Free, bool MoverThirdLeft, bool OtherThirdLeft) const;
    void SolveClassic(int Threads);
    void SolveProfessional(int Threads);
};

// The program's one solver, solved on one low-priority worker thread that the first call of
// any of these starts. Get waits for the result.
void StartSharedSolver();
bool SharedSolverReady();
const TSolver& SharedSolver();
