// The generated pictures of the Data folder: present, compressed (PNG, 8-bit RGB), with the
// sizes, key pixels, empty regions and seamless edges the game relies on.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

const QString DataDir = QStringLiteral(ZINDARO_DATA_DIR);

QImage LoadPicture(const std::string& Name)
{
    return QImage(DataDir + QString::fromStdString(Name) + ".png").convertToFormat(QImage::Format_RGB32);
}

QColor At(const QImage& Image, int X, int Y)
{
    return QColor(Image.pixel(X, Y));
}

int ChannelDistance(QColor A, QColor B)
{
    return std::max({std::abs(A.red() - B.red()), std::abs(A.green() - B.green()), std::abs(A.blue() - B.blue())});
}

double MeanDifference(const QImage& Image, int X1, int Y1, int X2, int Y2)
{
    const QColor a = At(Image, X1, Y1), b = At(Image, X2, Y2);
    return (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())) / 3.0;
}

// Mean colour difference between column A and column B (or rows, when Rows).
double LineDifference(const QImage& Image, int A, int B, bool Rows)
{
    const int length = Rows ? Image.width() : Image.height();
    double sum = 0;
    for (int i = 0; i < length; ++i)
        sum += Rows ? MeanDifference(Image, i, A, i, B) : MeanDifference(Image, A, i, B, i);
    return sum / length;
}

// Relative luminance and contrast ratio as used for text legibility.
double Luminance(QColor C)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(C.red()) + 0.7152 * linear(C.green()) + 0.0722 * linear(C.blue());
}

double Contrast(QColor A, QColor B)
{
    const double la = Luminance(A), lb = Luminance(B);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// ---------------------------------------------------------------- every file

struct TPictureCase {
    const char* Name;
    int Width;  // 0: any size
    int Height; // 0: any size
};

void PrintTo(const TPictureCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}


const TPictureCase AllPictures[] = {
    {"start", 0, 0},    {"uncheck", 25, 25}, {"check", 25, 25}, {"back0", 0, 0},    {"back1", 0, 0},
    {"11", 0, 0},       {"12", 0, 0},        {"13", 0, 0},      {"14", 0, 0},       {"15", 0, 0},
    {"16", 0, 0},       {"21", 0, 0},        {"22", 0, 0},      {"23", 0, 0},       {"24", 0, 0},
    {"25", 0, 0},       {"26", 0, 0},        {"score1", 208, 332}, {"score2", 208, 332},
    {"border1", 0, 0},  {"border2", 0, 0},   {"stone", 0, 0},
};

class PictureFile : public ::testing::TestWithParam<TPictureCase> {};

// The header of a PNG of 8-bit RGB pixels (no transparency, no palette).
void ExpectRgbPng(const QString& Path, const std::string& Name)
{
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Name;
    const QByteArray header = file.read(26);
    ASSERT_EQ(header.size(), 26);
    EXPECT_EQ(header.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8)) << Name;
    EXPECT_EQ(header.mid(12, 4), QByteArray("IHDR")) << Name;
    EXPECT_EQ(int(uchar(header[24])), 8) << Name << ": bits per channel";
    EXPECT_EQ(int(uchar(header[25])), 2) << Name << ": colour type (RGB)";
}

