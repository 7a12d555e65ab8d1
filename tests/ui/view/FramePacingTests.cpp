#include <QTest>

#include "TestRegistry.h"
#include "ui/view/FramePacing.h"

// The time between frames: the screen's refresh, stretched while frames cost much
// processor time, down to 30 frames a second.
class FramePacingTests : public QObject {
  Q_OBJECT

 private slots:
  void intervalFollowsTheCostOfAFrame_data() {
    QTest::addColumn<double>("processorMsPerFrame");
    QTest::addColumn<double>("msBetweenFrames");
    QTest::addColumn<int>("interval");
    // 60 Hz screen: 17 ms between refreshes.
    QTest::newRow("cheap frames: the refresh") << 2.0 << 17.0 << 17;
    QTest::newRow("dear frames: under half a core") << 10.0 << 17.0 << 23;
    QTest::newRow("dearer still: never under 30 a second") << 40.0 << 17.0 << 32;
    QTest::newRow("frames far apart say nothing") << 40.0 << 500.0 << 17;
  }
  void intervalFollowsTheCostOfAFrame() {
    QFETCH(double, processorMsPerFrame);
    QFETCH(double, msBetweenFrames);
    QFETCH(int, interval);
    TFramePacing pacing;
    QCOMPARE(pacing.IntervalMs(17), 17);
    for (int frame = 0; frame < 60; ++frame) {
      pacing.FrameBegins(frame * processorMsPerFrame, 1000 + frame * msBetweenFrames);
    }
    QCOMPARE(pacing.IntervalMs(17), interval);
  }
};

HELIORA_TEST_CLASS(FramePacingTests)

#include "FramePacingTests.moc"
