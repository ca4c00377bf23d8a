// The music and drop-sound logic of TAudio, driven through fake players.
#include "audio/Audio.h"
#include "dice/Random.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace {

// What the fake music player was asked to do, kept outside it so the test can
// read it while TAudio owns the player.
struct TMusicLog {
    // Compared with ExpectedChoices, so order and repeats count.
    QStringList Opened; // every successful Open, in order
    QStringList Refused; // every Open that failed
    int Plays = 0;
    // Changed by Open and Close alone. Reporting the end of a track leaves it true, so TAudio has
    // to close the player before it opens the next one.
    bool IsOpen = false;
    QSet<QString> Broken; // files whose Open fails
    // The callback handed over through SetNotify. Calling it stands in for a real player reporting
    // that a track ended or failed.
    IMusicPlayer::TNotify Notify;
};

// Keeps a reference to the log, which must therefore outlive the player.
class TFakeMusicPlayer final : public IMusicPlayer {
public:
    explicit TFakeMusicPlayer(TMusicLog& Log) : Log(Log) {}
    void SetNotify(TNotify Notify) override { Log.Notify = std::move(Notify); }
    bool Open(const QString& FileName) override
    {
        // Checked on every Open, so each test that changes tracks also proves that the old one was
        // closed first.
        EXPECT_FALSE(Log.IsOpen) << "opened without closing first";
        // A refused Open leaves IsOpen false, and the name goes to Refused instead of Opened.
        if (Log.Broken.contains(FileName)) {
            Log.Refused << FileName;
            return false;
        }
        Log.Opened << FileName;
        Log.IsOpen = true;
        return true;
    }
    void Play() override
    {
        EXPECT_TRUE(Log.IsOpen);
        ++Log.Plays;
    }
    void Close() override { Log.IsOpen = false; }
    bool IsOpen() const override { return Log.IsOpen; }

private:
    TMusicLog& Log;
};

struct TDropLog {
    int Plays = 0;
    // Set by the fake's Play and never cleared by it; a test sets it to false to say that the
    // sound has ended.
    bool Playing = false;
};

class TFakeDropPlayer final : public IDropPlayer {
public:
    explicit TFakeDropPlayer(TDropLog& Log) : Log(Log) {}
    void Play() override
    {
        ++Log.Plays;
        Log.Playing = true;
    }
    bool IsPlaying() const override { return Log.Playing; }

private:
    TDropLog& Log;
};

// Ends in a slash because track names are simply appended to it.
const QString DataPath = QStringLiteral("/data/");

// Member order matters: Audio is declared last, so it is built after the generator and logs it
// refers to and destroyed before them.
class AudioLogic : public ::testing::Test {
protected:
    static constexpr uint64_t Seed = 4711;

    TRandom Rng = TRandom::FromSeed(Seed);
    TMusicLog Music;
    TDropLog Drop;
    std::unique_ptr<TAudio> Audio = std::make_unique<TAudio>(Rng, DataPath, std::make_unique<TFakeMusicPlayer>(Music),
                                                             std::make_unique<TFakeDropPlayer>(Drop));

    // The track names a generator with the same seed gives for the first Count choices.
    static QStringList ExpectedChoices(int Count)
    {
        TRandom replay = TRandom::FromSeed(Seed);
        QStringList names;
        for (int i = 0; i < Count; ++i) {
            names << DataPath + QString::number(1 + replay.Random(3)) + ".wav";
        }
        return names;
    }

    // Takes effect at the next Open; a track that is already open stays open.
    void BreakAllTracks() { Music.Broken = {DataPath + "1.wav", DataPath + "2.wav", DataPath + "3.wav"}; }
    void Notify(TMusicEnd End) { Music.Notify(End); }
};

TEST_F(AudioLogic, MusicOffAtStartNamesATrackButOpensNothing)
{
    Audio->StartUp(false, true);
    EXPECT_EQ(Audio->MusicFileName(), ExpectedChoices(1).at(0));
    EXPECT_TRUE(Music.Opened.isEmpty());
    EXPECT_EQ(Music.Plays, 0);
    EXPECT_FALSE(Audio->Music());
    EXPECT_TRUE(Audio->Sound());
}

TEST_F(AudioLogic, MusicOnAtStartPlaysTheChosenTrack)
{
    Audio->StartUp(true, false);
    EXPECT_EQ(Music.Opened, ExpectedChoices(1));
    EXPECT_EQ(Audio->MusicFileName(), Music.Opened.at(0));
    EXPECT_EQ(Music.Plays, 1);
    EXPECT_TRUE(Music.IsOpen);
}

