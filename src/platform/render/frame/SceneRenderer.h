#pragma once

#include <QMatrix4x4>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QRect>
#include <QSize>
#include <QVector2D>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "render/globe/BandBuffers.h"
#include "render/plan/EdgeSmoothing.h"
#include "render/resources/MeshBuffers.h"
#include "render/ring/RingLayer.h"
#include "render/resources/RingProfile.h"
#include "render/plan/RingView.h"
#include "render/picture/RotationalSymmetry.h"
#include "scene/MaterialSource.h"
#include "scene/PictureHandle.h"

class TCamera;
class TControl3D;
class TFmxObject;
class TLight;
class TMaterialSource;
class TScene3D;
class TShape3D;

// Draws the visible 3D elements of a scene into the bound framebuffer: depth-first, each
// element before its visible 3D children; depth test less-or-equal with writes,
// premultiplied source-over blending, back faces (counter-clockwise on the screen)
// culled unless the shape is two-sided. A shape whose every pixel is opaque is drawn
// without blending, which gives the same pixels for less work. Meshes are uploaded once and again
// only when their version changes. A picture is uploaded once and its texture kept while anything
// else still refers to the picture; the decoded copy is released once uploaded (the
// texture holds it). Needs the owning OpenGL context current for every call, its
// destruction included.
class TSceneRenderer {
 public:
  TSceneRenderer();
  ~TSceneRenderer();
  TSceneRenderer(const TSceneRenderer&) = delete;
  TSceneRenderer& operator=(const TSceneRenderer&) = delete;

  // False when the shaders could not be built (the reason went to the warning log), or a
  // framebuffer object of the ring's layer could not be made.
  bool IsValid() const { return FValid && !FRingLayer.Failed(); }

  // Draws with the camera's view and a projection of the target's aspect; nothing
  // without a camera. The caller has cleared depth and laid what lies behind the scene.
  // FourSamples: the target's samples smooth every edge. Band: the target has one sample,
  // depth is neither tested nor written, and the globe's outline is smoothed by its band
  // (see PrepareOutlineBand) to the pixels that four samples give: the globe's colour
  // times the share of the four sample points that it covers, plus the background (a
  // texture of the target's size, bottom row first; 0 for none, transparent) times the
  // rest. None: one sample, no smoothing.
  void Draw(const TScene3D& scene, const TCamera* camera, QSize targetSize,
            TEdgeSmoothing edges = TEdgeSmoothing::FourSamples, GLuint background = 0);

  // Lets the ring's layer go: what lies under the ring (Draw's background) changes.
  void ForgetRingLayer() { FRingLayer.Release(); }
  // How much work the banded Draws (and ChangedArea) that follow may give a ring's layer
  // made anew (see TRingDetail); Whole unless told.
  void SetRingDetail(TRingDetail detail) { FRingDetail = detail; }
  // Whether the ring's layer held was made with four taps a pixel, while the view moved.
  bool HoldsQuickRingLayer() const { return FRingLayer.IsQuick(); }
  // Counts the ring's layers made.
  int RingLayersMade() const { return FRingLayer.Generation(); }

  // Makes the band along the outline of the scene's globe for the next banded Draw of that
  // target size; false when a band cannot smooth this scene's edges: other shapes are drawn
  // than the globe and a two-sided disc (its ring, drawn with four samples' look at one
  // sample), the globe is not opaque, or one of its vertices lies behind the eye.
  bool PrepareOutlineBand(const TScene3D& scene, const TCamera* camera, QSize targetSize);

  // Where the four sample points of a multisampled target lie inside a pixel, from its
  // lower left corner; read from the driver by the owner of such a target.
  void SetSamplePoints(const std::array<QVector2D, 4>& points) { FSamplePoints = points; }

  // The device pixels (top row 0) whose colours can differ between the next Draw of the
  // scene into a target of that size and the Draw before, where this was last asked:
  // every pixel of each shape drawn otherwise than then, or then and no longer, where it
  // lies now and where it lay; the whole target when a shape lies partly behind the eye.
  // A ring drawn from a layer that stays (see TRingLayer) is drawn as it was. Ask after
  // PrepareOutlineBand, before the Draw.
  QRect ChangedArea(const TScene3D& scene, const TCamera* camera, QSize targetSize);

  // Uploads the next band of a decoded picture ahead of its first frame, so that frame
  // finds its texture made; the band is small enough to keep the user-interface thread
  // responsive. False once the whole picture is uploaded (or when it cannot be read).
  bool UploadAheadStep(const TPictureHandle& picture);
  // Whether the picture's texture is made and whole.
  bool IsUploaded(const TPictureHandle& picture) const;

