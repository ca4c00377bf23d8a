/*
 * Runs one TAudio on a worker thread by queuing lambdas to Context, an object moved to that
 * thread. The constructor queues the making first, so later jobs run after it; the destructor
 * queues the reset last, then ends the thread. Jobs are skipped when Make gave no audio.
 */
#include "audio/AudioThread.h"

TAudioThread::TAudioThread(TMake Make)
{
    Worker.setObjectName(QStringLiteral("audio"));
    Context.moveToThread(&Worker);
    QMetaObject::invokeMethod(
        &Context, [this, Make = std::move(Make)] { Audio = Make(); }, Qt::QueuedConnection);
    Worker.start();
}

TAudioThread::~TAudioThread()
{
    // Blocks until the jobs queued earlier have run and the audio is gone; quitting first could
    // end the event loop with the reset still waiting.
    QMetaObject::invokeMethod(
        &Context, [this] { Audio.reset(); }, Qt::BlockingQueuedConnection);
    Worker.quit();
    Worker.wait();
}

void TAudioThread::Post(std::function<void(TAudio&)> Job)
{
    QMetaObject::invokeMethod(
        &Context,
        [this, Job = std::move(Job)] {
            if (Audio)
                Job(*Audio);
        },
        Qt::QueuedConnection);
}

void TAudioThread::Call(const std::function<void(TAudio&)>& Job)
{
    // Waiting keeps the captured reference to Job valid. A call from the audio thread itself would
    // deadlock.
    QMetaObject::invokeMethod(
        &Context,
        [this, &Job] {
            if (Audio)
                Job(*Audio);
        },
        Qt::BlockingQueuedConnection);
}

void TAudioThread::StartUp(bool Music, bool Sound)
{
    MusicOn = Music;
    SoundOn = Sound;
    Post([Music, Sound](TAudio& A) { A.StartUp(Music, Sound); });
}

void TAudioThread::SetMusic(bool On)
{
    MusicOn = On;
    Post([On](TAudio& A) { A.SetMusic(On); });
}

void TAudioThread::SetSound(bool On)
{
    SoundOn = On;
    Post([On](TAudio& A) { A.SetSound(On); });
}

void TAudioThread::RequestDrop()
{
    // Dice landing together, or landing while the audio thread waits on the server, make one
    // request: the drop sound is one sound, whichever die asked for it.
    if (!SoundOn || DropPosted.exchange(true))
        return;
    Post([this](TAudio& A) {
        // Cleared before the sound is asked for, so a die landing from here on posts a request of
        // its own.
        DropPosted = false;
        A.RequestDrop();
    });
}
