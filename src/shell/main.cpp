#include "shell/CommandLine.h"
#include "shell/Desktop.h"
#include "shell/DisplayLoss.h"
#include "history/GameStore.h"
#include "shell/MainForm.h"
#include "shell/SignalCloser.h"
#include "game/GameFile.h"

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QApplication>

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    // The pictures are read and scaled on worker threads at start-up, and Qt's thread pool keeps
    // its threads a while after: with an arena of the allocator each, their freed memory would
    // stay with the program. Two arenas are room enough for the few threads that allocate.
    mallopt(M_ARENA_MAX, 2);
#endif
    // Before the toolkit, so --help and --version need no display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    TCommandLine line;
    if (const std::optional<int> status = RunCommandLine(args, stdout, stderr, &line))
        return *status;
    // A game file to watch is read before the window opens: a bad one is said in one line.
    std::optional<TGameRecord> replay;
    if (line.Given.contains(QStringLiteral("--replay"))) {
        TGameRecord record;
        std::string error;
        if (!ReadGameFileAt(line.Given.value(QStringLiteral("--replay")).toStdString(), &record, &error)) {
            std::fprintf(stderr, "zindaro: %s\n", error.c_str());
            return 1;
        }
        replay = std::move(record);
    }

    QApplication app(argc, argv);
    PresentToDesktop();
    NameTheApplication();
    TMainFormOptions options;
    options.HistoryFile = TGameStore::DefaultPath();
    options.Replay = std::move(replay);
    TMainForm form(options);
    form.ShowAsStored();
    // Logout, shutdown or a closed terminal: the same close as the window's close box.
    TSignalCloser closer([&form](int) {
        if (!form.close())
            QCoreApplication::quit();
    });
    // A broken connection to the display: the same close again.
    CloseOnDisplayLoss([&form] { form.close(); });
    return app.exec();
}
