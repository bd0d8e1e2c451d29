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
  double PolarAmplitude = 6.2;
  double PolarAngle = 45;
  double RealPart = -2.6;  // 2.6 on "Circuit Values from Complex Numbers."
  double ImaginaryPart = 5.4;
  double FirstReal = 3.3;
  double FirstImaginary = -2.5;
  double SecondReal = -6.9;
  double SecondImaginary = 7.3;
  double PolarAmplitudeA = 2;
  double PolarAngleA = 45;
  double PolarAmplitudeB = 3;
  double PolarAngleB = 250;
  double SupplyVoltage = 100;
  double SeriesResistance = 60;
  double SeriesCapacitance = 0.00035;
  double SupplyFrequency = 12;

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
  void changeInput(int16_t index, double& part, double value, const QString& message);
};

// "Polar form = " and the magnitude's text at (x, y), then an angle sign and the angle's text after
// it; size 8. "≈" in place of "=" where either text rounds its value (the magnitude worked in
// `unit`, the angle in degrees).
void PrintPolarForm(int16_t x, int16_t y, double magnitude, const QString& text, double angle,
                    const QString& angleText, int32_t colour, int16_t bold, const QString& unit = QString());

// The Argand axes of the single-number and two-number pages, crossing at (200, 140).
void DrawArgandAxes();

}  // namespace zv
