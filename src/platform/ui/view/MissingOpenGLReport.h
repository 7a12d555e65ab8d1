#pragma once

class QObject;
class QString;

// Tells the user, once, that the 3D view cannot draw: the driver does not offer OpenGL 3.3
// core. The error box is shown from the event loop, never inside Qt's painting of the view:
// a modal box must not run its loop there.
class TMissingOpenGLReport {
 public:
  // offered: what the driver offers instead ("no OpenGL context", "only OpenGL 2.1");
  // context: the box is not shown once it is gone.
  void Report(QObject& context, const QString& offered);

 private:
  bool FReported = false;
};
