#include "topics/binary/BinaryNumbers.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "framework/DrawPrimitives.h"
#include "framework/InputHooks.h"
#include "framework/InputLimits.h"
#include "framework/LabelPlacer.h"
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
#include "topics/binary/BaseDigits.h"
#include "topics/binary/BinaryStrings.h"

namespace zv {

namespace {

constexpr int32_t SubTopicInteger = 0, SubTopicMixedBinary = 3, SubTopicOctal = 5;
// Seven binary digits are the most a single-precision text holds without exponent form.
constexpr double MixedBinaryLimit = 1111111;
constexpr double OctalLimit = 1000000;
// The hexadecimal page takes up to fifteen characters of the number.
constexpr qsizetype HexLongest = 15;
// Where the hexadecimal page's table of digits starts ("Dec." and "Hex." columns); its working
// keeps left of it.
constexpr int16_t HexTableLeft = 480;
// Where the decimal-to-hexadecimal page's table of digits and bit groups starts ("Dec." column).
constexpr int16_t HexGroupsTableLeft = 445;

// A number text split at its first point.
struct PointSplit {
  QString integer;
  bool hasPoint = false;
  QString fraction;  // the point and what follows it
};

PointSplit splitAtPoint(const QString& text) {
  PointSplit s;
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  s.hasPoint = point >= 0;
  s.integer = s.hasPoint ? text.left(point) : text;
  if (s.hasPoint) s.fraction = text.mid(point);
  return s;
}

QString exponentLabel(const QString& text) {
  QString shown;
  ExponentText(text, shown);
  return shown;
}

// x + the drawn width of a text just printed there.
int16_t endOf(int16_t x, int16_t width) { return static_cast<int16_t>(x + width); }

}  // namespace

struct BinaryNumbers::PlaceWeights {
  int base;
  QString name;  // "Binary", "Octal", "Hexadecimal"
  int16_t calcHeight;
  int16_t integerWidth, fractionWidth, exponentOffset;
};

BinaryNumbers::BinaryNumbers()
    : TopicWindow(QStringLiteral("BinaryNumbers"), QStringLiteral("BINARY NUMBERS"), Slot) {
  createInputs(4);
}

const SubTopicTable& BinaryNumbers::SubTopics() const {
  using B = BinaryNumbers;
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  constexpr int16_t withCalc = tools | ToolCalculations;
  constexpr int16_t origin = 60;
  const QString decimalKey = QStringLiteral("Positive Decimal No.");
  constexpr LabelForm unit = LabelForm::Unit;
  const SubTopicRow decimal = {
      tools,
      {},
      {{"Decimal No.", &B::DecimalValue, 25.479, decimalKey, LabelForm::Value, MagnitudeAtMost(1000)}},
      origin};
  static const SubTopicTable table = {{
      {tools,
       {},
       {{"Integer <= 255", &B::IntegerValue, 125, QStringLiteral("Positive Integer No."), LabelForm::Value,
         MagnitudeAtMost(255)}},
       origin},
      {tools,
       {},
       {{"Binary Value", &B::ByteDigits, TextDefault{"11011011"}, QStringLiteral("Binary No."), unit,
         MagnitudeAtMost(11111111)}},
       origin},
      decimal,
      {withCalc,
       {},
       {{"Binary No.", &B::MixedBinaryValue, 1101.101, QStringLiteral("Mixed Binary No."), unit,
         MagnitudeAtMost(MixedBinaryLimit)}},
       origin},
      {tools,
       {},
       {{"Decimal No.", &B::DecimalValue, 25.479, decimalKey, LabelForm::Decimals, MagnitudeAtMost(1000)}},
       origin},
      // Beyond 1000000 the value is held there, and told.
      {withCalc,
       {},
       {{"Octal No.", &B::OctalValue, 127.521, QStringLiteral("Octal."), unit, MagnitudeAtMost(OctalLimit)}},
       origin},
      decimal,
      {withCalc,
       {},
       {{"Hex No.", &B::HexNumber, TextDefault{"AA23.16"}, QStringLiteral("Hexadecimal."), unit}},
       origin},
  }};
  return table;
}

void BinaryNumbers::TakeInput(int32_t subTopic, int16_t index, double value) {
  // The binary and octal pages take apart the number's seven significant digits: a longer one
  // would be worked as another number (11111.111 as 11111.11, octal 7.7777777 as 7.777778, an 8
  // among its digits), so it is refused and the value before it kept.
  double* digits = subTopic == SubTopicMixedBinary ? &MixedBinaryValue
                   : subTopic == SubTopicOctal     ? &OctalValue
                                                   : nullptr;
  const double before = digits ? *digits : 0;
  TopicWindow::TakeInput(subTopic, index, value);
  if (std::isnan(value)) return;
  if (subTopic == SubTopicInteger) IntegerValue = std::floor(IntegerValue);
  if (digits && Val(SingleText(*digits)) != *digits) {
    *digits = before;
    DropHeldValueReport();
    MsgBox(QStringLiteral("This number has more than seven digits: the page works with seven at most."),
           MbOkOnly, QStringLiteral("Input range limited."));
  }
  // The label shows the value kept.
  if (digits) {
    const QString kept = Derive<QString>([&] {
                           return SubTopics().input(subTopic, index)->labelText(*this);
                         }).value_or(QString());
    if (kept != exponentLabel(InputValueText().trimmed())) ShowInLabel(InputLabel(index), kept);
  }
}

void BinaryNumbers::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      SimpleDecimalToBinaryPage();
      break;
    case 1:
      SimpleBinaryToDecimalPage();
      break;
    case 2:
      DecimalToBinaryPage();
      break;
    case 3:
      BinaryToDecimalPage();
      break;
    case 4:
      DecimalToOctalPage();
      break;
    case 5:
      OctalToDecimalPage();
      break;
    case 6:
      DecimalToHexadecimalPage();
      break;
    case 7:
      HexadecimalToDecimalPage();
      break;
    default:
      break;
  }
}

