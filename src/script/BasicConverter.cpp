#include "script/BasicConverter.h"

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

bool hasOperator(const std::string& s) { return s.find_first_of("*/+-=") != std::string::npos; }

// The last k characters of s (all of s when k exceeds its length).
std::string lastChars(const std::string& s, std::size_t k) {
  return k >= s.size() ? s : s.substr(s.size() - k);
}

// Every "+" outside double-quoted text becomes " + 0 +", so that texts read from InputBox
// are added as numbers. Quoted text is left as written.
std::string numericPlus(const std::string& s) {
  std::string out;
  bool quoted = false;
  for (char c : s) {
    if (c == '"') quoted = !quoted;
    if (c == '+' && !quoted) {
      out += " + 0 +";
    } else {
      out += c;
    }
  }
  return out;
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
  const std::string text = trimBlanks(program);
  std::vector<std::string> lines;
  if (!text.empty()) {
    std::size_t pos = 0;
    for (;;) {
      const std::size_t br = text.find("\r\n", pos);
      if (br == std::string::npos) {
        lines.push_back(text.substr(pos));
        break;
      }
      lines.push_back(text.substr(pos, br - pos));
      pos = br + 2;
    }
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    std::string w = trimBlanks(line);
    if (contains(w, "START")) line = "Sub Main()";
    if (contains(w, "FINISH")) line = "End Sub";
    if (contains(w, "INPUT")) line = w = convertInputLine(w);
    if (contains(w, "PRINT")) line = w = convertPrintLine(w);
    if (contains(w, "LET")) line = w = convertLetLine(w);
    line += "\r\n";
    if (i) out += ' ';
    out += line;
  }
  return out;
}

}  // namespace zv::script
