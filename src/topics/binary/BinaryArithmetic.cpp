#include "topics/binary/BinaryArithmetic.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cmath>
#include <optional>

#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/InputPair.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "platform/Charset.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/binary/BinaryStrings.h"

namespace zv {

namespace {

// The magnitudes the window admits: a signed decimal or a mantissa with more digits would be
// written in exponent form, and the subtraction works in an 8-bit field.
constexpr double SevenDigits = 9999999;
constexpr double ByteLimit = 255;
constexpr int32_t SubTopicAddition = 4, SubTopicSubtraction = 5;

// A signed decimal written as a sign bit and the binary digits of its integer and fraction.
struct SignedBinary {
  QString text;  // its plain number text
  bool negative = false;
  QString signBit;
  QString integerDigits;
  bool hasPoint = false;
  QString fractionDigits;
  QString runsOn;  // "..." where the fraction's bits run on past the twelve written (.345 does)
};

// What kind of number the page works, in brackets: "(Negative Decimal Number)", or "(Zero)" for 0,
// which is neither negative nor positive (its sign bit is 0).
QString kindOfNumber(double value, const QString& kind) {
  if (value == 0) return QStringLiteral("(Zero)");
  return (value < 0 ? QStringLiteral("(Negative ") : QStringLiteral("(Positive ")) + kind + QLatin1Char(')');
}

// A number text with its 0 before a point that has no digit in front: "-.5" is "-0.5", as typed.
QString zeroBeforePoint(QString text) {
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  if (point >= 0 && (point == 0 || !text[point - 1].isDigit())) text.insert(point, QLatin1Char('0'));
  return text;
}

SignedBinary splitSigned(double value) {
  SignedBinary s;
  // Every figure typed (the seven of a single wrote 99999.999 as 100000), in plain digits (a value
  // below 0.0001 is not written in exponent form).
  s.text = zeroBeforePoint(WithoutExponent(SignedText(value)).trimmed());
  s.negative = value < 0;
  s.signBit = s.negative ? QStringLiteral("1") : QStringLiteral("0");
  QString digits = s.text;
  if (s.negative) digits.remove(0, 1);
  const qsizetype point = digits.indexOf(QLatin1Char('.'));
  s.hasPoint = point >= 0;
  s.integerDigits = HalvingDigits(Val(s.hasPoint ? digits.left(point) : digits));
  if (s.hasPoint) {
    const QString bits = DoublingDigits(static_cast<double>(Val(digits.mid(point))), 160);
    s.fractionDigits = bits.left(12);
    if (bits.mid(12).contains(QLatin1Char('1'))) s.runsOn = QStringLiteral("...");
  }
  return s;
}

// The magnitude as the result rows show it: integer digits, and "." and the fraction digits, with
// "..." where the fraction's bits run on (the row only begins the number).
QString magnitudeText(const QString& integerDigits, const SignedBinary& s) {
  return s.hasPoint ? integerDigits + QLatin1Char('.') + s.fractionDigits + s.runsOn : integerDigits;
}

void drawAdditionRules(int16_t firstY, int16_t step, int32_t colour, bool withThreeOnes) {
  PrintText(430, 20, QStringLiteral("Binary Addition Rules."), colour, 8, Regular);
  const QString rules[] = {QStringLiteral("0 + 0 = 0"), QStringLiteral("0 + 1 = 1"),
                           QStringLiteral("1 + 0 = 1"), QStringLiteral("1 + 1 = 0 carry 1"),
                           QStringLiteral("1 + 1 + 1 = 1 carry 1")};
  const int count = withThreeOnes ? 5 : 4;
  for (int i = 0; i < count; ++i)
    PrintText(430, static_cast<int16_t>(firstY + step * i), rules[i], colour, 8, Regular);
}

// The two operands of the addition and subtraction, larger first, with their texts.
struct Operands {
  double upper, lower;
  QString upperText, lowerText;
};

Operands largerFirst(double first, double second) {
  Operands o{first, second, SingleText(first), SingleText(second)};
  if (o.lower > o.upper) {
    std::swap(o.upper, o.lower);
    std::swap(o.upperText, o.lowerText);
  }
  return o;
}

// The operands' rows of the addition and subtraction: "Binary", the decimal value in brackets
// and the binary digits, each row read as one line (a short number's digits stand far right of
// their name, and were read after both names).
void drawOperandRows(int16_t labelX, const Operands& o, const QString& upper, const QString& lower) {
  const auto row = [labelX](int16_t y, const QString& text, const QString& digits, int32_t colour) {
    DrawReadLine([&] {
      PrintText(labelX, y, QStringLiteral("Binary"), 8, 8, Bold);
      PrintText(120, y, QStringLiteral(" (") + text + QStringLiteral(")"), 12, 8, Bold);
      PrintBits(300, y, digits, colour);
    });
  };
  row(50, o.upperText, upper, 6);
  row(70, o.lowerText, lower, 2);
}

// The 16 cells of a floating-point register: left edge and fill colour.
struct Cell {
  int16_t x;
  int32_t colour;
};

std::array<Cell, 16> registerCells() {
  std::array<Cell, 16> cells{};
  cells[0] = {121, 11};
  for (int i = 1; i <= 9; ++i) cells[static_cast<std::size_t>(i)] = {static_cast<int16_t>(121 + 20 * i), 10};
  cells[10] = {320, 14};
  for (int i = 1; i <= 5; ++i)
    cells[static_cast<std::size_t>(10 + i)] = {static_cast<int16_t>(320 + 20 * i), 13};
  return cells;
}

void drawRegister(int16_t y0) {
  for (const Cell& cell : registerCells()) {
    DrawLine(0, cell.x, y0, 0, 20, 20, cell.colour, BoxKind::Filled);
    DrawLine(0, cell.x, y0, 0, 0, 20, 0, BoxKind::Line);
  }
  DrawDot2(140, static_cast<int16_t>(y0 + 10), 0);
  DrawLine(0, 121, y0, 0, 320, 20, 0, BoxKind::Outline);
}

void drawRegisterDigits(int16_t y, const QString& mantissaSign, const QString& mantissa,
                        const QString& exponentSign, const QString& exponent) {
  PrintText(126, y, mantissaSign, 0, 8, Bold);
  for (int i = 1; i <= 9 && i <= mantissa.size(); ++i)
    PrintText(static_cast<int16_t>(128 + 20 * i), y, mantissa.mid(i - 1, 1), 0, 8, Bold);
  PrintText(326, y, exponentSign, 0, 8, Bold);
  for (int i = 1; i <= 5 && i <= exponent.size(); ++i)
    PrintText(static_cast<int16_t>(328 + 20 * i), y, exponent.mid(i - 1, 1), 0, 8, Bold);
}

// A number as the floating point register holds it, at a given power of 2.
struct BinaryFloat {
  int32_t exponent = 0;
  bool fits = true;      // the exponent within six-bit twos complement, -32 to 31
  QString mantissaSign;  // "1" for a negative mantissa
  QString mantissaBits;  // nine places after the binary point
  double mantissa = 0;   // the value of the sign bit and the nine places
};

// |value| / 2^exponent (below 1) cut to nine binary places, never rounded up, so that no carry
// reaches the point; a negative value in twos complement: sign 1 stands for -1, so the places hold
// 1 - |m|.
BinaryFloat BinaryFloatOf(double value, int32_t exponent) {
  BinaryFloat b;
  b.exponent = exponent;
  b.fits = exponent >= -32 && exponent <= 31;
  const auto places = static_cast<int>(std::floor(std::ldexp(std::fabs(value), 9 - exponent)));
  const bool negative = value < 0 && places > 0;
  b.mantissaSign = negative ? QStringLiteral("1") : QStringLiteral("0");
  b.mantissaBits = QString::number(negative ? 512 - places : places, 2).rightJustified(9, QLatin1Char('0'));
  b.mantissa = (negative ? -places : places) / 512.0;
  return b;
}

// The register's digits at y and, right of it, the number they hold; an exponent past six bits
// leaves the register empty and says why.
void drawBinaryFloat(int16_t y, const BinaryFloat& b) {
  const QString power = QStringLiteral("2sup(") + QString::number(b.exponent) + QLatin1Char(')');
  if (!b.fits) {
    // The two lines stand either side of the register's row: below it the lower one would leave
    // the page.
    PrintSubSup(450, static_cast<int16_t>(y - 6),
                QStringLiteral("Needs ") + power + QStringLiteral(": past the"), 6, 8, Bold);
    PrintText(450, static_cast<int16_t>(y + 7), QStringLiteral("6-bit exponent (-32 to 31)."), 6, 8, Bold);
    return;
  }
  const QString exponent = QString::number((b.exponent + 64) % 64, 2).rightJustified(6, QLatin1Char('0'));
  drawRegisterDigits(y, b.mantissaSign, b.mantissaBits, exponent.left(1), exponent.mid(1));
  // In the program's number form: the C form wrote a small value "-9.98973846435547e-05".
  PrintSubSup(450, y, QStringLiteral("Holds ") + PlainText(b.mantissa) + Times() + power, 8, 8, Bold);
  // A value in standard form with all its digits shrinks to end within the page.
  const QString value = QStringLiteral("= ") + PlainText(std::ldexp(b.mantissa, b.exponent));
  PrintText(450, static_cast<int16_t>(y + 13), value, 8, FittingSize(value, PageRight() - 450, 8, 6, Bold),
            Bold);
}

}  // namespace

BinaryArithmetic::BinaryArithmetic()
    : TopicWindow(QStringLiteral("BinaryArithmetic"), QStringLiteral("BINARY ARITHMETIC"), Slot) {
  createInputs(4);
}

const SubTopicTable& BinaryArithmetic::SubTopics() const {
  using B = BinaryArithmetic;
  constexpr int16_t tools = ToolPrint | ToolCopy | ToolNotes;
  constexpr int16_t origin = 60;
  const QString decimal = QStringLiteral("Decimal No."), integer = QStringLiteral("Integer No."),
                positive = QStringLiteral("Positive Integer No.");
  const SubTopicRow signedDecimal = {
      tools,
      {},
      {{"Decimal No.", &B::SignedDecimal, -56.125, decimal, LabelForm::Value, AtMost(SevenDigits)}},
      origin};
  // The operands are whole numbers from 1 upward: a value below 1, a negative one too, is held at 1
  // and the learner told.
  const auto operands = [&](double limit) {
    const InputLimit range = Between(1, limit, LimitNotBelow);
    return SubTopicRow{tools,
                       {},
                       {{"Integer No. A", &B::FirstNumber, 251, positive, LabelForm::Value, range},
                        {"Integer No. B", &B::SecondNumber, 37, positive, LabelForm::Value, range}},
                       origin};
  };
  static const SubTopicTable table = {{
      signedDecimal,
      signedDecimal,
      {tools,
       {},
       {{"Integer No.", &B::SignedInteger, -87, integer, LabelForm::Value, AtMost(ByteLimit)}},
       origin},
      {tools,
       {},
       {{"Integer No.", &B::BcdNumber, 45679, positive, LabelForm::Value, MagnitudeAtMost(99999)}},
       origin},
      operands(1000),
      operands(ByteLimit),
      {tools,
       {},
       {{"Mantissa", &B::MantissaValue, 233.678, decimal, LabelForm::Value, AtMost(SevenDigits)},
        {"Exponent", &B::ExponentValue, 9, integer, LabelForm::Value, AtMost(12)}},
       origin},
  }};
  return table;
}

void BinaryArithmetic::TakeInput(int32_t subTopic, int16_t index, double value) {
  TopicWindow::TakeInput(subTopic, index, value);
  if ((subTopic != SubTopicAddition && subTopic != SubTopicSubtraction) || index < 0 || index > 1) return;
  // The operands are whole numbers: a fraction typed past the keys is rounded (a half to even)
  // to the whole number the halving rule writes in binary, so that every row of the page and its
  // decimal check work with the one number, and the label shows it.
  double& operand = index == 0 ? FirstNumber : SecondNumber;
  if (!std::isfinite(operand) || operand == std::nearbyint(operand)) return;
  operand = CInt(operand);
  ShowInLabel(InputLabel(index), ValueText(operand));
}

void BinaryArithmetic::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      SignAndMagnitudePage();
      break;
    case 1:
      OnesComplementNumbersPage();
      break;
    case 2:
      TwosComplementNumbersPage();
      break;
    case 3:
      DecimalToBcdPage();
      break;
    case 4:
      BinaryAdditionPage();
      break;
    case 5:
      BinarySubtractionPage();
      break;
    case 6:
      FloatingPointBinaryNumbersPage();
      break;
    default:
      break;
  }
}

