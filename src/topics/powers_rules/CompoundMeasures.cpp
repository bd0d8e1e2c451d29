/*
 * Finds one quantity of a formula triangle from the other two and shows the working on the page
 * and on the calculation page. The sub-topic index picks a Find method, which reads its two typed
 * values, computes the result and packs texts, colours and flags into a MeasurePage; drawMeasure
 * then lays that out without doing any arithmetic. A result that cannot be computed travels as an
 * empty optional and ends as words or as an empty text. Much of the care goes into the sign before
 * a figure: "=" is kept for results that are exact, which is tested in decimal arithmetic on the
 * typed values.
 */
#include "topics/powers_rules/CompoundMeasures.h"

#include <functional>
#include <optional>

#include "framework/DrawMacro.h"
#include "framework/DrawState.h"
#include "framework/ExactDecimal.h"
#include "framework/ExampleColumn.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/Plotform.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "platform/WindowRegistry.h"

namespace zv {

namespace {

// The text of a worked value with its unit after the figure the working wrote (in `figureUnit`):
// " = " where it writes that figure again ("0.84 = 0.84cm³"), else the sign between that figure and
// the text ("1234.50 ≈ 1.23kg"). A figure that rounds the value is compared as written: 1/3 hour is
// 20 minutes, but the 0.33 hours before it are 19.8 ("≈ 0.33 ≈ 20mins", not "≈ 0.33 = 20mins").
QString ThenInUnit(void (*write)(double, QString&), double worked, const QString& figure,
                   const QString& figureUnit) {
  QString text;
  write(worked, text);
  // The character after the figure is tested too: the figure 0.8 also starts the text 0.84cm³ but
  // is another number. Where the test fails, the sign is judged from the value of the figure as
  // written, not from the unrounded result.
  const bool same = text.startsWith(figure) && text.size() > figure.size() &&
                    !text.at(figure.size()).isDigit() && text.at(figure.size()) != QLatin1Char('.');
  return (same ? QStringLiteral(" = ") : UnitResultSign(Val(figure), figureUnit, text)) + text;
}

// The texts of a result that may be missing: empty when it is.
QString IfKnown(const std::optional<double>& value, const std::function<QString(double)>& text) {
  // The formatter runs only when there is a value, so it needs no test of its own.
  return value ? text(*value) : QString();
}

// A quotient's text, or where its divisor is 0 the words that say it has none (`worked`: the
// calculation page's form); empty for a quotient past the single range.
QString QuotientText(const std::optional<double>& value, double divisor, bool worked,
                     const std::function<QString(double)>& text) {
  // An empty value alone does not say why the division failed, so the divisor decides: 0 gets the
  // words, anything else gets an empty text and the page shows the bare fraction.
  if (value) return text(*value);
  if (divisor != 0) return QString();
  return worked ? QStringLiteral(": ") + DivisionByZeroWords() + '.'
                : QStringLiteral(": none, ") + ShortDivisionByZeroWords() + '.';
}

// A product of typed values with more significant digits than a double holds: every figure written
// from the double only rounds it (99999.999 × 99999.999 is 9999999800.000001, not 9999999800).
bool pastADoublesDigits(double a, double b) {
  // The product is formed in exact decimals because the double has already lost the digits to be
  // counted. If it cannot be formed there is nothing to count, and the answer is false.
  const std::optional<ExactDecimal> product =
      Derive<ExactDecimal>([&] { return ExactDecimal::Of(a) * ExactDecimal::Of(b); });
  if (!product) return false;
  QString digits = product->Digits();
  // The point goes before the zeros are stripped, so that zeros next to it are stripped as well:
  // 0.05 becomes 005 and then 5, and 1200 leaves 12.
  digits.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
  while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
  while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
  // A decimal of up to 15 significant digits survives the trip through a double; 9999999800.000001
  // has 16.
  return digits.size() > 15;
}

// A quotient's text worked from the double `x`, its leading "=" turned to "≈" where x only rounds
// the exact quotient of the typed values: 4500 over 0.999999999999999 is 4500.0000000000045, which
// a double holds as 4500 ("= 4500g/cm³" would say more than the figure does).
QString exactQuotientText(QString text, double x, const ExactDecimal& dividend, double divisor) {
  // Only a sign at index 0 or 1 is the leading one, with or without a blank before it; an "="
  // further in belongs to a later figure and stays. The quotient is checked by multiplying back,
  // since a quotient such as 1/3 has no finite decimal to compare with. A text that already starts
  // with "≈" is left as it is.
  const qsizetype sign = text.indexOf(QLatin1Char('='));
  if (sign >= 0 && sign <= 1 && ExactDecimal::Of(x) * ExactDecimal::Of(divisor) != dividend)
    text[sign] = AboutEqualSign()[0];
  return text;
}

// A typed time in seconds as its unit text writes it, after " = ", or " ≈ " where the minutes or
// hours round it (12560 s is 3.4888... hours, written 3.49hours).
QString typedTimeResult(double seconds) {
  // The sign is judged from the typed seconds, so it tells whether the written text still stands
  // for exactly that time.
  const QString text = TypedUnitText(TimeText, seconds);
  return UnitResultSign(seconds, QStringLiteral("s"), text) + text;
}

}  // namespace

// One member's page. The result is a fraction (letter = over / under, then " = " and the unit
// text) or a single line; so is the calculation page.
struct CompoundMeasures::MeasurePage {
  // The Find methods fill this struct by position, so the order of the fields is part of their
  // code. A field added or moved here must be added or moved in all six return lists; two
  // neighbours of the same type that trade places would still compile and show the wrong text or
  // colour.
  QString caption;
  QString heading;
  int32_t headingColour;
  int32_t ruleColour;
  QString top, left, right;
  // The corner of the triangle that is being found: 0 for top, 1 for left, 2 for right. Density is
  // the left letter and passes 1, mass is the top one and passes 0.
  int16_t unknown;
  QString given1;
  int32_t given1Colour;
  QString given2;
  int32_t given2Colour;
  int32_t resultColour;
  // Fraction form: the letters; line form: letter empty.
  QString letter, over, under;
  QString result;  // " = " and the unit text after the fraction, or the whole line; empty: unknown
  // The input line shown under "Examples." and the expression shown under "Equation Editor.",
  // where a and b stand for the two values of that line.
  QString example, formula;
  bool speedGroup;  // the general rule of speed, distance and time
  bool reminders;   // minutes and hours in seconds
  // Calculation page: a fraction letter = calcOver / calcUnder and then calcResult, or the
  // line calcResult alone when calcOver is empty.
  QString calcOver, calcUnder, calcResult;
};

CompoundMeasures::CompoundMeasures()
    : TopicWindow(QStringLiteral("CompoundMeasures"), QStringLiteral("COMPOUND MEASURES"), Slot) {
  createInputs(4);
  createTriggers(3);
}

// The position of a row is the sub-topic index that WorkedExample switches on, so rows and cases
// must keep the same order: row 2 holds mass and density because case 2 finds the volume. The
// numbers repeat the initial values of the fields in the class and have to be changed together
// with them.
const SubTopicTable& CompoundMeasures::SubTopics() const {
  using C = CompoundMeasures;
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  constexpr LabelForm unit = LabelForm::Unit;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  const QString weight = QStringLiteral("Weight."), volume = QStringLiteral("Volume."),
                density = QStringLiteral("Density."), distance = QStringLiteral("Distance."),
                time = QStringLiteral("Time."), speed = QStringLiteral("Speed.");
  // Built on the first call and shared by later ones. That works for any window of this class
  // because the entries hold member pointers, not addresses of one object's fields.
  static const SubTopicTable table = {{
      {tools,
       editor,
       {{"Mass", &C::MassForDensity, 70, weight, unit}, {"Volume", &C::VolumeForDensity, 35, volume, unit}}},
      {tools,
       editor,
       {{"Density", &C::DensityForMass, 15.36, density, unit},
        {"Volume", &C::VolumeForMass, 12.5, volume, unit}}},
      {tools,
       editor,
       {{"Mass", &C::MassForVolume, 19.55, weight, unit},
        {"Density", &C::DensityForVolume, 23.36, density, unit}}},
      {tools,
       editor,
       {{"Distance", &C::DistanceForSpeed, 125, distance, unit},
        {"Time", &C::TimeForSpeed, 12560, time, unit}}},
      {tools,
       editor,
       {{"Speed", &C::SpeedForDistance, 65, speed, unit}, {"Time", &C::TimeForDistance, 2500, time, unit}}},
      {tools,
       editor,
       {{"Distance", &C::DistanceForTime, 560, distance, unit},
        {"Speed", &C::SpeedForTime, 55, speed, unit}}},
  }};
  return table;
}

void CompoundMeasures::results() {
  // The lookup may find no chart window, and the redraw then goes straight to the base class.
  if (auto* chart = WindowRegistry::instance().find<Plotform>()) chart->Picture1->picture().cls();
  TopicWindow::results();
}

void CompoundMeasures::Picture1_Click() {
  TopicWindow::Picture1_Click();
  if (auto* chart = WindowRegistry::instance().find<Plotform>()) chart->hideWindow();
}

// The page is computed afresh from the current field values on each call, so a changed value needs
// no other update. An index outside 0 to 5 draws nothing.
void CompoundMeasures::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      drawMeasure(FindDensity());
      break;
    case 1:
      drawMeasure(FindMass());
      break;
    case 2:
      drawMeasure(FindVolume());
      break;
    case 3:
      drawMeasure(FindSpeed());
      break;
    case 4:
      drawMeasure(FindDistance());
      break;
    case 5:
      drawMeasure(FindTime());
      break;
    default:
      break;
  }
}

