// The window under a long run of random events: clicks on every control,
// focus, access and plain keys, resizes and rolling-timer ticks, with the
// game's rules checked after each event. QUIBO_EXERCISER_SEED replays a run,
// QUIBO_EXERCISER_EVENTS sets its length.
#include <QtTest>

#include <cstdio>
#include <random>

#include "exerciser.h"
#include "setup.h"

#ifndef QUIBO_EXERCISER_DEFAULT_EVENTS
#define QUIBO_EXERCISER_DEFAULT_EVENTS 50000
#endif

using namespace quibo;

namespace {

std::uint64_t seedfromenvironment()
{
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("QUIBO_EXERCISER_SEED").toULongLong(&ok);
    if (ok)
        return seed;
    std::random_device entropy;
    return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

long eventsfromenvironment()
{
    bool ok = false;
    const long events = qEnvironmentVariable("QUIBO_EXERCISER_EVENTS").toLong(&ok);
    return ok && events > 0 ? events : QUIBO_EXERCISER_DEFAULT_EVENTS;
}

} // namespace

class tst_Exerciser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupapplication(); }

    void randomEventsKeepTheGameWhole();
    void aSeedReplaysItsRun();
    void noticesAControlShownOutOfTurn();
    void noticesAWrongTotal();
    void noticesADieShowingAnotherFace();
};

void tst_Exerciser::randomEventsKeepTheGameWhole()
{
    const std::uint64_t seed = seedfromenvironment();
    const long events = eventsfromenvironment();
    qInfo("exerciser seed %llu, %ld events", static_cast<unsigned long long>(seed), events);
    QElapsedTimer clock;
    clock.start();
    test::Exerciser exerciser(seed);
    const bool ok = exerciser.run(events);
    const auto &s = exerciser.stats();
    qInfo("%ld events in %.1f s: %ld ticks, %ld clicks taken, %ld refused, %ld throws, "
          "%ld locks, %ld recordings, %ld games started, %ld completed, %ld quit, %ld resizes",
        s.events, clock.elapsed() / 1000.0, s.ticks, s.clicks, s.refused, s.throws, s.locks,
        s.recordings, s.gamesstarted, s.gamescompleted, s.quits, s.resizes);
    if (!ok) {
        // The whole report, which is longer than a test message may be.
        std::fputs(qPrintable(exerciser.report() + QLatin1Char('\n')), stderr);
        QFAIL(qPrintable(exerciser.report().section(QLatin1Char('\n'), 0, 1)));
    }
    QCOMPARE(s.events, events);
    // The run reached every part of the game, not just the start screen.
    if (events >= 20000) {
        QVERIFY(s.gamesstarted >= 10);
        QVERIFY(s.recordings >= 15);
        QVERIFY(s.gamescompleted >= 1);
        QVERIFY(s.locks >= 10);
        QVERIFY(s.refused >= 100);
        QVERIFY(s.focusmoves >= 100);
    }
}

void tst_Exerciser::aSeedReplaysItsRun()
{
    std::uint64_t digest[3] {};
    const std::uint64_t seeds[3] {20240601, 20240601, 20240602};
    for (int i = 0; i < 3; ++i) {
        test::Exerciser exerciser(seeds[i]);
        QVERIFY2(exerciser.run(1500), qPrintable(exerciser.report()));
        digest[i] = exerciser.digest();
    }
    QCOMPARE(digest[0], digest[1]);
    QVERIFY(digest[0] != digest[2]);
}

// The checks themselves must be able to fail: spoil the window after some
// events and the check must say what is wrong.
void tst_Exerciser::noticesAControlShownOutOfTurn()
{
    test::Exerciser exerciser(7);
    QVERIFY2(exerciser.run(300), qPrintable(exerciser.report()));
    auto *lbllocked = exerciser.window().findChild<QWidget *>(QStringLiteral("lbllocked_2"));
    QVERIFY(lbllocked);
    lbllocked->setVisible(lbllocked->isHidden());
    QVERIFY(!exerciser.verify());
    QVERIFY2(
        exerciser.report().contains(QLatin1String("lbllocked_2")), qPrintable(exerciser.report()));
    QVERIFY(exerciser.report().contains(QLatin1String("seed 7")));
}

void tst_Exerciser::noticesAWrongTotal()
{
    test::Exerciser exerciser(8);
    QVERIFY2(exerciser.run(300), qPrintable(exerciser.report()));
    auto *total = exerciser.window().findChild<Label *>(QStringLiteral("lbltotal2"));
    QVERIFY(total);
    total->setCaption(" 999");
    QVERIFY(!exerciser.verify());
    QVERIFY2(
        exerciser.report().contains(QLatin1String("lbltotal2")), qPrintable(exerciser.report()));
}

void tst_Exerciser::noticesADieShowingAnotherFace()
{
    test::Exerciser exerciser(9);
    QVERIFY2(exerciser.run(300), qPrintable(exerciser.report()));
    // Put another face of the first column in place of the one it shows.
    QWidget *shown = nullptr;
    for (int j = 0; j < 6; ++j) {
        auto *box = exerciser.window().findChild<QWidget *>(QStringLiteral("pic1_%1").arg(j));
        QVERIFY(box);
        if (!box->isHidden())
            shown = box;
    }
    auto *other = exerciser.window().findChild<QWidget *>(
        shown && shown->objectName() == QLatin1String("pic1_3") ? QStringLiteral("pic1_4")
                                                                : QStringLiteral("pic1_3"));
    QVERIFY(other);
    if (shown)
        shown->hide();
    other->show();
    QVERIFY(!exerciser.verify());
    QVERIFY2(
        exerciser.report().contains(QLatin1String("column 0")), qPrintable(exerciser.report()));
}

QTEST_MAIN(tst_Exerciser)
#include "tst_exerciser.moc"
