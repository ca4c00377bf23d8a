// The two score sheets (208 x 332). The game writes numbers from x 140 with the
// text top at y 21 r + 6 for rows r = 1..13, and the results table is stitched
// from pieces of the sheet: the header (0,0)-(135,30), the corners and borders on
// both sides, and the top and bottom bands around x 100, which it stretches
// (Classic) or repeats every 19 px (Stone). So the frame is built from the
// distance to the nearest picture edge: bands are uniform along their length,
// corners are mitred, and the stone's fine speckle repeats every 19 px where the
// table repeats it.
#include "render/SheetLabels.h"
#include "pictures_paint.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int SheetWidth = 208, SheetHeight = 332;
constexpr int FrameDepth = 19;        // frame band width on all four sides
constexpr int LabelLeft = 34, LabelRight = 134;
constexpr int RuleLeft = 34, RuleRight = 173;
constexpr int RowHeight = 21, RowTop = 6;
constexpr int NumberPixelSize = 21;   // the game's 16-pt numbers
constexpr int StoneTilePeriod = 19;   // the results table repeats x 100..118
constexpr const auto& RowLabels = SheetRowLabels;

enum class TSide { Top, Left, Bottom, Right };

struct TFramePos {
    int Depth;  // 0 on the picture's edge, growing inward
    TSide Side; // which band the pixel belongs to (mitred at the corners)
};

TFramePos FramePosition(int X, int Y)
{
    const int right = SheetWidth - 1 - X, bottom = SheetHeight - 1 - Y;
    TFramePos p{Y, TSide::Top};
    if (X < p.Depth) p = {X, TSide::Left};
    if (bottom < p.Depth) p = {bottom, TSide::Bottom};
    if (right < p.Depth) p = {right, TSide::Right};
    return p;
}

// Weight of the slow paper/stone clouds: none in the top and bottom bands the
// results table stretches or repeats, fading in over a few rows.
double CloudWeight(double Y)
{
    return SmoothStep(28, 46, Y) * (1 - SmoothStep(284, 302, Y));
}

bool IsRuleRow(int Y)
{
    for (int i = 2; i <= 13; ++i)
        if (Y == RowHeight * i + RowTop)
            return true;
    return false;
}

// A gilt frame on golden paper: dark edge, a rounded gold moulding lit from the
// top-left, a fine inner line.
TRgb GiltFrame(TFramePos P, TRgb Paper)
{
    const TRgb ink{126, 109, 26}, deep{96, 76, 14}, gold{236, 212, 112}, bronze{168, 134, 38};
    const bool lit = P.Side == TSide::Top || P.Side == TSide::Left;
    switch (P.Depth) {
    case 0: return deep;
    case 1: case 2: return Mix(Paper, ink, 0.25);
    case 3: case 4: case 5: case 6: case 7: {
        // Moulding profile across depth 3..7: highlight on the side facing the light.
        const double t = (P.Depth - 3) / 4.0;
        const double shine = lit ? 1 - t : t;
        return Mix(bronze, gold, 0.25 + 0.75 * shine * shine);
    }
    case 8: return deep;
    case 13: return ink;
    default: return Paper;
    }
}

// A raised stone border: bevel light on the top and left, dark on the bottom and
// right, then a carved groove.
TRgb StoneFrame(TFramePos P, TRgb Slab)
{
    const bool lit = P.Side == TSide::Top || P.Side == TSide::Left;
    if (P.Depth == 0) return Slab * 0.45;
    if (P.Depth <= 5) {
        const double t = (P.Depth - 1) / 4.0; // 0 at the outer edge of the bevel
        return lit ? Lift(Slab, 42 - 26 * t) : Slab * (0.62 + 0.22 * t);
    }
    if (P.Depth == 6) return lit ? Lift(Slab, 10) : Slab * 0.9;
    if (P.Depth == 11) return Slab * 0.6;   // groove: shadowed upper side
    if (P.Depth == 12) return Lift(Slab, 30); // lit lower side
    return Slab;
}