// --- Byte conversions ---

void BinaryNumbers::SimpleDecimalToBinaryPage() {
  setPageCaption(QStringLiteral("Simple Decimal To Binary."));
  const QString decimal = TypedValueText(IntegerValue);
  // Read first, then the divisions that take it apart.
  DrawReadLine([&] { PrintText(320, 35, QStringLiteral("Decimal Number = ") + decimal, 1, 10, Bold); });
  double n = std::floor(std::fabs(Val(decimal)));
  if (!std::isfinite(n) || n > 1e6) return;
  QString digits;
  int16_t y = 20;
  const auto k = static_cast<int16_t>(std::nearbyint(10 - Zoom / 2.0));
  // Each division is read as one line, the rows in order, apart from the notes beside them.
  do {
    const double remainder = std::fmod(n, 2.0);
    const QString numerator = PlainText(n);
    const int16_t length =
        std::max(SubSupWidth(numerator, 10, Bold), SubSupWidth(QStringLiteral("2"), 10, Bold));
    const double quotient = std::floor(n / 2.0);
    DrawReadLine([&] {
      PrintFraction(static_cast<int16_t>(70 - k - length), y, 10, QString(), 12, 0, numerator,
                    QStringLiteral("2"), Bold);
      PrintText(90, y, QStringLiteral(" = "), 12, 10, Bold);
      PrintTextRight(145, y, PlainText(quotient), 4, 10, Bold);
      PrintText(160, y, QStringLiteral(" Remainder ") + PlainText(remainder), 2, 10, Bold);
    });
    digits.prepend(remainder != 0 ? QLatin1Char('1') : QLatin1Char('0'));
    n = quotient;
    if (n >= 1) {
      DrawLine(0, 120, y + 20, 0, -40, 15, 4, BoxKind::Line);
      DrawWedge(80, static_cast<int16_t>(y + 35), 1, 4, 8);
    }
    y = static_cast<int16_t>(y + 35);
  } while (n >= 1);
  PrintParagraph(300, 65, 15,
                 {QStringLiteral("Divide decimal No. by 2 and note remainder."),
                  QStringLiteral("Read binary equivalent from bottom to top.")},
                 8, 8, Regular);
  PrintText(250, 295, QStringLiteral("Binary Equivalent = ") + digits.rightJustified(8, QLatin1Char('0')), 9,
            10, Bold);
}

void BinaryNumbers::SimpleBinaryToDecimalPage() {
  setPageCaption(QStringLiteral("Simple Binary to Decimal."));
  const std::optional<int32_t> whole = Derive<int32_t>([this] { return toInt32(Val(ByteDigits)); });
  if (!whole) return;
  QString digits;
  ByteFieldText(*whole, digits);
  // The number is read first, then each place's row with its digit, the lowest and the highest
  // with their names: read where they stand, the number came among the rows and a row's digit
  // apart from its working.
  DrawReadLine([&] { PrintText(250, 50, QStringLiteral("Binary Number = ") + digits, 4, 10, Bold); }, true);
  const int places = static_cast<int>(std::min<qsizetype>(8, digits.size()));
  std::vector<int32_t> terms;
  for (int i = 0; i < places; ++i) {
    const QString d = digits.mid(digits.size() - 1 - i, 1);
    const auto y = static_cast<int16_t>(10 + 32 * i);
    const int32_t weight = 1 << i;
    terms.push_back(static_cast<int32_t>(Val(d)) * weight);
    DrawReadLine([&] {
      if (i == 0) PrintText(10, 15, QStringLiteral("LSB"), 1, 8, Bold);
      if (i == 7) PrintText(10, 236, QStringLiteral("MSB"), 1, 8, Bold);
      PrintText(50, y, d, 9, 10, Bold);
      PrintText(100, y, d + QLatin1Char(' ') + MultiplySign(), 0, 10, Bold);
      PrintTextRight(190, y, PlainText(weight) + QStringLiteral("   = "), 0, 10, Bold);
      // Clear of the "=" before it: at 220 a three-digit term was read "=128".
      PrintTextRight(226, y, PlainText(terms.back()), 12, 10, Bold);
    });
  }
  // The sum's terms joined by "+", the last followed by the sum itself.
  int32_t sum = 0;
  int16_t x = 150;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    int16_t width = Bold;
    const bool last = i + 1 == terms.size();
    PrintText(x, 280, PlainText(terms[i]) + (last ? QString() : QStringLiteral(" + ")), 12, 10, width);
    x = static_cast<int16_t>(x + width + (last ? 6 : 5));
    sum += terms[i];
  }
  PrintText(x, 280, QStringLiteral("= ") + PlainText(sum), 12, 10, Bold);
  PrintText(200, 300, QStringLiteral("Decimal Equivalent = ") + PlainText(sum), 1, 10, Bold);
}

// --- Decimal to binary with a fraction ---

namespace {
// How far a note beside rows of working stands off a row's baseline: half the rows' step.
constexpr int16_t NoteOffRow = 6;
}  // namespace

