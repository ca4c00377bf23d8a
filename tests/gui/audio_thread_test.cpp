// The audio on its own thread: everything the players are asked to do happens there, in the
// order the window asked; the window never waits on it, not even while the audio thread is
// stuck in a call into the sound system; drops requested meanwhile make one sound, not a burst.
#include "audio/AudioThread.h"
#include "sound/AudioQt.h"
#include "dice/Random.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <future>
#include <mutex>
#include <string>
#include <vector>

namespace {

// What the players were asked, from which thread, shared with the test (under a lock: the
// players run on the audio thread).
struct TLog {
    std::mutex Lock;
    std::vector<std::string> Calls;
    std::vector<QThread*> Threads;
    std::shared_future<void> OpenMayReturn; // when set, the music's Open waits for it

    void Add(std::string Call)
    {
        std::lock_guard guard(Lock);
        Calls.push_back(std::move(Call));
        Threads.push_back(QThread::currentThread());
    }
    int Count(const std::string& Call)
    {
        std::lock_guard guard(Lock);
        return static_cast<int>(std::count(Calls.begin(), Calls.end(), Call));
    }
};

class TLoggedMusic final : public IMusicPlayer {
public:
    explicit TLoggedMusic(TLog& Log) : Log(Log) { Log.Add("music made"); }
    ~TLoggedMusic() override { Log.Add("music destroyed"); }
    void SetNotify(TNotify) override {}
    bool Open(const QString&) override
    {
        if (Log.OpenMayReturn.valid())
            Log.OpenMayReturn.wait(); // a sound server slow to answer
        Log.Add("open");
        return Opened = true;
    }
    void Play() override { Log.Add("play"); }
    void Close() override
    {
        if (Opened)
            Log.Add("close");
        Opened = false;
    }
    bool IsOpen() const override { return Opened; }

private:
    TLog& Log;
    bool Opened = false;
};

class TLoggedDrop final : public IDropPlayer {
public:
    explicit TLoggedDrop(TLog& Log) : Log(Log) {}
    void Play() override { Log.Add("drop"); }
    bool IsPlaying() const override { return false; }

private:
    TLog& Log;
};

class AudioThread : public testing::Test {
protected:
    TRandom Rng = TRandom::FromSeed(3);
    TLog Log;
    std::unique_ptr<TAudioThread> Audio;

    void Start()
    {
        Audio = std::make_unique<TAudioThread>([this] {
            return std::make_unique<TAudio>(Rng, "/data/", std::make_unique<TLoggedMusic>(Log),
                                            std::make_unique<TLoggedDrop>(Log));
        });
    }
    // Waits until everything asked so far has run.
    void Settle() { Audio->Call([](TAudio&) {}); }
};

TEST_F(AudioThread, EverythingHappensOnTheAudioThreadInTheOrderAsked)
{
    Start();
    Audio->StartUp(true, true);
    EXPECT_TRUE(Audio->Music()); // the switches read at once, before the audio thread ran
    EXPECT_TRUE(Audio->Sound());
    Audio->RequestDrop();
    Settle();
    Audio->SetMusic(false);
    Audio->SetSound(false);
    Audio->RequestDrop(); // sound off: nothing
    EXPECT_FALSE(Audio->Music());
    EXPECT_FALSE(Audio->Sound());
    bool musicOn = true;
    Audio->Call([&](TAudio& A) { musicOn = A.Music(); });
    EXPECT_FALSE(musicOn);
    const QThread* audioThread = &Audio->Thread();
    Audio.reset();

    EXPECT_EQ(Log.Calls, (std::vector<std::string>{"music made", "open", "play", "drop", "close", "music destroyed"}));
    for (QThread* t : Log.Threads) {
        EXPECT_EQ(t, audioThread);
        EXPECT_NE(t, QThread::currentThread());
    }
}

TEST_F(AudioThread, TheWindowNeverWaitsAndDropsMeanwhileMakeOneSound)
{
    std::promise<void> serverAnswers;
    Log.OpenMayReturn = serverAnswers.get_future().share();
    Start();
    Audio->StartUp(true, true); // the audio thread now waits in the music's Open
    for (int i = 0; i < 50; ++i)
        Audio->RequestDrop(); // dice landing meanwhile; none of this may wait
    Audio->SetMusic(false);
    EXPECT_EQ(Log.Count("open"), 0) << "the server has not answered yet";
    serverAnswers.set_value();
    Settle();
    EXPECT_EQ(Log.Count("drop"), 1) << "one sound for all the drops that waited";
    EXPECT_EQ(Log.Count("close"), 1);

    Audio->RequestDrop(); // later drops are heard again
    Settle();
    EXPECT_EQ(Log.Count("drop"), 2);
}

// The real players (or the silent ones, on a machine without a sound device), made and driven
// on the audio thread: the audio starts, plays on and closes without hanging.
TEST(AudioThreadQt, RunsTheRealPlayersOnItsThread)
{
    TRandom rng = TRandom::FromSeed(5);
    {
        TAudioThread audio([&] { return TAudio::MakeQt(rng, "/nonexistent-zindaro-data/"); });
        audio.StartUp(true, true);
        for (int i = 0; i < 5; ++i)
            audio.RequestDrop();
        audio.SetMusic(false);
        audio.SetMusic(true);
        bool music = false;
        audio.Call([&](TAudio& A) { music = A.Music(); }); // the thread still answers
        EXPECT_TRUE(music);
    }
}

} // namespace
