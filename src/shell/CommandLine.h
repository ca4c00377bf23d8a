// The program's command line: a table of options, Qt's parser over it and the texts of --help
// and --version. It runs before the window toolkit starts, so --help and --version work
// without a display.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <optional>
#include <span>

struct TCommandLine;

struct TCommandLineOption {
    QString Name;     // "--version"
    QString Argument; // name of the option's value in the help ("FILE"); empty: a plain switch
    QString Help;     // one line for --help
    // Runs instead of the game and gives the exit status; Value is the option's value (empty
    // for a switch), Out and Err the streams to write to. Options without it only change how
    // the game runs: the program reads them from TCommandLine::Given.
    std::function<int(const QString& Value, const TCommandLine& Line, std::FILE* Out, std::FILE* Err)> Run;
};

struct TCommandLine {
    // Not empty: the arguments cannot be used; the reason, for the user.
    QString Error;
    // Every option given, by name, with its value (empty for a switch). The last one wins.
    QMap<QString, QString> Given;
};

// Every option the program knows, in the order --help lists them. A new option is one more
// entry here.
std::span<const TCommandLineOption> CommandLineOptions();

// Options are "--name", "--name VALUE" and "--name=VALUE"; there are no plain arguments.
// Args does not include the program name.
TCommandLine ParseCommandLine(const QStringList& Args, std::span<const TCommandLineOption> Options);

QString CommandLineHelp(std::span<const TCommandLineOption> Options);
QString VersionText();
// The organisation and application names the per-user data folder is found by.
void NameTheApplication();

// Parses, then does what the options ask. Nothing: the game should start (with the options of
// Line, when given). Otherwise the exit status: 0 after --help or --version, 2 for arguments
// that cannot be used (a short message on Err), or what the option's own action returned.
std::optional<int> RunCommandLine(const QStringList& Args, std::FILE* Out, std::FILE* Err, TCommandLine* Line = nullptr);
