// The exerciser's soak: a million random events (or as many as the first
// argument says) against the real window, offscreen unless QT_QPA_PLATFORM
// says otherwise. Prints its seed, then events per second and games
// completed; on a failure, the seed and the last events. The second
// argument replays a seed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <QApplication>

#include "exerciser.h"
#include "setup.h"

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const long events = argc > 1 ? std::atol(argv[1]) : 1000000;
    std::uint64_t seed = 0;
    if (argc > 2)
        seed = std::strtoull(argv[2], nullptr, 10);
    else {
        std::random_device entropy;
        seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
    }
    int qtargc = 1;
    QApplication app(qtargc, argv);
    quibo::setupapplication();

    std::printf("soak: seed %llu, %ld events\n", static_cast<unsigned long long>(seed), events);
    std::fflush(stdout);
    quibo::test::Exerciser exerciser(seed);
    const auto start = std::chrono::steady_clock::now();
    constexpr long chunk = 100000;
    bool ok = true;
    for (long done = 0; ok && done < events; done += chunk) {
        ok = exerciser.run(std::min(chunk, events - done));
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("soak: %ld events, %.0f s, %ld games completed\n", exerciser.stats().events,
            seconds, exerciser.stats().gamescompleted);
        std::fflush(stdout);
    }
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto &s = exerciser.stats();
    std::printf("soak: %s after %ld events in %.1f s: %.0f events/s\n", ok ? "passed" : "FAILED",
        s.events, seconds, s.events / seconds);
    std::printf("soak: games started %ld, completed %ld, quit %ld; throws %ld, recordings %ld, "
                "locks %ld, ticks %ld, clicks taken %ld, refused %ld, focus moves %ld, resizes "
                "%ld\n",
        s.gamesstarted, s.gamescompleted, s.quits, s.throws, s.recordings, s.locks, s.ticks,
        s.clicks, s.refused, s.focusmoves, s.resizes);
    if (!ok)
        std::printf("%s\n", qPrintable(exerciser.report()));
    return ok ? 0 : 1;
}
