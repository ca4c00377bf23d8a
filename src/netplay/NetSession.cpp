/*
 * Holds the window's one shared game in either of two roles: as host, FHost with its FServer link,
 * or as joiner, FCopy with its FClient link. Both roles play on the same FGame, so Host and Join
 * call Stop before they set anything up, and Ready must have filled FNet before a link is made. A
 * host's moves go straight to FHost, while a joiner's are only sent and show in FGame once the
 * host's order comes back. News from the links, the timer and the window's own calls meets in
 * Poll, which emits Changed only when the signature differs.
 */
#include "netplay/NetSession.h"

#include "base/Module.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr TModuleName NetModule{"zindaro-net.so", "ZINDARO_NET_MODULE", NetModuleEntry, NetModuleVersion};

// Why a join ended, as the join screen says it: a wrong code, the two versions of a mismatch,
// or a host that cannot be reached.
QString RefusalWords(const QString& Problem, bool Welcomed)
{
    // After the welcome a problem concerns the game joined and no longer the join itself, so it
    // passes through unchanged.
    if (Problem.isEmpty() || Welcomed)
        return Problem;
    // The special cases stand before the general "refused: " prefix, which would otherwise show
    // the raw reason.
    if (Problem.contains(QLatin1String("wrong code")))
        return TNetSession::tr("Refused: the code is wrong");
    if (Problem.contains(QLatin1String("version")))
        return TNetSession::tr("Refused: %1").arg(Problem.section(QLatin1String("refused: "), -1));
    // The prefix is nine characters long: "refused: no seat left" becomes "Refused: no seat left".
    if (Problem.startsWith(QLatin1String("refused: ")))
        return TNetSession::tr("Refused: %1").arg(Problem.mid(9));
    // Only the text after the last ": " is kept, or the whole text when it has none.
    return TNetSession::tr("The host cannot be reached (%1)").arg(Problem.section(QLatin1String(": "), -1));
}

} // namespace

TNetSession::TNetSession(QObject* Parent) : QObject(Parent)
{
    connect(&FPoll, &QTimer::timeout, this, &TNetSession::Poll);
}

TNetSession::~TNetSession() { Stop(); }

bool TNetSession::Ready(QString* Why)
{
    QString Problem;
    if (!FNet && !(FNet = OpenModule<TNetModule>(NetModule, &Problem))) {
        std::fprintf(stderr, "zindaro: cannot open the network module: %s\n", qPrintable(Problem));
        if (Why)
            *Why = tr("the network part of the game is missing or damaged");
        return false;
    }
    return true;
}

void TNetSession::Poll()
{
    // News only when something a screen shows changed.
    const QString Now = Signature();
    if (Now == FLastSignature)
        return;
    // Stored before the signal, so a slot that leads back to Poll finds nothing new and does not
    // emit again.
    FLastSignature = Now;
    emit Changed();
}

QString TNetSession::Signature() const
{
    // The move count and the phase are in it because a move can leave the status line and the
    // scores as they were.
    return Status() + SeatLines().join(QLatin1Char('\n')) + QString::number(FGame.MoveLog().size()) +
           QString::number(static_cast<int>(FGame.Phase()));
}

void TNetSession::Stop()
{
    // Leave comes while the link still exists, since the host's goodbye has to travel over it.
    if (FHost && FServer)
        FHost->Leave();
    FPoll.stop();
    // Each link was made with a reference to its copy or host, so the link goes first.
    FClient.reset();
    FCopy.reset();
    FServer.reset();
    FHost.reset();
    FProblem.clear();
    FLost = false;
    Shown = false;
    ShownThrows = 0;
    CheckThrow = -1;
    RestShownAt = 0;
    TrafficTold = false;
    // Forgetting the seat makes the next Rejoin count as a first join; the network module stays
    // open.
    FSeat = 0;
}

