// The music's pipeline runs on a thread that may get stuck for good inside a call (a deadlock in
// the media layer when the sound server vanishes). The calls run in order off the caller's
// thread, a job that does not come back is seen as stalled, the stuck thread is left behind
// without holding anyone up, and a fresh thread works at once.
#include "sound/MediaThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

namespace {

bool WaitFor(const std::function<bool()>& Done)
{
    const QDeadlineTimer guard(20000);
    while (!Done() && !guard.hasExpired())
        QThread::yieldCurrentThread();
    return Done();
}

TEST(MediaThread, JobsRunInOrderOffTheCallersThreadAndAllRunBeforeItEnds)
{
    std::vector<int> order;
    std::atomic<QThread*> ranOn{nullptr};
    {
        TMediaThread media;
        for (int i = 0; i < 50; ++i)
            media.Post([&order, i] { order.push_back(i); });
        EXPECT_TRUE(media.RunFor([&] { ranOn = QThread::currentThread(); }, 20000));
        EXPECT_FALSE(media.Busy());
        EXPECT_FALSE(media.Stalled(0)) << "nothing waits";
        for (int i = 50; i < 100; ++i)
            media.Post([&order, i] { order.push_back(i); });
    } // the end waits for the jobs posted before it
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_NE(ranOn.load(), QThread::currentThread());
}

TEST(MediaThread, AJobThatDoesNotComeBackLeavesItsThreadBehindAndAFreshOneWorks)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> started{false}, after{false};
    auto media = std::make_unique<TMediaThread>();
    media->Post([&started, released] {
        started = true;
        released.wait(); // stuck, as in a deadlocked state change
    });
    media->Post([&after] { after = true; });
    ASSERT_TRUE(WaitFor([&] { return started.load(); }));
    EXPECT_TRUE(media->Busy());
    EXPECT_FALSE(media->Stalled(60000)) << "not stuck for that long yet";
    ASSERT_TRUE(WaitFor([&] { return media->Stalled(20); }));
    EXPECT_TRUE(media->Stalled(60000)) << "once stalled, it stays so";

    media.reset(); // left behind: its job still hangs, nothing waited for it
    EXPECT_FALSE(after.load());

    TMediaThread fresh;
    std::atomic<bool> freshRan{false};
    fresh.Post([&freshRan] { freshRan = true; });
    EXPECT_TRUE(WaitFor([&] { return freshRan.load(); }));
    EXPECT_FALSE(fresh.Stalled(0)) << "its one job is done";

    // Should the stuck call ever come back, the old thread finishes its queue and ends.
    release.set_value();
    EXPECT_TRUE(WaitFor([&] { return after.load(); }));
}

// A job waited for that does not come back in time: the wait ends, the thread counts as
// stalled, and what the job was to fill stays reachable for as long as the thread may run.
TEST(MediaThread, AWaitedJobThatDoesNotComeBackInTimeEndsTheWait)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto made = std::make_shared<std::atomic<int>>(0);
    auto media = std::make_unique<TMediaThread>();
    media->Keep(made);
    EXPECT_FALSE(media->RunFor(
        [made, released] {
            released.wait();
            *made = 1;
        },
        20));
    EXPECT_TRUE(media->Stalled(60000));
    media.reset();
    release.set_value(); // the job comes back late and finds what it fills still there
    EXPECT_TRUE(WaitFor([&] { return made->load() == 1; }));
}

} // namespace
