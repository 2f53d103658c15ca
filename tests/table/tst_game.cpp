// Whole games and the moments of a turn, played on the real window with dice
// chosen by the test: which controls show after every step, the green and red
// marks after every third throw, the sheet's texts after every recording, and
// the rolling-dice timer still ticking on every screen.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>

#include "frmquibo.h"
#include "setup.h"
#include "testsupport.h"

using namespace Qt::StringLiterals;
using quibo::CommandButton;
using quibo::frmquibo;
using quibo::Label;
using quibo::PictureBox;

// Stops the test function when a helper's check has failed.
#define STEP(call)                                                                                 \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace {

// The picture box that shows each face of each die: die 1's column holds the
// faces rising with the index, the columns of dice 2 to 5 falling.
constexpr std::array<std::array<int, 5>, 6> boxes {{
    {0, 11, 17, 23, 29}, // face 1
    {1, 10, 16, 22, 28}, // face 2
    {2, 9, 15, 21, 27}, // face 3
    {3, 8, 14, 20, 26}, // face 4
    {4, 7, 13, 19, 25}, // face 5
    {5, 6, 12, 18, 24}, // face 6
}};

// Five faces written as five digits, die 1 first, such as "11123".
using Faces = const char *;

// Turns the digit for one die into its face value 1 to 6. Dice are counted from 0 here, so
// faceof("11123", 3) is 2. Nothing checks the string, which must hold at least five digits.
int faceof(Faces faces, int die)
{
    return faces[die] - '0';
}

// One throw: the faces the timer last rolled, the faces the dice show after
// the throw (a locked die keeps its face), then the lock buttons clicked
// before the next throw, in order ("135" is Lock1, Lock3, Lock5).
struct Throw {
    // Given to roll() just before the throw, so these are the values the throw picks up for dice
    // that are not locked.
    Faces roll;
    // Follows from roll, the previous throw's shows and the locks set so far: with "14163" showing
    // and dice 1, 3 and 5 locked, a roll of "21522" gives "11123".
    Faces shows;
    // A digit that appears twice locks the die and unlocks it again. playturn clicks these after
    // the first and second throws only, so the entry for the third throw stays empty.
    const char *locks;
};

// One turn: three throws; the marks the third throw leaves on the 15 score
// buttons, G green and R red, "Ones" to "Sixes", a blank, then "1 Pair" to
// "Quibo"; the category recorded; and the texts of its value label, the
// bonus label and the total label after the recording.
struct Turn {
    Throw throws[3];
    // The marks cover all 15 categories, those already recorded included, because a hidden score
    // button is still coloured and checked. The blank is only for reading and is dropped before
    // comparing.
    const char *marks;
    int category;
    // These three are exact captions, leading blanks and the spacing after a sign included, so "
    // 24" and "24" are different results.
    const char *value;
    const char *bonus;
    const char *total;
};
using Game = QList<Turn>;

// The two key modes differ only on score buttons, which are reached with Tab and pressed with
// Enter or Space; the other buttons are clicked through their access keys in both.
enum class Input { mouse, keysandenter, keysandspace };

// Moments of a game that a test can bring the window to.
enum class Stage {
    startscreen,
    beforefirstthrow,
    afterfirstthrow,
    afterthirdthrow,
    afterrecording,
    // Chance is already recorded here and the marks are up again, so its button is hidden while it
    // is enabled.
    thirdthrowafterrecording,
    gameover,
    startscreenafterquit,
    startscreenafternewgame
};

// Upper section 72: the bonus is earned at the ninth recording and stays.
Game gamewithbonus()
{
    using enum quibo::category;
    // Until the bonus is settled its label shows the balance against three of each filled face:
    // sixes worth 24 stand 6 above 18, giving "+ 6", and threes worth 12 add 3 to make "+ 9".
    // Fives complete the upper section at 3 + 6 + 12 + 12 + 15 + 24 = 72, so the label turns to "
    // 50" and the total goes from 114 to 114 + 15 + 50 = 179.
    return {
        // Dice 1, 3 and 5 kept, then all five, so the third throw changes nothing.
        {{{"14163", "14163", "135"}, {"21522", "11123", "24"}, {"66666", "11123", ""}},
            "GGGRRR GRGRRRRGR", ones, " 3", " 0", " 3"},
        {{{"62365", "62365", "14"}, {"36612", "66662", "23"}, {"11112", "66662", ""}},
            "RGRRRG GRGGRRRGR", sixes, " 24", "+ 6", " 27"},
        {{{"12121", "12121", ""}, {"33333", "33333", ""}, {"55643", "55643", ""}},
            "RRGGGG GRRRRRRGR", chance, " 23", "+ 6", " 50"},
        {{{"22413", "22413", "12"}, {"54261", "22261", "3"}, {"11151", "22251", ""}},
            "GGRRGR GRGRRRRGR", twos, " 6", "+ 6", " 56"},
        // Die 1 locked and unlocked again takes its rolling value.
        {{{"33516", "33516", "11"}, {"33362", "33362", "123"}, {"44431", "33331", ""}},
            "GRGRRR GRGGRRRGR", threes, " 12", "+ 9", " 68"},
        {{{"12345", "12345", "12345"}, {"66666", "12345", ""}, {"66666", "12345", ""}},
            "GGGGGR RRRRGRRGR", smallstraight, " 15", "+ 9", " 83"},
        {{{"41466", "41466", "45"}, {"34412", "34466", "23"}, {"46666", "44466", ""}},
            "RRRGRG GGGRRRGGR", fours, " 12", "+ 9", " 95"},
        {{{"65432", "65432", ""}, {"12121", "12121", ""}, {"22555", "22555", ""}},
            "RGRRGR GGGRRRGGR", fullhouse, " 19", "+ 9", " 114"},
        {{{"55534", "55534", "123"}, {"66612", "55512", ""}, {"22212", "55512", ""}},
            "GGRRGR GRGRRRRGR", fives, " 15", " 50", " 179"},
        {{{"11111", "11111", ""}, {"22222", "22222", ""}, {"65432", "65432", ""}},
            "RGGGGG RRRRRGRGR", largestraight, " 20", " 50", " 199"},
        {{{"14424", "14424", "235"}, {"46141", "44444", "14"}, {"12345", "44444", ""}},
            "RRRGRR GRGGRRRGG", quibo, " 70", " 50", " 269"},
        {{{"66123", "66123", "12"}, {"11133", "66133", ""}, {"55133", "66133", ""}},
            "GRGRRG GGRRRRRGR", twopairs, " 18", " 50", " 287"},
        {{{"22225", "22225", ""}, {"31452", "31452", ""}, {"22225", "22225", ""}},
            "RGRRGR GRGGRRRGR", fouralike, " 8", " 50", " 295"},
        // A red category is recorded with 0.
        {{{"12346", "12346", "12345"}, {"55555", "12346", ""}, {"55555", "12346", ""}},
            "GGGGRG RRRRRRRGR", threealike, " 0", " 50", " 295"},
        // The game ends with all five dice locked.
        {{{"55646", "55646", "12"}, {"11123", "55123", "345"}, {"66666", "55123", ""}},
            "GGGRGR GRRRRRRGR", onepair, " 10", " 50", " 305"},
    };
}

