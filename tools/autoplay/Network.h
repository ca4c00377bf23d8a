// zindaro-autoplay's games across machines: a host without a window, and a joining computer.
#pragma once

#include <array>
#include <string>

struct TNetOptions {
    int HostPort = -1;       // --host PORT
    std::string Listen = "any";
    std::string Join;        // --join HOST:PORT
    std::string Code;        // read from --code-file
    std::string Name = "Computer";
    int Remote = 0;          // --remote N
    int Players = 1;         // the host's own computer seats
    bool Professional = false;
    unsigned long long Seed = 1;
    std::array<bool, 6> Expert{};
    bool OwnExpert = false;  // --expert for a joiner
    int Rejoin = 0;          // --rejoin SEAT
    std::string SeatFile;    // --seat-file FILE: the seat's secret, kept for a rejoin
    int TimeoutMs = 300000;  // the whole run's deadline
    int LeaveAfter = 0;      // --leave-after THROWS: the host leaves after that many throws (tests)
    std::string SaveGame;    // --save-game FILE: the game's record, every throw's values with it
};

// --check FILE: every throw of a shared game's record checked and the game played again alone.
int CheckRecord(const std::string& File);

int RunHost(const TNetOptions& O);
int RunJoin(const TNetOptions& O);
