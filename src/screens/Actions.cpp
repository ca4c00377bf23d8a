/*
 * Holds the player's actions in one table and turns keys into calls on it. ActionForKey looks a
 * key up for a screen and gives back a call, which is an action with one int argument; Trigger
 * then tests that call against the window and runs it. Where entries share a key, their order in
 * the table and their Enabled tests decide between them. KeysPanelLines reads the same table, so
 * the list of keys follows what the keys do. Entries without keys take no part in the lookup and
 * need a call made directly.
 */
#include "screens/Actions.h"

#include "shell/MainForm.h"
#include "screens/MenuScreens.h"
#include "screens/ReviewScreens.h"
#include "screens/Screen.h"
#include "game/Moves.h"
#include "controls/ImageButton.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <algorithm>

namespace {

using W = TMainForm;

constexpr TScreenMask InGame = ScreenBit(GameScreen);
constexpr TScreenMask Results = ScreenBit(ResultsScreen);
constexpr TScreenMask Replaying = ScreenBit(ReplayScreen);
constexpr TScreenMask Analysis = ScreenBit(AnalysisScreen);
constexpr TScreenMask Games = ScreenBit(GamesScreen);
constexpr TScreenMask Pause = ScreenBit(PausePanel);
constexpr TScreenMask Menus = MenuScreens;
// Leaves out both panels, so KeysHelp cannot open the list from the pause panel or from the list
// itself. On the list the same two keys belong to CloseKeysHelp instead.
constexpr TScreenMask NotPanels = AllScreens & ~(ScreenBit(PausePanel) | ScreenBit(KeysPanel));
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

// The turn step is five degrees in radians, about 0.087, and serves for tilting as well. The zoom
// step is added to the scale as it stands, not multiplied into it.
constexpr double TurnStep = 5 * 3.14159265358979323846 / 180, ZoomStep = 0.1;

// For entries whose screen mask is their whole condition. Every entry needs a test to call, since
// the lookup, Trigger and the list of keys call it without checking that there is one.
bool Always(W&, int) { return true; }
// The actions whose digit key is their argument.
bool TakesNumber(TPlayerAction A)
{
    // An action bound to digit keys must be named here, or its Run gets 0 instead of the digit.
    // HoldKey's number is a place from left to right, which its Run turns into a die through
    // CurrentDieNumbers; HoldDie is given the die itself and so is not listed.
    return A == TPlayerAction::HoldKey || A == TPlayerAction::ShowSheet || A == TPlayerAction::ReplaySpeed;
}
bool Playing(W& w, int) { return w.Game.Playing(); }
bool Asked(W& w, int) { return w.Game.EndGameAsked(); }
// A classic game of several players under way: there are other sheets to look at.
bool OtherSheets(W& w, int) { return !w.Game.ProfessionalGame() && w.Game.Playing() && w.Game.PlayerCount() > 1; }
// Row 0 stands for the highlighted row, which is what a key press passes. Record's Run resolves 0
// in the same way, so the two must change together: with row 7 highlighted, 0 passes this test
// because HoverRow is not 0, and Run then records row 7. A row given outright must be free.
bool MayRecordRow(W& w, int Row) { return w.Game.MayRecord() && (Row ? w.Game.IsRowFree(Row) : w.Game.HoverRow() != 0); }
// Turn and Tilt are changes in radians and Zoom is a change of scale. The callers each change one
// of the three and pass 0 for the others.
void Turn(W& w, double Turn, double Tilt, double Zoom) { MoveView(w.Camera, Turn, Tilt, Zoom, true); }

// Keys while a name box has the focus are the name's, but for the walk and Enter.
bool NotTyping(W& w, int) { return !w.NameBoxHasFocus(); }

TScoresScreen& Scores(W& w) { return w.ScreenAs<TScoresMenuScreen>(ScoresScreen).Scores(); }
// The screens of looking back at games, with their state.
TReplayScreen& Replayed(W& w) { return w.ScreenAs<TReplayScreen>(ReplayScreen); }
// The replay belongs to its screen and is handed out by reference, so the actions below change it
// in place and must then tell the screen with Invalidate.
TReplay& Replay(W& w) { return Replayed(w).Replay(); }
TAnalysisScreen& Analysed(W& w) { return w.ScreenAs<TAnalysisScreen>(AnalysisScreen); }
TGamesScreen& LastGames(W& w) { return w.ScreenAs<TGamesScreen>(GamesScreen); }
// The test for the entries that watch, analyse or save the picked game. It takes the unused int so
// that it can stand in the table as an Enabled test.
bool PickedGameHasMoves(W& w, int) { return LastGames(w).PickedHasMoves(); }
const TGameRecord& PickedGame(W& w) { return LastGames(w).PickedGame(); }

// Order matters wherever two entries share a key on one screen, because the first enabled one
// wins. Enter on the game screen tries ConfirmEnd, then Throw, then Record: it answers the
// question if End Game asks, throws if a throw is awaited, and otherwise records. A new entry that
// shares a key has to be placed with its rivals in mind, and its test must hold only when it
// should win over those after it.
std::vector<TActionEntry> MakeTable()
{
    using A = TPlayerAction;
    // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter. An entry
    // has to name both to answer to both; CloseKeysHelp names the main one only.
    const TKeyBinding Enter{Qt::Key_Return}, KeypadEnter{Qt::Key_Enter};
    return {
        // Everywhere.
        {A::FullScreen, AllScreens, {{Qt::Key_F11}}, QT_TRANSLATE_NOOP("Actions", "Full screen on or off"), false, false, Always,
         [](W& w, int) { w.ToggleFullScreen(); }},
        {A::KeysHelp, NotPanels, {{Qt::Key_F1}, {Qt::Key_Question}}, QT_TRANSLATE_NOOP("Actions", "This list of keys"), false, false, NotTyping,
         [](W& w, int) { w.OpenPanel(KeysPanel); }},
        {A::CloseKeysHelp, ScreenBit(KeysPanel), {{Qt::Key_Escape}, {Qt::Key_F1}, {Qt::Key_Question}, Enter},
         QT_TRANSLATE_NOOP("Actions", "Close this list"), false, false, Always, [](W& w, int) { w.ClosePanel(); }},

        // End Game's question first: its answers take Enter and Escape while it asks.
        {A::ConfirmEnd, InGame, {Enter, KeypadEnter}, QT_TRANSLATE_NOOP("Actions", "End the game (End Game asks)"), false, false, Asked,
         [](W& w, int) { w.Driver().Play({TMoveKind::ConfirmEnd}); }},
        {A::PlayOn, InGame, {{Qt::Key_Escape}}, QT_TRANSLATE_NOOP("Actions", "Play on (End Game asks)"), false, false, Asked,
         [](W& w, int) { w.Driver().Play({TMoveKind::PlayOn}); }},
        {A::Throw, InGame, {{Qt::Key_Space}, Enter, KeypadEnter}, QT_TRANSLATE_NOOP("Actions", "Throw the dice"), false, true,
         [](W& w, int) { return w.Game.HumanMayAct() && w.Game.AwaitingThrow(); },
         [](W& w, int) { w.Driver().Play({TMoveKind::Throw}); }},
        {A::Record, InGame, {Enter, KeypadEnter}, QT_TRANSLATE_NOOP("Actions", "Record in the highlighted row"), false, true, MayRecordRow,
         [](W& w, int Row) { w.Driver().Play({TMoveKind::Record, Row ? Row : w.Game.HoverRow()}); }},
        {A::HoldKey, InGame, {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_3}, {Qt::Key_4}, {Qt::Key_5}},
         QT_TRANSLATE_NOOP("Actions", "Hold or put back a die (numbered left to right)"), false, true,
         [](W& w, int) { return w.Game.HoldsAllowed(); },
         [](W& w, int Number) { w.Driver().Play({TMoveKind::Hold, w.CurrentDieNumbers()[Number]}); }},
        {A::HoldDie, InGame, {}, QT_TRANSLATE_NOOP("Actions", "Hold or put back the die clicked"), false, true,
         [](W& w, int) { return w.Game.HoldsAllowed(); },
         [](W& w, int Die) { w.Driver().Play({TMoveKind::Hold, Die}); }},
        {A::ShowSheet, InGame,
         {{Qt::Key_1, Alt}, {Qt::Key_2, Alt}, {Qt::Key_3, Alt}, {Qt::Key_4, Alt}, {Qt::Key_5, Alt}},
         QT_TRANSLATE_NOOP("Actions", "Look at a player's sheet (again: back), also a click on the name"), false, false,
         OtherSheets,
         [](W& w, int Player) {
             // One player's sheet, so not the table of them all.
             w.Camera.SheetTable = false;
             // Asking for the sheet already in view passes 0, which ends the look: Alt+2 calls
             // ViewSheet(2), and Alt+2 again calls ViewSheet(0).
             w.Game.ViewSheet(w.Game.ViewedSheet() == Player ? 0 : Player);
         }},
        {A::SheetTable, InGame, {{Qt::Key_T}},
         QT_TRANSLATE_NOOP("Actions", "Every player's column on one table, or one sheet again"), false, false, OtherSheets,
         [](W& w, int) {
             w.Camera.SheetTable = !w.Camera.SheetTable;
             // Drops a single sheet being looked at, whichever way the table is switched.
             // ShowSheet does the reverse and turns the table off, so the two views are not asked
             // for at once.
             w.Game.ViewSheet(0);
         }},
        {A::RollAgain, InGame, {{Qt::Key_R}}, QT_TRANSLATE_NOOP("Actions", "Roll Again"), false, true,
         [](W& w, int) { return w.Game.RollAgainEnabled(); },
         [](W& w, int) { w.Driver().Play({TMoveKind::RollAgain}); }},
        {A::RowUp, InGame, {{Qt::Key_Up}}, QT_TRANSLATE_NOOP("Actions", "Highlight the free row above"), true, true,
         [](W& w, int) { return w.Game.MayRecord(); }, [](W& w, int) { w.Game.StepHoverRow(-1); }},
        {A::RowDown, InGame, {{Qt::Key_Down}}, QT_TRANSLATE_NOOP("Actions", "Highlight the free row below"), true, true,
         [](W& w, int) { return w.Game.MayRecord(); }, [](W& w, int) { w.Game.StepHoverRow(1); }},
        {A::EndGame, InGame, {{Qt::Key_E}}, QT_TRANSLATE_NOOP("Actions", "End Game (asks first)"), false, false, Playing,
         [](W& w, int) { w.Driver().Play({TMoveKind::EndGame}); }},
        {A::Hint, InGame, {{Qt::Key_H}}, QT_TRANSLATE_NOOP("Actions", "Show or hide the hint"), false, true,
         [](W& w, int) { return w.Game.HintEnabled(); }, [](W& w, int) { w.SetHint(!w.HintOn()); }},
        {A::Undo, InGame, {{Qt::Key_Z, Ctrl}, {Qt::Key_Backspace}}, QT_TRANSLATE_NOOP("Actions", "Undo your last hold or record"), false, true,
         [](W& w, int) { return w.Game.UndoAllowed(); }, [](W& w, int) { w.Game.Undo(); }},
        {A::Pause, InGame, {{Qt::Key_Escape}}, QT_TRANSLATE_NOOP("Actions", "Pause"), false, false,
         [](W& w, int) { return w.Game.Playing() && !w.Game.EndGameAsked(); }, [](W& w, int) { w.OpenPanel(PausePanel); }},
        {A::TurnLeft, InGame, {{Qt::Key_Left, Ctrl}}, QT_TRANSLATE_NOOP("Actions", "Turn the view left"), true, false, Always,
         [](W& w, int) { Turn(w, TurnStep, 0, 0); }},
        {A::TurnRight, InGame, {{Qt::Key_Right, Ctrl}}, QT_TRANSLATE_NOOP("Actions", "Turn the view right"), true, false, Always,
         [](W& w, int) { Turn(w, -TurnStep, 0, 0); }},
        {A::TiltUp, InGame, {{Qt::Key_Up, Ctrl}}, QT_TRANSLATE_NOOP("Actions", "Tilt the view"), true, false, Always,
         [](W& w, int) { Turn(w, 0, -TurnStep, 0); }},
        {A::TiltDown, InGame, {{Qt::Key_Down, Ctrl}}, QT_TRANSLATE_NOOP("Actions", "Tilt the view the other way"), true, false, Always,
         [](W& w, int) { Turn(w, 0, TurnStep, 0); }},
        {A::ZoomIn, InGame, {{Qt::Key_Plus}, {Qt::Key_Equal}}, QT_TRANSLATE_NOOP("Actions", "Zoom in"), true, false, Always,
         [](W& w, int) { Turn(w, 0, 0, ZoomStep); }},
        {A::ZoomOut, InGame, {{Qt::Key_Minus}}, QT_TRANSLATE_NOOP("Actions", "Zoom out"), true, false, Always,
         [](W& w, int) { Turn(w, 0, 0, -ZoomStep); }},
        {A::ViewHome, InGame, {{Qt::Key_Home}}, QT_TRANSLATE_NOOP("Actions", "The view as it was at the start"), false, false, Always,
         [](W& w, int) { w.ResetViewToStart(); }},

        {A::LeaveResults, ScreenBit(ResultsScreen), {{Qt::Key_Escape}}, QT_TRANSLATE_NOOP("Actions", "Back to the menu"), false, false,
         [](W& w, int) { return w.Game.ResultsShown(); }, [](W& w, int) { w.LeaveResults(); }},
        {A::WatchAgain, Results, {{Qt::Key_W}}, QT_TRANSLATE_NOOP("Actions", "Watch this game again"), false, false,
         [](W& w, int) { return w.Game.ResultsShown() && w.Game.Replayable() && !w.Game.MoveLog().empty(); },
         [](W& w, int) { w.WatchGame(w.EndedGame()); }},
        {A::AnalyseGame, Results | Replaying, {{Qt::Key_A}}, QT_TRANSLATE_NOOP("Actions", "The analysis of this game"), false, false,
         [](W& w, int) {
             // This entry serves two screens, and each has its own source for the game: the loaded
             // replay, or the game just ended, which must be replayable and have moves in its log.
             // Run chooses between them by the same screen test, so a change to one needs the same
             // change in the other.
             return w.Screen() == ReplayScreen ? Replay(w).Loaded()
                                               : w.Game.ResultsShown() && w.Game.Replayable() && !w.Game.MoveLog().empty();
         },
         [](W& w, int) { w.AnalyseGame(w.Screen() == ReplayScreen ? Replay(w).Record() : w.EndedGame()); }},

        // Looking back at games.
        {A::ReplayPlayPause, Replaying, {{Qt::Key_Space}, Enter, KeypadEnter}, QT_TRANSLATE_NOOP("Actions", "Play or pause"), false, false, Always,
         [](W& w, int) {
             TReplay& R = Replay(w);
             // At the end the key starts the replay again from 0 and sets it going whatever Paused
             // was. A plain toggle would leave the position at the end.
             if (R.AtEnd())
                 R.SeekTo(0), R.Paused = false;
             else
                 R.Paused = !R.Paused;
             Replayed(w).Invalidate();
         }},
        {A::ReplayNext, Replaying, {{Qt::Key_Right}}, QT_TRANSLATE_NOOP("Actions", "To the next decision"), true, false, Always,
         [](W& w, int) {
             Replay(w).NextDecision();
             Replayed(w).Invalidate();
         }},
        {A::ReplayPrevious, Replaying, {{Qt::Key_Left}}, QT_TRANSLATE_NOOP("Actions", "To the decision before"), true, false, Always,
         [](W& w, int) {
             Replay(w).PreviousDecision();
             Replayed(w).Invalidate();
         }},
        {A::ReplaySpeed, Replaying, {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_3}, {Qt::Key_4}},
         QT_TRANSLATE_NOOP("Actions", "Speed: 1x, 2x, 4x, instant"), false, false, Always, [](W& w, int n) {
             constexpr TReplay::TSpeed Speeds[] = {TReplay::Normal, TReplay::Double, TReplay::Quadruple, TReplay::Instant};
             // Turns the digit into an index, so 1 gives Normal and 4 gives Instant. The clamp
             // keeps other arguments inside the array: 0 gives Normal and 5 gives Instant.
             Replay(w).Speed = Speeds[std::clamp(n, 1, 4) - 1];
             Replayed(w).Invalidate();
         }},
        {A::ReplayWatch, Analysis, {{Qt::Key_W}}, QT_TRANSLATE_NOOP("Actions", "Watch this game"), false, false,
         [](W& w, int) { return Analysed(w).Review().has_value(); },
         [](W& w, int) { w.WatchGame(TGameRecord(Analysed(w).Reviewed())); }},
        {A::ReviewBack, ReviewScreens, {{Qt::Key_Escape}}, QT_TRANSLATE_NOOP("Actions", "Back"), false, false, Always,
         [](W& w, int) { w.ReviewBack(); }},
        {A::AnalysisPlayerUp, Analysis, {{Qt::Key_Up}}, QT_TRANSLATE_NOOP("Actions", "The player above"), true, false, Always,
         [](W& w, int) { Analysed(w).StepPlayer(-1); }},
        {A::AnalysisPlayerDown, Analysis, {{Qt::Key_Down}}, QT_TRANSLATE_NOOP("Actions", "The player below"), true, false, Always,
         [](W& w, int) { Analysed(w).StepPlayer(1); }},
        {A::AnalysisPlayer, Analysis, {}, QT_TRANSLATE_NOOP("Actions", "Choose a player"), false, false, Always,
         [](W& w, int Seat) { Analysed(w).ChoosePlayer(Seat); }},
        {A::OpenGames, ScreenBit(ScoresScreen), {{Qt::Key_G}}, QT_TRANSLATE_NOOP("Actions", "The last games: watch, analyse, save"), false, false,
         Always, [](W& w, int) { w.OpenGames(); }},
        {A::GamesUp, Games, {{Qt::Key_Up}}, QT_TRANSLATE_NOOP("Actions", "The game above"), true, false, Always,
         [](W& w, int) { LastGames(w).Pick(LastGames(w).Picked() - 1); }},
        {A::GamesDown, Games, {{Qt::Key_Down}}, QT_TRANSLATE_NOOP("Actions", "The game below"), true, false, Always,
         [](W& w, int) { LastGames(w).Pick(LastGames(w).Picked() + 1); }},
        {A::GamesPick, Games, {}, QT_TRANSLATE_NOOP("Actions", "Watch the game clicked"), false, false, Always,
         [](W& w, int Index) {
             // The pick has to come first, because PickedGame reads the current choice. That is
             // also why the test for moves stands here and not in the Enabled place: Enabled runs
             // before Run, when the pick is still the earlier one. A clicked game without moves is
             // picked but not watched.
             LastGames(w).Pick(Index);
             if (PickedGameHasMoves(w, 0))
                 w.WatchGame(PickedGame(w));
         }},
        {A::GamesWatch, Games, {Enter, KeypadEnter, {Qt::Key_Space}}, QT_TRANSLATE_NOOP("Actions", "Watch the game"), false, false,
         PickedGameHasMoves, [](W& w, int) { w.WatchGame(PickedGame(w)); }},
        {A::GamesAnalyse, Games, {{Qt::Key_A}}, QT_TRANSLATE_NOOP("Actions", "The analysis of the game"), false, false, PickedGameHasMoves,
         [](W& w, int) { w.AnalyseGame(PickedGame(w)); }},
        {A::GamesSave, Games, {{Qt::Key_S}}, QT_TRANSLATE_NOOP("Actions", "Save the game to a file"), false, false, PickedGameHasMoves,
         [](W& w, int) { LastGames(w).SaveToFile(PickedGame(w)); }},

