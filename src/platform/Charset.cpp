/*
 * Converts between code page 1252 bytes and UTF-16 through one table, kHigh, indexed to decode and
 * searched to encode, so every byte survives a round trip.
 */
#include "platform/Charset.h"

#include "platform/StepFailure.h"

namespace zv {

namespace {

// Codes 0x80 to 0x9F, where the code page differs from Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char16_t unicodeOf(unsigned char code) {
  return code >= 0x80 && code <= 0x9F ? kHigh[code - 0x80] : static_cast<char16_t>(code);
}

}  // namespace

QChar Chr1252(int code) {
  // Checked before the cast, which would wrap 256 to 0.
  if (code < 0 || code > 255) failStep(RunError::InvalidCall);
  return QChar(unicodeOf(static_cast<unsigned char>(code)));
}

QString FromWindows1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char byte : bytes) text.append(QChar(unicodeOf(static_cast<unsigned char>(byte))));
  return text;
}

QByteArray ToWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    char byte = '?';
    // U+0080 to U+009F go to the table search: U+0081 is found there, U+0080 is not and becomes
    // "?".
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      byte = static_cast<char>(u);
    } else {
      // U+2122 matches at i = 25, giving byte 0x99.
      for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) byte = static_cast<char>(0x80 + i);
    }
    bytes.append(byte);
  }
  return bytes;
}

}  // namespace zv
