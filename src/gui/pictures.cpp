// Draws the button pictures and the program's icon with QPainter, pixel by
// pixel where it matters, so that no image file is needed.
#include "gui/pictures.h"

#include <QPainter>
#include <QPolygon>

#include <array>
#include <cstdint>
#include <string_view>

namespace trellin {
namespace {

constexpr int GlyphSize = 16;
constexpr int IconSize = 32;

QPixmap Canvas(int Size) {
  QPixmap Pixmap(Size, Size);
  Pixmap.fill(Qt::transparent);
  return Pixmap;
}

/// The colour C, or for the greyed image a light grey of C's brightness, so
/// that the disabled picture keeps the shape but loses its colours.
QColor Ink(const QColor& C, bool Greyed) {
  if (!Greyed)
    return C;
  const int Level = 128 + qGray(C.rgb()) / 2;
  return QColor(Level, Level, Level);
}

/// Outline and fill for one shape, both passed through Ink.
void Shape(QPainter& P, const QPolygon& Outline, const QColor& Fill, bool Greyed) {
  P.setPen(Ink(Qt::black, Greyed));
  P.setBrush(Ink(Fill, Greyed));
  P.drawPolygon(Outline);
}

QPixmap FolderPicture(bool Greyed) {
  QPixmap Pixmap = Canvas(GlyphSize);
  QPainter P(&Pixmap);
  // The folder's back with its tab, then the opened front flap leaning right.
  Shape(P, QPolygon({{1, 3}, {5, 3}, {6, 4}, {12, 4}, {12, 13}, {1, 13}}), QColor(128, 128, 0),
        Greyed);
  Shape(P, QPolygon({{3, 7}, {15, 7}, {12, 13}, {1, 13}}), QColor(255, 255, 0), Greyed);
  return Pixmap;
}

QPixmap DoorPicture(bool Greyed) {
  QPixmap Pixmap = Canvas(GlyphSize);
  QPainter P(&Pixmap);
  // The frame in the wall, then the door swung open towards the viewer.
  Shape(P, QPolygon({{3, 1}, {12, 1}, {12, 14}, {3, 14}}), QColor(0, 0, 0), Greyed);
  Shape(P, QPolygon({{3, 1}, {9, 3}, {9, 15}, {3, 14}}), QColor(128, 64, 0), Greyed);
  P.setPen(Ink(QColor(255, 255, 0), Greyed));
  P.drawPoint(7, 9);
  return Pixmap;
}

QIcon IconWithGreyed(QPixmap (*Draw)(bool Greyed)) {
  QIcon Icon(Draw(false));
  Icon.addPixmap(Draw(true), QIcon::Disabled);
  return Icon;
}

/// One letter of the icon's 3 x 5 pixel font: each row's bits, leftmost
/// pixel in the highest of Width bits.
struct tGlyph {
  char Letter;
  int Width;
  std::array<std::uint8_t, 5> Rows;
};

constexpr std::array<tGlyph, 14> IconFont{{
    {'A', 3, {0b010, 0b101, 0b111, 0b101, 0b101}},
    {'B', 3, {0b110, 0b101, 0b110, 0b101, 0b110}},
    {'C', 3, {0b011, 0b100, 0b100, 0b100, 0b011}},
    {'D', 3, {0b110, 0b101, 0b101, 0b101, 0b110}},
    {'E', 3, {0b111, 0b100, 0b110, 0b100, 0b111}},
    {'G', 3, {0b011, 0b100, 0b101, 0b101, 0b011}},
    {'H', 3, {0b101, 0b101, 0b111, 0b101, 0b101}},
    {'I', 3, {0b111, 0b010, 0b010, 0b010, 0b111}},
    {'L', 3, {0b100, 0b100, 0b100, 0b100, 0b111}},
    {'N', 3, {0b101, 0b111, 0b111, 0b101, 0b101}},
    {'P', 3, {0b110, 0b101, 0b110, 0b100, 0b100}},
    {'S', 3, {0b011, 0b100, 0b010, 0b001, 0b110}},
    {';', 2, {0b00, 0b01, 0b00, 0b01, 0b10}},
    {'.', 1, {0b0, 0b0, 0b0, 0b0, 0b1}},
}};

const tGlyph& GlyphOf(char Letter) {
  for (const tGlyph& G : IconFont)
    if (G.Letter == Letter)
      return G;
  return IconFont.back();
}

/// Writes Text in the icon font with its top-left pixel at X, Y.
void PixelText(QPainter& P, int X, int Y, std::string_view Text, const QColor& Colour) {
  P.setPen(Colour);
  for (char Letter : Text) {
    const tGlyph& G = GlyphOf(Letter);
    for (int Row = 0; Row < 5; ++Row)
      for (int Col = 0; Col < G.Width; ++Col)
        if (G.Rows[Row] & (1 << (G.Width - 1 - Col)))
          P.drawPoint(X + Col, Y + Row);
    X += G.Width + 1;
  }
}

} // namespace

QIcon OpenFolderIcon() {
  return IconWithGreyed(FolderPicture);
}

QIcon DoorIcon() {
  return IconWithGreyed(DoorPicture);
}

QIcon ReformIcon() {
  QPixmap Pixmap = Canvas(GlyphSize);
  QPainter P(&Pixmap);
  Shape(P, QPolygon({{4, 2}, {12, 8}, {4, 14}}), QColor(0, 128, 0), false);
  return QIcon(Pixmap);
}

QIcon OkIcon() {
  QPixmap Pixmap = Canvas(GlyphSize);
  QPainter P(&Pixmap);
  P.setPen(QPen(QColor(0, 128, 0), 2));
  P.drawPolyline(QPolygon({{2, 8}, {6, 12}, {14, 3}}));
  return QIcon(Pixmap);
}

QPixmap MainIcon() {
  QPixmap Pixmap(IconSize, IconSize);
  Pixmap.fill(Qt::white);
  QPainter P(&Pixmap);
  P.setPen(Qt::black);
  P.drawRect(0, 0, IconSize - 1, IconSize - 1);
  PixelText(P, 2, 2, "BEGIN", Qt::black);
  PixelText(P, 2, 10, "PASCAL;", QColor(255, 0, 0));
  PixelText(P, 2, 18, "DELPHI;", QColor(0, 0, 255));
  PixelText(P, 2, 26, "END.", Qt::black);
  return Pixmap;
}

} // namespace trellin
