// Work on the history that may take long on a large one (the check of every page, an upgrade
// of the schema, a rebuild of a damaged file), run on a thread of its own so that the window
// never waits on it. The work reads and writes through a connection of its own, tells how far
// it is, and looks at Stopping() often enough to end within a moment when asked to.
#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

class TBesideJob {
public:
    // The work's finding: empty when all went well.
    using TWork = std::function<QString(TBesideJob& Job)>;
    explicit TBesideJob(TWork Work);
    // Asks the work to stop and waits for it to end.
    ~TBesideJob();
    TBesideJob(const TBesideJob&) = delete;
    TBesideJob& operator=(const TBesideJob&) = delete;

    bool Done() const { return FDone.load(std::memory_order_acquire); }
    // Once Done: what the work found, empty when nothing.
    const QString& Finding() const { return FFinding; }
    // How far the work is: Done of Of (Of 0 while not known).
    int64_t DoneCount() const { return FCount.load(std::memory_order_relaxed); }
    int64_t OfCount() const { return FOf.load(std::memory_order_relaxed); }

    // For the work itself.
    void SetProgress(int64_t Done, int64_t Of);
    bool Stopping() const { return FStop.load(std::memory_order_relaxed); }

private:
    QString FFinding;
    std::atomic<bool> FDone{false};
    std::atomic<bool> FStop{false};
    std::atomic<int64_t> FCount{0}, FOf{0};
    std::thread FThread;
};
