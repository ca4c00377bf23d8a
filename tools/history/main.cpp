// zindaro-history: fills a game history with made-up games, to look at the Scores screen and
// to measure the program with a long history. The games follow the computer player's
// strategy on random dice (no physics, so thousands take a moment), with a mix of rule sets,
// players and a few games ended early. With --forever it writes until it is stopped (the
// store's kill test uses that).
#include "history/GameStore.h"
#include "dice/Random.h"
#include "game/Computer.h"
#include "game/GameRecord.h"
#include "game/ScoreCard.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstdio>
#include <iostream>

namespace {

const char* UsageText = "usage: zindaro-history [--games N] [--seed S] [--forever] FILE\n"
                        "  FILE        the history to add to, made if missing (its folder must exist)\n"
                        "  --games N   games to add (default 100)\n"
                        "  --seed S    seed of the made-up dice (default 1)\n"
                        "  --forever   keep adding games until stopped\n";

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    long long games = 100, seed = 1;
    bool endless = false;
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
        if ((a == "--games" || a == "--seed") && k + 1 >= args.size())
            return refuse(a + " needs a number");
        if (a == "--games" || a == "--seed") {
            const QString v = args[++k];
            const long long n = v.toLongLong(&ok);
            if (!ok || n < 0)
                return refuse(QStringLiteral("%1 %2: not a whole number of at least 0").arg(a, v));
            (a == "--games" ? games : seed) = n;
        } else if (a == "--forever") {
            endless = true;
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
    TGameStore store(file, false);
    for (const QString& p : store.TakeProblems())
        std::cerr << "zindaro-history: " << p.toStdString() << "\n";
    if (!store.Available())
        return 1;
    TRandom rng = TRandom::FromSeed(static_cast<uint64_t>(seed));
    // Made-up games begin an hour apart, from the first of January 2026.
    const int64_t first = 1767225600; // 2026-01-01
    for (long long g = 0; endless || g < games; ++g)
        if (!store.WriteGame(MakeGame(rng, first + g * 3600))) {
            for (const QString& p : store.TakeProblems())
                std::cerr << "zindaro-history: " << p.toStdString() << "\n";
            return 1;
        }
    return 0;
}