// Density is a quotient, so the page takes the fraction form D = M / V. With the defaults 70 / 35
// gives 2, and since 2 × 35 is exactly 70 the sign stays "=".
CompoundMeasures::MeasurePage CompoundMeasures::FindDensity() const {
  const double m = MassForDensity, v = VolumeForDensity;
  // A volume of 0 or a quotient past the single range leaves this empty; QuotientText tells the
  // two apart by the volume.
  const std::optional<double> d = Derive([&] { return checkedDivWithinSingle(m, v); });
  const ExactDecimal mass = ExactDecimal::Of(m);
  return {QStringLiteral("Density."),
          QStringLiteral("Density = Mass ") + DivideSign() + QStringLiteral(" Volume"),
          1,
          13,
          QStringLiteral("M"),
          QStringLiteral("D"),
          QStringLiteral("V"),
          1,
          QStringLiteral("Mass = ") + TypedUnitText(WeightText, m),
          4,
          QStringLiteral("Volume = ") + TypedUnitText(VolumeText, v),
          2,
          1,
          QStringLiteral("D"),
          QStringLiteral("M"),
          QStringLiteral("V"),
          QuotientText(d, v, false,
                       [&](double x) { return exactQuotientText(UnitResult(DensityText, x), x, mass, v); }),
          QStringLiteral("Mass a = 22.5 : Volume b = 72.6"),
          QStringLiteral("a / b"),
          false,
          false,
          TypedValueText(m),
          TypedValueText(v),
          QuotientText(d, v, true, [&](double x) {
            // Dropping the first character of the sign leaves it at the front of the text, where
            // exactQuotientText looks for it. The unit text is appended after that check, because
            // its sign compares the unit text with the rounded figure and not with the exact
            // quotient.
            return exactQuotientText(ResultSign(x).mid(1) + ValueText(x), x, mass, v) +
                   ThenInUnit(DensityText, x, ValueText(x), QStringLiteral("g/cm") + CubedSign());
          })};
}

