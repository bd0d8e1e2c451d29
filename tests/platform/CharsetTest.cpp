/*
 * Checks conversion between Windows-1252 codes and Unicode in both directions. Chr1252 is first
 * held to literal pairs, then serves as the reference for FromWindows1252 over all 256 bytes, and
 * ToWindows1252 must turn that text back into the same bytes.
 */
#include "platform/Charset.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/StepFailure.h"

namespace zv {
namespace {

TEST(Charset, MapsTheCodesThePagesUse) {
  const struct {
    int code;
    char16_t unicode;
  } cases[] = {
      {65, u'A'},
      {176, u'\u00B0'},
      {177, u'\u00B1'},
      {178, u'\u00B2'},
      {179, u'\u00B3'},
      {181, u'\u00B5'},
      {215, u'\u00D7'},
      {247, u'\u00F7'},
      {248, u'\u00F8'},
      {188, u'\u00BC'},
      {163, u'\u00A3'},
      {169, u'\u00A9'},
      {160, u'\u00A0'},
      {255, u'\u00FF'},
      // Where the code page differs from Latin-1.
      {0x80, u'\u20AC'},
      {0x85, u'\u2026'},
      {0x91, u'\u2018'},
      {0x92, u'\u2019'},
      {0x93, u'\u201C'},
      {0x94, u'\u201D'},
      {0x95, u'\u2022'},
      {0x96, u'\u2013'},
      {0x97, u'\u2014'},
      {0x99, u'\u2122'},
      {0x9F, u'\u0178'},
      // Unassigned codes keep their number.
      {0x81, u'\u0081'},
      {0x9D, u'\u009D'},
  };
  for (const auto& c : cases) EXPECT_EQ(Chr1252(c.code).unicode(), c.unicode) << c.code;
}

TEST(Charset, CodesOutsideTheTableFail) {
  // The neighbours of 0..255, and 8364, the Unicode number of the euro sign, whose code here is
  // 0x80.
  for (const int code : {-1, 256, 8364}) {
    // Stays empty if nothing is thrown, so a call that succeeds fails the comparison below.
    std::optional<RunError> error;
    try {
      Chr1252(code);
    } catch (const StepFailed& failed) {
      error = failed.error();
    }
    EXPECT_EQ(error, RunError::InvalidCall) << code;
  }
}

TEST(Charset, FileTextRoundTripsThroughTheCodePage) {
  QByteArray all;
  for (int code = 0; code < 256; ++code) all.append(static_cast<char>(code));
  const QString text = FromWindows1252(all);
  // Stops the test here, as the loop below indexes up to 255.
  ASSERT_EQ(text.size(), 256);
  for (int code = 0; code < 256; ++code) EXPECT_EQ(text[code], Chr1252(code)) << code;
  EXPECT_EQ(ToWindows1252(text), all);

  // The literals are split because a hex escape swallows following hex digits: "\xB0C" would be
  // one escape.
  EXPECT_EQ(FromWindows1252(QByteArray("12\xB0"
                                       "C \x96 5\xB5"
                                       "F")),
            QStringLiteral("12°C – 5µF"));
  // The arrow has no code in the page and becomes a question mark.
  EXPECT_EQ(ToWindows1252(QStringLiteral("x² → €")), QByteArray("x\xB2 ? \x80"));
}

}  // namespace
}  // namespace zv
