// Die values and the five dice of a throw.
#pragma once

#include <array>
#include <cstdint>

namespace quibo {

// A die value 0..5 stands for the faces 1..6 (face = value + 1).
using dievalue = std::int16_t;

inline constexpr int dicecount = 5;
inline constexpr int facecount = 6;

// The five dice, die 1 to die 5 from left to right, at indices 0..4.
using Dice = std::array<dievalue, dicecount>;

constexpr int face(dievalue value)
{
    return value + 1;
}

} // namespace quibo
