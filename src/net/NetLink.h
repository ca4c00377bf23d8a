// The network under a shared game: Qt WebSockets over TLS with the host's own certificate.
// The join code never crosses the wire: the host's challenge and the joiner's answer are
// HMAC-SHA256 under the code over both nonces and the certificate's fingerprint, so only a
// copy that knows the code gets in, and a man in the middle (who cannot offer the host's
// certificate) is caught by both ends. Every message is limited in size, decoded, checked
// against the protocol's table and counted against a rate (pings with it); anything wrong
// closes that one connection with the reason told to it and a line on stderr, and leaves the
// game alone. The door: every connection has a short deadline to finish TLS, the WebSocket
// upgrade and the handshake, and one address holds only a few unfinished connections at once.
// Both ends ping each other: a link that stays silent past its deadline (stretched by the
// measured round trip) is taken for dead.
#pragma once

#include "protocol/NetGame.h"
#include "net/HostCertificate.h"
#include "net/NetDoor.h"
#include "net/NetModule.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

#include <memory>
#include <vector>

// The answers of the handshake: HMAC-SHA256 under the code over the side, the nonces and the
// certificate's fingerprint.
QByteArray HandshakeMac(const QString& Code, const char* Side, const QByteArray& HostNonce, const QByteArray& CopyNonce,
                        const QByteArray& Fingerprint);
// TLS 1.2 or later with authenticated encryption only (AES-GCM, ChaCha20-Poly1305; no CBC).
QSslConfiguration NetTlsConfiguration();

// The door's limits and the heartbeat, in milliseconds.
inline constexpr int NetUnfinishedPerAddress = 4; // connections of one address not yet through the handshake
inline constexpr int NetUnfinishedAll = 256;      // of everyone: bounds what strangers can make the host keep
inline constexpr int NetPingEvery = 2000;
// A busy copy (a slow machine, a debug build) may not answer for some seconds: a link is ended
// only after a silence no copy that still runs leaves.
inline constexpr int NetSilenceLimit = 20000;     // silence that ends a link, plus four round trips...
inline constexpr int NetSilenceMost = 30000;      // ...but never more than this

class TNetHostServer : public QObject {
    Q_OBJECT
public:
    TNetHostServer(TNetHost& Host, const QString& Code, QObject* Parent = nullptr);
    ~TNetHostServer() override;
    // Listens on Address:Port (0: any free port); false with the reason.
    bool Listen(const QHostAddress& Address, quint16 Port, QString* Why);
    quint16 Port() const { return FDoor ? FDoor->serverPort() : 0; }
    bool Secure() const { return FSecure; }
    TNetTraffic Traffic;
    // Connections turned away at the door so far: over an address's limit, past the deadline,
    // a failed TLS handshake or upgrade, a wrong code. The host's screen can tell of a flood.
    long long TurnedAway = 0;
    // How long a connection may take from its first byte to its handshake's end, in milliseconds.
    int HandshakeTimeout = 5000;
signals:
    // Someone joined or left.
    void SeatsChanged();
    // A connection was turned away at the door (TurnedAway went up).
    void DoorRefused();

private:
    struct TConnection {
        QPointer<QTcpSocket> Tcp;     // from the door on, until the connection ends
        QPointer<QWebSocket> Socket;  // once the upgrade is done
        QHostAddress Address;
        quint16 PeerPort = 0;
        bool Upgrading = false;
        int Copy = 0; // 0: still in the handshake
        QByteArray Nonce;
        QElapsedTimer Since, Window, Heard, Pinged;
        int InWindow = 0;
        // Bytes this host wrote on the connection beyond its own frames are its answers to
        // the other end's pings: counted against the rate as well.
        qint64 Framed = 0, Written = 0, PongBytesAtWindow = -1;
        int RoundTrip = 0;
        bool Finished() const { return !Tcp && !Socket; }
    };
    void Arrive();
    void Upgraded();
    void Received(TConnection* C, const QByteArray& Bytes);
    void Handshake(TConnection* C, const TNetMessage& M);
    void Close(TConnection* C, const QString& Why);
    // Tells the copy why it is turned away, then closes.
    void Refuse(TConnection* C, const QString& Why);
    void SendTo(TConnection* C, const TNetMessage& M);
    void Gone(TConnection* C);
    void Tick();
    void TurnAway(const QString& Why, const QHostAddress& From);
    TConnection* Find(int Copy);
    int FreeCopy() const;
    int Unfinished(const QHostAddress& From) const;
    TNetHost& FHost;
    QString FCode;
    TNetDoor* FDoor = nullptr;
    QWebSocketServer* FUpgrade = nullptr;
    bool FSecure = false;
    QSslConfiguration FTls;
    QByteArray FFingerprint;
    std::vector<std::unique_ptr<TConnection>> FConnections;
    QTimer FTicker;
    QElapsedTimer FClock, FToldTurnedAway, FLastTick;
};

class TNetJoinClient : public QObject {
    Q_OBJECT
public:
    TNetJoinClient(TNetCopy& Copy, const QString& Code, const QString& Name, int RejoinSeat, QObject* Parent = nullptr);
    // Connects to "HOST:PORT" (an IPv6 address in brackets); false when it cannot be read.
    bool Open(const QString& Address, QString* Why);
    TNetTraffic Traffic;
    QString Problem; // why the connection ended, when it ended badly
    bool Welcomed = false;
    // The seat's secret: the one handed out at the welcome, and the one to show for a rejoin.
    QByteArray Secret;
    // How long the host may take to let this copy in, in milliseconds.
    int JoinTimeout = 10000;
signals:
    // The connection is over (the game ended, was refused or lost).
    void Finished();

private:
    void Received(const QByteArray& Bytes);
    void Close(const QString& Why);
    void Send(const TNetMessage& M);
    void Tick();
    TNetCopy& FCopy;
    QString FCode, FName;
    int FRejoin = 0;
    QWebSocket FSocket;
    QByteArray FHostNonce, FNonce;
    bool FClosed = false;
    QAbstractSocket::SocketError FError = QAbstractSocket::UnknownSocketError;
    QTimer FTicker;
    QElapsedTimer FSince, FHeard, FPinged, FLastTick;
    int FRoundTrip = 0;
};
