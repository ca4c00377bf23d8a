// The window's part in a game across machines, on 127.0.0.1 (the tests' loopback setting):
// Host Game shows a code and who has joined, and the person at the window plays their seat on
// the game screen through the action table while a joiner's computer plays its own, to the
// same totals on both copies; Join Game refuses a wrong code with the reason, then plays the
// joiner's seat by its person; a joiner gone makes the host wait for them, and the seat goes
// to the computer at the host's word. One game's moves and totals are the same whichever driver
// makes them: the window's own, the replay's, the shared game's.
#include "game/Replay.h"
#include "history/GameHistory.h"
#include "netplay/NetPlay.h"
#include "screens/NetScreens.h"
#include "netplay/NetSession.h"
#include "net/NetLink.h"
#include "support/history_form.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>

namespace {

class NetScreens : public HistoryForm {
public:
    // The person at the window plays whenever the screen lets them: throws, and records in the
    // first free row; frames go by on the test clock. Until Done or the deadline.
    bool PlayUntil(const std::function<bool()>& Done, int Ms = 180000)
    {
        QDeadlineTimer deadline(Ms);
        while (!Done()) {
            if (deadline.hasExpired())
                return false;
            Tick += 40;
            F->FrameTick();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (F->Screen() != GameScreen)
                continue;
            if (ActionEnabled(*F, {TPlayerAction::Throw}))
                F->Act({TPlayerAction::Throw});
            else
                for (int row = 1; row <= ScoringRows; ++row)
                    if (ActionEnabled(*F, {TPlayerAction::Record, row})) {
                        F->Act({TPlayerAction::Record, row});
                        break;
                    }
        }
        return true;
    }
    // A headless joiner whose computer plays its seat.
    struct TJoiner {
        TRandom Rng;
        TGame Game{Rng};
        TNetCopy Copy{Game};
        std::unique_ptr<TNetJoinClient> Client;
        QTimer Steps;
        TJoiner(const QString& Code, quint16 Port)
        {
            Client = std::make_unique<TNetJoinClient>(Copy, Code, QStringLiteral("Ann"), 0);
            EXPECT_TRUE(Client->Open(QStringLiteral("127.0.0.1:%1").arg(Port), nullptr));
            QObject::connect(&Steps, &QTimer::timeout, [this] { Copy.Step(); });
            Steps.start(5);
        }
    };
    // Start, once every seat has its player, and the game screen shows.
    bool StartOnceJoined()
    {
        if (!QTest::qWaitFor([&] { return F->Menu.Items[HostStartItem].Hot; }, 60000))
            return false;
        F->FrameTick();
        ClickItem(HostStartItem);
        return QTest::qWaitFor([&] { return F->Screen() == GameScreen; }, 60000);
    }
    TNetSession& Hosted()
    {
        ClickItem(HostGameItem);
        EXPECT_EQ(F->Screen(), HostScreen);
        return F->NetSession();
    }
};

// A game played at the window (its person through the action table, a computer taking its own
// steps) is watched again through the replay's driver, and a game across machines is played
// through the shared game's driver: each ends with the moves and totals of the game it comes
// from, and the window plays through its own driver again once the shared game is left.
TEST_F(NetScreens, OneGamesMovesAndTotalsAreTheSameThroughEveryDriver)
{
    Open();
    F->FrameTick();
    TGameSetup Setup;
    Setup.PlayerCount = 2;
    Setup.Names[1] = "Bo";
    Setup.Names[2] = "Robo";
    Setup.Computer[2] = true;
    F->Game.StartGame(Setup);
    F->ShowScreen(GameScreen);
    ASSERT_NE(dynamic_cast<TLocalDriver*>(&F->Driver()), nullptr);
    ASSERT_TRUE(PlayUntil([&] { return F->Game.ResultsShown(); }));
    const std::vector<TGameRecord> Kept = F->History()->Store().ReadGames();
    ASSERT_EQ(Kept.size(), 1u);
    EXPECT_EQ(Kept[0].Moves, F->Game.MoveLog());

    TReplay Replay;
    std::string Why;
    ASSERT_TRUE(Replay.Load(Kept[0], &Why)) << Why;
    Replay.Speed = TReplay::Instant;
    TMoveDriver& Watched = Replay;
    EXPECT_FALSE(Watched.Play({TMoveKind::Throw})) << "a replay takes no one's move";
    uint32_t Now = 1;
    for (size_t k = 0; k < 10 * Kept[0].Moves.size() && !Replay.AtEnd(); ++k)
        Watched.Tick(Now += 10);
    Watched.Tick(Now += 10);
    EXPECT_EQ(Replay.Game().MoveLog(), F->Game.MoveLog());
    EXPECT_EQ(Replay.Game().Recorded(), F->Game.Recorded());
    for (int k : {1, 2})
        EXPECT_EQ(Replay.Game().ScoreCard().Cell[Total][k], F->Game.ScoreCard().Cell[Total][k]) << k;

    ASSERT_TRUE(F->Act({TPlayerAction::LeaveResults}));
    TNetSession& Session = Hosted();
    TJoiner Ann(Session.Code(), Session.Port());
    ASSERT_TRUE(StartOnceJoined());
    EXPECT_NE(dynamic_cast<TSharedDriver*>(&F->Driver()), nullptr);
    ASSERT_TRUE(PlayUntil([&] { return Ann.Copy.Over && F->Game.ResultsShown(); }));
    EXPECT_EQ(Session.Game().MoveLog(), F->Game.MoveLog());
    EXPECT_EQ(Ann.Game.MoveLog(), F->Game.MoveLog());
    // The shared game's record, played alone from its seeds, is the game the window showed.
    const TNetShared& Net = *Session.Shared();
    TRandom AloneRng;
    TGame Alone(AloneRng);
    ASSERT_TRUE(ReplayShared(Alone, Net.Setup(), Net.StartSeed, Session.Game().MoveLog(), Net.ThrowSeeds, &Why)) << Why;
    EXPECT_EQ(Alone.MoveLog(), F->Game.MoveLog());
    for (int k : {1, 2}) {
        EXPECT_EQ(Ann.Game.ScoreCard().Cell[Total][k], F->Game.ScoreCard().Cell[Total][k]) << k;
        EXPECT_EQ(Alone.ScoreCard().Cell[Total][k], F->Game.ScoreCard().Cell[Total][k]) << k;
    }
    ASSERT_TRUE(F->Act({TPlayerAction::LeaveResults}));
    EXPECT_NE(dynamic_cast<TLocalDriver*>(&F->Driver()), nullptr);
}

TEST_F(NetScreens, AHostPlaysItsSeatOnTheGameScreenWithAJoinerToTheSameTotals)
{
    Open();
    TNetSession& Session = Hosted();
    ASSERT_TRUE(Session.Hosting());
    EXPECT_EQ(CleanJoinCode(Session.Code().toStdString()), Session.Code().toStdString());
    EXPECT_FALSE(F->Menu.Items[HostStartItem].Hot);
    EXPECT_EQ(Session.SeatLines().value(1), QStringLiteral("Seat 2  open: waiting for a player"));
    TJoiner Ann(Session.Code(), Session.Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->Menu.Items[HostStartItem].Hot; }, 60000));
    EXPECT_EQ(Session.SeatLines().value(1), QStringLiteral("Seat 2  Ann (joined)"));
    F->FrameTick();
    ClickItem(HostStartItem);
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->Screen() == GameScreen; }, 60000));
    EXPECT_TRUE(NetGameShown(*F));
    // Undo is never offered in a shared game; on Ann's turn the window's actions are off and
    // the status line says whose turn it is.
    bool SawAnnsTurn = false;
    ASSERT_TRUE(PlayUntil([&] {
        if (F->Game.Playing() && F->Game.CurrentPlayer() == 2 && F->Screen() == GameScreen && !Session.Shared()->Over) {
            SawAnnsTurn = true;
            EXPECT_FALSE(ActionEnabled(*F, {TPlayerAction::Throw}));
            std::string Line;
            EXPECT_TRUE(NetStatusLine(*F, &Line));
            EXPECT_NE(Line.find("Ann"), std::string::npos) << Line;
        }
        EXPECT_FALSE(ActionEnabled(*F, {TPlayerAction::Undo}));
        return Ann.Copy.Over && F->Game.ResultsShown();
    }));
    EXPECT_TRUE(SawAnnsTurn);
    EXPECT_TRUE(Ann.Copy.Finished) << Ann.Copy.OverWhy;
    EXPECT_EQ(F->Screen(), ResultsScreen);
    for (int k : {1, 2}) {
        EXPECT_EQ(Ann.Game.ScoreCard().Cell[Total][k], F->Game.ScoreCard().Cell[Total][k]) << k;
        EXPECT_EQ(Session.Game().ScoreCard().Cell[Total][k], F->Game.ScoreCard().Cell[Total][k]) << k;
    }
    EXPECT_EQ(Session.Game().MoveLog(), F->Game.MoveLog());
    EXPECT_EQ(Session.Status(), QStringLiteral("The game is over: played to the end"));
    // The window keeps the game in its history, with the joiner's name, not to be watched again.
    const std::vector<TGameRecord> Kept = F->History()->Store().ReadGames();
    ASSERT_EQ(Kept.size(), 1u);
    EXPECT_TRUE(Kept.back().Finished);
    ASSERT_EQ(Kept.back().Players.size(), 2u);
    EXPECT_EQ(Kept.back().Players[1].Name, "Ann");
    EXPECT_EQ(Kept.back().Players[0].Kind, TPlayerKind::Person);
    EXPECT_EQ(Kept.back().Players[1].Kind, TPlayerKind::Computer) << "Ann's copy plays her seat by its computer";
    EXPECT_FALSE(ActionEnabled(*F, {TPlayerAction::WatchAgain}));
    // Back to the menu, the game hosted is let go.
    ASSERT_TRUE(F->Act({TPlayerAction::LeaveResults}));
    EXPECT_EQ(F->Screen(), MainMenu);
    EXPECT_FALSE(Session.Hosting());
}

