// The window: its start-up and closing, the screens and the frame tick, the input, the
// controls and their scaling, the settings it applies and keeps, and the way to the screens
// that look back at games. One class, TMainForm (MainForm.h), in one file, in that order.
#include "shell/MainForm.h"

#include "assets/Assets.h"
#include "assets/ThemeLoader.h"
#include "audio/Audio.h"
#include "audio/AudioThread.h"
#include "base/DataFiles.h"
#include "base/DataFolder.h"
#include "base/GameClock.h"
#include "controls/ImageButton.h"
#include "controls/XiButton.h"
#include "game/Moves.h"
#include "game/Preview.h"
#include "game/Solver.h"
#include "history/GameHistory.h"
#include "netplay/NetPlay.h"
#include "netplay/NetSession.h"
#include "render/DieDraw.h"
#include "render/DieNumbers.h"
#include "render/Frame.h"
#include "render/Raster.h"
#include "render/ScreenLayer.h"
#include "render/Sheet.h"
#include "render/SheetLayout.h"
#include "screens/GameScreens.h"
#include "screens/MenuScreens.h"
#include "screens/NetScreens.h"
#include "screens/ReviewScreens.h"
#include "screens/Screen.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsNote.h"

#include <QApplication>
#include <QBackingStore>
#include <QChildEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

TMainForm::TMainForm(TMainFormOptions Options)
    : Rng(Options.Seed ? TRandom::FromSeed(Options.Seed) : TRandom::FromClock()),
      MusicRng(Options.Seed ? TRandom::FromSeed(~Options.Seed) : TRandom::FromClock()), Game(Rng),
      FOptions(std::move(Options)), FOwnFrame(FOptions.OwnFrame)
{
    // FormCreate
    if (FOptions.DataPath.isEmpty()) {
        const TDataFolder found = FindDataFolder(DefaultDataFolderCandidates());
        DataPath = found.Path.isEmpty() ? found.Searched.value(0) + QLatin1Char('/') : found.Path;
        DataFolderError = found.Error();
    } else {
        DataPath = FOptions.DataPath;
    }
    QRect area(QPoint(0, 0), FOptions.Desktop);
    if (area.isEmpty() && QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.isEmpty())
        area = QRect(0, 0, 1024, 768);
    const TLogicalScreen screen = ChooseLogicalScreen(area.width(), area.height());
    FScreenWidth = screen.ScreenWidth;
    FScreenHeight = screen.ScreenHeight;
    ScreenFitScale = screen.ScreenFitScale;
    Borderless = screen.Borderless;
    Camera.ScreenWidth = FScreenWidth;
    Camera.ScreenHeight = FScreenHeight;

    setWindowTitle("Zindaro");
    setWindowFlags(Qt::Window);
    setMinimumSize(MinWindowWidth, MinWindowHeight);
    {
        auto store = OpenSettingsStore();
        const TSettings stored = LoadSettings(*store, 0, FScreenWidth, FScreenHeight);
        FPlacement.Place(area, stored);
        UseLanguage(stored.Language); // before the first word is written
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // The frame covers the whole window: Qt fills nothing under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus); // the keys of the menus and the game come to the window
    installEventFilter(this);        // a mouse press ends the keys' turn (see SetKeysInUse)
    FFirstActivation = true;
    // One frame timer for every screen: a screen draws only when its picture changed.
    FFrameTimer = new QTimer(this);
    FFrameTimer->setSingleShot(true); // armed again after every frame for what comes next
    FFrameTimer->setTimerType(Qt::PreciseTimer);
    connect(FFrameTimer, &QTimer::timeout, this, &TMainForm::FrameTick);
    InstallWakeFilter();

    FScreens[MainMenu] = std::make_unique<TMainMenuScreen>(*this);
    FScreens[ClassicSetup] = std::make_unique<TSetupScreen>(*this, false);
    FScreens[ProfessionalSetup] = std::make_unique<TSetupScreen>(*this, true);
    FScreens[OptionsScreen] = std::make_unique<TOptionsScreen>(*this);
    FScreens[AboutScreen] = std::make_unique<TAboutScreen>(*this);
    FScreens[ScoresScreen] = std::make_unique<TScoresMenuScreen>(*this);
    FScreens[HostScreen] = std::make_unique<THostScreen>(*this);
    FScreens[JoinScreen] = std::make_unique<TJoinScreen>(*this);
    FScreens[WaitScreen] = std::make_unique<TWaitScreen>(*this);
    FScreens[GameScreen] = std::make_unique<TGameScreen>(*this);
    FScreens[ResultsScreen] = std::make_unique<TResultsScreen>(*this);
    FScreens[PausePanel] = std::make_unique<TPausePanel>(*this);
    FScreens[KeysPanel] = std::make_unique<TKeysPanel>(*this);
    FScreens[ReplayScreen] = std::make_unique<TReplayScreen>(*this);
    FScreens[AnalysisScreen] = std::make_unique<TAnalysisScreen>(*this);
    FScreens[GamesScreen] = std::make_unique<TGamesScreen>(*this);
    FStack = {FScreens[MainMenu].get()};

    CreateControls();
    LayOut();

    // The audio is made on its own thread; the track choice's generator is its alone from here on.
    FAudio = std::make_unique<TAudioThread>([this, real = FOptions.RealAudio, data = DataPath] {
        return real ? TAudio::MakeQt(MusicRng, data) : TAudio::MakeSilent(MusicRng, data);
    });
    Game.Listen([this](const TGameEvent& Event) { GameEvent(Event); });
    // A clock that runs faster for tests steps the dice world as much faster.
    Game.SetDiceStepLimit(MaxStepsPerAdvance * GameClock::Scale());
}

void TMainForm::PlayThrough(std::unique_ptr<TMoveDriver> Driver)
{
    FDriverGivenUp = std::move(FDriver);
    FDriver = std::move(Driver);
    // Only the window's own driver lets the game's computers take their own steps: any other
    // brings every move from outside.
    Game.MovesFromOutside(FDriver != nullptr);
}

void TMainForm::GameEvent(const TGameEvent& Event)
{
    switch (Event.Kind) {
    case TGameEventKind::DieDropped: FAudio->RequestDrop(); break;
    case TGameEventKind::BonusRefused: FBonusRefused = true; break;
    case TGameEventKind::HelpTaken:
        FNotice = tr("Undo and the hint keep this game out of the top ten.").toStdString();
        break;
    case TGameEventKind::DiceThrown:
    case TGameEventKind::TurnPassed:
    case TGameEventKind::GameStarted:
        FBonusRefused = false;
        FNotice.clear();
        break;
    default: break;
    }
}

TMainForm::~TMainForm() = default;

uint32_t TMainForm::Now() const
{
    return FOptions.TickCount ? FOptions.TickCount() : GameClock::Now();
}

void TMainForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    if (!FFirstActivation)
        return;
    FFirstActivation = false;
    // Start up once the window is on screen, from the event loop.
    QTimer::singleShot(0, this, [this] {
        if (!StartUp())
            QCoreApplication::exit(1);
    });
}

void TMainForm::ReportStartUpFailure(const QString& Message)
{
    FStartUpError = Message;
    std::fprintf(stderr, "zindaro: %s\n", Message.toLocal8Bit().constData());
    std::fflush(stderr);
    if (FOptions.MessageBoxes)
        QMessageBox::critical(this, "Zindaro", Message);
}

bool TMainForm::LoadThemeNow(bool Classic, const TDecodedPictures* Decoded)
{
    QString error;
    if (!LoadTheme(Theme, Classic, DataPath, FScreenWidth, FScreenHeight, &error, Decoded, FDoubleSizes)) {
        FStartUpError = error;
        return false;
    }
    Theme.BackgroundBitmap = TileFrame(Theme.BackgroundTile, Theme.BackgroundTile2x, Map);
    LetGoOfDoubleTilesSoon();
    const auto scheme = Theme.ButtonScheme == 0 ? csNeoSun : csNeoSilver;
    RollAgain->SetColorScheme(scheme);
    EndGame->SetColorScheme(scheme);
    HintBtn->SetColorScheme(scheme);
    UndoBtn->SetColorScheme(scheme);
    return true;
}

