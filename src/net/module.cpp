// zindaro-net.so: the network layer as the window opens it (NetModule.h). Everything but the
// entry point stays inside the module.
#include "net/NetLink.h"
#include "net/NetModule.h"

#include <QNetworkInterface>

#include <map>

namespace {

// The seats' secrets this process was handed, by the game's code: a window that lost its
// connection takes its seat back with it (and nobody else can).
std::map<QString, QByteArray>& SeatSecrets()
{
    static std::map<QString, QByteArray> Secrets;
    return Secrets;
}

class THostLink final : public TNetHostLink {
public:
    THostLink(TNetHost& Host, const QString& Code, std::function<void()> SeatsChanged) : FServer(Host, Code)
    {
        FNews = QObject::connect(&FServer, &TNetHostServer::SeatsChanged, [Tell = std::move(SeatsChanged)] { Tell(); });
    }
    // A server closing its connections as it goes tells no one any more.
    ~THostLink() override { QObject::disconnect(FNews); }
    bool Listen(bool Loopback, quint16 Port, QString* Why) override
    {
        return FServer.Listen(Loopback ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::Any),
                              Loopback ? 0 : Port, Why);
    }
    quint16 Port() const override { return FServer.Port(); }
    TNetTraffic Traffic() const override { return FServer.Traffic; }
    long long TurnedAway() const override { return FServer.TurnedAway; }

private:
    TNetHostServer FServer;
    QMetaObject::Connection FNews;
};

class TJoinLink final : public TNetJoinLink {
public:
    TJoinLink(TNetCopy& Copy, const QString& Code, const QString& Name, int RejoinSeat, std::function<void()> Finished)
        : FClient(Copy, Code, Name, RejoinSeat)
    {
        if (RejoinSeat)
            FClient.Secret = SeatSecrets()[Code];
        FNews = QObject::connect(&FClient, &TNetJoinClient::Finished, [this, Code, Tell = std::move(Finished)] {
            if (FClient.Welcomed)
                SeatSecrets()[Code] = FClient.Secret;
            Tell();
        });
    }
    // Its socket, closed as it goes, still reports the end: to no one any more.
    ~TJoinLink() override { QObject::disconnect(FNews); }
    bool Open(const QString& Address, QString* Why) override { return FClient.Open(Address, Why); }
    TNetTraffic Traffic() const override { return FClient.Traffic; }
    QString Problem() const override { return FClient.Problem; }
    bool Welcomed() const override { return FClient.Welcomed; }

private:
    TNetJoinClient FClient;
    QMetaObject::Connection FNews;
};

class TModule final : public TNetModule {
public:
    std::unique_ptr<TNetHostLink> Host(TNetHost& Host, const QString& Code,
                                       std::function<void()> SeatsChanged) const override
    {
        return std::make_unique<THostLink>(Host, Code, std::move(SeatsChanged));
    }
    std::unique_ptr<TNetJoinLink> Join(TNetCopy& Copy, const QString& Code, const QString& Name, int RejoinSeat,
                                       std::function<void()> Finished) const override
    {
        return std::make_unique<TJoinLink>(Copy, Code, Name, RejoinSeat, std::move(Finished));
    }
    QStringList Addresses(quint16 Port) const override
    {
        QStringList Out;
        for (const QHostAddress& A : QNetworkInterface::allAddresses()) {
            if (A.isLoopback() || A.isLinkLocal())
                continue;
            Out << (A.protocol() == QAbstractSocket::IPv6Protocol ? QStringLiteral("[%1]:%2")
                                                                  : QStringLiteral("%1:%2"))
                       .arg(A.toString())
                       .arg(Port);
        }
        if (Out.isEmpty())
            Out << QStringLiteral("127.0.0.1:%1").arg(Port);
        return Out;
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) const TNetModule* zindaro_net_module(int Version)
{
    static const TModule Module;
    return Version == NetModuleVersion ? &Module : nullptr;
}
