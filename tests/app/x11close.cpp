// Asks a window to close as a window manager's close box does, by sending
// it WM_DELETE_WINDOW; an X server without a window manager has no other
// way to close a window gracefully.
//
//   quibo_x11close WINDOW_ID
#include <cstdio>
#include <cstdlib>

#include <X11/Xlib.h>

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
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
