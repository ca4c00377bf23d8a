// The host's listening socket. QWebSocketServer's own secure listener (QSslServer) counts every
// connection still in its TLS handshake as pending and stops accepting once the pending count
// reaches its maximum; connections that die in the handshake do not always make it accept
// again, so a few dozen strangers that connect, send nothing and go leave the door shut for
// good. Here every connection is taken at once as it comes (nothing waits in a queue that can
// fill), as a TLS socket when the host has a certificate; TNetHostServer runs the handshake
// with its own deadline and limits and only then hands the socket to the WebSocket upgrade.
#pragma once

#include <QTcpServer>

class TNetDoor : public QTcpServer {
public:
    TNetDoor(bool Secure, QObject* Parent) : QTcpServer(Parent), FSecure(Secure) {}

protected:
    void incomingConnection(qintptr Descriptor) override;

private:
    bool FSecure;
};
