// The page check's rules on small pictures: a text standing on a ground; an arc drawn whole where
// an angle is marked; a row ending in "="; a column of a table with a row missing; a rounding
// leftover of 0; a dimension mark without its label; frequencies off their stated total; working
// that is false for every value its figures round from; a page read otherwise than it shows.
#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "framework/DrawPrimitives.h"
#include "framework/PageReading.h"
#include "framework/TextPrimitives.h"
#include "framework/VectorMarks.h"
#include "pagefit/PageFit.h"
#include "pagefit/PageReadingRule.h"
#include "platform/Picture.h"
#include "support/OutputPageTest.h"

namespace {

struct GroundCase {
  const char* name;
  bool lineFirst;    // the line before the ground (else after it)
  double groundTop;  // the ground's top; the text stands from y 40
  bool fits;
};

TEST(PageFitRules, ALineRunsThroughATextUnlessAGroundDrawnAfterItHoldsTheText) {
  const GroundCase cases[] = {
      {"line, ground, text", true, 38, true},
      {"ground, line, text", false, 38, false},
      {"ground too low for the text", true, 48, false},
  };
  for (const GroundCase& c : cases) {
    zv::Picture picture(QSize(200, 100));
    picture.cls();
    const auto line = [&] { picture.line(10, 46, 190, 46, QColor(Qt::gray)); };
    if (c.lineFirst) line();
    picture.setFillStyle(zv::kFillSolid);
    picture.setFillColor(QColor(Qt::white));
    picture.box(40, c.groundTop, 150, 62, QColor(Qt::white));
    if (!c.lineFirst) line();
    picture.setCurrentX(50);
    picture.setCurrentY(40);
    picture.printText(QStringLiteral("Label"));
    EXPECT_EQ(static_cast<bool>(zv::test::Fits(picture)), c.fits) << c.name;
  }
}

// Prints `text` with its top-left corner at (x, y).
void PrintAt(zv::Picture& picture, double x, double y, const QString& text) {
  picture.setCurrentX(static_cast<float>(x));
  picture.setCurrentY(static_cast<float>(y));
  picture.printText(text);
}

// One line of text alone on a page `width` wide: the page check finds `finding` in it once when
// `flagged`, else not at all.
void ExpectOneLineFinding(const char* text, int width, const char* finding, bool flagged) {
  SCOPED_TRACE(text);
  zv::Picture picture(QSize(width, 100));
  picture.cls();
  PrintAt(picture, 10, 40, QString::fromUtf8(text));
  const QStringList findings = zv::test::FitFindings(picture, QRectF(0, 0, width, 100));
  EXPECT_EQ(findings.filter(QString::fromUtf8(finding)).size(), flagged ? 1 : 0)
      << findings.join(QLatin1Char('\n')).toStdString();
}

// The texts a picture drew, in order.
std::vector<const zv::DrawCall*> TextsOf(const zv::Picture& picture) {
  std::vector<const zv::DrawCall*> texts;
  for (const zv::DrawCall& c : picture.log())
    if (c.kind == zv::DrawKind::Text) texts.push_back(&c);
  return texts;
}

struct DrawnCase {
  const char* name;
  std::function<void(zv::Picture&)> draw;
  bool fits;
};

TEST(PageFitRules, AnArcAMissingResultAndAColumnGapAreFound) {
  constexpr double Degree = M_PI / 180;
  const DrawnCase cases[] = {
      {"an angle mark of 40 degrees", [](zv::Picture& p) { p.circle(100, 50, 30, {}, 0, 40 * Degree); },
       true},
      {"a whole circle", [](zv::Picture& p) { p.circle(100, 50, 30); }, true},
      {"a mark from 1 to 0.43 degrees, drawn nearly whole",
       [](zv::Picture& p) { p.circle(100, 50, 30, {}, 1 * Degree, 0.43 * Degree); }, false},
      {"a mark whose ends met", [](zv::Picture& p) { p.circle(100, 50, 30, {}, 0.5, 0.5); }, false},
      {"a pie's wedge of 359.5 degrees, its slivers filling the rest",
       [](zv::Picture& p) {
         p.pie(100, 50, 30, {}, 0.001 * Degree, 0.2 * Degree);
         p.pie(100, 50, 30, {}, 0.2 * Degree, 359.7 * Degree);
         p.pie(100, 50, 30, {}, 359.7 * Degree, 2 * M_PI);
       },
       true},
      {"a pie's wedge of 359.5 degrees, a gap beside it",
       [](zv::Picture& p) {
         p.pie(100, 50, 30, {}, 0.2 * Degree, 359.7 * Degree);
         p.pie(100, 50, 30, {}, 359.8 * Degree, 2 * M_PI);
       },
       false},
      {"a frame on the picture's edge", [](zv::Picture& p) { p.box(0, 0, 200, 100); }, true},
      {"a side running past the top", [](zv::Picture& p) { p.line(20, 90, 120, -40); }, false},
      {"an arc reaching past the right", [](zv::Picture& p) { p.circle(180, 50, 30, {}, 0, 40 * Degree); },
       false},
      {"a sum with its result",
       [](zv::Picture& p) {
         PrintAt(p, 10, 40, QStringLiteral("12 + 30 ="));
         PrintAt(p, 80, 40, QStringLiteral("42"));
       },
       true},
      {"a sum with a fraction bar after it",
       [](zv::Picture& p) {
         PrintAt(p, 10, 40, QStringLiteral("12 ÷ 30 ="));
         p.line(80, 47, 100, 47);
       },
       true},
      {"a sum with nothing after it", [](zv::Picture& p) { PrintAt(p, 10, 40, QStringLiteral("12 + 30 =")); },
       false},
      {"a sum whose result stands far off",
       [](zv::Picture& p) {
         PrintAt(p, 10, 40, QStringLiteral("12 + 30 ="));
         PrintAt(p, 170, 40, QStringLiteral("42"));
       },
       false},
      {"a full table",
       [](zv::Picture& p) {
         for (int row = 0; row < 4; ++row) {
           PrintAt(p, 10, 10 + 15 * row, QString::number(row + 1));
           PrintAt(p, 60, 10 + 15 * row, QString::number(10 * (row + 1)));
         }
       },
       true},
      {"a table whose numbers stand to their right edge",
       [](zv::Picture& p) {
         for (int row = 0; row < 6; ++row) {
           const bool wide = row >= 2 && row <= 4;
           PrintAt(p, 10, 10 + 15 * row, QString::number(row + 1));
           PrintAt(p, wide ? 60 : 66, 10 + 15 * row, wide ? QStringLiteral("12") : QStringLiteral("7"));
         }
       },
       true},
      {"a table missing a row of its second column",
       [](zv::Picture& p) {
         for (int row = 0; row < 4; ++row) {
           PrintAt(p, 10, 10 + 15 * row, QString::number(row + 1));
           if (row != 2) PrintAt(p, 60, 10 + 15 * row, QString::number(10 * (row + 1)));
         }
       },
       false},
  };
  for (const DrawnCase& c : cases) {
    SCOPED_TRACE(c.name);
    zv::Picture picture(QSize(200, 100));
    picture.cls();
    c.draw(picture);
    const ::testing::AssertionResult fits = zv::test::Fits(picture);
    EXPECT_EQ(static_cast<bool>(fits), c.fits) << fits.message();
  }
}

struct LeftoverCase {
  const char* text;
  bool flagged;  // a rounding leftover of 0
};

// A leftover of 0 in exponent form is found in a text, in any of the forms a page prints it; a
// small number that is no such leftover (typed in decimal, a power of two above the bound, or a
// result of the largest value a box takes, far below any leftover) is not.
TEST(PageFitRules, ARoundingLeftoverOfZeroIsFound) {
  const LeftoverCase cases[] = {
      {"(-4.440892E-16)", true},
      {"2.220446E-16", true},
      {"x = 1.110223E-16 cm", true},
      {"5.551115E-17", true},
      {"-2.22044604925031E-16", true},
      {"6.661338E-16", true},   // 3 * 2^-52
      {"8.673617E-19", true},   // 2^-60
      {"1E-38", false},         // typed
      {"1.5E-13", false},       // typed
      {"1E-16", false},         // typed: 115.29 * 2^-60
      {"1.234567E-20", false},  // typed to seven digits
      {"2.328306E-10", false},  // 2^-32, above the bound
      {"1.192093E-07", false},  // 2^-23, above the bound
      {"3.23261E-38", false},   // 11 * 2^-128: a result of the largest value typed
      {"1.645692E-36", false},  // 35 * 2^-124: the same
      {"6.02E+23", false},
      {"4.4E-16", false},  // typed: too few digits to be a leftover
      {"0", false},
  };
  for (const LeftoverCase& c : cases)
    ExpectOneLineFinding(c.text, 200, "what rounding leaves of 0", c.flagged);
}

struct MoneyTotalCase {
  const char* text;
  bool flagged;  // the total is not the sum of the terms written
};

// A money total is the sum of the terms its line writes: pence sum exactly, a term written to
// more decimals sums to the total rounded; a line whose terms are not all numbers (a product,
// words) or whose total is not money is no such sum.
TEST(PageFitRules, AMoneyTotalThatIsNotTheSumOfItsWrittenTermsIsFound) {
  const MoneyTotalCase cases[] = {
      {"Total wage for week = 374.63 + 62.44 + 52.45 = £489.51", true},
      {"Total wage for week = 374.63 + 62.44 + 52.45 = £489.52", false},
      {"Nett monthly income = 1458.33 - 230.67 = £1227.66", false},
      {"Nett monthly income = 0 - 230.67 = £-230.67", false},
      {"Taxable income = 14400 -  4768 = £9632.00", false},
      {"Credit price = 184.38 + 2071.92 = £2256.31", true},
      {"Total = 10 + (-2.50) = £7.50", false},
      {"Total = 1458.33 - .005 = £1458.33", false},
      {"Total = 1458.33 - .015 = £1458.33", true},
      {"Total Depreciation = Initial cost of £1000 - Value end of year  5.  £753.63 = £246.37", false},
      {"Total Depreciation = Initial cost of £1000 - Value end of year  5.  £753.63 = £246.38", true},
      {"Annual income = 1200 × 12 = £14400.00", false},
      {"Tax payable per annum = tax @ 23% + tax @ 40% = £2288.80", false},
      {"Total = 1E+15 + 1 = £1E+15", false},
      {"= 24.69 + 4.07 = 28.77", false},
      {"= 24.69 + 4.07 = 28.70", false},  // no money
  };
  for (const MoneyTotalCase& c : cases)
    ExpectOneLineFinding(c.text, 600, "not the sum of its terms", c.flagged);
}

struct WorkingCase {
  const char* text;
  bool flagged;  // false working, or a result lost
};

// Working holds for the figures it writes, a result within its own rounding: an operand written
// rounded (a typed 1.125 as 1.13, π as 3.142, a quotient checked at its shown digits) no longer
// excuses a line. Powers, roots, sines and their inverses, π and money are worked; a unit slip
// (centimetres worked, metres written), a division by 0 given a value and a result lost are
// found; text that is no working (an unknown, a label, binary words) is left alone.
TEST(PageFitRules, WorkingFalseForTheFiguresItWritesIsFound) {
  const WorkingCase cases[] = {
      {"Sum = 1.13 + 2.13 = 3.25", true},
      {"Sum = 1.125 + 2.125 = 3.25", false},
      {"4 × 3.142 × 1250² = 19634954.08", true},
      {"4 × π × 1250² = 19634954.08cm²", false},
      {"4π × 1250² = 19634954.08", false},
      {"Surface area = 4 × 3.142 × 49999.50² = 31415298220.51cm²", true},
      {"√(2.30 × 0.64 × 3.20) = √(4.71)", false},  // the second sum goes on with a result
      {"π × 2.50² = 3.2 × 6.25", true},
      {"Cos (90) × 3.402823E+38 = 0cm", false},
      {"Check   1.71428571 × 7 = 12", true},
      {"Check   1.71428571 × 7 = 11.99999997", false},
      {"Check   0.5 × 7 = 3.50", false},
      {"76 × 0.73 = 56°", true},
      {"4.44 × 4.44 = 19.67", true},
      {"Sin⁻¹(0.54) = 32.34°", true},
      {"Sin⁻¹(0.54) = 32.68°", false},
      {"(10 ÷ 100) × 1.234568E+07 = 1234567.8", true},
      {"(10 ÷ 100) × 12345678 = 1234567.8", false},
      {"Volume = 19.63 × 4 = 78.54cm³", true},
      {"Volume = 19.635 × 4 = 78.54cm³", false},
      {"2.65 × 2.65 = 7", false},  // 7.0225 rounds to the whole result written
      {"2.65 × 2.65 = 7.1", true},
      {"49999.50² × 4 × 3.142 = 3141529.82", true},
      {"4 × π × 49999.50² = 3141529.82m²", true},  // centimetres worked, metres written
      {"4 × π × 49999.50² = 31415298220.51cm²", false},
      {"Area base = 99999 × 99999 = 999980m²", true},
      {"height = Sin(60) × 14 = 12.12cm", false},
      {"Cos (12.50) × 1250 = 12.20m", true},
      {"Cos (12.50) × 1250 = 1220.37m", false},
      {"Tan(45) × 10 = 10", false},
      {"√ 50 = 7.07", false},
      {"√ 50 = 7.7", true},
      {"Total = 10 + (-2.50) = £7.50", false},
      {"200 over 100 × 17.13 = £34.26", false},
      {"200 over 100 × 17.13 = £43.26", true},
      {"(8 - 1 ) x 0.5 + 1 = 4.5", false},
      {"Slope = + 6 over 1 = +6", false},
      {"Slope = + 6 over 0 = +6", true},
      {"x = − 5 over (−1) + 1 = −", true},
      {"Credit price = 184.38 + 2071.92 = £", true},
      {"2x + 3 = 7", false},
      {"Horizontal distance = 3 to 3 = 0", false},
      {"radius = 2.50cm", false},
      {"+ 1.48 + 11.80 = 237.06", false},  // a sum going on from the row above
      {"-3 × 2 = 6", true},
      // A per cent is a hundredth.
      {"Percentage = 14.0625% = 14.0625 ÷ 100", false},
      {"15% × 200 = 30", false},
      {"15% × 200 = 3000", true},
  };
  for (const WorkingCase& c : cases) ExpectOneLineFinding(c.text, 700, "the working", c.flagged);
}

// Working drawn as a page draws it: a fraction's numerator and denominator either side of its
// bar, in the row of the sum it stands in.
TEST(PageFitRules, AFractionIsReadInTheRowOfItsWorking) {
  for (const auto& [result, flagged] :
       {std::pair{"× 25 × 10 = 83.33cm³", false}, {"× 25 × 10 = 8.33cm³", true}}) {
    SCOPED_TRACE(result);
    zv::Picture picture(QSize(400, 100));
    picture.cls();
    PrintAt(picture, 10, 40, QStringLiteral("Volume ="));
    PrintAt(picture, 72, 31, QStringLiteral("1"));
    picture.line(70, 47, 80, 47, QColor(Qt::black));
    PrintAt(picture, 72, 49, QStringLiteral("3"));
    PrintAt(picture, 85, 40, QString::fromUtf8(result));
    const QStringList findings = zv::test::WorkingFindings(picture, TextsOf(picture));
    EXPECT_EQ(findings.size(), flagged ? 1 : 0) << findings.join(QLatin1Char('\n')).toStdString();
    if (flagged) {
      EXPECT_TRUE(findings[0].contains(QStringLiteral("((1)/(3))"))) << findings[0].toStdString();
    }
  }
}

// Read whole, a line's chain of "=" is one statement, a row starting with "=" goes on from the row
// above, and so does a row after one that ends with a sign of an operation (a long product broken
// after its "×"): the rows, top to bottom, 15 px apart, and whether one finding is made.
TEST(PageFitRules, RowsOfAChainAreReadAsOne) {
  struct Case {
    const char* name;
    std::vector<const char*> rows;
    bool flagged;
  };
  const Case cases[] = {
      {"a product broken after its sign", {"= 3 × 4 ×", "5 × 2", "= 120"}, false},
      {"a product broken after its sign, wrong", {"= 3 × 4 ×", "5 × 2", "= 100"}, true},
      {"a root's row going on", {"√ 16", "= 4 × 4 = 16"}, true},
      {"a chain whose ends disagree", {"6 ÷ 2 = 3 = 6 ÷ 3"}, true},
      {"a chain through a step of algebra", {"2 × 3 = 2a = 6"}, false},
  };
  const zv::test::WholeChainsRead chains;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zv::Picture picture(QSize(400, 120));
    picture.cls();
    for (std::size_t k = 0; k < c.rows.size(); ++k)
      PrintAt(picture, 10, 20 + 15 * static_cast<double>(k), QString::fromUtf8(c.rows[k]));
    const QStringList findings = zv::test::WorkingFindings(picture, TextsOf(picture));
    EXPECT_EQ(findings.size(), c.flagged ? 1 : 0) << findings.join(QLatin1Char('\n')).toStdString();
  }
}