// --- Signed numbers ---

void BinaryArithmetic::SignAndMagnitudePage() {
  setPageCaption(QStringLiteral("Sign and Magnitude."));
  const std::optional<SignedBinary> split =
      Derive<SignedBinary>([this] { return splitSigned(SignedDecimal); });
  if (!split) return;
  const SignedBinary& s = *split;
  PrintText(300, 30, QStringLiteral("Decimal Value = ") + s.text, 9, 10, Bold);
  PrintText(70, 70, kindOfNumber(SignedDecimal, QStringLiteral("Decimal Number")), s.negative ? 6 : 1, 10,
            Bold);
  PrintText(70, 100, QStringLiteral("Integer part = ") + s.integerDigits, 4, 8, Bold);
  PrintText(190, 150, QStringLiteral("Sign Bit"), 12, 8, Bold);
  DrawLine(0, 250, 155, 0, 30, 18, 12, BoxKind::Line);
  DrawWedge(280, 173, 125, 12, 8);
  PrintText(200, 210, QStringLiteral("Magnitude"), 5, 8, Bold);
  DrawLine(0, 270, 210, 0, 40, -20, 5, BoxKind::Line);
  DrawWedge(310, 190, 195, 5, 8);
  PrintText(100, 175, QStringLiteral("Binary Equivalent = "), 0, 10, Bold);
  PrintText(280, 175, s.signBit, 12, 10, Bold);
  PrintText(295, 175, magnitudeText(s.integerDigits, s), 5, 10, Bold);
  if (s.hasPoint)
    PrintText(70, 120, QStringLiteral("Fractional part = 0.") + s.fractionDigits + s.runsOn, 6, 8, Bold);
}

