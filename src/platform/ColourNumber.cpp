#include "platform/ColourNumber.h"

#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

namespace zv {

namespace {

// A page is a white sheet that looks the same on every desktop: its system colours are those of
// a light desktop (button face #efefef), whatever palette the windows around it follow.
const QPalette& pagePalette() {
  static const QPalette palette(QColor(0xef, 0xef, 0xef), QColor(0xef, 0xef, 0xef));
  return palette;
}

QColor paletteColour(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
  return pagePalette().color(group, role);
}

double channelLuminance(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

QColor SystemColour(int32_t index) {
  switch (index) {
    case 4:
      return paletteColour(QPalette::Window);  // menu bar
    case 5:
      return paletteColour(QPalette::Base);  // window background
    case 7:
      return paletteColour(QPalette::WindowText);  // menu text
    case 8:
      return paletteColour(QPalette::Text);  // window text
    case 12:
      return paletteColour(QPalette::Mid);  // application workspace
    case 13:
      return paletteColour(QPalette::Highlight);
    case 14:
      return paletteColour(QPalette::HighlightedText);
    case 15:
      return paletteColour(QPalette::Button);  // button face
    case 16:
      return paletteColour(QPalette::Dark);  // button shadow
    case 17:
      return paletteColour(QPalette::Text, QPalette::Disabled);  // grey text
    case 18:
      return paletteColour(QPalette::ButtonText);
    case 20:
      return paletteColour(QPalette::Light);  // button highlight
    case 21:
      return paletteColour(QPalette::Shadow);  // 3-D dark shadow
    case 22:
      return paletteColour(QPalette::Midlight);  // 3-D light
    case 23:
      return paletteColour(QPalette::ToolTipText);
    case 24:
      return paletteColour(QPalette::ToolTipBase);
    default:
      return paletteColour(QPalette::Button);
  }
}

QColor ColourFromNumber(int32_t n) {
  static constexpr std::array<QRgb, 16> kConsole = {
      qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
      qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
      qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
  };
  if (n == 7) return SystemColour(15);  // console white is replaced by the button face
  if (n >= 0 && n <= 15) return QColor(kConsole[static_cast<std::size_t>(n)]);
  const auto bits = static_cast<uint32_t>(n);
  if (bits & 0x80000000u) return SystemColour(static_cast<int32_t>(bits & 0x00FFFFFFu));
  return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                static_cast<int>((bits >> 16) & 0xFFu));
}

double RelativeLuminance(const QColor& colour) {
  const QRgb rgb = colour.rgb();
  return 0.2126 * channelLuminance(qRed(rgb)) + 0.7152 * channelLuminance(qGreen(rgb)) +
         0.0722 * channelLuminance(qBlue(rgb));
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& ground) {
  // A text in its ground's very colour is an erasure: it stays as it is.
  if (text.rgb() == ground.rgb() || ContrastRatio(text, ground) >= ReadableContrast) return text;
  // The same hue, a shade darker at a time on a light ground (lighter on a dark one), until it
  // reads; black or white is the last shade.
  const bool darken = RelativeLuminance(ground) >= 0.18;
  const QColor end = darken ? QColor(Qt::black) : QColor(Qt::white);
  const QRgb from = text.rgb();
  for (int step = 1; step <= 20; ++step) {
    const double t = step / 20.0;
    const auto mix = [&](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    const QColor shade(mix(qRed(from), end.red()), mix(qGreen(from), end.green()),
                       mix(qBlue(from), end.blue()));
    if (ContrastRatio(shade, ground) >= ReadableContrast) return shade;
  }
  return end;
}

int32_t PackedColour(const QColor& colour) {
  const QRgb rgb = colour.rgb();
  return qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
}

}  // namespace zv
