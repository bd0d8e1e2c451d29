#pragma once
// The topic window on complex numbers in j notation as alternating-current quantities use
// them: polar and rectangular forms, the four operations, an RC series circuit in complex form
// and the series circuit that a complex impedance stands for.
#include <QString>
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class ComplexNumbers : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 77;

  ComplexNumbers();

  // Example values; opening a sub-topic restores its own.
  float PolarAmplitude = 6.2f;
  float PolarAngle = 45;
  float RealPart = -2.6f;  // 2.6 on "Circuit Values from Complex Numbers."
  float ImaginaryPart = 5.4f;
  float FirstReal = 3.3f;
  float FirstImaginary = -2.5f;
  float SecondReal = -6.9f;
  float SecondImaginary = 7.3f;
  float PolarAmplitudeA = 2;
  float PolarAngleA = 45;
  float PolarAmplitudeB = 3;
  float PolarAngleB = 250;
  float SupplyVoltage = 100;
  float SeriesResistance = 60;
  float SeriesCapacitance = 0.00035f;
  float SupplyFrequency = 12;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;
  // The impedance's resistance is held positive and neither of its parts 0, with a message.
  void TakeInput(int32_t subTopic, int16_t index, double value) override;

 private:
  void PolarToRectangularNumberConversionPage();
  void RectangularToPolarFormPage();
  void RectangularAdditionPage();
  void RectangularSubtractionPage();
  void ComplexNumberMultiplicationPage();
  void ComplexNumberDivisionPage();
  void RCSeriesInComplexFormPage();
  void CircuitValuesFromComplexNumbersPage();
  // Addition and subtraction, multiplication and division differ only in their operation,
  // colours and wording.
  void drawSumOrDifference(bool subtract);
  void drawProductOrQuotient(bool divide);
  // Replaces a stored part by `value` with a message titled "Input changed." and shows it in
  // the part's label.
  void changeInput(int16_t index, float& part, float value, const QString& message);
};

// "Polar form = " and the text at (x, y), then an angle sign and the angle after it; size 8.
void PrintPolarForm(int16_t x, int16_t y, const QString& text, float angle, int32_t colour, int16_t bold);

// The Argand axes of the single-number and two-number pages, crossing at (200, 140).
void DrawArgandAxes();

}  // namespace zv
