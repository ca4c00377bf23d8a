// The command line: which arguments are accepted, what each gives back, and what the program
// prints and returns for --help, --version and arguments it cannot use.
#include "screens/AnalysisReport.h"
#include "shell/CommandLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// The program's table plus an option with a value, as options that write a file have.
std::vector<TCommandLineOption> OptionsWithValue()
{
    // begin() and end() come from two separate calls, so this copy needs CommandLineOptions() to
    // hand out the same table each time, not a fresh one.
    std::vector<TCommandLineOption> options(CommandLineOptions().begin(), CommandLineOptions().end());
    options.push_back({"--out", "FILE", "write to FILE", nullptr});
    return options;
}

struct TParseCase {
    QStringList Args;
    QString Error;                  // empty: accepted
    // Keyed by option name, so the order of the arguments is lost: --version --help gives the same
    // map as --help --version. An option without a value maps to an empty string.
    QMap<QString, QString> Given;   // when accepted
};

TEST(CommandLine, ParsesTheTableOfArguments)
{
    // A name is cut at the equals sign before it is reported, so --bogus=1 complains about
    // '--bogus'. A lone - or -- counts as a stray argument, while -h counts as an unknown option.
    // A repeated option keeps its last value, and an empty value after the equals sign is refused
    // like a missing one.
    const TParseCase cases[] = {
        {{}, {}, {}},
        {{"--help"}, {}, {{"--help", ""}}},
        {{"--version", "--help"}, {}, {{"--help", ""}, {"--version", ""}}},
        {{"--out", "a.csv"}, {}, {{"--out", "a.csv"}}},
        {{"--out=a b.csv"}, {}, {{"--out", "a b.csv"}}},
        {{"--out", "--help"}, {}, {{"--out", "--help"}}}, // a value may look like an option
        {{"--out=a", "--out=b"}, {}, {{"--out", "b"}}},
        {{"--bogus"}, "unknown option '--bogus'", {}},
        {{"--bogus=1"}, "unknown option '--bogus'", {}},
        {{"--help", "-h"}, "unknown option '-h'", {}},
        {{"-"}, "unexpected argument '-'", {}},
        {{"--"}, "unexpected argument '--'", {}},
        {{"game.txt"}, "unexpected argument 'game.txt'", {}},
        {{"--help=yes"}, "option '--help' takes no value", {}},
        {{"--out"}, "option '--out' needs a value (--out FILE)", {}},
        {{"--out="}, "option '--out' needs a value (--out FILE)", {}},
    };
    const std::vector<TCommandLineOption> options = OptionsWithValue();
    for (const TParseCase& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        const TCommandLine line = ParseCommandLine(c.Args, options);
        EXPECT_EQ(line.Error, c.Error);
        // After an error only the message is compared; what Given then holds is left open.
        if (c.Error.isEmpty()) {
            EXPECT_EQ(line.Given, c.Given);
        }
    }
}

TEST(CommandLine, HelpListsEveryOptionWithItsValueAligned)
{
    const std::vector<TCommandLineOption> options = OptionsWithValue();
    const QStringList lines = CommandLineHelp(options).split('\n');
    EXPECT_TRUE(lines.value(0).startsWith("Usage: zindaro"));
    qsizetype helpColumn = -1;
    for (const TCommandLineOption& o : options) {
        const QString head = "  " + o.Name + (o.Argument.isEmpty() ? "" : " " + o.Argument);
        // The blank after the head keeps an option from matching a longer one that begins alike,
        // and demands a gap before the help text.
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(head + " "); });
        // Must stop the test here, as the line is dereferenced next.
        ASSERT_NE(line, lines.end()) << o.Name.toStdString();
        EXPECT_TRUE(line->endsWith(o.Help));
        // The column is worked out from the end of the line: if 30 characters end in the 13 of
        // "write to FILE", the help starts at column 17.
        const qsizetype column = line->size() - o.Help.size();
        // The first option has nothing to compare with, hence the -1. Each later one is compared
        // with the one before, which makes all columns equal.
        if (helpColumn >= 0) {
            EXPECT_EQ(column, helpColumn) << o.Name.toStdString();
        }
        helpColumn = column;
    }
}

// What the program prints on each stream and the status it ends with.
struct TRun {
    std::optional<int> Status;
    QString Out, Err;
};

QString ReadBack(std::FILE* File)
{
    // The stream stands at its end after the writing, and C requires a repositioning between
    // writing and reading the same stream.
    std::rewind(File);
    QByteArray bytes;
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, File)) > 0;)
        bytes.append(buffer, qsizetype(n));
    // Decoded only once all bytes are together, so a multibyte character split between two
    // 512-byte reads stays whole.
    return QString::fromLocal8Bit(bytes);
}

TRun RunProgram(const QStringList& Args)
{
    // Separate streams show which one a text went to. Closing a tmpfile also deletes it, so a run
    // leaves nothing behind.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), std::fclose), err(std::tmpfile(), std::fclose);
    TRun run;
    run.Status = RunCommandLine(Args, out.get(), err.get());
    run.Out = ReadBack(out.get());
    run.Err = ReadBack(err.get());
    return run;
}

