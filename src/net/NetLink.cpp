/*
 * Carries a shared game over WebSockets for both ends: TNetHostServer moves messages between a
 * TNetHost and its connections, TNetJoinClient does the same for a TNetCopy. On the host a
 * connection goes through Arrive, TLS where there is a certificate, Upgraded with its challenge,
 * and Handshake; only then does it hold a Copy number and reach FHost.Receive. The joiner answers
 * the challenge, checks the welcome, and from then on feeds FCopy. Both prove the join code with
 * HandshakeMac over the two nonces and the certificate's fingerprint. A timer on either side sends
 * pings and ends links that fall silent.
 */
#include "net/NetLink.h"

#include "net/NetCodec.h"

#include <QRandomGenerator>
#include <QSslCipher>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cstdio>

namespace {

// The 8 counts 32-bit words, not bytes: 8 times 4 fills the 32 bytes exactly. The system generator
// is used because these values must not be predictable.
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
    // The differences of all positions are gathered and looked at once, after the loop; leaving at
    // the first difference would show its place in the time taken.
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

// The SHA-256 of the certificate's DER bytes, as the handshake binds it.
QByteArray Fingerprint(const QSslCertificate& Certificate)
{
    // The host hashes its own certificate and the joiner the one its peer presented, so the two
    // agree only when both ends see the same certificate. A null certificate gives an empty
    // result.
    const QByteArray Der = Certificate.toDer();
    QByteArray Digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int Size = 0;
    if (Der.isEmpty()
        || !EVP_Digest(Der.constData(), static_cast<size_t>(Der.size()), reinterpret_cast<unsigned char*>(Digest.data()),
                       &Size, EVP_sha256(), nullptr))
        return {};
    // The buffer has room for OpenSSL's longest digest; SHA-256 fills 32 bytes and the rest is cut
    // off.
    Digest.resize(Size);
    return Digest;
}

// The bytes a message of Size bytes takes on the wire from the host: its frame's header (not
// masked) and the message.
qint64 FrameBytes(qsizetype Size) { return Size + (Size < 126 ? 2 : Size < 65536 ? 4 : 10); }

// A round trip measured, folded into the running one.
int Smoothed(int Old, quint64 New)
{
    // Times are in milliseconds and capped at a minute. An Old of 0 means nothing was measured
    // yet, so the first value counts whole; after that a new one weighs a quarter: 100 followed by
    // 200 gives (300 + 200) / 4 = 125.
    const int Now = static_cast<int>(std::min<quint64>(New, 60000));
    return Old ? (3 * Old + Now) / 4 : Now;
}

// How long a link may stay silent before it is taken for dead.
int SilenceLimit(int RoundTrip) { return std::min(NetSilenceMost, NetSilenceLimit + 4 * RoundTrip); }

// Whether this copy's own ticks stood still since the last one (its thread busy: a solve, a
// swap-in, a debugger): what the others sent meanwhile waits unread in the sockets, so their
// silence is this copy's and ends no link.
bool OwnTicksStalled(QElapsedTimer& LastTick)
{
    // The first call finds the timer not yet started and reports no stall.
    const bool Stalled = LastTick.isValid() && LastTick.elapsed() > NetPingEvery;
    LastTick.start();
    return Stalled;
}

// A failed connection, in words a player can act on.
QString ConnectionWords(QAbstractSocket::SocketError Error)
{
    switch (Error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("nothing answers at that address and port");
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("the host closed the connection before letting this copy in");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("no computer is found at that address");
    case QAbstractSocket::SocketTimeoutError:
        return QStringLiteral("the host did not answer in time");
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::TemporaryError:
        return QStringLiteral("the network does not reach the host");
    case QAbstractSocket::SslHandshakeFailedError:
        return QStringLiteral("no secure connection could be agreed with the host, which may be another program or too old a version");
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QStringLiteral("this copy cannot make a secure connection");
    case QAbstractSocket::SocketResourceError:
        return QStringLiteral("this machine has no connection left to make");
    default:
        return QStringLiteral("the connection to the host failed");
    }
}

} // namespace

