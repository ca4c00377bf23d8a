// The sounds of the game: three music tracks, which the build encodes as Ogg Vorbis into
// the Data folder, and the drop sound that the build compiles into the program.
#include "datagen.h"
#include "sounds_music.h"
#include "sounds_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <vector>

namespace {

// The drop sound's fixed size: 5594 mono frames, about 0.127 s.
constexpr int DropFrames = 5594;

// A die knocking on a wooden floor: a few damped resonances of the boards, the
// lowest bending slightly down as the knock dies, plus the hard click of the
// die's corner.
std::vector<int16_t> MakeDropSound()
{
    struct TMode {
        double Hz, Amplitude, DecaySeconds;
    };
    constexpr std::array<TMode, 7> Modes{{
        {168.0, 1.00, 0.034},
        {402.0, 0.62, 0.026},
        {655.0, 0.45, 0.020},
        {1090.0, 0.30, 0.013},
        {1730.0, 0.18, 0.008},
        {2610.0, 0.10, 0.005},
        {3840.0, 0.08, 0.003},
    }};
    TSynthRng rng(0xD20D);
    std::vector<double> wave(DropFrames, 0.0);
    for (const TMode& mode : Modes) {
        double phase = 0.0;
        for (int i = 0; i < DropFrames; ++i) {
            const double t = static_cast<double>(i) / SampleRate;
            // The pitch starts 4 % high and settles within a few milliseconds.
            phase += mode.Hz * (1.0 + 0.04 * std::exp(-t / 0.004)) / SampleRate;
            wave[i] += mode.Amplitude * std::exp(-t / mode.DecaySeconds) * SineCycles(phase);
        }
    }
    // The click of the die's corner: a millisecond of noise with its lowest part
    // taken away (white noise less a one-pole low-pass of itself).
    double low = 0.0;
    for (int i = 0; i < SampleRate / 1000; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double white = rng.Range(-1.0, 1.0);
        low += 0.3 * (white - low);
        wave[i] += 1.2 * std::exp(-t / 0.0004) * (white - low);
    }
    // The last 12 ms fall to silence so the sound ends without a click.
    const int fade = SampleRate * 12 / 1000;
    for (int i = 0; i < fade; ++i)
        wave[DropFrames - 1 - i] *= static_cast<double>(i) / fade;
    double peak = 0.0;
    for (double v : wave)
        peak = std::max(peak, std::abs(v));
    const double gain = 0.7 * 32767.0 / peak; // peak about -3 dBFS
    std::vector<int16_t> samples(DropFrames);
    for (int i = 0; i < DropFrames; ++i)
        samples[i] = static_cast<int16_t>(std::lround(wave[i] * gain));
    return samples;
}

} // namespace

bool WriteSounds(const QString& MusicDir, const QString& GeneratedDir)
{
    // The pieces are independent, so they are made side by side.
    std::vector<std::future<std::vector<int16_t>>> tracks;
    for (int n = 1; n <= TrackCount; ++n)
        tracks.push_back(std::async(std::launch::async, MakeTrack, n));
    for (int n = 1; n <= TrackCount; ++n)
        if (!WriteWav(MusicDir + "/" + QString::number(n) + ".wav", tracks[n - 1].get(), 2, false))
            return false;
    return WriteWav(GeneratedDir + "/drop.wav", MakeDropSound(), 1, true);
}
