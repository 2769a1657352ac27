// The fonts of the two windows, mapped from the faces they were designed in
// to the nearest faces that this system has.
#pragma once

#include <QFont>

namespace trellin {

/// The design's font faces.
enum class tDesignFace {
  System,        ///< the bold sans-serif system font of the design
  MsSansSerif,   ///< a plain sans-serif
  TimesNewRoman, ///< a serif
};

/// A font of Face whose characters are Pixels high.
QFont DesignFont(tDesignFace Face, int Pixels, bool Bold = false);

} // namespace trellin