// An HMAC-SHA256 with the join code as its key. Side is "copy" or "host", so one end's answer
// cannot be sent back as the other's. Both ends must join the parts in this same order, the host's
// nonce first, or the results never match. Empty when OpenSSL fails.
QByteArray HandshakeMac(const QString& Code, const char* Side, const QByteArray& HostNonce, const QByteArray& CopyNonce,
                        const QByteArray& Fingerprint)
{
    const QByteArray Key = Code.toUtf8();
    const QByteArray Data = QByteArray(Side) + HostNonce + CopyNonce + Fingerprint;
    QByteArray Mac(EVP_MAX_MD_SIZE, '\0');
    unsigned int Size = 0;
    if (!HMAC(EVP_sha256(), Key.constData(), static_cast<int>(Key.size()), reinterpret_cast<const unsigned char*>(Data.constData()),
              static_cast<size_t>(Data.size()), reinterpret_cast<unsigned char*>(Mac.data()), &Size))
        return {};
    Mac.resize(Size);
    return Mac;
}

// Used by both ends. Peer verification is off because a self-signed certificate would not pass it;
// the fingerprint inside HandshakeMac ties the certificate to the join code instead.
QSslConfiguration NetTlsConfiguration()
{
    QSslConfiguration Tls = QSslConfiguration::defaultConfiguration();
    Tls.setProtocol(QSsl::TlsV1_2OrLater);
    Tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    QList<QSslCipher> Aead;
    // Keeps all the TLS 1.3 suites, and of the older ones those with GCM or ChaCha20 in their
    // name. ECDHE-RSA-AES128-GCM-SHA256 stays, for example, while AES128-SHA goes.
    for (const QSslCipher& C : QSslConfiguration::supportedCiphers())
        if (C.protocol() == QSsl::TlsV1_3 || C.name().contains(QLatin1String("GCM")) || C.name().contains(QLatin1String("CHACHA20")))
            Aead << C;
    Tls.setCiphers(Aead);
    return Tls;
}

TNetHostServer::TNetHostServer(TNetHost& Host, const QString& Code, QObject* Parent)
    : QObject(Parent), FHost(Host), FCode(Code)
{
    // Fresh captures nothing and may outlive this server. Send and Drop hold this, so the
    // destructor takes them back. They look the connection up by number at each call, and a
    // message to a copy that has gone is dropped without a word.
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
    connect(&FTicker, &QTimer::timeout, this, &TNetHostServer::Tick);
    FTicker.start(10);
}

TNetHostServer::~TNetHostServer()
{
    // FHost lives outside this object, so its hooks are cleared before anything else and it cannot
    // call into a server that is going away.
    FHost.Send = nullptr;
    FHost.Drop = nullptr;
    // The last words (the game's end) go out before the connections close.
    for (const auto& C : FConnections) {
        if (C->Tcp)
            C->Tcp->disconnect(this);
        if (C->Socket) {
            // Signals are cut before the close: a disconnected signal would otherwise run Gone,
            // and with it FHost.Lost, in the middle of this loop.
            C->Socket->disconnect(this);
            C->Socket->flush();
            C->Socket->close();
        } else if (C->Tcp) {
            C->Tcp->abort();
        }
    }
}

// FUpgrade never listens itself; it gets its sockets from Arrive through handleConnection. FSecure
// and FTls must be settled before the door opens, since both the door and Arrive go by them. False
// when the address or port cannot be taken, with the reason in Why if the caller passed one.
bool TNetHostServer::Listen(const QHostAddress& Address, quint16 Port, QString* Why)
{
    const THostCertificate Cert = MakeHostCertificate();
    FSecure = Cert.Valid() && QSslSocket::supportsSsl();
    if (FSecure) {
        FTls = NetTlsConfiguration();
        FTls.setLocalCertificate(Cert.Certificate);
        FTls.setPrivateKey(Cert.Key);
        FFingerprint = Fingerprint(Cert.Certificate);
    } else {
        Log(QStringLiteral("no TLS here: the game's messages go unencrypted (the code still guards the door)"));
    }
    // The upgrade to WebSockets runs on sockets the door took and (with TLS) encrypted.
    FUpgrade = new QWebSocketServer(QStringLiteral("Zindaro"), QWebSocketServer::NonSecureMode, this);
    FUpgrade->setHandshakeTimeout(HandshakeTimeout);
    connect(FUpgrade, &QWebSocketServer::newConnection, this, &TNetHostServer::Upgraded);
    FDoor = new TNetDoor(FSecure, this);
    FDoor->setMaxPendingConnections(NetUnfinishedAll);
    connect(FDoor, &QTcpServer::newConnection, this, &TNetHostServer::Arrive);
    if (!FDoor->listen(Address, Port)) {
        if (Why)
            *Why = FDoor->errorString();
        return false;
    }
    return true;
}

