// Termination signals reach the program's close through the event loop: the handler itself
// does nothing but note the signal, the close runs once, later, from the loop; a second signal
// during that close ends the program at once.
#include "shell/SignalCloser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace {

void PumpUntil(const std::function<bool()>& Done)
{
    const QDeadlineTimer guard(10000);
    while (!Done() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Signals : public testing::TestWithParam<int> {};

TEST_P(Signals, CloseRunsOnceFromTheEventLoop)
{
    struct sigaction before = {};
    sigaction(GetParam(), nullptr, &before);
    std::vector<int> closes;
    {
        TSignalCloser closer([&](int Signal) { closes.push_back(Signal); });
        ASSERT_EQ(raise(GetParam()), 0);
        EXPECT_TRUE(closes.empty()) << "the close must not run inside the handler";
        PumpUntil([&] { return !closes.empty(); });
        ASSERT_EQ(closes, std::vector<int>{GetParam()});
    }
    // Gone with the closer: the handlers that were there before are back.
    struct sigaction now = {};
    sigaction(GetParam(), nullptr, &now);
    EXPECT_EQ(now.sa_handler, before.sa_handler);
}

TEST_P(Signals, ASecondSignalWhileClosingEndsAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int signal = GetParam();
    // The close is still running when the next signal comes: it never gets to the exit(0).
    EXPECT_EXIT(
        {
            TSignalCloser closer([](int Signal) { raise(Signal); });
            raise(signal);
            PumpUntil([] { return false; });
            std::exit(0);
        },
        testing::ExitedWithCode(128 + signal), "");
}

INSTANTIATE_TEST_SUITE_P(Termination, Signals, testing::ValuesIn(TSignalCloser::Signals), [](const auto& Info) {
    switch (Info.param) {
    case SIGTERM: return std::string("SIGTERM");
    case SIGHUP: return std::string("SIGHUP");
    default: return std::string("SIGINT");
    }
});

} // namespace
