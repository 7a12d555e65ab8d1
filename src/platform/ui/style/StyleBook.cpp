#include "ui/style/StyleBook.h"

#include "ui/style/StyleChoice.h"
#include "ui/style/SystemLook.h"

int TStyleBook::StyleIndex() const { return Styles.empty() ? -1 : FStyleIndex; }

const TStyleEntry* TStyleBook::StyleInForce() const {
  const int index = StyleIndex();
  return index < 0 ? nullptr : &Styles[static_cast<size_t>(index)];
}

void TStyleBook::ChooseStyle() {
  const int chosen =
      ChooseStyleEntry(Styles, FStyleIndex, RunningSystem().Family, DefaultLookTitle());
  if (chosen >= 0) FStyleIndex = chosen;
}
