#include "topics/numbers/NumberConversion.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "framework/DrawState.h"
#include "framework/ExampleColumn.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "platform/Charset.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/numbers/NumberRounding.h"

namespace zv {

namespace {

const QString kExponentKey = QStringLiteral("Exponent No.");
const QString kRoundingTitle = QStringLiteral("Rounding error.");
// The most significant figures the page writes: its result row holds them at its smallest size.
constexpr double MostFigures = 45;

// One step of the working by a power of ten: divided by 10 for a negative index, else times 10.
QString tenFactor(int index) {
  return index < 0 ? DivideSign() + QStringLiteral(" 10") : MultiplySign() + QStringLiteral("  10");
}

// A number text as a page line shows it: past fifteen whole digits in exponent form, since its
// plain digits run off the page.
QString ShownDigits(const QString& digits) {
  const double v = Val(digits);
  return std::fabs(v) >= 1e15 ? ValueText(v) : digits;
}

// Plain digits ("-.000015", "99999999999999999999.5") in standard form with every figure they
// hold from the first that is not 0: "-1.5 × 10⁻⁵", "9.99999999999999999995 × 10¹⁹". A text
// that is no plain digits (already in standard form) is kept as it is.
QString StandardDigits(const QString& plain) {
  const bool negative = plain.startsWith(QLatin1Char('-'));
  const QString body = negative ? plain.mid(1) : plain;
  for (const QChar c : body)
    if (!c.isDigit() && c != QLatin1Char('.')) return plain;
  const qsizetype point = body.indexOf(QLatin1Char('.'));
  const QString whole = point < 0 ? body : body.left(point);
  const QString all = whole + (point < 0 ? QString() : body.mid(point + 1));
  qsizetype first = 0;
  while (first < all.size() && all.at(first) == QLatin1Char('0')) ++first;
  if (first == all.size()) return plain;
  const QString figures = all.mid(first);
  const auto exponent = static_cast<long long>(whole.size() - 1 - first);
  return (negative ? QStringLiteral("-") : QString()) + figures.left(1) +
         (figures.size() > 1 ? QStringLiteral(".") + figures.mid(1) : QString()) + Times() +
         QStringLiteral("10") + ShiftedText(QString::number(exponent), true);
}

// A line of the significant-figures page: the first of `texts` that fits the page from x 100 at a
// size from `largest` down to 6, at the largest size it fits; where none does, the last at size 6,
// moved left as far as it must (to x 20 at the least: nothing stands left of these rows).
void PrintFirstFitting(int16_t y, const QStringList& texts, int32_t colour, int16_t largest, int16_t bold) {
  for (const QString& text : texts) {
    if (FitsOnRow(text, 6, bold, 100)) {
      PrintText(100, y, text, colour, FittingSize(text, PageRight() - 100, largest, 6, bold), bold);
      return;
    }
  }
  const double x = std::max(20.0, PageRight() - SubSupWidth(texts.back(), 6, bold));
  PrintText(static_cast<int16_t>(std::min(100.0, x)), y, texts.back(), colour, 6, bold);
}

// The rule under the ordinary to standard form page.
void negativeIndexRule() {
  PrintParagraph(20, 275, 15,
                 {QStringLiteral("Multiplying by a negative index is the"),
                  QStringLiteral("same as dividing by positive index.")},
                 5, 8, Bold);
}

// The notes beside it.
void ordinaryFormNotes() {
  PrintText(450, 290, QStringLiteral("Note: 10"), 0, 8, Bold);
  PrintText(PenXAfter(), 287, QStringLiteral("0"), 0, 7, Bold);
  PrintText(PenXAfter(5), 290, QStringLiteral("= 1 and 10"), 0, 8, Bold);
  PrintText(PenXAfter(), 287, QStringLiteral("1"), 0, 7, Bold);
  PrintText(PenXAfter(5), 290, QStringLiteral("= 10"), 0, 8, Bold);
  ExampleHeading(25, 190, QStringLiteral("Example."));
  ExampleLine(25, 210, QStringLiteral("Decimal Numbers = 46256.25  :  0.2356"));
}

}  // namespace

NumberConversion::NumberConversion()
    : TopicWindow(QStringLiteral("NumberConversion"), QStringLiteral("NUMBER CONVERSION"), Slot) {
  createInputs(4);
  createTriggers(3);
}

void NumberConversion::tell(const QString& text, const QString& title) {
  if (learnerActing()) MsgBox(text, MbOkOnly | MbInformation, title);
}

const SubTopicTable& NumberConversion::SubTopics() const {
  using C = NumberConversion;
  const QString decimal = QStringLiteral("Positive Decimal No."),
                integer = QStringLiteral("Positive Integer No.");
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  const QStringList editor = {QStringLiteral("Equation Editor")};
  // A number to round can be negative; a number has at least one significant figure.
  const InputRow number = {"Number", &C::DecimalNumber, 1.2345, QStringLiteral("Decimal No."),
                           LabelForm::Signed};
  // Significant figures: 1 at the least, and at the most as many as the page's row writes out
  // (every figure asked for is written, zeros added past the number's own).
  const auto places = [&](const char* caption, double fewest) {
    return InputRow{
        caption, &C::PlacesOrIndex, 3,
        integer, LabelForm::Value,  KeepOld(fewest > 0 ? Within(fewest, MostFigures) : NoLimit())};
  };
  static const SubTopicTable table = {{
      {tools, {}, {number, places("Decimal Places", 0)}, 60},
      {tools, {}, {number, places("Significant Figs", 1)}, 60},
      // The exponent text is checked as the "Exponent No." key says (TextEntry.h).
      {tools,
       editor,
       {{"Exponent Form", &C::ExponentNumber, TextDefault{"123E-2"}, kExponentKey, LabelForm::Text}},
       40},
      {tools,
       editor,
       // A base in standard form is from 1 to below 10 in size: 1 and 9.95 are taken as typed, 0.5
       // and 10 refused.
       {{"Base Number", &C::StandardBase, 2.123456, QStringLiteral("Decimal No."), LabelForm::Signed,
         AtLeastElseRefused(1).then(Below(10))},
        {"Index", &C::PlacesOrIndex, 3, QStringLiteral("Integer No."), LabelForm::Value,
         KeepOld(AtMost(9))}}},
      {tools, {}, {{"Ordinary Form", &C::OrdinaryNumber, 129.85, decimal, LabelForm::Signed}}},
  }};
  return table;
}

void NumberConversion::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      RoundingNumbersPage();
      break;
    case 1:
      SignificantFiguresPage();
      break;
    case 2:
      ExponentToOrdinaryFormPage();
      break;
    case 3:
      StandardFormToOrdinaryFormPage();
      break;
    case 4:
      OrdinaryToStandardFormPage();
      break;
    default:
      break;
  }
}

