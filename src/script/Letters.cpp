#include "script/Letters.h"

#include <array>
#include <cstdint>

namespace zv::script {

namespace {

// Unicode of the codes 0x80 to 0x9F; the five the code page leaves unassigned keep their own
// number, as Windows does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t unicodeOf(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kHighControls[c - 0x80] : c; }

// The code of a Unicode character, or '?' where the code page has none.
unsigned char codeOf(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == u) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

struct CaseTables {
  std::array<unsigned char, 256> upper{}, lower{};
  CaseTables() {
    for (int c = 0; c < 256; ++c) upper[c] = lower[c] = static_cast<unsigned char>(c);
    const auto pair = [this](int small, int capital) {
      upper[small] = static_cast<unsigned char>(capital);
      lower[capital] = static_cast<unsigned char>(small);
    };
    for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 32);
    // à to þ over À to Þ, leaving out ÷ and ×; ß has no capital of its own.
    for (int c = 0xE0; c <= 0xFE; ++c)
      if (c != 0xF7) pair(c, c - 32);
    pair(0x9A, 0x8A);  // š Š
    pair(0x9C, 0x8C);  // œ Œ
    pair(0x9E, 0x8E);  // ž Ž
    pair(0xFF, 0x9F);  // ÿ Ÿ
  }
};

const CaseTables& caseTables() {
  static const CaseTables tables;
  return tables;
}

// The UTF-8 sequence at `i` decoded (i moved past it), or false when it is not well formed.
bool decodeUtf8(const std::string& s, std::size_t& i, char32_t& out) {
  const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  std::size_t extra;
  char32_t u;
  if (b < 0x80) {
    out = b;
    ++i;
    return true;
  }
  if (b >= 0xC2 && b <= 0xDF) {
    extra = 1;
    u = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    extra = 2;
    u = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    extra = 3;
    u = b & 0x07;
  } else {
    return false;
  }
  if (i + extra >= s.size()) return false;
  for (std::size_t k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return false;
    u = (u << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past the last character are not UTF-8.
  if ((extra == 2 && u < 0x800) || (extra == 3 && (u < 0x10000 || u > 0x10FFFF)) ||
      (u >= 0xD800 && u <= 0xDFFF))
    return false;
  out = u;
  i += extra + 1;
  return true;
}

void appendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

char upperLetter(char c) { return static_cast<char>(caseTables().upper[static_cast<unsigned char>(c)]); }
char lowerLetter(char c) { return static_cast<char>(caseTables().lower[static_cast<unsigned char>(c)]); }

std::string upperText(std::string s) {
  const auto& t = caseTables().upper;
  for (char& c : s) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
  return s;
}

std::string lowerText(std::string s) {
  const auto& t = caseTables().lower;
  for (char& c : s) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
  return s;
}

std::string engineTextFromFile(const std::string& bytes) {
  std::size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  std::string text;
  text.reserve(bytes.size());
  bool wide = false;  // a character of more than one byte was met
  for (std::size_t i = start; i < bytes.size();) {
    char32_t u;
    if (!decodeUtf8(bytes, i, u)) return start ? bytes.substr(start) : bytes;
    wide = wide || u >= 0x80;
    text += static_cast<char>(codeOf(u));
  }
  if (!wide && !start) return bytes;
  return text;
}

std::string utf8FromEngineText(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char c : text) appendUtf8(out, unicodeOf(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace zv::script
