// Quibo: creates the one window, centred, on its start screen.
#include <QApplication>

#include "frmquibo.h"
#include "setup.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    quibo::setupapplication();
    quibo::frmquibo window;
    window.showcentred();
    return app.exec();
}
