// The host's door and the links' heartbeat over real sockets on 127.0.0.x: strangers that
// connect and say nothing, or finish TLS and go no further, hold no place a player needs, and
// one address cannot fill the door; a dropped seat is taken back only with the secret its copy
// was handed; a ping flood is cut; TLS without authenticated encryption is refused; a dead link
// is noticed on both ends once the heartbeat's longest silence is over; and a lossy link cuts
// nobody.
#include "protocol/NetGame.h"
#include "net/NetCodec.h"
#include "net/NetLink.h"
#include "support/net_proxy.h"

#include <QCryptographicHash>
#include <QSslCipher>
#include <QSslSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Code = QStringLiteral("KM3RT7WX");

struct TJoiner {
    TRandom Rng;
    TGame Game{Rng};
    TNetCopy Copy{Game};
    TNetJoinClient Client;
    TJoiner(const QString& Name, quint16 Port, int Rejoin = 0, const QByteArray& Secret = {}) : Client(Copy, Code, Name, Rejoin)
    {
        Client.Secret = Secret;
        Client.Open(QStringLiteral("127.0.0.1:%1").arg(Port), nullptr);
    }
};

class Door : public testing::Test {
protected:
    TRandom HostRng;
    TGame HostGame{HostRng};
    TNetHost Host{HostGame};
    std::unique_ptr<TNetHostServer> Server;
    int Refusals = 0;
    // The host's computer and Open seats for joiners.
    void Open(int Seats, bool WaitForLost)
    {
        std::vector<TNetSeat> All{{"Host", 0, true, false, false}};
        for (int k = 0; k < Seats; ++k)
            All.push_back({"", 0, true, false, true});
        Host.WaitForLost = WaitForLost;
        Host.Prepare(false, All, 29);
        Server = std::make_unique<TNetHostServer>(Host, Code);
        QString Why;
        ASSERT_TRUE(Server->Listen(QHostAddress::LocalHost, 0, &Why)) << Why.toStdString();
        ASSERT_TRUE(Server->Secure());
        QObject::connect(Server.get(), &TNetHostServer::SeatsChanged, [this] {
            if (!HostGame.Playing() && !Host.Over && Host.AllJoined())
                Host.Start();
        });
        QObject::connect(Server.get(), &TNetHostServer::DoorRefused, [this] { ++Refusals; });
    }
    quint16 Port() const { return Server->Port(); }
    static std::vector<int> Totals(const TGame& G)
    {
        std::vector<int> T;
        for (int p = 1; p <= G.PlayerCount(); ++p)
            T.push_back(G.ScoreCard().Cell[Total][p]);
        return T;
    }
};

// A stranger's socket from another loopback address (127.0.0.Host), TLS or plain TCP.
std::unique_ptr<QSslSocket> Stranger(int Host, quint16 Port, bool Tls)
{
    auto S = std::make_unique<QSslSocket>();
    S->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(Host)));
    QSslSocket* Raw = S.get();
    QObject::connect(Raw, &QSslSocket::sslErrors, Raw, [Raw](const QList<QSslError>&) { Raw->ignoreSslErrors(); });
    if (Tls)
        S->connectToHostEncrypted(QStringLiteral("127.0.0.1"), Port);
    else
        S->connectToHost(QHostAddress::LocalHost, Port);
    return S;
}

