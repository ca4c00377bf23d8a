#include "assets/ThemeLoader.h"

#include "base/DataFiles.h"
#include "assets/LargePicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cstdlib>

namespace {

struct TThemeColumn {
    const char* Background;
    std::array<const char*, 6> Faces; // slots 1..6: opposite faces share a pair of slots
    const char* ScoreSheet;
    const char* Stone;                // nullptr: no stone strip
    const char* Wall;
    QColor ScoreText, ScoreText2, Floor, StatusText, Candidate;
    int ButtonScheme;
};

const TThemeColumn ClassicColumn{"back0.bmp", {"11.bmp", "16.bmp", "12.bmp", "15.bmp", "13.bmp", "14.bmp"},
                                 "score1.bmp", nullptr, "border1.bmp",
                                 QColor(64, 0, 0), QColor(0, 95, 110), QColor(0, 128, 0), QColor(0, 255, 255),
                                 QColor(0, 80, 0), 0};
const TThemeColumn StoneColumn{"back1.bmp", {"21.bmp", "26.bmp", "22.bmp", "25.bmp", "23.bmp", "24.bmp"},
                               "score2.bmp", "stone.bmp", "border2.bmp",
                               QColor(0, 0, 0), QColor(255, 255, 255), QColor(218, 238, 251), QColor(255, 255, 0),
                               QColor(210, 255, 210), 1};

// Pictures far larger than anything the game draws (ours are at most 512 wide) are refused
// from their header: a 10000 x 10000 face would take seconds to draw every frame.
constexpr int MaxPictureSide = 4096;

} // namespace

