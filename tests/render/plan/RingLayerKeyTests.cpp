/*
 * Checks two decisions about a ring's layer: whether the key it was made with still answers a
 * frame's key, and what work follows from that answer, the layer's quickness and the detail asked
 * for. Key builds one baseline, and the rows of keySameAs_data change at most one part of it, so a
 * failing row points at that part. Qt Test fills the rows from a _data slot, then runs the slot of
 * the same name once for each.
 */
#include <QTest>

#include "TestRegistry.h"
#include "render/plan/RingLayerKey.h"

// Lets the types travel through addColumn and QFETCH as metatypes; the macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(TRingLayerKey)
Q_DECLARE_METATYPE(TRingDetail)
Q_DECLARE_METATYPE(TLayerWork)

namespace {

// Names of two pictures.
const char kRingPicture[] = "a ring's picture";
const char kPicture[] = "another picture";

// A ring 200 pixels across its radius about window point (320 + dx, 240), scaled by scale
// along x, over its area of a 640 x 480 target.
TRingLayerKey Key(float dx = 0, float scale = 1) {
  // Row by row, as QMatrix3x3 reads them: ring point (1, 0) lands at x = 200 + 320 = 520 when
  // scale is 1 and dx is 0.
  const float ringToWindow[9] = {200 * scale, 0, 320 + dx, 0, 200, 240, 0, 0, 1};
  TRingLayerKey key;
  key.RingToWindow = QMatrix3x3(ringToWindow);
  key.ShowsArea = true;
  key.Picture = kRingPicture;
  // Columns 100 to 539 and rows 20 to 459, which leaves a margin of about 20 pixels round the
  // ring.
  key.Area = QRect(100, 20, 440, 440);
  key.TargetSize = QSize(640, 480);
  key.Texels = 1024;
  key.Globe = QVector4D(0, 0, 0, 5);
  key.Background = 7;
  return key;
}

}  // namespace

// When a ring's layer serves a frame as it stands, and what a frame does with it otherwise.
class TRingLayerKeyTests : public QObject {
  Q_OBJECT

 private slots:
  void keySameAs_data() {
    QTest::addColumn<TRingLayerKey>("wanted");
    QTest::addColumn<bool>("same");
    QTest::newRow("as made") << Key() << true;
    // With the next row this brackets the shift that is let pass: more than 0.33 and less than
    // 0.67 of a pixel.
    QTest::newRow("moved by a third of a pixel") << Key(0.33f) << true;
    QTest::newRow("moved by two thirds of a pixel") << Key(0.67f) << false;
    // The scale leaves the centre at (320, 240), so comparing centres alone would miss this
    // change.
    QTest::newRow("its rim moved by two thirds of a pixel") << Key(0, 1.0067f) << false;
    TRingLayerKey inside = Key();
    inside.Area = QRect(110, 30, 400, 400);
    QTest::newRow("over fewer pixels of the area") << inside << true;
    TRingLayerKey beyond = Key();
    // Starts 10 columns left of the made area, at pixels the layer does not hold.
    beyond.Area = QRect(90, 20, 450, 440);
    QTest::newRow("over pixels beyond the area") << beyond << false;
    TRingLayerKey picture = Key();
    picture.Picture = kPicture;
    QTest::newRow("another picture") << picture << false;
    TRingLayerKey texels = Key();
    texels.Texels = 512;
    QTest::newRow("a picture of another size") << texels << false;
    TRingLayerKey target = Key();
    target.TargetSize = QSize(640, 481);
    QTest::newRow("another target") << target << false;
    TRingLayerKey background = Key();
    background.Background = 8;
    QTest::newRow("over another background") << background << false;
    TRingLayerKey opacity = Key();
    // Key leaves Opacity at its default, so this row needs a default other than 0.5.
    opacity.Opacity = 0.5f;
    QTest::newRow("less opaque") << opacity << false;
    TRingLayerKey globe = Key();
    globe.Globe = QVector4D(0, 0.01f, 0, 5);
    QTest::newRow("the globe moved") << globe << false;
    TRingLayerKey rounded = Key();
    rounded.Globe = QVector4D(0, 0.0001f, 0, 5);
    QTest::newRow("the globe moved by a rounding") << rounded << true;
    TRingLayerKey edgeOn = Key();
    edgeOn.ShowsArea = false;
    QTest::newRow("seen edge-on now") << edgeOn << false;
  }
  void keySameAs() {
    QFETCH(TRingLayerKey, wanted);
    QFETCH(bool, same);
    // The order matters: the wanted area has to lie within the made one, and swapping the two keys
    // would turn both area rows round.
    QCOMPARE(wanted.SameAs(Key()), same);
  }

  void edgeOnKeysAreTheSame() {
    TRingLayerKey made = Key(), wanted = Key(50);
    // With the area shown in neither key, even a shift of 50 pixels makes no difference.
    made.ShowsArea = wanted.ShowsArea = false;
    QVERIFY(wanted.SameAs(made));
  }

  void layerWork_data() {
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("quick");
    QTest::addColumn<TRingLayerKey>("wanted");
    QTest::addColumn<TRingDetail>("detail");
    QTest::addColumn<TLayerWork>("work");
    const TRingLayerKey same = Key(), moved = Key(30);
    TRingLayerKey other = Key(30);
    other.Picture = kPicture;
    using D = TRingDetail;
    using W = TLayerWork;
    QTest::newRow("none held, moving") << false << false << same << D::Moving << W::MakeQuick;
    QTest::newRow("none held, whole asked") << false << false << same << D::Whole << W::MakeWhole;
    QTest::newRow("the same, whole") << true << false << same << D::Whole << W::Keep;
    QTest::newRow("the same, whole, at rest") << true << false << same << D::Resting << W::Keep;
    QTest::newRow("the same, quick, moving") << true << true << same << D::Moving << W::Keep;
    // Rest alone turns a matching quick layer into a whole one; while moving, the same layer is
    // kept.
    QTest::newRow("the same, quick, at rest") << true << true << same << D::Resting << W::MakeWhole;
    QTest::newRow("the same, quick, whole asked")
        << true << true << same << D::Whole << W::MakeWhole;
    QTest::newRow("moved, moving") << true << false << moved << D::Moving << W::MakeQuick;
    // A changed key at rest still gets a quick layer first; once the key matches, the row for a
    // quick layer at rest applies.
    QTest::newRow("moved, at rest") << true << true << moved << D::Resting << W::MakeQuick;
    QTest::newRow("moved, whole asked") << true << false << moved << D::Whole << W::MakeWhole;
    QTest::newRow("another ring, moving") << true << false << other << D::Moving << W::MakeQuick;
    QTest::newRow("another ring, whole asked") << true << false << other << D::Whole << W::MakeWhole;
  }
  void layerWork() {
    QFETCH(bool, held);
    QFETCH(bool, quick);
    QFETCH(TRingLayerKey, wanted);
    QFETCH(TRingDetail, detail);
    QFETCH(TLayerWork, work);
    const TRingLayerKey made = Key();
    // A null key stands for no layer held. The layer points at made, which therefore has to
    // outlive it.
    const THeldRingLayer layer{held ? &made : nullptr, quick, 3};
    QCOMPARE(LayerWorkFor(layer, wanted, detail), work);
  }
};

HELIORA_TEST_CLASS(TRingLayerKeyTests)
#include "RingLayerKeyTests.moc"
