// The sine and cosine the dice world turns by, with the same bits on every machine.
//
// A throw is replayed from its seed on whatever copy of the game opens the file, so every
// number of the physics must come out the same on every build and processor. The C
// library's sin and cos do not promise that: their last bit is the library's own choice,
// and it differs between libraries, between versions of one library and even between
// processors (glibc on x86-64 takes another path on processors with FMA, and the two differ
// in the last bit for about one argument in a thousand). These are written in plain double
// arithmetic, every operation rounded as IEEE 754 prescribes, so they give the same bits
// wherever a double is an IEEE double and no multiply-add is fused (the dice layer is
// compiled with -ffp-contract=off). The square root needs nothing of the kind: IEEE 754
// prescribes its result to the bit, and std::sqrt gives it everywhere.
//
// Within 0.8 of a unit in the last place of the exact value for |Angle| up to a thousand (a
// step turns a die by well under one radian, a start turn by at most 2 pi), within two up to
// 2^20; beyond that still the same bits everywhere, if less exact.
#pragma once

struct TSinCos {
    double Sin = 0;
    double Cos = 1;
};

TSinCos SinCos(double Angle);
