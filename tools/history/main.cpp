// zindaro-history: fills a game history with made-up games, to look at the Scores screen and
// to measure the program with a long history. The games follow the computer player's
// strategy on random dice (no physics, so thousands take a moment), with a mix of rule sets,
// players and a few games ended early. With --forever it writes until it is stopped (the
// store's kill test uses that); --copies makes a long history quickly, the games written
// copied over and over with later times; --wait does as the game does with a large history:
// its games are written once the check of every page beside them is done, and the tool ends
// once the store's work beside them (a rebuild of a damaged file) is over.
#include "history/GameStore.h"
#include "dice/Random.h"
#include "game/Computer.h"
#include "game/GameRecord.h"
#include "game/ScoreCard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <array>
#include <cstdio>
#include <iostream>

namespace {

const char* UsageText = "usage: zindaro-history [--games N] [--copies K] [--seed S] [--forever] [--wait] FILE\n"
                        "  FILE        the history to add to, made if missing (its folder must exist)\n"
                        "  --games N   games to add (default 100)\n"
                        "  --copies K  the games added, K times over with later times (default 1)\n"
                        "  --seed S    seed of the made-up dice (default 1)\n"
                        "  --forever   keep adding games until stopped\n"
                        "  --wait      write after the check of every page, end after the work beside it\n";

struct TSeat {
    const char* Name;
    TPlayerKind Kind;
};
const std::array<TSeat, 8> Regulars{{{"Anna", TPlayerKind::Person},
                                     {"Ben", TPlayerKind::Person},
                                     {"Chloé", TPlayerKind::Person},
                                     {"Dev", TPlayerKind::Person},
                                     {"Player 2", TPlayerKind::Computer},
                                     {"Player 3", TPlayerKind::Computer},
                                     {"Player 4", TPlayerKind::Computer},
                                     {"Player 5", TPlayerKind::Computer}}};

// One turn by the computer's strategy: throws, holds and re-throws until it records.
void PlayTurn(TRandom& Rng, bool Professional, int Player, TScoreCard& Card, std::array<bool, 6>& ThirdLeft,
              TGameRecord& R)
{
    std::array<int, 6> dice{};
    for (int i = 1; i <= DiceCount; ++i)
        dice[i] = 1 + Rng.Random(6);
    std::array<bool, 6> held{};
    bool rerolled = false, third = false;
    for (;;) {
        TDecisionInput In;
        In.Dice = dice;
        In.Cand = ScoreDice({dice[1], dice[2], dice[3], dice[4], dice[5]}, rerolled, third);
        for (int row = 1; row <= ScoringRows; ++row)
            In.Free[row] = Professional ? Card.Cell[row][1] == EmptyScore && Card.Cell[row][2] == EmptyScore
                                        : Card.Cell[row][Player] == EmptyScore;
        In.Professional = Professional;
        In.Rerolled = rerolled;
        In.ThirdThrowLeft = ThirdLeft[Player];
        const TChoice c = DecideMove(In);
        if (c.Action == TAction::Record || !In.CanRollAgain(true)) {
            int row = c.Action == TAction::Record ? c.Row : 0;
            for (int k = 1; k <= ScoringRows && (row == 0 || !In.Free[row]); ++k)
                row = k;
            Card.Cell[row][Player] = In.Cand[row];
            Card.Cell[Total][Player] += In.Cand[row];
            R.Scores.push_back({Player, row, In.Cand[row], third ? 3 : rerolled ? 2 : 1});
            return;
        }
        held = PlanHolds(c.Plan, In, held);
        for (int i = 1; i <= DiceCount; ++i)
            if (!held[i])
                dice[i] = 1 + Rng.Random(6);
        if (rerolled) {
            third = true;
            ThirdLeft[Player] = false;
        }
        rerolled = true;
    }
}

TGameRecord MakeGame(TRandom& Rng, int64_t Started)
{
    TGameRecord R;
    R.Professional = Rng.Random(4) == 0;
    const int players = R.Professional ? 2 : 1 + Rng.Random(5);
    R.Started = Started;
    // Seats: the regulars, each at most once.
    std::array<bool, Regulars.size()> used{};
    for (int p = 0; p < players; ++p) {
        int k = Rng.Random(static_cast<int>(Regulars.size()));
        while (used[k])
            k = (k + 1) % static_cast<int>(Regulars.size());
        used[k] = true;
        R.Players.push_back({Regulars[k].Name, Regulars[k].Kind});
    }
    TScoreCard card;
    std::array<bool, 6> thirdLeft;
    thirdLeft.fill(true);
    // One game in twenty is ended early, somewhere along the way.
    const int turns = R.Professional ? 12 : 12 * players;
    const int played = Rng.Random(20) == 0 ? Rng.Random(turns) : turns;
    for (int t = 0; t < played; ++t)
        PlayTurn(Rng, R.Professional, t % players + 1, card, thirdLeft, R);
    R.Finished = played == turns;
    int best = card.Cell[Total][1];
    for (int p = 1; p <= players; ++p)
        best = std::max(best, card.Cell[Total][p]);
    for (int p = 1; p <= players; ++p) {
        TRecordPlayer& P = R.Players[p - 1];
        P.Total = card.Cell[Total][p];
        P.Winner = R.Finished && P.Total == best;
        P.ThirdThrowUsed = !thirdLeft[p];
    }
    R.Ended = Started + 60 + 30 * played;
    return R;
}

// The last Games games, Copies - 1 more times, each copy later by as long as they took; the
// database's own triggers keep the Scores tables as the players go in.
bool CopyGames(const QString& File, long long Games, long long Copies)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "copies");
        db.setDatabaseName(File);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec("SELECT max(id) FROM games") && q.next();
        const qint64 last = q.value(0).toLongLong(), First = last - Games, count = Games;
        ok = ok && q.exec(QStringLiteral("SELECT max(ended) - min(started) FROM games WHERE id > %1").arg(First)) && q.next();
        const qint64 span = q.value(0).toLongLong() + 3600;
        for (long long copy = 1; ok && copy < Copies; ++copy) {
            const qint64 shift = copy * count;
            const auto range = QStringLiteral("> %1 AND %2 <= %3").arg(First);
            ok = q.exec("BEGIN")
              && q.exec(QStringLiteral("INSERT INTO games SELECT id + %1, started + %2, ended + %2, professional, finished, seed, moves, "
                                       "helped FROM games WHERE id %3").arg(shift).arg(copy * span).arg(range.arg("id").arg(last)))
              && q.exec(QStringLiteral("INSERT INTO players SELECT game_id + %1, seat, name, kind, total, winner, third_throw, zindaro "
                                       "FROM players WHERE game_id %2").arg(shift).arg(range.arg("game_id").arg(last)))
              && q.exec(QStringLiteral("INSERT INTO scores SELECT game_id + %1, turn, seat, row_no, score, throw_no FROM scores "
                                       "WHERE game_id %2").arg(shift).arg(range.arg("game_id").arg(last)))
              && q.exec("COMMIT");
        }
        q.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    QSqlDatabase::removeDatabase("copies");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    long long games = 100, seed = 1, copies = 1;
    bool endless = false, wait = false;
    QString file;
    auto refuse = [](const QString& Why) {
        std::cerr << "zindaro-history: " << Why.toStdString() << "\n" << UsageText;
        return 2;
    };
    for (int k = 1; k < args.size(); ++k) {
        const QString a = args[k];
        bool ok = true;
        if (a == "--help" || a == "-h") {
            std::cout << UsageText;
            return 0;
        }
        const bool number = a == "--games" || a == "--seed" || a == "--copies";
        if (number && k + 1 >= args.size())
            return refuse(a + " needs a number");
        if (number) {
            const QString v = args[++k];
            const long long n = v.toLongLong(&ok);
            if (!ok || n < (a == "--copies" ? 1 : 0))
                return refuse(QStringLiteral("%1 %2: not a whole number of at least %3").arg(a, v).arg(a == "--copies" ? 1 : 0));
            (a == "--games" ? games : a == "--seed" ? seed : copies) = n;
        } else if (a == "--forever") {
            endless = true;
        } else if (a == "--wait") {
            wait = true;
        } else if (a.startsWith("-")) {
            return refuse(QStringLiteral("unknown option %1").arg(a));
        } else if (!file.isEmpty()) {
            return refuse(QStringLiteral("one file only (%1 and %2)").arg(file, a));
        } else if (a.isEmpty()) {
            return refuse(QStringLiteral("an empty file name"));
        } else {
            file = a;
        }
    }
    if (file.isEmpty())
        return refuse(QStringLiteral("no file given"));
    // The file's folder must be there: a tool makes no folder it was not asked for.
    int status = 0;
    {
        TGameStore store(file, false);
        auto tell = [&] {
            for (const QString& p : store.TakeProblems())
                std::cerr << "zindaro-history: " << p.toStdString() << "\n";
        };
        // What the window would wait for at each tick: the longest is told at the end.
        qint64 longest = 0;
        QElapsedTimer call;
        auto settle = [&] {
            while (wait && (store.Working() || store.PageCheckRunning())) {
                call.start();
                store.Poll();
                longest = std::max(longest, call.nsecsElapsed());
                QThread::msleep(5);
            }
        };
        tell();
        settle();
        if (!store.Available() && !store.Working())
            return 1;
        TRandom rng = TRandom::FromSeed(static_cast<uint64_t>(seed));
        // Made-up games begin an hour apart, from the first of January 2026.
        const int64_t first = 1767225600; // 2026-01-01
        for (long long g = 0; endless || g < games; ++g) {
            const TGameRecord game = MakeGame(rng, first + g * 3600);
            call.start();
            const bool written = store.WriteGame(game);
            longest = std::max(longest, call.nsecsElapsed());
            if (!written) {
                tell();
                status = 1;
                break;
            }
        }
        settle();
        tell();
        if (wait)
            std::cerr << "zindaro-history: the longest write or look at the store's work took " << longest / 1000 << " us\n";
    }
    if (status == 0 && copies > 1 && !endless && !CopyGames(file, games, copies)) {
        std::cerr << "zindaro-history: the games could not be copied\n";
        return 1;
    }
    return status;
}
