// Where the time to the first frame goes: the program's start-up, phase by
// phase, as app/main.cpp does it ("game") or as the floor program does it
// ("floor"), timed from main(). Prints one line of milliseconds:
//   application  QApplication's constructor (platform, fonts database)
//   setup        quibo::setupapplication (style, font substitutes)
//   window       the window's constructor (its 105 controls)
//   show         show(): the native window created and mapped
//   exposed      until the window system says it can be seen, painted
//
// With "icon" it runs as "game" but first makes the window's icon on its
// own, and prints that time as "icon" (the window then finds it loaded).
//
//   bench_startphases game|floor|icon
#include <chrono>
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "frmquibo.h"
#include "setup.h"

int main(int argc, char *argv[])
{
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    const bool iconfirst = argc > 1 && std::strcmp(argv[1], "icon") == 0;
    const bool game = iconfirst || (argc > 1 && std::strcmp(argv[1], "game") == 0);
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    int qtargc = 1;
    QApplication app(qtargc, argv);
    const auto t1 = Clock::now();
    if (game)
        quibo::setupapplication();
    double iconms = 0;
    if (iconfirst) {
        const auto from = Clock::now();
        const QIcon icon(QStringLiteral(":/quibo/quibo.ico"));
        iconms = ms(from, Clock::now());
        if (icon.isNull())
            std::printf("(no icon)\n");
    }
    const auto t2 = Clock::now();
    std::unique_ptr<QWidget> window;
    QTimer timer;
    if (game)
        window = std::make_unique<quibo::frmquibo>();
    else {
        window = std::make_unique<QWidget>();
        window->resize(822, 559);
        timer.setTimerType(Qt::PreciseTimer);
        timer.start(10);
    }
    const auto t3 = Clock::now();
    if (game)
        static_cast<quibo::frmquibo *>(window.get())->showcentred();
    else {
        window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
            QGuiApplication::primaryScreen()->availableGeometry()));
        window->show();
    }
    const auto t4 = Clock::now();
    const bool exposed = QTest::qWaitForWindowExposed(window.get(), 5000);
    QCoreApplication::processEvents(); // the first frame
    const auto t5 = Clock::now();
    std::printf("%s application %.1f setup %.1f window %.1f show %.1f exposed %.1f total %.1f%s",
        game ? "game " : "floor", ms(t0, t1), ms(t1, t2), ms(t2, t3), ms(t3, t4), ms(t4, t5),
        ms(t0, t5), exposed ? "" : " (never exposed)");
    if (iconfirst)
        std::printf(" icon %.1f", iconms);
    std::printf("\n");
    return 0;
}