TEST_P(PictureFile, IsAnRgbPngOfTheExpectedSize)
{
    const TPictureCase c = GetParam();
    ExpectRgbPng(DataDir + c.Name + ".png", c.Name);
    EXPECT_FALSE(QFile::exists(DataDir + c.Name + ".bmp")) << c.Name << ": the design's name is left to the player";

    const QImage image = LoadPicture(c.Name);
    ASSERT_FALSE(image.isNull()) << c.Name;
    EXPECT_GE(image.width(), 16);
    EXPECT_GE(image.height(), 16);
    if (c.Width > 0) {
        EXPECT_EQ(image.width(), c.Width) << c.Name;
        EXPECT_EQ(image.height(), c.Height) << c.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(AllFiles, PictureFile, ::testing::ValuesIn(AllPictures),
                         [](const auto& Info) { return std::string("f") + Info.param.Name; });

// ---------------------------------------------------------------- check boxes

const QColor Magenta(255, 0, 255);

class CheckBoxPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(CheckBoxPicture, HasMagentaCornersAndNoPinkFringe)
{
    const QImage image = LoadPicture(GetParam());
    ASSERT_EQ(image.size(), QSize(25, 25));
    // The bottom-left pixel decides the transparent colour in automatic mode.
    for (const QPoint corner : {QPoint(0, 24), QPoint(0, 0), QPoint(24, 0), QPoint(24, 24)})
        EXPECT_EQ(At(image, corner.x(), corner.y()), Magenta) << corner.x() << "," << corner.y();
    int shape = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x) {
            const QColor c = At(image, x, y);
            if (c == Magenta)
                continue;
            ++shape;
            // Anything else must be far from magenta: a blended edge would show pink.
            EXPECT_GT(ChannelDistance(c, Magenta), 90) << "near-magenta pixel at " << x << "," << y;
        }
    EXPECT_GT(shape, 25 * 25 / 2) << "the box should fill most of the picture";
    EXPECT_NE(At(image, 12, 12), Magenta) << "the box is one solid shape";
}

INSTANTIATE_TEST_SUITE_P(BothStates, CheckBoxPicture, ::testing::Values("uncheck", "check"));

TEST(CheckBoxPair, ShareOneShapeAndOnlyTheCheckedOneShowsAMark)
{
    // The down picture is drawn opaque over the up picture, so the shapes must match.
    const QImage up = LoadPicture("uncheck"), down = LoadPicture("check");
    int changed = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x) {
            EXPECT_EQ(At(up, x, y) == Magenta, At(down, x, y) == Magenta) << x << "," << y;
            changed += ChannelDistance(At(up, x, y), At(down, x, y)) > 60;
        }
    EXPECT_GT(changed, 20) << "check.bmp needs a clearly visible tick";
}

// ---------------------------------------------------------------- die faces

struct TFaceCase {
    const char* Name;
    int Pips;
};

void PrintTo(const TFaceCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}


const TFaceCase Faces[] = {{"11", 1}, {"12", 2}, {"13", 3}, {"14", 4}, {"15", 5}, {"16", 6},
                           {"21", 1}, {"22", 2}, {"23", 3}, {"24", 4}, {"25", 5}, {"26", 6}};

// Counts 4-connected blobs of dark pixels (the pips).
int CountDarkBlobs(const QImage& Image, int Threshold)
{
    const int w = Image.width(), h = Image.height();
    std::vector<char> seen(w * h, 0);
    auto dark = [&](int x, int y) { return qGray(Image.pixel(x, y)) < Threshold; };
    int blobs = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !dark(x, y))
                continue;
            ++blobs;
            std::vector<QPoint> stack{{x, y}};
            seen[y * w + x] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || seen[q.y() * w + q.x()] || !dark(q.x(), q.y()))
                        continue;
                    seen[q.y() * w + q.x()] = 1;
                    stack.push_back(q);
                }
            }
        }
    return blobs;
}

// Pips (black or carved) are darker than this everywhere; the face, its veins
// and its outline are lighter.
constexpr int PipGrey = 100;

class FacePicture : public ::testing::TestWithParam<TFaceCase> {};

TEST_P(FacePicture, IsOutlinedByItsCornerColour)
{
    const QImage image = LoadPicture(GetParam().Name);
    ASSERT_EQ(image.width(), image.height()) << "a die face is square";
    const QColor edge = At(image, 0, 0);
    const int last = image.width() - 1;
    for (int i = 0; i <= last; ++i) {
        EXPECT_EQ(At(image, i, 0), edge);
        EXPECT_EQ(At(image, i, last), edge);
        EXPECT_EQ(At(image, 0, i), edge);
        EXPECT_EQ(At(image, last, i), edge);
    }
    // The outline must stand apart from the pale face yet not be pip-black.
    const QColor middleOfFace = At(image, image.width() / 2, image.height() / 8);
    EXPECT_LT(edge.lightness(), middleOfFace.lightness());
    EXPECT_GT(edge.lightness(), 80);
}

TEST_P(FacePicture, ShowsItsNumberOfPipsInTheStandardLayout)
{
    const TFaceCase c = GetParam();
    const QImage image = LoadPicture(c.Name);
    EXPECT_EQ(CountDarkBlobs(image, PipGrey), c.Pips);
    // Odd faces have a pip in the middle, even faces none.
    const bool middleDark = qGray(image.pixel(image.width() / 2, image.height() / 2)) < PipGrey;
    EXPECT_EQ(middleDark, c.Pips % 2 == 1);
    // Standard layouts are symmetric under a half turn.
    const int w = image.width();
    int mismatches = 0;
    for (int y = 0; y < w; ++y)
        for (int x = 0; x < w; ++x)
            mismatches += (qGray(image.pixel(x, y)) < PipGrey) != (qGray(image.pixel(w - 1 - x, w - 1 - y)) < PipGrey);
    EXPECT_LT(mismatches, w * w / 200) << "pips should be placed symmetrically";
}

