/*
 * Plays 16-bit samples through libpulse's blocking simple API. Open turns the Qt format into a
 * PulseAudio stream, and Write scales each block to the drop volume before sending it. The first
 * failed write marks the sink unusable for good, and its owner must open another.
 */
#include "sound/AudioPulse.h"

#include <pulse/simple.h>

#include <QtEndian>

#include <cmath>
#include <cstdint>

std::unique_ptr<IDropSink> TPulseDropSink::Open(const QAudioFormat& Format)
{
    // The samples are those of the WAVE file: 16-bit little-endian.
    if (Format.sampleFormat() != QAudioFormat::Int16 || Format.channelCount() < 1 || Format.sampleRate() < 1)
        return nullptr;
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = static_cast<uint32_t>(Format.sampleRate());
    spec.channels = static_cast<uint8_t>(Format.channelCount());
    // Two bytes a sample: 44100 Hz mono for 250 ms is 22050 bytes.
    const auto bytesPerMs = [&](int Ms) {
        return static_cast<uint32_t>(int64_t(Format.sampleRate()) * Format.channelCount() * 2 * Ms / 1000);
    };
    pa_buffer_attr attr{};
    // The value -1 leaves this limit to the server.
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = bytesPerMs(BufferMs);
    attr.prebuf = bytesPerMs(PrebufferMs);
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Zindaro", PA_STREAM_PLAYBACK, nullptr, "Zindaro drop sound", &spec,
                                      nullptr, &attr, &error);
    if (!stream)
        return nullptr;
    return std::unique_ptr<IDropSink>(new TPulseDropSink(stream));
}

// Nothing is drained first, so sound still queued may be cut off.
TPulseDropSink::~TPulseDropSink() { pa_simple_free(Stream); }

bool TPulseDropSink::Write(const QByteArray& Samples)
{
    if (Failed)
        return false;
    // The stream has no volume of its own here: the samples are scaled as Qt's stream would.
    QByteArray scaled(Samples.size() & ~qsizetype(1), Qt::Uninitialized);
    // An odd last byte is left out: 5 bytes give two samples.
    for (qsizetype at = 0; at + 1 < Samples.size(); at += 2) {
        const int value = qFromLittleEndian<qint16>(Samples.constData() + at);
        // A factor below 1 keeps the result within 16 bits: -32768 becomes -22938.
        const auto quieter = static_cast<qint16>(std::lround(value * DropVolume));
        qToLittleEndian<qint16>(quieter, scaled.data() + at);
    }
    int error = 0;
    if (pa_simple_write(Stream, scaled.constData(), static_cast<size_t>(scaled.size()), &error) < 0) {
        Failed = true;
        return false;
    }
    return true;
}
