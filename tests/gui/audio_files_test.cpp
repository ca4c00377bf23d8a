// The sound files the build makes: the drop sound compiled into the game and
// the three music tracks, made as PCM and stored as Ogg Vorbis in the Data folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Checks the generated sound files by reading their raw bytes with small parsers of its own. The
// helpers assemble little-endian numbers, and ParseWav uses them to turn a RIFF file into format
// fields and 16-bit samples, which Peak and Rms then measure. The drop sound is read from the Qt
// resource and compared with the generated file, while the music tests run once for each track
// number. For the stored tracks, ReadVorbisInfo takes the channel count, rate and length from the
// Ogg pages, to be held against the PCM the track was made from. The last test gives the same drop
// sound to the game's own ReadWave.
uint32_t U32(const QByteArray& Bytes, qsizetype At)
{
    uint32_t v = 0;
    // Starts at the highest byte, so 44 AC 00 00 (hex) becomes 0xAC44 = 44100. The cast to uint8_t
    // matters where char is signed: a byte such as AC would otherwise widen to a negative number
    // and set all the upper bits.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(Bytes[At + i]);
    return v;
}

uint16_t U16(const QByteArray& Bytes, qsizetype At)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(Bytes[At]) | (static_cast<uint8_t>(Bytes[At + 1]) << 8));
}

// A RIFF/WAVE file taken apart chunk by chunk.
struct TWav {
    // Counts the bytes after the first eight, so it is the file size less 8.
    uint32_t RiffSize = 0;
    std::vector<QByteArray> ChunkIds; // in file order
    uint32_t FmtSize = 0;
    uint16_t Format = 0, Channels = 0, BlockAlign = 0, Bits = 0;
    uint32_t Rate = 0, ByteRate = 0;
    // Stays empty when the file has no fact chunk, which a plain 0 could not tell from a chunk
    // that says 0.
    std::optional<uint32_t> FactFrames;
    uint32_t FactSize = 0;
    uint32_t DataSize = 0;
    std::vector<int16_t> Samples;

    // Samples holds the values of all channels interleaved, so dividing by Channels gives frames
    // and by Rate gives seconds: 5594 / 1 / 44100 is about 0.127 s. It needs a parsed fmt chunk,
    // since both divisors start at 0.
    double Seconds() const { return static_cast<double>(Samples.size()) / Channels / Rate; }
};

