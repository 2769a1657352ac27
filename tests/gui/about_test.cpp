// Checks the About box's texts and the program icon drawn for it.
#include "gui/about.h"
#include "gui/pictures.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace trellin {
namespace {

// Equal minimum and maximum sizes are what keep the user from resizing the box.
TEST(AboutBox, ShowsNameAndPurposeInAFixedBox) {
  TAboutBox Box;
  EXPECT_EQ(Box.windowTitle(), "About");
  EXPECT_EQ(Box.size(), QSize(298, 218));
  EXPECT_EQ(Box.minimumSize(), Box.maximumSize());
  EXPECT_EQ(Box.findChild<QLabel*>("ProductName")->text(), "TRELLIN");
  EXPECT_TRUE(Box.findChild<QLabel*>("ProductName")->font().bold());
  const auto* Version = Box.findChild<QLabel*>("Version");
  EXPECT_EQ(Version->text(), "Delphi and Pascal Reformater");
  // The text is measured in the label's own font; if it were wider than the label, its end would
  // be cut off.
  EXPECT_LE(QFontMetrics(Version->font()).horizontalAdvance(Version->text()), Version->width());
  EXPECT_FALSE(Box.findChild<QLabel*>("Copyright")->text().isEmpty());
  EXPECT_FALSE(Box.findChild<QLabel*>("Comments")->text().isEmpty());
  const auto* Ok = Box.findChild<QPushButton*>("OKButton");
  // The lines below dereference the button, so a missing one has to end the test here.
  ASSERT_NE(Ok, nullptr);
  EXPECT_EQ(Ok->text(), "OK");
  EXPECT_EQ(Ok->geometry(), QRect(120, 178, 65, 33));
  EXPECT_EQ(Box.findChild<QLabel*>("ProgramIcon")->pixmap().size(), QSize(32, 32));
}

/// The colours that occur in rows From to To of Image.
QList<QRgb> ColoursInRows(const QImage& Image, int From, int To) {
  // Both end rows are included, while the first and last columns are skipped. In a 32 pixel wide
  // image, rows 2 to 6 mean five rows of columns 1 to 30, with each colour listed once.
  QList<QRgb> Colours;
  for (int Y = From; Y <= To; ++Y)
    for (int X = 1; X < Image.width() - 1; ++X)
      if (!Colours.contains(Image.pixel(X, Y)))
        Colours << Image.pixel(X, Y);
  return Colours;
}

TEST(MainIcon, WritesPascalInRedAndDelphiInBlue) {
  const QImage Icon = MainIcon().toImage();
  ASSERT_EQ(Icon.size(), QSize(32, 32));
  const QRgb White = qRgb(255, 255, 255);
  // Four bands of five rows, starting at 2, 10, 18 and 26. Exactly two colours in a band means
  // plain ink on white: smoothed letter edges would add shades and fail the count.
  const struct {
    int Top;
    QRgb Ink;
  } Lines[] = {
      {2, qRgb(0, 0, 0)}, {10, qRgb(255, 0, 0)}, {18, qRgb(0, 0, 255)}, {26, qRgb(0, 0, 0)}};
  for (const auto& Line : Lines) {
    const QList<QRgb> Colours = ColoursInRows(Icon, Line.Top, Line.Top + 4);
    EXPECT_EQ(Colours.size(), 2) << Line.Top;
    EXPECT_TRUE(Colours.contains(Line.Ink)) << Line.Top;
    EXPECT_TRUE(Colours.contains(White)) << Line.Top;
  }
}

TEST(SpeedButtonPictures, DisabledImagesAreGreyedCopies) {
  for (const QIcon& Icon : {OpenFolderIcon(), DoorIcon()}) {
    const QImage Normal = Icon.pixmap(16, 16).toImage();
    const QImage Greyed = Icon.pixmap(16, 16, QIcon::Disabled).toImage();
    EXPECT_NE(Normal, Greyed);
    for (int Y = 0; Y < 16; ++Y)
      for (int X = 0; X < 16; ++X) {
        const QColor C = Greyed.pixelColor(X, Y);
        // Greying must keep the shape, so a pixel is fully transparent in both images or in
        // neither.
        EXPECT_EQ(qAlpha(Normal.pixel(X, Y)) == 0, C.alpha() == 0);
        // A fully transparent pixel shows no colour, so the grey test, equal red, green and blue,
        // is left out for it.
        if (C.alpha() != 0) {
          EXPECT_TRUE(C.red() == C.green() && C.green() == C.blue());
        }
      }
  }
}

} // namespace
} // namespace trellin
