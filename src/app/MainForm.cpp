#include "app/MainForm.h"

#include "app/Audio.h"
#include "app/AudioThread.h"
#include "app/DataFiles.h"
#include "app/DataFolder.h"
#include "app/GameHistory.h"
#include "app/SettingsFile.h"
#include "app/SettingsNote.h"
#include "app/TestTime.h"
#include "app/ThemeLoader.h"
#include "controls/ImageButton.h"
#include "controls/XiButton.h"
#include "game/Preview.h"
#include "render/DieDraw.h"
#include "render/Frame.h"
#include "render/ScreenLayer.h"
#include "render/Sheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDesktopServices>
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
constexpr int MainMenuStep = 50; // between the main menu's items
constexpr int LabelOffset = 30;
constexpr int ButtonFontPixels = 19; // the game buttons and the name boxes
const QColor Maroon(128, 0, 0);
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
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, &TMainForm::ToggleFullScreen);

    GameTimer = new QTimer(this);
    ScrTimer = new QTimer(this);
    DelayTimer = new QTimer(this);
    MarkTimer = new QTimer(this);
    MarkTimer->setSingleShot(true);
    for (QTimer* t : {GameTimer, ScrTimer})
        t->setInterval(10), t->setTimerType(Qt::PreciseTimer);
    DelayTimer->setInterval(3000);
    connect(GameTimer, &QTimer::timeout, this, &TMainForm::GameTimerTimer);
    connect(ScrTimer, &QTimer::timeout, this, &TMainForm::ScrTimerTimer);
    connect(DelayTimer, &QTimer::timeout, this, &TMainForm::DelayTimerTimer);
    connect(MarkTimer, &QTimer::timeout, this, [this] {
        Game.MarkTimerTimer();
        SyncWithGame();
    });

    CreateControls();
    LayOut();

    // The audio is made on its own thread; the track choice's generator is its alone from here on.
    FAudio = std::make_unique<TAudioThread>([this, real = FOptions.RealAudio, data = DataPath] {
        return real ? TAudio::MakeQt(MusicRng, data) : TAudio::MakeSilent(MusicRng, data);
    });
    Game.DiceSet.OnDrop = [this] { FAudio->RequestDrop(); };
    Game.OnShowResults = [this] { ShowResultsPicture(); };
    Game.DiceSet.MaxSteps = MaxStepsPerAdvance * TestTime::Scale();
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
        PlayerNameBox[n] = box;
    }
    PlayerBtn[1]->SetDown(true);
    Theme1Btn = MakeToggle(376, 232, 11, false);
    Theme2Btn = MakeToggle(376, 272, 11, false);
    Theme1Btn->SetDown(true);
    SoundBtn = MakeToggle(304, 312, 12, true);
    MusicBtn = MakeToggle(304, 352, 13, true);
    ShadowBtn = MakeToggle(304, 392, 14, true);

    const std::array<void (TMainForm::*)(), 6> chain{nullptr, nullptr, &TMainForm::Player2Click, &TMainForm::Player3Click,
                                                     &TMainForm::Player4Click, &TMainForm::Player5Click};
    for (int n = 2; n <= 5; ++n) {
        connect(PlayerBtn[n], &TImageButton::clicked, this, chain[n]);
        connect(PlayerAuto[n], &TImageButton::clicked, this, chain[n]);
    }
    // An expert is a computer player: ticking Expert ticks Computer, unticking Computer
    // unticks Expert.
    for (int n = 1; n <= 5; ++n) {
        connect(PlayerExpert[n], &TImageButton::clicked, this, [this, n] {
            if (PlayerExpert[n]->Down())
                PlayerAuto[n]->SetDown(true);
        });
        connect(PlayerAuto[n], &TImageButton::clicked, this, [this, n] {
            if (!PlayerAuto[n]->Down())
                PlayerExpert[n]->SetDown(false);
        });
    }
    connect(Theme1Btn, &TImageButton::clicked, this, &TMainForm::Theme1BtnClick);
    connect(Theme2Btn, &TImageButton::clicked, this, &TMainForm::Theme1BtnClick);
    connect(SoundBtn, &TImageButton::clicked, this, &TMainForm::SoundBtnClick);
    connect(MusicBtn, &TImageButton::clicked, this, &TMainForm::MusicBtnClick);
    connect(ShadowBtn, &TImageButton::clicked, this, &TMainForm::ShadowBtnClick);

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
    connect(HintBtn, &QPushButton::clicked, this, &TMainForm::HintClick);
    connect(RollAgain, &QPushButton::clicked, this, &TMainForm::RollAgainClick);
    connect(EndGame, &QPushButton::clicked, this, &TMainForm::EndGameClick);
}