        // The pause panel.
        {A::PanelUp, Pause, {{Qt::Key_Up}}, QT_TRANSLATE_NOOP("Actions", "Highlight the choice above"), true, false, Always,
         [](W& w, int) { w.PauseMove(-1); }},
        {A::PanelDown, Pause, {{Qt::Key_Down}, {Qt::Key_Tab}}, QT_TRANSLATE_NOOP("Actions", "Highlight the choice below"), true, false, Always,
         [](W& w, int) { w.PauseMove(1); }},
        {A::PanelChoose, Pause, {Enter, KeypadEnter, {Qt::Key_Space}}, QT_TRANSLATE_NOOP("Actions", "Choose"), false, false, Always,
         [](W& w, int Choice) { w.PauseChoose(Choice); }},
        {A::Resume, Pause, {{Qt::Key_Escape}}, QT_TRANSLATE_NOOP("Actions", "Resume"), false, false, Always, [](W& w, int) { w.PauseChoose(1); }},

        // The menus. The Scores screen's arrows choose what it shows before they walk.
        {A::ScoresRuleSet, ScreenBit(ScoresScreen), {{Qt::Key_Left}, {Qt::Key_Right}}, QT_TRANSLATE_NOOP("Actions", "The other rule set"), true,
         false, Always, [](W& w, int) {
             // The scores are loaded again only when the call returns true. The other actions that
             // change what this screen shows work the same way.
             if (Scores(w).ToggleRuleSet())
                 w.ReloadScores();
         }},
        {A::ScoresPlayerUp, ScreenBit(ScoresScreen), {{Qt::Key_Up}}, QT_TRANSLATE_NOOP("Actions", "The player above"), true, false, Always,
         [](W& w, int) {
             if (Scores(w).StepPlayer(-1))
                 w.ReloadScores();
         }},
        {A::ScoresPlayerDown, ScreenBit(ScoresScreen), {{Qt::Key_Down}}, QT_TRANSLATE_NOOP("Actions", "The player below"), true, false, Always,
         [](W& w, int) {
             if (Scores(w).StepPlayer(1))
                 w.ReloadScores();
         }},
        {A::ScoresScrollUp, ScreenBit(ScoresScreen), {{Qt::Key_PageUp}}, QT_TRANSLATE_NOOP("Actions", "Earlier players of the list"), true, false,
         Always,
         [](W& w, int) {
             // Moves by as many players as ListedPlayers, a page at a time, where the arrow keys
             // step by one.
             if (Scores(w).Scroll(-TScoresScreen::ListedPlayers))
                 w.ReloadScores();
         }},
        {A::ScoresScrollDown, ScreenBit(ScoresScreen), {{Qt::Key_PageDown}}, QT_TRANSLATE_NOOP("Actions", "Later players of the list"), true, false,
         Always,
         [](W& w, int) {
             if (Scores(w).Scroll(TScoresScreen::ListedPlayers))
                 w.ReloadScores();
         }},
        {A::ScoresPick, ScreenBit(ScoresScreen), {}, QT_TRANSLATE_NOOP("Actions", "Choose a rule set or a player"), false, false, Always,
         [](W& w, int Point) {
             // Run takes a single int, so the click's two coordinates travel packed in it and are
             // taken apart here. The caller has to pack the point in the form that PointX and
             // PointY expect.
             if (Scores(w).Click(TActionCall::PointX(Point), TActionCall::PointY(Point)))
                 w.ReloadScores();
         }},
        {A::MenuUp, Menus, {{Qt::Key_Up}, {Qt::Key_Backtab}}, QT_TRANSLATE_NOOP("Actions", "Highlight the one before"), true, false, Always,
         [](W& w, int) { w.MoveMenuFocus(-1); }},
        {A::MenuDown, Menus, {{Qt::Key_Down}, {Qt::Key_Tab}}, QT_TRANSLATE_NOOP("Actions", "Highlight the next one"), true, false, Always,
         [](W& w, int) { w.MoveMenuFocus(1); }},
        {A::MenuChoose, Menus, {Enter, KeypadEnter}, QT_TRANSLATE_NOOP("Actions", "Choose the highlighted word, tick the box, end the name"), false,
         false, [](W& w, int) { return w.MenuStopFocused(); }, [](W& w, int) { w.ChooseMenuStop(); }},
        {A::MenuChooseItem, Menus, {{Qt::Key_Space}}, QT_TRANSLATE_NOOP("Actions", "Choose the highlighted word, tick the box"), false, false,
         [](W& w, int) { return w.MenuItemHighlighted(); }, [](W& w, int) { w.ChooseMenuStop(); }},
        {A::ChooseItem, Menus, {}, QT_TRANSLATE_NOOP("Actions", "Choose a word"), false, false,
         [](W& w, int Item) { return Item >= 0 && Item < MenuItemCount && w.Menu.Items[Item].Hot; },
         [](W& w, int Item) { w.ChooseMenuItem(static_cast<TMenuItem>(Item)); }},
        {A::Back, Menus & ~ScreenBit(MainMenu), {{Qt::Key_Escape}}, QT_TRANSLATE_NOOP("Actions", "Back to the main menu"), false, false, Always,
         [](W& w, int) { w.ChooseMenuItem(BackItem); }},
        {A::Seat, SetupScreens, {}, QT_TRANSLATE_NOOP("Actions", "Take or free a seat"), false, false, Always,
         [](W& w, int n) { w.SetupToggled(TPlayerAction::Seat, n); }},
        {A::SeatComputer, SetupScreens, {}, QT_TRANSLATE_NOOP("Actions", "A computer in that seat"), false, false, Always,
         [](W& w, int n) { w.SetupToggled(TPlayerAction::SeatComputer, n); }},
        {A::SeatExpert, SetupScreens, {}, QT_TRANSLATE_NOOP("Actions", "An expert in that seat"), false, false, Always,
         [](W& w, int n) { w.SetupToggled(TPlayerAction::SeatExpert, n); }},
        {A::ThemeChoice, ScreenBit(OptionsScreen), {}, QT_TRANSLATE_NOOP("Actions", "The theme"), false, false, Always,
         [](W& w, int) { w.SetTheme(w.Theme1Btn->Down()); }},
        {A::Sounds, ScreenBit(OptionsScreen), {}, QT_TRANSLATE_NOOP("Actions", "Sounds on or off"), false, false, Always,
         [](W& w, int) { w.SetSound(w.SoundBtn->Down()); }},
        {A::Music, ScreenBit(OptionsScreen), {}, QT_TRANSLATE_NOOP("Actions", "Music on or off"), false, false, Always,
         [](W& w, int) { w.SetMusic(w.MusicBtn->Down()); }},
        {A::Shadows, ScreenBit(OptionsScreen), {}, QT_TRANSLATE_NOOP("Actions", "Shadows on or off"), false, false, Always,
         [](W& w, int) { w.SetShadows(w.ShadowBtn->Down()); }},
    };
}

