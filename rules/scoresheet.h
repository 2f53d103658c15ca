// The score sheet of one game: recording a category, the upper-section
// balance and bonus, the total, and the texts the sheet shows.
#pragma once

#include <string>

#include "category.h"

namespace quibo {

class ScoreSheet {
public:
    // What one recording worked out; these values mean nothing afterwards.
    struct Recording {
        std::int16_t usedcount = 0; // categories recorded in this game, 1..15
        std::int16_t upperfilled = 0; // upper categories filled, 0..6
        std::int16_t upperbalance = 0; // sum of (score - 3 x face) over filled upper rows
        bool gameover = false; // the 15th recording
    };

    // An empty sheet for a new game: scores, bonus and total 0, every value
    // text empty, every category open.
    void clear();

    // Records possible[i] in category i (0..14), which must still be open,
    // and rewrites the value, bonus and total texts.
    Recording record(int i, const Scores &possible);

    const Scores &scores() const { return scores_; }
    std::int16_t bonus() const { return bonus_; }
    std::int16_t total() const { return total_; }

    // Whether category i is recorded in this game (its score button is hidden).
    bool used(int i) const { return used_[i]; }

    // The texts of the value labels: one per category, the bonus and the total.
    const std::string &valuetext(int i) const { return valuetexts_[i]; }
    const std::string &bonustext() const { return bonustext_; }
    const std::string &totaltext() const { return totaltext_; }

private:
    Scores scores_ {};
    std::int16_t bonus_ = 0;
    std::int16_t total_ = 0;
    PerCategory<bool> used_ {};
    PerCategory<std::string> valuetexts_ {};
    std::string bonustext_;
    std::string totaltext_;
};

} // namespace quibo
