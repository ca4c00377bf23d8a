// TImageButton: groups and Down, clicks by mouse and keys, the dialog keys,
// transparent colour, composition and the shaped mask.
#include "controls/ImageButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <vector>

namespace {

// Tests tell which picture was drawn by reading a single pixel, so these four colours must stay
// distinct. Fuchsia is the one AddButton declares transparent; an ink of that colour would vanish
// from both picture and shape.
const QColor Fuchsia(255, 0, 255);
const QColor Face(20, 120, 200);
const QColor Over(250, 200, 40);
const QColor DownFace(200, 30, 30);

// A 25 x 25 picture: Background everywhere, Ink where Inside(x, y) holds.
QImage MakePicture(QColor Ink, const std::function<bool(int, int)>& Inside, QColor Background = Fuchsia,
                   QSize Size = QSize(25, 25))
{
    // RGB32 carries no alpha, so a pixel can count as transparent only by its colour, which is
    // what these tests need.
    QImage Picture(Size, QImage::Format_RGB32);
    for (int y = 0; y < Size.height(); ++y)
        for (int x = 0; x < Size.width(); ++x)
            Picture.setPixelColor(x, y, Inside(x, y) ? Ink : Background);
    return Picture;
}

// Radius 9 around the centre: (12, 12) and (12, 20) are in, since 64 <= 81, while (4, 4) is out,
// since 64 + 64 = 128. Many checks below rest on these pixels.
bool Disc(int x, int y) { return (x - 12) * (x - 12) + (y - 12) * (y - 12) <= 81; }
// 17 x 17 pixels, from 4 to 20 both ways. Its corner (4, 4) lies outside Disc, so that pixel tells
// the two shapes apart.
bool Square(int x, int y) { return x >= 4 && x <= 20 && y >= 4 && y <= 20; }

// Delivers the event straight to the widget without moving the real pointer. sendEvent returns
// after the handler has run, so the event may live on the stack and the result can be checked on
// the next line.
void SendEnter(QWidget* Widget)
{
    QEnterEvent Event(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(Widget, &Event);
}

void SendLeave(QWidget* Widget)
{
    QEvent Event(QEvent::Leave);
    QApplication::sendEvent(Widget, &Event);
}

// Sends one half of a keystroke, so a test can look at the button while the key is held, and can
// mark the event as an auto-repeat.
void SendKey(QWidget* Widget, QEvent::Type Type, int Key, bool AutoRepeat = false)
{
    QKeyEvent Event(Type, Key, Qt::NoModifier, QString(), AutoRepeat);
    QApplication::sendEvent(Widget, &Event);
}

// A shown window with image buttons 25 x 25 on it, as the menus use them.
class ImageButtonTest : public ::testing::Test {
protected:
    // The green background is filled in so that a grab of the window shows it behind transparent
    // pixels. The window is made active because a child widget has the keyboard focus only in an
    // active window.
    void SetUp() override
    {
        Window.resize(300, 200);
        Window.setAutoFillBackground(true);
        QPalette Palette = Window.palette();
        Palette.setColor(QPalette::Window, QColor(10, 200, 10));
        Window.setPalette(Palette);
        Window.show();
        QApplication::setActiveWindow(&Window);
    }

    // Places buttons eight to a row at a pitch of 30, so 25-pixel buttons never overlap: the first
    // is at (10, 10), the ninth at (10, 40). The parent widget owns the button; tests must not
    // delete it.
    TImageButton* AddButton(int Group = 0, bool AllowAllUp = false, QWidget* Parent = nullptr)
    {
        auto* Button = new TImageButton(Parent ? Parent : &Window);
        Button->setGeometry(10 + 30 * (Count % 8), 10 + 30 * (Count / 8), 25, 25);
        ++Count;
        // Setting the colour also switches the button to tmFixed. Otherwise a picture whose
        // bottom-left pixel is ink, such as a completely filled one, would have its ink taken for
        // the transparent colour.
        Button->SetTransparentColor(Fuchsia);
        Button->SetNoneBitmap(MakePicture(Face, Disc));
        Button->SetOverBitmap(MakePicture(Over, Disc));
        Button->SetDownBitmap(MakePicture(DownFace, Disc));
        Button->SetGroupIndex(Group);
        // Comes after the group number because the setting is shared by the whole group: a button
        // added later with another value changes it for the siblings already there.
        Button->SetAllowAllUp(AllowAllUp);
        Button->show();
        return Button;
    }

    // (12, 12) is the centre of the disc, an opaque point inside the button's shape.
    static void MouseClick(TImageButton* Button) { QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(12, 12)); }

    QWidget Window;
    // Buttons placed so far, whatever their parent. Googletest builds a new fixture for each test,
    // so the grid starts again at the first cell.
    int Count = 0;
};

// ---- Down and the groups -------------------------------------------------------

struct TSetDownCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // just letters, digits and underscores, or googletest refuses it.
    const char* Name;
    int Group;
    bool AllowAllUp;
    bool StartDown;
    bool Hovered; // the pointer is over the button before the call
    bool Value;
    // The state after the call, which need not equal Value: a release can be refused, and a button
    // without a group does not go down.
    bool ExpectDown;
    int ExpectVisual;
};
// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case is printed as raw bytes.
void PrintTo(const TSetDownCase& Case, std::ostream* Out) { *Out << Case.Name; }