// Mass is a product, so letter, over and under stay empty and the result is a single line. With
// the defaults 15.36 × 12.5 gives 192.
CompoundMeasures::MeasurePage CompoundMeasures::FindMass() const {
  const double d = DensityForMass, v = VolumeForMass;
  const std::optional<double> m = Derive([&] { return static_cast<double>(d) * v; });
  const QString about = QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ');
  // Settled once from the typed values, so that the page and the calculation page agree on the
  // sign.
  const bool rounded = pastADoublesDigits(d, v);
  return {QStringLiteral("Mass."),
          QStringLiteral("Mass = Density ") + MultiplySign() + QStringLiteral(" Volume"),
          4,
          11,
          QStringLiteral("M"),
          QStringLiteral("D"),
          QStringLiteral("V"),
          0,
          QStringLiteral("Density = ") + TypedUnitText(DensityText, d),
          1,
          QStringLiteral("Volume = ") + TypedUnitText(VolumeText, v),
          2,
          4,
          QString(),
          QString(),
          QString(),
          IfKnown(m,
                  [&](double x) {
                    // The bare weight text is fetched so that "≈" can be put before it; UnitResult
                    // brings a sign of its own, which is wanted only when the product fits a
                    // double's digits.
                    QString weight;
                    WeightText(x, weight);
                    return QStringLiteral("M = D") + Times() + QStringLiteral("V") +
                           (rounded ? about + weight : UnitResult(WeightText, x));
                  }),
          QStringLiteral("Density a = 32.3 : Volume b = 12.6"),
          QStringLiteral("a") + Times() + QStringLiteral("b"),
          false,
          false,
          QString(),
          QString(),
          IfKnown(m, [&](double x) {
            // The typed values are written out in place of the letters, then the plain figure,
            // then the same mass with its unit.
            return QStringLiteral("M = ") + TypedValueText(d) + Times() + TypedValueText(v) +
                   (rounded ? about : ResultSign(x)) + ValueText(x) +
                   ThenInUnit(WeightText, x, ValueText(x), QStringLiteral("g"));
          })};
}

