#include "app/MediaThread.h"

#include <QThread>

#include <atomic>
#include <mutex>
#include <vector>

struct TMediaThread::TShared {
    QThread Thread;
    QObject Context;
    uint64_t Posted = 0;           // by the owner's thread only
    std::atomic<uint64_t> Done{0}; // by the media thread
};

namespace {

// The threads left behind, with what they hold: they stay reachable until the process ends.
void KeepForever(void* Shared)
{
    static std::mutex lock;
    static auto* kept = new std::vector<void*>;
    const std::lock_guard<std::mutex> hold(lock);
    kept->push_back(Shared);
}

} // namespace

TMediaThread::TMediaThread() : S(new TShared)
{
    S->Thread.setObjectName(QStringLiteral("media"));
    S->Context.moveToThread(&S->Thread);
    S->Thread.start();
    Clock.start();
}

TMediaThread::~TMediaThread()
{
    // The end is queued behind the jobs, so the jobs posted before it still run.
    QThread* thread = &S->Thread;
    QMetaObject::invokeMethod(&S->Context, [thread] { thread->quit(); }, Qt::QueuedConnection);
    if (!LeftBehind && S->Thread.wait(EndWaitMs)) {
        delete S;
        return;
    }
    KeepForever(S);
}

void TMediaThread::Posted()
{
    ++S->Posted;
    PostedAt.push_back(Clock.elapsed());
}

void TMediaThread::Post(std::function<void()> Job)
{
    Posted();
    TShared* shared = S;
    QMetaObject::invokeMethod(
        &S->Context,
        [shared, Job = std::move(Job)] {
            Job();
            ++shared->Done;
        },
        Qt::QueuedConnection);
}

void TMediaThread::Run(const std::function<void()>& Job)
{
    Posted();
    TShared* shared = S;
    QMetaObject::invokeMethod(
        &S->Context,
        [shared, &Job] {
            Job();
            ++shared->Done;
        },
        Qt::BlockingQueuedConnection);
}

bool TMediaThread::Busy() const { return S->Done.load() < S->Posted; }

bool TMediaThread::Stalled(int LimitMs)
{
    for (const uint64_t done = S->Done.load(); KnownDone < done; ++KnownDone)
        PostedAt.pop_front();
    if (!PostedAt.empty() && Clock.elapsed() - PostedAt.front() >= LimitMs)
        LeftBehind = true;
    return LeftBehind;
}

QObject* TMediaThread::Context() const { return &S->Context; }
