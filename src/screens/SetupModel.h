// The seats of a game about to start, as the set-up screens show them: who plays, people or
// computers, and their names. The rules of a set-up are kept here, once: a seat is taken only
// when the one above it is, seat 1 always; an expert is a computer; a professional game has
// exactly two seats.
#pragma once

#include "game/Game.h"

#include <array>
#include <string>

class TSetupModel {
public:
    TSetupModel();

    bool Seated(int n) const { return FSeated[n]; }
    bool Computer(int n) const { return FComputer[n]; }
    bool Expert(int n) const { return FExpert[n]; }
    const std::string& Name(int n) const { return FNames[n]; }

    // Takes or frees seat n: a seat below a free one cannot be taken, and freeing a seat frees
    // those below it. Seat 1 is always taken; in the professional set-up seat 2 too.
    void SetSeated(int n, bool On);
    // A computer seat stops being an expert when it stops being a computer.
    void SetComputer(int n, bool On);
    // An expert is a computer: ticking Expert ticks Computer.
    void SetExpert(int n, bool On);
    void SetName(int n, std::string Name) { FNames[n] = std::move(Name); }
    // The professional set-up shows two seats and keeps both taken.
    void SetProfessional(bool Professional);
    bool Professional() const { return FProfessional; }

    // The seats taken, 1 to 5.
    int PlayerCount() const;
    // The game these seats start (a professional game takes the first two: the game's rule).
    TGameSetup GameSetup() const;
    // How many seats each set-up shows.
    int SeatsShown() const { return FProfessional ? 2 : 5; }

private:
    bool FProfessional = false;
    std::array<bool, 6> FSeated{}, FComputer{}, FExpert{}; // [1..5]
    std::array<std::string, 6> FNames;
};