// The host breaks the game off (to the menu): the joiner hears the game is over, both keep it as
// ended early, and the host's window keeps it for Continue Game, where the seat of the player
// elsewhere is the computer's and plays by itself to the end.
TEST_F(NetScreens, AHostThatLeavesKeepsTheGameForContinueGame)
{
    Open();
    TNetSession& Session = Hosted();
    TJoiner Ann(Session.Code(), Session.Port());
    ASSERT_TRUE(StartOnceJoined());
    ASSERT_TRUE(PlayUntil([&] { return F->Game.Recorded().size() >= 4; }, 180000));
    const auto Sheet = F->Game.ScoreCard();
    ASSERT_TRUE(F->Act({TPlayerAction::Pause}));
    ASSERT_EQ(F->Screen(), PausePanel);
    ASSERT_TRUE(F->Act({TPlayerAction::PanelChoose, 2}));
    EXPECT_EQ(F->Screen(), MainMenu);
    EXPECT_FALSE(Session.Hosting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ann.Copy.Over; }, 60000));
    EXPECT_TRUE(Ann.Copy.EndedByHost) << Ann.Copy.OverWhy;
    std::vector<TGameRecord> Kept = F->History()->Store().ReadGames();
    ASSERT_EQ(Kept.size(), 1u);
    EXPECT_FALSE(Kept.back().Finished);
    EXPECT_EQ(Kept.back().Players[1].Name, "Ann");

    ASSERT_TRUE(F->CanContinue());
    ClickItem(ContinueGameItem);
    ASSERT_EQ(F->Screen(), GameScreen);
    for (int Row = 0; Row < 14; ++Row)
        for (int k : {1, 2})
            EXPECT_EQ(F->Game.ScoreCard().Cell[Row][k], Sheet.Cell[Row][k]) << Row << " " << k;
    EXPECT_FALSE(F->Game.IsComputer()[1]);
    EXPECT_TRUE(F->Game.ComputerPlays(2)) << "Ann's seat is the computer's here";
    ASSERT_TRUE(PlayUntil([&] { return F->Game.ResultsShown(); }, 180000));
    EXPECT_TRUE(F->Game.SheetFull());
    Kept = F->History()->Store().ReadGames();
    ASSERT_EQ(Kept.size(), 2u);
    EXPECT_TRUE(Kept.back().Finished);
}

