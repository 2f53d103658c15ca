// Drives the real window and times what the player waits for: the ticks of
// Timer1 a second over 5 s (counted through the random draws, five a tick),
// and the handler time of a throw and of a recording, alone and with the
// repaint that follows. Runs on whatever platform QT_QPA_PLATFORM names.
//
//   bench_handlers [GAMES]      (200 games by default, 15 turns each)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "frmquibo.h"
#include "setup.h"

namespace {

using Clock = std::chrono::steady_clock;

// Uniform draws that count themselves and note when each tick began.
class CountingRandom final : public quibo::RandomSource {
public:
    double draw() override
    {
        if (count_ % 5 == 0 && recording_)
            tickstarts_.push_back(Clock::now());
        ++count_;
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    unsigned long long count() const { return count_; }
    void record(bool on) { recording_ = on; }
    const std::vector<Clock::time_point> &tickstarts() const { return tickstarts_; }

private:
    std::mt19937_64 engine_ {std::random_device {}()};
    unsigned long long count_ = 0;
    bool recording_ = false;
    std::vector<Clock::time_point> tickstarts_;
};

struct Summary {
    double median, p99, max;
};

Summary summarise(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return {0, 0, 0};
    const auto at = [&v](double q) {
        return v[std::min(
            v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
    };
    return {at(0.5), at(0.99), v.back()};
}

void print(const char *what, const std::vector<double> &us)
{
    const Summary s = summarise(us);
    std::printf("%-38s median %7.1f us  p99 %7.1f us  max %8.1f us  (%zu)\n", what, s.median, s.p99,
        s.max, us.size());
}

void runfor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename F> double timed(F &&f)
{
    const auto from = Clock::now();
    f();
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

} // namespace

int main(int argc, char *argv[])
{
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    int qtargc = 1;
    QApplication app(qtargc, argv);
    quibo::setupapplication();

    auto owned = std::make_unique<CountingRandom>();
    CountingRandom *random = owned.get();
    quibo::frmquibo window(std::move(owned));
    window.showcentred();
    runfor(1000);

    // Ticks a second, on the start screen.
    random->record(true);
    const unsigned long long before = random->count();
    QElapsedTimer clock;
    clock.start();
    runfor(5000);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    random->record(false);
    const double ticks = static_cast<double>(random->count() - before) / 5.0;
    std::vector<double> gaps;
    const auto &starts = random->tickstarts();
    for (std::size_t i = 1; i < starts.size(); ++i)
        gaps.push_back(
            std::chrono::duration<double, std::micro>(starts[i] - starts[i - 1]).count());
    std::printf("Timer1: %.0f ticks in %.2f s = %.1f ticks/s (target 97..103)\n", ticks, seconds,
        ticks / seconds);
    print("Timer1: interval between ticks", gaps);

    auto button = [&window](const QString &name) {
        auto *b = window.findChild<quibo::CommandButton *>(name);
        if (!b) {
            std::fprintf(stderr, "no %s\n", qPrintable(name));
            std::exit(2);
        }
        return b;
    };
    quibo::CommandButton *cmdstart = button(QStringLiteral("cmdstart"));
    quibo::CommandButton *cmdthrow = button(QStringLiteral("cmdthrow"));
    quibo::CommandButton *cmdnew = button(QStringLiteral("cmdnew"));
    std::vector<quibo::CommandButton *> cmdscore;
    for (int i = 0; i < 15; ++i)
        cmdscore.push_back(button(QStringLiteral("cmdscore_%1").arg(i)));

    std::vector<double> early, third, recording, earlypaint, thirdpaint, recordingpaint;
    std::mt19937 pick(12345);
    for (int g = 0; g < games; ++g) {
        cmdstart->click();
        QCoreApplication::processEvents();
        for (int turn = 0; turn < 15; ++turn) {
            for (int t = 1; t <= 3; ++t) {
                const bool paint = (g + turn) % 2 == 1;
                const double us = timed([&] {
                    cmdthrow->click();
                    if (paint)
                        QCoreApplication::processEvents();
                });
                (t < 3 ? (paint ? earlypaint : early) : (paint ? thirdpaint : third)).push_back(us);
                if (!paint)
                    QCoreApplication::processEvents();
            }
            std::vector<quibo::CommandButton *> open;
            for (auto *b : cmdscore) {
                if (!b->isHidden())
                    open.push_back(b);
            }
            quibo::CommandButton *chosen = open[pick() % open.size()];
            const bool paint = turn % 2 == 0;
            const double us = timed([&] {
                chosen->click();
                if (paint)
                    QCoreApplication::processEvents();
            });
            (paint ? recordingpaint : recording).push_back(us);
            if (!paint)
                QCoreApplication::processEvents();
        }
        if (cmdnew->isHidden()) {
            std::fprintf(stderr, "the game did not end after 15 recordings\n");
            return 1;
        }
        cmdnew->click();
        QCoreApplication::processEvents();
    }
    // Where a throw's time goes on X11: every control that a handler shows
    // makes the toolkit ask the X server where the pointer is (a synthetic
    // enter and leave), one round trip each; while a mouse grab is held it
    // does not ask. The same throws again under a grab, and one such
    // question on its own.
    std::vector<double> grabbed, question;
    window.grabMouse();
    QCoreApplication::processEvents();
    for (int g = 0; g < std::max(1, games / 4); ++g) {
        cmdstart->click();
        for (int turn = 0; turn < 15; ++turn) {
            for (int t = 1; t <= 3; ++t) {
                const double us = timed([&] { cmdthrow->click(); });
                if (t < 3)
                    grabbed.push_back(us);
                QCoreApplication::processEvents();
            }
            for (auto *b : cmdscore) {
                if (!b->isHidden()) {
                    b->click();
                    break;
                }
            }
            QCoreApplication::processEvents();
        }
        cmdnew->click();
    }
    window.releaseMouse();
    for (int i = 0; i < 500; ++i)
        question.push_back(timed([] { (void)QCursor::pos(); }));

    print("throw 1 or 2, handler", early);
    print("throw 3 with the evaluation, handler", third);
    print("recording, handler", recording);
    print("throw 1 or 2, handler and repaint", earlypaint);
    print("throw 3, handler and repaint", thirdpaint);
    print("recording, handler and repaint", recordingpaint);
    print("throw 1 or 2, handler, mouse grabbed", grabbed);
    print("one pointer position (QCursor::pos)", question);
    std::printf("target: a throw's handler under 1000 us\n");
    return 0;
}
