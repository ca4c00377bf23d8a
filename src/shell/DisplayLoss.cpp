#include "shell/DisplayLoss.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace {

std::function<void()> CloseNow;
QtMessageHandler Previous = nullptr;
bool Closing = false;

void Hear(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    if (Previous)
        Previous(Type, Context, Message);
    else
        std::fprintf(stderr, "%s\n", Message.toLocal8Bit().constData());
    if (Closing || !IsDisplayLossMessage(Message.toUtf8().constData()))
        return;
    Closing = true;
    std::fprintf(stderr, "zindaro: the display is gone; closing as on a logout.\n");
    std::fflush(stderr);
    if (CloseNow)
        CloseNow();
    std::fflush(stdout);
    std::fflush(stderr);
    // Qt would call exit(1) next and tear down its display objects on a dead connection:
    // the close is done, so the program ends here.
    _exit(0);
}

} // namespace

bool IsDisplayLossMessage(const char* Message)
{
    // Qt 6's xcb platform: "The X11 connection broke (error N). Did the X11 server die?"
    return std::strstr(Message, "X11 connection broke") != nullptr;
}

void CloseOnDisplayLoss(std::function<void()> Close)
{
    CloseNow = std::move(Close);
    Previous = qInstallMessageHandler(Hear);
}
