// Recording categories on the score sheet: value, bonus and total texts,
// the end of a game and a new game; the sheet's number text.
#include <QTest>

#include <string>

#include "numbertext.h"
#include "scoresheet.h"

using quibo::category;
using quibo::ScoreSheet;

namespace {

// One recording and the bonus and total texts it must leave.
struct Step {
    // Picks both the entry of the Scores array to fill and, in the checks, the caption and the
    // stored score to look at.
    category c;
    std::int16_t score;
    // The text after this recording, not at the end of the game: the running balance while upper
    // categories are open, then " 50" or " 0".
    QByteArray bonustext;
    QByteArray totaltext;
};
using Steps = QList<Step>;

// QCOMPARE prints both sides of a mismatch when they are QByteArray, so the sheet's strings are
// converted before they are compared.
QByteArray text(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

QByteArray caption(category c)
{
    return text(std::string(quibo::categorycaptions[static_cast<std::size_t>(c)]));
}

// Records `score` in category c as the evaluation would hand it over: the
// other entries hold a score that no recording of c may take.
ScoreSheet::Recording recordscore(ScoreSheet &sheet, category c, std::int16_t score)
{
    // Filling with 99 first makes a wrong index visible: if record() read a neighbouring entry, 99
    // would turn up in the value text and the total.
    quibo::Scores possible {};
    possible.fill(99);
    possible[static_cast<std::size_t>(c)] = score;
    return sheet.record(c, possible);
}

// The sheet's state after the n-th recording, on one line for comparing.
QByteArray stateline(
    const QByteArray &bonustext, const QByteArray &totaltext, int usedcount, bool gameover)
{
    // Joining the four results means that one failed comparison shows all of them, not just the
    // first that differs.
    return "bonus '" + bonustext + "', total '" + totaltext + "', used "
        + QByteArray::number(usedcount) + (gameover ? ", game over" : ", next turn");
}

// A whole game that earns the bonus (upper section 68) with lower
// categories still open, recorded in the order a player might choose.
Steps gamewithbonus()
{
    using enum quibo::category;
    // Threes 9 leave the balance at 0, Sixes 24 are 6 above 18, Ones 2 are 1 below 3, hence "+ 5".
    // Fours fill the sixth upper row: 122 + 12 + 50 = 184. Inside this function the bare name
    // quibo is the category, not the namespace.
    return {
        {chance, 22, " 0", " 22"},
        {threes, 9, " 0", " 31"},
        {sixes, 24, "+ 6", " 55"},
        {onepair, 10, "+ 6", " 65"},
        {ones, 2, "+ 5", " 67"},
        {fullhouse, 19, "+ 5", " 86"},
        {fives, 15, "+ 5", " 101"},
        {twos, 6, "+ 5", " 107"},
        {smallstraight, 15, "+ 5", " 122"},
        {fours, 12, " 50", " 184"},
        {quibo, 0, " 50", " 184"},
        {twopairs, 14, " 50", " 198"},
        {threealike, 12, " 50", " 210"},
        {largestraight, 20, " 50", " 230"},
        {fouralike, 16, " 50", " 246"},
    };
}

} // namespace

// The data columns and QFETCH handle values through Qt's metatypes. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(quibo::category)

class ScoreSheetTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the slot of the same name plus _data by that name alone: it fills
    // the table first, then calls the test once for each row.
    void recordings_data();
    void recordings();
    void recordingWritesOnlyItsOwnValueText_data();
    void recordingWritesOnlyItsOwnValueText();
    void clearAfterFinishedGame();
    void numberText_data();
    void numberText();
    void sameText_data();
    void sameText();
};

