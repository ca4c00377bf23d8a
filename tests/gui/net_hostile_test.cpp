// The host's door and walls over real WebSockets on 127.0.0.1: strangers without the code,
// with a stale version, replaying a handshake, sending junk, huge frames or floods, and joined
// copies acting for others, are each turned away alone, while an honest joiner plays the whole
// game with the host to the same totals; a man in the middle who passes the handshake on is
// caught by the certificate bound into its answers.
#include "protocol/NetGame.h"
#include "net/NetCodec.h"
#include "net/NetLink.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Code = QStringLiteral("KM3RT7WX");

// A copy of its own making: speaks the wire directly.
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
        });
        connect(&S, &QWebSocket::disconnected, this, [this] { Closed = true; });
        S.open(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(Port)));
    }
    bool Challenged() { return QTest::qWaitFor([&] { return !In.empty() || Closed; }, 10000) && !In.empty(); }
    QByteArray Nonce() const { return QByteArray::fromStdString(In.at(0).Str("nonce")); }
    QByteArray Fingerprint() { return S.sslConfiguration().peerCertificate().digest(QCryptographicHash::Sha256); }
    void Send(const TNetMessage& M) { S.sendBinaryMessage(EncodeNetMessage(M)); }
    TNetMessage Auth(const QString& WithCode, int Version = NetProtocolVersion)
    {
        const QByteArray Mine(32, 'm');
        TNetMessage M{"auth", {}};
        return M.Set("v", Version).SetBytes("nonce", Mine.toStdString())
            .SetBytes("mac", HandshakeMac(WithCode, "copy", Nonce(), Mine, Fingerprint()).toStdString())
            .SetText("name", "Mallory").Set("rejoin", 0).Set("person", 0).SetBytes("secret", "");
    }
    bool WaitClosed() { return QTest::qWaitFor([&] { return Closed; }, 20000); }
    std::string Refusal() const
    {
        for (const TNetMessage& M : In)
            if (M.Type == "refused")
                return M.Str("why");
        return {};
    }
};

class Hostile : public testing::Test {
protected:
    TRandom HostRng;
    TGame HostGame{HostRng};
    TNetHost Host{HostGame};
    std::unique_ptr<TNetHostServer> Server;
    TRandom CopyRng;
    TGame CopyGame{CopyRng};
    TNetCopy Copy{CopyGame};
    void SetUp() override
    {
        // The host's computer, two seats the hostile copies that get in take, and an honest joiner's.
        Host.Prepare(false, {{"Host", 0, true, false, false}, {"", 0, true, false, true}, {"", 0, true, false, true},
                             {"", 0, true, false, true}}, 17);
        Server = std::make_unique<TNetHostServer>(Host, Code);
        QString Why;
        ASSERT_TRUE(Server->Listen(QHostAddress::LocalHost, 0, &Why)) << Why.toStdString();
        ASSERT_TRUE(Server->Secure());
        QObject::connect(Server.get(), &TNetHostServer::SeatsChanged, [this] {
            if (!HostGame.Playing() && !Host.Over && Host.AllJoined())
                Host.Start();
        });
    }
    quint16 Port() const { return Server->Port(); }
};