void BinaryArithmetic::OnesComplementNumbersPage() {
  setPageCaption(QStringLiteral("Ones Complement Numbers."));
  const std::optional<SignedBinary> split =
      Derive<SignedBinary>([this] { return splitSigned(SignedDecimal); });
  if (!split) return;
  SignedBinary s = *split;
  PrintText(300, 50, QStringLiteral("Decimal Number = ") + s.text, 9, 10, Bold);
  PrintText(70, 270, kindOfNumber(SignedDecimal, QStringLiteral("Decimal Number")), s.negative ? 5 : 1, 10,
            Bold);
  if (s.integerDigits.contains(QLatin1Char('1')))
    s.integerDigits = s.integerDigits.rightJustified(4, QLatin1Char('0'));
  PrintText(90, 90, QStringLiteral("Integer part = ") + s.integerDigits, 4, 10, Bold);
  if (s.hasPoint)
    PrintText(90, 110, QStringLiteral("Fractional part = 0.") + s.fractionDigits + s.runsOn, 6, 10, Bold);
  PrintText(150, 150, QStringLiteral("Sign and Magnitude"), 0, 10, Bold);
  PrintText(330, 150, s.signBit, 12, 10, Bold);
  PrintText(345, 150, magnitudeText(s.integerDigits, s), 2, 10, Bold);
  if (s.negative) {
    InvertBits(s.integerDigits);
    InvertBits(s.fractionDigits);
  }
  PrintText(150, 175, QStringLiteral("1's Complement"), 0, 10, Bold);
  PrintText(330, 175, s.signBit, 12, 10, Bold);
  PrintText(345, 175, magnitudeText(s.integerDigits, s), 2, 10, Bold);
}

