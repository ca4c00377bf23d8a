// The scan converter's coverage, the kept wall layers and the text masks: the fast paths
// must draw what the plain drawing would.
#include "support/render_support.h"

#include "render/Box.h"
#include "render/Raster.h"
#include "render/Shading.h"
#include "render/Sheet.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>

namespace {

// Both values carry alpha 0xFF because pixel() on an RGB32 image returns opaque colours, so whole
// pixels can be compared with ==.
const QRgb White = 0xFFFFFFFF, Black = 0xFF000000;

QImage Blank(int W = 40, int H = 40)
{
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(White);
    return Image;
}

// Records the polygon in a fresh layer cut to the image's size, then replays it, so tests through
// here check the recording and the replay together. The corners are in pixel units and may be
// fractional or lie outside the image.
void Fill(QImage& Image, std::span<const QPointF> Polygon)
{
    TLayer Layer;
    RasterFillConvex(Layer, Image.width(), Image.height(), Polygon, Black);
    Layer.ReplayOnto(Image);
}

// How much black a pixel holds, 0..1.
double Ink(const QImage& Image, int X, int Y) { return (255 - qRed(Image.pixel(X, Y))) / 255.0; }

// A pixel spans from its number to the next one, so the right and bottom edges are exclusive: x
// runs 10 to 19 and y 10 to 14, which makes 50 black pixels. A neighbour with even a trace of ink
// fails the exact comparison.
TEST(RasterTest, PixelAlignedRectangleCoversWholePixelsOnly)
{
    QImage Image = Blank();
    const std::array<QPointF, 4> Rect{QPointF(10, 10), QPointF(20, 10), QPointF(20, 15), QPointF(10, 15)};
    Fill(Image, Rect);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_EQ(Image.pixel(x, y), (x >= 10 && x < 20 && y >= 10 && y < 15) ? Black : White) << x << "," << y;
}

// The left edge at 10.5 leaves half of pixel 10 covered and the right edge at 20.5 half of pixel
// 20. Half of 255 is no whole number, so 127 or 128 must both pass, hence the tolerance.
TEST(RasterTest, HalfCoveredPixelsAreHalfMixed)
{
    QImage Image = Blank();
    const std::array<QPointF, 4> Rect{QPointF(10.5, 10), QPointF(20.5, 10), QPointF(20.5, 12), QPointF(10.5, 12)};
    Fill(Image, Rect);
    EXPECT_NEAR(Ink(Image, 10, 11), 0.5, 0.01);
    EXPECT_EQ(Image.pixel(15, 11), Black);
    EXPECT_NEAR(Ink(Image, 20, 11), 0.5, 0.01);
    EXPECT_EQ(Image.pixel(21, 11), White);
}

// The triangle lies wholly inside the image, so no ink is lost at the borders and the sum over all
// pixels is its area: (28.7 * 28.6 - 9.2 * 4.4) / 2, about 390.2, give or take 3.9. This catches
// coverage errors on slanted edges that single probe pixels would miss.
TEST(RasterTest, TriangleInkMatchesItsArea)
{
    QImage Image = Blank();
    const std::array<QPointF, 3> Triangle{QPointF(3.2, 4.7), QPointF(31.9, 9.1), QPointF(12.4, 33.3)};
    Fill(Image, Triangle);
    double Sum = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            Sum += Ink(Image, x, y);
    // Area by the shoelace formula.
    const double Area = std::abs((31.9 - 3.2) * (33.3 - 4.7) - (12.4 - 3.2) * (9.1 - 4.7)) / 2;
    EXPECT_NEAR(Sum, Area, Area * 0.01);
}

TEST(RasterTest, ShapesPastTheFrameAreCut)
{
    QImage Image = Blank(20, 20);
    // All four corners lie outside the 20 x 20 image but the shape covers it entirely, so cutting
    // must neither drop the shape nor leave a border pixel partly covered.
    const std::array<QPointF, 4> Huge{QPointF(-100, -50), QPointF(300, -40), QPointF(310, 400), QPointF(-90, 390)};
    Fill(Image, Huge);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(Image.pixel(x, y), Black);
}

TEST(RasterTest, EdgeOnTextureDrawsNothing)
{
    QImage Image = Blank();
    QImage Texture(4, 4, QImage::Format_RGB32);
    Texture.fill(Qt::red);
    TLayer Layer;
    const std::array<QPointF, 4> Line{QPointF(5, 5), QPointF(5, 5), QPointF(5, 30), QPointF(5, 30)};
    // The matrix sends every texel (x, y) to (5, 6.25 * y + 5). Its x scale is zero, so it has no
    // inverse and no screen pixel can be traced back to a texel; the layer has to stay empty.
    RasterTextureConvex(Layer, 40, 40, Line, Texture, QTransform(0, 0, 0, 25.0 / 4, 5, 5));
    EXPECT_TRUE(Layer.Empty());
}

// A face shaded as it is sampled is the face drawn from its shaded copy, at every level (a
// tilted quad, so the bilinear sampling mixes texels), edges and outline alike.
TEST(RasterTest, ShadingWhileSamplingDrawsTheShadedCopy)
{
    QImage Face(16, 16, QImage::Format_RGB32);
    // Red follows x, green follows y and blue mixes both, so a texel taken from the wrong place
    // changes the result.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            Face.setPixel(x, y, qRgb(x * 16 + 7, y * 16, (x * y) % 256));
    const TQuad Quad{{{8, 5}, {40, 12}, {33, 43}, {2, 36}, {8, 5}}};
    const std::array<TScreenPoint, 3> Corners{Quad[0], Quad[1], Quad[3]};
    for (int Step = 0; Step <= 20; ++Step) {
        const double F = Step / 20.0 - 0.05 * (Step % 3);
        // One side is given the level and the other the factor F itself, so the images agree only
        // while ShadedCopy rounds F to the same level as ShadeLevel.
        const int Level = ShadeLevel(F);
        TLayer Shaded, FromCopy;
        RecordQuad(Shaded, 48, 48, Face, Quad, Corners, Qt::black, 1, Level);
        RecordQuad(FromCopy, 48, 48, ShadedCopy(Face, F), Quad, Corners, Qt::black, 1);
        QImage A = Blank(48, 48), B = Blank(48, 48);
        Shaded.ReplayOnto(A);
        FromCopy.ReplayOnto(B);
        EXPECT_EQ(A, B) << "level " << Level;
    }
}

// The pixels of textured faces are pinned: a magnified, turned picture sampled between its
// texels, past its border (its edge texels repeated) and shaded as it is sampled, at full
// light, between and at black. A faster sampler must give these very pixels.
TEST(RasterTest, TexturedFacesKeepTheirPixels)
{
    QImage Texture(16, 16, QImage::Format_RGB32);
    // A fixed seed and unsigned arithmetic that wraps at 32 bits give the same noise on every run.
    // The seed, the constants and the row by row order all feed the pinned hashes below.
    uint32_t Seed = 12345;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            Seed = Seed * 1103515245u + 12345u;
            Texture.setPixel(x, y, 0xFF000000u | (Seed >> 8));
        }
    // A point is scaled first, then turned, then moved: texel corner (0, 0) lands on (30, 3) and
    // the picture measures 43.2 x 36.8 pixels. Its corner (16, 0) lands near x = 68.5, so the 64
    // pixel frame cuts the face as well.
    const QTransform ToScreen = QTransform().translate(30, 3).rotate(27).scale(2.7, 2.3);
    const auto Corner = [&](double X, double Y) { return ToScreen.map(QPointF(X, Y)); };
    const std::array<QPointF, 4> Inside{Corner(0, 0), Corner(16, 0), Corner(16, 16), Corner(0, 16)};
    // In texel units these corners reach from -3 to 20 where the texture has only 0 to 16, so the
    // outer parts are sampled past the border on all four sides.
    const std::array<QPointF, 4> Beyond{Corner(-3, -2), Corner(19, -1), Corner(18, 20), Corner(-2, 18)};
    const struct {
        std::span<const QPointF> Polygon;
        int Level;
        uint64_t Pixels;
    } Cases[] = {
        {Inside, 255, 4718905194951654974ull},  {Inside, 200, 1547109017736496645ull},
        {Inside, 77, 1201832401781874198ull},   {Inside, 0, 17775462844213229519ull},
        {Beyond, 255, 637319926849210141ull},   {Beyond, 131, 4991553593941844200ull},
    };
    for (const auto& Case : Cases) {
        TLayer Layer;
        RasterTextureConvex(Layer, 64, 64, Case.Polygon, Texture, ToScreen, Case.Level);
        QImage Image = Blank(64, 64);
        Layer.ReplayOnto(Image);
        // Each step takes a whole 32-bit pixel, not a byte, and the product wraps at 64 bits. The
        // result depends on the order of the pixels, so the loops must stay row by row.
        uint64_t Hash = 14695981039346656037ull; // FNV-1a over the pixels
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                Hash = (Hash ^ Image.pixel(x, y)) * 1099511628211ull;
        EXPECT_EQ(Hash, Case.Pixels) << "level " << Case.Level;
    }
}

