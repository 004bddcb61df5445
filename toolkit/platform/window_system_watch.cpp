// freeglut ignores the program's window being destroyed by another client and would run on with
// no window. A connection of our own hears of it (DestroyNotify), and an X error naming the
// window (drawing into it after it went) says the same.
//
// A connection that breaks is Xlib's to report: its default ends the process with status 1 and
// a message of its own. Every end by the window system goes through exit with status 0 instead,
// so the end-of-process sequence runs. After the break Xlib turns every request on that
// connection into nothing, but freeglut's exit handler then closes the display, and closing
// runs the GL driver's farewells, which still ask the server questions; a connection marked as
// closing already skips them.
#include "window_system_watch.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cstdlib>

#include "../core/of_log.h"

// Last: it defines macros (min, max) that other headers would trip over.
#include <X11/Xlibint.h>

namespace tk {

namespace {

struct WindowWatch {
  Display* display = nullptr;  // our own connection, for the window's structure events
  Window window = 0;
  bool gone = false;
  bool started = false;
  bool connectionLost = false;
  XErrorHandler previousHandler = nullptr;
};
WindowWatch watch;

int onXError(Display* display, XErrorEvent* error) {
  if ((error->error_code == BadWindow || error->error_code == BadDrawable) && error->resourceid == watch.window &&
      watch.window) {
    watch.gone = true;
    return 0;
  }
  return watch.previousHandler ? watch.previousHandler(display, error) : 0;
}

// Xlib calls this when it returns from the connection-loss handler: the failed call then just
// returns, as every call on that connection does from then on.
void returnIntoXlib(Display*, void*) {}

// Whoever closes the dead display later skips the farewells. On the way to them closing frees
// the screens' default GCs and drops the events still queued (into the free list, which it
// frees last), so both are done here (the requests go nowhere on a broken connection), unless
// a close already under way has done so.
void skipFarewells(Display* display) {
  if (display->flags & XlibDisplayClosing) return;
  for (int i = 0; i < ScreenCount(display); ++i) XFreeGC(display, DefaultGC(display, i));
  while (_XQEvent* queued = display->head) {
    display->head = queued->next;
    queued->next = display->qfree;
    display->qfree = queued;
  }
  display->tail = nullptr;
  display->qlen = 0;
  display->flags |= XlibDisplayClosing;
}

// Never returns on the first loss. A later one (the exit sequence touching a dead connection)
// returns into Xlib, which must not end the process a second time.
int onXIOError(Display* display) {
  XSetIOErrorExitHandler(display, returnIntoXlib, nullptr);
  skipFarewells(display);
  if (watch.connectionLost) return 0;
  watch.connectionLost = true;
  // An end by the window system, as ordinary as Escape: told at the same level.
  ofLogVerbose() << "X connection lost: OF app is being terminated!";
  std::exit(0);
}

void installHandlers() {
  const XErrorHandler previous = XSetErrorHandler(onXError);
  if (previous != onXError) watch.previousHandler = previous;
  XSetIOErrorHandler(onXIOError);
}

}  // namespace

void watchWindowSystem() {
  watch.started = true;
  installHandlers();
  Display* display = glXGetCurrentDisplay();
  watch.window = glXGetCurrentDrawable();
  if (!display || !watch.window) return;
  watch.display = XOpenDisplay(DisplayString(display));
  if (!watch.display) return;
  XSelectInput(watch.display, watch.window, StructureNotifyMask);
  XFlush(watch.display);
}

bool windowGone() {
  while (!watch.gone && watch.display && XPending(watch.display) > 0) {
    XEvent event;
    XNextEvent(watch.display, &event);
    if (event.type == DestroyNotify && event.xdestroywindow.window == watch.window) watch.gone = true;
  }
  return watch.gone;
}

void reclaimWindowSystemHandlers() {
  if (watch.started) installHandlers();
}

}  // namespace tk
