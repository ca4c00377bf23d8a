// A damaged Data folder: every picture (and the font) replaced in turn by an empty file, a cut
// file, random bytes, a picture of 1 x 1 pixel and one of 10000 x 10000 pixels; every music
// track by an empty, cut or random file. Start-up either runs with the file, and then a menu,
// the options, a whole throw and the results are drawn with it, or it stops with a message
// naming the file and the folder. Never a crash, never a hang.
#include "audio/Audio.h"
#include "sound/AudioQt.h"
#include "shell/MainForm.h"
#include "assets/ThemeLoader.h"
#include "dice/Random.h"
#include "support/counting_player.h"
#include "support/linked_data.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

enum class TDamage { Empty, Cut, RandomBytes, OnePixel, Huge, Missing };

const char* Name(TDamage D)
{
    switch (D) {
    case TDamage::Empty: return "Empty";
    case TDamage::Cut: return "Cut";
    case TDamage::RandomBytes: return "RandomBytes";
    case TDamage::OnePixel: return "OnePixel";
    case TDamage::Huge: return "Huge";
    case TDamage::Missing: return "Missing";
    }
    return "";
}

// What start-up must do with the damaged file.
enum class TOutcome { Runs, Refuses, Either };

struct TFileCase {
    QString File;
    TDamage Damage;
    TOutcome Outcome;
};

// Every picture as the game ships it (PNG files under the design's names).
QStringList Pictures()
{
    QStringList all = ThemeFiles(true) + ThemeFiles(false);
    all << "start.bmp" << "uncheck.bmp" << "check.bmp";
    for (QString& name : all)
        name = PictureFile(ZINDARO_DATA_DIR, name);
    return all;
}

std::vector<TFileCase> PictureCases()
{
    std::vector<TFileCase> cases;
    for (const QString& file : Pictures()) {
        cases.push_back({file, TDamage::Empty, TOutcome::Refuses});
        // A cut bitmap may still decode (the rows that are there); either answer is sound.
        cases.push_back({file, TDamage::Cut, TOutcome::Either});
        cases.push_back({file, TDamage::RandomBytes, TOutcome::Refuses});
        cases.push_back({file, TDamage::OnePixel, TOutcome::Runs});
        cases.push_back({file, TDamage::Huge, TOutcome::Refuses});
    }
    const QString font = "LobsterTwo-BoldItalic.otf";
    cases.push_back({font, TDamage::Empty, TOutcome::Refuses});
    cases.push_back({font, TDamage::Cut, TOutcome::Either});
    cases.push_back({font, TDamage::RandomBytes, TOutcome::Refuses});
    cases.push_back({font, TDamage::Missing, TOutcome::Refuses});
    return cases;
}

// A 24-bit Windows bitmap header for a picture of Width x Height; the pixels follow it.
QByteArray BitmapHeader(int Width, int Height)
{
    const quint32 row = (3 * Width + 3) / 4 * 4;
    const quint32 pixels = row * quint32(Height);
    QByteArray h(54, '\0');
    auto put32 = [&](int At, quint32 V) { qToLittleEndian(V, h.data() + At); };
    auto put16 = [&](int At, quint16 V) { qToLittleEndian(V, h.data() + At); };
    h[0] = 'B';
    h[1] = 'M';
    put32(2, 54 + pixels);
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(Width));
    put32(22, quint32(Height));
    put16(26, 1);
    put16(28, 24);
    put32(34, pixels);
    return h;
}

