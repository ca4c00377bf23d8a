// The one window of the game. It owns the screens (one object each, one showing at a time, a
// panel over it at most), the frame timer, the frame image and the scaling, and the Qt
// objects (buttons, name boxes, audio). It lays out and maps input: a key, a click (once the
// screen has said what is under the pointer) or a button becomes an action of the action
// table, which holds the rules of what each may do. The screen that shows draws straight into
// Qt's window buffer, where the window paints, only the part of it that changed.
#pragma once

#include "screens/Actions.h"
#include "assets/Assets.h"
#include "base/Language.h"
#include "shell/LogicalScreen.h"
#include "screens/Menu.h"
#include "screens/SetupModel.h"
#include "shell/WindowPlacement.h"
#include "settings/Settings.h"
#include "shell/TestChannel.h"
#include "assets/ThemeLoader.h"
#include "dice/Random.h"
#include "game/Analysis.h"
#include "game/Game.h"
#include "game/MoveDriver.h"
#include "game/Replay.h"
#include "render/Camera.h"
#include "render/DieNumbers.h"
#include "render/Frame.h"
#include "render/FramePacer.h"
#include "render/ShownDice.h"
#include "render/Hint.h"
#include "render/ScreenMap.h"
#include "render/Theme.h"

#include <QFont>
#include <QImage>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QTimer;
class TAudioThread;
class TGameScreen;
class TPanel;
class TPausePanel;
class TScreen;
class TGameHistory;
class TNetSession;
class TImageButton;
class TXiButton;

struct TMainFormOptions {
    // Folder of the pictures, music and font, with a trailing separator.
    QString DataPath;
    // Desktop work area the window's first size is chosen for; empty: the primary screen's.
    QSize Desktop;
    // Settings file (INI); empty: the per-user store of organisation "Qorv", application "Zindaro".
    QString SettingsFile;
    // Opens help, the website and the e-mail link; empty: the desktop's default handler.
    std::function<void(const QUrl&)> OpenUrl;
    // Millisecond tick count for the simulation clock; empty: a monotonic clock.
    std::function<uint32_t()> TickCount;
    // Sound and music on real devices (false: silent, for tests).
    bool RealAudio = true;
    // Fixed-seed dice and music choices (tests); 0: seeded from the clock.
    uint64_t Seed = 0;
    // Report start-up failures in a message box too (the real program does).
    bool MessageBoxes = true;
    // Device pixels per window pixel; 0: the screen's (Qt's high-DPI scaling).
    double PixelRatio = 0;
    // The game history database; empty: no history is kept (tests).
    QString HistoryFile;
    // Where a note that closing could not save the settings is left for the next start; none:
    // the per-user runtime and cache folders (SettingsNoteFolders).
    std::optional<QStringList> NoteFolders;
    // A game file to watch at start instead of the main menu (checked already).
    std::optional<TGameRecord> Replay;
    // Solve every position for the expert players and the hint on a low-priority worker
    // thread as soon as a game has an expert seat or the hint on, rather than when their first
    // move asks (false: window tests, most of which never ask).
    bool SolveAhead = true;
    // A translation file spoken whatever the settings and the desktop ask for (the tests'
    // pseudo-language); empty: the language chosen.
    QString TranslationFile;
    // Draw every frame into a frame of the window's own (BackBuffer, which tests look at),
    // copied to the window, rather than straight into Qt's window buffer.
    bool OwnFrame = false;
    // The screen's refresh in pictures a second; 0: as the screen says (tests fake one).
    double RefreshRate = 0;
};