void TMainForm::LoadDoubleSizesWhenLarge()
{
    // (A little below the scale itself: a control's size in pixels is rounded.)
    if (Map.Scale <= DoubleSizeFrom * 0.95)
        return;
    FDoubleSizes = true;
    FAssets.LoadDoubleSizes(DataPath);
    if (!Theme.BackgroundTile.isNull())
        AddDoubleSizes(Theme, DataPath);
}

TNetSession& TMainForm::NetSession()
{
    if (!FNetSession) {
        FNetSession = new TNetSession(this);
        connect(FNetSession, &TNetSession::Changed, this, [this] { FollowNetGame(*this); });
    }
    return *FNetSession;
}

bool TMainForm::StartUp()
{
    FFirstActivation = false;
    if (!DataFolderError.isEmpty()) {
        ReportStartUpFailure(DataFolderError);
        return false;
    }
    QString error;
    if (!FAssets.Load(DataPath, &error)) {
        ReportStartUpFailure(error);
        return false;
    }
    Font = FAssets.Font;
    LoadDoubleSizesWhenLarge();
    QFont buttonFont = Font;
    buttonFont.setPixelSize(ButtonFontPixels);
    // The buttons draw their design at the window's scale; the name boxes get the font at
    // the scaled size (ScaleControl).
    RollAgain->setFont(buttonFont);
    EndGame->setFont(buttonFont);
    HintBtn->setFont(buttonFont);
    UndoBtn->setFont(buttonFont);
    for (int n = 1; n <= 5; ++n)
        PlayerNameBox[n]->setFont(buttonFont);

    if (FOwnFrame)
        NewOwnFrame();

    auto store = OpenSettingsStore();
    const TSettings settings = LoadSettings(*store, ScreenFitScale, FScreenWidth, FScreenHeight);
    FLoadedSettings = settings;
    // A zoom forced by a small desktop is written back at close whether or not it changed.
    if (ScreenFitScale != 0)
        FLoadedSettings.Scale = std::numeric_limits<double>::quiet_NaN();
    if (!LoadThemeNow(settings.Theme1, &FAssets.Themes)) {
        ReportStartUpFailure(FStartUpError);
        return false;
    }
    // Read to know the folder whole; the theme shown keeps its own, the other is read again
    // when it is chosen.
    FAssets.Themes.clear();
    ApplySettings(settings);

    Camera.ViewLightVector = {0, -1, -1};
    Camera.UpdateLightVector();

    FMenuBitmap = TileFrame(FAssets.MenuTile, FAssets.MenuTile2x, Map);
    LetGoOfDoubleTilesSoon();

    FAudio->StartUp(settings.Music, settings.Sound);

    if (!FOptions.HistoryFile.isEmpty()) {
        FHistory = std::make_unique<TGameHistory>(Game, FOptions.HistoryFile);
        FHistory->OnStatusChanged = [this] { Top().Invalidate(); }; // the menu shows it next frame
        FHistory->Tell();
    }

    FStartedUp = true; // the pictures are there: the controls can be scaled
    for (TImageButton* b : findChildren<TImageButton*>())
        ScaleControl(b);
    for (int n = 1; n <= 5; ++n)
        ScaleControl(PlayerNameBox[n]);
    Theme2Btn->SetDown(!settings.Theme1);
    SoundBtn->SetDown(settings.Sound);
    MusicBtn->SetDown(settings.Music);
    ShadowBtn->SetDown(settings.DrawShadows);
    PlaceControl(EndGame, QRect(16, FScreenHeight - 110, 105, 33));

    ShowScreen(MainMenu); // the first frame at once; the menu then sleeps until input
    if (FOptions.Replay)
        WatchGame(*FOptions.Replay);

    // Closing last time could not save the settings: say so once, over the first menu.
    FLastSessionNote = TakeSettingsNote(NoteFolders(), store->fileName());
    if (!FLastSessionNote.isEmpty() && FOptions.MessageBoxes)
        QTimer::singleShot(0, this, [this] { QMessageBox::warning(this, "Zindaro", FLastSessionNote); });
    return true;
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    // FormDestroy: stop the clocks, then keep the settings. A start-up that failed never
    // read the settings, so it must not overwrite them either.
    FFrameTimer->stop();
    // A game still running is put away, to be continued on the next start; one across
    // machines is left (it ends early for this window).
    LeaveNetGame(*this);
    if (FHistory)
        FHistory->PutAway();
    if (FStartedUp)
        SaveSettingsNow();
    Event->accept();
}

void TMainForm::paintEvent(QPaintEvent* Event)
{
    if (!FStartedUp) { // before start-up the window stays black
        QPainter(this).fillRect(rect(), Qt::black);
        return;
    }
    std::optional<QImage> buffer = FOwnFrame ? std::nullopt : WindowBuffer();
    if (buffer) {
        // Straight into the window's buffer, only where the window paints: the rest of it
        // holds the last frames, and the controls paint over it after.
        const QRegion part = ScaledOut(Event->region(), FPixelRatio) & buffer->rect();
        // The picture as it stands now: what changed since the last frame is painted too.
        if (const std::optional<QRegion> due = Top().Due(false)) {
            const QRegion rest = (due->isEmpty() ? QRegion(buffer->rect()) : *due) - part;
            if (!rest.isEmpty())
                update(ScaledOut(rest, 1 / FPixelRatio));
        }
        DrawFrame(*buffer, part);
    } else {
        if (!FOwnFrame) {
            // Qt's buffer is not one the screens can draw into: from now on the window keeps
            // a frame of its own, drawn whole now.
            FOwnFrame = true;
            NewOwnFrame();
            DrawFrame(BackBuffer, QRegion());
        }
        QPainter p(this);
        // Only what is to be painted again: a frame drawn in part marks only that part. Each
        // rectangle is copied under a clip of its own: a plain copy, where a painter clipped
        // to several rectangles would hand the copy to Qt's thread pool in bands.
        if (FPixelRatio == 1)
            for (const QRect& r : Event->region()) {
                p.setClipRect(r);
                p.drawImage(r.topLeft(), BackBuffer, r);
            }
        else // the frame's device pixels onto the window's device pixels, one to one
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(BackBuffer.size()) / FPixelRatio), BackBuffer);
    }
    if (TTestChannel::Enabled()) // told once this frame has gone to the screen
        QTimer::singleShot(0, this, [this] { ReportToTests(); });
}

void TMainForm::NewOwnFrame()
{
    BackBuffer = QImage(Map.DeviceWidth, Map.DeviceHeight, QImage::Format_RGB32);
    BackBuffer.fill(Qt::black);
}

std::optional<QImage> TMainForm::WindowBuffer()
{
    QBackingStore* store = backingStore();
    auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    if (!image || image->size() != QSize(Map.DeviceWidth, Map.DeviceHeight))
        return std::nullopt;
    // Qt keeps an opaque window's pixels with an alpha byte it does not use; the frame's are
    // the same bytes, each with its alpha at full (what the screens draw is opaque).
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    return QImage(image->bits(), image->width(), image->height(), image->bytesPerLine(), QImage::Format_RGB32);
}

void TMainForm::ReportToTests()
{
    // The frame holds the top screen's picture: what it shows is what is told.
    FTestChannel.Report(Game, Screen(), ScreenAs<TReplayScreen>(ReplayScreen).Replay());
}

// ---- Window size ----------------------------------------------------------------------------

void TMainForm::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FPlacement.Resized(*Event);
    LayOut();
}

bool TMainForm::event(QEvent* Event)
{
    const bool handled = QWidget::event(Event);
    // Moved to a screen of another pixel ratio, or its own screen's ratio changed: the window
    // keeps its size in window pixels but not in device pixels, and no resize comes. Laid out
    // and drawn again at once, as a resize is. (Qt sends the screen change to every widget of
    // the window; from 6.6 on a ratio change has an event of its own.)
    switch (Event->type()) {
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        LayOut();
        break;
    default: break;
    }
    return handled;
}