void BinaryNumbers::DecimalToBinaryPage() {
  setPageCaption(QStringLiteral("Decimal To Binary."));
  // The number as typed, every decimal of it converted; the sign stands before the binary.
  PrintText(250, 20, QStringLiteral("Decimal Number = ") + TypedValueText(DecimalValue), 9, 10, Bold);
  const PointSplit parts = splitAtPoint(TypedValueText(std::fabs(DecimalValue)));
  const QString sign = DecimalValue < 0 ? QStringLiteral("-") : QString();
  // Each doubling keeps the fraction's typed decimals (0.479 x 2 = 0.958), at least two.
  const QString places =
      QStringLiteral("0.") + QString(std::clamp(TypedPlaces(DecimalValue), 2, 15), QLatin1Char('0'));
  double n = std::floor(std::fabs(Val(parts.integer)));
  if (!std::isfinite(n) || n > 1e6) return;
  QString bits;
  int16_t y = 40, x0 = 0;
  do {
    y = static_cast<int16_t>(y + 12);
    const double quotient = std::floor(n / 2.0);
    const QString digit = std::fmod(n, 2.0) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    // Each halving is read as one line, apart from the notes beside the last.
    DrawReadLine([&] {
      PrintTextRight(95, y, withoutBlanks(SignedText(n)), 2, 8, Bold);
      PrintText(105, y, DivideSign() + QStringLiteral(" 2 = "), 12, 8, Bold);
      // Right-aligned clear of "÷ 2 =", a three-digit quotient too.
      PrintTextRight(172, y, PlainText(quotient), 6, 8, Bold);
      int16_t width = Bold;
      PrintText(195, y, QStringLiteral(" Remainder ") + digit, 1, 8, width);
      x0 = endOf(195, width);
    });
    bits.prepend(digit);
    n = quotient;
  } while (n >= 1);
  // The result and how it is read stand between the rows of division, not on one: a row reads on
  // as one line ("3 ÷ 2 = 1 Remainder 1 Integer part = 11001").
  int16_t width = Regular;
  PrintText(static_cast<int16_t>(x0 + 10), static_cast<int16_t>(y - NoteOffRow),
            QStringLiteral("Integer part = "), 0, 8, width);
  PrintText(static_cast<int16_t>(x0 + 20 + width), static_cast<int16_t>(y - NoteOffRow), bits, 0, 8, Regular);
  PrintText(static_cast<int16_t>(x0 + 10), static_cast<int16_t>(y + NoteOffRow - 1),
            QStringLiteral("(Read bottom to top)"), 0, 8, Regular);
  int16_t lineWidth = Bold;
  PrintText(200, 295, QStringLiteral("Binary Equivalent = ") + sign + bits, 1, 10, lineWidth);
  const int16_t xe = endOf(200, lineWidth);
  if (!parts.hasPoint) return;

  const std::vector<DoublingStep> steps = DoublingSteps(static_cast<double>(Val(parts.fraction)), 64);
  QString fractionBits;
  int16_t x1 = x0;
  y = static_cast<int16_t>(y + 20);
  std::size_t shown = 0;
  // The binary digits stand clear of the doubled fractions, which have as many figures as the pattern.
  const auto binaryX = static_cast<int16_t>(std::max(220, 145 + SubSupWidth(places, 8, Bold) + 10));
  for (std::size_t i = 0;; ++i) {
    y = static_cast<int16_t>(y + 12);
    if (i >= steps.size()) break;
    shown = i + 1;
    const DoublingStep& step = steps[i];
    // Each doubling is read as one line with the binary digit it gives.
    int16_t labelWidth = Bold;
    DrawReadLine([&] {
      PrintTextRight(95, y, FormatPattern(step.fraction, places), 2, 8, Bold);
      PrintText(105, y, Times() + QStringLiteral("2 = "), 12, 8, Bold);
      PrintText(145, y, FormatPattern(step.doubled, places), 6, 8, Bold);
      PrintText(binaryX, y, QStringLiteral("Binary ") + step.digit, 4, 8, labelWidth);
    });
    x1 = endOf(binaryX, labelWidth);
    fractionBits += step.digit;
    if (y >= 260) break;
  }
  // Where the doubling goes on past the room, the digits written are not the whole fraction.
  if (shown < steps.size()) fractionBits += QStringLiteral("...");
  width = Regular;
  PrintText(static_cast<int16_t>(x1 + 10), static_cast<int16_t>(y - 12 + NoteOffRow),
            QStringLiteral("Fractional Part = "), 0, 8, width);
  PrintText(static_cast<int16_t>(x1 + 20 + width), static_cast<int16_t>(y - 12 + NoteOffRow),
            QStringLiteral("0.") + fractionBits, 0, 8, Regular);
  PrintText(static_cast<int16_t>(x1 + 10), static_cast<int16_t>(y + NoteOffRow - 1),
            QStringLiteral("(Read top to bottom)"), 0, 8, Regular);
  // The point straight after the whole part's digits, so that the number reads as one.
  PrintText(xe, 295, QLatin1Char('.') + fractionBits, 4, 10, Bold);
}

// --- Decimal to octal and hexadecimal ---

void BinaryNumbers::DecimalToOctalPage() {
  setPageCaption(QStringLiteral("Decimal to Octal."));
  drawByGroups(false);
}

void BinaryNumbers::DecimalToHexadecimalPage() {
  setPageCaption(QStringLiteral("Decimal to Hexadecimal."));
  drawByGroups(true);
}

void BinaryNumbers::drawGroupsTable(bool hex) {
  // Read apart from the working beside it: a long line of it ran on into the table's row.
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  const auto& table = HexDigitTable();
  if (hex) {
    PrintText(HexGroupsTableLeft, 20, QStringLiteral("Dec."), 9, 8, Regular);
    PrintText(475, 20, QStringLiteral("Hex."), 12, 8, Regular);
    PrintText(510, 20, QStringLiteral("Binary."), 8, 8, Regular);
  } else {
    PrintText(400, 20, QStringLiteral("Dec."), 9, 8, Regular);
    PrintText(430, 20, QStringLiteral("Octal."), 1, 8, Regular);
    PrintText(480, 20, QStringLiteral("Binary."), 6, 8, Regular);
  }
  for (int i = 0; i < (hex ? 16 : 8); ++i) {
    const auto y = static_cast<int16_t>(40 + 10 * i);
    const QString& entry = table[static_cast<std::size_t>(i)];
    if (hex) {
      PrintTextRight(460, y, SignedText(i), 9, 8, Regular);
      PrintTextRight(490, y, entry.left(1), 12, 8, Regular);
      PrintTextRightArial(540, y, entry.right(4), 8, 8, Regular);
    } else {
      PrintTextRight(415, y, SignedText(i), 9, 8, Regular);
      PrintTextRight(445, y, entry.left(1), 1, 8, Regular);
      PrintText(480, y, entry.right(3), 6, 8, Regular);
    }
  }
  if (OutputBox) MarkReadApart(*OutputBox, from);
}

