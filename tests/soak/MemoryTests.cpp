// Memory held by the program must not grow with use: the resident size after 10 000 body
// switches stays within 1 MB of the size after the first 100 (and the pictures decoded
// ahead by then). Every tenth switch is drawn,
// so the GL side (texture uploads, frames) is exercised a thousand times too.
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Declared by the sanitizer runtime's allocator interface, which GCC installs no header for.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
#include <QApplication>
#include <QFile>
#include <QTest>

#include "ProgramWindows.h"
#include "TestRegistry.h"
#include "app/Unit2.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/picture/PictureDecoder.h"
#include "ui/view/Viewport3D.h"

namespace {

constexpr qint64 kAllowedGrowth = 1 << 20;

// Memory the process holds, in bytes: its resident set size, from the kernel's count of
// pages. In a sanitizer build the resident size also counts the sanitizer's shadow memory
// and its allocator's caches, which fill over the first thousands of allocations; there
// the bytes allocated and not freed, by the program and every library it loads, are
// counted instead.
qint64 HeldBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/statm");
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
#endif
}

}  // namespace

class MemoryTests : public QObject {
  Q_OBJECT

 private slots:
  void bodySwitchesHoldNoMoreMemory() {
    TProgramWindows windows;
    Form2->SetFullScreen(false);
    // Small frames keep 10 000 of them quick; the button panel still fits.
    Form2->resize(640, 400);
    TButton* const buttons[] = {Form2->Button1,  Form2->Button2,  Form2->Button3,  Form2->Button4,
                                Form2->Button5,  Form2->Button6,  Form2->Button7,  Form2->Button8,
                                Form2->Button9,  Form2->Button10, Form2->Button11, Form2->Button12,
                                Form2->Button13, Form2->Button14};
    qint64 afterHundred = 0;
    for (int switches = 1; switches <= 10000; ++switches) {
      TButton* button = buttons[switches % 14];
      QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
      QCOMPARE(Form2->Label1->Text(), button->Text());
      if (switches % 10 == 0) {
        // The spin's next step draws the new map.
        const int drawn = Form2->Viewport3D1->FramesDrawn();
        windows.Time().AdvanceMs(10);
        QTRY_VERIFY(Form2->Viewport3D1->FramesDrawn() > drawn);
      }
      if (switches == 100) {
        // Pictures decoded ahead are held until first shown: count from when all are.
        QTRY_VERIFY_WITH_TIMEOUT(!TPictureDecoder::Shared().IsBusy(), 120000);
        afterHundred = HeldBytes();
      }
    }
    const qint64 growth = HeldBytes() - afterHundred;
    qInfo("held after 100 switches %lld bytes, after 10000 %lld more", afterHundred, growth);
    QVERIFY2(growth <= kAllowedGrowth, qPrintable(QString::number(growth)));
  }
};

HELIORA_TEST_CLASS(MemoryTests)

#include "MemoryTests.moc"
