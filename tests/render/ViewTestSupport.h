#pragma once

#include <QImage>
#include <QString>

class TViewport3D;

namespace ViewTestSupport {

// A quiet spell this long means the view has drawn what it was asked for; nothing is
// timed by it.
constexpr int kSettleMs = 300;
// How long a loaded machine may take to show a window or draw a frame.
constexpr int kPatienceMs = 30000;

// The first pixel in which two pictures of one size differ, as a message; empty when none
// does.
QString FirstDifference(const QImage& shown, const QImage& expected, const char* expectedName);

// Waits until a while passes without a frame of view; the frames drawn by then.
int SettleView(const TViewport3D& view);

}  // namespace ViewTestSupport