// A connection that was closed keeps its Copy number until Tick erases it; asking for Socket as
// well keeps it from being found in the meantime.
TNetHostServer::TConnection* TNetHostServer::Find(int Copy)
{
    for (const auto& C : FConnections)
        if (C->Copy == Copy && C->Socket)
            return C.get();
    return nullptr;
}

// The lowest free number from 1 to 4, or 0 when all are taken: with 1 and 3 in use it gives 2. A
// number is free again as soon as its connection has lost its Socket, even before Tick erases the
// entry.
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
// side delays (40 ms on Linux), and every throw across machines waited for it. The host's door
// hands out the TCP sockets themselves; a joiner's QWebSocket has no socket options of its own,
// its TCP socket is its child.
void SendAtOnce(QObject& Socket)
{
    for (QAbstractSocket* Tcp : Socket.findChildren<QAbstractSocket*>())
        Tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

} // namespace

// Counts connections that have neither ended nor joined. A null address counts those from
// everywhere, which is how Arrive checks the overall limit.
int TNetHostServer::Unfinished(const QHostAddress& From) const
{
    int Count = 0;
    for (const auto& C : FConnections)
        Count += !C->Finished() && !C->Copy && (From.isNull() || C->Address.isEqual(From));
    return Count;
}

void TNetHostServer::TurnAway(const QString& Why, const QHostAddress& From)
{
    // Counted even when no line is logged, so the next line gives the full number.
    ++TurnedAway;
    // A flood is told once a second at most, not once a connection.
    if (!FToldTurnedAway.isValid() || FToldTurnedAway.elapsed() > 1000) {
        FToldTurnedAway.start();
        Log(QStringLiteral("turned away a connection from %1: %2 (%3 so far)").arg(From.toString(), Why).arg(TurnedAway));
    }
    emit DoorRefused();
}

void TNetHostServer::Arrive()
{
    // Every connection is taken at once: none waits in a queue that strangers could fill.
    while (QTcpSocket* Tcp = FDoor->nextPendingConnection()) {
        // Read before a possible abort, which clears the socket's peer address.
        const QHostAddress From = Tcp->peerAddress();
        // The new connection is not in the list yet, so "at least" lets in exactly as many as the
        // limits say.
        if (Unfinished(From) >= NetUnfinishedPerAddress || Unfinished({}) >= NetUnfinishedAll) {
            Tcp->abort();
            Tcp->deleteLater();
            TurnAway(QStringLiteral("too many unfinished connections from there"), From);
            continue;
        }
        Tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto C = std::make_unique<TConnection>();
        C->Tcp = Tcp;
        C->Address = From;
        C->PeerPort = Tcp->peerPort();
        C->Since.start();
        C->Window.start();
        C->Heard.start();
        // The signal handlers below keep this pointer. It stays good while FConnections grows,
        // because the vector moves the unique_ptr and not the object. Close and Gone cut the
        // handlers before Tick erases the entry.
        TConnection* Raw = C.get();
        FConnections.push_back(std::move(C));
        connect(Tcp, &QTcpSocket::bytesWritten, this, [Raw](qint64 Bytes) { Raw->Written += Bytes; });
        // Gone before the upgrade took it: nothing else will let it go.
        connect(Tcp, &QTcpSocket::disconnected, this, [Raw] {
            if (!Raw->Upgrading && Raw->Tcp)
                Raw->Tcp->deleteLater();
        });
        if (!FSecure) {
            // Set before the handover, because Upgraded only matches connections marked this way.
            // From here on the TCP socket belongs to the upgrade, and the handler above leaves it
            // alone.
            Raw->Upgrading = true;
            FUpgrade->handleConnection(Tcp);
            continue;
        }
        auto* Tls = static_cast<QSslSocket*>(Tcp);
        Tls->setSslConfiguration(FTls);
        connect(Tls, &QSslSocket::encrypted, this, [this, Raw] {
            Raw->Upgrading = true;
            FUpgrade->handleConnection(Raw->Tcp);
        });
        // Covers failures up to the end of the TLS handshake. Once the socket is encrypted or
        // handed over, its end is noticed elsewhere.
        connect(Tls, &QAbstractSocket::errorOccurred, this, [this, Raw](QAbstractSocket::SocketError) {
            if (!Raw->Upgrading && Raw->Tcp && !static_cast<QSslSocket*>(Raw->Tcp.data())->isEncrypted())
                Close(Raw, QStringLiteral("no TLS handshake: %1").arg(Raw->Tcp->errorString()));
        });
        // Comes last, when the configuration and both handlers are in place, so no outcome of the
        // handshake goes unheard.
        Tls->startServerEncryption();
    }
}

