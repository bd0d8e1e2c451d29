#include "topics/binary/BinaryNumbers.h"

#include <cmath>
#include <optional>

#include "framework/DrawPrimitives.h"
#include "framework/InputHooks.h"
#include "framework/InputLimits.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "platform/Charset.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/binary/BinaryStrings.h"

namespace zv {

namespace {

constexpr int32_t SubTopicByte = 1, SubTopicMixedBinary = 3, SubTopicOctal = 5, SubTopicHex = 7;
// Seven binary digits are the most a single-precision text holds without exponent form.
constexpr double MixedBinaryLimit = 1111111;
constexpr float OctalLimit = 1000000;
constexpr qsizetype HexIntegerDigits = 4, HexLongest = 15;

const QString ByteDefault = QStringLiteral("11011011");
const QString HexDefault = QStringLiteral("AA23.16");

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
  int weightChars;
};

BinaryNumbers::BinaryNumbers()
    : TopicWindow(QStringLiteral("BinaryNumbers"), QStringLiteral("BINARY NUMBERS"), Slot) {
  createInputs(4);
}

const SubTopicTable& BinaryNumbers::SubTopics() const {
  using B = BinaryNumbers;
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  constexpr int16_t withCalc = tools | ToolCalculations;
  const QString decimalKey = QStringLiteral("Positive Decimal No.");
  const SubTopicRow decimal = {
      tools,
      {},
      {{"Decimal No.", &B::DecimalValue, 25.479, decimalKey, LabelForm::Value, MagnitudeAtMost(1000)}}};
  static const SubTopicTable table = {{
      {tools,
       {},
       {{"Integer <= 255", &B::IntegerValue, 125, QStringLiteral("Positive Integer No."), LabelForm::Value,
         MagnitudeAtMost(255)}}},
      {tools, {}, {}},
      decimal,
      {withCalc,
       {},
       {{"Binary No.", &B::MixedBinaryValue, 1101.101, QStringLiteral("Mixed Binary No."), LabelForm::Value,
         MagnitudeAtMost(MixedBinaryLimit)}}},
      {tools,
       {},
       {{"Decimal No.", &B::DecimalValue, 25.479, decimalKey, LabelForm::Decimals, MagnitudeAtMost(1000)}}},
      {withCalc,
       {},
       {{"Octal No.", &B::OctalValue, 127.521, QStringLiteral("Octal."), LabelForm::Value, Magnitude()}}},
      decimal,
      {withCalc, {}, {}},
  }};
  return table;
}

void BinaryNumbers::SetDefaults() {
  TopicWindow::SetDefaults();
  ByteDigits = ByteDefault;
  HexNumber = HexDefault;
}

QString BinaryNumbers::labelText(int32_t subTopic) const {
  QString text;
  switch (subTopic) {
    case SubTopicByte:
      ByteFieldText(toInt32(Val(ByteDigits)), text);
      break;
    case SubTopicMixedBinary:
      text = exponentLabel(PlainText(MixedBinaryValue));
      break;
    case SubTopicOctal:
      OctalText(OctalValue, text);
      break;
    case SubTopicHex:
      HexText(HexNumber, text);
      break;
    default:
      break;
  }
  return text;
}

void BinaryNumbers::SetUpSubTopic(int32_t subTopic) {
  TopicWindow::SetUpSubTopic(subTopic);
  if (subTopic == SubTopicByte) setInputPair(0, QStringLiteral("Binary Value"), QString());
  if (subTopic == SubTopicHex) setInputPair(0, QStringLiteral("Hex No."), QString());
  const QString label = labelText(subTopic);
  if (!label.isEmpty()) Step([&] { InputLabel(0).setCaption(label); });
  LastInputIndex = 0;
}

QString BinaryNumbers::InputTypeFor(int32_t subTopic, int16_t index) const {
  if (subTopic == SubTopicByte) return QStringLiteral("Binary No.");
  if (subTopic == SubTopicHex) return QStringLiteral("Hexadecimal.");
  return TopicWindow::InputTypeFor(subTopic, index);
}

void BinaryNumbers::showStoredValue(int32_t subTopic) {
  InputLocked = FlagTrue;
  const QString label = labelText(subTopic);
  if (CurrentInput) CurrentInput->setCaption(label);
}

void BinaryNumbers::TakeInput(int32_t subTopic, int16_t index, double value) {
  if (subTopic == SubTopicHex) {
    // Four hexadecimal digits before the point at most, fifteen characters in all.
    const QString typed = InputValueText().trimmed().toUpper();
    QString kept = typed;
    const qsizetype point = kept.indexOf(QLatin1Char('.'));
    if (point >= HexIntegerDigits) kept = kept.left(HexIntegerDigits) + kept.mid(point);
    kept = kept.left(HexLongest);
    if (kept.isEmpty()) return;
    HexNumber = kept;
    if (kept != typed) showStoredValue(subTopic);
    return;
  }
  if (std::isnan(value)) return;
  if (subTopic == SubTopicByte) {
    ByteDigits = PlainText(std::fabs(value));
    LimitInputValue(ByteDigits, 11111111, LimitAtMost);
    return;
  }
  TopicWindow::TakeInput(subTopic, index, value);
  if (subTopic == 0) IntegerValue = std::floor(IntegerValue);
  // The value keeps seven significant digits; the label shows what is kept.
  if (subTopic == SubTopicMixedBinary && labelText(subTopic) != exponentLabel(InputValueText().trimmed()))
    showStoredValue(subTopic);
  if (subTopic == SubTopicOctal && OctalValue > OctalLimit) {
    OctalValue = OctalLimit;
    showStoredValue(subTopic);
  }
}

void BinaryNumbers::WorkedExample(int32_t subTopic) {
  OriginX = 60;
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
  const QString decimal = ValueText(IntegerValue);
  PrintText(320, 35, QStringLiteral("Decimal Number = ") + decimal, 1, 10, Bold);
  double n = std::floor(std::fabs(Val(decimal)));
  if (!std::isfinite(n) || n > 1e6) return;
  QString digits;
  int16_t y = 20;
  const auto k = static_cast<int16_t>(std::nearbyint(10 - Zoom / 2.0));
  do {
    const double remainder = std::fmod(n, 2.0);
    const QString numerator = PlainText(n);
    const int16_t length =
        std::max(SubSupWidth(numerator, 10, Bold), SubSupWidth(QStringLiteral("2"), 10, Bold));
    PrintFraction(static_cast<int16_t>(70 - k - length), y, 10, QString(), 12, 0, numerator,
                  QStringLiteral("2"), Bold);
    PrintText(90, y, QStringLiteral(" = "), 12, 10, Bold);
    const double quotient = std::floor(n / 2.0);
    PrintTextRight(145, y, PlainText(quotient), 4, 10, Bold);
    PrintText(160, y, QStringLiteral(" Remainder ") + SignedText(remainder), 2, 10, Bold);
    digits.prepend(remainder != 0 ? QLatin1Char('1') : QLatin1Char('0'));
    n = quotient;
    if (n >= 1) {
      DrawLine(0, 120, y + 20, 0, -40, 15, 4, BoxKind::Line);
      DrawWedge(80, static_cast<int16_t>(y + 35), 1, 4, 8);
    }
    y = static_cast<int16_t>(y + 35);
  } while (n >= 1);
  PrintText(300, 65, QStringLiteral("Divide decimal No. by 2 and note remainder."), 8, 8, Regular);
  PrintText(300, 80, QStringLiteral("Read binary equivalent from bottom to top."), 8, 8, Regular);
  PrintText(250, 295, QStringLiteral("Binary Equivalent = ") + digits.rightJustified(8, QLatin1Char('0')), 9,
            10, Bold);
}

void BinaryNumbers::SimpleBinaryToDecimalPage() {
  setPageCaption(QStringLiteral("Simple Binary to Decimal."));
  const std::optional<int32_t> whole = Derive<int32_t>([this] { return toInt32(Val(ByteDigits)); });
  if (!whole) return;
  QString digits;
  ByteFieldText(*whole, digits);
  PrintText(250, 50, QStringLiteral("Binary Number = ") + digits, 4, 10, Bold);
  int32_t sum = 0;
  int16_t x = 150;
  for (int i = 0; i < 8 && i < digits.size(); ++i) {
    const QString d = digits.mid(digits.size() - 1 - i, 1);
    const auto y = static_cast<int16_t>(10 + 32 * i);
    const int32_t weight = 1 << i;
    const auto term = static_cast<int32_t>(Val(d)) * weight;
    PrintText(50, y, d, 9, 10, Bold);
    PrintText(100, y, d + QLatin1Char(' ') + MultiplySign(), 0, 10, Bold);
    PrintTextRight(190, y, SignedText(weight) + QStringLiteral("   = "), 0, 10, Bold);
    PrintTextRight(220, y, SignedText(term), 12, 10, Bold);
    int16_t width = Bold;
    PrintText(x, 280, SignedText(term) + QStringLiteral(" + "), 12, 10, width);
    x = static_cast<int16_t>(x + width + 5);
    sum += term;
  }
  PrintText(10, 15, QStringLiteral("LSB"), 1, 8, Bold);
  PrintText(10, 236, QStringLiteral("MSB"), 1, 8, Bold);
  PrintText(static_cast<int16_t>(x - 14), 280, QStringLiteral("+"), 15, 10, Bold);
  PrintText(static_cast<int16_t>(x - 10), 280, QStringLiteral("= ") + SignedText(sum), 12, 10, Bold);
  PrintText(200, 300, QStringLiteral("Decimal Equivalent = ") + SignedText(sum), 1, 10, Bold);
}

// --- Decimal to binary with a fraction ---

void BinaryNumbers::DecimalToBinaryPage() {
  setPageCaption(QStringLiteral("Decimal To Binary."));
  const QString decimal = ValueText(DecimalValue);
  PrintText(340, 5, QStringLiteral("rounded to two decimal places"), 8, 8, Regular);
  PrintText(250, 20, QStringLiteral("Decimal Number = ") + decimal, 9, 10, Bold);
  const PointSplit parts = splitAtPoint(decimal);
  double n = std::floor(std::fabs(Val(parts.integer)));
  if (!std::isfinite(n) || n > 1e6) return;
  QString bits;
  int16_t y = 40, x0 = 0;
  do {
    y = static_cast<int16_t>(y + 12);
    PrintTextRight(95, y, withoutBlanks(SignedText(n)), 2, 8, Bold);
    PrintText(105, y, DivideSign() + QStringLiteral(" 2 = "), 12, 8, Bold);
    const double quotient = std::floor(n / 2.0);
    PrintTextRight(160, y, PlainText(quotient), 6, 8, Bold);
    const QString digit = std::fmod(n, 2.0) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    int16_t width = Bold;
    PrintText(195, y, QStringLiteral(" Remainder ") + digit, 1, 8, width);
    x0 = endOf(195, width);
    bits.prepend(digit);
    n = quotient;
  } while (n >= 1);
  int16_t width = Regular;
  PrintText(static_cast<int16_t>(x0 + 10), static_cast<int16_t>(y - 12), QStringLiteral("Integer part = "), 0,
            8, width);
  PrintText(static_cast<int16_t>(x0 + 20 + width), static_cast<int16_t>(y - 12), bits, 0, 8, Regular);
  PrintText(static_cast<int16_t>(x0 + 10), y, QStringLiteral("(Read bottom to top)"), 0, 8, Regular);
  int16_t lineWidth = Bold;
  PrintText(200, 295, QStringLiteral("Binary Equivalent = ") + bits, 1, 10, lineWidth);
  const int16_t xe = endOf(200, lineWidth);
  if (!parts.hasPoint) return;

  const std::vector<DoublingStep> steps = DoublingSteps(static_cast<float>(Val(parts.fraction)), 64);
  QString fractionBits;
  int16_t x1 = x0;
  y = static_cast<int16_t>(y + 20);
  for (std::size_t i = 0;; ++i) {
    y = static_cast<int16_t>(y + 12);
    if (i >= steps.size()) break;
    const DoublingStep& step = steps[i];
    PrintTextRight(95, y, FormatPattern(step.fraction, QStringLiteral("0.00")), 2, 8, Bold);
    PrintText(105, y, Times() + QStringLiteral("2 = "), 12, 8, Bold);
    PrintText(145, y, FormatPattern(step.doubled, QStringLiteral("0.00")), 6, 8, Bold);
    int16_t labelWidth = Bold;
    PrintText(220, y, QStringLiteral("Binary ") + step.digit, 4, 8, labelWidth);
    x1 = endOf(220, labelWidth);
    fractionBits += step.digit;
    if (y >= 260) break;
  }
  width = Regular;
  PrintText(static_cast<int16_t>(x1 + 10), static_cast<int16_t>(y - 12), QStringLiteral("Fractional Part = "),
            0, 8, width);
  PrintText(static_cast<int16_t>(x1 + 20 + width), static_cast<int16_t>(y - 12),
            QStringLiteral("0.") + fractionBits, 0, 8, Regular);
  PrintText(static_cast<int16_t>(x1 + 10), y, QStringLiteral("(Read top to bottom)"), 0, 8, Regular);
  PrintText(static_cast<int16_t>(xe + 5), 295, QLatin1Char('.') + fractionBits, 4, 10, Bold);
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

void BinaryNumbers::drawByGroups(bool hex) {
  const auto& table = HexDigitTable();
  if (hex) {
    PrintText(445, 20, QStringLiteral("Dec."), 9, 8, Regular);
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

  const int group = hex ? 4 : 3;
  const QString decimal = NumberText(DecimalValue, 0);
  PrintText(20, 30, QStringLiteral("Decimal Number = ") + decimal, 9, 10, Bold);
  const PointSplit parts = splitAtPoint(decimal);
  const std::optional<QString> integerBits =
      Derive<QString>([&] { return HalvingDigits(std::floor(std::fabs(Val(parts.integer)))); });
  if (!integerBits) return;
  PrintText(20, 60, QStringLiteral("Integer Binary = ") + *integerBits, 6, 8, Bold);
  const BitGroups integer = GroupBits(*integerBits, group, false);
  PrintText(20, 80,
            (hex ? QStringLiteral("Integer Hex Groups = ") : QStringLiteral("Integer Oct Groups = ")) +
                integer.groups,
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
  // Three bits for every character of the fraction text, the point included.
  const QString bits =
      DoublingDigits(static_cast<float>(Val(parts.fraction)), 160).left(3 * parts.fraction.size());
  PrintText(20, 120,
            (hex ? QStringLiteral("Fractional Binary = 0.") : QStringLiteral("Fractional Binary = ")) + bits,
            5, 8, Bold);
  const BitGroups fraction = GroupBits(bits, group, true);
  const QString fractionGroups = hex ? fraction.groups.mid(1) : fraction.groups;
  PrintText(
      20, 140,
      (hex ? QStringLiteral("Fractional Hex Groups = 0.") : QStringLiteral("Fractional Oct Groups = ")) +
          fractionGroups,
      0, 8, Bold);
  if (hex)
    PrintText(20, 160, QStringLiteral("Hexadecimal (fractonal part) = 0.") + fraction.digits, 8, 8, Bold);
  else
    PrintText(20, 160, QStringLiteral("Octal (fractional part) = 0.") + fraction.digits, 2, 8, Bold);
  PrintText(20, 180,
            (hex ? QStringLiteral("Hexadecimal string = ") : QStringLiteral("Octal string = ")) +
                integer.groups + QLatin1Char('.') + fractionGroups,
            hex ? 8 : 12, 8, Bold);
  PrintText(50, 230, equivalent + integer.digits + QLatin1Char('.') + fraction.digits, equivalentColour, 10,
            Bold);
}

// --- To decimal by place weights ---

void BinaryNumbers::BinaryToDecimalPage() {
  setPageCaption(QStringLiteral("Binary to Decimal."));
  // A value below 0.0001 is taken apart from its plain digits, not its exponent form.
  drawByPlaceWeights({2, QStringLiteral("Binary"), 247, 35, 50, 10, 6},
                     exponentLabel(WithoutExponent(PlainText(MixedBinaryValue))));
}

void BinaryNumbers::OctalToDecimalPage() {
  setPageCaption(QStringLiteral("Octal to Decimal."));
  drawByPlaceWeights({8, QStringLiteral("Octal"), 247, 50, 55, 10, 5}, SignedDigits(OctalValue).trimmed());
}

void BinaryNumbers::HexadecimalToDecimalPage() {
  setPageCaption(QStringLiteral("Hexadecimal to Decimal."));
  HexNumber = HexNumber.left(HexLongest);
  drawByPlaceWeights({16, QStringLiteral("Hexadecimal"), 300, 50, 55, 17, 5}, HexNumber);
}

namespace {

double integerDigitValue(QChar c, int base) {
  if (base == 16 && c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - u'A' + 10;
  return Val(QString(c));
}

double fractionDigitValue(QChar c, int base) {
  if (base == 2) return c == QLatin1Char('1') ? 1 : 0;
  if (base == 16 && c >= QLatin1Char('A') && c <= QLatin1Char('F')) return c.unicode() - u'A' + 10;
  const int highest = base == 8 ? 7 : 9;
  if (c >= QLatin1Char('0') && c.unicode() <= u'0' + highest) return c.unicode() - u'0';
  return 0;
}

// A value's plain number text, written out where it would take exponent form.
QString plainValue(double value, bool single) {
  return single ? SignedDigits(static_cast<float>(value)) : SignedDigits(value);
}

}  // namespace

void BinaryNumbers::drawByPlaceWeights(const PlaceWeights& style, const QString& number) {
  Calcbox->setHeightPx(style.calcHeight);
  const int base = style.base;
  const bool binary = base == 2, octal = base == 8, hex = base == 16;
  const PointSplit parts = splitAtPoint(number);
  const QString integerText = parts.integer.isEmpty() && parts.hasPoint ? QStringLiteral("0") : parts.integer;
  QString fractionText = parts.hasPoint ? parts.fraction.mid(1) : QString();
  if (hex) fractionText = fractionText.left(3);
  const auto m = static_cast<int>(integerText.size());
  const auto q = static_cast<int>(fractionText.size());

  // Values first: each digit worth its value times the base to the power of its place.
  std::vector<double> integerValues, fractionValues;
  float sum = 0;
  double fractionSum = 0;
  for (int k = 1; k <= m; ++k) {
    const double v = integerDigitValue(integerText[m - k], base) * std::pow(base, k - 1);
    integerValues.push_back(v);
    sum += static_cast<float>(v);
  }
  for (int j = 1; j <= q; ++j) {
    const double v = fractionDigitValue(fractionText[j - 1], base) * std::pow(base, -j);
    fractionValues.push_back(v);
    fractionSum = binary ? static_cast<double>(static_cast<float>(fractionSum) + static_cast<float>(v))
                         : fractionSum + v;
  }
  if (!std::isfinite(sum)) return;
  const QString sumText = SignedText(sum);
  const QString fractionSumText = plainValue(fractionSum, binary);
  const QString joinedFraction = fractionSum == 0 ? QString() : fractionSumText.trimmed();

  // Main page.
  if (hex) {
    PrintText(100, 295, QStringLiteral("Note. Very large or very small numbers will be truncated."), 0, 8,
              Regular);
    PrintText(480, 120, QStringLiteral("Dec."), 9, 8, Regular);
    PrintText(520, 120, QStringLiteral("Hex."), 12, 8, Regular);
    for (int i = 0; i < 16; ++i) {
      const auto y = static_cast<int16_t>(140 + 10 * i);
      PrintTextRight(495, y, SignedText(i), 9, 8, Regular);
      PrintTextRight(535, y, HexDigitTable()[static_cast<std::size_t>(i)].left(1), 12, 8, Regular);
    }
    int16_t width = Bold;
    PrintText(250, 30, QStringLiteral("Hexadecimal Number = "), 6, 10, width);
    int16_t integerWidth = Bold;
    const auto xi = static_cast<int16_t>(250 + width + 10);
    PrintText(xi, 30, integerText, 9, 10, integerWidth);
    PrintText(endOf(xi, integerText.isEmpty() ? 0 : integerWidth), 30, QLatin1Char('.') + fractionText, 2, 10,
              Bold);
  } else {
    PrintText(250, 50, style.name + QStringLiteral(" Number = ") + number, 6, 10, Bold);
  }
  for (int k = 1; k <= m; ++k) {
    int y = 0;
    if (binary) y = 30 + 12 * k;
    if (octal) y = 10 + 12 * (8 - k);
    if (hex) y = 40 + 12 * (m - k + 1);
    const auto yy = static_cast<int16_t>(y);
    PrintText(50, yy, integerText.mid(m - k, 1), 9, 8, Bold);
    const QString value = plainValue(integerValues[static_cast<std::size_t>(k - 1)], true);
    if (binary)
      PrintText(100, yy, value, 4, 8, Bold);
    else
      PrintTextRight(octal ? 120 : 160, yy, value, 4, 8, Bold);
  }
  const QString added = QStringLiteral("Added = ") + sumText;
  if (binary) PrintText(100, static_cast<int16_t>(45 + 12 * m), added, 4, 8, Bold);
  if (octal) PrintText(140, 107, added, 4, 8, Bold);
  if (hex) PrintText(210, static_cast<int16_t>(50 + 12 * m), added, 4, 8, Bold);
  int16_t xe = 0, ye = 280;
  if (hex) {
    ye = 200;
    int16_t width = Bold;
    PrintText(100, 200, QStringLiteral("Decimal Equivalent = "), 8, 10, width);
    const auto xs = static_cast<int16_t>(100 + width + 10);
    int16_t sumWidth = Bold;
    PrintText(xs, 200, sumText, 4, 10, sumWidth);
    xe = endOf(xs, sumWidth);
  } else {
    int16_t width = Bold;
    PrintText(200, 280, QStringLiteral("Decimal Equivalent = ") + sumText, 4, 10, width);
    xe = endOf(200, width);
  }
  if (parts.hasPoint) {
    int pointY = 107;
    if (binary) pointY = 30 + 12 * (m + 2);
    if (hex) pointY = 55 + 12 * m;
    PrintText(50, static_cast<int16_t>(pointY), QStringLiteral("(.)"), 12, 8, hex ? Regular : Bold);
    for (int j = 1; j <= q; ++j) {
      int y = 0;
      if (binary) y = 30 + 12 * (m + 3 + j);
      if (octal) y = 126 - m + 12 * (j - 1);
      if (hex) y = 50 + 12 * (m + 1 + j);
      const auto yy = static_cast<int16_t>(y);
      PrintText(50, yy, fractionText.mid(j - 1, 1), hex ? 2 : 5, 8, Bold);
      PrintText(hex ? 115 : 100, yy, plainValue(fractionValues[static_cast<std::size_t>(j - 1)], binary), 1,
                8, Bold);
    }
    const QString fractionAdded = QStringLiteral("Added = ") + fractionSumText;
    if (binary) PrintText(100, static_cast<int16_t>(45 + 12 * (m + 3 + q)), fractionAdded, 1, 8, Bold);
    if (octal) PrintText(140, static_cast<int16_t>(128 - m + 12 * q), fractionAdded, 1, 8, Bold);
    if (hex) PrintText(210, static_cast<int16_t>(60 + 12 * (m + 1 + q)), fractionAdded, 1, 8, Bold);
    PrintText(xe, ye, joinedFraction, 1, 10, Bold);
  }

  // Calculations page.
  beginCalcPage();
  constexpr int32_t ink = 9;
  constexpr int16_t size = 8;
  const QString baseText = SignedText(base).trimmed();
  const auto weightText = [&](double weight) {
    return plainValue(weight, false).trimmed().left(style.weightChars);
  };
  PrintText(5, 20, QStringLiteral("n = "), ink, size, Regular);
  int16_t width = Regular;
  PrintText(20, 40, style.name + QStringLiteral(" position Weighting = ") + baseText, ink, size, width);
  PrintText(static_cast<int16_t>(20 + width + 2), 37, QStringLiteral("n"), ink, size, Regular);
  PrintText(20, 100, style.name + QStringLiteral(" input"), ink, size, Regular);
  PrintText(20, 140, QStringLiteral("Weighted ") + style.name + QStringLiteral(" Nos."), ink, size, Regular);
  const int x0 = style.integerWidth * m + 30;
  if (x0 > 30000) return;
  const auto termY = [&](int c) { return static_cast<int16_t>(hex ? 160 + 10 * (c - 1) : 160); };
  for (int c = 1; c <= m; ++c) {
    const int n = c - 1;
    const auto x = static_cast<int16_t>(x0 - style.integerWidth * c);
    PrintText(static_cast<int16_t>(x + 15), 20, SignedText(n), ink, size, Regular);
    int16_t baseWidth = Regular;
    PrintText(static_cast<int16_t>(x + 10), 60, baseText, ink, size, baseWidth);
    PrintText(static_cast<int16_t>(x + 10 + baseWidth + 2), 57, PlainText(n), ink, size, Regular);
    PrintText(static_cast<int16_t>(x + 10), 80, weightText(std::pow(base, n)), ink, size, Regular);
    PrintText(static_cast<int16_t>(x + 10), 120, integerText.mid(m - c, 1), ink, size, Regular);
    PrintText(
        static_cast<int16_t>(x - 8), termY(c),
        plainValue(integerValues[static_cast<std::size_t>(c - 1)], binary).trimmed() + QStringLiteral(" + "),
        ink, size, Regular);
  }
  const int16_t integerY = hex ? 240 : 200, fractionY = hex ? 220 : 180, decimalY = hex ? 260 : 220;
  PrintText(10, integerY, QStringLiteral("Integer part = ") + sumText, ink, size, Regular);
  if (!parts.hasPoint) {
    PrintText(10, decimalY, QStringLiteral("Decimal = ") + sumText, ink, size, Regular);
    return;
  }
  for (const int16_t y : {20, 80, 120, 160})
    PrintText(static_cast<int16_t>(x0 + 1), y, QStringLiteral("(.)"), ink, size, Regular);
  for (int c = 1; c <= q; ++c) {
    const auto x = static_cast<int16_t>(x0 + style.fractionWidth * c);
    const double weight = std::pow(base, -c);
    PrintText(x, 20, SignedText(-c), ink, size, Regular);
    PrintText(x, 60, baseText, ink, size, Regular);
    PrintText(static_cast<int16_t>(x + style.exponentOffset), 57, QStringLiteral("-") + PlainText(c), ink,
              size, Regular);
    PrintText(x, 80, weightText(weight), ink, size, Regular);
    const QChar digit = fractionText[c - 1];
    PrintText(x, 120, QString(digit), ink, size, Regular);
    QString term;
    if (binary) term = plainValue(Val(QString(digit)) * weight, false).left(6);
    if (octal) term = WithoutExponent(PlainText(Val(QString(digit)) * weight)).left(5);
    if (hex) term = plainValue(fractionValues[static_cast<std::size_t>(c - 1)], false);
    PrintText(static_cast<int16_t>(x - 20), termY(c), term + QStringLiteral(" + "), ink, size, Regular);
  }
  PrintText(10, fractionY, QStringLiteral("Fractional part = 0") + joinedFraction, ink, size, Regular);
  PrintText(10, decimalY, QStringLiteral("Decimal = ") + sumText + joinedFraction, ink, size, Regular);
}

}  // namespace zv
