// The whole program by keys: the walk over the menus and set-up screens, the keys of a game in
// each of its states, and holding dice by the numbers the player sees.
#include "controls/ImageButton.h"
#include "support/form_fixture.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

class Keys : public Form {
public:
    void OpenActive()
    {
        Open();
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    }
    // A key pressed and let go, where the keyboard focus is.
    void Key(int K, Qt::KeyboardModifiers Mods = Qt::NoModifier, bool AutoRepeat = false)
    {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : F.get();
        QKeyEvent press(QEvent::KeyPress, K, Mods, QString(), AutoRepeat);
        QApplication::sendEvent(to, &press);
        to = QApplication::focusWidget() ? QApplication::focusWidget() : F.get();
        QKeyEvent release(QEvent::KeyRelease, K, Mods, QString(), AutoRepeat);
        QApplication::sendEvent(to, &release);
        MenuTickIfShown();
    }
    void Type(const QString& Text) { QTest::keyClicks(QApplication::focusWidget(), Text); }
    void MenuTickIfShown()
    {
        if (F->ScrTimer->isActive())
            MenuTick();
    }
    QWidget* Focused() const { return QApplication::focusWidget(); }
};

// ---- Menus ---------------------------------------------------------------------------------

TEST_F(Keys, UpAndDownWalkTheMainMenuRoundAndDrawTheHoverLook)
{
    OpenActive();
    const QImage plain = F->BackBuffer.copy();
    EXPECT_EQ(F->Menu.Highlight, NoMenuItem) << "nothing is highlighted before a key";
    struct TStep {
        int Key;
        int Highlight;
    };
    const TStep steps[] = {{Qt::Key_Down, ClassicGameItem}, {Qt::Key_Down, ProfessionalGameItem},
                           {Qt::Key_Up, ClassicGameItem},   {Qt::Key_Up, ExitItem},
                           {Qt::Key_Down, ClassicGameItem}, {Qt::Key_Tab, ProfessionalGameItem},
                           {Qt::Key_Backtab, ClassicGameItem}};
    for (const TStep& s : steps) {
        Key(s.Key);
        EXPECT_EQ(F->Menu.Highlight, s.Highlight) << "after key " << std::hex << s.Key;
    }
    // The highlighted item is drawn in the highlight colour; the picture differs from the
    // plain menu only there.
    const TRect r = F->Menu.Items[ClassicGameItem].Rect;
    int lit = 0;
    for (int y = 0; y < F->BackBuffer.height(); ++y)
        for (int x = 0; x < F->BackBuffer.width(); ++x)
            if (F->BackBuffer.pixel(x, y) != plain.pixel(x, y)) {
                ASSERT_TRUE(x >= r.Left - 4 && x < r.Right + 4 && y >= r.Top - 4 && y < r.Bottom + 4) << x << "," << y;
                lit += QColor(F->BackBuffer.pixel(x, y)) == MenuHighlightColor();
            }
    EXPECT_GT(lit, 100);
    // The pointer over an item gives the same look as the keys.
    const QImage byKey = F->BackBuffer.copy();
    Key(Qt::Key_Down);
    Move((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    MenuTick();
    EXPECT_EQ(F->Menu.Highlight, ClassicGameItem);
    EXPECT_TRUE(F->BackBuffer == byKey);
    // Leaving it takes the look away.
    Move(5, 5);
    MenuTick();
    EXPECT_EQ(F->Menu.Highlight, NoMenuItem);
    EXPECT_TRUE(F->BackBuffer == plain);
}

struct TChooseCase {
    int Downs;  // Down presses from no highlight
    int Screen; // where Enter leads
    std::vector<int> Stops; // the stops of that screen in Tab order: a toggle/box id or an item
};

class ChooseByKeys : public Keys, public testing::WithParamInterface<TChooseCase> {};

// Controls of the set-up and options screens, named by number in the cases below.
enum : int { P = 100, N = 200, A = 300, Theme1 = 401, Theme2, Sound, Music, Shadow };

TEST_P(ChooseByKeys, EnterChoosesTabWalksEscapeGoesBack)
{
    OpenActive();
    for (int i = 0; i < GetParam().Downs; ++i)
        Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_EQ(F->Menu.MenuScreen, GetParam().Screen);
    auto stop = [&]() -> int {
        QWidget* w = Focused();
        if (w == F.get())
            return F->Menu.Highlight;
        for (int n = 1; n <= 5; ++n) {
            if (w == F->PlayerBtn[n]) return P + n;
            if (w == F->PlayerNameBox[n]) return N + n;
            if (w == F->PlayerAuto[n]) return A + n;
        }
        const std::vector<std::pair<QWidget*, int>> options{
            {F->Theme1Btn, Theme1}, {F->Theme2Btn, Theme2}, {F->SoundBtn, Sound}, {F->MusicBtn, Music}, {F->ShadowBtn, Shadow}};
        for (auto [widget, id] : options)
            if (w == widget)
                return id;
        return -1;
    };
    // The screen chosen by a key starts on its first stop; Tab goes round, Shift+Tab back.
    const std::vector<int>& stops = GetParam().Stops;
    for (size_t i = 0; i <= stops.size(); ++i) {
        EXPECT_EQ(stop(), stops[i % stops.size()]) << "Tab " << i;
        Key(Qt::Key_Tab);
    }
    Key(Qt::Key_Backtab);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(stop(), stops.back());
    Key(Qt::Key_Escape);
    EXPECT_EQ(F->Menu.MenuScreen, MainMenu);
    EXPECT_EQ(F->Menu.Highlight, ClassicGameItem) << "back on the main menu by a key: its first item";
    // Escape on the main menu asks nothing and stays.
    Key(Qt::Key_Escape);
    EXPECT_EQ(F->Menu.MenuScreen, MainMenu);
    EXPECT_TRUE(F->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Menu, ChooseByKeys,
    testing::Values(TChooseCase{1, ClassicSetup, {P + 1, N + 1, A + 1, P + 2, N + 2, A + 2, P + 3, N + 3, A + 3, P + 4,
                                                  N + 4, A + 4, P + 5, N + 5, A + 5, StartGameItem, BackItem}},
                    TChooseCase{2, ProfessionalSetup, {P + 1, N + 1, A + 1, P + 2, N + 2, A + 2, StartGameItem, BackItem}},
                    TChooseCase{3, OptionsScreen, {Theme1, Theme2, Sound, Music, Shadow, BackItem}},
                    TChooseCase{5, AboutScreen, {EmailItem, WebsiteItem, BackItem}}));

TEST_F(Keys, SetupByKeysTogglesTypesAndStarts)
{
    OpenActive();
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_EQ(Focused(), F->PlayerBtn[1]);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), F->PlayerNameBox[1]);
    F->PlayerNameBox[1]->selectAll();
    Type("Ann");
    EXPECT_EQ(F->PlayerNameBox[1]->text(), "Ann");
    Key(Qt::Key_Return); // a name is done: on to the next stop
    EXPECT_EQ(Focused(), F->PlayerAuto[1]);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Space); // Player 2 joins
    EXPECT_TRUE(F->PlayerBtn[2]->Down());
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Return); // Enter toggles the focused toggle too: player 2 is a computer
    EXPECT_TRUE(F->PlayerAuto[2]->Down());
    Key(Qt::Key_Space);
    EXPECT_FALSE(F->PlayerAuto[2]->Down());
    Key(Qt::Key_Space);
    // Up/Down walk the same stops: past the rows of players 3 to 5 comes Start Game.
    for (int i = 0; i < 10; ++i)
        Key(Qt::Key_Down);
    EXPECT_EQ(Focused(), F.get());
    EXPECT_EQ(F->Menu.Highlight, StartGameItem);
    Key(Qt::Key_Return);
    ASSERT_TRUE(F->GameTimer->isActive());
    EXPECT_EQ(F->Game.PlayerCount, 2);
    EXPECT_EQ(F->Game.PlayerName[1], "Ann");
    EXPECT_TRUE(F->Game.IsComputer[2]);
}

