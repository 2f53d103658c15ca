// The window as it opens: its controls, places, colours, fonts, pictures
// and keyboard.
#include <QtTest>

#include "frmquibo.h"
#include "setup.h"
#include "testsupport.h"

using namespace quibo;

namespace {

// QCOMPARE matches the whole list in order against test::shownnames(), so the sequence matters as
// much as the contents. The names stand in string order, which is why pic1_10 comes straight after
// pic1_0.
const QStringList startscreen {
    QStringLiteral("cmdstart"),
    QStringLiteral("lblotsikko"),
    QStringLiteral("lblqox"),
    QStringLiteral("lblwritten"),
    QStringLiteral("pic1_0"),
    QStringLiteral("pic1_10"),
    QStringLiteral("pic1_15"),
    QStringLiteral("pic1_20"),
    QStringLiteral("pic1_25"),
    QStringLiteral("pic1_30"),
};

QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

} // namespace

// Qt Test runs the private slots in declaration order and calls init() and cleanup() around each
// one, and around each row of a _data() table. A test that resizes the window or starts a game
// therefore leaves nothing behind for the next. Tests reach controls by object name through
// control(), so renaming a control in the form breaks them here.
class tst_Window : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first init(), so the application is set up before any window is
    // constructed.
    void initTestCase() { setupapplication(); }
    void init();
    // Runs after a failed test too, so the old window is gone before init() makes and activates
    // the next one.
    void cleanup() { window.reset(); }

    void opensOnTheStartScreen();
    void opensAtTheCentreOfTheScreen();
    void geometry_data();
    void geometry();
    void colours_data();
    void colours();
    void fonts_data();
    void fonts();
    void captions();
    void startScreenPixels();
    void resizingMovesNothing();
    void tabChainOfTheStartScreen();
    void enterAndEscOnAPictureClickNothing();
    void startPlayingIsClickedOnceBy_data();
    void startPlayingIsClickedOnceBy();
    void hasTheDiceIcon();

private:
    // Finds a control by name and type, hidden or not, at any depth below the window. A missing
    // name or one of another type ends the whole run through qFatal. QVERIFY would not compile
    // here, because on failure it expands to a return without a value.
    template <typename T = QWidget> T *control(const QString &name) const
    {
        auto *w = window->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }

    // Owned by the fixture: filled by init(), and null again after cleanup().
    std::unique_ptr<frmquibo> window;
};

// Waiting for activation matters because QApplication::focusWidget() is null until a window of the
// program is active, and the focus and keyboard tests depend on it. If the wait fails, Qt Test
// skips the test function.
void tst_Window::init()
{
    window = std::make_unique<frmquibo>(std::make_unique<test::ScriptedRandom>());
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_Window::opensOnTheStartScreen()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("QUIBO"));
    QCOMPARE(window->size(), QSize(822, 559));
    QVERIFY(!window->isMaximized() && !window->isMinimized());
    QCOMPARE(test::shownnames(*window), startscreen);
    // The number series add up to this: 36 pictures, 5 LOCKED labels, 5 lock buttons, 3 throw
    // labels and 3 times 15 on the score sheet make 94. The throw, start, new and quit buttons,
    // two bonus and two total labels, the title and two credits add 11. Timer1 is no widget and
    // does not count, but any new direct child widget changes the number.
    QCOMPARE(window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 105);
    QVERIFY(window->findChild<QTimer *>(QStringLiteral("Timer1")));
    for (int i = 0; i < 15; ++i)
        QVERIFY(!control(QStringLiteral("cmdscore_%1").arg(i))->isEnabled());
    // The first picture has the focus at opening, not the start button; the tab and Enter tests
    // build on this.
    QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("pic1_0")));
}