 private:
  struct TMeshEntry {
    std::uint64_t Version = 0;
    std::unique_ptr<TMeshBuffers> Buffers;
  };
  // What a Draw does with a shape, to tell whether its pixels change.
  struct TShapeState {
    QMatrix4x4 MeshToClip;
    const TMaterialSource* Material = nullptr;
    const void* Picture = nullptr;
    float Opacity = 1;
    std::uint64_t MeshVersion = 0;
    std::array<TAlphaColor, 3> Colors{};
    QVector3D LightDirection;
    TAlphaColor LightColor = 0;
    std::optional<QRect> Area;
    // Drawn from the ring's layer, whether the layer as it stands would be kept, and which
    // layer the Draw lays (it makes the next one when it does not keep this).
    bool FromLayer = false;
    bool LayerKept = false;
    int Layer = 0;
    bool DrawsAs(const TShapeState& before) const;
  };

  struct TTextureEntry {
    TPictureHandle Picture;
    std::unique_ptr<QOpenGLTexture> Texture;
    // While uploaded a band at a time: the decoded picture and the rows done.
    QImage Uploading;
    int RowsDone = 0;
    // Every pixel uploaded so far is opaque.
    bool Opaque = true;
    // Where the whole picture looks the same turned about (see TurningOf), and what it
    // shows along the distance from there.
    std::optional<TTurning> Turning;
    std::unique_ptr<TRingProfile> Profile;
    void SetTurning(const QImage& whole);
  };

  void DrawShape(QOpenGLShaderProgram& program, const TShape3D& shape);
  void DrawOutlineBand(GLuint background);
  // Finds the banded ring's view and brings its layer, laid over under, up to date.
  void PrepareRing(GLuint under);
  QRect DrawnBox() const;
  // The banded globe, with the banded ring's layer bound and its part under the globe laid.
  void DrawGlobeUnderRing();
  // Binds the material's texture and sets its uniforms in program; whether all it draws
  // is opaque.
  bool SetMaterial(QOpenGLShaderProgram& program, const TMaterialSource& material);
  // Whether the shape is a globe that a banded draw smooths: a one-sided, opaque sphere.
  bool IsBandedGlobe(const TShape3D& shape);
  TMeshBuffers& MeshOf(const TShape3D& shape);
  // The triangles that draw a two-sided disc from a ring layer.
  TRingIndices RingIndicesOf(const TShape3D& ring);
  // How the shape's mesh is drawn into the scene: as the shape places it, but a two-sided
  // disc whose picture looks the same turned about a point is drawn turned about it as
  // Unturned places it, so that its pixels stay as they are while it spins.
  QMatrix4x4 DrawnMeshToScene(const TShape3D& shape) const;
  TShapeState StateOf(const TShape3D& shape, const TCamera& camera, const QMatrix4x4& sceneToClip,
                      QSize targetSize, const TLight* light) const;
  // The window pixels (bottom row 0) of a ring's layer.
  QRect RingLayerArea(const TShape3D& ring, const QMatrix4x4& sceneToClip, QSize targetSize) const;
  // The device pixels of a target of that size that the shape can touch now: the rectangle
  // around its vertices seen from the camera, a margin of two pixels for the samples and
  // the filtering, clipped to the target, top row 0; none when a vertex lies behind the
  // eye.
  std::optional<QRect> ShapeArea(const TShape3D& shape, const QMatrix4x4& sceneToClip,
                                 QSize targetSize) const;
  // The material's texture, uploaded first if need be; null for the white stand-in.
  const TTextureEntry* TextureOf(const TMaterialSource& material);
  void SetLight(const TScene3D& scene);
  void DropUnusedTextures();

  QOpenGLShaderProgram FProgram;
  // The globe of a banded draw with a ring, the ring's part before it laid over it.
  QOpenGLShaderProgram FBeforeRingProgram;
  QOpenGLShaderProgram FBandProgram;
  TRingLayer FRingLayer;
  TRingDetail FRingDetail = TRingDetail::Whole;
  TRingView FRingView;
  // Where the banded globe hides what lies behind it (see TRingView::Hidden).
  QVector3D FHidden;
  // The background of the last Draw, which the ring's layer lies over.
  GLuint FUnder = 0;
  bool FValid = false;
  const TShape3D* FBandedGlobe = nullptr;
  // A ring drawn with the banded globe: from its layer, which the ring's samples
  // (kRingSamplesSource) fill.
  const TShape3D* FBandedRing = nullptr;
  TBandBuffers FBand;
  std::array<QVector2D, 4> FSamplePoints{
      {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.125f, 0.625f}, {0.625f, 0.875f}}};
  QOpenGLTexture FWhite{QOpenGLTexture::Target2D};
  std::unordered_map<const TShape3D*, TMeshEntry> FMeshes;
  // By picture (TPictureHandle::Key).
  std::unordered_map<const void*, TTextureEntry> FTextures;
  // What the Draw after the last ChangedArea does with each shape.
  std::unordered_map<const TShape3D*, TShapeState> FLastStates;
  QMatrix4x4 FSceneToClip;
  QSize FTargetSize;
  QVector3D FEye;
  QVector3D FLightDirection;
  QVector3D FLightColor;
};
