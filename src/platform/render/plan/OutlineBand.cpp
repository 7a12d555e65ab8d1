#include "render/plan/OutlineBand.h"

#include <QVector2D>
#include <algorithm>
#include <cmath>

namespace {

struct TPoint {
  QVector2D Window;
  int Vertex;
};

float Cross(QVector2D o, QVector2D a, QVector2D b) {
  return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Counter-clockwise (y up), without repeated or collinear points.
std::vector<TPoint> ConvexHull(std::vector<TPoint> points) {
  std::sort(points.begin(), points.end(), [](const TPoint& a, const TPoint& b) {
    return a.Window.x() != b.Window.x() ? a.Window.x() < b.Window.x() : a.Window.y() < b.Window.y();
  });
  if (points.size() < 3) return {};
  std::vector<TPoint> hull(2 * points.size());
  std::size_t k = 0;
  const auto add = [&](const TPoint& p, std::size_t floor) {
    while (k >= floor && Cross(hull[k - 2].Window, hull[k - 1].Window, p.Window) <= 0) --k;
    hull[k++] = p;
  };
  for (const TPoint& p : points) add(p, 2);
  const std::size_t lower = k + 1;
  for (auto p = points.rbegin() + 1; p != points.rend(); ++p) add(*p, lower);
  hull.resize(k - 1);
  return hull;
}

// The edge from a to b as a line whose value is the signed distance, positive on its
// left: inside a counter-clockwise outline.
QVector3D EdgeLine(QVector2D a, QVector2D b) {
  const QVector2D along = (b - a).normalized();
  const QVector2D inward(-along.y(), along.x());
  return QVector3D(inward.x(), inward.y(), -QVector2D::dotProduct(inward, a));
}

}  // namespace

TOutlineBand OutlineBand(const TMeshData& mesh, const QMatrix4x4& meshToClip, QSize targetSize) {
  std::vector<TPoint> projected;
  projected.reserve(mesh.Vertices.size());
  for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
    const QVector4D clip = meshToClip * QVector4D(mesh.Vertices[i].Position, 1);
    if (clip.w() <= 1e-6f) return {};
    projected.push_back({QVector2D((clip.x() / clip.w() + 1) / 2 * float(targetSize.width()),
                                   (clip.y() / clip.w() + 1) / 2 * float(targetSize.height())),
                         int(i)});
  }
  const std::vector<TPoint> hull = ConvexHull(std::move(projected));
  const std::size_t n = hull.size();
  if (n < 3) return {};
  // The rasteriser places vertices on a grid of 1/256 pixel; so do the edges here, so
  // that a sample point close to an edge falls on the side it falls on there.
  const auto snapped = [](QVector2D p) {
    return QVector2D(std::round(p.x() * 256) / 256, std::round(p.y() * 256) / 256);
  };
  std::vector<QVector3D> lines(n);
  for (std::size_t i = 0; i < n; ++i) {
    lines[i] = EdgeLine(snapped(hull[i].Window), snapped(hull[(i + 1) % n].Window));
  }
  // Each outline point moves along the mean of its two edges' outward normals, far enough
  // that the band is kBandHalfWidth wide across both edges.
  std::vector<QVector2D> offsets(n);
  for (std::size_t i = 0; i < n; ++i) {
    const QVector2D before = -lines[(i + n - 1) % n].toVector2D();
    const QVector2D after = -lines[i].toVector2D();
    const QVector2D mean = (before + after).normalized();
    offsets[i] = mean * (kBandHalfWidth / std::max(0.5f, QVector2D::dotProduct(mean, after)));
  }
  std::vector<float> lengths(n);
  for (std::size_t i = 0; i < n; ++i) {
    lengths[i] = (hull[(i + 1) % n].Window - hull[i].Window).length();
  }
  TOutlineBand band;
  band.Edges = lines;
  band.Vertices.reserve(6 * n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    // The edges within reach of this edge's part of the band: a point of it lies at most
    // twice the band's half width along the outline from the edge's ends.
    constexpr float kReach = 2 * kBandHalfWidth;
    std::size_t before = 0, after = 0;
    for (float run = 0; before + after + 1 < n && run < kReach; ++before) {
      run += lengths[(i + n - before - 1) % n];
    }
    for (float run = 0; before + after + 1 < n && run < kReach; ++after) {
      run += lengths[(i + after + 1) % n];
    }
    const auto first = std::int32_t((i + n - before) % n);
    const auto count = std::int32_t(before + after + 1);
    const auto corner = [&](std::size_t at, float side) {
      TBandVertex vertex{mesh.Vertices[std::size_t(hull[at].Vertex)], {}, first, count};
      vertex.Offset[0] = offsets[at].x() * side;
      vertex.Offset[1] = offsets[at].y() * side;
      band.Vertices.push_back(vertex);
    };
    corner(i, -1), corner(i, 1), corner(j, 1);
    corner(i, -1), corner(j, 1), corner(j, -1);
  }
  return band;
}