// Part at Factor times its size, grown to whole pixels: frame pixels to window pixels (Factor
// one over the pixel ratio) and back.
QRegion ScaledOut(const QRegion& Part, double Factor);

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(TMainFormOptions Options);
    ~TMainForm() override;

    // The game buttons' and the name boxes' type size, in logical pixels.
    static constexpr int ButtonFontPixels = 19;
    // FormCreate's choices. The logical screen is the design's 800 x 600 on every desktop.
    int ScreenWidth() const { return FScreenWidth; }
    int ScreenHeight() const { return FScreenHeight; }

    // Where the logical screen lies in the window's device pixels; BackBuffer, the theme's
    // background and MenuBitmap have the window's size in device pixels.
    TScreenMap Map;
    // Device pixels per window pixel (Qt's high-DPI scaling) the layout was made for.
    double PixelRatio() const { return FPixelRatio; }
    // Shows the window as it was left: maximised, full screen or at its stored size.
    void ShowAsStored() { FPlacement.ShowAsStored(); }
    // F11: full screen on, or back to the window it was.
    void ToggleFullScreen() { FPlacement.ToggleFullScreen(); }

    // The scaling layer for controls: a child control placed at a logical rectangle follows
    // the window's scale (position, size, pictures of toggles, fonts of name boxes).
    void PlaceControl(QWidget* Control, QRect Logical);
    static QRect LogicalGeometry(const QWidget* Control);
    // The logical point under a point of the window (widget pixels).
    QPoint LogicalPoint(QPointF WindowPoint) const;

    // Runs once, on the first showing of the window. False when a data file is missing or
    // unreadable: the error has been reported and the program should end with status 1.
    bool StartUp();
    bool StartedUp() const { return FStartedUp; }
    QString StartUpError() const { return FStartUpError; }
    // The message of start-up about the settings of the last session, which closing could not
    // save (shown in a message box when MessageBoxes); empty when they were saved.
    QString LastSessionNote() const { return FLastSessionNote; }

    // The window's own frame, where it keeps one (OwnFrame, or Qt's window buffer is not a
    // frame the screens can draw into): drawn each frame and copied to the window. Else null.
    QImage BackBuffer;
    QFont Font;      // the display face at 16 points
    const TTiledFrame& MenuBitmap() const { return FMenuBitmap; } // the menus' paper over the whole frame
    const QImage& ResultsBitmap() const { return FResultsBitmap; }

private:
    // Made before the game, which throws with it.
    TRandom Rng;      // the dice's, and only theirs
    TRandom MusicRng; // the track choice