void BinaryArithmetic::TwosComplementNumbersPage() {
  setPageCaption(QStringLiteral("Twos Complement Numbers."));
  drawAdditionRules(32, 12, 0, false);
  QString text = SingleSignedText(SignedInteger);
  PrintText(50, 20, QStringLiteral("Integer Number = ") + withoutBlanks(text), 4, 10, Bold);
  const bool negative = SignedInteger < 0;
  PrintText(170, 290, kindOfNumber(SignedInteger, QStringLiteral("Integer Number")), 1, 10, Bold);
  if (negative) text.remove(0, 1);
  const std::optional<QString> magnitude = Derive<QString>([&] { return HalvingDigits(Val(text)); });
  if (!magnitude) return;
  QString digits = magnitude->rightJustified(8, QLatin1Char('0')).right(8);
  const QString signBit = negative ? QStringLiteral("1") : QStringLiteral("0");
  PrintText(70, 70, QStringLiteral("Binary String ") + digits, 8, 8, Bold);

  // Each row is read as one line, its name then its bits: the names stand far left of the bits,
  // and were read as a column of their own before the column of bits.
  const auto row = [&](int16_t y, const QString& label, bool showSign, int32_t colour) {
    DrawReadLine([&] {
      PrintText(70, y, label, 0, 8, Bold);
      if (showSign) PrintText(265, y, signBit, 12, 8, Bold);
      PrintBits(350, y, digits, colour);
    });
  };
  row(90, QStringLiteral("Sign and Magnitude"), true, 2);
  if (negative) InvertBits(digits);
  row(110, QStringLiteral("1's Complement"), true, 6);
  if (negative) {
    row(130, QStringLiteral("Ignore sign bit"), false, 5);
    DrawReadLine([] {
      PrintText(70, 150, QStringLiteral("Add 1"), 0, 8, Bold);
      PrintBits(350, 150, QStringLiteral("1"), 0);
    });
    DrawLine(0, 350, 170, 0, -80, 0, 0, BoxKind::Line);
    AddBinaryStrings(digits);
    DrawReadLine([&] {
      PrintText(70, 175, QStringLiteral("2's Complement"), 0, 8, Bold);
      PrintBits(350, 175, digits, 8);
      PrintText(380, 175, QStringLiteral("Sum of above two rows."), 8, 8, Regular);
    });
  } else {
    row(175, QStringLiteral("2's Complement"), false, 8);
  }
  row(195, QStringLiteral("Restore sign bit"), true, 8);
  PrintText(220, 240, QStringLiteral("Sign Bit"), 12, 8, Bold);
  DrawReadLine([&] {
    PrintText(265, 255, signBit, 12, 8, Bold);
    PrintBits(350, 255, digits, 8);
    PrintText(80, 255, QStringLiteral("2's Complement Number"), 9, 8, Bold);
  });
}

