#include "script/BasicConverter.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

namespace zv::script {

namespace {

// Only the space character counts as a blank.
std::string trimBlanks(const std::string& s) {
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  const std::size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

bool contains(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// Whether the capital word stands in s outside double-quoted text: a message the program shows
// ("Please INPUT a number") holds no statement.
bool holdsWord(const std::string& s, const char* word) {
  const std::size_t n = std::strlen(word);
  bool quoted = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quoted = !quoted;
    if (!quoted && s.compare(i, n, word) == 0) return true;
  }
  return false;
}

bool hasOperator(const std::string& s) { return s.find_first_of("*/+-=") != std::string::npos; }

// The last k characters of s (all of s when k exceeds its length).
std::string lastChars(const std::string& s, std::size_t k) {
  return k >= s.size() ? s : s.substr(s.size() - k);
}

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the "+" at s[i] is the sign of a number's exponent ("1E+5", ".5e+1"): digits and a
// point before the E, and no name or &H number ("A1E", "&H1E") that they end.
bool exponentSign(const std::string& s, std::size_t i) {
  if (i < 2 || (s[i - 1] != 'E' && s[i - 1] != 'e')) return false;
  std::size_t j = i - 1;
  bool digit = false;
  for (; j > 0 && (std::isdigit(static_cast<unsigned char>(s[j - 1])) || s[j - 1] == '.'); --j)
    digit = digit || s[j - 1] != '.';
  return digit && (j == 0 || !isNameCharacter(s[j - 1]));
}

// Every "+" outside double-quoted text becomes " + 0 +", so that texts read from InputBox
// are added as numbers. Quoted text and the sign of a number's exponent are left as written.
std::string numericPlus(const std::string& s) {
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') quoted = !quoted;
    if (c == '+' && !quoted && !exponentSign(s, i)) {
      out += " + 0 +";
    } else {
      out += c;
    }
  }
  return out;
}

// Whether the statement `w` (trimmed) begins with the word `lowerWord` in any case, followed by a
// blank or nothing: "Print i", "print".
bool startsWithWord(const std::string& w, const char* lowerWord) {
  const std::size_t n = std::strlen(lowerWord);
  if (w.size() < n || (w.size() > n && w[n] != ' ')) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(w[i])) != lowerWord[i]) return false;
  return true;
}

bool isWordAlone(const std::string& w, const char* lowerWord) {
  return w.size() == std::strlen(lowerWord) && startsWithWord(w, lowerWord);
}

// Where the word `lowerWord` (any case, a blank or the end after it, a blank before it) first
// stands outside double-quoted text at or after `from`; npos when it does not.
std::size_t wordAt(const std::string& s, const char* lowerWord, std::size_t from) {
  const std::size_t n = std::strlen(lowerWord);
  bool quoted = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quoted = !quoted;
    if (quoted || i < from || i == 0 || s[i - 1] != ' ') continue;
    if (startsWithWord(s.substr(i, i + n < s.size() ? n + 1 : n), lowerWord)) return i;
  }
  return std::string::npos;
}

std::string convertStatement(const std::string& piece);

// A statement after THEN or ELSE rewritten, keeping the blanks around it.
std::string convertPart(const std::string& part) {
  const std::string converted = convertStatement(part);
  if (converted == part) return part;
  const std::size_t b = part.find_first_not_of(' '), e = part.find_last_not_of(' ');
  if (b == std::string::npos) return part;
  return part.substr(0, b) + converted + part.substr(e + 1);
}

// A one-line If ("IF A > 1 THEN PRINT A ELSE PRINT B"): its condition as written and the
// statements after THEN and ELSE each rewritten, as if they stood on lines of their own. Nothing
// for any other statement (an If whose THEN ends its line opens a block).
std::optional<std::string> convertOneLineIf(const std::string& piece) {
  const std::size_t start = piece.find_first_not_of(' ');
  if (start == std::string::npos || !startsWithWord(piece.substr(start, 3), "if")) return std::nullopt;
  const std::size_t then = wordAt(piece, "then", start);
  if (then == std::string::npos) return std::nullopt;
  const std::size_t body = then + 4;
  if (piece.find_first_not_of(' ', body) == std::string::npos) return std::nullopt;
  const std::size_t otherwise = wordAt(piece, "else", body);
  if (otherwise == std::string::npos) return piece.substr(0, body) + convertPart(piece.substr(body));
  return piece.substr(0, body) + convertPart(piece.substr(body, otherwise - body)) +
         piece.substr(otherwise, 4) + convertPart(piece.substr(otherwise + 4));
}