// The modifiers must be equal, not merely included, so a binding without modifiers fails while
// Ctrl is held. That is how Up moves the highlight and Ctrl+Up tilts the view on the same screen.
// The mask drops Qt's keypad modifier along with Shift, so Key_Enter from the keypad still matches
// a binding that names no modifiers.
bool Matches(const TKeyBinding& B, int Key, Qt::KeyboardModifiers Modifiers)
{
    // Shift makes the key (+, ?, Backtab); Ctrl, Alt and Meta choose among actions.
    const Qt::KeyboardModifiers Chooses = Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return B.Key == Key && B.Modifiers == Chooses;
}

} // namespace

const std::vector<TActionEntry>& ActionTable()
{
    // Built on the first call and unchanged afterwards. ActionEntry hands out references into it
    // and ActionForKey keeps a pointer to an entry while it searches, so the entries must stay
    // where they are.
    static const std::vector<TActionEntry> Table = MakeTable();
    return Table;
}

// Every action passed in must have an entry in MakeTable, since the search result is used without
// a check for the end. A new TPlayerAction value therefore needs its entry before any call can
// name it. If an action had two entries, the first would be found.
const TActionEntry& ActionEntry(TPlayerAction Action)
{
    const auto& table = ActionTable();
    return *std::find_if(table.begin(), table.end(), [Action](const TActionEntry& E) { return E.Action == Action; });
}

