#include "shell/MainForm.h"

#include "assets/Assets.h"
#include "audio/Audio.h"
#include "audio/AudioThread.h"
#include "base/DataFiles.h"
#include "base/DataFolder.h"
#include "history/GameHistory.h"
#include "screens/GameScreens.h"
#include "screens/MenuScreens.h"
#include "netplay/NetPlay.h"
#include "screens/NetScreens.h"
#include "netplay/NetSession.h"
#include "screens/ReviewScreens.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsNote.h"
#include "base/GameClock.h"
#include "assets/ThemeLoader.h"
#include "controls/ImageButton.h"
#include "controls/XiButton.h"
#include "game/Moves.h"
#include "game/Preview.h"
#include "render/DieDraw.h"
#include "render/Frame.h"
#include "render/ScreenLayer.h"
#include "render/Sheet.h"
#include "render/SheetLayout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QBackingStore>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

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
    ScreenWidth = screen.ScreenWidth;
    ScreenHeight = screen.ScreenHeight;
    ScreenFitScale = screen.ScreenFitScale;
    Borderless = screen.Borderless;
    Camera.ScreenWidth = ScreenWidth;
    Camera.ScreenHeight = ScreenHeight;

    setWindowTitle("Zindaro");
    setWindowFlags(Qt::Window);
    setMinimumSize(MinWindowWidth, MinWindowHeight);
    {
        auto store = OpenSettingsStore();
        const TSettings stored = LoadSettings(*store, 0, ScreenWidth, ScreenHeight);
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
    FirstActivation = true;
    // One frame timer for every screen: a screen draws only when its picture changed.
    FrameTimer = new QTimer(this);
    FrameTimer->setSingleShot(true); // armed again after every frame for what comes next
    FrameTimer->setTimerType(Qt::PreciseTimer);
    connect(FrameTimer, &QTimer::timeout, this, &TMainForm::FrameTick);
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
    SheetView.Hear(Event);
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
    if (!FirstActivation)
        return;
    FirstActivation = false;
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
    if (!LoadTheme(Theme, Classic, DataPath, ScreenWidth, ScreenHeight, &error, Decoded, FDoubleSizes)) {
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
    FirstActivation = false;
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
    const TSettings settings = LoadSettings(*store, ScreenFitScale, ScreenWidth, ScreenHeight);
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

    MenuBitmap = TileFrame(FAssets.MenuTile, FAssets.MenuTile2x, Map);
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
    PlaceControl(EndGame, QRect(16, ScreenHeight - 110, 105, 33));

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
    FrameTimer->stop();
    // A game still running is put away, to be continued on the next start; one across
    // machines is left (it ends early for this window).
    LeaveNetGame(*this);
    if (FHistory)
        FHistory->PutAway(SheetView.HoverRow());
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
    ResultsBitmap = QImage();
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
    if (int hover = 0; FHistory->Continue(&hover)) {
        SheetView.SetHoverRow(hover);
        ShowScreen(GameScreen);
    }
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
    ResultsBitmap = ComposeResults(Game, Theme, Font, ScreenWidth, Map.Scale);
    if (FHistory)
        MarkNewBests(ResultsBitmap, Map.Scale, Game, FHistory->NewBests(), Theme, Font);
}
