/*
 * Turns Qt's messages about a failed platform start into one line on stderr. While a report
 * exists, its message handler stores start-up messages in Held and lets the others through to the
 * handler installed before. If Qt's fatal "no platform" message arrives, the held texts and that
 * message are matched against Qt's wording, joined into reasons and printed, and the process ends.
 * Otherwise the destructor puts the earlier handler back and replays what was held.
 */
#include "ui/application/NoDisplayReport.h"

#include <QMessageLogContext>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

constexpr char kProgramName[] = "heliora3d";
// Wayland's client library connects to this socket when WAYLAND_DISPLAY is not set.
constexpr char kDefaultWaylandDisplay[] = "wayland-0";

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// "Could not load the Qt platform plugin "xcb" in "" even though it was found."
std::optional<QString> PlatformOf(const QString& message, const char* pattern) {
  // The pattern needs one capture group, whose text is returned. An empty capture still counts as
  // a match and differs from nullopt.
  const QRegularExpression expression(QString::fromLatin1(pattern));
  const QRegularExpressionMatch match = expression.match(message);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1);
}

QString AvailablePlatforms(const QStringList& messages) {
  // The lazy group leaves a closing dot and white space outside the capture: a message ending in
  // "are: offscreen, xcb." gives "offscreen, xcb".
  const QRegularExpression expression(
      QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
  for (const QString& message : messages) {
    const QRegularExpressionMatch match = expression.match(message);
    if (match.hasMatch()) return match.captured(1);
  }
  return {};
}

// "could not connect to display :199", as the X11 platform says it.
std::optional<QString> TriedX11Display(const QStringList& messages) {
  for (const QString& message : messages) {
    if (const auto name = PlatformOf(message, "^could not connect to display ?(.*)$")) return name;
  }
  return std::nullopt;
}

QString X11Reason(const QStringList& messages, const TDisplayNames& names) {
  // The name in Qt's own message wins over DISPLAY, since it is the one that was tried. DISPLAY
  // fills in only when no message matches.
  const QString tried = TriedX11Display(messages).value_or(names.X11.value_or(QString()));
  if (tried.isEmpty()) return QStringLiteral("no X11 display is named (DISPLAY is not set)");
  // The variable is mentioned only if it holds the very name that was tried, as the name may have
  // come from elsewhere.
  const QString origin =
      names.X11 && *names.X11 == tried ? QStringLiteral(" (DISPLAY)") : QString();
  return QStringLiteral("could not connect to the X11 display %1%2").arg(Quoted(tried), origin);
}

QString WaylandReason(const TDisplayNames& names) {
  if (!names.Wayland || names.Wayland->isEmpty()) {
    return QStringLiteral(
               "could not connect to the Wayland display %1 (WAYLAND_DISPLAY is not set)")
        .arg(Quoted(QString::fromLatin1(kDefaultWaylandDisplay)));
  }
  return QStringLiteral("could not connect to the Wayland display %1 (WAYLAND_DISPLAY)")
      .arg(Quoted(*names.Wayland));
}

QString StartFailureReason(const QString& platform, const QStringList& messages,
                           const TDisplayNames& names) {
  if (platform == QLatin1String("xcb")) return X11Reason(messages, names);
  // The prefix also takes in variants such as "wayland-egl".
  if (platform.startsWith(QLatin1String("wayland"))) return WaylandReason(names);
  return QStringLiteral("the platform %1 could not start").arg(Quoted(platform));
}

QString MissingPlatformReason(const QString& platform, const QStringList& messages) {
  QString reason =
      QStringLiteral("there is no platform %1 (QT_QPA_PLATFORM)").arg(Quoted(platform));
  const QString available = AvailablePlatforms(messages);
  if (!available.isEmpty()) reason += QStringLiteral("; the platforms there are: ") + available;
  return reason;
}

QStringList Reasons(const QStringList& messages, const TDisplayNames& names) {
  QStringList reasons;
  for (const QString& message : messages) {
    if (const auto failed =
            PlatformOf(message, "^Could not load the Qt platform plugin \"([^\"]*)\"")) {
      reasons << StartFailureReason(*failed, messages, names);
    } else if (const auto missing =
                   PlatformOf(message, "^Could not find the Qt platform plugin \"([^\"]*)\"")) {
      reasons << MissingPlatformReason(*missing, messages);
    }
  }
  // Two platforms can give the same sentence: "wayland" and "wayland-egl" both failing leave one
  // Wayland reason. The first of each is kept, in message order.
  reasons.removeDuplicates();
  return reasons;
}

struct THeldMessage {
  QtMsgType Type;
  QByteArray Category;
  QString Text;
};

std::mutex HeldMutex;
std::vector<THeldMessage> Held;
QtMessageHandler Previous = nullptr;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (Previous) Previous(type, context, message);
}