void BinaryNumbers::drawByGroups(bool hex) {
  drawGroupsTable(hex);
  const int group = hex ? 4 : 3;
  // The number with every decimal typed, in plain digits: cut to eight decimals, 12.3456789012
  // was worked as 12.3456789, and 0.000000001 written 1 × 10⁻⁹ had an octal equivalent of 0.
  const QString decimal = QString::number(std::fabs(DecimalValue), 'f', QLocale::FloatingPointShortest);
  PrintText(20, 30, QStringLiteral("Decimal Number = ") + decimal, 9, 10, Bold);
  const PointSplit parts = splitAtPoint(decimal);
  const std::optional<QString> integerBits =
      Derive<QString>([&] { return HalvingDigits(std::floor(std::fabs(Val(parts.integer)))); });
  if (!integerBits) return;
  PrintText(20, 60, QStringLiteral("Integer Binary = ") + *integerBits, 6, 8, Bold);
  const BitGroups integer = GroupBits(*integerBits, group, false);
  const QString integerGroups = integer.groups.mid(1);  // without the list's leading blank
  PrintText(20, 80,
            (hex ? QStringLiteral("Integer Hex Groups = ") : QStringLiteral("Integer Oct Groups = ")) +
                integerGroups,
            4, 8, Bold);
  PrintText(
      20, 100,
      (hex ? QStringLiteral("Hexadecimal (Integer part) = ") : QStringLiteral("Octal (Integer part) = ")) +
          integer.digits,
      1, 8, Bold);
  const QString equivalent =
      hex ? QStringLiteral("Hexadecimal Equivalent = ") : QStringLiteral("Octal Equivalent = ");
  const int32_t equivalentColour = hex ? 2 : 8;
  if (!parts.hasPoint) {
    PrintText(50, 230, equivalent + integer.digits, equivalentColour, 10, Bold);
    return;
  }
  // Three bits for every character of the fraction text, the point included, to whole groups: a
  // last group padded with 0s where the bits run on would give a wrong digit (0.1 is 0.19...
  // in hexadecimal, not 0.18...).
  const QString allBits = DoublingDigits(static_cast<double>(Val(parts.fraction)), 160);
  const qsizetype kept = (3 * parts.fraction.size() + group - 1) / group * group;
  const QString bits = allBits.left(kept);
  // A fraction whose bits run on past those worked (.479 does, .5 does not) is only begun by the
  // digits: "..." says so, for the equivalent is not equal to the number.
  const QString runsOn =
      allBits.mid(bits.size()).contains(QLatin1Char('1')) ? QStringLiteral("...") : QString();
  const BitGroups fraction = GroupBits(bits, group, true);
  const QString fractionGroups = fraction.groups.mid(1);  // without the list's leading blank
  // The fraction's lines at y 120 to 180, in their colours: the bits, their groups, the groups'
  // digits and the whole string of groups, each after its binary or octal point.
  // Each line ends in "..." too where the bits run on: its figure only begins the fraction.
  const QString lines[] = {
      QStringLiteral("Fractional Binary = 0.") + bits + runsOn,
      (hex ? QStringLiteral("Fractional Hex Groups = 0.") : QStringLiteral("Fractional Oct Groups = 0.")) +
          fractionGroups + runsOn,
      (hex ? QStringLiteral("Hexadecimal (fractional part) = 0.")
           : QStringLiteral("Octal (fractional part) = 0.")) +
          fraction.digits + runsOn,
      (hex ? QStringLiteral("Hexadecimal string = ") : QStringLiteral("Octal string = ")) + integerGroups +
          QLatin1Char('.') + fractionGroups + runsOn};
  const int32_t colours[] = {5, 0, hex ? 8 : 2, hex ? 8 : 12};
  // The hexadecimal table's rows run down beside these lines: where the longest would reach the
  // table, the four are set at the largest size from 8 down to 6 at which each ends 10 units
  // clear of it. The octal table ends above them; there they keep within the page.
  const double room = hex ? HexGroupsTableLeft - 10 - 20 : PageRight() - 20;
  const int16_t size = FittingSize(QStringList(std::begin(lines), std::end(lines)), room, 8, 6, Bold);
  for (int i = 0; i < 4; ++i)
    PrintText(20, static_cast<int16_t>(120 + 20 * i), lines[i], colours[i], size, Bold);
  PrintText(50, 230, equivalent + integer.digits + QLatin1Char('.') + fraction.digits + runsOn,
            equivalentColour, 10, Bold);
}

// --- To decimal by place weights ---

namespace {

QString added(const QString& sum) { return QStringLiteral("Added = ") + sum; }

// "Decimal Equivalent = " and the integer sum at (200, 280); returns the x where it ends.
int16_t decimalEquivalent(const QString& sum) {
  int16_t width = Bold;
  PrintText(200, 280, QStringLiteral("Decimal Equivalent = ") + sum, 4, 10, width);
  return endOf(200, width);
}

}  // namespace

// A number taken apart into its place weights and their sums, with its counts of whole and
// fractional digits.
struct BinaryNumbers::Weighing {
  WeighedNumber w;
  WeighedSums sums;
  int m;  // whole digits
  int q;  // fractional digits
};

std::optional<BinaryNumbers::Weighing> BinaryNumbers::weighPlaces(const PlaceWeights& style,
                                                                  const QString& number) {
  Calcbox->setHeightPx(style.calcHeight);
  WeighedNumber w = WeighNumber(number, style.base);
  if (!std::isfinite(w.integerSum)) return std::nullopt;
  WeighedSums sums = SumTexts(w, style.base);
  const auto m = static_cast<int>(w.integerDigits.size()), q = static_cast<int>(w.fractionDigits.size());
  return Weighing{std::move(w), std::move(sums), m, q};
}

