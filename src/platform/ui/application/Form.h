#pragma once

#include <QDeadlineTimer>
#include <QGradient>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "scene/FmxObject.h"
#include "scene/PictureHandle.h"
#include "ui/definition/Definition.h"
#include "ui/definition/Published.h"
#include "ui/kernel/KeyEvents.h"
#include "ui/kernel/Types.h"
#include "ui/view/PicturesAhead.h"

class TElementClasses;
class TStyleBook;

// Where a window is placed when first shown: where it is (Designed), centred on the
// screen, or centred on the main window.
enum class TFormPosition { Designed, ScreenCenter, MainFormCenter };

// Sizeable: a frame the user can resize; Single: a title bar and a fixed size.
enum class TFormBorderStyle { Sizeable, Single };

enum class TBorderIcon { SystemMenu = 1, Minimize = 2, Maximize = 4 };
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_DECLARE_OPERATORS_FOR_FLAGS(TBorderIcons)

// The window's background. A bitmap is stretched over the whole client area (TileStretch)
// and decoded when the window is first shown. A gradient runs linearly, per colour channel,
// from its start to its stop point, given as fractions of the client area's width and
// height from its top-left corner; past its last stop it keeps that stop's colour.
enum class TBrushKind { None, Bitmap, Gradient };
enum class TWrapMode { TileStretch };
struct TFill {
  TBrushKind Kind = TBrushKind::None;
  QString BitmapPath;
  TWrapMode WrapMode = TWrapMode::TileStretch;
  QPointF GradientStart{0, 0};
  QPointF GradientStop{0, 1};
  QGradientStops GradientPoints;
};

// A top-level window built from its window definition. Sizes are logical pixels of the
// client area. The resize handler runs after every change of the client size, once the
// aligned children have been laid out anew.
class TForm : public QWidget, public TPicturesAhead {
  Q_OBJECT

 public:
  TForm();
  ~TForm() override;

  virtual const TFormDefinition& Definition() const = 0;
  // Creates the elements of the definition, then runs OnCreate, then OnResize once.
  void Create();

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height(); }
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  TFormPosition Position = TFormPosition::Designed;
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons icons);

  bool FullScreen() const { return FFullScreen; }
  // On: remembers the window state and, in the normal state, place and size, then covers
  // the whole screen without a border. Off: brings them back, kept on the screen (see
  // KeepFrameOnScreen). Before the first showing it only records the wish.
  void SetFullScreen(bool on);

  const TFill& Fill() const { return FFill; }
  void SetFill(const TFill& fill);

  TStyleBook* StyleBook = nullptr;

  // The element that has the keyboard focus, or gets it once the window is active.
  QWidget* ActiveControl() const { return focusWidget(); }
  void SetActiveControl(QWidget* control);

  // The program's main window, which a window placed MainFormCenter is centred on; named by
  // the application object when it creates the window.
  void SetMainForm(TForm* main) { FMainForm = main; }

  // Shows the window, placed by Position the first time.
  void Show();
  void Hide() { hide(); }
  bool Active() const { return isActiveWindow(); }
  void SetActive(bool active);

  TNotifyEvent OnCreate;
  TNotifyEvent OnResize;
  // A key that no element of the window took. Unless it handles it, the Menu key and
  // Shift+F10 then open the context menu of the focused element or its nearest parent that
  // has one, else of the 3D view that fills the window: at the focused element, else in
  // the middle of that view.
  TKeyEvent OnKeyDown;

  TPublished& Published() { return FPublished; }
  // Owner of the window's scene-side elements that are not in a 3D view (materials).
  TFmxObject& Components() { return FComponents; }

  // The pictures of the window's materials and image lists, for the 3D view that fills the
  // window, so that the first frame showing one does not wait for its upload.
  std::vector<TPictureHandle> PicturesAheadFor(const QWidget& view) const override;

 signals:
  // The window has been closed (the main window's closing ends the program).
  void Closed();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetClientSize(QSize size);
  void NotifyResize(bool always);
  void PlaceForFirstShow();
  // Centres the frame on the place's area once the window manager has told its size.
  void CentreOnceFrameKnown();
  void ApplyWindowFlags();
  void FollowMainForm();
  bool OpenContextMenuByKey();
  void EnterFullScreen();
  void LeaveFullScreen();
  // Out of full screen, the window's frame lies wholly on the screen's available area, as
  // FitOnArea places it; the frame is checked again once the window manager has drawn it.
  // (A full screen that the window manager ends is left to it: a state it reports before it
  // holds the window full screen must not move the window.)
  QRect FittedOnScreen(const QRect& client, bool centre) const;
  void WatchFrame();
  void StopWatchingFrame();
  void KeepFrameOnScreen();
  const TPictureHandle& FillPicture();
  void PaintGradient();
  void HandFillToView();

  TPublished FPublished;
  TFmxObject FComponents;
  QPointer<TForm> FMainForm;
  TFormBorderStyle FBorderStyle = TFormBorderStyle::Sizeable;
  TBorderIcons FBorderIcons =
      TBorderIcon::SystemMenu | TBorderIcon::Minimize | TBorderIcon::Maximize;
  bool FFullScreen = false;
  bool FShownBefore = false;
  bool FKeepFrameOnScreen = false;
  bool FCentreFrame = false;
  QTimer FFrameWatch;
  QDeadlineTimer FFrameWatchEnd;
  Qt::WindowStates FSavedState;
  QRect FSavedGeometry;
  QRect FPlaceArea;
  QPoint FPlacedAt;
  TFill FFill;
  TPictureHandle FFillPicture;
  bool FFillGiven = false;
  QSize FNotifiedSize;
};

// Registers the settings and events that a window's definition gives the window itself
// (FormClass.cpp).
void RegisterFormClass(TElementClasses& classes);
