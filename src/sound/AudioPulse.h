// The drop sound's own connection to the PulseAudio server (PipeWire answers it too).
#pragma once

#include "sound/AudioQt.h"

struct pa_simple;

// A playback stream over a connection of its own, through libpulse's simple API. Qt's
// PulseAudio backend keeps one connection for the whole process and, once the server has been
// away longer than its single reconnection attempt, refuses every new stream until the program
// restarts; this sink connects afresh each time it is opened, so it works with whatever server
// runs now. Its calls wait on the server (opening connects, a write waits for room in the
// stream's buffer): it belongs on the audio thread, never on the user-interface thread.
class TPulseDropSink final : public IDropSink {
public:
    // The stream holds this much sound before the server plays it; kept below the drop sound's
    // length so a single drop starts playing at once.
    static constexpr int PrebufferMs = 20;
    // Room for more than one drop sound, so a write does not wait.
    static constexpr int BufferMs = 250;

    // nullptr when there is no server to connect to or it refuses the stream.
    static std::unique_ptr<IDropSink> Open(const QAudioFormat& Format);
    ~TPulseDropSink() override;
    TPulseDropSink(const TPulseDropSink&) = delete;
    TPulseDropSink& operator=(const TPulseDropSink&) = delete;

    // The simple API tells of a lost server only when it is written to.
    bool Usable() const override { return !Failed; }
    bool Write(const QByteArray& Samples) override;

private:
    explicit TPulseDropSink(pa_simple* Stream) : Stream(Stream) {}

    pa_simple* Stream;
    bool Failed = false;
};
