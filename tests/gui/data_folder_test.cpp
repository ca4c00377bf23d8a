// Special files and broken folders where the Data folder's files should be: a FIFO, a socket, a
// folder or a link loop in place of a picture or the font is refused with a message naming it,
// at once (a FIFO used to block start-up for good); a missing or unusable Data folder is named
// as the folder. An oversized face is scaled down at load and the game plays with it; a large
// plain bitmap is shrunk while its rows are read, to what a smooth scaling of the whole would
// give.
#include "shell/MainForm.h"
#include "assets/ThemeLoader.h"
#include "support/linked_data.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

enum class TThing { Fifo, Socket, Folder, LinkLoop, HugePicture, NoFolder, FileAsFolder, LoopAsFolder };

struct TDataCase {
    const char* Name;
    TThing Thing;
    const char* File; // the file replaced; nullptr: the folder itself
    bool Runs;
};

void MakeSocket(const QString& Path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(Path);
    ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd); // the socket file stays
}

class DataThings : public testing::TestWithParam<TDataCase> {
protected:
    QTemporaryDir Dir;
    QString DataPath;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        LinkBuiltData(Dir.path(), &DataPath);
    }

    void Make(const TDataCase& C)
    {
        const QString folder = Dir.filePath("Data");
        const QString path = C.File ? DataPath + C.File : folder;
        if (C.File) // the file as shipped goes; the thing takes the name the game looks for first
            ASSERT_TRUE(QFile::remove(DataPath + PictureFile(DataPath, C.File)));
        else
            ASSERT_TRUE(QDir(folder).removeRecursively());
        const QByteArray name = QFile::encodeName(path);
        switch (C.Thing) {
        case TThing::Fifo: ASSERT_EQ(mkfifo(name.constData(), 0644), 0); break;
        case TThing::Socket: MakeSocket(path); break;
        case TThing::Folder: ASSERT_TRUE(QDir().mkdir(path)); break;
        case TThing::LinkLoop:
        case TThing::LoopAsFolder:
            ASSERT_TRUE(QFile::link(path + ".other", path));
            ASSERT_TRUE(QFile::link(path, path + ".other"));
            break;
        case TThing::HugePicture: {
            QImage face(4096, 4096, QImage::Format_RGB32);
            face.fill(QColor(240, 235, 220));
            ASSERT_TRUE(face.save(path, "BMP"));
            break;
        }
        case TThing::NoFolder: break;
        case TThing::FileAsFolder: {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a folder");
            break;
        }
        }
    }
};

