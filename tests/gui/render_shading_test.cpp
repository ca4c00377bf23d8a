// Shading levels, shaded colours and pictures, and where a textured quad puts its picture.
#include "render/Shading.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Checks how a light factor becomes a level from 0 to 255, how that level scales colours and whole
// pictures, and where a textured quad lands on the canvas. The level feeds everything else: each
// channel becomes channel * level div 255, both for single colours and for pictures shaded in
// place or through the shared copies. The quad tests map a picture with four differently coloured
// quarters and probe pixels near the corners, so the colour found tells which picture corner went
// where.
struct TLevelCase {
    double F;
    int Level;
};

class ShadeLevelTest : public testing::TestWithParam<TLevelCase> {};

TEST_P(ShadeLevelTest, MatchesTable) { EXPECT_EQ(ShadeLevel(GetParam().F), GetParam().Level); }

// The rows follow 128 + 127 * F, rounded and then held to 0..255: 0.7 gives 216.9, so 217, and
// -1.01 gives -0.27, so 0. The 1e30 rows exceed any int, so the value has to be limited before it
// is converted.
INSTANTIATE_TEST_SUITE_P(Shading, ShadeLevelTest,
                         testing::Values(TLevelCase{0, 128}, TLevelCase{0.5, 192}, // 191.5, half to even
                                         TLevelCase{0.7, 217}, TLevelCase{1, 255},
                                         TLevelCase{0.325, 169}, // a die resting on the floor
                                         TLevelCase{0.8, 230},    // a die at the start height
                                         // Beyond either end the level saturates.
                                         TLevelCase{-1, 1}, TLevelCase{-1.01, 0}, TLevelCase{-3, 0},
                                         TLevelCase{1.01, 255}, TLevelCase{1.8, 255}, // a die 600 above the floor
                                         TLevelCase{1e30, 255}, TLevelCase{-1e30, 0}));

TEST(ShadeColorTest, ScalesEachChannelWithIntegerDivision)
{
    EXPECT_EQ(ShadeColor(QColor(0, 128, 0), 0.325), QColor(0, 84, 0)); // 128 * 169 div 255
    // Factor 0 is level 128, not black: 200 * 128 div 255 is 100, 255 gives 128, and 1 drops to 0.
    EXPECT_EQ(ShadeColor(QColor(200, 255, 1), 0), QColor(100, 128, 0));
    EXPECT_EQ(ShadeColor(QColor(218, 238, 251), 1), QColor(218, 238, 251));
}

// At three pixels a row, RGB888 fills 9 bytes of a 12-byte scan line, so code that ignores the row
// padding would misread the second row.
QImage Pattern(QImage::Format Format)
{
    QImage Image(3, 2, Format);
    Image.setPixelColor(0, 0, QColor(200, 255, 0));
    Image.setPixelColor(1, 0, QColor(1, 2, 3));
    Image.setPixelColor(2, 0, QColor(255, 128, 64));
    Image.setPixelColor(0, 1, QColor(100, 50, 25));
    Image.setPixelColor(1, 1, QColor(0, 0, 0));
    Image.setPixelColor(2, 1, QColor(254, 253, 252));
    return Image;
}

class ShadeBitmapTest : public testing::TestWithParam<QImage::Format> {};

TEST_P(ShadeBitmapTest, UnlitHalvesAndLitKeeps)
{
    QImage Unlit = Pattern(GetParam());
    ShadeBitmap(Unlit, 0);
    // The result is RGB32 whichever format went in, so shading an RGB888 picture also converts it.
    ASSERT_EQ(Unlit.format(), QImage::Format_RGB32);
    EXPECT_EQ(Unlit.pixelColor(0, 0), QColor(100, 128, 0));
    EXPECT_EQ(Unlit.pixelColor(2, 0), QColor(128, 64, 32));
    EXPECT_EQ(Unlit.pixelColor(1, 0), QColor(0, 1, 1));
    // Division cuts rather than rounds: 253 * 128 div 255 is 126, although the quotient is 126.99.
    EXPECT_EQ(Unlit.pixelColor(2, 1), QColor(127, 126, 126));
    QImage Lit = Pattern(GetParam());
    ShadeBitmap(Lit, 1);
    const QImage Original = Pattern(GetParam());
    // Compared pixel by pixel because QImage's == also compares formats, and the original may
    // still be RGB888.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Lit.pixelColor(x, y), Original.pixelColor(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Shading, ShadeBitmapTest,
                         testing::Values(QImage::Format_RGB32, QImage::Format_RGB888));

// Every channel value at every level: channel * level div 255, exactly.
TEST(ShadeBitmapTest, EveryChannelAtEveryLevel)
{
    QImage Ramp(256, 1, QImage::Format_RGB32);
    // Red rises, green falls and blue climbs at half speed, so a mix-up of channels would show.
    for (int c = 0; c < 256; ++c)
        Ramp.setPixel(c, 0, qRgb(c, 255 - c, c / 2));
    // Level is 128 + k, so this range meets each level from 0 to 255 once; k = -128 gives a factor
    // just below -1 and level 0.
    for (int k = -128; k <= 127; ++k) {
        const double F = k / 127.0;
        const int Level = ShadeLevel(F);
        // Shares its pixels with Ramp until ShadeBitmap writes to it, which must detach it first.
        QImage Shaded = Ramp;
        ShadeBitmap(Shaded, F);
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(Shaded.pixel(c, 0), qRgb(c * Level / 255, (255 - c) * Level / 255, c / 2 * Level / 255))
                << "channel " << c << ", level " << Level;
        ASSERT_EQ(ShadedCopy(Ramp, F), Shaded) << "level " << Level;
    }
    EXPECT_EQ(Ramp.pixel(200, 0), qRgb(200, 55, 100)) << "the source is left alone";
}

