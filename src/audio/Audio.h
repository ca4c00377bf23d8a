// Background music and the drop sound.
//
// TAudio holds the game's audio logic: which track plays, what happens when one
// ends or fails, and when a die's bounce is heard. The actual output sits behind
// two small interfaces so the logic runs without a sound device; MakeQt() plugs in
// Qt Multimedia's, from the sound module (SoundModule.h), MakeSilent() plugs in players
// that do nothing.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QTimer;
class TRandom;

// How a playback came to an end, as the music player reports it. Failed: the track never
// played (a broken file, or no output to play it on); Interrupted: it was playing and stopped
// with an error, which means the output went away (the sound server died or restarted, the
// device was unplugged).
enum class TMusicEnd { Finished, Failed, Interrupted };

class IMusicPlayer {
public:
    using TNotify = std::function<void(TMusicEnd)>;

    virtual ~IMusicPlayer() = default;
    // Called at most once per opened file, when its playback ends or is
    // interrupted; never from inside Open() or Play(), always later.
    virtual void SetNotify(TNotify Notify) = 0;
    // False when the file cannot be opened at all; no notification follows then.
    virtual bool Open(const QString& FileName) = 0;
    virtual void Play() = 0;
    // Stops at once; closing a closed player does nothing.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Called when an opened track is really heard, later, from the event loop.
    virtual void SetStartedNotify(std::function<void()>) {}
};

class IDropPlayer {
public:
    virtual ~IDropPlayer() = default;
    virtual void Play() = 0;
    virtual bool IsPlaying() const = 0;
    // Called with false when the output is found gone, with true when a drop is heard again.
    virtual void SetOutputNotify(std::function<void(bool Up)>) {}
};

// Accepts every file and plays nothing; never notifies.
class TSilentMusicPlayer final : public IMusicPlayer {
public:
    void SetNotify(TNotify) override {}
    bool Open(const QString&) override { Opened = true; return true; }
    void Play() override {}
    void Close() override { Opened = false; }
    bool IsOpen() const override { return Opened; }

private:
    bool Opened = false;
};

class TSilentDropPlayer final : public IDropPlayer {
public:
    void Play() override {}
    bool IsPlaying() const override { return false; }
};

// The file of music track Number (1 to 3) in the Data folder: N.ogg, else N.wav.
QString MusicTrackFile(const QString& DataPath, int Number);

class TAudio {
public:
    // After this many failed tracks in a row the music stays closed until it is
    // switched on again.
    static constexpr int MaxFailuresInRow = 3;
    // While the output is gone the music tries again this often.
    static constexpr int RetryMs = 3000;

    TAudio(TRandom& Rng, QString DataPath, std::unique_ptr<IMusicPlayer> MusicPlayer,
           std::unique_ptr<IDropPlayer> DropPlayer);
    ~TAudio();
    TAudio(const TAudio&) = delete;
    TAudio& operator=(const TAudio&) = delete;

    // Real output, from the sound module, opened when a sound server may be there
    // (AudioServer.h); falls back to silent players (saying so once on stderr) when there is
    // no server, no audio output device or no module that opens.
    static std::unique_ptr<TAudio> MakeQt(TRandom& Rng, QString DataPath);
    // No output at all.
    static std::unique_ptr<TAudio> MakeSilent(TRandom& Rng, QString DataPath);

    // Takes the stored switches and chooses (and, with music on, plays) the first track.
    void StartUp(bool Music, bool Sound);
    // The options' switches.
    void SetMusic(bool On);
    void SetSound(bool On);
    // A die hit the floor.
    void RequestDrop();

    bool Music() const { return MusicOn; }
    bool Sound() const { return SoundOn; }
    QString MusicFileName() const { return FileName; }
    // True after MaxFailuresInRow failures, until the music is switched on again.
    bool MusicGivenUp() const { return FailuresInRow >= MaxFailuresInRow; }
    // True from the moment the music or the drop sound finds the output gone until one of
    // them is heard again.
    bool OutputLost() const { return Lost; }
    // Whether the music waits to try again; RetryMusic is what the wait ends in.
    bool MusicRetryPending() const;
    void RetryMusic();

private:
    void MusicPlayerNotify(TMusicEnd End);
    // The output went (Up false) or is heard again (Up true); said once each way on stderr.
    void OutputChanged(bool Up);
    void ChooseAndPlay();
    // Counts one failed track; false once the music gives up.
    bool CountFailure();

    TRandom& Rng;
    QString DataPath;
    std::unique_ptr<IMusicPlayer> MusicPlayer;
    std::unique_ptr<IDropPlayer> DropPlayer;
    QString FileName;
    bool MusicOn = false;
    bool SoundOn = false;
    int FailuresInRow = 0;
    bool GiveUpReported = false;
    bool Lost = false;
    std::unique_ptr<QTimer> RetryTimer;
};