uint32_t TMainForm::Now() const
{
    return FOptions.TickCount ? FOptions.TickCount() : TestTime::Now();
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
    if (FOptions.SolveAtStartUp)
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
    Game.MessageLine.clear();
    Game.PromptLine.clear();

    FAudio->StartUp(settings.Music, settings.Sound);

    if (!FOptions.HistoryFile.isEmpty()) {
        FHistory = std::make_unique<TGameHistory>(Game, FOptions.HistoryFile);
        FHistory->OnStatusChanged = [this] { FMenuDrawn = -1; }; // the menu shows it next tick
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

    Game.ScrTimerEnabled = true;
    SyncWithGame();
    ScrTimerTimer(); // the first frame at once, not 10 ms later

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
        PlayerNameBox[n]->setText(s.PlayerNames[n]);
        PlayerBtn[n]->SetDown(n <= s.PlayerCount);
        PlayerAuto[n]->SetDown(s.Computer[n]);
        // An expert is always a computer player.
        PlayerExpert[n]->SetDown(s.PlayerLevels[n] == ExpertLevel);
        if (s.PlayerLevels[n] == ExpertLevel)
            PlayerAuto[n]->SetDown(true);
    }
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
        s.PlayerLevels[n] = PlayerExpert[n]->Down() ? ExpertLevel : ComputerLevel;
        if (PlayerBtn[n]->Down())
            s.PlayerCount = n;
        s.Computer[n] = PlayerAuto[n]->Down();
    }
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
    GameTimer->stop();
    ScrTimer->stop();
    DelayTimer->stop();
    MarkTimer->stop();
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
    if (TTestChannel::Enabled()) // told once this frame has gone to the screen
        QTimer::singleShot(0, this, [this] { ReportToTests(); });
}

void TMainForm::ReportToTests()
{
    // Only what the picture shows: a menu while the menus run, the game's frame while it runs.
    if ((FMenuDrawn >= 0) == Game.ScrTimerEnabled)
        FTestChannel.Report(Game, Menu.MenuScreen);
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
    FMenuDrawn = -1;
    FShownFrame.reset();
    if (ScrTimer->isActive()) {
        ScrTimerTimer();
    } else {
        TScene scene{Game, Camera, Theme, DrawShadows, BackBuffer, Font,
                     ResultsBitmap.isNull() ? nullptr : &ResultsBitmap, Map, ShownDieNumbers()};
        GameFrame(scene);
        update();
    }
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
    DragMouseDown(Mouse, ScrTimer->isActive(), Button == Qt::LeftButton, X, Y);
}

void TMainForm::FormMouseUp() { DragMouseUp(Mouse); }

void TMainForm::FormMouseMove(Qt::KeyboardModifiers Shift, int X, int Y)
{
    // The item under the pointer takes the hover look (and the keys go on from it).
    const int under = Menu.ItemAt(X, Y);
    const bool scoresHot = ScrTimer->isActive() && Menu.MenuScreen == ScoresScreen && Scores.Hot(X, Y);
    if (under != NoMenuItem) {
        Menu.Highlight = under;
        Menu.HighlightByMouse = true;
    } else if (Menu.HighlightByMouse) {
        Menu.Highlight = NoMenuItem;
        Menu.HighlightByMouse = false;
    }
    Game.UpdateHoverRow(X, Y, Camera.ScoreX, Camera.ScoreY, Theme.ScoreSheetBitmap.width(),
                        Theme.ScoreSheetBitmap.height());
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
    if (ScrTimer->isActive() || Game.ResultsShown)
        return;
    for (int i = 0; i < std::abs(Steps); ++i)
        MoveView(Camera, 0, 0, Steps > 0 ? WheelZoomStep : -WheelZoomStep, false);
}

