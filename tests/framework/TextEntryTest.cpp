// What a text-valued input pair takes from a typed text, by its value-type key.
#include "framework/TextEntry.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/Dialogs.h"

namespace zv {
namespace {

struct TextCase {
  const char* key;
  const char* typed;
  bool magnitude;
  std::optional<QString> held;  // none: refused
  bool showHeld;
  const char* message;  // the message box's text, or null for none
};

TEST(TextEntry, EachKeyChecksTheTypedText) {
  const TextCase cases[] = {
      {"Hexadecimal.", "ab.1", false, QStringLiteral("AB.1"), false, nullptr},
      {"Hexadecimal.", "AB.1", false, QStringLiteral("AB.1"), false, nullptr},
      // Fifteen characters, three after the point, are taken whole; past them the learner is
      // told what is kept.
      {"Hexadecimal.", "ABCDE.123", false, QStringLiteral("ABCDE.123"), false, nullptr},
      {"Hexadecimal.", "1.23456789ABCDE", false, QStringLiteral("1.234"), true,
       "Your input value is out of range and has been restricted to 1.234h"},
      {"Hexadecimal.", "1234567890ABCDEF", false, QStringLiteral("1234567890ABCDE"), true,
       "Your input value is out of range and has been restricted to 1234567890ABCDEh"},
      {"Hexadecimal.", "1234567890ABCD.EF", false, QStringLiteral("1234567890ABCD."), true,
       "Your input value is out of range and has been restricted to 1234567890ABCD.h"},
      {"Hexadecimal.", "  ", false, std::nullopt, false, nullptr},
      {"Exponent No.", "12E5", false, QStringLiteral("12E5"), true, nullptr},
      {"Exponent No.", "1234", false, std::nullopt, true, "Number input in Ordinary Form."},
      // Ordinary form past the limits is refused as ordinary form too, not held at a limit and
      // taken (0 was worked as 1 × 10⁻¹¹, 10¹² as 1.00 × 10¹¹).
      {"Exponent No.", "0", false, std::nullopt, true, "Number input in Ordinary Form."},
      {"Exponent No.", "1000000000000", false, std::nullopt, true, "Number input in Ordinary Form."},
      {"Exponent No.", "1E2E3", false, std::nullopt, true, "Error. Exponent number format incorrect."},
      // An E without digits on both sides is no number (they were worked as 1.5, 0 and 1).
      {"Exponent No.", "1.5E", false, std::nullopt, true, "Error. Exponent number format incorrect."},
      {"Exponent No.", "E5", false, std::nullopt, true, "Error. Exponent number format incorrect."},
      {"Exponent No.", "1E-", false, std::nullopt, true, "Error. Exponent number format incorrect."},
      {"Exponent No.", "-1.5E-3", false, QStringLiteral("-1.5E-3"), true, nullptr},
      // Held at 10^11 and taken in exponent form, not refused as ordinary form.
      {"Exponent No.", "9E20", false, QStringLiteral("1.00 × 10¹¹"), true,
       "Your input value is out of range and has been restricted to "},
      {"Exponent No.", "0E0", false, QStringLiteral("1 × 10⁻¹¹"), true,
       "Your input value is out of range and must be greater than or equal to "},
      {"Binary No.", "101", true, QStringLiteral("101"), false, nullptr},
      {"Binary No.", "-101", true, QStringLiteral("101"), false, nullptr},
      {"Binary No.", "-101", false, QStringLiteral("-101"), false, nullptr},
      {"Binary No.", "", true, QStringLiteral("0"), false, nullptr},  // an empty text reads as 0
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.typed);
    MessageBoxRecorder boxes;
    const TextEntry entry =
        CheckTypedText(QString::fromLatin1(c.key), QString::fromLatin1(c.typed), c.magnitude);
    EXPECT_EQ(entry.text, c.held);
    EXPECT_EQ(entry.showHeld, c.showHeld);
    EXPECT_EQ(entry.keepsPage, !entry.text && QLatin1String(c.key) == QLatin1String("Exponent No."));
    if (c.message == nullptr) {
      EXPECT_TRUE(boxes.calls().empty());
    } else {
      ASSERT_EQ(boxes.calls().size(), 1u);  // one entry, one message
      EXPECT_TRUE(boxes.calls().front().text.startsWith(QString::fromLatin1(c.message)))
          << boxes.calls().front().text.toStdString();
    }
  }
}

}  // namespace
}  // namespace zv