// Upper section 60: the balance goes below 0 and above it again, and the
// label turns to " 0" once the sixth upper category is filled.
Game gameshortofbonus()
{
    using enum quibo::category;
    // The balance runs 24 - 18 = +6, then ones worth 1 take off 2 for "+ 4", fives worth 10 take
    // off 5 for "-1", and threes worth 15 add 6 for "+ 5". Fours worth 4 would leave -3, but they
    // fill the sixth upper category, so the label reads " 0" and the total grows by 4 only, from
    // 226 to 230.
    return {
        {{{"61616", "61616", "1"}, {"26361", "66361", "245"}, {"33633", "66661", ""}},
            "GRRRRG GRGGRRRGR", sixes, " 24", "+ 6", " 24"},
        {{{"23456", "23456", ""}, {"65432", "65432", ""}, {"11111", "11111", ""}},
            "GRRRRR GRGGRRRGG", quibo, " 100", "+ 6", " 124"},
        {{{"12345", "12345", "1234"}, {"11111", "12341", ""}, {"33336", "12346", ""}},
            "GGGGRG RRRRRRRGR", ones, " 1", "+ 4", " 125"},
        {{{"55223", "55223", "12345"}, {"44444", "55223", ""}, {"11111", "55223", ""}},
            "RGGRGR GGRRRRRGR", fives, " 10", "-1", " 135"},
        {{{"11111", "11111", ""}, {"66666", "66666", ""}, {"66554", "66554", ""}},
            "RRRGGG GGRRRRRGR", chance, " 26", "-1", " 161"},
        {{{"21212", "21212", "1"}, {"52264", "22264", "23"}, {"66613", "22213", ""}},
            "GGGRRR GRGRRRRGR", twos, " 6", "-1", " 167"},
        {{{"65432", "65432", ""}, {"12345", "12345", ""}, {"23456", "23456", ""}},
            "RGGGGG RRRRRGRGR", largestraight, " 20", "-1", " 187"},
        {{{"34353", "34353", "135"}, {"63616", "33313", "2"}, {"55535", "33333", ""}},
            "RRGRRR GRGGRRRGG", threes, " 15", "+ 5", " 202"},
        {{{"33666", "33666", ""}, {"11111", "11111", ""}, {"33666", "33666", ""}},
            "RRGRRG GGGRRRGGR", fullhouse, " 24", "+ 5", " 226"},
        {{{"41122", "41122", "123"}, {"55556", "41156", ""}, {"22256", "41156", ""}},
            "GRRGGG GRRRRRRGR", fours, " 4", " 0", " 230"},
        {{{"36512", "36512", ""}, {"25163", "25163", ""}, {"11442", "11442", ""}},
            "GGRGRR GGRRRRRGR", twopairs, " 10", " 0", " 240"},
        {{{"12335", "12335", "12345"}, {"66666", "12335", "5"}, {"44445", "12335", ""}},
            "GGGRGR GRRRRRRGR", smallstraight, " 0", " 0", " 240"},
        {{{"13131", "13131", ""}, {"42424", "42424", ""}, {"55552", "55552", ""}},
            "RGRRGR GRGGRRRGR", fouralike, " 20", " 0", " 260"},
        {{{"62444", "62444", "12"}, {"66636", "62636", ""}, {"11636", "62636", ""}},
            "RGGRRG GRGRRRRGR", threealike, " 18", " 0", " 278"},
        {{{"11111", "11111", ""}, {"22222", "22222", ""}, {"44612", "44612", ""}},
            "GGRGRG GRRRRRRGR", onepair, " 8", " 0", " 286"},
    };
}

// The first turn of the game after a finished one: all five dice roll.
Turn openingturn()
{
    using enum quibo::category;
    // With no upper category filled the balance is " 0", and chance is 6 + 6 + 4 + 3 + 1 = 20. No
    // die is locked between these throws, so a lock flag left from the finished game would show as
    // a die that keeps its face.
    return {{{"25252", "25252", ""}, {"52525", "52525", ""}, {"66431", "66431", ""}},
        "GRGGRG GRRRRRRGR", chance, " 20", " 0", " 20"};
}

// Builds the object name of one member of a control array: "pic1" and 10 give "pic1_10".
QString indexed(const QString &name, int i)
{
    return name + u'_' + QString::number(i);
}

// These stay visible on the start screen and on the game screen alike, so both expected lists
// begin with them.
QStringList titleandcredits()
{
    return {u"lblotsikko"_s, u"lblqox"_s, u"lblwritten"_s};
}

// The six pictures are one from each column of six boxes. The first five are the boxes for faces 1
// to 5 on dice 1 to 5; box 30 belongs to a sixth column, which no throw uses.
QStringList startscreen()
{
    return titleandcredits()
        + QStringList {u"cmdstart"_s, u"pic1_0"_s, u"pic1_10"_s, u"pic1_15"_s, u"pic1_20"_s,
            u"pic1_25"_s, u"pic1_30"_s};
}

// The sheet's caption and value labels, shown throughout a game and after it.
QStringList sheetlabels()
{
    QStringList names {u"lblbonus"_s, u"lblbonus2"_s, u"lbltotal"_s, u"lbltotal2"_s};
    // Each category has two labels: lblscores for its name and lblscores2 for its value, the
    // latter being shown even while its text is empty.
    for (int i = 0; i < 15; ++i)
        names << indexed(u"lblscores"_s, i) << indexed(u"lblscores2"_s, i);
    return names;
}

