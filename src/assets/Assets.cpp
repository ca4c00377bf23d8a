#include "assets/Assets.h"

#include "base/DataFiles.h"
#include "render/TextFit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The display face, at 16 points. A font file is a few hundred kB; anything far larger is not
// one.
bool LoadFont(const QString& DataPath, QFont* Font, QString* Error)
{
    constexpr qint64 MaxFontBytes = 64 << 20;
    const QString fontFile = "LobsterTwo-BoldItalic.otf";
    QString fontError;
    const auto file = OpenDataFile(DataPath, fontFile, "font", &fontError);
    const int fontId = file && file->size() <= MaxFontBytes ? QFontDatabase::addApplicationFontFromData(file->readAll()) : -1;
    if (fontId < 0) {
        *Error = !fontError.isEmpty() ? fontError
                                      : QCoreApplication::translate("Data", "Cannot read the font \"%1\" in the folder \"%2\".")
                                            .arg(fontFile, QDir::toNativeSeparators(QDir(DataPath).absolutePath()));
        return false;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    *Font = QFont(families.value(0, "Lobster Two"));
    Font->setBold(true);
    Font->setItalic(true);
    Font->setPixelSize(PointsToPixels(16));
    return true;
}

// Both themes' pictures, read side by side (a large one takes tens of milliseconds); the first
// one in load order that cannot be read is the one named.
bool LoadThemePictures(const QString& DataPath, TDecodedPictures* Pictures, QString* Error)
{
    struct TRead {
        QImage Image;
        QString Error;
    };
    QStringList files;
    for (bool classic : {true, false})
        files << ThemeFiles(classic);
    std::vector<TRead> reads(files.size());
    // No more readers than cores, each taking the next file not yet taken.
    std::atomic<int> next{0};
    const auto reader = [&] {
        for (int i; (i = next++) < files.size();)
            reads[i].Image = LoadPicture(DataPath, files[i], &reads[i].Error);
    };
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, int(files.size()));
    std::vector<std::thread> others;
    for (int t = 1; t < threads; ++t)
        others.emplace_back(reader);
    reader();
    for (std::thread& t : others)
        t.join(); // every read finishes before the folder is left
    for (int i = 0; i < files.size(); ++i) {
        if (reads[i].Image.isNull()) {
            *Error = reads[i].Error;
            return false;
        }
        Pictures->insert(files[i], std::move(reads[i].Image));
    }
    return true;
}

} // namespace

bool TAssets::Load(const QString& DataPath, QString* Error)
{
    // The folder itself first: a missing one is not the font's fault.
    if (const QString problem = DataFolderProblem(DataPath); !problem.isEmpty()) {
        *Error = problem;
        return false;
    }
    if (!LoadFont(DataPath, &Font, Error) || !LoadThemePictures(DataPath, &Themes, Error))
        return false;
    MenuTile = LoadPicture(DataPath, "start.bmp", Error);
    Uncheck = MenuTile.isNull() ? QImage() : LoadPicture(DataPath, "uncheck.bmp", Error);
    Check = Uncheck.isNull() ? QImage() : LoadPicture(DataPath, "check.bmp", Error);
    return !Check.isNull();
}

void TAssets::LoadDoubleSizes(const QString& DataPath)
{
    for (auto [picture, file] : {std::pair{&MenuTile2x, "start.bmp"}, {&Uncheck2x, "uncheck.bmp"}, {&Check2x, "check.bmp"}})
        if (picture->isNull())
            *picture = LoadDoubleSize(DataPath, file);
}
