// A shared game's host and copies wired together in memory: every message checked against the
// table on its way, as the network layer checks it, delivered in order; the host's clock
// runs 10 ms a round. A copy's outgoing messages may be changed or dropped on the way (a
// cheating copy), and a copy may be cut off.
#pragma once

#include "protocol/NetGame.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

struct TNetHarness {
    struct TPeer {
        TRandom Rng;
        TGame Game{Rng};
        TNetCopy Copy{Game};
        bool Connected = true;
        std::deque<TNetMessage> Inbox;
        // Sees each message the copy sends; false drops it.
        std::function<bool(TNetMessage&)> Outgoing;
        // Sees each message before the copy takes it.
        std::function<void(const TNetMessage&)> Incoming;
    };
    TRandom HostRng;
    TGame HostGame{HostRng};
    TNetHost Host{HostGame};
    std::vector<std::unique_ptr<TPeer>> Peers; // copy k is Peers[k - 1]
    std::deque<std::pair<int, TNetMessage>> ToHost;
    std::vector<std::string> Dropped; // "copy: why"
    std::mt19937_64 Bits{5};
    uint64_t Now = 0;
    long long Messages = 0;
    bool TickOften = false; // the host's clock ticks between any two messages, as on a network

    std::string Fresh()
    {
        std::string V(32, '\0');
        for (char& c : V)
            c = static_cast<char>(Bits());
        return V;
    }

    TNetHarness()
    {
        Host.Fresh = [this] { return Fresh(); };
        Host.Send = [this](int Copy, const TNetMessage& M) {
            std::string Why;
            EXPECT_TRUE(CheckNetMessage(M, TNetSender::Host, &Why)) << Why;
            TPeer& P = *Peers.at(Copy - 1);
            if (P.Connected)
                P.Inbox.push_back(M);
        };
        Host.Drop = [this](int Copy, const std::string& Why) {
            Dropped.push_back(std::to_string(Copy) + ": " + Why);
            Peers.at(Copy - 1)->Connected = false;
        };
    }

    // A new copy joins as the next copy number (or as Number, to rejoin with the seat's Secret).
    TPeer& Join(const std::string& Name, int RejoinSeat = 0, int Number = 0, const std::string& Secret = {})
    {
        if (!Number) {
            Peers.push_back(std::make_unique<TPeer>());
            Number = static_cast<int>(Peers.size());
        } else {
            Peers[Number - 1] = std::make_unique<TPeer>();
        }
        TPeer& P = *Peers[Number - 1];
        P.Copy.Me = Number;
        P.Copy.Fresh = [this] { return Fresh(); };
        P.Copy.Send = [this, &P, Number](const TNetMessage& M) {
            TNetMessage Out = M;
            if (!P.Connected || (P.Outgoing && !P.Outgoing(Out)))
                return;
            ToHost.emplace_back(Number, Out);
        };
        std::string Why;
        EXPECT_TRUE(Host.Join(Number, Name, RejoinSeat, &Why, false, Secret)) << Why;
        return P;
    }

    void Cut(int Copy)
    {
        Peers[Copy - 1]->Connected = false;
        Peers[Copy - 1]->Inbox.clear();
        Host.Lost(Copy);
    }

    // Delivers and ticks until the game is over everywhere or Rounds have passed.
    void Run(int Rounds = 200000)
    {
        for (int r = 0; r < Rounds && !Settled(); ++r)
            Round();
    }
    bool Settled() const
    {
        if (!Host.Over || !ToHost.empty())
            return false;
        for (const auto& P : Peers)
            if (P->Connected && (!P->Inbox.empty() || !P->Copy.Over))
                return false;
        return true;
    }
    void Round()
    {
        while (!ToHost.empty()) {
            auto [Copy, M] = ToHost.front();
            ToHost.pop_front();
            ++Messages;
            std::string Why;
            EXPECT_TRUE(CheckNetMessage(M, TNetSender::Copy, &Why)) << Why;
            if (Peers[Copy - 1]->Connected)
                Host.Receive(Copy, M);
            if (TickOften)
                Host.Tick(Now);
        }
        for (auto& P : Peers) {
            while (P->Connected && !P->Inbox.empty()) {
                const TNetMessage M = P->Inbox.front();
                P->Inbox.pop_front();
                ++Messages;
                if (P->Incoming)
                    P->Incoming(M);
                P->Copy.Receive(M);
            }
            P->Copy.Step();
        }
        Now += 10;
        Host.Tick(Now);
    }

    static std::vector<int> Totals(const TGame& G)
    {
        std::vector<int> T;
        for (int p = 1; p <= G.PlayerCount(); ++p)
            T.push_back(G.ScoreCard().Cell[Total][p]);
        return T;
    }
};

// Seat k of a shared game: the host's computer, or open for a joiner.
inline TNetSeat HostSeat(const std::string& Name, bool Expert = false) { return {Name, 0, true, Expert, false}; }
inline TNetSeat OpenSeat(bool Expert = false) { return {"", 0, true, Expert, true}; }