void tst_Window::opensAtTheCentreOfTheScreen()
{
    // A second window is needed because init() opened the fixture's with show(), while the
    // centring is asked for through showcentred().
    frmquibo centred(std::make_unique<test::ScriptedRandom>());
    centred.showcentred();
    QVERIFY(QTest::qWaitForWindowExposed(&centred));
    // The available area leaves out panels and task bars, so its centre can differ from that of
    // the full screen.
    const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The platform may nudge a window a pixel or two to fit its screen.
    const QPoint centre = centred.geometry().center();
    QVERIFY2(qAbs(centre.x() - screen.x()) <= 3 && qAbs(centre.y() - screen.y()) <= 3,
        qPrintable(QStringLiteral("window centre %1,%2, screen centre %3,%4")
                       .arg(centre.x())
                       .arg(centre.y())
                       .arg(screen.x())
                       .arg(screen.y())));
    QCOMPARE(centred.size(), QSize(822, 559));
    QCOMPARE(centred.windowState(), Qt::WindowNoState);
}

// The rows take mostly the ends of each numbered series, and the spacing gives the rest: dice
// columns are 136 apart, so column 5 starts at 8 + 5 * 136 = 688. Pictures 0 and 5 share one place
// and picture 6 opens the next column. Sheet rows are 16 apart but 17 high, so neighbours overlap
// by one pixel. The bonus line breaks the series, which is why both lblscores_5 and lblscores_6
// are listed.
void tst_Window::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // The control's name doubles as the row's tag, so a failure names the control.
    auto row = [](const char *name, int x, int y, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h);
    };
    row("lblotsikko", 312, 8, 193, 65);
    row("pic1_0", 8, 88, 129, 129);
    row("pic1_5", 8, 88, 129, 129);
    row("pic1_6", 144, 88, 129, 129);
    row("pic1_35", 688, 88, 129, 129);
    row("lbllocked_0", 8, 224, 121, 17);
    row("lbllocked_4", 552, 224, 121, 17);
    row("cmd1_0", 8, 248, 121, 25);
    row("cmd1_4", 552, 248, 121, 25);
    row("cmdthrow", 8, 280, 665, 25);
    row("lblheitto_0", 8, 328, 97, 25);
    row("lblheitto_2", 8, 392, 97, 25);
    row("cmdstart", 280, 328, 257, 57);
    row("cmdnew", 280, 392, 121, 57);
    row("cmdquit", 280, 520, 121, 25);
    row("lblscores_0", 688, 224, 65, 17);
    row("lblscores_5", 688, 304, 65, 17);
    row("lblscores_6", 688, 352, 65, 17);
    row("lblscores_14", 688, 480, 65, 17);
    row("cmdscore_0", 752, 224, 17, 17);
    row("cmdscore_14", 752, 480, 17, 17);
    row("lblscores2_0", 768, 224, 49, 17);
    row("lblscores2_14", 768, 480, 49, 17);
    row("lblbonus", 688, 328, 65, 17);
    row("lblbonus2", 768, 328, 49, 17);
    row("lbltotal", 688, 504, 65, 17);
    row("lbltotal2", 768, 504, 49, 17);
    row("lblqox", 8, 528, 129, 25);
    row("lblwritten", 600, 528, 209, 25);
}

// Geometry is relative to the window and is kept for hidden controls too, so no game has to be
// started to check them.
void tst_Window::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QCOMPARE(control(name)->geometry(), rect);
}

void tst_Window::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");
    auto row = [](const char *name, QColor back, QColor text) {
        QTest::newRow(name) << QString::fromLatin1(name) << back << text;
    };
    const QColor black = rgb(0, 0, 0), cyan = rgb(0, 255, 255), green = rgb(0, 255, 0);
    row("lblotsikko", black, rgb(255, 255, 0));
    row("lbllocked_0", rgb(0, 0, 255), black);
    row("lbllocked_4", rgb(0, 0, 255), black);
    row("cmd1_0", rgb(255, 128, 0), black);
    row("cmd1_4", rgb(255, 128, 0), black);
    row("cmdthrow", rgb(255, 255, 0), black);
    row("lblheitto_0", green, black);
    row("lblheitto_2", green, black);
    row("cmdstart", green, black);
    row("cmdnew", rgb(255, 0, 255), black);
    row("cmdquit", rgb(128, 0, 0), black);
    row("lblscores_0", cyan, black);
    row("lblscores_14", cyan, black);
    row("cmdscore_0", cyan, black);
    row("cmdscore_14", cyan, black);
    row("lblscores2_0", cyan, black);
    row("lblscores2_14", cyan, black);
    row("lblbonus", cyan, black);
    row("lbltotal2", cyan, black);
    row("lblqox", black, green);
    row("lblwritten", black, green);
}

