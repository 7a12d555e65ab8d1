/*
 * Collects actions until the driver's kind is told, then runs them in the order given.
 */
#include "ui/view/DriverKnown.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void(bool)>>& Actions() {
  static std::vector<std::function<void(bool)>> actions;
  return actions;
}

}  // namespace

void WhenDriverKnown(std::function<void(bool softwareRasteriser)> action) {
  Actions().push_back(std::move(action));
}

void TellDriverKnown(bool softwareRasteriser) {
  // Emptied before the loop, so an action that registers another does not disturb it.
  const std::vector<std::function<void(bool)>> actions = std::exchange(Actions(), {});
  for (const auto& action : actions) action(softwareRasteriser);
}