INSTANTIATE_TEST_SUITE_P(BothThemes, FacePicture, ::testing::ValuesIn(Faces),
                         [](const auto& Info) { return std::string("f") + Info.param.Name; });

// ---------------------------------------------------------------- score sheets

constexpr int RuleLeft = 34, RuleRight = 173;

bool IsRuleRow(int Y)
{
    return Y >= 48 && Y <= 279 && (Y - 6) % 21 == 0;
}

struct TSheetCase {
    const char* Name;
    QColor NumberColor;  // the current player's numbers
    QColor NumberColor2; // player 2 of the professional game
    bool Classic;
};

void PrintTo(const TSheetCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}


const TSheetCase Sheets[] = {
    {"score1", QColor(64, 0, 0), QColor(191, 255, 255), true},
    {"score2", QColor(0, 0, 0), QColor(255, 255, 255), false},
};

class ScoreSheet : public ::testing::TestWithParam<TSheetCase> {
protected:
    void SetUp() override
    {
        Sheet = LoadPicture(GetParam().Name);
        ASSERT_EQ(Sheet.size(), QSize(208, 332));
    }

    // Mean colour of the number column, away from the rules.
    QColor NumberColumnColour() const
    {
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = 27; y < 300; ++y)
            for (int x = 140; x < 172; ++x)
                if (!IsRuleRow(y) && !IsRuleRow(y - 1)) {
                    const QColor c = At(Sheet, x, y);
                    r += c.red(), g += c.green(), b += c.blue(), ++n;
                }
        return QColor(int(r / n), int(g / n), int(b / n));
    }

    QImage Sheet;
};

TEST_P(ScoreSheet, NumberColumnIsLeftEmpty)
{
    // From x 135 to the right border only plain sheet and rules: no label ink.
    const QColor base = NumberColumnColour();
    for (int y = 27; y < 300; ++y)
        for (int x = 135; x < 180; ++x) {
            if (x <= RuleRight && (IsRuleRow(y) || IsRuleRow(y - 1)))
                continue;
            ASSERT_LT(ChannelDistance(At(Sheet, x, y), base), 40) << "ink at " << x << "," << y;
        }
}

TEST_P(ScoreSheet, EveryRowHasALabelInTheLabelColumn)
{
    for (int r = 1; r <= 13; ++r) {
        int ink = 0, inkLeftOfColumn = 0;
        for (int y = 21 * r + 6; y < 21 * r + 27; ++y)
            for (int x = 20; x < 135; ++x)
                if (qGray(Sheet.pixel(x, y)) < 70) {
                    ++ink;
                    inkLeftOfColumn += x < 32;
                }
        EXPECT_GT(ink, 30) << "row " << r;
        EXPECT_EQ(inkLeftOfColumn, 0) << "row " << r << " label starts left of x 32";
    }
}

TEST_P(ScoreSheet, NumbersOfEveryPlayerRead)
{
    const TSheetCase c = GetParam();
    const QColor base = NumberColumnColour();
    EXPECT_GE(Contrast(base, c.NumberColor), 4.5);
    if (!c.Classic) {
        // On the stone slab both black and white numbers must read.
        EXPECT_GE(Contrast(base, c.NumberColor2), 2.8);
        EXPECT_GE(base.red(), 120);
        EXPECT_LE(base.red(), 160);
    }
}

TEST_P(ScoreSheet, TopAndBottomBandsRepeatAroundXHundred)
{
    // The results table stretches column 100 (Classic) or repeats x 100..118
    // (Stone) of rows 0..27 and 303..331 to build its top and bottom edges; the
    // piece copied at x 0..134 and the corner from x 170 must meet them.
    const bool classic = GetParam().Classic;
    for (const auto& [top, bottom] : {std::pair{0, 27}, std::pair{303, 331}})
        for (int y = top; y <= bottom; ++y)
            for (int x = 96; x < 189; ++x) {
                const int model = classic ? 100 : 100 + ((x - 100) % 19 + 19) % 19;
                if (classic)
                    ASSERT_EQ(At(Sheet, x, y), At(Sheet, model, y)) << x << "," << y;
                else
                    ASSERT_LT(ChannelDistance(At(Sheet, x, y), At(Sheet, model, y)), 2) << x << "," << y;
            }
}

