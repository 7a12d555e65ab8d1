#include "ProgramReading.h"

#include <algorithm>
#include <utility>

#include "app/BodyCatalogue.h"
#include "app/Unit2.h"
#include "ui/controls/Button.h"
#include "ui/controls/Panel.h"

QString ViewName(int body, bool spinning) {
  const QString pattern = spinning ? QStringLiteral("3D view of %1, spinning")
                                   : QStringLiteral("3D view of %1, not spinning");
  return pattern.arg(BodyName(body));
}

QString TableName(int body) { return QStringLiteral("Data of %1").arg(BodyName(body)); }

QList<QStringList> TableRows(int body) {
  const QStringList labels = FieldLabelText().split(u'\n');
  const QStringList values = BodyValueText(body).split(u'\n');
  QList<QStringList> rows;
  for (qsizetype row = 0; row < labels.size(); ++row) {
    rows.append({labels[row].trimmed(), values.value(row)});
  }
  return rows;
}

QStringList ButtonsAsTheyStand() {
  QList<TButton*> buttons = Form2->Panel1->findChildren<TButton*>();
  std::sort(buttons.begin(), buttons.end(), [](const TButton* a, const TButton* b) {
    return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
  });
  QStringList captions;
  for (const TButton* button : buttons) captions << button->Text();
  return captions;
}
