#include "controls/ImageButton.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <utility>
#include <vector>

namespace {

constexpr QRgb RgbMask = 0x00FFFFFF;

bool IsEnterKey(int Key) { return Key == Qt::Key_Return || Key == Qt::Key_Enter; }

bool IsDialogKey(int Key) { return IsEnterKey(Key) || Key == Qt::Key_Escape; }

// Name of the one key filter a window gets, to find it again.
const char* const DialogKeyFilterName = "TImageButtonDialogKeys";

// Watches the key presses that reach a top-level window unhandled (a name box
// ignores Enter and Escape, so they travel up to it) and offers Enter and Escape
// to the window's image buttons.
class TDialogKeyFilter : public QObject {
public:
    explicit TDialogKeyFilter(QWidget* Window) : QObject(Window)
    {
        setObjectName(DialogKeyFilterName);
        Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched != parent() || Event->type() != QEvent::KeyPress)
            return false;
        auto* Key = static_cast<QKeyEvent*>(Event);
        if (!IsDialogKey(Key->key()) || !TImageButton::DispatchDialogKey(static_cast<QWidget*>(Watched), Key->key()))
            return false;
        Key->accept();
        return true;
    }
};

// Horizontal runs [first, last) of the pixels of one row that are not transparent.
using TRuns = std::vector<std::pair<int, int>>;

void FindRuns(const QRgb* Row, int Width, QRgb Transparent, TRuns& Runs)
{
    Runs.clear();
    int x = 0;
    while (x < Width) {
        while (x < Width && (Row[x] & RgbMask) == Transparent)
            ++x;
        const int First = x;
        while (x < Width && (Row[x] & RgbMask) != Transparent)
            ++x;
        if (x > First)
            Runs.emplace_back(First, x);
    }
}

void AddBand(std::vector<QRect>& Rects, const TRuns& Runs, int Top, int Height)
{
    for (const auto& [First, Last] : Runs)
        Rects.emplace_back(First, Top, Last - First, Height);
}

} // namespace

QRegion OpaqueRegion(const QImage& Picture, QColor Transparent)
{
    if (Picture.isNull())
        return {};
    const QImage Image = Picture.format() == QImage::Format_RGB32 || Picture.format() == QImage::Format_ARGB32
                             ? Picture
                             : Picture.convertToFormat(QImage::Format_RGB32);
    const QRgb Key = Transparent.rgb() & RgbMask;
    // QRegion::setRects wants y-x sorted bands of equal height whose rectangles
    // neither overlap nor touch; runs per row give exactly that, and rows with the
    // same runs as the row above are merged into one taller band.
    std::vector<QRect> Rects;
    TRuns Band, Row;
    int BandTop = 0;
    for (int y = 0; y < Image.height(); ++y) {
        FindRuns(reinterpret_cast<const QRgb*>(Image.constScanLine(y)), Image.width(), Key, Row);
        if (Row == Band)
            continue;
        AddBand(Rects, Band, BandTop, y - BandTop);
        std::swap(Band, Row);
        BandTop = y;
    }
    AddBand(Rects, Band, BandTop, Image.height() - BandTop);
    QRegion Region;
    if (!Rects.empty())
        Region.setRects(Rects.data(), static_cast<int>(Rects.size()));
    return Region;
}

TImageButton::TImageButton(QWidget* Parent) : QWidget(Parent)
{
    resize(35, 35);
    setFocusPolicy(Qt::TabFocus);
    Compose();
}

void TImageButton::SetDown(bool Value)
{
    if (FGroupIndex == 0)
        Value = false;
    if (Value != FDown) {
        // A down button that may not be released stays as it is, look included.
        if (FDown && !FAllowAllUp)
            return;
        FDown = Value;
        NotifyGroup();
    }
    FVisualState = FDown ? vsPressed : vsNormal;
    Compose();
}

void TImageButton::SetGroupIndex(int Value)
{
    if (Value == FGroupIndex)
        return;
    NotifyGroup();
    FGroupIndex = Value;
    if (Value == 0) {
        // Outside a group a button cannot stay down; drop its down look with it.
        if (FDown && FVisualState == vsPressed)
            FVisualState = FMouseInside ? vsHover : vsNormal;
        FDown = false;
        FRegionState = RegionRebuild;
        Compose();
    }
    NotifyGroup();
}

void TImageButton::SetAllowAllUp(bool Value)
{
    if (Value == FAllowAllUp)
        return;
    FAllowAllUp = Value;
    NotifyGroup();
}

void TImageButton::SetPicture(QImage& Slot, const QImage& Picture)
{
    Slot = Picture.isNull() ? QImage() : Picture.convertToFormat(QImage::Format_RGB32);
    // A new picture may have a new outline; a stale mask would clip it.
    FRegionState = RegionRebuild;
    Compose();
}

