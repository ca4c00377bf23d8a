/*
 * Draws the menu screens and turns clicks on them into actions. TMenuScreen::Paint lays down what
 * the screens share and then calls the derived screen's DrawContent, which writes through a
 * TMenuPainter. MarkHot decides which items can be chosen, while drawing an item records its
 * rectangle in the window's shared menu state, where ClickAt looks it up. Controls names the
 * widgets that Enter shows and Leave hides.
 */
#include "app/MenuScreens.h"

#include "app/GameHistory.h"
#include "app/MainForm.h"
#include "controls/ImageButton.h"
#include "render/ScreenLayer.h"
#include "render/Sheet.h"

#include <QLineEdit>

namespace {

constexpr int MainMenuStep = 50; // between the main menu's items
constexpr int LabelOffset = 30;
const QColor Maroon(128, 0, 0);

} // namespace

// ---- Writing on a menu ----------------------------------------------------------------------

TMenuPainter::TMenuPainter(QPainter& Painter, TMenuState& Menu, const QFont& Face, int ScreenWidth, int ScreenHeight)
    : P(Painter), Menu(Menu), Font(Face), W(ScreenWidth), H(ScreenHeight)
{
}

void TMenuPainter::Size(int Points)
{
    Font.setPixelSize(PointsToPixels(Points));
    P.setFont(Font);
}

void TMenuPainter::Text(const QString& Words, int Placement, int Y, int Depth)
{
    DrawMenuText(P, Words, Placement, 0, Y, Depth, W, H);
}

// The rectangle is renewed at each drawing, so an item's place is only as fresh as the last paint
// that drew it.
void TMenuPainter::Item(TMenuItem Item, const QString& Words, int Placement, int Y, int Depth)
{
    Menu.Items[Item].Rect = DrawMenuText(P, Words, Placement, 0, Y, Depth, W, H, Menu.Highlight == Item);
}

void TMenuPainter::Label(const QWidget* Beside, const QString& Words)
{
    // The painter works in logical coordinates here, so the widget's geometry has to be taken in
    // the same ones.
    const QRect r = TMainForm::LogicalGeometry(Beside);
    DrawTextAt(P, r.x() + LabelOffset, r.y(), Words);
}

// ---- Every menu screen ------------------------------------------------------------------------

void TMenuScreen::Enter()
{
    // The items are shared by the menu screens and MarkHot mostly just switches some on, so all
    // are switched off first; otherwise items of another screen could stay hot.
    for (THotItem& item : W.Menu.Items)
        item.Hot = false;
    MarkHot(W.Menu);
    for (QWidget* control : Controls())
        control->show();
    Invalidate();
}

void TMenuScreen::Leave()
{
    for (QWidget* control : Controls())
        control->hide();
    for (THotItem& item : W.Menu.Items)
        item.Hot = false;
}

// The main menu's override does not call this one, as that screen draws no Back.
void TMenuScreen::MarkHot(TMenuState& Menu) { Menu.Items[BackItem].Hot = true; }

bool TMenuScreen::Paint(bool Force)
{
    // Without Force, a clean screen is drawn again only when the highlight differs from the one
    // last drawn. Returning false tells the frame tick that the frame is unchanged.
    if (!Force && !FDirty && W.Menu.Highlight == FDrawnHighlight)
        return false;
    QPainter p(&W.BackBuffer);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The background fills the whole frame in frame pixels, so it goes down before BeginLogical
    // switches the coordinates.
    W.MenuBitmap.Paint(p, W.BackBuffer.rect());
    BeginLogical(p, W.Map); // the menu is laid out on the logical screen
    TMenuPainter menu(p, W.Menu, W.Font, W.ScreenWidth, W.ScreenHeight);
    menu.Size(100);
    menu.Text("Zindaro", 2, 3, 3);
    if (Id() != MainMenu) {
        menu.Size(40);
        menu.Item(BackItem, "Back", 31, 0, 2);
    }
    DrawContent(menu);
    // The painter ends before RestoreMargins is handed the same bitmap, since a paint device takes
    // one active painter at a time.
    p.end();
    RestoreMargins(W.BackBuffer, W.MenuBitmap, W.Map);
    FDirty = false;
    FDrawnHighlight = W.Menu.Highlight;
    return true;
}

