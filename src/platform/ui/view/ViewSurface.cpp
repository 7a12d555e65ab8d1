#include "ui/view/ViewSurface.h"

#include <QEvent>

TViewSurface::TViewSurface(QWidget* view) : QOpenGLWidget(view) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // Not an element of the window of its own: a screen reader finds the view.
  setAccessibleName({});
}

// Qt makes the context when the widget is first shown or sized in a window, and says
// nothing when that fails.
bool TViewSurface::event(QEvent* event) {
  const bool handled = QOpenGLWidget::event(event);
  const bool tried = event->type() == QEvent::Show || event->type() == QEvent::Resize;
  if (tried && !FFailed && !isValid() && !size().isEmpty() && window()->windowHandle()) {
    FFailed = true;
    emit ContextFailed();
  }
  return handled;
}
