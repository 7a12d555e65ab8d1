// What the driver says of itself decides how the 3D view's frames reach the window: read
// back on a software rasteriser, through the OpenGL widget on a GPU.
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTest>
#include <optional>

#include "TestRegistry.h"
#include "ui/view/OpenGLDriver.h"

// Lets the optional be stored in a QVariant, which the accelerated column needs.
Q_DECLARE_METATYPE(std::optional<bool>)

class OpenGLDriverTests : public QObject {
  Q_OBJECT

 private slots:
  // The driver's own answer counts where it gives one, whatever the renderer is called;
  // without one, the name tells.
  void softwareAsTheDriverSays_data() {
    QTest::addColumn<std::optional<bool>>("accelerated");
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<bool>("software");
    // Typed as optionals because a row's values must have exactly their column's type; a bare
    // false would be a bool. The third state, untold, stands for a driver that gives no answer.
    const std::optional<bool> yes = true, no = false, untold = std::nullopt;
    QTest::newRow("Mesa's llvmpipe, as it says")
        << no << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
    QTest::newRow("zink over lavapipe, as it says")
        << no << "zink (Lavapipe (LLVM 15.0.6, 256 bits))" << true;
    QTest::newRow("a GPU, as it says")
        << yes << "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)" << false;
    // This row and the next contradict the name on purpose: a name that wins over the driver's
    // answer would fail both.
    QTest::newRow("a GPU by any name, as it says") << yes << "llvmpipe (LLVM 15.0.6)" << false;
    QTest::newRow("a software driver by a GPU's name, as it says")
        << no << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << true;
    QTest::newRow("untold: llvmpipe") << untold << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
    QTest::newRow("untold: softpipe") << untold << "softpipe" << true;
    QTest::newRow("untold: swrast") << untold << "Software Rasterizer" << true;
    // The D3D12 prefix decides nothing, since it also stands before a real GPU two rows on; the
    // name in the brackets does.
    QTest::newRow("untold: WSL without a GPU")
        << untold << "D3D12 (Microsoft Basic Render Driver)" << true;
    QTest::newRow("untold: WSL on a GPU") << untold << "D3D12 (NVIDIA GeForce GTX 1080)" << false;
    QTest::newRow("untold: SwiftShader") << untold << "Google SwiftShader" << true;
    QTest::newRow("untold: SwiftShader behind ANGLE")
        << untold
        << "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), "
           "SwiftShader driver)"
        << true;
    QTest::newRow("untold: lavapipe behind zink")
        << untold << "zink (Lavapipe (LLVM 15.0.6, 256 bits))" << true;
    QTest::newRow("untold: Windows' GDI renderer") << untold << "GDI Generic" << true;
    QTest::newRow("untold: Intel") << untold << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
    // LLVM also appears in the names of GPU drivers, so it cannot be taken as the mark of a
    // software rasteriser.
    QTest::newRow("untold: AMD, built with LLVM")
        << untold << "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)" << false;
    QTest::newRow("untold: NVIDIA") << untold << "NVIDIA GeForce RTX 3060/PCIe/SSE2" << false;
  }
  void softwareAsTheDriverSays() {
    QFETCH(std::optional<bool>, accelerated);
    QFETCH(QString, renderer);
    QFETCH(bool, software);
    QCOMPARE(IsSoftwareRasteriser(TDriverAnswer{accelerated, renderer}), software);
  }

  // Mesa answers on this machine's display: llvmpipe, on the processor.
  void mesaAnswersItself() {
    // The surface takes its format before create(), and it is declared before the context so that
    // it outlives it.
    QOffscreenSurface surface;
    surface.setFormat(ViewFormat());
    surface.create();
    QOpenGLContext context;
    context.setFormat(ViewFormat());
    QVERIFY(context.create());
    // OpenGL answers only for the context current on this thread, so AskDriver() has to come
    // between this call and doneCurrent(). The answer is read after that and must not depend on
    // the context any more.
    QVERIFY(context.makeCurrent(&surface));
    const TDriverAnswer answer = AskDriver();
    context.doneCurrent();
    QVERIFY2(answer.Renderer.contains("llvmpipe"), qPrintable(answer.Renderer));
    // False is not the same as no value: this fails if the driver gave no answer, even though the
    // name alone would lead to the same verdict.
    QCOMPARE(answer.Accelerated, std::optional<bool>(false));
  }
};

HELIORA_TEST_CLASS(OpenGLDriverTests)

#include "OpenGLDriverTests.moc"