// --- BCD ---

void BinaryArithmetic::DecimalToBcdPage() {
  setPageCaption(QStringLiteral("Decimal to BCD."));
  const auto& table = HexDigitTable();
  const std::size_t tableFrom = OutputBox ? OutputBox->log().size() : 0;
  PrintText(490, 20, QStringLiteral("Dec"), 9, 8, Regular);
  PrintText(530, 20, QStringLiteral("Binary"), 2, 8, Regular);
  for (int d = 0; d < 16; ++d) {
    const auto y = static_cast<int16_t>(40 + 10 * d);
    const bool used = d < 10;
    PrintTextRight(505, y, SignedText(d), used ? 9 : 8, 8, Regular);
    PrintTextRightArial(560, y, table[static_cast<std::size_t>(d)].right(4), used ? 2 : 8, 8, Regular);
  }
  PrintParagraph(450, 210, 15, {QStringLiteral("Decimal 10 - 15 are"), QStringLiteral("redundant states.")},
                 8, 8, Regular);
  // The table is read whole where it stands, apart from the working whose rows it shares.
  if (OutputBox) MarkReadApart(*OutputBox, tableFrom);

  const QString text = SingleSignedText(BcdNumber);
  const QString digits = withoutBlanks(text);
  PrintText(30, 30, QStringLiteral("Decimal Number = ") + digits, 9, 10, Bold);
  const auto n = static_cast<int>(std::min<qsizetype>(digits.size(), 5));
  const std::optional<QString> binary = Derive<QString>([this] { return HalvingDigits(BcdNumber); });
  if (binary) PrintText(30, 50, QStringLiteral("Binary Equivalent = ") + *binary, 2, 8, Bold);
  PrintText(30, 100, QStringLiteral("Binary Coded Decimal."), 8, 8, Bold);
  QString bcd;
  for (int k = 1; k <= n; ++k) {
    const int d = static_cast<int>(Val(digits.mid(k - 1, 1)));
    const QString code = table[static_cast<std::size_t>(d < 0 || d > 15 ? 0 : d)].right(4);
    PrintText(static_cast<int16_t>(90 * k - 20), 120, code, 0, 8, Bold);
    bcd += QLatin1Char(' ') + code;
  }
  static const QString headers[] = {QStringLiteral("(10000's)"), QStringLiteral("(1000's)"),
                                    QStringLiteral("(100's)"), QStringLiteral("(10's)"),
                                    QStringLiteral("(1's)")};
  static const int16_t headerX[] = {60, 160, 255, 350, 445};
  for (int k = 0; k < n; ++k) PrintText(headerX[k], 82, headers[5 - n + k], 12, 8, Bold);
  for (int k = 1; k <= n; ++k)
    PrintText(static_cast<int16_t>(90 * k - 5), 68, digits.mid(k - 1, 1), 1, 8, Bold);
  PrintText(30, 150, QStringLiteral("Binary for each decimal digit 0 - 9 found from table."), 5, 8, Bold);
  PrintText(80, 250, QStringLiteral("BCD coded = ") + bcd.mid(1), 6, 10, Bold);  // without its leading blank
}

// --- Addition and subtraction ---