TEST_P(DataThings, RefusedByNameAtOnceOrPlayable)
{
    const TDataCase& c = GetParam();
    Make(c);
    TMainFormOptions o;
    o.OwnFrame = true; // the frames are looked at
    o.SolveAhead = false; // the solver starts when a test first needs it
    o.DataPath = DataPath;
    o.Desktop = {1280, 1024};
    o.SettingsFile = Dir.filePath("Zindaro.conf");
    uint32_t tick = 5000;
    o.TickCount = [&tick] { return tick; };
    o.RealAudio = false;
    o.Seed = 3;
    o.MessageBoxes = false;
    TMainForm form(o);
    alarm(60); // a start-up that blocks ends the test instead of holding it for good
    const bool started = form.StartUp();
    alarm(0);
    ASSERT_EQ(started, c.Runs) << form.StartUpError().toStdString();
    if (!started) {
        const QString error = form.StartUpError();
        const QString folder = QDir::toNativeSeparators(Dir.filePath("Data"));
        EXPECT_TRUE(error.contains(folder)) << error.toStdString();
        if (c.File)
            EXPECT_TRUE(error.contains('"' + QString(c.File) + '"')) << error.toStdString();
        else
            EXPECT_TRUE(error.contains("Data folder") && !error.contains("font")) << error.toStdString();
        return;
    }
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_LE(form.Theme.FaceBitmaps[slot].width(), MaxDrawnSide);
        EXPECT_LE(form.Theme.FaceBitmaps[slot].height(), MaxDrawnSide);
    }
    form.ShowScreen(ClassicSetup);
    form.StartGame();
    form.Mouse.LastMouseX = 600;
    form.Mouse.LastMouseY = 300;
    form.FormClick();
    for (int i = 0; i < 30; ++i) { // the dice fly and land, big faces and all
        tick += 10;
        form.FrameTick();
    }
    EXPECT_FALSE(form.BackBuffer.isNull());
    if (c.Thing == TThing::HugePicture) { // its colour, not whatever the rows were taken for
        EXPECT_EQ(form.Theme.FaceBitmaps[1].pixel(500, 500), qRgb(240, 235, 220));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Data, DataThings,
    testing::Values(TDataCase{"FifoAsPicture", TThing::Fifo, "11.bmp", false},
                    TDataCase{"FifoAsFont", TThing::Fifo, "LobsterTwo-BoldItalic.otf", false},
                    TDataCase{"SocketAsPicture", TThing::Socket, "border1.bmp", false},
                    TDataCase{"FolderAsPicture", TThing::Folder, "score1.bmp", false},
                    TDataCase{"LinkLoopAsPicture", TThing::LinkLoop, "start.bmp", false},
                    TDataCase{"MissingFolder", TThing::NoFolder, nullptr, false},
                    TDataCase{"PlainFileAsFolder", TThing::FileAsFolder, nullptr, false},
                    TDataCase{"LinkLoopAsFolder", TThing::LoopAsFolder, nullptr, false},
                    TDataCase{"HugeFace", TThing::HugePicture, "11.bmp", true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// ---- Large pictures, read row by row ---------------------------------------------------------

// A picture that punishes sampling: single-pixel stripes and a checkerboard (a point sample sees
// only one of their colours), gradients, and a circle with its edge at every angle.
QImage TestPattern(int Width, int Height)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            if (y < Height / 4)
                line[x] = x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            else if (y < Height / 2)
                line[x] = (x + y) % 2 ? qRgb(200, 30, 30) : qRgb(30, 30, 200);
            else
                line[x] = qRgb(255 * x / Width, 255 * y / Height, 255 - 255 * x / Width);
        }
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(250, 240, 100));
    painter.drawEllipse(QPointF(Width * 0.6, Height * 0.7), Width * 0.2, Height * 0.2);
    return picture;
}