// The folder every case works in: each file a link to the built one, so only the file
// under test is real.
class DataFolder : public testing::Test {
public:
    // A 10000 x 10000 bitmap, made once: a header and a hole of 300 MB that takes no disk.
    static void SetUpTestSuite()
    {
        HugeDir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(HugeDir->isValid());
        QFile f(HugeDir->filePath("huge.bmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(BitmapHeader(10000, 10000));
        ASSERT_TRUE(f.resize(54 + qint64(30000) * 10000));
    }
    static void TearDownTestSuite() { HugeDir.reset(); }

protected:
    static inline std::unique_ptr<QTemporaryDir> HugeDir;
    QTemporaryDir Dir;
    QString DataPath;
    std::unique_ptr<TMainForm> F;
    uint32_t Tick = 5000;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        LinkBuiltData(Dir.path(), &DataPath);
    }

    QByteArray Original(const QString& File) const
    {
        QFile f(QDir(ZINDARO_DATA_DIR).filePath(File));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void Damage(const QString& File, TDamage D, uint64_t Seed)
    {
        const QString path = DataPath + File;
        ASSERT_TRUE(QFile::remove(path)) << File.toStdString();
        if (D == TDamage::Missing)
            return;
        if (D == TDamage::Huge) {
            ASSERT_TRUE(QFile::link(HugeDir->filePath("huge.bmp"), path));
            return;
        }
        if (D == TDamage::OnePixel) {
            QImage one(1, 1, QImage::Format_RGB32);
            one.fill(QColor(90, 60, 30));
            ASSERT_TRUE(one.save(path, "BMP"));
            return;
        }
        QByteArray bytes;
        const QByteArray original = Original(File);
        if (D == TDamage::Cut)
            bytes = original.left(original.size() / 2);
        if (D == TDamage::RandomBytes) {
            std::mt19937_64 gen(Seed);
            bytes.resize(qMin<qsizetype>(original.size(), 1 << 16));
            for (char& c : bytes)
                c = static_cast<char>(gen());
        }
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Settings that open the theme the damaged picture belongs to.
    QString SettingsFor(const QString& File)
    {
        const QString file = Dir.filePath("Zindaro.conf");
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(ThemeFiles(false).contains(File) && !ThemeFiles(true).contains(File) ? "[General]\nTheme1=0\n"
                                                                                          : "[General]\nTheme1=1\n");
        return file;
    }

    bool Start(const QString& Settings, bool RealAudio = false)
    {
        TMainFormOptions o;
        o.SolveAhead = false; // the solver starts when a test first needs it
        o.DataPath = DataPath;
        o.Desktop = {1280, 1024};
        o.SettingsFile = Settings;
        o.TickCount = [this] { return Tick; };
        o.RealAudio = RealAudio;
        o.Seed = 11;
        o.MessageBoxes = false;
        o.OpenUrl = [](const QUrl&) {};
        F = std::make_unique<TMainForm>(o);
        return F->StartUp();
    }

    void Frame()
    {
        Tick += 10;
        F->FrameTick();
    }

    // Every screen the pictures reach: the menu, the options with their toggles, frames of a
    // throw with the sheet under the pointer, the results, the menu again.
    void PlayWithIt()
    {
        F->FrameTick();
        F->ShowScreen(OptionsScreen);
        F->FrameTick();
        F->show();
        ASSERT_FALSE(F->grab().isNull()); // paints the toggles too
        F->ShowScreen(ClassicSetup);
        F->StartGame();
        Frame();
        F->Mouse.LastMouseX = 600;
        F->Mouse.LastMouseY = 300;
        F->FormClick(); // throw
        EXPECT_FALSE(F->Game.AwaitingThrow());
        for (int i = 0; i < 40; ++i) // the dice fly, bounce off the walls, cast shadows
            Frame();
        F->FormMouseMove(Qt::NoModifier, F->Camera.ScoreX + 100, F->Camera.ScoreY + 40);
        Frame();
        F->EndGameClick(); // asks
        F->EndGameClick(); // ends
        Frame();
        Frame();
        F->Mouse.LastMouseX = 400;
        F->Mouse.LastMouseY = 300;
        F->FormClick(); // back to the menu
        F->FrameTick();
        EXPECT_EQ(F->Screen(), MainMenu);
    }
};

class DamagedFile : public DataFolder, public testing::WithParamInterface<TFileCase> {};

TEST_P(DamagedFile, StartUpRunsWithItOrNamesIt)
{
    const TFileCase& c = GetParam();
    Damage(c.File, c.Damage, qHash(c.File));
    const bool started = Start(SettingsFor(c.File));
    if (c.Outcome != TOutcome::Either) {
        EXPECT_EQ(started, c.Outcome == TOutcome::Runs) << F->StartUpError().toStdString();
    }
    if (started) {
        PlayWithIt();
        return;
    }
    const QString error = F->StartUpError();
    EXPECT_TRUE(error.contains('"' + c.File + '"')) << error.toStdString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(QDir(DataPath).absolutePath()))) << error.toStdString();
    EXPECT_FALSE(F->StartedUp());
    EXPECT_EQ(F->FrameWait(), -1) << "a failed start-up must not run on";
}

INSTANTIATE_TEST_SUITE_P(Data, DamagedFile, testing::ValuesIn(PictureCases()), [](const auto& Info) {
    QString file = Info.param.File;
    file.replace('.', '_').replace('-', '_');
    return file.toStdString() + "_" + Name(Info.param.Damage);
});

// A picture larger than the game could ever draw is refused from its header, before a byte of
// it is decoded.
TEST_F(DataFolder, HugePicturesAreRefusedFromTheirHeader)
{
    QString error;
    EXPECT_TRUE(LoadPicture(HugeDir->path() + "/", "huge.bmp", &error).isNull());
    EXPECT_TRUE(error.contains("\"huge.bmp\"")) << error.toStdString();
    // The largest side still taken, and one pixel more.
    struct TSide {
        int Width, Height;
        bool Taken;
    };
    for (const TSide s : {TSide{4096, 1, true}, TSide{1, 4096, true}, TSide{4097, 1, false}, TSide{1, 4097, false}}) {
        QImage picture(s.Width, s.Height, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(Dir.filePath("side.bmp"), "BMP"));
        const QImage loaded = LoadPicture(Dir.path() + "/", "side.bmp", &error);
        EXPECT_EQ(!loaded.isNull(), s.Taken) << s.Width << " x " << s.Height;
    }
}

// ---- Music ---------------------------------------------------------------------------------

class DamagedMusic : public DataFolder, public testing::WithParamInterface<TDamage> {
protected:
    void DamageTracks()
    {
        for (const char* track : {"1.ogg", "2.ogg", "3.ogg"}) {
            // Cut to its first 4 kB: a valid header over a few milliseconds of sound.
            if (GetParam() == TDamage::Cut) {
                ASSERT_TRUE(QFile::remove(DataPath + track));
                QFile f(DataPath + track);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(Original(track).left(4096));
            } else {
                Damage(track, GetParam(), qHash(QString(track)));
            }
        }
    }
};

TEST_P(DamagedMusic, TheMusicEndsOrMovesOnAndNothingStalls)
{
    DamageTracks();
    TRandom rng = TRandom::FromSeed(21);
    int opens = 0;
    TAudio audio(rng, DataPath, std::make_unique<TCountingPlayer>(std::make_unique<TQtMusicPlayer>(), opens),
                 std::make_unique<TSilentDropPlayer>());
    audio.StartUp(true, true);
    // Broken tracks make the music give up; a cut track plays its few milliseconds and the
    // next one follows. The deadline only guards against a hang.
    const QDeadlineTimer guard(20000);
    while (!audio.MusicGivenUp() && opens < 6 && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(audio.MusicGivenUp() || opens >= 6) << "opens: " << opens;
    audio.RequestDrop();
    audio.SetMusic(false);
    EXPECT_FALSE(audio.Music());
}

TEST_P(DamagedMusic, TheGameStartsAndPlaysWithoutMusic)
{
    DamageTracks();
    ASSERT_TRUE(Start(SettingsFor(""), true)) << F->StartUpError().toStdString();
    PlayWithIt();
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Data, DamagedMusic,
                         testing::Values(TDamage::Empty, TDamage::Cut, TDamage::RandomBytes, TDamage::Missing),
                         [](const auto& Info) { return std::string(Name(Info.param)); });

} // namespace