void TMainForm::FormDoubleClick(int X, int Y)
{
    if (ScrTimer->isActive() || Game.ResultsShown || !OnBoxBorder(Camera, X, Y))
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
    const int x = Mouse.LastMouseX, y = Mouse.LastMouseY;
    // The menu's part: act on every enabled item under the point, in this order.
    for (int i = 0; i < MenuItemCount; ++i)
        if (Menu.Hit(static_cast<TMenuItem>(i), x, y) && ChooseMenuItem(static_cast<TMenuItem>(i)))
            return;
    // The Scores screen's own choices: a rule set or a player.
    if (ScrTimer->isActive() && Menu.MenuScreen == ScoresScreen && Scores.Click(x, y))
        ReloadScores();
    if (ScrTimer->isActive())
        return;

    // The game's part.
    if (Game.ResultsShown)
        LeaveResults();
    else
        Game.GameClick([this](int i) { return DieContainsMouse(i); });
    SyncWithGame();
}

void TMainForm::LeaveResults()
{
    Menu.MenuScreen = MainMenu;
    Game.DismissResults();
    ResultsBitmap = QImage();
    SyncWithGame();
}

bool TMainForm::ChooseMenuItem(TMenuItem Item)
{
    switch (Item) {
    case BackItem: Menu.MenuScreen = MainMenu; break;
    case StartGameItem: StartGame(); return true;
    case ContinueGameItem: ContinueGame(); return true;
    case ClassicGameItem: Menu.MenuScreen = ClassicSetup; break;
    case ProfessionalGameItem: Menu.MenuScreen = ProfessionalSetup; break;
    case ScoresItem: OpenScores(); return true;
    case OptionsItem: Menu.MenuScreen = OptionsScreen; break;
    case HelpItem: OpenLink(QUrl::fromLocalFile(HelpPageFile(DataPath))); break;
    case AboutItem: Menu.MenuScreen = AboutScreen; break;
    case ExitItem: close(); return true;
    case WebsiteItem: OpenLink(QUrl(WebsiteAddress)); break;
    case EmailItem: OpenLink(QUrl(QStringLiteral("mailto:") + ContactEmail)); break;
    case MenuItemCount: break;
    }
    return false;
}

void TMainForm::OpenScores()
{
    Menu.MenuScreen = ScoresScreen;
    ReloadScores();
}

void TMainForm::ReloadScores()
{
    Scores.Load(FHistory ? &FHistory->Store() : nullptr);
    FMenuDrawn = -1; // the screen shows another choice
}

// ---- Game --------------------------------------------------------------------------------

void TMainForm::StartGame()
{
    TGameSetup setup;
    setup.Professional = Menu.MenuScreen == ProfessionalSetup;
    setup.PlayerCount = 1;
    for (int n = 1; n <= 5; ++n) {
        if (PlayerBtn[n]->Down())
            setup.PlayerCount = n;
        setup.Computer[n] = PlayerAuto[n]->Down();
        setup.Expert[n] = PlayerExpert[n]->Down();
        setup.Names[n] = PlayerNameBox[n]->text().toStdString();
    }
    if (setup.Professional)
        setup.PlayerCount = 2;
    LeaveMenuForGame();
    Game.StartGame(setup);
    SyncWithGame();
}

void TMainForm::ContinueGame()
{
    if (!FHistory || !FHistory->CanContinue())
        return;
    LeaveMenuForGame();
    // Checked when it was read, it loads; taken up by another window meanwhile, it does not,
    // and the menu stays with the reason on its status line.
    FHistory->Continue();
    SyncWithGame();
}

void TMainForm::LeaveMenuForGame()
{
    // Back to the main menu once: this hides the set-up controls and leaves the font at 16
    // points; then no menu item may react during the game.
    Menu.MenuScreen = MainMenu;
    FKeyChoseScreen = false;
    ScrTimerTimer();
    FMenuScreenSeen = -1; // the game is on: the menu that comes back is a new screen
    for (int i = ContinueGameItem; i <= ExitItem; ++i)
        Menu.Items[i].Hot = false;
    ResultsBitmap = QImage();
}