void BinaryNumbers::BinaryToDecimalPage() {
  setPageCaption(QStringLiteral("Binary to Decimal."));
  // A value below 0.0001 is taken apart from its plain digits, not its exponent form.
  const QString number = exponentLabel(WithoutExponent(SingleText(MixedBinaryValue)));
  const PlaceWeights style = {2, QStringLiteral("Binary"), 247, 35, 50, 10};
  const std::optional<Weighing> weighing = weighPlaces(style, number);
  if (!weighing) return;
  const WeighedNumber& w = weighing->w;
  const WeighedSums& sums = weighing->sums;
  const int m = weighing->m, q = weighing->q;

  // The number is read first, then each digit with its term, a row at a time, down to the sums:
  // read where they stand, the fraction's digits and terms were read as two columns.
  DrawReadLine([&] { PrintText(250, 50, style.name + QStringLiteral(" Number = ") + number, 6, 10, Bold); },
               true);
  for (int k = 1; k <= m; ++k)
    DrawReadLine([&] {
      const auto y = static_cast<int16_t>(30 + 12 * k);
      PrintText(50, y, w.integerDigits.mid(m - k, 1), 9, 8, Bold);
      PrintText(100, y, WholeDigits(w.integerTerms[static_cast<std::size_t>(k - 1)]), 4, 8, Bold);
    });
  DrawReadLine([&] { PrintText(100, static_cast<int16_t>(45 + 12 * m), added(sums.integer), 4, 8, Bold); });
  if (w.hasPoint) {
    DrawReadLine(
        [&] { PrintText(50, static_cast<int16_t>(30 + 12 * (m + 2)), QStringLiteral("(.)"), 12, 8, Bold); });
    for (int j = 1; j <= q; ++j)
      DrawReadLine([&] {
        const auto y = static_cast<int16_t>(30 + 12 * (m + 3 + j));
        PrintText(50, y, w.fractionDigits.mid(j - 1, 1), 5, 8, Bold);
        PrintText(100, y, PlainDigits(w.fractionTerms[static_cast<std::size_t>(j - 1)], true), 1, 8, Bold);
      });
    DrawReadLine([&] {
      PrintText(100, static_cast<int16_t>(45 + 12 * (m + 3 + q)), added(sums.fraction), 1, 8, Bold);
    });
  }
  DrawReadLine([&] {
    const int16_t xe = decimalEquivalent(sums.integer);
    if (w.hasPoint) PrintText(xe, 280, sums.joined, 1, 10, Bold);
  });
  drawWeightingCalc(style, w, sums);
}

void BinaryNumbers::OctalToDecimalPage() {
  setPageCaption(QStringLiteral("Octal to Decimal."));
  const QString number = SingleSignedDigits(OctalValue).trimmed();
  const PlaceWeights style = {8, QStringLiteral("Octal"), 247, 50, 55, 10};
  const std::optional<Weighing> weighing = weighPlaces(style, number);
  if (!weighing) return;
  const WeighedNumber& w = weighing->w;
  const WeighedSums& sums = weighing->sums;
  const int m = weighing->m, q = weighing->q;

  // The number is read first, then each digit with its term, a row at a time from the highest
  // place down to the sums: read where they stand, the digits were read as a column after them all.
  DrawReadLine([&] { PrintText(250, 50, style.name + QStringLiteral(" Number = ") + number, 6, 10, Bold); },
               true);
  for (int k = m; k >= 1; --k)
    DrawReadLine([&] {
      const auto y = static_cast<int16_t>(10 + 12 * (8 - k));
      PrintText(50, y, w.integerDigits.mid(m - k, 1), 9, 8, Bold);
      PrintTextRight(120, y, WholeDigits(w.integerTerms[static_cast<std::size_t>(k - 1)]), 4, 8, Bold);
    });
  DrawReadLine([&] { PrintText(140, 107, added(sums.integer), 4, 8, Bold); });
  if (w.hasPoint) {
    DrawReadLine([&] { PrintText(50, 107, QStringLiteral("(.)"), 12, 8, Bold); });
    for (int j = 1; j <= q; ++j)
      DrawReadLine([&] {
        const auto y = static_cast<int16_t>(126 - m + 12 * (j - 1));
        PrintText(50, y, w.fractionDigits.mid(j - 1, 1), 5, 8, Bold);
        PrintText(100, y, PlainDigits(w.fractionTerms[static_cast<std::size_t>(j - 1)], false), 1, 8, Bold);
      });
    DrawReadLine(
        [&] { PrintText(140, static_cast<int16_t>(128 - m + 12 * q), added(sums.fraction), 1, 8, Bold); });
  }
  DrawReadLine([&] {
    const int16_t xe = decimalEquivalent(sums.integer);
    if (w.hasPoint) PrintText(xe, 280, sums.joined, 1, 10, Bold);
  });
  drawWeightingCalc(style, w, sums);
}

namespace {

// The hexadecimal page's table of the digits and their decimal values, right of the working, read
// apart from it: a long sum on a row of the table was read on into its digits ("... 11 B").
void drawHexDigitTable() {
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  const auto column = [](int offset) { return static_cast<int16_t>(HexTableLeft + offset); };
  PrintText(column(0), 120, QStringLiteral("Dec."), 9, 8, Regular);
  PrintText(column(40), 120, QStringLiteral("Hex."), 12, 8, Regular);
  for (int i = 0; i < 16; ++i) {
    const auto y = static_cast<int16_t>(140 + 10 * i);
    PrintTextRight(column(15), y, SignedText(i), 9, 8, Regular);
    PrintTextRight(column(55), y, HexDigitTable()[static_cast<std::size_t>(i)].left(1), 12, 8, Regular);
  }
  if (OutputBox) MarkReadApart(*OutputBox, from);
}

}  // namespace

