/*
 * Wraps an accepted descriptor in a TCP or TLS socket and queues it for nextPendingConnection. The
 * TLS handshake is not started here, and a descriptor that the socket would not take is closed by
 * hand.
 */
#include "net/NetDoor.h"

#include <QSslSocket>

#include <unistd.h>

void TNetDoor::incomingConnection(qintptr Descriptor)
{
    QTcpSocket* Socket = FSecure ? new QSslSocket(this) : new QTcpSocket(this);
    if (!Socket->setSocketDescriptor(Descriptor)) {
        delete Socket;
        ::close(static_cast<int>(Descriptor));
        return;
    }
    addPendingConnection(Socket);
}