// --- Rounding and significant figures ---

void NumberConversion::RoundingNumbersPage() {
  setPageCaption(QStringLiteral("Rounding Numbers."));
  // Numbers of exponent form are worked from their plain digits.
  const QString s = SignedDigits(DecimalNumber);
  const int available = PlacesAfterPoint(s);
  const int n = PlacesOrIndex;
  const auto v = static_cast<double>(Val(s));
  const std::optional<double> rounded = Derive([&] { return RoundToPlaces(v, n); });

  // A number past fifteen whole digits is shown in exponent form: its plain digits run off the page.
  PrintText(100, 100, QStringLiteral("Number to be Rounded....") + (std::fabs(v) >= 1e15 ? ValueText(v) : s),
            4, 10, Bold);
  ShowInLabel(InputLabel(0), PlainText(DecimalNumber));
  if (std::floor(v) == v) {
    tell(QStringLiteral(
             "Error. You have either input an integer or whole number,\nor your number is too large."),
         kRoundingTitle);
    return;
  }
  const QString nText = ValueText(static_cast<double>(n));
  PrintText(100, 130, QStringLiteral("No decimal places selected  ") + nText, 2, 10, Bold);
  if (n > available) {
    tell(QStringLiteral("Error. You have selected too many decimal places."), kRoundingTitle);
    return;
  }
  if (rounded) {
    // Written to the places asked for, a carry's zeros kept: 1.995 to 2 places is 2.00.
    QString t = SignedDigits(*rounded).trimmed();
    if (n > 0 && !t.contains(QLatin1Char('.'))) t += QLatin1Char('.');
    t += QString(std::max(0, n - PlacesAfterPoint(t)), QLatin1Char('0'));
    PrintText(100, 160,
              QStringLiteral("Rounded to ") + SignedText(n) + QLatin1Char(' ') +
                  CountNoun(PlainText(n), QStringLiteral("Decimal Place"), QStringLiteral("Decimal Places")) +
                  QStringLiteral(" = ") + t,
              9, 8, Bold);
  }
  PrintParagraph(20, 280, 15,
                 {QStringLiteral("Fractional part of decimal number rounded to n decimal places."),
                  QStringLiteral("If discarded figure >= 5 previous figure increased by one.")},
                 12, 8, Bold);
  ExampleHeading(25, 210, QStringLiteral("Example."));
  ExampleLine(25, 230, QStringLiteral("Decimal Number = 1.99567"));
  ExampleLine(25, 245, QStringLiteral("to 3 decimal places."));
}

