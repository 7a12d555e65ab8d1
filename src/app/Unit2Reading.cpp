// What a screen reader reads of the main window beyond what its elements show: the names of
// the 3D view and of the data table, which follow the body shown and the spin.
#include "app/Unit2.h"
#include "ui/accessible/Reading.h"
#include "ui/commands/Menu.h"
#include "ui/controls/Label.h"
#include "ui/controls/Text.h"
#include "ui/view/Viewport3D.h"

void NameViewAndTable() {
  const QString body = Form2->Label1->Text();
  const QString view = Form2->MenuItem1->IsChecked()
                           ? QStringLiteral("3D view of %1, spinning")
                           : QStringLiteral("3D view of %1, not spinning");
  SetAccessibleNameOf(*Form2->Viewport3D1, view.arg(body));
  SetAccessibleNameOf(*Form2->Text1, QStringLiteral("Data of %1").arg(body));
}