TEST_F(NetScreens, AHostKilledMidGameIsContinuedFromItsJournalAsItStood)
{
    Open();
    TNetSession& Session = Hosted();
    TJoiner Ann(Session.Code(), Session.Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->Menu.Items[HostStartItem].Hot; }, 60000));
    F->FrameTick();
    ClickItem(HostStartItem);
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->Screen() == GameScreen; }, 60000));
    ASSERT_TRUE(PlayUntil([&] { return F->Game.Recorded().size() >= 3; }, 180000));
    const auto Sheet = F->Game.ScoreCard();
    const auto Recorded = F->Game.Recorded();
    // Killed: the window goes without closing, nothing is put away.
    F.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ann.Copy.Over; }, 60000));

    Open();
    EXPECT_TRUE(F->History()->Store().ReadGames().empty()) << "the game killed is not written as ended";
    ASSERT_TRUE(F->CanContinue());
    ClickItem(ContinueGameItem);
    ASSERT_EQ(F->Screen(), GameScreen);
    EXPECT_EQ(F->Game.Recorded(), Recorded);
    for (int Row = 0; Row < 14; ++Row)
        for (int k : {1, 2})
            EXPECT_EQ(F->Game.ScoreCard().Cell[Row][k], Sheet.Cell[Row][k]) << Row << " " << k;
    EXPECT_TRUE(F->Game.ComputerPlays(2)) << "Ann's seat is the computer's here";
    ASSERT_TRUE(PlayUntil([&] { return F->Game.ResultsShown(); }, 180000))
        << "player " << F->Game.CurrentPlayer() << " step " << F->Game.ComputerStep().Pending << " kind " << F->Game.ComputerStep().Kind
        << " awaiting " << F->Game.AwaitingThrow() << " rest " << F->Game.DiceAtRest() << " evaluated " << F->Game.Evaluated()
        << " moving " << F->Game.DiceSet().AnyMoving() << " screen " << F->Screen() << " asked " << F->Game.EndGameAsked();
    const std::vector<TGameRecord> Kept = F->History()->Store().ReadGames();
    ASSERT_EQ(Kept.size(), 1u);
    EXPECT_TRUE(Kept.back().Finished);
}

