#include "sound/AudioQt.h"

#include "sound/AudioPulse.h"
#include "base/DataFiles.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QMediaDevices>
#include <QUrl>

#include <algorithm>
#include <cstdio>

bool HasAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

TQtMusicPlayer::TQtMusicPlayer()
{
    Watch.setSingleShot(true);
    Watch.setInterval(StuckMs);
    QObject::connect(&Watch, &QTimer::timeout, &Context, [this] { Look(); });
    StartPipeline();
}

TQtMusicPlayer::~TQtMusicPlayer()
{
    Notify = nullptr;
    StartedNotify = nullptr;
    EndPipeline();
}

void TQtMusicPlayer::StartPipeline()
{
    Media = std::make_unique<TMediaThread>();
    // Making a player waits on nobody, unless the media layer is wedged by a pipeline left
    // behind: then there is no music for the rest of the session.
    struct TMade {
        QMediaPlayer* Player = nullptr;
        QAudioOutput* Output = nullptr;
    };
    auto made = std::make_shared<TMade>();
    Media->Keep(made);
    if (!Media->RunFor(
            [made] {
                made->Player = new QMediaPlayer;
                made->Output = new QAudioOutput;
                made->Player->setAudioOutput(made->Output);
            },
            StuckMs)) {
        std::fprintf(stderr, "zindaro: the music's output does not answer; playing on without music\n");
        std::fflush(stderr);
        LeftBehind = MaxLeftBehind;
        Media.reset();
        return;
    }
    Player = made->Player;
    Output = made->Output;
    PlayState = QMediaPlayer::StoppedState;
    Status = QMediaPlayer::NoMedia;
    // The player's signals come over from its thread, in order, to this one.
    QObject::connect(Player, &QMediaPlayer::mediaStatusChanged, &Context, [this](QMediaPlayer::MediaStatus NewStatus) {
        Status = NewStatus;
        if (Status == QMediaPlayer::EndOfMedia)
            Report(TMusicEnd::Finished);
        else if (Status == QMediaPlayer::InvalidMedia)
            Report(Heard ? TMusicEnd::Interrupted : TMusicEnd::Failed);
        else if (Status == QMediaPlayer::BufferedMedia)
            ReportStarted();
    });
    QObject::connect(Player, &QMediaPlayer::playbackStateChanged, &Context, [this](QMediaPlayer::PlaybackState State) {
        PlayState = State;
        if (Status == QMediaPlayer::BufferedMedia)
            ReportStarted();
    });
    QObject::connect(Player, &QMediaPlayer::errorOccurred, &Context, [this](QMediaPlayer::Error, const QString&) {
        Report(Heard ? TMusicEnd::Interrupted : TMusicEnd::Failed);
    });
}

void TQtMusicPlayer::EndPipeline()
{
    Watch.stop();
    if (!Media)
        return;
    QObject::disconnect(Player, nullptr, &Context, nullptr);
    Media->Post([player = Player, output = Output] {
        delete player;
        delete output;
    });
    Media.reset(); // a pipeline that does not end in time is left behind
    Player = nullptr;
    Output = nullptr;
}

void TQtMusicPlayer::Post(std::function<void(QMediaPlayer&)> Job)
{
    if (!Media)
        return;
    Media->Post([player = Player, Job = std::move(Job)] { Job(*player); });
    if (!Watch.isActive())
        Watch.start();
}

void TQtMusicPlayer::Look()
{
    if (!Media || !Media->Busy())
        return;
    if (!Media->Stalled(StuckMs)) {
        Watch.start();
        return;
    }
    EndPipeline();
    if (++LeftBehind < MaxLeftBehind) {
        std::fprintf(stderr, "zindaro: the music's output stopped answering; starting it afresh\n");
        StartPipeline();
    } else {
        std::fprintf(stderr, "zindaro: the music's output stopped answering again; no new one is made\n");
    }
    std::fflush(stderr);
    // What was open is gone with the old pipeline: the music tries again on the new one.
    ++Generation;
    Report(TMusicEnd::Interrupted);
}

bool OggEndsWithItsLastPage(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.peek(4) != "OggS")
        return true; // not Ogg: the media layer judges it
    // A page is at most 65307 bytes: the last one lies in the file's last 64 KiB. It must end
    // exactly at the end of the file and carry the end-of-stream flag.
    constexpr qint64 tail = 65536;
    if (!file.seek(std::max<qint64>(0, file.size() - tail)))
        return false;
    const QByteArray end = file.read(tail);
    for (qsizetype at = end.lastIndexOf("OggS"); at >= 0; at = at > 0 ? end.lastIndexOf("OggS", at - 1) : -1) {
        if (at + 27 > end.size())
            continue;
        const int segments = static_cast<uchar>(end[at + 26]);
        if (at + 27 + segments > end.size())
            continue;
        qsizetype length = 27 + segments;
        for (int i = 0; i < segments; ++i)
            length += static_cast<uchar>(end[at + 27 + i]);
        if (at + length == end.size())
            return (static_cast<uchar>(end[at + 5]) & 0x04) != 0;
    }
    return false;
}

