#include "app/MainForm.h"
#include "app/SignalCloser.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TMainForm form(TMainFormOptions{});
    form.show();
    // Logout, shutdown or a closed terminal: the same close as the window's close box.
    TSignalCloser closer([&form](int) {
        if (!form.close())
            QCoreApplication::quit();
    });
    return app.exec();
}