TEST_F(NetScreens, AJoinerIsToldAWrongCodeAndAnAbsentHostThenPlaysItsSeatByItsPerson)
{
    TRandom Rng;
    TGame Game(Rng);
    TNetHost Host(Game);
    Host.Prepare(false, {{"Host", 0, true, false, false}, {"", 0, true, false, true}}, 5);
    TNetHostServer Server(Host, QStringLiteral("KM3RT7WX"));
    ASSERT_TRUE(Server.Listen(QHostAddress::LocalHost, 0, nullptr));
    Open();
    ClickItem(JoinGameItem);
    ASSERT_EQ(F->Screen(), JoinScreen);
    QLineEdit *Address = nullptr, *Code = nullptr;
    for (QLineEdit* B : F->findChildren<QLineEdit*>())
        if (B->isVisible() && B->text().startsWith(QStringLiteral("127.0.0.1:")))
            Address = B;
        else if (B->isVisible() && B->placeholderText() == QStringLiteral("ABCD-EFGH"))
            Code = B;
    ASSERT_TRUE(Address && Code);
    // A wrong code is told on the waiting screen, and nobody gets in.
    Address->setText(QStringLiteral("127.0.0.1:%1").arg(Server.Port()));
    Code->setText(QStringLiteral("acde-fghj"));
    ClickItem(JoinConnectItem);
    ASSERT_EQ(F->Screen(), WaitScreen);
    TNetSession& Session = F->NetSession();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Session.Status() == QStringLiteral("Refused: the code is wrong"); }, 60000))
        << Session.Status().toStdString();
    EXPECT_FALSE(Host.AllJoined());
    // A host that is not there is told as such.
    ClickItem(BackItem);
    ClickItem(JoinGameItem);
    Address->setText(QStringLiteral("127.0.0.1:1"));
    ClickItem(JoinConnectItem);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Session.Status().startsWith(QStringLiteral("The host cannot be reached (")); }, 60000))
        << Session.Status().toStdString();
    Address->setText(QStringLiteral("127.0.0.1:%1").arg(Server.Port()));
    ClickItem(BackItem);
    ClickItem(JoinGameItem);
    Code->setText(QStringLiteral("km3r-t7wx"));
    ClickItem(JoinConnectItem);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.AllJoined(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Session.Status() == QStringLiteral("Joined: waiting for the host to start"); }, 60000))
        << Session.Status().toStdString();
    EXPECT_EQ(Session.SeatLines().value(1), QStringLiteral("Seat 2  Player (here)"));
    EXPECT_FALSE(Host.Seats[2].Computer) << "the joining window told the host a person plays it";
    Host.Start();
    ASSERT_TRUE(PlayUntil([&] { return Host.Over && F->Game.ResultsShown(); }, 180000))
        << Session.Shared()->OverWhy << " screen " << F->Screen() << " moves " << F->Game.MoveLog().size() << "/" << Game.MoveLog().size();
    EXPECT_TRUE(Host.Finished) << Host.OverWhy;
    for (int k : {1, 2})
        EXPECT_EQ(F->Game.ScoreCard().Cell[Total][k], Game.ScoreCard().Cell[Total][k]) << k;
    EXPECT_EQ(F->Game.MoveLog(), Game.MoveLog());
    // The joiner's seat was the window's person's: a record a turn, each in the first free row.
    std::vector<int> Rows;
    for (const TScoreEntry& e : F->Game.Recorded())
        if (e.Player == 2)
            Rows.push_back(e.Row);
    ASSERT_EQ(Rows.size(), size_t(ScoringRows));
    for (int k = 0; k < ScoringRows; ++k)
        EXPECT_EQ(Rows[k], k + 1);
    // The window's history knows who played: the host's computer and the window's person.
    EXPECT_FALSE(F->Game.PersonElsewhere()[1]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !F->History()->Store().ReadGames().empty(); }, 60000));
    const std::vector<TGameRecord> Kept = F->History()->Store().ReadGames();
    ASSERT_EQ(Kept.back().Players.size(), 2u);
    EXPECT_EQ(Kept.back().Players[0].Kind, TPlayerKind::Computer);
    EXPECT_EQ(Kept.back().Players[1].Kind, TPlayerKind::Person);
}