bool TNetSession::Host(bool Professional, int Remote, int Computers, bool Expert, const QString& Name, quint16 Port,
                       QString* Why)
{
    Stop();
    if (!Ready(Why))
        return false;
    FHost = std::make_unique<TNetHost>(FGame);
    FHost->WaitForLost = true;
    std::vector<TNetSeat> Seats{{Name.toStdString(), 0, false, false, false}};
    // A professional game ignores Computers and Remote: it has the host's seat and one open seat.
    // Otherwise Computers 1 and Remote 2 give four seats, the open ones last.
    if (!Professional)
        for (int k = 1; k <= Computers; ++k)
            Seats.push_back({tr("Computer %1").arg(k).toStdString(), 0, true, Expert, false});
    // An open seat is a computer's until a copy joins it and says who plays it there: a
    // joining window's person, or a headless joiner's computer.
    for (int k = 0; k < (Professional ? 1 : Remote); ++k)
        Seats.push_back({"", 0, true, false, true});
    // The seats are set out before the link listens, so a joiner finds them ready.
    FHost->Prepare(Professional, Seats, QRandomGenerator::system()->generate64());
    FCode = QString::fromStdString(MakeJoinCode(QRandomGenerator::system()->generate64()));
    FServer = FNet->Host(*FHost, FCode, [this] { Poll(); });
    if (!FServer->Listen(qEnvironmentVariableIsSet("ZINDARO_TEST_LOOPBACK"), Port, Why)) {
        Stop();
        return false;
    }
    FPoll.start(20);
    return true;
}

bool TNetSession::Join(const QString& Address, const QString& Code, const QString& Name, QString* Why)
{
    // Stop also clears FSeat, which is how Rejoin knows that this is a first join.
    Stop();
    FCode = QString::fromStdString(CleanJoinCode(Code.toStdString()));
    FAddress = Address.trimmed();
    FName = Name;
    if (FCode.isEmpty()) {
        if (Why)
            *Why = tr("refused: the code is 8 letters and digits");
        return false;
    }
    return Rejoin(Why);
}

bool TNetSession::CanRejoin() const { return FCopy && FLost && FSeat != 0; }

bool TNetSession::Rejoin(QString* Why)
{
    // Read before the link opens, since the callback below may set FSeat.
    const bool Again = FSeat != 0;
    if (!Ready(Why))
        return false;
    // The old link refers to the old copy and must go before that copy is replaced.
    FClient.reset();
    FCopy = std::make_unique<TNetCopy>(FGame);
    FCopy->PersonPlays = true;
    FProblem.clear();
    FLost = false;
    // No refusal count is negative, so Act sees no move on its way. A move sent at 12 moves with 0
    // refusals and lost with the connection would otherwise block the seat when the game comes
    // back at 12 with a new count of 0.
    FSentRefusals = -1;
    // The callback reads FClient, so it may run only after this assignment is done.
    FClient = FNet->Join(*FCopy, FCode, FName, FSeat, [this] {
        FProblem = RefusalWords(FClient->Problem(), FClient->Welcomed());
        // Gone in a game under way, the seat is kept for a rejoin.
        FLost = FClient->Welcomed() && !FCopy->EndedByHost;
        // Me is 0 until the host has numbered this copy, and then Owns would match the host's
        // seats. If several seats are owned, the last one is kept.
        for (int k = 1; k <= FCopy->SeatCount && FLost; ++k)
            if (FCopy->Owns(k) && FCopy->Me != 0)
                FSeat = k;
        Poll();
    });
    // A failed first join is cleared away whole. A failed rejoin keeps the copy and the seat and
    // sets FLost, so CanRejoin stays true for another try.
    if (!FClient->Open(FAddress, Why)) {
        if (!Again)
            Stop();
        else
            FLost = true;
        return false;
    }
    FPoll.start(20);
    return true;
}

QStringList TNetSession::Addresses() const { return FNet ? FNet->Addresses(Port()) : QStringList(); }

const TNetShared* TNetSession::Shared() const
{
    if (FHost)
        return FHost.get();
    return FCopy.get();
}

bool TNetSession::PersonHere(int Seat) const
{
    // Between games the current seat may be outside 1..SeatCount; the range is tested before Seats
    // is read.
    const TNetShared* S = Shared();
    if (!S || Seat < 1 || Seat > S->SeatCount || S->Seats[Seat].Copy != S->Me)
        return false;
    // The host's computers play on the host; a joiner's seat is its person's.
    return FCopy || !S->Seats[Seat].Computer;
}