// RefusedRelease asks a down button with AllowAllUp off to go up and expects it to stay down.
// SameValueResetsHover asks an up button to go up: Down does not change, yet the look falls from
// hover to normal.
const TSetDownCase SetDownCases[] = {
    {"NoGroupNeverDown", 0, false, false, false, true, false, TImageButton::vsNormal},
    {"NoGroupNeverDownEvenWithAllowAllUp", 0, true, false, false, true, false, TImageButton::vsNormal},
    {"GroupGoesDown", 1, false, false, false, true, true, TImageButton::vsPressed},
    {"RefusedRelease", 1, false, true, false, false, true, TImageButton::vsPressed},
    {"AllowedRelease", 1, true, true, false, false, false, TImageButton::vsNormal},
    {"DownAgainStaysDown", 1, false, true, false, true, true, TImageButton::vsPressed},
    {"SameValueResetsHover", 1, true, false, true, false, false, TImageButton::vsNormal},
};

// WithParamInterface is used because ImageButtonTest already derives from testing::Test;
// TestWithParam would bring in that base a second time.
class SetDownTest : public ImageButtonTest, public ::testing::WithParamInterface<TSetDownCase> {};

TEST_P(SetDownTest, FollowsTheGroupRules)
{
    const TSetDownCase& Case = GetParam();
    TImageButton* Button = AddButton(Case.Group, Case.AllowAllUp);
    if (Case.StartDown) {
        // The start state is made with AllowAllUp on, then the case's own setting is restored. For
        // RefusedRelease this runs on, down, off, and the button has to be still down when the
        // call under test comes.
        Button->SetAllowAllUp(true);
        Button->SetDown(true);
        Button->SetAllowAllUp(Case.AllowAllUp);
    }
    // Hovering comes after the start state, since SetDown resets the hover look and would wipe it
    // out before the call under test.
    if (Case.Hovered)
        SendEnter(Button);
    Button->SetDown(Case.Value);
    EXPECT_EQ(Button->Down(), Case.ExpectDown);
    EXPECT_EQ(Button->VisualState(), Case.ExpectVisual);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetDownTest, ::testing::ValuesIn(SetDownCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ImageButtonTest, RefusedReleaseLeavesTheLookAndTheGroupAlone)
{
    TImageButton* Button = AddButton(5);
    // An up sibling in the same group, to show that a refused release does not put another button
    // down in its place.
    TImageButton* Mate = AddButton(5);
    Button->SetDown(true);
    // Kept by value, so the later comparison is between the pixels of before and after the call.
    const QImage Before = Button->ComposedImage();
    Button->SetDown(false);
    EXPECT_TRUE(Button->Down());
    EXPECT_FALSE(Mate->Down());
    EXPECT_EQ(Button->VisualState(), TImageButton::vsPressed);
    EXPECT_EQ(Button->ComposedImage(), Before);
}

struct TClickCase {
    const char* Name;
    int Group;
    bool AllowAllUp;
    bool StartDown;
    // One entry for each click, so the length of the list is also the number of clicks made.
    std::vector<bool> DownAfterEachClick;
};
void PrintTo(const TClickCase& Case, std::ostream* Out) { *Out << Case.Name; }

// A radio group with AllowAllUp off may still start with all buttons up; the first click puts one
// down, and the second click on it changes nothing. With AllowAllUp on, the same clicks alternate
// between down and up.
const TClickCase ClickCases[] = {
    {"NoGroupOnlyClicks", 0, true, false, {false, false, false}},
    {"CheckBoxToggles", 3, true, false, {true, false, true, false}},
    {"DownRadioStaysDown", 11, false, true, {true, true}},
    {"UpRadioGoesDownAndStays", 11, false, false, {true, true}},
};

class ClickTest : public ImageButtonTest, public ::testing::WithParamInterface<TClickCase> {};

TEST_P(ClickTest, MouseClicksToggleByTheRules)
{
    const TClickCase& Case = GetParam();
    // Made with AllowAllUp on whatever the case says; the case's own value follows after the start
    // state has been set.
    TImageButton* Button = AddButton(Case.Group, true);
    Button->SetDown(Case.StartDown);
    Button->SetAllowAllUp(Case.AllowAllUp);
    QSignalSpy Clicked(Button, &TImageButton::clicked);
    for (size_t i = 0; i < Case.DownAfterEachClick.size(); ++i) {
        MouseClick(Button);
        EXPECT_EQ(Button->Down(), Case.DownAfterEachClick[i]) << "after click " << i + 1;
    }
    // Each click signals once even where Down does not change, as with no group or with a radio
    // button that is already down.
    EXPECT_EQ(Clicked.count(), static_cast<int>(Case.DownAfterEachClick.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickTest, ::testing::ValuesIn(ClickCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ImageButtonTest, RadioPairKeepsExactlyOneDown)
{
    TImageButton* Classic = AddButton(11);
    TImageButton* Stone = AddButton(11);
    Classic->SetDown(true);

    MouseClick(Stone);
    EXPECT_TRUE(Stone->Down());
    EXPECT_FALSE(Classic->Down());
    EXPECT_EQ(Classic->VisualState(), TImageButton::vsNormal);

    MouseClick(Stone);
    EXPECT_TRUE(Stone->Down());
    EXPECT_FALSE(Classic->Down());

    // Setting Down from code releases the sibling just as a click does.
    Classic->SetDown(true);
    EXPECT_TRUE(Classic->Down());
    EXPECT_FALSE(Stone->Down());
}

TEST_F(ImageButtonTest, GroupsAreSiblingsWithTheSameNumber)
{
    QWidget* Panel = new QWidget(&Window);
    Panel->setGeometry(0, 100, 300, 100);
    Panel->show();
    TImageButton* First = AddButton(4);
    TImageButton* OtherGroup = AddButton(7, true);
    // Has the same group number as First but another parent. OtherGroup is the reverse: same
    // parent, other number. Neither may be released when First goes down.
    TImageButton* OtherParent = AddButton(4, true, Panel);
    OtherGroup->SetDown(true);
    OtherParent->SetDown(true);

    First->SetDown(true);
    EXPECT_TRUE(First->Down());
    EXPECT_TRUE(OtherGroup->Down());
    EXPECT_TRUE(OtherParent->Down());
}

TEST_F(ImageButtonTest, AllowAllUpIsSharedByTheGroup)
{
    TImageButton* A = AddButton(9);
    TImageButton* B = AddButton(9);
    TImageButton* C = AddButton(9);
    TImageButton* Outsider = AddButton(10);

    B->SetAllowAllUp(true);
    EXPECT_TRUE(A->AllowAllUp());
    EXPECT_TRUE(C->AllowAllUp());
    EXPECT_FALSE(Outsider->AllowAllUp());

    // Turned off through a different member than the one that turned it on, so no button is the
    // owner of the group's setting.
    C->SetAllowAllUp(false);
    EXPECT_FALSE(A->AllowAllUp());
    EXPECT_FALSE(B->AllowAllUp());
}

TEST_F(ImageButtonTest, JoiningAGroupReleasesItsDownMember)
{
    TImageButton* Member = AddButton(2, true);
    // Starts in a group of its own, so that both buttons can be down before the move.
    TImageButton* Newcomer = AddButton(3, true);
    Member->SetDown(true);
    Newcomer->SetDown(true);

    // Two down buttons now meet in one group. The one that joins keeps its state and the one
    // already there gives way.
    Newcomer->SetGroupIndex(2);
    EXPECT_TRUE(Newcomer->Down());
    EXPECT_FALSE(Member->Down());
}

TEST_F(ImageButtonTest, LeavingAllGroupsReleasesTheButton)
{
    TImageButton* Button = AddButton(6);
    Button->SetDown(true);
    // Group 0 means no group, where a button cannot stay down. The release goes through although
    // AllowAllUp is off here.
    Button->SetGroupIndex(0);
    EXPECT_FALSE(Button->Down());
    EXPECT_EQ(Button->VisualState(), TImageButton::vsNormal);
    EXPECT_EQ(Button->ComposedImage().pixelColor(12, 12), Face);
}

// ---- mouse -----------------------------------------------------------------------

TEST_F(ImageButtonTest, EnterAndLeaveChangeTheLookAndSignal)
{
    TImageButton* Button = AddButton(1, true);
    QSignalSpy Entered(Button, &TImageButton::mouseEntered);
    QSignalSpy Left(Button, &TImageButton::mouseLeft);

    SendEnter(Button);
    EXPECT_TRUE(Button->MouseInside());
    EXPECT_EQ(Button->VisualState(), TImageButton::vsHover);
    EXPECT_EQ(Button->ComposedImage().pixelColor(12, 12), Over);
    SendLeave(Button);
    EXPECT_EQ(Button->VisualState(), TImageButton::vsNormal);

    // A down button keeps the pressed look while the pointer comes and goes, but the signals are
    // still sent, hence two of each in the end.
    Button->SetDown(true);
    SendEnter(Button);
    EXPECT_EQ(Button->VisualState(), TImageButton::vsPressed);
    SendLeave(Button);
    EXPECT_EQ(Button->VisualState(), TImageButton::vsPressed);
    EXPECT_EQ(Entered.count(), 2);
    EXPECT_EQ(Left.count(), 2);
}

TEST_F(ImageButtonTest, PressShowsPressedAndReleaseOutsideDoesNotClick)
{
    TImageButton* Button = AddButton(1, true);
    QSignalSpy Clicked(Button, &TImageButton::clicked);
    QTest::mousePress(Button, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(Button->VisualState(), TImageButton::vsPressed);
    EXPECT_EQ(Button->ComposedImage().pixelColor(12, 12), DownFace);

    // x = 40 is beyond the 25-pixel width, yet the release is still delivered to this button. It
    // ends the pressed look without toggling Down, although the group would allow that.
    QTest::mouseRelease(Button, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_EQ(Clicked.count(), 0);
    EXPECT_FALSE(Button->Down());
    EXPECT_EQ(Button->VisualState(), TImageButton::vsNormal);
}

TEST_F(ImageButtonTest, ReleaseInsideWithThePointerOverGivesHover)
{
    TImageButton* Button = AddButton(0);
    // The click alone does not say that the pointer is over the button; the enter event does, and
    // the look goes back to hover after the release.
    SendEnter(Button);
    MouseClick(Button);
    EXPECT_EQ(Button->VisualState(), TImageButton::vsHover);
}

TEST_F(ImageButtonTest, OnlyTheLeftButtonClicks)
{
    // Group 1 with AllowAllUp on would let a click toggle Down, so a wrongly accepted right click
    // would show in the state as well as in the signal.
    TImageButton* Button = AddButton(1, true);
    QSignalSpy Clicked(Button, &TImageButton::clicked);
    QTest::mouseClick(Button, Qt::RightButton, {}, QPoint(12, 12));
    EXPECT_EQ(Clicked.count(), 0);
    EXPECT_FALSE(Button->Down());
}

TEST_F(ImageButtonTest, ClickStoresANonZeroModalResultOnTheWindow)
{
    TImageButton* Plain = AddButton(0);
    TImageButton* Ok = AddButton(0);
    Ok->SetModalResult(1);
    // The button with result 0 has to be clicked first: once Ok has stored its result, the
    // property stays on the window and its absence could no longer be checked.
    MouseClick(Plain);
    EXPECT_FALSE(Window.property("ModalResult").isValid());
    MouseClick(Ok);
    EXPECT_EQ(Window.property("ModalResult").toInt(), 1);
}

TEST_F(ImageButtonTest, ClickTakesTheFocus)
{
    TImageButton* Button = AddButton(0);
    MouseClick(Button);
    EXPECT_EQ(Window.focusWidget(), Button);
}

// ---- keys ------------------------------------------------------------------------

TEST_F(ImageButtonTest, SpaceShowsPressedWhileHeldAndTogglesOnRelease)
{
    TImageButton* Button = AddButton(12, true);
    Button->setFocus();
    QSignalSpy Clicked(Button, &TImageButton::clicked);

    SendKey(Button, QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(Button->VisualState(), TImageButton::vsPressed);
    EXPECT_FALSE(Button->Down());
    // Holding the key repeats press and release pairs; none of them clicks.
    SendKey(Button, QEvent::KeyRelease, Qt::Key_Space, true);
    // A held key arrives as release and press pairs marked as auto-repeat. If the marked release
    // counted, holding the space bar would toggle the button over and over.
    SendKey(Button, QEvent::KeyPress, Qt::Key_Space, true);
    EXPECT_EQ(Clicked.count(), 0);

    // The release without the repeat mark is the one that clicks, once for the whole time the key
    // was held.
    SendKey(Button, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_TRUE(Button->Down());
    EXPECT_EQ(Clicked.count(), 1);
    SendKey(Button, QEvent::KeyPress, Qt::Key_Space);
    SendKey(Button, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_FALSE(Button->Down());
    EXPECT_EQ(Clicked.count(), 2);
}

TEST_F(ImageButtonTest, OtherKeysNeitherClickNorPress)
{
    TImageButton* Button = AddButton(12, true);
    Button->setFocus();
    QSignalSpy Clicked(Button, &TImageButton::clicked);
    QTest::keyClick(Button, Qt::Key_A);
    // Qt::Key_Down is the arrow key and has nothing to do with the button's Down state.
    QTest::keyClick(Button, Qt::Key_Down);
    EXPECT_EQ(Clicked.count(), 0);
    EXPECT_FALSE(Button->Down());
    EXPECT_EQ(Button->VisualState(), TImageButton::vsNormal);
}

// Which of three image buttons a dialog key clicks. A name box stands beside them.
struct TDialogKeyCase {
    const char* Name;
    int Key;
    int Focus; // 0..2: that image button has the focus; -1: the name box
    // Index i belongs to button i. In the table an empty {} means false for all three, so Usable
    // is always written out: left empty, it would disable every button.
    bool Default[3];
    bool Cancel[3];
    bool Usable[3]; // false: the button is disabled
    int ExpectClicked; // -1: none
};
void PrintTo(const TDialogKeyCase& Case, std::ostream* Out) { *Out << Case.Name; }

// In ADisabledDefaultIsPassedOver buttons 1 and 2 are both default and 1 is disabled, so Enter
// from the name box clicks 2. With a button focused, Enter clicks that one even if another is the
// default, while Escape goes to the cancel button wherever the focus is.
const TDialogKeyCase DialogKeyCases[] = {
    {"EnterClicksTheFocusedButton", Qt::Key_Return, 0, {false, true, false}, {}, {true, true, true}, 0},
    {"KeypadEnterToo", Qt::Key_Enter, 2, {true, false, false}, {}, {true, true, true}, 2},
    {"EnterElseTheDefault", Qt::Key_Return, -1, {false, true, false}, {}, {true, true, true}, 1},
    {"OnlyTheFirstDefaultActs", Qt::Key_Return, -1, {false, true, true}, {}, {true, true, true}, 1},
    {"ADisabledDefaultIsPassedOver", Qt::Key_Return, -1, {false, true, true}, {}, {true, false, true}, 2},
    {"EnterWithoutDefaultDoesNothing", Qt::Key_Return, -1, {}, {true, true, true}, {true, true, true}, -1},
    {"EscapeClicksTheCancelButton", Qt::Key_Escape, 0, {true, false, false}, {false, false, true}, {true, true, true}, 2},
    {"EscapeFromTheNameBox", Qt::Key_Escape, -1, {}, {false, true, false}, {true, true, true}, 1},
    {"EscapeWithoutCancelDoesNothing", Qt::Key_Escape, 1, {true, true, true}, {}, {true, true, true}, -1},
};

class DialogKeyTest : public ImageButtonTest, public ::testing::WithParamInterface<TDialogKeyCase> {};

TEST_P(DialogKeyTest, ExactlyTheRightButtonActs)
{
    const TDialogKeyCase& Case = GetParam();
    auto* NameBox = new QLineEdit(&Window);
    NameBox->setGeometry(10, 100, 140, 30);
    NameBox->show();
    TImageButton* Buttons[3];
    // Held by pointer so that each spy stays at one address while the vector grows.
    std::vector<std::unique_ptr<QSignalSpy>> Spies;
    for (int i = 0; i < 3; ++i) {
        // Groups 20, 21 and 22 keep the buttons independent: one going down cannot release
        // another.
        Buttons[i] = AddButton(20 + i, true);
        Buttons[i]->SetDefault(Case.Default[i]);
        Buttons[i]->SetCancel(Case.Cancel[i]);
        Buttons[i]->setEnabled(Case.Usable[i]);
        Spies.push_back(std::make_unique<QSignalSpy>(Buttons[i], &TImageButton::clicked));
    }
    QWidget* Focus = Case.Focus < 0 ? static_cast<QWidget*>(NameBox) : Buttons[Case.Focus];
    Focus->setFocus();
    // Stops here if the focus was not taken, since the key would then test another situation. A
    // disabled widget does not take the focus, so no case may focus a button that it disables.
    ASSERT_EQ(Window.focusWidget(), Focus);

    QTest::keyClick(Focus, static_cast<Qt::Key>(Case.Key));
    // All three are counted, so a second button acting on the same key fails too. With
    // ExpectClicked at -1 no index matches and each count must be 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Spies[i]->count(), i == Case.ExpectClicked ? 1 : 0) << "button " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogKeyTest, ::testing::ValuesIn(DialogKeyCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ImageButtonTest, AHiddenDefaultButtonIgnoresEnter)
{
    auto* NameBox = new QLineEdit(&Window);
    NameBox->show();
    TImageButton* Button = AddButton(1, true);
    Button->SetDefault(true);
    // Still marked as default and still enabled; being hidden is the only thing that keeps Enter
    // from clicking it.
    Button->hide();
    QSignalSpy Clicked(Button, &TImageButton::clicked);
    NameBox->setFocus();
    QTest::keyClick(NameBox, Qt::Key_Return);
    EXPECT_EQ(Clicked.count(), 0);
    EXPECT_FALSE(Button->Down());
}

// ---- transparent colour --------------------------------------------------------

TEST_F(ImageButtonTest, AutoModeReadsTheBottomLeftPixel)
{
    TImageButton Button;
    EXPECT_EQ(Button.TransparentMode(), tmAuto);
    QImage Picture = MakePicture(Face, Square, QColor(0, 255, 0));
    // (0, 24) is the bottom-left pixel of a picture 25 high. It alone differs from the green
    // background, so reading any other corner would give the wrong colour.
    Picture.setPixelColor(0, 24, QColor(1, 2, 3));
    Button.SetNoneBitmap(Picture);
    EXPECT_EQ(Button.TransparentColor(), QColor(1, 2, 3));
}

TEST_F(ImageButtonTest, EmptyBasePictureKeepsTheColourInAutoMode)
{
    TImageButton Button;
    Button.SetNoneBitmap(MakePicture(Face, Square, QColor(9, 9, 9)));
    // A null image has no pixel to read, so the colour found in the previous picture stays.
    Button.SetNoneBitmap(QImage());
    EXPECT_EQ(Button.TransparentColor(), QColor(9, 9, 9));
}

TEST_F(ImageButtonTest, SettingTheColourFixesItUntilAutoIsChosenAgain)
{
    TImageButton Button;
    Button.SetNoneBitmap(MakePicture(Face, Square, QColor(0, 255, 0)));
    Button.SetTransparentColor(Fuchsia);
    EXPECT_EQ(Button.TransparentMode(), tmFixed);
    EXPECT_EQ(Button.TransparentColor(), Fuchsia);

    // In fixed mode a new picture leaves the colour alone, though its own background is blue.
    Button.SetNoneBitmap(MakePicture(Face, Square, QColor(0, 0, 255)));
    EXPECT_EQ(Button.TransparentColor(), Fuchsia);

    // Going back to auto reads the colour from the picture already set, so blue appears without
    // setting the picture again.
    Button.SetTransparentMode(tmAuto);
    EXPECT_EQ(Button.TransparentColor(), QColor(0, 0, 255));
}

// ---- composition and painting --------------------------------------------------

TEST_F(ImageButtonTest, PicturesAreCopiedWhenSet)
{
    TImageButton* Button = AddButton(0);
    QImage Picture = MakePicture(Face, Disc);
    Button->SetNoneBitmap(Picture);
    // Paints over the caller's image. Both the stored picture and the composed one must still show
    // the old ink.
    Picture.fill(Qt::white);
    EXPECT_EQ(Button->NoneBitmap().pixelColor(12, 12), Face);
    EXPECT_EQ(Button->ComposedImage().pixelColor(12, 12), Face);
}

TEST_F(ImageButtonTest, DisabledAndFocusOverlaysLeaveOutTheirTransparentPixels)
{
    TImageButton* Button = AddButton(0);
    const QColor Grey(90, 90, 90), Ring(255, 255, 255);
    // The disabled overlay covers the left half only; the focus overlay a single pixel.
    Button->SetDisabledBitmap(MakePicture(Grey, [](int x, int) { return x < 12; }));
    Button->SetFocusedBitmap(MakePicture(Ring, [](int x, int y) { return x == 12 && y == 20; }));

    Button->setEnabled(false);
    // The three points lie inside the disc: (6, 12) under the disabled overlay, (18, 12) where
    // that overlay is transparent, and (12, 20) where the focus overlay would show if the button
    // had the focus.
    EXPECT_EQ(Button->ComposedImage().pixelColor(6, 12), Grey);
    EXPECT_EQ(Button->ComposedImage().pixelColor(18, 12), Face);
    EXPECT_EQ(Button->ComposedImage().pixelColor(12, 20), Face);

    // Enabling has to come before setFocus, because Qt gives no focus to a disabled widget.
    Button->setEnabled(true);
    Button->setFocus();
    EXPECT_TRUE(Button->HasFocus());
    EXPECT_EQ(Button->ComposedImage().pixelColor(6, 12), Face);
    EXPECT_EQ(Button->ComposedImage().pixelColor(12, 20), Ring);
    Button->clearFocus();
    EXPECT_FALSE(Button->HasFocus());
    EXPECT_EQ(Button->ComposedImage().pixelColor(12, 20), Face);
}

TEST_F(ImageButtonTest, TransparentPixelsShowTheWindowBehind)
{
    TImageButton* Button = AddButton(0);
    const QImage Shot = Window.grab().toImage();
    // Adding the button's position turns its own coordinates into the window's. Using them
    // directly as image pixels requires a device pixel ratio of 1.
    const QPoint Origin = Button->pos();
    EXPECT_EQ(Shot.pixelColor(Origin + QPoint(12, 12)), Face);
    EXPECT_EQ(Shot.pixelColor(Origin + QPoint(1, 1)), QColor(10, 200, 10));
}

// ---- the shape -----------------------------------------------------------------

// The shape as the original per-pixel union, for comparison.
QRegion PixelUnion(const QImage& Picture, QColor Transparent)
{
    // Adds one 1 x 1 rectangle for each pixel that differs from the transparent colour: slow, but
    // simple enough to serve as the reference for OpaqueRegion.
    QRegion Region;
    for (int x = 0; x < Picture.width(); ++x)
        for (int y = 0; y < Picture.height(); ++y)
            if (Picture.pixelColor(x, y) != Transparent)
                Region += QRect(x, y, 1, 1);
    return Region;
}

struct TShapeCase {
    const char* Name;
    // Used twice: to draw the picture and, later, as the expected answer for each pixel.
    std::function<bool(int, int)> Inside;
};
void PrintTo(const TShapeCase& Case, std::ostream* Out) { *Out << Case.Name; }

// Chosen for how rows break into runs: none, one, several, or a run touching the border. Ring
// removes columns and rows 0 to 16 from the disc and leaves its right and lower part.
// TwoBlocksPerRow has the runs 0..4 and 11..14 in rows 3 to 19. OnePixel sits in the last column
// of the first row.
const TShapeCase ShapeCases[] = {
    {"Disc", Disc},
    {"Ring", [](int x, int y) { return Disc(x, y) && !Square(x + 4, y + 4) ; }},
    {"Checkerboard", [](int x, int y) { return (x + y) % 2 == 0; }},
    {"Stripes", [](int, int y) { return y % 3 == 0; }},
    {"TwoBlocksPerRow", [](int x, int y) { return y > 2 && y < 20 && (x < 5 || (x > 10 && x < 15)); }},
    {"OnePixel", [](int x, int y) { return x == 24 && y == 0; }},
    {"Full", [](int, int) { return true; }},
    {"Empty", [](int, int) { return false; }},
};

class ShapeTest : public ::testing::TestWithParam<TShapeCase> {};

TEST_P(ShapeTest, RunsGiveTheSameShapeAsThePixels)
{
    const QImage Picture = MakePicture(Face, GetParam().Inside);
    const QRegion Runs = OpaqueRegion(Picture, Fuchsia);
    // The symmetric difference is empty exactly when both regions cover the same pixels, however
    // each is cut into rectangles.
    EXPECT_TRUE((Runs ^ PixelUnion(Picture, Fuchsia)).isEmpty());
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            ASSERT_EQ(Runs.contains(QPoint(x, y)), GetParam().Inside(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShapeTest, ::testing::ValuesIn(ShapeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(OpaqueRegion, RowsWithTheSameRunsShareOneRectangle)
{
    // The square spans 17 rows with equal runs; without merging them the region would have 17
    // rectangles instead of one.
    EXPECT_EQ(OpaqueRegion(MakePicture(Face, Square), Fuchsia).rectCount(), 1);
    EXPECT_EQ(OpaqueRegion(MakePicture(Face, [](int, int) { return true; }), Fuchsia).rectCount(), 1);
}

TEST_F(ImageButtonTest, TheMaskFollowsThePicture)
{
    TImageButton* Button = AddButton(0);
    EXPECT_TRUE(Button->mask().contains(QPoint(12, 12)));
    EXPECT_FALSE(Button->mask().contains(QPoint(0, 0)));
    // The corner belongs to the window, not to the button.
    EXPECT_EQ(Window.childAt(Button->pos() + QPoint(12, 12)), Button);
    // childAt respects the mask, so the transparent corner does not find the button.
    EXPECT_NE(Window.childAt(Button->pos() + QPoint(0, 0)), Button);
}

TEST_F(ImageButtonTest, AnEmptyComposedPictureGivesTheFullRectangle)
{
    TImageButton* Button = AddButton(0);
    ASSERT_FALSE(Button->mask().isEmpty());
    Button->SetNoneBitmap(MakePicture(Face, [](int, int) { return false; }));
    // With the base picture all transparent, the hover picture must go too, or its disc would
    // still give the hover state a shape.
    Button->SetOverBitmap(QImage());
    SendEnter(Button);
    // In Qt an empty mask() means that none is set, and the widget then takes its whole rectangle.
    // A button with nothing opaque to show can therefore still be hit, even in its corner.
    EXPECT_TRUE(Button->mask().isEmpty());
    EXPECT_EQ(Window.childAt(Button->pos() + QPoint(0, 0)), Button);
}

TEST_F(ImageButtonTest, TheShapeFollowsTheLookState)
{
    TImageButton* Button = AddButton(1, true);
    EXPECT_EQ(Button->RegionState(), TImageButton::vsNormal);
    // The hover overlay is a square; the base picture a disc.
    Button->SetOverBitmap(MakePicture(Over, Square));
    SendEnter(Button);
    EXPECT_EQ(Button->RegionState(), TImageButton::vsHover);
    // In the square of the hover picture but outside the base disc, so it is in the mask only
    // while the hover look is on.
    EXPECT_TRUE(Button->mask().contains(QPoint(4, 4)));

    SendLeave(Button);
    EXPECT_EQ(Button->RegionState(), TImageButton::vsNormal);
    EXPECT_FALSE(Button->mask().contains(QPoint(4, 4)));
}

TEST_F(ImageButtonTest, ANewPictureGetsItsOwnShape)
{
    TImageButton* Button = AddButton(0);
    ASSERT_FALSE(Button->mask().contains(QPoint(4, 4)));
    Button->SetNoneBitmap(MakePicture(Face, Square));
    EXPECT_TRUE(Button->mask().contains(QPoint(4, 4)));
    // The grab shows that the new shape reaches the painting too: with the old disc as the mask,
    // this pixel would show the window.
    const QImage Shot = Window.grab().toImage();
    EXPECT_EQ(Shot.pixelColor(Button->pos() + QPoint(4, 4)), Face);
}

TEST_F(ImageButtonTest, AResizeRebuildsTheShapeAtTheNewSize)
{
    TImageButton* Button = AddButton(0);
    Button->SetNoneBitmap(MakePicture(Face, [](int, int) { return true; }, Fuchsia, QSize(35, 35)));
    // The picture was already 35 x 35 while the button was 25 x 25. After the resize (30, 30),
    // beyond the old size, must belong to the shape.
    Button->resize(35, 35);
    EXPECT_TRUE(Button->mask().contains(QPoint(30, 30)));
    EXPECT_EQ(Button->ComposedImage().size(), QSize(35, 35));
}

TEST(ImageButtonDefaults, AsConstructed)
{
    TImageButton Button;
    // The size before any layout; AddButton overrides it with 25 x 25.
    EXPECT_EQ(Button.size(), QSize(35, 35));
    EXPECT_EQ(Button.GroupIndex(), 0);
    EXPECT_FALSE(Button.Down());
    EXPECT_FALSE(Button.AllowAllUp());
    EXPECT_EQ(Button.TransparentMode(), tmAuto);
    EXPECT_EQ(Button.ModalResult(), 0);
    // Tests the bit, not the whole value, so stronger policies that include tabbing pass as well.
    EXPECT_TRUE(Button.focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(Button.Homepage(), QStringLiteral("https://zindaro.example.org"));
}

} // namespace