void NumberConversion::SignificantFiguresPage() {
  setPageCaption(QStringLiteral("Significant Figures."));
  const QString s0 = SignedDigits(DecimalNumber);
  const QString nText = ValueText(static_cast<double>(PlacesOrIndex));
  const std::optional<FiguresCorrection> corrected =
      Derive<FiguresCorrection>([&] { return CorrectToFigures(DecimalNumber, PlacesOrIndex); });

  ShowInLabel(InputLabel(0), PlainText(DecimalNumber));
  const QString number = ShownDigits(s0);
  PrintFirstFitting(70,
                    {QStringLiteral("Decimal Number....") + number,
                     QStringLiteral("Decimal Number....") + StandardDigits(number)},
                    9, 10, Bold);
  PrintText(100, 120, QStringLiteral("No significant figures selected  ") + nText, 12, 10, Bold);
  if (corrected) {
    // The range and the result with all their figures, in plain digits or standard form: past
    // fifteen whole digits, seven figures wrote the two ends of the range alike ("1 × 10²⁰ to
    // 1 × 10²⁰") and a result to three figures with one ("1 × 10²⁰"). A range whose ends are too
    // long for the page either way is written as the number and the half unit either side of it.
    const QString range = QStringLiteral("Possible range of values "), to = QStringLiteral(" to "),
                  plusMinus = QLatin1Char(' ') + PlusMinusSign() + QLatin1Char(' '), plain = s0.trimmed();
    PrintFirstFitting(90,
                      {range + corrected->low + to + corrected->high,
                       range + StandardDigits(corrected->low) + to + StandardDigits(corrected->high),
                       range + plain + plusMinus + corrected->half,
                       range + StandardDigits(plain) + plusMinus + StandardDigits(corrected->half)},
                      9, 8, Regular);
    const QString result =
        QStringLiteral("Number corrected to ") + nText + QLatin1Char(' ') +
        CountNoun(nText, QStringLiteral("significant figure"), QStringLiteral("significant figures")) +
        QStringLiteral(" = ");
    PrintFirstFitting(150, {result + corrected->result, result + StandardDigits(corrected->result)}, 1, 10,
                      Bold);
  }
  PrintParagraph(20, 260, 15,
                 {QStringLiteral("The first significant figure is the"),
                  QStringLiteral("first non zero number reading from the left."),
                  QStringLiteral("The number is also rounded as necessary.")},
                 5, 8, Bold);
  ExampleHeading(25, 190, QStringLiteral("Example."));
  ExampleLine(25, 210, QStringLiteral("Decimal Number = 6842.561"));
  ExampleLine(25, 225, QStringLiteral("to 5 significant figures."));
}