QString PictureFile(const QString& DataPath, const QString& FileName)
{
    if (!FileName.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return FileName;
    // Anything by the design's name (a player's own picture) wins, even one that cannot be read.
    const QString Shipped = FileName.left(FileName.size() - 4) + QStringLiteral(".png");
    if (QFileInfo(DataPath + FileName).exists() || QFileInfo(DataPath + FileName).isSymLink() ||
        !QFileInfo(DataPath + Shipped).exists())
        return FileName;
    return Shipped;
}

QImage LoadPicture(const QString& DataPath, const QString& DesignName, QString* Error)
{
    const QString FileName = PictureFile(DataPath, DesignName);
    const auto file = OpenDataFile(DataPath, FileName, "picture", Error);
    if (!file)
        return {};
    QImageReader reader(file.get());
    reader.setAllocationLimit(1024); // MB
    QImage image;
    // (A bitmap stored top row first gives its height as negative.)
    const QSize size(reader.size().width(), std::abs(reader.size().height()));
    if (size.isValid() && (size.width() > MaxPictureSide || size.height() > MaxPictureSide)) {
        if (Error)
            *Error = QCoreApplication::translate("Data", "The picture \"%1\" in the folder \"%2\" is too large.")
                         .arg(FileName, QDir::toNativeSeparators(QFileInfo(DataPath).absolutePath()));
        return {};
    }
    const auto unreadable = [&] {
        if (Error)
            *Error = QCoreApplication::translate("Data", "Cannot read the picture \"%1\" in the folder \"%2\".")
                         .arg(FileName, QDir::toNativeSeparators(QFileInfo(DataPath).absolutePath()));
        return QImage();
    };
    // A large plain bitmap is shrunk while its rows are read: decoding it whole first would
    // take most of a second a picture.
    // (The size QImage::scaled gives below: never less than a pixel a side.)
    const QSize drawn = size.scaled(MaxDrawnSide, MaxDrawnSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (size.width() > MaxDrawnSide || size.height() > MaxDrawnSide)
        if (const auto pixels = UncompressedBmp(*file); pixels && QSize(pixels->Width, pixels->Height) == size) {
            image = ShrinkBmp(*file, *pixels, drawn);
            return image.isNull() ? unreadable() : image;
        }
    if (!reader.read(&image) || image.isNull() || image.width() < 1 || image.height() < 1)
        return unreadable();
    // Drawn every frame, a picture costs what its pixels cost: more than the screen can show of
    // a face or a tile is scaled away once, here.
    if (image.width() > MaxDrawnSide || image.height() > MaxDrawnSide)
        image = image.scaled(MaxDrawnSide, MaxDrawnSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGB32);
}

QString DoubleSizeName(const QString& FileName)
{
    const int Dot = FileName.lastIndexOf('.');
    return Dot < 0 ? FileName + "@2x" : FileName.left(Dot) + "@2x" + FileName.mid(Dot);
}

QImage LoadDoubleSize(const QString& DataPath, const QString& FileName, const TDecodedPictures* Decoded)
{
    const QString Name = DoubleSizeName(FileName);
    if (Decoded) {
        const auto Found = Decoded->constFind(Name);
        if (Found != Decoded->constEnd())
            return *Found;
    }
    if (!QFileInfo::exists(DataPath + PictureFile(DataPath, Name)))
        return {};
    QImage Picture = LoadPicture(DataPath, Name, nullptr);
    // Only a picture of exactly twice the size can stand in for the plain one.
    QImageReader Plain(DataPath + PictureFile(DataPath, FileName));
    const QSize Expected = Plain.size() * 2;
    if (Picture.isNull() || (Expected.isValid() && Picture.size() != Expected))
        return {};
    return Picture;
}

QStringList ThemeFiles(bool Classic)
{
    const TThemeColumn& c = Classic ? ClassicColumn : StoneColumn;
    QStringList files{c.Background};
    for (const char* f : c.Faces)
        files << f;
    files << c.ScoreSheet;
    if (c.Stone)
        files << c.Stone;
    files << c.Wall;
    return files;
}

bool LoadTheme(TTheme& Theme, bool Classic, const QString& DataPath, int ScreenWidth, int ScreenHeight, QString* Error,
               const TDecodedPictures* Decoded, bool DoubleSize)
{
    const auto picture = [&](const char* file) {
        if (Decoded) {
            const auto found = Decoded->constFind(QString::fromLatin1(file));
            if (found != Decoded->constEnd())
                return *found;
        }
        return LoadPicture(DataPath, file, Error);
    };
    const TThemeColumn& c = Classic ? ClassicColumn : StoneColumn;
    TTheme t;
    t.Theme1 = Classic;
    const QImage background = picture(c.Background);
    if (background.isNull())
        return false;
    t.BackgroundBitmap = TTiledFrame(background, QPoint(0, 0), QSize(ScreenWidth, ScreenHeight));
    t.BackgroundTile = background;
    if (DoubleSize)
        t.BackgroundTile2x = LoadDoubleSize(DataPath, c.Background, Decoded);
    for (int slot = 1; slot <= 6; ++slot) {
        t.FaceBitmaps[slot] = picture(c.Faces[slot - 1]);
        if (t.FaceBitmaps[slot].isNull())
            return false;
    }
    t.ScoreSheetBitmap = picture(c.ScoreSheet);
    if (t.ScoreSheetBitmap.isNull())
        return false;
    if (DoubleSize)
        t.ScoreSheet2x = LoadDoubleSize(DataPath, c.ScoreSheet, Decoded);
    t.ScoreTextColor = c.ScoreText;
    t.ScoreTextColor2 = c.ScoreText2;
    t.CandidateColor = c.Candidate;
    if (c.Stone) {
        t.StoneBitmap = picture(c.Stone);
        if (t.StoneBitmap.isNull())
            return false;
    }
    t.WallBitmap = picture(c.Wall);
    if (t.WallBitmap.isNull())
        return false;
    t.FloorColor = c.Floor;
    t.StatusTextColor = c.StatusText;
    t.ButtonScheme = c.ButtonScheme;
    Theme = std::move(t);
    return true;
}

void AddDoubleSizes(TTheme& Theme, const QString& DataPath)
{
    const TThemeColumn& c = Theme.Theme1 ? ClassicColumn : StoneColumn;
    if (Theme.BackgroundTile2x.isNull())
        Theme.BackgroundTile2x = LoadDoubleSize(DataPath, c.Background);
    if (Theme.ScoreSheet2x.isNull())
        Theme.ScoreSheet2x = LoadDoubleSize(DataPath, c.ScoreSheet);
}
