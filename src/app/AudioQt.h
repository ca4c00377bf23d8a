// The players behind TAudio: Qt Multimedia ones for real output and silent ones
// for machines without an audio device (and for tests).
#pragma once

#include "app/Audio.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QAudioFormat>
#include <QAudioSink>

#include <memory>

#include <cstdint>
#include <functional>

// True when Qt sees at least one audio output device.
bool HasAudioOutput();

// Music through QMediaPlayer. End of media is Finished; an error or media that
// cannot be played is Failed. Qt may report one bad file several times and from
// inside setSource(), so each opened file yields one notification at most, always
// delivered later from the event loop; a notification of a file closed meanwhile
// is dropped.
class TQtMusicPlayer final : public IMusicPlayer {
public:
    TQtMusicPlayer();
    ~TQtMusicPlayer() override;

    void SetNotify(TNotify NewNotify) override { Notify = std::move(NewNotify); }
    bool Open(const QString& FileName) override;
    void Play() override;
    void Close() override;
    bool IsOpen() const override { return Opened; }

private:
    void Report(TMusicEnd End);

    QMediaPlayer Player;
    QAudioOutput Output;
    TNotify Notify;
    bool Opened = false;
    bool Reported = false;
    uint64_t Generation = 0;
    // Declared last so it goes first: no signal reaches a half-destroyed player.
    QObject Context;
};

// The drop sound: the samples of the resource qrc:/drop.wav played through a QAudioSink
// of their own format. (QSoundEffect in Qt 6.4 stays silent on some runs with PulseAudio.)
// It counts as playing for the sound's length after each start, so a request during that
// time neither restarts nor doubles it.
class TQtDropPlayer final : public IDropPlayer {
public:
    // Length of the drop sound: 5594 samples at 44.1 kHz, rounded up.
    static constexpr int64_t LengthMs = 127;

    // NowMs is a millisecond clock; by default a monotonic one.
    explicit TQtDropPlayer(std::function<int64_t()> NowMs = {});
    ~TQtDropPlayer() override;

    void Play() override;
    bool IsPlaying() const override;

private:
    std::function<int64_t()> NowMs;
    int64_t StartedMs = 0;
    bool Started = false;
    QAudioFormat Format;
    QByteArray Samples;
    std::unique_ptr<QAudioSink> Sink;
    QIODevice* Stream = nullptr; // owned by Sink
};

// The PCM samples and format of a RIFF/WAVE file; false when it is not 16-bit PCM.
bool ReadWave(const QByteArray& File, QAudioFormat* Format, QByteArray* Samples);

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