// Buttons and labels keep their colours in different palette roles. A label also needs
// autoFillBackground(), since without it Qt does not paint the Window colour behind a child
// widget.
void tst_Window::colours()
{
    QFETCH(QString, name);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    QWidget *w = control(name);
    if (auto *button = qobject_cast<CommandButton *>(w)) {
        QCOMPARE(button->palette().color(QPalette::Button), back);
        QCOMPARE(button->palette().color(QPalette::ButtonText), text);
    } else {
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->palette().color(QPalette::Window), back);
        QCOMPARE(w->palette().color(QPalette::WindowText), text);
    }
}

void tst_Window::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("face");
    // Qt Test stores a streamed string literal as a QString, so the plain literals fit the QString
    // column.
    QTest::newRow("title") << QStringLiteral("lblotsikko") << 48 << true << "Lato Black";
    QTest::newRow("credit left") << QStringLiteral("lblqox") << 16 << true << "Lato Black";
    QTest::newRow("credit right") << QStringLiteral("lblwritten") << 16 << true << "Lato Black";
    QTest::newRow("LOCKED") << QStringLiteral("lbllocked_2") << 13 << false << "Liberation Sans";
    QTest::newRow("throw label") << QStringLiteral("lblheitto_1") << 18 << false
                                 << "Liberation Sans";
    QTest::newRow("button") << QStringLiteral("cmdstart") << 11 << false << "Liberation Sans";
    QTest::newRow("sheet label") << QStringLiteral("lblscores_3") << 11 << false
                                 << "Liberation Sans";
}

void tst_Window::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, italic);
    QFETCH(QString, face);
    // QFontInfo describes the font that was really matched, while QFont holds only what was
    // requested. The test therefore fails where the expected faces cannot be found.
    const QFontInfo info(control(name)->font());
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.italic(), italic);
    // The substitutes of the designed faces; the title's is heavy by design
    // even at normal weight.
    QCOMPARE(info.family(), face);
    QCOMPARE(
        info.styleName().contains(QLatin1String("Black")), face == QLatin1String("Lato Black"));
    // Asks the requested font, not the matched one: the weight must stay Normal so that the
    // heaviness comes from the face alone.
    QCOMPARE(control(name)->font().weight(), QFont::Normal);
}

