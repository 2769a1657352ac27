// Lays out the About box's panel, icon, labels and OK button.
#include "gui/about.h"

#include "gui/design_fonts.h"
#include "gui/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace trellin {
namespace {

// Place is in Panel's coordinates, and Panel owns the label as its Qt parent. The label is
// returned so that the caller can still set a font or a picture on it.
QLabel* AddLabel(QWidget* Panel, const char* Name, const QRect& Place, const QString& Text,
                 Qt::Alignment Align) {
  auto* Label = new QLabel(Text, Panel);
  Label->setObjectName(QString::fromLatin1(Name));
  Label->setGeometry(Place);
  Label->setAlignment(Align);
  Label->setStyleSheet(QStringLiteral("color: black"));
  return Label;
}

// Text that needs more lines than Place has room for is cut off, since the label's size is fixed.
QLabel* AddWrappedLabel(QWidget* Panel, const char* Name, const QRect& Place, const QString& Text) {
  QLabel* Label = AddLabel(Panel, Name, Place, Text, Qt::AlignLeft | Qt::AlignTop);
  Label->setWordWrap(true);
  return Label;
}

} // namespace

// Builds everything once; the main window keeps the one box and runs it again for each About
// command.
TAboutBox::TAboutBox(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("About"));
  // Child widgets inherit this font unless they set their own, as the Comments label and the OK
  // button do not.
  setFont(DesignFont(tDesignFace::System, 13));
  setFixedSize(298, 218);

  auto* Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setGeometry(8, 8, 281, 161);

  QLabel* ProgramIcon = AddLabel(Panel1, "ProgramIcon", {8, 8, 65, 57}, QString(), Qt::AlignCenter);
  ProgramIcon->setPixmap(MainIcon());
  AddLabel(Panel1, "ProductName", {88, 16, 175, 20}, QStringLiteral("TRELLIN"), Qt::AlignCenter)
      ->setFont(DesignFont(tDesignFace::System, 16, true));
  AddLabel(Panel1, "Version", {88, 40, 175, 15}, tr("Delphi and Pascal Reformater"),
           Qt::AlignCenter)
      ->setFont(DesignFont(tDesignFace::TimesNewRoman, 13));
  // Ends at 70 + 34 = 104, just where Comments starts; a taller text here means moving that label
  // too.
  AddWrappedLabel(Panel1, "Copyright", {8, 70, 270, 34},
                  tr("Copyright \u00a9 the Trellin developers. Free to use and share."))
      ->setFont(DesignFont(tDesignFace::TimesNewRoman, 13));
  AddWrappedLabel(Panel1, "Comments", {8, 104, 270, 48},
                  tr("Reformats one Pascal or Delphi 1.0 source file; the old text is kept "
                     "with the extension BAK."));

  // A child of the dialog, not of Panel1, so its top of 178 lies below the panel's end at 8 + 161
  // = 169.
  auto* OKButton = new QPushButton(OkIcon(), tr("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(120, 178, 65, 33);
  OKButton->setDefault(true);
  OKButton->setFocus();
  // accept ends exec and hides the box without deleting it, so it can be shown again.
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  // Centred on the screen, not on the main window.
  if (const QScreen* Screen = screen())
    move(Screen->availableGeometry().center() - rect().center());
}

} // namespace trellin
