#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QString>

// src drawn at opacity over the opaque colour dst, per channel, as 8-bit source-over.
QRgb Blend(QRgb src, double opacity, QRgb dst);

// Whether each colour channel of a and b differs by at most tolerance.
bool Near(QRgb a, QRgb b, int tolerance);

QString Describe(QRgb colour);

// The device pixel of picture (drawn at its device-pixel ratio) that holds the logical
// point at.
QRgb PixelAt(const QImage& picture, QPointF at);
