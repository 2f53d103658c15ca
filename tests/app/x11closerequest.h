// Asks a window to close as a window manager's close box does, by sending it
// WM_DELETE_WINDOW; an X server without a window manager has no other way to
// close a window gracefully. The caller flushes or syncs the display.
#pragma once

#include <X11/Xlib.h>

inline Status sendcloserequest(Display *display, Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    return XSendEvent(display, window, False, NoEventMask, &event);
}