// One choice at the start and 60 after it make 61 draws. The seed is fixed, so the outcome is the
// same on each run. Comparing sets shows both that no track is left out and that no other name
// turns up.
TEST_F(AudioLogic, ChoicesCoverExactlyTheThreeTracks)
{
    Audio->StartUp(true, false);
    for (int i = 0; i < 60; ++i)
        Notify(TMusicEnd::Finished);
    const QSet<QString> used(Music.Opened.begin(), Music.Opened.end());
    EXPECT_EQ(used, (QSet<QString>{DataPath + "1.wav", DataPath + "2.wav", DataPath + "3.wav"}));
}

TEST_F(AudioLogic, SwitchingMusicOffClosesAtOnceAndOnlyNamesTheNextTrack)
{
    Audio->StartUp(true, true);
    Audio->SetMusic(false);
    EXPECT_FALSE(Music.IsOpen);
    EXPECT_EQ(Music.Opened.size(), 1);
    EXPECT_FALSE(Audio->Music());
    // Switching off draws a second choice, which is named but not opened.
    EXPECT_EQ(Audio->MusicFileName(), ExpectedChoices(2).at(1));
}

TEST_F(AudioLogic, SwitchingMusicOnPlaysAFreshRandomTrack)
{
    Audio->StartUp(false, true);
    Audio->SetMusic(true);
    // The start-up choice only named a track; switching on draws again.
    EXPECT_EQ(Music.Opened, QStringList{ExpectedChoices(2).at(1)});
    EXPECT_EQ(Music.Plays, 1);
    EXPECT_TRUE(Music.IsOpen);
    EXPECT_TRUE(Audio->Music());
}

TEST_F(AudioLogic, TheEndOfATrackChainsToANewChoice)
{
    Audio->StartUp(true, true);
    // The track from StartUp plus one for each of the five reports makes the six below.
    for (int i = 0; i < 5; ++i)
        Notify(TMusicEnd::Finished);
    EXPECT_EQ(Music.Opened, ExpectedChoices(6));
    EXPECT_EQ(Music.Plays, 6);
    EXPECT_TRUE(Music.IsOpen);
}

TEST_F(AudioLogic, ANotificationWhileMusicIsOffOnlyNamesATrack)
{
    Audio->StartUp(false, true);
    Notify(TMusicEnd::Finished);
    EXPECT_TRUE(Music.Opened.isEmpty());
    // The report uses up a draw even with the music off, so the name is the second choice.
    EXPECT_EQ(Audio->MusicFileName(), ExpectedChoices(2).at(1));
}

TEST_F(AudioLogic, TracksThatCannotBeOpenedAreTriedThreeTimesThenLeftClosed)
{
    BreakAllTracks();
    Audio->StartUp(true, true);
    // Each try is a new draw, not a walk through the three files, so the same broken track may be
    // drawn and refused more than once.
    EXPECT_EQ(Music.Refused, ExpectedChoices(3));
    EXPECT_FALSE(Music.IsOpen);
    EXPECT_TRUE(Audio->MusicGivenUp());
    EXPECT_TRUE(Audio->Music()) << "the switch keeps the player's choice";

    // The sound effects are not affected.
    Audio->RequestDrop();
    EXPECT_EQ(Drop.Plays, 1);
}

TEST_F(AudioLogic, SwitchingMusicOnAgainGivesBrokenTracksAFreshChance)
{
    BreakAllTracks();
    Audio->StartUp(true, true);
    Audio->SetMusic(false);
    EXPECT_EQ(Music.Refused.size(), 3) << "switching off opens nothing";
    Audio->SetMusic(true);
    // Switching on starts the count of failures again, so three more tries are made, 3 + 3 = 6.
    EXPECT_EQ(Music.Refused.size(), 6);

    Music.Broken.clear(); // the files are back
    // The switch is already on here. SetMusic(true) must still start a track, and not return early
    // because nothing changed, or the music could not recover from giving up.
    Audio->SetMusic(true);
    EXPECT_EQ(Music.Opened.size(), 1);
    EXPECT_TRUE(Music.IsOpen);
    EXPECT_FALSE(Audio->MusicGivenUp());
}

