#include <QApplication>

#include "Suites.h"
#include "WindowManager.h"
#include "TestForm.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  WaitForWindowManager();
  int status = 0;
  status |= RunControlTests(argc, argv);
  status |= RunFormTests(argc, argv);
  status |= RunImageListTests(argc, argv);
  status |= RunPictureDecoderTests(argc, argv);
  status |= RunApplicationTests(argc, argv);
  return status;
}