void BinaryNumbers::HexadecimalToDecimalPage() {
  setPageCaption(QStringLiteral("Hexadecimal to Decimal."));
  HexNumber = HexNumber.left(HexLongest);
  const PlaceWeights style = {16, QStringLiteral("Hexadecimal"), 300, 50, 55, 17};
  const std::optional<Weighing> weighing = weighPlaces(style, HexNumber);
  if (!weighing) return;
  const WeighedNumber& w = weighing->w;
  const WeighedSums& sums = weighing->sums;
  const int m = weighing->m, q = weighing->q;

  PrintText(100, 295, QStringLiteral("Note. Very large or very small numbers will be truncated."), 0, 8,
            Regular);
  drawHexDigitTable();
  // The number is read first, then each digit with its term, a row at a time from the highest
  // place down to the sums: read where they stand, the fraction's digits and terms were read apart.
  DrawReadLine(
      [&] {
        int16_t width = Bold;
        PrintText(250, 30, QStringLiteral("Hexadecimal Number = "), 6, 10, width);
        int16_t integerWidth = Bold;
        const auto xi = static_cast<int16_t>(250 + width + 10);
        PrintText(xi, 30, w.integerDigits, 9, 10, integerWidth);
        // A point only where the number has one ("FFFFFFFF." was written for FFFFFFFF).
        if (w.hasPoint)
          PrintText(endOf(xi, w.integerDigits.isEmpty() ? 0 : integerWidth), 30,
                    QLatin1Char('.') + w.fractionDigits, 2, 10, Bold);
      },
      true);
  // The terms end at x 160, or further right where the widest would reach its digit.
  int termRight = 160;
  for (int k = 1; k <= m; ++k)
    termRight = std::max(
        termRight, 50 + SubSupWidth(w.integerDigits.mid(m - k, 1), 8, Bold) + 10 +
                       SubSupWidth(WholeDigits(w.integerTerms[static_cast<std::size_t>(k - 1)]), 8, Bold));
  for (int k = m; k >= 1; --k)
    DrawReadLine([&] {
      const auto y = static_cast<int16_t>(40 + 12 * (m - k + 1));
      PrintText(50, y, w.integerDigits.mid(m - k, 1), 9, 8, Bold);
      PrintTextRight(static_cast<int16_t>(termRight), y,
                     WholeDigits(w.integerTerms[static_cast<std::size_t>(k - 1)]), 4, 8, Bold);
    });
  // "Added" 50 right of the terms and the decimal equivalent at x 100, each moved left where it
  // would reach the table of digits; the decimal equivalent at y 200, or under the last "Added"
  // where the ladder reaches it.
  const auto clearOfTable = [&](int x, int extent) {
    return static_cast<int16_t>(std::min(x, HexTableLeft - 10 - extent));
  };
  const auto addedY = static_cast<int16_t>(50 + 12 * m);
  const int addedWidth = std::max<int>(SubSupWidth(added(sums.integer), 8, Bold),
                                       w.hasPoint ? SubSupWidth(added(sums.fraction), 8, Bold) : 0);
  const int16_t addedX = clearOfTable(termRight + 50, addedWidth);
  DrawReadLine([&] { PrintText(addedX, addedY, added(sums.integer), 4, 8, Bold); });
  if (w.hasPoint) {
    DrawReadLine(
        [&] { PrintText(50, static_cast<int16_t>(55 + 12 * m), QStringLiteral("(.)"), 12, 8, Regular); });
    for (int j = 1; j <= q; ++j)
      DrawReadLine([&] {
        const auto y = static_cast<int16_t>(50 + 12 * (m + 1 + j));
        PrintText(50, y, w.fractionDigits.mid(j - 1, 1), 2, 8, Bold);
        PrintText(115, y, PlainDigits(w.fractionTerms[static_cast<std::size_t>(j - 1)], false), 1, 8, Bold);
      });
    DrawReadLine([&] {
      PrintText(addedX, static_cast<int16_t>(60 + 12 * (m + 1 + q)), added(sums.fraction), 1, 8, Bold);
    });
  }
  const int lastAdded = w.hasPoint ? 60 + 12 * (m + 1 + q) : addedY;
  const auto ye = static_cast<int16_t>(std::max(200, lastAdded + 20));
  const QString label = QStringLiteral("Decimal Equivalent = ");
  const int16_t xe = clearOfTable(
      100, SubSupWidth(label, 10, Bold) + 10 + SubSupWidth(sums.integer + sums.joined, 10, Bold));
  DrawReadLine([&] {
    int16_t labelWidth = Bold;
    PrintText(xe, ye, label, 8, 10, labelWidth);
    const auto xs = static_cast<int16_t>(xe + labelWidth + 10);
    int16_t sumWidth = Bold;
    PrintText(xs, ye, sums.integer, 4, 10, sumWidth);
    if (w.hasPoint) PrintText(endOf(xs, sumWidth), ye, sums.joined, 1, 10, Bold);
  });
  drawWeightingCalc(style, w, sums);
}

