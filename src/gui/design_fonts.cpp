// Maps the design's font faces onto the faces installed here.
#include "gui/design_fonts.h"

#include <QStringList>

namespace trellin {

QFont DesignFont(tDesignFace Face, int Pixels, bool Bold) {
  QFont Font;
  switch (Face) {
  case tDesignFace::System:
    // The design's system font draws every letter heavy.
    Font.setFamilies({QStringLiteral("DejaVu Sans")});
    Font.setStyleHint(QFont::SansSerif);
    Bold = true;
    break;
  case tDesignFace::MsSansSerif:
    Font.setFamilies({QStringLiteral("DejaVu Sans")});
    Font.setStyleHint(QFont::SansSerif);
    break;
  case tDesignFace::TimesNewRoman:
    // The design's serif face is much narrower than the serifs at hand.
    Font.setFamilies({QStringLiteral("DejaVu Serif")});
    Font.setStyleHint(QFont::Serif);
    Font.setStretch(QFont::Condensed);
    break;
  }
  Font.setPixelSize(Pixels);
  Font.setBold(Bold);
  return Font;
}

} // namespace trellin
