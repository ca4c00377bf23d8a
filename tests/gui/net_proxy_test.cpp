// A joiner behind a proxy that holds every piece of the stream back a while (5 to 40 ms, in
// order) and cuts the connection at chosen moments: after each cut the host waits for the seat,
// the player comes back with the same code and gets the game as it stands, and the game ends
// with the same totals on every copy. Everything on 127.0.0.1.
#include "protocol/NetGame.h"
#include "net/NetLink.h"
#include "support/net_proxy.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Code = QStringLiteral("KM3RT7WX");

// One joining copy with its own game.
struct TJoiner {
    TRandom Rng;
    TGame Game{Rng};
    TNetCopy Copy{Game};
    TNetJoinClient Client;
    // Rejoin: the seat it had, taken back with the Secret it was handed then.
    TJoiner(const QString& Name, int Rejoin, quint16 Port, const QByteArray& Secret = {}) : Client(Copy, Code, Name, Rejoin)
    {
        Client.Secret = Secret;
        Client.Open(QStringLiteral("127.0.0.1:%1").arg(Port), nullptr);
    }
};

TEST(ThroughAProxy, DelaysAndCutsLeaveEveryCopyWithTheSameGame)
{
    TRandom HostRng;
    TGame HostGame(HostRng);
    TNetHost Host(HostGame);
    Host.WaitForLost = true;
    Host.Prepare(false, {{"Host", 0, true, false, false}, {"", 0, true, false, true}, {"", 0, true, true, true}}, 23);
    TNetHostServer Server(Host, Code);
    ASSERT_TRUE(Server.Listen(QHostAddress::LocalHost, 0, nullptr));
    QObject::connect(&Server, &TNetHostServer::SeatsChanged, [&] {
        if (!HostGame.Playing() && !Host.Over && Host.AllJoined())
            Host.Start();
    });
    TNetProxy Proxy(Server.Port(), 5, 40);
    auto Ann = std::make_unique<TJoiner>(QStringLiteral("Ann"), 0, Proxy.Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ann->Client.Welcomed; }, 60000));
    TJoiner Bob(QStringLiteral("Bob"), 0, Server.Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return HostGame.Playing(); }, 60000));
    for (size_t CutAt : {4u, 13u, 31u}) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Host.ThrowSeeds.size() >= CutAt || Host.Over; }, 60000));
        ASSERT_FALSE(Host.Over);
        Proxy.Cut();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Host.WaitingSeat == 2 && Bob.Copy.WaitingSeat == 2; }, 60000));
        const size_t Paused = HostGame.MoveLog().size();
        QTest::qWait(50);
        EXPECT_EQ(HostGame.MoveLog().size(), Paused); // nobody plays while the game waits
        Ann = std::make_unique<TJoiner>(QStringLiteral("Ann"), 2, Proxy.Port(), Ann->Client.Secret);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Ann->Copy.Started; }, 60000)) << Ann->Client.Problem.toStdString();
        // The game as it stands: every move the host had played, as the host played them.
        ASSERT_LE(Ann->Game.MoveLog().size(), HostGame.MoveLog().size());
        EXPECT_TRUE(std::equal(Ann->Game.MoveLog().begin(), Ann->Game.MoveLog().end(), HostGame.MoveLog().begin()));
        EXPECT_EQ(Host.WaitingSeat, 0);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.Over && Ann->Copy.Over && Bob.Copy.Over; }, 120000))
        << "host over " << Host.Over << " waiting " << Host.WaitingSeat << " moves " << HostGame.MoveLog().size()
        << " ann " << Ann->Game.MoveLog().size() << " bob " << Bob.Game.MoveLog().size();
    EXPECT_TRUE(Host.Finished);
    EXPECT_TRUE(Ann->Copy.Finished) << Ann->Copy.OverWhy;
    EXPECT_TRUE(Bob.Copy.Finished) << Bob.Copy.OverWhy;
    EXPECT_EQ(Ann->Game.MoveLog(), HostGame.MoveLog());
    EXPECT_EQ(Bob.Game.MoveLog(), HostGame.MoveLog());
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(Ann->Game.ScoreCard().Cell[Total][p], HostGame.ScoreCard().Cell[Total][p]) << p;
        EXPECT_EQ(Bob.Game.ScoreCard().Cell[Total][p], HostGame.ScoreCard().Cell[Total][p]) << p;
    }
    // The game as the network played it, played again alone.
    TRandom Rng;
    TGame Alone(Rng);
    std::string Why;
    ASSERT_TRUE(ReplayShared(Alone, Host.Setup(), Host.StartSeed, HostGame.MoveLog(), Host.ThrowSeeds, &Why)) << Why;
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(Alone.ScoreCard().Cell[Total][p], HostGame.ScoreCard().Cell[Total][p]) << p;
}

} // namespace
