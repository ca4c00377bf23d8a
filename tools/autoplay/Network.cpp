/*
 * Plays one networked game from the command line, as the host or as a joining copy, or checks a
 * saved record of one. The host and join runs each build a game and its network side, then leave
 * the work to a Qt event loop in which timers and signals set the exit status and quit. After the
 * loop both print traffic to the error stream, save the record if a file was named, and end with
 * the totals. Status 0 means played to the end and 3 ended early in order; failures give 1, or 2
 * when a join cannot be opened.
 */
#include "Network.h"

#include "protocol/NetGame.h"
#include "protocol/NetRecord.h"
#include "net/NetLink.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <fstream>
#include <iostream>

namespace {

// QCoreApplication keeps a reference to the count and the argument array, so these must outlive
// it. The array ends in a null pointer, as main's does.
int Argc = 1;
char Arg0[] = "zindaro-autoplay";
char* Argv[] = {Arg0, nullptr};

void PrintTotals(const TGame& Game)
{
    std::cout << "totals:";
    for (int p = 1; p <= Game.PlayerCount(); ++p)
        std::cout << ' ' << Game.ScoreCard().Cell[Total][p];
    std::cout << std::endl;
}

void PrintTraffic(const char* Who, const TNetTraffic& T, int Throws)
{
    std::cerr << Who << ": " << T.MessagesOut << " messages (" << T.BytesOut << " bytes) sent, " << T.MessagesIn
              << " (" << T.BytesIn << " bytes) received, " << Throws << " throws\n";
}

// With no file name there is nothing to write, and that counts as success.
bool SaveRecord(const std::string& File, const TNetShared& S)
{
    if (File.empty())
        return true;
    std::ofstream Out(File, std::ios::binary | std::ios::trunc);
    Out << SharedRecordText(S);
    // Closed before the test: buffered bytes may reach the disk only here, and a failure then sets
    // the stream's fail state.
    Out.close();
    if (!Out)
        std::cerr << "zindaro-autoplay: cannot write " << File << "\n";
    return static_cast<bool>(Out);
}

// The seat's secret kept in File for a rejoin, readable by its owner alone.
bool KeepSecret(const std::string& File, const QByteArray& Secret)
{
    QFile Out(QString::fromStdString(File));
    // The permissions are narrowed while the file is still empty, before the secret is written.
    if (!Out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !Out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || Out.write(Secret.toHex() + '\n') < 0)
        return false;
    return Out.flush();
}

// Reads back the one hex line KeepSecret writes. A file that cannot be opened gives an empty
// secret.
QByteArray KeptSecret(const std::string& File)
{
    QFile In(QString::fromStdString(File));
    return In.open(QIODevice::ReadOnly) ? QByteArray::fromHex(In.readLine().trimmed()) : QByteArray();
}

// How the game ended: 0 played to the end, 3 ended early in order (the reason is told).
int Outcome(const TNetShared& S)
{
    if (S.Finished)
        return 0;
    std::cout << "ended early: " << S.OverWhy << std::endl;
    return 3;
}

} // namespace

int RunHost(const TNetOptions& O)
{
    QCoreApplication App(Argc, Argv);
    TRandom Rng;
    TGame Game(Rng);
    TNetHost Host(Game);
    std::vector<TNetSeat> Seats;
    // Expert is indexed from 1, like the players, while Seats fills from 0: computer 1 takes
    // Seats[0]. Remote seats follow with no name yet.
    for (int k = 1; k <= O.Players; ++k)
        Seats.push_back({"Computer " + std::to_string(k), 0, true, O.Expert[k], false});
    for (int k = 0; k < O.Remote; ++k)
        Seats.push_back({"", 0, true, false, true});
    Host.Prepare(O.Professional, Seats, O.Seed);
    TNetHostServer Server(Host, QString::fromStdString(O.Code));
    QString Why;
    const QHostAddress Address = O.Listen == "any" ? QHostAddress(QHostAddress::Any) : QHostAddress(QString::fromStdString(O.Listen));
    if (!Server.Listen(Address, static_cast<quint16>(O.HostPort), &Why)) {
        std::cerr << "zindaro-autoplay: cannot listen on port " << O.HostPort << ": " << Why.toStdString() << "\n";
        return 1;
    }
    std::cout << "listening: " << Server.Port() << (Server.Secure() ? " tls" : " plain") << std::endl;
    int Status = 1;
    // Seats can change again during or after the game, so it starts only when none is playing or
    // over.
    QObject::connect(&Server, &TNetHostServer::SeatsChanged, &App, [&] {
        if (!Game.Playing() && !Host.Over && Host.AllJoined())
            Host.Start();
    });
    // Seats already complete may bring no further signal, so the start is tried once here too.
    if (Host.AllJoined())
        Host.Start();
    QTimer Watch;
    QElapsedTimer Ended;
    QObject::connect(&Watch, &QTimer::timeout, &App, [&] {
        // LeaveAfter 0 means never leave. This comes before the test of Over, so a game ended by
        // leaving can be handled in the same tick.
        if (O.LeaveAfter && !Host.Over && static_cast<int>(Host.ThrowSeeds.size()) >= O.LeaveAfter)
            Host.Leave();
        if (!Host.Over)
            return;
        // The last messages go out before the copies are let go.
        if (!Ended.isValid())
            Ended.start();
        // Quits once no copies remain, or at the first tick more than 2000 ms after the end was
        // noticed, so a stuck copy cannot hold the host.
        if (Host.Copies().empty() || Ended.elapsed() > 2000) {
            Status = Outcome(Host);
            App.quit();
        }
    });
    Watch.start(20);
    QTimer::singleShot(O.TimeoutMs, &App, [&] {
        std::cerr << "zindaro-autoplay: the game did not end in " << O.TimeoutMs << " ms\n";
        Status = 1;
        App.quit();
    });
    App.exec();
    PrintTraffic("host", Server.Traffic, static_cast<int>(Host.ThrowSeeds.size()));
    if (Host.Mismatches)
        std::cerr << "host: " << Host.Mismatches << " mismatches of the dice at rest reported\n";
    // A failed save turns even a finished game's 0 into 1.
    if (!SaveRecord(O.SaveGame, Host))
        Status = 1;
    PrintTotals(Game);
    return Status;
}