// Writes Picture as an uncompressed BMP of Bits (24 or 32) bits a pixel, rows bottom first or
// (TopDown) top first: the layouts Qt itself never writes.
void WriteBmp(const QString& Path, const QImage& Picture, int Bits, bool TopDown)
{
    const int rowBytes = (Picture.width() * Bits + 31) / 32 * 4;
    QByteArray bytes(54 + qsizetype(rowBytes) * Picture.height(), '\0');
    auto* b = reinterpret_cast<uchar*>(bytes.data());
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), b + 2);
    qToLittleEndian<quint32>(54, b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(Picture.width(), b + 18);
    qToLittleEndian<qint32>(TopDown ? -Picture.height() : Picture.height(), b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(quint16(Bits), b + 28);
    for (int y = 0; y < Picture.height(); ++y) {
        uchar* row = b + 54 + qsizetype(rowBytes) * (TopDown ? y : Picture.height() - 1 - y);
        const auto* line = reinterpret_cast<const QRgb*>(Picture.constScanLine(y));
        for (int x = 0; x < Picture.width(); ++x, row += Bits / 8) {
            row[0] = uchar(qBlue(line[x]));
            row[1] = uchar(qGreen(line[x]));
            row[2] = uchar(qRed(line[x]));
        }
    }
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct TLargeCase {
    const char* Name;
    int Width, Height, Bits;
    bool TopDown;
    QSize Loaded;
};

class LargePicture : public testing::TestWithParam<TLargeCase> {
protected:
    QTemporaryDir Dir;
};

// Against a smooth scaling of the whole picture, compared over blocks of 8 x 8 pixels of the
// result: within a few steps everywhere (a point out of each block is off by half the stripes'
// contrast). Pixel by pixel the two part where Qt's filter, at a factor that is not whole, lets
// single-pixel stripes beat against the new pixels, which a box of whole pixels smooths flat:
// 4 steps over a block then, 1 at a whole factor.
TEST_P(LargePicture, MatchesASmoothScalingOfTheWhole)
{
    const TLargeCase& c = GetParam();
    const QImage pattern = TestPattern(c.Width, c.Height);
    WriteBmp(Dir.filePath("face.bmp"), pattern, c.Bits, c.TopDown);
    QString error;
    const QImage loaded = LoadPicture(Dir.path() + "/", "face.bmp", &error);
    ASSERT_FALSE(loaded.isNull()) << error.toStdString();
    ASSERT_EQ(loaded.size(), c.Loaded);
    EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
    const QImage smooth = pattern.scaled(c.Loaded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    constexpr int Block = 8;
    double worst = 0;
    for (int top = 0; top < loaded.height(); top += Block)
        for (int left = 0; left < loaded.width(); left += Block) {
            double difference[3] = {};
            int pixels = 0;
            for (int y = top; y < std::min(top + Block, loaded.height()); ++y)
                for (int x = left; x < std::min(left + Block, loaded.width()); ++x, ++pixels) {
                    const QRgb a = loaded.pixel(x, y), b = smooth.pixel(x, y);
                    difference[0] += qRed(a) - qRed(b);
                    difference[1] += qGreen(a) - qGreen(b);
                    difference[2] += qBlue(a) - qBlue(b);
                }
            for (const double d : difference)
                worst = std::max(worst, std::abs(d) / pixels);
        }
    EXPECT_LE(worst, 8.0) << "a box over each block, not a point out of it";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LargePicture,
    testing::Values(TLargeCase{"Square24", 4096, 4096, 24, false, {1024, 1024}},
                    TLargeCase{"Wide32", 4096, 1100, 32, false, {1024, 275}},
                    TLargeCase{"TopDownUneven", 3001, 2003, 24, true, {1024, 683}},
                    TLargeCase{"JustOver", 1030, 1030, 24, false, {1024, 1024}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Pictures the game draws as they are come out of the general decoder, pixel for pixel; so do
// large ones it cannot read row by row (here: run-length compressed).
TEST(LargePicture, OthersAreDecodedWhole)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/";
    QImage normal = TestPattern(1024, 700);
    WriteBmp(path + "normal.bmp", normal, 24, false);
    QImage decoded = QImageReader(path + "normal.bmp").read().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(LoadPicture(path, "normal.bmp", nullptr), decoded);
    // An 8-bit RLE bitmap of 2048 x 2 pixels.
    QByteArray rle;
    for (int row = 0; row < 2; ++row) {
        for (int run = 0; run < 8; ++run)
            rle.append(char(255)).append(char(run % 2));
        rle.append(char(8)).append(char(row)); // runs of 255 pixels make 2040; 8 more
        rle.append(char(0)).append(char(row == 1 ? 1 : 0)); // end of line / of the picture
    }
    QByteArray bytes(54 + 8, '\0');
    auto* b = reinterpret_cast<uchar*>(bytes.data());
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size() + rle.size()), b + 2);
    qToLittleEndian<quint32>(54 + 8, b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(2048, b + 18);
    qToLittleEndian<qint32>(2, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(8, b + 28);
    qToLittleEndian<quint32>(1, b + 30); // BI_RLE8
    qToLittleEndian<quint32>(2, b + 46); // two colours
    qToLittleEndian<quint32>(0x00ff00, b + 54 + 4);
    QFile f(path + "rle.bmp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes + rle);
    f.close();
    decoded = QImageReader(path + "rle.bmp").read();
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(LoadPicture(path, "rle.bmp", nullptr),
              decoded.scaled(MaxDrawnSide, MaxDrawnSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32));
}

} // namespace
