// TImageButton: a toggle button whose whole look comes from pictures.
//
// The base picture (NoneBitmap) is always drawn first; the hover (OverBitmap) or
// pressed/down (DownBitmap) overlay goes on top of it, and the disabled and focus
// overlays are laid over that with their transparent pixels left out. One colour,
// TransparentColor, is never painted, and the widget's mask is cut to the shape of
// the remaining pixels, so clicks on the transparent corners fall through.
//
// Buttons of the same parent that share a non-zero GroupIndex form a group in which
// at most one is down (radio buttons); a button alone in its group with AllowAllUp
// acts as a check box. GroupIndex 0 means "no group": such a button is never down.
//
// Keys: space shows the pressed look while held and clicks on release. Enter clicks
// the focused image button, or else the first one of the window whose Default is set;
// Escape clicks the first one whose Cancel is set. Only one button acts per key.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>

enum TTransparentMode { tmAuto, tmFixed };

class TImageButton : public QWidget {
    Q_OBJECT

public:
    // Looks of VisualState.
    static constexpr int vsNormal = 0;
    static constexpr int vsHover = 1;
    static constexpr int vsPressed = 2;
    // RegionState value that asks for the shape to be rebuilt at the next composition.
    static constexpr int RegionRebuild = 10;

    explicit TImageButton(QWidget* Parent = nullptr);

    bool Down() const { return FDown; }
    void SetDown(bool Value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);

    // Each setter keeps its own copy of the picture (converted to opaque RGB).
    void SetUpBitmap(const QImage& Picture);
    void SetDownBitmap(const QImage& Picture);
    void SetNoneBitmap(const QImage& Picture);
    void SetOverBitmap(const QImage& Picture);
    void SetFocusedBitmap(const QImage& Picture);
    void SetDisabledBitmap(const QImage& Picture);
    const QImage& UpBitmap() const { return FUpBitmap; }
    const QImage& DownBitmap() const { return FDownBitmap; }
    const QImage& NoneBitmap() const { return FNoneBitmap; }
    const QImage& OverBitmap() const { return FOverBitmap; }
    const QImage& FocusedBitmap() const { return FFocusedBitmap; }
    const QImage& DisabledBitmap() const { return FDisabledBitmap; }

    QColor TransparentColor() const { return FTransparentColor; }
    // Setting a colour fixes it: the mode becomes tmFixed.
    void SetTransparentColor(QColor Color);
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    // tmAuto takes the colour from the bottom-left pixel of NoneBitmap.
    void SetTransparentMode(TTransparentMode Mode);

    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value);
    // A non-zero result is stored on the top-level window as property "ModalResult" on click.
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }

    bool HasFocus() const { return FHasFocus; }
    bool MouseInside() const { return FMouseInside; }
    int VisualState() const { return FVisualState; }
    int RegionState() const { return FRegionState; }
    // The composed picture as last painted (transparent pixels still in their colour).
    const QImage& ComposedImage() const { return FComposed; }
    QString Homepage() const { return QStringLiteral("https://zindaro.example.org"); }

    // Device pixels per widget pixel the pictures are drawn for (a high-density screen's ratio):
    // the pictures are then that many times the widget's size, composed and painted at full
    // resolution, and the shape is cut from them at the widget's own size.
    double PixelRatio() const { return FPixelRatio; }
    void SetPixelRatio(double Ratio);

    // What a completed click does: modal result, toggle, focus, then clicked().
    void Click();

    // Enter or Escape offered to the image buttons of Window; true when one acted.
    static bool DispatchDialogKey(QWidget* Window, int Key);

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool event(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    void SetPicture(QImage& Slot, const QImage& Picture);
    void ReadAutoTransparentColor();
    void Compose();
    void OverlayMasked(QImage& Target, const QImage& Overlay) const;
    void UpdateShape();
    void NotifyGroup();
    void ButtonPressed(int Group, const TImageButton* Sender);
    bool CanTakeFocus() const;
    void WatchDialogKeys();

    int FGroupIndex = 0;
    QImage FDownBitmap;
    QImage FNoneBitmap;
    QImage FOverBitmap;
    QImage FUpBitmap;
    QImage FFocusedBitmap;
    QImage FDisabledBitmap;
    bool FDown = false;
    bool FAllowAllUp = false;
    bool FHasFocus = false;
    bool FDefault = false;
    bool FCancel = false;
    bool FMouseInside = false;
    bool FLeftPressed = false;
    QColor FTransparentColor = QColor(0, 0, 0);
    TTransparentMode FTransparentMode = tmAuto;
    int FModalResult = 0;
    int FVisualState = vsNormal;
    int FRegionState = RegionRebuild;
    double FPixelRatio = 1;
    QImage FComposed;  // RGB32, transparent pixels in TransparentColor (size times PixelRatio)
    QImage FPaintable; // the same with those pixels fully transparent
};

// The shape of the pixels of Picture whose colour differs from Transparent, as one
// region built from horizontal runs (rows with identical runs share one band).
// Empty when no pixel qualifies.
QRegion OpaqueRegion(const QImage& Picture, QColor Transparent);