TEST_P(ScoreSheet, SideBordersAreUniformDownTheSheet)
{
    // Border pieces from rows 40..62 fill gaps above the copied borders.
    for (int x : {0, 3, 8, 15, 192, 200, 207}) {
        double sum = 0;
        for (int y = 30; y <= 302; ++y)
            sum += MeanDifference(Sheet, x, y, x, 40);
        EXPECT_LT(sum / 273, GetParam().Classic ? 0.01 : 8.0) << "column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(BothThemes, ScoreSheet, ::testing::ValuesIn(Sheets),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ClassicScoreSheet, UsesTheResultsTablePaperAndRulingColours)
{
    const QImage sheet = LoadPicture("score1");
    const QColor paper(220, 195, 74), rule(126, 109, 26);
    // The table is filled with the paper colour and ruled in the ruling colour,
    // so the pieces copied from the sheet must carry exactly those.
    for (int y = 19; y < 27; ++y)
        EXPECT_EQ(At(sheet, 100, y), paper) << "header band row " << y;
    // Labels may touch the rules they sit on; the rest of each rule is exact.
    for (int y = 48; y <= 279; y += 21) {
        int exact = 0;
        for (int x = RuleLeft; x <= RuleRight; ++x)
            exact += At(sheet, x, y) == rule;
        EXPECT_GE(exact, (RuleRight - RuleLeft + 1) * 3 / 4) << "rule at y " << y;
        EXPECT_NE(At(sheet, RuleLeft - 2, y), rule) << "rules begin at x 34";
    }
    int nearPaper = 0;
    for (int y = 30; y < 300; ++y)
        nearPaper += ChannelDistance(At(sheet, 150, y), paper) <= 6;
    EXPECT_GT(nearPaper, 200);
}

// ---------------------------------------------------------------- tiles

struct TTileCase {
    const char* Name;
    bool Vertical; // also tiled top to bottom
};

void PrintTo(const TTileCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}


const TTileCase Tiles[] = {{"start", true},    {"back0", true},    {"back1", true},
                           {"border1", false}, {"border2", false}, {"stone", false}};

class TilePicture : public ::testing::TestWithParam<TTileCase> {};

TEST_P(TilePicture, WrapsAroundWithoutASeam)
{
    // The step from the last column to the first must look like any step inside.
    const QImage image = LoadPicture(GetParam().Name);
    auto check = [&](bool rows) {
        const int n = rows ? image.height() : image.width();
        double inside = 0;
        for (int i = 0; i + 1 < n; ++i)
            inside += LineDifference(image, i, i + 1, rows);
        inside /= n - 1;
        const double wrap = LineDifference(image, n - 1, 0, rows);
        EXPECT_LE(wrap, 1.5 * inside + 1.0) << (rows ? "rows" : "columns") << ": inside " << inside;
    };
    check(false);
    if (GetParam().Vertical)
        check(true);
}

INSTANTIATE_TEST_SUITE_P(AllTiles, TilePicture, ::testing::ValuesIn(Tiles),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(TilePicture, MenuPaperLetsBlueTitlesAndMaroonLabelsRead)
{
    const QImage image = LoadPicture("start");
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7) {
            const QColor c = At(image, x, y);
            ASSERT_GE(Contrast(c, QColor(128, 0, 0)), 7.0) << x << "," << y;
            ASSERT_GE(Contrast(c, QColor(28, 28, 255)), 5.0) << x << "," << y;
        }
}

// ---------------------------------------------------------------- pictures at twice the size

// The pictures the game lays flat on the screen come at twice the size too (NAME@2x), for
// scales above one and a half. Each is the same picture (boxed down two to one it all but
// gives the plain one), drawn at that size rather than enlarged: within most blocks of 2 x 2
// pixels the four differ (not pixels doubled), and where it has detail (the sheets' labels,
// the boxes' edges) it is sharper than the plain picture enlarged smoothly.
const char* const DoubledPictures[] = {"start", "uncheck", "check", "back0", "back1", "score1", "score2"};

// Sum of the squared differences between neighbours across the picture: a step spread over
// more pixels counts for less.
double Detail(const QImage& Image)
{
    double sum = 0;
    for (int y = 0; y + 1 < Image.height(); ++y)
        for (int x = 0; x + 1 < Image.width(); ++x)
            for (const double d : {MeanDifference(Image, x, y, x + 1, y), MeanDifference(Image, x, y, x, y + 1)})
                sum += d * d;
    return sum;
}

class DoubledPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(DoubledPicture, IsThePlainOneDrawnAtTwiceTheSize)
{
    const std::string name = GetParam();
    ExpectRgbPng(DataDir + QString::fromStdString(name) + "@2x.png", name + "@2x");
    const QImage plain = LoadPicture(name), doubled = LoadPicture(name + "@2x");
    ASSERT_EQ(doubled.size(), plain.size() * 2) << name;

    double off = 0;
    int mixedBlocks = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb p[4] = {doubled.pixel(2 * x, 2 * y), doubled.pixel(2 * x + 1, 2 * y),
                               doubled.pixel(2 * x, 2 * y + 1), doubled.pixel(2 * x + 1, 2 * y + 1)};
            const QColor boxed((qRed(p[0]) + qRed(p[1]) + qRed(p[2]) + qRed(p[3]) + 2) / 4,
                               (qGreen(p[0]) + qGreen(p[1]) + qGreen(p[2]) + qGreen(p[3]) + 2) / 4,
                               (qBlue(p[0]) + qBlue(p[1]) + qBlue(p[2]) + qBlue(p[3]) + 2) / 4);
            const QColor q = At(plain, x, y);
            // (The check boxes' corners are traced finer; their colours are compared inside.)
            const bool corner = (q == Magenta) != (QColor(p[0]) == Magenta) || (q == Magenta) != (QColor(p[3]) == Magenta);
            if (!corner)
                off += (std::abs(boxed.red() - q.red()) + std::abs(boxed.green() - q.green()) +
                    std::abs(boxed.blue() - q.blue())) / 3.0;
            mixedBlocks += !(p[0] == p[1] && p[0] == p[2] && p[0] == p[3]);
        }
    const double blocks = double(plain.width()) * plain.height();
    EXPECT_LT(off / blocks, 4.0) << name << ": not the same picture";
    EXPECT_GT(mixedBlocks / blocks, 0.05) << name << ": its pixels doubled";
    const QImage enlarged = plain.scaled(doubled.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (name == "score1" || name == "score2" || name == "check" || name == "uncheck") {
        EXPECT_GT(Detail(doubled), 1.2 * Detail(enlarged)) << name << ": no sharper than enlarged";
    }
}

INSTANTIATE_TEST_SUITE_P(FlatOnTheScreen, DoubledPicture, ::testing::ValuesIn(DoubledPictures),
                         [](const auto& Info) { return std::string(Info.param); });

// The toggles' shape at twice the size is the plain shape's: every magenta pixel of the plain
// box is magenta in its 2 x 2 block of the large one where the neighbours agree.
TEST(DoubledCheckBox, KeepsTheShapeOfThePlainOne)
{
    for (const std::string name : {"check", "uncheck"}) {
        const QImage plain = LoadPicture(name), doubled = LoadPicture(name + "@2x");
        ASSERT_EQ(doubled.size(), plain.size() * 2);
        int differing = 0;
        for (int y = 0; y < doubled.height(); ++y)
            for (int x = 0; x < doubled.width(); ++x)
                differing += (At(doubled, x, y) == Magenta) != (At(plain, x / 2, y / 2) == Magenta);
        // The rounded corners are traced finer: a few pixels along each of the four arcs.
        EXPECT_LE(differing, 4 * 16) << name;
    }
}

// ---------------------------------------------------------------- determinism

TEST(DataGenerator, WritesTheSameBytesOnEveryRun)
{
    const QString generator = QDir(DataDir).absoluteFilePath("../tools/datagen");
    if (!QFile::exists(generator))
        GTEST_SKIP() << "no generator at " << generator.toStdString();
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QFile::copy(DataDir + "LobsterTwo-BoldItalic.otf", out.filePath("LobsterTwo-BoldItalic.otf"));
    QProcess run;
    run.setProcessEnvironment([] {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }());
    run.start(generator, {out.path(), out.filePath("generated")});
    // The generator makes the music too; a sanitizer build of it takes minutes on a busy machine.
    ASSERT_TRUE(run.waitForFinished(600000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    for (const TPictureCase& c : AllPictures) {
        QFile a(DataDir + c.Name + ".png"), b(out.filePath(QString(c.Name) + ".png"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << c.Name;
        EXPECT_TRUE(a.readAll() == b.readAll()) << c.Name << " differs between runs";
    }
    for (const char* name : DoubledPictures) {
        QFile a(DataDir + name + "@2x.png"), b(out.filePath(QString(name) + "@2x.png"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(a.readAll() == b.readAll()) << name << "@2x differs between runs";
    }
    // The icon too, PNGs and SVG.
    const QDir icons(DataDir + "../generated/icons");
    const QStringList iconFiles = icons.entryList(QDir::Files);
    EXPECT_FALSE(iconFiles.isEmpty());
    for (const QString& name : iconFiles) {
        QFile a(icons.filePath(name)), b(out.filePath("generated/icons/" + name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString() << " differs between runs";
    }
}

} // namespace