// A host of the test's own, whose computer plays seat 1, and the window joined to seat 2.
class NetJoined : public NetScreens {
public:
    TRandom Rng;
    TGame Game{Rng};
    TNetHost Host{Game};
    std::unique_ptr<TNetHostServer> Server;
    void JoinAndStart()
    {
        Host.WaitForLost = true;
        Host.Prepare(false, {{"Robo", 0, true, false, false}, {"", 0, true, false, true}}, 9);
        Server = std::make_unique<TNetHostServer>(Host, QStringLiteral("KM3RT7WX"));
        ASSERT_TRUE(Server->Listen(QHostAddress::LocalHost, 0, nullptr));
        Open();
        QString Why;
        ASSERT_TRUE(F->NetSession().Join(QStringLiteral("127.0.0.1:%1").arg(Server->Port()), QStringLiteral("KM3RT7WX"),
                                        QStringLiteral("Zoe"), &Why))
            << Why.toStdString();
        F->ShowScreen(WaitScreen);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Host.AllJoined(); }, 60000));
        Host.Start();
        ASSERT_TRUE(PlayUntil([&] { return F->Game.Playing() && F->Game.Recorded().size() >= 4; }));
    }
    // The window plays on to the end of the host's game, with the host's moves and totals.
    void PlaysToTheHostsEnd()
    {
        TNetSession& Session = F->NetSession();
        ASSERT_TRUE(PlayUntil([&] { return Host.Over && F->Game.ResultsShown(); }, 180000))
            << Session.Status().toStdString() << " screen " << F->Screen() << " moves " << F->Game.MoveLog().size()
            << "/" << Game.MoveLog().size();
        EXPECT_TRUE(Host.Finished) << Host.OverWhy;
        EXPECT_EQ(F->Game.MoveLog(), Game.MoveLog());
        for (int k : {1, 2})
            EXPECT_EQ(F->Game.ScoreCard().Cell[Total][k], Game.ScoreCard().Cell[Total][k]) << k;
    }
};

