// Times the evaluation of five dice: every one of the 7,776 hands, many
// rounds over, and prints the time per hand.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "evaluation.h"

namespace {

std::vector<quibo::Dice> everyhand()
{
    std::vector<quibo::Dice> hands;
    hands.reserve(7776);
    quibo::Dice dice {};
    for (dice[0] = 0; dice[0] < quibo::facecount; ++dice[0])
        for (dice[1] = 0; dice[1] < quibo::facecount; ++dice[1])
            for (dice[2] = 0; dice[2] < quibo::facecount; ++dice[2])
                for (dice[3] = 0; dice[3] < quibo::facecount; ++dice[3])
                    for (dice[4] = 0; dice[4] < quibo::facecount; ++dice[4])
                        hands.push_back(dice);
    return hands;
}

// Folds every potential and mark into one number, so that no evaluation's
// result goes unused.
std::uint32_t fold(std::uint32_t checksum, const quibo::Evaluation &e)
{
    for (std::size_t i = 0; i < e.possible.size(); ++i) {
        checksum = checksum * 31u + static_cast<std::uint32_t>(e.possible[i]);
        checksum = checksum * 31u + static_cast<std::uint32_t>(e.marks[i]);
    }
    return checksum;
}

volatile std::uint32_t sink;

} // namespace

int main(int argc, char **argv)
{
    const long rounds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 500;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: %s [rounds >= 1]\n", argv[0]);
        return 2;
    }

    const std::vector<quibo::Dice> hands = everyhand();
    std::uint32_t checksum = 0;

    // One round untimed, to warm the caches.
    for (const quibo::Dice &dice : hands)
        checksum = fold(checksum, quibo::tarkistus(dice));
    sink = checksum;

    const auto start = std::chrono::steady_clock::now();
    for (long round = 0; round < rounds; ++round) {
        for (const quibo::Dice &dice : hands)
            checksum = fold(checksum, quibo::tarkistus(dice));
        sink = checksum;
    }
    const auto stop = std::chrono::steady_clock::now();

    const double nanoseconds = std::chrono::duration<double, std::nano>(stop - start).count();
    const double evaluations = static_cast<double>(rounds) * static_cast<double>(hands.size());
    std::printf("bench_evaluation: %zu hands x %ld rounds: %.1f ns per hand (checksum %08x)\n",
        hands.size(), rounds, nanoseconds / evaluations, static_cast<unsigned>(sink));
    return 0;
}