// ---- kept wall layers ----

class WallLayerFixture : public testing::Test {
protected:
    TRenderRig Rig{true, ZINDARO_DATA_DIR};
    // Draws on a copy of the background, so each call starts from the same picture and two results
    // differ only through the walls. Far walls go first because near walls may cover them.
    QImage Walls()
    {
        QImage Frame = Rig.Theme.BackgroundBitmap.copy();
        QPainter Painter(&Frame);
        const TWallTextures Textures = MakeWallTextures(Rig.Theme.WallBitmap, Rig.Camera.Azimuth);
        DrawFarWalls(Painter, Rig.Camera, Textures);
        DrawNearWalls(Painter, Rig.Camera, Textures);
        return Frame;
    }
    // The light depends on the azimuth, so it has to be worked out again after each change;
    // otherwise it would belong to the previous angle.
    void Turn(double Azimuth)
    {
        Rig.Camera.Azimuth = Azimuth;
        Rig.Camera.UpdateLightVector();
    }
};

// Going to 2.0 and back shows that a layer kept for one angle is not used for another. The last
// two calls have the same angle and picture, so the second can come from what was kept.
TEST_F(WallLayerFixture, KeptLayerDrawsWhatAFreshDrawingDoes)
{
    Turn(0.3);
    const QImage First = Walls();
    Turn(2.0);
    const QImage Turned = Walls();
    EXPECT_NE(Turned, First);
    Turn(0.3);
    EXPECT_EQ(Walls(), First);
    EXPECT_EQ(Walls(), First);
}

