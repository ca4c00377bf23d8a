#include "app/MainForm.h"

#include "app/Audio.h"
#include "app/AudioThread.h"
#include "app/DataFiles.h"
#include "app/DataFolder.h"
#include "app/GameHistory.h"
#include "app/GameScreens.h"
#include "app/MenuScreens.h"
#include "app/SettingsFile.h"
#include "app/SettingsNote.h"
#include "app/ThemeLoader.h"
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
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <limits>
#include <utility>

namespace {

// Left, top of the toggles and name boxes of the set-up and options screens.
constexpr int PlayerLeft = 208, AutoLeft = 512, ExpertLeft = 642, NameLeft = 344;
constexpr int PlayerTop(int n) { return 184 + 40 * (n - 1); }
constexpr int ToggleSize = 25;
constexpr int ButtonFontPixels = 19; // the game buttons and the name boxes
// The property a control's logical rectangle is kept in.
const char* const LogicalGeometryProperty = "zindaroLogicalGeometry";

std::unique_ptr<QSettings> OpenStore(const QString& File)
{
    if (File.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Qorv", "Zindaro");
    return std::make_unique<QSettings>(File, QSettings::IniFormat);
}

} // namespace

TMainForm::TMainForm(TMainFormOptions Options)
    : Rng(Options.Seed ? TRandom::FromSeed(Options.Seed) : TRandom::FromClock()),
      MusicRng(Options.Seed ? TRandom::FromSeed(~Options.Seed) : TRandom::FromClock()), Game(Rng),
      FOptions(std::move(Options))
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
    // The window opens at the size it was left at (800 x 600 the first time), within the desktop.
    {
        auto store = OpenStore(FOptions.SettingsFile);
        FStoredWindow = LoadSettings(*store, 0, ScreenWidth, ScreenHeight);
    }
    const TWindowSize size = ChooseWindowSize(area.width(), area.height(), FStoredWindow.WindowWidth,
                                              FStoredWindow.WindowHeight);
    resize(size.Width, size.Height);
    FNormalSize = QSize(size.Width, size.Height);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus); // the keys of the menus and the game come to the window
    installEventFilter(this);        // a mouse press ends the keys' turn (see SetKeysInUse)
    move(area.x() + (area.width() - size.Width) / 2, area.y() + (area.height() - size.Height) / 2);
    FirstActivation = true;
    // One frame timer for every screen: a screen draws only when its picture changed.
    FrameTimer = new QTimer(this);
    FrameTimer->setInterval(10);
    FrameTimer->setTimerType(Qt::PreciseTimer);
    connect(FrameTimer, &QTimer::timeout, this, &TMainForm::FrameTick);

    FScreens[MainMenu] = std::make_unique<TMainMenuScreen>(*this);
    FScreens[ClassicSetup] = std::make_unique<TSetupScreen>(*this, false);
    FScreens[ProfessionalSetup] = std::make_unique<TSetupScreen>(*this, true);
    FScreens[OptionsScreen] = std::make_unique<TOptionsScreen>(*this);
    FScreens[AboutScreen] = std::make_unique<TAboutScreen>(*this);
    FScreens[ScoresScreen] = std::make_unique<TScoresMenuScreen>(*this);
    FScreens[GameScreen] = std::make_unique<TGameScreen>(*this);
    FScreens[ResultsScreen] = std::make_unique<TResultsScreen>(*this);
    FScreens[PausePanel] = std::make_unique<TPausePanel>(*this);
    FScreens[KeysPanel] = std::make_unique<TKeysPanel>(*this);
    FStack = {FScreens[MainMenu].get()};

    CreateControls();
    LayOut();

    // The audio is made on its own thread; the track choice's generator is its alone from here on.
    FAudio = std::make_unique<TAudioThread>([this, real = FOptions.RealAudio, data = DataPath] {
        return real ? TAudio::MakeQt(MusicRng, data) : TAudio::MakeSilent(MusicRng, data);
    });
    Game.Listen([this](const TGameEvent& Event) { GameEvent(Event); });
}

void TMainForm::GameEvent(const TGameEvent& Event)
{
    switch (Event.Kind) {
    case TGameEventKind::DieDropped: FAudio->RequestDrop(); break;
    case TGameEventKind::BonusRefused: FBonusRefused = true; break;
    case TGameEventKind::DiceThrown:
    case TGameEventKind::TurnPassed:
    case TGameEventKind::GameStarted: FBonusRefused = false; break;
    default: break;
    }
}

