// The drop sound over an output that fails at every point of its life: a stream that cannot be
// opened, one that is dead from the start, one that refuses a write, one that stops after a
// while. Nothing is ever written into a stream after it failed, the game hears of the loss
// once, and the sound comes back by itself with the output.
#include "audio/Audio.h"
#include "sound/AudioPulse.h"
#include "sound/AudioQt.h"
#include "dice/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum class TFailAt { Open, Start, Write, Stop };

struct TOutput {
    TFailAt FailAt = TFailAt::Open;
    int GoodWrites = 0; // Write, Stop: writes that work before the stream fails
    bool Back = false;  // the server is back: new streams work
    int Opens = 0;
    int Writes = 0;
    int WritesAfterFailure = 0;
    std::vector<bool> Changes; // what the player reported, in order
};

// The first stream fails as the case says; later ones, while the server is away, are dead from
// the start (as Qt's are); once it is back they work.
class TFakeSink final : public IDropSink {
public:
    TFakeSink(TOutput& Out, bool Healthy, TFailAt FailAt) : Out(Out), Healthy(Healthy), FailAt(FailAt) {}
    bool Usable() const override
    {
        if (Healthy)
            return true;
        if (FailAt == TFailAt::Start)
            return false;
        return !Failed && !(FailAt == TFailAt::Stop && Writes >= Out.GoodWrites);
    }
    bool Write(const QByteArray& Samples) override
    {
        EXPECT_FALSE(Samples.isEmpty());
        ++Out.Writes;
        if (!Usable() || Failed)
            ++Out.WritesAfterFailure;
        ++Writes;
        if (!Healthy && FailAt == TFailAt::Write && Writes > Out.GoodWrites) {
            Failed = true;
            return false;
        }
        return true;
    }

private:
    TOutput& Out;
    bool Healthy;
    TFailAt FailAt;
    bool Failed = false;
    int Writes = 0;
};

struct TSinkCase {
    const char* Name;
    TFailAt FailAt;
    int GoodWrites;
};

class FailingOutput : public testing::TestWithParam<TSinkCase> {
protected:
    TOutput Out;
    int64_t Now = 10000;
    std::unique_ptr<TQtDropPlayer> Player;

    void SetUp() override
    {
        Out.FailAt = GetParam().FailAt;
        Out.GoodWrites = GetParam().GoodWrites;
        Player = std::make_unique<TQtDropPlayer>([this] { return Now; }, [this](const QAudioFormat&) {
            ++Out.Opens;
            if (!Out.Back && Out.FailAt == TFailAt::Open)
                return std::unique_ptr<IDropSink>();
            return std::unique_ptr<IDropSink>(
                std::make_unique<TFakeSink>(Out, Out.Back, Out.Opens == 1 ? Out.FailAt : TFailAt::Start));
        });
        Player->SetOutputNotify([this](bool Up) { Out.Changes.push_back(Up); });
    }

    // Drops a fifth of a second apart, each after the last one's sound.
    void Drops(int Count)
    {
        for (int i = 0; i < Count; ++i) {
            Now += 200;
            Player->Play();
        }
    }
};

TEST_P(FailingOutput, NeverWritesAfterAFailureAndComesBackWithTheOutput)
{
    Drops(8); // 1.6 s: the failure and then silence within the wait
    EXPECT_EQ(Out.WritesAfterFailure, 0);
    EXPECT_EQ(Out.Opens, 1) << "a new stream before the wait is over";
    EXPECT_EQ(Out.Changes, std::vector<bool>{false});
    EXPECT_LE(Out.Writes, GetParam().GoodWrites + (GetParam().FailAt == TFailAt::Write ? 1 : 0));

    Drops(16); // still down at the next try: one more open, no second report
    EXPECT_EQ(Out.Opens, 2);
    EXPECT_EQ(Out.WritesAfterFailure, 0);
    EXPECT_EQ(Out.Changes, std::vector<bool>{false});

    Out.Back = true;
    const int writes = Out.Writes;
    Drops(30); // within the next wait the stream is tried again, and this time works
    EXPECT_EQ(Out.Opens, 3);
    EXPECT_EQ(Out.Changes, (std::vector<bool>{false, true}));
    EXPECT_GT(Out.Writes, writes + 10) << "every drop after the output came back is heard";
    EXPECT_EQ(Out.WritesAfterFailure, 0);
}

INSTANTIATE_TEST_SUITE_P(Drop, FailingOutput,
                         testing::Values(TSinkCase{"NoStream", TFailAt::Open, 0},
                                         TSinkCase{"DeadFromTheStart", TFailAt::Start, 0},
                                         TSinkCase{"FirstWriteRefused", TFailAt::Write, 0},
                                         TSinkCase{"WriteRefusedMidway", TFailAt::Write, 3},
                                         TSinkCase{"StoppedAfterAWhile", TFailAt::Stop, 2}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The audio as a whole: the loss and the return are each said once, and the music, cut off by
// the loss, tries again by itself instead of giving up on the tracks.
class TScriptedMusic final : public IMusicPlayer {
public:
    TNotify Notify;
    std::function<void()> Started;
    int Opens = 0;
    bool Opened = false;
    void SetNotify(TNotify N) override { Notify = std::move(N); }
    void SetStartedNotify(std::function<void()> N) override { Started = std::move(N); }
    bool Open(const QString&) override
    {
        ++Opens;
        return Opened = true;
    }
    void Play() override {}
    void Close() override { Opened = false; }
    bool IsOpen() const override { return Opened; }
};

TEST(OutputLoss, MusicWaitsForTheOutputAndNeverGivesUpOnIt)
{
    TRandom rng = TRandom::FromSeed(8);
    auto music = std::make_unique<TScriptedMusic>();
    TScriptedMusic& m = *music;
    TAudio audio(rng, "/data/", std::move(music), std::make_unique<TSilentDropPlayer>());
    audio.StartUp(true, true);
    ASSERT_EQ(m.Opens, 1);
    m.Started(); // the track is heard
    EXPECT_FALSE(audio.OutputLost());

    testing::internal::CaptureStderr();
    m.Notify(TMusicEnd::Interrupted); // the server died under it
    EXPECT_TRUE(audio.OutputLost());
    EXPECT_TRUE(audio.MusicRetryPending());
    EXPECT_EQ(m.Opens, 1) << "no track is tried while the output is gone";
    for (int i = 0; i < 10; ++i) { // every try fails at once while the server is away
        audio.RetryMusic();
        m.Notify(TMusicEnd::Failed);
    }
    EXPECT_EQ(m.Opens, 11);
    EXPECT_FALSE(audio.MusicGivenUp()) << "failures without an output say nothing about the tracks";
    audio.RetryMusic();
    m.Started(); // back
    EXPECT_FALSE(audio.OutputLost());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "zindaro: the sound output is gone; playing on silently until it comes back\n"
                    "zindaro: the sound output is back\n");

    audio.SetMusic(false);
    EXPECT_FALSE(audio.MusicRetryPending());
}

// Without a server to connect to, the own connection is not made, and says so at once.
TEST(PulseDropSink, NoServerNoStream)
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent-zindaro/native");
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    EXPECT_EQ(TPulseDropSink::Open(format), nullptr);
    format.setSampleFormat(QAudioFormat::Float);
    EXPECT_EQ(TPulseDropSink::Open(format), nullptr) << "only the WAVE file's 16-bit samples";
    if (server.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", server);
}

} // namespace