using MarkLabelRule = zv::test::OutputPageTest;

struct MarkCase {
  const char* name;
  std::function<void()> draw;  // on the output page, as a page draws
  bool flagged;                // a mark's label is missing or stands away
};

// Marks drawn by the framework's marks with their labels in the gap and set beside by each rule,
// marks without their label, and lines with heads that are no marks.
TEST_F(MarkLabelRule, AMarkWithoutItsLabelNearItIsFound) {
  using zv::MarkAside;
  using zv::MarkLabel;
  const QString cm = QStringLiteral("12 cm");
  const auto width = [&](int16_t half, MarkAside aside) {
    return [=] { zv::DrawWidthMark(200, 200, half, 0, MarkLabel{cm, aside}, 1, 1); };
  };
  const auto height = [&](float half, MarkAside aside) {
    return [=] { zv::DrawHeightMark(200, 250, half, 0, 0, MarkLabel{cm, aside}, 1, 1); };
  };
  const MarkCase cases[] = {
      {"a width mark holding its label", width(60, MarkAside::Below), false},
      {"a short width mark, label above", width(12, MarkAside::Above), false},
      {"a short width mark, label below", width(12, MarkAside::Below), false},
      {"a short width mark, label left", width(12, MarkAside::Left), false},
      {"a short width mark, label right", width(0, MarkAside::Right), false},
      {"a height mark holding its label", height(40, MarkAside::Left), false},
      {"a height mark holding its label centred",
       [] { zv::DrawHeightMark(200, 250, 40, 0, -1, QStringLiteral("7 m"), 1, 1); }, false},
      {"a short height mark, label left", height(6, MarkAside::Left), false},
      {"a short height mark, label right", height(6, MarkAside::Right), false},
      {"a short height mark, label above", height(0, MarkAside::Above), false},
      {"a width mark with an empty gap", [] { zv::DrawWidthMark(200, 200, 60, 0, QString(), 1, 1); }, true},
      {"a short height mark drawn whole without a label",
       [] { zv::DrawHeightMark(200, 250, 6, 0, 0, QString(), 1, 1); }, true},
      {"a width mark whose label stands 30 below it",
       [] {
         zv::DrawWidthMark(200, 200, 60, 0, QString(), 1, 1);
         zv::PrintText(240, 230, QStringLiteral("12 cm"), 0, 8, 0, 0);
       },
       true},
      {"two width marks on a row, the second without its label",
       [] {
         zv::DrawWidthMark(100, 200, 60, 0, QStringLiteral("12 cm"), 1, 1);
         zv::DrawWidthMark(300, 200, 60, 0, QString(), 1, 1);
       },
       true},
      {"an axis with one head, its name far off",
       [] {
         zv::DrawLine(0, 100, 200, 0, 300, 0, 0, QString());
         zv::DrawWedgeLeft(400, 200, 0, 6);
         zv::PrintText(100, 100, QStringLiteral("x"), 0, 8, 0, 0);
       },
       false},
      {"a vector with a head of lines", [] { zv::DrawVector(0, 100, 200, 150, 0, 0, 1); }, false},
      {"heads facing each other with no line between",
       [] {
         zv::DrawWedgeRight(100, 200, 0, 8);
         zv::DrawWedgeLeft(300, 200, 0, 8);
       },
       false},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    pic.cls();
    c.draw();
    const QStringList findings = zv::test::FitFindings(pic, QRectF(QPointF(0, 0), QSizeF(pic.pixelSize())));
    EXPECT_EQ(findings.filter(QStringLiteral(" mark at ")).size(), c.flagged ? 1 : 0)
        << findings.join(QLatin1Char('\n')).toStdString();
  }
}

