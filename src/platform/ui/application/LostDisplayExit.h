#pragma once

// When the window system's connection breaks under the running program (the X server or
// the Wayland compositor ends: a log-out, a crash of the display server, a forwarded
// display closing), Xlib's I/O error handler and Qt's platform plugins end the process
// with exit(1) from inside the event loop. Tearing the program down from there would
// destroy windows and GL contexts over a connection that is gone and run the library
// destructors while the driver's and the decoder's threads still work: a crash instead of
// that plain exit. While a TLostDisplayExit exists, an exit called from anywhere but the
// end of main ends the process at once with the status it was given, its output flushed.
// Make it before the application object and let it go once the loop has ended and the
// windows are destroyed.
class TLostDisplayExit {
 public:
  TLostDisplayExit();
  ~TLostDisplayExit();
  TLostDisplayExit(const TLostDisplayExit&) = delete;
  TLostDisplayExit& operator=(const TLostDisplayExit&) = delete;
};
