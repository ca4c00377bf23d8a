// TXiButton: a push button with a rounded border and a vertical gradient face,
// drawn in one of two colour schemes ("NeoSun", pale yellow; "NeoSilver", grey),
// with its own look for hover (hot tracking), pressed and disabled. The caption is
// centred in whatever font the caller gives the button.
#pragma once

#include <QColor>
#include <QPushButton>

enum TColorScheme { csNeoSun, csNeoSilver };

// The four looks a button can show, in order of precedence: disabled, pressed, hover, normal.
enum TButtonLook { blNormal, blHover, blPressed, blDisabled };

// Colours of one look of one scheme.
struct TButtonColors {
    QColor FaceTop;    // top of the gradient
    QColor FaceMiddle; // where the upper sheen meets the body
    QColor FaceBottom; // bottom of the gradient
    QColor Border;
    QColor Highlight;  // inner line just inside the border
    QColor Text;
};

// The colour table of the schemes (scheme, look).
TButtonColors SchemeColors(TColorScheme Scheme, TButtonLook Look);

class TXiButton : public QPushButton {
    Q_OBJECT

public:
    explicit TXiButton(QWidget* Parent = nullptr);
    explicit TXiButton(const QString& Caption, QWidget* Parent = nullptr);

    TColorScheme ColorScheme() const { return FColorScheme; }
    void SetColorScheme(TColorScheme Scheme);
    // The look the button paints now.
    TButtonLook Look() const;
    // Widget pixels per pixel of the button's design: its border, corners and caption (in the
    // font it was given) are drawn that many times larger, so a scaled button keeps its look.
    // The caption's font for a face of that size (design pixels); Flags gains Qt::TextWordWrap
    // when the caption goes on two lines.
    QFont CaptionFont(QSizeF Face, int* Flags) const;
    double DrawScale() const { return FDrawScale; }
    void SetDrawScale(double Scale);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    TColorScheme FColorScheme = csNeoSun;
    bool FHot = false; // the pointer is over the button
    double FDrawScale = 1;
};
