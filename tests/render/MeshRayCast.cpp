/*
 * Finds the nearest point where a ray meets a shape's mesh and interpolates the vertex colour and
 * texture coordinate there. CastRay first drops rays that miss a sphere around the mesh, then
 * carries the ray into the mesh's frame and tries each triangle. Lighting is worked out just for
 * the winning triangle's three vertices, in the scene frame, and blended with the hit's
 * barycentric weights.
 */
#include "MeshRayCast.h"

#include <algorithm>
#include <cmath>

#include "scene/Lighting.h"
#include "scene/Shape3D.h"

namespace {

struct TTriangleHit {
  float Distance, B1, B2;
};

// Möller-Trumbore: the distance and barycentric weights of vertices 1 and 2.
std::optional<TTriangleHit> Intersect(const QVector3D& origin, const QVector3D& direction,
                                      const QVector3D& p0, const QVector3D& p1,
                                      const QVector3D& p2) {
  const QVector3D e1 = p1 - p0, e2 = p2 - p0;
  const QVector3D p = QVector3D::crossProduct(direction, e2);
  const float det = QVector3D::dotProduct(e1, p);
  // A determinant near zero means the ray runs parallel to the triangle's plane, and dividing by
  // it would blow up. Taking the absolute value keeps hits on both faces.
  if (std::abs(det) < 1e-12f) return std::nullopt;
  const QVector3D t = origin - p0;
  const float b1 = QVector3D::dotProduct(t, p) / det;
  if (b1 < 0 || b1 > 1) return std::nullopt;
  const QVector3D q = QVector3D::crossProduct(t, e1);
  const float b2 = QVector3D::dotProduct(direction, q) / det;
  if (b2 < 0 || b1 + b2 > 1) return std::nullopt;
  const float distance = QVector3D::dotProduct(e2, q) / det;
  // The plane is met behind the origin or right at it, which is no hit for a ray going forward.
  if (distance <= 0) return std::nullopt;
  return TTriangleHit{distance, b1, b2};
}

QVector3D VertexShade(const TShape3D& shape, const TLighting& lighting, const QMatrix3x3& normals,
                      const QVector3D& normal) {
  const auto* lit = dynamic_cast<const TLightMaterialSource*>(shape.MaterialSource());
  // White leaves the texel unchanged when multiplied in.
  if (!lit) return {1, 1, 1};
  const float* m = normals.constData();  // column-major
  const QVector3D n(m[0] * normal.x() + m[3] * normal.y() + m[6] * normal.z(),
                    m[1] * normal.x() + m[4] * normal.y() + m[7] * normal.z(),
                    m[2] * normal.x() + m[5] * normal.y() + m[8] * normal.z());
  // The normal matrix can change a normal's length when the shape is scaled, hence the
  // normalizing.
  return LitVertexColor(n.normalized(), lighting.Direction, *lit, lighting.Color);
}

// Whether the ray passes the sphere around the mesh's bounding box: most rays of a view
// miss a shape, and this spares them the triangles.
bool MeetsBounds(const TMeshData& mesh, const QMatrix4x4& toScene, const QVector3D& origin,
                 const QVector3D& direction) {
  const TMeshBox box = BoundingBox(mesh);
  const QVector3D centre = toScene.map((box.Min + box.Max) / 2);
  float radius = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const QVector3D point(corner & 1 ? box.Max.x() : box.Min.x(),
                          corner & 2 ? box.Max.y() : box.Min.y(),
                          corner & 4 ? box.Max.z() : box.Min.z());
    // Corners are measured after mapping to the scene, so the radius takes in the shape's scale.
    radius = std::max(radius, (toScene.map(point) - centre).length());
  }
  const QVector3D toCentre = centre - origin;
  const float along = QVector3D::dotProduct(toCentre, direction);
  // The distance from the centre to the ray's line, which needs a unit direction: toCentre (3, 4,
  // 0) along (0, 1, 0) leaves (3, 0, 0), so 3. The margin of 0.1 % keeps rounding from dropping a
  // grazing ray. A sphere behind the origin passes too and is left to the triangles.
  return (toCentre - along * direction).length() <= radius * 1.001f;
}

}  // namespace

std::optional<TMeshHit> CastRay(const TShape3D& shape, const TLighting& lighting,
                                const QVector3D& origin, const QVector3D& direction) {
  const QMatrix4x4 toScene = shape.MeshToViewMatrix();
  const TMeshData& mesh = shape.Mesh();
  if (!MeetsBounds(mesh, toScene, origin, direction)) return std::nullopt;
  // In the mesh's own frame: the ray carried there, the triangles as they are.
  const QMatrix4x4 toMesh = toScene.inverted();
  const QVector3D meshOrigin = toMesh.map(origin);
  // Not normalized, so that distances stay in scene units. On a shape scaled by 2 the direction
  // has length 0.5 here, and a point 6 scene units away is 3 mesh units away: 3 / 0.5 = 6.
  const QVector3D meshDirection = toMesh.mapVector(direction);
  std::optional<TTriangleHit> best;
  std::size_t bestTriangle = 0;
  for (std::size_t t = 0; t < mesh.Indices.size(); t += 3) {
    const auto hit = Intersect(meshOrigin, meshDirection, mesh.Vertices[mesh.Indices[t]].Position,
                               mesh.Vertices[mesh.Indices[t + 1]].Position,
                               mesh.Vertices[mesh.Indices[t + 2]].Position);
    // The strict comparison keeps the earlier triangle when two are hit at the same distance, as
    // on a shared edge.
    if (hit && (!best || hit->Distance < best->Distance)) {
      best = hit;
      bestTriangle = t;
    }
  }
  if (!best) return std::nullopt;
  // The parameter along the ray is the same in both frames (an affine map).
  const QMatrix3x3 normals = toScene.normalMatrix();
  // The weights of vertices 0, 1 and 2 add up to 1: B1 = 0.2 and B2 = 0.3 leave 0.5 for vertex 0.
  const float w[3] = {1 - best->B1 - best->B2, best->B1, best->B2};
  TMeshHit result{best->Distance, {}, {}};
  for (int corner = 0; corner < 3; ++corner) {
    const TMeshVertex& v = mesh.Vertices[mesh.Indices[bestTriangle + corner]];
    result.Shade += w[corner] * VertexShade(shape, lighting, normals, v.Normal);
    result.TexCoord += w[corner] * v.TexCoord;
  }
  return result;
}
