/*
 * Computes SHA-256 digests piece by piece and turns bytes into digest strings and hex. Add gathers
 * input in Buffer and hands each full 64 bytes to Block, which folds them into the running state
 * H. Finish pads through Add as well, so it changes the state and must be the last call on an
 * object.
 */
#include "protocol/Sha256.h"

namespace {

constexpr uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr uint32_t Rotate(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

} // namespace

TSha256::TSha256()
    : H{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19}
{
}

void TSha256::Block(const uint8_t* p)
{
    // The first 16 words are the block's bytes read highest first, so 61 62 63 80 becomes
    // 0x61626380 on any machine.
    uint32_t W[64];
    for (int t = 0; t < 16; ++t)
        W[t] = uint32_t(p[4 * t]) << 24 | uint32_t(p[4 * t + 1]) << 16 | uint32_t(p[4 * t + 2]) << 8 | p[4 * t + 3];
    for (int t = 16; t < 64; ++t) {
        const uint32_t s0 = Rotate(W[t - 15], 7) ^ Rotate(W[t - 15], 18) ^ (W[t - 15] >> 3);
        const uint32_t s1 = Rotate(W[t - 2], 17) ^ Rotate(W[t - 2], 19) ^ (W[t - 2] >> 10);
        W[t] = W[t - 16] + s0 + W[t - 7] + s1;
    }
    uint32_t a = H[0], b = H[1], c = H[2], d = H[3], e = H[4], f = H[5], g = H[6], h = H[7];
    for (int t = 0; t < 64; ++t) {
        // Sums wrap modulo 2^32, as the algorithm requires; uint32_t gives this without masking.
        const uint32_t T1 = h + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) + ((e & f) ^ (~e & g)) + K[t] + W[t];
        const uint32_t T2 = (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + T1;
        d = c;
        c = b;
        b = a;
        a = T1 + T2;
    }
    H[0] += a;
    H[1] += b;
    H[2] += c;
    H[3] += d;
    H[4] += e;
    H[5] += f;
    H[6] += g;
    H[7] += h;
}

TSha256& TSha256::Add(std::string_view Bytes)
{
    for (char c : Bytes) {
        Buffer[Used++] = static_cast<uint8_t>(c);
        if (Used == 64) {
            Block(Buffer.data());
            Used = 0;
        }
    }
    // Counts bytes, not bits, and includes whatever Finish adds as padding.
    Length += Bytes.size();
    return *this;
}

TSha256& TSha256::Add(const TDigest& Bytes) { return Add(DigestBytes(Bytes)); }

TSha256& TSha256::AddNumber(uint64_t Value)
{
    std::string Bytes(8, '\0');
    for (int k = 0; k < 8; ++k)
        Bytes[k] = static_cast<char>(Value >> (8 * k));
    return Add(Bytes);
}

TDigest TSha256::Finish()
{
    // Taken before padding, because the Add calls below raise Length.
    const uint64_t Bits = Length * 8;
    Add(std::string_view("\x80", 1));
    // Stops with eight bytes free for the length. After a 3-byte message Used is 4, so 52 zeros
    // follow; after 60 bytes it is 61, so three zeros complete that block and 56 more start
    // another.
    while (Used != 56)
        Add(std::string_view("\0", 1));
    std::string Tail(8, '\0');
    for (int k = 0; k < 8; ++k)
        Tail[k] = static_cast<char>(Bits >> (56 - 8 * k));
    // These eight bytes fill the block, so Block runs once more and H is final.
    Add(Tail);
    TDigest D{};
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 4; ++j)
            D[4 * k + j] = static_cast<uint8_t>(H[k] >> (24 - 8 * j));
    return D;
}

TDigest Sha256(std::string_view Bytes) { return TSha256().Add(Bytes).Finish(); }

std::string DigestBytes(const TDigest& D) { return std::string(D.begin(), D.end()); }

std::string HexText(std::string_view Bytes)
{
    static const char Digits[] = "0123456789abcdef";
    std::string Text;
    for (char c : Bytes) {
        // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
        Text += Digits[static_cast<uint8_t>(c) >> 4];
        Text += Digits[static_cast<uint8_t>(c) & 15];
    }
    return Text;
}