void TMainForm::GameTimerTimer()
{
    Game.Tick(Now());
    TScene scene{Game, Camera, Theme, DrawShadows, BackBuffer, Font, ResultsBitmap.isNull() ? nullptr : &ResultsBitmap,
                 Map, ShownDieNumbers()};
    // The hint's rings are drawn over the frame and its words in it: a new hint (or none)
    // needs a fresh frame.
    const std::optional<THint> hint = VisibleHint();
    if (hint != FShownHint)
        FShownFrame.reset();
    scene.HintLine = hint ? HintLine(Game, *hint) : QString();
    const bool drawn = GameFrameIfChanged(scene, FShownFrame);
    if (drawn) {
        FShownHint = hint;
        if (FShownHint) {
            QPainter p(&BackBuffer);
            p.setFont(Font);
            DrawHint(p, Game, Camera, Theme, Map, *FShownHint);
            p.end();
            RestoreMargins(BackBuffer, Theme.BackgroundBitmap, Map);
        }
    }
    FMenuDrawn = -1; // the frame holds the game now
    SyncWithGame();
    if (drawn)
        update();
    else {
        ++FKeptFrames;
        ReportToTests(); // the screen shows this frame already
    }
}

void TMainForm::DelayTimerTimer()
{
    DelayTimer->stop(); // the handler's own "disable"; the game may start it again
    Game.DelayTimerTimer();
    SyncWithGame();
}

void TMainForm::RollAgainClick()
{
    Game.RollAgainClick();
    SyncWithGame();
}

void TMainForm::EndGameClick()
{
    Game.EndGameClick();
    SyncWithGame();
}

void TMainForm::HintClick()
{
    // A press while End Game asks is a click elsewhere: it answers "play on" only.
    if (Game.EndGameAsked) {
        Game.CancelEndGame();
        SyncWithGame();
        return;
    }
    if (Game.HintEnabled())
        HintOn = !HintOn;
}

std::optional<THint> TMainForm::VisibleHint() const
{
    // For people only, and only once the solver has finished (it starts at start-up). End
    // Game's question stands over the box: no rings over it while it asks.
    if (!HintOn || !Game.HintEnabled() || Game.EndGameAsked || !SharedSolverReady())
        return std::nullopt;
    TAdvice advice;
    if (!Game.BestMove(advice))
        return std::nullopt;
    return MakeHint(Game, advice);
}

void TMainForm::ShowResultsPicture()
{
    ResultsBitmap = ComposeResults(Game, Theme, Font, ScreenWidth, Map.Scale);
    if (FHistory)
        MarkNewBests(ResultsBitmap, Map.Scale, Game, FHistory->NewBests(), Theme, Font);
}

