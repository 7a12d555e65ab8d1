#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

// The element that raised an event. Every element that raises events is a Qt object.
using TObject = QObject;

// An event that only tells who raised it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A point in logical pixels of a window, y downwards.
struct TPointF {
  float X = 0;
  float Y = 0;
};

// A size in whole pixels, width then height.
struct TSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// A size in single-precision pixels.
struct TSizeF {
  float Width = 0;
  float Height = 0;

  TSizeF() = default;
  TSizeF(float width, float height) : Width(width), Height(height) {}
  explicit TSizeF(TSize size)
      : Width(static_cast<float>(size.Width)), Height(static_cast<float>(size.Height)) {}

  bool IsEmpty() const { return !(Width > 0 && Height > 0); }
};
