#include "scoresheet.h"

#include "numbertext.h"

namespace quibo {

void ScoreSheet::clear()
{
    scores_.fill(0);
    for (std::string &text : valuetexts_)
        text.clear();
    bonus_ = 0;
    total_ = 0;
    bonustext_.clear();
    totaltext_.clear();
    used_.fill(false);
}

ScoreSheet::Recording ScoreSheet::record(int i, const Scores &possible)
{
    Recording r;

    scores_[i] = possible[i];
    valuetexts_[i] = numbertext(scores_[i]);
    used_[i] = true;

    for (bool hidden : used_) {
        if (hidden)
            ++r.usedcount;
    }

    bonus_ = 0;

    // An upper row is filled once its value text is written, whatever its score.
    std::array<std::int16_t, uppercount> upperdifferences {};
    for (int f = ones; f <= sixes; ++f) {
        if (!sametext(valuetexts_[f], "")) {
            upperdifferences[f] = static_cast<std::int16_t>(scores_[f] - 3 * (f + 1));
            ++r.upperfilled;
        }
    }
    for (std::int16_t difference : upperdifferences)
        r.upperbalance = static_cast<std::int16_t>(r.upperbalance + difference);

    // Four separate tests in this order: at a balance of exactly 0 with the
    // upper section open, the last one wins and the text is " 0".
    if (r.upperfilled == uppercount && r.upperbalance > -1) {
        bonus_ = 50;
        bonustext_ = " 50";
    }
    if (r.upperfilled == uppercount && r.upperbalance < 0) {
        bonus_ = 0;
        bonustext_ = " 0";
    }
    if (r.upperfilled < uppercount && r.upperbalance > -1)
        bonustext_ = "+" + numbertext(r.upperbalance);
    if (r.upperfilled < uppercount && r.upperbalance < 1)
        bonustext_ = numbertext(r.upperbalance);

    total_ = 0;
    for (std::int16_t score : scores_)
        total_ = static_cast<std::int16_t>(total_ + score);
    total_ = static_cast<std::int16_t>(total_ + bonus_);
    totaltext_ = numbertext(total_);

    r.gameover = r.usedcount == categorycount;
    return r;
}

} // namespace quibo
