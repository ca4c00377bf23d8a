#include "controls/XiButton.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// In design pixels. Outlines nested further in use smaller radii (5 for the inner line, 4 for the
// focus ring) so their corners follow the border's curve.
constexpr double CornerRadius = 6.0;

// Face top, face middle, face bottom, border, inner highlight, text; one row per
// look in TButtonLook order. Pressed turns the gradient over so the face looks sunk.
const TButtonColors NeoSunColors[] = {
    {QColor(255, 252, 226), QColor(255, 240, 170), QColor(240, 208, 96), QColor(176, 134, 38),
     QColor(255, 255, 240, 200), QColor(92, 60, 6)},
    {QColor(255, 255, 240), QColor(255, 246, 192), QColor(252, 222, 120), QColor(206, 150, 24),
     QColor(255, 255, 255, 230), QColor(110, 68, 0)},
    {QColor(228, 190, 80), QColor(242, 214, 124), QColor(255, 238, 178), QColor(150, 108, 22),
     QColor(200, 160, 60, 160), QColor(82, 52, 4)},
    {QColor(246, 243, 230), QColor(238, 232, 210), QColor(226, 218, 190), QColor(200, 190, 160),
     QColor(255, 255, 255, 120), QColor(172, 162, 134)},
};

const TButtonColors NeoSilverColors[] = {
    {QColor(252, 252, 253), QColor(228, 230, 234), QColor(190, 195, 203), QColor(112, 118, 128),
     QColor(255, 255, 255, 200), QColor(40, 44, 52)},
    {QColor(255, 255, 255), QColor(238, 241, 245), QColor(206, 212, 221), QColor(84, 98, 118),
     QColor(255, 255, 255, 230), QColor(24, 30, 40)},
    {QColor(168, 174, 184), QColor(200, 205, 212), QColor(232, 234, 238), QColor(78, 84, 94),
     QColor(140, 146, 156, 160), QColor(30, 34, 40)},
    {QColor(244, 244, 245), QColor(236, 236, 238), QColor(222, 223, 226), QColor(190, 192, 196),
     QColor(255, 255, 255, 120), QColor(160, 162, 168)},
};

} // namespace

TButtonColors SchemeColors(TColorScheme Scheme, TButtonLook Look)
{
    // The look is used directly as a row index, so both tables must keep one row per TButtonLook
    // value, in enum order. A scheme other than csNeoSilver gets the NeoSun row.
    return Scheme == csNeoSilver ? NeoSilverColors[Look] : NeoSunColors[Look];
}

TXiButton::TXiButton(QWidget* Parent) : TXiButton(QString(), Parent) {}

TXiButton::TXiButton(const QString& Caption, QWidget* Parent) : QPushButton(Caption, Parent)
{
    setAttribute(Qt::WA_Hover);
}

void TXiButton::SetColorScheme(TColorScheme Scheme)
{
    if (Scheme == FColorScheme)
        return;
    FColorScheme = Scheme;
    update();
}

void TXiButton::SetDrawScale(double Scale)
{
    // Written as a negated test so that NaN is refused along with zero and negatives; paintEvent
    // divides by this value.
    if (!(Scale > 0) || Scale == FDrawScale)
        return;
    FDrawScale = Scale;
    update();
}

TButtonLook TXiButton::Look() const
{
    if (!isEnabled())
        return blDisabled;
    // A checkable button that is on (Hint while the hint shows) stays pressed in.
    if (isDown() || isChecked())
        return blPressed;
    return FHot ? blHover : blNormal;
}

void TXiButton::enterEvent(QEnterEvent* Event)
{
    // Set before the repaint is requested, because Look() reads it while painting.
    FHot = true;
    QPushButton::enterEvent(Event);
    update();
}

void TXiButton::leaveEvent(QEvent* Event)
{
    FHot = false;
    QPushButton::leaveEvent(Event);
    update();
}

void TXiButton::paintEvent(QPaintEvent*)
{
    const TButtonLook CurrentLook = Look();
    const TButtonColors Colors = SchemeColors(FColorScheme, CurrentLook);
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is in the design's pixels.
    Painter.scale(FDrawScale, FDrawScale);
    const QRectF Design(0, 0, width() / FDrawScale, height() / FDrawScale);

    // Half-pixel inset keeps the 1-pixel border on whole pixels.
    const QRectF Outer = Design.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath Face;
    Face.addRoundedRect(Outer, CornerRadius, CornerRadius);

    // A glassy face: a short bright sheen over the upper part, then the body.
    QLinearGradient Gradient(Outer.topLeft(), Outer.bottomLeft());
    Gradient.setColorAt(0.0, Colors.FaceTop);
    Gradient.setColorAt(0.45, Colors.FaceMiddle);
    Gradient.setColorAt(1.0, Colors.FaceBottom);
    Painter.fillPath(Face, Gradient);

    QPainterPath Inner;
    const QRectF InnerRect = Outer.adjusted(1, 1, -1, -1);
    Inner.addRoundedRect(InnerRect, CornerRadius - 1, CornerRadius - 1);
    Painter.setPen(QPen(Colors.Highlight, 1));
    Painter.drawPath(Inner);
    Painter.setPen(QPen(Colors.Border, 1));
    Painter.drawPath(Face);

    if (hasFocus() && CurrentLook != blDisabled) {
        QPainterPath Ring;
        Ring.addRoundedRect(Outer.adjusted(2.5, 2.5, -2.5, -2.5), CornerRadius - 2, CornerRadius - 2);
        QColor RingColor = Colors.Border;
        RingColor.setAlpha(110);
        Painter.setPen(QPen(RingColor, 1, Qt::DotLine));
        Painter.drawPath(Ring);
    }

    // The caption sinks one pixel with the face when pressed.
    QRectF TextRect = Design;
    if (CurrentLook == blPressed)
        TextRect.translate(1, 1);
    int Flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    Painter.setFont(CaptionFont(Design.size(), &Flags));
    if (CurrentLook != blDisabled) {
        // A soft light line under the glyphs lifts them off the face.
        QColor Glow = Colors.FaceTop;
        Glow.setAlpha(170);
        Painter.setPen(Glow);
        Painter.drawText(TextRect.translated(0, 1), Flags, text());
    }
    Painter.setPen(Colors.Text);
    Painter.drawText(TextRect, Flags, text());
}

QFont TXiButton::CaptionFont(QSizeF Face, int* Flags) const
{
    // A caption wider than the face is set smaller; one that would get too small for a line
    // goes on two.
    QFont f = font();
    if (f.pixelSize() <= 0 || text().isEmpty())
        return f;
    const int full = f.pixelSize();
    const qreal room = Face.width() - 6;
    auto fits = [&](int Pixels, bool TwoLines) {
        f.setPixelSize(Pixels);
        const QFontMetricsF m(f);
        if (!TwoLines)
            return m.horizontalAdvance(text()) <= room;
        const QRectF r = m.boundingRect(QRectF(0, 0, room, 1000), Qt::TextWordWrap, text());
        return r.width() <= room && r.height() <= Face.height() - 2;
    };
    for (int px = full; px >= full * 3 / 5; --px)
        if (fits(px, false))
            return f;
    for (int px = full * 3 / 5; px >= full / 2; --px)
        if (fits(px, true)) {
            *Flags |= Qt::TextWordWrap;
            return f;
        }
    f.setPixelSize(full / 2);
    return f;
}
