// A game across machines as the window holds it: hosting one (the address, the code, who has
// joined) or joining one (connected, waiting for the host, playing), over the network layer.
// Its game is the shared one as the host orders it, each throw settled at once; the window's
// game screen shows it move by move (NetPlay.h). The network layer is the module of NetModule.h,
// opened the first time a session hosts or joins.
#pragma once

#include "protocol/NetGame.h"
#include "net/NetModule.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class TNetSession : public QObject {
    Q_OBJECT
public:
    explicit TNetSession(QObject* Parent = nullptr);
    ~TNetSession() override;
    // Opens the network module unless it is open; false with the reason, in the player's words,
    // when it cannot be found or loaded (the details go to stderr).
    bool Ready(QString* Why);
    // Hosts a game: the host's seat (Name, played by the person at this window), Computers
    // seats of its computer (experts when Expert) and Remote seats for joiners; a fresh code.
    // It listens on every address (IPv4 and IPv6) at Port, or under the tests
    // (ZINDARO_TEST_LOOPBACK set) on 127.0.0.1 at any free port.
    bool Host(bool Professional, int Remote, int Computers, bool Expert, const QString& Name, quint16 Port,
              QString* Why);
    // Joins the game at Address ("HOST:PORT") with Code as Name; the seats of this copy are
    // played by the person at the window.
    bool Join(const QString& Address, const QString& Code, const QString& Name, QString* Why);
    // The connection to the host was lost in a game under way: joins again with the same
    // address, code and seat, and gets the game as it stands.
    bool Rejoin(QString* Why);
    bool CanRejoin() const;
    // Leaves whatever it hosts or joined (the copies are told).
    void Stop();
    bool Hosting() const { return FHost != nullptr; }
    bool Joining() const { return FCopy != nullptr; }
    // A joiner whose connection to the host is gone.
    bool Lost() const { return FLost; }
    QString Code() const { return FCode; }
    quint16 Port() const { return FServer ? FServer->Port() : 0; }
    // This machine's addresses a joiner may type, with the port.
    QStringList Addresses() const;
    // One line per seat: its number, its player and where they play.
    QStringList SeatLines() const;
    // Where things stand, in a line: waiting for players, for the host, for NAME, playing, over.
    QString Status() const;
    bool CanStart() const;
    void Start();
    // The seat the game waits for (0: none), and the host's two answers to the wait.
    int WaitingSeat() const;
    void GiveSeat();
    void EndGame();
    // The shared game as the host orders it, and what every copy keeps of it.
    TGame& Game() { return FGame; }
    const TNetShared* Shared() const;
    // Whether the person at this window plays Seat.
    bool PersonHere(int Seat) const;
    // A move of the person at this window for the seat whose turn it is: the host checks it
    // by its game and orders it; a joiner sends it to the host. False with the reason when
    // this copy may not make it.
    bool Act(const TMove& Move, std::string* Why);
    // The messages and bytes this copy sent and received.
    TNetTraffic Traffic() const;
    // The window's game screen shows this game (NetPlay.cpp keeps it): its throws shown so
    // far, and the throw whose dice are to be checked against the host's once they rest (-1:
    // none).
    bool Shown = false;
    size_t ShownThrows = 0;
    long CheckThrow = -1;
    // When the last throw shown came to rest (the game clock's ms; 0: none waits).
    uint32_t RestShownAt = 0;
    bool FollowQueued = false; // a look at the game shown is due when that moment is over
    bool TrafficTold = false;  // the tests' channel has the game's messages and bytes
signals:
    void Changed();

private:
    void Poll();
    QString Signature() const;
    TRandom FRng;
    TGame FGame{FRng};
    std::unique_ptr<TNetHost> FHost;
    const TNetModule* FNet = nullptr;
    std::unique_ptr<TNetHostLink> FServer;
    std::unique_ptr<TNetCopy> FCopy;
    std::unique_ptr<TNetJoinLink> FClient;
    QString FCode, FProblem, FAddress, FName;
    int FSeat = 0; // the joiner's seat, for a rejoin
    // A joiner's move sent and not yet ordered or refused by the host: one at a time.
    size_t FSentAt = 0;
    int FSentRefusals = -1;
    bool FLost = false;
    QString FLastSignature;
    QTimer FPoll; // the screen's news
};