void BinaryArithmetic::BinaryAdditionPage() {
  setPageCaption(QStringLiteral("Binary Addition."));
  drawAdditionRules(35, 15, 1, true);
  PrintText(450, 135, QStringLiteral("Decimal Check"), 0, 8, Bold);
  PrintTextRight(500, 150, SingleSignedText(FirstNumber), 0, 8, Bold);
  PrintTextRight(500, 165, QStringLiteral("+") + SingleSignedText(SecondNumber), 0, 8, Bold);
  DrawLine(0, 500, 180, 0, -50, 0, 0, BoxKind::Line);
  int16_t sumWidth = Bold;
  PrintTextRight(500, 185, SingleSignedText(FirstNumber + SecondNumber), 0, 8, sumWidth);
  DrawLine(0, 500, 180, 0, -sumWidth, 0, 0, BoxKind::Line);

  const Operands o = largerFirst(FirstNumber, SecondNumber);
  PrintText(50, 30, QStringLiteral("Decimal Addition ") + o.upperText + QStringLiteral(" + ") + o.lowerText,
            0, 8, Bold);
  const auto digitsOf = [](double value) {
    const QString digits = HalvingDigits(value);
    return digits.contains(QLatin1Char('1')) ? digits.rightJustified(4, QLatin1Char('0')) : digits;
  };
  const std::optional<QString> upper = Derive<QString>([&] { return digitsOf(o.upper); });
  const std::optional<QString> lowerDigits = Derive<QString>([&] { return digitsOf(o.lower); });
  if (!upper || !lowerDigits) return;
  drawOperandRows(60, o, *upper, *lowerDigits);

  const QString lower = lowerDigits->rightJustified(upper->size(), QLatin1Char('0'));
  PrintBits(300, 125, *upper, 6);
  PrintBits(300, 140, lower, 2);
  DrawLine(0, 300, 160, 0, -80, 0, 0, BoxKind::Line);
  const ColumnAddition added = AddColumns(*upper, lower);
  const QString sum = added.carryOut ? QLatin1Char('1') + added.sum : added.sum;
  DrawLine(0, 300, 88, 0, -80, 0, 8, BoxKind::Line);
  DrawLine(0, 300, 105, 0, -80, 0, 8, BoxKind::Line);
  PrintBits(300, 91, sum, 9);
  PrintBits(300, 170, sum, 9);
  // Each carry stands one column left of the column that made it; a clear carry in white.
  const qsizetype n = added.carries.size();
  for (qsizetype i = 0; i < n; ++i) {
    const bool set = added.carries[i] == QLatin1Char('1');
    PrintText(static_cast<int16_t>(282 - 9 * (n - 1 - i)), 185,
              set ? QStringLiteral("1") : QStringLiteral("0"), set ? 4 : 15, 8, Bold);
  }
  PrintText(10, 125, QStringLiteral("1st Binary number."), 6, 8, Bold);
  PrintText(10, 140, QStringLiteral("2nd Binary number."), 2, 8, Bold);
  PrintText(10, 170, QStringLiteral("Addition Result."), 9, 8, Bold);
  PrintText(10, 185, QStringLiteral("Carry digits."), 4, 8, Bold);
}