void TMainForm::OpenLink(const QUrl& Url)
{
    if (FOptions.OpenUrl)
        FOptions.OpenUrl(Url);
    else
        QDesktopServices::openUrl(Url); // failures are not reported: the menu stays as it is
}

void TMainForm::LeaveResults()
{
    Game.DismissResults();
    LeaveNetGame(*this); // a game across machines is over for this window too
    FResultsBitmap = QImage();
    ShowScreen(MainMenu);
}

bool TMainForm::ChooseMenuItem(TMenuItem Item)
{
    switch (Item) {
    case BackItem:
        // Back from a game across machines leaves it.
        if (IsNetScreen(Screen()))
            LeaveNetGame(*this), NetSession().Stop();
        ShowScreen(MainMenu);
        return true;
    case StartGameItem: StartGame(); return true;
    case ContinueGameItem: ContinueGame(); return true;
    case ClassicGameItem: ShowScreen(ClassicSetup); return true;
    case ProfessionalGameItem: ShowScreen(ProfessionalSetup); return true;
    case ScoresItem: OpenScores(); return true;
    case OptionsItem: ShowScreen(OptionsScreen); return true;
    case HelpItem: OpenLink(QUrl::fromLocalFile(HelpPageFile(DataPath))); break;
    case AboutItem: ShowScreen(AboutScreen); return true;
    case ExitItem: close(); return true;
    case WebsiteItem: OpenLink(QUrl(WebsiteAddress)); break;
    case EmailItem: OpenLink(QUrl(QStringLiteral("mailto:") + ContactEmail)); break;
    case LanguageItem: StepLanguage(); break;
    case HostGameItem: ShowScreen(HostScreen); return true;
    case JoinGameItem: ShowScreen(JoinScreen); return true;
    case HostRulesItem:
    case HostSeatsItem:
    case HostComputersItem:
    case JoinAgainItem:
    case HostStartItem:
    case HostGiveItem:
    case HostEndItem:
    case JoinConnectItem: return ChooseNetItem(*this, Item);
    case MenuItemCount: break;
    }
    return false;
}

void TMainForm::OpenScores()
{
    ScreenAs<TScoresMenuScreen>(ScoresScreen).Scores().Load(FHistory ? &FHistory->Store() : nullptr);
    ShowScreen(ScoresScreen);
}

void TMainForm::ReloadScores()
{
    ScreenAs<TScoresMenuScreen>(ScoresScreen).Scores().Load(FHistory ? &FHistory->Store() : nullptr);
    Top().Invalidate(); // the screen shows another choice
}

// ---- Game --------------------------------------------------------------------------------

void TMainForm::StartGame()
{
    Game.StartGame(Setup.GameSetup());
    ShowScreen(GameScreen);
}

bool TMainForm::CanContinue() const { return FHistory && FHistory->CanContinue(); }

void TMainForm::ContinueGame()
{
    if (!CanContinue())
        return;
    // Checked when it was read, it loads; taken up by another window meanwhile, it does not,
    // and the menu stays with the reason on its status line.
    if (FHistory->Continue())
        ShowScreen(GameScreen);
    else
        ShowScreen(MainMenu);
}

void TMainForm::DelayTimerTimer()
{
    Game.TakeComputerStep();
    ActionDone();
}

std::optional<THint> TMainForm::VisibleHint() const
{
    return static_cast<const TGameScreen&>(ScreenObject(GameScreen)).VisibleHint();
}

void TMainForm::ShowResultsPicture()
{
    FResultsBitmap = ComposeResults(Game, Theme, Font, FScreenWidth, Map.Scale);
    if (FHistory)
        MarkNewBests(FResultsBitmap, Map.Scale, Game, FHistory->NewBests(), Theme, Font);
}

// ---- The window's screens: which one shows, the panels over the game, and the frame tick that
// lets the screen step and draw; after every action the screen follows the game and the
// buttons follow the action table.

namespace {

constexpr int FrameInterval = 10;     // ms between frames while something moves
constexpr int SolverPollInterval = 50; // ms between looks at a solver still at work

} // namespace

TScreenId TMainForm::Screen() const { return Top().Id(); }

void TMainForm::ShowScreen(TScreenId Id)
{
    // The focus leaves the controls of the screen that goes before they are hidden.
    setFocus(Qt::OtherFocusReason);
    for (auto it = FStack.rbegin(); it != FStack.rend(); ++it)
        (*it)->Leave();
    FStack = {FScreens[Id].get()};
    Menu.Highlight = NoMenuItem;
    Menu.HighlightByMouse = false;
    Top().Enter();
    if (Id == ResultsScreen && FResultsBitmap.isNull())
        ShowResultsPicture();
    if (FStartedUp)
        ShowDue(Top().Due(true));
    // Now that the screen's controls show, a screen the keys chose gets its first stop.
    MenuScreenChanged();
}

void TMainForm::OpenPanel(TScreenId Panel)
{
    auto* panel = static_cast<TPanel*>(FScreens[Panel].get());
    if (&Top() == panel || IsMenuScreen(Panel))
        return;
    panel->Over(&Top());
    FStack.push_back(panel);
    panel->Enter();
    SyncButtons();
}

void TMainForm::ClosePanel()
{
    if (FStack.size() < 2)
        return;
    Top().Leave();
    FStack.pop_back();
    // The clock stood still under the pause panel: play goes on from here.
    Game.ClockPaused();
    Top().Invalidate();
    SyncButtons();
}

void TMainForm::PauseMove(int Step)
{
    if (Screen() == PausePanel)
        static_cast<TPausePanel&>(Top()).MoveHighlight(Step);
}

void TMainForm::PauseChoose(int Choice)
{
    if (Screen() != PausePanel)
        return;
    if (Choice == 0)
        Choice = static_cast<TPausePanel&>(Top()).Highlight() + 1;
    ClosePanel();
    if (Choice == 2) {
        // As closing the window does: the game is kept for Continue Game (one across
        // machines is left).
        if (!LeaveNetGame(*this) && FHistory)
            FHistory->PutAway();
        Game.PutAside();
        ShowScreen(MainMenu);
    } else if (Choice == 3) {
        Driver().Play({TMoveKind::EndGame});
        Driver().Play({TMoveKind::ConfirmEnd});
    }
    ActionDone();
}

void TMainForm::FollowGame()
{
    const TScreenId shown = FStack.front()->Id();
    if (shown == GameScreen && Game.ResultsShown())
        ShowScreen(ResultsScreen);
    else if ((shown == GameScreen || shown == ResultsScreen) && Game.Phase() == TGamePhase::Idle)
        ShowScreen(MainMenu);
}

void TMainForm::ActionDone()
{
    FollowGame();
    SyncButtons();
    // The expert players and the hint need every position solved: started once a game
    // needs it, never before the first frame.
    if (FOptions.SolveAhead && Game.Playing() &&
        (FHintOn || std::find(Game.IsExpert().begin(), Game.IsExpert().end(), true) != Game.IsExpert().end()))
        StartSharedSolver();
}

void TMainForm::SyncButtons()
{
    const bool shown = Screen() == GameScreen;
    RollAgain->setVisible(shown);
    EndGame->setVisible(shown);
    HintBtn->setVisible(shown);
    UndoBtn->setVisible(shown);
    UndoBtn->setEnabled(ActionEnabled(*this, {TPlayerAction::Undo}));
    RollAgain->setEnabled(ActionEnabled(*this, {TPlayerAction::RollAgain}));
    HintBtn->setEnabled(ActionEnabled(*this, {TPlayerAction::Hint}));
    HintBtn->setChecked(FHintOn);
    EndGame->setEnabled(ActionEnabled(*this, {TPlayerAction::EndGame}));
}

void TMainForm::FrameTick()
{
    if (!FStartedUp)
        return;
    ++FFrameCount;
    Top().Tick();
    ActionDone(); // the game's own steps may have changed the screen
    const bool changed = ShowDue(Top().Due(std::exchange(FRepaint, false)), true);
    PaceDicePictures();
    if (!changed && (Screen() == GameScreen || Screen() == ResultsScreen))
        ++FKeptFrames;
    if (!changed && TTestChannel::Enabled())
        ReportToTests(); // the screen shows this frame already
    ArmFrameTimer();
}

