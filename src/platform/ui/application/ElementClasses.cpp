#include "ui/application/ElementClasses.h"

#include "ui/accessible/ReadingClasses.h"
#include "ui/application/ComponentClasses.h"
#include "ui/controls/ControlClasses.h"
#include "ui/input/InputClasses.h"
#include "ui/view/SceneClasses.h"

void RegisterElementClasses(TElementClasses& classes) {
  RegisterSceneClasses(classes);
  RegisterControlClasses(classes);
  RegisterComponentClasses(classes);
  RegisterInputClasses(classes);
  RegisterReadingClasses(classes);
}
