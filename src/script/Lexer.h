#pragma once
// Splits script text into tokens with their line and column.
#include <string>
#include <string_view>
#include <vector>

#include "script/Value.h"

namespace zv::script {

enum class Tok : uint8_t {
  End,
  Newline,  // a line break
  Colon,    // ":" between statements on one line
  Ident,    // text is lower case; spelling keeps the original
  Number,
  String,
  Plus,
  Minus,
  Star,
  Slash,
  Backslash,
  Caret,
  Amp,
  Eq,
  Ne,
  Lt,
  Le,
  Gt,
  Ge,
  LParen,
  RParen,
  Comma,
  Dot,
};

struct Token {
  Tok kind = Tok::End;
  std::string text;  // identifier in lower case, or the string literal's value
  std::string spelling;
  Value number;
  int line = 1;
  int column = 1;
};

// The longest program text, in characters.
constexpr std::size_t kMaxProgramLength = std::size_t{1} << 20;

// Throws ScriptException (1032 invalid character, 1033 unterminated string, 1092 a text past
// kMaxProgramLength) with the position. The tokens' memory is added to `charge` when given.
std::vector<Token> tokenize(std::string_view source, BudgetCharge* charge = nullptr);

}  // namespace zv::script