void TMainForm::DrawAfresh() { ShowDue(Top().Due(true)); }

bool TMainForm::ShowDue(const std::optional<QRegion>& Part, bool Paced)
{
    FLastPart = Part;
    if (!Part)
        return false;
    if (FOwnFrame)
        DrawFrame(BackBuffer, *Part);
    // Only that part of the window is painted again (with the controls over it). The frames
    // of a throw are painted no more often than the screen shows a new picture: what changed
    // in a tick between is painted with the next.
    FPendingWhole = FPendingWhole || Part->isEmpty();
    FPending += *Part;
    if (!Paced || FOwnFrame || double(Now() - FLastPaint) >= PaintInterval())
        PaintPending();
    return true;
}

void TMainForm::PaintPending()
{
    if (FPendingWhole)
        update();
    else if (!FPending.isEmpty())
        update(ScaledOut(FPending, 1 / FPixelRatio));
    else
        return;
    FPendingWhole = false;
    FPending = QRegion();
    FLastPaint = Now();
}

double TMainForm::PaintInterval() const
{
    // (Game time: tests on a faster clock paint every tick.)
    const double rate = RefreshRate();
    return rate > 1 ? 1000.0 / rate * GameClock::Scale() - FrameInterval / 2.0 : 0;
}

double TMainForm::RefreshRate() const
{
    if (FOptions.RefreshRate > 0)
        return FOptions.RefreshRate;
    const QScreen* s = screen();
    return s ? s->refreshRate() : 0;
}

void TMainForm::PaceDicePictures()
{
    // Dice in flight on the game screen: a picture at every refresh of the screen, each showing
    // the dice at its own moment (TShownDice); once they rest, the pictures stop.
    if (Screen() == GameScreen && Game.DiceSet().Filled() && Game.DiceSet().AnyMoving()) {
        FPacer.SetRefresh(RefreshRate(), GameClock::Scale());
        FPacer.Taken(Now());
    } else
        FPacer.Stop();
}

int TMainForm::DicePictureWait() const
{
    // Real ms, rounded up: never before the picture's moment.
    return static_cast<int>(std::ceil(FPacer.Wait(Now()) / GameClock::Scale()));
}

void TMainForm::DrawFrame(QImage& Frame, const QRegion& Part)
{
    if (Part.isEmpty() || (QRegion(Frame.rect()) - Part).isEmpty()) {
        Top().Draw(Frame);
        return;
    }
    const TFrameClip clip(Part);
    Top().Draw(Frame);
}

QRegion ScaledOut(const QRegion& Part, double Factor)
{
    if (Factor == 1)
        return Part;
    QRegion scaled;
    for (const QRect& r : Part)
        scaled += QRectF(QRectF(r).topLeft() * Factor, QSizeF(r.size()) * Factor).toAlignedRect();
    return scaled;
}

namespace {

// Input to any of the program's widgets wakes the window's frames.
class TWakeFilter : public QObject {
public:
    explicit TWakeFilter(TMainForm& Window) : W(Window) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Enter:
        case QEvent::Leave:
            if (Watched->isWidgetType() && static_cast<QWidget*>(Watched)->window() == &W)
                W.WakeForInput();
            break;
        default: break;
        }
        return false;
    }

private:
    TMainForm& W;
};

} // namespace

void TMainForm::InstallWakeFilter()
{
    FWakeFilter = std::make_unique<TWakeFilter>(*this);
    qApp->installEventFilter(FWakeFilter.get());
}

void TScreen::Invalidate()
{
    FDirty = true;
    W.RequestFrame();
}

void TMainForm::FallAsleep()
{
#if defined(__GLIBC__)
    // The memory freed while the frames ran (the pictures read, decoded and scaled at start-up,
    // a throw's layers) goes back to the system rather than waiting among the allocator's
    // pages: the first time, and after runs of frames such as a throw, not after the frame or
    // two a pointer moving over a menu wakes.
    constexpr int LongRun = 25;
    const int run = FFrameCount - std::exchange(FFramesAtLastSleep, FFrameCount);
    if (FGaveBackMemory && run < LongRun)
        return;
    FGaveBackMemory = true;
    malloc_trim(0);
#endif
}

void TMainForm::StopFrameTimer() { FFrameTimer->stop(); }

int TMainForm::ArmedInterval() const { return FFrameTimer->isActive() ? FFrameTimer->interval() : -1; }

int TMainForm::FrameWait() const { return FFrameTimer->isActive() ? FFrameTimer->remainingTime() : -1; }

void TMainForm::RequestFrame()
{
    if (!FStartedUp)
        return;
    const int wait = FrameWait();
    if (wait < 0 || wait > FrameInterval)
        FFrameTimer->start(FrameInterval);
}

void TMainForm::WakeForInput()
{
    if (!FStartedUp)
        return;
    const int wait = FrameWait();
    if (wait >= 0 && wait <= FrameInterval)
        return; // awake
    // Asleep, the game's clock stood at its last frame: a step the input schedules would
    // count from there.
    if (Screen() == GameScreen) {
        Top().Tick();
        ActionDone();
    }
    // What the input does shows in the frame taken at once, not a tick later.
    FFrameTimer->start(0);
}

void TMainForm::ArmFrameTimer()
{
    int wait = -1;
    if (Screen() == GameScreen && Game.Playing()) {
        uint32_t due = 0;
        if (Game.LastTick() == 0)
            wait = FrameInterval;
        else if (FPacer.Running())
            wait = DicePictureWait();
        else if (Game.NextDue(due)) // game time runs Scale times faster than the timer's
            wait = std::max(0, static_cast<int32_t>(due - Now())) / GameClock::Scale() + 1;
        // The hint shows once the solver is done: it is looked for until then.
        if (FHintOn && Game.HintEnabled() && !SharedSolverReady() && (wait < 0 || wait > SolverPollInterval))
            wait = SolverPollInterval;
    } else if (const TReplay& replay = ScreenAs<TReplayScreen>(ReplayScreen).Replay();
               Screen() == ReplayScreen && replay.Loaded()) {
        // A replay moves while it plays, its dice fly or a record's mark is to end.
        const TGame& shown = replay.Game();
        if ((!replay.Paused && !replay.AtEnd()) || shown.MarkStep().Pending ||
            (shown.DiceSet().Filled() && shown.DiceSet().AnyMoving()))
            wait = FrameInterval;
    }
    if (wait != FrameInterval && !FPacer.Running())
        PaintPending(); // no tick soon: the last frame's part shows now
    if (wait < 0) {
        FFrameTimer->stop();
        FallAsleep();
    } else
        FFrameTimer->start(wait);
}

TScene TMainForm::Scene(QImage& Frame)
{
    TScene scene{Game, Camera, Theme, FDrawShadows, Frame, Font, FResultsBitmap.isNull() ? nullptr : &FResultsBitmap,
                 Map, ShownDieNumbers()};
    scene.Dice = &FShownDice.Pose(Game.DiceSet());
    scene.BonusRefused = FBonusRefused;
    if (!FNotice.empty()) {
        FNoticeLines = StatusLines(Game, FBonusRefused);
        FNoticeLines.Message = FNotice;
        scene.Status = &FNoticeLines;
    }
    if (std::string turn; NetStatusLine(*this, &turn)) {
        FNoticeLines = {turn, {}};
        scene.Status = &FNoticeLines;
    }
    return scene;
}

// ---- The window's input: a key or a click becomes its action of the action table (a click once
// the screen has said what lies under the pointer), drags and the wheel move the view, and the
// menus' walk over their words and controls. No rule lives here.

namespace {

constexpr double WheelZoomStep = 0.1; // one notch: as much as a 10-pixel Ctrl drag

} // namespace