// Names the five boxes that should show these faces, die 1 first. For "23212" they are pic1_1,
// pic1_9, pic1_16, pic1_23 and pic1_28.
QStringList pictures(Faces faces)
{
    QStringList names;
    for (int die = 0; die < 5; ++die)
        names << indexed(u"pic1"_s, boxes[faceof(faces, die) - 1][die]);
    return names;
}

// The order matters: cmd1_0 is Lock1, and accesskey() uses a name's position in this list to find
// its digit key.
QStringList lockbuttons()
{
    QStringList names;
    for (int k = 0; k < 5; ++k)
        names << indexed(u"cmd1"_s, k);
    return names;
}

// Names the three colours a score button is expected to take. Any other colour comes back as its
// numbers, so it matches no expected name and still reads clearly in a failure message.
QByteArray colourname(quibo::design::Rgb c)
{
    if (c.red == 0 && c.green == 255 && c.blue == 255)
        return "cyan";
    if (c.red == 0 && c.green == 255 && c.blue == 0)
        return "green";
    if (c.red == 255 && c.green == 0 && c.blue == 0)
        return "red";
    return "rgb(" + QByteArray::number(c.red) + ", " + QByteArray::number(c.green) + ", "
        + QByteArray::number(c.blue) + ")";
}

// The window counts die values from 0, so 1 is added to get the faces the tests are written in: a
// value of 4 becomes '5'.
QByteArray facetext(const quibo::Dice &dice)
{
    QByteArray text;
    for (quibo::dievalue v : dice)
        text += char('1' + v);
    return text;
}

// Writes each flag as a number, not as true or false, so a flag of -1 would show as "-1" and fail
// against the expected "1".
QByteArray flagtext(const std::array<std::int16_t, 5> &flags)
{
    QByteArray text;
    for (std::int16_t f : flags)
        text += QByteArray::number(f);
    return text;
}

// The access key of a button's caption.
Qt::Key accesskey(const QString &name)
{
    // Covers only the buttons the tests click by access key. A name outside these four and the
    // lock buttons gives indexOf's -1, which is no index into digits, so score buttons must go
    // through tabandkey() instead.
    if (name == u"cmdstart")
        return Qt::Key_S;
    if (name == u"cmdnew")
        return Qt::Key_N;
    if (name == u"cmdquit")
        return Qt::Key_Q;
    if (name == u"cmdthrow")
        return Qt::Key_T;
    const QStringList locks = lockbuttons();
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    return digits[locks.indexOf(name)];
}

} // namespace

// Columns of a test table need types that Qt's metatype system knows. The macro has to stand at
// global scope, which is why these follow the unnamed namespace.
Q_DECLARE_METATYPE(Game)
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Stage)

class tst_game : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, then init and cleanup around each test function and each row
    // of its table. A slot ending in _data fills the table for the function of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void wholegame_data();
    void wholegame();

    void quitafterthirdthrow();
    void quitwithlockeddice_data();
    void quitwithlockeddice();
    void quitafterrecordings();
    void throwswithalldicelocked();
    void diceshowninowncolumns_data();
    void diceshowninowncolumns();
    void thirdthrowhideslockedlabels();
    void twothrowswithoutatick();
    void clicksthatdonothing_data();
    void clicksthatdonothing();
    void lastrecordings();
    void timerticksoneveryscreen_data();
    void timerticksoneveryscreen();

private:
    CommandButton *button(const QString &name) const;
    Label *label(const QString &name) const;

    void script(Faces faces);
    void roll(Faces faces);
    void press(const QString &name);
    void mouseclick(const QString &name);
    void accesskeyclick(const QString &name);
    void tabandkey(const QString &name, Qt::Key key);
    QWidget *focused() const;

    void startgame();
    void playturn(const Turn &turn, int number, bool last);
    void throwthrice(Faces faces);
    void record(int category);
    void reach(Stage stage);

    QStringList gamescreen() const;
    QStringList duringthrows(int throwcount, Faces faces) const;
    QStringList snapshot() const;

    void checkshown(QStringList expected, const QByteArray &where) const;
    void checksheet(const char *bonus, const char *total, const QByteArray &where) const;
    void checkscorebuttons(const char *marks, const QByteArray &where) const;
    void checkdice(Faces faces, const QByteArray &where) const;
    void checklocks(const QByteArray &where) const;

    // Borrowed: the source is handed to the window in init(), and this pointer is kept to change
    // the script while the window draws from it. It must not be used once window_ is reset.
    quibo::test::ScriptedRandom *random_ = nullptr;
    std::unique_ptr<frmquibo> window_;
    // Read by press() alone. init() sets it back to the mouse, so the choice a wholegame row makes
    // does not reach the next test.
    Input input_ = Input::mouse;

    // What the test expects of the game under way: the categories still open,
    // the value text of every category, the dice that are locked.
    QList<int> open_;
    // Caption texts, indexed by category and empty while a category is open. record() leaves them
    // alone, so a test that records by hand sets the entry itself before checksheet().
    std::array<QByteArray, 15> values_;
    // Kept in step with the test's own clicks and not read from the window. duringthrows() takes
    // the "LOCKED" labels from it, so it must be updated before the check that follows a lock
    // click.
    std::array<std::int16_t, 5> locked_ {};
};

void tst_game::initTestCase()
{
    quibo::setupapplication();
}

// Gives every test and every table row a new window on its start screen, so no game state carries
// over between them.
void tst_game::init()
{
    auto random = std::make_unique<quibo::test::ScriptedRandom>();
    // Taken before the move, after which random is empty.
    random_ = random.get();
    window_ = std::make_unique<frmquibo>(std::move(random));
    window_->showcentred();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Key events and Tab depend on the focus, and the focus needs an active window, so the test
    // waits until the window really is active before it starts.
    QApplication::setActiveWindow(window_.get());
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    input_ = Input::mouse;
}

void tst_game::cleanup()
{
    // The window goes first, since it holds the source that random_ points to; the pointer is
    // cleared once it has nothing left to point at.
    window_.reset();
    random_ = nullptr;
}

// Does not return null: a wrong name ends the whole test program through qFatal, so callers use
// the result without a check. Hidden buttons are found as well.
CommandButton *tst_game::button(const QString &name) const
{
    auto *b = window_->findChild<CommandButton *>(name);
    if (!b)
        qFatal("no button %s", qPrintable(name));
    return b;
}

Label *tst_game::label(const QString &name) const
{
    auto *l = window_->findChild<Label *>(name);
    if (!l)
        qFatal("no label %s", qPrintable(name));
    return l;
}