TEST(HandshakeMac, IsTheStandardHmacSha256OverTheSideTheNoncesAndTheFingerprint)
{
    // RFC 4231, test case 2: the key "Jefe" over "what do ya want for nothing?", in pieces.
    EXPECT_EQ(HandshakeMac(QStringLiteral("Jefe"), "what do ya ", "want ", "for nothing", "?").toHex(),
              QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
}

TEST_F(Hostile, StrangersAreTurnedAwayAndTheGameGoesOnUnharmed)
{
    // At the door: each is refused or cut off, alone.
    {
        TRaw Wrong(Port());
        ASSERT_TRUE(Wrong.Challenged());
        Wrong.Send(Wrong.Auth(QStringLiteral("ACDEFGHJ")));
        ASSERT_TRUE(Wrong.WaitClosed());
        EXPECT_EQ(Wrong.Refusal(), "wrong code");
    }
    {
        TRaw Stale(Port());
        ASSERT_TRUE(Stale.Challenged());
        // Version 2's handshake, without the seat's secret: still told the versions.
        TNetMessage Old = Stale.Auth(Code, 2);
        Old.Fields.erase("secret");
        Stale.Send(Old);
        ASSERT_TRUE(Stale.WaitClosed());
        EXPECT_EQ(Stale.Refusal(), "version 2 of the protocol on the joining copy, " + std::to_string(NetProtocolVersion) + " here");
    }
    {
        // No code at all: a move straight away.
        TRaw NoCode(Port());
        ASSERT_TRUE(NoCode.Challenged());
        NoCode.Send(TNetMessage{"move", {}}.Set("n", 0).Set("seat", 1).Set("throw", 1).Set("kind", 0).Set("arg", 0));
        ASSERT_TRUE(NoCode.WaitClosed());
    }
    {
        // A handshake seen on the wire, played again on a new connection: the host's nonce differs.
        TRaw First(Port());
        ASSERT_TRUE(First.Challenged());
        const TNetMessage Seen = First.Auth(Code);
        First.S.close();
        TRaw Replay(Port());
        ASSERT_TRUE(Replay.Challenged());
        Replay.Send(Seen);
        ASSERT_TRUE(Replay.WaitClosed());
        EXPECT_EQ(Replay.Refusal(), "wrong code");
    }
    for (int Kind = 0; Kind < 3; ++Kind) {
        TRaw Junk(Port());
        ASSERT_TRUE(Junk.Challenged());
        if (Kind == 0) {
            QByteArray Random(1000, '\0');
            for (char& c : Random)
                c = static_cast<char>(QRandomGenerator::global()->generate());
            Junk.S.sendBinaryMessage(Random);
        } else if (Kind == 1) {
            Junk.S.sendBinaryMessage(QByteArray(100 * 1024 * 1024, 'x')); // 100 MB in one frame
        } else {
            Junk.S.sendTextMessage(QStringLiteral("{\"t\":\"auth\"}"));
        }
        EXPECT_TRUE(Junk.WaitClosed()) << Kind;
    }
    EXPECT_FALSE(HostGame.Playing());

    // Two get in with the code, then misbehave: one floods, one acts for another's seat.
    TRaw Flood(Port()), Other(Port());
    ASSERT_TRUE(Flood.Challenged() && Other.Challenged());
    Flood.Send(Flood.Auth(Code));
    Other.Send(Other.Auth(Code));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Flood.In.size() > 1 && Other.In.size() > 1; }, 60000));
    EXPECT_EQ(Flood.In[1].Type, "welcome");
    TNetJoinClient Honest(Copy, Code, QStringLiteral("Ann"), 0);
    ASSERT_TRUE(Honest.Open(QStringLiteral("127.0.0.1:%1").arg(Port()), nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return HostGame.Playing(); }, 60000));
    for (int k = 0; k < 10000; ++k)
        Flood.Send(TNetMessage{"mismatch", {}}.Set("n", 0));
    Other.Send(TNetMessage{"move", {}}.Set("n", 0).Set("seat", 1).Set("throw", 1).Set("kind", 0).Set("arg", 0));
    EXPECT_TRUE(Flood.WaitClosed());
    EXPECT_TRUE(Other.WaitClosed());

    // The honest copy plays on to the end with the host, their seats given to the host's computer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.Over && Copy.Over; }, 120000));
    EXPECT_TRUE(Host.Finished) << Host.OverWhy;
    EXPECT_TRUE(Copy.Finished) << Copy.OverWhy;
    EXPECT_EQ(Copy.Mismatches, 0);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(CopyGame.ScoreCard().Cell[Total][p], HostGame.ScoreCard().Cell[Total][p]) << p;
    EXPECT_EQ(Host.Seats[2].Copy, 0);
    EXPECT_EQ(Host.Seats[3].Copy, 0);
    EXPECT_EQ(Copy.Seats[4].Name, "Ann");
    EXPECT_TRUE(Honest.Problem.isEmpty()) << Honest.Problem.toStdString();
}

} // namespace

namespace {

// A man in the middle without the code: it ends the joiner's TLS with a certificate of its own
// and speaks to the host on its own connection, passing every message on unchanged.
struct TMiddle : QObject {
    QWebSocketServer Server{QStringLiteral("Middle"), QWebSocketServer::SecureMode};
    std::vector<std::unique_ptr<QWebSocket>> Upstream;
    explicit TMiddle(quint16 HostPort)
    {
        const THostCertificate Cert = MakeHostCertificate();
        QSslConfiguration Tls = QSslConfiguration::defaultConfiguration();
        Tls.setLocalCertificate(Cert.Certificate);
        Tls.setPrivateKey(Cert.Key);
        Tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        Server.setSslConfiguration(Tls);
        Server.listen(QHostAddress::LocalHost, 0);
        connect(&Server, &QWebSocketServer::newConnection, this, [this, HostPort] {
            QWebSocket* Down = Server.nextPendingConnection();
            auto Up = std::make_unique<QWebSocket>();
            QWebSocket* U = Up.get();
            connect(U, &QWebSocket::sslErrors, this, [U](const QList<QSslError>&) { U->ignoreSslErrors(); });
            connect(U, &QWebSocket::binaryMessageReceived, Down, [Down](const QByteArray& B) { Down->sendBinaryMessage(B); });
            connect(Down, &QWebSocket::binaryMessageReceived, U, [U](const QByteArray& B) { U->sendBinaryMessage(B); });
            connect(U, &QWebSocket::disconnected, Down, [Down] { Down->close(); });
            U->open(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(HostPort)));
            Upstream.push_back(std::move(Up));
        });
    }
};

} // namespace

TEST_F(Hostile, AManInTheMiddleIsCaughtByTheCertificateInTheAnswers)
{
    TMiddle Middle(Port());
    TNetJoinClient Fooled(Copy, Code, QStringLiteral("Ann"), 0);
    ASSERT_TRUE(Fooled.Open(QStringLiteral("127.0.0.1:%1").arg(Middle.Server.serverPort()), nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Fooled.Problem.isEmpty(); }, 60000));
    // The joiner answered over the middle's certificate: the host takes it for a wrong code.
    EXPECT_EQ(Fooled.Problem, QStringLiteral("refused: wrong code"));
    EXPECT_FALSE(Fooled.Welcomed);
    EXPECT_FALSE(Host.AllJoined());
    for (int k = 2; k <= 4; ++k)
        EXPECT_TRUE(Host.Seats[k].Open) << k;
}