// Returns nothing for a wrong header or a chunk that claims more bytes than the file has. A
// missing chunk is no error here: its fields keep their zeros, so the tests check the values they
// rely on.
std::optional<TWav> ParseWav(const QByteArray& Bytes)
{
    if (Bytes.size() < 12 || Bytes.left(4) != "RIFF" || Bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    TWav wav;
    wav.RiffSize = U32(Bytes, 4);
    qsizetype at = 12;
    while (at + 8 <= Bytes.size()) {
        const QByteArray id = Bytes.mid(at, 4);
        const uint32_t size = U32(Bytes, at + 4);
        const qsizetype body = at + 8;
        // Comes before the chunk is recorded or its body read, so a file cut off inside its
        // samples is refused rather than parsed in part.
        if (body + size > Bytes.size())
            return std::nullopt;
        wav.ChunkIds.push_back(id);
        if (id == "fmt ") {
            wav.FmtSize = size;
            wav.Format = U16(Bytes, body);
            wav.Channels = U16(Bytes, body + 2);
            wav.Rate = U32(Bytes, body + 4);
            wav.ByteRate = U32(Bytes, body + 8);
            wav.BlockAlign = U16(Bytes, body + 12);
            wav.Bits = U16(Bytes, body + 14);
        } else if (id == "fact") {
            wav.FactSize = size;
            wav.FactFrames = U32(Bytes, body);
        } else if (id == "data") {
            wav.DataSize = size;
            // Samples are taken as 16-bit whatever Bits says, which is why the tests check Bits
            // separately.
            wav.Samples.resize(size / 2);
            for (size_t i = 0; i < wav.Samples.size(); ++i)
                wav.Samples[i] = static_cast<int16_t>(U16(Bytes, body + 2 * static_cast<qsizetype>(i)));
        }
        // RIFF pads a chunk of odd size with one byte that its size leaves out: a body of 5 bytes
        // moves on by 6. Without this, the next chunk id would be read one byte early.
        at = body + size + (size & 1);
    }
    return wav;
}

// A file that can't be opened and an empty one both give an empty array, so a caller that compares
// contents must first rule out emptiness.
QByteArray ReadAll(const QString& Name)
{
    QFile file(Name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The range is half-open and must lie within Samples; an empty one gives 0. Widening to int before
// abs lets -32768 count as 32768.
int Peak(const std::vector<int16_t>& Samples, size_t From, size_t To)
{
    int peak = 0;
    for (size_t i = From; i < To; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(Samples[i])));
    return peak;
}

// Squares are summed as double, so a long track can't overflow. The divisor is at least 1, so an
// empty range gives 0 instead of dividing by zero.
double Rms(const std::vector<int16_t>& Samples, size_t From, size_t To)
{
    double power = 0.0;
    for (size_t i = From; i < To; ++i)
        power += static_cast<double>(Samples[i]) * Samples[i];
    return std::sqrt(power / std::max<size_t>(1, To - From));
}

// -1 dBFS of 16-bit full scale.
constexpr int BelowFullScale = 29204;

TEST(DropSound, TheResourceHasTheExactChunkLayout)
{
    const QByteArray bytes = ReadAll(QStringLiteral(":/drop.wav"));
    // The size is the sum of the parts checked below: 12 bytes of RIFF header, 8 + 16 for fmt, 8 +
    // 4 for fact and 8 + 11188 for data, where 11188 is 5594 samples of 2 bytes.
    ASSERT_EQ(bytes.size(), 11244);
    const auto wav = ParseWav(bytes);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->RiffSize, 11244u - 8u);
    EXPECT_EQ(wav->ChunkIds, (std::vector<QByteArray>{"fmt ", "fact", "data"}));
    EXPECT_EQ(wav->FmtSize, 16u);
    EXPECT_EQ(wav->Format, 1) << "PCM";
    EXPECT_EQ(wav->Channels, 1);
    EXPECT_EQ(wav->Rate, 44100u);
    EXPECT_EQ(wav->ByteRate, 88200u);
    EXPECT_EQ(wav->BlockAlign, 2);
    EXPECT_EQ(wav->Bits, 16);
    EXPECT_EQ(wav->FactSize, 4u);
    EXPECT_EQ(wav->FactFrames, 5594u);
    EXPECT_EQ(wav->DataSize, 11188u);
    EXPECT_EQ(wav->Samples.size(), 5594u);
}

TEST(DropSound, TheResourceIsTheFileTheBuildGenerated)
{
    const QByteArray generated = ReadAll(QStringLiteral(ZINDARO_DATA_DIR "../generated/drop.wav"));
    // Without this, two failed reads would compare equal and the test would pass on nothing.
    ASSERT_FALSE(generated.isEmpty());
    EXPECT_EQ(generated, ReadAll(QStringLiteral(":/drop.wav")));
}

TEST(DropSound, IsAShortKnockThatDiesAwayWithoutAClick)
{
    const auto wav = ParseWav(ReadAll(QStringLiteral(":/drop.wav")));
    ASSERT_TRUE(wav);
    const std::vector<int16_t>& s = wav->Samples;
    // 44100 / 1000 is 44.1, so 20 ms below means 880 samples of the 5594.
    const size_t ms = 44; // samples per millisecond, near enough
    EXPECT_LT(Peak(s, 0, s.size()), BelowFullScale);
    EXPECT_GT(Peak(s, 0, 10 * ms), 8000) << "the knock is heard at once";
    // Damped: the first 20 ms carry far more energy than the last 20 ms.
    EXPECT_GT(Rms(s, 0, 20 * ms), 10.0 * Rms(s, s.size() - 20 * ms, s.size()));
    EXPECT_LE(std::abs(static_cast<int>(s.back())), 16);
    EXPECT_LE(Peak(s, s.size() - ms, s.size()), 200);
}

// The tracks as the generator makes them, before the build encodes them.
QString PcmTrack(int Number)
{
    return QStringLiteral(ZINDARO_DATA_DIR "../generated/music/") + QString::number(Number) + ".wav";
}

// The parameter is the track number, 1 to 3, and is also the file's base name.
class MusicTrack : public ::testing::TestWithParam<int> {
protected:
    static QString FileName(int Number) { return PcmTrack(Number); }
};

TEST_P(MusicTrack, IsACalmPieceOfTheRightFormatAndLength)
{
    const auto wav = ParseWav(ReadAll(FileName(GetParam())));
    ASSERT_TRUE(wav) << qPrintable(FileName(GetParam()));
    EXPECT_EQ(wav->Format, 1);
    EXPECT_TRUE(wav->Channels == 1 || wav->Channels == 2);
    EXPECT_EQ(wav->Rate, 44100u);
    EXPECT_EQ(wav->Bits, 16);
    EXPECT_EQ(wav->BlockAlign, 2 * wav->Channels);
    EXPECT_EQ(wav->ByteRate, 44100u * wav->BlockAlign);
    EXPECT_GE(wav->Seconds(), 60.0);
    EXPECT_LE(wav->Seconds(), 120.0);

    const std::vector<int16_t>& s = wav->Samples;
    EXPECT_LT(Peak(s, 0, s.size()), BelowFullScale) << "no clipping";
    // Background music: audible but quiet, between -30 and -14 dBFS RMS.
    const double rms = Rms(s, 0, s.size()) / 32768.0;
    EXPECT_GT(rms, 0.03);
    EXPECT_LT(rms, 0.2);
}

TEST_P(MusicTrack, StartsAndEndsInSilenceSoTheNextTrackJoinsWithoutAClick)
{
    const auto wav = ParseWav(ReadAll(FileName(GetParam())));
    ASSERT_TRUE(wav);
    const std::vector<int16_t>& s = wav->Samples;
    // Scaled by the channel count because samples are interleaved: 441 values for mono, 882 for
    // stereo.
    const size_t edge = 441u * wav->Channels; // 10 ms
    // Keeps the two edges apart and the unsigned subtractions below from wrapping.
    ASSERT_GT(s.size(), 2 * edge);
    // Looks at one frame, the first value of each channel, with a tighter limit than the whole
    // edge gets.
    EXPECT_LE(Peak(s, 0, wav->Channels), 2);
    EXPECT_LE(Peak(s, s.size() - wav->Channels, s.size()), 2);
    EXPECT_LE(Peak(s, 0, edge), 64);
    EXPECT_LE(Peak(s, s.size() - edge, s.size()), 64);
}

// What an Ogg Vorbis file says about itself: the identification header of its first page and
// the sample count (granule position) of its last page.
struct TVorbisInfo {
    int Channels = 0;
    uint32_t Rate = 0;
    uint64_t Frames = 0;
};

std::optional<TVorbisInfo> ReadVorbisInfo(const QByteArray& Bytes)
{
    // First page: 27 header bytes, a segment table, then the packet "\x01vorbis", a 32-bit
    // version, the channel count and the sample rate.
    if (Bytes.size() < 58 || !Bytes.startsWith("OggS"))
        return std::nullopt;
    // Byte 26 counts the entries of the segment table, one byte each, and the packet follows the
    // table. With one entry the packet starts at 28, the channel count is at 39 and the rate at
    // 40.
    const qsizetype packet = 27 + static_cast<uint8_t>(Bytes[26]);
    if (Bytes.mid(packet, 7) != QByteArray("\x01vorbis", 7))
        return std::nullopt;
    TVorbisInfo info;
    info.Channels = static_cast<uint8_t>(Bytes[packet + 11]);
    info.Rate = U32(Bytes, packet + 12);
    const qsizetype last = Bytes.lastIndexOf("OggS");
    if (last < 0 || last + 14 > Bytes.size())
        return std::nullopt;
    // The position is a 64-bit little-endian number, low half first. The high half must be widened
    // before the shift, as shifting a 32-bit value by 32 is undefined.
    info.Frames = U32(Bytes, last + 6) | (static_cast<uint64_t>(U32(Bytes, last + 10)) << 32);
    return info;
}

TEST_P(MusicTrack, IsStoredAsOggVorbisOfTheSameSoundAndAFractionOfItsSize)
{
    const QString name = QStringLiteral(ZINDARO_DATA_DIR) + QString::number(GetParam());
    EXPECT_FALSE(QFile::exists(name + ".wav")) << "the uncompressed track is not in the Data folder";
    const QByteArray ogg = ReadAll(name + ".ogg");
    const auto info = ReadVorbisInfo(ogg);
    ASSERT_TRUE(info) << qPrintable(name) << ".ogg is no Ogg Vorbis file";
    const QByteArray pcmBytes = ReadAll(PcmTrack(GetParam()));
    const auto pcm = ParseWav(pcmBytes);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(info->Channels, pcm->Channels);
    EXPECT_EQ(info->Rate, pcm->Rate);
    // Samples are divided by channels because the granule position counts frames, not single
    // values.
    EXPECT_EQ(info->Frames, pcm->Samples.size() / pcm->Channels) << "the whole track, to the sample";
    EXPECT_LT(ogg.size(), pcmBytes.size() / 8);
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicTrack, ::testing::Values(1, 2, 3));

// Missing files would fail here too, as two empty reads are equal.
TEST(MusicTracks, AreThreeDifferentPieces)
{
    std::vector<QByteArray> tracks;
    for (int n = 1; n <= 3; ++n)
        tracks.push_back(ReadAll(PcmTrack(n)));
    EXPECT_NE(tracks[0], tracks[1]);
    EXPECT_NE(tracks[0], tracks[2]);
    EXPECT_NE(tracks[1], tracks[2]);
}

} // namespace