TEST(ShadeBitmapTest, EmptyPictureStaysEmpty)
{
    // A null picture has no pixels or scan lines to visit, and must come back null.
    QImage Empty;
    ShadeBitmap(Empty, 0.5);
    EXPECT_TRUE(Empty.isNull());
}

TEST(ShadedCopyTest, EqualLevelsShareOnePictureAndSourceIsUntouched)
{
    const QImage Source = Pattern(QImage::Format_RGB32);
    const QImage A = ShadedCopy(Source, 0.5);
    const QImage B = ShadedCopy(Source, 0.5001); // same level 192: the same shared picture
    // Equal addresses show that the second call made no new picture. constBits is used because it
    // does not detach a shared image, as bits would.
    EXPECT_EQ(A.constBits(), B.constBits());
    QImage Direct = Source.copy();
    ShadeBitmap(Direct, 0.5);
    EXPECT_EQ(A, Direct);
    EXPECT_EQ(Source, Pattern(QImage::Format_RGB32));
    // Factor 0 is level 128 instead of 192, so it needs a picture of its own. A still holds its
    // buffer, so that address cannot be reused.
    EXPECT_NE(ShadedCopy(Source, 0).constBits(), A.constBits());
}

// ---- textured quads: a picture with four coloured quarters, probed after mapping ----

const QColor TopLeft(255, 0, 0), TopRight(0, 255, 0), BottomLeft(0, 0, 255), BottomRight(255, 255, 0);

QImage Quarters()
{
    QImage Image(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            Image.setPixelColor(x, y, y < 20 ? (x < 20 ? TopLeft : TopRight) : (x < 20 ? BottomLeft : BottomRight));
    return Image;
}

class QuadFixture : public testing::Test {
protected:
    QImage Canvas{400, 300, QImage::Format_RGB32};
    // No clip is set, so the parts of the mapped parallelogram outside the quad stay visible to
    // the probes. The painter ends with this method, before At reads the canvas.
    void Draw(const TQuad& Quad, bool UseLongerEdge)
    {
        Canvas.fill(Qt::white);
        QPainter Painter(&Canvas);
        Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Painter.setRenderHint(QPainter::Antialiasing);
        DrawTexturedQuad(Painter, Quarters(), Quad, UseLongerEdge);
    }
    QColor At(int X, int Y) const { return Canvas.pixelColor(X, Y); }
};

// P0P1 is 100 long and P3P2 is 200. The fifth point repeats P0 to close the outline.
const TQuad Trapezoid{{{100, 50}, {200, 50}, {250, 150}, {50, 150}, {100, 50}}}; // P3P2 is longer

TEST_F(QuadFixture, LongerEdgeTakesTheTopOfThePicture)
{
    // The picture ends up upside down on the canvas, its top row along the lower edge P3P2. The
    // fourth corner falls at P2 + P0 - P3 = (300, 50), 100 to the right of P1.
    Draw(Trapezoid, true);
    // Parallelogram: top-left P3 (50,150), top-right P2 (250,150), bottom-left P0 (100,50).
    EXPECT_EQ(At(65, 143), TopLeft);
    EXPECT_EQ(At(235, 143), TopRight);
    EXPECT_EQ(At(115, 57), BottomLeft);
    EXPECT_EQ(At(285, 57), BottomRight); // the overshoot past P1, where a caller clips
}

TEST_F(QuadFixture, WithoutLongerEdgeP0IsTopLeft)
{
    // The fourth corner now falls at P1 + P3 - P0 = (150, 150), short of P2 at (250, 150).
    Draw(Trapezoid, false);
    // Parallelogram: top-left P0 (100,50), top-right P1 (200,50), bottom-left P3 (50,150).
    EXPECT_EQ(At(110, 56), TopLeft);
    EXPECT_EQ(At(190, 56), TopRight);
    EXPECT_EQ(At(62, 143), BottomLeft);
}

TEST_F(QuadFixture, EqualEdgesKeepP0AsTopLeft)
{
    // Both edges are 100 long, so the flag changes nothing: only a strictly longer P3P2 takes the
    // top. Otherwise (105, 105) would show BottomLeft.
    Draw(TQuad{{{100, 100}, {200, 100}, {200, 200}, {100, 200}, {100, 100}}}, true);
    EXPECT_EQ(At(105, 105), TopLeft);
    EXPECT_EQ(At(195, 195), BottomRight);
}

TEST_F(QuadFixture, EdgeOnQuadDrawsOnlyItsOutlineInTheCornerColour)
{
    // P0 meets P1 and P2 meets P3, so the quad has no width and shrinks to a line at x = 100 from
    // y = 50 to 150.
    Draw(TQuad{{{100, 50}, {100, 50}, {100, 150}, {100, 150}, {100, 50}}}, false);
    int Outline = 0, Other = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (At(x, y) != QColor(Qt::white))
                (std::abs(x - 100) <= 1 && y >= 49 && y <= 151 ? Outline : Other)++;
    // The line is about 100 rows long. One pixel of slack on each side allows for the antialiased
    // pen, and anything farther out counts as Other.
    EXPECT_GT(Outline, 90);
    EXPECT_EQ(Other, 0);
    // the pen takes the picture's pixel (0, 0): red, blended at most with the white canvas
    const QColor Line = At(100, 100).red() == 255 ? At(100, 100) : At(99, 100);
    EXPECT_EQ(Line.red(), 255);
    // White has red 255 as well, so only the lower green proves that the pen left colour here.
    EXPECT_LT(Line.green(), 255);
}

} // namespace
