#pragma once
// The engine's text is in the workbench's character set, Windows-1252, one byte a character.
// Its letters change case by this table whatever the C library's locale, and text read from a
// file saved as UTF-8 is brought into it.
#include <string>

namespace zv::script {

char upperLetter(char c);
char lowerLetter(char c);
std::string upperText(std::string s);
std::string lowerText(std::string s);

// A file's bytes as engine text: UTF-8 (with or without its byte order mark) is converted,
// a character Windows-1252 lacks becoming "?"; anything else is taken to be Windows-1252 already.
std::string engineTextFromFile(const std::string& bytes);
// Engine text as UTF-8, for a terminal or a UTF-8 file.
std::string utf8FromEngineText(const std::string& text);

}  // namespace zv::script