// Only looks up: running the result is left to Trigger. It goes through the table once and returns
// the first entry that belongs to the screen, has the key and is enabled. Of the entries that
// match but are off it remembers the first, for use when none is enabled.
std::optional<TActionCall> ActionForKey(TMainForm& Window, TScreenId Screen, int Key, Qt::KeyboardModifiers Modifiers)
{
    // The number keys give their number (a die's, a player's, a speed's).
    const int Arg = Key >= Qt::Key_1 && Key <= Qt::Key_5 ? Key - Qt::Key_0 : 0;
    const TActionEntry* first = nullptr;
    for (const TActionEntry& e : ActionTable()) {
        if (!(e.Screens & ScreenBit(Screen)))
            continue;
        if (std::none_of(e.Keys.begin(), e.Keys.end(), [&](const TKeyBinding& B) { return Matches(B, Key, Modifiers); }))
            continue;
        // The test gets 0 and not the digit, so the Enabled test of an entry with keys has to make
        // sense for 0. HoldKey, for one, asks only whether holds are allowed at all. The digit
        // goes into the call afterwards, and Trigger tests again with it.
        if (e.Enabled(Window, 0))
            return TActionCall{e.Action, TakesNumber(e.Action) ? Arg : 0};
        // Space on the game screen while no throw is awaited matches Throw alone, which is off. It
        // is kept here and returned after the loop, and Trigger then decides what becomes of it.
        if (!first)
            first = &e;
    }
    // A game key whose action is off still takes its key (it never reaches anything else); on
    // a menu it goes on to the control with the focus (Space ticks a toggle, letters a name).
    if (first && !IsMenuScreen(Screen))
        return TActionCall{first->Action, TakesNumber(first->Action) ? Arg : 0};
    // Reached when no entry of this screen has the key, or when those that have it are all off on
    // a menu.
    return std::nullopt;
}