// --- Frequencies against their stated total ---

struct FrequencyCase {
  const char* name;
  std::vector<const char*> frequencies;  // the column under "Frequency.", or the row of the label
  bool asRow;
  const char* total;  // the stated total's text on the other picture
  bool flagged;
};

// A table of frequencies, as a column under its heading or a row beside its label, against the
// total written on the other page: "Total of N values" or the denominator of the mean's fraction.
TEST(PageFitRules, FrequenciesAddUpToTheTotalThePageStates) {
  const FrequencyCase cases[] = {
      {"column adding up", {"33", "67", "900"}, false, "Total of 1000 random values", false},
      {"column one over", {"34", "67", "900"}, false, "Total of 1000 random values", true},
      {"row adding up to the mean's denominator", {"4", "6", "10"}, true, "Mean =", false},
      {"row one short of it", {"4", "6", "9"}, true, "Mean =", true},
      {"no stated total", {"4", "6", "9"}, false, "Values", false},
  };
  for (const FrequencyCase& c : cases) {
    SCOPED_TRACE(c.name);
    zv::Picture table(QSize(400, 200)), other(QSize(400, 200));
    table.cls();
    other.cls();
    const auto print = [](zv::Picture& p, double x, double y, const QString& text) {
      p.setCurrentX(static_cast<float>(x));
      p.setCurrentY(static_cast<float>(y));
      p.printText(text);
    };
    print(table, 20, 20, c.asRow ? QStringLiteral("Frequency  (f)") : QStringLiteral("Frequency."));
    for (std::size_t i = 0; i < c.frequencies.size(); ++i) {
      const QString f = QString::fromLatin1(c.frequencies[i]);
      if (c.asRow)
        print(table, 150 + 40 * static_cast<double>(i), 20, f);
      else
        print(table, 30, 40 + 15 * static_cast<double>(i), f);
    }
    print(other, 10, 10, QString::fromLatin1(c.total));
    if (QLatin1String(c.total) == QLatin1String("Mean =")) {
      print(other, 60, 0, QStringLiteral("37"));  // the sum of x times f over the sum of f
      print(other, 60, 20, QStringLiteral("20"));
    }
    const QStringList findings = zv::test::FrequencyTotalFindings(table, other);
    EXPECT_EQ(findings.size(), c.flagged ? 1 : 0) << findings.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace

TEST(PageFitRules, ATextThatDoesNotReadOnItsGroundIsFound) {
  struct Case {
    const char* name;
    QColor text;
    bool onNavy;  // on a navy box drawn before it, else on the white page
    bool found;
  };
  const Case cases[] = {
      {"grey on white", QColor(128, 128, 128), false, true},
      {"darker grey on white", QColor(0x6e, 0x6e, 0x6e), false, false},
      {"navy on navy's box", QColor(0, 0, 160), true, true},
      {"white on navy's box", QColor(Qt::white), true, false},
      {"white on white (an erasure)", QColor(Qt::white), false, false},
      {"yellow on a navy box under most of it", QColor(255, 255, 0), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zv::test::Figure box;
    box.at = 0;
    box.fill.addRect(QRectF(0, 0, 200, 100));
    box.ground = QColor(0, 0, 128);
    std::vector<const zv::test::Figure*> fills;
    if (c.onNavy) fills.push_back(&box);
    zv::DrawCall text;
    text.kind = zv::DrawKind::Text;
    text.text = QStringLiteral("Check.");
    text.colour = c.text;
    // The last case's line reaches a little above the box's top.
    const QRectF ink = &c == &cases[std::size(cases) - 1] ? QRectF(20, -3, 40, 12) : QRectF(20, 20, 40, 12);
    const QStringList findings = zv::test::ContrastFindings(text, 1, ink, fills, QColor(Qt::white));
    EXPECT_EQ(findings.size(), c.found ? 1 : 0) << findings.join(QLatin1Char('\n')).toStdString();
  }
}

using ReadingRule = zv::test::OutputPageTest;

struct ReadingCase {
  const char* name;
  QStringList written;  // the lines copy writes
  QStringList spoken;   // the lines the reader is given
  const char* finding;  // the start of a finding it gives, or none where the reading holds
};

namespace {

// No finding where `finding` is none, else one that starts with it.
void ExpectFinding(const QStringList& findings, const char* finding) {
  if (finding == nullptr) {
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    return;
  }
  EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [&](const QString& f) {
    return f.startsWith(QString::fromUtf8(finding));
  })) << findings.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

// A page of working with a stacked fraction and a raised index: its true reading gives no
// finding, and each fault of a reading gives its own.
TEST_F(ReadingRule, EachFaultOfAReadingIsFound) {
  zv::PrintFraction(20, 60, 10, QStringLiteral("Fraction"), 1, zv::FlagTrue, QStringLiteral("2"),
                    QStringLiteral("5"), zv::Bold);
  zv::PrintText(20, 120, QStringLiteral("n = 7"), 12, 10, zv::Bold);
  zv::PrintText(zv::PenXAfter(), 116, QStringLiteral("4"), 9, 8, zv::Bold);
  zv::PrintText(zv::PenXAfter(6), 120, QStringLiteral("= 7 \u00D7 7 \u00D7 7 \u00D7 7 = 2401"), 12, 10,
                zv::Bold);
  ASSERT_EQ(zv::PageLines(pic).join(QLatin1Char('|')).toStdString(),
            "Fraction = 2/5|n = 7\u2074 = 7 \u00D7 7 \u00D7 7 \u00D7 7 = 2401");
  const ReadingCase cases[] = {
      {"the page read as it shows",
       {"Fraction = 2/5", "n = 7\u2074 = 7 \u00D7 7 \u00D7 7 \u00D7 7 = 2401"},
       {"Fraction = 2 over 5", "n = 7 to the power 4 = 7 times 7 times 7 times 7 = 2401"},
       nullptr},
      {"a text left out", {"Fraction = 2/5"}, {"Fraction = 2 over 5"}, "lost: \"7\""},
      {"a line read twice",
       {"Fraction = 2/5", "Fraction = 2/5", "n = 7\u2074 = 7 \u00D7 7 \u00D7 7 \u00D7 7 = 2401"},
       {"Fraction = 2 over 5", "Fraction = 2 over 5",
        "n = 7 to the power 4 = 7 times 7 times 7 times 7 = 2401"},
       "doubled: \"2\""},
      {"a figure the page does not show",
       {"Fraction = 2/5", "n = 7\u2074 = 7 \u00D7 7 \u00D7 7 \u00D7 7 = 2401", "9"},
       {"Fraction = 2 over 5", "n = 7 to the power 4 = 7 times 7 times 7 times 7 = 2401", "9"},
       "never drawn: \"9\""},
      {"a fraction spoken as its digits side by side",
       {"Fraction = 2/5", "n = 7\u2074 = 7 \u00D7 7 \u00D7 7 \u00D7 7 = 2401"},
       {"Fraction = 2 5", "n = 7 to the power 4 = 7 times 7 times 7 times 7 = 2401"},
       "spoken apart: \"Fraction = 2/5\""},
      {"a line the reader is not given",
       {"Fraction = 2/5", "n = 7\u2074 = 7 \u00D7 7 \u00D7 7 \u00D7 7 = 2401"},
       {"n = 7 to the power 4 = 7 times 7 times 7 times 7 = 2401"},
       "spoken apart: 1 lines spoken, 2 written"},
      {"a raised index read as a digit",
       {"Fraction = 2/5", "n = 74 = 7 \u00D7 7 \u00D7 7 \u00D7 7 = 2401"},
       {"Fraction = 2 over 5", "n = 74 = 7 \u00D7 7 \u00D7 7 \u00D7 7 = 2401"},
       "false line: \"n = 74 = 7"},
  };
  for (const ReadingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList findings = zv::test::ReadingFindings(pic, c.written, c.spoken);
    ExpectFinding(findings, c.finding);
  }
  EXPECT_TRUE(zv::test::ReadingFindings(pic).isEmpty());
}

// A chart of two lines with a title: its true reading gives no finding, and each fault of a
// reading gives its own.
TEST_F(ReadingRule, EachFaultOfAChartsReadingIsFound) {
  zv::ChartControl chart;
  chart.setColumnCount(2);
  chart.setRowCount(3);
  chart.setAxisTitle(0, QStringLiteral("Range x"));
  for (int row = 1; row <= 3; ++row) {
    chart.setRow(row);
    chart.setRowLabel(QString::number(row - 2));
    for (int column = 1; column <= 2; ++column) {
      chart.setColumn(column);
      chart.setDataValue(column * (row - 2));
    }
  }
  const QStringList read = zv::ChartLines(chart);
  QStringList spoken;
  for (const QString& line : read) spoken << zv::SpokenMaths(line);
  const auto without = [](QStringList lines, const QString& start) {
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); }),
        lines.end());
    return lines;
  };
  const ReadingCase cases[] = {
      {"the chart read as it shows", read, spoken, nullptr},
      {"its title left out", without(read, "Range"), without(spoken, "Range"), "lost: the title \"Range x\""},
      {"a line of it left out", without(read, "Line 2"), without(spoken, "Line 2"),
       "lost: line 2 of the chart"},
      {"a line the reader is not given", read, without(spoken, "x from"), "spoken apart: "},
      {"a false line", read + QStringList{"2 + 2 = 5"}, spoken + QStringList{"2 + 2 = 5"}, "false line: "},
  };
  for (const ReadingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList findings = zv::test::ChartReadingFindings(chart, c.written, c.spoken);
    ExpectFinding(findings, c.finding);
  }
}
