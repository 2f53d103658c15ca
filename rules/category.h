// The 15 rows of the score sheet and their captions.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quibo {

inline constexpr int categorycount = 15;
inline constexpr int uppercount = 6; // "Ones" to "Sixes"

// A row of the sheet; every per-category array is indexed by it.
enum category : int {
    ones,
    twos,
    threes,
    fours,
    fives,
    sixes,
    onepair,
    twopairs,
    threealike,
    fouralike,
    smallstraight,
    largestraight,
    fullhouse,
    chance,
    quibo,
};

inline constexpr std::array<std::string_view, categorycount> categorycaptions {
    "Ones",
    "Twos",
    "Threes",
    "Fours",
    "Fives",
    "Sixes",
    "1 Pair",
    "2 Pairs",
    "3 Alike",
    "4 Alike",
    "Small",
    "Large",
    "Full House",
    "Chance",
    "Quibo",
};

template <typename T> using PerCategory = std::array<T, categorycount>;

// Scores and potentials are signed 16-bit, as all sheet arithmetic.
using Scores = PerCategory<std::int16_t>;

} // namespace quibo
