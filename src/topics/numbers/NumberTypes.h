#pragma once
// The topic window for number types: rational numbers, factors, prime numbers, prime factors,
// the lowest common multiple and the highest common factor.
#include <cstdint>
#include <vector>

#include "framework/TopicWindow.h"

namespace zv {

class NumberTypes : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 53;

  NumberTypes();

  // Example values; Proc_1 restores the defaults of the sub-topic table.
  int16_t Numerator = 5;
  int16_t Denominator = 7;
  int16_t ValueN = 64;
  double ValueN1 = 30;
  double ValueN2 = 36;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  bool ClearsCalcboxFirst() const override { return false; }

 private:
  void RationalAndIrrationalNumbersPage();
  void FactorsOfNPage();
  void PrimeNumbersPage();
  void PrimeFactorsPage();
  void LowestCommonMultiplePage();
  void HighestCommonFactorPage();
  // Where the factor lines may run: rows above `bottom`, columns left of `right`.
  struct FactorRoom {
    int bottom = 32767;
    int right = 32767;
  };
  // The factor lines "i is a factor of N" from y 40, 12 apart, the factor's right edge at
  // `right`, in as many columns as `room` asks; returns the y after the lowest line.
  int factorLines(int64_t n, int16_t right, int16_t textX, int16_t valueX, int32_t factorColour,
                  int32_t textColour, int32_t valueColour, FactorRoom room);
  // The prime factors of `value` and the combination of them that makes it, from y down.
  void PrimeFactorBlock(int64_t value, int16_t y, int32_t colour);
  // The primes of the combination from the pen's x, "×" between them, then "= value".
  void drawCombination(int64_t value, const std::vector<int64_t>& primes, int16_t y, int32_t colour);
  // The check's message, when the learner's action caused it.
  void tellNoCommonMultiple(const QString& why);
};

}  // namespace zv
