/*
 * Converts sRGB channels to linear light, weighs them into a luminance, and compares two
 * luminances, the second taken from a colour or averaged over picture pixels.
 */
#include "render/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(int Channel)
{
    const double c = Channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(QColor Color)
{
    return 0.2126 * Linear(Color.red()) + 0.7152 * Linear(Color.green()) + 0.0722 * Linear(Color.blue());
}

double ContrastRatio(QColor A, QColor B)
{
    const double a = RelativeLuminance(A), b = RelativeLuminance(B);
    // Ordering by max and min makes the arguments interchangeable; black has luminance 0, so the
    // added 0.05 also keeps the divisor above zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double ContrastOnPicture(QColor Text, const QImage& Picture, QRect Area)
{
    Area &= Picture.rect();
    // A null picture or an area wholly outside it leaves no pixels to divide by, so the result is
    // 1, the ratio of equal luminances.
    if (Area.isEmpty())
        return 1;
    double Sum = 0;
    // Pixels are linearised before averaging: half black, half white gives 0.5, while averaging
    // channels first would give about 0.21.
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            Sum += RelativeLuminance(Picture.pixelColor(x, y));
    const double Background = Sum / (double(Area.width()) * Area.height());
    const double Own = RelativeLuminance(Text);
    return (std::max(Own, Background) + 0.05) / (std::min(Own, Background) + 0.05);
}
