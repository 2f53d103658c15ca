// Evaluation of the five dice after the third throw of a turn.
#pragma once

#include "category.h"
#include "dice.h"

namespace quibo {

// The mark a score button takes: green when its category would score.
enum class Mark : std::uint8_t { red, green };

struct Evaluation {
    Scores possible {}; // potential score of every category, 0 or more
    PerCategory<Mark> marks {}; // green exactly where possible[i] >= 1
};

// Computes the potential of each of the 15 categories for these dice, in
// category order, marking each as it goes. Depends on the dice alone.
Evaluation tarkistus(const Dice &dice);

} // namespace quibo
