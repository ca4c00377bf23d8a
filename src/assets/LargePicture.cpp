#include "assets/LargePicture.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

constexpr int FileHeaderBytes = 14;
constexpr int InfoHeaderBytes = 40; // BITMAPINFOHEADER; later versions only add to it
constexpr quint32 Uncompressed = 0; // BI_RGB

quint32 Word32(const uchar* At) { return qFromLittleEndian<quint32>(At); }
quint16 Word16(const uchar* At) { return qFromLittleEndian<quint16>(At); }

// Reads exactly Bytes bytes (a file may hand them over in pieces).
bool ReadFully(QIODevice& File, char* To, qint64 Bytes)
{
    while (Bytes > 0) {
        const qint64 got = File.read(To, Bytes);
        if (got <= 0)
            return false;
        To += got;
        Bytes -= got;
    }
    return true;
}

} // namespace

std::optional<TBmpPixels> UncompressedBmp(QIODevice& File)
{
    if (File.isSequential())
        return {};
    const qint64 start = File.pos();
    QByteArray head;
    if (File.seek(0))
        head = File.read(FileHeaderBytes + InfoHeaderBytes);
    File.seek(start);
    if (head.size() < FileHeaderBytes + InfoHeaderBytes || !head.startsWith("BM"))
        return {};
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    const quint32 offset = Word32(h + 10);
    const quint32 infoBytes = Word32(h + 14);
    const qint32 width = qint32(Word32(h + 18));
    const qint32 height = qint32(Word32(h + 22));
    const quint16 planes = Word16(h + 26);
    const quint16 bits = Word16(h + 28);
    const quint32 compression = Word32(h + 30);
    // 32-bit pixels only with the plain header: the later headers may give the fourth byte an
    // alpha meaning, which the general decoder then honours.
    const bool bitsTaken = bits == 24 || (bits == 32 && infoBytes == InfoHeaderBytes);
    // (Sides far beyond any picture taken keep the sizes below from overflowing.)
    constexpr qint32 LargestSide = 1 << 16;
    if (infoBytes < InfoHeaderBytes || planes != 1 || compression != Uncompressed || !bitsTaken || width <= 0 ||
        width > LargestSide || height == 0 || height > LargestSide || height < -LargestSide ||
        offset < FileHeaderBytes + infoBytes)
        return {};
    TBmpPixels p;
    p.Width = width;
    p.Height = height < 0 ? -height : height;
    p.TopDown = height < 0;
    p.BytesPerPixel = bits / 8;
    p.Offset = offset;
    p.RowBytes = (qint64(width) * bits + 31) / 32 * 4;
    if (File.size() < p.Offset + p.RowBytes * p.Height)
        return {}; // a cut file: the general decoder says what it makes of it
    return p;
}

QImage ShrinkBmp(QIODevice& File, const TBmpPixels& Pixels, QSize Size)
{
    const int factor = std::max(1, std::min(Pixels.Width / std::max(1, Size.width()),
                                            Pixels.Height / std::max(1, Size.height())));
    // The few pixels past the last whole block on the right and at the end are left out.
    const int width = Pixels.Width / factor, height = Pixels.Height / factor;
    QImage shrunk(width, height, QImage::Format_RGB32);
    if (shrunk.isNull() || !File.seek(Pixels.Offset))
        return {};
    const qint64 blockBytes = Pixels.RowBytes * factor;
    const int blocksPerRead = int(std::max<qint64>(1, (qint64(1) << 20) / blockBytes));
    std::vector<char> buffer(size_t(blocksPerRead * blockBytes));
    std::vector<quint32> sums(size_t(width) * 3); // blue, green, red of each block
    const quint32 count = quint32(factor) * quint32(factor);
    const int step = Pixels.BytesPerPixel;
    for (int block = 0; block < height;) {
        const int blocks = std::min(blocksPerRead, height - block);
        if (!ReadFully(File, buffer.data(), blocks * blockBytes))
            return {};
        for (int b = 0; b < blocks; ++b, ++block) {
            std::fill(sums.begin(), sums.end(), 0);
            for (int row = 0; row < factor; ++row) {
                const auto* pixel = reinterpret_cast<const uchar*>(buffer.data() + b * blockBytes +
                                                                   row * Pixels.RowBytes);
                quint32* sum = sums.data();
                for (int x = 0; x < width; ++x, sum += 3)
                    for (int i = 0; i < factor; ++i, pixel += step) {
                        sum[0] += pixel[0];
                        sum[1] += pixel[1];
                        sum[2] += pixel[2];
                    }
            }
            // Stored rows run from the bottom of the picture up unless the header said otherwise.
            auto* line = reinterpret_cast<QRgb*>(shrunk.scanLine(Pixels.TopDown ? block : height - 1 - block));
            const quint32* sum = sums.data();
            for (int x = 0; x < width; ++x, sum += 3)
                line[x] = qRgb(int((sum[2] + count / 2) / count), int((sum[1] + count / 2) / count),
                               int((sum[0] + count / 2) / count));
        }
    }
    if (shrunk.size() == Size)
        return shrunk;
    return shrunk.scaled(Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}
