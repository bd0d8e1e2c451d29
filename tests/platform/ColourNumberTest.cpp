#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QPalette>
#include <vector>

#include "platform/ColourNumber.h"

namespace zv {
namespace {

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

TEST(ColourNumber, SevenAndSystemColoursAreALightDesktopsOnEveryDesktop) {
  const auto pageColours = [] {
    std::vector<QColor> out;
    for (int32_t n : {7, static_cast<int32_t>(0x8000000Fu), static_cast<int32_t>(0x80000005u),
                      static_cast<int32_t>(0x80000008u), static_cast<int32_t>(0x8000000Du), -1})
      out.push_back(ColourFromNumber(n));
    return out;
  };
  const std::vector<QColor> light = pageColours();
  // 7 is the light button face, not the console's light grey; unknown indices fall back to it.
  EXPECT_EQ(light[0], QColor(0xef, 0xef, 0xef));
  EXPECT_EQ(light[1], light[0]);
  EXPECT_EQ(light[2], QColor(Qt::white));  // window background
  EXPECT_EQ(light[3], QColor(Qt::black));  // window text
  EXPECT_EQ(light[5], light[0]);

  // A dark desktop changes the windows' palette, never a page's colours.
  const QPalette before = QGuiApplication::palette();
  QPalette dark(QColor(0x32, 0x32, 0x32), QColor(0x2a, 0x2a, 0x2a));
  QGuiApplication::setPalette(dark);
  const std::vector<QColor> onDark = pageColours();
  QGuiApplication::setPalette(before);
  EXPECT_EQ(onDark, light);
}

TEST(ColourNumber, ATextReadsOnWhatItStandsOn) {
  struct Case {
    const char* name;
    QColor text, ground;
  };
  const Case cases[] = {
      {"grey on white", QColor(128, 128, 128), Qt::white},
      {"red on white", QColor(255, 0, 0), Qt::white},
      {"olive on white", QColor(128, 128, 0), Qt::white},
      {"yellow on white", QColor(255, 255, 0), Qt::white},
      {"grey on the button face", QColor(128, 128, 128), QColor(0xef, 0xef, 0xef)},
      {"navy on navy's neighbour", QColor(0, 0, 128), QColor(0, 0, 96)},
      {"blue on a dark ground", QColor(0, 0, 255), QColor(0, 0, 128)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QColor drawn = ReadableOn(c.text, c.ground);
    EXPECT_GE(ContrastRatio(drawn, c.ground), ReadableContrast);
    // The hue stays: grey stays grey, red stays red.
    if (c.text.hue() >= 0 && drawn != QColor(Qt::black) && drawn != QColor(Qt::white)) {
      EXPECT_NEAR(drawn.hue(), c.text.hue(), 2);
    }
    if (c.text.saturation() == 0) {
      EXPECT_EQ(drawn.saturation(), 0);
    }
  }
  // Only one shade darker: grey reads as a darker grey, not black.
  EXPECT_GT(ReadableOn(QColor(128, 128, 128), Qt::white).red(), 100);
  // What reads already, and a text in its ground's own colour (an erasure), stay as they are.
  for (const QColor& kept : {QColor(0, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0), QColor(Qt::white)})
    EXPECT_EQ(ReadableOn(kept, Qt::white), kept) << kept.name().toStdString();
  EXPECT_EQ(ReadableOn(QColor(Qt::white), QColor(0, 0, 128)), QColor(Qt::white));
}

TEST(ColourNumber, PackedColourIsTheInverseOfPackedNumbers) {
  for (int32_t n : {0, 16, 255, 65280, 0x00123456, 0x00FFFFFF})
    EXPECT_EQ(PackedColour(ColourFromNumber(n)), n) << n;
  EXPECT_EQ(PackedColour(ColourFromNumber(4)), 128);
}

}  // namespace
}  // namespace zv
