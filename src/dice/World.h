// The dice box and the dice, in world units. Y points up; the floor is at FloorY and
// the inner faces of the four walls are the planes X = BoxMinX .. BoxMaxX and
// Z = BoxMinZ .. BoxMaxZ. The walls are drawn WallHeight high and WallThickness thick
// but the dice only ever collide with those four planes and the floor.
#pragma once

inline constexpr int DieHalfSize = 15;
// sqrt(3) * DieHalfSize, the bits std::sqrt(3.0) * 15 gives (tests/unit/dice_world_test.cpp).
// Written out so that it is a constant: a value computed as the program starts would have to
// be ready before the constants made from it are, and clang 14 at -O1 and above folds such a
// constant (the dice's roll coupling) from it before it is computed, as 0.
inline constexpr double DieHalfDiagonal = 25.980762113533157;
inline constexpr int FloorY = -300;
inline constexpr int BoxMinX = -300;
inline constexpr int BoxMaxX = 300;
inline constexpr int BoxMinZ = -300;
inline constexpr int BoxMaxZ = 300;
inline constexpr int RestBounceHeight = 10;
inline constexpr int WallHeight = 75;
inline constexpr int WallThickness = 40;

// The simulation runs in fixed steps of 10 ms, whatever the frame rate. Physics time is
// counted in tenths of a second, so one step is 0.1 of it. One call of Advance runs at
// most MaxStepsPerAdvance steps.
inline constexpr int StepMicroseconds = 10000;
inline constexpr double StepTime = 0.1;
inline constexpr int MaxStepsPerAdvance = 5;

inline constexpr double Pi = 3.14159265358979323846;