// The stops of the current menu screen in the order Tab and Down walk them: its controls in
// reading order (row by row, left to right), then its items as they stand on the screen.
std::vector<TMainForm::TMenuStop> TMainForm::MenuStops() const
{
    std::vector<TMenuStop> stops;
    std::vector<QWidget*> controls;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            controls.push_back(w);
    // Reading order: controls whose middles lie within half a control's height of the first
    // of a row share that row, and a row goes left to right.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const QWidget* a, const QWidget* b) { return a->geometry().center().y() < b->geometry().center().y(); });
    std::vector<std::pair<int, QWidget*>> rows;
    int row = -1, rowTop = 0;
    for (QWidget* w : controls) {
        const int y = w->geometry().center().y();
        if (row < 0 || y - rowTop > w->height() / 2)
            ++row, rowTop = y;
        rows.push_back({row, w});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->x() < b.second->x();
    });
    for (size_t i = 0; i < rows.size(); ++i)
        controls[i] = rows[i].second;
    for (QWidget* w : controls)
        stops.push_back({w, NoMenuItem});
    static constexpr TMenuItem ScreenOrder[] = {
        ContinueGameItem, ClassicGameItem, ProfessionalGameItem, HostGameItem,  JoinGameItem,  ScoresItem,
        OptionsItem,      HelpItem,        AboutItem,            ExitItem,      EmailItem,     WebsiteItem,
        LanguageItem,     HostRulesItem,   HostSeatsItem,        HostComputersItem, HostGiveItem, HostEndItem,
        HostStartItem,    JoinConnectItem, JoinAgainItem,        StartGameItem,     BackItem};
    for (TMenuItem item : ScreenOrder)
        if (Menu.Items[item].Hot)
            stops.push_back({nullptr, item});
    return stops;
}

int TMainForm::CurrentMenuStop(const std::vector<TMenuStop>& Stops) const
{
    QWidget* focused = focusWidget();
    for (size_t i = 0; i < Stops.size(); ++i) {
        const TMenuStop& s = Stops[i];
        if (s.Control ? s.Control == focused : (focused == this || !focused) && s.Item == Menu.Highlight)
            return static_cast<int>(i);
    }
    return -1;
}

void TMainForm::FocusMenuStop(const TMenuStop& Stop)
{
    if (Stop.Control) {
        Stop.Control->setFocus(Qt::TabFocusReason);
        Menu.Highlight = NoMenuItem;
    } else {
        setFocus(Qt::TabFocusReason);
        Menu.Highlight = Stop.Item;
    }
    Menu.HighlightByMouse = false;
}

void TMainForm::MoveMenuFocus(int Step)
{
    const std::vector<TMenuStop> stops = MenuStops();
    if (stops.empty())
        return;
    const int n = static_cast<int>(stops.size());
    const int at = CurrentMenuStop(stops);
    const int next = at < 0 ? (Step > 0 ? 0 : n - 1) : ((at + Step) % n + n) % n;
    FocusMenuStop(stops[next]);
}

void TMainForm::ShowKeysLook()
{
    // The toggles and the name boxes show on the menus only: on the other screens their new
    // look waits for the next menu, so the first key of a game (Space, the throw) does not
    // style controls nobody sees (a style sheet on five boxes is a couple of milliseconds).
    if (!InMenus() || FKeysLookShown == FKeysInUse)
        return;
    FKeysLookShown = FKeysInUse;
    ++FKeysLookChanges;
    for (TImageButton* b : findChildren<TImageButton*>())
        ApplyFocusLook(b);
    for (int n = 1; n <= 5; ++n)
        PlayerNameBox[n]->setStyleSheet(NameBoxStyle(FKeysInUse));
}

void TMainForm::MenuScreenChanged()
{
    ShowKeysLook();
    if (!FKeyChoseScreen)
        return;
    FKeyChoseScreen = false;
    const std::vector<TMenuStop> stops = MenuStops();
    if (!stops.empty())
        FocusMenuStop(stops.front());
}

bool TMainForm::focusNextPrevChild(bool Next)
{
    // Tab is a key of the table: it walks the menu's stops; in a game it does nothing.
    if (InMenus())
        Act({Next ? TPlayerAction::MenuDown : TPlayerAction::MenuUp});
    return true;
}

bool TMainForm::MenuStopFocused() const
{
    const std::vector<TMenuStop> stops = MenuStops();
    return CurrentMenuStop(stops) >= 0;
}

bool TMainForm::MenuItemHighlighted() const
{
    const QWidget* focused = focusWidget();
    return (focused == this || !focused) && Menu.Highlight != NoMenuItem;
}

bool TMainForm::NameBoxHasFocus() const { return qobject_cast<const QLineEdit*>(focusWidget()) != nullptr; }

void TMainForm::ChooseMenuStop()
{
    QWidget* focused = focusWidget();
    if (MenuItemHighlighted()) {
        FKeyChoseScreen = true;
        const TMenuItem item = static_cast<TMenuItem>(Menu.Highlight);
        if (!ChooseMenuItem(item))
            FKeyChoseScreen = false;
    } else if (auto* toggle = qobject_cast<TImageButton*>(focused)) {
        toggle->Click();
    } else if (qobject_cast<QLineEdit*>(focused)) {
        MoveMenuFocus(1); // a name is done: on to the next stop
    }
}

const TDieNumbers& TMainForm::CurrentDieNumbers()
{
    const std::array<double, 3> view{Camera.Azimuth, Camera.Elevation, Camera.Scale};
    if (!FDieNumbersKept || view != FDieNumbersView || !Game.DiceAtRest() || Game.AwaitingThrow()) {
        FDieNumbers = DiceLeftToRight(Game.DiceSet(), Camera);
        FDieNumbersView = view;
        FDieNumbersKept = Game.DiceAtRest() && !Game.AwaitingThrow();
    }
    return FDieNumbers;
}

const TDieNumbers* TMainForm::ShownDieNumbers()
{
    const TDieNumbers& numbers = CurrentDieNumbers();
    return FKeysInUse && Game.HoldsAllowed() ? &numbers : nullptr;
}

bool TMainForm::HandleKey(const QKeyEvent& Key)
{
    if (!FStartedUp)
        return false;
    const std::optional<TActionCall> call = ActionForKey(*this, Screen(), Key.key(), Key.modifiers());
    if (!call)
        return false;
    SetKeysInUse(true);
    // A held key acts once, unless its action is one that walks or turns.
    if (Key.isAutoRepeat() && !ActionEntry(call->Action).Repeats)
        return true;
    // Escape and Back on a menu leave for a screen whose first stop the keys then hold.
    if (call->Action == TPlayerAction::Back || call->Action == TPlayerAction::LeaveResults)
        FKeyChoseScreen = true;
    Act(*call);
    return true;
}

QString TMainForm::NameBoxStyle(bool KeysInUse)
{
    // The frame is always there, so the text never moves; it takes the highlight colour on
    // the box with the focus while the keys are in use.
    QString style = QStringLiteral("QLineEdit { border: 2px solid transparent; }");
    if (KeysInUse)
        style += QStringLiteral("QLineEdit:focus { border: 2px solid %1; }").arg(MenuHighlightColor().name());
    return style;
}

void TMainForm::ApplyFocusLook(TImageButton* Toggle) const
{
    Toggle->SetFocusedBitmap(FKeysLookShown ? FocusRingPicture(Toggle->NoneBitmap(), Toggle->TransparentColor()) : QImage());
}

void TMainForm::SetKeysInUse(bool InUse)
{
    if (InUse == FKeysInUse)
        return;
    FKeysInUse = InUse;
    ShowKeysLook();
    // The keys' highlight goes with them; the pointer's stays with the pointer.
    if (!InUse && !Menu.HighlightByMouse)
        Menu.Highlight = NoMenuItem;
}

void TMainForm::keyPressEvent(QKeyEvent* Event)
{
    if (HandleKey(*Event))
        Event->accept();
    else
        QWidget::keyPressEvent(Event);
}

