// The potentials and marks of the 15 categories for five dice.
#include <QTest>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "evaluation.h"

using quibo::category;
using quibo::Dice;
using quibo::Mark;

// The test tables store these types in QVariant columns, which requires them to be declared as
// metatypes, at global scope and before the first addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(quibo::Dice)
Q_DECLARE_METATYPE(quibo::Mark)
Q_DECLARE_METATYPE(quibo::category)

namespace quibo {

// Shared by toString and by the message that the exhaustive test builds itself.
const char *marktext(Mark mark)
{
    return mark == Mark::green ? "green" : "red";
}

// Lets failed comparisons of marks print the colour.
char *toString(Mark mark)
{
    // Qt Test frees the returned text with delete[], so it has to be a fresh copy from qstrdup,
    // not the literal. The function sits in namespace quibo so that argument-dependent lookup
    // finds it for a Mark.
    return qstrdup(marktext(mark));
}

} // namespace quibo

namespace {

// Dice as the player sees them: faces 1..6, die 1 to die 5.
using Faces = std::array<int, 5>;

// The evaluation counts from 0, so face 1 becomes value 0 and face 6 becomes value 5.
Dice fromfaces(const Faces &faces)
{
    Dice dice {};
    for (std::size_t d = 0; d < dice.size(); ++d)
        dice[d] = static_cast<quibo::dievalue>(faces[d] - 1);
    return dice;
}

// Gives text such as 2,5,2,5,6 for row names and failure messages; the comma is added only once
// something precedes it.
QByteArray facestext(const Faces &faces)
{
    QByteArray text;
    for (int f : faces) {
        if (!text.isEmpty())
            text += ',';
        text += QByteArray::number(f);
    }
    return text;
}

// A string view need not end in a null character, so its length is passed along.
QByteArray caption(int c)
{
    const std::string_view name = quibo::categorycaptions[static_cast<std::size_t>(c)];
    return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

// What each category scores, told on how many dice show each face, without
// looking at which die shows what.
std::array<int, quibo::categorycount> facecountscores(const Faces &faces)
{
    // Entry 0 is never incremented and stays 0, so faces can index directly and the searches for 3
    // and 2 further down can't match it.
    std::array<int, 7> count {}; // count[f]: dice showing face f, 1..6
    int sum = 0;
    for (int f : faces) {
        ++count[static_cast<std::size_t>(f)];
        sum += f;
    }
    auto shown = [&](int f) { return count[static_cast<std::size_t>(f)]; };

    std::array<int, quibo::categorycount> score {};
    // Relies on the upper categories taking the first six indexes in face order, so that face f
    // scores at index f - 1.
    for (int f = 1; f <= 6; ++f)
        score[static_cast<std::size_t>(f - 1)] = shown(f) * f;

    int highestpair = 0;
    int pairfaces = 0;
    int pairsum = 0;
    int distinct = 0;
    for (int f = 1; f <= 6; ++f) {
        if (shown(f) >= 1)
            ++distinct;
        if (shown(f) >= 2) {
            // Faces are visited in rising order, so a later pair overwrites a lower one: 2,5,2,5,6
            // ends with 5 and scores 10.
            highestpair = f;
            ++pairfaces;
            pairsum += 2 * f;
        }
        // Only the dice that make the combination count, so 4,4,4,4,2 scores 12 here and 16 as
        // four alike. Five dice can't hold two threes of a kind, so nothing is overwritten.
        if (shown(f) >= 3)
            score[quibo::threealike] = 3 * f;
        if (shown(f) >= 4)
            score[quibo::fouralike] = 4 * f;
        // Five ones are the exception at 100; the formula gives 60 for twos and 80 for sixes.
        if (shown(f) == 5)
            score[quibo::quibo] = f == 1 ? 100 : 50 + 5 * f;
    }
    score[quibo::onepair] = 2 * highestpair;
    // Three of a face still count as one pair, so 6,6,6,1,1 gives 12 + 2 = 14. Five alike has only
    // one paired face and scores 0.
    score[quibo::twopairs] = pairfaces == 2 ? pairsum : 0;

    // Five dice with exactly one each of five faces leave no die over, so these checks settle the
    // whole hand.
    bool small = true;
    for (int f = 1; f <= 5; ++f)
        small = small && shown(f) == 1;
    bool large = true;
    for (int f = 2; f <= 6; ++f)
        large = large && shown(f) == 1;
    score[quibo::smallstraight] = small ? 15 : 0;
    score[quibo::largestraight] = large ? 20 : 0;

    const bool three = std::find(count.begin(), count.end(), 3) != count.end();
    const bool two = std::find(count.begin(), count.end(), 2) != count.end();
    // A full house scores all five dice: 3,5,3,5,3 gives 19. The hand 4,4,4,4,2 also has two
    // distinct faces but fails for want of a three.
    score[quibo::fullhouse] = distinct == 2 && three && two ? sum : 0;

    score[quibo::chance] = sum;
    return score;
}

struct Expected {
    category c;
    int potential;
    Mark mark;
};

// One row per category named for this hand.
void addhand(const Faces &faces, std::initializer_list<Expected> expected)
{
    for (const Expected &e : expected) {
        const QByteArray name = facestext(faces) + ' ' + caption(e.c);
        // The values must be streamed in the order and with the types of the columns in
        // notableHands_data. Faces plus caption name the row, so a failure shows both the hand and
        // the category.
        QTest::newRow(name.constData()) << fromfaces(faces) << e.c << e.potential << e.mark;
    }
}

} // namespace

// Checks the evaluation in three ways: against a second calculation over every hand, against
// values written out by hand, and for results carried over from one call to the next.
class EvaluationTest : public QObject {
    Q_OBJECT

private slots:
    void everyHandScoresByItsFaceCounts_data();
    void everyHandScoresByItsFaceCounts();
    void notableHands_data();
    void notableHands();
    void laterEvaluationKeepsNothingOfEarlier_data();
    void laterEvaluationKeepsNothingOfEarlier();
};

// One row per category, so a mismatch in one does not keep the others from being checked.
void EvaluationTest::everyHandScoresByItsFaceCounts_data()
{
    QTest::addColumn<category>("c");
    for (int c = 0; c < quibo::categorycount; ++c)
        QTest::newRow(caption(c).constData()) << static_cast<category>(c);
}

// All 6^5 hands, in every order of the dice; the first hand that differs fails.
void EvaluationTest::everyHandScoresByItsFaceCounts()
{
    QFETCH(category, c);
    const auto i = static_cast<std::size_t>(c);
    int hands = 0;
    Faces faces {};
    for (faces[0] = 1; faces[0] <= 6; ++faces[0])
        for (faces[1] = 1; faces[1] <= 6; ++faces[1])
            for (faces[2] = 1; faces[2] <= 6; ++faces[2])
                for (faces[3] = 1; faces[3] <= 6; ++faces[3])
                    for (faces[4] = 1; faces[4] <= 6; ++faces[4]) {
                        ++hands;
                        // Each hand is evaluated in full, but only the category of the current row
                        // is compared.
                        const quibo::Evaluation e = quibo::tarkistus(fromfaces(faces));
                        const int expected = facecountscores(faces)[i];
                        // The colour follows from the score alone: green from 1 point up, red at
                        // 0.
                        const Mark expectedmark = expected >= 1 ? Mark::green : Mark::red;
                        // Compared by hand rather than with QCOMPARE, so that the message can name
                        // the dice; QFAIL then leaves the function and ends this row.
                        if (e.possible[i] != expected || e.marks[i] != expectedmark) {
                            const QByteArray message = "faces " + facestext(faces) + ", "
                                + caption(c) + ": potential " + QByteArray::number(e.possible[i])
                                + " " + quibo::marktext(e.marks[i]) + ", expected "
                                + QByteArray::number(expected) + " "
                                + quibo::marktext(expectedmark);
                            QFAIL(message.constData());
                        }
                    }
    // Guards the loops themselves, since a wrong bound would otherwise pass with fewer hands
    // tried.
    QCOMPARE(hands, 7776);
}

void EvaluationTest::notableHands_data()
{
    QTest::addColumn<Dice>("dice");
    QTest::addColumn<category>("c");
    QTest::addColumn<int>("potential");
    QTest::addColumn<Mark>("mark");

    using enum quibo::category;
    // With the enumerators brought into scope, a bare quibo in the tables below is the category
    // and not the namespace.
    constexpr Mark green = Mark::green;
    constexpr Mark red = Mark::red;

    // The straights and the upper section.
    addhand({1, 2, 3, 4, 5},
        {{ones, 1, green}, {twos, 2, green}, {threes, 3, green}, {fours, 4, green},
            {fives, 5, green}, {sixes, 0, red}, {onepair, 0, red}, {twopairs, 0, red},
            {threealike, 0, red}, {fouralike, 0, red}, {smallstraight, 15, green},
            {largestraight, 0, red}, {fullhouse, 0, red}, {chance, 15, green}, {quibo, 0, red}});
    // The same faces as above, shuffled: the order of the dice must not matter.
    addhand({5, 3, 1, 4, 2}, {{smallstraight, 15, green}, {largestraight, 0, red}});
    addhand({2, 3, 4, 5, 6},
        {{ones, 0, red}, {sixes, 6, green}, {onepair, 0, red}, {threealike, 0, red},
            {fouralike, 0, red}, {smallstraight, 0, red}, {largestraight, 20, green},
            {chance, 20, green}, {quibo, 0, red}});
    addhand({6, 4, 2, 5, 3}, {{smallstraight, 0, red}, {largestraight, 20, green}});
    // Near misses: four faces in a row with the fifth die doubling one of them or lying beyond a
    // gap.
    addhand({1, 2, 3, 4, 4}, {{smallstraight, 0, red}, {largestraight, 0, red}});
    addhand({2, 3, 4, 5, 5}, {{smallstraight, 0, red}, {largestraight, 0, red}});
    addhand({1, 2, 3, 4, 6}, {{smallstraight, 0, red}, {largestraight, 0, red}});
    addhand({1, 3, 4, 5, 6}, {{smallstraight, 0, red}, {largestraight, 0, red}});

    // Five alike.
    addhand({1, 1, 1, 1, 1},
        {{ones, 5, green}, {twos, 0, red}, {sixes, 0, red}, {onepair, 2, green},
            {threealike, 3, green}, {fouralike, 4, green}, {smallstraight, 0, red},
            {largestraight, 0, red}, {chance, 5, green}, {quibo, 100, green}});
    addhand({2, 2, 2, 2, 2}, {{quibo, 60, green}});
    addhand({3, 3, 3, 3, 3}, {{quibo, 65, green}});
    addhand({4, 4, 4, 4, 4},
        {{fours, 20, green}, {onepair, 8, green}, {threealike, 12, green}, {fouralike, 16, green},
            {quibo, 70, green}});
    addhand({5, 5, 5, 5, 5}, {{quibo, 75, green}});
    addhand({6, 6, 6, 6, 6},
        {{ones, 0, red}, {sixes, 30, green}, {onepair, 12, green}, {twopairs, 0, red},
            {threealike, 18, green}, {fouralike, 24, green}, {smallstraight, 0, red},
            {largestraight, 0, red}, {fullhouse, 0, red}, {chance, 30, green}, {quibo, 80, green}});

    // Of a kind.
    addhand({4, 4, 4, 4, 2},
        {{onepair, 8, green}, {twopairs, 0, red}, {threealike, 12, green}, {fouralike, 16, green},
            {fullhouse, 0, red}, {quibo, 0, red}});
    addhand({6, 6, 6, 1, 1},
        {{onepair, 12, green}, {twopairs, 14, green}, {threealike, 18, green}, {fouralike, 0, red},
            {fullhouse, 20, green}, {quibo, 0, red}});
    // The pair is taken from the highest face shown at least twice, here the sixes with 12, even
    // though the ones appear three times.
    addhand({1, 1, 1, 6, 6},
        {{onepair, 12, green}, {threealike, 3, green}, {fouralike, 0, red}, {quibo, 0, red}});
    addhand({2, 5, 2, 5, 6},
        {{onepair, 10, green}, {threealike, 0, red}, {fouralike, 0, red}, {quibo, 0, red}});
    addhand({6, 1, 6, 1, 3}, {{onepair, 12, green}, {threealike, 0, red}});
    addhand({3, 1, 4, 1, 5}, {{onepair, 2, green}, {twopairs, 0, red}, {threealike, 0, red}});

    // Two pairs and full house.
    addhand({2, 2, 5, 5, 6}, {{twopairs, 14, green}, {fullhouse, 0, red}});
    addhand({1, 1, 2, 2, 3}, {{twopairs, 6, green}, {fullhouse, 0, red}});
    addhand({5, 1, 5, 1, 3}, {{twopairs, 12, green}, {fullhouse, 0, red}});
    addhand({1, 1, 5, 5, 3}, {{twopairs, 12, green}, {fullhouse, 0, red}});
    addhand({3, 5, 3, 5, 3}, {{twopairs, 16, green}, {fullhouse, 19, green}});
    addhand({1, 1, 1, 2, 2}, {{twopairs, 6, green}, {fullhouse, 7, green}});
    addhand({6, 6, 6, 5, 5}, {{twopairs, 22, green}, {fullhouse, 28, green}});
    // Three alike without a second pair is neither two pairs nor a full house.
    addhand({3, 3, 3, 1, 2}, {{twopairs, 0, red}, {fullhouse, 0, red}});
    addhand({3, 3, 1, 2, 6}, {{twopairs, 0, red}, {fullhouse, 0, red}});
}

void EvaluationTest::notableHands()
{
    QFETCH(Dice, dice);
    QFETCH(category, c);
    QFETCH(int, potential);
    QFETCH(Mark, mark);

    const quibo::Evaluation e = quibo::tarkistus(dice);
    QCOMPARE(e.possible[static_cast<std::size_t>(c)], potential);
    QCOMPARE(e.marks[static_cast<std::size_t>(c)], mark);
}

void EvaluationTest::laterEvaluationKeepsNothingOfEarlier_data()
{
    QTest::addColumn<Dice>("earlier");
    QTest::addColumn<Dice>("later");
    QTest::addColumn<category>("c");
    QTest::addColumn<int>("potential");
    QTest::addColumn<Mark>("mark");

    auto add = [](const Faces &earlier, const Faces &later, category c, int potential, Mark mark) {
        const QByteArray name = facestext(earlier) + " then " + facestext(later) + ' ' + caption(c);
        QTest::newRow(name.constData())
            << fromfaces(earlier) << fromfaces(later) << c << potential << mark;
    };
    // Each later hand scores differently from the earlier one in the named category. Here two
    // pairs falls from 14 to 0, so a kept 14 would show; in the onepair row below, 12 must give
    // way to 2.
    add({2, 2, 5, 5, 6}, {1, 2, 3, 4, 6}, quibo::twopairs, 0, Mark::red);
    add({1, 2, 3, 4, 5}, {1, 2, 3, 4, 4}, quibo::smallstraight, 0, Mark::red);
    add({2, 3, 4, 5, 6}, {2, 3, 4, 5, 5}, quibo::largestraight, 0, Mark::red);
    add({6, 6, 6, 6, 6}, {1, 1, 1, 1, 2}, quibo::sixes, 0, Mark::red);
    add({6, 6, 6, 6, 6}, {1, 1, 1, 1, 2}, quibo::onepair, 2, Mark::green);
    add({6, 6, 6, 6, 6}, {1, 1, 1, 1, 2}, quibo::threealike, 3, Mark::green);
    add({6, 6, 6, 6, 6}, {1, 1, 1, 1, 2}, quibo::quibo, 0, Mark::red);
    add({6, 6, 6, 5, 5}, {1, 1, 1, 2, 2}, quibo::fullhouse, 7, Mark::green);
    add({6, 6, 6, 5, 5}, {1, 1, 1, 2, 2}, quibo::chance, 7, Mark::green);
}

void EvaluationTest::laterEvaluationKeepsNothingOfEarlier()
{
    QFETCH(Dice, earlier);
    QFETCH(Dice, later);
    QFETCH(category, c);
    QFETCH(int, potential);
    QFETCH(Mark, mark);

    // Both calls run within one test function, so anything the first leaves behind is there for
    // the second to pick up.
    const quibo::Evaluation first = quibo::tarkistus(earlier);
    const quibo::Evaluation second = quibo::tarkistus(later);
    // Checks the test data: if both hands scored alike, a leftover value would look the same as a
    // correct one.
    QVERIFY2(first.possible[static_cast<std::size_t>(c)] != potential,
        "the earlier hand must score otherwise in this category");
    QCOMPARE(second.possible[static_cast<std::size_t>(c)], potential);
    QCOMPARE(second.marks[static_cast<std::size_t>(c)], mark);
}

// The evaluation needs no window, so this main runs without a GUI application and therefore
// without a display.
QTEST_GUILESS_MAIN(EvaluationTest)
#include "tst_evaluation.moc"
