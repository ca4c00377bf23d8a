#include "screens/MenuScreens.h"

#include "history/GameHistory.h"
#include "shell/MainForm.h"
#include "controls/ImageButton.h"
#include "render/Raster.h"
#include "render/ScreenLayer.h"
#include "render/Sheet.h"
#include "render/TextFit.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

constexpr int MainMenuStep = 50; // between the main menu's items
constexpr int MainMenuSide = 140; // Host Game and Join Game stand this far from the sides, at their middle
constexpr int LabelOffset = 30;
constexpr int LabelGap = 6; // a label ends this far before the next control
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

// A line of the menu keeps 20 pixels from either side: a longer one is set smaller.
void TMenuPainter::Text(const QString& Words, int Placement, int Y, int Depth)
{
    P.setFont(FittedFont(Font, Words, W - 40));
    DrawMenuText(P, Words, Placement, 0, Y, Depth, W, H);
    P.setFont(Font);
}

void TMenuPainter::Item(TMenuItem Item, const QString& Words, int Placement, int Y, int Depth, int X, int Width)
{
    P.setFont(FittedFont(Font, Words, Width > 0 ? Width : W - 40));
    Menu.Items[Item].Rect = DrawMenuText(P, Words, Placement, X, Y, Depth, W, H, Menu.Highlight == Item);
    P.setFont(Font);
}

void TMenuPainter::ItemCentredAt(TMenuItem Which, const QString& Words, int Middle, int Y, int Depth, int Width)
{
    P.setFont(FittedFont(Font, Words, Width));
    const int x = Middle - P.fontMetrics().horizontalAdvance(Words) / 2;
    Item(Which, Words, 0, Y, Depth, x, Width);
}

void TMenuPainter::Label(const QWidget* Beside, const QString& Words, const QWidget* Next)
{
    const QRect r = TMainForm::LogicalGeometry(Beside);
    const int left = r.x() + LabelOffset;
    const int right = Next ? TMainForm::LogicalGeometry(Next).x() - LabelGap : W - 20;
    const TTextArea area(QRect(left, r.y(), right - left, std::max(r.height(), P.fontMetrics().height())));
    DrawTextFitted(P, left, r.y(), right - left, Words);
}

// ---- Every menu screen ------------------------------------------------------------------------

