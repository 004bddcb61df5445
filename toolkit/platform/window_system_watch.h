// The ends the window system imposes on the program: its window destroyed by another client, or
// its connection to the X server closed (the client killed, the server gone). Relies on Xlib,
// with a connection of its own to hear of the window, and on GLX's current display and drawable.
// Leaves the ending itself to the caller (the window destroyed) or to exit (the connection lost).
#pragma once

namespace tk {

// Starts watching the current GLX drawable and the connection behind it; call once, right after
// the window is made current. From then on a lost connection ends the process through exit with
// status 0, after which nothing calls X or GL on that connection.
void watchWindowSystem();

// True once the window is known to be gone: destroyed, or drawing into it refused.
bool windowGone();

// Puts the watch's handlers back after a library that installs its own (GTK does, when it
// starts) has taken them, handing that library's errors on to it.
void reclaimWindowSystemHandlers();

}  // namespace tk
