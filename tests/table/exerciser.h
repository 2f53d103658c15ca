// A random-event exerciser of the game's window. From one seed it sends a
// real frmquibo clicks on any of its controls (shown or hidden, enabled or
// not), focus and access keys, plain keys, resizes and rolling-timer ticks,
// and after every event it compares the window with a model of the game
// that it keeps on its own: the screen, the throw count and its labels, the
// die pictures, the locks, the score buttons and their marks (worked out
// here from the faces shown, by counting), the sheet's texts and the total.
// Shared by the short test run and the long soak.
#pragma once

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <unordered_map>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "frmquibo.h"
#include "randomdraw.h"

namespace quibo::test {

// Draws for the rolling dice from a seeded generator, so that a run replays.
// One draw in 64 is taken from the edges of the range (0, the largest draw
// below 1, and the draws at and just below each sixth). It remembers the
// draws it handed out last, in order.
class SeededDraws final : public RandomSource {
public:
    // Equal seeds give equal draws. The edge list ends up with 14 values: the four fixed ones and
    // two for each of the five inner sixths.
    explicit SeededDraws(std::uint64_t seed)
        : engine_(seed)
    {
        edges_ = {0.0, 0x1.0p-53, 0.5, 1.0 - 0x1.0p-53};
        // At k / 6 the product r * 6 passes from one whole number to the next, so k / 6.0 and its
        // lower neighbour are the draws where a difference in rounding would change the face.
        for (int k = 1; k <= 5; ++k) {
            edges_.push_back(k / 6.0);
            edges_.push_back(std::nextafter(k / 6.0, 0.0));
        }
    }

    double draw() override
    {
        // The low six bits decide on an edge draw and the bits above them choose which one. An
        // ordinary draw asks the engine again and keeps 53 bits, which a double holds exactly, so
        // the result runs from 0 to 1 - 2^-53.
        const std::uint64_t bits = engine_();
        const double r = (bits & 63) == 0 ? edges_[(bits >> 6) % edges_.size()]
                                          : static_cast<double>(engine_() >> 11) * 0x1.0p-53;
        // Written as a ring: the ninth draw replaces the first.
        last_[count_ % last_.size()] = r;
        ++count_;
        return r;
    }

    // step() takes the difference of two readings to see how many draws an event used.
    std::uint64_t count() const { return count_; }
    // The draw handed out `back` draws ago (0 is the latest).
    double recent(std::uint64_t back) const { return last_[(count_ - 1 - back) % last_.size()]; }

private:
    std::mt19937_64 engine_;
    std::vector<double> edges_;
    // Eight places are enough, as only the five draws of the latest tick are read back. A request
    // to recent() must stay below 8 and below count().
    std::array<double, 8> last_ {};
    std::uint64_t count_ = 0;
};

// run() repeats one cycle: step() picks an event, notes it, predicts its Click in expected_ and
// sends it; apply() moves the model along with the Click that came; check() compares window and
// model. The first failure ends the run for good, since a model that has parted from the window
// can predict nothing more.
class Exerciser {
public:
    // Plain tallies: none of them influences the choice of events, so reading or extending them
    // cannot change a replay. One event may add several ticks.
    struct Stats {
        long events = 0;
        long ticks = 0;
        long clicks = 0; // Click events raised by buttons
        long refused = 0; // clicks and keys aimed at a hidden or disabled button
        long throws = 0;
        // Counts each use of a lock button, so unlocking a die adds one as well.
        long locks = 0;
        long recordings = 0;
        long gamesstarted = 0;
        // Only games brought to their fifteenth recording; a game left by cmdquit counts under
        // quits.
        long gamescompleted = 0;
        long quits = 0;
        long resizes = 0;
        long focusmoves = 0;
    };

    // One seed drives two generators. The XOR gives the choice of events a different starting
    // state from the dice, so the two do not run through the same numbers.
    explicit Exerciser(std::uint64_t seed)
        : seed_(seed)
        , events_(seed ^ 0x9e3779b97f4a7c15ULL)
    {
        // The raw pointer is taken before ownership goes to the window. It is valid only as long
        // as window_ lives.
        auto draws = std::make_unique<SeededDraws>(seed);
        draws_ = draws.get();
        window_ = std::make_unique<frmquibo>(std::move(draws));
        // On a missing control the constructor stops here, because the steps below use the
        // pointers that findcontrols() fills.
        findcontrols();
        if (!failure_.isEmpty())
            return;
        // The places are noted before the window is first shown, and check() compares against them
        // after each resize.
        for (int i = 0; i < controlcount; ++i)
            designplace_[i] = chain_[i]->geometry();
        window_->showcentred();
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get()))
            fail(QStringLiteral("the window did not become active"));
        // The real timer is left to the exerciser, which ticks it itself
        // between events; a tick that came from the clock would make a run
        // depend on its speed and so not replay.
        if (!timer_->isActive() || timer_->interval() != 10
            || timer_->timerType() != Qt::PreciseTimer || timer_->isSingleShot())
            fail(QStringLiteral("Timer1 is not a running, precise 10 ms timer"));
        timer_->stop();
        // Each Click is logged in the order raised, so apply() can notice none, a wrong one or
        // more than one. With the window as context, the connections end when it is destroyed.
        for (int i = 0; i < controlcount; ++i) {
            if (auto *button = qobject_cast<CommandButton *>(chain_[i]))
                QObject::connect(button, &CommandButton::Click, window_.get(),
                    [this, button] { fired_.push_back(button); });
        }
        // Compares the untouched start screen with a fresh model, so that a fault present from the
        // beginning is not blamed on the first event.
        if (failure_.isEmpty())
            check();
    }

    ~Exerciser()
    {
        // timer_ is null if findcontrols() gave up early. The window still exists here, as members
        // are destroyed only after this body.
        if (timer_)
            timer_->start();
    }

    // The Click connections hold this object's address, so it may be neither copied nor moved;
    // declaring the copy operations also keeps the compiler from adding moves.
    Exerciser(const Exerciser &) = delete;
    Exerciser &operator=(const Exerciser &) = delete;

    // Sends `count` more events, checking after each. False at the first
    // failure; report() then tells the seed, the failure and the last events.
    bool run(long count)
    {
        // A failure is permanent: later calls send nothing, and report() keeps describing the
        // first failing event.
        if (!failure_.isEmpty())
            return false;
        // In force for the length of this call only. The constructor and verify() run without it.
        const MessageFilter filter(this);
        for (long n = 0; n < count; ++n) {
            // The event is counted before it is checked, so the number in report() is that of the
            // failing event. If step() has already failed, check() is left out and does not bury
            // the cause under its consequences.
            step();
            ++stats_.events;
            if (failure_.isEmpty())
                check();
            if (!failure_.isEmpty())
                return false;
        }
        return true;
    }

    // Checks the window as it stands, without an event first.
    bool verify()
    {
        // Lets a test change the window through window() and then see whether the comparison
        // notices it.
        if (failure_.isEmpty())
            check();
        return failure_.isEmpty();
    }

    std::uint64_t seed() const { return seed_; }
    // The window under test, for tests that spoil it on purpose.
    frmquibo &window() { return *window_; }
    const Stats &stats() const { return stats_; }
    // A hash of the model after every event so far: equal for equal runs.
    std::uint64_t digest() const { return digest_; }

    QString report() const
    {
        if (failure_.isEmpty())
            return {};
        QString text
            = QStringLiteral("exerciser seed %1 failed after event %2:\n%3\nlast events:\n")
                  .arg(seed_)
                  .arg(stats_.events)
                  .arg(failure_);
        // Each step() leaves exactly one note, so the numbers can be worked back from the count:
        // after 100 events with 40 notes kept, the first one listed is event 61.
        long n = stats_.events - static_cast<long>(history_.size()) + 1;
        for (const QString &event : history_)
            text += QStringLiteral("  %1 %2\n").arg(n++).arg(event);
        // The count is enough to come back to the failure, since the run ended with the event that
        // caused it.
        text += QStringLiteral("replay with QUIBO_EXERCISER_SEED=%1 QUIBO_EXERCISER_EVENTS=%2")
                    .arg(seed_)
                    .arg(stats_.events);
        return text;
    }