std::vector<TActionCall> TMenuScreen::ClickAt(int X, int Y)
{
    const int item = W.Menu.ItemAt(X, Y);
    if (item == NoMenuItem)
        return {};
    return {{TPlayerAction::ChooseItem, item}};
}

// ---- Main menu -------------------------------------------------------------------------------

void TMainMenuScreen::MarkHot(TMenuState& Menu)
{
    // The loop relies on the items from ClassicGameItem to ExitItem being consecutive in the
    // enumeration. Continue Game is set afterwards, so its own condition has the last word.
    for (int i = ClassicGameItem; i <= ExitItem; ++i)
        Menu.Items[i].Hot = true;
    Menu.Items[ContinueGameItem].Hot = W.CanContinue();
}

void TMainMenuScreen::DrawContent(TMenuPainter& P)
{
    P.Size(40);
    // 50 pixels apart from y 200 to 500, and above them the game put away, if any.
    W.Menu.Items[ContinueGameItem].Hot = W.CanContinue();
    // Continue Game stands at y 150. When there is nothing to continue the place stays empty and
    // the other items do not move.
    if (W.Menu.Items[ContinueGameItem].Hot)
        P.Item(ContinueGameItem, "Continue Game", 2, 200 - MainMenuStep, 2);
    int y = 200;
    const std::pair<TMenuItem, const char*> entries[] = {
        {ClassicGameItem, "Classic Game"}, {ProfessionalGameItem, "Professional Game"}, {ScoresItem, "Scores"},
        {OptionsItem, "Options"},          {HelpItem, "Help"},                          {AboutItem, "About"},
        {ExitItem, "Exit"}};
    for (const auto& [item, words] : entries) {
        P.Item(item, words, 2, y, 2);
        y += MainMenuStep; // less than the text's height: see TMenuState::Hit
    }
    // The history's trouble, if any, on the menu's status line.
    if (W.History() && !W.History()->StatusLine().isEmpty()) {
        P.Size(12);
        QPainter& p = P.Painter();
        p.setPen(Maroon);
        // Aligned to the bottom of its box, a short message sits on the lowest line and a longer
        // one wraps upwards.
        p.drawText(QRect(21, P.ScreenHeight() - 36, P.ScreenWidth() - 42, 34),
                   Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, W.History()->StatusLine());
    }
}

// ---- Set-ups -----------------------------------------------------------------------------------

void TSetupScreen::Enter()
{
    // Setup is made ready before the base Enter, because that shows the widgets from Controls(),
    // which asks Setup how many seats there are.
    W.Setup.SetProfessional(FProfessional);
    W.ShowSetup();
    TMenuScreen::Enter();
}

void TSetupScreen::MarkHot(TMenuState& Menu)
{
    TMenuScreen::MarkHot(Menu);
    Menu.Items[StartGameItem].Hot = true;
}

std::vector<QWidget*> TSetupScreen::Controls() const
{
    std::vector<QWidget*> controls;
    for (int n = 1; n <= W.Setup.SeatsShown(); ++n)
        controls.insert(controls.end(), {W.PlayerBtn[n], W.PlayerNameBox[n], W.PlayerAuto[n], W.PlayerExpert[n]});
    return controls;
}

void TSetupScreen::DrawContent(TMenuPainter& P)
{
    P.Size(16);
    P.Painter().setPen(Maroon);
    // Runs over the same seats as Controls(), so each label has its widget beside it.
    for (int n = 1; n <= W.Setup.SeatsShown(); ++n) {
        P.Label(W.PlayerBtn[n], QStringLiteral("Player %1").arg(n));
        P.Label(W.PlayerAuto[n], "Computer");
        P.Label(W.PlayerExpert[n], "Expert");
    }
    // The labels left the font at 16 points, so the size is set again. Placement 33 puts Start
    // Game in the bottom right corner, across from Back.
    P.Size(40);
    P.Item(StartGameItem, "Start Game", 33, 0, 2);
}