void TImageButton::SetUpBitmap(const QImage& Picture) { SetPicture(FUpBitmap, Picture); }
void TImageButton::SetDownBitmap(const QImage& Picture) { SetPicture(FDownBitmap, Picture); }
void TImageButton::SetNoneBitmap(const QImage& Picture) { SetPicture(FNoneBitmap, Picture); }
void TImageButton::SetOverBitmap(const QImage& Picture) { SetPicture(FOverBitmap, Picture); }
void TImageButton::SetFocusedBitmap(const QImage& Picture) { SetPicture(FFocusedBitmap, Picture); }
void TImageButton::SetDisabledBitmap(const QImage& Picture) { SetPicture(FDisabledBitmap, Picture); }

void TImageButton::SetPixelRatio(double Ratio)
{
    if (!(Ratio > 0) || Ratio == FPixelRatio)
        return;
    FPixelRatio = Ratio;
    FRegionState = RegionRebuild;
    Compose();
}

void TImageButton::SetTransparentColor(QColor Color)
{
    FTransparentColor = QColor(Color.rgb());
    FTransparentMode = tmFixed;
    FRegionState = RegionRebuild;
    Compose();
}

void TImageButton::SetTransparentMode(TTransparentMode Mode)
{
    FTransparentMode = Mode;
    FRegionState = RegionRebuild;
    Compose();
}

void TImageButton::SetDefault(bool Value)
{
    FDefault = Value;
    WatchDialogKeys();
}

void TImageButton::SetCancel(bool Value)
{
    FCancel = Value;
    WatchDialogKeys();
}

void TImageButton::Click()
{
    QPointer<TImageButton> Self(this);
    if (FModalResult != 0 && parentWidget())
        window()->setProperty("ModalResult", FModalResult);
    if (FGroupIndex != 0)
        SetDown(FAllowAllUp ? !FDown : true);
    else
        FVisualState = vsNormal;
    setFocus(Qt::OtherFocusReason);
    if (!Self)
        return;
    Compose();
    emit clicked();
}

bool TImageButton::DispatchDialogKey(QWidget* Window, int Key)
{
    if (!Window || !IsDialogKey(Key))
        return false;
    const bool Enter = IsEnterKey(Key);
    if (Enter) {
        auto* Focused = qobject_cast<TImageButton*>(Window->focusWidget());
        if (Focused && Focused->window() == Window && Focused->CanTakeFocus()) {
            Focused->Click();
            return true;
        }
    }
    for (TImageButton* Button : Window->findChildren<TImageButton*>()) {
        if ((Enter ? Button->FDefault : Button->FCancel) && Button->CanTakeFocus()) {
            Button->Click();
            return true;
        }
    }
    return false;
}

void TImageButton::ReadAutoTransparentColor()
{
    // Without a base picture there is no bottom-left pixel: the colour stays as it is.
    if (!FNoneBitmap.isNull())
        FTransparentColor = QColor(FNoneBitmap.pixel(0, FNoneBitmap.height() - 1));
}

void TImageButton::OverlayMasked(QImage& Target, const QImage& Overlay) const
{
    const QRgb Key = FTransparentColor.rgb() & RgbMask;
    const int Width = qMin(Target.width(), Overlay.width());
    const int Height = qMin(Target.height(), Overlay.height());
    for (int y = 0; y < Height; ++y) {
        const auto* From = reinterpret_cast<const QRgb*>(Overlay.constScanLine(y));
        auto* To = reinterpret_cast<QRgb*>(Target.scanLine(y));
        for (int x = 0; x < Width; ++x)
            if ((From[x] & RgbMask) != Key)
                To[x] = From[x];
    }
}

void TImageButton::Compose()
{
    if (FTransparentMode == tmAuto)
        ReadAutoTransparentColor();
    if (size().isEmpty()) {
        FComposed = FPaintable = QImage();
        update();
        return;
    }
    const QSize Pixels = FPixelRatio == 1 ? size() : (QSizeF(size()) * FPixelRatio).toSize();
    FComposed = QImage(Pixels, QImage::Format_RGB32);
    FComposed.fill(FTransparentColor);
    {
        QPainter Painter(&FComposed);
        Painter.setCompositionMode(QPainter::CompositionMode_Source);
        Painter.drawImage(0, 0, FNoneBitmap);
        if (FVisualState == vsHover)
            Painter.drawImage(0, 0, FOverBitmap);
        else if (FVisualState == vsPressed)
            Painter.drawImage(0, 0, FDownBitmap);
    }
    if (!isEnabled())
        OverlayMasked(FComposed, FDisabledBitmap);
    if (FHasFocus)
        OverlayMasked(FComposed, FFocusedBitmap);
    UpdateShape();

    // The painted copy carries the transparent colour as alpha 0.
    FPaintable = FComposed.convertToFormat(QImage::Format_ARGB32);
    const QRgb Key = FTransparentColor.rgb() & RgbMask;
    for (int y = 0; y < FPaintable.height(); ++y) {
        auto* Line = reinterpret_cast<QRgb*>(FPaintable.scanLine(y));
        for (int x = 0; x < FPaintable.width(); ++x)
            if ((Line[x] & RgbMask) == Key)
                Line[x] = 0;
    }
    FPaintable.setDevicePixelRatio(FPixelRatio);
    update();
}

