// The Qt players behind TAudio, on whatever this machine has: under CI there is
// no sound server, and the game must neither stall nor crash nor loop there.
#include "audio/Audio.h"
#include "sound/AudioQt.h"
#include "dice/Random.h"
#include "support/counting_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Runs the event loop until Done() holds; the deadline only guards against a hang.
bool PumpUntil(const std::function<bool()>& Done)
{
    const QDeadlineTimer guard(20000);
    while (!Done() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return Done();
}

// Delivers whatever is already queued, without waiting for anything new.
void Drain()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WriteFile(const QString& Name, const QByteArray& Bytes)
{
    QFile file(Name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
}

// A valid mono 16-bit WAV of a short soft tone.
QByteArray ShortWav(int Frames)
{
    auto u32 = [](QByteArray& b, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [](QByteArray& b, uint16_t v) {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>(v >> 8));
    };
    QByteArray b("RIFF");
    u32(b, 36 + 2 * Frames);
    b.append("WAVEfmt ");
    u32(b, 16);
    u16(b, 1);
    u16(b, 1);
    u32(b, 44100);
    u32(b, 88200);
    u16(b, 2);
    u16(b, 16);
    b.append("data");
    u32(b, 2 * Frames);
    for (int i = 0; i < Frames; ++i)
        u16(b, static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.06))));
    return b;
}

struct TNotifications {
    std::vector<TMusicEnd> Ends;
};

class QtMusicPlayer : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    TQtMusicPlayer Player;
    TNotifications Seen;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Player.SetNotify([this](TMusicEnd End) { Seen.Ends.push_back(End); });
    }
    QString Path(const QString& Name) const { return Dir.filePath(Name); }
};

TEST_F(QtMusicPlayer, AMissingFileIsRefusedAtOnceAndNothingFollows)
{
    EXPECT_FALSE(Player.Open(Path("1.wav")));
    EXPECT_FALSE(Player.IsOpen());
    Player.Play();
    Drain();
    EXPECT_TRUE(Seen.Ends.empty());
}

// An Ogg file cut short is refused at once: the media layer may otherwise wait for the rest of
// it forever, and the music would stop without ever moving on.
TEST_F(QtMusicPlayer, AnOggFileCutShortIsRefusedAtOnce)
{
    QFile track(QStringLiteral(ZINDARO_DATA_DIR "1.ogg"));
    ASSERT_TRUE(track.open(QIODevice::ReadOnly));
    const QByteArray whole = track.readAll();
    struct TCase {
        const char* Name;
        QByteArray Bytes;
        bool Opens;
    };
    const TCase cases[] = {
        {"whole", whole, true},
        {"headers only", whole.left(4096), false},
        {"half", whole.left(whole.size() / 2), false},
        {"last byte missing", whole.left(whole.size() - 1), false},
        {"junk after the end", whole + QByteArray(100, 'x'), false},
        {"the magic alone", QByteArray("OggS"), false},
        {"a WAV: for the media layer to judge", ShortWav(2205), true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFile(Path("1.ogg"), c.Bytes);
        EXPECT_EQ(OggEndsWithItsLastPage(Path("1.ogg")), c.Opens);
        EXPECT_EQ(Player.Open(Path("1.ogg")), c.Opens);
        Player.Close();
    }
}

TEST_F(QtMusicPlayer, AnUnplayableFileReportsOneFailureLaterNeverInsideOpen)
{
    WriteFile(Path("1.wav"), QByteArray("this is not a wave file at all"));
    ASSERT_TRUE(Player.Open(Path("1.wav")));
    Player.Play();
    EXPECT_TRUE(Seen.Ends.empty()) << "the report must come from the event loop";
    ASSERT_TRUE(PumpUntil([&] { return !Seen.Ends.empty(); }));
    Drain();
    // The media layer complains several times about one bad file; one report reaches the game.
    ASSERT_EQ(Seen.Ends.size(), 1u);
    EXPECT_EQ(Seen.Ends[0], TMusicEnd::Failed);
}

TEST_F(QtMusicPlayer, ATrackPlayedToItsEndReportsFinished)
{
    WriteFile(Path("2.wav"), ShortWav(2205)); // 50 ms
    ASSERT_TRUE(Player.Open(Path("2.wav")));
    Player.Play();
    ASSERT_TRUE(PumpUntil([&] { return !Seen.Ends.empty(); }));
    Drain();
    ASSERT_EQ(Seen.Ends.size(), 1u);
    EXPECT_EQ(Seen.Ends[0], TMusicEnd::Finished);
}

TEST_F(QtMusicPlayer, ClosingRightAfterOpeningLeavesNoReportBehind)
{
    WriteFile(Path("1.wav"), QByteArray("garbage"));
    ASSERT_TRUE(Player.Open(Path("1.wav")));
    Player.Play();
    Player.Close();
    EXPECT_FALSE(Player.IsOpen());
    Player.Close(); // closing a closed player does nothing
    Drain();
    EXPECT_TRUE(Seen.Ends.empty());
}

struct TBrokenTracksCase {
    const char* Name;
    QByteArray Content; // empty: the files are missing
};

class BrokenTracks : public ::testing::TestWithParam<TBrokenTracksCase> {};

TEST_P(BrokenTracks, TheGameGivesUpMusicAfterThreeTriesAndDoesNotLoop)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (!GetParam().Content.isEmpty())
        for (const char* name : {"1.wav", "2.wav", "3.wav"})
            WriteFile(dir.filePath(name), GetParam().Content);
    TRandom rng = TRandom::FromSeed(99);
    int opens = 0;
    TAudio audio(rng, dir.path() + "/", std::make_unique<TCountingPlayer>(std::make_unique<TQtMusicPlayer>(), opens),
                 std::make_unique<TSilentDropPlayer>());
    audio.StartUp(true, true);
    ASSERT_TRUE(PumpUntil([&] { return audio.MusicGivenUp(); }));
    Drain();
    EXPECT_EQ(opens, TAudio::MaxFailuresInRow);
    EXPECT_TRUE(audio.Music());
    audio.RequestDrop(); // the game goes on
}

