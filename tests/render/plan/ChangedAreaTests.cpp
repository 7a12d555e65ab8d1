/*
 * Checks the rectangle that TChangedAreas gives for two frames in a row, one table row a case. The
 * test turns a row's two lists of states into maps keyed by shape address and hands them, the
 * earlier first, to one TChangedAreas, whose second answer must equal the row's rectangle.
 */
#include <QTest>
#include <array>
#include <utility>
#include <vector>

#include "TestRegistry.h"
#include "render/plan/ChangedAreas.h"
#include "scene/Sphere.h"

namespace {

// Which of two shapes, and what a frame does with it.
using TStates = std::vector<std::pair<int, TShapeState>>;

constexpr QSize kTarget(640, 480);

// The shift alters the transform and leaves the area alone, so a row can turn a shape within an
// unchanged rectangle.
TShapeState Plain(std::optional<QRect> area, float shift = 0) {
  TShapeState state;
  state.MeshToClip.translate(shift, 0, 0);
  state.Area = area;
  state.Colors = {0xFF000000, 0xFF585858, 0xFFA4A4A4};
  return state;
}

// Drawn from the ring's layer counted layer, kept or made anew.
TShapeState FromLayer(QRect area, int layer, bool kept, float shift = 0) {
  TShapeState state = Plain(area, shift);
  state.FromLayer = true;
  state.LayerKept = kept;
  state.Layer = layer;
  return state;
}

}  // namespace

Q_DECLARE_METATYPE(TStates)

// Which pixels a frame draws again: the shapes drawn otherwise than in the frame before,
// where they lay and where they lie.
class TChangedAreaTests : public QObject {
  Q_OBJECT

 private slots:
  void changedArea_data() {
    QTest::addColumn<TStates>("before");
    QTest::addColumn<TStates>("now");
    QTest::addColumn<QRect>("changed");
    const QRect a(100, 100, 50, 40), b(300, 200, 60, 60);
    TShapeState recoloured = Plain(a);
    recoloured.Colors[2] = 0xFFA5A4A4;
    TShapeState lit = Plain(a);
    lit.LightDirection = QVector3D(0, 0, 1);
    TShapeState lessOpaque = Plain(a);
    lessOpaque.Opacity = 0.5f;
    // Both shapes are new, so the box around them is expected: 260 x 160 pixels from (100, 100).
    QTest::newRow("the first frame")
        << TStates{} << TStates{{0, Plain(a)}, {1, Plain(b)}} << (a | b);
    QTest::newRow("as before") << TStates{{0, Plain(a)}} << TStates{{0, Plain(a)}} << QRect();
    QTest::newRow("moved") << TStates{{0, Plain(a)}, {1, Plain(b)}}
                           << TStates{{0, Plain(a.translated(5, 0), 0.01f)}, {1, Plain(b)}}
                           << (a | a.translated(5, 0));
    QTest::newRow("turned within its area")
        << TStates{{0, Plain(a)}} << TStates{{0, Plain(a, 0.01f)}} << a;
    QTest::newRow("recoloured") << TStates{{0, Plain(a)}} << TStates{{0, recoloured}} << a;
    QTest::newRow("lit otherwise") << TStates{{0, Plain(a)}} << TStates{{0, lit}} << a;
    QTest::newRow("less opaque") << TStates{{0, Plain(a)}} << TStates{{0, lessOpaque}} << a;
    QTest::newRow("gone") << TStates{{0, Plain(a)}, {1, Plain(b)}} << TStates{{0, Plain(a)}} << b;
    // Without an area there are no bounds to redraw within, so the whole target is expected, here
    // and in the next row.
    QTest::newRow("behind the eye")
        << TStates{{0, Plain(a)}} << TStates{{0, Plain(std::nullopt, 1)}}
        << QRect(QPoint(0, 0), kTarget);
    QTest::newRow("behind the eye before")
        << TStates{{0, Plain(std::nullopt)}} << TStates{{0, Plain(a, 1)}}
        << QRect(QPoint(0, 0), kTarget);
    // Cut to the target: 640 - 600 leaves 40 columns, 480 - 400 leaves 80 rows.
    QTest::newRow("partly beyond the target")
        << TStates{} << TStates{{0, Plain(QRect(600, 400, 100, 100))}} << QRect(600, 400, 40, 80);
    // The transforms differ by 0.001, yet nothing is drawn again, because layer 3 was kept.
    QTest::newRow("from the layer kept, turned a rounding")
        << TStates{{0, FromLayer(b, 3, false)}} << TStates{{0, FromLayer(b, 3, true, 0.001f)}}
        << QRect();
    QTest::newRow("from a layer made anew")
        << TStates{{0, FromLayer(b, 3, true)}} << TStates{{0, FromLayer(b, 4, false)}} << b;
    // Equal layer numbers are not enough: with LayerKept false the area is drawn again, though
    // both states are identical.
    QTest::newRow("from a layer made again as it was")
        << TStates{{0, FromLayer(b, 4, false)}} << TStates{{0, FromLayer(b, 4, false)}} << b;
    QTest::newRow("drawn plain after its layer")
        << TStates{{0, FromLayer(b, 3, true)}} << TStates{{0, Plain(b)}} << b;
  }
  void changedArea() {
    QFETCH(TStates, before);
    QFETCH(TStates, now);
    QFETCH(QRect, changed);
    const std::array<TSphere, 2> shapes;
    // Both lists index the same array, so a shape keeps one address, and thus one key, across the
    // two frames.
    const auto states = [&shapes](const TStates& list) {
      TShapeStates map;
      for (const auto& [shape, state] : list) map.emplace(&shapes[std::size_t(shape)], state);
      return map;
    };
    TChangedAreas areas;
    // This answer is dropped; the call gives the next one a frame to compare with.
    areas.Next(states(before), kTarget);
    QCOMPARE(areas.Next(states(now), kTarget), changed);
  }
};

HELIORA_TEST_CLASS(TChangedAreaTests)
#include "ChangedAreaTests.moc"
