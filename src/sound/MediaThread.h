// A thread for calls that may never return.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <cstdint>
#include <deque>

#include <functional>
#include <memory>

// GStreamer can deadlock in a state change when the sound server vanishes while a stream
// starts: the streaming thread posts its error holding the sink's lock while the thread that
// stops the pipeline holds the bin's. So the calls into the music's pipeline run here, posted
// in order, and the caller looks now and then whether they still get done. A thread whose
// calls have stopped getting done is left behind for good, never waited for, and the caller
// starts afresh on a new one.
class TMediaThread {
public:
    // How long the end of a thread is waited for before it is left behind.
    static constexpr int EndWaitMs = 2000;

    TMediaThread();
    // Ends the thread after the calls already posted; a thread found Stalled, or one that does
    // not end within EndWaitMs, is left running with whatever it holds.
    ~TMediaThread();
    TMediaThread(const TMediaThread&) = delete;
    TMediaThread& operator=(const TMediaThread&) = delete;

    // Runs Job on the thread after every job posted before it.
    void Post(std::function<void()> Job);
    // Runs Job on the thread and waits for it, LimitMs at most: false when it has not come back
    // by then (the thread counts as stalled from then on).
    bool RunFor(std::function<void()> Job, int LimitMs);
    // Keeps Thing as long as the thread: for what a job left behind may still reach.
    void Keep(std::shared_ptr<void> Thing);
    // Posted jobs not done yet.
    bool Busy() const;
    // True when a job posted LimitMs ago or earlier is not done yet. From then on the thread
    // counts as stalled: it is left behind when this object goes.
    bool Stalled(int LimitMs);
    // The thread's own object: what lives on the thread is made in a job, parented to nothing.
    QObject* Context() const;

private:
    struct TShared;
    void Posted();

    TShared* S; // outlives this object when the thread is left behind
    QElapsedTimer Clock;
    std::deque<int64_t> PostedAt; // of the jobs not known to be done, oldest first
    uint64_t KnownDone = 0;
    bool LeftBehind = false;
};