TMainForm::~TMainForm() = default;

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
    RollAgain->setText("Roll Again");
    PlaceControl(RollAgain, QRect(16, 112, 105, 33));
    // Keys never go to the push buttons: they have keys of their own (R, E), and Space
    // and Enter belong to the game.
    RollAgain->setFocusPolicy(Qt::NoFocus);
    RollAgain->setAttribute(Qt::WA_NoMousePropagation); // a press on it while disabled stops there
    RollAgain->hide();
    EndGame = new TXiButton(this);
    EndGame->setText("End Game");
    PlaceControl(EndGame, QRect(16, 376, 105, 33));
    EndGame->setFocusPolicy(Qt::NoFocus);
    EndGame->hide();
    HintBtn = new TXiButton(this);
    HintBtn->setText("Hint");
    PlaceControl(HintBtn, QRect(131, 112, 60, 33));
    HintBtn->setFocusPolicy(Qt::NoFocus);
    HintBtn->hide();
    connect(HintBtn, &QPushButton::clicked, this, [this] { Act({TPlayerAction::Hint}); });
    connect(RollAgain, &QPushButton::clicked, this, [this] { Act({TPlayerAction::RollAgain}); });
    connect(EndGame, &QPushButton::clicked, this, [this] { Act({TPlayerAction::EndGame}); });
}

uint32_t TMainForm::Now() const
{
    if (FOptions.TickCount)
        return FOptions.TickCount();
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Like a system tick count: milliseconds on a counter that wraps at 2^32, never 0 here.
    return static_cast<uint32_t>(clock.elapsed() + 1000);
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
    if (!LoadTheme(Theme, Classic, DataPath, ScreenWidth, ScreenHeight, &error, Decoded)) {
        FStartUpError = error;
        return false;
    }
    Theme.BackgroundBitmap = TileFrame(Theme.BackgroundTile, Theme.BackgroundTile2x, Map);
    const auto scheme = Theme.ButtonScheme == 0 ? csNeoSun : csNeoSilver;
    RollAgain->SetColorScheme(scheme);
    EndGame->SetColorScheme(scheme);
    HintBtn->SetColorScheme(scheme);
    return true;
}

