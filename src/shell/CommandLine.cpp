/*
 * Turns the arguments into either an exit status or the go-ahead to start the game. One static
 * table of options drives it all: the parser is filled from it, the help is laid out from it, and
 * the entries' own actions do the work. RunCommandLine parses first, stops on an error text, hands
 * the parsed line to the caller and then looks for an action to run. Actions that need Qt's
 * application object make a short-lived one themselves, so none has to exist beforehand.
 */
#include "shell/CommandLine.h"

#include "screens/AnalysisReport.h"
#include "base/DataFolder.h"
#include "history/GameStore.h"
#include "base/Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <vector>

#ifndef ZINDARO_VERSION
// A build that sets this must give a quoted string: VersionText joins it to the name as adjacent
// literals.
#define ZINDARO_VERSION "0"
#endif

namespace {

void Print(std::FILE* To, const QString& Text)
{
    std::fputs(Text.toLocal8Bit().constData(), To);
    std::fflush(To);
}

// Runs Say with an application object and the translation of the desktop's language
// installed: the help speaks the player's language, still with no display.
int InLanguage(const std::function<int()>& Say)
{
    // QCoreApplication keeps references to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "zindaro";
    char* argv[] = {name, nullptr};
    std::optional<QCoreApplication> app;
    // Qt allows one application object at a time, so one that already exists is used as it is.
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    // Declared after the application object, so it is destroyed before it, and it stays alive
    // while Say runs.
    TTranslations translations;
    translations.Use(LanguageFromEnvironment(ProcessEnvironment),
                     TranslationsFolder(FindDataFolder(DefaultDataFolderCandidates()).Path));
    return Say();
}

// The history of the player's data folder as CSV, one line per player per game.
int ExportHistory(const QString& File, std::FILE* Err)
{
    // The SQL driver is a plugin: it is found through an application object.
    int argc = 1;
    char name[] = "zindaro";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // Must come before DefaultPath, since the per-user data folder is found by these names.
    NameTheApplication();
    TGameStore store(TGameStore::DefaultPath());
    // Problems met while opening the store are reported but do not stop the export; only a failing
    // ExportCsv gives status 1.
    for (const QString& problem : store.TakeProblems())
        Print(Err, QStringLiteral("zindaro: %1\n").arg(problem));
    QString error;
    if (!store.ExportCsv(File, &error)) {
        Print(Err, QStringLiteral("zindaro: cannot export the history: %1\n").arg(error));
        return 1;
    }
    return 0;
}

const std::vector<TCommandLineOption>& Options()
{
    // Static, so the span handed out by CommandLineOptions stays valid until the program ends.
    // QT_TRANSLATE_NOOP only marks the help texts for translation; CommandLineHelp looks them up
    // when it prints.
    static const std::vector<TCommandLineOption> options{
        {QStringLiteral("--help"), {}, QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "show this help and exit")),
         [](const QString&, const TCommandLine&, std::FILE* Out, std::FILE*) {
             return InLanguage([Out] {
                 Print(Out, CommandLineHelp(CommandLineOptions()));
                 return 0;
             });
         }},
        {QStringLiteral("--version"), {}, QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "show the version and exit")),
         [](const QString&, const TCommandLine&, std::FILE* Out, std::FILE*) {
             Print(Out, VersionText() + QLatin1Char('\n'));
             return 0;
         }},
        {QStringLiteral("--export-history"), QStringLiteral("FILE"),
         QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "write the history of games to FILE as CSV and exit")),
         [](const QString& File, const TCommandLine&, std::FILE*, std::FILE* Err) { return ExportHistory(File, Err); }},
        {QStringLiteral("--analyse"), QStringLiteral("FILE"),
         QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "rate every decision of the game in FILE against the best play and exit")),
         [](const QString& File, const TCommandLine& Line, std::FILE* Out, std::FILE* Err) {
             // The switch is looked up in the finished parse, so --json counts whether it stands
             // before or after --analyse.
             return AnalyseGameFile(File.toStdString(), Line.Given.contains(QStringLiteral("--json")), Out, Err);
         }},
        {QStringLiteral("--json"), {}, QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "with --analyse: print one JSON object"))},
        {QStringLiteral("--replay"), QStringLiteral("FILE"), QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "watch the game in FILE again"))},
    };
    return options;
}

} // namespace

std::span<const TCommandLineOption> CommandLineOptions() { return Options(); }