void TNetHostServer::Upgraded()
{
    while (QWebSocket* Socket = FUpgrade->nextPendingConnection()) {
        TConnection* C = nullptr;
        // The WebSocket does not give out its TCP socket, so the entry is found by the peer's port
        // and address among those waiting for an upgrade. A WebSocket that matches none is
        // dropped.
        for (const auto& Each : FConnections)
            if (Each->Upgrading && Each->Tcp && !Each->Socket && Each->PeerPort == Socket->peerPort()
                && Each->Address.isEqual(Socket->peerAddress()))
                C = Each.get();
        if (!C) {
            Socket->abort();
            Socket->deleteLater();
            continue;
        }
        C->Socket = Socket;
        C->Upgrading = false;
        // Qt enforces these limits while it reads, so an oversized message is not gathered in full
        // first.
        Socket->setMaxAllowedIncomingFrameSize(NetMaxMessageBytes);
        Socket->setMaxAllowedIncomingMessageSize(NetMaxMessageBytes);
        // A new nonce for each connection makes an answer recorded on one useless on another.
        C->Nonce = Nonce();
        connect(Socket, &QWebSocket::binaryMessageReceived, this, [this, C](const QByteArray& B) { Received(C, B); });
        connect(Socket, &QWebSocket::textMessageReceived, this, [this, C](const QString&) {
            Close(C, QStringLiteral("a text message"));
        });
        connect(Socket, &QWebSocket::pong, this, [this, C](quint64 Elapsed, const QByteArray&) {
            C->Heard.restart();
            C->RoundTrip = Smoothed(C->RoundTrip, Elapsed);
            if (C->Copy)
                FHost.NoteRoundTrip(C->Copy, C->RoundTrip);
        });
        connect(Socket, &QWebSocket::disconnected, this, [this, C] { Gone(C); });
        // The host speaks first: the joiner needs this nonce for its answer. The version goes
        // along so that a mismatch shows before any code is checked.
        SendTo(C, TNetMessage{"challenge", {}}.Set("v", NetProtocolVersion).SetBytes("nonce", C->Nonce.toStdString()));
    }
}

