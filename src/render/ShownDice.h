// The dice as a picture shows them. The world steps every 10 ms; pictures come once per screen
// refresh, between steps. Each picture shows the world at its own moment one step back: every
// die blended between its pose before the world's last step and after it, by the part of a
// step gone since that step (the world's time not yet stepped). Places go straight from one
// to the other, turns by the normalised blend of the rotation between the two poses.
#pragma once

#include "dice/Dice.h"

class TShownDice {
public:
    // World's dice posed for a picture at the moment the world has reached (its pending time
    // included). Dice at rest, or with no step kept before the last, are shown as they lie.
    const TDiceSet& Pose(const TDiceSet& World);
    // How far between the poses before and after the world's last step the picture is: 0 to
    // 1, and 1 where the dice are shown as they lie.
    static double Blend(const TDiceSet& World);
    // One die's pose blended Amount (0 to 1) of the way from Before to After.
    static TDiceSet::TPose Between(const TDiceSet::TPose& Before, const TDiceSet::TPose& After, double Amount);

private:
    TDiceSet FDice;
};