// The statement `piece` rewritten, or itself when it holds none of the five words. A word is
// found in capitals anywhere in it, as the dialect always has, or in any case as its first word
// ("Print i"; START and FINISH alone, so that a variable named "start" stays one).
std::string convertStatement(const std::string& piece) {
  if (std::optional<std::string> oneLineIf = convertOneLineIf(piece)) return *oneLineIf;
  std::string line = piece;
  std::string w = trimBlanks(piece);
  if (holdsWord(w, "START") || isWordAlone(w, "start")) line = "Sub Main()";
  if (holdsWord(w, "FINISH") || isWordAlone(w, "finish")) line = "End Sub";
  if (holdsWord(w, "INPUT") || startsWithWord(w, "input")) line = w = convertInputLine(w);
  if (holdsWord(w, "PRINT") || startsWithWord(w, "print")) line = w = convertPrintLine(w);
  if (holdsWord(w, "LET") || startsWithWord(w, "let")) line = w = convertLetLine(w);
  return line;
}

// A line's statements: its pieces between colons outside double-quoted text.
std::vector<std::string> statementsOf(const std::string& line) {
  std::vector<std::string> pieces(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ':' && !quoted)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

// A line of several statements, as a book writes "FOR I = 1 TO 9: PRINT I: NEXT": each rewritten
// on its own, keeping the blanks before it, and joined again by the colons.
std::string convertStatements(const std::vector<std::string>& pieces) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string& p = pieces[i];
    const std::string converted = convertStatement(p);
    if (i) out += ':';
    out += converted == p ? p : p.substr(0, p.find_first_not_of(' ')) + converted;
  }
  return out;
}

// The trimmed program's lines, split at CR LF (an empty text has none).
std::vector<std::string> programLines(const std::string& program) {
  const std::string text = trimBlanks(program);
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t br = text.find("\r\n", pos);
    if (br == std::string::npos) {
      lines.push_back(text.substr(pos));
      return lines;
    }
    lines.push_back(text.substr(pos, br - pos));
    pos = br + 2;
  }
}

}  // namespace

std::string convertInputLine(const std::string& line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos) return line;
  const std::size_t comma = line.find(',', blank);
  if (comma == std::string::npos) return line;
  return line.substr(comma + 1) + " = InputBox(\"" + line.substr(blank + 1, comma - blank - 1) + "\")";
}

std::string convertPrintLine(const std::string& line) {
  const std::string t = trimBlanks(line);
  const std::size_t n = t.size();
  const std::size_t blank = t.find(' ');
  const std::size_t s = blank == std::string::npos ? 0 : blank + 1;  // 1-based position, 0 for none
  const std::size_t skip = hasOperator(t) ? (s > 5 ? s : 5) : s;
  const std::string expr = lastChars(t, n > skip ? n - skip : 0);
  return "SHOW " + numericPlus(expr);
}

std::string convertLetLine(const std::string& line) {
  const std::string t = trimBlanks(line);
  if (!hasOperator(t)) return t;
  const std::size_t n = t.size();
  const std::size_t blankAt = t.find(' ');
  const long b = blankAt == std::string::npos ? 0 : static_cast<long>(blankAt) + 1;
  const std::size_t eqAt = t.find('=');
  const long c = eqAt == std::string::npos ? 0 : static_cast<long>(eqAt) + 1;
  const std::string expr = numericPlus(lastChars(t, n - static_cast<std::size_t>(c)));
  const long k = c - 2 - b;
  if (k < 0) return expr;
  // The name: k characters from position 5, whatever precedes it.
  const std::string name = t.size() > 4 ? t.substr(4, static_cast<std::size_t>(k)) : std::string();
  return name + " = " + expr;
}

std::string convertProgram(const std::string& program) {
  if (contains(program, "Main()")) return program;
  std::vector<std::string> lines = programLines(program);
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    const std::vector<std::string> pieces = statementsOf(line);
    line = pieces.size() == 1 ? convertStatement(line) : convertStatements(pieces);
    line += "\r\n";
    if (i) out += ' ';
    out += line;
  }
  return out;
}

bool startLeftOpen(const std::string& program) {
  if (contains(program, "Main()")) return false;
  bool open = false;
  for (const std::string& line : programLines(program)) {
    for (const std::string& piece : statementsOf(line)) {
      const std::string converted = convertStatement(piece);
      if (converted == "Sub Main()") open = true;
      if (converted == "End Sub") open = false;
    }
  }
  return open;
}

}  // namespace zv::script