INSTANTIATE_TEST_SUITE_P(Qt, BrokenTracks,
                         ::testing::Values(TBrokenTracksCase{"Missing", {}},
                                           TBrokenTracksCase{"Unplayable", QByteArray(4000, 'x')}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(QtDropPlayer, CountsAsPlayingForTheLengthOfTheSound)
{
    int64_t now = 1000;
    TQtDropPlayer drop([&now] { return now; });
    EXPECT_FALSE(drop.IsPlaying());
    drop.Play();
    EXPECT_TRUE(drop.IsPlaying());
    now += TQtDropPlayer::LengthMs - 1;
    EXPECT_TRUE(drop.IsPlaying()) << "a second die landing now is not heard again";
    now += 1;
    EXPECT_FALSE(drop.IsPlaying());
}

TEST(QtDropPlayer, TwoLandingsWithinTheSoundGiveOnePlayback)
{
    int64_t now = 0;
    auto drop = std::make_unique<TQtDropPlayer>([&now] { return now; });
    const TQtDropPlayer* view = drop.get();
    TRandom rng = TRandom::FromSeed(5);
    TAudio audio(rng, "/nowhere/", std::make_unique<TSilentMusicPlayer>(), std::move(drop));
    audio.StartUp(false, true);
    audio.RequestDrop();
    now = 60;
    audio.RequestDrop(); // dropped: the first one still sounds
    EXPECT_TRUE(view->IsPlaying());
    now = TQtDropPlayer::LengthMs; // the first sound is over, the second never started
    EXPECT_FALSE(view->IsPlaying());
}

TEST(AudioMakeQt, StartsOnThisMachineWithoutDataAndWithoutStalling)
{
    TRandom rng = TRandom::FromSeed(3);
    const auto audio = TAudio::MakeQt(rng, "/nonexistent-zindaro-data/");
    audio->StartUp(true, true);
    audio->RequestDrop();
    Drain();
    EXPECT_TRUE(audio->Music());
    // With a device the missing tracks are refused and the music gives up; without
    // one the players are silent and accept everything.
    EXPECT_EQ(audio->MusicGivenUp(), HasAudioOutput());
    audio->SetMusic(false);
    audio->SetMusic(true);
    Drain();
}

} // namespace
