// A game across machines on 127.0.0.1 over TLS WebSockets: what one remote action costs (a
// hold sent by a joiner until the host's order of it is back at the joiner), and one throw's
// round of commitments and reveals with two joiners (asked for until its throw is back).
#include "protocol/NetGame.h"
#include "net/NetLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString Code = QStringLiteral("KM3RT7WX");

// Runs the event loop until Ready, for at most ten seconds.
template <typename F>
bool Pump(F Ready)
{
    QElapsedTimer T;
    T.start();
    while (!Ready() && T.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return Ready();
}

struct TJoined {
    TRandom Rng;
    TGame Game{Rng};
    TNetCopy Copy{Game};
    TNetJoinClient Client;
    explicit TJoined(quint16 Port) : Client(Copy, Code, QStringLiteral("Bench"), 0)
    {
        // A person plays the seat: the copy's computer stays out of the benchmark's moves.
        Copy.PersonPlays = true;
        Client.Open(QStringLiteral("127.0.0.1:%1").arg(Port), nullptr);
    }
};

// A host whose seats are people at the joiners (nobody moves but the benchmark).
struct TTable {
    TRandom Rng;
    TGame Game{Rng};
    TNetHost Host{Game};
    std::unique_ptr<TNetHostServer> Server;
    std::vector<std::unique_ptr<TJoined>> Copies;
    explicit TTable(int Joiners)
    {
        std::vector<TNetSeat> Seats(Joiners, TNetSeat{"", 0, false, false, true});
        Host.Prepare(false, Seats, 1);
        Server = std::make_unique<TNetHostServer>(Host, Code);
        Server->Listen(QHostAddress::LocalHost, 0, nullptr);
        for (int k = 0; k < Joiners; ++k) {
            Copies.push_back(std::make_unique<TJoined>(Server->Port()));
            Pump([&] { return Copies.back()->Client.Welcomed && Host.AllJoined() == (k + 1 == Joiners); });
        }
        Host.Start();
        Pump([&] { return Copies[0]->Copy.Started; });
    }
    // The current player's move, sent by its copy and played until it is back there.
    bool Move(const TMove& M)
    {
        TJoined& Mover = *Copies[Game.CurrentPlayer() - 1];
        // Every copy has the game as the host has it first.
        Pump([&] {
            for (const auto& C : Copies)
                if (C->Game.MoveLog().size() != Game.MoveLog().size())
                    return false;
            return true;
        });
        const size_t n = Mover.Game.MoveLog().size();
        if (!Mover.Copy.Act(M))
            return false;
        return Pump([&] { return Mover.Game.MoveLog().size() > n; });
    }
    bool Record()
    {
        int Row = 1;
        while (Row < 12 && !Game.IsRowFree(Row))
            ++Row;
        return Move({TMoveKind::Record, Row});
    }
};

void BM_RemoteHold(benchmark::State& State)
{
    TTable Table(1);
    if (!Table.Move({TMoveKind::Throw}))
        return State.SkipWithError("the first throw did not come back");
    for (auto _ : State)
        if (!Table.Move({TMoveKind::Hold, 1}))
            return State.SkipWithError("a hold did not come back");
}
// Fewer than the host's rate limit allows a copy in a second.
BENCHMARK(BM_RemoteHold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(150);

void BM_RemoteThrowRound(benchmark::State& State)
{
    TTable Table(3);
    for (auto _ : State) {
        if (!Table.Move({TMoveKind::Throw}))
            return State.SkipWithError("the throw did not come back");
        State.PauseTiming();
        const bool Recorded = Table.Record();
        State.ResumeTiming();
        if (!Recorded)
            return State.SkipWithError("the record did not come back");
    }
}
BENCHMARK(BM_RemoteThrowRound)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

} // namespace
