#pragma once

#include <QImage>
#include <QSize>

// The background stretched to a frame's size on the processor, where a bilinear stretch
// is exact arithmetic: to the picture's own size (every pixel as it is) or to half of it
// in both directions (every pixel the mean of a 2 x 2 block, rounded as a bilinear sample
// half-way between texels is: the two rows' pairs averaged, then the two averages, each
// rounded half up). These are the bytes a software rasteriser's bilinear stretch gives, and
// within one level of any driver's, for a fraction of its cost: the whole picture need be
// neither uploaded nor sampled.
// picture: ARGB32 premultiplied. Returns the stretched picture as RGBA8888 premultiplied
// bytes, bottom row first (as a framebuffer's texture holds it, ready to upload as RGBA
// bytes); a null picture where the stretch to size is not exact.
QImage ExactlyStretched(const QImage& picture, QSize size);
