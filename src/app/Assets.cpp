#include "app/Assets.h"

#include "app/DataFiles.h"
#include "app/Menu.h"

#include <QDir>
#include <QFontDatabase>
#include <future>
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
                                      : QStringLiteral("Cannot read the font \"%1\" in the folder \"%2\".")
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
    std::vector<std::pair<QString, std::future<TRead>>> reads;
    for (bool classic : {true, false})
        for (const QString& file : ThemeFiles(classic))
            reads.emplace_back(file, std::async(std::launch::async, [DataPath, file] {
                                   TRead read;
                                   read.Image = LoadPicture(DataPath, file, &read.Error);
                                   return read;
                               }));
    bool ok = true;
    for (auto& [file, future] : reads) {
        TRead read = future.get(); // every read finishes before the folder is left
        if (ok && read.Image.isNull()) {
            *Error = read.Error;
            ok = false;
        }
        if (ok)
            Pictures->insert(file, std::move(read.Image));
    }
    return ok;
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
    if (Check.isNull())
        return false;
    MenuTile2x = LoadDoubleSize(DataPath, "start.bmp");
    Uncheck2x = LoadDoubleSize(DataPath, "uncheck.bmp");
    Check2x = LoadDoubleSize(DataPath, "check.bmp");
    return true;
}
