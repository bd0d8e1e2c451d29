#pragma once
// Splits script text into tokens with their line and column.
#include <deque>
#include <string>
#include <string_view>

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

// What an identifier, number or text token stands for, shared by every token spelt the same.
struct Lexeme {
  std::string text;      // identifier in lower case, or the string literal's value
  std::string spelling;  // an identifier as written
  Value number;
};

struct Token {
  int line = 1;
  int column = 1;
  const Lexeme* lexeme = nullptr;  // identifiers, numbers and texts
  Tok kind = Tok::End;
  const std::string& text() const { return lexeme ? lexeme->text : noLexeme().text; }
  const std::string& spelling() const { return lexeme ? lexeme->spelling : noLexeme().spelling; }
  const Value& number() const { return lexeme ? lexeme->number : noLexeme().number; }

 private:
  static const Lexeme& noLexeme();
};

// A text's tokens and the lexemes they point at (blocks that never move).
struct TokenList {
  std::deque<Token> tokens;
  std::deque<Lexeme> lexemes;
};

// The longest program text, in characters.
constexpr std::size_t kMaxProgramLength = std::size_t{1} << 20;

// Throws ScriptException (1032 invalid character, 1033 unterminated string, 1092 a text past
// kMaxProgramLength) with the position. The tokens' memory is added to `charge` when given.
TokenList tokenize(std::string_view source, BudgetCharge* charge = nullptr);

}  // namespace zv::script
