// The window's controls and the scaling layer: the toggles, name boxes and buttons placed on
// the logical screen and following the window's scale, the frame-sized pictures, and what the
// options' and the set-up's toggles do.
#include "shell/MainForm.h"

#include "audio/AudioThread.h"
#include "screens/Screen.h"
#include "controls/ImageButton.h"
#include "controls/XiButton.h"
#include "render/ScreenLayer.h"

#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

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
    MenuBitmap = TileFrame(FAssets.MenuTile, FAssets.MenuTile2x, Map);
    LetGoOfDoubleTilesSoon();
    if (!ResultsBitmap.isNull())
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

void TMainForm::SetShadows(bool On) { DrawShadows = On; }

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
