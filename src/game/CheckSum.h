// The check sum of the game's own files (saved games, game files): FNV-1a, 64 bits. Enough to
// tell a damaged or edited file, not meant against forgery. Written here, in a few lines, as
// the files' format fixes it: a library's would have to be this one exactly.
#pragma once

#include <cstdint>
#include <string_view>

inline uint64_t CheckSum(std::string_view Bytes)
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : Bytes)
        h = (h ^ c) * 0x100000001b3ull;
    return h;
}