// The timer's draws from now on roll these faces.
void tst_game::script(Faces faces)
{
    // Changes only what later ticks will draw. The rolling values keep their old faces until a
    // tick comes, and the dice until a throw after that.
    random_->setfaces(
        {faceof(faces, 0), faceof(faces, 1), faceof(faces, 2), faceof(faces, 3), faceof(faces, 4)});
}

// The timer's next draws roll these faces, and it ticks once.
void tst_game::roll(Faces faces)
{
    // The script stays in force after the tick, so ticks of the real timer between this call and
    // the throw roll the same faces again and cannot upset the test.
    script(faces);
    window_->Timer1_Timer();
}

// With no focus widget, as can happen when the focused button has just been hidden, keys go to the
// window itself, which leaves keyClick a valid target.
QWidget *tst_game::focused() const
{
    QWidget *w = QApplication::focusWidget();
    return w ? w : window_.get();
}

void tst_game::mouseclick(const QString &name)
{
    // The events are sent to the widget itself, not to whatever lies at that spot on the screen.
    // This is how tests can click a button that is hidden.
    QTest::mouseClick(button(name), Qt::LeftButton);
}

// The key goes to whatever has the focus, not to the named button. Qt's shortcut handling then
// finds the button, so one that is hidden or disabled is not clicked.
void tst_game::accesskeyclick(const QString &name)
{
    QTest::keyClick(focused(), accesskey(name), Qt::AltModifier);
}

// Moves the focus with Tab until it is on the named button, then presses key.
void tst_game::tabandkey(const QString &name, Qt::Key key)
{
    CommandButton *target = button(name);
    // The limit of 100 presses turns a button that Tab cannot reach, such as a disabled one, into
    // a failed check instead of an endless loop.
    for (int presses = 0; presses < 100 && QApplication::focusWidget() != target; ++presses)
        QTest::keyClick(focused(), Qt::Key_Tab);
    // A failed QVERIFY2 returns from this helper only, leaving the key unsent; the caller has to
    // notice it through STEP.
    QVERIFY2(QApplication::focusWidget() == target, qPrintable(u"Tab never reached "_s + name));
    QTest::keyClick(target, key);
}

// Clicks the named button the way the test's player plays.
void tst_game::press(const QString &name)
{
    const bool scorebutton = name.startsWith(u"cmdscore_");
    switch (input_) {
    case Input::mouse:
        mouseclick(name);
        break;
    case Input::keysandenter:
        if (scorebutton)
            tabandkey(name, Qt::Key_Return);
        else
            accesskeyclick(name);
        break;
    case Input::keysandspace:
        if (scorebutton)
            tabandkey(name, Qt::Key_Space);
        else
            accesskeyclick(name);
        break;
    }
}

QStringList tst_game::gamescreen() const
{
    // Score buttons are listed for open categories only, since recording hides a category's
    // button. open_ therefore has to be brought up to date before this is called.
    QStringList names = titleandcredits() + sheetlabels();
    for (int i : open_)
        names << indexed(u"cmdscore"_s, i);
    return names;
}

// Meant for the first and second throws. After the third the lock buttons, the "LOCKED" labels and
// Throw! are hidden, and callers build that list from gamescreen() and pictures().
QStringList tst_game::duringthrows(int throwcount, Faces faces) const
{
    QStringList names = gamescreen() + lockbuttons() + pictures(faces);
    // The throw labels count from 0, so the first throw shows lblheitto_0.
    names << u"cmdthrow"_s << u"cmdquit"_s << indexed(u"lblheitto"_s, throwcount - 1);
    for (int k = 0; k < 5; ++k) {
        if (locked_[k])
            names << indexed(u"lbllocked"_s, k);
    }
    return names;
}

// Everything a click could change, one line each.
QStringList tst_game::snapshot() const
{
    QStringList lines = quibo::test::shownnames(*window_);
    for (const Label *l : window_->findChildren<Label *>())
        lines << l->objectName() + u" '"_s + l->caption() + u'\'';
    for (int i = 0; i < 15; ++i) {
        const CommandButton *b = button(indexed(u"cmdscore"_s, i));
        lines << b->objectName() + u' ' + QString::fromLatin1(colourname(b->backColor()))
                + (b->isEnabled() ? u" enabled"_s : u" disabled"_s);
    }
    lines << u"dice "_s + QString::fromLatin1(facetext(window_->dice()));
    lines << u"locked "_s + QString::fromLatin1(flagtext(window_->locked()));
    lines << u"throws "_s + QString::number(window_->throwcount());
    return lines;
}

// Compares the full sorted lists, so a control that is shown but not expected fails just like one
// that is missing. The check returns from this helper only, which is why calls to it are wrapped
// in STEP.
void tst_game::checkshown(QStringList expected, const QByteArray &where) const
{
    expected.sort();
    const QStringList shown = quibo::test::shownnames(*window_);
    // Worked out for the message alone; the verdict comes from comparing the lists.
    QStringList missing, extra;
    for (const QString &name : expected) {
        if (!shown.contains(name))
            missing << name;
    }
    for (const QString &name : shown) {
        if (!expected.contains(name))
            extra << name;
    }
    QVERIFY2(shown == expected,
        (where + ": not shown [" + missing.join(u", ").toUtf8() + "], shown too ["
            + extra.join(u", ").toUtf8() + "]")
            .constData());
}

// The value labels hold values_, the bonus and total labels the given texts.
void tst_game::checksheet(const char *bonus, const char *total, const QByteArray &where) const
{
    for (int i = 0; i < 15; ++i) {
        const QString name = indexed(u"lblscores2"_s, i);
        QVERIFY2(label(name)->caption() == QString::fromLatin1(values_[i]),
            (where + ": " + name.toUtf8() + " reads '" + label(name)->caption().toUtf8()
                + "', not '" + values_[i] + "'")
                .constData());
    }
    QVERIFY2(label(u"lblbonus2"_s)->caption() == QString::fromLatin1(bonus),
        (where + ": bonus reads '" + label(u"lblbonus2"_s)->caption().toUtf8() + "', not '" + bonus
            + "'")
            .constData());
    QVERIFY2(label(u"lbltotal2"_s)->caption() == QString::fromLatin1(total),
        (where + ": total reads '" + label(u"lbltotal2"_s)->caption().toUtf8() + "', not '" + total
            + "'")
            .constData());
}

