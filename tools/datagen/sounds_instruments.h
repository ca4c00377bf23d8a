// Soft instruments for the music tracks, each a few sines with an envelope.
#pragma once

#include "sounds_synth.h"

#include <vector>

enum class TInstrument { Flute, EPiano, Pad, Bass, Harp, Vibes };

// Times in seconds, pitch as a MIDI note number, velocity 0 .. 1.
struct TNote {
    double Start = 0.0;
    double Length = 0.0;
    double Pitch = 60.0;
    double Velocity = 0.7;
};

// How one instrument sits in the mix.
struct TVoicing {
    TInstrument Kind = TInstrument::Pad;
    double Gain = 0.1;
    double Pan = 0.0; // -1 left .. 1 right
    double Echo = 0.0; // send levels
    double Reverb = 0.3;
};

void RenderNote(TMix& Mix, const TVoicing& Voice, const TNote& Note);
// A held chord of the pad, all notes in one pass.
void RenderPadChord(TMix& Mix, const TVoicing& Voice, double Start, double Length, const std::vector<int>& Pitches,
                    double Velocity);
