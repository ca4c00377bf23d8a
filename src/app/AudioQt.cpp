#include "app/AudioQt.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>

#include <cstdio>

bool HasAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

TQtMusicPlayer::TQtMusicPlayer()
{
    Player.setAudioOutput(&Output);
    QObject::connect(&Player, &QMediaPlayer::mediaStatusChanged, &Context, [this](QMediaPlayer::MediaStatus Status) {
        if (Status == QMediaPlayer::EndOfMedia)
            Report(TMusicEnd::Finished);
        else if (Status == QMediaPlayer::InvalidMedia)
            Report(TMusicEnd::Failed);
    });
    QObject::connect(&Player, &QMediaPlayer::errorOccurred, &Context,
                     [this](QMediaPlayer::Error, const QString&) { Report(TMusicEnd::Failed); });
}

TQtMusicPlayer::~TQtMusicPlayer()
{
    Notify = nullptr;
    QObject::disconnect(&Player, nullptr, &Context, nullptr);
}

bool TQtMusicPlayer::Open(const QString& FileName)
{
    Close();
    // A missing file fails here, before the media layer complains about it.
    const QFileInfo info(FileName);
    if (!info.isFile() || !info.isReadable())
        return false;
    ++Generation;
    Opened = true;
    Reported = false;
    Player.setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    return true;
}

void TQtMusicPlayer::Play()
{
    if (Opened)
        Player.play();
}

void TQtMusicPlayer::Close()
{
    if (!Opened)
        return;
    Opened = false;
    ++Generation; // whatever is still queued for this file is stale now
    Player.stop();
    Player.setSource(QUrl());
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

TQtDropPlayer::TQtDropPlayer(std::function<int64_t()> Now) : NowMs(Now ? std::move(Now) : MonotonicMs)
{
    QObject::connect(&Effect, &QSoundEffect::statusChanged, &Context, [this] {
        if (Effect.status() != QSoundEffect::Error || FailureReported)
            return;
        FailureReported = true;
        std::fprintf(stderr, "zindaro: the drop sound cannot be played; playing on without it\n");
    });
    Effect.setVolume(0.7f);
    Effect.setSource(QUrl(QStringLiteral("qrc:/drop.wav")));
}

TQtDropPlayer::~TQtDropPlayer()
{
    // Qt 6.4's shared sample cache deadlocks at program exit when a sound is still
    // loading then (its loader thread and its destructor wait for each other). The
    // load takes milliseconds, so it can only be caught by a very short run, but
    // then the program would never end: let the load finish first.
    const QDeadlineTimer guard(3000);
    while (Effect.status() == QSoundEffect::Loading && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

void TQtDropPlayer::Play()
{
    StartedMs = NowMs();
    Started = true;
    if (Effect.status() != QSoundEffect::Error)
        Effect.play();
}

bool TQtDropPlayer::IsPlaying() const
{
    return Started && NowMs() - StartedMs < LengthMs;
}
