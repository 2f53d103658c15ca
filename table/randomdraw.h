// The random draw behind the rolling dice: the one seam for chance.
#pragma once

#include <cstdint>
#include <random>

#include "dice.h"

namespace quibo {

// A source of numbers r with 0 <= r < 1, uniformly distributed.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double draw() = 0;
};

// 53 random bits scaled by 2^-53, so a draw can never reach 1. Seeded once
// from the system's entropy, so each launch deals other dice.
class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    double draw() override;

private:
    std::mt19937_64 engine_;
};

// The die value of a draw: the whole part of r x 6, 0..5 for any r below 1.
dievalue rollingvalue(double r);

} // namespace quibo