void TNetHostServer::Tick()
{
    // Calls to Close in here, from FHost's Drop as well, empty an entry but do not remove it.
    // Removal waits for the erase_if at the end, so the loops over FConnections are not disturbed.
    FHost.Tick(static_cast<uint64_t>(FClock.elapsed()));
    if (OwnTicksStalled(FLastTick))
        for (const auto& Each : FConnections)
            Each->Heard.restart();
    for (const auto& Each : FConnections) {
        TConnection* C = Each.get();
        if (C->Finished())
            continue;
        // One deadline from the moment of arrival covers TLS, the upgrade and the code together,
        // so a slow peer cannot win time by advancing a step.
        if (!C->Copy && C->Since.elapsed() > HandshakeTimeout) {
            Close(C, QStringLiteral("no handshake in time"));
            continue;
        }
        if (!C->Socket)
            continue;
        // What the host wrote beyond its own frames answered pings: two bytes each at least. The
        // frames are counted when they are sent, so the bytes still waiting in the socket count
        // as written: else a burst of messages waiting at a window's start would read as pongs.
        const qint64 PongBytes = C->Written + (C->Tcp ? C->Tcp->bytesToWrite() : 0) - C->Framed;
        // (The upgrade's own answer goes out in the first second: the count starts after it.)
        if (C->Window.elapsed() >= 1000) {
            C->Window.restart();
            C->InWindow = 0;
            // The base for the second that starts now. While it is still negative, the pong part
            // of the limit is not checked.
            C->PongBytesAtWindow = PongBytes;
        } else if (C->PongBytesAtWindow >= 0 && C->InWindow + (PongBytes - C->PongBytesAtWindow) / 2 > NetMaxMessagesPerSecond) {
            // A pong takes at least two bytes, so half the growth is the most pings that can have
            // been answered. With a base of 40 and PongBytes at 240 that is 100, added to the
            // messages received in the same window.
            Close(C, QStringLiteral("more than %1 messages a second").arg(NetMaxMessagesPerSecond));
            continue;
        }
        if (!C->Copy)
            continue;
        // Both messages and pongs restart Heard. The limit grows by four round trips, so a round
        // trip of 500 ms adds 2000 ms, up to NetSilenceMost.
        if (C->Heard.elapsed() > SilenceLimit(C->RoundTrip)) {
            Close(C, QStringLiteral("no word from it for %1 seconds").arg(C->Heard.elapsed() / 1000));
            continue;
        }
        if (C->Pinged.elapsed() >= NetPingEvery) {
            C->Pinged.restart();
            // A ping without payload is a frame of 2 bytes. It must be added to Framed, or the
            // host's own pings would look like pongs in the count above.
            C->Framed += FrameBytes(0);
            C->Socket->ping();
        }
    }
    // Connections gone are forgotten: a stream of strangers does not pile up.
    std::erase_if(FConnections, [this](const auto& C) {
        if (!C->Finished())
            return false;
        // A copy that had joined keeps its number to the end, so its leaving is not counted as a
        // connection turned away.
        if (!C->Copy)
            TurnAway(QStringLiteral("it ended before joining"), C->Address);
        return true;
    });
}

void TNetHostServer::SendTo(TConnection* C, const TNetMessage& M)
{
    if (!C->Socket)
        return;
    const QByteArray Bytes = EncodeNetMessage(M);
    ++Traffic.MessagesOut;
    Traffic.BytesOut += Bytes.size();
    // The frame header counts too: a message of 200 bytes adds 204. The pong count in Tick depends
    // on this sum matching what really goes out.
    C->Framed += FrameBytes(Bytes.size());
    C->Socket->sendBinaryMessage(Bytes);
}

// Ends a connection from the host's side, at any stage. A second call returns at once, since the
// first one left both pointers null.
void TNetHostServer::Close(TConnection* C, const QString& Why)
{
    if (C->Finished())
        return;
    Log(QStringLiteral("closed the connection of %1 (copy %2): %3").arg(C->Address.toString()).arg(C->Copy).arg(Why));
    if (C->Tcp)
        C->Tcp->disconnect(this);
    if (QWebSocket* Socket = C->Socket) {
        // Cleared and disconnected before the close, so a disconnected signal cannot bring Gone in
        // for the same connection.
        C->Socket = nullptr;
        Socket->disconnect(this);
        // The one cut is told why, in the closing frame.
        Socket->close(QWebSocketProtocol::CloseCodePolicyViolated, Why.left(100));
        Socket->deleteLater();
    } else if (QTcpSocket* Tcp = C->Tcp) {
        Tcp->abort();
        Tcp->deleteLater();
    }
    C->Tcp = nullptr;
    // FHost hears of it last, when Find no longer returns this connection: anything it sends to
    // the copy in reply goes nowhere.
    if (C->Copy) {
        FHost.Lost(C->Copy);
        emit SeatsChanged();
    }
}

// The peer ended the connection. Endings begun by Close do not come through here, because Close
// clears Socket and cuts the signals first; FHost.Lost is therefore told once per copy.
void TNetHostServer::Gone(TConnection* C)
{
    if (!C->Socket)
        return;
    if (!C->Copy && C->Socket->closeCode() != QWebSocketProtocol::CloseCodeNormal)
        Log(QStringLiteral("a connection from %1 in its handshake ended: %2 %3")
                .arg(C->Address.toString()).arg(C->Socket->closeCode()).arg(C->Socket->closeReason()));
    QWebSocket* Socket = C->Socket;
    C->Socket = nullptr;
    if (C->Tcp)
        C->Tcp->disconnect(this);
    C->Tcp = nullptr;
    Socket->disconnect(this);
    Socket->deleteLater();
    if (C->Copy) {
        Log(QStringLiteral("copy %1 left").arg(C->Copy));
        FHost.Lost(C->Copy);
        emit SeatsChanged();
    }
}