QStringList TNetSession::SeatLines() const
{
    QStringList Lines;
    const TNetShared* S = Shared();
    if (!S)
        return Lines;
    for (int k = 1; k <= S->SeatCount; ++k) {
        const TNetSeat& Seat = S->Seats[k];
        QString Who = Seat.Open ? tr("open: waiting for a player") : QString::fromStdString(Seat.Name);
        // The order matters: on the host Me is 0, so a joiner's seat that fell back to copy 0
        // would read as "here" if the later test came first.
        if (Seat.Open)
            ;
        else if (FHost && Seat.Remote && Seat.Copy == 0)
            Who = tr("%1 (left)").arg(Who);
        else if (Seat.Copy == S->Me)
            Who = tr("%1 (here)").arg(Who);
        else if (Seat.Copy == 0)
            Who = tr("%1 (the host)").arg(Who);
        else
            Who = tr("%1 (joined)").arg(Who);
        if (FGame.Playing() || FGame.ResultsShown())
            Who += QStringLiteral(": %1").arg(FGame.ScoreCard().Cell[Total][k]);
        Lines << tr("Seat %1  %2").arg(k).arg(Who);
    }
    return Lines;
}

int TNetSession::WaitingSeat() const
{
    if (FHost)
        return FHost->WaitingSeat;
    return FCopy ? FCopy->WaitingSeat : 0;
}

QString TNetSession::Status() const
{
    const TNetShared* S = Shared();
    // The first case that holds wins: a lost connection or a problem outranks the end of the game,
    // which outranks a wait, which outranks play.
    if (FLost)
        return FProblem.isEmpty() ? tr("The connection to the host is lost") : FProblem;
    if (!FProblem.isEmpty())
        return FProblem;
    if (!S)
        return {};
    if (S->Over)
        return S->Finished ? tr("The game is over: played to the end")
                           : tr("The game is over: %1").arg(QString::fromStdString(S->OverWhy));
    if (const int Waiting = WaitingSeat())
        return tr("Waiting for %1").arg(QString::fromStdString(S->Seats[Waiting].Name));
    if (FGame.Playing())
        return tr("Playing: throw %1").arg(S->ThrowSeeds.size());
    if (FHost) {
        int Open = 0;
        for (int k = 1; k <= S->SeatCount; ++k)
            Open += S->Seats[k].Open;
        if (Open == 1)
            return tr("Waiting for one more player to join");
        return Open ? tr("Waiting for %1 more players to join").arg(Open) : tr("Everyone is here: start the game");
    }
    return FClient && FClient->Welcomed() ? tr("Joined: waiting for the host to start") : tr("Connecting...");
}

// A host whose game is over cannot start it again; a new game needs a new call of Host.
bool TNetSession::CanStart() const { return FHost && !FGame.Playing() && !FHost->Over && FHost->AllJoined(); }

void TNetSession::Start()
{
    if (CanStart())
        FHost->Start();
    Poll();
}

void TNetSession::GiveSeat()
{
    if (FHost)
        FHost->GiveToComputer(FHost->WaitingSeat);
    Poll();
}

void TNetSession::EndGame()
{
    if (FHost)
        FHost->EndGame();
    Poll();
}

bool TNetSession::Act(const TMove& Move, std::string* Why)
{
    const int Seat = FGame.CurrentPlayer();
    // This also rules out having neither host nor copy, so FCopy is set wherever FHost is not
    // below.
    if (!PersonHere(Seat) || !FGame.Playing()) {
        if (Why)
            *Why = "not a seat of this window";
        return false;
    }
    if (FHost)
        return FHost->Act(Seat, Move, Why);
    // A sent move is pending until the log grows or the host refuses it. Sent at 12 moves and 0
    // refusals, it holds back the next one until there are 13 moves or 1 refusal.
    if (FSentRefusals == FCopy->Refusals && FSentAt == FGame.MoveLog().size()) {
        if (Why)
            *Why = "the move before is still on its way";
        return false;
    }
    if (FLost || !FCopy->Act(Move)) {
        if (Why)
            *Why = "not connected to the host";
        return false;
    }
    // FCopy->Act leaves the log alone, so this is still the count the move was sent at.
    FSentAt = FGame.MoveLog().size();
    FSentRefusals = FCopy->Refusals;
    return true;
}

TNetTraffic TNetSession::Traffic() const
{
    if (FServer)
        return FServer->Traffic();
    return FClient ? FClient->Traffic() : TNetTraffic{};
}