void TMainForm::childEvent(QChildEvent* Event)
{
    // Every control of the window passes its keys (and mouse presses) by the window first.
    if (Event->added() && Event->child()->isWidgetType())
        Event->child()->installEventFilter(this);
    QWidget::childEvent(Event);
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonPress)
        SetKeysInUse(false);
    // Roll Again keeps the presses it cannot act on (WA_NoMousePropagation): they must not
    // throw the dice behind it. Such a press is still Roll Again's action: while End Game asks,
    // it answers "play on".
    if (Event->type() == QEvent::MouseButtonPress && Watched == RollAgain && !RollAgain->isEnabled())
        Act({TPlayerAction::RollAgain});
    // The menu's controls keep most keys to themselves: the walk keys are taken before them.
    if (Event->type() == QEvent::KeyPress && Watched->isWidgetType() &&
        static_cast<QWidget*>(Watched)->parentWidget() == this)
        return HandleKey(*static_cast<QKeyEvent*>(Event));
    return QWidget::eventFilter(Watched, Event);
}

// ---- Mouse -------------------------------------------------------------------------------

void TMainForm::mousePressEvent(QMouseEvent* Event)
{
    const QPoint pos = LogicalPoint(Event->position());
    if (Event->button() == Qt::LeftButton)
        FLeftPressed = true;
    FormMouseDown(Event->button(), pos.x(), pos.y());
}

void TMainForm::mouseReleaseEvent(QMouseEvent* Event)
{
    const QPoint pos = LogicalPoint(Event->position());
    // A left release over the window that began over it is a click; the click comes first.
    if (Event->button() == Qt::LeftButton && FLeftPressed && rect().contains(Event->position().toPoint())) {
        FLeftPressed = false;
        if (!Mouse.MouseDragged) {
            Mouse.LastMouseX = pos.x();
            Mouse.LastMouseY = pos.y();
        }
        FormClick();
    }
    if (Event->button() == Qt::LeftButton)
        FLeftPressed = false;
    FormMouseUp();
}

void TMainForm::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint pos = LogicalPoint(Event->position());
    FormMouseMove(Event->modifiers(), pos.x(), pos.y());
}

void TMainForm::FormMouseDown(Qt::MouseButton Button, int X, int Y)
{
    DragMouseDown(Mouse, Screen() != GameScreen, Button == Qt::LeftButton, X, Y);
}

void TMainForm::FormMouseUp() { DragMouseUp(Mouse); }

void TMainForm::FormMouseMove(Qt::KeyboardModifiers Shift, int X, int Y)
{
    // The item under the pointer takes the hover look (and the keys go on from it).
    const int under = Menu.ItemAt(X, Y);
    const bool scoresHot = Screen() == ScoresScreen && ScreenAs<TScoresMenuScreen>(ScoresScreen).Scores().Hot(X, Y);
    if (under != NoMenuItem) {
        Menu.Highlight = under;
        Menu.HighlightByMouse = true;
    } else if (Menu.HighlightByMouse) {
        Menu.Highlight = NoMenuItem;
        Menu.HighlightByMouse = false;
    }
    Game.PointAtRow(SheetLayout::RowAt(X, Y, Camera.ScoreX, Camera.ScoreY, Theme.ScoreSheetBitmap.width(),
                                       Theme.ScoreSheetBitmap.height()));
    // A row that cannot take the dice says so under the pointer.
    setCursor(under != NoMenuItem || scoresHot ? Qt::PointingHandCursor
              : HoverOnTakenRow(Game)          ? Qt::ForbiddenCursor
                                               : Qt::ArrowCursor);
    DragMouseMove(Mouse, Camera, Shift.testFlag(Qt::ControlModifier), X, Y, Theme.ScoreSheetBitmap.width(),
                  Theme.ScoreSheetBitmap.height());
}

void TMainForm::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // The second press of a double click is a press like any other; then the view may reset.
    mousePressEvent(Event);
    if (Event->button() == Qt::LeftButton) {
        const QPoint pos = LogicalPoint(Event->position());
        FormDoubleClick(pos.x(), pos.y());
    }
}

void TMainForm::wheelEvent(QWheelEvent* Event)
{
    FWheelRest += Event->angleDelta().y();
    const int steps = FWheelRest / QWheelEvent::DefaultDeltasPerStep;
    FWheelRest -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        FormWheel(steps);
    Event->accept();
}

void TMainForm::FormWheel(int Steps)
{
    // On the Scores screen the wheel scrolls the list of players, a notch a page.
    if (Screen() == ScoresScreen) {
        for (int i = 0; i < std::abs(Steps); ++i)
            Act({Steps > 0 ? TPlayerAction::ScoresScrollUp : TPlayerAction::ScoresScrollDown});
        return;
    }
    if (Screen() != GameScreen)
        return;
    for (int i = 0; i < std::abs(Steps); ++i)
        MoveView(Camera, 0, 0, Steps > 0 ? WheelZoomStep : -WheelZoomStep, false);
}

void TMainForm::FormDoubleClick(int X, int Y)
{
    if (Screen() != GameScreen || !OnBoxBorder(Camera, X, Y))
        return;
    // A held die stands on the wall: clicking it twice is holding and releasing, not the border.
    for (int i = 1; i <= 5; ++i)
        if (Game.DiceSet().Filled() && ContainsPoint(Game.DiceSet()[i], Camera, X, Y))
            return;
    ResetViewToStart();
}

void TMainForm::ResetViewToStart()
{
    ResetView(Camera, ScreenFitScale != 0 ? ScreenFitScale : TViewSettings{}.Scale);
}

bool TMainForm::DieContainsMouse(int i) const
{
    return ContainsPoint(Game.DiceSet()[i], Camera, Mouse.LastMouseX, Mouse.LastMouseY);
}

void TMainForm::FormClick()
{
    if (Mouse.MouseDragged)
        return;
    // The screen says what lies under the pointer; each of its actions goes through the table.
    for (const TActionCall& call : Top().ClickAt(Mouse.LastMouseX, Mouse.LastMouseY))
        Act(call);
}

// ---- The window's controls and the scaling layer: the toggles, name boxes and buttons placed on
// the logical screen and following the window's scale, the frame-sized pictures, and what the
// options' and the set-up's toggles do.

namespace {

// Left, top of the toggles and name boxes of the set-up and options screens.
constexpr int PlayerLeft = 208, AutoLeft = 512, ExpertLeft = 642, NameLeft = 344;
constexpr int PlayerTop(int n) { return 184 + 40 * (n - 1); }
constexpr int ToggleSize = 25;
// The property a control's logical rectangle is kept in.
const char* const LogicalGeometryProperty = "zindaroLogicalGeometry";

} // namespace

TImageButton* TMainForm::MakeToggle(int Left, int Top, int Group, bool AllowAllUp)
{
    auto* b = new TImageButton(this);
    PlaceControl(b, QRect(Left, Top, ToggleSize, ToggleSize));
    b->setCursor(Qt::PointingHandCursor);
    b->SetTransparentColor(QColor(255, 0, 255)); // also switches to the fixed mode
    b->SetGroupIndex(Group);
    b->SetAllowAllUp(AllowAllUp);
    b->hide();
    return b;
}