void BinaryArithmetic::BinarySubtractionPage() {
  setPageCaption(QStringLiteral("Binary Subtraction."));
  drawAdditionRules(35, 15, 1, true);
  Operands o = largerFirst(FirstNumber, SecondNumber);
  if (o.upper == 0) o.upper = 1, o.upperText = QStringLiteral("1");
  if (o.lower == 0) o.lower = 1, o.lowerText = QStringLiteral("1");
  const double difference = o.upper - o.lower;
  PrintText(450, 135, QStringLiteral("Decimal Check"), 0, 8, Bold);
  PrintTextRight(500, 150, o.upperText, 0, 8, Bold);
  PrintTextRight(500, 165, QStringLiteral("- ") + o.lowerText, 0, 8, Bold);
  DrawLine(0, 500, 180, 0, -40, 0, 0, BoxKind::Line);
  PrintTextRight(500, 185, SingleText(difference), 0, 8, Bold);
  PrintText(50, 30,
            QStringLiteral("Decimal Subtraction ") + o.upperText + QStringLiteral(" - ") + o.lowerText, 0, 8,
            Bold);

  const std::optional<QString> upperDigits = Derive<QString>([&] { return HalvingDigits(o.upper); });
  const std::optional<QString> lowerDigits = Derive<QString>([&] { return HalvingDigits(o.lower); });
  if (!upperDigits || !lowerDigits) return;
  const QString upper = upperDigits->rightJustified(8, QLatin1Char('0')).right(8);
  QString lower = lowerDigits->rightJustified(upper.size(), QLatin1Char('0'));
  drawOperandRows(40, o, upper, lower);

  InvertBits(lower);
  AddBinaryStrings(lower);
  PrintBits(300, 135, upper, 6);
  PrintBits(300, 150, lower, 2);
  DrawLine(0, 300, 172, 0, -80, 0, 0, BoxKind::Line);
  const ColumnAddition added = AddColumns(upper, lower);
  const QString result = (added.carryOut ? QStringLiteral("1") : QStringLiteral("0")) + added.sum;
  QString carries = added.carries;
  carries.replace(QLatin1Char('0'), QLatin1Char(' '));
  PrintBits(300, 175, result, 9);
  PrintBits(291, 190, carries, 4);
  PrintText(10, 115, QStringLiteral("Add"), 0, 8, Bold);
  PrintText(30, 135, QStringLiteral("Binary. (") + SingleText(o.upper) + QStringLiteral(")"), 6, 8, Bold);
  PrintText(30, 150, QStringLiteral("2's Complement. (") + SingleText(o.lower) + QStringLiteral(")"), 2, 8,
            Bold);
  PrintText(30, 175, QStringLiteral("Addition Result."), 9, 8, Bold);
  PrintText(30, 190, QStringLiteral("Carry digits."), 4, 8, Bold);
  PrintText(30, 225, QStringLiteral("Discard carry bit."), 5, 8, Bold);
  PrintBits(300, 225, result.mid(1), 5);
  int16_t width = Bold;
  PrintText(355, 225, QStringLiteral(" = ") + SingleText(difference), 5, 8, width);
  PrintText(static_cast<int16_t>(355 + width), 228, QStringLiteral("10"), 5, 7, Bold);
  // Typed smaller first, the numbers were taken the other way round: the page says so, and what
  // the subtraction typed comes to.
  if (FirstNumber < SecondNumber) {
    const QString a = ValueText(FirstNumber), b = ValueText(SecondNumber);
    PrintText(30, 255,
              QStringLiteral("The larger number is written first: ") + a + QStringLiteral(" - ") + b +
                  QStringLiteral(" = -(") + b + QStringLiteral(" - ") + a + QStringLiteral(") = ") +
                  ValueText(FirstNumber - SecondNumber) + QLatin1Char('.'),
              5, 8, Regular);
  }
}

// --- Floating point ---

namespace {

// The names under the register's two fields: the mantissa with its binary point and sign bit, the exponent
// with its sign bit.
void drawRegisterLabels() {
  DrawMacro(146, 214, QStringLiteral("c0 f5 r75 f5 e5 r75 e5"));
  PrintText(190, 225, QStringLiteral("Mantissa 10-bits"), 4, 8, Regular);
  PrintText(160, 238, QStringLiteral("(Fractional 2's complement)"), 4, 8, Regular);
  PrintText(110, 253, QStringLiteral("Binary point"), 0, 8, Regular);
  DrawLine(0, 140, 215, 0, 0, 35, 0, BoxKind::Line);
  DrawWedgeDown(140, 215, 0, 6);
  PrintText(65, 237, QStringLiteral("Sign bit"), 0, 8, Regular);
  DrawLine(0, 115, 212, 0, -20, 20, 0, BoxKind::Line);
  DrawWedge(115, 212, 213, 0, 8);
  PrintText(310, 253, QStringLiteral("Sign bit"), 0, 8, Regular);
  DrawLine(0, 330, 215, 0, 0, 35, 0, BoxKind::Line);
  DrawWedgeDown(330, 215, 0, 6);
  PrintText(350, 225, QStringLiteral("Exponent 6-bits"), 1, 8, Regular);
  PrintText(360, 238, QStringLiteral("(Integer 2's complement)"), 1, 8, Regular);
  DrawMacro(346, 214, QStringLiteral("c0 f5 r35 f5 e5 r35 e5"));
}

}  // namespace

