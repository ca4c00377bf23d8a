/*
 * Shrinks text to fit a width and reports drawn text to an optional callback. FittedFont searches
 * for the size and remembers it, and DrawTextFitted draws with the result and cuts what still does
 * not fit. The callback and the current area are statics shared by the whole program; TTextArea
 * swaps the area during its lifetime, and ProbeText reads it at the moment of reporting.
 */
#include "render/TextFit.h"

#include "render/Sheet.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <cmath>

namespace {

TTextProbe& Probe()
{
    static TTextProbe probe;
    return probe;
}

QRect& AreaNow()
{
    static QRect area(0, 0, 800, 600);
    return area;
}

// Qt gives a pixel size of -1 for a font set in points, so those are converted at 96 per inch: 12
// points make 16.
double PixelSize(const QFont& Font) { return Font.pixelSize() > 0 ? Font.pixelSize() : Font.pointSizeF() * 96 / 72; }

} // namespace

QFont FittedFont(const QFont& Font, const QString& Text, int Width, double MinShare)
{
    // The same few texts are fitted every frame: measuring them is the dear part, so each
    // answer is kept (a size; 0 for the font as it is).
    static QHash<QString, int> Sizes;
    const QString key = Font.key() + QLatin1Char('|') + QString::number(Width) + QLatin1Char('|') +
                        QString::number(MinShare) + QLatin1Char('|') + Text;
    int size = Sizes.value(key, -1);
    if (size < 0) {
        size = 0;
        if (QFontMetrics(Font).horizontalAdvance(Text) > Width) {
            const int full = int(std::lround(PixelSize(Font)));
            size = std::max(1, int(std::ceil(full * MinShare)));
            QFont f = Font;
            // Tries sizes downwards, stopping above the floor, which stays in size unmeasured when
            // nothing larger fits. With full 16 and MinShare 0.7 the floor is 12, and 15, 14 and
            // 13 are tried.
            for (int px = full - 1; px > size; --px) {
                f.setPixelSize(px);
                if (QFontMetrics(f).horizontalAdvance(Text) <= Width) {
                    size = px;
                    break;
                }
            }
        }
        if (Sizes.size() > 2048)
            Sizes.clear();
        Sizes.insert(key, size);
    }
    if (size == 0)
        return Font;
    QFont f = Font;
    f.setPixelSize(size);
    return f;
}

void DrawTextFitted(QPainter& Painter, int X, int Y, int Width, const QString& Text, double MinShare)
{
    const QFont own = Painter.font();
    const QFont fitted = FittedFont(own, Text, Width, MinShare);
    if (fitted == own) {
        DrawTextAt(Painter, X, Y, Text);
        return;
    }
    Painter.setFont(fitted);
    // Smaller type sits on the same middle line as the full size would.
    const int down = (QFontMetrics(own).height() - QFontMetrics(fitted).height()) / 2;
    // Eliding matters only at the floor size, where the text may still be too wide.
    DrawTextAt(Painter, X, Y + down, QFontMetrics(fitted).elidedText(Text, Qt::ElideRight, Width));
    Painter.setFont(own);
}

void DrawTextBox(QPainter& Painter, const QRect& Box, int Flags, const QString& Text)
{
    if (TextProbeSet()) {
        const TTextArea area(Box);
        ProbeText(Text, Painter.fontMetrics().boundingRect(Box, Flags, Text));
    }
    Painter.drawText(Box, Flags, Text);
}

void SetTextProbe(TTextProbe P) { Probe() = std::move(P); }

bool TextProbeSet() { return bool(Probe()); }

void ProbeText(const QString& Text, const QRect& Box)
{
    if (Probe())
        Probe()({Text, Box, AreaNow()});
}

// Areas nest: each keeps the one it replaced, so they must end in reverse order of creation.
TTextArea::TTextArea(const QRect& Area) : FOuter(AreaNow()) { AreaNow() = Area; }

TTextArea::~TTextArea() { AreaNow() = FOuter; }

QRect TTextArea::Current() { return AreaNow(); }

int PointsToPixels(int Points) { return static_cast<int>(std::lround(Points * 96.0 / 72.0)); }
