// Reading a picture far larger than the game draws without decoding all of it first. A
// 4096 x 4096 face is 48 MB of BMP: the general decoder takes most of a second for each one,
// and the game keeps a quarter of a quarter of it. An uncompressed bitmap is read here straight
// from its rows, each block of pixels averaged into one (a box filter) as the rows go by.
#pragma once

#include <QImage>
#include <QIODevice>
#include <QSize>

#include <optional>

// Where the pixels of an uncompressed 24- or 32-bit BMP lie, from its header.
struct TBmpPixels {
    int Width = 0, Height = 0;
    bool TopDown = false;  // rows stored top first (a negative height in the header)
    int BytesPerPixel = 0; // 3 or 4 (the fourth byte is not used)
    qint64 Offset = 0;     // of the first stored row
    qint64 RowBytes = 0;   // a stored row with its padding to four bytes
};

// The layout of File's pixels when File is a BMP this reader takes (uncompressed 24-bit, or
// 32-bit without an alpha channel) and long enough for every row its header promises; otherwise
// nothing, and the general decoder is the one to use. File's position is not moved.
std::optional<TBmpPixels> UncompressedBmp(QIODevice& File);

// The picture of File shrunk to Size (at most its own size, at least 1 x 1): each block of
// k x k pixels, k the largest whole factor that stays at or above Size, averaged into one, then
// what is left scaled smoothly to Size. An RGB32 picture, or a null one when a read fails.
QImage ShrinkBmp(QIODevice& File, const TBmpPixels& Pixels, QSize Size);
