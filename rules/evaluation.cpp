#include "evaluation.h"

namespace quibo {

namespace {

// Dice are numbered 1 to 5 in the rule tables below.
using DieNumber = int;

struct Pair {
    DieNumber a, b;
};

// "2 Pairs": two pairs sharing no die, for each die left out (5 down to 1)
// the three ways of pairing the other four. The first die of each pair is
// the one compared for a different value.
struct TwoPairsTest {
    Pair first, second;
};
constexpr std::array<TwoPairsTest, 15> twopairstests {{
    {{1, 2}, {3, 4}},
    {{1, 2}, {3, 5}},
    {{1, 2}, {4, 5}},
    {{1, 3}, {4, 5}},
    {{2, 3}, {4, 5}},
    {{1, 3}, {2, 4}},
    {{1, 3}, {2, 5}},
    {{1, 4}, {2, 5}},
    {{1, 4}, {3, 5}},
    {{2, 4}, {3, 5}},
    {{1, 4}, {2, 3}},
    {{1, 5}, {2, 3}},
    {{1, 5}, {2, 4}},
    {{1, 5}, {3, 4}},
    {{2, 5}, {3, 4}},
}};

// "Full House": the ten splits into a group of three and a pair, with the
// two dice compared for a different value (die 1 and the lowest of the
// group that does not hold it).
struct FullHouseTest {
    std::array<DieNumber, 3> three;
    Pair pair;
    Pair compared;
};
constexpr std::array<FullHouseTest, 10> fullhousetests {{
    {{3, 4, 5}, {1, 2}, {1, 3}},
    {{1, 2, 3}, {4, 5}, {1, 4}},
    {{2, 4, 5}, {1, 3}, {1, 2}},
    {{2, 3, 5}, {1, 4}, {1, 2}},
    {{2, 3, 4}, {1, 5}, {1, 2}},
    {{1, 3, 4}, {2, 5}, {1, 2}},
    {{1, 2, 4}, {3, 5}, {1, 3}},
    {{1, 4, 5}, {2, 3}, {1, 2}},
    {{1, 2, 5}, {3, 4}, {1, 3}},
    {{1, 3, 5}, {2, 4}, {1, 2}},
}};

// "1 Pair": the ten pairs of dice in the order they are tried.
constexpr std::array<Pair, 10> pairs {{
    {1, 2},
    {1, 3},
    {1, 4},
    {1, 5},
    {2, 3},
    {2, 4},
    {2, 5},
    {3, 4},
    {3, 5},
    {4, 5},
}};

// "3 Alike" and "4 Alike": the sets of dice tried, lowest-numbered first.
constexpr std::array<std::array<DieNumber, 3>, 10> triples {{
    {1, 2, 3},
    {2, 3, 4},
    {3, 4, 5},
    {1, 2, 5},
    {1, 2, 4},
    {2, 3, 5},
    {1, 3, 4},
    {1, 4, 5},
    {2, 4, 5},
    {1, 3, 5},
}};
constexpr std::array<std::array<DieNumber, 4>, 5> quadruples {{
    {1, 2, 3, 4},
    {1, 2, 3, 5},
    {1, 2, 4, 5},
    {1, 3, 4, 5},
    {2, 3, 4, 5},
}};

// "Quibo" by the face that all five dice show; five ones score 100.
constexpr std::array<std::int16_t, facecount> quiboscores {100, 60, 65, 70, 75, 80};

// One flag per face tested by a straight, 0 or 1.
using StraightFlags = std::array<std::int16_t, 5>;

class Evaluator {
public:
    explicit Evaluator(const Dice &dice)
        : dice_(dice)
    {
    }

