/*
 * Finds the window of another process through its _NET_WM_PID property, sends it synthetic input
 * and reads back what the X server draws in it, all over one connection. Watch has to succeed
 * first: it sets the window, origin and damage object that the pointer calls, Grab and NextDamage
 * work with. Origin and size are taken only there, so they go stale if the window later moves or
 * is resized.
 */
#include "ScreenWatch.h"

#include <poll.h>

#include <QThread>
#include <cstdlib>

// After Qt's headers: Xlib's macros (Status, Bool) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

namespace {

// Windows come and go while the tree is walked (a viewer that ends, a menu that closes): a
// request about one that is gone fails and is skipped, instead of Xlib's default of ending
// the process.
XErrorHandler XlibDefault = nullptr;

// Xlib ignores the value returned here; the failed call itself reports the loss through its own
// result, which the callers test. Other errors go on to the handler saved by the constructor.
int SkipGoneWindow(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable ||
      error->error_code == BadMatch) {
    return 0;
  }
  return XlibDefault(display, error);
}

std::optional<qint64> ProcessOf(Display* display, Window window) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) != Success ||
      !data) {
    return std::nullopt;
  }
  // Xlib hands over 32-bit property items as an array of long, even where long has 64 bits, hence
  // the cast. A count other than one gives -1, which matches no real process.
  const qint64 pid = count == 1 ? qint64(*reinterpret_cast<unsigned long*>(data)) : -1;
  XFree(data);
  return pid;
}

// The viewable window of pid with the largest area under window, with its area.
void FindLargest(Display* display, Window window, qint64 pid, Window& best, long& bestArea) {
  XWindowAttributes attributes;
  // A window without the property yields an empty optional, which never equals pid.
  if (ProcessOf(display, window) == pid && XGetWindowAttributes(display, window, &attributes) &&
      attributes.map_state == IsViewable) {
    const long area = long(attributes.width) * attributes.height;
    if (area > bestArea) best = window, bestArea = area;
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // Children are walked whether or not this window matched, since a window manager may place the
  // program's window inside a frame of its own.
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) FindLargest(display, children[i], pid, best, bestArea);
  if (children) XFree(children);
}

}  // namespace

TScreenWatch::TScreenWatch() : FDisplay(XOpenDisplay(nullptr)) {
  int error = 0, major = 0, minor = 0, opcode = 0;
  if (!FDisplay || !XDamageQueryExtension(FDisplay, &FDamageEvent, &error) ||
      !XTestQueryExtension(FDisplay, &opcode, &error, &major, &minor)) {
    qFatal("no X display with the DAMAGE and XTEST extensions");
  }
  XlibDefault = XSetErrorHandler(SkipGoneWindow);
}

// The damage object goes with the window or the connection.
TScreenWatch::~TScreenWatch() { XCloseDisplay(FDisplay); }

bool TScreenWatch::Watch(qint64 pid, int timeoutMs) {
  // Only the sleeps are counted, so the tree walks add to the real wait. A timeout of 120 ms gives
  // three tries (at 0, 50 and 100), and 0 gives none.
  for (int waited = 0; waited < timeoutMs; waited += 50) {
    Window best = 0;
    long area = 0;
    FindLargest(FDisplay, DefaultRootWindow(FDisplay), pid, best, area);
    if (best) {
      FWindow = best;
      XWindowAttributes attributes;
      XGetWindowAttributes(FDisplay, best, &attributes);
      FSize = QSize(attributes.width, attributes.height);
      Window child = 0;
      int x = 0, y = 0;
      XTranslateCoordinates(FDisplay, best, DefaultRootWindow(FDisplay), 0, 0, &x, &y, &child);
      FOrigin = QPoint(x, y);
      // A repeated Watch replaces the old damage object, otherwise reports of both would arrive
      // mixed.
      if (FDamage) XDamageDestroy(FDisplay, FDamage);
      // Raw rectangles are reported for each drawing operation, without the damage having to be
      // subtracted before the next report comes.
      FDamage = XDamageCreate(FDisplay, best, XDamageReportRawRectangles);
      Flush();
      return true;
    }
    QThread::msleep(50);
  }
  return false;
}

void TScreenWatch::Flush() { XFlush(FDisplay); }

void TScreenWatch::MoveTo(QPoint at) {
  // With the window's origin at (100, 50), the point (10, 20) becomes (110, 70) on the screen.
  const QPoint screen = FOrigin + at;
  XTestFakeMotionEvent(FDisplay, -1, screen.x(), screen.y(), CurrentTime);
  Flush();
}

void TScreenWatch::Press(int button) {
  XTestFakeButtonEvent(FDisplay, unsigned(button), True, CurrentTime);
  Flush();
}

void TScreenWatch::Release(int button) {
  XTestFakeButtonEvent(FDisplay, unsigned(button), False, CurrentTime);
  Flush();
}

void TScreenWatch::Click(QPoint at, int button) {
  MoveTo(at);
  Press(button);
  Release(button);
}

void TScreenWatch::Key(const char* keysymName) {
  const KeyCode code = XKeysymToKeycode(FDisplay, XStringToKeysym(keysymName));
  XTestFakeKeyEvent(FDisplay, code, True, CurrentTime);
  XTestFakeKeyEvent(FDisplay, code, False, CurrentTime);
  Flush();
}

std::optional<TScreenWatch::TDamage> TScreenWatch::NextDamage(TClock::time_point deadline) {
  for (;;) {
    // The queue is emptied before poll sleeps: Xlib may already have read events off the socket,
    // and poll would not wake for those. Reports already queued are therefore returned even after
    // the deadline.
    while (XPending(FDisplay)) {
      XEvent event;
      XNextEvent(FDisplay, &event);
      if (event.type != FDamageEvent + XDamageNotify) continue;
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      return TDamage{TClock::now(),
                     QRect(damage.area.x, damage.area.y, damage.area.width, damage.area.height)};
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd connection{ConnectionNumber(FDisplay), POLLIN, 0};
    // Sleeps at most a second at a time, then looks again: 2500 ms left means waits of 1000, 1000
    // and about 500 if nothing arrives.
    poll(&connection, 1, int(std::min<long long>(left, 1000)));
  }
}

// Reports queued before the call are counted too, so a caller measuring a period drains the
// backlog first.
int TScreenWatch::Drain(int ms) {
  const auto deadline = TClock::now() + std::chrono::milliseconds(ms);
  int count = 0;
  while (NextDamage(deadline)) ++count;
  return count;
}

std::vector<std::uint32_t> TScreenWatch::Grab(QRect area) {
  XImage* image = XGetImage(FDisplay, FWindow, area.x(), area.y(), unsigned(area.width()),
                            unsigned(area.height()), AllPlanes, ZPixmap);
  std::vector<std::uint32_t> pixels;
  // An area reaching outside the window fails with BadMatch, which the error handler passes over,
  // and ends here as an empty result.
  if (!image) return pixels;
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) {
      // The mask drops the byte above red, so padding or alpha cannot make equal colours differ.
      pixels.push_back(std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFFu);
    }
  }
  XDestroyImage(image);
  return pixels;
}

double MeanDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  // Grabs that cannot be compared, a failed one included, count as entirely different rather than
  // equal.
  if (a.size() != b.size() || a.empty()) return 255;
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      sum += std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF));
    }
  }
  // One pixel of 0x102030 against 0x132030 differs by 3 in one of three channels, which gives 1.
  return sum / double(3 * a.size());
}