// The caller must hold HeldMutex, because Held is read here without locking.
[[noreturn]] void EndForNoDisplay(const QString& fatal) {
  QStringList messages;
  for (const THeldMessage& held : Held) messages << held.Text;
  messages << fatal;
  TDisplayNames names;
  // A variable that is set but empty still gets a value, so NoDisplayLine does not count it as
  // unset.
  if (qEnvironmentVariableIsSet("DISPLAY")) names.X11 = qEnvironmentVariable("DISPLAY");
  if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
    names.Wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  }
  const QByteArray line = NoDisplayLine(messages, names).toLocal8Bit();
  std::fprintf(stderr, "%s\n", line.constData());
  // _Exit need not flush the C streams, so buffered output has to be written first.
  std::fflush(nullptr);
  // Qt is half made: nothing of it can be torn down.
  std::_Exit(1);
}

void HoldPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Qt may pass a null category; it is stored as an empty one.
  const QByteArray category(context.category ? context.category : "");
  // Tested first, so this fatal message ends the process here and does not reach the previous
  // handler. Any other fatal message is passed on at once, whatever its category.
  if (type == QtFatalMsg && IsNoPlatformMessage(message)) {
    const std::lock_guard lock(HeldMutex);
    EndForNoDisplay(message);
  }
  if (type != QtFatalMsg && IsPlatformStartMessage(category, message)) {
    const std::lock_guard lock(HeldMutex);
    Held.push_back({type, category, message});
    return;
  }
  PassOn(type, context, message);
}

}  // namespace

bool IsPlatformStartMessage(const QByteArray& category, const QString& message) {
  // The Wayland text below is recognised under any category, the X11 and plugin messages by
  // category alone.
  if (category == "qt.qpa.plugin" || category == "qt.qpa.xcb") return true;
  return message.startsWith(QLatin1String("Failed to create wl_display"));
}

bool IsNoPlatformMessage(const QString& message) {
  return message.contains(QLatin1String("no Qt platform plugin could be initialized"));
}

QString NoDisplayLine(const QStringList& messages, const TDisplayNames& names) {
  QString line = QString::fromLatin1(kProgramName) + QStringLiteral(": no graphical display: ");
  const bool nothingNamed = !names.X11 && !names.Wayland;
  const QStringList reasons = Reasons(messages, names);
  // With neither variable present, an X11 reason standing alone gives way to one sentence covering
  // both variables. A Wayland or missing-platform reason keeps the joined form.
  if (nothingNamed && (reasons.isEmpty() || reasons == QStringList{X11Reason(messages, names)})) {
    return line + QStringLiteral("neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set");
  }
  if (reasons.isEmpty()) return line + QStringLiteral("no window system could be started");
  return line + reasons.join(QStringLiteral("; "));
}

TNoDisplayReport::TNoDisplayReport() { Previous = qInstallMessageHandler(HoldPlatformStart); }

TNoDisplayReport::~TNoDisplayReport() {
  // Must come before the replay: qt_message_output calls the installed handler, and
  // HoldPlatformStart would only hold the messages again.
  qInstallMessageHandler(Previous);
  std::vector<THeldMessage> held;
  {
    const std::lock_guard lock(HeldMutex);
    // Swapping empties Held under the lock and lets the replay run without it, so a handler that
    // logs in turn cannot block on HeldMutex.
    held.swap(Held);
  }
  for (const THeldMessage& message : held) {
    // A message of no category is told as one.
    const char* category = message.Category.isEmpty() ? nullptr : message.Category.constData();
    const QMessageLogContext context(nullptr, 0, nullptr, category);
    qt_message_output(message.Type, context, message.Text);
  }
  Previous = nullptr;
}