// The same pattern as FindDensity with the density as divisor. With the defaults 19.55 / 23.36 is
// 0.8369..., which never ends as a decimal, so multiplying back misses 19.55 and the sign is "≈".
CompoundMeasures::MeasurePage CompoundMeasures::FindVolume() const {
  const double m = MassForVolume, d = DensityForVolume;
  const std::optional<double> v = Derive([&] { return checkedDivWithinSingle(m, d); });
  const ExactDecimal mass = ExactDecimal::Of(m);
  return {QStringLiteral("Volume."),
          QStringLiteral("Volume = Mass ") + DivideSign() + QStringLiteral(" Density"),
          2,
          13,
          QStringLiteral("M"),
          QStringLiteral("D"),
          QStringLiteral("V"),
          2,
          QStringLiteral("Mass = ") + TypedUnitText(WeightText, m),
          4,
          QStringLiteral("Density = ") + TypedUnitText(DensityText, d),
          1,
          2,
          QStringLiteral("V"),
          QStringLiteral("M"),
          QStringLiteral("D"),
          QuotientText(v, d, false,
                       [&](double x) { return exactQuotientText(UnitResult(VolumeText, x), x, mass, d); }),
          QStringLiteral("Mass a = 42.5 : Density b = 12.3"),
          QStringLiteral("a / b"),
          false,
          false,
          TypedValueText(m),
          TypedValueText(d),
          QuotientText(v, d, true, [&](double x) {
            return exactQuotientText(ResultSign(x).mid(1) + ValueText(x), x, mass, d) +
                   ThenInUnit(VolumeText, x, ValueText(x), QStringLiteral("cm") + CubedSign());
          })};
}

// The time is typed in seconds but the speed is per hour. The exactness check therefore compares
// the speed times the seconds with the miles times 3600, which keeps the often endless hours out
// of it: with the defaults 450000 / 12560 is about 35.83 mph, while 12560 / 3600 is 3.4888...
CompoundMeasures::MeasurePage CompoundMeasures::FindSpeed() const {
  const double dist = DistanceForSpeed, t = TimeForSpeed;
  // The speed is the miles times 3600 over the seconds.
  const ExactDecimal miles = ExactDecimal::Of(dist) * ExactDecimal::Whole(3600);
  const std::optional<double> h = Derive([&] { return static_cast<double>(t) / 3600.0; });
  const std::optional<double> s = Derive([&] {
    // Without hours there is no speed: the failed step leaves the result empty, and the hours are
    // not read.
    if (!h) failStep(RunError::Overflow);
    return checkedDivWithinSingle(dist, *h);
  });
  // The calculation divides by the hours as their division, which the speed is worked from: a
  // rounded 3.49 hours would not give it.
  const QString hours = TypedValueText(t) + QLatin1Char(' ') + DivideSign() + QStringLiteral(" 3600");
  return {QStringLiteral("Speed."),
          QStringLiteral("Speed = Distance ") + DivideSign() + QStringLiteral(" Time"),
          1,
          14,
          QStringLiteral("D"),
          QStringLiteral("S"),
          QStringLiteral("T"),
          1,
          QStringLiteral("Distance = ") + TypedUnitText(MilesText, dist),
          4,
          QStringLiteral("Time") + typedTimeResult(t),
          2,
          1,
          QStringLiteral("S"),
          QStringLiteral("D"),
          QStringLiteral("T"),
          QuotientText(s, t, false,
                       [&](double x) { return exactQuotientText(UnitResult(SpeedText, x), x, miles, t); }),
          QStringLiteral("Distance a = 256 : Time b = 12300"),
          QStringLiteral("a / (b / 3600)"),
          true,
          true,
          TypedValueText(dist),
          hours,
          QuotientText(s, t, true, [&](double x) {
            // The divisor handed on is the seconds, not the hours, to match the dividend already
            // multiplied by 3600.
            return exactQuotientText(ResultSign(x).mid(1) + ValueText(x), x, miles, t) +
                   ThenInUnit(SpeedText, x, ValueText(x), QStringLiteral("mph"));
          })};
}