QFont LabelFont(const QString& Family, int PixelSize)
{
    QFont font(Family);
    font.setPixelSize(PixelSize);
    font.setBold(true);
    font.setItalic(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Row labels, baseline-aligned with the numbers the game writes in the same row;
// shrunk if the longest would leave the label column.
void PaintLabels(QImage& Sheet, const QString& Family, QColor Ink, QColor Engrave, int Scale)
{
    const int numberAscent = QFontMetrics(LabelFont(Family, NumberPixelSize)).ascent();
    int pixelSize = 16;
    while (pixelSize > 10) {
        const QFontMetrics fm(LabelFont(Family, pixelSize));
        int widest = 0;
        for (const char* label : RowLabels)
            widest = std::max(widest, fm.horizontalAdvance(QString::fromLatin1(label)));
        if (LabelLeft + widest <= LabelRight - 2)
            break;
        --pixelSize;
    }
    QImage canvas = Sheet.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (Scale != 1) // the outlines drawn at the scaled size, not a plain picture's pixels enlarged
        painter.scale(Scale, Scale);
    painter.setFont(LabelFont(Family, pixelSize));
    for (int r = 1; r <= 13; ++r) {
        const int baseline = RowHeight * r + RowTop + numberAscent;
        const QString label = QString::fromLatin1(RowLabels[r - 1]);
        if (Engrave.isValid()) {
            painter.setPen(Engrave);
            painter.drawText(LabelLeft + 1, baseline + 1, label);
        }
        painter.setPen(Ink);
        painter.drawText(LabelLeft, baseline, label);
    }
    painter.end();
    Sheet = canvas.convertToFormat(QImage::Format_RGB888);
}

} // namespace

QImage DrawPaperSheet(const QString& FontFamily, int Scale)
{
    const TRgb paper{220, 195, 74}, rule{126, 109, 26};
    QImage sheet = PaintScaled(SheetWidth, SheetHeight, Scale, [&](TAt p) {
        const int x = p.X, y = p.Y; // the frame's bands and the rules: whole pixels
        // Paper: the exact table colour, with faint fibres only inside the ruled area
        // so the bands the results table stretches stay flat.
        const double u = p.Fx / SheetWidth, v = p.Fy / SheetHeight;
        const double fibres = PeriodicNoise(u * 40, v * 9, 1000, 1000, 90) - 0.5;
        const double cloud = PeriodicNoise(u * 4, v * 6, 1000, 1000, 91) - 0.5;
        const TRgb c = Lift(paper, (fibres * 3 + cloud * 5) * CloudWeight(p.Fy));
        const TFramePos pos = FramePosition(x, y);
        if (pos.Depth < FrameDepth)
            return GiltFrame(pos, paper);
        if (IsRuleRow(y) && x >= RuleLeft && x <= RuleRight)
            return rule;
        return c;
    });
    PaintLabels(sheet, FontFamily, QColor(72, 38, 8), QColor(), Scale);
    return sheet;
}

QImage DrawStoneSheet(const QString& FontFamily, int Scale)
{
    QImage sheet = PaintScaled(SheetWidth, SheetHeight, Scale, [&](TAt p) {
        const int x = p.X, y = p.Y;
        // In the bands the table repeats, the speckle repeats every 19 px in step
        // with x 100 (100 = 5 * 19 + 5, so shift by 5).
        const bool repeated = y < 30 || y > 300;
        const int speckleX = repeated ? StoneTilePeriod : 4096;
        const int sx = repeated ? x - 5 : x;
        const TRgb slab = SlabStone(sx, y, repeated ? p.Fx - 5 : p.Fx, p.Fy, speckleX, CloudWeight(p.Fy));
        const TFramePos pos = FramePosition(x, y);
        if (pos.Depth < FrameDepth)
            return StoneFrame(pos, slab);
        if (x >= RuleLeft && x <= RuleRight) {
            // Engraved rules: a dark cut with a lit lower lip.
            if (IsRuleRow(y)) return slab * 0.6;
            if (IsRuleRow(y - 1)) return Lift(slab, 24);
        }
        return slab;
    });
    PaintLabels(sheet, FontFamily, QColor(22, 22, 26), QColor(186, 186, 184), Scale);
    return sheet;
}
