/*
 * Turns engine output into draws, and draws into die values.
 */
#include "randomdraw.h"

#include <cmath>

namespace quibo {

SystemRandom::SystemRandom()
{
    std::random_device entropy;
    std::seed_seq seed {entropy(), entropy(), entropy(), entropy()};
    engine_.seed(seed);
}

double SystemRandom::draw()
{
    // The top 53 bits fit a double exactly, so nothing rounds up.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

dievalue rollingvalue(double r)
{
    return static_cast<dievalue>(std::floor(r * facecount));
}

} // namespace quibo