// With marks null every score button is idle: cyan and disabled. Otherwise
// each is enabled and green or red as marks say.
void tst_game::checkscorebuttons(const char *marks, const QByteArray &where) const
{
    // Dropping the blank makes character i belong to button i: in "GGGRRR GRGRRRRGR" the G after
    // the blank is button 6, "1 Pair". Without marks the 15 letters C stand for cyan.
    const QByteArray expected = marks ? QByteArray(marks).replace(' ', "") : QByteArray(15, 'C');
    for (int i = 0; i < 15; ++i) {
        const CommandButton *b = button(indexed(u"cmdscore"_s, i));
        const QByteArray want = expected[i] == 'G' ? "green" : expected[i] == 'R' ? "red" : "cyan";
        const QByteArray actual = colourname(b->backColor());
        QVERIFY2(actual == want,
            (where + ": " + b->objectName().toUtf8() + " is " + actual + ", not " + want)
                .constData());
        // Enabled and coloured go together: marks mean that every button is enabled, the red ones
        // too, since a red category can be recorded with 0.
        QVERIFY2(b->isEnabled() == (marks != nullptr),
            (where + ": " + b->objectName().toUtf8() + (b->isEnabled() ? " enabled" : " disabled"))
                .constData());
    }
}

// Looks at the dice of the last throw, not at the rolling values, which may already have moved on.
void tst_game::checkdice(Faces faces, const QByteArray &where) const
{
    const QByteArray actual = facetext(window_->dice());
    QVERIFY2(actual == faces, (where + ": dice " + actual + ", not " + faces).constData());
}

void tst_game::checklocks(const QByteArray &where) const
{
    const QByteArray actual = flagtext(window_->locked());
    QVERIFY2(actual == flagtext(locked_),
        (where + ": lock flags " + actual + ", not " + flagtext(locked_)).constData());
}

// "&Start playing", then the empty game screen.
void tst_game::startgame()
{
    // Needs the start screen. The expectations are reset before the checks, because gamescreen()
    // and checksheet() read them; texts left from an earlier game would then fail against the
    // empty sheet.
    press(u"cmdstart"_s);
    open_.clear();
    for (int i = 0; i < 15; ++i)
        open_ << i;
    values_.fill(QByteArray());
    locked_.fill(0);
    STEP(checkshown(gamescreen() << u"cmdthrow"_s << u"cmdquit"_s, "after Start"));
    STEP(checksheet("", "", "after Start"));
    STEP(checkscorebuttons(nullptr, "after Start"));
    STEP(checklocks("after Start"));
    QCOMPARE(window_->throwcount(), 0);
}

// Plays one turn from the game screen, where startgame() or an earlier turn leaves the window, and
// checks after every click. Each expectation is updated before the check that reads it.
void tst_game::playturn(const Turn &turn, int number, bool last)
{
    const QByteArray name = "turn " + QByteArray::number(number);
    for (int t = 0; t < 3; ++t) {
        const Throw &step = turn.throws[t];
        const int throwcount = t + 1;
        const QByteArray where = name + ", throw " + QByteArray::number(throwcount);
        // Must come before the press, because a throw takes the values the timer rolled last.
        roll(step.roll);
        STEP(press(u"cmdthrow"_s));
        QVERIFY2(window_->throwcount() == throwcount, where.constData());
        STEP(checkdice(step.shows, where));
        if (throwcount < 3) {
            STEP(checkshown(duringthrows(throwcount, step.shows), where));
            STEP(checkscorebuttons(nullptr, where));
            // For locks "135" this clicks cmd1_0, cmd1_2 and cmd1_4 with a full check after each,
            // so a button that locks the wrong die is reported at once.
            for (const char *k = step.locks; *k; ++k) {
                const int die = *k - '1';
                STEP(press(indexed(u"cmd1"_s, die)));
                // A toggle, so the string "11" leaves die 1 free again and the next throw gives it
                // a new face.
                locked_[die] = locked_[die] ? 0 : 1;
                const QByteArray clicked = where + ", Lock" + *k;
                STEP(checkshown(duringthrows(throwcount, step.shows), clicked));
                STEP(checklocks(clicked));
                STEP(checkdice(step.shows, clicked));
            }
        } else {
            // The "LOCKED" labels are gone from the expected list although the flags keep their
            // values, which the next check confirms.
            STEP(checkshown(
                gamescreen() + pictures(step.shows) << u"cmdquit"_s << u"lblheitto_2"_s, where));
            STEP(checklocks(where));
            STEP(checkscorebuttons(turn.marks, where));
        }
    }

    const QByteArray where = name + ", recorded";
    STEP(press(indexed(u"cmdscore"_s, turn.category)));
    // Done right after the click, so that gamescreen() no longer expects the recorded category's
    // button.
    open_.removeOne(turn.category);
    values_[turn.category] = turn.value;
    STEP(checksheet(turn.bonus, turn.total, where));
    STEP(checkscorebuttons(nullptr, where));
    // After the last recording open_ is empty and gamescreen() lists no score buttons; "&New game"
    // takes the place of Throw! and Quit.
    if (last) {
        // The last dice stay shown, and so do the lock flags and the count.
        STEP(checkshown(gamescreen() + pictures(turn.throws[2].shows) << u"cmdnew"_s, where));
        STEP(checklocks(where));
        QVERIFY2(window_->throwcount() == 3, where.constData());
    } else {
        // A recording that does not end the game clears the locks and the throw count and hides
        // the dice, leaving only the sheet and the buttons for the next turn.
        locked_.fill(0);
        STEP(checkshown(gamescreen() << u"cmdthrow"_s << u"cmdquit"_s, where));
        STEP(checklocks(where));
        QVERIFY2(window_->throwcount() == 0, where.constData());
    }
}

void tst_game::wholegame_data()
{
    // Each game is played once by mouse and once by keys, so Enter and Space both get a full game
    // on the score buttons.
    QTest::addColumn<Game>("game");
    QTest::addColumn<Input>("input");
    QTest::newRow("game with the bonus, by mouse") << gamewithbonus() << Input::mouse;
    QTest::newRow("game with the bonus, by keys and Enter")
        << gamewithbonus() << Input::keysandenter;
    QTest::newRow("game short of the bonus, by mouse") << gameshortofbonus() << Input::mouse;
    QTest::newRow("game short of the bonus, by keys and Space")
        << gameshortofbonus() << Input::keysandspace;
}

