#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QPalette>

#include "platform/ColourNumber.h"

namespace zv {
namespace {

QColor buttonFace() { return QGuiApplication::palette().color(QPalette::Active, QPalette::Button); }

TEST(ColourNumber, ConsoleAndPackedNumbers) {
  struct Case {
    int32_t number;
    QColor expected;
  };
  const Case cases[] = {
      {0, QColor(0, 0, 0)},
      {1, QColor(0, 0, 128)},
      {6, QColor(128, 128, 0)},
      {8, QColor(128, 128, 128)},
      {9, QColor(0, 0, 255)},
      {12, QColor(255, 0, 0)},
      {14, QColor(255, 255, 0)},
      {15, QColor(255, 255, 255)},
      // Above 15 the number is the colour itself, red in the lowest byte: 16 is nearly black.
      {16, QColor(16, 0, 0)},
      {0x00FF8040, QColor(0x40, 0x80, 0xFF)},
      {65280, QColor(0, 255, 0)},
      {0x7F0000FF, QColor(255, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(ColourFromNumber(c.number), c.expected);
  }
}

TEST(ColourNumber, SevenAndSystemColoursComeFromThePalette) {
  const QPalette palette = QGuiApplication::palette();
  // 7 is the button face, not the console's light grey.
  EXPECT_EQ(ColourFromNumber(7), buttonFace());
  EXPECT_EQ(ColourFromNumber(static_cast<int32_t>(0x8000000Fu)), buttonFace());
  EXPECT_EQ(ColourFromNumber(static_cast<int32_t>(0x80000008u)),
            palette.color(QPalette::Active, QPalette::Text));
  EXPECT_EQ(ColourFromNumber(static_cast<int32_t>(0x8000000Du)),
            palette.color(QPalette::Active, QPalette::Highlight));
  // Unknown system indices and other negative values fall back to the button face.
  EXPECT_EQ(ColourFromNumber(static_cast<int32_t>(0x800000FFu)), buttonFace());
  EXPECT_EQ(ColourFromNumber(-1), buttonFace());
}

TEST(ColourNumber, PackedColourIsTheInverseOfPackedNumbers) {
  for (int32_t n : {0, 16, 255, 65280, 0x00123456, 0x00FFFFFF})
    EXPECT_EQ(PackedColour(ColourFromNumber(n)), n) << n;
  EXPECT_EQ(PackedColour(ColourFromNumber(4)), 128);
}

}  // namespace
}  // namespace zv
