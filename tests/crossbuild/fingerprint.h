// FNV-1a over the bytes of the values added: a fingerprint of every bit of a dice world, for
// the tests that pin a throw to the bit (tests/unit/dice_world_test.cpp, dice_check.cpp).
#pragma once

#include <cstdint>
#include <cstring>

class TFingerprint {
public:
    template <typename T>
    void Add(const T& Value)
    {
        unsigned char Bytes[sizeof(T)];
        std::memcpy(Bytes, &Value, sizeof(T));
        for (unsigned char b : Bytes)
            Hash = (Hash ^ b) * 0x100000001B3ull;
    }
    uint64_t Hash = 0xCBF29CE484222325ull;
};