// From the start screen through 15 turns to the game-over screen, back to
// the start screen by "&New game", and the first turn of the next game.
void tst_game::wholegame()
{
    QFETCH(Game, game);
    QFETCH(Input, input);
    input_ = input;
    // playturn() is told which turn is the last from the list's length, and the window ends a game
    // at its 15th recording, so the two must agree.
    QCOMPARE(game.size(), 15);

    STEP(checkshown(startscreen(), "at launch"));
    STEP(startgame());
    for (int t = 0; t < game.size(); ++t)
        STEP(playturn(game[t], t + 1, t == game.size() - 1));

    STEP(press(u"cmdnew"_s));
    STEP(checkshown(startscreen(), "after New game"));
    // Starting again in the same window shows that the finished game left no texts, marks or locks
    // behind; the game with the bonus ends with all five dice locked.
    STEP(startgame());
    STEP(playturn(openingturn(), 1, false));
}

// Throws three times, rolling the same faces each time, without locks.
void tst_game::throwthrice(Faces faces)
{
    // One roll serves all three throws, as later ticks repeat the script. Nothing is checked here,
    // so tests that depend on the outcome check it themselves.
    roll(faces);
    for (int t = 0; t < 3; ++t)
        mouseclick(u"cmdthrow"_s);
}

void tst_game::record(int category)
{
    // Updates open_ but not values_ or locked_, and checks nothing, which keeps it usable for
    // reaching a stage quickly.
    mouseclick(indexed(u"cmdscore"_s, category));
    open_.removeOne(category);
}

void tst_game::quitafterthirdthrow()
{
    STEP(startgame());
    throwthrice("12345");
    STEP(checkscorebuttons("GGGGGR RRRRGRRGR", "after the third throw"));

    mouseclick(u"cmdquit"_s);
    STEP(checkshown(startscreen(), "after Quit"));
    STEP(checkscorebuttons(nullptr, "after Quit"));

    STEP(startgame());
    // This button was green for the same dice in the abandoned game, so a mark or an enabled state
    // that outlived Quit would let the click record 15 here.
    mouseclick(u"cmdscore_10"_s);
    STEP(checksheet("", "", "score button clicked before a throw"));
    roll("12345");
    mouseclick(u"cmdthrow"_s);
    // One throw gives dice that would score in this category, yet only the third throw opens the
    // score buttons, so the sheet has to stay empty.
    mouseclick(u"cmdscore_10"_s);
    STEP(checksheet("", "", "score button clicked after the first throw"));
    STEP(checkscorebuttons(nullptr, "after the first throw"));
}

void tst_game::quitwithlockeddice_data()
{
    QTest::addColumn<int>("throws");
    QTest::newRow("quit after the first throw") << 1;
    QTest::newRow("quit after the second throw") << 2;
    QTest::newRow("quit after the third throw") << 3;
}

// Dice 1, 3 and 5 are locked after the first throw when Quit comes.
void tst_game::quitwithlockeddice()
{
    QFETCH(int, throws);
    STEP(startgame());
    roll("12345");
    mouseclick(u"cmdthrow"_s);
    mouseclick(u"cmd1_0"_s);
    mouseclick(u"cmd1_2"_s);
    mouseclick(u"cmd1_4"_s);
    for (int t = 1; t < throws; ++t)
        mouseclick(u"cmdthrow"_s);
    // The flags outlast the third throw, so in all three rows Quit comes while they are still set.
    QCOMPARE(flagtext(window_->locked()), QByteArray("10101"));

    mouseclick(u"cmdquit"_s);
    STEP(checkshown(startscreen(), "after Quit"));
    STEP(startgame());

    // Differs from 1, 3 and 5 on the dice that were locked; if a lock survived Quit, that die
    // would still show its old face.
    roll("64646");
    mouseclick(u"cmdthrow"_s);
    STEP(checkdice("64646", "first throw of the new game"));
    STEP(checkshown(duringthrows(1, "64646"), "first throw of the new game"));
    QCOMPARE(window_->throwcount(), 1);
}

// Recordings of an abandoned game leave nothing on the next game's sheet.
void tst_game::quitafterrecordings()
{
    using enum quibo::category;
    STEP(startgame());
    throwthrice("66666");
    record(sixes);
    throwthrice("11111");
    record(ones);
    throwthrice("62626");
    record(chance);
    // Five sixes, five ones and the chance throw make 30 + 5 + 22 = 57, which shows that there
    // really was something on the sheet to clear.
    QCOMPARE(label(u"lbltotal2"_s)->caption(), u" 57"_s);

    mouseclick(u"cmdquit"_s);
    STEP(checkshown(startscreen(), "after Quit"));
    STEP(startgame());

    throwthrice("44445");
    record(fours);
    // Four fours are 16, which is 4 above three fours. A total other than " 16" would mean that
    // points from the abandoned game were carried over.
    values_[fours] = " 16";
    STEP(checksheet("+ 4", " 16", "first recording of the new game"));
}

void tst_game::throwswithalldicelocked()
{
    STEP(startgame());
    roll("25314");
    mouseclick(u"cmdthrow"_s);
    for (int k = 0; k < 5; ++k)
        mouseclick(indexed(u"cmd1"_s, k));
    locked_.fill(1);

    // With every die locked a throw still counts, but none of these sixes may reach the dice.
    roll("66666");
    mouseclick(u"cmdthrow"_s);
    QCOMPARE(window_->throwcount(), 2);
    STEP(checkdice("25314", "second throw"));
    STEP(checkshown(duringthrows(2, "25314"), "second throw"));

    roll("11111");
    mouseclick(u"cmdthrow"_s);
    QCOMPARE(window_->throwcount(), 3);
    STEP(checkdice("25314", "third throw"));
    STEP(checkshown(
        gamescreen() + pictures("25314") << u"cmdquit"_s << u"lblheitto_2"_s, "third throw"));
    // The same marks as for "12345": the order of the faces among the dice makes no difference to
    // the score.
    STEP(checkscorebuttons("GGGGGR RRRRGRRGR", "third throw"));

    record(quibo::smallstraight);
    values_[quibo::smallstraight] = " 15";
    STEP(checksheet(" 0", " 15", "recorded"));
}