TCommandLine ParseCommandLine(const QStringList& Args, std::span<const TCommandLineOption> Options)
{
    // Qt's parser reads the arguments; the messages are the program's own, as --help and the
    // manual page give them.
    QCommandLineParser parser;
    // A word after a single dash is read as a row of one-letter options, so -help is not taken for
    // --help.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    auto known = [&](const QString& Name) {
        return std::find_if(Options.begin(), Options.end(), [&](const TCommandLineOption& o) { return o.Name == Name; });
    };
    // Qt wants names without dashes, so mid(2) makes "--json" into "json". An empty Argument makes
    // the option a switch that takes no value.
    for (const TCommandLineOption& o : Options)
        parser.addOption(QCommandLineOption(o.Name.mid(2), o.Help, o.Argument));
    TCommandLine result;
    auto fail = [&](const QString& Why) {
        result.Error = Why;
        return result;
    };
    auto needsValue = [](const TCommandLineOption& o) {
        return QStringLiteral("option '%1' needs a value (%1 %2)").arg(o.Name, o.Argument);
    };
    // Qt skips the first entry as the program name, which Args lacks, so one is put in front.
    // Unlike process(), parse() returns false on an error and leaves the reporting to this code.
    if (!parser.parse(QStringList{QStringLiteral("zindaro")} + Args)) {
        // An option the table lacks: named as it was written.
        if (!parser.unknownOptionNames().isEmpty()) {
            for (const QString& arg : Args) {
                // Cut at the equals sign, "--foo=3" is reported as '--foo'.
                const QString name = arg.section(QLatin1Char('='), 0, 0);
                if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-") && arg != QLatin1String("--") &&
                    (!name.startsWith(QLatin1String("--")) || known(name) == Options.end()))
                    return fail(QStringLiteral("unknown option '%1'").arg(name));
            }
        }
        // Otherwise a value missing or one given to a switch: the option is the one Qt quotes.
        const QString quoted = parser.errorText().section(QLatin1Char('\''), 1, 1).section(QLatin1Char('='), 0, 0);
        const auto option = known(quoted);
        if (option == Options.end())
            return fail(parser.errorText());
        return fail(option->Argument.isEmpty() ? QStringLiteral("option '%1' takes no value").arg(option->Name)
                                               : needsValue(*option));
    }
    // Qt takes "--" for the end of the options; the program has no plain arguments at all.
    if (Args.contains(QLatin1String("--")))
        return fail(QStringLiteral("unexpected argument '--'"));
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front()));
    for (const QString& name : parser.optionNames()) {
        // The lookup always finds an entry here, because a successful parse holds only names
        // registered from this table.
        const auto option = known(QStringLiteral("--") + name);
        const QString value = option->Argument.isEmpty() ? QString() : parser.value(name);
        // Qt accepts "--replay=" with an empty value, so that case is refused here.
        if (!option->Argument.isEmpty() && value.isEmpty())
            return fail(needsValue(*option));
        result.Given.insert(option->Name, value); // the last one wins
    }
    return result;
}

QString CommandLineHelp(std::span<const TCommandLineOption> Options)
{
    //: The head of --help; OPTION and the option names stay as they are
    QString text = QCoreApplication::translate("CommandLine", "Usage: zindaro [OPTION]...\n"
                                  "A 3D dice game for one to five players, people or computer players.\n"
                                  "Without options the game starts.\n\nOptions:\n");
    QStringList left;
    qsizetype width = 0;
    for (const TCommandLineOption& o : Options) {
        left << (o.Argument.isEmpty() ? o.Name : o.Name + QLatin1Char(' ') + o.Argument);
        // The longest entry sets the column: "--export-history FILE" has 21 characters, so
        // "--help" is padded with 15 spaces.
        width = std::max(width, left.back().size());
    }
    // The entries of left and Options share their index, so both must keep the table's order.
    for (qsizetype i = 0; i < left.size(); ++i)
        text += QStringLiteral("  %1  %2\n")
                    .arg(left[i].leftJustified(width), QCoreApplication::translate("CommandLine", Options[i].Help.toUtf8()));
    text += QCoreApplication::translate("CommandLine", "\nPictures, music and the font are read from the Data folder beside the program, or\n"
                           "else from share/zindaro/Data of the installation or of the XDG data folders.\n"
                           "Settings are kept in ~/.config/Qorv/Zindaro.conf, the history of games in\n"
                           "~/.local/share/Qorv/Zindaro/zindaro.sqlite.\n");
    return text;
}

void NameTheApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Qorv"));
    QCoreApplication::setApplicationName(QStringLiteral("Zindaro"));
}

QString VersionText() { return QStringLiteral("Zindaro " ZINDARO_VERSION); }

std::optional<int> RunCommandLine(const QStringList& Args, std::FILE* Out, std::FILE* Err, TCommandLine* Line)
{
    const std::span<const TCommandLineOption> options = CommandLineOptions();
    const TCommandLine line = ParseCommandLine(Args, options);
    // On an error the caller's Line is left untouched and no action runs.
    if (!line.Error.isEmpty()) {
        Print(Err, QStringLiteral("zindaro: %1\nTry 'zindaro --help' for more information.\n").arg(line.Error));
        return 2;
    }
    if (Line)
        *Line = line;
    // The first option with an action, in the table's order, decides: --help wins over the rest.
    for (const TCommandLineOption& o : options)
        if (o.Run && line.Given.contains(o.Name))
            return o.Run(line.Given.value(o.Name), line, Out, Err);
    // Reached when no given option has an action, as with --replay FILE, which the caller finds in
    // Line.
    return std::nullopt;
}