bool TMainForm::StartUp()
{
    FirstActivation = false;
    if (!DataFolderError.isEmpty()) {
        ReportStartUpFailure(DataFolderError);
        return false;
    }
    // The expert players and the hint need every position solved: that runs on a worker
    // thread while the window starts up and takes well under a second.
    StartSharedSolver();
    // The folder itself first: a missing one is not the font's fault.
    if (const QString problem = DataFolderProblem(DataPath); !problem.isEmpty()) {
        ReportStartUpFailure(problem);
        return false;
    }
    // The display face, at 16 points. A font file is a few hundred kB; anything far larger is
    // not one.
    constexpr qint64 MaxFontBytes = 64 << 20;
    const QString fontFile = "LobsterTwo-BoldItalic.otf";
    QString fontError;
    const auto font = OpenDataFile(DataPath, fontFile, "font", &fontError);
    const int fontId = font && font->size() <= MaxFontBytes ? QFontDatabase::addApplicationFontFromData(font->readAll()) : -1;
    if (fontId < 0) {
        ReportStartUpFailure(!fontError.isEmpty() ? fontError
                                                  : QStringLiteral("Cannot read the font \"%1\" in the folder \"%2\".")
                                                        .arg(fontFile, QDir::toNativeSeparators(QDir(DataPath).absolutePath())));
        return false;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    Font = QFont(families.value(0, "Lobster Two"));
    Font.setBold(true);
    Font.setItalic(true);
    Font.setPixelSize(PointsToPixels(16));
    QFont buttonFont = Font;
    buttonFont.setPixelSize(ButtonFontPixels);
    // The buttons draw their design at the window's scale; the name boxes get the font at
    // the scaled size (ScaleControl).
    RollAgain->setFont(buttonFont);
    EndGame->setFont(buttonFont);
    HintBtn->setFont(buttonFont);
    for (int n = 1; n <= 5; ++n)
        PlayerNameBox[n]->setFont(buttonFont);

    BackBuffer = QImage(Map.DeviceWidth, Map.DeviceHeight, QImage::Format_RGB32);
    BackBuffer.fill(Qt::black);

    // Every picture of both themes must be readable, so a broken Data folder shows at once
    // rather than in the middle of a game. The theme in use is then built from these. They are
    // read side by side (a large one takes tens of milliseconds); the first one in load order
    // that cannot be read is the one named.
    struct TRead {
        QImage Image;
        QString Error;
    };
    std::vector<std::pair<QString, std::future<TRead>>> reads;
    for (bool classic : {true, false})
        for (const QString& file : ThemeFiles(classic))
            reads.emplace_back(file, std::async(std::launch::async, [path = DataPath, file] {
                                   TRead read;
                                   read.Image = LoadPicture(path, file, &read.Error);
                                   return read;
                               }));
    TDecodedPictures decoded;
    for (auto& [file, future] : reads) {
        TRead read = future.get();
        if (read.Image.isNull()) {
            ReportStartUpFailure(read.Error);
            return false;
        }
        decoded.insert(file, std::move(read.Image));
    }

    auto store = OpenStore(FOptions.SettingsFile);
    const TSettings settings = LoadSettings(*store, ScreenFitScale, ScreenWidth, ScreenHeight);
    FLoadedSettings = settings;
    // A zoom forced by a small desktop is written back at close whether or not it changed.
    if (ScreenFitScale != 0)
        FLoadedSettings.Scale = std::numeric_limits<double>::quiet_NaN();
    if (!LoadThemeNow(settings.Theme1, &decoded)) {
        ReportStartUpFailure(FStartUpError);
        return false;
    }
    ApplySettings(settings);

    Camera.ViewLightVector = {0, -1, -1};
    Camera.UpdateLightVector();

    QString error;
    const QImage start = LoadPicture(DataPath, "start.bmp", &error);
    const QImage uncheck = start.isNull() ? QImage() : LoadPicture(DataPath, "uncheck.bmp", &error);
    const QImage check = uncheck.isNull() ? QImage() : LoadPicture(DataPath, "check.bmp", &error);
    if (check.isNull()) {
        ReportStartUpFailure(error);
        return false;
    }
    FMenuTile = start;
    FMenuTile2x = LoadDoubleSize(DataPath, "start.bmp");
    MenuBitmap = TileFrame(FMenuTile, FMenuTile2x, Map);

    FAudio->StartUp(settings.Music, settings.Sound);

    if (!FOptions.HistoryFile.isEmpty()) {
        FHistory = std::make_unique<TGameHistory>(Game, FOptions.HistoryFile);
        FHistory->OnStatusChanged = [this] { Top().Invalidate(); }; // the menu shows it next frame
        FHistory->Tell();
    }

    FUncheck = uncheck;
    FCheck = check;
    FUncheck2x = LoadDoubleSize(DataPath, "uncheck.bmp");
    FCheck2x = LoadDoubleSize(DataPath, "check.bmp");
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

    ShowScreen(MainMenu); // the first frame at once, not 10 ms later
    FrameTimer->start();

    // Closing last time could not save the settings: say so once, over the first menu.
    FLastSessionNote = TakeSettingsNote(NoteFolders(), store->fileName());
    if (!FLastSessionNote.isEmpty() && FOptions.MessageBoxes)
        QTimer::singleShot(0, this, [this] { QMessageBox::warning(this, "Zindaro", FLastSessionNote); });
    return true;
}

QStringList TMainForm::NoteFolders() const
{
    return FOptions.NoteFolders ? *FOptions.NoteFolders : SettingsNoteFolders();
}

void TMainForm::ApplySettings(const TSettings& s)
{
    Camera.Azimuth = s.Azimuth;
    Camera.Elevation = s.Elevation;
    Camera.Scale = s.Scale;
    Camera.ScoreX = s.ScoreX;
    Camera.ScoreY = s.ScoreY;
    LimitView(Camera); // a stored view that would lose the box floor at this zoom tilts down
    DrawShadows = s.DrawShadows;
    for (int n = 1; n <= 5; ++n) {
        Setup.SetName(n, s.PlayerNames[n].toStdString());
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
    s.Azimuth = Camera.Azimuth;
    s.Elevation = Camera.Elevation;
    s.Scale = Camera.Scale;
    s.ScoreX = Camera.ScoreX;
    s.ScoreY = Camera.ScoreY;
    s.DrawShadows = DrawShadows;
    for (int n = 1; n <= 5; ++n) {
        s.PlayerNames[n] = PlayerNameBox[n]->text();
        s.PlayerLevels[n] = Setup.Expert(n) ? ExpertLevel : ComputerLevel;
        s.Computer[n] = Setup.Computer(n);
    }
    s.PlayerCount = Setup.PlayerCount();
    // The size to come back to: a maximised or full-screen window keeps its normal size aside.
    s.WindowWidth = FNormalSize.width();
    s.WindowHeight = FNormalSize.height();
    s.FullScreen = isFullScreen();
    s.Maximized = isFullScreen() ? FWasMaximized : isMaximized();
    return s;
}

bool TMainForm::SaveSettingsNow()
{
    const QString file = OpenStore(FOptions.SettingsFile)->fileName();
    QString error;
    if (!StoreSettings(file, FLoadedSettings, CurrentSettings(), ScreenWidth, ScreenHeight, &error)) {
        std::fprintf(stderr, "zindaro: %s; the settings file is left as it was, and the settings of this session are not kept.\n",
                     error.toLocal8Bit().constData());
        std::fflush(stderr);
        LeaveSettingsNote(NoteFolders(), file, error);
        return false;
    }
    ClearSettingsNote(NoteFolders(), file);
    return true;
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    // FormDestroy: stop the clocks, then keep the settings. A start-up that failed never
    // read the settings, so it must not overwrite them either.
    FrameTimer->stop();
    // A game still running is put away, to be continued on the next start.
    if (FHistory)
        FHistory->PutAway();
    if (FStartedUp)
        SaveSettingsNow();
    Event->accept();
}

void TMainForm::paintEvent(QPaintEvent*)
{
    if (BackBuffer.isNull())
        return; // before start-up the window stays black
    QPainter p(this);
    if (FPixelRatio == 1)
        p.drawImage(0, 0, BackBuffer);
    else // the frame's device pixels onto the window's device pixels, one to one
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(BackBuffer.size()) / FPixelRatio), BackBuffer);
}