void BinaryArithmetic::FloatingPointBinaryNumbersPage() {
  setPageCaption(QStringLiteral("Floating Point Binary Numbers."));
  PrintText(400, 4, QStringLiteral("Decimal to Fractional Binary."), 0, 8, Regular, LineUnderline);
  const char* weights[] = {"0.5", "0.25", "0.125", "0.0625", "0.03125"};
  const char* bits[] = {"= .1", "= .01", "= .001", "= .0001", "= .00001"};
  for (int i = 0; i < 5; ++i) {
    const auto y = static_cast<int16_t>(20 + 12 * i);
    PrintText(430, y, QString::fromLatin1(weights[i]), 0, 8, Regular);
    PrintText(490, y, QString::fromLatin1(bits[i]), 0, 8, Regular);
  }

  const std::optional<double> mantissa = Derive([this] { return checkedWithinSingle(MantissaValue); });
  const std::optional<int16_t> exponent = Derive<int16_t>([this] { return toInt16(ExponentValue); });
  if (!mantissa || !exponent) return;
  const QString sign = *mantissa < 0 ? QStringLiteral("-") : QString();
  const double m = std::fabs(*mantissa);
  const int32_t e = *exponent;
  // The mantissa as typed, in its shortest digits: a Single's seven figures wrote 99.9999999999999
  // as 100 and every form after it as 1 x 10^11.
  const QString mtext = zeroBeforePoint(OrdinaryFormText(m).trimmed());
  const QString etext = withoutBlanks(SignedText(e));
  PrintText(30, 10, QStringLiteral("Mantissa = ") + sign + mtext, 4, 8, Bold);
  PrintText(30, 30, QStringLiteral("Exponent = ") + etext, 1, 8, Bold);
  // Standard form has its mantissa from 1 to below 10: 233.678 x 10^9 is 2.33678 x 10^11. The
  // point moves in the typed digits, so no figure is lost to a division.
  const QString shortest = QString::number(m, 'e', QLocale::FloatingPointShortest);
  const int32_t places = m == 0 ? 0 : shortest.mid(shortest.indexOf(QLatin1Char('e')) + 1).toInt();
  PrintSubSup(30, 50,
              QStringLiteral("Standard form = ") + sign +
                  zeroBeforePoint(OrdinaryFormText(m, -places).trimmed()) + Times() +
                  QStringLiteral("10sup(") + withoutBlanks(SignedText(e + places)) + QLatin1Char(')'),
              6, 8, Bold);
  // The mantissa's digits with the point moved; where they would run past the page, exponent form.
  const QString ordinaryLabel = QStringLiteral("Ordinary form = ") + sign;
  const std::optional<QString> ordinary = Derive<QString>([&] {
    const QString digits = zeroBeforePoint(OrdinaryFormText(m, e).trimmed());
    if (FitsOnRow(ordinaryLabel + digits, 8, Bold, 30)) return digits;
    return PlainText(checkedResult(m * std::pow(10.0, e)));
  });
  if (ordinary) PrintText(30, 70, ordinaryLabel + *ordinary, 9, 8, Bold);

  // The decimal floating point mantissa is below 1: the point moves left past every whole digit.
  const int32_t k = m >= 1 ? places + 1 : 0;
  const int32_t e1 = e + k;
  const QString e1text = withoutBlanks(SignedText(e1));
  const QString fraction = zeroBeforePoint(OrdinaryFormText(m, -k).trimmed());
  PrintText(30, 90, QStringLiteral("Decimal floating point mantissa = ") + sign + fraction, 4, 8, Bold);
  // The comma straight after the mantissa: 2 units off, "0.12345" was read "0.12345 , exponent".
  PrintText(PenXAfter(), 90, QStringLiteral(", exponent = ") + e1text, 1, 8, Bold);
  PrintText(30, 112, QStringLiteral("Check"), 8, 8, Regular, LineUnderline);
  PrintSubSup(30, 130, sign + fraction + Times() + QStringLiteral("10sup(") + e1text + QLatin1Char(')'), 8, 8,
              Bold);
  if (ordinary) PrintText(PenXAfter(10), 130, QStringLiteral(" = ") + sign + *ordinary, 8, 8, Bold);

  // The register works in powers of 2: the number is m x 2 to the k, m below 1, held as a sign bit
  // and nine binary places of m (fractional twos complement) and k as a six-bit twos complement.
  const double value = (sign.isEmpty() ? 1.0 : -1.0) * m * std::pow(10.0, e);
  int32_t k2 = 0;
  std::frexp(value, &k2);  // |value| = f x 2^k2, f from 0.5 to below 1 (k2 0 for 0)
  // Before normalising the point only moves left, until the number is below 1.
  const int32_t k1 = std::max<int32_t>(k2, 0);
  PrintText(120, 155, QStringLiteral("Move the binary point: the mantissa below 1 to 9 binary places, the"),
            0, 8, Regular);
  PrintText(120, 168, QStringLiteral("exponent the power of 2; each with its sign bit."), 0, 8, Regular);
  drawRegister(190);
  drawRegisterLabels();
  drawBinaryFloat(193, BinaryFloatOf(value, k1));

  PrintText(120, 275, QStringLiteral("Normalised."), 0, 8, Regular);
  drawRegister(290);
  drawBinaryFloat(293, BinaryFloatOf(value, k2));
}

}  // namespace zv