void TMainForm::CreateControls()
{
    for (int n = 1; n <= 5; ++n) {
        PlayerBtn[n] = MakeToggle(PlayerLeft, PlayerTop(n), n, n != 1);
        PlayerAuto[n] = MakeToggle(AutoLeft, PlayerTop(n), 5 + n, true);
        PlayerExpert[n] = MakeToggle(ExpertLeft, PlayerTop(n), 14 + n, true);
        auto* box = new QLineEdit(QStringLiteral("Player %1").arg(n), this);
        PlaceControl(box, QRect(NameLeft, 181 + 40 * (n - 1), 145, 30));
        box->setFrame(false);
        box->setStyleSheet(NameBoxStyle(false));
        box->setMaxLength(MaxNameLength);
        box->hide();
        connect(box, &QLineEdit::textChanged, this, [this, n](const QString& Name) { Setup.SetName(n, Name.toStdString()); });
        // Left, a long name shows its start again rather than where the typing ended.
        connect(box, &QLineEdit::editingFinished, box, [box] { box->setCursorPosition(0); });
        PlayerNameBox[n] = box;
    }
    PlayerBtn[1]->SetDown(true);
    Theme1Btn = MakeToggle(376, 232, 11, false);
    Theme2Btn = MakeToggle(376, 272, 11, false);
    Theme1Btn->SetDown(true);
    SoundBtn = MakeToggle(304, 312, 12, true);
    MusicBtn = MakeToggle(304, 352, 13, true);
    ShadowBtn = MakeToggle(304, 392, 14, true);

    // Every toggle is an action: the set-up's rules and the options go through the table.
    for (int n = 1; n <= 5; ++n) {
        connect(PlayerBtn[n], &TImageButton::clicked, this, [this, n] { Act({TPlayerAction::Seat, n}); });
        connect(PlayerAuto[n], &TImageButton::clicked, this, [this, n] { Act({TPlayerAction::SeatComputer, n}); });
        connect(PlayerExpert[n], &TImageButton::clicked, this, [this, n] { Act({TPlayerAction::SeatExpert, n}); });
    }
    connect(Theme1Btn, &TImageButton::clicked, this, [this] { Act({TPlayerAction::ThemeChoice, 1}); });
    connect(Theme2Btn, &TImageButton::clicked, this, [this] { Act({TPlayerAction::ThemeChoice, 2}); });
    connect(SoundBtn, &TImageButton::clicked, this, [this] { Act({TPlayerAction::Sounds}); });
    connect(MusicBtn, &TImageButton::clicked, this, [this] { Act({TPlayerAction::Music}); });
    connect(ShadowBtn, &TImageButton::clicked, this, [this] { Act({TPlayerAction::Shadows}); });

    RollAgain = new TXiButton(this);
    PlaceControl(RollAgain, QRect(16, 112, 100, 33));
    // Keys never go to the push buttons: they have keys of their own (R, E), and Space
    // and Enter belong to the game.
    RollAgain->setFocusPolicy(Qt::NoFocus);
    RollAgain->setAttribute(Qt::WA_NoMousePropagation); // a press on it while disabled stops there
    RollAgain->hide();
    EndGame = new TXiButton(this);
    PlaceControl(EndGame, QRect(16, 376, 105, 33));
    EndGame->setFocusPolicy(Qt::NoFocus);
    EndGame->hide();
    HintBtn = new TXiButton(this);
    PlaceControl(HintBtn, QRect(120, 112, 52, 33));
    HintBtn->setFocusPolicy(Qt::NoFocus);
    HintBtn->setCheckable(true); // pressed in while the hint is on
    HintBtn->hide();
    UndoBtn = new TXiButton(this);
    // The three buttons keep left of the box (it begins at x 230).
    PlaceControl(UndoBtn, QRect(176, 112, 52, 33));
    UndoBtn->setFocusPolicy(Qt::NoFocus);
    UndoBtn->hide();
    connect(UndoBtn, &QPushButton::clicked, this, [this] { Act({TPlayerAction::Undo}); });
    connect(HintBtn, &QPushButton::clicked, this, [this] { Act({TPlayerAction::Hint}); });
    connect(RollAgain, &QPushButton::clicked, this, [this] { Act({TPlayerAction::RollAgain}); });
    connect(EndGame, &QPushButton::clicked, this, [this] { Act({TPlayerAction::EndGame}); });
    NameControls();
}

void TMainForm::NameControls()
{
    RollAgain->setText(tr("Roll Again"));
    EndGame->setText(tr("End Game"));
    //: The button that shows or hides the hint; short, it is 52 pixels wide
    HintBtn->setText(tr("Hint"));
    //: The button that takes back the last move; short, it is 52 pixels wide
    UndoBtn->setText(tr("Undo"));
}

QRect TMainForm::LogicalGeometry(const QWidget* Control)
{
    const QVariant r = Control->property(LogicalGeometryProperty);
    return r.isValid() ? r.toRect() : Control->geometry();
}

QPoint TMainForm::LogicalPoint(QPointF WindowPoint) const
{
    return {Map.LogicalPixelX(WindowPoint.x() * FPixelRatio), Map.LogicalPixelY(WindowPoint.y() * FPixelRatio)};
}

void TMainForm::PlaceControl(QWidget* Control, QRect Logical)
{
    Control->setProperty(LogicalGeometryProperty, Logical);
    ScaleControl(Control);
}

void TMainForm::ScaleControl(QWidget* Control)
{
    const QRect logical = LogicalGeometry(Control);
    const TDeviceRect d = Map.ToDevice(logical.x(), logical.y(), logical.width(), logical.height());
    const auto widget = [this](int DevicePixels) { return int(std::lround(DevicePixels / FPixelRatio)); };
    const int left = widget(d.Left), top = widget(d.Top);
    Control->setGeometry(left, top, std::max(1, widget(d.Left + d.Width) - left),
                         std::max(1, widget(d.Top + d.Height) - top));
    const double scale = Map.Scale / FPixelRatio; // widget pixels per logical pixel
    if (auto* button = qobject_cast<TXiButton*>(Control))
        button->SetDrawScale(scale);
    if (auto* box = qobject_cast<QLineEdit*>(Control)) {
        QFont f = box->font();
        f.setPixelSize(std::max(1, int(std::lround(ButtonFontPixels * scale))));
        box->setFont(f);
    }
    auto* toggle = qobject_cast<TImageButton*>(Control);
    if (toggle && FStartedUp) {
        // The pictures at the toggle's size in device pixels; the shape follows them.
        const QSize pixels = (QSizeF(toggle->size()) * FPixelRatio).toSize();
        const QImage up = ScaledPicture(FAssets.Uncheck, FAssets.Uncheck2x, pixels.width(), pixels.height());
        toggle->SetPixelRatio(FPixelRatio);
        toggle->SetUpBitmap(up);
        toggle->SetDownBitmap(ScaledPicture(FAssets.Check, FAssets.Check2x, pixels.width(), pixels.height()));
        toggle->SetNoneBitmap(up);
        ApplyFocusLook(toggle);
    }
}

void TMainForm::LayOut()
{
    const double ratio = FOptions.PixelRatio > 0 ? FOptions.PixelRatio : devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    const QSize device = (QSizeF(size()) * ratio).toSize();
    const TScreenMap map = TScreenMap::Fit(device.width(), device.height());
    if (map == Map && ratio == FPixelRatio && (!FStartedUp || !FOwnFrame || BackBuffer.size() == device))
        return;
    Map = map;
    FPixelRatio = ratio;
    if (FStartedUp)
        LoadDoubleSizesWhenLarge();
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->property(LogicalGeometryProperty).isValid())
            ScaleControl(control);
    if (!FStartedUp)
        return;
    RebuildFramePictures();
    // Draw the screen at its new size now, not at the next tick.
    ShowDue(Top().Due(true));
}

void TMainForm::RebuildFramePictures()
{
    if (FOwnFrame)
        NewOwnFrame();
    Theme.BackgroundBitmap = TileFrame(Theme.BackgroundTile, Theme.BackgroundTile2x, Map);
    FMenuBitmap = TileFrame(FAssets.MenuTile, FAssets.MenuTile2x, Map);
    LetGoOfDoubleTilesSoon();
    if (!FResultsBitmap.isNull())
        ShowResultsPicture();
}

void TMainForm::LetGoOfDoubleTilesSoon()
{
    // A window dragged through many sizes keeps them until it stops.
    constexpr int HeldFor = 1000; // ms after the last size
    if (!FDoubleTileTimer) {
        FDoubleTileTimer = new QTimer(this);
        FDoubleTileTimer->setSingleShot(true);
        connect(FDoubleTileTimer, &QTimer::timeout, this, [this] {
            Theme.BackgroundTile2x = QImage();
            FAssets.MenuTile2x = QImage();
        });
    }
    FDoubleTileTimer->start(HeldFor);
}

// ---- Options ------------------------------------------------------------------------------

void TMainForm::SetTheme(bool Classic)
{
    if (!LoadThemeNow(Classic))
        std::fprintf(stderr, "zindaro: %s\n", FStartUpError.toLocal8Bit().constData());
}

void TMainForm::SetShadows(bool On) { FDrawShadows = On; }

void TMainForm::SetSound(bool On) { FAudio->SetSound(On); }

