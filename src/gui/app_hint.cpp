// The application hint's one rule: a change fires the change event.
#include "gui/app_hint.h"

namespace trellin {

void TApplicationHint::SetHint(const QString& NewHint) {
  if (NewHint == Text)
    return;
  Text = NewHint;
  emit HintChanged();
}

} // namespace trellin
