// The real players behind TAudio, through Qt Multimedia and libpulse: the sound module's
// (SoundModule.h). The silent ones are in Audio.h.
#pragma once

#include "audio/Audio.h"
#include "sound/MediaThread.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QAudioFormat>
#include <QTimer>

#include <memory>

#include <cstdint>
#include <functional>
#include <vector>

// True when Qt sees at least one audio output device.
bool HasAudioOutput();

// Music through QMediaPlayer. End of media is Finished; an error or media that
// cannot be played is Failed, or Interrupted once the track was being heard. Qt may report one bad file several times and from
// inside setSource(), so each opened file yields one notification at most, always
// delivered later from the event loop; a notification of a file closed meanwhile
// is dropped.
// The pipeline runs on a media thread of its own (TMediaThread): a call into it that does not
// come back within StuckMs leaves that pipeline behind, a new one is made, and a track that was
// open is reported Interrupted, so the music tries again on the new one. After MaxLeftBehind
// pipelines have been left so, no new one is made and every track fails to open.
class TQtMusicPlayer final : public IMusicPlayer {
public:
    static constexpr int StuckMs = 4000;
    static constexpr int MaxLeftBehind = 3;

    TQtMusicPlayer();
    ~TQtMusicPlayer() override;

    void SetNotify(TNotify NewNotify) override { Notify = std::move(NewNotify); }
    void SetStartedNotify(std::function<void()> NewNotify) override { StartedNotify = std::move(NewNotify); }
    bool Open(const QString& FileName) override;
    void Play() override;
    void Close() override;
    bool IsOpen() const override { return Opened; }

private:
    void StartPipeline();
    void EndPipeline();
    // Runs Job on the pipeline's thread, and looks after a while whether it came back.
    void Post(std::function<void(QMediaPlayer&)> Job);
    void Look();
    void Report(TMusicEnd End);
    void ReportStarted();

    std::unique_ptr<TMediaThread> Media; // none once too many were left behind
    int LeftBehind = 0;
    QMediaPlayer* Player = nullptr; // made, used and destroyed on Media's thread
    QAudioOutput* Output = nullptr;
    QMediaPlayer::PlaybackState PlayState = QMediaPlayer::StoppedState; // as last reported
    QMediaPlayer::MediaStatus Status = QMediaPlayer::NoMedia;
    TNotify Notify;
    std::function<void()> StartedNotify;
    bool Opened = false;
    bool Reported = false;
    bool Heard = false; // the opened track reached the output
    uint64_t Generation = 0;
    // Declared last so they go first: no signal or look reaches a half-destroyed player.
    QObject Context;
    QTimer Watch;
};

// One open output stream the drop sound is written into.
class IDropSink {
public:
    virtual ~IDropSink() = default;
    // False once the stream has failed or stopped: nothing may be written into it any more.
    virtual bool Usable() const = 0;
    // Queues the samples; false when the stream refused them.
    virtual bool Write(const QByteArray& Samples) = 0;
};

// Opens a stream of the given format on the output in use; nullptr when there is none.
using TDropSinkFactory = std::function<std::unique_ptr<IDropSink>(const QAudioFormat&)>;

// The drop sound's volume, a fraction of the samples' own.
constexpr double DropVolume = 0.7;

// The drop sound: the samples of the resource qrc:/drop.wav played through a stream of their
// own format. (QSoundEffect in Qt 6.4 stays silent on some runs with PulseAudio.)
// It counts as playing for the sound's length after each start, so a request during that
// time neither restarts nor doubles it. A stream that failed or stopped is dropped, never
// written again; the next drop after RetryMs opens a new one, so the sound comes back by
// itself with its output.
class TQtDropPlayer final : public IDropPlayer {
public:
    // Length of the drop sound: 5594 samples at 44.1 kHz, rounded up.
    static constexpr int64_t LengthMs = 127;
    // After a failed stream, drops stay silent this long before a new stream is tried.
    static constexpr int64_t RetryMs = 3000;

    // NowMs is a millisecond clock, by default a monotonic one; OpenSink makes the streams, by
    // default over a connection of the player's own to the sound server (TPulseDropSink).
    explicit TQtDropPlayer(std::function<int64_t()> NowMs = {}, TDropSinkFactory OpenSink = {});
    ~TQtDropPlayer() override;

    void Play() override;
    bool IsPlaying() const override;
    void SetOutputNotify(std::function<void(bool)> Notify) override { OutputNotify = std::move(Notify); }

private:
    void SinkFailed();

    std::function<int64_t()> NowMs;
    TDropSinkFactory OpenSink;
    std::function<void(bool)> OutputNotify;
    int64_t StartedMs = 0;
    bool Started = false;
    bool Down = false;
    int64_t RetryAtMs = 0;
    QAudioFormat Format;
    QByteArray Samples;
    std::unique_ptr<IDropSink> Sink;
};

// The PCM samples and format of a RIFF/WAVE file; false when it is not 16-bit PCM.
bool ReadWave(const QByteArray& File, QAudioFormat* Format, QByteArray* Samples);
// False for an Ogg file whose last page is missing or cut (the file was cut short); true for a
// complete one and for any file that is not Ogg at all.
bool OggEndsWithItsLastPage(const QString& FileName);
