// SHA-256 (FIPS 180-4), for the commitments and the fingerprints of a game shared across
// machines: plain C++, so the game's core can check every throw without the network layer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using TDigest = std::array<uint8_t, 32>;

class TSha256 {
public:
    TSha256();
    TSha256& Add(std::string_view Bytes);
    TSha256& Add(const TDigest& Bytes);
    // A 64-bit number as its eight bytes, lowest first.
    TSha256& AddNumber(uint64_t Value);
    TDigest Finish();

private:
    void Block(const uint8_t* p);
    std::array<uint32_t, 8> H;
    std::array<uint8_t, 64> Buffer{};
    size_t Used = 0;
    uint64_t Length = 0;
};

TDigest Sha256(std::string_view Bytes);
// The digest's bytes as a string (the form messages carry them in), and as lower-case hex.
std::string DigestBytes(const TDigest& D);
std::string HexText(std::string_view Bytes);
