// The game's audio on a thread of its own.
#pragma once

#include "audio/Audio.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

// Opening a track or a stream can wait on the sound server: GStreamer connects synchronously,
// and a server that is coming back may take a second to answer. None of that may hold up the
// picture, so the audio (TAudio and its players) is made, used and destroyed on a thread of
// its own and is reached only by queued calls. The calls keep their order; the switches are
// mirrored here so the window can read them at once.
class TAudioThread {
public:
    using TMake = std::function<std::unique_ptr<TAudio>()>;

    // Make builds the audio, on the audio thread; the constructor does not wait for it.
    explicit TAudioThread(TMake Make);
    // Destroys the audio on its thread and waits for the thread to end.
    ~TAudioThread();
    TAudioThread(const TAudioThread&) = delete;
    TAudioThread& operator=(const TAudioThread&) = delete;

    void StartUp(bool Music, bool Sound);
    void SetMusic(bool On);
    void SetSound(bool On);
    // A die hit the floor. Cheap enough for the dice step: nothing when the sound is off or a
    // drop is already on its way to the audio thread, else one posted call.
    void RequestDrop();

    bool Music() const { return MusicOn; }
    bool Sound() const { return SoundOn; }

    // Runs Job with the audio on the audio thread and waits until it has run.
    void Call(const std::function<void(TAudio&)>& Job);
    const QThread& Thread() const { return Worker; }

private:
    void Post(std::function<void(TAudio&)> Job);

    QThread Worker;
    QObject Context; // lives on Worker: what the calls are queued to
    std::unique_ptr<TAudio> Audio; // made, used and destroyed on Worker only
    std::atomic<bool> DropPosted{false};
    bool MusicOn = false;
    bool SoundOn = false;
};
