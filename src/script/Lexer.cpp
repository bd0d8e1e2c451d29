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

// Names are spelt in ASCII letters, digits and "_", whatever the C library's locale.
bool isIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isIdentChar(char c) { return isIdentStart(c) || isDigit(c) || c == '_'; }
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// And, Or, Xor, Eqv, Imp, Mod in any case.
bool isOperatorWord(std::string_view w) {
  if (w.size() < 2 || w.size() > 3) return false;
  std::string lower(w);
  for (char& c : lower) c = asciiLower(c);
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

// The lexer's state while it reads one text: where it stands, its line, and the tokens and
// lexemes made so far. The readers below each take one kind of token at `at` and move past it.
struct LexState {
  LexState(std::string_view source, BudgetCharge* budget) : src(source), n(source.size()), charge(budget) {}

  std::string_view src;
  std::size_t n;
  BudgetCharge* charge;
  TokenList list;
  std::size_t at = 0;
  int line = 1;
  std::size_t lineStart = 0;
  // One lexeme for every distinct spelling, found by its source text (which tells the kind too:
  // a letter, a digit, "." or "&", or a quote first). A text with few of them (a statement, an
  // expression) looks through a short list and makes no hash table.
  static constexpr std::size_t kFew = 16;
  std::pair<std::string_view, const Lexeme*> few[kFew];
  std::size_t fewCount = 0;
  std::unordered_map<std::string_view, const Lexeme*> known;  // once more than kFew

  int column(std::size_t pos) const { return static_cast<int>(pos - lineStart) + 1; }
  char peekAt(std::size_t pos) const { return pos < n ? src[pos] : '\0'; }
  [[noreturn]] void fail(int error, std::size_t pos) const { raiseAt(error, line, column(pos)); }
  void startLine(std::size_t pos) {
    ++line;
    lineStart = pos;
  }

  Token& push(Tok kind, std::size_t start) {
    std::deque<Token>& out = list.tokens;
    if (out.size() % kTokenSlice == 0) {
      try {
        if (charge) charge->add(kTokenSlice * sizeof(Token));
        if (!out.empty()) checkRunLimit();
      } catch (ScriptException& e) {
        // Out of memory or time while reading this line.
        e.info.line = line;
        e.info.column = column(start);
        e.located = true;
        throw;
      }
    }
    Token t;
    t.kind = kind;
    t.line = line;
    t.column = column(start);
    out.push_back(t);
    return out.back();
  }

  void newline(std::size_t start) {
    if (list.tokens.empty() || list.tokens.back().kind != Tok::Newline) push(Tok::Newline, start);
  }

  // The lexeme spelt `source`; `make` fills a new one.
  template <class Make>
  const Lexeme* lexeme(std::string_view source, Make make) {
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
  }
};

void readLineBreak(LexState& s) {
  s.newline(s.at);
  if (s.src[s.at] == '\r' && s.peekAt(s.at + 1) == '\n') ++s.at;
  s.startLine(++s.at);
}

// A comment to the end of the line.
void skipToLineEnd(LexState& s) {
  while (s.at < s.n && s.src[s.at] != '\r' && s.src[s.at] != '\n') ++s.at;
}

// Line continuation: "_" with only blanks before the line break.
void readContinuation(LexState& s) {
  std::size_t j = s.at + 1;
  while (j < s.n && (s.src[j] == ' ' || s.src[j] == '\t')) ++j;
  if (j < s.n && s.src[j] != '\r' && s.src[j] != '\n') s.fail(err::InvalidCharacter, s.at);
  if (j < s.n && s.src[j] == '\r' && s.peekAt(j + 1) == '\n') ++j;
  s.at = j < s.n ? j + 1 : j;
  s.startLine(s.at);
}

void readWord(LexState& s) {
  const std::size_t start = s.at;
  while (s.at < s.n && isIdentChar(s.src[s.at])) ++s.at;
  const std::string_view word = s.src.substr(start, s.at - start);
  const Lexeme* l = s.lexeme(word, [word](Lexeme& made) {
    made.spelling = std::string(word);
    made.text = made.spelling;
    for (char& ch : made.text) ch = asciiLower(ch);
  });
  s.push(Tok::Ident, start).lexeme = l;
  if (l->text == "rem") skipToLineEnd(s);
}

// Digits with an optional point and exponent.
void readNumber(LexState& s) {
  const std::size_t start = s.at;
  std::size_t j = start;
  while (j < s.n && isDigit(s.src[j])) ++j;
  if (s.peekAt(j) == '.') {
    ++j;
    while (j < s.n && isDigit(s.src[j])) ++j;
  }
  if (s.peekAt(j) == 'e' || s.peekAt(j) == 'E') {
    std::size_t k = j + 1;
    if (s.peekAt(k) == '+' || s.peekAt(k) == '-') ++k;
    if (isDigit(s.peekAt(k))) {
      while (k < s.n && isDigit(s.src[k])) ++k;
      j = k;
    }
  }
  if (j < s.n && isIdentChar(s.src[j])) s.fail(err::ExpectedEndOfStatement, j);
  const std::string_view spelling = s.src.substr(start, j - start);
  const int line = s.line, column = s.column(start);
  Token& t = s.push(Tok::Number, start);
  t.lexeme = s.lexeme(spelling, [&](Lexeme& made) { made.number = literalNumber(spelling, line, column); });
  s.at = j;
}

// Where the digits of "&H1F" or "&O17" end; `at` itself when the "&" is no number's ("&hi" or
// "&hex": no digits, or a name goes on, is "&" before a name).
std::size_t radixDigitsEnd(const LexState& s, bool hex) {
  const std::size_t i = s.at;
  std::size_t j = i + 2;
  while (j < s.n && (hex ? std::isxdigit(static_cast<unsigned char>(s.src[j])) != 0
                         : (s.src[j] >= '0' && s.src[j] <= '7')))
    ++j;
  if (j == i + 2) return i;
  if (!(j < s.n && isIdentChar(s.src[j]))) return j;
  // "&h01Or&h02": the digits end where an operator word ends the name's characters (the word
  // may begin with a digit's letter, as in "&h0And").
  std::size_t end = j;
  while (end < s.n && isIdentChar(s.src[end])) ++end;
  for (std::size_t k = j; k > i + 2; --k)
    if (isOperatorWord(s.src.substr(k, end - k))) return k;
  return i;
}

// "&H1F", "&O17", "&HFFFF&" at `at`; false (nothing read) when the "&" starts no number.
bool readRadixNumber(LexState& s) {
  const char r = s.peekAt(s.at + 1);
  if (r != 'H' && r != 'h' && r != 'O' && r != 'o') return false;
  const bool hex = r == 'H' || r == 'h';
  std::size_t j = radixDigitsEnd(s, hex);
  if (j == s.at) return false;
  uint64_t v = 0;
  for (std::size_t k = s.at + 2; k < j; ++k) {
    const char d = asciiLower(s.src[k]);
    v = v * (hex ? 16 : 8) + static_cast<uint64_t>(isDigit(d) ? d - '0' : d - 'a' + 10);
    if (v > 0xFFFFFFFFull) s.fail(err::Overflow, s.at);
  }
  const bool longSuffix = s.peekAt(j) == '&';
  if (longSuffix) ++j;
  Token& t = s.push(Tok::Number, s.at);
  // Without the Long suffix a value up to &HFFFF is a 16-bit pattern (&HFFFF is -1); with it,
  // or past 16 bits, a 32-bit pattern (&HFFFF& is 65535), an Integer still when its value
  // fits 16 bits (&HFFFFFFFF& is -1).
  t.lexeme = s.lexeme(s.src.substr(s.at, j - s.at), [v, longSuffix](Lexeme& made) {
    if (v <= 0xFFFF && !longSuffix)
      made.number = Value::integer(static_cast<int16_t>(static_cast<uint16_t>(v)));
    else
      made.number = Value::whole(static_cast<int32_t>(static_cast<uint32_t>(v)));
  });
  s.at = j;
  return true;
}

// A quoted text; "" inside it is one quote.
void readString(LexState& s) {
  const std::size_t start = s.at;
  std::string text;
  std::size_t j = start + 1;
  for (;;) {
    if (j >= s.n || s.src[j] == '\r' || s.src[j] == '\n') s.fail(err::UnterminatedString, start);
    if (s.src[j] == '"') {
      if (s.peekAt(j + 1) == '"') {
        text += '"';
        j += 2;
        continue;
      }
      ++j;
      break;
    }
    text += s.src[j++];
  }
  Token& t = s.push(Tok::String, start);
  t.lexeme = s.lexeme(s.src.substr(start, j - start), [&text](Lexeme& made) { made.text = std::move(text); });
  s.at = j;
}

// An operator or a bracket, comma or point: one character, or two for "<=", ">=", "<>" (and
// "=<", "=>", "><", read as the same).
void readSymbol(LexState& s) {
  const char c = s.src[s.at];
  const char after = s.peekAt(s.at + 1);
  Tok kind;
  std::size_t len = 1;
  const auto pair = [&](Tok two) {
    kind = two;
    len = 2;
  };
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
    case '=':
      if (after == '<')
        pair(Tok::Le);
      else if (after == '>')
        pair(Tok::Ge);
      else
        kind = Tok::Eq;
      break;
    case '<':
      if (after == '=')
        pair(Tok::Le);
      else if (after == '>')
        pair(Tok::Ne);
      else
        kind = Tok::Lt;
      break;
    case '>':
      if (after == '=')
        pair(Tok::Ge);
      else if (after == '<')
        pair(Tok::Ne);
      else
        kind = Tok::Gt;
      break;
    default:
      s.fail(err::InvalidCharacter, s.at);
  }
  s.push(kind, s.at);
  s.at += len;
}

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
  LexState s(src, charge);
  while (s.at < s.n) {
    const char c = src[s.at];
    if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
      ++s.at;
    } else if (c == '\r' || c == '\n') {
      readLineBreak(s);
    } else if (c == ':') {
      s.push(Tok::Colon, s.at++);
    } else if (c == '\'') {
      skipToLineEnd(s);
    } else if (c == '_') {
      readContinuation(s);
    } else if (isIdentStart(c)) {
      readWord(s);
    } else if (isDigit(c) || (c == '.' && isDigit(s.peekAt(s.at + 1)))) {
      readNumber(s);
    } else if (c == '&' && readRadixNumber(s)) {
      continue;
    } else if (c == '"') {
      readString(s);
    } else {
      readSymbol(s);
    }
  }
  s.newline(s.n);
  s.push(Tok::End, s.n);
  return std::move(s.list);
}

}  // namespace zv::script