// The drop player reads the samples and format out of the WAV itself.
#include "sound/AudioQt.h"

// The sample size here is in bytes, twice the 5594 samples. The damaged inputs stop at different
// places: nothing at all, one byte short of the 12-byte RIFF header, inside the header of the fact
// chunk (fmt ends at 36), and after a chunk id that has no size.
TEST(DropSound, ReadWaveFindsFormatAndSamples)
{
    QFile file(QStringLiteral(":/drop.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QAudioFormat format;
    QByteArray samples;
    ASSERT_TRUE(ReadWave(bytes, &format, &samples));
    EXPECT_EQ(format.sampleRate(), 44100);
    EXPECT_EQ(format.channelCount(), 1);
    EXPECT_EQ(format.sampleFormat(), QAudioFormat::Int16);
    EXPECT_EQ(samples.size(), 11188);

    // Damaged files are refused instead of read past their end.
    for (const QByteArray& bad : {QByteArray(), bytes.left(11), bytes.left(40), QByteArray("RIFF....WAVEfmt ")})
        EXPECT_FALSE(ReadWave(bad, &format, &samples)) << bad.size();
    // Works on a copy with one byte changed. Offset 34 is 12 for the RIFF header, 8 for the fmt
    // chunk's own header and 14 into its body, the low byte of the bit depth.
    QByteArray eightBit = bytes;
    eightBit[34] = 8; // bits per sample
    EXPECT_FALSE(ReadWave(eightBit, &format, &samples));
}