void TMainForm::SetMusic(bool On) { FAudio->SetMusic(On); }

// ---- Set-up ----------------------------------------------------------------------------------

void TMainForm::SetupToggled(TPlayerAction Toggle, int Seat)
{
    if (Seat < 1 || Seat > 5)
        return;
    switch (Toggle) {
    case TPlayerAction::Seat: Setup.SetSeated(Seat, PlayerBtn[Seat]->Down()); break;
    case TPlayerAction::SeatComputer: Setup.SetComputer(Seat, PlayerAuto[Seat]->Down()); break;
    case TPlayerAction::SeatExpert: Setup.SetExpert(Seat, PlayerExpert[Seat]->Down()); break;
    default: break;
    }
    ShowSetup();
}

void TMainForm::ShowSetup()
{
    for (int n = 1; n <= 5; ++n) {
        PlayerBtn[n]->SetDown(Setup.Seated(n));
        PlayerAuto[n]->SetDown(Setup.Computer(n));
        PlayerExpert[n]->SetDown(Setup.Expert(n));
        const QString name = QString::fromStdString(Setup.Name(n));
        if (PlayerNameBox[n]->text() != name) {
            PlayerNameBox[n]->setText(name);
            // A name longer than its box shows its start, as it is read.
            PlayerNameBox[n]->setCursorPosition(0);
        }
    }
}

// ---- The window's settings: what start-up applies from the store, what closing writes back (only
// the values this session changed), and the note left when that write fails.

namespace {

// A seat's default name, in the language spoken and as the settings keep it.
QString SeatName(int Seat) { return QCoreApplication::translate("Setup", "Player %1").arg(Seat); }
QString EnglishSeatName(int Seat) { return QStringLiteral("Player %1").arg(Seat); }

} // namespace

std::unique_ptr<QSettings> TMainForm::OpenSettingsStore() const
{
    if (FOptions.SettingsFile.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Qorv", "Zindaro");
    return std::make_unique<QSettings>(FOptions.SettingsFile, QSettings::IniFormat);
}

QStringList TMainForm::NoteFolders() const
{
    return FOptions.NoteFolders ? *FOptions.NoteFolders : SettingsNoteFolders();
}

void TMainForm::ApplySettings(const TSettings& s)
{
    Camera.View() = s.View();
    LimitView(Camera); // a stored view that would lose the box floor at this zoom tilts down
    FDrawShadows = s.DrawShadows;
    FGamePort = static_cast<quint16>(s.GamePort);
    for (int n = 1; n <= 5; ++n) {
        // The stored default name is the seat's name in the language spoken.
        Setup.SetName(n, (s.PlayerNames[n] == EnglishSeatName(n) ? SeatName(n) : s.PlayerNames[n]).toStdString());
        Setup.SetSeated(n, n <= s.PlayerCount);
        Setup.SetComputer(n, s.Computer[n]);
        Setup.SetExpert(n, s.PlayerLevels[n] == ExpertLevel);
    }
    ShowSetup();
}

TSettings TMainForm::CurrentSettings() const
{
    TSettings s;
    s.Theme1 = Theme.Theme1;
    s.Sound = FAudio->Sound();
    s.Music = FAudio->Music();
    s.View() = Camera.View();
    s.DrawShadows = FDrawShadows;
    for (int n = 1; n <= 5; ++n) {
        // A seat's name in another language is kept as the one name the file knows.
        s.PlayerNames[n] = PlayerNameBox[n]->text() == SeatName(n) ? EnglishSeatName(n) : PlayerNameBox[n]->text();
        s.PlayerLevels[n] = Setup.Expert(n) ? ExpertLevel : ComputerLevel;
        s.Computer[n] = Setup.Computer(n);
    }
    s.PlayerCount = Setup.PlayerCount();
    s.Language = FLanguageSetting;
    s.GamePort = FGamePort;
    FPlacement.StoreInto(s);
    return s;
}

bool TMainForm::SaveSettingsNow()
{
    const QString file = OpenSettingsStore()->fileName();
    QString error;
    if (!StoreSettings(file, FLoadedSettings, CurrentSettings(), FScreenWidth, FScreenHeight, &error)) {
        std::fprintf(stderr, "zindaro: %s; the settings file is left as it was, and the settings of this session are not kept.\n",
                     error.toLocal8Bit().constData());
        std::fflush(stderr);
        LeaveSettingsNote(NoteFolders(), file, error);
        return false;
    }
    ClearSettingsNote(NoteFolders(), file);
    return true;
}

void TMainForm::UseLanguage(const QString& Setting)
{
    FLanguageSetting = IsLanguage(Setting) ? Setting : QString();
    // The seats still named by default take the default of the new language.
    std::array<bool, 6> defaultName{};
    for (int n = 1; n <= 5 && RollAgain; ++n)
        defaultName[n] = PlayerNameBox[n]->text() == SeatName(n);
    const QString language = ChosenLanguage(FLanguageSetting, ProcessEnvironment);
    const bool used = FOptions.TranslationFile.isEmpty() ? FTranslations.Use(language, TranslationsFolder(DataPath))
                                                         : FTranslations.UseFile(FOptions.TranslationFile);
    if (!used)
        std::fprintf(stderr, "zindaro: the translation into \"%s\" cannot be read; the game speaks English.\n",
                     qPrintable(language));
    if (!RollAgain)
        return; // the controls are named when they are made
    NameControls();
    for (int n = 1; n <= 5; ++n)
        if (defaultName[n])
            Setup.SetName(n, SeatName(n).toStdString());
    ShowSetup();
    for (const auto& screen : FScreens)
        screen->Invalidate();
    RequestFrame();
}

void TMainForm::StepLanguage()
{
    // Automatic, then the languages in their order, then Automatic again.
    const auto languages = Languages();
    QString next = QString::fromLatin1(languages.front().Code);
    for (size_t i = 0; i < languages.size(); ++i)
        if (FLanguageSetting == QLatin1String(languages[i].Code))
            next = i + 1 < languages.size() ? QString::fromLatin1(languages[i + 1].Code) : QString();
    UseLanguage(next);
}

// ---- The window's part in looking back at games: the screens that show a replay, a review or the
// last games, and the way back to where they were opened from.

TGameRecord TMainForm::EndedGame() const
{
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    return MakeGameRecord(Game, Game.SheetFull(), FHistory ? FHistory->Started() : now, FHistory ? FHistory->EndsNow() : now);
}

void TMainForm::WatchGame(const TGameRecord& Record)
{
    std::string error;
    if (!ScreenAs<TReplayScreen>(ReplayScreen).Replay().Load(Record, &error)) {
        ScreenAs<TGamesScreen>(GamesScreen)
            .SetNote(QCoreApplication::translate("Review", "That game cannot be watched: %1.").arg(QString::fromStdString(error)));
        Top().Invalidate();
        return;
    }
    if (Screen() != AnalysisScreen && Screen() != ReplayScreen)
        FReviewFrom = Screen();
    ShowScreen(ReplayScreen);
}

void TMainForm::AnalyseGame(const TGameRecord& Record)
{
    ScreenAs<TAnalysisScreen>(AnalysisScreen).Analyse(Record);
    if (Screen() != AnalysisScreen && Screen() != ReplayScreen)
        FReviewFrom = Screen();
    ShowScreen(AnalysisScreen);
}

void TMainForm::OpenGames()
{
    ScreenAs<TGamesScreen>(GamesScreen).Load(FHistory.get());
    if (Screen() != GamesScreen)
        FGamesFrom = Screen();
    ShowScreen(GamesScreen);
}

void TMainForm::ReviewBack()
{
    if (Screen() == GamesScreen) {
        if (FGamesFrom == ScoresScreen)
            OpenScores();
        else
            ShowScreen(MainMenu);
        return;
    }
    switch (FReviewFrom) {
    case GamesScreen: ShowScreen(GamesScreen); break;
    case ResultsScreen: ShowScreen(Game.ResultsShown() ? ResultsScreen : MainMenu); break;
    case ScoresScreen: OpenScores(); break;
    default: ShowScreen(MainMenu); break;
    }
}