// ---- Options -----------------------------------------------------------------------------------

std::vector<QWidget*> TOptionsScreen::Controls() const
{
    return {W.Theme1Btn, W.Theme2Btn, W.SoundBtn, W.MusicBtn, W.ShadowBtn};
}

void TOptionsScreen::DrawContent(TMenuPainter& P)
{
    P.Size(16);
    QPainter& p = P.Painter();
    p.setPen(Maroon);
    // Measured after the size is set, because the width depends on the font. The word ends 10
    // pixels left of the button: at a width of 60 and a button at x 300 it starts at 230.
    const int themeWidth = p.fontMetrics().horizontalAdvance("Theme");
    const QRect theme1 = TMainForm::LogicalGeometry(W.Theme1Btn);
    DrawTextAt(p, theme1.x() - themeWidth - 10, theme1.y() + theme1.height() - 5, "Theme");
    P.Label(W.Theme1Btn, "Classic");
    P.Label(W.Theme2Btn, "Stone");
    P.Label(W.SoundBtn, "Play Sounds");
    P.Label(W.MusicBtn, "Play Musics");
    P.Label(W.ShadowBtn, "Draw Shadows");
}

// ---- About -------------------------------------------------------------------------------------

void TAboutScreen::MarkHot(TMenuState& Menu)
{
    TMenuScreen::MarkHot(Menu);
    Menu.Items[EmailItem].Hot = true;
    Menu.Items[WebsiteItem].Hot = true;
}

void TAboutScreen::DrawContent(TMenuPainter& P)
{
    P.Size(25);
    P.Text(QStringLiteral("Zindaro version %1").arg(ZINDARO_VERSION), 2, 200, 2);
    P.Text(AuthorCredit, 2, 250, 2);
    // Drawn as items rather than plain text, so that the address and the site get rectangles to be
    // clicked.
    P.Item(EmailItem, ContactEmail, 2, 300, 2);
    P.Item(WebsiteItem, WebsiteAddress, 2, 350, 2);
    P.Text(AboutYear, 2, 400, 2);
}

// ---- Scores ------------------------------------------------------------------------------------

void TScoresMenuScreen::DrawContent(TMenuPainter& P)
{
    W.Scores.Draw(P.Painter(), W.Font, P.ScreenWidth(), P.ScreenHeight());
    // Beside Back: the way to the games themselves, and why some are not ranked.
    QPainter& p = P.Painter();
    // A copy, so the window's own font keeps its size.
    QFont f = W.Font;
    f.setPixelSize(PointsToPixels(11));
    p.setFont(f);
    p.setPen(Maroon);
    const int x = 150, y = P.ScreenHeight() - 46;
    const QString link = QStringLiteral("G: the last games, to watch again, analyse or save");
    DrawTextAt(p, x, y, link);
    DrawTextAt(p, x, y + 17, QStringLiteral("Games in which undo or the hint was used are not in the top ten."));
    // Only the first line is a link, and its box is as wide as the words measured in this font.
    // ClickAt tests against the box of the latest paint.
    FGamesLink = QRect(x, y, QFontMetrics(f).horizontalAdvance(link), 17);
}

std::vector<TActionCall> TScoresMenuScreen::ClickAt(int X, int Y)
{
    if (FGamesLink.contains(X, Y))
        return {{TPlayerAction::OpenGames}};
    // The link is tried first, then the menu items, and the score table only if neither took the
    // click. Both coordinates travel packed in the action's single argument.
    std::vector<TActionCall> calls = TMenuScreen::ClickAt(X, Y);
    if (calls.empty() && W.Scores.Hot(X, Y))
        calls.push_back({TPlayerAction::ScoresPick, TActionCall::PackPoint(X, Y)});
    return calls;
}