void ScoreSheetTest::recordings_data()
{
    // Each row must stream its values in this column order and with exactly these types. The steps
    // carry the expected texts, bonus and total the numbers at the end.
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("total");

    using enum quibo::category;
    // 0 against the 18 that three sixes make gives -18. A negative balance has no blank before its
    // sign, while the total 0 reads " 0".
    QTest::newRow("Sixes 0 alone") << Steps {{sixes, 0, "-18", " 0"}} << 0 << 0;
    // A lower category leaves the upper balance alone, so the bonus text is " 0" although 20
    // points are recorded.
    QTest::newRow("Chance 20 first") << Steps {{chance, 20, " 0", " 20"}} << 0 << 20;
    // 12 - 9 = 3: a positive balance is a plus sign followed by the usual number text, which has
    // its own leading blank.
    QTest::newRow("Threes 12 alone") << Steps {{threes, 12, "+ 3", " 12"}} << 0 << 12;
    QTest::newRow("Threes 9 alone") << Steps {{threes, 9, " 0", " 9"}} << 0 << 9;
    QTest::newRow("Threes 6 alone") << Steps {{threes, 6, "-3", " 6"}} << 0 << 6;
    // Ones are 2 short of 3 and Twos 2 above 6, so the balance returns to 0 and loses its sign.
    QTest::newRow("Ones 1, Twos 8 cancel out")
        << Steps {{ones, 1, "-2", " 1"}, {twos, 8, " 0", " 9"}} << 0 << 9;
    // Exactly 63 is the lowest sum that earns the bonus. With the sixth upper category the text
    // changes from balance to bonus, and the total takes in the 50: 63 + 50 = 113.
    QTest::newRow("upper section 63") << Steps {
        {ones, 3, " 0", " 3"},
        {twos, 6, " 0", " 9"},
        {threes, 9, " 0", " 18"},
        {fours, 12, " 0", " 30"},
        {fives, 15, " 0", " 45"},
        {sixes, 18, " 50", " 113"},
    } << 50 << 113;
    // One point short: the last recording replaces the balance -1 with the bonus 0, so the text
    // must not stay "-1".
    QTest::newRow("upper section 62") << Steps {
        {ones, 2, "-1", " 2"},
        {twos, 6, "-1", " 8"},
        {threes, 9, "-1", " 17"},
        {fours, 12, "-1", " 29"},
        {fives, 15, "-1", " 44"},
        {sixes, 18, " 0", " 62"},
    } << 0 << 62;
    // A lead earns nothing until all six are filled: Sixes 6 are 12 below 18, which turns + 6 into
    // -6 and gives the bonus 0.
    QTest::newRow("balance + 6, then upper section 57") << Steps {
        {fours, 16, "+ 4", " 16"},
        {twos, 8, "+ 6", " 24"},
        {ones, 3, "+ 6", " 27"},
        {threes, 9, "+ 6", " 36"},
        {fives, 15, "+ 6", " 51"},
        {sixes, 6, " 0", " 57"},
    } << 0 << 57;
    // The bonus must be counted once and stay: 113 + 0 + 17 = 130.
    QTest::newRow("upper section 63, then lower categories") << Steps {
        {ones, 3, " 0", " 3"},
        {twos, 6, " 0", " 9"},
        {threes, 9, " 0", " 18"},
        {fours, 12, " 0", " 30"},
        {fives, 15, " 0", " 45"},
        {sixes, 18, " 50", " 113"},
        {quibo, 0, " 50", " 113"},
        {chance, 17, " 50", " 130"},
    } << 50 << 130;
    QTest::newRow("whole game with bonus") << gamewithbonus() << 50 << 246;
    // The fifteenth recording both decides the bonus and ends the game. The lower categories give
    // 175 and the upper ones 62, so the total is 237 without a bonus.
    QTest::newRow("whole game, upper section 62 last") << Steps {
        {onepair, 12, " 0", " 12"},
        {twopairs, 0, " 0", " 12"},
        {threealike, 18, " 0", " 30"},
        {fouralike, 0, " 0", " 30"},
        {smallstraight, 0, " 0", " 30"},
        {largestraight, 20, " 0", " 50"},
        {fullhouse, 0, " 0", " 50"},
        {chance, 25, " 0", " 75"},
        {quibo, 100, " 0", " 175"},
        {sixes, 18, " 0", " 193"},
        {fives, 15, " 0", " 208"},
        {fours, 12, " 0", " 220"},
        {threes, 9, " 0", " 229"},
        {twos, 6, " 0", " 235"},
        {ones, 2, " 0", " 237"},
    } << 0 << 237;
}

