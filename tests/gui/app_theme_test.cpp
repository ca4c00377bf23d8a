// The two themes: each fills every picture and colour of its column from the Data folder.
#include "assets/ThemeLoader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// File names are appended to this directly, so it has to end with a separator; the temporary
// folders below get theirs added by hand.
const QString DataPath = ZINDARO_DATA_DIR;

// Reads an expected picture by the name the design gives it, through the loader's own lookup, so
// the tables can say 11.bmp although the shipped file is 11.png.
QImage Picture(const QString& File)
{
    QString error;
    return LoadPicture(DataPath, File, &error);
}

// One theme's expected column, written out by hand so that a wrong entry in the loader can't
// confirm itself.
struct TThemeCase {
    bool Classic;
    const char* Background;
    // Seven entries so that the slot number is the index; entry 0 is a filler and isn't compared.
    std::array<const char*, 7> Faces; // by slot
    const char* Sheet;
    const char* Wall;
    const char* Stone; // nullptr: none
    QColor ScoreText, ScoreText2, Floor, Status, Candidate;
    int Scheme;
};

class ThemeColumn : public testing::TestWithParam<TThemeCase> {};

TEST_P(ThemeColumn, SetsEveryPictureAndColour)
{
    const TThemeCase& c = GetParam();
    TTheme t;
    QString error;
    // Stops here on failure, since the comparisons after it would only repeat the same fault for
    // each picture.
    ASSERT_TRUE(LoadTheme(t, c.Classic, DataPath, 800, 600, &error)) << error.toStdString();
    EXPECT_EQ(t.Theme1, c.Classic);
    EXPECT_EQ(t.BackgroundBitmap.size(), QSize(800, 600));
    // The background is filled out to the whole screen, so it can't be compared with its picture
    // as a whole; the top-left 64 x 64 pixels are where the two must agree.
    EXPECT_EQ(t.BackgroundBitmap.copy(0, 0, 64, 64), Picture(c.Background).copy(0, 0, 64, 64));
    // Opposite faces share a pair of slots: 1/6, 2/5, 3/4 pips.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(t.FaceBitmaps[slot], Picture(c.Faces[slot])) << "slot " << slot;
    EXPECT_EQ(t.ScoreSheetBitmap, Picture(c.Sheet));
    EXPECT_EQ(t.WallBitmap, Picture(c.Wall));
    // A theme without a stone picture must leave the bitmap null, because that is how its absence
    // is told.
    if (c.Stone)
        EXPECT_EQ(t.StoneBitmap, Picture(c.Stone));
    else
        EXPECT_TRUE(t.StoneBitmap.isNull());
    EXPECT_EQ(t.ScoreTextColor, c.ScoreText);
    EXPECT_EQ(t.ScoreTextColor2, c.ScoreText2);
    EXPECT_EQ(t.FloorColor, c.Floor);
    EXPECT_EQ(t.StatusTextColor, c.Status);
    EXPECT_EQ(t.CandidateColor, c.Candidate);
    EXPECT_EQ(t.ButtonScheme, c.Scheme);
}

// The faces are in slot order, not in order of pips: slots 1 and 2 hold 11 and 16, slots 3 and 4
// hold 12 and 15, slots 5 and 6 hold 13 and 14. The tests below rely on this when they look for
// 13.bmp in slot 5 and 12.bmp in slot 3.
INSTANTIATE_TEST_SUITE_P(
    Themes, ThemeColumn,
    testing::Values(TThemeCase{true, "back0.bmp", {"", "11.bmp", "16.bmp", "12.bmp", "15.bmp", "13.bmp", "14.bmp"},
                               "score1.bmp", "border1.bmp", nullptr, QColor(64, 0, 0), QColor(0, 95, 110),
                               QColor(0, 128, 0), QColor(0, 255, 255), QColor(0, 80, 0), 0},
                    TThemeCase{false, "back1.bmp", {"", "21.bmp", "26.bmp", "22.bmp", "25.bmp", "23.bmp", "24.bmp"},
                               "score2.bmp", "border2.bmp", "stone.bmp", QColor(0, 0, 0), QColor(255, 255, 255),
                               QColor(218, 238, 251), QColor(255, 255, 0), QColor(210, 255, 210), 1}),
    [](const testing::TestParamInfo<TThemeCase>& i) { return std::string(i.param.Classic ? "Classic" : "Stone"); });

