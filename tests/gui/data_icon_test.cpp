// The program's icon as the build draws it: a PNG for every size the desktop asks for and an
// SVG, a die on a transparent ground whose front face shows its five pips even at 16 pixels.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

const QString IconDir = QStringLiteral(ZINDARO_DATA_DIR "../generated/icons/");

// Lightness 0..255 of the pixel at (X, Y) given in the icon's unit box.
int LightnessAt(const QImage& Icon, double X, double Y)
{
    return QColor(Icon.pixel(int(X * Icon.width()), int(Y * Icon.height()))).lightness();
}

TEST(Icon, EverySizeIsADieOnATransparentGround)
{
    // The front face spans 0.08..0.70 across and 0.30..0.92 down; its pips sit at a quarter,
    // half and three quarters of it.
    auto front = [](double U) { return 0.08 + 0.62 * U; };
    auto frontY = [](double V) { return 0.30 + 0.62 * V; };
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const QImage icon(IconDir + QStringLiteral("icon-%1.png").arg(size));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        // Transparent outside the die (the corners beside the top and right faces).
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        // Opaque over the die.
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        // Dark pips on a light face: the centre pip and the four corner pips against the face
        // between them.
        const int face = LightnessAt(icon, front(0.5), frontY(0.27));
        EXPECT_GT(face, 150);
        for (auto [u, v] : {std::pair{0.5, 0.5}, {0.27, 0.27}, {0.73, 0.27}, {0.27, 0.73}, {0.73, 0.73}})
            EXPECT_LT(LightnessAt(icon, front(u), frontY(v)), face - 70) << u << ", " << v;
    }
}

TEST(Icon, TheSvgIsTheSameDieInVectors)
{
    QFile file(IconDir + "icon.svg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int faces = 0, pips = 0;
    QString viewBox;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg"))
            viewBox = xml.attributes().value("viewBox").toString();
        faces += xml.name() == QLatin1String("rect");
        pips += xml.name() == QLatin1String("circle");
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(viewBox, "0 0 1 1");
    EXPECT_EQ(faces, 3);
    EXPECT_EQ(pips, 1 + 5 + 3); // one on top, five in front, three on the right
}

} // namespace
