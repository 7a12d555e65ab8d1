#include "ui/application/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <utility>

#include "scene/MaterialSource.h"
#include "ui/accessible/AccessibleFactory.h"
#include "ui/accessible/Reading.h"
#include "ui/application/ElementClasses.h"
#include "ui/application/ScreenFit.h"
#include "ui/commands/Menu.h"
#include "ui/controls/Align.h"
#include "ui/controls/StyleApplication.h"
#include "ui/controls/TabOrder.h"
#include "ui/definition/ElementClass.h"
#include "ui/definition/FormBuilder.h"
#include "ui/picture/ImageList.h"
#include "ui/picture/PictureDecoder.h"
#include "ui/view/Viewport3D.h"

namespace {

// The 3D view that covers the whole client area, if there is one: it draws the fill.
TViewport3D* ClientView(const QWidget& form) {
  for (auto* view : form.findChildren<TViewport3D*>(Qt::FindDirectChildrenOnly)) {
    if (AlignOf(*view) == TAlignLayout::Client) return view;
  }
  return nullptr;
}

// Every class a window definition can name, registered on first use: the window's own and
// its elements'.
const TElementClasses& WindowClasses() {
  static const TElementClasses classes = [] {
    TElementClasses all;
    RegisterElementClasses(all);
    RegisterFormClass(all);
    return all;
  }();
  return classes;
}

// How long, and how often, a window just out of full screen asks for its frame's size.
constexpr int kFrameWatchMs = 2000;
constexpr int kFrameWatchTickMs = 50;

// The top-left corner that centres a window of size on area, rounded to whole pixels.
QPoint CentredOn(const QRect& area, const QSize& size) {
  return {area.x() + static_cast<int>(std::lround((area.width() - size.width()) / 2.0)),
          area.y() + static_cast<int>(std::lround((area.height() - size.height()) / 2.0))};
}

// A sizeable window with every title-bar button is a plain window; any other gets exactly
// the buttons it names (a fixed-size window never offers to maximise).
Qt::WindowFlags WindowFlagsFor(TFormBorderStyle style, TBorderIcons icons) {
  const TBorderIcons all = TBorderIcon::SystemMenu | TBorderIcon::Minimize | TBorderIcon::Maximize;
  if (style == TFormBorderStyle::Sizeable && icons == all) return Qt::Window;
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (icons.testFlag(TBorderIcon::SystemMenu)) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  }
  if (icons.testFlag(TBorderIcon::Minimize)) flags |= Qt::WindowMinimizeButtonHint;
  if (icons.testFlag(TBorderIcon::Maximize) && style == TFormBorderStyle::Sizeable) {
    flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

}  // namespace

TForm::TForm() : QWidget(nullptr) {
  InstallAccessibleInterfaces();
  SetReadAsWindow(*this);
  FFrameWatch.setInterval(kFrameWatchTickMs);
  connect(&FFrameWatch, &QTimer::timeout, this, &TForm::KeepFrameOnScreen);
}

TForm::~TForm() {
  // The 3D views go first: their scenes refer to the materials in FComponents.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TForm::Create() {
  BuildForm({*this, FPublished, FComponents}, Definition(), WindowClasses());
  if (StyleBook) ApplyStyleBook(*this, *StyleBook);
  // Decoding the fill starts now, while the window and its 3D view are made.
  FillPicture().Hurry();
  RealignChildren(*this);
  ApplyTabOrder(*this);
  if (OnCreate) OnCreate(this);
  NotifyResize(true);
}

std::vector<TPictureHandle> TForm::PicturesAheadFor(const QWidget& view) const {
  std::vector<TPictureHandle> pictures;
  if (&view != ClientView(*this)) return pictures;
  for (TFmxObject* component : FComponents.Children()) {
    if (auto* material = dynamic_cast<TMaterialSource*>(component)) {
      pictures.push_back(material->Texture());
    }
  }
  for (const TImageList* list : findChildren<TImageList*>()) {
    for (int source = 0; source < list->SourceCount(); ++source) {
      pictures.push_back(list->Source(source));
    }
  }
  return pictures;
}

void TForm::SetClientWidth(int width) { SetClientSize({width, height()}); }

void TForm::SetClientHeight(int height) { SetClientSize({width(), height}); }

void TForm::SetClientSize(QSize size) {
  // A fixed size holds only until the definition or the program sets another.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  resize(size);
  ApplyWindowFlags();
}

void TForm::SetActiveControl(QWidget* control) {
  if (control && control->window() == this) control->setFocus(Qt::OtherFocusReason);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  FBorderStyle = style;
  ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  FBorderIcons = icons;
  ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
  const Qt::WindowFlags flags = WindowFlagsFor(FBorderStyle, FBorderIcons);
  if (windowFlags() != flags) {
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown) show();
  }
  if (FBorderStyle == TFormBorderStyle::Single) {
    setFixedSize(size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void TForm::SetFullScreen(bool on) {
  if (FFullScreen == on) return;
  FFullScreen = on;
  if (!isVisible()) return;
  if (on) {
    EnterFullScreen();
  } else {
    LeaveFullScreen();
  }
}

void TForm::EnterFullScreen() {
  // A normal place still to be settled would end full screen.
  StopWatchingFrame();
  // The normal place stays as it was given: the frame is not known at full screen.
  FPlaceArea = {};
  FSavedState = windowState() & ~Qt::WindowFullScreen;
  if (FSavedState == Qt::WindowNoState) FSavedGeometry = geometry();
  // Leaving sets the normal geometry at once. If an X11 window manager receives leaving and
  // entering together, the window never leaves the screen's size and Qt, hearing of no
  // change, would keep the normal size; so entering sets the screen's geometry the same
  // way (before the state: setting a geometry ends full screen). A Wayland compositor
  // tells the window its size, and when it leaves full screen Qt gives the window the size
  // it had before it entered, so the normal size must stay the window's until then.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) setGeometry(screen()->geometry());
  showFullScreen();
}

void TForm::LeaveFullScreen() {
  setWindowState(FSavedState);
  if (FSavedState == Qt::WindowNoState && FSavedGeometry.isValid()) {
    // A window still where it was first placed (within a fractional scale's rounding),
    // centred by its client area before it had a frame, is centred by its frame now.
    FCentreFrame = Position == TFormPosition::ScreenCenter &&
                   (FSavedGeometry.topLeft() - FPlacedAt).manhattanLength() <= 2;
    setGeometry(FittedOnScreen(FSavedGeometry, FCentreFrame));
    WatchFrame();
  }
  show();
}

QRect TForm::FittedOnScreen(const QRect& client, bool centre) const {
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  return FitOnArea(client, frame, screen()->availableGeometry(), centre);
}

void TForm::WatchFrame() {
  FKeepFrameOnScreen = true;
  FFrameWatchEnd.setRemainingTime(kFrameWatchMs);
  FFrameWatch.start();
}

void TForm::StopWatchingFrame() {
  FKeepFrameOnScreen = false;
  FFrameWatch.stop();
}

void TForm::KeepFrameOnScreen() {
  if (!FKeepFrameOnScreen || !isVisible()) return;
  // For a while the window manager may still tell the frame's size, or give the window the
  // place it had before full screen: the frame is kept on the screen until then. A window
  // without a frame has been placed already.
  if (FFrameWatchEnd.hasExpired() || windowState() != Qt::WindowNoState) StopWatchingFrame();
  if (windowState() != Qt::WindowNoState || windowHandle()->frameMargins().isNull()) return;
  // Fitted anew from the size wanted, not from one fitted before the frame was known, so
  // that the shape holds to the pixel.
  QRect wanted = geometry();
  if (FSavedGeometry.isValid()) wanted.setSize(FSavedGeometry.size());
  const QRect fitted = FittedOnScreen(wanted, std::exchange(FCentreFrame, false));
  if (fitted != geometry()) setGeometry(fitted);
}

void TForm::SetFill(const TFill& fill) {
  FFill = fill;
  FFillPicture = {};
  FFillGiven = false;
  if (isVisible()) HandFillToView();
  update();
}

const TPictureHandle& TForm::FillPicture() {
  if (FFillPicture.IsEmpty() && FFill.Kind == TBrushKind::Bitmap) {
    FFillPicture = TPictureDecoder::Shared().Ahead(FFill.BitmapPath);
  }
  return FFillPicture;
}

void TForm::HandFillToView() {
  if (FFillGiven) return;
  TViewport3D* view = ClientView(*this);
  if (!view) return;
  view->SetBackground(FillPicture());
  FFillGiven = true;
}

void TForm::Show() {
  if (!FShownBefore) {
    PlaceForFirstShow();
    FShownBefore = true;
  }
  FollowMainForm();
  // A window that starts full screen goes there straight from its first place, so its
  // view draws no frame at the smaller size first.
  if (FFullScreen && !isFullScreen()) {
    EnterFullScreen();
  } else {
    show();
  }
  raise();
  activateWindow();
}

void TForm::PlaceForFirstShow() {
  if (Position == TFormPosition::ScreenCenter) {
    FPlaceArea = screen()->availableGeometry();
  } else if (Position == TFormPosition::MainFormCenter) {
    if (FMainForm && FMainForm != this) FPlaceArea = FMainForm->frameGeometry();
  }
  if (FPlaceArea.isEmpty()) return;
  // The frame is not known before the window manager has taken the window: the client size
  // stands in for it until then.
  FPlacedAt = CentredOn(FPlaceArea, size());
  move(FPlacedAt);
}

// Any other window of the program belongs to the main window: window systems that place
// windows themselves (Wayland ignores a top level's move) put it over the main window.
void TForm::FollowMainForm() {
  if (!FMainForm || FMainForm == this) return;
  winId();
  windowHandle()->setTransientParent(FMainForm->windowHandle());
}

void TForm::CentreOnceFrameKnown() {
  if (FPlaceArea.isEmpty() || !isVisible()) return;
  const QRect frame = frameGeometry();
  if (frame.size() == size()) return;
  // The window manager puts the frame or, until it has finished, the client area at the
  // place asked for; anywhere else, the user has moved the window and it stays there. At a
  // fractional display scale the place goes to whole device pixels and back, so it may
  // come back a logical pixel off.
  const auto atPlace = [this](QPoint corner) {
    return (corner - FPlacedAt).manhattanLength() <= 2;
  };
  if (atPlace(frame.topLeft()) || atPlace(geometry().topLeft())) {
    move(CentredOn(FPlaceArea, frame.size()));
  }
  FPlaceArea = {};
}

void TForm::SetActive(bool active) {
  if (!active || isActiveWindow()) return;
  raise();
  activateWindow();
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RealignChildren(*this);
  NotifyResize(false);
}

void TForm::NotifyResize(bool always) {
  if (!always && size() == FNotifiedSize) return;
  FNotifiedSize = size();
  if (OnResize) OnResize(this);
}

bool TForm::event(QEvent* event) {
  // The window manager frames a new window, then moves or activates it.
  const bool framed = event->type() == QEvent::Move || event->type() == QEvent::WindowActivate;
  const bool handled = QWidget::event(event);
  if (framed) CentreOnceFrameKnown();
  if (framed || event->type() == QEvent::Resize) KeepFrameOnScreen();
  return handled;
}

void TForm::keyPressEvent(QKeyEvent* event) {
  quint16 key = KeyCodeOf(*event);
  QChar keyChar = KeyCharOf(*event);
  if (OnKeyDown && (key != 0 || !keyChar.isNull())) {
    OnKeyDown(this, key, keyChar, ShiftStateOf(*event));
    if (key == 0) return;
  }
  if (IsContextMenuKey(*event) && !event->isAutoRepeat() && OpenContextMenuByKey()) return;
  QWidget::keyPressEvent(event);
}

bool TForm::OpenContextMenuByKey() {
  QWidget* focus = focusWidget();
  if (focus && !focus->isVisible()) focus = nullptr;
  TPopupMenu* menu = nullptr;
  for (QWidget* widget = focus; widget && !menu && widget != this;
       widget = widget->parentWidget()) {
    menu = PopupMenuOf(*widget);
  }
  QWidget* view = ClientView(*this);
  if (!menu && view) menu = PopupMenuOf(*view);
  QWidget* at = focus ? focus : view;
  if (!menu || !at) return false;
  menu->Popup(at->mapToGlobal(at->rect().center()), *at);
  return true;
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  HandFillToView();
}

void TForm::paintEvent(QPaintEvent*) {
  if (FFill.Kind == TBrushKind::Gradient) {
    PaintGradient();
    return;
  }
  if (FFill.Kind != TBrushKind::Bitmap || ClientView(*this)) return;
  const QImage picture = FillPicture().Picture();
  if (picture.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), picture);
}

void TForm::PaintGradient() {
  const auto at = [this](QPointF fraction) {
    return QPointF(fraction.x() * width(), fraction.y() * height());
  };
  QLinearGradient gradient(at(FFill.GradientStart), at(FFill.GradientStop));
  gradient.setStops(FFill.GradientPoints);
  QPainter painter(this);
  painter.fillRect(rect(), gradient);
}

void TForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit Closed();
}