// After every recording: the bonus and total texts, how many categories are
// used, and whether the game is over (only after the 15th).
void ScoreSheetTest::recordings()
{
    QFETCH(Steps, steps);
    QFETCH(int, bonus);
    QFETCH(int, total);

    ScoreSheet sheet;
    sheet.clear();
    int recorded = 0;
    for (const Step &step : steps) {
        // Counted before the recording, so that it equals the used count expected straight after
        // it.
        ++recorded;
        const ScoreSheet::Recording r = recordscore(sheet, step.c, step.score);
        // Put in front of both sides of the comparison, so that a mismatch names the step of the
        // row at which it arose.
        const QByteArray after
            = "after " + caption(step.c) + ' ' + QByteArray::number(step.score) + ": ";
        QCOMPARE(after
                + stateline(
                    text(sheet.bonustext()), text(sheet.totaltext()), r.usedcount, r.gameover),
            after + stateline(step.bonustext, step.totaltext, recorded, recorded == 15));
        QVERIFY(sheet.used(step.c));
    }
    QCOMPARE(sheet.bonus(), bonus);
    QCOMPARE(sheet.total(), total);
    // Looked at only after the last step, so that a recording which overwrote an earlier
    // category's score is caught too.
    for (const Step &step : steps)
        QCOMPARE(sheet.scores()[static_cast<std::size_t>(step.c)], step.score);
}

void ScoreSheetTest::recordingWritesOnlyItsOwnValueText_data()
{
    QTest::addColumn<category>("c");
    QTest::addColumn<std::int16_t>("score");
    QTest::addColumn<QByteArray>("valuetext");

    // The braces give the value the column's exact type; a plain 0 would be an int and not match
    // it. The text " 0" sets a recorded zero apart from an unused category's empty text.
    QTest::newRow("Sixes 0") << quibo::sixes << std::int16_t {0} << QByteArray(" 0");
    QTest::newRow("Ones 5") << quibo::ones << std::int16_t {5} << QByteArray(" 5");
    QTest::newRow("1 Pair 12") << quibo::onepair << std::int16_t {12} << QByteArray(" 12");
    QTest::newRow("Full House 0") << quibo::fullhouse << std::int16_t {0} << QByteArray(" 0");
    // The first quibo is the namespace, the second the category.
    QTest::newRow("Quibo 100") << quibo::quibo << std::int16_t {100} << QByteArray(" 100");
}

void ScoreSheetTest::recordingWritesOnlyItsOwnValueText()
{
    QFETCH(category, c);
    QFETCH(std::int16_t, score);
    QFETCH(QByteArray, valuetext);

    ScoreSheet sheet;
    sheet.clear();
    const ScoreSheet::Recording r = recordscore(sheet, c, score);
    QCOMPARE(r.usedcount, 1);
    QVERIFY(!r.gameover);
    // Goes through all categories, not just c: the one recorded must have its text and be used,
    // each other one must be empty and unused.
    for (int i = 0; i < quibo::categorycount; ++i) {
        const auto other = static_cast<category>(i);
        QCOMPARE(caption(other) + ": '" + text(sheet.valuetext(i)) + "'",
            caption(other) + ": '" + (other == c ? valuetext : QByteArray()) + "'");
        QCOMPARE(sheet.used(i), other == c);
    }
}

