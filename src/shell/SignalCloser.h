// Logout, shutdown and a closed terminal end the program through the same orderly close as
// the window's close box. SIGTERM, SIGHUP and SIGINT are caught; the handler only writes the
// signal's number into a pipe, and the event loop reads it there and runs the close. A second
// signal while that close runs ends the program at once, as the signal would have without us.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

class TSignalCloser final : public QObject {
    Q_OBJECT
public:
    // Close runs on the event loop, once, with the number of the first signal.
    explicit TSignalCloser(std::function<void(int Signal)> Close, QObject* Parent = nullptr);
    // Puts the handlers that were there before back in place.
    ~TSignalCloser() override;
    TSignalCloser(const TSignalCloser&) = delete;
    TSignalCloser& operator=(const TSignalCloser&) = delete;

    // The signals caught.
    static const int Signals[3];

private:
    void ReadPipe();

    std::function<void(int)> Close;
    std::unique_ptr<QSocketNotifier> Notifier;
    int ReadEnd = -1;
    bool Closing = false;
};