private:
    // Must agree with tabordernames(), whose names fill arrays of this size: 36 pictures, 27
    // buttons and 42 labels.
    static constexpr int controlcount = 105; // every control but the timer
    static constexpr int historysize = 40;

    // cmdstart leads from start to game, the fifteenth recording from game to over, cmdnew from
    // over to start, and cmdquit from game straight back to start.
    enum class Screen { start, game, over };

    // What the window should hold. It changes only in step(), apply() and record(); check() reads
    // it and never corrects it from the window.
    struct Model {
        Screen screen = Screen::start;
        // Values 0 to 5, one less than the face shown: a die with 4 here shows face 5.
        std::array<int, 5> dice {};
        std::array<int, 5> rolling {};
        // 0 for free and 1 for locked, kept as numbers for comparison with the window's own.
        std::array<int, 5> locked {};
        int throwcount = 0;
        bool marked = false; // between a third throw and its recording
        // Filled at the third throw and then left alone, even by a new game, until the next third
        // throw. check() compares it after every event, so the window has to keep its values just
        // as long.
        std::array<int, 15> possible {};
        std::array<bool, 15> recorded {};
        std::array<int, 15> scores {};
        // Empty until the category is recorded, so " 0" always means a recorded zero.
        std::array<QString, 15> valuetext;
        QString bonustext;
        QString totaltext;
        // Stays 0 while an upper category is open, even when bonustext already shows a balance.
        int bonus = 0;
        int total = 0;
    };

    // Lets the warnings that the synthetic input causes by design pass
    // quietly (an event that no control takes), and counts any other
    // warning of the toolkit as a failure.
    class MessageFilter {
    public:
        // Qt's handler is a plain function without an object, so the owner and the previous
        // handler sit in static variables. That allows one filter at a time.
        explicit MessageFilter(Exerciser *owner)
        {
            // The owner is set before the handler is installed, so that a message arriving at once
            // finds it.
            current() = owner;
            previous() = qInstallMessageHandler(&MessageFilter::handle);
        }
        ~MessageFilter()
        {
            // The reverse order: our handler is taken out first, then the owner is forgotten.
            qInstallMessageHandler(previous());
            current() = nullptr;
        }
        MessageFilter(const MessageFilter &) = delete;
        MessageFilter &operator=(const MessageFilter &) = delete;

    private:
        static Exerciser *&current()
        {
            static Exerciser *owner = nullptr;
            return owner;
        }
        static QtMessageHandler &previous()
        {
            static QtMessageHandler handler = nullptr;
            return handler;
        }
        static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
        {
            // This comes before the test of the type, as the expected message would otherwise
            // count as a failure.
            if (text.contains(QLatin1String("not accepted by receiving widget")))
                return;
            if ((type == QtWarningMsg || type == QtCriticalMsg) && current())
                current()->fail(QStringLiteral("the toolkit warned: ") + text);
            // Counting a warning does not swallow it; it still goes to the handler that was there
            // before.
            if (previous())
                previous()(type, context, text);
        }
    };

    // --- the controls -----------------------------------------------------

    static QString indexed(const char *name, int i)
    {
        return QLatin1String(name) + QLatin1Char('_') + QString::number(i);
    }

    // The 105 controls in the window's tab order, as the game's layout
    // gives it; labels hold places but never take the focus.
    static QStringList tabordernames()
    {
        // The position in this list becomes the index into chain_, and nexttabstop() walks along
        // it. A changed tab order in the window has to be repeated here.
        QStringList names;
        auto add = [&names](const char *name, int from, int to) {
            for (int i = from; i <= to; ++i)
                names << indexed(name, i);
        };
        // The pictures stand in three separate runs of the order: 0 to 4 here, 5 after the cmd1
        // buttons, and 6 to 35 just before cmdquit.
        add("pic1", 0, 4);
        names << QStringLiteral("lblotsikko");
        add("cmd1", 0, 4);
        add("pic1", 5, 5);
        add("lbllocked", 0, 4);
        names << QStringLiteral("lblqox") << QStringLiteral("lblwritten");
        add("lblscores", 0, 14);
        add("cmdscore", 0, 14);
        add("lblscores2", 0, 14);
        names << QStringLiteral("lblbonus") << QStringLiteral("lblbonus2")
              << QStringLiteral("lbltotal") << QStringLiteral("lbltotal2")
              << QStringLiteral("cmdthrow");
        add("lblheitto", 0, 2);
        names << QStringLiteral("cmdnew") << QStringLiteral("cmdstart");
        add("pic1", 6, 35);
        names << QStringLiteral("cmdquit");
        return names;
    }

    template <typename T> T *control(const QString &name)
    {
        // The result is also null when the name exists but belongs to another type. The failure is
        // only noted, so one run can list several such controls.
        T *w = window_->findChild<T *>(name, Qt::FindDirectChildrenOnly);
        if (!w)
            fail(QStringLiteral("no control %1 of the expected kind").arg(name));
        return w;
    }

    // Makes two passes: the first finds each control as a plain widget in tab order, the second
    // again by its exact type. Failures from either leave failure_ set, which stops the
    // constructor.
    void findcontrols()
    {
        const QStringList names = tabordernames();
        for (int i = 0; i < controlcount; ++i) {
            chain_[i] = control<QWidget>(names[i]);
            if (!chain_[i])
                return;
            // Decided by the name alone, so that the expected tab stops do not come from the
            // window's own focus settings.
            focusable_[i] = names[i].startsWith(QLatin1String("cmd"))
                || names[i].startsWith(QLatin1String("pic"));
            index_[chain_[i]] = i;
        }
        const auto children = window_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // The search by name finds what is missing; this count finds a widget too many.
        if (children.size() != controlcount)
            fail(QStringLiteral("the window has %1 widgets, not %2")
                     .arg(children.size())
                     .arg(controlcount));
        timer_ = window_->findChild<QTimer *>(QStringLiteral("Timer1"));
        if (!timer_)
            fail(QStringLiteral("no Timer1"));
        // Six columns of six boxes: box 6 * d + j is row j of column d. All other code here that
        // reads pictures relies on this numbering.
        for (int i = 0; i < 36; ++i)
            pic1_[i] = control<PictureBox>(indexed("pic1", i));
        for (int i = 0; i < 5; ++i) {
            cmd1_[i] = control<CommandButton>(indexed("cmd1", i));
            lbllocked_[i] = control<Label>(indexed("lbllocked", i));
        }
        for (int i = 0; i < 3; ++i)
            lblheitto_[i] = control<Label>(indexed("lblheitto", i));
        for (int i = 0; i < 15; ++i) {
            cmdscore_[i] = control<CommandButton>(indexed("cmdscore", i));
            lblscores_[i] = control<Label>(indexed("lblscores", i));
            lblscores2_[i] = control<Label>(indexed("lblscores2", i));
        }
        cmdstart_ = control<CommandButton>(QStringLiteral("cmdstart"));
        cmdnew_ = control<CommandButton>(QStringLiteral("cmdnew"));
        cmdquit_ = control<CommandButton>(QStringLiteral("cmdquit"));
        cmdthrow_ = control<CommandButton>(QStringLiteral("cmdthrow"));
        lblotsikko_ = control<Label>(QStringLiteral("lblotsikko"));
        lblqox_ = control<Label>(QStringLiteral("lblqox"));
        lblwritten_ = control<Label>(QStringLiteral("lblwritten"));
        lblbonus_ = control<Label>(QStringLiteral("lblbonus"));
        lblbonus2_ = control<Label>(QStringLiteral("lblbonus2"));
        lbltotal_ = control<Label>(QStringLiteral("lbltotal"));
        lbltotal2_ = control<Label>(QStringLiteral("lbltotal2"));
        // Nine entries, four letters and five digits. anykey() draws an index from 0 to 8, so that
        // range must follow any change here.
        accesskeys_ = {
            {Qt::Key_S, cmdstart_},
            {Qt::Key_N, cmdnew_},
            {Qt::Key_Q, cmdquit_},
            {Qt::Key_T, cmdthrow_},
        };
        // Relies on the key codes of the digits following one another: Key_1 + 4 is Key_5, for the
        // fifth lock button.
        for (int i = 0; i < 5; ++i)
            accesskeys_.push_back({Qt::Key_1 + i, cmd1_[i]});
    }

    int indexof(const QWidget *w) const
    {
        // Yields -1 for the window itself and for a null pointer, such as when no control has the
        // focus.
        const auto it = index_.find(w);
        return it == index_.end() ? -1 : it->second;
    }

    QString nameof(const QWidget *w) const
    {
        if (!w)
            return QStringLiteral("nothing");
        if (w == window_.get())
            return QStringLiteral("the window");
        return w->objectName();
    }

    // --- sending events ---------------------------------------------------

    int uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(events_); }

    void note(QString event)
    {
        // Callers note an event before sending it, so the event that brings a failure is already
        // in the list.
        history_.push_back(std::move(event));
        if (history_.size() > historysize)
            history_.pop_front();
    }

    static bool takesclicks(const QWidget *w)
    {
        // Asked before the event goes out, because the Click itself may hide or disable the
        // button.
        return qobject_cast<const CommandButton *>(w) && w->isVisible() && w->isEnabled();
    }

    // What a click or key aimed at this widget must raise: its Click when it
    // is a shown, enabled button, nothing otherwise.
    QWidget *clickof(QWidget *w)
    {
        if (takesclicks(w))
            return w;
        // Besides giving the prediction this counts a refusal, so call it once for an event and
        // only for one that would click. Labels and pictures are not counted.
        if (qobject_cast<CommandButton *>(w))
            ++stats_.refused;
        return nullptr;
    }

    QWidget *focusreceiver() const
    {
        // Without a focus widget, keys go to the window itself.
        QWidget *f = window_->focusWidget();
        return f ? f : window_.get();
    }

    // The order matters. Old predictions are dropped and the rolling values saved before the
    // event; afterwards the ticks are carried into the model, and last apply() follows the Click.
    void step()
    {
        fired_.clear();
        expected_ = nullptr;
        expectedfocus_.reset();
        expectedsize_.reset();
        // A throw takes the values that were rolling when the button was clicked, so apply() needs
        // them as they stood before the event.
        rollingbefore_ = window_->rolling();
        const std::uint64_t drawsbefore = draws_->count();

        // Out of 1000: 330 offered buttons, 190 ticks, 240 events on arbitrary controls, 190 keys,
        // 30 resizes and 20 rounds of pending events.
        const int r = uniform(0, 999);
        if (r < 330)
            purposeful();
        else if (r < 520)
            ticks(uniform(1, 3));
        else if (r < 760)
            anycontrol();
        else if (r < 950)
            anykey();
        else if (r < 980)
            resize();
        else {
            note(QStringLiteral("process pending events"));
            QCoreApplication::processEvents();
        }

        // Three ticks must use exactly 15 draws, and an event without a tick none. A throw or lock
        // that drew for itself would fail here.
        if (draws_->count() != drawsbefore + 5 * static_cast<std::uint64_t>(tickssent_))
            fail(QStringLiteral("%1 draws for %2 ticks, not five a tick")
                     .arg(draws_->count() - drawsbefore)
                     .arg(tickssent_));
        // After several ticks only the last one counts. Its first draw is four draws back and
        // belongs to die 0, its latest to die 4.
        if (tickssent_ > 0) {
            for (int d = 0; d < 5; ++d)
                model_.rolling[d] = wholesixths(draws_->recent(4 - d));
        }
        tickssent_ = 0;
        apply();
    }

    // The largest whole number not above r x 6, for 0 <= r < 1.
    static int wholesixths(double r)
    {
        // Counts upwards instead of converting to int, as a way of its own to the result. For r =
        // 0.5 the product is 3, so v goes to 3 and stops, and the die would show face 4. The limit
        // keeps v at 5 at most.
        int v = 0;
        while (v < 5 && r * 6 >= v + 1)
            ++v;
        return v;
    }

    void ticks(int n)
    {
        note(QStringLiteral("Timer1 tick x%1").arg(n));
        // Calls the handler directly, since the timer itself is stopped. step() turns tickssent_
        // into expected draws and then resets it.
        for (int i = 0; i < n; ++i)
            window_->Timer1_Timer();
        tickssent_ += n;
        stats_.ticks += n;
    }

    // A button that the game offers now, weighted so that games get played
    // to their end: Quit is rarely taken.
    void purposeful()
    {
        std::vector<std::pair<QWidget *, int>> offered;
        int sum = 0;
        for (int i = 0; i < controlcount; ++i) {
            QWidget *w = chain_[i];
            if (!takesclicks(w))
                continue;
            // After a first throw the five lock buttons weigh 60 together, the throw button 100
            // and cmdquit 1, so the game goes on with 100 chances in 161 and is left with 1.
            const int weight = w == cmdquit_                       ? 1
                : w == cmdthrow_ || w == cmdstart_ || w == cmdnew_ ? 100
                : indexin(cmdscore_, w) >= 0                       ? 20
                                                                   : 12;
            offered.push_back({w, weight});
            sum += weight;
        }
        // There may be nothing to click; uniform(0, -1) below would then have an invalid range.
        if (offered.empty()) {
            anycontrol();
            return;
        }
        // Walks through the weights in tab order. With five lock buttons of 12 first, a pick of 65
        // drops to 5 after them and falls to the throw button, as 5 < 100.
        int pick = uniform(0, sum - 1);
        QWidget *w = offered.front().first;
        for (const auto &[candidate, weight] : offered) {
            if (pick < weight) {
                w = candidate;
                break;
            }
            pick -= weight;
        }
        const int how = uniform(0, 99);
        int key = 0;
        // Stays 0 for the score buttons, which have no access key. Their first 25 chances then
        // pass to the next branch and become clicks at their place.
        for (const auto &[k, button] : accesskeys_) {
            if (button == w)
                key = k;
        }
        if (how < 25 && key != 0)
            accesskey(key);
        else if (how < 45)
            clickatplace(w);
        else
            click(w, Qt::LeftButton);
    }

    void anycontrol()
    {
        // The upper bound is included, so there are 106 equally likely outcomes for the 105
        // controls and the timer.
        const int i = uniform(0, controlcount); // controlcount stands for Timer1
        if (i == controlcount) {
            ticks(1);
            return;
        }
        QWidget *w = chain_[i];
        const int how = uniform(0, 99);
        if (how < 60)
            click(w, Qt::LeftButton);
        else if (how < 75)
            clickatplace(w);
        else if (how < 84) {
            // No release follows, so a button can stay down into later events; a later release may
            // then complete the click.
            note(QStringLiteral("mouse press on %1").arg(nameof(w)));
            QTest::mousePress(w, Qt::LeftButton);
        } else if (how < 94) {
            note(QStringLiteral("mouse release on %1").arg(nameof(w)));
            const auto *button = qobject_cast<QAbstractButton *>(w);
            // A release clicks only a button that is still held down. This is read before the
            // release is sent, because sending it changes the state.
            expected_ = button && button->isDown() ? clickof(w) : nullptr;
            QTest::mouseRelease(w, Qt::LeftButton);
        } else
            click(w, Qt::RightButton);
    }

    void click(QWidget *w, Qt::MouseButton button)
    {
        note(QStringLiteral("%1 click on %2")
                 .arg(button == Qt::LeftButton ? QStringLiteral("mouse") : QStringLiteral("right"))
                 .arg(nameof(w)));
        // A right click must raise nothing. It is not counted as refused either, since clickof()
        // is not called.
        expected_ = button == Qt::LeftButton ? clickof(w) : nullptr;
        QTest::mouseClick(w, button);
    }

    // A click at the middle of a control's place, taken by whatever shows
    // there, as a real click would be.
    void clickatplace(QWidget *w)
    {
        const QPoint at = w->geometry().center();
        // After a resize the window may be smaller than the control's position. Nothing is sent
        // then, and the event counts as one that changes nothing.
        if (!window_->rect().contains(at)) {
            note(QStringLiteral("click at %1's place (%2, %3), outside the window")
                     .arg(nameof(w))
                     .arg(at.x())
                     .arg(at.y()));
            return;
        }
        // childAt() passes over hidden widgets, so the click may land on a neighbour or on the
        // bare window. The prediction below is therefore made for the target, not for w.
        QWidget *target = window_->childAt(at);
        if (!target)
            target = window_.get();
        note(QStringLiteral("click at %1's place (%2, %3), on %4")
                 .arg(nameof(w))
                 .arg(at.x())
                 .arg(at.y())
                 .arg(nameof(target)));
        expected_ = clickof(target);
        // The position has to be given in the target's own coordinates, so it is converted from
        // the window's.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window_.get(), at));
    }

    void accesskey(int key)
    {
        note(QStringLiteral("key Alt+%1").arg(QKeySequence(key).toString()));
        // The key is sent even when its button is hidden or disabled. clickof() then predicts no
        // Click and counts a refusal.
        for (const auto &[k, button] : accesskeys_) {
            if (k == key)
                expected_ = clickof(button);
        }
        QTest::keyClick(window_->windowHandle(), static_cast<Qt::Key>(key), Qt::AltModifier);
    }

    void anykey()
    {
        QWindow *handle = window_->windowHandle();
        QWidget *receiver = focusreceiver();
        // Null when a picture or the window has the focus; the release of Space below then expects
        // nothing.
        auto *button = qobject_cast<QAbstractButton *>(receiver);
        // Out of 100: 35 Tab keys, 20 for Space, 10 for Enter, 5 for Esc, 15 known access keys, 3
        // random Alt letters, 6 digits and 6 plain letters.
        int r = uniform(0, 99);
        // The focus often rests on "&Quit" (it follows the throw button in
        // the tab order), and Space or Enter there would end most games
        // early: usually Tab on instead.
        if (receiver == cmdquit_ && r >= 35 && r < 65 && uniform(0, 9) != 0)
            r = 0;
        if (r < 35) {
            const bool forward = r < 20;
            note(QStringLiteral("key %1 (focus on %2)")
                     .arg(forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"))
                     .arg(nameof(receiver)));
            // Worked out before the key goes out, as the search starts from the control that has
            // the focus now.
            expectedfocus_ = nexttabstop(forward);
            if (forward)
                QTest::keyClick(handle, Qt::Key_Tab);
            else
                QTest::keyClick(handle, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (r < 47) {
            note(QStringLiteral("key Space (focus on %1)").arg(nameof(receiver)));
            expected_ = clickof(receiver);
            QTest::keyClick(handle, Qt::Key_Space);
        } else if (r < 51) {
            note(QStringLiteral("key Space pressed (focus on %1)").arg(nameof(receiver)));
            // Pressed without a release, so no Click may come yet; expected_ stays null from
            // step().
            QTest::keyPress(handle, Qt::Key_Space);
        } else if (r < 55) {
            note(QStringLiteral("key Space released (focus on %1)").arg(nameof(receiver)));
            // The button with the focus clicks only if an earlier press still holds it down.
            // Otherwise a release on its own must do nothing.
            expected_ = button && button->isDown() ? clickof(receiver) : nullptr;
            QTest::keyRelease(handle, Qt::Key_Space);
        } else if (r < 65) {
            // Both Enter keys must act as a click on the focused button, so they share one
            // prediction.
            const bool keypad = r >= 63;
            note(QStringLiteral("key %1 (focus on %2)")
                     .arg(keypad ? QStringLiteral("keypad Enter") : QStringLiteral("Enter"))
                     .arg(nameof(receiver)));
            expected_ = clickof(receiver);
            if (keypad)
                QTest::keyClick(handle, Qt::Key_Enter, Qt::KeypadModifier);
            else
                QTest::keyClick(handle, Qt::Key_Return);
        } else if (r < 70) {
            note(QStringLiteral("key Esc (focus on %1)").arg(nameof(receiver)));
            // No prediction is set: Esc must raise no Click, wherever the focus is.
            QTest::keyClick(handle, Qt::Key_Escape);
        } else if (r < 85) {
            // Alt+Q, which ends the game, a fifth as often as the others.
            int key = accesskeys_[static_cast<std::size_t>(uniform(0, 8))].first;
            // cmdquit's key comes up in 1 of 9 picks and survives in 1 of 5, so in 1 of 45; the
            // rest become Alt+T.
            if (key == Qt::Key_Q && uniform(0, 4) != 0)
                key = Qt::Key_T;
            accesskey(key);
        } else if (r < 88) {
            // May hit one of the access letters by chance. With any other letter expected_ stays
            // null, so a Click would be a failure.
            const int key = Qt::Key_A + uniform(0, 25);
            note(QStringLiteral("key Alt+%1").arg(QKeySequence(key).toString()));
            for (const auto &[k, b] : accesskeys_) {
                if (k == key)
                    expected_ = clickof(b);
            }
            QTest::keyClick(handle, static_cast<Qt::Key>(key), Qt::AltModifier);
        } else if (r < 94) {
            // The digits 1 to 5 belong to the lock buttons only together with Alt. Pressed alone,
            // they must raise no Click.
            const int key = Qt::Key_0 + uniform(0, 9);
            note(QStringLiteral("key %1 (focus on %2)")
                     .arg(QKeySequence(key).toString())
                     .arg(nameof(receiver)));
            QTest::keyClick(handle, static_cast<Qt::Key>(key));
        } else {
            const int key = Qt::Key_A + uniform(0, 25);
            note(QStringLiteral("key %1 (focus on %2)")
                     .arg(QKeySequence(key).toString())
                     .arg(nameof(receiver)));
            QTest::keyClick(handle, static_cast<Qt::Key>(key));
        }
    }

    // Where Tab or Shift+Tab must take the focus: the next control in the
    // tab order that is shown, enabled and a button or picture, going round.
    std::optional<QWidget *> nexttabstop(bool forward) const
    {
        const int from = indexof(window_->focusWidget());
        if (from < 0)
            return std::nullopt; // no prediction without a place in the order
        // A full round ends at the starting control itself, which is thus the answer when no other
        // one can take the focus.
        for (int step = 1; step <= controlcount; ++step) {
            // The remainder of a negative number is negative in C++, hence the second step. From
            // 2, five places back: -3, plus 105 is 102, the fourth control from the end.
            const int i
                = ((from + (forward ? step : -step)) % controlcount + controlcount) % controlcount;
            const QWidget *w = chain_[i];
            if (focusable_[i] && w->isVisible() && w->isEnabled())
                return chain_[i];
        }
        return chain_[from];
    }

    void resize()
    {
        // A third of the resizes go to one fixed size, the others to any size from 120x90 to
        // 1400x1000.
        const QSize size
            = uniform(0, 2) == 0 ? QSize(822, 559) : QSize(uniform(120, 1400), uniform(90, 1000));
        note(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
        window_->resize(size);
        // Lets the resize arrive in the window before check() looks at its size and at the places
        // of its controls.
        QCoreApplication::processEvents();
        expectedsize_ = size;
        ++stats_.resizes;
    }

    // --- the model --------------------------------------------------------

    static QString numtext(int n)
    {
        // Written out here instead of calling the game's numbertext, so that a fault there cannot
        // hide in both: 5 gives " 5" and -3 gives "-3".
        return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
    }

    // The potential of each category for five faces (1..6), by counting.
    static std::array<int, 15> potentials(const std::array<int, 5> &faces)
    {
        // The faces serve directly as indexes, so they must be 1 to 6; entry 0 stays unused.
        std::array<int, 7> count {};
        int sum = 0;
        for (int f : faces) {
            ++count[f];
            sum += f;
        }
        std::array<int, 15> p {};
        int pairs = 0, pairsum = 0, highestpair = 0, three = 0, four = 0, five = 0;
        bool hasthree = false, hastwo = false;
        // For 3 3 5 5 5 this finds two pairs with the sum 16, the highest pair 5 and three fives:
        // p[6] = 10, p[7] = 16, p[8] = 15, p[9] = 0 and p[12] = 21. Rising faces leave the higher
        // pair in highestpair.
        for (int f = 1; f <= 6; ++f) {
            p[f - 1] = count[f] * f;
            if (count[f] >= 2) {
                ++pairs;
                pairsum += 2 * f;
                highestpair = f;
            }
            if (count[f] >= 3)
                three = f;
            if (count[f] >= 4)
                four = f;
            if (count[f] == 5)
                five = f;
            // These ask for exactly three and exactly two, unlike the tests above. Four or five
            // equal dice therefore make no full house, and four equal dice count as one pair only.
            hasthree = hasthree || count[f] == 3;
            hastwo = hastwo || count[f] == 2;
        }
        p[6] = 2 * highestpair;
        p[7] = pairs == 2 ? pairsum : 0;
        p[8] = 3 * three;
        p[9] = 4 * four;
        // With five dice, one each of five neighbouring faces uses all of them, so the order in
        // which they lie does not matter.
        bool small = true, large = true;
        for (int f = 1; f <= 5; ++f)
            small = small && count[f] == 1;
        for (int f = 2; f <= 6; ++f)
            large = large && count[f] == 1;
        p[10] = small ? 15 : 0;
        p[11] = large ? 20 : 0;
        p[12] = hasthree && hastwo ? sum : 0;
        p[13] = sum;
        // Five ones give 100, five twos 50 + 10 = 60 and five sixes 50 + 30 = 80. five is 0 when
        // the dice are not all equal.
        p[14] = five == 0 ? 0 : five == 1 ? 100 : 50 + 5 * five;
        return p;
    }

    // The model follows the Click that the event raised.
    void apply()
    {
        // No event here may click twice. The model is left as it is, since it would not be clear
        // which Click to follow.
        if (fired_.size() > 1) {
            QStringList names;
            for (const QWidget *w : fired_)
                names << nameof(w);
            fail(QStringLiteral("one event raised %1 clicks: %2")
                     .arg(fired_.size())
                     .arg(names.join(QStringLiteral(", "))));
            return;
        }
        QWidget *clicked = fired_.empty() ? nullptr : fired_.front();
        // Compared even when one side is null, so both a missing Click and an unexpected one are
        // caught.
        if (clicked != expected_) {
            fail(QStringLiteral("expected a Click of %1, got %2")
                     .arg(nameof(expected_))
                     .arg(nameof(clicked)));
            return;
        }
        if (!clicked)
            return;
        ++stats_.clicks;
        Model &m = model_;
        if (clicked == cmdstart_) {
            ++stats_.gamesstarted;
            // The dice and the possible scores are not reset: check() expects the window to keep
            // the old values into the new game too.
            m.screen = Screen::game;
            m.recorded = {};
            m.scores = {};
            for (QString &text : m.valuetext)
                text.clear();
            m.bonustext.clear();
            m.totaltext.clear();
            m.bonus = m.total = 0;
            m.throwcount = 0;
            m.locked = {};
        } else if (clicked == cmdquit_) {
            ++stats_.quits;
            m.screen = Screen::start;
            // A game can be left between the third throw and its recording, so the marks must go
            // here. The throw count and the locks stay until the next start.
            m.marked = false;
        } else if (clicked == cmdnew_) {
            m.screen = Screen::start;
        } else if (clicked == cmdthrow_) {
            ++stats_.throws;
            // Locked dice keep their value. The others take what was rolling before the event,
            // which the previous check has already compared with the model.
            for (int d = 0; d < 5; ++d) {
                if (m.locked[d] == 0)
                    m.dice[d] = rollingbefore_[d];
            }
            ++m.throwcount;
            if (m.throwcount == 3) {
                // Worked out from the faces that the pictures show; check()
                // confirms that they show the dice.
                std::array<int, 5> faces {};
                // If not exactly one picture shows, the model's own die stands in, so that the
                // indexes stay valid; check() then reports the column.
                for (int d = 0; d < 5; ++d)
                    faces[d] = shownface(d).value_or(m.dice[d] + 1);
                m.possible = potentials(faces);
                m.marked = true;
            }
            // Asks the next check() to look at the painted pixels as well as at the face each box
            // holds.
            checkdrawnfaces_ = true;
        } else if (const int lock = indexin(cmd1_, clicked); lock >= 0) {
            ++stats_.locks;
            m.locked[lock] = m.locked[lock] == 0 ? 1 : 0;
        } else if (const int i = indexin(cmdscore_, clicked); i >= 0) {
            record(i);
        }
    }

    template <typename T, std::size_t N>
    static int indexin(const std::array<T *, N> &members, const QWidget *w)
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (members[i] == w)
                return static_cast<int>(i);
        }
        return -1;
    }

    void record(int i)
    {
        Model &m = model_;
        // Both cases mean that a button took a click it should not have been able to take, so they
        // are failures of the window and leave the model unchanged.
        if (m.recorded[i]) {
            fail(QStringLiteral("category %1 was recorded a second time").arg(i));
            return;
        }
        if (!m.marked) {
            fail(QStringLiteral("category %1 was recorded without a third throw").arg(i));
            return;
        }
        ++stats_.recordings;
        m.scores[i] = m.possible[i];
        m.recorded[i] = true;
        m.valuetext[i] = numtext(m.scores[i]);
        m.marked = false;
        int filled = 0, balance = 0, used = 0;
        // Each upper category is measured against three dice of its face: Fours 16 give 16 - 12 =
        // 4, Ones 2 give -1. Open categories count for nothing.
        for (int f = 0; f < 6; ++f) {
            if (m.recorded[f]) {
                ++filled;
                balance += m.scores[f] - 3 * (f + 1);
            }
        }
        if (filled == 6) {
            // Three of each face add up to 63, so a balance of 0 or more is the same as an upper
            // sum of at least 63.
            m.bonus = balance >= 0 ? 50 : 0;
            m.bonustext = numtext(m.bonus);
        } else {
            m.bonus = 0;
            // numtext brings its own blank, so 4 reads "+ 4". A balance of 0 has no plus sign and
            // reads " 0".
            m.bonustext = balance > 0 ? QLatin1Char('+') + numtext(balance) : numtext(balance);
        }
        m.total = m.bonus;
        for (int j = 0; j < 15; ++j) {
            m.total += m.scores[j];
            used += m.recorded[j] ? 1 : 0;
        }
        m.totaltext = numtext(m.total);
        // After the last recording the throw count stays at 3 and the locks stay as they are,
        // because the final dice remain in view. Otherwise the next turn starts with no throws and
        // free dice.
        if (used == 15) {
            m.screen = Screen::over;
            ++stats_.gamescompleted;
        } else {
            m.throwcount = 0;
            m.locked = {};
        }
    }

    // --- checking ---------------------------------------------------------

    void fail(const QString &why)
    {
        // Collects several reasons, one on each line, so that a single event can report all that
        // differs.
        if (!failure_.isEmpty())
            failure_ += QLatin1Char('\n');
        failure_ += why;
    }

    // The face of the one box of column d that shows, if exactly one does.
    std::optional<int> shownface(int d) const
    {
        // Empty both when no box shows and when more than one does; callers that must tell the two
        // apart count the boxes themselves.
        std::optional<int> face;
        for (int j = 0; j < 6; ++j) {
            const PictureBox *box = pic1_[6 * d + j];
            if (!box->isHidden()) {
                if (face)
                    return std::nullopt;
                face = box->face();
            }
        }
        return face;
    }

    // The face that a box paints, told by its pips on the 3 x 3 grid.
    static int paintedface(PictureBox *box)
    {
        // Looks at pixels, not at face(), so a box that holds the right number but draws another
        // is found. An image too small to sample gives 0, which matches no face.
        const QImage image = box->grab(QRect(0, 0, 120, 120)).toImage();
        if (image.width() < 120 || image.height() < 120)
            return 0;
        static constexpr std::array<int, 3> grid {31, 59, 87};
        // Nine samples, row by row, with the top left one in the highest bit. A dark sample is a
        // 1, so face 2, with pips top left and bottom right, reads 100 000 001.
        int pattern = 0;
        for (int y : grid) {
            for (int x : grid)
                pattern = pattern << 1 | (qGray(image.pixel(x, y)) < 128 ? 1 : 0);
        }
        // Both points lie beside the sampled pips. If either is dark, the box is not a light die
        // with dark pips, whatever the pattern says.
        if (qGray(image.pixel(45, 45)) < 128 || qGray(image.pixel(59, 8)) < 128)
            return 0; // no white body
        switch (pattern) {
        case 0b000'010'000:
            return 1;
        case 0b100'000'001:
            return 2;
        case 0b100'010'001:
            return 3;
        case 0b101'000'101:
            return 4;
        case 0b101'010'101:
            return 5;
        case 0b101'101'101:
            return 6;
        default:
            return 0;
        }
    }

    static QString rgbtext(design::Rgb c)
    {
        return QStringLiteral("(%1, %2, %3)").arg(c.red).arg(c.green).arg(c.blue);
    }

    void expectshown(QWidget *w, bool shown)
    {
        // isHidden() tells whether the widget itself was hidden, whatever the state of the window
        // around it.
        if (w->isHidden() == shown)
            fail(QStringLiteral("%1 is %2")
                     .arg(nameof(w),
                         shown ? QStringLiteral("hidden, should show")
                               : QStringLiteral("shown, should be hidden")));
    }

    // Only compares and collects, and goes on after a difference so that one report shows
    // everything wrong after an event. The digest is updated at the very end.
    void check()
    {
        const Model &m = model_;
        const bool game = m.screen == Screen::game, over = m.screen == Screen::over;
        const bool sheet = game || over;
        const int t = m.throwcount;

        // Which controls show. The pictures are checked by their faces below.
        expectshown(lblotsikko_, true);
        expectshown(lblqox_, true);
        expectshown(lblwritten_, true);
        expectshown(cmdstart_, m.screen == Screen::start);
        expectshown(cmdnew_, over);
        expectshown(cmdquit_, game);
        // The throw button goes with the third throw; from then until a recording, only the score
        // buttons and cmdquit carry the game on.
        expectshown(cmdthrow_, game && t < 3);
        for (int k = 0; k < 3; ++k)
            expectshown(lblheitto_[k], game && t == k + 1);
        for (int d = 0; d < 5; ++d) {
            // Dice can be locked only between throws, after the first or the second. A lock set
            // earlier in the turn stays in the model after the third throw, though its label is
            // hidden.
            expectshown(cmd1_[d], game && (t == 1 || t == 2));
            expectshown(lbllocked_[d], game && (t == 1 || t == 2) && m.locked[d] != 0);
        }
        for (int i = 0; i < 15; ++i) {
            expectshown(lblscores_[i], sheet);
            expectshown(lblscores2_[i], sheet);
            expectshown(cmdscore_[i], game && !m.recorded[i]);
        }
        for (Label *label : {lblbonus_, lblbonus2_, lbltotal_, lbltotal2_})
            expectshown(label, sheet);

        // Exactly one of the three screens, told by the controls alone.
        const bool sheetshown = !lblbonus_->isHidden() && !lbltotal2_->isHidden();
        bool allscorehidden = true;
        for (const CommandButton *b : cmdscore_)
            allscorehidden = allscorehidden && b->isHidden();
        // Each term describes one screen by its own controls, without the model. A mixture can
        // satisfy none of them, which gives 0, or more than one.
        const int screens = (!cmdstart_->isHidden() && !sheetshown ? 1 : 0)
            + (!cmdquit_->isHidden() && sheetshown && cmdstart_->isHidden() ? 1 : 0)
            + (!cmdnew_->isHidden() && cmdquit_->isHidden() && cmdthrow_->isHidden() && sheetshown
                        && allscorehidden
                    ? 1
                    : 0);
        if (screens != 1)
            fail(QStringLiteral("the window shows %1 screens at once").arg(screens));

        // The pictures: the start screen's six faces 1 to 6, or after a throw
        // one box in each of columns 0 to 4 showing its die's face, or none.
        const bool diceshown = (game && t >= 1) || over;
        for (int c = 0; c < 6; ++c) {
            int shown = 0;
            for (int j = 0; j < 6; ++j)
                shown += pic1_[6 * c + j]->isHidden() ? 0 : 1;
            const std::optional<int> face = shownface(c);
            if (m.screen == Screen::start) {
                // An empty optional never equals a number, so this fails for no picture and for
                // several as well as for a wrong face.
                if (face != c + 1)
                    fail(QStringLiteral("column %1 of the start screen does not show face %2 alone")
                             .arg(c)
                             .arg(c + 1));
            } else if (c == 5 || !diceshown) {
                if (shown != 0)
                    fail(QStringLiteral("column %1 shows %2 pictures, should show none")
                             .arg(c)
                             .arg(shown));
            } else if (shown != 1 || face != m.dice[c] + 1) {
                fail(QStringLiteral(
                    "column %1 shows %2 pictures (face %3), should show face %4 alone")
                         .arg(c)
                         .arg(shown)
                         .arg(face.value_or(0))
                         .arg(m.dice[c] + 1));
            }
        }
        // Done once after a throw, and only if all that came before agrees, as a wrong picture
        // would already have been reported by its column.
        if (checkdrawnfaces_ && failure_.isEmpty()) {
            for (int c = 0; c < 5; ++c) {
                for (int j = 0; j < 6; ++j) {
                    PictureBox *box = pic1_[6 * c + j];
                    if (!box->isHidden() && paintedface(box) != box->face())
                        fail(QStringLiteral("%1 holds face %2 but paints %3")
                                 .arg(nameof(box))
                                 .arg(box->face())
                                 .arg(paintedface(box)));
                }
            }
        }
        // Cleared even when the pixels were not looked at, so the request never carries over to a
        // later event.
        checkdrawnfaces_ = false;

        // Game state as the window keeps it.
        for (int d = 0; d < 5; ++d) {
            if (window_->dice()[d] != m.dice[d] || window_->rolling()[d] != m.rolling[d]
                || window_->locked()[d] != m.locked[d])
                fail(QStringLiteral("die %1: value %2 rolling %3 locked %4, should be %5 %6 %7")
                         .arg(d + 1)
                         .arg(window_->dice()[d])
                         .arg(window_->rolling()[d])
                         .arg(window_->locked()[d])
                         .arg(m.dice[d])
                         .arg(m.rolling[d])
                         .arg(m.locked[d]));
            if (window_->rolling()[d] < 0 || window_->rolling()[d] > 5)
                fail(QStringLiteral("rolling value %1 out of 0..5").arg(window_->rolling()[d]));
        }
        if (window_->throwcount() != t)
            fail(QStringLiteral("throwcount %1, should be %2").arg(window_->throwcount()).arg(t));
        if (window_->throwcount() < 0 || window_->throwcount() > 3)
            fail(QStringLiteral("throwcount %1 out of 0..3").arg(window_->throwcount()));

        // Score buttons: cyan and disabled, or enabled and marked by the rules
        // between a third throw and its recording; recorded scores, the
        // sheet's texts and the total.
        const ScoreSheet &s = window_->sheet();
        for (int i = 0; i < 15; ++i) {
            // Hidden buttons are included: during marking, a category recorded long ago is still
            // expected to be enabled and coloured by its possible score. A score of 0 is red but
            // can be chosen.
            const design::Rgb expected = !m.marked ? design::cyan
                : m.possible[i] >= 1               ? design::green
                                                   : design::red;
            const design::Rgb got = cmdscore_[i]->backColor();
            if (got.red != expected.red || got.green != expected.green || got.blue != expected.blue)
                fail(QStringLiteral("cmdscore_%1 is %2, should be %3")
                         .arg(i)
                         .arg(rgbtext(got), rgbtext(expected)));
            if (cmdscore_[i]->isEnabled() != m.marked)
                fail(QStringLiteral("cmdscore_%1 is %2")
                         .arg(i)
                         .arg(m.marked ? QStringLiteral("disabled, should be enabled")
                                       : QStringLiteral("enabled, should be disabled")));
            // Holds outside marking too, when the values are those of the last third throw.
            if (window_->possible()[i] != m.possible[i])
                fail(QStringLiteral("possible %1 is %2, should be %3")
                         .arg(i)
                         .arg(window_->possible()[i])
                         .arg(m.possible[i]));
            if (s.scores()[i] != m.scores[i] || s.used(i) != m.recorded[i])
                fail(QStringLiteral("category %1 holds %2 (used %3), should hold %4 (used %5)")
                         .arg(i)
                         .arg(s.scores()[i])
                         .arg(s.used(i))
                         .arg(m.scores[i])
                         .arg(m.recorded[i]));
            if (lblscores2_[i]->caption() != m.valuetext[i])
                fail(QStringLiteral("lblscores2_%1 reads \"%2\", should read \"%3\"")
                         .arg(i)
                         .arg(lblscores2_[i]->caption(), m.valuetext[i]));
        }
        if (lblbonus2_->caption() != m.bonustext)
            fail(QStringLiteral("lblbonus2 reads \"%1\", should read \"%2\"")
                     .arg(lblbonus2_->caption(), m.bonustext));
        if (lbltotal2_->caption() != m.totaltext)
            fail(QStringLiteral("lbltotal2 reads \"%1\", should read \"%2\"")
                     .arg(lbltotal2_->caption(), m.totaltext));
        if (s.bonus() != m.bonus || s.total() != m.total)
            fail(QStringLiteral("bonus %1 total %2, should be %3 %4")
                     .arg(s.bonus())
                     .arg(s.total())
                     .arg(m.bonus)
                     .arg(m.total));
        // Adds up what the labels themselves say, independently of the model.
        checktotallabel();

        // Keys, resizes and places.
        if (expectedfocus_ && window_->focusWidget() != *expectedfocus_)
            fail(QStringLiteral("the focus went to %1, should go to %2")
                     .arg(nameof(window_->focusWidget()), nameof(*expectedfocus_)));
        // Counts the predictions checked, including those where the focus had to stay where it
        // was.
        if (expectedfocus_)
            ++stats_.focusmoves;
        if (expectedsize_ && window_->size() != *expectedsize_)
            fail(QStringLiteral("the window is %1x%2, should be %3x%4")
                     .arg(window_->width())
                     .arg(window_->height())
                     .arg(expectedsize_->width())
                     .arg(expectedsize_->height()));
        // A resize must leave each control at its first place and size; nothing may stretch or
        // follow the edge.
        if (expectedsize_) {
            for (int i = 0; i < controlcount; ++i) {
                if (chain_[i]->geometry() != designplace_[i])
                    fail(QStringLiteral("%1 moved").arg(nameof(chain_[i])));
            }
        }
        // Keys reach the controls only while the window is active, so losing that state would make
        // the events that follow meaningless.
        if (!window_->isActiveWindow())
            fail(QStringLiteral("the window is no longer active"));

        hash();
    }

    // The total label against the value labels it sums: the recorded scores
    // plus 50 when the six upper rows are filled and the bonus label says so.
    void checktotallabel()
    {
        // An empty total means that nothing is recorded yet, so there is nothing to add up.
        if (lbltotal2_->caption().isEmpty())
            return;
        int sum = 0, upperfilled = 0;
        for (int i = 0; i < 15; ++i) {
            const QString text = lblscores2_[i]->caption();
            if (text.isEmpty())
                continue;
            // The blank in front of a number is removed before it is converted: " 12" adds 12.
            sum += text.trimmed().toInt();
            if (i < 6)
                ++upperfilled;
        }
        // The text is compared together with the filled rows, since the bonus label also shows
        // balances while the upper section is open.
        if (upperfilled == 6 && lblbonus2_->caption() == QLatin1String(" 50"))
            sum += 50;
        if (lbltotal2_->caption() != numtext(sum))
            fail(QStringLiteral("the total label reads \"%1\" beside values that add up to %2")
                     .arg(lbltotal2_->caption())
                     .arg(sum));
    }

    void hash()
    {
        // XOR followed by a multiplication makes the order matter, so two runs that pass the same
        // states in another order get different digests.
        auto mix = [this](std::uint64_t v) {
            digest_ ^= v;
            digest_ *= 0x100000001b3ULL;
        };
        const Model &m = model_;
        mix(static_cast<std::uint64_t>(m.screen));
        // Packs a die into one number without overlap: rolling * 2 + locked is at most 11, below
        // the 64 that one step of the value adds. Value 2, rolling 5, locked gives 128 + 10 + 1 =
        // 139.
        for (int d = 0; d < 5; ++d)
            mix(static_cast<std::uint64_t>(m.dice[d] * 64 + m.rolling[d] * 2 + m.locked[d]));
        mix(static_cast<std::uint64_t>(m.throwcount));
        // The lowest bit keeps a recorded zero, 1, apart from an open category, 0.
        for (int i = 0; i < 15; ++i)
            mix(static_cast<std::uint64_t>(m.scores[i] * 2 + (m.recorded[i] ? 1 : 0)));
        // Focus and size come from the window, not from the model. With no focus widget indexof()
        // gives -1, so this adds 0. As each check() ends here, extra calls of verify() change the
        // digest too.
        mix(static_cast<std::uint64_t>(indexof(window_->focusWidget()) + 1));
        mix(static_cast<std::uint64_t>(window_->width() * 4096 + window_->height()));
    }

    std::uint64_t seed_;
    // A seed replays the same events only with the same standard library, which is free in how it
    // maps engine output to a range.
    std::mt19937_64 events_;
    // Owned by the window, which received it in the constructor.
    SeededDraws *draws_ = nullptr;
    std::unique_ptr<frmquibo> window_;
    QTimer *timer_ = nullptr;

    // In tab order. This and the typed pointers below refer to children of window_ and do not own
    // them.
    std::array<QWidget *, controlcount> chain_ {};
    std::array<bool, controlcount> focusable_ {};
    std::array<QRect, controlcount> designplace_ {};
    std::unordered_map<const QWidget *, int> index_;
    std::array<PictureBox *, 36> pic1_ {};
    std::array<CommandButton *, 5> cmd1_ {};
    std::array<Label *, 5> lbllocked_ {};
    std::array<Label *, 3> lblheitto_ {};
    std::array<CommandButton *, 15> cmdscore_ {};
    std::array<Label *, 15> lblscores_ {};
    std::array<Label *, 15> lblscores2_ {};
    CommandButton *cmdstart_ = nullptr, *cmdnew_ = nullptr, *cmdquit_ = nullptr,
                  *cmdthrow_ = nullptr;
    Label *lblotsikko_ = nullptr, *lblqox_ = nullptr, *lblwritten_ = nullptr, *lblbonus_ = nullptr,
          *lblbonus2_ = nullptr, *lbltotal_ = nullptr, *lbltotal2_ = nullptr;
    std::vector<std::pair<int, QWidget *>> accesskeys_;

    Model model_;
    // The buttons whose Click came during the current event, emptied at the start of step().
    std::vector<QWidget *> fired_;
    // The one button that must click in this event; null means that no Click may come.
    QWidget *expected_ = nullptr;
    // Without a value there is no prediction and the focus is not checked.
    std::optional<QWidget *> expectedfocus_;
    std::optional<QSize> expectedsize_;
    // The window's rolling values from just before the event, used by a throw.
    Dice rollingbefore_ {};
    int tickssent_ = 0;
    bool checkdrawnfaces_ = false;

    Stats stats_;
    std::deque<QString> history_;
    QString failure_;
    std::uint64_t digest_ = 0xcbf29ce484222325ULL;
};

} // namespace quibo::test
