/*
 * Runs jobs one at a time on a thread of its own and tells the caller when one seems never to come
 * back. Post and RunFor queue a job to an object living on that thread, and each finished job
 * raises an atomic count that Busy and Stalled hold against what was posted. The other state has
 * no lock, so the methods belong to the one owning thread. Once LeftBehind is set, the destructor
 * gives the shared state up instead of deleting it.
 */
#include "sound/MediaThread.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <vector>

struct TMediaThread::TShared {
    QThread Thread;
    QObject Context;
    uint64_t Posted = 0;           // by the owner's thread only
    std::atomic<uint64_t> Done{0}; // by the media thread
    std::vector<std::shared_ptr<void>> Kept;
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

bool TMediaThread::RunFor(std::function<void()> Job, int LimitMs)
{
    // Owned by the job as well, which may still set it after this call has given up and returned.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ready = done->get_future();
    Posted();
    TShared* shared = S;
    QMetaObject::invokeMethod(
        &S->Context,
        [shared, Job = std::move(Job), done] {
            Job();
            ++shared->Done;
            done->set_value();
        },
        Qt::QueuedConnection);
    if (ready.wait_for(std::chrono::milliseconds(LimitMs)) == std::future_status::ready)
        return true;
    LeftBehind = true;
    return false;
}

void TMediaThread::Keep(std::shared_ptr<void> Thing) { S->Kept.push_back(std::move(Thing)); }

bool TMediaThread::Busy() const { return S->Done.load() < S->Posted; }

bool TMediaThread::Stalled(int LimitMs)
{
    // Forgets the jobs finished since the last look. With KnownDone 2 and a count of 5, three
    // times leave the front, the right ones because jobs finish in the order posted.
    for (const uint64_t done = S->Done.load(); KnownDone < done; ++KnownDone)
        PostedAt.pop_front();
    if (!PostedAt.empty() && Clock.elapsed() - PostedAt.front() >= LimitMs)
        LeftBehind = true;
    return LeftBehind;
}

QObject* TMediaThread::Context() const { return &S->Context; }
