// A TCP proxy on 127.0.0.1 between joiners and a host, for the network's tests: it holds every
// piece of the stream back a while (in order, as a real link would), may lose some (a lost
// piece comes late, by TCP's retransmission time, doubling while the losses go on, and holds
// back all behind it), can stop forwarding while keeping every connection open (a dead link),
// and can cut every connection.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <random>
#include <utility>
#include <vector>

class TNetProxy : public QObject {
public:
    // Each piece is held MinDelay to MaxDelay milliseconds; a share Loss of them is lost once
    // or more.
    TNetProxy(quint16 Target, int MinDelay, int MaxDelay, double Loss = 0) : FTarget(Target), FDelay(MinDelay, MaxDelay), FLoss(Loss)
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
            while (!FStalled && !FQueue.empty() && FQueue.front().Due <= FClock.elapsed()) {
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
            if (In)
                In->abort();
            if (Out)
                Out->abort();
        }
        Pairs.clear();
        FQueue.clear();
    }
    // Forwards nothing more, either way, and keeps the connections open.
    void Stall() { FStalled = true; }
    int Lost = 0; // pieces lost so far (each came late)

private:
    struct TPiece {
        QPointer<QTcpSocket> To;
        QByteArray Bytes;
        qint64 Due;
    };
    void Hold(QTcpSocket* To, const QByteArray& Bytes)
    {
        qint64 Due = FClock.elapsed() + FDelay(FBits);
        // Lost: sent again after TCP's retransmission time, which doubles each time it is lost again.
        for (int Backoff = 200; FChance(FBits) < FLoss && Backoff <= 3200; Backoff *= 2) {
            Due += Backoff;
            ++Lost;
        }
        // In order: a piece never overtakes the one before it.
        FQueue.push_back({To, Bytes, std::max(Due, FQueue.empty() ? 0 : FQueue.back().Due)});
    }
    quint16 FTarget;
    QTcpServer FServer;
    QTimer FPump;
    QElapsedTimer FClock;
    std::deque<TPiece> FQueue;
    std::vector<std::pair<QPointer<QTcpSocket>, QPointer<QTcpSocket>>> Pairs;
    std::mt19937 FBits{3};
    std::uniform_int_distribution<int> FDelay;
    std::uniform_real_distribution<double> FChance{0, 1};
    double FLoss;
    bool FStalled = false;
};