TEST_F(NetJoined, AJoinerCutOffJoinsAgainAndPlaysTheGameAsItStands)
{
    JoinAndStart();
    TNetSession& Session = F->NetSession();
    Host.Drop(1, "the test cuts the line");
    ASSERT_TRUE(PlayUntil([&] { return F->Screen() == WaitScreen && F->Menu.Items[JoinAgainItem].Hot; }, 180000))
        << Session.Status().toStdString();
    EXPECT_EQ(Host.WaitingSeat, 2);
    EXPECT_TRUE(F->Game.Playing()); // the game shown waits for the rejoin
    ClickItem(JoinAgainItem);
    PlaysToTheHostsEnd();
}

// The joiner leaves the game under way for the menu: its window goes on (the connection it drops
// still reports its end), the host waits for the seat, and the window keeps the game as ended
// early.
TEST_F(NetJoined, AJoinerThatLeavesForTheMenuLeavesTheHostWaiting)
{
    JoinAndStart();
    ASSERT_TRUE(F->Act({TPlayerAction::Pause}));
    ASSERT_TRUE(F->Act({TPlayerAction::PanelChoose, 2}));
    EXPECT_EQ(F->Screen(), MainMenu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.WaitingSeat == 2; }, 60000));
    const std::vector<TGameRecord> Kept = F->History()->Store().ReadGames();
    ASSERT_EQ(Kept.size(), 1u);
    EXPECT_FALSE(Kept.back().Finished);
    EXPECT_FALSE(F->CanContinue()) << "only the host keeps a game across machines for later";
}

// A window whose copy went away altogether (the program closed or killed) no longer knows its
// seat: joined afresh with the same code and name, it gets its seat and the game as it stands.
TEST_F(NetJoined, AJoinerStartedAfreshCannotTakeTheSeatByItsName)
{
    // Started afresh, the window no longer holds the seat's secret: the name alone, which
    // anyone with the code could type, does not give the seat back.
    JoinAndStart();
    TNetSession& Session = F->NetSession();
    Session.Stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Host.WaitingSeat == 2; }, 60000));
    QString Why;
    ASSERT_TRUE(Session.Join(QStringLiteral("127.0.0.1:%1").arg(Server->Port()), QStringLiteral("KM3RT7WX"),
                             QStringLiteral("Zoe"), &Why))
        << Why.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return Session.Status() == QStringLiteral("Refused: the game has started without a seat for you");
    }, 60000)) << Session.Status().toStdString();
    EXPECT_EQ(Host.WaitingSeat, 2);
    EXPECT_EQ(Host.Seats[2].Copy, 0);
}

TEST_F(NetJoined, WhenTheHostLeavesTheJoinerSaysSoAndKeepsTheGameAsEndedEarly)
{
    JoinAndStart();
    TNetSession& Session = F->NetSession();
    // The host goes while the window's dice are still in flight: the waiting screen that says
    // so stands over a game that has not shown its last moves yet.
    ASSERT_TRUE(PlayUntil([&] { return F->Game.DiceSet().AnyMoving(); }));
    Host.Leave();
    Server.reset();
    ASSERT_TRUE(PlayUntil([&] { return F->Screen() == WaitScreen && F->Game.ResultsShown(); }, 180000))
        << Session.Status().toStdString();
    EXPECT_EQ(Session.Status(), QStringLiteral("The game is over: the host left"));
    EXPECT_FALSE(F->Menu.Items[JoinAgainItem].Hot);
    const std::vector<TGameRecord> Kept = F->History()->Store().ReadGames();
    ASSERT_EQ(Kept.size(), 1u);
    EXPECT_FALSE(Kept.back().Finished);
    ClickItem(BackItem);
    EXPECT_EQ(F->Screen(), MainMenu);
}

// The host's two answers to a player gone: the seat to the computer (the game is played to its
// end), or the game ended for everyone (its results, ended early).
class NetWait : public NetScreens, public testing::WithParamInterface<TMenuItem> {};

