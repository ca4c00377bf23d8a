// Whole game frames, pinned by the hash of their pixels: both themes at 800 x 600 and at
// 1920 x 1080, dice in flight early and late in a throw and at rest, shadows on. A change that
// is to make frames cheaper must leave every one of them as it is, pixel for pixel; a change
// that is to change the picture pins the new hashes (the failure prints them).
#include "assets/ThemeLoader.h"
#include "dice/Random.h"
#include "game/Game.h"
#include "render/Frame.h"
#include "render/Raster.h"
#include "render/ScreenLayer.h"
#include "render/Sheet.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

#include <string>

namespace {

struct TFrameCase {
    bool Classic;
    int Width, Height;
    int Ticks; // 10 ms ticks after the throw (a large count: at rest)
    const char* Hash;
};

std::string FrameHash(const QImage& Frame)
{
    QCryptographicHash H(QCryptographicHash::Sha256);
    for (int y = 0; y < Frame.height(); ++y)
        H.addData(QByteArrayView(reinterpret_cast<const char*>(Frame.constScanLine(y)), Frame.width() * 4));
    return H.result().toHex().toStdString();
}

// A two-player game of one theme in a Width x Height window, thrown from a fixed seed.
struct TFrameWorld {
    TTheme Theme;
    TScreenMap Map;
    QFont Font;
    TRandom Rng = TRandom::FromSeed(7);
    TGame Game{Rng};
    TCamera Camera;
    TSheetPlacement Sheet;
    const TSheetView View{Game}; // no row pointed at, no other sheet looked at
    uint32_t Now = 1000;

    TFrameWorld(bool Classic, int Width, int Height)
    {
        QString Error;
        EXPECT_TRUE(LoadTheme(Theme, Classic, ZINDARO_DATA_DIR, 800, 600, &Error)) << Error.toStdString();
        Map = TScreenMap::Fit(Width, Height);
        Theme.BackgroundBitmap = TileFrame(Theme.BackgroundTile, Theme.BackgroundTile2x, Map);
        Font = MakeDisplayFont(QStringLiteral(ZINDARO_DATA_DIR) + "LobsterTwo-BoldItalic.otf");
        Camera.UpdateLightVector();
        TGameSetup Setup;
        Setup.PlayerCount = 2;
        Setup.Names[1] = "Ada";
        Setup.Names[2] = "Grace";
        Game.StartGame(Setup);
        Game.Throw();
    }
    TScene Scene(QImage& BackBuffer) { return TScene{Game, Camera, Sheet, View, Theme, true, BackBuffer, Font, nullptr, Map}; }
};

class PinnedFrame : public testing::TestWithParam<TFrameCase> {};

TEST_P(PinnedFrame, IsThePictureItWas)
{
    const TFrameCase& c = GetParam();
    TFrameWorld W(c.Classic, c.Width, c.Height);
    for (int i = 0; i < c.Ticks && !W.Game.DiceAtRest(); ++i)
        W.Game.Tick(W.Now += 10);
    W.Game.Tick(W.Now += 10);
    QImage BackBuffer;
    TScene Scene = W.Scene(BackBuffer);
    GameFrame(Scene);
    ASSERT_EQ(BackBuffer.size(), QSize(c.Width, c.Height));
    EXPECT_EQ(FrameHash(BackBuffer), c.Hash);
}

// While dice fly, a whole frame is made from the parts kept from the frames before (the frame
// without the loose dice, the floor) and, when the image still holds the last frame, only the
// dice's areas are put back. Every frame of a throw drawn so into one image, with something else
// written into the image now and then, is the frame drawn with every layer (a part covering the
// whole frame draws every layer again).
TEST(KeptFrameParts, EveryFrameOfAThrowIsTheFrameDrawnWhole)
{
    for (const bool Classic : {true, false}) {
        TFrameWorld W(Classic, 1024, 640);
        QImage Frame, Whole;
        TScene Scene = W.Scene(Frame), WholeScene = W.Scene(Whole);
        int Compared = 0;
        for (int Tick = 0; Tick < 400 && !W.Game.DiceAtRest(); ++Tick) {
            W.Game.Tick(W.Now += 10);
            if (Tick % 4 != 0) // (the dice well away from where they were)
                continue;
            if (Tick % 36 == 20)
                Frame.fill(Qt::magenta); // another picture in the image in between
            GameFrame(Scene);
            if (Tick % 8 != 0) // (next: a frame drawn over this one)
                continue;
            GameFrame(WholeScene); // (the frame's size first)
            {
                const QRegion Everywhere(Whole.rect());
                const TFrameClip All(Everywhere);
                GameFrame(WholeScene);
            }
            ASSERT_EQ(Frame, Whole) << (Classic ? "classic" : "stone") << " theme, tick " << Tick;
            ++Compared;
        }
        EXPECT_GT(Compared, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PinnedFrame,
    testing::Values(
        TFrameCase{true, 800, 600, 5,
                   "b71a99ddd2f3a7ae8160cf6aa4be04e8b3e270e531caaf048f54a7acc5960519"},
        TFrameCase{true, 800, 600, 40,
                   "2329cefac85d57ef5db324f52cb5343258e8f62cdbd99518e42812b1ccd72253"},
        TFrameCase{true, 800, 600, 100000,
                   "2b463d07a875fef98c02b671b90aef5c0f385579d61c00244f71b7cb2a31f4f5"},
        TFrameCase{false, 800, 600, 5,
                   "73377e2c5a7048eea018e4fa219dcbee10294fcbfdbcab7bc6b6b17b17f26c65"},
        TFrameCase{false, 800, 600, 40,
                   "a7d31d40cf9836a33965db7e6a840a912fc692896baa73d406fbbe77c2e12fb2"},
        TFrameCase{false, 800, 600, 100000,
                   "0c1308b352807243d9387c1d1f8f3f431d002b30badd3f579cb5feef0d468b36"},
        TFrameCase{true, 1920, 1080, 5,
                   "a82efc201d1a75047afc79ef4c431c1a79b0e95d183dffebff4c35a1e73390be"},
        TFrameCase{true, 1920, 1080, 40,
                   "54887f166b244d4cf5ec7c28c3ef66ff065928f9bbedd68c775c2b25596926e7"},
        TFrameCase{false, 1920, 1080, 100000,
                   "d0767230578c269e2a68416df6a19f246538727485358ee8d93e649fb4a9e3b8"}),
    [](const testing::TestParamInfo<TFrameCase>& i) {
        return std::string(i.param.Classic ? "Classic" : "Stone") + std::to_string(i.param.Width) + "x" +
               std::to_string(i.param.Height) + "Tick" + std::to_string(i.param.Ticks);
    });

} // namespace