TEST_F(Door, StrangersHoldNoPlaceAndASeatIsTakenBackOnlyWithItsSecret)
{
    Open(1, true);
    // 100 connections that say nothing, and 50 that finish TLS and go no further, from ten
    // addresses each.
    std::vector<std::unique_ptr<QSslSocket>> Strangers;
    for (int k = 0; k < 100; ++k)
        Strangers.push_back(Stranger(2 + k % 10, Port(), false));
    for (int k = 0; k < 50; ++k)
        Strangers.push_back(Stranger(20 + k % 10, Port(), true));
    // Over each address's limit, the rest are turned away at once; the host hears of it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Server->TurnedAway >= 100; }, 10000)) << Server->TurnedAway;
    EXPECT_GT(Refusals, 0);

    // While they are still there, a real player gets in at once.
    auto Ann = std::make_unique<TJoiner>(QStringLiteral("Ann"), Port());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ann->Copy.Started; }, 2000)) << Ann->Client.Problem.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ann->Copy.Started; }, 20000));
    ASSERT_EQ(Ann->Client.Secret.size(), 32);

    // They all go at once (an aborted connection leaves nothing stuck), and Ann's link drops.
    for (const auto& S : Strangers)
        S->abort();
    Strangers.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.ThrowSeeds.size() >= 3; }, 20000));
    const QByteArray Secret = Ann->Client.Secret;
    Ann.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.WaitingSeat == 2; }, 10000));

    // Anyone else with the code: by name, or by the seat without its secret or with another.
    struct TTry {
        int Seat;
        QByteArray Secret;
        const char* Why;
    };
    for (const TTry& T : {TTry{0, {}, "refused: the game has started without a seat for you"},
                          TTry{2, {}, "refused: that seat was another copy's"},
                          TTry{2, QByteArray(32, 'e'), "refused: that seat was another copy's"}}) {
        TJoiner Eve(QStringLiteral("Ann"), Port(), T.Seat, T.Secret);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Eve.Client.Problem.isEmpty(); }, 10000)) << T.Why;
        EXPECT_EQ(Eve.Client.Problem.toStdString(), T.Why);
        EXPECT_FALSE(Eve.Copy.Started);
    }
    EXPECT_EQ(Host.WaitingSeat, 2);

    // The copy that held the seat takes it back at once, and plays to the end.
    Ann = std::make_unique<TJoiner>(QStringLiteral("Ann"), Port(), 2, Secret);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ann->Copy.Started; }, 2000)) << Ann->Client.Problem.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.Over && Ann->Copy.Over; }, 120000));
    EXPECT_TRUE(Ann->Copy.Finished) << Ann->Copy.OverWhy;
    EXPECT_EQ(Totals(Ann->Game), Totals(HostGame));
}

// A copy of its own making: passes the handshake with the code, then misbehaves.
struct TRaw : QObject {
    QWebSocket S;
    std::vector<TNetMessage> In;
    bool Closed = false;
    explicit TRaw(quint16 Port)
    {
        connect(&S, &QWebSocket::sslErrors, this, [this](const QList<QSslError>&) { S.ignoreSslErrors(); });
        connect(&S, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& B) {
            TNetMessage M;
            if (DecodeNetMessage(B, &M, nullptr))
                In.push_back(M);
            if (M.Type == "challenge") {
                const QByteArray Mine(32, 'm');
                const QByteArray Print = S.sslConfiguration().peerCertificate().digest(QCryptographicHash::Sha256);
                TNetMessage Auth{"auth", {}};
                Auth.Set("v", NetProtocolVersion).SetBytes("nonce", Mine.toStdString());
                Auth.SetBytes("mac", HandshakeMac(Code, "copy", QByteArray::fromStdString(M.Str("nonce")), Mine, Print).toStdString());
                Auth.SetText("name", "Mallory").Set("rejoin", 0).Set("person", 0).SetBytes("secret", "");
                S.sendBinaryMessage(EncodeNetMessage(Auth));
            }
        });
        connect(&S, &QWebSocket::disconnected, this, [this] { Closed = true; });
        S.open(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(Port)));
    }
    bool Welcomed() const { return In.size() > 1 && In[1].Type == "welcome"; }
};

TEST_F(Door, APingFloodIsCutAndTheGameGoesOn)
{
    Open(2, false);
    TRaw Flood(Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Flood.Welcomed(); }, 10000));
    TJoiner Ann(QStringLiteral("Ann"), Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return HostGame.Playing(); }, 20000));
    // Pings, far more than the rate allows, for at most ten seconds.
    QElapsedTimer Clock;
    Clock.start();
    while (!Flood.Closed && Clock.elapsed() < 10000) {
        for (int k = 0; k < 200; ++k)
            Flood.S.ping();
        QTest::qWait(20);
    }
    EXPECT_TRUE(Flood.Closed);
    EXPECT_EQ(Flood.S.closeReason(), QStringLiteral("more than %1 messages a second").arg(NetMaxMessagesPerSecond));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.Over && Ann.Copy.Over; }, 120000));
    EXPECT_TRUE(Ann.Copy.Finished) << Ann.Copy.OverWhy;
    EXPECT_TRUE(Ann.Client.Problem.isEmpty()) << Ann.Client.Problem.toStdString();
}

