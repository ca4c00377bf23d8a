// The menu screens' bookkeeping: which screen shows, where each clickable text was last
// drawn and whether it reacts now, and the embossed text painter.
#pragma once

#include "screens/ScreenId.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <array>


// The clickable texts, in the order a click tests them; the main menu's run from
// ContinueGameItem to ExitItem.
enum TMenuItem {
    BackItem,
    StartGameItem,
    ContinueGameItem,
    ClassicGameItem,
    ProfessionalGameItem,
    HostGameItem,
    JoinGameItem,
    ScoresItem,
    OptionsItem,
    HelpItem,
    AboutItem,
    ExitItem,
    WebsiteItem,
    EmailItem,
    LanguageItem, // Options: the language, each choice in turn
    // a game across machines: the host's rules and seats, its start, and the joiner's connect
    HostRulesItem,
    HostSeatsItem,
    HostComputersItem,
    HostStartItem,
    HostGiveItem, // while the game waits for a player: their seat to the computer
    HostEndItem,  // or the game ended for everyone
    JoinConnectItem,
    JoinAgainItem, // a joiner cut off in a game under way
    MenuItemCount
};

// A rectangle as the menus keep it: right and bottom are exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Contains(int X, int Y) const { return X >= Left && X < Right && Y >= Top && Y < Bottom; }
    bool operator==(const TRect&) const = default;
};

struct THotItem {
    TRect Rect;   // rewritten whenever its text is drawn
    bool Hot = false; // rewritten every menu tick: the item reacts on this screen
};

// No item: nothing highlighted, nothing under the pointer.
inline constexpr int NoMenuItem = -1;

struct TMenuState {
    std::array<THotItem, MenuItemCount> Items;
    // The item drawn in the hover look: the one under the pointer, or the one the keys moved to.
    int Highlight = NoMenuItem;
    // The highlight follows the pointer (it goes when the pointer leaves the item).
    bool HighlightByMouse = false;
    // The item reacts and the point is on it. Items that stand closer than their text is tall
    // overlap: a point belongs to the lowest of them, whose band it is in.
    bool Hit(TMenuItem Item, int X, int Y) const;
    bool AnyHit(int X, int Y) const { return ItemAt(X, Y) != NoMenuItem; }
    // The first reacting item under the point, in click order, or NoMenuItem.
    int ItemAt(int X, int Y) const;
};

// The top-left corner of a text of the given size: the units digit of Placement picks x
// (1: 20 from the left, 2: centred, 3: 20 from the right, else X), the tens digit y likewise.
void PlaceMenuText(int Placement, int X, int Y, int TextWidth, int TextHeight, int ScreenWidth, int ScreenHeight,
                   int* Left, int* Top);

class QPainter;

// Draws Text three times (light copy up-left, dark copy down-right, middle copy on top) and
// returns the middle copy's rectangle. Leaves the pen in the middle colour. Highlighted is the
// hover look: a bright middle copy.
TRect DrawMenuText(QPainter& Painter, const QString& Text, int Placement, int X, int Y, int Depth, int ScreenWidth,
                   int ScreenHeight, bool Highlighted = false);

// The middle colour of a highlighted item; the focus ring of the toggles and name boxes too.
QColor MenuHighlightColor();

// The focus overlay of a toggle drawn from its picture Box: the pixels of Box within two
// pixels of its edge or of a Transparent pixel in the highlight colour, all others Transparent.
QImage FocusRingPicture(const QImage& Box, QColor Transparent);

// About screen texts and links.
inline const char* const AboutYear = "2026"; // the year of this version
inline const char* const AuthorCredit = QT_TRANSLATE_NOOP("About", "Made by the Zindaro developers");
inline const char* const ContactEmail = "hello@zindaro.example.org";
inline const char* const WebsiteAddress = "https://zindaro.example.org";