// ---- Window size and the scaling layer ----------------------------------------------------

void TMainForm::ShowAsStored()
{
    FWasMaximized = FStoredWindow.Maximized;
    if (FStoredWindow.FullScreen)
        showFullScreen();
    else if (FStoredWindow.Maximized)
        showMaximized();
    else
        show();
}

void TMainForm::ToggleFullScreen()
{
    if (isFullScreen()) {
        if (FWasMaximized)
            showMaximized();
        else
            showNormal();
        return;
    }
    FWasMaximized = isMaximized();
    showFullScreen();
}

void TMainForm::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // The normal size is kept here rather than taken from Qt at close: a maximise by the window
    // manager (its button, a double click on the title) gives Qt no normal geometry, and its
    // new size may arrive before the news that the window is maximised. A window as wide as the
    // work area is such a maximise under way: a normal window's frame never fits there.
    const bool aside = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
    const QScreen* where = screen();
    const bool fillsWidth = where && Event->size().width() >= where->availableGeometry().width();
    if (!aside && !fillsWidth)
        FNormalSize = Event->size();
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
        const QImage up = ScaledPicture(FUncheck, FUncheck2x, pixels.width(), pixels.height());
        toggle->SetPixelRatio(FPixelRatio);
        toggle->SetUpBitmap(up);
        toggle->SetDownBitmap(ScaledPicture(FCheck, FCheck2x, pixels.width(), pixels.height()));
        toggle->SetNoneBitmap(up);
        ApplyFocusLook(toggle);
    }
}

void TMainForm::LayOut()
{
    const double ratio = FOptions.PixelRatio > 0 ? FOptions.PixelRatio : devicePixelRatioF() > 0 ? devicePixelRatioF() : 1;
    const QSize device = (QSizeF(size()) * ratio).toSize();
    const TScreenMap map = TScreenMap::Fit(device.width(), device.height());
    if (map == Map && ratio == FPixelRatio && (!FStartedUp || BackBuffer.size() == device))
        return;
    Map = map;
    FPixelRatio = ratio;
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->property(LogicalGeometryProperty).isValid())
            ScaleControl(control);
    if (!FStartedUp)
        return;
    RebuildFramePictures();
    // Draw the screen at its new size now, not at the next tick.
    Top().Paint(true);
    update();
}

