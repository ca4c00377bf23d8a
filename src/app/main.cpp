#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "app/DisplayLoss.h"
#include "app/GameStore.h"
#include "app/MainForm.h"
#include "app/SignalCloser.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before the toolkit, so --help and --version need no display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> status = RunCommandLine(args, stdout, stderr))
        return *status;

    QApplication app(argc, argv);
    PresentToDesktop();
    NameTheApplication();
    TMainFormOptions options;
    options.HistoryFile = TGameStore::DefaultPath();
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