TEST(CommandLine, WhatTheProgramPrintsAndReturns)
{
    const TRun none = RunProgram({});
    EXPECT_FALSE(none.Status.has_value()) << "no options: the game starts";
    EXPECT_EQ(none.Out + none.Err, "");

    const TRun help = RunProgram({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out, CommandLineHelp(CommandLineOptions()));
    EXPECT_EQ(help.Err, "");

    // The version comes from the build's project version.
    const TRun version = RunProgram({"--version"});
    EXPECT_EQ(version.Status, 0);
    // ZINDARO_VERSION has to be a string literal, because it is joined to its neighbours at
    // compile time. Printing adds the newline that VersionText() lacks.
    EXPECT_EQ(version.Out, QStringLiteral("Zindaro " ZINDARO_VERSION "\n"));
    EXPECT_EQ(VersionText(), QStringLiteral("Zindaro " ZINDARO_VERSION));

    // --help comes first in the table, so it wins wherever it stands.
    EXPECT_EQ(RunProgram({"--version", "--help"}).Out, help.Out);

    // Arguments that cannot be used: a short message on the error stream and status 2, even
    // next to --help.
    for (const QStringList& args : {QStringList{"--bogus"}, QStringList{"--help", "extra"}}) {
        const TRun bad = RunProgram(args);
        EXPECT_EQ(bad.Status, 2);
        EXPECT_EQ(bad.Out, "");
        EXPECT_TRUE(bad.Err.startsWith("zindaro: ")) << bad.Err.toStdString();
        EXPECT_TRUE(bad.Err.endsWith("Try 'zindaro --help' for more information.\n")) << bad.Err.toStdString();
        // Together with the fixed start and end this leaves room for exactly one line of message
        // before the hint.
        EXPECT_EQ(bad.Err.count('\n'), 2);
    }
}

// --analyse --json: one object on one line that a JSON reader takes back whole, names with
// quotes and control characters included, figures to four decimals.
TEST(CommandLine, TheAnalysisInJsonReadsBack)
{
    TGameReview review;
    review.Professional = true;
    TPlayerReview ann;
    // The blank after \x01 matters: a hex digit there would be taken into the escape.
    ann.Name = "Ann \"the\" \\ \x01 ⚀";
    ann.Total = 212;
    ann.PointsLost = 3.141592;
    ann.Luck = -0.5;
    ann.Decisions = 3;
    ann.Accurate = 2;
    review.Players = {ann, TPlayerReview{"Bob"}};
    TReviewedDecision d;
    // Players count from 1, so this decision belongs to Ann, the first entry of the array, and
    // Bob's list stays empty.
    d.Player = 1;
    d.Turn = 2;
    d.Throw = 3;
    d.Dice = {1, 2, 3, 5, 5};
    d.Best.Record = false;
    // The flags go by position with Dice: the last two are set, which holds 5 and 5 and gives
    // "keep 5 5" below.
    d.Best.Hold = {false, false, false, true, true};
    d.Chosen.Record = true;
    d.Chosen.Row = 1;
    d.Loss = 1.23456;
    review.Decisions = {d};
    const std::string text = AnalysisJson(review);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // With the last character already known to be a newline, a count of one rules out any break
    // inside the object.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text;
    const QJsonObject o = doc.object();
    EXPECT_TRUE(o["professional"].toBool());
    const QJsonArray players = o["players"].toArray();
    ASSERT_EQ(players.size(), 2);
    const QJsonObject first = players[0].toObject();
    EXPECT_EQ(first["name"].toString().toStdString(), ann.Name);
    EXPECT_EQ(first["total"].toInt(), 212);
    // Exact comparison works because the figure is written rounded, 3.141592 as 3.1416, and reads
    // back as the same double as the literal.
    EXPECT_EQ(first["points_lost"].toDouble(), 3.1416);
    // 2 accurate out of 3 decisions, rounded. The counts set on the player decide this, not the
    // list, which holds a single decision.
    EXPECT_EQ(first["accuracy"].toDouble(), 0.6667);
    EXPECT_EQ(first["luck"].toDouble(), -0.5);
    const QJsonArray decisions = first["decisions"].toArray();
    ASSERT_EQ(decisions.size(), 1);
    const QJsonObject one = decisions[0].toObject();
    EXPECT_EQ(one["player"].toInt(), 1);
    EXPECT_EQ(one["turn"].toInt(), 2);
    EXPECT_EQ(one["throw"].toInt(), 3);
    EXPECT_EQ(one["dice"].toArray(), (QJsonArray{1, 2, 3, 5, 5}));
    EXPECT_EQ(one["best"].toString(), "keep 5 5");
    // The wording is pinned by the literal for the best move; here it only has to agree with
    // ChoiceText for the same choice and dice.
    EXPECT_EQ(one["chosen"].toString().toStdString(), ChoiceText(d.Chosen, d.Dice));
    EXPECT_EQ(one["loss"].toDouble(), 1.2346);
    EXPECT_TRUE(players[1].toObject()["decisions"].toArray().isEmpty()) << "each player's own decisions";
}

} // namespace