void tst_game::diceshowninowncolumns_data()
{
    QTest::addColumn<QByteArray>("faces");
    QTest::addColumn<QList<int>>("boxes");
    // The box numbers are written out here and not taken from pictures(), so a mistake in that
    // table would not be repeated in this test. They stand in die order, which the check of each
    // face relies on.
    QTest::newRow("five 1s") << QByteArray("11111") << QList<int> {0, 11, 17, 23, 29};
    QTest::newRow("five 2s") << QByteArray("22222") << QList<int> {1, 10, 16, 22, 28};
    QTest::newRow("five 3s") << QByteArray("33333") << QList<int> {2, 9, 15, 21, 27};
    QTest::newRow("five 4s") << QByteArray("44444") << QList<int> {3, 8, 14, 20, 26};
    QTest::newRow("five 5s") << QByteArray("55555") << QList<int> {4, 7, 13, 19, 25};
    QTest::newRow("five 6s") << QByteArray("66666") << QList<int> {5, 6, 12, 18, 24};
    QTest::newRow("1 to 5") << QByteArray("12345") << QList<int> {0, 10, 15, 20, 25};
    QTest::newRow("6 down to 2") << QByteArray("65432") << QList<int> {5, 7, 14, 21, 28};
}

// Every throw shows exactly five boxes, one in each of the dice's columns,
// each holding its die's face.
void tst_game::diceshowninowncolumns()
{
    QFETCH(QByteArray, faces);
    QFETCH(QList<int>, boxes);
    STEP(startgame());
    roll(faces.constData());
    for (int t = 1; t <= 3; ++t) {
        mouseclick(u"cmdthrow"_s);
        QList<int> shown;
        // Boxes come in columns of six, so i / 6 gives the column: box 22 lies in column 3, which
        // is die 4. The sixth column must stay at 0.
        QList<int> percolumn(6, 0);
        for (int i = 0; i < 36; ++i) {
            if (!window_->findChild<PictureBox *>(indexed(u"pic1"_s, i))->isHidden()) {
                shown << i;
                ++percolumn[i / 6];
            }
        }
        QCOMPARE(shown.size(), 5);
        QCOMPARE(percolumn, QList<int>({1, 1, 1, 1, 1, 0}));
        QList<int> expected = boxes;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(shown, expected);
        for (int die = 0; die < 5; ++die) {
            const auto *box = window_->findChild<PictureBox *>(indexed(u"pic1"_s, boxes[die]));
            QCOMPARE(box->face(), faces[die] - '0');
        }
    }
}

// The third throw hides the "LOCKED" labels; the flags last until the next turn.
void tst_game::thirdthrowhideslockedlabels()
{
    STEP(startgame());
    roll("13513");
    mouseclick(u"cmdthrow"_s);
    mouseclick(u"cmd1_1"_s);
    mouseclick(u"cmd1_3"_s);
    // Matches the two clicks above, dice 2 and 4. They keep 3 and 1 through both later throws, so
    // sixes give "63616" and twos give "23212".
    locked_ = {0, 1, 0, 1, 0};

    roll("66666");
    mouseclick(u"cmdthrow"_s);
    STEP(checkdice("63616", "second throw"));
    STEP(checkshown(duringthrows(2, "63616"), "second throw"));

    roll("22222");
    mouseclick(u"cmdthrow"_s);
    STEP(checkdice("23212", "third throw"));
    STEP(checkshown(
        gamescreen() + pictures("23212") << u"cmdquit"_s << u"lblheitto_2"_s, "third throw"));
    QCOMPARE(flagtext(window_->locked()), QByteArray("01010"));

    record(quibo::chance);
    // Checked straight after the recording, before the next throw, so it is the recording that
    // must clear the flags.
    QCOMPARE(flagtext(window_->locked()), QByteArray("00000"));

    roll("45454");
    mouseclick(u"cmdthrow"_s);
    locked_.fill(0);
    STEP(checkdice("45454", "next turn"));
    STEP(checkshown(duringthrows(1, "45454"), "next turn"));
}

// A throw takes what the timer drew last; with no tick between two throws
// they give the same faces.
void tst_game::twothrowswithoutatick()
{
    // Leaves the direct calls of Timer1_Timer() as the only ticks, so the test decides whether one
    // happens between two throws.
    window_->findChild<QTimer *>(u"Timer1"_s)->stop();
    STEP(startgame());
    roll("31415");
    mouseclick(u"cmdthrow"_s);
    STEP(checkdice("31415", "first throw"));

    // Sets the script without a tick, so the sixes wait in the random source and the second throw
    // must repeat the first.
    random_->setfaces({6, 6, 6, 6, 6});
    mouseclick(u"cmdthrow"_s);
    STEP(checkdice("31415", "second throw, no tick between"));
    STEP(checkshown(duringthrows(2, "31415"), "second throw, no tick between"));

    window_->Timer1_Timer();
    mouseclick(u"cmdthrow"_s);
    STEP(checkdice("66666", "third throw, after a tick"));
}

// Brings the window to a stage, with the dice of every throw 1, 2, 3, 4, 5.
void tst_game::reach(Stage stage)
{
    if (stage == Stage::startscreen)
        return;
    STEP(startgame());
    roll("12345");
    switch (stage) {
    case Stage::startscreen:
    case Stage::beforefirstthrow:
        break;
    case Stage::afterfirstthrow:
        mouseclick(u"cmdthrow"_s);
        break;
    case Stage::afterthirdthrow:
        throwthrice("12345");
        STEP(checkscorebuttons("GGGGGR RRRRGRRGR", "after the third throw"));
        break;
    case Stage::startscreenafterquit:
        mouseclick(u"cmdthrow"_s);
        mouseclick(u"cmdquit"_s);
        STEP(checkshown(startscreen(), "after Quit"));
        break;
    case Stage::afterrecording:
    case Stage::thirdthrowafterrecording:
        throwthrice("12345");
        // Chance is the category used up, so thirdthrowafterrecording leaves button 13 hidden but
        // enabled.
        record(quibo::chance);
        STEP(checkshown(gamescreen() << u"cmdthrow"_s << u"cmdquit"_s, "after a recording"));
        if (stage == Stage::thirdthrowafterrecording)
            throwthrice("12345");
        break;
    case Stage::gameover:
    case Stage::startscreenafternewgame:
        // Records the categories in order with the same dice, most of them with 0, since a game
        // ends after 15 recordings whatever they score.
        for (int i = 0; i < 15; ++i) {
            throwthrice("12345");
            record(i);
        }
        QVERIFY(!button(u"cmdnew"_s)->isHidden());
        if (stage == Stage::startscreenafternewgame) {
            mouseclick(u"cmdnew"_s);
            STEP(checkshown(startscreen(), "after New game"));
        }
        break;
    }
}

