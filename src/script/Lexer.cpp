#include "script/Lexer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "script/ScriptError.h"

namespace zv::script {

namespace {

bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// And, Or, Xor, Eqv, Imp, Mod in any case.
bool isOperatorWord(std::string_view w) {
  if (w.size() < 2 || w.size() > 3) return false;
  std::string lower(w);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "and" || lower == "or" || lower == "xor" || lower == "eqv" || lower == "imp" ||
         lower == "mod";
}

Value literalNumber(std::string_view text, int line, int column) {
  // The lexer has read digits, a point and an exponent only: read directly when the number is
  // an ordinary one, else by the language's general rules.
  double v;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if ((ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) &&
      !parseNumericText(text, v))
    raiseAt(err::Syntax, line, column);
  // Whole numbers without a point or exponent are Integer or Long literals.
  if (text.find_first_of(".eEdD") == std::string_view::npos && std::fabs(v) <= 2147483647.0)
    return Value::whole(static_cast<int64_t>(v));
  return Value::real(v);
}

// Tokens made between two looks at the time limit.
constexpr std::size_t kTokenSlice = 4096;

}  // namespace

const Lexeme& Token::noLexeme() {
  static const Lexeme none;
  return none;
}

TokenList tokenize(std::string_view src, BudgetCharge* charge) {
  if (src.size() > kMaxProgramLength) {
    // The error names the line where the text passes the limit.
    int at = 1;
    for (std::size_t k = 0; k < kMaxProgramLength; ++k) at += src[k] == '\n';
    raiseAt(err::ProgramTooLong, at, 1);
  }
  TokenList list;
  std::deque<Token>& out = list.tokens;
  // One lexeme for every distinct spelling, found by its source text (which tells the kind too:
  // a letter, a digit, "." or "&", or a quote first).
  // A text with few of them (a statement, an expression) looks through a short list and makes
  // no hash table.
  constexpr std::size_t kFew = 16;
  std::pair<std::string_view, const Lexeme*> few[kFew];
  std::size_t fewCount = 0;
  std::unordered_map<std::string_view, const Lexeme*> known;  // once more than kFew
  int line = 1;
  std::size_t lineStart = 0;
  std::size_t i = 0;
  const std::size_t n = src.size();
  auto push = [&](Tok kind, std::size_t start) -> Token& {
    if (out.size() % kTokenSlice == 0) {
      try {
        if (charge) charge->add(kTokenSlice * sizeof(Token));
        if (!out.empty()) checkRunLimit();
      } catch (ScriptException& e) {
        // Out of memory or time while reading this line.
        e.info.line = line;
        e.info.column = static_cast<int>(start - lineStart) + 1;
        e.located = true;
        throw;
      }
    }
    Token t;
    t.kind = kind;
    t.line = line;
    t.column = static_cast<int>(start - lineStart) + 1;
    out.push_back(t);
    return out.back();
  };
  // The lexeme spelt `source` for a token of `kind`; `make` fills a new one.
  auto lexeme = [&](std::string_view source, auto make) -> const Lexeme* {
    if (fewCount <= kFew) {
      for (std::size_t k = 0; k < fewCount; ++k)
        if (few[k].first == source) return few[k].second;
    } else if (auto it = known.find(source); it != known.end()) {
      return it->second;
    }
    Lexeme& l = list.lexemes.emplace_back();
    make(l);
    if (charge) charge->add(sizeof(Lexeme) + 48 + l.text.capacity() + l.spelling.capacity());
    if (fewCount < kFew) {
      few[fewCount++] = {source, &l};
    } else {
      if (fewCount == kFew) {  // the list is full: the table from now on
        known.insert(few, few + kFew);
        ++fewCount;
      }
      known.emplace(source, &l);
    }
    return &l;
  };
  auto newline = [&](std::size_t start) {
    if (out.empty() || out.back().kind != Tok::Newline) push(Tok::Newline, start);
  };
  while (i < n) {
    const char c = src[i];
    const int column = static_cast<int>(i - lineStart) + 1;
    if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      newline(i);
      if (c == '\r' && i + 1 < n && src[i + 1] == '\n') ++i;
      ++i;
      ++line;
      lineStart = i;
      continue;
    }
    if (c == ':') {
      push(Tok::Colon, i);
      ++i;
      continue;
    }
    if (c == '\'') {
      while (i < n && src[i] != '\r' && src[i] != '\n') ++i;
      continue;
    }
    if (c == '_') {
      // Line continuation: "_" with only blanks before the line break.
      std::size_t j = i + 1;
      while (j < n && (src[j] == ' ' || src[j] == '\t')) ++j;
      if (j >= n || src[j] == '\r' || src[j] == '\n') {
        if (j < n && src[j] == '\r' && j + 1 < n && src[j + 1] == '\n') ++j;
        i = j < n ? j + 1 : j;
        ++line;
        lineStart = i;
        continue;
      }
      raiseAt(err::InvalidCharacter, line, column);
    }
    if (isIdentStart(c)) {
      std::size_t j = i;
      while (j < n && isIdentChar(src[j])) ++j;
      const std::string_view word = src.substr(i, j - i);
      const Lexeme* l = lexeme(word, [word](Lexeme& made) {
        made.spelling = std::string(word);
        made.text = made.spelling;
        for (char& ch : made.text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      });
      push(Tok::Ident, i).lexeme = l;
      if (l->text == "rem") {
        // A comment to the end of the line.
        while (j < n && src[j] != '\r' && src[j] != '\n') ++j;
      }
      i = j;
      continue;
    }
    if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(src[i + 1]))) {
      std::size_t j = i;
      while (j < n && isDigit(src[j])) ++j;
      if (j < n && src[j] == '.') {
        ++j;
        while (j < n && isDigit(src[j])) ++j;
      }
      if (j < n && (src[j] == 'e' || src[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < n && (src[k] == '+' || src[k] == '-')) ++k;
        if (k < n && isDigit(src[k])) {
          while (k < n && isDigit(src[k])) ++k;
          j = k;
        }
      }
      if (j < n && isIdentChar(src[j]))
        raiseAt(err::ExpectedEndOfStatement, line, static_cast<int>(j - lineStart) + 1);
      const std::string_view spelling = src.substr(i, j - i);
      Token& t = push(Tok::Number, i);
      t.lexeme = lexeme(spelling, [&](Lexeme& made) { made.number = literalNumber(spelling, line, column); });
      i = j;
      continue;
    }
    // "&H1F" is a number; "&hi" or "&hex" (no digits, or a name goes on) is "&" before a name.
    std::size_t digitsEnd = i;
    if (c == '&' && i + 1 < n &&
        (src[i + 1] == 'H' || src[i + 1] == 'h' || src[i + 1] == 'O' || src[i + 1] == 'o')) {
      const bool hex = src[i + 1] == 'H' || src[i + 1] == 'h';
      std::size_t j = i + 2;
      while (j < n && (hex ? std::isxdigit(static_cast<unsigned char>(src[j])) != 0
                           : (src[j] >= '0' && src[j] <= '7')))
        ++j;
      if (j > i + 2 && !(j < n && isIdentChar(src[j]))) {
        digitsEnd = j;
      } else if (j > i + 2) {
        // "&h01Or&h02": the digits end where an operator word ends the name's characters (the
        // word may begin with a digit's letter, as in "&h0And").
        std::size_t end = j;
        while (end < n && isIdentChar(src[end])) ++end;
        for (std::size_t k = j; k > i + 2 && digitsEnd == i; --k)
          if (isOperatorWord(src.substr(k, end - k))) digitsEnd = k;
      }
    }
    if (digitsEnd > i) {
      const bool hex = src[i + 1] == 'H' || src[i + 1] == 'h';
      std::size_t j = digitsEnd;
      uint64_t v = 0;
      for (std::size_t k = i + 2; k < j; ++k) {
        const char d = static_cast<char>(std::tolower(static_cast<unsigned char>(src[k])));
        v = v * (hex ? 16 : 8) + static_cast<uint64_t>(isDigit(d) ? d - '0' : d - 'a' + 10);
        if (v > 0xFFFFFFFFull) raiseAt(err::Overflow, line, column);
      }
      const bool longSuffix = j < n && src[j] == '&';
      if (longSuffix) ++j;
      Token& t = push(Tok::Number, i);
      // Without the Long suffix a value up to &HFFFF is a 16-bit pattern (&HFFFF is -1); with it,
      // or past 16 bits, a 32-bit pattern (&HFFFF& is 65535), an Integer still when its value
      // fits 16 bits (&HFFFFFFFF& is -1).
      t.lexeme = lexeme(src.substr(i, j - i), [v, longSuffix](Lexeme& made) {
        if (v <= 0xFFFF && !longSuffix)
          made.number = Value::integer(static_cast<int16_t>(static_cast<uint16_t>(v)));
        else
          made.number = Value::whole(static_cast<int32_t>(static_cast<uint32_t>(v)));
      });
      i = j;
      continue;
    }
    if (c == '"') {
      std::string text;
      std::size_t j = i + 1;
      for (;;) {
        if (j >= n || src[j] == '\r' || src[j] == '\n') raiseAt(err::UnterminatedString, line, column);
        if (src[j] == '"') {
          if (j + 1 < n && src[j + 1] == '"') {
            text += '"';
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        text += src[j++];
      }
      Token& t = push(Tok::String, i);
      t.lexeme = lexeme(src.substr(i, j - i), [&text](Lexeme& made) { made.text = std::move(text); });
      i = j;
      continue;
    }
    Tok kind;
    std::size_t len = 1;
    switch (c) {
      case '+':
        kind = Tok::Plus;
        break;
      case '-':
        kind = Tok::Minus;
        break;
      case '*':
        kind = Tok::Star;
        break;
      case '/':
        kind = Tok::Slash;
        break;
      case '\\':
        kind = Tok::Backslash;
        break;
      case '^':
        kind = Tok::Caret;
        break;
      case '&':
        kind = Tok::Amp;
        break;
      case '=':  // "=<" and "=>" are read as "<=" and ">="
        if (i + 1 < n && src[i + 1] == '<')
          kind = Tok::Le, len = 2;
        else if (i + 1 < n && src[i + 1] == '>')
          kind = Tok::Ge, len = 2;
        else
          kind = Tok::Eq;
        break;
      case '(':
        kind = Tok::LParen;
        break;
      case ')':
        kind = Tok::RParen;
        break;
      case ',':
        kind = Tok::Comma;
        break;
      case '.':
        kind = Tok::Dot;
        break;
      case '<':
        if (i + 1 < n && src[i + 1] == '=')
          kind = Tok::Le, len = 2;
        else if (i + 1 < n && src[i + 1] == '>')
          kind = Tok::Ne, len = 2;
        else
          kind = Tok::Lt;
        break;
      case '>':
        if (i + 1 < n && src[i + 1] == '=')
          kind = Tok::Ge, len = 2;
        else if (i + 1 < n && src[i + 1] == '<')
          kind = Tok::Ne, len = 2;
        else
          kind = Tok::Gt;
        break;
      default:
        raiseAt(err::InvalidCharacter, line, column);
    }
    push(kind, i);
    i += len;
  }
  newline(n);
  push(Tok::End, n);
  return list;
}

}  // namespace zv::script