// Both loads go into the same TTheme. The classic theme has no stone picture to overwrite the old
// one with, so the loader has to clear it.
TEST(Themes, StoneThenClassicLeavesNoStoneStrip)
{
    TTheme t;
    QString error;
    ASSERT_TRUE(LoadTheme(t, false, DataPath, 800, 600, &error));
    ASSERT_FALSE(t.StoneBitmap.isNull());
    ASSERT_TRUE(LoadTheme(t, true, DataPath, 800, 600, &error));
    EXPECT_TRUE(t.StoneBitmap.isNull());
    EXPECT_EQ(t.FloorColor, QColor(0, 128, 0));
}

// The theme's pictures as the game ships them, copied into Dir.
void CopyThemeFiles(bool Classic, const QTemporaryDir& Dir)
{
    // ThemeFiles gives the design's names and PictureFile the name of the file that is really
    // there. The target folder must be fresh, because QFile::copy refuses to replace an existing
    // file.
    for (const QString& f : ThemeFiles(Classic)) {
        const QString shipped = PictureFile(DataPath, f);
        ASSERT_TRUE(QFile::copy(DataPath + shipped, Dir.filePath(shipped))) << shipped.toStdString();
    }
}

TEST(Themes, AMissingPictureLeavesTheThemeAsItWasAndNamesTheFile)
{
    QTemporaryDir dir;
    CopyThemeFiles(false, dir);
    ASSERT_TRUE(QFile::remove(dir.filePath("24.png")));
    TTheme t;
    QString error;
    // Fills the theme from the complete folder first, so that there is something for the failed
    // load to spoil.
    ASSERT_TRUE(LoadTheme(t, true, DataPath, 800, 600, &error));
    EXPECT_FALSE(LoadTheme(t, false, dir.path() + "/", 800, 600, &error));
    EXPECT_TRUE(t.Theme1);
    EXPECT_EQ(t.FloorColor, QColor(0, 128, 0));
    // The file removed was 24.png, but the message gives the design's name for it, together with
    // the folder searched.
    EXPECT_TRUE(error.contains("24.bmp")) << error.toStdString();
    EXPECT_TRUE(error.contains(dir.path())) << error.toStdString();
}

// Pictures already read are used as they are; the rest still come from the folder.
TEST(Themes, PicturesAlreadyReadAreNotReadAgain)
{
    QTemporaryDir dir;
    CopyThemeFiles(true, dir);
    ASSERT_TRUE(QFile::remove(dir.filePath("13.png"))); // only the decoded copy can supply it
    // An odd size and a single colour make this picture impossible to confuse with a shipped one.
    QImage marked(7, 9, QImage::Format_RGB32);
    marked.fill(qRgb(1, 2, 3));
    // The pictures are keyed by the design's name, not by the PNG's.
    const TDecodedPictures decoded{{"13.bmp", marked}};
    TTheme t;
    QString error;
    ASSERT_TRUE(LoadTheme(t, true, dir.path() + "/", 800, 600, &error, &decoded)) << error.toStdString();
    EXPECT_EQ(t.FaceBitmaps[5], marked);
    EXPECT_EQ(t.FaceBitmaps[1].size(), QImage(DataPath + "11.png").size());
    // The same load without the decoded pictures fails, which proves that the file was missing and
    // that the first load did not get it from elsewhere.
    EXPECT_FALSE(LoadTheme(t, true, dir.path() + "/", 800, 600, &error));
    EXPECT_TRUE(error.contains("13.bmp")) << error.toStdString();
}

