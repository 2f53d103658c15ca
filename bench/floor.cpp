// The floor that the game is measured against: an empty Qt Widgets window of
// the game's size, centred, with a precise 10 ms timer whose handler does
// next to nothing. Closing the window ends it.
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.resize(822, 559);

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(10);
    unsigned long ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()));
    window.show();
    return app.exec();
}
