// The personal finance window: inputs and limits per sub-topic, and the six worked pages
// with their calculations pages, for the defaults and the values the learner may type.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "framework/InputForm.h"
#include "framework/InputHooks.h"
#include "framework/InputLimits.h"
#include "framework/SharedState.h"
#include "framework/ToolbarState.h"
#include "pagefit/PageFit.h"
#include "platform/Dialogs.h"
#include "platform/FormWindow.h"
#include "platform/Picture.h"
#include "shell/MathsTreeIndex.h"
#include "shell/TopicGroups.h"
#include "support/PostedEvents.h"
#include "support/TestSigns.h"
#include "topics/PageCases.h"
#include "topics/TextBoxes.h"
#include "topics/TopicTestSupport.h"
#include "topics/arithmetic/PersonalFinance.h"

namespace {

using zv::PersonalFinance;

using namespace zv::test::signs;

class PersonalFinanceTest : public zv::test::TopicWindowTest<PersonalFinance> {};

// --- Set-up ---

TEST_F(PersonalFinanceTest, TheContentsTreeOpensTheWindowOnTheChosenSubTopic) {
  zv::RegisterWindow<PersonalFinance>(QStringLiteral("PersonalFinance"));
  zv::MathsTreeIndex& index = zv::Form<zv::MathsTreeIndex>();
  index.TreeView1_NodeClick(index.Node(222));
  auto* window = zv::WindowRegistry::instance().find<PersonalFinance>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(zv::CurrentForm.is(window));
  EXPECT_EQ(zv::SubTopic[PersonalFinance::Slot], 5);
  EXPECT_EQ(window->caption(), QStringLiteral("PERSONAL FINANCE:   Income Tax."));
}

TEST_F(PersonalFinanceTest, EachSubTopicShowsItsInputsWithTheirDefaultLabels) {
  struct Case {
    int32_t subTopic;
    QStringList buttons, labels, keys;
  };
  const QString money = "Money.", decimal = "Positive Decimal No.", integer = "Integer No.";
  const Case cases[] = {
      {0,
       {"Salary", "Deductions", "Basic hrs.", "Hourly rate", "Std OT hrs.", "Std OT rate", "High OT hrs.",
        "High OT rate"},
       {QString::fromUtf8("£17500.00"), QString::fromUtf8("£230.67"), "37.50", QString::fromUtf8("£5.90"),
        "7", "1.50", "5", "2"},
       {money, decimal, decimal, money, decimal, decimal, decimal, decimal}},
      {1, {"Product Cost", "VAT Rate %"}, {QString::fromUtf8("£125.30"), "17.50"}, {money, decimal}},
      {2,
       {"Cash Price", "Deposit %", "Repayment", "Months"},
       {QString::fromUtf8("£1475.00"), "12.50", QString::fromUtf8("£86.33"), "24"},
       {money, decimal, money, integer}},
      {3,
       {"Principal", "Rate %", "Years"},
       {QString::fromUtf8("£15000.00"), "4.50", "8"},
       {money, decimal, integer}},
      {4,
       {QString::fromUtf8("£ Sterling"), "Exch. Rate"},
       {QString::fromUtf8("£250.00"), "1.60"},
       {money, decimal}},
      {5,
       {"Income ", "Allowances", "Low tax %", "Low tax band", "High tax %"},
       {QString::fromUtf8("£1200.00"), QString::fromUtf8("£4768.00"), "23", QString::fromUtf8("£9200.00"),
        "40"},
       {money, money, decimal, money, decimal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    PersonalFinance& w = open(c.subTopic);
    EXPECT_EQ(zv::ToolbarFlags[PersonalFinance::Slot], 15);
    EXPECT_TRUE(w.Trigger.empty());
    for (int16_t i = 0; i < 8; ++i) {
      const bool used = i < c.buttons.size();
      EXPECT_EQ(!w.SelectButton(i).isHidden(), used) << i;
      if (!used) continue;
      EXPECT_EQ(w.SelectButton(i).text(), c.buttons[i]);
      EXPECT_EQ(w.InputLabel(i).caption(), c.labels[i]);
      w.SelectButton_Click(i);
      EXPECT_EQ(zv::InputType, c.keys[i]) << i;
      zv::test::RunPostedEvents();
    }
  }
  // The eight pairs stand side by side, 1310 twips apart.
  PersonalFinance& w = open(0);
  EXPECT_EQ(w.SelectButton(7).x() - w.SelectButton(0).x(),
            zv::twipsToPixels(50 + 1310 * 7) - zv::twipsToPixels(50));
}

TEST_F(PersonalFinanceTest, SettingUpRestoresOnlyTheCurrentSubTopicsDefaults) {
  PersonalFinance& w = open(1);
  type(w, 0, "200");
  EXPECT_DOUBLE_EQ(w.ProductCost, 200.0);
  w.results();  // a redraw keeps typed values
  EXPECT_TRUE(pageTexts(w).contains(QString::fromUtf8("Cost of product or service = £200.00")));
  zv::SubTopic[PersonalFinance::Slot] = 0;
  w.Proc_1();
  EXPECT_DOUBLE_EQ(w.ProductCost, 200.0);  // another sub-topic's value is kept
  zv::SubTopic[PersonalFinance::Slot] = 1;
  w.Proc_1();
  EXPECT_DOUBLE_EQ(w.ProductCost, 125.3);
  EXPECT_EQ(w.InputLabel(0).caption(), QString::fromUtf8("£125.30"));
}

TEST_F(PersonalFinanceTest, DeductionsTakeAPlainNumberWhileMoneyInputsKeepTheMoneyForm) {
  PersonalFinance& w = open(0);
  type(w, 1, "250");
  type(w, 0, "18000");
  EXPECT_FALSE(w.InputLabel(1).caption().contains(QChar(0xA3))) << w.InputLabel(1).caption().toStdString();
  EXPECT_TRUE(w.InputLabel(0).caption().startsWith(QChar(0xA3))) << w.InputLabel(0).caption().toStdString();
  EXPECT_TRUE(w.InputLabel(3).caption().startsWith(QChar(0xA3)));
  EXPECT_TRUE(calcTexts(w).contains(QString::fromUtf8("Nett monthly income = 1500 - 250 = £1250.00")));
}

// A money input's label shows the amount as the page writes it: with a third decimal typed, with it.
TEST_F(PersonalFinanceTest, AMoneyLabelShowsTheAmountAsTyped) {
  PersonalFinance& w = open(0);
  const struct {
    int16_t index;
    const char* typed;
    QString label;
  } cases[] = {{0, "12.345", QString::fromUtf8("£12.345")},
               {3, "5.905", QString::fromUtf8("£5.905")},
               {0, "99999.999", QString::fromUtf8("£99999.999")},
               {0, "17500", QString::fromUtf8("£17500.00")}};
  for (const auto& c : cases) {
    type(w, c.index, c.typed);
    EXPECT_EQ(w.InputLabel(c.index).caption(), c.label) << c.typed;
  }
}

TEST_F(PersonalFinanceTest, PercentagesAboveAHundredAreHeldAtAHundredWithAMessage) {
  struct Case {
    int32_t subTopic;
    int16_t index;
    QString pageLine;
  };
  const Case cases[] = {
      {1, 1, "VAT is charged at 100%"},           {2, 1, "Percentage Deposit = 100%"},
      {3, 1, "Interest per annum (Rate) = 100%"}, {5, 2, "Lower Tax Rate = 100%"},
      {5, 4, "Higher Tax Rate = 100%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageLine.toStdString());
    PersonalFinance& w = open(c.subTopic);
    {
      zv::MessageBoxRecorder boxes;
      type(w, c.index, "150");
      ASSERT_EQ(boxes.calls().size(), 1u);
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      EXPECT_EQ(boxes.calls()[0].text, "Your input value is out of range and has been restricted to 100");
      EXPECT_EQ(w.InputLabel(c.index).caption(), "100");
      EXPECT_TRUE(pageTexts(w).contains(c.pageLine));
    }
    // Exactly 100 is accepted without a message.
    zv::MessageBoxRecorder boxes;
    type(w, c.index, "100");
    EXPECT_TRUE(boxes.calls().empty());
    EXPECT_TRUE(pageTexts(w).contains(c.pageLine));
  }
  // The exchange rate has no limit.
  PersonalFinance& w = open(4);
  zv::MessageBoxRecorder boxes;
  type(w, 1, "500");
  EXPECT_TRUE(boxes.calls().empty());
  EXPECT_TRUE(pageTexts(w).contains("US dollar exchange rate 500"));
}

TEST_F(PersonalFinanceTest, VatOfAHundredPercentDoublesTheCost) {
  PersonalFinance& w = open(1);
  zv::MessageBoxRecorder boxes;
  type(w, 1, "150");
  EXPECT_EQ(boxes.calls().size(), 1u);
  EXPECT_TRUE(pageTexts(w).contains(QString::fromUtf8("VAT = £125.30")));
  EXPECT_TRUE(
      pageTexts(w).contains(QString::fromUtf8("Total cost = Cost of product or service + VAT = £250.60")));
}

TEST_F(PersonalFinanceTest, NotesForEachSubTopic) {
  // Paragraphs filled per sub-topic: 3 leaves the last empty, 4 the last two.
  const int filled[] = {4, 4, 4, 3, 2, 4};
  for (int32_t sub = 0; sub < 6; ++sub) {
    SCOPED_TRACE(sub);
    PersonalFinance& w = open(sub);
    w.TheoryButton();
    const QString paragraphs[] = {zv::TheoryText1, zv::TheoryText2, zv::TheoryText3, zv::TheoryText4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(!paragraphs[i].isEmpty(), i < filled[sub]) << i;
  }
}

// --- The pages with their defaults ---

using zv::test::PageCase;

TEST_F(PersonalFinanceTest, EveryPageWithItsDefaults) {
  const QString x = kTimes;
  const auto u = [](const char* s) { return QString::fromUtf8(s); };
  const PageCase cases[] = {
      {"Wages and Salaries.",
       0,
       {},
       // 17500 ÷ 12 is 1458.333..., the VAT 21.9275 and the deposit 184.375: paid to the penny, after "≈".
       {u("Annual Salary = £17500.00"), "Gross monthly income =", "Annual Salary", "12", u("≈ £1458.33"),
        u("Net monthly income = Gross monthly Income - deductions ≈ £1227.66"),
        "No. hours in a basic working week = 37.50", u("Normal hourly rate = £5.90"),
        "No. hours overtime @ standard overtime rate = 7", "Standard overtime rate = " + x + "1.50",
        "No. hours overtime @ higher overtime rate = 5", "Higher overtime rate = " + x + "2",
        "Normal weekly wage = basic Hours " + x + " normal hourly rate = " + u("£221.25"),
        "Overtime at std. rate = standard overtime rate " + x + " hours " + x +
            " normal hourly rate = " + u("£61.95"),
        "Overtime at higher rate = higher overtime rate " + x + " hours " + x +
            " normal hourly rate = " + u("£59.00"),
        u("£342.20"), "Total wage for week =",
        "Excluding deductions made for National Insurance, Income Tax etc, by the employer."},
       {"Gross monthly income =", "17500", "12", u("≈ £1458.33"),
        u("Nett monthly income = 17500 ÷ 12 - 230.67 ≈ £1227.66"),
        "Normal weekly wage = 37.50 " + x + u(" £5.90 = £221.25"),
        "Overtime pay at standard rate = 1.50 " + x + " 7 " + x + u(" £5.90 = £61.95"),
        "Overtime pay at higher rate = 2 " + x + " 5 " + x + u(" £5.90 = £59.00"),
        u("Total wage for week = 221.25 + 61.95 + 59 = £342.20")}},
      {"VAT (Value Added Tax).",
       1,
       {},
       {u("Cost of product or service = £125.30"), "VAT is charged at 17.50%",
        "Amount of VAT to be added =", "Cost of product or service", "100", x + " VAT rate",
        u("VAT ≈ £21.93"), u("Total cost = Cost of product or service + VAT = £147.23")},
       {"Amount of VAT to be added =", "125.30", "100", x + u(" 17.50 ≈ £21.93"),
        u("Total cost = 125.30 + 21.93 = £147.23")}},
      {"Hire Purchase and Credit.",
       2,
       {},
       {u("Cash Price of product = £1475.00"), "Percentage Deposit = 12.50%", u("Monthly Repayment = £86.33"),
        "No. of Monthly Repayments = 24", "Deposit =", "cash price of product", "100",
        x + u(" percentage deposit ≈ £184.38"),
        "Total of repayments = No. months " + x + u(" repayment = £2071.92"),
        u("Credit price = deposit + total of repayments = £2256.30"),
        u("Saving for cash payment = credit price - cash price = £781.30")},
       {"Deposit =", "1475", "100", x + u(" 12.50 ≈ £184.38"),
        "Total of repayments = 24 " + x + u(" 86.33 = £2071.92"),
        u("Credit price = 184.38 + 2071.92 = £2256.30"),
        u("Saving for cash payment = 2256.30 - 1475 = £781.30")}},
      {"Simple Interest.",
       3,
       {},
       {u("Amount Invested (Principal) = £15000.00"), "Interest per annum (Rate) = 4.50%",
        "Period of Investment (Years) = 8", "Simple Interest =", "Principal " + x + " Rate " + x + " Years",
        "100", u("= £5400.00"), u("End of year 8. = principal + simple interest = £20400.00")},
       {"Simple Interest =", "15000 " + x + " 4.50 " + x + " 8", "100", u("= £5400.00"),
        u("End of year 8. = 15000 + 5400 = £20400.00")}},
      {"Foreign Currency Conversion.",
       4,
       {},
       {u("Currency in Sterling = £250.00"), "US dollar exchange rate 1.60",
        "US Dollars = Sterling " + x + " exchange rate = $400",
        "Check from US dollars back to sterling =", "$400", "1.60", u("= £250.00")},
       {"US Dollars = 250 " + x + " 1.60 = $400"}},
      {"Income Tax.",
       5,
       {},
       {u("Monthly Income = £1200.00"), u("Personal Tax Allowance = £4768.00"), "Lower Tax Rate = 23%",
        u("Lower Tax Band = £9200.00"), "Higher Tax Rate = 40%",
        "Annual income = monthly income " + x + u(" 12 = £14400.00"),
        u("Taxable income = annual income - personal allowance = £9632.00"), "Tax @ 23% =", "lower tax band",
        "100", x + u(" lower tax rate = £2116.00"), "Tax @ 40% =", "taxable income - lower tax band", "100",
        x + u(" Higher tax rate = £172.80"), u("Tax payable per annum = tax @ 23% + tax @ 40% = £2288.80")},
       {"Annual income = 1200 " + x + u(" 12 = £14400.00"), u("Taxable income = 14400 -  4768 = £9632.00"),
        "Tax @ 23% =", "9200", "100", x + u(" 23 = £2116.00"), "Tax @ 40% =", "9632 - 9200", "100",
        x + u(" 40 = £172.80"), u("Tax payable per annum = 2116 + 172.80 = £2288.80")}},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    PersonalFinance& w = open(c.subTopic);
    EXPECT_EQ(w.caption(), QStringLiteral("PERSONAL FINANCE:   ") + QLatin1String(c.name));
    EXPECT_EQ(pageTexts(w), c.page);
    EXPECT_EQ(calcTexts(w), c.calc);
  }
}

TEST_F(PersonalFinanceTest, WagesPageRulesTheTotalExactlyAsWideAsItsText) {
  PersonalFinance& w = open(0);
  const zv::Picture& page = w.Picture1->picture();
  const zv::DrawCall* total = nullptr;
  const zv::DrawCall* label = nullptr;
  for (const zv::DrawCall& c : page.log()) {
    if (c.kind != zv::DrawKind::Text) continue;
    if (c.text == QString::fromUtf8("£342.20")) total = &c;
    if (c.text == "Total wage for week =") label = &c;
  }
  ASSERT_TRUE(total && label);
  EXPECT_NEAR(total->x + total->textWidth, 580, 1.0);
  EXPECT_NEAR(label->x + label->textWidth, total->x - 5, 1.0);
  bool ruled = false;
  for (const zv::DrawCall& c : page.calls(zv::DrawKind::Line))
    if (c.y == 330 && c.x == 580) {
      ruled = true;
      EXPECT_NEAR(c.x2, 580 - static_cast<int>(total->textWidth + 0.5), 1.0);
      EXPECT_EQ(c.width, 2);
    }
  EXPECT_TRUE(ruled);
  // A result after a stacked fraction stands 10 units after the fraction's end.
  const zv::Picture* pictures[] = {&page, &w.Calcbox->picture()};
  for (const zv::Picture* picture : pictures) {
    const auto& log = picture->log();
    bool seen = false;
    for (std::size_t i = 3; i < log.size(); ++i)
      if (log[i].kind == zv::DrawKind::Text && log[i].text == QString::fromUtf8("≈ £1458.33")) {
        ASSERT_EQ(log[i - 3].kind, zv::DrawKind::Line);
        EXPECT_NEAR(log[i].x, std::max(log[i - 3].x, log[i - 3].x2) + 10, 0.5);
        seen = true;
      }
    EXPECT_TRUE(seen);
  }
  // The wages page is drawn at ScaleY 1.0.
  EXPECT_EQ(page.log()[1].y, 20);
}

// Hours and multipliers in thousands make the overtime and total lines longer than the
// calculations page is wide: each goes on over a next row at an " = " or " + ", every row on the
// page and clear of the next line, and read in order each line is whole.
TEST_F(PersonalFinanceTest, WagesWorkingOfThousandsOfHoursStaysOnTheCalculationsPage) {
  PersonalFinance& w = open(0);
  type(w, 4, "2500");
  type(w, 5, "1500");
  type(w, 6, "3000");
  type(w, 7, "2000");
  const zv::Picture& calc = w.Calcbox->picture();
  EXPECT_TRUE(zv::test::Fits(calc));
  const QString working = calcTexts(w).join(' ');
  const QString x = QStringLiteral(" ") + kTimes + QStringLiteral(" ");
  for (const QString& line :
       {"Overtime pay at standard rate = 1500" + x + "2500" + x + QString::fromUtf8("£5.90 = £"),
        "Overtime pay at higher rate = 2000" + x + "3000" + x + QString::fromUtf8("£5.90 = £"),
        QStringLiteral("Total wage for week = 221.25 + ")})
    EXPECT_TRUE(working.contains(line)) << line.toStdString() << "\n" << working.toStdString();
}

// The money amounts a text writes, in pence: every "£" amount, and every number after an "="
// or a "+", in order.
std::vector<long long> WrittenPence(const QString& text) {
  static const QRegularExpression amount(QStringLiteral("(?:\u00A3|= |\\+ )(-?\\d*\\.?\\d+)"));
  std::vector<long long> pence;
  for (auto m = amount.globalMatch(text); m.hasNext();)
    pence.push_back(std::llround(m.next().captured(1).toDouble() * 100));
  return pence;
}

// Pay is in pence, as a payslip's: each line of the week's pay is rounded to the penny, and the
// total is the sum of the lines as written, on the page and on the calculations page (two
// overtime products with a half penny or more past the penny made the total a penny short).
TEST_F(PersonalFinanceTest, TheWeeksTotalIsTheSumOfItsLinesInPence) {
  PersonalFinance& w = open(0);
  for (const auto& [index, text] : std::vector<std::pair<int16_t, const char*>>{
           {2, "37.5"}, {3, "9.99"}, {4, "5"}, {5, "1.25"}, {6, "3"}, {7, "1.75"}})
    type(w, index, QString::fromLatin1(text));
  EXPECT_TRUE(
      calcTexts(w).contains(QString::fromUtf8("Total wage for week = 374.63 + 62.44 + 52.45 = £489.52")))
      << calcTexts(w).join('\n').toStdString();
  // On the page the three lines of pay, each ending in its amount, and the total under them.
  long long lines = 0;
  for (const char* start : {"Normal weekly wage", "Overtime at std. rate", "Overtime at higher rate"}) {
    const QStringList line = pageTexts(w).filter(QRegularExpression(QStringLiteral("^") + start));
    ASSERT_EQ(line.size(), 1) << start;
    lines += WrittenPence(line[0]).back();
  }
  EXPECT_EQ(lines, 48952);
  EXPECT_TRUE(pageTexts(w).contains(QString::fromUtf8("£489.52")));
  EXPECT_TRUE(zv::test::Fits(w.Calcbox->picture()));
}

// At the largest hourly rate the learner is likely to try, with overtime at 99 times it, the
// lines of pay get longer than the room left of their right edge: they take a smaller size and
// stay on the page, right-aligned as before.
TEST_F(PersonalFinanceTest, LinesOfPayAtAVeryLargeRateStayOnThePage) {
  PersonalFinance& w = open(0);
  for (const auto& [index, text] : std::vector<std::pair<int16_t, const char*>>{
           {3, "99999999"}, {4, "99"}, {5, "99"}, {6, "99"}, {7, "99"}})
    type(w, index, QString::fromLatin1(text));
  const zv::Picture& page = w.Picture1->picture();
  int payLines = 0;
  for (const zv::DrawCall& c : page.calls(zv::DrawKind::Text)) {
    if (!c.text.startsWith("Overtime at") && !c.text.startsWith("Normal weekly wage")) continue;
    ++payLines;
    EXPECT_GE(c.x, 0) << c.text.toStdString();
    EXPECT_NEAR(c.x + c.textWidth, 580, 1.0) << c.text.toStdString();
  }
  EXPECT_EQ(payLines, 3);
  EXPECT_TRUE(zv::test::Fits(page));
}

// --- Typed values ---
// --- Typed values ---

struct Typed {
  int16_t index;
  const char* text;
};

struct EdgeCase {
  const char* name;
  int32_t subTopic;
  std::vector<Typed> typed;
  QStringList pageHas, calcHas, absent;  // lines present on the page, on the calculations page, nowhere
};

// Money is worked in pence exactly at any size: with 99999.999 in every box a week's overtime is
// £999999970000000.30 (99999.999³ is 999999970000000.299999999), which a double holds as
// ...0.25, and the week's total £2000009939999800.60 was written "£2.00001 × 10¹⁵".
TEST_F(PersonalFinanceTest, MoneyIsExactToThePennyPastADoublesDigits) {
  struct Case {
    const char* name;
    int32_t subTopic;
    std::vector<Typed> typed;
    QStringList pageHas, calcHas;
  };
  const Case cases[] = {
      {"wages",
       0,
       {{0, "99999.999"},
        {1, "99999.999"},
        {2, "99999.999"},
        {3, "99999.999"},
        {4, "99999.999"},
        {5, "99999.999"},
        {6, "99999.999"},
        {7, "99999.999"}},
       {QString::fromUtf8("£2000009939999800.60"),
        QString::fromUtf8("Net monthly income = Gross monthly Income - deductions ≈ £-91666.67")},
       {QString::fromUtf8("× £99999.999 ≈ £999999970000000.30"),
        QString::fromUtf8("+ 999999970000000.30 = £2000009939999800.60"),
        QString::fromUtf8("Nett monthly income = 99999.999 ÷ 12 - 99999.999 ≈ £-91666.67")}},
      // 12345678901.23 at 99.999% for 32767 years: an interest of 17 figures.
      {"simple interest",
       3,
       {{0, "12345678901.23"}, {1, "99.999"}, {2, "32767"}},
       {QString::fromUtf8("≈ £404526815247997.84")},
       {QString::fromUtf8("≈ £404526815247997.84"),
        QString::fromUtf8("End of year 32767. = 12345678901.23 + 404526815247997.84|= £404539160926899.07")}},
      {"currency",
       4,
       {{0, "99999999.99"}, {1, "99999.999"}},
       {QString::fromUtf8(
           "US Dollars = Sterling × exchange rate = $9999999899000.00001 ≈ $9999999899000.00")},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PersonalFinance& w = open(c.subTopic);
    for (const Typed& t : c.typed) type(w, t.index, QString::fromLatin1(t.text));
    const QStringList page = pageTexts(w), calc = calcTexts(w);
    const QString pageText = page.join('|'), calcText = calc.join('|');
    for (const QString& text : c.pageHas) EXPECT_TRUE(pageText.contains(text)) << text.toStdString();
    for (const QString& text : c.calcHas)
      EXPECT_TRUE(calcText.contains(text)) << text.toStdString() << "\n" << calcText.toStdString();
    for (const QString& line : page + calc)
      EXPECT_FALSE(line.contains(QString::fromUtf8("× 10"))) << line.toStdString();
    EXPECT_TRUE(zv::test::Fits(w.Picture1->picture()));
    EXPECT_TRUE(zv::test::TextsWithinWidth(w.Calcbox->picture()));
  }
}

TEST_F(PersonalFinanceTest, PagesWithTypedValues) {
  const QString x = kTimes;
  const QString kAbout = QStringLiteral("\u2248");
  const auto u = [](const char* s) { return QString::fromUtf8(s); };
  const EdgeCase cases[] = {
      {"no standard overtime",
       0,
       {{4, "0"}},
       {"Overtime at std. rate = standard overtime rate " + x + " hours " + x + " normal hourly rate = 0.00",
        u("£280.25")},
       {"Overtime pay at standard rate = 1.50 " + x + " 0 " + x + u(" £5.90 = 0.00")},
       {}},
      // Overtime hours are paid as typed, as the basic hours are (7.126 was shown and paid as 7.13).
      {"overtime hours paid as typed",
       0,
       {{4, "7.126"}, {6, "99999.999"}},
       {"No. hours overtime @ standard overtime rate = 7.126",
        "No. hours overtime @ higher overtime rate = 99999.999",
        "Overtime at std. rate = standard overtime rate " + x + " hours " + x +
            u(" normal hourly rate ≈ £63.07")},
       {"Overtime pay at standard rate = 1.50 " + x + " 7.126 " + x + u(" £5.90 ≈ £63.07")},
       {"7.13", "100000"}},
      // An amount typed with a third decimal is written as typed on its line, as its working uses it.
      {"salary of three decimals", 0, {{0, "12.345"}}, {u("Annual Salary = £12.345")}, {}, {"12.35"}},
      // 12.345 hours at £12.345 is £152.399025: paid £152.40, after "≈"; 18000 ÷ 12 is 1500 exactly.
      {"a wage of three decimals",
       0,
       {{0, "18000"}, {2, "12.345"}, {3, "12.345"}},
       {"Normal weekly wage = basic Hours " + x + u(" normal hourly rate ≈ £152.40"), u("= £1500.00")},
       {"Normal weekly wage = 12.345 " + x + u(" £12.345 ≈ £152.40"), u("= £1500.00")},
       {u("= £152.40"), u("≈ £1500.00")}},
      {"cost of three decimals",
       1,
       {{0, "12.345"}},
       {u("Cost of product or service = £12.345")},
       {"12.345", u("Total cost = 12.345 + 2.16 ≈ £14.51")},
       {"12.35", "14.505"}},
      // What the page works from an amount typed with a third decimal is money all the same: in
      // pounds and pence, "≈" where the penny rounds it (2073.46 - 12.345 is 2061.115).
      {"cash price of three decimals",
       2,
       {{0, "12.345"}},
       {u("Cash Price of product = £12.345"),
        u("Saving for cash payment = credit price - cash price ≈ £2061.12")},
       {u("Saving for cash payment = 2073.46 - 12.345 ≈ £2061.12")},
       {"12.35", "2061.115"}},
      {"allowance and tax band of three decimals",
       5,
       {{1, "12.345"}, {3, "4768.125"}},
       {u("Personal Tax Allowance = £12.345"), u("Lower Tax Band = £4768.125"),
        u("Taxable income = annual income - personal allowance ≈ £14387.66")},
       {u("Taxable income = 14400 -  12.345 ≈ £14387.66"), "14387.66 - 4768.125"},
       {"12.35", "4768.13", "14387.655"}},
      // The net income is worked from the month's exact pay, 18000 ÷ 12 = 1500, less the deductions.
      {"deductions of three decimals",
       0,
       {{0, "18000"}, {1, "12.345"}},
       {u("Net monthly income = Gross monthly Income - deductions ≈ £1487.66")},
       {u("Nett monthly income = 1500 - 12.345 ≈ £1487.66")},
       {"1487.655"}},
      {"no salary",
       0,
       {{0, "0"}},
       {u("Annual Salary = £0.00"), u("= £0.00"),
        u("Net monthly income = Gross monthly Income - deductions = £-230.67")},
       {u("Nett monthly income = 0 - 230.67 = £-230.67")},
       {}},
      {"no VAT",
       1,
       {{1, "0"}},
       {u("VAT = £0.00"), u("Total cost = Cost of product or service + VAT = £125.30")},
       {},
       {}},
      {"small deposit, small repayments",
       2,
       {{1, "10"}, {2, "50"}},
       {x + u(" percentage deposit = £147.50"),
        "Total of repayments = No. months " + x + u(" repayment = £1200.00"),
        u("Credit price = deposit + total of repayments = £1347.50"),
        u("Saving for cash payment = credit price - cash price = £-127.50")},
       {u("Saving for cash payment = 1347.50 - 1475 = £-127.50")},
       {}},
      {"whole price as deposit",
       2,
       {{1, "100"}},
       {x + u(" percentage deposit = £1475.00"),
        u("Saving for cash payment = credit price - cash price = £2071.92")},
       {},
       {}},
      {"no repayments",
       2,
       {{3, "0"}},
       {"Total of repayments = No. months " + x + u(" repayment = £0.00"),
        u("Credit price = deposit + total of repayments = £184.38")},
       {},
       {}},
      {"no years",
       3,
       {{2, "0"}},
       {u("= £0.00"), u("End of year 0. = principal + simple interest = £15000.00")},
       {},
       {}},
      {"another investment",
       3,
       {{0, "1000"}, {1, "3.25"}, {2, "3"}},
       {u("= £97.50"), u("End of year 3. = principal + simple interest = £1097.50")},
       {"1000 " + x + " 3.25 " + x + " 3"},
       {}},
      // The typed rate as typed: 250 x 1.23 is not the 308.50 worked.
      {"rate written as typed",
       4,
       {{1, "1.234"}},
       {"US dollar exchange rate 1.234", "US Dollars = Sterling " + x + " exchange rate = $308.50", "1.234",
        u("= £250.00")},
       {"US Dollars = 250 " + x + " 1.234 = $308.50"},
       {"1.23 "}},
      {"no sterling",
       4,
       {{0, "0"}},
       {u("Currency in Sterling = £0.00"), "US Dollars = Sterling " + x + " exchange rate = $0", "$0",
        u("= £0.00")},
       {},
       {}},
      {"taxable income at the band",
       5,
       {{0, "1164"}},
       {u("Taxable income = annual income - personal allowance = £9200.00"), "lower tax band",
        x + u(" Higher tax rate = £0.00"), u("Tax payable per annum = tax @ 23% + tax @ 40% = £2116.00")},
       {"9200", "9200 - 9200", x + u(" 40 = £0.00")},
       {}},
      // Below the band the lower rate taxes the whole taxable income and nothing is taxed at the
      // higher rate; the allowances come off once and the tax is never negative.
      {"taxable income below the band",
       5,
       {{0, "1000"}},
       {u("Taxable income = annual income - personal allowance = £7232.00"), "taxable income",
        x + u(" lower tax rate = £1663.36"), "taxable income above lower tax band",
        x + u(" Higher tax rate = £0.00"), u("Tax payable per annum = tax @ 23% + tax @ 40% = £1663.36")},
       {"7232", "0", x + u(" 40 = £0.00"), u("Tax payable per annum = 1663.36 + 0 = £1663.36")},
       // (7232 - 9200)/100 × 40 is not £0.00.
       {u("£-787.20"), "(-787.20)", u("£1019.36"), "personal allowances", "taxable income - lower tax band"}},
      {"taxable income within the lower band",
       5,
       {{0, "500"}},
       {x + u(" lower tax rate = £283.36"), u("Tax payable per annum = tax @ 23% + tax @ 40% = £283.36")},
       {"1232", x + u(" 23 = £283.36")},
       {}},
      // A band below the allowances taxes the taxable income from its first pound.
      {"band below the allowances",
       5,
       {{3, "2000"}},
       {u("Taxable income = annual income - personal allowance = £9632.00"), "lower tax band",
        x + u(" lower tax rate = £460.00"), x + u(" Higher tax rate = £3052.80"),
        u("Tax payable per annum = tax @ 23% + tax @ 40% = £3512.80")},
       {"2000", "9632 - 2000", u("Tax payable per annum = 460 + 3052.80 = £3512.80")},
       {}},
      // Nothing is taxable, not a negative taxable income.
      {"income below the allowances",
       5,
       {{0, "300"}},
       {u("Annual income = monthly income ") + x + u(" 12 = £3600.00"),
        u("Taxable income = £0.00: the annual income is within the personal allowance."),
        x + u(" lower tax rate = £0.00"), "taxable income above lower tax band",
        x + u(" Higher tax rate = £0.00"), u("Tax payable per annum = tax @ 23% + tax @ 40% = £0.00")},
       {u("Taxable income = £0.00: 3600 is within the allowance of 4768."),
        u("Tax payable per annum = 0 + 0 = £0.00")},
       {u("£-1168"), u("£-3127.84"), u("£-4147.20"), u("£1019.36"), "taxable income - lower tax band"}},
      // Amounts that come to nothing are nothing, not the residue a double's working leaves
      // (2.8E-14, 9.094947E-13 taxed), and a result line shows its nothing as money: it never
      // ends in its "=".
      {"net income that comes to nothing",
       0,
       {{0, "1000.8"}, {1, "83.4"}},
       {u("Net monthly income = Gross monthly Income - deductions = £0.00")},
       {u("Nett monthly income = 83.40 - 83.40 = £0.00")},
       {"E-", u("£-0")}},
      {"saving that comes to nothing",
       2,
       {{0, "100.7"}, {2, "90.63"}, {3, "1"}, {1, "10"}},
       {u("Saving for cash payment = credit price - cash price = £0.00")},
       {u("Saving for cash payment = 100.70 - 100.70 = £0.00")},
       {"E-", u("£-0")}},
      {"end value that comes to nothing",
       3,
       {{0, "0"}, {1, "10"}},
       {u("End of year 8. = principal + simple interest = £0.00")},
       {u("End of year 8. = 0 + 0 = £0.00")},
       {"E-", u("£-0")}},
      {"taxable income that comes to nothing",
       5,
       {{0, "397.04"}, {1, "4764.48"}},
       {u("Taxable income = annual income - personal allowance = £0.00"),
        u("Tax payable per annum = tax @ 23% + tax @ 40% = £0.00")},
       {u("Taxable income = 4764.48 -  4764.48 = £0.00"), "0", u("Tax payable per annum = 0 + 0 = £0.00")},
       {"E-", u("£-0")}},
      // A typed rate is written with every decimal it was typed with, wherever it is an operand.
      {"VAT at a rate of three decimals",
       1,
       {{0, "200"}, {1, "17.125"}},
       {"VAT is charged at 17.125%", u("VAT = £34.25")},
       {x + u(" 17.125 = £34.25")},
       {"17.13"}},
      {"deposit of three decimals",
       2,
       {{1, "12.125"}},
       {"Percentage Deposit = 12.125%", x + u(" percentage deposit ≈ £178.84")},
       {x + u(" 12.125 ≈ £178.84")},
       {"12.13"}},
      {"simple interest at a rate of three decimals",
       3,
       {{0, "999.99"}, {1, "4.125"}, {2, "3"}},
       {"Interest per annum (Rate) = 4.125%", u("≈ £123.75")},
       {"999.99 " + x + " 4.125 " + x + " 3"},
       {"4.13"}},
      {"tax bands at rates of three decimals",
       5,
       {{2, "20.125"}, {4, "40.375"}},
       {"Lower Tax Rate = 20.125%", "Higher Tax Rate = 40.375%", "Tax @ 20.125% =", "Tax @ 40.375% ="},
       {x + u(" 20.125 = £1851.50"), x + u(" 40.375 = £174.42")},
       {"20.13", "40.38"}},
      {"exchange rate of four decimals",
       4,
       {{1, "1.6125"}},
       {"US dollar exchange rate 1.6125"},
       {"US Dollars = 250 " + x + " 1.6125 = $403.125 " + kAbout + " $403.13"},
       {"1.61 "}},
      // Amounts, hours and rates typed with a third decimal are worked as typed: "37.13 × £5.90 =
      // £219.04", "24 × 86.34 = £2072.04", "(1000 × 100 × 10) / 100 = £10000.04" were false.
      {"hours and hourly rate of three decimals",
       0,
       {{2, "37.125"}, {3, "5.905"}, {5, "1.125"}},
       {"No. hours in a basic working week = 37.125", "Standard overtime rate = " + x + "1.125"},
       {"Normal weekly wage = 37.125 " + x + u(" £5.905 ≈ £219.22"),
        "Overtime pay at standard rate = 1.125 " + x + " 7 " + x + u(" £5.905 ≈ £46.50")},
       {"37.13", "5.91", "1.13"}},
      {"repayment of three decimals",
       2,
       {{2, "86.335"}},
       {},
       {"Total of repayments = 24 " + x + u(" 86.335 = £2072.04")},
       {"86.34"}},
      {"principal of three decimals",
       3,
       {{0, "1000.004"}, {1, "100"}, {2, "10"}},
       {u("= £10000.04")},
       {"1000.004 " + x + " 100 " + x + " 10", u("End of year 10. = 1000.004 + 10000.04 ≈ £11000.04")},
       {"11000.044"}},
      // The check divides the dollars as worked and gives back the sterling as typed; at a rate of
      // 0 there is no way back, and the page says so rather than giving $0 over 0 a value.
      {"sterling of five decimals",
       4,
       {{0, "1234.56789"}},
       {"$1975.308624", "1.60", u("= £1234.56789")},
       {"US Dollars = 1234.56789 " + x + " 1.60 = $1975.308624 " + kAbout + " $1975.31"},
       {}},
      {"exchange rate of 0",
       4,
       {{1, "0"}},
       {"Check back to sterling: none, as the rate is 0, and a division by 0 has no value."},
       {},
       {}},
      // The annual and the taxable income are in pence: the tax was worked from 10046.81468.
      {"income of five decimals",
       5,
       {{0, "1234.56789"}},
       {u("Taxable income = annual income - personal allowance = £10046.81")},
       {u("Annual income = 1234.56789 ") + x + u(" 12 ≈ £14814.81"),
        u("Taxable income = 14814.81 -  4768 = £10046.81"), "10046.81 - 9200", x + u(" 40 ≈ £338.72")},
       {u("£338.73")}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    PersonalFinance& w = open(c.subTopic);
    zv::MessageBoxRecorder boxes;
    for (const Typed& t : c.typed) type(w, t.index, QString::fromLatin1(t.text));
    EXPECT_TRUE(boxes.calls().empty());
    const QStringList page = pageTexts(w), calc = calcTexts(w);
    for (const QString& line : c.pageHas) EXPECT_TRUE(page.contains(line)) << "page: " << line.toStdString();
    for (const QString& line : c.calcHas) EXPECT_TRUE(calc.contains(line)) << "calc: " << line.toStdString();
    for (const QString& text : c.absent) {
      for (const QString& line : page + calc) EXPECT_FALSE(line.contains(text)) << line.toStdString();
    }
  }
}

// Amounts beyond single precision: the value that cannot be formed is no 0, so every line that
// uses it, on the page and on the calculations page, is left out and the rest of the page stays.
struct BeyondCase {
  const char* name;
  int32_t subTopic;
  std::vector<Typed> typed;
  QStringList kept;     // lines still shown (page or calculations)
  QStringList leftOut;  // no line starts with these
  size_t messages;      // "Input range limited." for a typed value held at the single range
};

// A number of months or years is never negative: a minus sign is refused with the box's message
// and the page kept (-24 months made the total repaid £-2071.92 and the credit price fall with it,
// -2 years a negative interest).
TEST_F(PersonalFinanceTest, CountsOfMonthsAndYearsAreNeverNegative) {
  struct Case {
    const char* name;
    int32_t subTopic;
    int16_t index;
    const char* kept;  // the label afterwards
    QString line;      // the page's line of the count afterwards
  } cases[] = {
      {"Months", 2, 3, "24", "No. of Monthly Repayments = 24"},
      {"Years", 3, 2, "8", "Period of Investment (Years) = 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PersonalFinance& w = open(c.subTopic);
    zv::MessageBoxRecorder boxes;
    zv::test::TypeOrEnter(w, c.index, QStringLiteral("-3"));
    ASSERT_FALSE(boxes.calls().empty());
    for (const zv::MessageBoxCall& call : boxes.calls())
      EXPECT_EQ(call.text, "This value cannot be negative: a number with a minus sign cannot be taken.");
    EXPECT_EQ(w.InputLabel(c.index).caption(), c.kept);
    EXPECT_TRUE(zv::test::InOrder(pageTexts(w), {c.line}));
    EXPECT_TRUE(zv::test::NoTextContains(pageTexts(w) + calcTexts(w), {"(-3)", QStringLiteral("\u00A3-")}));
  }
}

TEST_F(PersonalFinanceTest, AValueBeyondSinglePrecisionLeavesOutEveryLineThatUsesIt) {
  const QString x = kTimes;
  const auto u = [](const char* s) { return QString::fromUtf8(s); };
  const BeyondCase cases[] = {
      {"annual income",
       5,
       {{0, "30000000000000000000000000000000000000"}},  // monthly 3E37, annual 3.6E38
       {u("Personal Tax Allowance = £4768.00"), "Lower Tax Rate = 23%"},
       {"Annual income", "Taxable income", "Tax @", x + " lower tax rate", x + " Higher tax rate",
        "Tax payable"},
       0},
      {"total of repayments",
       2,
       {{3, "10000000000000000000000000000000000000"}},  // 1E37 months
       {x + u(" percentage deposit ≈ £184.38"), x + u(" 12.50 ≈ £184.38")},
       {"Total of repayments", "Credit price", "Saving for cash payment"},
       0},
      {"normal weekly wage",
       0,
       {{3, "10000000000000000000000000000000000000"}, {2, "100"}},  // 100 hours at £1E37
       {u("Normal hourly rate = £"), u("Annual Salary = £17500.00"), "Overtime at std. rate",
        "Overtime pay at higher rate"},
       {"Normal weekly wage", "Total wage for week"},
       0},
      {"simple interest",
       3,
       {{0, "10000000000000000000000000000000000000"}, {1, "100"}, {2, "100"}},
       {"Period of Investment (Years) = 100", "Interest per annum (Rate) = 100%"},
       {"Simple Interest", "End of year"},
       0},
      {"dollars",
       4,
       {{0, "10000000000000000000000000000000000000"}, {1, "100"}},
       {"US dollar exchange rate 100"},
       {"US Dollars", "Check from US dollars back to sterling"},
       0},
      {"total cost",
       1,
       {{0, "1000000000000000000000000000000000000000"}},  // 1E39: held at the single range
       {"VAT is charged at 17.50%", "VAT ="},
       {"Total cost"},
       1},
  };
  for (const BeyondCase& c : cases) {
    SCOPED_TRACE(c.name);
    PersonalFinance& w = open(c.subTopic);
    zv::MessageBoxRecorder boxes;
    for (const Typed& t : c.typed) type(w, t.index, QString::fromLatin1(t.text));
    EXPECT_EQ(boxes.calls().size(), c.messages);
    const QStringList shown = pageTexts(w) + calcTexts(w);
    EXPECT_TRUE(zv::test::NoNumberFaults(shown));
    for (const QString& line : c.kept)
      EXPECT_TRUE(
          std::any_of(shown.begin(), shown.end(), [&](const QString& t) { return t.startsWith(line); }))
          << "kept: " << line.toStdString();
    for (const QString& line : shown)
      for (const QString& gone : c.leftOut) EXPECT_FALSE(line.startsWith(gone)) << line.toStdString();
    EXPECT_TRUE(shown.contains(
                    "Excluding deductions made for National Insurance, Income Tax etc, by the employer.") ||
                c.subTopic != 0);
  }
}

// A typed value beyond single precision is held at the single range and then at the input's
// own limit: the learner is told once, of the value in use.
TEST_F(PersonalFinanceTest, AValueHeldTwiceIsReportedOnce) {
  const QString e39 = QStringLiteral("1") + QString(39, QChar('0'));
  PersonalFinance& w = open(1);
  zv::MessageBoxRecorder boxes;
  type(w, 1, e39);  // VAT rate, at most 100
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
  EXPECT_EQ(boxes.calls()[0].text, "Your input value is out of range and has been restricted to 100");
  EXPECT_EQ(w.InputLabel(1).caption(), "100");
  EXPECT_DOUBLE_EQ(w.VatRate, 100);

  // Without a limit of its own, the single range is the one message.
  type(w, 0, e39);
  ASSERT_EQ(boxes.calls().size(), 2u);
  EXPECT_TRUE(
      boxes.calls()[1].text.startsWith("Your input value is out of range and has been restricted to "));
  EXPECT_DOUBLE_EQ(w.ProductCost, std::numeric_limits<float>::max());
}

// Every wage value at its largest: the net monthly income's line is carried on over a row within
// the calculation page.
TEST_F(PersonalFinanceTest, TheLargestWagesKeepTheNetIncomeWithinTheCalculationPage) {
  zv::test::PageCase c{"AllLargest", 0, {}};
  for (int16_t input = 0; input < 8; ++input) c.typed.push_back({input, "3.402823e+38"});
  PersonalFinance& w = zv::test::OpenTyped<PersonalFinance>(c);
  EXPECT_TRUE(zv::test::TextsWithinWidth(w.Calcbox->picture()));
}
}  // namespace
