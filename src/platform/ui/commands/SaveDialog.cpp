#include "ui/commands/SaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

std::function<std::optional<TSaveDialogAnswer>(const TSaveDialog&)> TSaveDialog::Answer;

namespace {

// The Filter's parts: shown name, pattern, shown name, pattern, ...
QStringList FilterParts(const QString& filter) { return filter.split('|'); }

// "*.jpg" gives "jpg"; a pattern without a plain extension gives nothing.
QString PatternExtension(const QString& pattern) {
  if (!pattern.startsWith(QLatin1String("*.")) || pattern.contains(';')) return {};
  const QString extension = pattern.mid(2);
  return extension.contains('*') || extension.contains('?') ? QString() : extension;
}

// Qt's form of one file type: "jpg (*.jpg)".
QStringList QtNameFilters(const QStringList& parts) {
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
  }
  return filters;
}

// Qt's file dialog keeps its history, last folder and layout in the user's QtProject
// settings file when it closes. The program keeps no settings between runs and touches no
// file it was not asked to write, so this process's user settings live in a folder of its
// own, made at the first dialog and removed when the program ends: every run's dialog
// opens as the first run's did, and the settings that other Qt programs share are left
// alone.
void KeepQtSettingsInAFolderOfThisRun() {
  static const QTemporaryDir folder;
  static const bool pointed = [] {
    if (folder.isValid()) {
      QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    }
    return true;
  }();
  Q_UNUSED(pointed);
}

#ifdef Q_OS_WIN
// On Windows Qt keeps those settings in the registry, which no folder takes in: what the
// dialog finds there is put back as it was once the dialog has closed.
class TSharedQtSettingsKept {
 public:
  TSharedQtSettingsKept() {
    FSettings.beginGroup(QStringLiteral("FileDialog"));
    for (const QString& key : FSettings.allKeys()) FBefore.insert(key, FSettings.value(key));
  }
  ~TSharedQtSettingsKept() {
    FSettings.remove(QString());
    for (auto it = FBefore.cbegin(); it != FBefore.cend(); ++it) {
      FSettings.setValue(it.key(), it.value());
    }
  }

 private:
  QSettings FSettings{QSettings::UserScope, QStringLiteral("QtProject")};
  QVariantHash FBefore;
};
#endif

// The window that owns the dialog component, so that the dialog opens over it.
QWidget* OwnerWindow(const QObject& component) {
  for (QObject* owner = component.parent(); owner; owner = owner->parent()) {
    if (auto* widget = qobject_cast<QWidget*>(owner)) return widget->window();
  }
  return nullptr;
}

}  // namespace

QStringList TSaveDialog::TypeNames() const {
  const QStringList parts = FilterParts(Filter);
  QStringList names;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) names << parts[i];
  return names;
}

QString TSaveDialog::TypeExtension(int index) const {
  const QStringList parts = FilterParts(Filter);
  const qsizetype at = 2 * (qsizetype{index} - 1) + 1;
  const QString extension = at > 0 && at < parts.size() ? PatternExtension(parts[at]) : QString();
  return extension.isEmpty() ? DefaultExt : extension;
}

bool TSaveDialog::Execute() {
  const std::optional<TSaveDialogAnswer> answer = Answer ? Answer(*this) : AskUser();
  if (!answer || answer->FileName.isEmpty()) return false;
  FilterIndex = answer->FilterIndex;
  FileName = answer->FileName;
  const QString extension = TypeExtension(FilterIndex);
  if (QFileInfo(FileName).suffix().isEmpty() && !extension.isEmpty()) {
    if (!FileName.endsWith('.')) FileName += '.';
    FileName += extension;
  }
  return true;
}

std::optional<TSaveDialogAnswer> TSaveDialog::AskUser() const {
  KeepQtSettingsInAFolderOfThisRun();
#ifdef Q_OS_WIN
  const TSharedQtSettingsKept kept;
#endif
  QFileDialog dialog(OwnerWindow(*this));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
  const QStringList filters = QtNameFilters(FilterParts(Filter));
  dialog.setNameFilters(filters);
  if (FilterIndex >= 1 && FilterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[FilterIndex - 1]);
  }
  if (!FileName.isEmpty()) dialog.selectFile(FileName);
  // The extension is added after the dialog, by the type chosen last.
  dialog.setDefaultSuffix(QString());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return TSaveDialogAnswer{dialog.selectedFiles().constFirst(), index > 0 ? index : FilterIndex};
}
