// A joiner behind a proxy that holds every piece of the stream back a while (5 to 40 ms, in
// order) and cuts the connection at chosen moments: after each cut the host waits for the seat,
// the player comes back with the same code and gets the game as it stands, and the game ends
// with the same totals on every copy. Everything on 127.0.0.1.
#include "protocol/NetGame.h"
#include "net/NetLink.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>

namespace {

const QString Code = QStringLiteral("KM3RT7WX");

class TProxy : public QObject {
public:
    explicit TProxy(quint16 Target) : FTarget(Target)
    {
        FServer.listen(QHostAddress::LocalHost, 0);
        connect(&FServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* In = FServer.nextPendingConnection()) {
                auto* Out = new QTcpSocket(this);
                Out->connectToHost(QHostAddress::LocalHost, FTarget);
                Pairs.push_back({In, Out});
                connect(In, &QTcpSocket::readyRead, this, [this, In, Out] { Hold(Out, In->readAll()); });
                connect(Out, &QTcpSocket::readyRead, this, [this, In, Out] { Hold(In, Out->readAll()); });
            }
        });
        connect(&FPump, &QTimer::timeout, this, [this] {
            while (!FQueue.empty() && FQueue.front().Due <= FClock.elapsed()) {
                if (FQueue.front().To)
                    FQueue.front().To->write(FQueue.front().Bytes);
                FQueue.pop_front();
            }
        });
        FClock.start();
        FPump.start(1);
    }
    quint16 Port() const { return FServer.serverPort(); }
    // Cuts every connection through the proxy.
    void Cut()
    {
        for (auto& [In, Out] : Pairs) {
            In->abort();
            Out->abort();
        }
        Pairs.clear();
        FQueue.clear();
    }

private:
    struct TPiece {
        QPointer<QTcpSocket> To;
        QByteArray Bytes;
        qint64 Due;
    };
    void Hold(QTcpSocket* To, const QByteArray& Bytes)
    {
        // In order: a piece never overtakes the one before it.
        const qint64 Due = std::max(FClock.elapsed() + FDelay(FBits), FQueue.empty() ? 0 : FQueue.back().Due);
        FQueue.push_back({To, Bytes, Due});
    }
    quint16 FTarget;
    QTcpServer FServer;
    QTimer FPump;
    QElapsedTimer FClock;
    std::deque<TPiece> FQueue;
    std::vector<std::pair<QTcpSocket*, QTcpSocket*>> Pairs;
    std::mt19937 FBits{3};
    std::uniform_int_distribution<int> FDelay{5, 40};
};

// One joining copy with its own game.
struct TJoiner {
    TRandom Rng;
    TGame Game{Rng};
    TNetCopy Copy{Game};
    TNetJoinClient Client;
    TJoiner(const QString& Name, int Rejoin, quint16 Port) : Client(Copy, Code, Name, Rejoin)
    {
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
    TProxy Proxy(Server.Port());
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
        Ann = std::make_unique<TJoiner>(QStringLiteral("Ann"), 2, Proxy.Port());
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
