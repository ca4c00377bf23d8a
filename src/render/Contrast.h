// How well a text colour reads on a picture: relative luminance and contrast ratio as the
// usual accessibility rules define them, measured against the actual pixels behind the text.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// 0 (black) to 1 (white), from the sRGB channels.
double RelativeLuminance(QColor Color);
// (lighter + 0.05) / (darker + 0.05): 1 to 21.
double ContrastRatio(QColor A, QColor B);
// The contrast of Text against the background of Area: its mean luminance, which is what
// the eye compares a text's strokes with.
double ContrastOnPicture(QColor Text, const QImage& Picture, QRect Area);