void tst_game::clicksthatdonothing_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("bymouse");

    // Fixes the order of the columns, so that each row below reads as a name, a stage, a control
    // and the way it is clicked.
    const auto row = [](const char *name, Stage stage, const QString &control, bool bymouse) {
        QTest::newRow(name) << stage << control << bymouse;
    };
    row("start screen, Alt+Q", Stage::startscreen, u"cmdquit"_s, false);
    row("start screen, Alt+T", Stage::startscreen, u"cmdthrow"_s, false);
    row("start screen, Alt+N", Stage::startscreen, u"cmdnew"_s, false);
    row("start screen, hidden Lock1 clicked", Stage::startscreen, u"cmd1_0"_s, true);
    row("start screen, hidden score button clicked", Stage::startscreen, u"cmdscore_13"_s, true);
    row("before the first throw, Alt+S", Stage::beforefirstthrow, u"cmdstart"_s, false);
    row("before the first throw, Alt+3", Stage::beforefirstthrow, u"cmd1_2"_s, false);
    row("before the first throw, disabled score button clicked", Stage::beforefirstthrow,
        u"cmdscore_0"_s, true);
    row("after the first throw, disabled score button clicked", Stage::afterfirstthrow,
        u"cmdscore_13"_s, true);
    row("after the first throw, Alt+N", Stage::afterfirstthrow, u"cmdnew"_s, false);
    row("after the third throw, Alt+T", Stage::afterthirdthrow, u"cmdthrow"_s, false);
    row("after the third throw, hidden Throw! clicked", Stage::afterthirdthrow, u"cmdthrow"_s,
        true);
    row("after the third throw, Alt+2", Stage::afterthirdthrow, u"cmd1_1"_s, false);
    row("after the third throw, hidden Lock5 clicked", Stage::afterthirdthrow, u"cmd1_4"_s, true);
    row("recorded category's hidden button clicked", Stage::thirdthrowafterrecording,
        u"cmdscore_13"_s, true);
    row("game over, Alt+T", Stage::gameover, u"cmdthrow"_s, false);
    row("game over, Alt+Q", Stage::gameover, u"cmdquit"_s, false);
    row("game over, Alt+S", Stage::gameover, u"cmdstart"_s, false);
    row("game over, hidden score button clicked", Stage::gameover, u"cmdscore_14"_s, true);
}

// A hidden or disabled button takes no click, by mouse or by access key.
void tst_game::clicksthatdonothing()
{
    QFETCH(Stage, stage);
    QFETCH(QString, control);
    QFETCH(bool, bymouse);
    STEP(reach(stage));
    const CommandButton *b = button(control);
    // Makes sure the row describes a button that must not react. Without this, a usable button
    // whose click happens to change nothing would pass.
    QVERIFY(b->isHidden() || !b->isEnabled());

    const QStringList before = snapshot();
    if (bymouse)
        mouseclick(control);
    else
        accesskeyclick(control);
    QCOMPARE(snapshot(), before);
}

// The 14th recording sets up a next turn; the 15th ends the game and keeps
// the last dice, the lock flags and the throw count.
void tst_game::lastrecordings()
{
    STEP(startgame());
    // Fills categories 0 to 12, leaving chance and "Quibo" for the two recordings that are
    // compared.
    for (int i = 0; i < 13; ++i) {
        throwthrice("12345");
        record(i);
    }

    roll("14141");
    mouseclick(u"cmdthrow"_s);
    mouseclick(u"cmd1_0"_s);
    roll("66666");
    mouseclick(u"cmdthrow"_s);
    mouseclick(u"cmdthrow"_s);
    // Dice "16666" with die 1 locked: since a category is still open, this must clear the lock
    // flag and the throw count.
    record(quibo::chance);
    STEP(checkshown(gamescreen() << u"cmdthrow"_s << u"cmdquit"_s, "after the 14th recording"));
    QCOMPARE(window_->throwcount(), 0);
    QCOMPARE(flagtext(window_->locked()), QByteArray("00000"));

    roll("33333");
    mouseclick(u"cmdthrow"_s);
    mouseclick(u"cmd1_0"_s);
    mouseclick(u"cmd1_1"_s);
    roll("22222");
    mouseclick(u"cmdthrow"_s);
    mouseclick(u"cmdthrow"_s);
    // The dice are "33222", so this records a red category, which ends the game just as a green
    // one would.
    record(quibo::quibo);
    STEP(checkshown(gamescreen() + pictures("33222") << u"cmdnew"_s, "after the 15th recording"));
    QCOMPARE(window_->throwcount(), 3);
    QCOMPARE(flagtext(window_->locked()), QByteArray("11000"));
}

void tst_game::timerticksoneveryscreen_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::newRow("start screen at launch") << Stage::startscreen;
    QTest::newRow("game screen before the first throw") << Stage::beforefirstthrow;
    QTest::newRow("after the first throw") << Stage::afterfirstthrow;
    QTest::newRow("after the third throw, marks shown") << Stage::afterthirdthrow;
    QTest::newRow("after a recording") << Stage::afterrecording;
    QTest::newRow("game-over screen") << Stage::gameover;
    QTest::newRow("start screen after Quit") << Stage::startscreenafterquit;
    QTest::newRow("start screen after New game") << Stage::startscreenafternewgame;
}

// Timer1 runs at 10 ms on every screen: faces the test scripts reach the
// rolling values through the real timer alone, twice over, and its ticks
// leave the window as it was.
void tst_game::timerticksoneveryscreen()
{
    QFETCH(Stage, stage);
    STEP(reach(stage));
    const auto *timer = window_->findChild<QTimer *>(u"Timer1"_s);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 10);

    // Taken after the stage is reached and before the script changes, so any difference at the end
    // comes from ticks alone.
    const QStringList before = snapshot();
    // Neither is what the rolling values held before.
    for (Faces faces : {"23451", "51234"}) {
        // Calls script() and not roll(), which would tick by itself and hide a timer that had
        // stopped working.
        script(faces);
        // Runs the event loop while it waits, so the real timer can fire; the wait ends as soon as
        // the faces arrive and fails after five seconds. The second set differs from the first on
        // every die, so it needs a further tick.
        QTRY_COMPARE_WITH_TIMEOUT(facetext(window_->rolling()), QByteArray(faces), 5000);
    }
    QCOMPARE(snapshot(), before);
}

QTEST_MAIN(tst_game)
#include "tst_game.moc"