void TMainForm::SyncWithGame()
{
    if (Game.GameTimerEnabled != GameTimer->isActive())
        Game.GameTimerEnabled ? GameTimer->start() : GameTimer->stop();
    if (Game.ScrTimerEnabled != ScrTimer->isActive())
        Game.ScrTimerEnabled ? ScrTimer->start() : ScrTimer->stop();
    // A game timer runs in its Qt timer: stopped when off, started when on and idle, and
    // started again when it counts another moment (a new interval, a new record's mark).
    const auto mirror = [](QTimer* Timer, const TDelayTimer& Of, bool Another) {
        if (!Of.Enabled)
            Timer->stop();
        else if (!Timer->isActive() || Another)
            Timer->start(TestTime::Interval(Of.Interval));
    };
    mirror(DelayTimer, Game.DelayTimer, DelayTimer->interval() != TestTime::Interval(Game.DelayTimer.Interval));
    mirror(MarkTimer, Game.MarkTimer, std::exchange(FMarkTag, Game.MarkTimer.Tag) != Game.MarkTimer.Tag);
    RollAgain->setVisible(Game.ButtonsVisible);
    RollAgain->setEnabled(Game.RollAgainEnabled());
    EndGame->setVisible(Game.ButtonsVisible);
    HintBtn->setVisible(Game.ButtonsVisible);
    HintBtn->setEnabled(Game.HintEnabled());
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

// ---- Player chain: a row can be on only if the row above it is on --------------------------

void TMainForm::Player2Click()
{
    if (Menu.MenuScreen == ProfessionalSetup)
        PlayerBtn[2]->SetDown(true);
    if (!PlayerBtn[2]->Down())
        for (int n = 3; n <= 5; ++n)
            PlayerBtn[n]->SetDown(false);
}

void TMainForm::Player3Click()
{
    if (PlayerBtn[3]->Down())
        PlayerBtn[3]->SetDown(PlayerBtn[2]->Down());
    if (!PlayerBtn[3]->Down())
        PlayerBtn[4]->SetDown(false), PlayerBtn[5]->SetDown(false);
}

void TMainForm::Player4Click()
{
    if (PlayerBtn[4]->Down())
        PlayerBtn[4]->SetDown(PlayerBtn[3]->Down());
    if (!PlayerBtn[4]->Down())
        PlayerBtn[5]->SetDown(false);
}

void TMainForm::Player5Click()
{
    if (PlayerBtn[5]->Down())
        PlayerBtn[5]->SetDown(PlayerBtn[4]->Down());
}

// ---- Menu tick ----------------------------------------------------------------------------

void TMainForm::ScrTimerTimer()
{
    if (BackBuffer.isNull())
        return;
    const int screen = Menu.MenuScreen;
    const bool setup = screen == ClassicSetup || screen == ProfessionalSetup;
    const bool newScreen = screen != FMenuScreenSeen;
    const bool canContinue = FHistory && FHistory->CanContinue();
    if (newScreen) {
        // The focus leaves the controls of the screen that goes before they are hidden.
        FMenuScreenSeen = screen;
        setFocus(Qt::OtherFocusReason);
        Menu.Highlight = NoMenuItem;
        Menu.HighlightByMouse = false;
    }
    // A menu screen looks the same on every tick: its picture is drawn when the screen
    // changes (or a game frame overwrote it); the other ticks only keep the flags, the
    // controls and the player chain in step.
    const bool draw = screen != FMenuDrawn || Menu.Highlight != FMenuDrawnHighlight;
    QPainter p;
    QFont f = Font;
    if (draw) {
        p.begin(&BackBuffer);
        FShownFrame.reset(); // the frame holds a menu now
        p.setRenderHint(QPainter::TextAntialiasing);
        p.drawImage(0, 0, MenuBitmap);
        BeginLogical(p, Map); // the menu is laid out on the logical screen
    }
    auto setSize = [&](int points) {
        f.setPixelSize(PointsToPixels(points));
        if (draw)
            p.setFont(f);
    };
    auto text = [&](const QString& text, int placement, int y, int depth) {
        if (draw)
            DrawMenuText(p, text, placement, 0, y, depth, ScreenWidth, ScreenHeight);
    };
    auto item = [&](TMenuItem i, const QString& text, int placement, int y, int depth) {
        if (draw)
            Menu.Items[i].Rect =
                DrawMenuText(p, text, placement, 0, y, depth, ScreenWidth, ScreenHeight, Menu.Highlight == i);
    };
    auto label = [&](QWidget* beside, const QString& text) {
        if (draw)
            DrawTextAt(p, LogicalGeometry(beside).x() + LabelOffset, LogicalGeometry(beside).y(), text);
    };

    setSize(100);
    text("Zindaro", 2, 3, 3);

    Menu.Items[BackItem].Hot = screen != MainMenu;
    if (Menu.Items[BackItem].Hot) {
        setSize(40);
        item(BackItem, "Back", 31, 0, 2);
    }
    if (screen == MainMenu) {
        setSize(40);
        // 50 pixels apart from y 200 to 500, and above them the game put away, if any.
        if (canContinue)
            item(ContinueGameItem, "Continue Game", 2, 200 - MainMenuStep, 2);
        int y = 200;
        const std::pair<TMenuItem, const char*> entries[] = {
            {ClassicGameItem, "Classic Game"}, {ProfessionalGameItem, "Professional Game"}, {ScoresItem, "Scores"},
            {OptionsItem, "Options"}, {HelpItem, "Help"}, {AboutItem, "About"}, {ExitItem, "Exit"}};
        for (const auto& [i, text] : entries) {
            item(i, text, 2, y, 2);
            y += MainMenuStep; // less than the text's height: see TMenuState::Hit
        }
    }
    for (int i = ClassicGameItem; i <= ExitItem; ++i)
        Menu.Items[i].Hot = screen == MainMenu;
    Menu.Items[ContinueGameItem].Hot = screen == MainMenu && canContinue;

    setSize(16);
    for (int n = 1; n <= 5; ++n) {
        const bool shown = n <= 2 ? setup : screen == ClassicSetup;
        PlayerBtn[n]->setVisible(shown);
        PlayerNameBox[n]->setVisible(shown);
        PlayerAuto[n]->setVisible(shown);
        PlayerExpert[n]->setVisible(shown);
    }
    if (draw)
        p.setPen(Maroon);
    if (setup) {
        Player2Click();
        for (int n = 1; n <= 2; ++n) {
            label(PlayerBtn[n], QStringLiteral("Player %1").arg(n));
            label(PlayerAuto[n], "Computer");
            label(PlayerExpert[n], "Expert");
        }
    }
    if (screen == ClassicSetup) {
        Player3Click();
        Player4Click();
        Player5Click();
        for (int n = 3; n <= 5; ++n) {
            label(PlayerBtn[n], QStringLiteral("Player %1").arg(n));
            label(PlayerAuto[n], "Computer");
            label(PlayerExpert[n], "Expert");
        }
    }
    Menu.Items[StartGameItem].Hot = setup;
    if (setup) {
        setSize(40);
        item(StartGameItem, "Start Game", 33, 0, 2);
    }

    const bool options = screen == OptionsScreen;
    for (TImageButton* b : {Theme1Btn, Theme2Btn, SoundBtn, MusicBtn, ShadowBtn})
        b->setVisible(options);
    if (options) {
        setSize(16);
        if (draw) {
            p.setPen(Maroon);
            const int themeWidth = p.fontMetrics().horizontalAdvance("Theme");
            const QRect theme1 = LogicalGeometry(Theme1Btn);
            DrawTextAt(p, theme1.x() - themeWidth - 10, theme1.y() + theme1.height() - 5, "Theme");
        }
        label(Theme1Btn, "Classic");
        label(Theme2Btn, "Stone");
        label(SoundBtn, "Play Sounds");
        label(MusicBtn, "Play Musics");
        label(ShadowBtn, "Draw Shadows");
    }

    const bool about = screen == AboutScreen;
    Menu.Items[EmailItem].Hot = about;
    Menu.Items[WebsiteItem].Hot = about;
    if (about) {
        setSize(25);
        text("Version 1.0", 2, 200, 2);
        text(AuthorCredit, 2, 250, 2);
        item(EmailItem, ContactEmail, 2, 300, 2);
        item(WebsiteItem, WebsiteAddress, 2, 350, 2);
        text("2006", 2, 400, 2);
    }
    if (draw && screen == ScoresScreen)
        Scores.Draw(p, Font, ScreenWidth, ScreenHeight);
    if (draw && FHistory && !FHistory->StatusLine().isEmpty() && (screen == MainMenu)) {
        // The history's trouble, if any, on the menu's status line.
        setSize(12);
        p.setPen(Maroon);
        p.drawText(QRect(21, ScreenHeight - 36, ScreenWidth - 42, 34), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                   FHistory->StatusLine());
    }
    if (draw) {
        p.end();
        RestoreMargins(BackBuffer, MenuBitmap, Map);
        FMenuDrawn = screen;
        FMenuDrawnHighlight = Menu.Highlight;
        update();
    } else {
        ReportToTests();
    }
    // Now that the screen's controls show, a screen the keys chose gets its first stop.
    if (newScreen)
        MenuScreenChanged();
}