// The checks run from cheap to costly: rate, decoding, version, message table, handshake. FHost
// sees a message only after all of them, and only from a connection that holds a Copy number.
void TNetHostServer::Received(TConnection* C, const QByteArray& Bytes)
{
    if (!C->Socket)
        return;
    ++Traffic.MessagesIn;
    Traffic.BytesIn += Bytes.size();
    C->Heard.restart();
    // Counted before decoding, so malformed messages use up the allowance too. Tick sets the count
    // back about once a second.
    if (++C->InWindow > NetMaxMessagesPerSecond)
        return Close(C, QStringLiteral("more than %1 messages a second").arg(NetMaxMessagesPerSecond));
    TNetMessage M;
    QString Problem;
    std::string Why;
    if (!DecodeNetMessage(Bytes, &M, &Problem))
        return Close(C, Problem);
    // Another version's handshake may have other fields: its version is read first, so that
    // the refusal can name both.
    if (!C->Copy && M.Type == "auth" && M.Int("v") != NetProtocolVersion)
        return Refuse(C, VersionClash(static_cast<int>(M.Int("v")), "joining copy"));
    if (!CheckNetMessage(M, TNetSender::Copy, &Why))
        return Close(C, QString::fromStdString(Why));
    if (!C->Copy)
        return Handshake(C, M);
    if (M.Type == "auth")
        return Close(C, QStringLiteral("a second handshake"));
    FHost.Receive(C->Copy, M);
}

// Says why in a message of the protocol, which must go out before Close takes the socket away.
void TNetHostServer::Refuse(TConnection* C, const QString& Why)
{
    SendTo(C, TNetMessage{"refused", {}}.SetText("why", Why.toStdString()));
    Close(C, Why);
}

void TNetHostServer::Handshake(TConnection* C, const TNetMessage& M)
{
    auto Refuse = [this, C](const QString& Why) { TNetHostServer::Refuse(C, Why); };
    if (M.Type != "auth")
        return Close(C, QStringLiteral("a \"%1\" before the handshake").arg(QString::fromStdString(M.Type)));
    const QByteArray CopyNonce = QByteArray::fromStdString(M.Str("nonce"));
    // The code is checked before anything else in the message is used, so without it a caller
    // learns nothing about free places or seats.
    if (!SameBytes(QByteArray::fromStdString(M.Str("mac")), HandshakeMac(FCode, "copy", C->Nonce, CopyNonce, FFingerprint)))
        return Refuse(QStringLiteral("wrong code"));
    const int Copy = FreeCopy();
    if (!Copy)
        return Refuse(QStringLiteral("no room for another copy"));
    // The welcome first (with the seat's secret), then what the host has for the copy: its
    // seats and the game.
    C->Copy = Copy;
    // Pings start with joining; before that the handshake deadline watches the connection.
    C->Pinged.start();
    C->Heard.restart();
    // The same inputs as in the copy's answer, but under "host": it proves to the joiner that this
    // end knows the code as well.
    TNetMessage Welcome = TNetMessage{"welcome", {}}
                              .SetBytes("mac", HandshakeMac(FCode, "host", C->Nonce, CopyNonce, FFingerprint).toStdString())
                              .Set("copy", Copy);
    std::string Why;
    // C->Copy is already set, so what FHost sends during Join finds this connection. The welcome
    // is handed to Join and not sent from here.
    if (!FHost.Join(Copy, M.Str("name"), static_cast<int>(M.Int("rejoin")), &Why, M.Int("person") != 0, M.Str("secret"),
                    &Welcome)) {
        // Taken back before the refusal, or Close would report a copy as lost that was never let
        // in.
        C->Copy = 0;
        return Refuse(QString::fromStdString(Why));
    }
    FHost.NoteRoundTrip(Copy, C->RoundTrip);
    emit SeatsChanged();
}

