#include "net/NetLink.h"

#include "net/NetCodec.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSslConfiguration>

#include <cstdio>

namespace {

QByteArray Nonce()
{
    QByteArray Bytes(32, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(Bytes.data()), 8);
    return Bytes;
}

// Equal bytes, in a time that does not tell where they first differ.
bool SameBytes(const QByteArray& A, const QByteArray& B)
{
    if (A.size() != B.size())
        return false;
    unsigned char Diff = 0;
    for (qsizetype k = 0; k < A.size(); ++k)
        Diff |= static_cast<unsigned char>(A[k] ^ B[k]);
    return Diff == 0;
}

void Log(const QString& Line) { std::fprintf(stderr, "zindaro: %s\n", qPrintable(Line)); }

QString VersionClash(int Theirs, const char* They)
{
    return QStringLiteral("version %1 of the protocol on the %2, %3 here").arg(Theirs).arg(They).arg(NetProtocolVersion);
}

} // namespace

QByteArray HandshakeMac(const QString& Code, const char* Side, const QByteArray& HostNonce, const QByteArray& CopyNonce,
                        const QByteArray& Fingerprint)
{
    QMessageAuthenticationCode Mac(QCryptographicHash::Sha256, Code.toUtf8());
    Mac.addData(QByteArray(Side));
    Mac.addData(HostNonce);
    Mac.addData(CopyNonce);
    Mac.addData(Fingerprint);
    return Mac.result();
}

TNetHostServer::TNetHostServer(TNetHost& Host, const QString& Code, QObject* Parent)
    : QObject(Parent), FHost(Host), FCode(Code)
{
    FHost.Fresh = [] { return Nonce().toStdString(); };
    FHost.Send = [this](int Copy, const TNetMessage& M) {
        if (TConnection* C = Find(Copy))
            SendTo(C, M);
    };
    FHost.Drop = [this](int Copy, const std::string& Why) {
        if (TConnection* C = Find(Copy))
            Close(C, QString::fromStdString(Why));
    };
    FClock.start();
    connect(&FTicker, &QTimer::timeout, this, [this] {
        FHost.Tick(static_cast<uint64_t>(FClock.elapsed()));
        for (const auto& C : FConnections)
            if (C->Socket && !C->Copy && C->Since.elapsed() > HandshakeTimeout)
                Close(C.get(), QStringLiteral("no handshake in time"));
        // Connections gone are forgotten: a stream of strangers does not pile up.
        std::erase_if(FConnections, [](const auto& C) { return !C->Socket; });
    });
    FTicker.start(10);
}

TNetHostServer::~TNetHostServer()
{
    FHost.Send = nullptr;
    FHost.Drop = nullptr;
    // The last words (the game's end) go out before the connections close.
    for (const auto& C : FConnections)
        if (C->Socket) {
            C->Socket->disconnect(this);
            C->Socket->flush();
            C->Socket->close();
        }
}

bool TNetHostServer::Listen(const QHostAddress& Address, quint16 Port, QString* Why)
{
    const THostCertificate Cert = MakeHostCertificate();
    FSecure = Cert.Valid() && QSslSocket::supportsSsl();
    FServer = new QWebSocketServer(QStringLiteral("Zindaro"),
                                   FSecure ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode, this);
    if (FSecure) {
        QSslConfiguration Tls = QSslConfiguration::defaultConfiguration();
        Tls.setLocalCertificate(Cert.Certificate);
        Tls.setPrivateKey(Cert.Key);
        Tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        Tls.setProtocol(QSsl::TlsV1_2OrLater);
        FServer->setSslConfiguration(Tls);
        FFingerprint = Cert.Certificate.digest(QCryptographicHash::Sha256);
    } else {
        Log(QStringLiteral("no TLS here: the game's messages go unencrypted (the code still guards the door)"));
    }
    FServer->setMaxPendingConnections(8);
    connect(FServer, &QWebSocketServer::newConnection, this, &TNetHostServer::Accept);
    if (!FServer->listen(Address, Port)) {
        if (Why)
            *Why = FServer->errorString();
        return false;
    }
    return true;
}