// StartUp opens the first track, and the first two failures each open another. The third opens
// nothing, so the count stays at 3 with the player closed.
TEST_F(AudioLogic, FailuresReportedDuringPlaybackEachCostOneChoiceUpToThree)
{
    Audio->StartUp(true, true);
    Notify(TMusicEnd::Failed);
    EXPECT_EQ(Music.Opened.size(), 2);
    Notify(TMusicEnd::Failed);
    EXPECT_EQ(Music.Opened.size(), 3);
    Notify(TMusicEnd::Failed);
    EXPECT_EQ(Music.Opened.size(), 3) << "the third failure in a row ends the tries";
    EXPECT_FALSE(Music.IsOpen);
    EXPECT_TRUE(Audio->MusicGivenUp());

    // A late report from the failed player starts nothing.
    Notify(TMusicEnd::Failed);
    // Finished is tried as well, because it would normally chain to a new track; once the music
    // has given up it must not.
    Notify(TMusicEnd::Finished);
    EXPECT_EQ(Music.Opened.size(), 3);
    EXPECT_FALSE(Music.IsOpen);
}

// Two failures, a finished track and two more failures never make three in a row. Every report
// opens a new track, giving 1 + 5 = 6. Without the reset, the fourth report would count as the
// third failure and end the music.
TEST_F(AudioLogic, ATrackThatPlaysToTheEndResetsTheFailureCount)
{
    Audio->StartUp(true, true);
    for (TMusicEnd end : {TMusicEnd::Failed, TMusicEnd::Failed, TMusicEnd::Finished, TMusicEnd::Failed,
                          TMusicEnd::Failed})
        Notify(end);
    EXPECT_EQ(Music.Opened.size(), 6);
    EXPECT_TRUE(Music.IsOpen);
    EXPECT_FALSE(Audio->MusicGivenUp());
}

TEST_F(AudioLogic, SoundOffRequestsNoDropSoundAtAll)
{
    Audio->StartUp(false, false);
    for (int i = 0; i < 3; ++i)
        Audio->RequestDrop();
    EXPECT_EQ(Drop.Plays, 0);

    Audio->SetSound(true);
    Audio->RequestDrop();
    EXPECT_EQ(Drop.Plays, 1) << "switching on affects the next bounce";
}

TEST_F(AudioLogic, RequestsWhileTheDropSoundPlaysAreDropped)
{
    Audio->StartUp(false, true);
    Audio->RequestDrop();
    // The fake still says it is playing, so this request is discarded, not queued: the count after
    // the next one is 2, not 3.
    Audio->RequestDrop(); // a second die lands while the first sound plays
    EXPECT_EQ(Drop.Plays, 1);

    Drop.Playing = false;
    Audio->RequestDrop();
    EXPECT_EQ(Drop.Plays, 2);

    // Clears the playing state first, so that the sound switch alone explains why the next request
    // plays nothing.
    Drop.Playing = false;
    Audio->SetSound(false);
    Audio->RequestDrop();
    EXPECT_EQ(Drop.Plays, 2);
    EXPECT_FALSE(Audio->Sound());
}

TEST(AudioSilent, RunsTheWholeLogicWithoutOutput)
{
    TRandom rng = TRandom::FromSeed(1);
    const auto audio = TAudio::MakeSilent(rng, DataPath);
    audio->StartUp(true, true);
    EXPECT_TRUE(audio->MusicFileName().startsWith(DataPath));
    audio->RequestDrop();
    audio->SetMusic(false);
    audio->SetMusic(true);
    EXPECT_TRUE(audio->Music());
    // Although no track files are set up here, the silent players report no failure, so the music
    // does not give up.
    EXPECT_FALSE(audio->MusicGivenUp());
}

} // namespace

// The track file: the Ogg Vorbis the build makes, else a WAV of the same number (a player's
// own), else the WAV name, whose opening then fails as a missing track does.
TEST(MusicTrackFile, PrefersOggAndFallsBackToWav)
{
    struct TCase {
        const char* Name;
        QStringList Files; // in the Data folder
        QString Expected;
    };
    // Every case asks for track 2. The last one holds files of other numbers, to show that these
    // are not taken in its place.
    const TCase cases[] = {
        {"the build's Ogg", {"2.ogg"}, "2.ogg"},
        {"a player's WAV", {"2.wav"}, "2.wav"},
        {"both: the Ogg", {"2.ogg", "2.wav"}, "2.ogg"},
        {"neither", {"1.ogg", "3.wav"}, "2.wav"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new folder for each case, removed at the end of the round, so files of one case can't
        // decide the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // The files are created empty, so the choice can rest on their names but not on their
        // contents.
        for (const QString& file : c.Files) {
            QFile f(dir.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // QTemporaryDir gives its path without a slash at the end, so one is added for the file
        // name to follow.
        EXPECT_EQ(MusicTrackFile(dir.path() + "/", 2), dir.filePath(c.Expected));
    }
}
