// Asks the window WINDOW_ID to close, as a window manager's close box does.
//
//   quibo_x11close WINDOW_ID
#include <cstdio>
#include <cstdlib>

#include "x11closerequest.h"

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quibo_x11close WINDOW_ID\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    Display *display = XOpenDisplay(nullptr);
    if (!display || window == 0) {
        std::fprintf(stderr, "quibo_x11close: no display or no window\n");
        return 2;
    }
    const Status sent = sendcloserequest(display, window);
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
