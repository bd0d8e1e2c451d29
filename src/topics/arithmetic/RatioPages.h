#pragma once
// The two ratio pages, drawn by both ratio windows (the older Ratio and RatioMaths): three
// quantities as a ratio a : b : c (a bar divided in proportion and the fractions of the
// whole), and a quantity divided into shares in that ratio. The windows differ only in where
// a page puts two things, given as a RatioLayout.
#include <cstdint>

#include "framework/SubTopicTable.h"
#include "framework/TopicWindow.h"

namespace zv {

class RatioPages : public TopicWindow {
  Q_OBJECT

 public:
  struct RatioLayout {
    int16_t ratioCalcHeight;   // base height of the ratio page's calculation page
    int16_t divisionExampleX;  // x of the division page's example column
  };

  RatioPages(const QString& name, int16_t slot, RatioLayout layout);

 protected:
  // The table both windows use: sub-topic 0 the parts a, b, c; sub-topic 1 the quantity and
  // the parts; whole numbers of 0 or more (a typed negative is taken as its magnitude).
  static SubTopicTable RatioTable(InputField a, InputField b, InputField c, InputField quantity);

  // The page of the sub-topic for these values.
  void DrawRatioPage(int32_t subTopic, double a, double b, double c, double quantity);

 private:
  void RatioPage(double a, double b, double c);
  void ProportionalDivisionPage(double quantity, double a, double b, double c);

  RatioLayout layout_;
};

}  // namespace zv