TEST_F(WallLayerFixture, NewWallPictureIsDrawnAtOnce)
{
    const QImage Before = Walls();
    // The new picture has the old one's size and the camera does not move, so only the picture
    // itself tells the two drawings apart.
    QImage Other = Rig.Theme.WallBitmap.copy();
    Other.fill(QColor(200, 30, 30));
    Rig.Theme.WallBitmap = Other;
    const QImage After = Walls();
    EXPECT_NE(After, Before);
    // The middle of the far wall's top, 20 units outward from the box's inner side at BoxMinZ.
    const TScreenPoint Top = Rig.Camera.WorldToScreen(0, FloorY + WallHeight, BoxMinZ - 20);
    EXPECT_EQ(After.pixelColor(Top.X, Top.Y), QColor(200, 30, 30)); // tops are not shaded
}

TEST(ShadedCopyTest, WallTexturesOutliveACacheTrim)
{
    QImage Wall(8, 8, QImage::Format_RGB32);
    Wall.fill(QColor(200, 100, 50));
    const TWallTextures Textures = MakeWallTextures(Wall, 1.0);
    // Enough other shaded pictures to make the cache start afresh.
    std::vector<QImage> Others;
    // Twelve pictures at 128 levels make 1536 requests, with factors from 0 to 1 inclusive, while
    // Textures still holds its shaded walls.
    for (int i = 0; i < 12; ++i) {
        QImage Other(2, 2, QImage::Format_RGB32);
        Other.fill(QColor(i, i, i));
        Others.push_back(Other);
        for (int Level = 0; Level < 128; ++Level)
            ShadedCopy(Other, Level / 127.0);
    }
    // ShadeBitmap changes its argument in place, so the expected wall is made from a deep copy.
    // The angle must be the 1.0 given to MakeWallTextures.
    QImage Expected = Wall.copy();
    ShadeBitmap(Expected, WallShadeX(1.0));
    EXPECT_EQ(Textures.XWall, Expected);
}

// ---- text ----

TEST(TextTest, MaskedTextSitsWherePainterTextDoes)
{
    const QFont Font = LoadTestFont(ZINDARO_DATA_DIR);
    QImage Fast = Blank(300, 60), Plain = Blank(300, 60);
    {
        // The inner block ends the painter before the image is read.
        QPainter Painter(&Fast);
        Painter.setFont(Font);
        Painter.setPen(Qt::black);
        DrawTextAt(Painter, 10, 12, "Click to quit game. -5");
    }
    {
        QPainter Painter(&Plain);
        Painter.setRenderHint(QPainter::TextAntialiasing);
        Painter.setFont(Font);
        Painter.setPen(Qt::black);
        // drawText takes the baseline while DrawTextAt takes the top of the line, so the ascent is
        // added to reach the same place.
        Painter.drawText(10, 12 + QFontMetrics(Font).ascent(), "Click to quit game. -5");
    }
    // Both start as null rectangles, and uniting with one gives the other, so they grow into the
    // bounds of the ink. Only these bounds are compared; the pixels inside may differ in their
    // smoothing.
    QRect FastInk, PlainInk;
    int Solid = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 300; ++x) {
            if (Fast.pixel(x, y) != White)
                FastInk |= QRect(x, y, 1, 1);
            if (Plain.pixel(x, y) != White)
                PlainInk |= QRect(x, y, 1, 1);
            Solid += Fast.pixel(x, y) == Black;
        }
    EXPECT_EQ(FastInk, PlainInk);
    EXPECT_GT(Solid, 100); // stroke centres take the pen's colour exactly
}

} // namespace