int RunJoin(const TNetOptions& O)
{
    QCoreApplication App(Argc, Argv);
    TRandom Rng;
    TGame Game(Rng);
    TNetCopy Copy(Game);
    Copy.OwnExpert = O.OwnExpert;
    TNetJoinClient Client(Copy, QString::fromStdString(O.Code), QString::fromStdString(O.Name), O.Rejoin);
    // Set before Open, so that the secret is in place when the connection begins.
    if (O.Rejoin)
        Client.Secret = KeptSecret(O.SeatFile);
    QString Why;
    if (!Client.Open(QString::fromStdString(O.Join), &Why)) {
        std::cerr << "zindaro-autoplay: " << Why.toStdString() << "\n";
        return 2;
    }
    int Status = 1;
    // Once let in, the seat's secret is kept at once: a copy killed in the game can come back.
    QTimer Keep;
    QObject::connect(&Keep, &QTimer::timeout, &App, [&] {
        if (!Client.Welcomed)
            return;
        // Stopped before writing, so the file is tried once; a failure is reported and the game
        // goes on.
        Keep.stop();
        if (!O.SeatFile.empty() && !KeepSecret(O.SeatFile, Client.Secret))
            std::cerr << "zindaro-autoplay: cannot write " << O.SeatFile << "\n";
    });
    Keep.start(20);
    QObject::connect(&Client, &TNetJoinClient::Finished, &App, [&] {
        // A connection that closes before the game is over is a failure even when the client names
        // no problem.
        if (!Copy.Over || !Client.Problem.isEmpty()) {
            std::cerr << "zindaro-autoplay: " << (Client.Problem.isEmpty() ? QStringLiteral("the connection ended") : Client.Problem).toStdString() << "\n";
            Status = 1;
        } else {
            Status = Outcome(Copy);
        }
        App.quit();
    });
    QTimer::singleShot(O.TimeoutMs, &App, [&] {
        std::cerr << "zindaro-autoplay: the game did not end in " << O.TimeoutMs << " ms\n";
        App.quit();
    });
    App.exec();
    // A copy never let in has no game to report, so no record or totals follow.
    if (!Client.Welcomed)
        return 1;
    PrintTraffic("copy", Client.Traffic, static_cast<int>(Copy.ThrowSeeds.size()));
    if (Copy.Mismatches)
        std::cerr << "copy: " << Copy.Mismatches << " mismatches of the dice at rest\n";
    if (!SaveRecord(O.SaveGame, Copy))
        Status = 1;
    PrintTotals(Game);
    return Status;
}

int CheckRecord(const std::string& File)
{
    std::ifstream In(File, std::ios::binary);
    const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    TRandom Rng;
    TGame Game(Rng);
    int Unchecked = 0;
    std::string Why;
    // Reading through stream buffer iterators leaves the stream's state alone, so In still tells
    // whether the file opened. If it did not, the check is skipped and Why stays unused.
    if (!In || !CheckSharedRecord(Text, Game, &Unchecked, &Why)) {
        std::cerr << "zindaro-autoplay: " << File << ": " << (In ? Why : std::string("cannot be read")) << "\n";
        return 1;
    }
    std::cout << "checked: " << Game.MoveLog().size() << " moves; every throw's seed from its values";
    if (Unchecked)
        std::cout << " but " << Unchecked << " taken over from the host on a rejoin";
    std::cout << "\n";
    PrintTotals(Game);
    return 0;
}
