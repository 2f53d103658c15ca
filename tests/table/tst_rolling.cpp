// The rolling dice: every tick of Timer1 draws a fresh value 0..5 for each
// die, uniformly, and the real timer keeps ticking on the start screen.
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>

#include "frmquibo.h"
#include "setup.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;
using quibo::frmquibo;

namespace {

// The same number on every draw.
class ConstantRandom final : public quibo::RandomSource {
public:
    explicit ConstantRandom(double r)
        : r_(r)
    {
    }
    double draw() override { return r_; }

private:
    double r_;
};

// A fixed-seed stream of uniform numbers in [0, 1), 53 bits each.
class SeededRandom final : public quibo::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed)
        : engine_(seed)
    {
    }
    double draw() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

QList<int> values(const quibo::Dice &dice)
{
    return QList<int>(dice.begin(), dice.end());
}

// How often each die rolled each value; counts[die][value].
using Counts = std::array<std::array<int, 6>, 5>;

// Fires the tick handler `ticks` times and counts the values rolled, each
// checked to be 0..5.
void countrolls(frmquibo &window, int ticks, Counts &counts)
{
    for (int t = 0; t < ticks; ++t) {
        window.Timer1_Timer();
        for (int die = 0; die < 5; ++die) {
            const int v = window.rolling()[die];
            QVERIFY2(v >= 0 && v <= 5, qPrintable(u"value %1 of die %2"_s.arg(v).arg(die + 1)));
            ++counts[die][v];
        }
    }
}

} // namespace

class tst_rolling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void zerobeforethefirsttick();
    void tickdrawsdieonetofive();
    void drawtovalue_data();
    void drawtovalue();
    void manyticksevenlyspread();
    void systemrandomdraws();
    void systemrandomticks();
    void timerticksonstartscreen();
};

void tst_rolling::initTestCase()
{
    quibo::setupapplication();
}

void tst_rolling::zerobeforethefirsttick()
{
    frmquibo window(std::make_unique<SeededRandom>(1));
    QCOMPARE(values(window.rolling()), QList<int>({0, 0, 0, 0, 0}));
}

// One tick takes five draws, the first for die 1 and the last for die 5.
void tst_rolling::tickdrawsdieonetofive()
{
    auto random = std::make_unique<quibo::test::ScriptedRandom>();
    random->setdraws({0.75, 0.05, 0.45, 0.9, 0.25});
    frmquibo window(std::move(random));
    window.Timer1_Timer();
    QCOMPARE(values(window.rolling()), QList<int>({4, 0, 2, 5, 1}));
}

void tst_rolling::drawtovalue_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("0.16") << 0.16 << 0;
    QTest::newRow("0.17") << 0.17 << 1;
    QTest::newRow("0.49 drops its fraction 0.94") << 0.49 << 2;
    QTest::newRow("0.51") << 0.51 << 3;
    QTest::newRow("0.8") << 0.8 << 4;
    QTest::newRow("0.99 drops its fraction 0.94") << 0.99 << 5;
    QTest::newRow("largest draw below 1") << std::nextafter(1.0, 0.0) << 5;
}

// The value is the whole part of the draw times 6, never rounded up.
void tst_rolling::drawtovalue()
{
    QFETCH(double, draw);
    QFETCH(int, value);
    frmquibo window(std::make_unique<ConstantRandom>(draw));
    window.Timer1_Timer();
    QCOMPARE(values(window.rolling()), QList<int>(5, value));
}

// Over 60000 ticks every value stays 0..5 and each die's six values come
// about equally often: the chi-square statistic over six values (five
// degrees of freedom) stays below 25, which chance exceeds about once in
// 7000 seeds.
void tst_rolling::manyticksevenlyspread()
{
    constexpr int ticks = 60000;
    frmquibo window(std::make_unique<SeededRandom>(20240611));
    Counts counts {};
    countrolls(window, ticks, counts);
    if (QTest::currentTestFailed())
        return;
    for (int die = 0; die < 5; ++die) {
        const double expected = ticks / 6.0;
        double chisquare = 0;
        for (int count : counts[die])
            chisquare += (count - expected) * (count - expected) / expected;
        QVERIFY2(chisquare < 25.0,
            qPrintable(u"die %1: chi-square %2 over counts %3 %4 %5 %6 %7 %8"_s.arg(die + 1)
                           .arg(chisquare)
                           .arg(counts[die][0])
                           .arg(counts[die][1])
                           .arg(counts[die][2])
                           .arg(counts[die][3])
                           .arg(counts[die][4])
                           .arg(counts[die][5])));
    }
}

void tst_rolling::systemrandomdraws()
{
    quibo::SystemRandom random;
    double lowest = 1, highest = 0;
    for (int i = 0; i < 1000000; ++i) {
        const double r = random.draw();
        QVERIFY2(r >= 0.0 && r < 1.0, qPrintable(u"draw %1"_s.arg(r, 0, 'g', 17)));
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // A million uniform draws come this close to both ends.
    QVERIFY2(lowest < 0.001, qPrintable(u"lowest draw %1"_s.arg(lowest)));
    QVERIFY2(highest > 0.999, qPrintable(u"highest draw %1"_s.arg(highest)));
}

// The window as the program makes it: every value of every die shows up.
void tst_rolling::systemrandomticks()
{
    frmquibo window;
    Counts counts {};
    countrolls(window, 6000, counts);
    if (QTest::currentTestFailed())
        return;
    for (int die = 0; die < 5; ++die) {
        for (int v = 0; v < 6; ++v)
            QVERIFY2(counts[die][v] > 700,
                qPrintable(u"die %1 rolled value %2 %3 times in 6000"_s.arg(die + 1).arg(v).arg(
                    counts[die][v])));
    }
}

// Timer1 ticks every 10 ms by itself, on the start screen before any game.
void tst_rolling::timerticksonstartscreen()
{
    frmquibo window;
    window.showcentred();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto *timer = window.findChild<QTimer *>(u"Timer1"_s);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10);

    const QList<int> first = values(window.rolling());
    QTRY_VERIFY_WITH_TIMEOUT(values(window.rolling()) != first, 2000);
    QVERIFY(window.findChild<QWidget *>(u"cmdstart"_s)->isVisible());
}

QTEST_MAIN(tst_rolling)
#include "tst_rolling.moc"