bool TQtMusicPlayer::Open(const QString& FileName)
{
    Close();
    // A missing file fails here, before the media layer complains about it.
    const QFileInfo info(FileName);
    if (!Media || !IsPlainFile(FileName) || !info.isReadable())
        return false;
    // So does an Ogg file cut short (an interrupted copy): the media layer may wait for the
    // rest of it forever instead of reporting an error.
    if (!OggEndsWithItsLastPage(info.absoluteFilePath()))
        return false;
    ++Generation;
    Opened = true;
    Reported = false;
    Heard = false;
    Status = QMediaPlayer::LoadingMedia;
    Post([url = QUrl::fromLocalFile(info.absoluteFilePath())](QMediaPlayer& P) { P.setSource(url); });
    return true;
}

void TQtMusicPlayer::Play()
{
    if (Opened)
        Post([](QMediaPlayer& P) { P.play(); });
}

void TQtMusicPlayer::Close()
{
    if (!Opened)
        return;
    Opened = false;
    ++Generation; // whatever is still queued for this file is stale now
    Post([](QMediaPlayer& P) {
        P.stop();
        P.setSource(QUrl());
    });
}

void TQtMusicPlayer::Report(TMusicEnd End)
{
    if (!Opened || Reported)
        return;
    Reported = true;
    const uint64_t generation = Generation;
    QMetaObject::invokeMethod(
        &Context,
        [this, generation, End] {
            if (generation == Generation && Opened && Notify)
                Notify(End);
        },
        Qt::QueuedConnection);
}

void TQtMusicPlayer::ReportStarted()
{
    if (!Opened || Heard || PlayState != QMediaPlayer::PlayingState)
        return;
    Heard = true;
    const uint64_t generation = Generation;
    QMetaObject::invokeMethod(
        &Context,
        [this, generation] {
            if (generation == Generation && Opened && StartedNotify)
                StartedNotify();
        },
        Qt::QueuedConnection);
}

namespace {

int64_t MonotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

} // namespace

bool ReadWave(const QByteArray& File, QAudioFormat* Format, QByteArray* Samples)
{
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(File.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(File.constData() + at); };
    if (File.size() < 12 || !File.startsWith("RIFF") || File.mid(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= File.size();) {
        const QByteArray id = File.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        if (size > File.size() - body)
            return false;
        if (id == "fmt " && size >= 16) {
            if (u16(body) != 1 || u16(body + 14) != 16)
                return false; // only 16-bit PCM
            Format->setChannelCount(u16(body + 2));
            Format->setSampleRate(static_cast<int>(u32(body + 4)));
            Format->setSampleFormat(QAudioFormat::Int16);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            *Samples = File.mid(body, size);
            return true;
        }
        at = body + size + (size & 1);
    }
    return false;
}

TQtDropPlayer::TQtDropPlayer(std::function<int64_t()> Now, TDropSinkFactory Open)
    : NowMs(Now ? std::move(Now) : MonotonicMs), OpenSink(Open ? std::move(Open) : TPulseDropSink::Open)
{
    QFile file(QStringLiteral(":/drop.wav"));
    if (!file.open(QIODevice::ReadOnly) || !ReadWave(file.readAll(), &Format, &Samples)) {
        std::fprintf(stderr, "zindaro: the drop sound cannot be played; playing on without it\n");
        Samples.clear();
    }
}

TQtDropPlayer::~TQtDropPlayer() = default;

void TQtDropPlayer::Play()
{
    StartedMs = NowMs();
    Started = true;
    if (Samples.isEmpty())
        return;
    // One stream stays open and each drop is written into it: stopping and restarting a
    // stream for every drop would flush the sound still queued in the sound server before
    // it is heard. The stream is made at the first drop, not at start-up: the sound server's
    // devices are listed asynchronously, and a stream made too early plays into nothing.
    if (!Sink) {
        if (Down && StartedMs < RetryAtMs)
            return;
        Sink = OpenSink(Format);
    }
    // Every write first asks whether the stream still stands: one the server dropped must not
    // be touched again.
    if (!Sink || !Sink->Usable() || !Sink->Write(Samples)) {
        SinkFailed();
        return;
    }
    if (Down) {
        Down = false;
        if (OutputNotify)
            OutputNotify(true);
    }
}

void TQtDropPlayer::SinkFailed()
{
    Sink.reset();
    RetryAtMs = StartedMs + RetryMs;
    if (!Down) {
        Down = true;
        if (OutputNotify)
            OutputNotify(false);
    }
}

bool TQtDropPlayer::IsPlaying() const
{
    return Started && NowMs() - StartedMs < LengthMs;
}
