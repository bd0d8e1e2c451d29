#pragma once
// The formula transformation page and the four pages of addition and subtraction of terms, drawn
// by both first-algebra windows (Algebra1Maths and the older Algebra1). The windows differ only
// in the height of the terms pages' calculations page and in whether the formula page strikes
// through the cancelled factors of its calculations page, given as an Algebra1Layout.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "framework/SubTopicTable.h"
#include "framework/TopicWindow.h"

namespace zv {

class Algebra1Pages : public TopicWindow {
  Q_OBJECT

 public:
  struct Algebra1Layout {
    int16_t termsCalcHeight;  // base height of the terms pages' calculations page
    bool cancelStrokes;       // the formula page's calculations strike through the cancelled factors
  };

  Algebra1Pages(const QString& name, int16_t slot, Algebra1Layout layout);

  // The variables a to d (on the formula page the sides a and b in cm); every Proc_1 restores them.
  double a = 9;
  double b = 6;
  double c = 2;
  double d = 3;

 protected:
  // The rows of the formula page (sides of at most 9cm) and of the four terms pages, in order.
  static std::vector<SubTopicRow> FormulaAndTermsRows();

  void FormulaTransformationPage();
  void AdditionPage();
  void SubtractionPage();
  void AdditionSubtractionPage();
  void SubtractionAdditionPage();

 private:
  // One worked line of a terms page: its text and colour, and a comment `gap` after its end.
  struct WorkedLine {
    QString text;
    int32_t colour;
    QString comment;
    double gap;
  };
  struct TermsPage {
    int32_t ruleColour, valueColour;
    bool showA, showB, boldHeading;
    QString expression;
    int32_t expressionColour;
    std::vector<WorkedLine> steps;  // at y 90, 120, 150; then the result line at 180 when there is one
    QString example;
    QStringList editor, calculations;  // the calculations at y 25, 50, 75, 100
  };
  void drawTermsPage(const TermsPage& page);
  // The formula page's calculations: c = a × b and b = c / a with the values put in, and, where
  // the layout has them, the strokes through the cancelled factors.
  void drawFormulaCalculations(double sideA, double sideB);

  Algebra1Layout layout_;
};

}  // namespace zv
