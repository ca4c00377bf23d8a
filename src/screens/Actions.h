// Every player action of the game, in one table: its keys, its label, when it is enabled and
// what it does. Keys, clicks (once the screen has said what is under the pointer) and buttons
// all become actions and go through Trigger, so a rule about what an action may do is written
// once, here or in the game's verbs it calls.
#pragma once

#include "screens/ScreenId.h"

#include <Qt>
#include <QString>
#include <optional>
#include <vector>

class TMainForm;

enum class TPlayerAction {
    // the game
    Throw,
    HoldKey,   // Arg: 1..5, the number the keys give the die (left to right as seen)
    HoldDie,   // Arg: 1..5, the die itself (a click on it)
    RollAgain,
    RowUp,
    RowDown,
    Record,    // Arg: the row; 0 for the highlighted one
    EndGame,
    ConfirmEnd,
    PlayOn,
    Hint,
    Undo,
    Pause,
    LeaveResults,
    WatchAgain,   // the results' game, watched again
    AnalyseGame,  // the results' or the replay's game, reviewed
    // looking back
    ReplayPlayPause,
    ReplayNext,
    ReplayPrevious,
    ReplaySpeed, // Arg: 1 1x, 2 2x, 3 4x, 4 instant
    ReplayWatch, // from the analysis: its game watched
    ReviewBack,
    AnalysisPlayerUp,
    AnalysisPlayerDown,
    AnalysisPlayer, // Arg: the seat clicked
    OpenGames,
    GamesUp,
    GamesDown,
    GamesPick,  // Arg: the line clicked (watched)
    GamesWatch,
    GamesAnalyse,
    GamesSave,
    ShowSheet, // Arg: 1..5, the player whose sheet to look at (again: back to the current one)
    SheetTable, // every player's column on one table, or the single sheet again
    // the view
    TurnLeft,
    TurnRight,
    TiltUp,
    TiltDown,
    ZoomIn,
    ZoomOut,
    ViewHome,
    // the pause panel
    PanelUp,
    PanelDown,
    PanelChoose,
    Resume,
    // the menus
    MenuUp,
    MenuDown,
    MenuChoose,
    MenuChooseItem,
    ChooseItem, // Arg: a TMenuItem, clicked
    Back,
    ScoresRuleSet,
    ScoresPlayerUp,
    ScoresPlayerDown,
    ScoresScrollUp,   // the list of players a page up (Page Up, the wheel, the arrow above the list)
    ScoresScrollDown, // and down
    ScoresPick, // a click on the Scores screen's rule set or a name
    // the toggles of the set-up and options screens (their state after the click is the choice)
    Seat,         // Arg: seat 1..5
    SeatComputer, // Arg: seat 1..5
    SeatExpert,   // Arg: seat 1..5
    ThemeChoice,  // Arg: 1 Classic, 2 Stone
    Sounds,
    Music,
    Shadows,
    // everywhere
    FullScreen,
    KeysHelp,
    CloseKeysHelp,
};

struct TActionCall {
    TPlayerAction Action{};
    int Arg = 0;
    bool operator==(const TActionCall&) const = default;
    // A logical point as one argument (a click that the action itself resolves).
    static int PackPoint(int X, int Y) { return ((X + 32768) << 16) | ((Y + 32768) & 0xFFFF); }
    static int PointX(int Arg) { return ((Arg >> 16) & 0xFFFF) - 32768; }
    static int PointY(int Arg) { return (Arg & 0xFFFF) - 32768; }
};

struct TKeyBinding {
    int Key = 0;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

struct TActionEntry {
    TPlayerAction Action;
    TScreenMask Screens;           // where its keys act
    std::vector<TKeyBinding> Keys; // none: only clicks or buttons reach it
    const char* Label;             // what the keys panel says it does
    // A held key repeats it (moving the view, the row highlight, the menu highlight); other
    // actions act once a press.
    bool Repeats = false;
    // A game action that, while End Game asks, answers "play on" and does nothing more.
    bool AnswersEndGame = false;
    bool (*Enabled)(TMainForm& Window, int Arg) = nullptr;
    void (*Run)(TMainForm& Window, int Arg) = nullptr;
};

// The table, in the order a key looks for its action.
const std::vector<TActionEntry>& ActionTable();
const TActionEntry& ActionEntry(TPlayerAction Action);

// The action a key asks for on a screen: the first entry of the screen with the key that is
// enabled now, else, off the menus, the first with the key (a disabled game action still takes
// its key); none when no entry of the screen has the key.
std::optional<TActionCall> ActionForKey(TMainForm& Window, TScreenId Screen, int Key, Qt::KeyboardModifiers Modifiers);

// Whether the action may act now.
bool ActionEnabled(TMainForm& Window, const TActionCall& Call);

// Carries the action out when it may act: while End Game asks, a game action answers "play
// on" instead. Returns whether anything happened.
bool Trigger(TMainForm& Window, const TActionCall& Call);

// A key as the keys panel writes it ("Ctrl+Left", "Space").
QString KeyName(const TKeyBinding& Key);

// The keys panel's lines for a screen: each action that has keys there and is enabled now,
// with its keys. Made from the table, so it can never disagree with what the keys do.
struct TKeysLine {
    QString Keys;
    QString Label;
};
std::vector<TKeysLine> KeysPanelLines(TMainForm& Window, TScreenId Screen);
