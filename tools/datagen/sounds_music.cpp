// The background pieces. Each is a small song form: a short intro, a melody (A),
// a second melody (B) and the first again, varied, over diatonic seventh chords,
// with pad, bass and a gentle accompaniment, then a held final chord. The
// melodies are drawn from a seeded random walk that lands on chord tones on the
// strong beats and repeats its opening bars, so the tunes are singable and the
// same on every build.
#include "sounds_music.h"

#include "sounds_instruments.h"
#include "sounds_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

using TProgression = std::array<int, 8>; // a chord (scale degree 0 .. 6) per bar

enum class TAccompaniment { RolledChords, WaltzArpeggio, SlowArpeggio };
enum class TBassLine { RootAndFifth, DottedHalf, Whole };

struct TPiece {
    uint64_t Seed;
    int Tonic; // MIDI note of the tonic in the melody's octave
    std::array<int, 7> Scale;
    double Bpm;
    int Beats; // per bar
    TProgression A, B;
    std::string Plan; // I intro bar pair, A/B melody, a varied A, O outro
    TInstrument Lead, LeadAlt;
    int AltOctave; // the varied A sits this many octaves away
    TAccompaniment Accompaniment;
    TBassLine Bass;
    bool SparseMelody;
    double EchoBeats;
};

constexpr std::array<int, 7> Major{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> Minor{0, 2, 3, 5, 7, 8, 10};

// Morning: F major, 4/4, flute over rolled electric piano chords.
// Waltz: D major, 3/4, electric piano over harp arpeggios.
// Evening: A minor, 4/4, slow vibraphone over a quiet harp.
const std::array<TPiece, TrackCount> Pieces{{
    {0x5EED0001, 65, Major, 72.0, 4, {0, 2, 3, 4, 0, 5, 1, 4}, {3, 4, 2, 5, 1, 4, 0, 0}, "IABaO",
     TInstrument::Flute, TInstrument::EPiano, 0, TAccompaniment::RolledChords, TBassLine::RootAndFifth, false, 0.75},
    {0x5EED0002, 62, Major, 96.0, 3, {0, 5, 1, 4, 0, 3, 4, 0}, {3, 4, 2, 5, 1, 4, 0, 4}, "IIAaBAO",
     TInstrument::EPiano, TInstrument::Flute, 1, TAccompaniment::WaltzArpeggio, TBassLine::DottedHalf, false, 1.0},
    {0x5EED0003, 69, Minor, 66.0, 4, {0, 5, 3, 4, 0, 5, 2, 6}, {2, 6, 5, 3, 2, 6, 3, 4}, "IABaO",
     TInstrument::Vibes, TInstrument::Flute, 0, TAccompaniment::SlowArpeggio, TBassLine::Whole, true, 1.5},
}};

struct TMelodyNote {
    double Beat; // from the start of the section
    double Beats;
    int Step; // scale step from the tonic
    bool Rest;
};

using TMelody = std::vector<TMelodyNote>;

int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// MIDI pitch of a scale step from the tonic (7 steps to the octave).
int StepPitch(const TPiece& Piece, int Step)
{
    const int octave = FloorDiv(Step, 7);
    return Piece.Tonic + 12 * octave + Piece.Scale[Step - 7 * octave];
}

// Position of Step within the chord built on Degree: 0 root, 2 third, 4 fifth, 6 seventh.
int ChordPosition(int Step, int Degree)
{
    return ((Step - Degree) % 7 + 7) % 7;
}

// Pitches of the seventh chord on Degree, each placed in [Low, Low + 12).
std::vector<int> Voicing(const TPiece& Piece, int Degree, int Low)
{
    std::vector<int> pitches;
    for (int k = 0; k < 4; ++k) {
        int p = StepPitch(Piece, Degree + 2 * k);
        p = Low + ((p - Low) % 12 + 12) % 12;
        pitches.push_back(p);
    }
    std::sort(pitches.begin(), pitches.end());
    return pitches;
}

// Rhythms of one bar in beats; a negative length is a rest.
using TRhythm = std::vector<double>;

const std::vector<TRhythm>& RhythmsFor(const TPiece& Piece, bool Cadence)
{
    static const std::vector<TRhythm> common4{{2, 2}, {1, 1, 2}, {2, 1, 1}, {3, 1}, {1.5, 0.5, 2}, {1, 1, 1, 1}, {1.5, 0.5, 1, 1}};
    static const std::vector<TRhythm> sparse4{{4}, {2, 2}, {3, 1}, {2, -1, 1}, {1.5, 0.5, 2}, {-1, 1, 2}};
    static const std::vector<TRhythm> cadence4{{3, -1}, {4}, {2, 2}};
    static const std::vector<TRhythm> common3{{2, 1}, {1, 1, 1}, {1.5, 0.5, 1}, {1, 2}, {3}};
    static const std::vector<TRhythm> cadence3{{3}, {2, -1}};
    if (Piece.Beats == 3)
        return Cadence ? cadence3 : common3;
    if (Cadence)
        return cadence4;
    return Piece.SparseMelody ? sparse4 : common4;
}

// A chord tone of Degree (root, third, fifth; the seventh only when AllowSeventh)
// within the melody's range: near Current, a little towards Target, seldom the
// same note again, with some random choice among the close ones.
int PickChordTone(TSynthRng& Rng, int Degree, int Current, int Target, bool AllowSeventh, int Low, int High)
{
    const int aim = Current + std::clamp(Target - Current, -2, 2);
    int best = Current;
    double bestScore = 1e9;
    for (int s = Low; s <= High; ++s) {
        const int position = ChordPosition(s, Degree);
        if (position != 0 && position != 2 && position != 4 && !(AllowSeventh && position == 6))
            continue;
        const double score = std::abs(s - aim) + (s == Current ? 1.0 : 0.0) + Rng.Range(0.0, 1.2);
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

// An eight-bar melody over Chords, two four-bar phrases that each rise to a high
// point and come home. Bars 3, 5 and 6 take up the rhythm of bars 1, 1 and 2;
// bars 5 and 6 also take up their notes, moved to the new chords where they clash.
// Strong beats sit on chord tones, the notes between move by step.
TMelody MakeMelody(TSynthRng& Rng, const TPiece& Piece, const TProgression& Chords)
{
    constexpr int Low = -1, High = 9; // leading note below the tonic to the tenth above
    const auto& common = RhythmsFor(Piece, false);
    const auto& cadence = RhythmsFor(Piece, true);
    auto pick = [&Rng](const std::vector<TRhythm>& From) { return From[Rng.Below(static_cast<int>(From.size()))]; };
    std::array<TRhythm, 8> rhythm;
    rhythm[0] = pick(common);
    rhythm[1] = pick(common);
    rhythm[2] = rhythm[0];
    rhythm[3] = pick(cadence);
    rhythm[4] = rhythm[0];
    rhythm[5] = rhythm[1];
    rhythm[6] = pick(common);
    rhythm[7] = pick(cadence);
    // Where each bar is heading, in scale steps from the tonic.
    const std::array<int, 8> target{4, 6 + Rng.Below(3), 4, 2, 4, 5 + Rng.Below(4), 3, 0};

    TMelody melody;
    int current = PickChordTone(Rng, Chords[0], 2 + 2 * Rng.Below(2), 4, false, Low, High);
    std::vector<int> opening; // steps of bars 1 and 2, reused in bars 5 and 6
    size_t reuse = 0;
    for (int bar = 0; bar < 8; ++bar) {
        double beat = 0.0;
        for (size_t k = 0; k < rhythm[bar].size(); ++k) {
            const double length = std::abs(rhythm[bar][k]);
            const double at = bar * Piece.Beats + beat;
            const bool onBeat = beat == 0.0 || (Piece.Beats == 4 && beat == 2.0);
            beat += length;
            if (rhythm[bar][k] < 0) {
                melody.push_back({at, length, current, true});
                continue;
            }
            const bool strong = onBeat || length >= 2.0;
            const bool phraseEnd = (bar == 3 || bar == 7) && k == 0;
            const int chord = Chords[bar];
            if ((bar == 4 || bar == 5) && reuse < opening.size()) {
                current = opening[reuse++];
                if (strong && ChordPosition(current, chord) % 2 != 0)
                    current = PickChordTone(Rng, chord, current, target[bar], true, Low, High);
            } else if (phraseEnd && bar == 7 && chord == 0) {
                current = std::abs(current) <= std::abs(current - 7) ? 0 : 7; // close on the tonic
            } else if (strong || phraseEnd) {
                current = PickChordTone(Rng, chord, current, target[bar], !phraseEnd, Low, High);
            } else {
                const int toward = target[bar] == current ? (Rng.Below(2) ? 1 : -1) : (target[bar] > current ? 1 : -1);
                const int direction = Rng.Uniform() < 0.75 ? toward : -toward;
                const int size = Rng.Uniform() < 0.15 ? 2 : 1;
                current = std::clamp(current + direction * size, Low, High);
            }
            if (bar < 2)
                opening.push_back(current);
            melody.push_back({at, length, current, false});
        }
    }
    return melody;
}

// The varied melody: some long notes turn around their upper neighbour at the end.
TMelody Ornament(TSynthRng& Rng, const TMelody& Melody)
{
    TMelody out;
    for (const TMelodyNote& note : Melody) {
        if (note.Rest || note.Beats < 2.0 || Rng.Uniform() > 0.45) {
            out.push_back(note);
            continue;
        }
        out.push_back({note.Beat, note.Beats - 1.0, note.Step, false});
        out.push_back({note.Beat + note.Beats - 1.0, 0.5, note.Step + 1, false});
        out.push_back({note.Beat + note.Beats - 0.5, 0.5, note.Step, false});
    }
    return out;
}

class TArranger {
public:
    TArranger(const TPiece& Piece, TMix& Mix)
        : Piece(Piece), Mix(Mix), Rng(Piece.Seed), BeatSeconds(60.0 / Piece.Bpm)
    {
    }

    void Arrange()
    {
        const TMelody themeA = MakeMelody(Rng, Piece, Piece.A);
        const TMelody themeB = MakeMelody(Rng, Piece, Piece.B);
        const TMelody variedA = Ornament(Rng, themeA);
        int bar = 0;
        for (char section : Piece.Plan) {
            // The intro and the ending are a little softer, the B part a little fuller.
            Level = section == 'I' || section == 'O' ? 0.85 : section == 'B' ? 1.05 : 1.0;
            Contrast = section == 'B';
            switch (section) {
            case 'I':
                Backing(bar, {Piece.A[0], Piece.A[7]});
                bar += 2;
                break;
            case 'A':
                Backing(bar, {Piece.A.begin(), Piece.A.end()});
                Sing(bar, themeA, Lead(Piece.Lead), 0);
                bar += 8;
                break;
            case 'a':
                Backing(bar, {Piece.A.begin(), Piece.A.end()});
                Sing(bar, variedA, Lead(Piece.LeadAlt), Piece.AltOctave);
                bar += 8;
                break;
            case 'B':
                Backing(bar, {Piece.B.begin(), Piece.B.end()});
                Sing(bar, themeB, Lead(Piece.Lead), 0);
                bar += 8;
                break;
            case 'O':
                Ending(bar);
                bar += 2;
                break;
            }
        }
    }

    // Seconds of music, from the first beat to the end of the final chord's ring.
    static double Duration(const TPiece& Piece)
    {
        int bars = 0;
        for (char section : Piece.Plan)
            bars += (section == 'I' || section == 'O') ? 2 : 8;
        return bars * Piece.Beats * 60.0 / Piece.Bpm + TailSeconds;
    }

    static constexpr double LeadIn = 0.4; // silence before the first note
    static constexpr double TailSeconds = 5.0;

private:
    double Time(double Beat) const { return LeadIn + Beat * BeatSeconds; }
    double BarBeat(int Bar) const { return static_cast<double>(Bar) * Piece.Beats; }
    // A few milliseconds of looseness, as a player's hands have.
    double Loose() { return Rng.Range(-0.008, 0.008); }

    TVoicing Lead(TInstrument Kind) const
    {
        if (Kind == TInstrument::Flute)
            return {Kind, 0.2, 0.1, 0.22, 0.45};
        if (Kind == TInstrument::Vibes)
            return {Kind, 0.24, -0.1, 0.2, 0.45};
        return {Kind, 0.23, -0.05, 0.22, 0.4};
    }

    void Sing(int Bar, const TMelody& Melody, const TVoicing& Voice, int Octaves)
    {
        for (const TMelodyNote& note : Melody) {
            if (note.Rest)
                continue;
            const double beat = BarBeat(Bar) + note.Beat;
            const bool downbeat = std::fmod(note.Beat, Piece.Beats) == 0.0;
            const double velocity = Level * ((downbeat ? 0.85 : 0.72) + Rng.Range(-0.05, 0.05));
            // Legato: each note lasts its written length less a breath.
            const double length = note.Beats * BeatSeconds * 0.94;
            RenderNote(Mix, Voice,
                       {Time(beat) + Loose(), length, static_cast<double>(StepPitch(Piece, note.Step) + 12 * Octaves),
                        velocity});
        }
    }

    // Pad, bass and accompaniment under the chords, one chord per bar from Bar on.
    void Backing(int Bar, const std::vector<int>& Chords)
    {
        for (size_t k = 0; k < Chords.size(); ++k) {
            const int bar = Bar + static_cast<int>(k);
            // A chord held over several bars is one long pad swell.
            const bool continues = k > 0 && Chords[k - 1] == Chords[k];
            size_t last = k;
            while (last + 1 < Chords.size() && Chords[last + 1] == Chords[k])
                ++last;
            if (!continues)
                Pad(bar, Chords[k], static_cast<double>(last - k + 1) * Piece.Beats);
            BassBar(bar, Chords[k]);
            Accompany(bar, Chords[k]);
        }
    }

    void Pad(int Bar, int Degree, double Beats)
    {
        const TVoicing voice{TInstrument::Pad, 0.032, 0.0, 0.0, 0.6};
        RenderPadChord(Mix, voice, Time(BarBeat(Bar)) - 0.15, Beats * BeatSeconds + 0.3, Voicing(Piece, Degree, 55),
                       0.8 * Level);
    }

    int BassRoot(int Degree) const
    {
        const int p = StepPitch(Piece, Degree);
        return 36 + ((p - 36) % 12 + 12) % 12; // C2 .. B2
    }

    void BassBar(int Bar, int Degree)
    {
        const TVoicing voice{TInstrument::Bass, 0.2, 0.0, 0.0, 0.15};
        const double start = BarBeat(Bar);
        const double root = BassRoot(Degree);
        switch (Piece.Bass) {
        case TBassLine::RootAndFifth: {
            RenderNote(Mix, voice, {Time(start) + Loose(), 1.9 * BeatSeconds, root, 0.8});
            const int fifth = StepPitch(Piece, Degree + 4) - StepPitch(Piece, Degree);
            const double second = Rng.Uniform() < 0.6 ? root + fifth : root + 12;
            RenderNote(Mix, voice, {Time(start + 2) + Loose(), 1.9 * BeatSeconds, second, 0.62});
            break;
        }
        case TBassLine::DottedHalf:
            RenderNote(Mix, voice, {Time(start) + Loose(), 2.9 * BeatSeconds, root, 0.78});
            break;
        case TBassLine::Whole:
            RenderNote(Mix, voice, {Time(start) + Loose(), 3.85 * BeatSeconds, root, 0.75});
            break;
        }
    }

    void Accompany(int Bar, int Degree)
    {
        const double start = BarBeat(Bar);
        switch (Piece.Accompaniment) {
        case TAccompaniment::RolledChords: {
            const TVoicing voice{TInstrument::EPiano, 0.075, -0.3, 0.0, 0.35};
            const std::vector<int> chord = Voicing(Piece, Degree, 53);
            // A gently rolled chord on one, and now and then a softer one later in the bar.
            const double second = Contrast ? std::array<double, 3>{2.0, 2.5, 2.5}[Rng.Below(3)]
                                           : std::array<double, 3>{0.0, 2.5, 3.0}[Rng.Below(3)];
            for (size_t k = 0; k < chord.size(); ++k)
                RenderNote(Mix, voice, {Time(start) + 0.035 * k + Loose(), (second > 0 ? second : 4.0) * BeatSeconds,
                                        static_cast<double>(chord[k]), 0.55 * Level});
            if (second > 0)
                for (size_t k = 1; k < chord.size(); ++k)
                    RenderNote(Mix, voice, {Time(start + second) + 0.03 * k + Loose(), (4.0 - second) * BeatSeconds,
                                            static_cast<double>(chord[k]), 0.38 * Level});
            break;
        }
        case TAccompaniment::WaltzArpeggio: {
            const TVoicing voice{TInstrument::Harp, 0.085, 0.3, 0.0, 0.45};
            std::vector<int> tones = Voicing(Piece, Degree, 50);
            tones.push_back(tones[0] + 12);
            tones.push_back(tones[1] + 12);
            // Six quavers: up through the chord and back down a little; in the B part
            // a rocking figure instead.
            constexpr std::array<int, 6> rising{0, 2, 3, 4, 5, 3};
            constexpr std::array<int, 6> rocking{0, 3, 2, 4, 3, 2};
            const auto& order = Contrast ? rocking : rising;
            for (int k = 0; k < 6; ++k)
                RenderNote(Mix, voice, {Time(start + 0.5 * k) + Loose(), 1.2 * BeatSeconds,
                                        static_cast<double>(tones[order[k]]), Level * (k == 0 ? 0.62 : 0.45)});
            break;
        }
        case TAccompaniment::SlowArpeggio: {
            const TVoicing voice{TInstrument::Harp, 0.08, 0.35, 0.1, 0.5};
            const std::vector<int> tones = Voicing(Piece, Degree, 57);
            constexpr std::array<int, 4> broken{0, 2, 1, 3};
            constexpr std::array<int, 4> rising{0, 1, 2, 3};
            const auto& order = Contrast ? rising : broken;
            for (int k = 0; k < 4; ++k)
                RenderNote(Mix, voice, {Time(start + k) + Loose(), 2.0 * BeatSeconds,
                                        static_cast<double>(tones[order[k]]), Level * (k == 0 ? 0.55 : 0.4)});
            break;
        }
        }
    }

    // Two bars on the tonic: the accompaniment once more, then the last chord rings out.
    void Ending(int Bar)
    {
        Pad(Bar, 0, 2.0 * Piece.Beats);
        BassBar(Bar, 0);
        Accompany(Bar, 0);
        const TVoicing bass{TInstrument::Bass, 0.2, 0.0, 0.0, 0.15};
        RenderNote(Mix, bass, {Time(BarBeat(Bar + 1)), Piece.Beats * BeatSeconds, static_cast<double>(BassRoot(0)), 0.65});
        const TVoicing bell = Lead(Piece.Lead);
        RenderNote(Mix, bell, {Time(BarBeat(Bar + 1)), Piece.Beats * BeatSeconds,
                               static_cast<double>(StepPitch(Piece, 0)), 0.6});
    }

    const TPiece& Piece;
    TMix& Mix;
    TSynthRng Rng;
    double BeatSeconds;
    double Level = 1.0; // loudness of the current section
    bool Contrast = false; // the B part: the accompaniment takes another figure
};

} // namespace

std::vector<int16_t> MakeTrack(int Number)
{
    const TPiece& piece = Pieces[std::clamp(Number, 1, TrackCount) - 1];
    TMix mix(TArranger::LeadIn + TArranger::Duration(piece));
    TArranger(piece, mix).Arrange();
    TEffects effects;
    effects.EchoSeconds = piece.EchoBeats * 60.0 / piece.Bpm;
    effects.EchoFeedback = 0.32;
    // Quiet enough to sit under the game: about -21 dBFS RMS, peaks at most -3 dBFS.
    return MasterTo16(FinishMix(mix, effects), 0.089, 0.708, 0.3, 4.0, piece.Seed ^ 0xD17E);
}