// Line form, as for the mass. With the defaults 2500 / 3600 is 0.694... hours, and times 65 that
// makes about 45.14 miles.
CompoundMeasures::MeasurePage CompoundMeasures::FindDistance() const {
  const double s = SpeedForDistance, t = TimeForDistance;
  const std::optional<double> dist = Derive([&] {
    // Both steps sit in one Derive, so hours that fail the range check leave the distance empty as
    // well.
    const double h = checkedWithinSingle(static_cast<double>(t) / 3600.0);
    return static_cast<double>(h) * s;
  });
  return {QStringLiteral("Distance."),
          QStringLiteral("Distance = Speed ") + MultiplySign() + QStringLiteral(" Time"),
          4,
          11,
          QStringLiteral("D"),
          QStringLiteral("S"),
          QStringLiteral("T"),
          0,
          QStringLiteral("S = ") + TypedUnitText(SpeedText, s),
          1,
          QStringLiteral("T") + typedTimeResult(t),
          2,
          4,
          QString(),
          QString(),
          QString(),
          IfKnown(dist,
                  [](double x) {
                    // The page names only the letters, while the calculation page below also shows
                    // the division by 3600 that turns the seconds into hours.
                    return QStringLiteral("D = S") + Times() + QStringLiteral("T") + UnitResult(MilesText, x);
                  }),
          QStringLiteral("Speed a = 32.3 : Time b = 12.6"),
          QStringLiteral("a") + Times() + QStringLiteral("(b / 3600)"),
          true,
          true,
          QString(),
          QString(),
          IfKnown(dist, [&](double x) {
            return QStringLiteral("D = ") + TypedValueText(s) + Times() + QStringLiteral("(") +
                   TypedValueText(t) + QStringLiteral(" / 3600)") + ResultSign(x) + ValueText(x) +
                   ThenInUnit(MilesText, x, ValueText(x), QStringLiteral("miles"));
          })};
}

// The division gives hours, but the time is formatted from seconds, so both are kept: the page
// uses the seconds and the calculation page writes the hours first. With the defaults 560 / 55 is
// 10.18... hours, or about 36654.5 seconds.
CompoundMeasures::MeasurePage CompoundMeasures::FindTime() const {
  const double dist = DistanceForTime, s = SpeedForTime;
  const std::optional<double> h = Derive([&] { return checkedDivWithinSingle(dist, s); });
  // The time in seconds is the miles times 3600 over the speed.
  const ExactDecimal miles = ExactDecimal::Of(dist) * ExactDecimal::Whole(3600);
  const std::optional<double> t = Derive([&] {
    // This only leaves the time empty. Whether the page speaks of a division by zero is decided in
    // QuotientText from the speed, so the kind of error given here does not reach the text.
    if (!h) failStep(RunError::DivisionByZero);
    return static_cast<double>(*h) * 3600.0;
  });
  return {QStringLiteral("Time."),
          QStringLiteral("Time = Distance ") + DivideSign() + QStringLiteral(" Speed"),
          2,
          13,
          QStringLiteral("D"),
          QStringLiteral("S"),
          QStringLiteral("T"),
          2,
          QStringLiteral("Distance = ") + TypedUnitText(MilesText, dist),
          1,
          QStringLiteral("Speed = ") + TypedUnitText(SpeedText, s),
          4,
          1,
          QStringLiteral("T"),
          QStringLiteral("D"),
          QStringLiteral("S"),
          QuotientText(t, s, false,
                       [&](double x) { return exactQuotientText(UnitResult(TimeText, x), x, miles, s); }),
          QStringLiteral("Distance a = 40 : Speed b = 25"),
          QStringLiteral("a / b"),
          true,
          false,
          TypedValueText(dist),
          TypedValueText(s),
          QuotientText(t && h ? t : std::nullopt, s, true, [&](double x) {
            // The figure written is the hours, so the check multiplies the hours by the speed and
            // compares with the miles, without the factor 3600 used for the page. The time text
            // made from the seconds follows, its sign judged against the rounded hours. The lambda
            // reads the hours directly, which is why it is given a value only when they exist.
            return exactQuotientText(ResultSign(*h).mid(1) + ValueText(*h), *h, ExactDecimal::Of(dist), s) +
                   ThenInUnit(TimeText, x, ValueText(*h), QStringLiteral("hours"));
          })};
}