public:
    TGame Game;
    // Who makes the game's moves: the people and computers at this window, or the driver the
    // game was given (a shared game's session) until PlayThrough(nullptr) gives it back. The
    // game screen's actions and tick go through it.
    TMoveDriver& Driver() { return FDriver ? *FDriver : FLocalDriver; }
    void PlayThrough(std::unique_ptr<TMoveDriver> Driver);
    TCamera Camera;
    TMouseState Mouse;
    TTheme Theme;
    TMenuState Menu;
    bool DrawShadows() const { return FDrawShadows; }
    quint16 GamePort() const { return FGamePort; } // where Host Game listens (the settings file's GamePort)

    bool KeysInUse() const { return FKeysInUse; }
    // How often the controls took the keys' look or lost it (on a menu, where they show).
    int KeysLookChanges() const { return FKeysLookChanges; }
    // The seats of the next game, as the set-up screens show them.
    TSetupModel Setup;

    // Which screen shows (a panel over the game counts as the panel), and the screen objects.
    TScreenId Screen() const;
    bool InMenus() const { return IsMenuScreen(Screen()); }
    bool InGame() const { return !InMenus(); }
    void ShowScreen(TScreenId Id);
    void OpenPanel(TScreenId Panel);
    void ClosePanel();
    TScreen& ScreenObject(TScreenId Id) const { return *FScreens[Id]; }

    // Every action of the player, however it came: see the action table.
    bool Act(const TActionCall& Call) { return Trigger(*this, Call); }
    // After every action: the screen that shows follows the game, and the buttons follow the
    // table; the picture is drawn again at the next frame.
    void ActionDone();
    void SyncButtons();

    // The frame tick: the screen's tick (the game steps its world), then its picture when it
    // changed; the menus and the game share it.
    void FrameTick();
    // The frame timer runs only while something moves (dice in flight, a hint waiting for the
    // solver); a game waiting for a step of its own sleeps until the step is due; anything
    // else sleeps until input or a change of the screen wakes it. FrameWait: the ms until the
    // next frame, -1 while asleep. FrameCount: the frames taken since start.
    int FrameWait() const;
    int FrameCount() const { return FFrameCount; }
    // The frame timer stops: frames come only from FrameTick called by hand (the benchmarks).
    void StopFrameTimer();
    // The interval the frame timer was last armed with while it runs, -1 while it is stopped.
    int ArmedInterval() const;
    // The screen changed: a frame soon.
    void RequestFrame();
    // Input comes: a sleeping game's clock catches up first, so what the input starts
    // counts from now; then a frame soon.
    void WakeForInput();
    // Game ticks that kept the picture they found, the dice at rest and nothing else changed.
    int KeptFrames() const { return FKeptFrames; }
    // What the last frame drew again: nothing, a part of the frame (in frame pixels) or, when
    // empty, the whole frame.
    const std::optional<QRegion>& LastFramePart() const { return FLastPart; }
    // Draws the screen that shows again, whole (into the window's own frame at once, if it has one).
    void DrawAfresh();
    // The parts of frames drawn since the window last painted, painted now (at the latest
    // when the screen can show a new picture, or before the frames sleep).
    void PaintPending();

    // The game's millisecond clock.
    uint32_t Now() const;
    // Everything a game frame is drawn with, as it stands, drawn into Frame.
    TScene Scene(QImage& Frame);

    // Mouse handlers, public so tests can drive them directly.
    void FormClick();
    void FormMouseDown(Qt::MouseButton Button, int X, int Y);
    void FormMouseUp();
    void FormMouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    // View comfort on the game screen: the wheel zooms (Steps notches, positive away from the
    // player zooms in), and the view returns to its start.
    void FormWheel(int Steps);
    void FormDoubleClick(int X, int Y);
    void ResetViewToStart();
    // The buttons' actions, as thin entry points.
    void DelayTimerTimer();
    void RollAgainClick() { Act({TPlayerAction::RollAgain}); }
    void EndGameClick() { Act({TPlayerAction::EndGame}); }
    void HintClick() { Act({TPlayerAction::Hint}); }
    // The hint as it shows now: the current player is a person with dice at rest.
    std::optional<THint> VisibleHint() const;
    // Whether the hint shows (the player's choice, from the Hint button or its key).
    bool HintOn() const { return FHintOn; }
    void SetHint(bool On) { FHintOn = On; }
    // The options: the classic theme or the stone one, shadows, sounds and music on or off.
    void SetTheme(bool Classic);
    void SetShadows(bool On);
    void SetSound(bool On);
    void SetMusic(bool On);
    // A toggle of a set-up screen was clicked: the set-up's rules, then the toggles show them.
    void SetupToggled(TPlayerAction Toggle, int Seat);
    // The set-up's seats and names onto the controls.
    void ShowSetup();
    void StartGame();
    // Takes up the game put away when the window last closed, on the screen it was left at.
    void ContinueGame();
    bool CanContinue() const;
    // From the results table back to the main menu (a click or Escape).
    void LeaveResults();
    // What choosing a menu item does; true when the choice leaves the screen it was made on.
    bool ChooseMenuItem(TMenuItem Item);
    // The Scores screen, read afresh from the history.
    void OpenScores();
    void ReloadScores();
    // The pause panel's choices: move the highlight; choose (1 Resume, 2 back to the menu
    // keeping the game, 3 End Game; 0 the highlighted one).
    void PauseMove(int Step);
    void PauseChoose(int Choice);

    // Looking back at games: the replay, the review and the last games are their screens'
    // (ReviewScreens.h); the window shows them and goes back to where they were opened from.
    // The game just ended, as the history keeps it.
    TGameRecord EndedGame() const;
    void WatchGame(const TGameRecord& Record);
    void AnalyseGame(const TGameRecord& Record);
    void OpenGames();
    void ReviewBack();
    // A screen object as its own type (Id's class).
    template <class T> T& ScreenAs(TScreenId Id) const { return static_cast<T&>(*FScreens[Id]); }

    // The keys' walk over a menu screen's words and controls.
    void MoveMenuFocus(int Step);
    bool MenuStopFocused() const;
    bool MenuItemHighlighted() const;
    void ChooseMenuStop();
    bool NameBoxHasFocus() const;
    // The numbers keys 1 to 5 hold dice by. They are taken when the dice come to rest and when
    // the view moves, and stay with their dice while dice are held and put back.
    const TDieNumbers& CurrentDieNumbers();
    bool DieContainsMouse(int i) const;

    // Child controls.
    std::array<TImageButton*, 6> PlayerBtn{};   // Player1..Player5 ([1..5])
    std::array<TImageButton*, 6> PlayerAuto{};  // Player1Auto..Player5Auto
    std::array<TImageButton*, 6> PlayerExpert{}; // the computer of that row plays the best moves
    std::array<QLineEdit*, 6> PlayerNameBox{};  // Player1Name..Player5Name
    TImageButton* Theme1Btn = nullptr;
    TImageButton* Theme2Btn = nullptr;
    TImageButton* SoundBtn = nullptr;
    TImageButton* MusicBtn = nullptr;
    TImageButton* ShadowBtn = nullptr;
    TXiButton* RollAgain = nullptr;
    TXiButton* EndGame = nullptr;
    TXiButton* HintBtn = nullptr;
    TXiButton* UndoBtn = nullptr;
    TAudioThread* Audio() const { return FAudio.get(); }
    // The history of games; null when none is kept.
    TGameHistory* History() const { return FHistory.get(); }
    // The session of a game across machines, made on first use; its news moves the game shown
    // (NetPlay.h). NetSessionIfAny: null until then.
    TNetSession& NetSession();
    TNetSession* NetSessionIfAny() const { return FNetSession; }

    // The language: the Options choice (empty: Automatic, the desktop's) and the one spoken.
    QString LanguageSetting() const { return FLanguageSetting; }
    QString Language() const { return FTranslations.Code(); }
    // Speaks the language of the choice from now on: every text, the buttons too.
    void UseLanguage(const QString& Setting);
    // The Options choice's next step: Automatic, English, then each translation.
    void StepLanguage();

    // The settings as they stand now (what closing the window writes).
    TSettings CurrentSettings() const;
    // Writes the values this session changed into the settings file as it is now (FormDestroy's
    // job); false, the file untouched and the reason on stderr, when it cannot be written.
    bool SaveSettingsNow();

