// Special files and broken folders where the Data folder's files should be: a FIFO, a socket, a
// folder or a link loop in place of a picture or the font is refused with a message naming it,
// at once (a FIFO used to block start-up for good); a missing or unusable Data folder is named
// as the folder. An oversized face is scaled down at load and the game plays with it.
#include "app/MainForm.h"
#include "app/ThemeLoader.h"
#include "support/linked_data.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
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
        if (C.File)
            ASSERT_TRUE(QFile::remove(path));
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
    o.DataPath = DataPath;
    o.Desktop = {1280, 1024};
    o.SettingsFile = Dir.filePath("Zindaro.conf");
    uint32_t tick = 5000;
    o.TickCount = [&tick] { return tick; };
    o.RealAudio = false;
    o.Seed = 3;
    o.MessageBoxes = false;
    TMainForm form(o);
    form.FirstActivation = false;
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
    form.Menu.MenuScreen = ClassicSetup;
    form.StartGame();
    form.Mouse.LastMouseX = 600;
    form.Mouse.LastMouseY = 300;
    form.FormClick();
    for (int i = 0; i < 30; ++i) { // the dice fly and land, big faces and all
        tick += 10;
        form.GameTimerTimer();
    }
    EXPECT_FALSE(form.BackBuffer.isNull());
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

} // namespace
