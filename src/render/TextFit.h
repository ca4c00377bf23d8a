// Texts in boxes: a translation longer than the English it replaces is set smaller, down to a
// limit, and cut with an ellipsis only below it; and the probe through which the tests see
// every text drawn into the frame with its box and the area it had.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;

// Font pixel size for a size in points: the logical screen is fixed in pixels.
int PointsToPixels(int Points);

// The font at the largest size, at most its own and at least MinShare of it, at which Text
// is no wider than Width.
QFont FittedFont(const QFont& Font, const QString& Text, int Width, double MinShare = 0.7);
// Text with its top-left corner at (X, Y) and no wider than Width: in the painter's font when
// it fits, else shrunk (FittedFont), else elided at the smallest size.
void DrawTextFitted(QPainter& Painter, int X, int Y, int Width, const QString& Text, double MinShare = 0.7);
// Text in a rectangle with Qt's alignment flags (Qt::TextWordWrap wraps it).
void DrawTextBox(QPainter& Painter, const QRect& Box, int Flags, const QString& Text);

// The probe: a text drawn, the box its words take (painter coordinates: the logical screen's
// for every screen of the game) and the area it was given.
struct TDrawnText {
    QString Text;
    QRect Box;
    QRect Area;
};
using TTextProbe = std::function<void(const TDrawnText&)>;
// While a probe is set, every text drawn goes to it as well.
void SetTextProbe(TTextProbe Probe);
bool TextProbeSet();
void ProbeText(const QString& Text, const QRect& Box);

// The area the texts drawn while it lives must keep inside (a panel, a column); texts drawn
// outside any are given the whole logical screen.
class TTextArea {
public:
    explicit TTextArea(const QRect& Area);
    ~TTextArea();
    TTextArea(const TTextArea&) = delete;
    TTextArea& operator=(const TTextArea&) = delete;
    static QRect Current();

private:
    QRect FOuter;
};
