#include "render/DieNumbers.h"

#include "render/DieDraw.h"
#include "render/Sheet.h"
#include "render/Theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>

TDieNumbers DiceLeftToRight(const TDiceSet& Dice, const TCamera& Camera)
{
    TDieNumbers numbers{0, 1, 2, 3, 4, 5};
    if (!Dice.Filled())
        return numbers;
    std::array<int, 6> x{};
    for (int i = 1; i <= DiceCount; ++i) {
        const TVector3 p = Dice[i].Position;
        x[i] = Camera.WorldToScreen(p.X, p.Y, p.Z).X;
    }
    std::stable_sort(numbers.begin() + 1, numbers.end(), [&](int a, int b) { return x[a] < x[b]; });
    return numbers;
}

void DrawDieNumbers(QPainter& Painter, const TDiceSet& Dice, const TCamera& Camera, [[maybe_unused]] const TTheme& Theme,
                    const TDieNumbers& Numbers)
{
    if (!Dice.Filled())
        return;
    // Each number light on a dark label of its own, so it reads on any floor (a pale one as
    // well as the felt), beside the die and clear of a hint's ring round it.
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = Painter.fontMetrics();
    for (int n = 1; n <= DiceCount; ++n) {
        const TDice& die = Dice[Numbers[n]];
        // The die's extent on the screen: its eight corners.
        int left = INT_MAX, top = INT_MAX, bottom = INT_MIN;
        for (int c = 1; c <= 8; ++c) {
            const TScreenPoint s = CornerToScreen(die, Camera, die.Corners[c]);
            left = std::min(left, s.X);
            top = std::min(top, s.Y);
            bottom = std::max(bottom, s.Y);
        }
        const QString label = QString::number(n);
        const QRect Label = DieNumberLabel(left, (top + bottom) / 2, metrics.horizontalAdvance(label), metrics.height());
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(DieNumberBack);
        Painter.drawRoundedRect(Label, 4, 4);
        Painter.setPen(DieNumberInk);
        DrawTextAt(Painter, Label.left() + (Label.width() - metrics.horizontalAdvance(label)) / 2, Label.top(), label);
    }
    Painter.restore();
}

QRect DieNumberLabel(int DieLeft, int DieMiddle, int TextWidth, int TextHeight)
{
    const int Width = TextWidth + 8;
    return QRect(DieLeft - DieNumberGap - Width, DieMiddle - TextHeight / 2, Width, TextHeight);
}