// Draws at fixed positions: heading, upper rule, triangle with the given values beside it, the
// result below them, then the examples under the lower rule. The page is finished before the
// calculation page begins.
void CompoundMeasures::drawMeasure(const MeasurePage& p) {
  setPageCaption(p.caption);
  Calcbox->setHeightPx(134);
  PrintText(50, 20, p.heading, p.headingColour, 8, Bold);
  DrawDivider(50, p.ruleColour);
  DrawDivider(220, p.ruleColour);
  // The colours 4, 1 and 2 belong to the top, left and right letters whichever of them is being
  // found.
  DrawFormulaTriangle(150, 80, p.top, p.left, p.right, 4, 1, 2, p.unknown);
  PrintText(360, 80, p.given1, p.given1Colour, 10, Bold);
  PrintText(360, 105, p.given2, p.given2Colour, 10, Bold);
  // An empty letter is what marks the line form, so a fraction page must fill it even when its
  // result is unknown.
  if (!p.letter.isEmpty()) {
    PrintFraction(360, 160, 10, p.letter, p.resultColour, FlagTrue, p.over, p.under, Bold);
    // The pen position is the one the fraction has just left, so nothing may be drawn between the
    // two calls or the result would start in the wrong place.
    if (!p.result.isEmpty()) PrintText(PenXAfter(10), 160, p.result, p.resultColour, 10, Bold);
  } else if (!p.result.isEmpty()) {
    PrintText(360, 160, p.result, p.resultColour, 10, Bold);
  }
  ExampleHeading(50, 230, QStringLiteral("Examples."));
  ExampleLine(50, 250, p.example);
  ExampleHeading(50, 270, QStringLiteral("Equation Editor."));
  ExampleLine(50, 290, p.formula);
  // Kept apart from speedGroup because the two differ for the time page, which shows the general
  // rule but not the reminders.
  if (p.reminders) {
    PrintParagraph(380, 10, 15,
                   {QStringLiteral("1 minute = 60 seconds"), QStringLiteral("1 hour = 3600 seconds.")}, 0, 8,
                   Regular);
  }
  if (p.speedGroup) {
    // One wording serves the three forms of the rule, so they name the distance alike.
    const QString distance = QStringLiteral("Total distance travelled");
    PrintFraction(350, 240, 8, QStringLiteral("Average speed"), 1, FlagTrue, distance,
                  QStringLiteral("Time taken"), Regular);
    PrintFraction(350, 270, 8, QStringLiteral("Time taken"), 2, FlagTrue, distance,
                  QStringLiteral("Average speed"), Regular);
    PrintText(350, 300,
              distance + QStringLiteral(" = average speed") + Times() + QStringLiteral("time taken"), 4, 8,
              Regular);
  }

  // From here on the output belongs to the calculation page, so the page's own drawing has to come
  // before this call.
  beginCalcPage();
  // The same choice of form as on the page, made again by the letter, with the typed values in
  // place of the letters over and under the line.
  if (!p.letter.isEmpty()) {
    PrintFraction(10, 30, 8, p.letter, 9, FlagTrue, p.calcOver, p.calcUnder, Regular);
    if (!p.calcResult.isEmpty()) CalcLineWithinPage(PenXAfter(10), 30, p.calcResult);
  } else if (!p.calcResult.isEmpty()) {
    // Reached only for the products; one without a result leaves the calculation page with no line
    // of working.
    CalcLineWithinPage(10, 30, p.calcResult);
  }
}

}  // namespace zv