// The ampersand in a button's text marks the Alt key shortcut, so "Lock&1" answers to Alt+1 and
// the exact position of the sign is part of what is checked.
void tst_Window::captions()
{
    QCOMPARE(
        control<QPushButton>(QStringLiteral("cmdstart"))->text(), QStringLiteral("&Start playing"));
    QCOMPARE(control<QPushButton>(QStringLiteral("cmdnew"))->text(), QStringLiteral("&New game"));
    QCOMPARE(control<QPushButton>(QStringLiteral("cmdquit"))->text(), QStringLiteral("&Quit"));
    QCOMPARE(control<QPushButton>(QStringLiteral("cmdthrow"))->text(), QStringLiteral("&Throw!"));
    QCOMPARE(control<QPushButton>(QStringLiteral("cmd1_0"))->text(), QStringLiteral("Lock&1"));
    QCOMPARE(control<QPushButton>(QStringLiteral("cmd1_4"))->text(), QStringLiteral("Lock&5"));
    QCOMPARE(control<QPushButton>(QStringLiteral("cmdscore_7"))->text(), QString());
    QCOMPARE(control<Label>(QStringLiteral("lbllocked_3"))->caption(), QStringLiteral("LOCKED"));
    QCOMPARE(control<Label>(QStringLiteral("lblheitto_0"))->caption(), QStringLiteral("1st throw"));
    QCOMPARE(control<Label>(QStringLiteral("lblheitto_2"))->caption(), QStringLiteral("3rd throw"));
    QCOMPARE(control<Label>(QStringLiteral("lblotsikko"))->caption(), QStringLiteral("QUIBO"));
    QCOMPARE(control<Label>(QStringLiteral("lblbonus"))->caption(), QStringLiteral("Bonus"));
    QCOMPARE(control<Label>(QStringLiteral("lbltotal"))->caption(), QStringLiteral("Total"));
    // The position in this list is the index in the control names: 0..5 are the rows above the
    // bonus line, 6..14 those below it.
    const QStringList sheet {
        QStringLiteral("Ones"),
        QStringLiteral("Twos"),
        QStringLiteral("Threes"),
        QStringLiteral("Fours"),
        QStringLiteral("Fives"),
        QStringLiteral("Sixes"),
        QStringLiteral("1 Pair"),
        QStringLiteral("2 Pairs"),
        QStringLiteral("3 Alike"),
        QStringLiteral("4 Alike"),
        QStringLiteral("Small"),
        QStringLiteral("Large"),
        QStringLiteral("Full House"),
        QStringLiteral("Chance"),
        QStringLiteral("Quibo"),
    };
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(control<Label>(QStringLiteral("lblscores_%1").arg(i))->caption(), sheet[i]);
        QCOMPARE(control<Label>(QStringLiteral("lblscores2_%1").arg(i))->caption(), QString());
    }
    QVERIFY(!control<Label>(QStringLiteral("lblqox"))->caption().isEmpty());
    QVERIFY(!control<Label>(QStringLiteral("lblwritten"))->caption().isEmpty());
}

// Checks what is painted, where the other tests ask for properties.
void tst_Window::startScreenPixels()
{
    const QImage shot = window->grab().toImage();
    // Also makes sure that one image pixel is one window unit. At a device pixel ratio of 2 the
    // grab would be 1644 by 1118 and the coordinates below would miss.
    QCOMPARE(shot.size(), QSize(822, 559));
    auto black = [&shot](int x, int y) { return shot.pixelColor(x, y) == rgb(0, 0, 0); };
    // Columns 0..5 show the faces 1..6: the pips at the centre, middle left
    // and upper right tell them apart.
    const QList<int> lefts {8, 144, 280, 416, 552, 688};
    // For column 2, x is 280 and the face is 3: the centre and upper left pips are black, the
    // middle left and upper right are not. Face 6 is the only one with a middle left pip, and 4
    // and up have the upper right one.
    for (int k = 0; k < 6; ++k) {
        const int x = lefts[k], y = 88, face = k + 1;
        const QByteArray where = QByteArray("column ") + QByteArray::number(k);
        QVERIFY2(black(x + 59, y + 59) == (face % 2 == 1), where.constData());
        QVERIFY2(black(x + 31, y + 59) == (face == 6), where.constData());
        QVERIFY2(black(x + 87, y + 31) == (face >= 4), where.constData());
        QVERIFY2(black(x + 31, y + 31) == (face >= 2), where.constData());
        // Two points that no pip covers; 118 is the last column before the black edge.
        QVERIFY2(!black(x + 20, y + 100) && !black(x + 118, y + 59), where.constData());
        // The picture's own black column and row 119, and the box's 9-pixel strip.
        for (int d = 119; d < 129; ++d) {
            QVERIFY2(black(x + d, y + 59) && black(x + 59, y + d), where.constData());
        }
    }
    // The face of "&Start playing" is green inside its bevel.
    QCOMPARE(shot.pixelColor(280 + 20, 328 + 10), rgb(0, 255, 0));
    QCOMPARE(shot.pixelColor(280 + 240, 328 + 45), rgb(0, 255, 0));
    // This point lies where a score label sits once shown (lblscores_9 starts at y = 352 + 3 * 16
    // = 400), so black here means that the cyan sheet is hidden.
    QCOMPARE(shot.pixelColor(700, 400), rgb(0, 0, 0));
}

