// The game's one window. It owns every control and all game state, and its
// handlers run the game:
//   "&Start playing" empties the sheet and begins the first turn. A turn is
//   three clicks of "&Throw!": each copies the rolling value of every
//   unlocked die into the dice and shows them; between throws the lock
//   buttons keep dice as they are. After the third throw the dice are
//   evaluated and every open category's score button turns green (it would
//   score) or red (it would score nothing); a click on one records it. The
//   15th recording ends the game and offers "&New game". "&Quit" leaves a
//   game at any point. Timer1 draws fresh rolling values every 10 ms on
//   every screen.
#pragma once

#include <array>
#include <memory>

#include <QTimer>
#include <QWidget>

#include "category.h"
#include "controls.h"
#include "dice.h"
#include "randomdraw.h"
#include "scoresheet.h"

namespace quibo {

class frmquibo : public QWidget {
    Q_OBJECT
public:
    explicit frmquibo(std::unique_ptr<RandomSource> random = std::make_unique<SystemRandom>(),
        QWidget *parent = nullptr);
    ~frmquibo() override;

    // Shows the window at the centre of its screen.
    void showcentred();

    // Timer1's Timer event: a fresh rolling value for each die.
    void Timer1_Timer();

    // Game state, for reading.
    const Dice &dice() const { return dice_; }
    const Dice &rolling() const { return rolling_; }
    const std::array<std::int16_t, dicecount> &locked() const { return locked_; }
    std::int16_t throwcount() const { return throwcount_; }
    const Scores &possible() const { return possible_; }
    const ScoreSheet &sheet() const { return sheet_; }

private:
    void cmdstart_Click();
    void cmdquit_Click();
    void cmdnew_Click();
    void cmdthrow_Click();
    void cmd1_Click(int index);
    void cmdscore_Click(int index);
    void tarkistus();

    void createcontrols();
    void settaborder();
    void showstartpictures();
    void hidepictures();
    void hideturncontrols();
    void setsheetlabelsvisible(bool visible);

    std::array<PictureBox *, design::picturecount> pic1 {};
    std::array<Label *, dicecount> lbllocked {};
    std::array<CommandButton *, dicecount> cmd1 {};
    CommandButton *cmdthrow = nullptr;
    std::array<Label *, 3> lblheitto {};
    CommandButton *cmdstart = nullptr;
    CommandButton *cmdnew = nullptr;
    CommandButton *cmdquit = nullptr;
    std::array<Label *, categorycount> lblscores {};
    std::array<CommandButton *, categorycount> cmdscore {};
    std::array<Label *, categorycount> lblscores2 {};
    Label *lblotsikko = nullptr;
    Label *lblbonus = nullptr;
    Label *lblbonus2 = nullptr;
    Label *lbltotal = nullptr;
    Label *lbltotal2 = nullptr;
    Label *lblqox = nullptr;
    Label *lblwritten = nullptr;
    QTimer *Timer1 = nullptr;

    std::unique_ptr<RandomSource> random_;
    Dice dice_ {};
    Dice rolling_ {};
    std::array<std::int16_t, dicecount> locked_ {}; // 0 unlocked, 1 locked
    std::int16_t throwcount_ = 0;
    Scores possible_ {};
    ScoreSheet sheet_;
};

} // namespace quibo
