// The network under a shared game: Qt WebSockets over TLS with the host's own certificate.
// The join code never crosses the wire: the host's challenge and the joiner's answer are
// HMAC-SHA256 under the code over both nonces and the certificate's fingerprint, so only a
// copy that knows the code gets in, and a man in the middle (who cannot offer the host's
// certificate) is caught by both ends. Every message is limited in size, decoded, checked
// against the protocol's table and counted against a rate; anything wrong closes that one
// connection with a line on stderr and leaves the game alone.
#pragma once

#include "protocol/NetGame.h"
#include "net/HostCertificate.h"
#include "net/NetModule.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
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

class TNetHostServer : public QObject {
    Q_OBJECT
public:
    TNetHostServer(TNetHost& Host, const QString& Code, QObject* Parent = nullptr);
    ~TNetHostServer() override;
    // Listens on Address:Port (0: any free port); false with the reason.
    bool Listen(const QHostAddress& Address, quint16 Port, QString* Why);
    quint16 Port() const { return FServer ? FServer->serverPort() : 0; }
    bool Secure() const { return FSecure; }
    TNetTraffic Traffic;
    // How long a connection may take over its handshake, in milliseconds.
    int HandshakeTimeout = 5000;
signals:
    // Someone joined or left.
    void SeatsChanged();

private:
    struct TConnection {
        QPointer<QWebSocket> Socket;
        int Copy = 0; // 0: still in the handshake
        QByteArray Nonce;
        QElapsedTimer Since, Window;
        int InWindow = 0;
    };
    void Accept();
    void Received(TConnection* C, const QByteArray& Bytes);
    void Handshake(TConnection* C, const TNetMessage& M);
    void Close(TConnection* C, const QString& Why);
    void SendTo(TConnection* C, const TNetMessage& M);
    void Gone(TConnection* C);
    TConnection* Find(int Copy);
    int FreeCopy() const;
    TNetHost& FHost;
    QString FCode;
    QWebSocketServer* FServer = nullptr;
    bool FSecure = false;
    QByteArray FFingerprint;
    std::vector<std::unique_ptr<TConnection>> FConnections;
    QTimer FTicker;
    QElapsedTimer FClock;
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
signals:
    // The connection is over (the game ended, was refused or lost).
    void Finished();

private:
    void Received(const QByteArray& Bytes);
    void Close(const QString& Why);
    void Send(const TNetMessage& M);
    TNetCopy& FCopy;
    QString FCode, FName;
    int FRejoin = 0;
    QWebSocket FSocket;
    QByteArray FHostNonce, FNonce;
    bool FClosed = false;
};