namespace {

// A place's weight as the calculation page writes it: with every digit, as exactly as the terms it
// makes, so that the terms written add to the sum written (8 to the -3 is 0.001953125, not 0.002).
QString weightText(double weight) {
  if (weight >= 1) return WholeDigits(weight);
  return PlainDigits(weight, false);
}

// The calculation page's sums, colour 9, size 8: "Integer part = ".
void integerPartLine(bool hex, const WeighedSums& sums) {
  PrintText(10, hex ? 240 : 200, QStringLiteral("Integer part = ") + sums.integer, 9, 8, Regular);
}

// "Fractional part = " where the number has a point, and "Decimal = ".
void decimalLines(bool hex, const WeighedNumber& w, const WeighedSums& sums) {
  const int16_t fractionY = hex ? 220 : 180, decimalY = hex ? 260 : 220;
  if (w.hasPoint)
    PrintText(10, fractionY, QStringLiteral("Fractional part = 0") + sums.joined, 9, 8, Regular);
  PrintText(10, decimalY, QStringLiteral("Decimal = ") + sums.integer + sums.joined, 9, 8, Regular);
}

// A power of the base, its exponent raised 3 units at `exponentX` or 2 right of the base, read as
// one power ("2³", "8⁻¹"; as two texts 2³ was read "23"). Returns the base's width.
int16_t printPower(int16_t x, int16_t y, const QString& base, const QString& exponent,
                   std::optional<int16_t> exponentX = std::nullopt) {
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  int16_t width = Regular;
  PrintText(x, y, base, 9, 8, width);
  PrintText(exponentX.value_or(static_cast<int16_t>(x + width + 2)), static_cast<int16_t>(y - 3), exponent, 9,
            8, Regular);
  if (OutputBox) MarkPiece(*OutputBox, from, base + ShiftedText(exponent, true));
  return width;
}

// Draws the terms of the place-weight columns (drawWeightedTerms) and puts them in `sum` in the
// order they are read, each without its blanks.
void drawTermsOfPlaces(int base, int x0, int integerWidth, int fractionWidth, const WeighedNumber& w,
                       QStringList& sum) {
  const bool hex = base == 16;
  const auto m = static_cast<int>(w.integerDigits.size());
  const auto q = static_cast<int>(w.fractionDigits.size());
  const auto termY = [&](int c) { return static_cast<int16_t>(hex ? 160 + 10 * (c - 1) : 160); };
  double rightTermLeft = HUGE_VAL;
  int16_t rightTermY = 0;
  for (int c = 1; c <= m; ++c) {
    // A " + " after every term but the sum's last: the units, where no fraction follows.
    const bool lastTerm = c == 1 && !w.hasPoint;
    const QString term = WholeDigits(w.integerTerms[static_cast<std::size_t>(c - 1)]) +
                         (lastTerm ? QString() : QStringLiteral(" + "));
    const auto termX = static_cast<int16_t>(x0 - integerWidth * c - 8);
    int16_t y = termY(c);
    if (!hex && termX + LabelSize(term, 8, Regular).width() > rightTermLeft)
      y = static_cast<int16_t>(rightTermY == 160 ? 172 : 160);
    PrintText(termX, y, term, 9, 8, Regular);
    sum.prepend(term.trimmed());
    rightTermLeft = termX;
    rightTermY = y;
  }
  if (!w.hasPoint) return;
  PrintText(static_cast<int16_t>(x0 + 1), 160, QStringLiteral("(.)"), 9, 8, Regular);
  sum.append(QStringLiteral("(.)"));
  for (int c = 1; c <= q; ++c) {
    // Every digit of the term, as of its weight.
    const QString term = PlainDigits(w.fractionTerms[static_cast<std::size_t>(c - 1)], false);
    PrintText(static_cast<int16_t>(x0 + fractionWidth * c - 20), termY(c),
              c == q ? term : term + QStringLiteral(" + "), 9, 8, Regular);
    sum.append(term);
    if (c < q) sum.append(QStringLiteral("+"));
  }
}

// The terms of the place-weight columns, a " + " after each but the last, the places' point
// among them: each whole term 8 left of its column, the next row down where it would reach the one
// right of it (the hexadecimal's in a staircase), each fractional term 20 left of its column. The
// sum is read as one, from the highest place: on two rows or a staircase its terms ran together.
void drawWeightedTerms(int base, int x0, int integerWidth, int fractionWidth, const WeighedNumber& w) {
  const std::size_t from = OutputBox ? OutputBox->log().size() : 0;
  QStringList sum;
  drawTermsOfPlaces(base, x0, integerWidth, fractionWidth, w, sum);
  if (OutputBox) MarkPiece(*OutputBox, from, sum.join(QLatin1Char(' ')));
}

}  // namespace

void BinaryNumbers::drawWeightingCalc(const PlaceWeights& style, const WeighedNumber& w,
                                      const WeighedSums& sums) {
  beginCalcPage();
  if (placeColumnsFit(style, w))
    drawWeightingColumns(style, w, sums);
  else
    drawWeightingRows(style, w, sums);
}

bool BinaryNumbers::placeColumnsFit(const PlaceWeights& style, const WeighedNumber& w) {
  const auto m = static_cast<int>(w.integerDigits.size());
  const auto q = static_cast<int>(w.fractionDigits.size());
  // Each weight within its column, and the last column within the page.
  for (int n = 0; n < m; ++n)
    if (SubSupWidth(weightText(std::pow(style.base, n)), 8, Regular) >= style.integerWidth) return false;
  for (int c = 1; c < q; ++c)
    if (SubSupWidth(weightText(std::pow(style.base, -c)), 8, Regular) >= style.fractionWidth) return false;
  const int x0 = style.integerWidth * m + 30;
  const int lastWeight = SubSupWidth(weightText(q > 0 ? std::pow(style.base, -q) : 1.0), 8, Regular);
  const int lastStart = q > 0 ? x0 + style.fractionWidth * q : x0 - style.integerWidth + 10;
  return FitsOnRow(lastWeight, lastStart);
}

