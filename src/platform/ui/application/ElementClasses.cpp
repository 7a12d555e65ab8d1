#include "ui/application/ElementClasses.h"

#include "ui/accessible/ReadingClasses.h"
#include "ui/application/ComponentClasses.h"
#include "ui/controls/ControlClasses.h"
#include "ui/definition/ElementClass.h"
#include "ui/input/InputClasses.h"
#include "ui/view/SceneClasses.h"

const TElementClasses& ElementClasses() {
  static const TElementClasses classes = [] {
    TElementClasses all;
    RegisterSceneClasses(all);
    RegisterControlClasses(all);
    RegisterComponentClasses(all);
    RegisterInputClasses(all);
    RegisterReadingClasses(all);
    return all;
  }();
  return classes;
}