TEST_F(Keys, HeldEnterChoosesOnceAndExitEndsTheProgram)
{
    OpenActive();
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_EQ(F->Menu.MenuScreen, ClassicSetup);
    // Key repeats of a held Enter do not go on choosing on the new screen.
    Key(Qt::Key_Return, Qt::NoModifier, true);
    EXPECT_EQ(F->Menu.MenuScreen, ClassicSetup);
    EXPECT_FALSE(F->PlayerBtn[1]->Down() && F->GameTimer->isActive());
    Key(Qt::Key_Escape);
    Key(Qt::Key_Up); // round to Exit
    EXPECT_EQ(F->Menu.Highlight, ExitItem);
    Key(Qt::Key_Space);
    EXPECT_FALSE(F->isVisible());
}

TEST_F(Keys, TheFocusShowsWhileTheKeysAreInUseOnly)
{
    OpenActive();
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return); // Options, its first toggle focused
    ASSERT_EQ(Focused(), F->Theme1Btn);
    const QImage ringed = F->Theme1Btn->ComposedImage();
    EXPECT_TRUE(F->KeysInUse());
    int ring = 0;
    for (int y = 0; y < ringed.height(); ++y)
        for (int x = 0; x < ringed.width(); ++x)
            ring += QColor(ringed.pixel(x, y)) == MenuHighlightColor();
    EXPECT_GT(ring, 40) << "the focused toggle wears a ring in the highlight colour";
    // A mouse press anywhere ends it: a toggle the mouse clicks takes the focus without a ring.
    ClickWidget(F->SoundBtn);
    EXPECT_FALSE(F->KeysInUse());
    EXPECT_EQ(Focused(), F->SoundBtn);
    EXPECT_FALSE(F->SoundBtn->Down());
    const QImage clicked = F->SoundBtn->ComposedImage();
    for (int y = 0; y < clicked.height(); ++y)
        for (int x = 0; x < clicked.width(); ++x)
            ASSERT_NE(QColor(clicked.pixel(x, y)), MenuHighlightColor());
    // The keys' highlight on a menu goes with the press too.
    Key(Qt::Key_Escape);
    EXPECT_EQ(F->Menu.Highlight, ClassicGameItem);
    Click(5, 5);
    MenuTick();
    EXPECT_EQ(F->Menu.Highlight, NoMenuItem);
}

} // namespace