protected:
    void showEvent(QShowEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;
    void childEvent(QChildEvent* Event) override;

private:
    // FormCreate's choices, with the logical screen's size.
    int FScreenWidth = 800, FScreenHeight = 600;
    TTiledFrame FMenuBitmap;
    QImage FResultsBitmap;
    bool FDrawShadows = true;
    bool FHintOn = false;
    bool FFirstActivation = true; // start-up runs at the first showing, unless it ran before
    QTimer* FFrameTimer = nullptr;
    quint16 FGamePort = DefaultGamePort;
    double ScreenFitScale = 0;
    QString DataPath;
    // Not empty when no Data folder was found: start-up reports it.
    QString DataFolderError;
    bool Borderless = false;
    TLocalDriver FLocalDriver{Game};
    std::unique_ptr<TMoveDriver> FDriver;
    // A driver given up while one of its own moves runs (leaving a shared game from its End
    // Game) lives on until the next is given.
    std::unique_ptr<TMoveDriver> FDriverGivenUp;
    // Fits the logical screen to the window's size: the map, the frame-sized pictures, the
    // controls; the screen is drawn again at once.
    void LayOut();
    void ScaleControl(QWidget* Control);
    void RebuildFramePictures();
    // One stop of the keyboard's walk over a menu screen: a control, or a drawn item.
    struct TMenuStop {
        QWidget* Control = nullptr;
        int Item = NoMenuItem;
    };
    std::vector<TMenuStop> MenuStops() const;
    int CurrentMenuStop(const std::vector<TMenuStop>& Stops) const;
    void FocusMenuStop(const TMenuStop& Stop);
    // A key of the window or of a control: its action, when the screen has one for it.
    bool HandleKey(const QKeyEvent& Key);
    // The same, when the frame shows them: while the keys are in use and dice may be held.
    const TDieNumbers* ShownDieNumbers();
    void MenuScreenChanged();
    // The keys are in use from a key until the next mouse press: the focus shows only then.
    void SetKeysInUse(bool InUse);
    // The controls' look follows the keys' use, once they show.
    void ShowKeysLook();
    bool FKeysLookShown = false;
    int FKeysLookChanges = 0;
    static QString NameBoxStyle(bool KeysInUse);
    // A toggle's focus ring, drawn from its picture, while the keys are in use.
    void ApplyFocusLook(TImageButton* Toggle) const;
    void CreateControls();
    // The buttons' words in the language spoken.
    void NameControls();
    TImageButton* MakeToggle(int Left, int Top, int Group, bool AllowAllUp);
    void ApplySettings(const TSettings& Settings);
    // The settings store: the given file, or the per-user store of "Qorv" / "Zindaro".
    std::unique_ptr<QSettings> OpenSettingsStore() const;
    bool LoadThemeNow(bool Classic, const TDecodedPictures* Decoded = nullptr);
    // The double-size pictures, read when the window's scale needs them and they are not held.
    void LoadDoubleSizesWhenLarge();
    bool FDoubleSizes = false;
    // The tiles' double-size pictures (the table's and the menus' paper) are drawn from only
    // when the frame's pictures are made for a size: a moment after the last time, they are
    // let go (the tiles made from them stay), and read again for the next size.
    void LetGoOfDoubleTilesSoon();
    QTimer* FDoubleTileTimer = nullptr;
    void ShowResultsPicture();
    void ReportStartUpFailure(const QString& Message);
    void OpenLink(const QUrl& Url);
    // What the window does with the game's events: the drop sound, the refusal's words.
    void GameEvent(const TGameEvent& Event);
    // The screen the game's phase asks for, when a game screen shows.
    void FollowGame();
    // The screen at the top of the stack, and the one under a panel.
    TScreen& Top() const { return *FStack.back(); }
    // The window shows the part of the frame that changed (empty: all of it) at its next paint.
    // The part of the frame the screen says changed (Due) drawn again, in the window's own
    // frame at once, or marked for the window to paint; whether anything changed.
    // Paced (the frame tick's): painted only once the screen can show a new picture.
    bool ShowDue(const std::optional<QRegion>& Part, bool Paced = false);
    // The game-time ms between the window's paints while frames tick: the screen's refresh.
    double PaintInterval() const;
    double RefreshRate() const;
    // Pictures of dice in flight, one per refresh of the screen, each with the dice between
    // the world's two steps around its moment.
    TFramePacer FPacer;
    TShownDice FShownDice;
    void PaceDicePictures();
    int DicePictureWait() const; // real ms to the next one
    // The screen that shows drawn into Frame: whole when Part is empty, else only inside it.
    void DrawFrame(QImage& Frame, const QRegion& Part);
    // Qt's window buffer as a frame the screens can draw into (an RGB32 image of the frame's
    // size over its pixels), while the window paints; nothing where it cannot be one.
    std::optional<QImage> WindowBuffer();
    // BackBuffer made anew at the frame's size, black.
    void NewOwnFrame();
    // Sets the frame timer for what the screen needs next (see FrameWait).
    void ArmFrameTimer();
    // The frames stop until input: memory freed while they ran goes back to the system.
    void FallAsleep();
    void InstallWakeFilter();

    TMainFormOptions FOptions;
    std::unique_ptr<TAudioThread> FAudio;
    std::unique_ptr<TGameHistory> FHistory;
    TNetSession* FNetSession = nullptr; // a child of the window
    bool FStartedUp = false;
    bool FLeftPressed = false;
    std::array<std::unique_ptr<TScreen>, ScreenCount> FScreens;
    std::vector<TScreen*> FStack; // the screen that shows, and a panel over it
    bool FRepaint = true;         // draw the top screen whole at the next frame
    int FFrameCount = 0;
    int FKeptFrames = 0;
    std::optional<QRegion> FLastPart;
    QRegion FPending;           // what frames drew since the window last painted
    bool FPendingWhole = false; // (all of it)
    uint32_t FLastPaint = 0;    // the game's clock at the last paint asked for
    bool FOwnFrame = false; // the frames are drawn into BackBuffer
    int FFramesAtLastSleep = 0; // FFrameCount when the frames last fell asleep
    bool FGaveBackMemory = false;
    std::unique_ptr<QObject> FWakeFilter; // input anywhere in the program wakes the frames
    bool FKeyChoseScreen = false; // the keys changed the screen: its first stop gets the focus
    bool FKeysInUse = false;
    TDieNumbers FDieNumbers{};
    bool FDieNumbersKept = false;
    std::array<double, 3> FDieNumbersView{};
    bool FBonusRefused = false; // the dice shown were refused for the Bonus row
    // A passing word in place of the status line's tip (the first help of a game), until the
    // next throw or turn.
    std::string FNotice;
    TStatusLines FNoticeLines;
    TScreenId FReviewFrom = MainMenu; // where the replay and the analysis go back to
    TScreenId FGamesFrom = ScoresScreen;
    TTestChannel FTestChannel; // facts for the end-to-end tests, when they ask for them
    // Tells the tests' channel what the screen shows now.
    void ReportToTests();
    int FWheelRest = 0; // wheel turn below one notch, kept for the next event (fine-grained wheels)
    QString FStartUpError;
    QString FLastSessionNote;
    QStringList NoteFolders() const;
    double FPixelRatio = 1;
    TAssets FAssets;                        // the face and pictures of the Data folder
    TWindowPlacement FPlacement{*this};
    TSettings FLoadedSettings; // as read at start-up: closing writes what changed since
    TTranslations FTranslations;
    QString FLanguageSetting;
};