    Evaluation run()
    {
        possible.fill(0);
        for (int f = ones; f <= sixes; ++f) {
            for (dievalue value : dice_) {
                if (value == f)
                    add(f, f + 1);
            }
            mark(f);
        }
        rateonepair();
        mark(onepair);
        ratetwopairs();
        mark(twopairs);
        ratethreealike();
        mark(threealike);
        ratefouralike();
        mark(fouralike);
        ratestraight(smallstraight, 0, 15);
        ratestraight(largestraight, 1, 20);
        ratefullhouse();
        mark(fullhouse);
        possible[chance] = static_cast<std::int16_t>(sum() + dicecount);
        marks[chance] = Mark::green;
        ratequibo();
        mark(quibo);
        return {possible, marks};
    }

private:
    dievalue die(DieNumber n) const { return dice_[static_cast<std::size_t>(n - 1)]; }

    void add(int i, int amount) { possible[i] = static_cast<std::int16_t>(possible[i] + amount); }

    void mark(int i) { marks[i] = possible[i] < 1 ? Mark::red : Mark::green; }

    int sum() const
    {
        int total = 0;
        for (dievalue value : dice_)
            total += value;
        return total;
    }

    void rateonepair()
    {
        for (const Pair &p : pairs) {
            if (die(p.a) == die(p.b)) {
                const int candidate = 2 * face(die(p.a));
                if (candidate > possible[onepair])
                    possible[onepair] = static_cast<std::int16_t>(candidate);
            }
        }
    }

    void ratetwopairs()
    {
        for (const TwoPairsTest &t : twopairstests) {
            if (die(t.first.a) == die(t.first.b) && die(t.second.a) == die(t.second.b)
                && die(t.first.a) != die(t.second.a)) {
                possible[twopairs] = static_cast<std::int16_t>(
                    die(t.first.a) + die(t.first.b) + die(t.second.a) + die(t.second.b) + 4);
            }
        }
    }

    void ratethreealike()
    {
        for (const auto &set : triples) {
            if (die(set[0]) == die(set[1]) && die(set[0]) == die(set[2]))
                possible[threealike]
                    = static_cast<std::int16_t>(die(set[0]) + die(set[1]) + die(set[2]) + 3);
        }
    }

    void ratefouralike()
    {
        for (const auto &set : quadruples) {
            if (die(set[0]) == die(set[1]) && die(set[0]) == die(set[2])
                && die(set[0]) == die(set[3]))
                possible[fouralike] = static_cast<std::int16_t>(
                    die(set[0]) + die(set[1]) + die(set[2]) + die(set[3]) + 4);
        }
    }

    // Flag k stands for value lowest + k; all five flags set scores the straight.
    void ratestraight(int i, int lowest, std::int16_t score)
    {
        straightflags.fill(0);
        for (int k = 0; k < 5; ++k) {
            for (dievalue value : dice_) {
                if (value == lowest + k)
                    straightflags[static_cast<std::size_t>(k)] = 1;
            }
        }
        bool all = true;
        for (std::int16_t flag : straightflags)
            all = all && flag == 1;
        if (all) {
            possible[i] = score;
            marks[i] = Mark::green;
        } else {
            marks[i] = Mark::red;
        }
    }

    void ratefullhouse()
    {
        for (const FullHouseTest &t : fullhousetests) {
            if (die(t.three[0]) == die(t.three[1]) && die(t.three[0]) == die(t.three[2])
                && die(t.pair.a) == die(t.pair.b) && die(t.compared.a) != die(t.compared.b))
                possible[fullhouse] = static_cast<std::int16_t>(sum() + dicecount);
        }
    }

    void ratequibo()
    {
        if (die(1) == die(2) && die(1) == die(3) && die(1) == die(4) && die(1) == die(5))
            possible[quibo] = quiboscores[static_cast<std::size_t>(die(1))];
    }

    const Dice &dice_;
    Scores possible {};
    PerCategory<Mark> marks {};
    StraightFlags straightflags {};
};

} // namespace

Evaluation tarkistus(const Dice &dice)
{
    return Evaluator(dice).run();
}

} // namespace quibo