// --- Exponent and standard form ---

void NumberConversion::ExponentToOrdinaryFormPage() {
  setPageCaption(QStringLiteral("Exponent To Ordinary Form."));
  const std::optional<double> ordinary = Derive<double>([&] { return Val(ExponentNumber); });
  PrintText(100, 70, QStringLiteral("Number in Exponent Form. ") + ExponentNumber, 2, 10, Bold);
  // The digits without the blank the signed text keeps for a sign: one blank after "=".
  if (ordinary)
    PrintText(100, 90, QStringLiteral("Ordinary = ") + OrdinaryFormText(*ordinary).trimmed(), 12, 10, Bold);
  PrintParagraph(20, 260, 15,
                 {QStringLiteral("Conversion of number from Exponent to Ordinary form."),
                  QStringLiteral("A negative exponent (E) value moves the decimal point"),
                  QStringLiteral("n places to the left. Positive exponent n places to the right.")},
                 9, 8, Bold);
  PrintText(390, 160, QStringLiteral("Format of Exponent Values."), 0, 8, Bold, LineUnderline);
  const char* const formats[] = {"12.3E+6", "55E4.", "55E-4.", "-6.5E5.", "6.5E-5."};
  int16_t y = 175;
  for (const char* format : formats) {
    PrintText(440, y, QString::fromLatin1(format), 0, 8, Bold);
    y = static_cast<int16_t>(y + 15);
  }
}

void NumberConversion::StandardFormToOrdinaryFormPage() {
  setPageCaption(QStringLiteral("Standard Form or Index (SI) To Ordinary Form."));
  QString s = SignedText(StandardBase).trimmed();
  // Standard form has one digit, not 0, before any point: 7 and 6.4 are, 0.5 and 0 are not. The
  // input refuses a base outside 1 to below 10; one that reached the page is said, not worked as 0.
  const double magnitude = std::fabs(StandardBase);
  if (magnitude >= 10 || magnitude < 1) {
    PrintText(
        100, 50,
        QStringLiteral("Number you have input is. ") + s + QStringLiteral("  which is not in standard form."),
        2, 10, Bold);
    return;
  }
  ShowInLabel(InputLabel(0), PlainText(StandardBase));
  const int n = PlacesOrIndex;
  const QString nText = ValueText(static_cast<double>(n));
  const std::optional<double> value =
      Derive<double>([&] { return StandardBase * std::pow(10.0, static_cast<double>(n)); });

  PrintText(100, 50, QStringLiteral("Number in Standard Form = ") + s + Times() + QStringLiteral("10"), 2, 10,
            Bold);
  PrintText(PenXAfter(1), 45, nText, 12, 8, Bold);
  PrintText(150, 75, QStringLiteral("Index = ") + nText, 12, 8, Bold);
  const int x0 = n < 0 ? 220 - 10 * std::abs(n) : 220;
  // The number's factors on a row of their own, not read on from the index above them.
  const QString lead = QStringLiteral("Number = ") + s.trimmed(), factor = tenFactor(n);
  const int factors = std::min(std::abs(n), 100);
  // The row of factors shrinks a step at a time (to size 7 at the least) until it ends within
  // the page.
  const double pageRight = PageRight();
  const auto rowWidth = [&](int16_t points) {
    return SubSupWidth(lead, points, Bold) + factors * (5.0 + SubSupWidth(factor, points, Bold));
  };
  const int16_t size = FittingSize(rowWidth, pageRight - (x0 - 30), 10, 7);
  PrintText(static_cast<int16_t>(x0 - 30), 95, lead, 9, size, Bold);
  for (int i = 0; i < factors; ++i) PrintText(PenXAfter(5), 95, factor, 9, size, Bold);
  if (value) {
    // The base's digits with the point moved; where they would run past the page, exponent form.
    const QString label = QStringLiteral("Ordinary form = ");
    const QString digits = label + OrdinaryFormText(StandardBase, n).trimmed();
    const bool fits = FitsOnRow(digits, 10, Bold, 100);
    PrintText(100, 125, fits ? digits : label + SignedText(*value).trimmed(), 5, 10, Bold);
  }

  PrintParagraph(20, 260, 15,
                 {QStringLiteral("Conversion of number from Standard to Ordinary form."),
                  QStringLiteral("Positive Power moves decimal point n places to the right."),
                  QStringLiteral("Negative Power moves decimal point n places to the left.")},
                 1, 8, Bold);
  ExampleHeading(525, 190, QStringLiteral("Example."));
  ExampleLine(525, 210, QStringLiteral("Decimal Number = 4.3"));
  ExampleLine(525, 225, QStringLiteral("index 4."));
  ExampleHeading(525, 240, QStringLiteral("Equation Editor."));
  ExampleLine(525, 260, QStringLiteral("4.3 ") + MultiplySign() + QStringLiteral(" 10^4"));
}

