// The numbers by which the keys hold dice: 1 to 5 from left to right as the dice stand on the
// screen, and their faint labels beside the dice.
#pragma once

#include "dice/Dice.h"
#include "render/Camera.h"

#include <QColor>
#include <QRect>

#include <array>

class QPainter;
struct TTheme;

// Which die each number names: [n] is the die (1..5) that is n-th from the left on the
// screen, by the projected centres; dice level with each other keep their own order.
// [0] is unused.
using TDieNumbers = std::array<int, 6>;
TDieNumbers DiceLeftToRight(const TDiceSet& Dice, const TCamera& Camera);

// Draws each number left of its die, light on a small dark label.
inline const QColor DieNumberInk(255, 255, 255), DieNumberBack(30, 30, 30);
// The label's room between the die's leftmost point and the label: a hint's ring round the
// die (5 pixels out, its pen 6 wide) stays clear of it.
inline constexpr int DieNumberGap = 12;
// Where the label of a number TextWidth x TextHeight goes beside a die whose leftmost point is
// at DieLeft and whose middle is at height DieMiddle.
QRect DieNumberLabel(int DieLeft, int DieMiddle, int TextWidth, int TextHeight);
void DrawDieNumbers(QPainter& Painter, const TDiceSet& Dice, const TCamera& Camera, const TTheme& Theme,
                    const TDieNumbers& Numbers);