void ScoreSheetTest::clearAfterFinishedGame()
{
    ScoreSheet sheet;
    sheet.clear();
    // Overwritten by each recording, so after the loop it tells of the fifteenth.
    ScoreSheet::Recording last;
    for (const Step &step : gamewithbonus())
        last = recordscore(sheet, step.c, step.score);
    QVERIFY(last.gameover);
    for (int i = 0; i < quibo::categorycount; ++i)
        QVERIFY(sheet.used(i));

    // Clears a full sheet this time, where leftovers from the finished game could survive.
    sheet.clear();
    for (int i = 0; i < quibo::categorycount; ++i) {
        QVERIFY(!sheet.used(i));
        QCOMPARE(text(sheet.valuetext(i)), QByteArray());
        QCOMPARE(sheet.scores()[static_cast<std::size_t>(i)], 0);
    }
    // Empty, not " 0": a sheet without recordings shows no bonus or total at all.
    QCOMPARE(text(sheet.bonustext()), QByteArray());
    QCOMPARE(text(sheet.totaltext()), QByteArray());
    QCOMPARE(sheet.bonus(), 0);
    QCOMPARE(sheet.total(), 0);

    // The first recording of the next game counts from nothing: one used
    // category, one filled upper category, no bonus carried over.
    const ScoreSheet::Recording first = recordscore(sheet, quibo::threes, 12);
    QCOMPARE(first.usedcount, 1);
    // A count left over from the finished game would give more than 1 here and could award the
    // bonus too early.
    QCOMPARE(first.upperfilled, 1);
    QVERIFY(!first.gameover);
    QCOMPARE(text(sheet.valuetext(quibo::threes)), QByteArray(" 12"));
    // Threes 12 are 3 above 9. Only the text shows this balance; bonus() stays 0 until the upper
    // section is full.
    QCOMPARE(text(sheet.bonustext()), QByteArray("+ 3"));
    QCOMPARE(text(sheet.totaltext()), QByteArray(" 12"));
    QCOMPARE(sheet.bonus(), 0);
}

void ScoreSheetTest::numberText_data()
{
    QTest::addColumn<std::int16_t>("number");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("0") << std::int16_t {0} << QByteArray(" 0");
    QTest::newRow("3") << std::int16_t {3} << QByteArray(" 3");
    QTest::newRow("50") << std::int16_t {50} << QByteArray(" 50");
    QTest::newRow("246") << std::int16_t {246} << QByteArray(" 246");
    QTest::newRow("-4") << std::int16_t {-4} << QByteArray("-4");
    QTest::newRow("-18") << std::int16_t {-18} << QByteArray("-18");
    // The two ends of the 16-bit range. -32768 has no positive counterpart in 16 bits, so it would
    // expose a conversion that negates within that type.
    QTest::newRow("32767") << std::int16_t {32767} << QByteArray(" 32767");
    QTest::newRow("-32768") << std::int16_t {-32768} << QByteArray("-32768");
}

void ScoreSheetTest::numberText()
{
    QFETCH(std::int16_t, number);
    QFETCH(QByteArray, expected);
    QCOMPARE(text(quibo::numbertext(number)), expected);
}

void ScoreSheetTest::sameText_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");

    // The comparison is exact: a recorded zero differs from an empty text, and both the leading
    // blank and the case of letters count.
    QTest::newRow("empty, empty") << QByteArray() << QByteArray() << true;
    QTest::newRow("' 0', empty") << QByteArray(" 0") << QByteArray() << false;
    QTest::newRow("empty, ' 0'") << QByteArray() << QByteArray(" 0") << false;
    QTest::newRow("' 0', ' 0'") << QByteArray(" 0") << QByteArray(" 0") << true;
    QTest::newRow("' 0', '0'") << QByteArray(" 0") << QByteArray("0") << false;
    QTest::newRow("Ones, ones") << QByteArray("Ones") << QByteArray("ones") << false;
}

void ScoreSheetTest::sameText()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);
    QCOMPARE(quibo::sametext(a.toStdString(), b.toStdString()), same);
}

// Supplies a main() with a core application only, as no widget is used. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ScoreSheetTest)
#include "tst_scoresheet.moc"