bool ActionEnabled(TMainForm& Window, const TActionCall& Call)
{
    // Tests with the call's own argument, unlike the key lookup. For Record with row 5 it says
    // whether row 5 may be recorded, not whether some row is highlighted.
    return ActionEntry(Call.Action).Enabled(Window, Call.Arg);
}

// Returns true when something was done, be it the action itself or the "play on" answer, and false
// when the action is off. ActionDone follows in both cases that return true and is not called for
// a refused action.
bool Trigger(TMainForm& Window, const TActionCall& Call)
{
    const TActionEntry& e = ActionEntry(Call.Action);
    // While End Game asks, a game action answers "play on" and does nothing more.
    if (e.AnswersEndGame && Window.Game.EndGameAsked()) {
        // Comes before the Enabled test, because an action may be off while the question stands
        // and must still be able to answer it. The action itself is not run afterwards, so the
        // player has to ask for it again.
        Window.Driver().Play({TMoveKind::PlayOn});
        Window.ActionDone();
        return true;
    }
    // Needed even for calls from ActionForKey, which may return an action that is off and which
    // tested with 0 instead of the argument.
    if (!e.Enabled(Window, Call.Arg))
        return false;
    e.Run(Window, Call.Arg);
    Window.ActionDone();
    return true;
}

QString KeyName(const TKeyBinding& Key)
{
    // The keys named here are those whose Qt names would not suit the list. Calling Key_Return
    // "Enter" means that Key_Enter needs a name of its own to be told apart.
    switch (Key.Key) {
    //: The names of keys, as the list of keys writes them
    case Qt::Key_Return: return QCoreApplication::translate("Keys", "Enter");
    case Qt::Key_Enter: return QCoreApplication::translate("Keys", "Keypad Enter");
    case Qt::Key_Backtab: return QCoreApplication::translate("Keys", "Shift+Tab");
    case Qt::Key_Question: return QStringLiteral("?");
    default: break;
    }
    // Qt writes the rest, with the modifiers, in the platform's own style, so Undo's first key
    // reads Ctrl+Z on Windows and uses the Command sign on a Mac.
    return QKeySequence(QKeyCombination(Key.Modifiers, Qt::Key(Key.Key))).toString(QKeySequence::NativeText);
}