// Only sets up the hooks and signals; the connection and the timer start in Open.
TNetJoinClient::TNetJoinClient(TNetCopy& Copy, const QString& Code, const QString& Name, int RejoinSeat, QObject* Parent)
    : QObject(Parent), FCopy(Copy), FCode(Code), FName(Name), FRejoin(RejoinSeat)
{
    FCopy.Fresh = [] { return Nonce().toStdString(); };
    FCopy.Send = [this](const TNetMessage& M) { Send(M); };
    // Wider than the decoder's limit, so a message somewhat too long still arrives and
    // DecodeNetMessage can refuse it with its size as the reason.
    FSocket.setMaxAllowedIncomingFrameSize(NetMaxMessageBytes * 4);
    FSocket.setMaxAllowedIncomingMessageSize(NetMaxMessageBytes * 4);
    FSocket.setSslConfiguration(NetTlsConfiguration());
    // No authority knows the host's certificate: the handshake binds it instead.
    connect(&FSocket, &QWebSocket::sslErrors, this, [this](const QList<QSslError>&) { FSocket.ignoreSslErrors(); });
    // Waits for the connection, since the option needs an open TCP socket.
    connect(&FSocket, &QWebSocket::connected, this, [this] { SendAtOnce(FSocket); });
    connect(&FSocket, &QWebSocket::binaryMessageReceived, this, &TNetJoinClient::Received);
    connect(&FSocket, &QWebSocket::textMessageReceived, this, [this](const QString&) { Close(QStringLiteral("a text message")); });
    connect(&FSocket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this](QAbstractSocket::SocketError Error) { FError = Error; });
    connect(&FSocket, &QWebSocket::pong, this, [this](quint64 Elapsed, const QByteArray&) {
        FHeard.restart();
        FRoundTrip = Smoothed(FRoundTrip, Elapsed);
    });
    connect(&FSocket, &QWebSocket::disconnected, this, [this] {
        // Close has already set FClosed and emitted Finished, so the disconnect that follows it
        // must not report the end again.
        if (FClosed)
            return;
        FClosed = true;
        const QString Reason = FSocket.closeReason();
        if (Welcomed) {
            // Cut off by the host: it said why in its closing frame.
            if (!Reason.isEmpty() && FSocket.closeCode() == QWebSocketProtocol::CloseCodePolicyViolated && !FCopy.Over) {
                Problem = QStringLiteral("the host cut this copy off: %1").arg(Reason);
                Log(Problem);
            }
            if (!FCopy.Over)
                FCopy.HostLost(Problem.isEmpty() ? std::string("the host left") : Problem.toStdString());
        } else if (Problem.isEmpty()) {
            // Ended before the welcome: the host's closing words are used if there are any, else
            // the last socket error put into words.
            Problem = Reason.isEmpty() ? ConnectionWords(FError) : QStringLiteral("the host closed the connection: %1").arg(Reason);
        }
        emit Finished();
    });
    connect(&FTicker, &QTimer::timeout, this, &TNetJoinClient::Tick);
}

bool TNetJoinClient::Open(const QString& Address, QString* Why)
{
    const QUrl Url(QStringLiteral("wss://") + Address);
    // QUrl gives port -1 when the text has none, so an address without a port is refused here as
    // well.
    if (!Url.isValid() || Url.host().isEmpty() || Url.port() <= 0) {
        if (Why)
            *Why = QStringLiteral("not an address HOST:PORT: %1").arg(Address);
        return false;
    }
    FNonce = Nonce();
    FSince.start();
    FTicker.start(250);
    FSocket.open(Url);
    return true;
}