// The game ships its pictures as PNGs; a picture of the player's own under the design's BMP
// name takes the shipped one's place, its double size too, and one that cannot be read is
// named rather than passed over.
TEST(Themes, APlayersOwnBitmapWinsOverTheShippedPicture)
{
    QTemporaryDir dir;
    CopyThemeFiles(true, dir);
    EXPECT_EQ(PictureFile(dir.path() + "/", "11.bmp"), "11.png");
    EXPECT_EQ(PictureFile(dir.path() + "/", "nothing.bmp"), "nothing.bmp") << "named as designed when missing";
    QImage own(64, 64, QImage::Format_RGB32);
    own.fill(qRgb(200, 10, 30));
    ASSERT_TRUE(own.save(dir.filePath("11.bmp"), "BMP"));
    // Starts from the shipped sheet only to take over its size; the fill replaces its contents.
    QImage ownSheet = QImage(dir.filePath("score1.png")).convertToFormat(QImage::Format_RGB32);
    ownSheet.fill(qRgb(5, 200, 5));
    ASSERT_TRUE(ownSheet.save(dir.filePath("score1.bmp"), "BMP"));
    // Exactly twice the sheet's size in both directions, in a colour of its own so that the two
    // can't be mixed up unnoticed.
    QImage ownDouble(ownSheet.size() * 2, QImage::Format_RGB32);
    ownDouble.fill(qRgb(5, 5, 200));
    ASSERT_TRUE(ownDouble.save(dir.filePath("score1@2x.bmp"), "BMP"));
    TTheme t;
    QString error;
    ASSERT_TRUE(LoadTheme(t, true, dir.path() + "/", 800, 600, &error)) << error.toStdString();
    EXPECT_EQ(t.FaceBitmaps[1], own);
    EXPECT_EQ(t.ScoreSheetBitmap, ownSheet);
    EXPECT_EQ(t.ScoreSheet2x, ownDouble);
    EXPECT_EQ(t.FaceBitmaps[3].size(), QImage(DataPath + "12.png").size()) << "the others as shipped";

    // Begins with the letters that mark a BMP but holds no image. The shipped 12.png still lies
    // beside it, so the failure shows that the loader does not fall back to it.
    QFile damaged(dir.filePath("12.bmp"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM not a picture");
    damaged.close();
    EXPECT_FALSE(LoadTheme(t, true, dir.path() + "/", 800, 600, &error));
    EXPECT_TRUE(error.contains("12.bmp")) << error.toStdString();
}

// Tiling repeats the picture from the top-left corner and cuts it at the screen's edges.
TEST(Themes, TilingRepeatsFromTheCorner)
{
    // The six pixels all have different colours, so a shift in either direction or a swap of the
    // axes is noticed.
    QImage tile(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            tile.setPixel(x, y, qRgb(x * 50, y * 100, 7));
    // Neither side is a multiple of the tile: 8 is two tiles and 2 pixels, 5 is two tiles and 1,
    // so the cut is tested at both edges.
    const QImage screen = TTiledFrame(tile, QPoint(0, 0), QSize(8, 5)).copy();
    ASSERT_EQ(screen.size(), QSize(8, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(screen.pixel(x, y), tile.pixel(x % 3, y % 2)) << x << "," << y;
    // A picture larger than the screen is cut to it. Its pixels were never set, so only the size
    // is compared.
    const QImage big = TTiledFrame(QImage(1000, 700, QImage::Format_RGB32), QPoint(0, 0), QSize(800, 600)).copy();
    EXPECT_EQ(big.size(), QSize(800, 600));
    // Lined up on a corner anywhere (the logical screen's, in a frame with margins).
    const TTiledFrame shifted(tile, QPoint(5, 1), QSize(8, 5));
    // With the corner at (5, 1) the tile's own corner must land there: x gives (5 + 3 - 2) % 3 = 0
    // and y gives (1 + 1) % 2 = 0. Adding 3 - 5 % 3 instead of subtracting 5 keeps the remainder
    // from going negative to the left of the corner, so pixel (0, 0) is the tile's (1, 1).
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(shifted.pixel(x, y), tile.pixel((x + 3 - 5 % 3) % 3, (y + 1) % 2)) << x << "," << y;
}

} // namespace
