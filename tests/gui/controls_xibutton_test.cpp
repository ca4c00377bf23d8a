// TXiButton: clicks, the four looks, and the colours each scheme paints.
#include "controls/XiButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <set>

namespace {

// A probe on the face: left of the caption, below the border, in the lower body.
const QPoint FaceProbe(6, 24);

// Each test gets a fresh window and button. The button is the window's child, so the window
// deletes it and the raw pointer needs no cleanup.
class XiButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window.resize(200, 100);
        Button = new TXiButton(QStringLiteral("Roll Again"), &Window);
        // The button covers x 16..120 and y 16..48 of the window, which leaves window background
        // showing beside its corners.
        Button->setGeometry(16, 16, 105, 33);
        Window.show();
    }

    // Sets enabled, down and hover state on every call, so a look left by an earlier call is
    // cleared and looks can be shown in any order. sendEvent delivers at once, so the look can be
    // read on return.
    void ShowLook(TButtonLook Look)
    {
        Button->setEnabled(Look != blDisabled);
        Button->setDown(Look == blPressed);
        if (Look == blHover) {
            QEnterEvent Enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(Button, &Enter);
        } else {
            QEvent Leave(QEvent::Leave);
            QApplication::sendEvent(Button, &Leave);
        }
    }

    // grab() renders the button afresh, so a changed look or scheme shows without waiting for a
    // paint event.
    QColor Probe() { return Button->grab().toImage().pixelColor(FaceProbe); }

    QWidget Window;
    TXiButton* Button = nullptr;
};

TEST_F(XiButtonTest, AClickEmitsClicked)
{
    QSignalSpy Clicked(Button, &QPushButton::clicked);
    QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(50, 16));
    EXPECT_EQ(Clicked.count(), 1);
}

TEST_F(XiButtonTest, ADisabledButtonDoesNotClick)
{
    Button->setEnabled(false);
    QSignalSpy Clicked(Button, &QPushButton::clicked);
    QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(50, 16));
    EXPECT_EQ(Clicked.count(), 0);
}

TEST_F(XiButtonTest, StartsInNeoSun)
{
    EXPECT_EQ(Button->ColorScheme(), csNeoSun);
    Button->SetColorScheme(csNeoSilver);
    EXPECT_EQ(Button->ColorScheme(), csNeoSilver);
}

struct TLookCase {
    const char* Name;
    TButtonLook Look;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const TLookCase& Case, std::ostream* Out) { *Out << Case.Name; }

const TLookCase LookCases[] = {
    {"Normal", blNormal}, {"Hover", blHover}, {"Pressed", blPressed}, {"Disabled", blDisabled}};

class XiButtonLookTest : public XiButtonTest, public ::testing::WithParamInterface<TLookCase> {};

TEST_P(XiButtonLookTest, ReportsTheLookItShows)
{
    ShowLook(GetParam().Look);
    EXPECT_EQ(Button->Look(), GetParam().Look);
}

// NeoSun is pale yellow: red and green well above blue. NeoSilver is grey.
TEST_P(XiButtonLookTest, EachSchemePaintsItsOwnHue)
{
    ShowLook(GetParam().Look);
    Button->SetColorScheme(csNeoSun);
    const QColor Sun = Probe();
    Button->SetColorScheme(csNeoSilver);
    const QColor Silver = Probe();

    EXPECT_NE(Sun, Silver);
    // The differences are signed here, so a bluish face fails; for silver their absolute value is
    // taken, which allows a slight tint either way.
    EXPECT_GT(Sun.red() - Sun.blue(), 20) << Sun.name().toStdString();
    EXPECT_GT(Sun.green() - Sun.blue(), 10) << Sun.name().toStdString();
    EXPECT_LT(std::abs(Silver.red() - Silver.blue()), 20) << Silver.name().toStdString();
    EXPECT_LT(std::abs(Silver.green() - Silver.blue()), 20) << Silver.name().toStdString();
}

TEST_P(XiButtonLookTest, TheFaceIsAVerticalGradient)
{
    ShowLook(GetParam().Look);
    const QImage Shot = Button->grab().toImage();
    // A quarter of the width: 105 / 4 gives column 26. The rows compared are 4 and 33 - 5 = 28,
    // both inside the border.
    const int Middle = Shot.width() / 4;
    EXPECT_NE(Shot.pixelColor(Middle, 4), Shot.pixelColor(Middle, Shot.height() - 5));
    // Across one row the face is even.
    EXPECT_EQ(Shot.pixelColor(6, 24), Shot.pixelColor(12, 24));
}

INSTANTIATE_TEST_SUITE_P(Looks, XiButtonLookTest, ::testing::ValuesIn(LookCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(XiButtonTest, EveryLookOfEverySchemeLooksDifferent)
{
    // Equal colours collapse in the set, so two schemes of four looks reach 8 only if no two
    // probes match.
    std::set<QRgb> Seen;
    for (TColorScheme Scheme : {csNeoSun, csNeoSilver}) {
        Button->SetColorScheme(Scheme);
        for (const TLookCase& Case : LookCases) {
            ShowLook(Case.Look);
            Seen.insert(Probe().rgb());
        }
    }
    EXPECT_EQ(Seen.size(), 8u);
}

TEST_F(XiButtonTest, TheDisabledCaptionIsFaded)
{
    // Caption ink is the darkest pixel of the button's middle row band.
    auto DarkestInk = [this] {
        const QImage Shot = Button->grab().toImage();
        // Channel sums run from 0 for black to 765 for white, so the search starts at white.
        int Darkest = 255 * 3;
        // The margin of 8 keeps the border out, leaving rows 8..24 and columns 8..96.
        for (int y = 8; y < Shot.height() - 8; ++y)
            for (int x = 8; x < Shot.width() - 8; ++x) {
                const QColor C = Shot.pixelColor(x, y);
                Darkest = std::min(Darkest, C.red() + C.green() + C.blue());
            }
        return Darkest;
    };
    for (TColorScheme Scheme : {csNeoSun, csNeoSilver}) {
        Button->SetColorScheme(Scheme);
        ShowLook(blNormal);
        const int Normal = DarkestInk();
        ShowLook(blDisabled);
        // 150 on the summed scale is 50 a channel: with normal ink at 90, the disabled ink must
        // exceed 240.
        EXPECT_GT(DarkestInk(), Normal + 150) << "scheme " << Scheme;
    }
}

TEST_F(XiButtonTest, CornersAreRounded)
{
    Window.setAutoFillBackground(true);
    QPalette Palette = Window.palette();
    Palette.setColor(QPalette::Window, QColor(0, 0, 255));
    Window.setPalette(Palette);
    const QImage Shot = Window.grab().toImage();
    const QPoint Corner = Button->pos();
    // Exact window blue at the button's top-left pixel means the button left it unpainted.
    EXPECT_EQ(Shot.pixelColor(Corner), QColor(0, 0, 255));
    // The face must cover the blue, or a button that painted nothing would pass too.
    EXPECT_NE(Shot.pixelColor(Corner + QPoint(6, 24)), QColor(0, 0, 255));
}

} // namespace