TEST_P(NetWait, AJoinerGoneMakesTheHostWaitForItsAnswer)
{
    Open();
    TNetSession& Session = Hosted();
    auto Ann = std::make_unique<TJoiner>(Session.Code(), Session.Port());
    ASSERT_TRUE(QTest::qWaitFor([&] { return F->Menu.Items[HostStartItem].Hot; }, 60000));
    F->FrameTick();
    ClickItem(HostStartItem);
    ASSERT_TRUE(PlayUntil([&] { return F->Game.Playing() && F->Game.Recorded().size() >= 3; }));
    Ann.reset(); // Ann's machine is gone
    ASSERT_TRUE(PlayUntil([&] { return F->Screen() == HostScreen; }, 180000));
    EXPECT_EQ(Session.Status(), QStringLiteral("Waiting for Ann"));
    ASSERT_TRUE(F->Menu.Items[HostGiveItem].Hot);
    EXPECT_TRUE(F->Menu.Items[HostEndItem].Hot);
    EXPECT_FALSE(F->Menu.Items[HostRulesItem].Hot); // the game's rules stand
    // Nothing moves while the game waits.
    const size_t Moves = Session.Game().MoveLog().size();
    for (int k = 0; k < 20; ++k) { // frames and the host's ticks go by
        Tick += 100;
        F->FrameTick();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(Session.Game().MoveLog().size(), Moves);
    ClickItem(GetParam());
    ASSERT_TRUE(PlayUntil([&] { return F->Game.ResultsShown() && F->Screen() == ResultsScreen; }));
    EXPECT_EQ(F->Game.SheetFull(), GetParam() == HostGiveItem);
    EXPECT_EQ(Session.Game().ScoreCard().Cell[Total][2], F->Game.ScoreCard().Cell[Total][2]);
    const std::vector<TGameRecord> Kept = F->History()->Store().ReadGames();
    ASSERT_EQ(Kept.size(), 1u);
    EXPECT_EQ(Kept.back().Finished, GetParam() == HostGiveItem);
}

INSTANTIATE_TEST_SUITE_P(Answers, NetWait, testing::Values(HostGiveItem, HostEndItem),
                         [](const testing::TestParamInfo<TMenuItem>& Info) {
                             return std::string(Info.param == HostGiveItem ? "SeatToTheComputer" : "GameEnded");
                         });

} // namespace

// A copy of the game whose network module is missing or is no library: Host Game and Join Game
// say so and offer nothing that would need it, and the rest of the game goes on.
class NetWithoutModule : public NetScreens, public testing::WithParamInterface<const char*> {
public:
    QByteArray Before = qgetenv("ZINDARO_NET_MODULE");
    ~NetWithoutModule() override { qputenv("ZINDARO_NET_MODULE", Before); }
};

TEST_P(NetWithoutModule, HostAndJoinSaySoAndTheGameGoesOn)
{
    const QString Module = Dir.filePath(QString::fromLatin1(GetParam()));
    if (QString::fromLatin1(GetParam()) == QStringLiteral("not-a-library.so")) {
        QFile Plain(Module);
        ASSERT_TRUE(Plain.open(QIODevice::WriteOnly));
        Plain.write("not a library\n");
    }
    qputenv("ZINDARO_NET_MODULE", Module.toLocal8Bit());
    Open();
    ClickItem(HostGameItem);
    ASSERT_EQ(F->Screen(), HostScreen);
    EXPECT_EQ(static_cast<THostScreen&>(F->ScreenObject(HostScreen)).Problem().toStdString(),
              "the network part of the game is missing or damaged");
    EXPECT_FALSE(F->NetSession().Hosting());
    F->FrameTick();
    for (TMenuItem Item : {HostRulesItem, HostSeatsItem, HostComputersItem, HostStartItem})
        EXPECT_FALSE(F->Menu.Items[Item].Hot) << Item;
    ClickItem(BackItem);
    ClickItem(JoinGameItem);
    ASSERT_EQ(F->Screen(), JoinScreen);
    EXPECT_EQ(static_cast<TJoinScreen&>(F->ScreenObject(JoinScreen)).Problem().toStdString(),
              "Cannot join: the network part of the game is missing or damaged");
    F->FrameTick();
    EXPECT_FALSE(F->Menu.Items[JoinConnectItem].Hot);
    ClickItem(JoinConnectItem);
    EXPECT_EQ(F->Screen(), JoinScreen);
    EXPECT_FALSE(F->NetSession().Joining());
    ClickItem(BackItem);
    StartSolo(QStringLiteral("Ann"));
}

INSTANTIATE_TEST_SUITE_P(Module, NetWithoutModule, testing::Values("missing/zindaro-net.so", "not-a-library.so"));