void tst_Window::resizingMovesNothing()
{
    window->resize(1200, 900);
    // The window system may apply a resize later, so the size is polled before anything is
    // measured.
    QTRY_COMPARE(window->size(), QSize(1200, 900));
    QCOMPARE(control(QStringLiteral("cmdstart"))->geometry(), QRect(280, 328, 257, 57));
    QCOMPARE(control(QStringLiteral("pic1_30"))->geometry(), QRect(688, 88, 129, 129));
    const QImage shot = window->grab().toImage();
    // Outside the original 822 by 559, so the newly uncovered area must be black as well.
    QCOMPARE(shot.pixelColor(1100, 800), rgb(0, 0, 0));
    window->resize(400, 300);
    QTRY_COMPARE(window->size(), QSize(400, 300));
    // The label now lies wholly outside the 400 by 300 window and still keeps its place.
    QCOMPARE(control(QStringLiteral("lblwritten"))->geometry(), QRect(600, 528, 209, 25));
}

void tst_Window::tabChainOfTheStartScreen()
{
    // The order after pic1_0, which has the focus at the start. The chain ends on pic1_0 again, so
    // the wrap-around is covered.
    const QStringList chain {
        QStringLiteral("cmdstart"),
        QStringLiteral("pic1_10"),
        QStringLiteral("pic1_15"),
        QStringLiteral("pic1_20"),
        QStringLiteral("pic1_25"),
        QStringLiteral("pic1_30"),
        QStringLiteral("pic1_0"),
    };
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pic1_0"));
    for (const QString &next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // Focus is now on the last entry, so going back starts at the one before it, pic1_30, and ends
    // on cmdstart. The signed index lets the loop stop below 0.
    for (qsizetype i = chain.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), chain[i]);
    }
}

// None of these keys may reach the start button while a picture has the focus, so the button must
// not act as the window's default.
void tst_Window::enterAndEscOnAPictureClickNothing()
{
    QSignalSpy clicks(control<CommandButton>(QStringLiteral("cmdstart")), &CommandButton::Click);
    QWidget *picture = control(QStringLiteral("pic1_0"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
        QTest::keyClick(picture, key);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(test::shownnames(*window), startscreen);
        QVERIFY(window->isVisible());
    }
    QTest::mouseClick(picture, Qt::LeftButton);
    QTest::mouseClick(control(QStringLiteral("lblotsikko")), Qt::LeftButton);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(700, 450));
    // After the mouse clicks the list of shown controls is enough to tell, since a click on
    // cmdstart hides that button.
    QCOMPARE(test::shownnames(*window), startscreen);
}

void tst_Window::startPlayingIsClickedOnceBy_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Alt+S") << QStringLiteral("alt+s");
    QTest::newRow("Space") << QStringLiteral("space");
    QTest::newRow("Enter") << QStringLiteral("enter");
    QTest::newRow("mouse") << QStringLiteral("mouse");
}

// Each way of pressing the button must emit Click exactly once and switch to the game's controls.
void tst_Window::startPlayingIsClickedOnceBy()
{
    QFETCH(QString, how);
    auto *start = control<CommandButton>(QStringLiteral("cmdstart"));
    QSignalSpy clicks(start, &CommandButton::Click);
    if (how == QLatin1String("alt+s")) {
        // Sent to the window and not to the button, so the press has to travel through the
        // shortcut made by the caption "&Start playing".
        QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    } else if (how == QLatin1String("mouse")) {
        QTest::mouseClick(start, Qt::LeftButton);
    } else {
        // One Tab from pic1_0 lands on cmdstart, so Space and Enter are tried on a button that got
        // its focus from the keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), start);
        QTest::keyClick(start, how == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
    }
    QCOMPARE(clicks.count(), 1);
    // isHidden() reads the control's own hidden state, so the result does not depend on whether
    // the window is on the screen.
    QVERIFY(start->isHidden());
    QVERIFY(!control(QStringLiteral("cmdthrow"))->isHidden());
}

void tst_Window::hasTheDiceIcon()
{
    const QIcon icon = window->windowIcon();
    QVERIFY(!icon.isNull());
    // Both sizes must be in the icon itself; availableSizes() lists what it holds, not what it
    // could scale to.
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(tst_Window)
#include "tst_window.moc"
