#include "shell/SignalCloser.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

const int TSignalCloser::Signals[3] = {SIGTERM, SIGHUP, SIGINT};

namespace {

// Shared with the handler, which may use nothing but these and async-signal-safe calls.
std::atomic<int> WriteEnd{-1};
std::atomic<bool> SignalSeen{false};
struct sigaction Previous[3];

void OnSignal(int Signal)
{
    // The second signal: whatever the close is doing, end now, with the status a shell gives
    // a program the signal ended.
    if (SignalSeen.exchange(true))
        _exit(128 + Signal);
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(Signal);
    const int fd = WriteEnd.load();
    if (fd >= 0 && write(fd, &byte, 1) != 1) {
        // A full or closed pipe: nobody would ever run the close, so end as the signal would.
        _exit(128 + Signal);
    }
    errno = saved;
}

} // namespace

TSignalCloser::TSignalCloser(std::function<void(int)> CloseNow, QObject* Parent)
    : QObject(Parent), Close(std::move(CloseNow))
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("zindaro: cannot watch for termination signals");
        return;
    }
    ReadEnd = ends[0];
    WriteEnd = ends[1];
    SignalSeen = false;
    Notifier = std::make_unique<QSocketNotifier>(ReadEnd, QSocketNotifier::Read);
    connect(Notifier.get(), &QSocketNotifier::activated, this, &TSignalCloser::ReadPipe);
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int s : Signals)
        sigaddset(&action.sa_mask, s); // one handler at a time
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        sigaction(Signals[i], &action, &Previous[i]);
}

TSignalCloser::~TSignalCloser()
{
    if (ReadEnd < 0)
        return;
    for (int i = 0; i < 3; ++i)
        sigaction(Signals[i], &Previous[i], nullptr);
    Notifier.reset();
    close(WriteEnd.exchange(-1));
    close(ReadEnd);
}

void TSignalCloser::ReadPipe()
{
    unsigned char byte = 0;
    if (read(ReadEnd, &byte, 1) != 1 || Closing)
        return;
    Closing = true;
    if (Close)
        Close(byte);
}