void NumberConversion::OrdinaryToStandardFormPage() {
  setPageCaption(QStringLiteral("Ordinary to Standard Form or Index (SI)."));
  // The number as typed: its single's seven figures wrote a typed 99999.999 as 100000.
  QString t = PlainText(OrdinaryNumber);
  if (Val(t) == 0) {
    // 0 has no figure to stand before the point: said in words, never worked as another number.
    PrintText(100, 50, QStringLiteral("Number in Ordinary Form. ") + SignedText(0.0), 12, 10, Bold);
    PrintText(100, 110,
              QStringLiteral("0 has no standard form: 0") + Times() + QStringLiteral("10 to any index is 0."),
              1, 10, Bold);
    ShowInLabel(InputLabel(0), t);
    negativeIndexRule();
    ordinaryFormNotes();
    return;
  }
  const StandardForm standard = ToStandardForm(t);
  const int k = standard.index;
  const QString s = SignedText(Val(standard.base));

  // In ordinary form however long, at a smaller size where its digits would run past the page.
  const QString ordinary = QStringLiteral("Number in Ordinary Form. ") + OrdinaryFormText(Val(t));
  PrintText(100, 50, ordinary, 12, FittingSize(ordinary, PageRight() - 100, 10, 6, Bold), Bold);
  ShowInLabel(InputLabel(0), t);
  // A row of factors that would run past the page goes on in rows under its first factor; the
  // standard form's line stands under the last row.
  const QString factor = tenFactor(k), lead = QStringLiteral("= ") + s.trimmed();
  const int width = SubSupWidth(factor, 10, Bold);
  const int indent = 100 + SubSupWidth(lead.trimmed(), 10, Bold) + 10;
  std::vector<QPoint> places;
  for (int i = 0, x = indent, y = 80; i < std::abs(k); ++i) {
    if (i > 0 && !FitsOnRow(width, x)) x = indent, y += 15;
    places.emplace_back(x, y);
    x += width + 10;
  }
  const int below = places.empty() ? 110 : std::max(110, places.back().y() + 30);
  PrintText(100, static_cast<int16_t>(below),
            QStringLiteral("Standard Form.") + s + Times() + QStringLiteral("10"), 1, 10, Bold);
  PrintText(PenXAfter(1), static_cast<int16_t>(below - 5), SignedText(k), 1, 8, Bold);
  negativeIndexRule();
  if (k != 0) {
    const int32_t colour = k < 0 ? 4 : 1;
    PrintText(100, 80, lead, colour, 10, Bold);
    for (const QPoint& p : places)
      PrintText(static_cast<int16_t>(p.x()), static_cast<int16_t>(p.y()), factor, colour, 10, Bold);
  }
  ordinaryFormNotes();
}

}  // namespace zv