void TMainForm::RebuildFramePictures()
{
    BackBuffer = QImage(Map.DeviceWidth, Map.DeviceHeight, QImage::Format_RGB32);
    BackBuffer.fill(Qt::black);
    Theme.BackgroundBitmap = TileFrame(Theme.BackgroundTile, Theme.BackgroundTile2x, Map);
    MenuBitmap = TileFrame(FMenuTile, FMenuTile2x, Map);
    if (!ResultsBitmap.isNull())
        ShowResultsPicture();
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
    const bool scoresHot = Screen() == ScoresScreen && Scores.Hot(X, Y);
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

namespace {
constexpr double WheelZoomStep = 0.1; // one notch: as much as a 10-pixel Ctrl drag
}

void TMainForm::FormWheel(int Steps)
{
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
        if (Game.DiceSet.Filled() && ContainsPoint(Game.DiceSet[i], Camera, X, Y))
            return;
    ResetViewToStart();
}

void TMainForm::ResetViewToStart()
{
    ResetView(Camera, ScreenFitScale != 0 ? ScreenFitScale : TCamera{}.Scale);
}

bool TMainForm::DieContainsMouse(int i) const
{
    return ContainsPoint(Game.DiceSet[i], Camera, Mouse.LastMouseX, Mouse.LastMouseY);
}

void TMainForm::OpenLink(const QUrl& Url)
{
    if (FOptions.OpenUrl)
        FOptions.OpenUrl(Url);
    else
        QDesktopServices::openUrl(Url); // failures are not reported: the menu stays as it is
}

void TMainForm::FormClick()
{
    if (Mouse.MouseDragged)
        return;
    // The screen says what lies under the pointer; each of its actions goes through the table.
    for (const TActionCall& call : Top().ClickAt(Mouse.LastMouseX, Mouse.LastMouseY))
        Act(call);
}

void TMainForm::LeaveResults()
{
    Game.DismissResults();
    ResultsBitmap = QImage();
    ShowScreen(MainMenu);
}

bool TMainForm::ChooseMenuItem(TMenuItem Item)
{
    switch (Item) {
    case BackItem: ShowScreen(MainMenu); return true;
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
    case MenuItemCount: break;
    }
    return false;
}

void TMainForm::OpenScores()
{
    Scores.Load(FHistory ? &FHistory->Store() : nullptr);
    ShowScreen(ScoresScreen);
}

void TMainForm::ReloadScores()
{
    Scores.Load(FHistory ? &FHistory->Store() : nullptr);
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
    Game.DelayTimerTimer();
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

// ---- Screens ------------------------------------------------------------------------------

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
    if (Id == ResultsScreen && ResultsBitmap.isNull())
        ShowResultsPicture();
    if (FStartedUp) {
        Top().Paint(true);
        update();
    }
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
        // As closing the window does: the game is kept for Continue Game.
        if (FHistory)
            FHistory->PutAway();
        Game.PutAside();
        ShowScreen(MainMenu);
    } else if (Choice == 3) {
        ApplyMove(Game, {TMoveKind::EndGame});
        ApplyMove(Game, {TMoveKind::ConfirmEnd});
    }
    ActionDone();
}

void TMainForm::FollowGame()
{
    const TScreenId shown = FStack.front()->Id();
    if (shown == GameScreen && Game.ResultsShown())
        ShowScreen(ResultsScreen);
    else if ((shown == GameScreen || shown == ResultsScreen) && Game.Phase == TGamePhase::Idle)
        ShowScreen(MainMenu);
}

void TMainForm::ActionDone()
{
    FollowGame();
    SyncButtons();
}

void TMainForm::SyncButtons()
{
    const bool shown = Screen() == GameScreen;
    RollAgain->setVisible(shown);
    EndGame->setVisible(shown);
    HintBtn->setVisible(shown);
    RollAgain->setEnabled(ActionEnabled(*this, {TPlayerAction::RollAgain}));
    HintBtn->setEnabled(ActionEnabled(*this, {TPlayerAction::Hint}));
    EndGame->setEnabled(ActionEnabled(*this, {TPlayerAction::EndGame}));
}

void TMainForm::FrameTick()
{
    if (BackBuffer.isNull())
        return;
    Top().Tick();
    ActionDone(); // the game's own steps may have changed the screen
    const bool drawn = Top().Paint(std::exchange(FRepaint, false));
    if (drawn)
        update();
}

int TMainForm::KeptFrames() const
{
    return static_cast<const TGameScreen&>(ScreenObject(GameScreen)).KeptFrames() +
           static_cast<const TGameScreen&>(ScreenObject(ResultsScreen)).KeptFrames();
}

TScene TMainForm::Scene()
{
    TScene scene{Game, Camera, Theme, DrawShadows, BackBuffer, Font, ResultsBitmap.isNull() ? nullptr : &ResultsBitmap,
                 Map, ShownDieNumbers()};
    scene.BonusRefused = FBonusRefused;
    return scene;
}

// ---- Options ------------------------------------------------------------------------------

void TMainForm::Theme1BtnClick()
{
    if (!LoadThemeNow(Theme1Btn->Down()))
        std::fprintf(stderr, "zindaro: %s\n", FStartUpError.toLocal8Bit().constData());
}

void TMainForm::ShadowBtnClick() { DrawShadows = ShadowBtn->Down(); }

void TMainForm::SoundBtnClick() { FAudio->SoundBtnClick(SoundBtn->Down()); }

void TMainForm::MusicBtnClick() { FAudio->MusicBtnClick(MusicBtn->Down()); }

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
        if (PlayerNameBox[n]->text() != name)
            PlayerNameBox[n]->setText(name);
    }
}
