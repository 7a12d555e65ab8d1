#include "ui/view/ViewSurface.h"

TViewSurface::TViewSurface(QWidget* view) : QOpenGLWidget(view) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // Not an element of the window of its own: a screen reader finds the view.
  setAccessibleName({});
}