void TNetJoinClient::Tick()
{
    // The timer stops itself at the first tick after the end.
    if (FClosed)
        return FTicker.stop();
    if (!Welcomed) {
        // Counted from Open, so it covers connecting, TLS and the handshake. A connection that
        // hangs at any of these ends here.
        if (FSince.elapsed() > JoinTimeout)
            Close(QStringLiteral("the host did not let this copy in within %1 seconds").arg(JoinTimeout / 1000));
        return;
    }
    if (OwnTicksStalled(FLastTick))
        FHeard.restart();
    if (FHeard.elapsed() > SilenceLimit(FRoundTrip)) {
        const QString Why = QStringLiteral("the host stopped answering");
        // FCopy must be told here: after Close the disconnected handler returns at once and would
        // not do it.
        if (!FCopy.Over)
            FCopy.HostLost(Why.toStdString());
        return Close(Why);
    }
    if (FPinged.elapsed() >= NetPingEvery) {
        FPinged.restart();
        FSocket.ping();
    }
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

// An empty Why means an ordinary end: nothing is logged and the close code is the normal one.
// FCopy is not told, so callers do that where it matters.
void TNetJoinClient::Close(const QString& Why)
{
    if (FClosed)
        return;
    // The first reason stays; a later one is often just a result of it.
    if (Problem.isEmpty())
        Problem = Why;
    if (!Why.isEmpty())
        Log(QStringLiteral("left the game: %1").arg(Why));
    FClosed = true;
    // A closing frame holds at most 125 bytes, two of them for the code, so a long reason has to
    // be cut.
    FSocket.close(Why.isEmpty() ? QWebSocketProtocol::CloseCodeNormal : QWebSocketProtocol::CloseCodePolicyViolated, Why.left(100));
    emit Finished();
}

void TNetJoinClient::Received(const QByteArray& Bytes)
{
    if (FClosed)
        return;
    ++Traffic.MessagesIn;
    Traffic.BytesIn += Bytes.size();
    FHeard.restart();
    TNetMessage M;
    // Hides the member of the same name. It is filled when decoding fails and stays empty when the
    // table check does, which is how the Close below picks its text.
    QString Problem;
    std::string Why;
    if (!DecodeNetMessage(Bytes, &M, &Problem) || !CheckNetMessage(M, TNetSender::Host, &Why))
        return Close(Problem.isEmpty() ? QString::fromStdString(Why) : Problem);
    // Taken at any stage, even before the welcome, since the host refuses a wrong code or another
    // version in this way.
    if (M.Type == "refused")
        return Close(QStringLiteral("refused: %1").arg(QString::fromStdString(M.Str("why"))));
    // The certificate this connection really presented. If something in between showed one of its
    // own, this differs from the host's fingerprint and the answers do not match.
    const QByteArray HostPrint = Fingerprint(FSocket.sslConfiguration().peerCertificate());
    if (M.Type == "challenge") {
        // A stored host nonce marks the challenge as answered, so this client gives its proof of
        // the code only once.
        if (!FHostNonce.isEmpty())
            return Close(QStringLiteral("a second challenge"));
        if (M.Int("v") != NetProtocolVersion)
            return Close(VersionClash(static_cast<int>(M.Int("v")), "host"));
        FHostNonce = QByteArray::fromStdString(M.Str("nonce"));
        Send(TNetMessage{"auth", {}}
                 .Set("v", NetProtocolVersion)
                 .SetBytes("nonce", FNonce.toStdString())
                 .SetBytes("mac", HandshakeMac(FCode, "copy", FHostNonce, FNonce, HostPrint).toStdString())
                 .SetText("name", FName.left(20).toStdString())
                 .Set("rejoin", FRejoin)
                 .Set("person", FCopy.PersonPlays ? 1 : 0)
                 .SetBytes("secret", FRejoin ? Secret.toStdString() : std::string()));
        return;
    }
    if (!Welcomed) {
        // The welcome counts only after a challenge, because its proof is made over the nonce that
        // came with it.
        if (M.Type != "welcome" || FHostNonce.isEmpty())
            return Close(QStringLiteral("a \"%1\" before the welcome").arg(QString::fromStdString(M.Type)));
        // The host proves it knows the code too, over this very certificate.
        if (!SameBytes(QByteArray::fromStdString(M.Str("mac")), HandshakeMac(FCode, "host", FHostNonce, FNonce, HostPrint)))
            return Close(QStringLiteral("the host does not answer to the code (someone may be in between)"));
        // Set only once the host's proof has held; until then nothing but a challenge, a welcome
        // or a refusal is accepted, and no game message reaches FCopy.
        Welcomed = true;
        // Kept for coming back: the auth message sends it along when a seat to rejoin is given.
        Secret = QByteArray::fromStdString(M.Str("secret"));
        FCopy.Me = static_cast<int>(M.Int("copy"));
        FHeard.start();
        FPinged.start();
        return;
    }
    // Just a note in the log; the message still goes on to FCopy.
    if (M.Type == "nack")
        Log(QStringLiteral("the host refused move %1: %2").arg(M.Int("n")).arg(QString::fromStdString(M.Str("why"))));
    FCopy.Receive(M);
    FCopy.Step();
    // rfind with position 0 tests how the text begins. A game that ended out of step closes with
    // that text as the problem; any other end closes normally, without one.
    if (FCopy.Over)
        Close(FCopy.OverWhy.rfind("out of step", 0) == 0 ? QString::fromStdString(FCopy.OverWhy) : QString());
}
