// The network as the window reaches it. The window's program does not link the network layer:
// Qt WebSockets and OpenSSL's libcrypto cost one and a half megabytes at every start, and most
// games never leave the machine. The layer lives in a module of its own, zindaro-net.so, which
// the window opens the first time a game across machines needs it (base/Module.h). The module
// hands out one TNetModule through its only exported function; the window holds the links it
// makes and hears from them through callbacks.
// The headless tools and the tests link the network layer (NetLink.h) directly.
#pragma once

#include "protocol/NetGame.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// How much went over the wire, in either direction.
struct TNetTraffic {
    long long MessagesOut = 0, BytesOut = 0, MessagesIn = 0, BytesIn = 0;
};

// A hosted game's server: joiners connect to it and play the seats it gives them.
class TNetHostLink {
public:
    virtual ~TNetHostLink() = default;
    // Listens on every address (IPv4 and IPv6) at Port, or on 127.0.0.1 at any free port when
    // Loopback; false with the reason.
    virtual bool Listen(bool Loopback, quint16 Port, QString* Why) = 0;
    virtual quint16 Port() const = 0;
    virtual TNetTraffic Traffic() const = 0;
    // Connections turned away at the door so far (a flood of them is worth telling the host).
    virtual long long TurnedAway() const = 0;
};

// A joiner's connection to its host.
class TNetJoinLink {
public:
    virtual ~TNetJoinLink() = default;
    // Connects to "HOST:PORT" (an IPv6 address in brackets); false when it cannot be read.
    virtual bool Open(const QString& Address, QString* Why) = 0;
    virtual TNetTraffic Traffic() const = 0;
    // Why the connection ended, when it ended badly; whether the host let this copy in.
    virtual QString Problem() const = 0;
    virtual bool Welcomed() const = 0;
};

class TNetModule {
public:
    // A server for Host's game under Code; SeatsChanged when someone joined or left.
    virtual std::unique_ptr<TNetHostLink> Host(TNetHost& Host, const QString& Code,
                                               std::function<void()> SeatsChanged) const = 0;
    // A joiner for Copy as Name (RejoinSeat: the seat it had, 0 for a new one, taken back with
    // the secret this process was handed for it under Code); Finished when the connection is
    // over (the game ended, was refused or lost).
    virtual std::unique_ptr<TNetJoinLink> Join(TNetCopy& Copy, const QString& Code, const QString& Name,
                                               int RejoinSeat, std::function<void()> Finished) const = 0;
    // This machine's addresses a joiner may type, with Port: none but loopback and link-local
    // ones gives 127.0.0.1.
    virtual QStringList Addresses(quint16 Port) const = 0;

protected:
    ~TNetModule() = default;
};

// The module's one exported function and what it is called: the module for a caller built
// with the same NetModuleVersion, else null (a module left from another build).
inline constexpr int NetModuleVersion = 2;
inline constexpr const char* NetModuleEntry = "zindaro_net_module";
