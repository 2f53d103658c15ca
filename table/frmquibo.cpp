/*
 * Builds the game window and runs a game through click handlers. Timer1_Timer keeps refilling
 * rolling_; each throw copies the unlocked dice from it into dice_, and the third throw has
 * tarkistus fill possible_ and enable the score buttons. A score click passes possible_ to sheet_
 * and resets locked_ and throwcount_ for the next turn. The phase of the game is held mostly in
 * which buttons are shown and enabled, so a handler that changes phase must leave the right ones
 * reachable.
 */
#include "frmquibo.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QScreen>
#include <QStyle>

#include "evaluation.h"

namespace quibo {

namespace {

// The box of die d (1..5) that holds the face of value v: column 0 holds the
// faces rising with the index, columns 1 to 5 falling.
int boxfor(int d, dievalue v)
{
    // Must agree with the faces dealt out in createcontrols. Die 3 with value 0 gives 6 * 2 + 5 -
    // 0 = 17, the sixth box of its six, which was made with face 6 - 5 = 1.
    return d == 1 ? v : 6 * (d - 1) + 5 - v;
}

// Fills a control array. The element index goes to applydesign, so one design entry serves the
// whole array; the parent owns the controls and the array only points at them.
template <typename T, std::size_t N>
void build(std::array<T *, N> &members, const design::Control &d, QWidget *parent)
{
    for (std::size_t i = 0; i < N; ++i) {
        members[i] = new T(parent);
        applydesign(members[i], d, static_cast<int>(i));
    }
}

template <typename T> void build(T *&control, const design::Control &d, QWidget *parent)
{
    control = new T(parent);
    applydesign(control, d, 0);
}

// The two pictures of the icon file, 16 and 32 pixels square. Read as PNG
// with the format named, so the toolkit loads none of its image format
// plugins to find a reader.
QIcon windowicon()
{
    QIcon icon;
    for (int size : {16, 32}) {
        QImageReader reader(QStringLiteral(":/quibo/quibo-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

// The controls have to exist before the tab order and the first focus are set, since both use the
// member pointers.
frmquibo::frmquibo(std::unique_ptr<RandomSource> random, QWidget *parent)
    : QWidget(parent)
    , random_(std::move(random))
{
    setObjectName(QStringLiteral("frmquibo"));
    setWindowTitle(totext(design::windowcaption));
    setWindowIcon(windowicon());
    QPalette p = palette();
    p.setColor(QPalette::Window, tocolor(design::windowback));
    setPalette(p);
    setAutoFillBackground(true);
    resize(design::pixels(design::client.width), design::pixels(design::client.height));

    createcontrols();
    settaborder();
    pic1[0]->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(design::timerinterval);
    connect(Timer1, &QTimer::timeout, this, &frmquibo::Timer1_Timer);
    Timer1->start();
}

frmquibo::~frmquibo() = default;

void frmquibo::createcontrols()
{
    // Created in this order so that a score button lies over the two labels
    // of its row that it overlaps.
    build(lblotsikko, design::lblotsikko, this);
    // These boxes can't go through build, because each needs its face at construction. In column 0
    // the third box (j = 2) shows face 3; in the other columns it shows face 4.
    for (int i = 0; i < design::picturecount; ++i) {
        const int k = design::columnof(i), j = i % 6;
        pic1[i] = new PictureBox(k == 0 ? j + 1 : 6 - j, this);
        applydesign(pic1[i], design::pic1, i);
    }
    build(lbllocked, design::lbllocked, this);
    build(cmd1, design::cmd1, this);
    build(cmdthrow, design::cmdthrow, this);
    build(lblheitto, design::lblheitto, this);
    build(cmdstart, design::cmdstart, this);
    build(cmdnew, design::cmdnew, this);
    build(cmdquit, design::cmdquit, this);
    build(lblscores, design::lblscores, this);
    build(lblscores2, design::lblscores2, this);
    build(cmdscore, design::cmdscore, this);
    build(lblbonus, design::lblbonus, this);
    build(lblbonus2, design::lblbonus2, this);
    build(lbltotal, design::lbltotal, this);
    build(lbltotal2, design::lbltotal2, this);
    build(lblqox, design::lblqox, this);
    build(lblwritten, design::lblwritten, this);

    connect(cmdstart, &CommandButton::Click, this, &frmquibo::cmdstart_Click);
    connect(cmdquit, &CommandButton::Click, this, &frmquibo::cmdquit_Click);
    connect(cmdnew, &CommandButton::Click, this, &frmquibo::cmdnew_Click);
    connect(cmdthrow, &CommandButton::Click, this, &frmquibo::cmdthrow_Click);
    // The index is captured by value, as the lambda runs long after the loop variable is gone.
    for (int i = 0; i < dicecount; ++i)
        connect(cmd1[i], &CommandButton::Click, this, [this, i] { cmd1_Click(i); });
    for (int i = 0; i < categorycount; ++i)
        connect(cmdscore[i], &CommandButton::Click, this, [this, i] { cmdscore_Click(i); });
}

void frmquibo::settaborder()
{
    // Labels hold places in the chain too but never take the focus.
    std::vector<QWidget *> chain;
    // Both bounds are inclusive. The parameter is generic because the arrays hold different
    // control types.
    auto add = [&chain](auto &members, int from, int to) {
        for (int i = from; i <= to; ++i)
            chain.push_back(members[i]);
    };
    add(pic1, 0, 4);
    chain.push_back(lblotsikko);
    add(cmd1, 0, 4);
    chain.push_back(pic1[5]);
    add(lbllocked, 0, 4);
    chain.push_back(lblqox);
    chain.push_back(lblwritten);
    add(lblscores, 0, 14);
    add(cmdscore, 0, 14);
    add(lblscores2, 0, 14);
    chain.insert(chain.end(), {lblbonus, lblbonus2, lbltotal, lbltotal2, cmdthrow});
    add(lblheitto, 0, 2);
    chain.insert(chain.end(), {cmdnew, cmdstart});
    add(pic1, 6, 35);
    chain.push_back(cmdquit);
    // Qt ignores a tab-order link to or from a widget that takes no focus,
    // so the labels are left out of the links: each link then joins two
    // controls that take the focus, in the order above.
    std::erase_if(chain, [](const QWidget *w) { return w->focusPolicy() == Qt::NoFocus; });
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Without a primary screen the window is still shown, just not centred.
void frmquibo::showcentred()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    show();
}

void frmquibo::hidepictures()
{
    for (PictureBox *box : pic1)
        box->hide();
}

void frmquibo::showstartpictures()
{
    hidepictures();
    for (int box : design::startpictures)
        pic1[box]->show();
}

// Locked dice get new rolling values too; a lock only matters when a throw copies them.
void frmquibo::Timer1_Timer()
{
    for (dievalue &value : rolling_)
        value = rollingvalue(random_->draw());
}

// Clears what the last game left behind. dice_ keeps its old values, which does no harm: with all
// locks at 0 the first throw replaces every die.
void frmquibo::cmdstart_Click()
{
    sheet_.clear();
    for (Label *label : lblscores2)
        label->setCaption({});
    lblbonus2->setCaption({});
    lbltotal2->setCaption({});
    setsheetlabelsvisible(true);
    for (CommandButton *button : cmdscore)
        button->show();
    cmdthrow->show();
    cmdquit->show();
    cmdstart->hide();
    hidepictures();
    throwcount_ = 0;
    locked_.fill(0);
}

// Quitting may come right after a third throw, when the score buttons are coloured and enabled, so
// they are put back to cyan and disabled here.
void frmquibo::cmdquit_Click()
{
    cmdquit->hide();
    cmdstart->show();
    hideturncontrols();
    for (CommandButton *button : cmdscore) {
        button->hide();
        button->setBackColor(design::cyan);
        button->setEnabled(false);
    }
    setsheetlabelsvisible(false);
    showstartpictures();
}

// Leaves the score buttons alone: by the end of a game each was hidden by its own click, and the
// last recording disabled them all.
void frmquibo::cmdnew_Click()
{
    setsheetlabelsvisible(false);
    cmdnew->hide();
    cmdstart->show();
    hideturncontrols();
    showstartpictures();
}

void frmquibo::hideturncontrols()
{
    for (Label *label : lbllocked)
        label->hide();
    for (Label *label : lblheitto)
        label->hide();
    cmdthrow->hide();
    for (CommandButton *button : cmd1)
        button->hide();
}

void frmquibo::setsheetlabelsvisible(bool visible)
{
    for (int i = 0; i < categorycount; ++i) {
        lblscores[i]->setVisible(visible);
        lblscores2[i]->setVisible(visible);
    }
    lblbonus->setVisible(visible);
    lblbonus2->setVisible(visible);
    lbltotal->setVisible(visible);
    lbltotal2->setVisible(visible);
}

void frmquibo::cmdthrow_Click()
{
    // Locked dice keep the value of the previous throw. On the first throw of a turn all locks are
    // 0, so all five are replaced.
    for (int d = 0; d < dicecount; ++d) {
        if (locked_[d] == 0)
            dice_[d] = rolling_[d];
    }
    ++throwcount_;

    // The throw labels and buttons by the new count, which is 1, 2 or 3.
    if (throwcount_ >= 1 && throwcount_ <= 3) {
        for (int k = 0; k < 3; ++k)
            lblheitto[k]->setVisible(k == throwcount_ - 1);
        const bool last = throwcount_ == 3;
        for (CommandButton *button : cmd1)
            button->setVisible(!last);
        if (last) {
            cmdthrow->hide();
            for (Label *label : lbllocked)
                label->hide();
        }
    }

    // The boxes of the previous throw must go first, or a die that changed would show two faces.
    hidepictures();
    for (int d = 1; d <= dicecount; ++d)
        pic1[boxfor(d, dice_[d - 1])]->show();

    if (throwcount_ == 3)
        tarkistus();
}

// Toggles the lock and keeps its label in step. The die itself is untouched until the next throw
// reads locked_.
void frmquibo::cmd1_Click(int index)
{
    if (locked_[index] == 0) {
        locked_[index] = 1;
        lbllocked[index]->show();
    } else {
        locked_[index] = 0;
        lbllocked[index]->hide();
    }
}

void frmquibo::tarkistus()
{
    // The qualifier is needed because this member hides the free function of the same name.
    const Evaluation evaluation = quibo::tarkistus(dice_);
    possible_ = evaluation.possible;
    for (int i = 0; i < categorycount; ++i)
        cmdscore[i]->setBackColor(evaluation.marks[i] == Mark::green ? design::green : design::red);
    // Recorded categories are enabled as well, but their buttons stay hidden and so can't be
    // clicked again.
    for (CommandButton *button : cmdscore)
        button->setEnabled(true);
}

void frmquibo::cmdscore_Click(int index)
{
    // Recording comes first, since the value, bonus and total captions below are read back from
    // the sheet.
    const ScoreSheet::Recording recording = sheet_.record(index, possible_);
    lblscores2[index]->setCaption(sheet_.valuetext(index));
    cmdscore[index]->hide();
    // Disabling every button limits a turn to one recording; the next third throw enables them
    // again.
    for (CommandButton *button : cmdscore) {
        button->setEnabled(false);
        button->setBackColor(design::cyan);
    }
    lblbonus2->setCaption(sheet_.bonustext());
    lbltotal2->setCaption(sheet_.totaltext());

    // After the last recording the dice stay in view and the locks and count keep their values;
    // cmdstart_Click resets them.
    if (recording.gameover) {
        cmdnew->show();
        cmdquit->hide();
        lblheitto[2]->hide();
        return;
    }
    hidepictures();
    locked_.fill(0);
    throwcount_ = 0;
    lblheitto[2]->hide();
    cmdthrow->show();
}

} // namespace quibo
