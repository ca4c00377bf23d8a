// The program's icon: an ivory die like the Classic theme's, seen from above and to the front
// left (five on the front, one on top, three on the right), lit from the top-left and drawn
// with a dark outline so it still reads as a die at 16 pixels. The same geometry gives the
// PNGs (painted with QPainter) and the SVG (written as text), so the two always agree.
#include "datagen.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cstdio>
#include <vector>

namespace {

// One face: the unit square (u, v) mapped to the icon's unit box by Origin + u * U + v * V.
struct TFace {
    QPointF Origin, U, V;
    QColor Fill;
    int Pips;
};

struct TPipAt {
    double X, Y, Radius;
};

// Everything in the icon's unit box (0..1 both ways, y down).
constexpr double FrontLeft = 0.08, FrontTop = 0.30, Side = 0.62, Depth = 0.22;
const QColor Outline(84, 72, 54), PipColour(24, 19, 16);
constexpr double OutlineWidth = 0.05; // the silhouette's rounded outline
constexpr double Inset = 0.045, Corner = 0.16; // each face's rounded square inside its outline

std::vector<TFace> Faces()
{
    const QPointF depth(Depth, -Depth);
    return {
        // top, lit: from its back-left corner, u to the right, v toward the viewer
        {QPointF(FrontLeft, FrontTop) + depth, QPointF(Side, 0), -depth, QColor(253, 249, 238), 1},
        // front, in the light's half-shade
        {QPointF(FrontLeft, FrontTop), QPointF(Side, 0), QPointF(0, Side), QColor(238, 228, 200), 5},
        // right, turned away from the light
        {QPointF(FrontLeft + Side, FrontTop), depth, QPointF(0, Side), QColor(192, 176, 142), 3},
    };
}

QPolygonF Silhouette()
{
    const double l = FrontLeft, t = FrontTop, r = FrontLeft + Side, b = FrontTop + Side;
    return QPolygonF({{l, t}, {l + Depth, t - Depth}, {r + Depth, t - Depth}, {r + Depth, b - Depth}, {r, b}, {l, b}});
}

std::vector<TPipAt> Pips(int Count)
{
    constexpr double lo = 0.27, mid = 0.5, hi = 0.73, r = 0.105;
    switch (Count) {
    case 1: return {{mid, mid, 0.15}};
    case 3: return {{lo, lo, r}, {mid, mid, r}, {hi, hi, r}};
    default: return {{lo, lo, r}, {hi, lo, r}, {mid, mid, r}, {lo, hi, r}, {hi, hi, r}};
    }
}

QTransform FaceTransform(const TFace& F, double Scale)
{
    return QTransform(F.U.x(), F.U.y(), F.V.x(), F.V.y(), F.Origin.x(), F.Origin.y()) * QTransform::fromScale(Scale, Scale);
}

QString Num(double V) { return QString::number(V, 'f', 4); }

bool WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    if (file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.flush())
        return true;
    std::fprintf(stderr, "datagen: cannot write %s\n", qPrintable(Path));
    return false;
}

} // namespace

QImage DrawIcon(int Size)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Size, Size);
    p.setPen(QPen(Outline, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Outline);
    p.drawPolygon(Silhouette());
    p.setPen(Qt::NoPen);
    for (const TFace& f : Faces()) {
        p.setTransform(FaceTransform(f, Size));
        p.setBrush(f.Fill);
        p.drawRoundedRect(QRectF(Inset, Inset, 1 - 2 * Inset, 1 - 2 * Inset), Corner, Corner);
        p.setBrush(PipColour);
        for (const TPipAt& pip : Pips(f.Pips))
            p.drawEllipse(QPointF(pip.X, pip.Y), pip.Radius, pip.Radius);
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray IconSvg()
{
    constexpr double size = 256;
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 1 1\">\n")
                      .arg(size);
    QStringList points;
    for (const QPointF& q : Silhouette())
        points << Num(q.x()) + ',' + Num(q.y());
    svg += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\" stroke=\"%2\" stroke-width=\"%3\" stroke-linejoin=\"round\"/>\n")
               .arg(points.join(' '), Outline.name(), Num(OutlineWidth));
    for (const TFace& f : Faces()) {
        svg += QStringLiteral("  <g transform=\"matrix(%1 %2 %3 %4 %5 %6)\">\n")
                   .arg(Num(f.U.x()), Num(f.U.y()), Num(f.V.x()), Num(f.V.y()), Num(f.Origin.x()), Num(f.Origin.y()));
        svg += QStringLiteral("    <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" rx=\"%3\" fill=\"%4\"/>\n")
                   .arg(Num(Inset), Num(1 - 2 * Inset), Num(Corner), f.Fill.name());
        for (const TPipAt& pip : Pips(f.Pips))
            svg += QStringLiteral("    <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                       .arg(Num(pip.X), Num(pip.Y), Num(pip.Radius), PipColour.name());
        svg += QStringLiteral("  </g>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

bool WriteIcons(const QString& Folder)
{
    for (int size : IconSizes())
        if (!DrawIcon(size).save(QStringLiteral("%1/icon-%2.png").arg(Folder).arg(size), "PNG")) {
            std::fprintf(stderr, "datagen: cannot write the %d px icon in %s\n", size, qPrintable(Folder));
            return false;
        }
    return WriteFile(Folder + QStringLiteral("/icon.svg"), IconSvg());
}