TNetHostServer::TConnection* TNetHostServer::Find(int Copy)
{
    for (const auto& C : FConnections)
        if (C->Copy == Copy && C->Socket)
            return C.get();
    return nullptr;
}

int TNetHostServer::FreeCopy() const
{
    for (int c = 1; c <= 4; ++c) {
        bool Used = false;
        for (const auto& C : FConnections)
            Used = Used || (C->Copy == c && C->Socket);
        if (!Used)
            return c;
    }
    return 0;
}

namespace {

// The game's messages are small, and most are answered at once (a commitment, then a reveal):
// with Nagle's rule a message waits for the acknowledgement of the one before, which the other
// side delays (40 ms on Linux), and every throw across machines waited for it. QWebSocket has
// no socket options of its own; its TCP socket is its child.
void SendAtOnce(QObject& Socket)
{
    for (QAbstractSocket* Tcp : Socket.findChildren<QAbstractSocket*>())
        Tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

} // namespace

void TNetHostServer::Accept()
{
    SendAtOnce(*FServer); // (the accepted sockets are the server's children)
    while (QWebSocket* Socket = FServer->nextPendingConnection()) {
        Socket->setMaxAllowedIncomingFrameSize(NetMaxMessageBytes);
        Socket->setMaxAllowedIncomingMessageSize(NetMaxMessageBytes);
        auto C = std::make_unique<TConnection>();
        C->Socket = Socket;
        C->Nonce = Nonce();
        C->Since.start();
        C->Window.start();
        TConnection* Raw = C.get();
        // Handshakes under way are few: more are turned away at once.
        int Pending = 0;
        for (const auto& Other : FConnections)
            Pending += Other->Socket && !Other->Copy;
        FConnections.push_back(std::move(C));
        connect(Socket, &QWebSocket::binaryMessageReceived, this, [this, Raw](const QByteArray& B) { Received(Raw, B); });
        connect(Socket, &QWebSocket::textMessageReceived, this, [this, Raw](const QString&) {
            Close(Raw, QStringLiteral("a text message"));
        });
        connect(Socket, &QWebSocket::disconnected, this, [this, Raw] { Gone(Raw); });
        if (Pending >= 8) {
            Close(Raw, QStringLiteral("too many handshakes at once"));
            continue;
        }
        SendTo(Raw, TNetMessage{"challenge", {}}.Set("v", NetProtocolVersion).SetBytes("nonce", Raw->Nonce.toStdString()));
    }
}

void TNetHostServer::SendTo(TConnection* C, const TNetMessage& M)
{
    if (!C->Socket)
        return;
    const QByteArray Bytes = EncodeNetMessage(M);
    ++Traffic.MessagesOut;
    Traffic.BytesOut += Bytes.size();
    C->Socket->sendBinaryMessage(Bytes);
}

void TNetHostServer::Close(TConnection* C, const QString& Why)
{
    if (!C->Socket)
        return;
    Log(QStringLiteral("closed the connection of %1 (copy %2): %3")
            .arg(C->Socket->peerAddress().toString()).arg(C->Copy).arg(Why));
    QWebSocket* Socket = C->Socket;
    C->Socket = nullptr;
    Socket->disconnect(this);
    Socket->close(QWebSocketProtocol::CloseCodePolicyViolated, Why.left(100));
    Socket->deleteLater();
    if (C->Copy) {
        FHost.Lost(C->Copy);
        emit SeatsChanged();
    }
}

void TNetHostServer::Gone(TConnection* C)
{
    if (!C->Socket)
        return;
    if (!C->Copy && C->Socket->closeCode() != QWebSocketProtocol::CloseCodeNormal)
        Log(QStringLiteral("a connection from %1 in its handshake ended: %2 %3")
                .arg(C->Socket->peerAddress().toString()).arg(C->Socket->closeCode()).arg(C->Socket->closeReason()));
    QWebSocket* Socket = C->Socket;
    C->Socket = nullptr;
    Socket->disconnect(this);
    Socket->deleteLater();
    if (C->Copy) {
        Log(QStringLiteral("copy %1 left").arg(C->Copy));
        FHost.Lost(C->Copy);
        emit SeatsChanged();
    }
}

void TNetHostServer::Received(TConnection* C, const QByteArray& Bytes)
{
    if (!C->Socket)
        return;
    ++Traffic.MessagesIn;
    Traffic.BytesIn += Bytes.size();
    if (C->Window.elapsed() >= 1000) {
        C->Window.restart();
        C->InWindow = 0;
    }
    if (++C->InWindow > NetMaxMessagesPerSecond)
        return Close(C, QStringLiteral("more than %1 messages a second").arg(NetMaxMessagesPerSecond));
    TNetMessage M;
    QString Problem;
    std::string Why;
    if (!DecodeNetMessage(Bytes, &M, &Problem))
        return Close(C, Problem);
    if (!CheckNetMessage(M, TNetSender::Copy, &Why))
        return Close(C, QString::fromStdString(Why));
    if (!C->Copy)
        return Handshake(C, M);
    if (M.Type == "auth")
        return Close(C, QStringLiteral("a second handshake"));
    FHost.Receive(C->Copy, M);
}

void TNetHostServer::Handshake(TConnection* C, const TNetMessage& M)
{
    auto Refuse = [this, C](const QString& Why) {
        SendTo(C, TNetMessage{"refused", {}}.SetText("why", Why.toStdString()));
        Close(C, Why);
    };
    if (M.Type != "auth")
        return Close(C, QStringLiteral("a \"%1\" before the handshake").arg(QString::fromStdString(M.Type)));
    if (M.Int("v") != NetProtocolVersion)
        return Refuse(VersionClash(static_cast<int>(M.Int("v")), "joining copy"));
    const QByteArray CopyNonce = QByteArray::fromStdString(M.Str("nonce"));
    if (!SameBytes(QByteArray::fromStdString(M.Str("mac")), HandshakeMac(FCode, "copy", C->Nonce, CopyNonce, FFingerprint)))
        return Refuse(QStringLiteral("wrong code"));
    const int Copy = FreeCopy();
    if (!Copy)
        return Refuse(QStringLiteral("no room for another copy"));
    // The welcome first, then what the host has for the copy: its seats and the game.
    C->Copy = Copy;
    SendTo(C, TNetMessage{"welcome", {}}
                  .SetBytes("mac", HandshakeMac(FCode, "host", C->Nonce, CopyNonce, FFingerprint).toStdString())
                  .Set("copy", Copy));
    std::string Why;
    if (!FHost.Join(Copy, M.Str("name"), static_cast<int>(M.Int("rejoin")), &Why, M.Int("person") != 0)) {
        C->Copy = 0;
        return Refuse(QString::fromStdString(Why));
    }
    emit SeatsChanged();
}

TNetJoinClient::TNetJoinClient(TNetCopy& Copy, const QString& Code, const QString& Name, int RejoinSeat, QObject* Parent)
    : QObject(Parent), FCopy(Copy), FCode(Code), FName(Name), FRejoin(RejoinSeat)
{
    FCopy.Fresh = [] { return Nonce().toStdString(); };
    FCopy.Send = [this](const TNetMessage& M) { Send(M); };
    FSocket.setMaxAllowedIncomingFrameSize(NetMaxMessageBytes * 4);
    FSocket.setMaxAllowedIncomingMessageSize(NetMaxMessageBytes * 4);
    // No authority knows the host's certificate: the handshake binds it instead.
    connect(&FSocket, &QWebSocket::sslErrors, this, [this](const QList<QSslError>&) { FSocket.ignoreSslErrors(); });
    connect(&FSocket, &QWebSocket::connected, this, [this] { SendAtOnce(FSocket); });
    connect(&FSocket, &QWebSocket::binaryMessageReceived, this, &TNetJoinClient::Received);
    connect(&FSocket, &QWebSocket::textMessageReceived, this, [this](const QString&) { Close(QStringLiteral("a text message")); });
    connect(&FSocket, &QWebSocket::disconnected, this, [this] {
        if (FClosed)
            return;
        FClosed = true;
        if (Welcomed && !FCopy.Over)
            FCopy.HostLost();
        if (!Welcomed && Problem.isEmpty())
            Problem = QStringLiteral("the host closed the connection: %1").arg(FSocket.closeReason().isEmpty() ? FSocket.errorString() : FSocket.closeReason());
        emit Finished();
    });
}

bool TNetJoinClient::Open(const QString& Address, QString* Why)
{
    const QUrl Url(QStringLiteral("wss://") + Address);
    if (!Url.isValid() || Url.host().isEmpty() || Url.port() <= 0) {
        if (Why)
            *Why = QStringLiteral("not an address HOST:PORT: %1").arg(Address);
        return false;
    }
    FNonce = Nonce();
    FSocket.open(Url);
    return true;
}

void TNetJoinClient::Send(const TNetMessage& M)
{
    if (FClosed)
        return;
    const QByteArray Bytes = EncodeNetMessage(M);
    ++Traffic.MessagesOut;
    Traffic.BytesOut += Bytes.size();
    FSocket.sendBinaryMessage(Bytes);
}

void TNetJoinClient::Close(const QString& Why)
{
    if (FClosed)
        return;
    if (Problem.isEmpty())
        Problem = Why;
    if (!Why.isEmpty())
        Log(QStringLiteral("left the game: %1").arg(Why));
    FClosed = true;
    FSocket.close(Why.isEmpty() ? QWebSocketProtocol::CloseCodeNormal : QWebSocketProtocol::CloseCodePolicyViolated, Why.left(100));
    emit Finished();
}

void TNetJoinClient::Received(const QByteArray& Bytes)
{
    if (FClosed)
        return;
    ++Traffic.MessagesIn;
    Traffic.BytesIn += Bytes.size();
    TNetMessage M;
    QString Problem;
    std::string Why;
    if (!DecodeNetMessage(Bytes, &M, &Problem) || !CheckNetMessage(M, TNetSender::Host, &Why))
        return Close(Problem.isEmpty() ? QString::fromStdString(Why) : Problem);
    if (M.Type == "refused")
        return Close(QStringLiteral("refused: %1").arg(QString::fromStdString(M.Str("why"))));
    const QByteArray Fingerprint = FSocket.sslConfiguration().peerCertificate().digest(QCryptographicHash::Sha256);
    if (M.Type == "challenge") {
        if (!FHostNonce.isEmpty())
            return Close(QStringLiteral("a second challenge"));
        if (M.Int("v") != NetProtocolVersion)
            return Close(VersionClash(static_cast<int>(M.Int("v")), "host"));
        FHostNonce = QByteArray::fromStdString(M.Str("nonce"));
        Send(TNetMessage{"auth", {}}
                 .Set("v", NetProtocolVersion)
                 .SetBytes("nonce", FNonce.toStdString())
                 .SetBytes("mac", HandshakeMac(FCode, "copy", FHostNonce, FNonce, Fingerprint).toStdString())
                 .SetText("name", FName.left(20).toStdString())
                 .Set("rejoin", FRejoin)
                 .Set("person", FCopy.PersonPlays ? 1 : 0));
        return;
    }
    if (!Welcomed) {
        if (M.Type != "welcome" || FHostNonce.isEmpty())
            return Close(QStringLiteral("a \"%1\" before the welcome").arg(QString::fromStdString(M.Type)));
        // The host proves it knows the code too, over this very certificate.
        if (!SameBytes(QByteArray::fromStdString(M.Str("mac")), HandshakeMac(FCode, "host", FHostNonce, FNonce, Fingerprint)))
            return Close(QStringLiteral("the host does not answer to the code (someone may be in between)"));
        Welcomed = true;
        FCopy.Me = static_cast<int>(M.Int("copy"));
        return;
    }
    if (M.Type == "nack")
        Log(QStringLiteral("the host refused move %1: %2").arg(M.Int("n")).arg(QString::fromStdString(M.Str("why"))));
    FCopy.Receive(M);
    FCopy.Step();
    if (FCopy.Over)
        Close(FCopy.OverWhy.rfind("out of step", 0) == 0 ? QString::fromStdString(FCopy.OverWhy) : QString());
}