void BinaryNumbers::drawWeightingColumns(const PlaceWeights& style, const WeighedNumber& w,
                                         const WeighedSums& sums) {
  const int base = style.base;
  const auto m = static_cast<int>(w.integerDigits.size());
  const auto q = static_cast<int>(w.fractionDigits.size());
  constexpr int32_t ink = 9;
  constexpr int16_t size = 8;
  const QString baseText = SignedText(base).trimmed();
  const int x0 = style.integerWidth * m + 30;
  // Column c of the whole places from the units leftwards, of the fractional places rightwards.
  const auto wholeX = [&](int c) { return static_cast<int16_t>(x0 - style.integerWidth * c); };
  const auto fractionX = [&](int c) { return static_cast<int16_t>(x0 + style.fractionWidth * c); };
  const auto point = [&](int16_t y) {
    if (w.hasPoint) PrintText(static_cast<int16_t>(x0 + 1), y, QStringLiteral("(.)"), ink, size, Regular);
  };
  // A row of the table, each place's entry from the highest place to the lowest.
  const auto row = [&](int16_t y, const auto& whole, const auto& fraction, bool withPoint) {
    DrawReadLine(
        [&] {
          if (y == 20) PrintText(5, 20, QStringLiteral("n = "), ink, size, Regular);
          for (int c = m; c >= 1; --c) whole(c);
          if (withPoint) point(y);
          for (int c = 1; c <= q; ++c) fraction(c);
        },
        y == 20);
  };
  // The table is read a row at a time across its places, its headings between: read where they
  // stand, its powers were read as numbers ("23" for 2³) and its last places after the sums.
  row(
      20,
      [&](int c) {
        PrintText(static_cast<int16_t>(wholeX(c) + 15), 20, SignedText(c - 1), ink, size, Regular);
      },
      [&](int c) { PrintText(fractionX(c), 20, SignedText(-c), ink, size, Regular); }, true);
  DrawReadLine([&] {
    printPower(20, 40, style.name + QStringLiteral(" position Weighting = ") + baseText, QStringLiteral("n"));
  });
  row(
      60, [&](int c) { printPower(static_cast<int16_t>(wholeX(c) + 10), 60, baseText, PlainText(c - 1)); },
      [&](int c) {
        printPower(fractionX(c), 60, baseText, QStringLiteral("-") + PlainText(c),
                   static_cast<int16_t>(fractionX(c) + style.exponentOffset));
      },
      false);
  row(
      80,
      [&](int c) {
        PrintText(static_cast<int16_t>(wholeX(c) + 10), 80, weightText(std::pow(base, c - 1)), ink, size,
                  Regular);
      },
      [&](int c) { PrintText(fractionX(c), 80, weightText(std::pow(base, -c)), ink, size, Regular); }, true);
  DrawReadLine([&] { PrintText(20, 100, style.name + QStringLiteral(" input"), ink, size, Regular); });
  row(
      120,
      [&](int c) {
        PrintText(static_cast<int16_t>(wholeX(c) + 10), 120, w.integerDigits.mid(m - c, 1), ink, size,
                  Regular);
      },
      [&](int c) { PrintText(fractionX(c), 120, QString(w.fractionDigits[c - 1]), ink, size, Regular); },
      true);
  DrawReadLine([&] {
    PrintText(20, 140, QStringLiteral("Weighted ") + style.name + QStringLiteral(" Nos."), ink, size,
              Regular);
  });
  DrawReadLine([&] { drawWeightedTerms(base, x0, style.integerWidth, style.fractionWidth, w); });
  integerPartLine(base == 16, sums);
  decimalLines(base == 16, w, sums);
}

void BinaryNumbers::drawWeightingRows(const PlaceWeights& style, const WeighedNumber& w,
                                      const WeighedSums& sums) {
  const auto m = static_cast<int>(w.integerDigits.size());
  const auto q = static_cast<int>(w.fractionDigits.size());
  constexpr int32_t ink = 9;
  constexpr int16_t size = 8;
  const QString baseText = SignedText(style.base).trimmed();
  // One row a place, from the highest: n, the base raised to n, the weight, the digit, the term.
  struct Row {
    QString n, weight, digit, term;
  };
  std::vector<Row> rows;
  for (int n = m - 1; n >= 0; --n)
    rows.push_back({PlainText(n), weightText(std::pow(style.base, n)), w.integerDigits.mid(m - 1 - n, 1),
                    WholeDigits(w.integerTerms[static_cast<std::size_t>(n)])});
  for (int c = 1; c <= q; ++c)
    rows.push_back({PlainText(-c), weightText(std::pow(style.base, -c)), w.fractionDigits.mid(c - 1, 1),
                    PlainDigits(w.fractionTerms[static_cast<std::size_t>(c - 1)], false)});
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) rows[i].term += QStringLiteral(" +");
  const QString headings[] = {QStringLiteral("n"), baseText, QStringLiteral("Weighting"),
                              QStringLiteral("Input"),
                              QStringLiteral("Weighted ") + style.name + QStringLiteral(" Nos.")};
  // Each column as wide as its heading or its widest entry, 10 apart.
  int widths[5];
  for (int k = 0; k < 5; ++k) widths[k] = SubSupWidth(headings[k], size, Regular);
  widths[1] += SubSupWidth(QStringLiteral("n"), size, Regular) + 2;
  for (const Row& r : rows) {
    widths[0] = std::max<int>(widths[0], SubSupWidth(r.n, size, Regular));
    widths[1] = std::max<int>(widths[1], SubSupWidth(baseText + r.n, size, Regular) + 2);
    widths[2] = std::max<int>(widths[2], SubSupWidth(r.weight, size, Regular));
    widths[3] = std::max<int>(widths[3], SubSupWidth(r.digit, size, Regular));
    widths[4] = std::max<int>(widths[4], SubSupWidth(r.term, size, Regular));
  }
  int lefts[5] = {10};
  for (int k = 1; k < 5; ++k) lefts[k] = lefts[k - 1] + widths[k - 1] + 10;
  const auto at = [&](int k) { return static_cast<int16_t>(lefts[k]); };
  const auto rightOf = [&](int k) { return static_cast<int16_t>(lefts[k] + widths[k]); };
  PrintText(at(0), 20, headings[0], ink, size, Regular);
  const int16_t baseWidth = printPower(at(1), 20, baseText, QStringLiteral("n"));
  for (int k = 2; k < 5; ++k) PrintText(at(k), 20, headings[k], ink, size, Regular);
  int16_t y = 35;
  for (const Row& r : rows) {
    PrintTextRight(rightOf(0), y, r.n, ink, size, Regular);
    printPower(at(1), y, baseText, r.n, static_cast<int16_t>(at(1) + baseWidth + 2));
    PrintTextRight(rightOf(2), y, r.weight, ink, size, Regular);
    PrintText(at(3), y, r.digit, ink, size, Regular);
    PrintTextRight(rightOf(4), y, r.term, ink, size, Regular);
    y = static_cast<int16_t>(y + 12);
  }
  integerPartLine(style.base == 16, sums);
  decimalLines(style.base == 16, w, sums);
}

}  // namespace zv
