#pragma once
// The simplifying window: removing brackets (multiplying out) and factorising, each worked line
// by line for the values a, b and c. The Calculations command adds, for one redraw, a column that
// repeats the lines with the values in place of the letters.
#include <cstdint>

#include "framework/ExactDecimal.h"
#include "topics/powers_rules/RuleWindow.h"

namespace zv {

class Simplifying : public RuleWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 71;

  Simplifying();

  // Set when the window loads and then kept: a value typed on one sub-topic holds on every other.
  double a = 5;
  double b = 7;
  double c = 3;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

 private:
  void RemovingBrackets1Page();
  void RemovingBrackets2Page();
  void RemovingBrackets3Page();
  void Factorising1Page();
  void Factorising2Page();
  void Factorising3Page();

  // A template's letters' values put in: "{a}", "{b}", "{c}" by the value texts, "*" by the
  // multiplication sign, "^2" by the superscript two.
  QString filled(const QString& text) const;
  // A line of working from (x, y), its template filled, in size 8: where it would run past the
  // page it goes on in rows WorkingRowStep apart, broken before a sign. Returns the last row's y.
  int16_t workingLine(int16_t x, int16_t y, const char* text, int32_t colour) const;

  struct BracketsPage {
    int32_t dividerColour, headingColour, resultColour;
    char secondLetter;  // 'c' or 'b', the heading's second value
    const char* expression;
    const char* steps[2];
    const char* working[3];
    ExactDecimal result;  // worked exactly from the typed values
    const char* example;
    const char* editor;
  };
  void drawBracketsPage(const BracketsPage& page);

  struct FactorisingPage {
    int32_t dividerColour, headingColour;
    int16_t headingY;
    bool showC;
    const char* expression;
    int32_t expressionColour;
    const char* factorised;
    int32_t factorisedColour;
    int16_t workingX;
    int32_t workingColour;
    const char* working[2];
    const char* note;  // may be null
    int32_t noteColour, resultColour;
    ExactDecimal result;  // worked exactly from the typed values
    const char* example;
    const char* editor;
  };
  void drawFactorisingPage(const FactorisingPage& page);
};

}  // namespace zv
