// The numbers by which the keys hold dice: 1 to 5 from left to right as the dice stand on the
// screen, and their faint labels beside the dice.
#pragma once

#include "dice/Dice.h"
#include "render/Camera.h"

#include <array>

class QPainter;
struct TTheme;

// Which die each number names: [n] is the die (1..5) that is n-th from the left on the
// screen, by the projected centres; dice level with each other keep their own order.
// [0] is unused.
using TDieNumbers = std::array<int, 6>;
TDieNumbers DiceLeftToRight(const TDiceSet& Dice, const TCamera& Camera);

// Draws each number faintly just left of its die, in the theme's status colour.
void DrawDieNumbers(QPainter& Painter, const TDiceSet& Dice, const TCamera& Camera, const TTheme& Theme,
                    const TDieNumbers& Numbers);