// Lists what the keys do at this moment, in table order, as actions that are off are left out. The
// same screen can therefore give different lines from one call to the next: the answers to End
// Game's question appear only while it asks.
std::vector<TKeysLine> KeysPanelLines(TMainForm& Window, TScreenId Screen)
{
    std::vector<TKeysLine> lines;
    for (const TActionEntry& e : ActionTable()) {
        // Entries without keys, such as HoldDie, are for the mouse and have nothing to show here.
        // Enabled gets 0 as in the key lookup.
        if (!(e.Screens & ScreenBit(Screen)) || e.Keys.empty() || !e.Enabled(Window, 0))
            continue;
        if (e.Action == TPlayerAction::KeysHelp)
            continue; // the list is open
        // An entry makes one line however many keys it has: Throw has Space and both Enter keys,
        // and reads "Space, Enter".
        QStringList keys;
        for (const TKeyBinding& k : e.Keys)
            if (k.Key != Qt::Key_Enter) // Enter says it for both
                keys << KeyName(k);
        // The table holds the labels untranslated, only marked for translation, and they are
        // looked up here each time. The context "Actions" must be the one used in the marks, or
        // the translation is not found.
        lines.push_back({keys.join(QStringLiteral(", ")), QCoreApplication::translate("Actions", e.Label)});
    }
    // The keys that open and close the list itself.
    lines.push_back({KeyName({Qt::Key_F1}) + QStringLiteral(", ?"),
                     QCoreApplication::translate("Actions", "Open or close this list")});
    return lines;
}
