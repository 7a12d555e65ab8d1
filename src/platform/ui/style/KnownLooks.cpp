#include "ui/style/KnownLooks.h"

#include "ui/style/ButtonLook.h"
#include "ui/style/StyleRectangle.h"

namespace {

const QString kWindows8 = QStringLiteral("Windows 8 Desktop");
const QString kAndroidLight = QStringLiteral("AndroidL Light");

// The Windows 8 desktop buttons: flat grey, light blue when hot, deeper blue when
// pressed, a one-pixel outline and a black caption in every state.
std::unique_ptr<TStyleObject> Windows8Button() {
  return std::make_unique<TButtonLook>(TButtonStateLook{QColor(0xFFE5E5E5), QColor(0xFFACACAC)},
                                       TButtonStateLook{QColor(0xFFE5F1FB), QColor(0xFF3C7FB1)},
                                       TButtonStateLook{QColor(0xFFCCE4F7), QColor(0xFF2C628B)},
                                       TStyleText{QColor(0xFF000000), std::nullopt}, 0);
}

// The Android light buttons: borderless, slightly rounded, caption of size 18.
std::unique_ptr<TStyleObject> AndroidLightButton() {
  return std::make_unique<TButtonLook>(TButtonStateLook{QColor(0xFFD6D7D7), Qt::transparent},
                                       TButtonStateLook{QColor(0xFFCACBCB), Qt::transparent},
                                       TButtonStateLook{QColor(0xFFB1B2B2), Qt::transparent},
                                       TStyleText{QColor(0xFF222222), 18.0f}, 2);
}

bool Is(const QString& name, const char* wanted) {
  return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::unique_ptr<TStyleObject> MakeStyleObject(const QString& platform, const QString& name) {
  if (platform == kWindows8) {
    // The program's own button panel look: 257 x 314 in the set, radius 8.
    if (Is(name, "Panel1Style1")) return std::make_unique<TStyleRectangle>(0xFF323263, 8, 8);
    if (Is(name, "Buttonstyle") || Is(name, "SpeedButtonstyle")) return Windows8Button();
  }
  if (platform == kAndroidLight) {
    if (Is(name, "Panelstyle")) return std::make_unique<TStyleRectangle>(0xFF817E7E, 8, 8);
    if (Is(name, "Buttonstyle")) return AndroidLightButton();
  }
  return nullptr;
}
