#include "audio/AudioServer.h"

// Xlib's macros (None, Bool, Status...) stay in this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

bool DisplayNamesSoundServer()
{
    Display* const Connection = XOpenDisplay(nullptr);
    if (!Connection)
        return false;
    bool Named = false;
    // An atom nobody made is a property nobody set.
    const Atom Property = XInternAtom(Connection, "PULSE_SERVER", True);
    if (Property != None) {
        Atom Type = None;
        int Format = 0;
        unsigned long Items = 0, After = 0;
        unsigned char* Value = nullptr;
        if (XGetWindowProperty(Connection, DefaultRootWindow(Connection), Property, 0, 1024, False, XA_STRING, &Type,
                               &Format, &Items, &After, &Value) == Success) {
            Named = Type == XA_STRING && Items > 0;
            if (Value)
                XFree(Value);
        }
    }
    XCloseDisplay(Connection);
    return Named;
}
