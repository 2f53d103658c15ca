// An empty Qt Widgets window titled "baseline": what it prints on the way
// is what the toolkit prints on every start, which the program's own
// output is compared with.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    window.resize(822, 559);
    window.show();
    return app.exec();
}
