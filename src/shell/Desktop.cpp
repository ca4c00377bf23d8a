#include "shell/Desktop.h"

#include <QGuiApplication>
#include <QIcon>

#ifndef ZINDARO_APP_ID
#define ZINDARO_APP_ID "org.example.zindaro"
#endif
#ifndef ZINDARO_VERSION
#define ZINDARO_VERSION "0"
#endif

QString ApplicationId() { return QStringLiteral(ZINDARO_APP_ID); }

void PresentToDesktop()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(ZINDARO_VERSION));
    // Wayland compositors and task bars match the window to the launcher entry by this name.
    QGuiApplication::setDesktopFileName(ApplicationId());
    // The same die as the launcher's icon, from the program's resources.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/icon-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}