TEST_F(Door, TlsWithoutAuthenticatedEncryptionIsRefused)
{
    Open(1, false);
    auto Try = [this](bool Aead) {
        QSslConfiguration Tls = QSslConfiguration::defaultConfiguration();
        Tls.setProtocol(QSsl::TlsV1_2);
        Tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        QList<QSslCipher> Ciphers;
        for (const QSslCipher& C : QSslConfiguration::supportedCiphers()) {
            const bool IsAead = C.protocol() == QSsl::TlsV1_3 || C.name().contains(QLatin1String("GCM"))
                                || C.name().contains(QLatin1String("CHACHA20")) || C.name().contains(QLatin1String("CCM"));
            if (IsAead == Aead)
                Ciphers << C;
        }
        EXPECT_FALSE(Ciphers.isEmpty());
        Tls.setCiphers(Ciphers);
        QSslSocket S;
        S.setSslConfiguration(Tls);
        QObject::connect(&S, &QSslSocket::sslErrors, &S, [&S](const QList<QSslError>&) { S.ignoreSslErrors(); });
        S.connectToHostEncrypted(QStringLiteral("127.0.0.1"), Port());
        const bool Settled = QTest::qWaitFor([&] { return S.isEncrypted() || S.state() == QAbstractSocket::UnconnectedState; }, 10000);
        return Settled && S.isEncrypted();
    };
    EXPECT_FALSE(Try(false)) << "CBC only";
    EXPECT_TRUE(Try(true)) << "AES-GCM and ChaCha20-Poly1305";
}

TEST_F(Door, ADeadHostLinkIsNoticedOnBothEndsOnceTheLongestSilenceIsOver)
{
    Open(1, false);
    TNetProxy Proxy(Port(), 1, 5);
    TRandom Rng;
    TGame Game(Rng);
    TNetCopy Copy(Game);
    TNetJoinClient Client(Copy, Code, QStringLiteral("Ann"), 0);
    Client.Open(QStringLiteral("127.0.0.1:%1").arg(Proxy.Port()), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.ThrowSeeds.size() >= 5; }, 30000));
    // The link goes dead without a word: nothing more gets through, and nothing closes.
    Proxy.Stall();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Copy.Over && Host.Copies().empty(); }, NetSilenceMost + 5000));
    EXPECT_EQ(Copy.OverWhy, "the host stopped answering");
    EXPECT_EQ(Host.Seats[2].Copy, 0) << "the seat is the host's computer's";
    // The game goes on without the copy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.Over; }, 120000));
    EXPECT_TRUE(Host.Finished);
}

TEST_F(Door, TenPercentLossCutsNobodyAndEveryCopyEndsAlike)
{
    Open(1, false);
    TNetProxy Proxy(Port(), 1, 5, 0.1);
    TJoiner Ann(QStringLiteral("Ann"), Proxy.Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.Over && Ann.Copy.Over; }, 240000)) << Ann.Client.Problem.toStdString();
    EXPECT_GT(Proxy.Lost, 10);
    EXPECT_TRUE(Host.Finished);
    EXPECT_TRUE(Ann.Copy.Finished) << Ann.Copy.OverWhy;
    EXPECT_TRUE(Ann.Client.Problem.isEmpty()) << Ann.Client.Problem.toStdString();
    EXPECT_EQ(Totals(Ann.Game), Totals(HostGame));
    EXPECT_EQ(Ann.Copy.Mismatches, 0);
    EXPECT_EQ(Host.Seats[2].Copy, 1) << "Ann was never cut";
}

} // namespace
