/*
 * Works out and draws eight pages on complex numbers: conversion between polar and rectangular
 * form, the four arithmetic operations, and two circuits. The table of sub-topics ties the input
 * boxes to member values, incoming values are corrected where a page needs it, and the sub-topic
 * number then picks the page method. A page reads the members, works the results, draws its
 * diagram and formulas, and after beginCalcPage writes the same working with numbers. Results are
 * turned into text first, so that "=" or "≈" can be chosen by comparing the value with the text
 * shown. Many lines continue where the last one ended, so drawing order is part of the layout.
 */
#include "topics/waves_complex/ComplexNumbers.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <optional>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "framework/ValueTypeKeys.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/Dialogs.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/waves_complex/CircuitSymbols.h"
#include "topics/waves_complex/WaveformMaths.h"

namespace zv {

namespace {

// Every main page is drawn this far right of its logical x.
constexpr int16_t kPageOrigin = 60;
constexpr int16_t kReal = 0, kImaginary = -1;  // JNotationText's forms

const QString kInputChanged = QStringLiteral("Input changed.");

QString realText(double value) { return JNotationText(value, kReal); }

// A supply's voltage and frequency the learner typed, with every decimal typed.
QString typedVoltageText(double volts) { return TypedUnitText(VoltageText, volts); }
QString typedFrequencyText(double hertz) {
  return TypedUnitText([](double v, QString& text) { FrequencyText(v, text); }, hertz);
}
QString jText(double value) { return JNotationText(value, kImaginary); }

// A part the learner typed, written as typed: a whole number without a point ("2", "-j3"), else
// its "#.0#" text where that shows every decimal it holds, else with all of them in the same form
// (".125", "(-12.345)", "-j0.001" as "-j.001").
QString typedPartText(double value, int16_t withJ) {
  // This text serves for one or two decimals, which it shows in full, and for infinity or NaN,
  // which have no decimals to count. Whole numbers and those with three or more decimals are built
  // below.
  const QString shown = JNotationText(value, withJ);
  const int places = std::isfinite(value) ? TypedPlaces(value) : 0;
  if (!std::isfinite(value) || (places >= 1 && places <= 2)) return shown;
  // The shortest form has just enough digits to read back as the same double: 2 gives "2" and
  // 12.345 gives "12.345". The sign is left off here because its place depends on the form.
  QString magnitude = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
  // 0.125 becomes ".125"; a plain "0" has no point and stays.
  if (magnitude.startsWith(QStringLiteral("0."))) magnitude.remove(0, 1);
  // The sign goes before the j, and 0 counts as positive: "+j0". A real part takes brackets
  // instead when it is negative, so that it can follow an operator.
  if (withJ == kImaginary) return (value < 0 ? QStringLiteral("-j") : QStringLiteral("+j")) + magnitude;
  return value < 0 ? QStringLiteral("(-") + magnitude + QLatin1Char(')') : magnitude;
}
QString typedRealText(double value) { return typedPartText(value, kReal); }
QString typedJText(double value) { return typedPartText(value, kImaginary); }

// A result in its base unit, written before the same result in the unit its text picks: below 1
// (where that text is in milli or micro units) with the digits the working holds, so that the two
// agree ("0.072 = 71.62mH" did not).
QString baseUnitFigure(double value) {
  // 0.07161972 keeps its working digits, while 37.894 is shown as "37.89".
  return std::fabs(value) < 1 ? WorkedDigitsText(value) : ValueText(value);
}

// That figure after "=" where it is the worked value and "≈" where it rounds it, then the unit text
// after "=" where it is that figure in another unit: " ≈ 0.07161972 ≈ 71.62mH", " ≈ 37.89 = 37.89R".
QString baseAndUnitResult(void (*write)(double, QString&), double value) {
  // The figure is read back as a number, so that the unit text can be compared with what the
  // reader sees and not with the hidden digits. If it cannot be read, the full value stands in.
  const QString figure = baseUnitFigure(value);
  const double shown = Derive([&] { return ShownNumber(figure); }).value_or(value);
  QString text, fromFigure;
  write(value, text);
  write(shown, fromFigure);
  // The unit text is judged against the figure when both lead to the same text. 37.894 is shown as
  // 37.89, which gives "37.89R" exactly, hence "=". 0.07161972 also leads to "71.62mH", but that
  // text rounds the figure, hence "≈". When the texts differ, the sign is judged from the full
  // value.
  return ResultSign(value, figure) + figure + UnitResultSign(write, fromFigure == text ? shown : value) +
         text;
}

// A page text at size 8: bold on the page, regular on the calculations page.
void pageLine(int16_t x, int16_t y, const QString& text, int32_t colour) {
  PrintText(x, y, text, colour, 8, Bold);
}

// The logical x `dx` units after the end of a root sign, whose bar ends in picture units.
int16_t afterRoot(double dx) { return PenXAfter(dx - OriginX); }

// The scale that makes a phasor of this amplitude 100 units long; none for amplitude 0.
std::optional<double> unitScale(double amplitude) {
  // Amplitude 6.2 gives 16.13. The sign is dropped here because DrawPhasor turns a negative length
  // round itself; a negative scale would turn it twice. For 0 the checked division fails and the
  // callers draw no phasor.
  return Derive([&] { return checkedDiv(100.0, std::fabs(amplitude)); });
}

// The right-hand axes of the two circuit pages, crossing at (430, 220).
void drawCircuitAxes() {
  // Both lines are halved by the crossing: 325 to 535 across and 140 to 300 down. The two circuit
  // pages start their phasor at that point, so the numbers have to change together.
  DrawLine(0, 325, 220, 0, 210, 0, 0, QString());
  DrawLine(0, 430, 140, 0, 0, 160, 0, QString());
  PrintParagraph(430, 125, 175, {QStringLiteral("+j"), QStringLiteral("-j")}, 0, 8, Bold);
  PrintText(315, 210, QStringLiteral("-r"), 0, 8, Bold);
  PrintText(535, 210, QStringLiteral("+r"), 0, 8, Bold);
  PrintParagraph(490, 130, 10, {QStringLiteral("Rectangular"), QStringLiteral("form.")}, 0, 8, Regular);
}

}  // namespace

void PrintPolarForm(int16_t x, int16_t y, double magnitude, const QString& text, double angle,
                    const QString& angleText, int32_t colour, int16_t bold, const QString& unit) {
  const QString equal = QStringLiteral(" = ");
  // Amplitude and angle must both be shown exactly for "="; one rounded part makes the whole form
  // "≈".
  const bool exact = UnitResultSign(magnitude, unit, text) == equal &&
                     UnitResultSign(angle, DegreeSign(), angleText) == equal;
  // The variable goes in as the weight and comes out as a width, so anything printed later has to
  // take its weight from bold.
  int16_t width = bold;  // the drawn width comes back
  PrintText(x, y,
            QStringLiteral("Polar form") +
                (exact ? equal : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ')) + text,
            colour, 8, width);
  // The angle mark and the angle text are placed from the end of the amplitude text, so they
  // follow it whatever its length.
  const double end = static_cast<double>(x) + width;
  DrawMacro(static_cast<double>(end + 6), y,
            QStringLiteral("c") + IntText(colour) + QStringLiteral(" m-5,15 r20"));
  // An angle whose place does not fit 16 bits is left out, while the amplitude before it stays.
  if (const std::optional<int16_t> angleX = Derive<int16_t>([&] { return toInt16(end + 8); }))
    PrintText(*angleX, y, angleText, colour, 8, bold);
}

// The axes cross at (200, 140), the point from which the conversion and arithmetic pages draw
// their phasors; moving one means moving the other.
void DrawArgandAxes() {
  DrawLine(0, 75, 140, 0, 240, 0, 0, QString());
  DrawLine(0, 200, 40, 0, 0, 200, 0, QString());
  PrintParagraph(200, 25, 215, {QStringLiteral("+j"), QStringLiteral("-j")}, 0, 8, Bold);
  PrintText(60, 135, QStringLiteral("-r"), 0, 8, Bold);
  PrintText(320, 135, QStringLiteral("+r"), 0, 8, Bold);
}

// Four is the largest number of inputs in a row of the table below.
ComplexNumbers::ComplexNumbers()
    : TopicWindow(QStringLiteral("ComplexNumbers"), QStringLiteral("COMPLEX NUMBERS"), Slot) {
  createInputs(4);
}

// Positions carry meaning here. A row's place in the table is the sub-topic number that
// WorkedExample switches on, and an input's place in its row is the index that TakeInput receives.
// Reordering either needs the same change there.
const SubTopicTable& ComplexNumbers::SubTopics() const {
  using W = ComplexNumbers;
  const QString decimal = QStringLiteral("Decimal No."), voltage = QStringLiteral("Voltage."),
                angle = QStringLiteral("Angle."), frequency = QStringLiteral("Frequency.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  const LabelForm unit = LabelForm::Unit;
  const SubTopicRow polar = {tools,
                             {},
                             {{"Polar Amplitude", &W::PolarAmplitude, 6.2, voltage, unit},
                              {"Phase Angle", &W::PolarAngle, 45, angle, unit}},
                             kPageOrigin};
  const SubTopicRow rectangular = {
      tools,
      {},
      {{"Real", &W::RealPart, -2.6, decimal}, {"Imaginary", &W::ImaginaryPart, 5.4, decimal}},
      kPageOrigin};
  // Used for addition and for subtraction, which take the same four numbers; twoPolar serves
  // multiplication and division in the same way.
  const SubTopicRow twoNumbers = {tools,
                                  {},
                                  {{"1st Real", &W::FirstReal, 3.3, decimal},
                                   {"1st Imaginary", &W::FirstImaginary, -2.5, decimal},
                                   {"2nd Real", &W::SecondReal, -6.9, decimal},
                                   {"2nd Imaginary", &W::SecondImaginary, 7.3, decimal}},
                                  kPageOrigin};
  const SubTopicRow twoPolar = {tools,
                                {},
                                {{"Polar Amp A", &W::PolarAmplitudeA, 2, voltage, unit},
                                 {"Phase Angle A", &W::PolarAngleA, 45, angle, unit},
                                 {"Polar Amp B", &W::PolarAmplitudeB, 3, voltage, unit},
                                 {"Phase Angle B", &W::PolarAngleB, 250, angle, unit}},
                                kPageOrigin};
  const SubTopicRow rcSeries = {
      tools,
      {},
      {{"V", &W::SupplyVoltage, 100, voltage, unit},
       {"Resistor R", &W::SeriesResistance, 60, QStringLiteral("Resistance."), unit},
       {"Capacitor C", &W::SeriesCapacitance, static_cast<double>(0.00035), QStringLiteral("Capacitance."),
        unit},
       {"Frequency F", &W::SupplyFrequency, 12, frequency, unit}},
      kPageOrigin};
  // "Z r" and "Z j" must stay third and fourth, since TakeInput corrects them by index 2 and 3.
  // They use the same members as the rectangular-to-polar page.
  const SubTopicRow impedance = {tools,
                                 {},
                                 {{"V", &W::SupplyVoltage, 100, voltage, unit},
                                  {"Frequency F", &W::SupplyFrequency, 12, frequency, unit},
                                  {"Z r", &W::RealPart, 2.6, decimal},
                                  {"Z j", &W::ImaginaryPart, 5.4, decimal}},
                                 kPageOrigin};
  // RealPart has another default on the last sub-topic: each sub-topic restores its own values.
  static const SubTopicTable table = {
      {polar, rectangular, twoNumbers, twoNumbers, twoPolar, twoPolar, rcSeries, impedance},
      DefaultsScope::SubTopicOnly};
  return table;
}

void ComplexNumbers::TakeInput(int32_t subTopic, int16_t index, double value) {
  // The base class has to run first, because the checks below read the members and not the value
  // passed in.
  TopicWindow::TakeInput(subTopic, index, value);
  // Only the page that derives circuit values from an impedance restricts its inputs; on the other
  // pages negative numbers and 0 stand.
  if (subTopic != 7) return;
  const QString zero = QStringLiteral(
      "Zero input could result in calculation errors your input\nhas been increased to 1. Numbers less than "
      "one "
      "are valid.");
  // The real part is a resistance, so -2.6 becomes 2.6. The test for 0 comes second and cannot
  // follow a sign change, because the absolute value of a negative number is above 0; one entry
  // therefore brings one message at most.
  if (index == 2) {
    if (RealPart < 0)
      changeInput(index, RealPart, std::fabs(RealPart),
                  QStringLiteral("Only positive resistor values are valid."));
    if (RealPart == 0) changeInput(index, RealPart, 1, zero);
  } else if (index == 3 && ImaginaryPart == 0) {
    // A negative imaginary part is kept, since its sign chooses the capacitor. Only 0 is replaced,
    // as it would leave a reactance of 0 to divide by.
    changeInput(index, ImaginaryPart, 1, zero);
  }
}

// part refers to the member itself, so the page that reads it later works with the corrected
// value. If the new value has no text, the label keeps its old one although the member has
// changed.
void ComplexNumbers::changeInput(int16_t index, double& part, double value, const QString& message) {
  MsgBox(message, MbOkOnly, kInputChanged);
  part = value;
  if (const auto text = Derive<QString>([&] { return ValueUnitText(QStringLiteral("Decimal No."), value); }))
    ShowInLabel(InputLabel(index), *text);
}

// The numbers are the row positions in SubTopics; one outside 0 to 7 draws nothing.
void ComplexNumbers::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      PolarToRectangularNumberConversionPage();
      break;
    case 1:
      RectangularToPolarFormPage();
      break;
    case 2:
      RectangularAdditionPage();
      break;
    case 3:
      RectangularSubtractionPage();
      break;
    case 4:
      ComplexNumberMultiplicationPage();
      break;
    case 5:
      ComplexNumberDivisionPage();
      break;
    case 6:
      RCSeriesInComplexFormPage();
      break;
    case 7:
      CircuitValuesFromComplexNumbersPage();
      break;
    default:
      break;
  }
}

// --- Polar and rectangular forms ---

void ComplexNumbers::PolarToRectangularNumberConversionPage() {
  setPageCaption(QStringLiteral("Polar to Rectangular Number Conversion."));
  Calcbox->setHeightPx(148);
  const double amplitude = PolarAmplitude, angle = PolarAngle;
  const double cosine = CosDegrees(angle), sine = SinDegrees(angle);
  // With the defaults, 6.2 at 45 degrees, both parts are 6.2 × 0.7071 = 4.384.
  const double r = amplitude * cosine, j = amplitude * sine;
  // The amplitude is written as typed, the two parts as rounded results. The sign for j is judged
  // from its plain real text, because jt carries the letter j.
  const QString at = typedRealText(amplitude), rt = realText(r), jt = jText(j);
  // "≈" before a part its decimals round, and before the form where either part is rounded.
  const QString rSign = ResultSign(r, rt), jSign = ResultSign(j, realText(j));
  // Equal signs are passed on as they are. If they differ, one of the parts is rounded, so the
  // form as a whole is only approximate.
  const QString formSign = rSign == jSign ? rSign : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');

  DrawArgandAxes();
  pageLine(400, 60, QStringLiteral("Polar Amplitude = ") + at, 1);
  pageLine(400, 80, QStringLiteral("Phase Angle = ") + TypedAngleText(angle).trimmed(), 9);
  PrintPolarForm(400, 100, amplitude, at, angle, TypedAngleText(angle), 6, Bold);
  // Amplitude 0 has no scale, so the axes stay empty while the texts are still printed.
  if (const std::optional<double> scale = unitScale(amplitude))
    DrawPhasor(200, 140, *scale, amplitude, angle, rt, jt, 1);
  pageLine(280, 240, QStringLiteral("Rectangular form") + formSign + rt + QStringLiteral(" ") + jt, 12);
  pageLine(-20, 270, QStringLiteral("r = Polar Amplitude") + Times() + QStringLiteral("Cos ") + AngleLetter(),
           2);
  pageLine(-20, 290, QStringLiteral("j = Polar Amplitude") + Times() + QStringLiteral("Sin ") + AngleLetter(),
           5);

  // From here on the output belongs to the calculations page; the diagram and the formulas in
  // letters have to be finished before it.
  beginCalcPage();
  // The cosine and sine to the digits the parts are worked from: "6.20 × 0.71 = 4.38" held for
  // neither figure.
  const QString v = TypedValueText(amplitude);
  CalcLine(10, 15,
           QStringLiteral("r = V") + Times() + QStringLiteral("Cos ") + AngleLetter() +
               ResultSign(cosine, WorkedDigitsText(cosine)) + v + Times() + WorkedDigitsText(cosine) + rSign +
               rt);
  CalcLine(10, 45,
           QStringLiteral("j = V") + Times() + QStringLiteral("Sin ") + AngleLetter() +
               ResultSign(sine, WorkedDigitsText(sine)) + v + Times() + WorkedDigitsText(sine) + jSign + jt);
  // The sign starts with a space that separates it from text before it. Here it opens the line, so
  // that space is cut off.
  CalcLine(10, 70, formSign.mid(1) + rt + QStringLiteral(" ") + jt);
}

void ComplexNumbers::RectangularToPolarFormPage() {
  setPageCaption(QStringLiteral("Rectangular to Polar Form."));
  Calcbox->setHeightPx(148);
  const double r = RealPart, j = ImaginaryPart;
  const QString rt = typedRealText(r), jt = typedJText(j);
  // On the j axis the quotient has no value: the angle is that of the axis.
  const double angle = QuadrantAngle(r, j);
  // This is the plain arctangent, before any turn into the right quadrant, and is kept for the
  // written working. For -2.6 and 5.4 it is -64.29 degrees, while the phase angle is 115.71. With
  // r = 0 the quotient is not formed and the axis angle is used.
  const double firstAngle = r == 0 ? angle : std::atan(j / r) / RadiansPerDegree;
  const double amplitude = Modulus(r, j);
  const QString at = realText(amplitude), angleText = AngleText(angle);

  DrawArgandAxes();
  pageLine(400, 60, QStringLiteral("Real No. = ") + rt, 9);
  pageLine(400, 80, QStringLiteral("Imaginary No. = ") + jt, 12);
  pageLine(400, 100, QStringLiteral("Rectangular form. = ") + rt + QStringLiteral(" ") + jt, 8);
  DrawLine(2, 400, 116, 0, 175, 0, 8, QString());
  pageLine(400, 120, QStringLiteral("Amplitude") + ResultSign(amplitude, at) + at, 1);
  pageLine(400, 140, QStringLiteral("Phase Angle") + UnitResult(AngleText, angle), 6);
  PrintPolarForm(400, 160, amplitude, at, angle, AngleText(angle), 4, Bold);
  if (const std::optional<double> scale = unitScale(amplitude))
    DrawPhasor(200, 140, *scale, amplitude, angle, rt, jt, 1);
  pageLine(300, 285, QStringLiteral("Note. Angles are calculated from +r as 0") + DegreeSign(), 0);
  pageLine(-20, 200, PlusMinusSign() + QStringLiteral("r = Real Number."), 9);
  pageLine(-20, 225, PlusMinusSign() + QStringLiteral("j = Imaginary Number."), 12);
  PrintRoot(-20, 260, 8, QStringLiteral("Amplitude "), 1, FlagTrue,
            QStringLiteral("r") + SquaredSign() + QStringLiteral(" + j") + SquaredSign(), Bold);
  const QString anglePrefix = AngleLetter() + QStringLiteral(" = tansup(-1)");
  PrintFraction(-20, 290, 8, anglePrefix, 6, 0, QStringLiteral("j"), QStringLiteral("r"), Bold);
  // Half a turn is added for j of 0 or more and taken off for j below 0, which keeps the result
  // within -180 to 180. For -2.6 and -5.4 the quotient gives 64.29, and 64.29 - 180 = -115.71.
  const QString turn =
      j < 0 ? QStringLiteral("- 180") + DegreeSign() : QStringLiteral("+ 180") + DegreeSign();
  // The x is counted from the end of the fraction just printed, so this has to follow it directly.
  // Right of the j axis the arctangent is already the angle and no turn is shown.
  if (r < 0) pageLine(PenXAfter(10), 290, turn, 6);

  beginCalcPage();
  const QString rn = TypedValueText(r), jn = TypedValueText(j);
  PrintRoot(10, 25, 8, QStringLiteral("Amplitude "), 9, FlagTrue,
            rn + SquaredSign() + QStringLiteral(" + ") + jn + SquaredSign(), Regular);
  CalcLine(PenXAfter(10), 25, ResultSign(amplitude, at).mid(1) + at);
  // r = 0 is split again: on the axis the angle is named in words, and with j = 0 as well there is
  // no angle to give.
  if (r == 0) {
    // On the j axis j ÷ r is a division by 0: the angle is the axis's, said in words.
    CalcLine(
        10, 55,
        j == 0
            ? AngleLetter() + QStringLiteral(": none, as r and j are 0, and ") + DivisionByZeroWords() + '.'
            : AngleLetter() + QStringLiteral(" = ") + angleText.trimmed() + QStringLiteral(": on the ") +
                  (j > 0 ? QStringLiteral("+j") : QStringLiteral("-j")) + QStringLiteral(" axis, ") +
                  DivisionByZeroWords(QStringLiteral("r")) + '.');
  } else {
    PrintFraction(10, 55, 8, anglePrefix, 9, 0, jn, rn, Regular);
    // Left of the j axis the quotient's angle is turned by 180 degrees, and the working ends at the
    // phase angle it gives.
    // Its "=" holds only where the angle written is the sum of the figures before it: -5.729578 ×
    // 10⁻⁵° + 180° is not 180.00°.
    QString working = UnitResult(AngleText, firstAngle);
    // The sign is judged from the rounded first angle as written plus or minus 180, not from the
    // hidden digits: -64.29 + 180 is compared with the phase angle's text, so the reader can add
    // up the line and get what it claims.
    if (r < 0)
      working +=
          QLatin1Char(' ') + turn +
          UnitResultSign(Val(AngleText(firstAngle)) + (j < 0 ? -180.0 : 180.0), DegreeSign(), angleText) +
          angleText.trimmed();
    CalcLine(PenXAfter(10), 55, working);
  }
  PrintPolarForm(10, 90, amplitude, at, angle, AngleText(angle), 9, Regular);
}

// --- Addition and subtraction ---

void ComplexNumbers::RectangularAdditionPage() {
  setPageCaption(QStringLiteral("Rectangular Addition."));
  drawSumOrDifference(false);
}

void ComplexNumbers::RectangularSubtractionPage() {
  setPageCaption(QStringLiteral("Rectangular Subtraction."));
  drawSumOrDifference(true);
}

// One routine serves both operations; the flag changes the colours, the operator and the wording,
// while layout and method stay the same.
void ComplexNumbers::drawSumOrDifference(bool subtract) {
  Calcbox->setHeightPx(148);
  const int32_t c1 = subtract ? 4 : 2, c2 = subtract ? 12 : 1, c3 = subtract ? 2 : 6, c4 = subtract ? 2 : 12;
  const double r1 = FirstReal, j1 = FirstImaginary, r2 = SecondReal, j2 = SecondImaginary;
  const QString r1t = typedRealText(r1), j1t = typedJText(j1), r2t = typedRealText(r2), j2t = typedJText(j2);
  const double a1 = Modulus(r1, j1), a2 = Modulus(r2, j2);
  // The parts are combined separately. The defaults give 3.3 + (-6.9) = -3.6 and, below, -2.5 +
  // 7.3 = 4.8; a part that cannot be formed becomes 0.
  const double r = Derive([&] {
                     return subtract ? static_cast<double>(r1) - r2 : static_cast<double>(r1) + r2;
                   }).value_or(0.0);
  const double j = Derive([&] {
                     return subtract ? static_cast<double>(j1) - j2 : static_cast<double>(j1) + j2;
                   }).value_or(0.0);
  const double a = Modulus(r, j);
  // One scale for the three phasors keeps their lengths comparable: together they are 300 units
  // long. In the default sum the amplitudes 4.14, 10.05 and 6.00 give a scale of about 14.86, so
  // they are drawn about 62, 149 and 89 units long. If the amplitudes add up to 0 there is no
  // scale.
  const std::optional<double> scale =
      Derive([&] { return checkedDiv(300.0, static_cast<double>(a1) + a2 + static_cast<double>(a)); });
  const double angle = QuadrantAngle(r, j);
  const QString at = realText(a), rt = realText(r), jt = jText(j);
  const QString op = subtract ? QStringLiteral(" - ") : QStringLiteral(" + ");

  DrawArgandAxes();
  pageLine(400, 40, QStringLiteral("1st Real No. = ") + r1t, c1);
  pageLine(400, 60, QStringLiteral("1st Imaginary No. = ") + j1t, c1);
  pageLine(400, 80, QStringLiteral("1st Rectangular No. = ") + r1t + QStringLiteral(" ") + j1t, c1);
  DrawLine(2, 400, 96, 0, 175, 0, 8, QString());
  pageLine(400, 100, QStringLiteral("2nd Real No. = ") + r2t, c2);
  pageLine(400, 120, QStringLiteral("2nd Imaginary No. = ") + j2t, c2);
  pageLine(400, 140, QStringLiteral("2nd Rectangular No. = ") + r2t + QStringLiteral(" ") + j2t, c2);
  DrawLine(2, 400, 156, 0, 175, 0, 8, QString());
  // The result is drawn last and so lies on top where phasors overlap. Without a scale the three
  // are left out together.
  if (scale) {
    DrawPhasor(200, 140, *scale, a1, QuadrantAngle(r1, j1), r1t, j1t, c1);
    DrawPhasor(200, 140, *scale, a2, QuadrantAngle(r2, j2), r2t, j2t, c2);
    DrawPhasor(200, 140, *scale, a, angle, rt, jt, c3);
  }
  pageLine(400, 160, QStringLiteral("Result = ") + rt + QStringLiteral(" ") + jt, c3);
  PrintPolarForm(400, 180, a, at, angle, AngleText(angle), c4, Bold);
  pageLine(-20, 280,
           subtract ? QStringLiteral("Resultant real value = 1st real No - 2nd real No.")
                    : QStringLiteral("Resultant real value = 1st real No. + 2nd real No."),
           c3);
  pageLine(-20, 300,
           subtract ? QStringLiteral("Resultant imaginary value = 1st imaginary No - 2nd imaginary No.")
                    : QStringLiteral("Resultant imaginary value = 1st imaginary No. + 2nd imaginary No."),
           c3);

  beginCalcPage();
  // The operands are shown as typed, with a negative real part in brackets, so that the operator
  // can stand before it: "3.3 + (-6.9)".
  CalcLine(10, 25, QStringLiteral("Resultant real value = ") + r1t + op + r2t + QStringLiteral(" = ") + rt);
  CalcLine(10, 50,
           QStringLiteral("Resultant imaginary value = ") + j1t + op + j2t + QStringLiteral(" = ") + jt);
  CalcLine(10, 75, QStringLiteral("Rectangular Result = ") + rt + QStringLiteral(" ") + jt);
  PrintPolarForm(10, 100, a, at, angle, AngleText(angle), 9, Regular);
}

// --- Multiplication and division ---

void ComplexNumbers::ComplexNumberMultiplicationPage() {
  setPageCaption(QStringLiteral("Complex Number Multiplication."));
  drawProductOrQuotient(false);
}

void ComplexNumbers::ComplexNumberDivisionPage() {
  setPageCaption(QStringLiteral("Complex Number Division."));
  drawProductOrQuotient(true);
}

// In polar form a product multiplies the amplitudes and adds the angles; a quotient divides and
// subtracts. The flag chooses between them and swaps colours and wording, and the rest of the page
// is shared.
void ComplexNumbers::drawProductOrQuotient(bool divide) {
  Calcbox->setHeightPx(148);
  const int32_t a1 = divide ? 9 : 1, a2 = divide ? 1 : 9, b1 = divide ? 2 : 4, b2 = divide ? 4 : 2;
  const int32_t m1 = divide ? 5 : 12, m2 = divide ? 12 : 5;
  const double ampA = PolarAmplitudeA, angleA = PolarAngleA, ampB = PolarAmplitudeB, angleB = PolarAngleB;
  // A quotient by 0 cannot be formed and stays 0.
  const double m = Derive([&] {
                     return divide ? checkedDiv(ampA, ampB) : static_cast<double>(ampA) * ampB;
                   }).value_or(0.0);
  // The angle is not brought back into one turn: the defaults 45 and 250 give 295 for the product
  // and -205 for the quotient. Sine and cosine are the same either way, so the phasor still points
  // correctly.
  const double theta = divide ? angleA - angleB : angleA + angleB;
  // The three phasors share 300 units: amplitudes 2, 3 and 6 give 27.27 and lengths of about 55,
  // 82 and 164. Absolute values keep negative amplitudes from cancelling in the sum. With both
  // inputs 0 the scale is 0, and each phasor shrinks to the origin.
  const double scale =
      Derive([&] {
        return checkedDiv(300.0, static_cast<double>(std::fabs(ampA)) + std::fabs(ampB) + std::fabs(m));
      }).value_or(0.0);
  const QString at = typedRealText(ampA), bt = typedRealText(ampB), mt = realText(m);
  // "≈" before the resultant amplitude where its figure rounds it: 2/3 is not .67.
  const QString mSign = ResultSign(m, mt);

  // Holds the rectangular texts of one phasor, so that its line on the right and its labels on the
  // diagram show the same figures.
  struct Polar {
    double amplitude, angle;
    QString realText, jText;
  };
  // The parts are worked from the full amplitude and angle, not from their shown texts, so
  // rounding does not add up.
  const auto polar = [](double amplitude, double angle) {
    return Polar{amplitude, angle, realText(amplitude * CosDegrees(angle)),
                 jText(amplitude * SinDegrees(angle))};
  };
  const Polar pa = polar(ampA, angleA), pb = polar(ampB, angleB), pm = polar(m, theta);

  DrawArgandAxes();
  pageLine(400, 20, QStringLiteral("Polar Amplitude A = ") + at, a1);
  pageLine(400, 40, QStringLiteral("Phase Angle A = ") + TypedAngleText(angleA).trimmed(), a2);
  PrintPolarForm(400, 60, ampA, at, angleA, TypedAngleText(angleA), 6, Bold);
  pageLine(400, 80, QStringLiteral("Rectangular form ") + pa.realText + pa.jText, a1);
  DrawLine(2, 400, 96, 0, 175, 0, 8, QString());
  DrawPhasor(200, 140, scale, ampA, angleA, pa.realText, pa.jText, a1);
  pageLine(400, 100, QStringLiteral("Polar Amplitude B = ") + bt, b1);
  pageLine(400, 120, QStringLiteral("Phase Angle B = ") + TypedAngleText(angleB).trimmed(), b2);
  PrintPolarForm(400, 140, ampB, bt, angleB, TypedAngleText(angleB), 6, Bold);
  pageLine(400, 160, QStringLiteral("Rectangular form ") + pb.realText + pb.jText, b1);
  DrawLine(2, 400, 176, 0, 175, 0, 8, QString());
  DrawPhasor(200, 140, scale, ampB, angleB, pb.realText, pb.jText, b1);
  pageLine(400, 180, QStringLiteral("Resultant Amplitude") + mSign + mt, m1);
  pageLine(400, 200, QStringLiteral("Resultant Phase") + UnitResult(AngleText, theta), m2);
  PrintPolarForm(400, 220, m, mt, theta, AngleText(theta), 6, Bold);
  pageLine(400, 240, QStringLiteral("Rectangular form ") + pm.realText + pm.jText, m1);
  DrawPhasor(200, 140, scale, m, theta, pm.realText, pm.jText, m1);
  if (divide)
    PrintFraction(-20, 280, 8, QStringLiteral("Resultant Amplitude"), m1, FlagTrue,
                  QStringLiteral("Polar Amplitude A"), QStringLiteral("Polar Amplitude B"), Bold);
  else
    pageLine(-20, 280,
             QStringLiteral("Resultant Amplitude = Polar Amplitude A") + Times() +
                 QStringLiteral("Polar Amplitude B"),
             m1);
  pageLine(-20, 300,
           divide ? QStringLiteral("Resultant Phase = Phase Angle A - Phase Angle B")
                  : QStringLiteral("Resultant Phase = Phase Angle A + Phase Angle B"),
           m2);

  beginCalcPage();
  if (divide) {
    // The operands are those typed; the result continues after the fraction, at the x where it
    // ended.
    PrintFraction(10, 25, 8, QStringLiteral("Resultant Amplitude"), 9, FlagTrue, at, bt, Regular);
    CalcLine(PenXAfter(10), 25, mSign + mt);
  } else {
    CalcLine(10, 25, QStringLiteral("Resultant Amplitude = ") + at + Times() + bt + mSign + mt);
  }
  // The angles go through the real-part form and not the angle form, so a negative one is
  // bracketed and can follow the operator: "45 - (-30)".
  CalcLine(10, 50,
           QStringLiteral("Resultant Phase = ") + typedRealText(angleA) +
               (divide ? QStringLiteral(" - ") : QStringLiteral(" + ")) + typedRealText(angleB) +
               UnitResult(AngleText, theta));
  PrintPolarForm(10, 75, m, mt, theta, AngleText(theta), 9, Regular);
}

// --- Circuits ---

namespace {

// The voltage triangle of a resistance r and a reactance, its sides in their true ratio on the page.
void drawVoltageTriangle(double r, double reactance) {
  // The same current flows through both parts, so the voltages stand in the ratio of resistance to
  // reactance and the triangle can be built from those. The two sides together take 150 units: 60
  // and 37.89 ohms give a scale of 1.53, so the resistance side is about 92 long. If both are 0
  // the triangle shrinks to a point.
  const double triangleScale =
      Derive([&] {
        return checkedDiv(150.0, static_cast<double>(std::fabs(reactance)) + std::fabs(r));
      }).value_or(0.0);
  // Only the vertical side is divided by ScaleY, because the primitives stretch vertical lengths;
  // without it the angle would look wrong.
  const double vr = r * triangleScale, vc = reactance * triangleScale / ScaleY;
  DrawLine(0, 160 + vr, 150 + vc, 0, 0, -vc, 12, QString());
  // A label whose place leaves the 16-bit range is left out.
  const auto labelAt = [](double x, double y) {
    // Both coordinates have to fit 16 bits; if one fails, the pair is empty and the label is
    // skipped.
    return Derive<std::pair<int16_t, int16_t>>([&] { return std::pair{toInt16(x), toInt16(y)}; });
  };
  if (const auto at = labelAt(165.0 + vr, 145.0 + vc / 2))
    pageLine(at->first, at->second, QStringLiteral("-jVc"), 12);
  DrawLine(0, 160, 150, 0, vr, 0, 6, QString());
  if (const auto at = labelAt(160.0 + vr / 2, 138)) pageLine(at->first, at->second, QStringLiteral("Vr"), 6);
  // The longest side runs down to the right, since the capacitor's part points along -j.
  DrawLine(0, 160, 150, 0, vr, vc, 3, QString());
  if (const auto at = labelAt(160.0 + vr / 2, 153.0 + vc / 2))
    pageLine(at->first, at->second, QStringLiteral("V"), 3);
  pageLine(150, 150, AngleLetter(), 1);
}

}  // namespace

void ComplexNumbers::RCSeriesInComplexFormPage() {
  setPageCaption(QStringLiteral("RC Series in Complex Form."));
  Calcbox->setHeightPx(234);
  const double v = SupplyVoltage, r = SeriesResistance, c = SeriesCapacitance, f = SupplyFrequency;
  // With the default inputs this gives a reactance of 37.89, an impedance of 70.96 and a current
  // of 1.409, hence 84.55 V across the resistor and 53.40 V across the capacitor.
  const RCSeries s = SolveRCSeries(v, r, c, f);
  // Negated once here and used from this variable for the text, the polar form and the phasor. The
  // arctangent of 37.89 / 60 is 32.28 degrees, so the page shows -32.28: the supply voltage lags
  // the current.
  const double phase = -s.phase;
  const QString vrText = VoltageText(s.resistorVoltage), vcText = VoltageText(s.capacitorVoltage);

  // Draws the top and bottom wires, 102 units apart, which puts the lower one at y = 132, level
  // with the second dot.
  DrawMacro(80, 30, QStringLiteral("c0 r100 bd102 l100"));
  DrawDot3(80, 30, 3);
  DrawDot3(80, 132, 3);
  DrawHeightMark(80, 130, 41, 3, -1, QStringLiteral("V = ") + typedVoltageText(v), 0, FlagTrue);
  // The ticks for the two voltage marks: one pair from y = 30 to 80 in the resistor's colour, the
  // other from 85 to 132 in the capacitor's.
  DrawMacro(182, 30, QStringLiteral("C6 R85 BD50 L85 C12 BD5 R85 BD47 L85"));
  DrawResistorUpright(180, 30, QString(), 6, r);
  // The symbol is 56 units long, so starting at 76 makes it end on the lower wire at 132. It is
  // given no label, so its name is a plain "C".
  DrawCapacitor(180, 76, QString(), 12, c);
  pageLine(400, 30, QStringLiteral("Frequency = ") + typedFrequencyText(f), 2);
  pageLine(400, 45, QStringLiteral("Xc") + UnitResult(ResistanceText, s.reactance), 12);
  pageLine(400, 60, QStringLiteral("Impedance Z") + UnitResult(ResistanceText, s.impedance), 5);
  DrawWidthMark(70, 20, 50, 8, CurrentText(s.current), 0, FlagTrue);
  DrawHeightMark(271, 80, 18, 6, -1, vrText, 0, FlagTrue);
  DrawHeightMark(271, 132, 16, 12, -1, vcText, 0, FlagTrue);
  pageLine(400, 75, QStringLiteral("Phase Angle ") + AngleText(phase), 1);

  drawVoltageTriangle(r, s.reactance);

  PrintPolarForm(200, 270, v, typedVoltageText(v), phase, AngleText(phase), 3, Bold, QStringLiteral("V"));
  drawCircuitAxes();
  // The length comes from the impedance but the labels are voltages. Both triangles have the same
  // shape, and the scale brings the length to 100 units in any case.
  if (const std::optional<double> scale = unitScale(s.impedance))
    DrawPhasor(430, 220, *scale, s.impedance, phase, vrText, vcText, 3);
  PrintFraction(-20, 180, 8, QStringLiteral("Xc"), 12, FlagTrue, QStringLiteral("1"),
                QStringLiteral("2") + Times() + QStringLiteral("pi") + Times() + QStringLiteral("F") +
                    Times() + QStringLiteral("C"),
                Bold);
  PrintRoot(-20, 210, 8, QStringLiteral("Z"), 5, FlagTrue,
            QStringLiteral("Xc ") + SquaredSign() + QStringLiteral(" + R ") + SquaredSign(), Bold);
  PrintFraction(-20, 240, 8, AngleLetter() + QStringLiteral(" = tansup(-1)"), 1, 0, QStringLiteral("Xc"),
                QStringLiteral("R"), Bold);
  PrintFraction(-20, 270, 8, QStringLiteral("I"), 8, FlagTrue, QStringLiteral("V"), QStringLiteral("Z"),
                Bold);
  pageLine(-20, 295, QStringLiteral("Vr = I") + Times() + QStringLiteral("R"), 6);
  pageLine(PenXAfter(20), 295, QStringLiteral("Vc = I") + Times() + QStringLiteral("Xc"), 12);

  beginCalcPage();
  PrintFraction(10, 25, 8, QStringLiteral("Xc"), 9, FlagTrue, QStringLiteral("1"),
                QStringLiteral("2") + Times() + QStringLiteral("\u03C0") + Times() + TypedValueText(f) +
                    Times() + TypedValueText(c),
                Regular);
  // Shows the result twice, in ohms and in the unit its size picks, each with its own sign.
  CalcLine(PenXAfter(10), 25, baseAndUnitResult(ResistanceText, s.reactance));
  // Each later line is worked from the reactance, impedance and current to the digits they are worked
  // with: from their two decimals "Vr = 1.41 × 60 = 84.55" did not hold.
  const QString xc = WorkedDigitsText(s.reactance), z = WorkedDigitsText(s.impedance),
                current = WorkedDigitsText(s.current);
  PrintRoot(10, 55, 8, QStringLiteral("Z = "), 9, 0,
            PoweredText(xc) + SquaredSign() + QStringLiteral(" + ") + PoweredText(TypedValueText(r)) +
                SquaredSign(),
            Regular);
  CalcLine(PenXAfter(10), 55, baseAndUnitResult(ResistanceText, s.impedance));
  // The line is put together from three pieces, each starting where the last one ended, so their
  // order is fixed. The minus and the opening bracket belong to the fraction's prefix, and the
  // closing bracket comes with the result.
  CalcLine(10, 85, AngleLetter() + QStringLiteral(" = "));
  PrintFraction(PenXAfter(10), 85, 8, QStringLiteral("-(tansup(-1)"), 9, 0, xc, TypedValueText(r), Regular);
  CalcLine(PenXAfter(10), 85, QStringLiteral(" )") + UnitResult(AngleText, phase));
  PrintFraction(10, 115, 8, QStringLiteral("I"), 9, FlagTrue, TypedValueText(v), z, Regular);
  CalcLine(PenXAfter(10), 115, baseAndUnitResult(CurrentText, s.current));
  // The product shown uses the current's working digits, while the result comes from the solver,
  // not from the printed figures.
  CalcLine(10, 145,
           QStringLiteral("Vr = ") + current + Times() + TypedValueText(r) +
               baseAndUnitResult(VoltageText, s.resistorVoltage));
  CalcLine(
      10, 180,
      QStringLiteral("Vc = ") + current + Times() + xc + baseAndUnitResult(VoltageText, s.capacitorVoltage));
}

void ComplexNumbers::CircuitValuesFromComplexNumbersPage() {
  setPageCaption(QStringLiteral("Circuit Values from Complex Numbers."));
  Calcbox->setHeightPx(148);
  const double v = SupplyVoltage, f = SupplyFrequency, r = RealPart, j = ImaginaryPart;
  const ImpedanceCircuit c = SolveImpedance(v, f, r, j);
  // The sign of j decides which component the page is about: negative means a capacitor, otherwise
  // an inductor. The symbol, the formulas and the calculations all follow this one flag and have
  // to agree.
  const bool capacitive = j < 0;
  const QString rt = typedRealText(r), jt = typedJText(j);

  pageLine(-20, 100, QStringLiteral("Rectangular form ") + rt + jt, 8);
  // The resistor covers x = 200 to 270. The capacitor then starts at 297 and the inductor at 285,
  // as the inductor is 76 units long against 51.
  DrawResistor(200, 50, QString(), 9, r);
  if (capacitive) {
    DrawCapacitorAcross(297, 50, QString(), 5, c.capacitance, FlagTrue);
  } else {
    // DrawInductor writes to its label, so it needs a variable and not a literal. The "0" is
    // blanked there and the name is printed as "L".
    QString label = QStringLiteral("0");
    DrawInductor(285, 50, label, 5, c.inductance);
  }
  // The wire rises 50, runs 208 to the right and comes down at x = 388, where the second dot is.
  // Its two gaps, of 48 and 50 units, leave room for the symbols; changing one of them shifts
  // everything after it.
  DrawMacro(180, 100, QStringLiteral("c0 u50 r30 br48 r40 br50 r40 d50"));
  DrawDot3(180, 100, 4);
  DrawDot3(388, 100, 4);
  DrawWidthMark(184, 100, 99, 4, typedVoltageText(v) + QStringLiteral(" @ ") + typedFrequencyText(f),
                FlagTrue, FlagTrue);
  drawCircuitAxes();
  PrintPolarForm(-20, 130, c.impedance, SingleText(c.impedance), c.phase, AngleText(c.phase), 3, Bold);
  // The impedance sets both length and direction, and the labels are the typed parts, so the
  // phasor repeats the rectangular form at the left.
  if (const std::optional<double> scale = unitScale(c.impedance))
    DrawPhasor(430, 220, *scale, c.impedance, c.phase, rt, jt, 8);
  pageLine(-20, 160, QStringLiteral("Resistance R = ") + rt, 9);
  const QString twoPiF = QStringLiteral("2") + Times() + QStringLiteral("pi") + Times() + QStringLiteral("f");
  if (capacitive) {
    pageLine(-20, 180, QStringLiteral("Reactance Xc = ") + jt, 5);
    PrintFraction(-20, 210, 8, QStringLiteral("C"), 5, FlagTrue, QStringLiteral("1"),
                  twoPiF + Times() + QStringLiteral("Xc"), Bold);
    // Follows the fraction on the same line; the text brings its own "=" or "≈".
    pageLine(PenXAfter(10), 210, UnitResult(CapacitanceText, c.capacitance), 5);
    PrintRoot(-20, 250, 8, QStringLiteral("Z"), 12, FlagTrue,
              QStringLiteral("R") + SquaredSign() + QStringLiteral(" + Xc") + SquaredSign(), Bold);
  } else {
    pageLine(-20, 180, QStringLiteral("Reactance XL = ") + jt, 5);
    PrintFraction(-20, 210, 8, QStringLiteral("L"), 5, FlagTrue, QStringLiteral("XL"),
                  twoPiF + QStringLiteral(" "), Bold);
    pageLine(PenXAfter(10), 210, UnitResult(InductanceText, c.inductance), 5);
    PrintRoot(-20, 250, 8, QStringLiteral("Z"), 12, FlagTrue,
              QStringLiteral("R") + SquaredSign() + QStringLiteral(" + XL") + SquaredSign(), Bold);
  }
  pageLine(afterRoot(10), 250, UnitResult(ResistanceText, c.impedance), 12);
  PrintFraction(-20, 280, 8, QStringLiteral("I"), 1, FlagTrue, QStringLiteral("V"), QStringLiteral("Z"),
                Bold);
  pageLine(PenXAfter(10), 280, UnitResult(CurrentText, c.current), 1);

  beginCalcPage();
  // The reactance is the typed j, written as typed; the impedance to the digits the current is
  // worked from.
  const QString twoPi =
      QStringLiteral("2") + Times() + QStringLiteral("\u03C0") + Times() + TypedValueText(f);
  // Taken from the solved circuit and written without the letter j, so that it can stand in a
  // formula as a plain number.
  const QString reactance = TypedValueText(c.reactance);
  if (capacitive) {
    PrintFraction(10, 25, 8, QStringLiteral("C"), 9, FlagTrue, QStringLiteral("1"),
                  twoPi + Times() + reactance, Regular);
    CalcLine(PenXAfter(10), 25, baseAndUnitResult(CapacitanceText, c.capacitance));
  } else {
    // With the defaults this is 5.4 / (2 × π × 12) = 0.0716 H. For j = -5.4 the branch above works
    // 1 / (2 × π × 12 × 5.4), about 0.00246 F.
    PrintFraction(10, 25, 8, QStringLiteral("L"), 9, FlagTrue, reactance, twoPi, Regular);
    CalcLine(PenXAfter(10), 25, baseAndUnitResult(InductanceText, c.inductance));
  }
  PrintRoot(10, 55, 8, QStringLiteral("Z"), 9, FlagTrue,
            PoweredText(TypedValueText(r)) + SquaredSign() + QStringLiteral(" + ") + PoweredText(reactance) +
                SquaredSign(),
            Regular);
  CalcLine(PenXAfter(10), 55, baseAndUnitResult(ResistanceText, c.impedance));
  // With the defaults the impedance is about 5.993, so the current is 100 / 5.993, about 16.69 A.
  // Its working digits are written under the line, so that the division can be checked by hand.
  PrintFraction(10, 85, 8, QStringLiteral("I"), 9, FlagTrue, TypedValueText(v), WorkedDigitsText(c.impedance),
                Regular);
  CalcLine(PenXAfter(10), 85, baseAndUnitResult(CurrentText, c.current));
}

}  // namespace zv