void TImageButton::UpdateShape()
{
    // Reading every pixel is the costly part, so the shape follows only a change of
    // look state or an explicit request.
    if (FVisualState == FRegionState)
        return;
    FRegionState = FVisualState;
    // The shape is in widget pixels: a finer picture is sampled down to them first.
    const QRegion Shape = OpaqueRegion(FPixelRatio == 1 ? FComposed : FComposed.scaled(size()), FTransparentColor);
    if (Shape.isEmpty())
        clearMask();
    else
        setMask(Shape);
}

void TImageButton::NotifyGroup()
{
    if (FGroupIndex == 0 || !parentWidget())
        return;
    for (QObject* Child : parentWidget()->children())
        if (auto* Sibling = qobject_cast<TImageButton*>(Child))
            Sibling->ButtonPressed(FGroupIndex, this);
}

void TImageButton::ButtonPressed(int Group, const TImageButton* Sender)
{
    if (Group != FGroupIndex || Sender == this)
        return;
    if (Sender->FDown && FDown) {
        FDown = false;
        FVisualState = vsNormal;
        Compose();
    }
    FAllowAllUp = Sender->FAllowAllUp;
}

bool TImageButton::CanTakeFocus() const
{
    return isVisible() && isEnabled() && (focusPolicy() & Qt::TabFocus);
}

void TImageButton::WatchDialogKeys()
{
    if (!FDefault && !FCancel)
        return;
    QWidget* Window = window();
    if (Window == this || Window->findChild<QObject*>(DialogKeyFilterName, Qt::FindDirectChildrenOnly))
        return;
    new TDialogKeyFilter(Window);
}

void TImageButton::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.drawImage(0, 0, FPaintable);
}

void TImageButton::resizeEvent(QResizeEvent*)
{
    FRegionState = RegionRebuild;
    Compose();
}

void TImageButton::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) {
        FRegionState = RegionRebuild;
        Compose();
    }
}

bool TImageButton::event(QEvent* Event)
{
    // A Default or Cancel button may change windows; the new one must offer it the keys.
    if (Event->type() == QEvent::ParentChange || Event->type() == QEvent::Show)
        WatchDialogKeys();
    return QWidget::event(Event);
}

void TImageButton::mousePressEvent(QMouseEvent* Event)
{
    FLeftPressed = Event->button() == Qt::LeftButton;
    FVisualState = vsPressed;
    Compose();
}

void TImageButton::mouseReleaseEvent(QMouseEvent* Event)
{
    const bool Left = Event->button() == Qt::LeftButton;
    const bool Clicked = Left && FLeftPressed && rect().contains(Event->position().toPoint());
    if (Left)
        FLeftPressed = false;
    if (Clicked) {
        QPointer<TImageButton> Self(this);
        Click();
        if (!Self)
            return;
    }
    if (!FDown)
        FVisualState = FMouseInside ? vsHover : vsNormal;
    Compose();
}

void TImageButton::enterEvent(QEnterEvent*)
{
    FMouseInside = true;
    FVisualState = FDown ? vsPressed : vsHover;
    Compose();
    emit mouseEntered();
}

void TImageButton::leaveEvent(QEvent*)
{
    FMouseInside = false;
    FVisualState = FDown ? vsPressed : vsNormal;
    Compose();
    emit mouseLeft();
}

void TImageButton::focusInEvent(QFocusEvent*)
{
    FHasFocus = true;
    FRegionState = RegionRebuild;
    Compose();
}

void TImageButton::focusOutEvent(QFocusEvent*)
{
    FHasFocus = false;
    FRegionState = RegionRebuild;
    Compose();
}

void TImageButton::keyPressEvent(QKeyEvent* Event)
{
    // Keys stop here: the button keeps every key it is offered.
    Event->accept();
    if (IsDialogKey(Event->key()) && DispatchDialogKey(window(), Event->key()))
        return;
    if (Event->key() == Qt::Key_Space)
        FVisualState = vsPressed;
    Compose();
}

void TImageButton::keyReleaseEvent(QKeyEvent* Event)
{
    Event->accept();
    // Holding the space bar repeats presses and releases; only the real release clicks.
    if (Event->key() == Qt::Key_Space && !Event->isAutoRepeat())
        Click();
}
