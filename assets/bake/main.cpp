// heliora_bake: writes one of the program's built-in pictures (or a Windows
// icon resource) into the build tree. Run by CMake, one command per output:
//   heliora_bake background <out.png> <milky-way source>
//   heliora_bake ring-saturn|ring-uranus <out.png>
//   heliora_bake map <body index> <out.png> [colour source [relief source]]
//   heliora_bake about <out.png>
//   heliora_bake icon <size> <out.png>
//   heliora_bake ico <out.ico>
//   heliora_bake rc <out.rc> <icon path> <manifest path> <version a.b.c.d>
#include <QImage>
#include <QStringList>
#include <cstdio>

#include "Background.h"
#include "BodyMap.h"
#include "Emblem.h"
#include "PngFile.h"
#include "Rings.h"
#include "WindowsIcon.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: heliora_bake <picture> [index|size] <output> [sources...]\n");
  return 2;
}

bool bakeIndexed(const QString& kind, const QStringList& args) {
  bool ok = false;
  const int number = args.value(0).toInt(&ok);
  if (!ok || args.size() < 2) return false;
  if (kind == "map") return bake::writePng(bake::makeBodyMap(number, args.mid(2)), args[1]);
  if (kind == "icon") return bake::writePng(bake::makeIcon(number), args[1]);
  return false;
}

bool bakeOne(const QString& kind, const QStringList& args) {
  if (args.isEmpty()) return false;
  const QString& out = args[0];
  if (kind == "background") return bake::writePng(bake::makeBackground(args.value(1)), out);
  if (kind == "ring-saturn") return bake::writePng(bake::makeSaturnRing(), out);
  if (kind == "ring-uranus") return bake::writePng(bake::makeUranusRing(), out);
  if (kind == "about") return bake::writePng(bake::makeAboutPicture(), out);
  if (kind == "ico") return bake::writeIco(out);
  if (kind == "rc") return args.size() == 4 && bake::writeRc(out, args[1], args[2], args[3]);
  return bakeIndexed(kind, args);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  QStringList args;
  for (int i = 2; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  if (bakeOne(QString::fromLatin1(argv[1]), args)) return 0;
  std::fprintf(stderr, "heliora_bake: could not bake %s\n", argv[1]);
  return usage();
}