void TMenuScreen::Enter()
{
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

void TMenuScreen::MarkHot(TMenuState& Menu) { Menu.Items[BackItem].Hot = true; }

std::optional<QRegion> TMenuScreen::Due(bool Force)
{
    if (!Force && !FDirty && W.Menu.Highlight == FDrawnHighlight)
        return std::nullopt;
    FDirty = false;
    FDrawnHighlight = W.Menu.Highlight;
    return QRegion();
}

void TMenuScreen::Draw(QImage& Frame)
{
    QPainter p(&Frame);
    BeginFrameClip(p);
    p.setRenderHint(QPainter::TextAntialiasing);
    W.MenuBitmap().Paint(p, Frame.rect());
    BeginLogical(p, W.Map); // the menu is laid out on the logical screen
    TMenuPainter menu(p, W.Menu, W.Font, W.ScreenWidth(), W.ScreenHeight());
    menu.Size(100);
    menu.Text(QStringLiteral("Zindaro"), 2, 3, 3);
    if (Id() != MainMenu) {
        menu.Size(40);
        //: The menus' way back to the main menu, at the bottom left
        menu.Item(BackItem, QCoreApplication::translate("Menu", "Back"), 31, 0, 2);
    }
    DrawContent(menu);
    p.end();
    RestoreMargins(Frame, W.MenuBitmap(), W.Map);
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
    for (int i = ClassicGameItem; i <= ExitItem; ++i)
        Menu.Items[i].Hot = true;
    Menu.Items[ContinueGameItem].Hot = W.CanContinue();
}

void TMainMenuScreen::DrawContent(TMenuPainter& P)
{
    P.Size(40);
    // 50 pixels apart from y 200 to 500, and above them the game put away, if any.
    W.Menu.Items[ContinueGameItem].Hot = W.CanContinue();
    if (W.Menu.Items[ContinueGameItem].Hot)
        P.Item(ContinueGameItem, QCoreApplication::translate("Menu", "Continue Game"), 2, 200 - MainMenuStep, 2);
    int y = 200;
    const std::pair<TMenuItem, const char*> entries[] = {
        {ClassicGameItem, QT_TRANSLATE_NOOP("Menu", "Classic Game")},
        {ProfessionalGameItem, QT_TRANSLATE_NOOP("Menu", "Professional Game")},
        //: The main menu's way to the best games and the players' figures
        {ScoresItem, QT_TRANSLATE_NOOP("Menu", "Scores")},
        {OptionsItem, QT_TRANSLATE_NOOP("Menu", "Options")},
        {HelpItem, QT_TRANSLATE_NOOP("Menu", "Help")},
        {AboutItem, QT_TRANSLATE_NOOP("Menu", "About")},
        //: Ends the program
        {ExitItem, QT_TRANSLATE_NOOP("Menu", "Exit")}};
    for (const auto& [item, words] : entries) {
        P.Item(item, QCoreApplication::translate("Menu", words), 2, y, 2);
        y += MainMenuStep; // less than the text's height: see TMenuState::Hit
    }
    // A game across machines, on either side of Scores.
    const int sideWidth = 2 * MainMenuSide - 40;
    P.ItemCentredAt(HostGameItem, QCoreApplication::translate("Menu", "Host Game"), MainMenuSide, 300, 2, sideWidth);
    P.ItemCentredAt(JoinGameItem, QCoreApplication::translate("Menu", "Join Game"), P.ScreenWidth() - MainMenuSide, 300,
                    2, sideWidth);
    // The history's trouble, if any, on the menu's status line.
    if (W.History() && !W.History()->StatusLine().isEmpty()) {
        P.Size(12);
        QPainter& p = P.Painter();
        p.setPen(Maroon);
        DrawTextBox(p, QRect(21, P.ScreenHeight() - 36, P.ScreenWidth() - 42, 34),
                    Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, W.History()->StatusLine());
    }
}

// ---- Set-ups -----------------------------------------------------------------------------------

void TSetupScreen::Enter()
{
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
    for (int n = 1; n <= W.Setup.SeatsShown(); ++n) {
        //: A seat of the set-up; %1 is its number
        P.Label(W.PlayerBtn[n], QCoreApplication::translate("Setup", "Player %1").arg(n), W.PlayerNameBox[n]);
        //: The tick box that puts the computer in a seat
        P.Label(W.PlayerAuto[n], QCoreApplication::translate("Setup", "Computer"), W.PlayerExpert[n]);
        //: The tick box that makes a seat's computer play the best moves
        P.Label(W.PlayerExpert[n], QCoreApplication::translate("Setup", "Expert"));
    }
    P.Size(40);
    P.Item(StartGameItem, QCoreApplication::translate("Setup", "Start Game"), 33, 0, 2);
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
    //: The options' choice of the look of the box and the table
    const QString theme = QCoreApplication::translate("Options", "Theme");
    const QRect theme1 = TMainForm::LogicalGeometry(W.Theme1Btn);
    const int themeRoom = theme1.x() - 10 - 20; // from the screen's margin to the toggle
    const QFont fitted = FittedFont(p.font(), theme, themeRoom);
    const int themeWidth = std::min(QFontMetrics(fitted).horizontalAdvance(theme), themeRoom);
    DrawTextFitted(p, theme1.x() - themeWidth - 10, theme1.y() + theme1.height() - 5, themeRoom, theme);
    //: The theme of wood and green cloth
    P.Label(W.Theme1Btn, QCoreApplication::translate("Options", "Classic"));
    //: The theme of stone
    P.Label(W.Theme2Btn, QCoreApplication::translate("Options", "Stone"));
    P.Label(W.SoundBtn, QCoreApplication::translate("Options", "Play Sounds"));
    P.Label(W.MusicBtn, QCoreApplication::translate("Options", "Play Musics"));
    P.Label(W.ShadowBtn, QCoreApplication::translate("Options", "Draw Shadows"));
    // The language: a word that steps through the choices.
    QString language = QCoreApplication::translate("Options", "Automatic");
    for (const TLanguage& l : Languages())
        if (W.LanguageSetting() == QLatin1String(l.Code))
            language = QString::fromUtf8(l.Name);
    P.Size(20);
    //: The options' choice of language; %1 is the choice: Automatic or a language's own name
    P.Item(LanguageItem, QCoreApplication::translate("Options", "Language: %1").arg(language), 2, 440, 2);
}

void TOptionsScreen::MarkHot(TMenuState& Menu)
{
    TMenuScreen::MarkHot(Menu);
    Menu.Items[LanguageItem].Hot = true;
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
    //: %1 is the version number
    P.Text(QCoreApplication::translate("About", "Zindaro version %1").arg(ZINDARO_VERSION), 2, 200, 2);
    P.Text(QCoreApplication::translate("About", AuthorCredit), 2, 250, 2);
    P.Item(EmailItem, ContactEmail, 2, 300, 2);
    P.Item(WebsiteItem, WebsiteAddress, 2, 350, 2);
    P.Text(AboutYear, 2, 400, 2);
}

// ---- Scores ------------------------------------------------------------------------------------

void TScoresMenuScreen::DrawContent(TMenuPainter& P)
{
    FScores.Draw(P.Painter(), W.Font, P.ScreenWidth(), P.ScreenHeight());
    // Beside Back: the way to the games themselves, and why some are not ranked.
    QPainter& p = P.Painter();
    QFont f = W.Font;
    f.setPixelSize(PointsToPixels(11));
    p.setFont(f);
    p.setPen(Maroon);
    // Right of Back, however long its word.
    const int x = std::max(150, W.Menu.Items[BackItem].Rect.Right + 10), y = P.ScreenHeight() - 46;
    //: A link to the list of the last games; G is the key that opens it
    const QString link = QCoreApplication::translate("Scores", "G: the last games, to watch again, analyse or save");
    const int width = P.ScreenWidth() - 20 - x;
    const TTextArea area(QRect(x, y, width, 17 + QFontMetrics(f).height()));
    DrawTextFitted(p, x, y, width, link);
    DrawTextFitted(p, x, y + 17, width,
                   QCoreApplication::translate("Scores", "Games in which undo or the hint was used are not in the top ten."));
    FGamesLink = QRect(x, y, std::min(width, QFontMetrics(FittedFont(f, link, width)).horizontalAdvance(link)), 17);
}

std::vector<TActionCall> TScoresMenuScreen::ClickAt(int X, int Y)
{
    if (FGamesLink.contains(X, Y))
        return {{TPlayerAction::OpenGames}};
    std::vector<TActionCall> calls = TMenuScreen::ClickAt(X, Y);
    if (calls.empty() && FScores.Hot(X, Y))
        calls.push_back({TPlayerAction::ScoresPick, TActionCall::PackPoint(X, Y)});
    return calls;
}
