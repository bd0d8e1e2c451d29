#include "topics/graphs/Graphing.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/Degrees.h"
#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/ExactDecimal.h"
#include "framework/LabelPlacer.h"
#include "framework/NumberText.h"
#include "framework/PageFit.h"
#include "framework/SetupChart.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/ChartControl.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "topics/graphs/GraphPages.h"

namespace zv {

namespace {

// The centred grid: 12 page units a square, its origin at (295, 164).
constexpr double kCentreX = 295, kCentreY = 164, kSquare = 12;

// The gradient page's fraction under the grid, at y 370, its numerator's top at 360.
constexpr int16_t kRatioY = 370;
constexpr double kRatioTop = 360;
// The point's "x = " and "y = " texts at the gradient page's top right: from x 490, their ink down to y 52.
constexpr double kPointTextsLeft = 490, kPointTextsFoot = 52;
// How far under the top of a size-8 label's line its figures' ink starts.
constexpr double kFigureInkDrop = 4;

// A chart cell: the value, or an empty cell where it cannot be held (the chart leaves a gap).
QVariant chartCell(const std::optional<double>& value) { return value ? QVariant(*value) : QVariant(); }

// The value rounded to a whole number as its 15 significant digits state it, a half away from
// zero: the table says its results are rounded, so 0.9 shows as 1 and 72.9 as 73 (0.57 x 100 is
// 57, not the 56.99... its double product holds).
std::optional<double> roundedAsShown(double value) {
  return Derive<double>([&] { return Val(FormatPattern(value, QStringLiteral("0"))); });
}

// One chart row per whole x from -XRange to XRange: the empty column, the label (the signed text
// of x) and the series values that `series` gives for x.
template <typename Series>
std::vector<std::vector<QVariant>> chartRows(int16_t xRange, Series series) {
  std::vector<std::vector<QVariant>> data;
  for (int x = -xRange; x <= xRange; ++x) {
    std::vector<QVariant> row = {QVariant(), SignedText(x)};
    for (const QVariant& v : series(x)) row.push_back(v);
    data.push_back(row);
  }
  return data;
}

// The right side of y = mx + c as mathematics writes it, each value as typed: "(0.45 × x) - 4",
// not "+ (-4)"; a gradient of 1 or -1 as "x" or "-x", one of 0 and a c of 0 left out ("y = -4",
// "y = 0.45 × x", "y = 0").
QString straightLineText(double m, double c) {
  const QString sign = m < 0 ? QStringLiteral("-") : QString();
  const bool times = m != 0 && std::fabs(m) != 1;
  const QString product =
      m == 0  ? QString()
      : times ? sign + TypedValueText(std::fabs(m)) + QLatin1Char(' ') + MultiplySign() + QStringLiteral(" x")
              : sign + QStringLiteral("x");
  if (c == 0) return product.isEmpty() ? QStringLiteral("0") : product;
  const QString constant = TypedValueText(std::fabs(c));
  if (product.isEmpty()) return c < 0 ? QLatin1Char('-') + constant : constant;
  return (times ? QLatin1Char('(') + product + QLatin1Char(')') : product) +
         (c < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + constant;
}

// A dimension mark's label, measured as the mark prints it (size 8, not bold).
QSizeF markLabelSize(const QString& label) {
  const double width = SubSupWidth(label, 8, Regular);
  // The measure left the label's font on the picture.
  return {width, OutputBox ? OutputBox->textHeight(label) : 0.0};
}

// A label's box meets the visible ruler, the segment from a to b, or comes within 5 units of it.
bool meetsRuler(const QRectF& label, const QPointF& a, const QPointF& b) {
  return SegmentMeetsBox(a, b, label.adjusted(-5, -5, 5, 5));
}

// How far from its side of the triangle a mark stands: 10, or further out (by twos) until the
// label placed by `labelAt(offset)` keeps clear of the ruler, as it must near a vertical ruler.
template <typename LabelAt>
double markOffset(LabelAt labelAt, const QPointF& a, const QPointF& b) {
  double offset = 10;
  while (offset < 80 && meetsRuler(labelAt(offset), a, b)) offset += 2;
  return offset;
}

// The rise mark's label, which a mark too short to hold it has beside it away from the triangle,
// or under the mark where that side meets a text the page holds (the point's "x = " at the grid's
// top right corner). Only the texts count: the label stands on its ground over the grid and the
// figure, so the placer reads no line drawn so far.
MarkLabel riseMarkLabel(double x, double lowerEnd, double halfHeight, const QString& rise, bool tipRight) {
  MarkLabel label{rise, tipRight ? MarkAside::Right : MarkAside::Left, true};
  const QRectF beside = HeightMarkLabelBox(static_cast<float>(x), static_cast<float>(lowerEnd),
                                           static_cast<float>(halfHeight), -1, label);
  if (!LabelPlacer(QRectF(), 2.0, DrawLogSize()).isClear(beside)) label.aside = MarkAside::Below;
  return label;
}

// A point's label right-aligned at x, on its ground over the grid.
void printPointLabel(int16_t x, int16_t y, const QString& label, int32_t colour) {
  DrawTextGround(x - SubSupWidth(label, 8, Regular), y, label, 8, Regular);
  PrintTextRight(x, y, label, colour, 8, Regular);
}

}  // namespace

Graphing::Graphing() : TopicWindow(QStringLiteral("Graphing"), QStringLiteral("GRAPHING"), Slot) {
  createInputs(4);
  createChart();
  connect(MSChart1, &ChartControl::clicked, this, [this] { MSChart1_Click(); });
  // The ruler's turn buttons stand either side of "Rotate" in the page's top right corner, the
  // angle under the caption; they are on the page, so they keep that spot when it is magnified.
  UpDown1.setName(QStringLiteral("UpDown1"));
  for (int i = 0; i < 2; ++i) {
    auto* buttons = new UpDown(this);
    placeTwips(buttons, i == 0 ? 9000 : 10170, 180, 255, 510);
    const auto index = static_cast<int16_t>(i);
    connect(buttons, &UpDown::upClicked, this, [this, index] { UpDown1_UpClick(index); });
    connect(buttons, &UpDown::downClicked, this, [this, index] { UpDown1_DownClick(index); });
    buttons->hide();
    UpDown1.add(buttons);
  }
  Label1 = new QLabel(QStringLiteral("Rotate"), this);
  Label2 = new QLabel(this);
  placeTwips(Label1, 9300, 240, 840, 255);
  placeTwips(Label2, 9300, 720, 840, 255);
  for (QLabel* label : {Label1, Label2}) {
    label->setFont(controlFont());
    label->setAlignment(Qt::AlignCenter);
    label->hide();
  }
  nameControls({{Label1, "Label1"}, {Label2, "Label2"}});
  for (QWidget* control : {static_cast<QWidget*>(&UpDown1(0)), static_cast<QWidget*>(&UpDown1(1)),
                           static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)})
    Picture1->placeOnPage(control);
}

const SubTopicTable& Graphing::SubTopics() const {
  using G = Graphing;
  const QString decimal = QStringLiteral("Decimal No."), whole = QStringLiteral("Positive Integer No."),
                positive = QStringLiteral("Positive Decimal No.");
  const QString xRange = PlusMinusSign() + QStringLiteral("   x range");
  // A chart prints and copies as a page does.
  constexpr int16_t chartTools = ToolPrint | ToolCopy | ToolNotes | ToolCalculations;
  constexpr int16_t pageTools = chartTools;
  constexpr LabelForm Value = LabelForm::Value;
  // A typed x range too big for a whole number keeps the range in use.
  const InputRow range = {xRange, &G::XRange, 100, whole, Value, KeepOld(AtMost(100))};
  const InputRow m = {"Value m", &G::ValueM, 0.45, decimal};
  const InputRow c = {"Value c", &G::ValueC, -4.0, decimal};
  const SubTopicRow straightLine = {chartTools, {}, {m, c, range}};
  static const SubTopicTable table = {{
      {pageTools, {}, {{"Value n", &G::ValueN, -85, decimal, Value, AtMost(120)}}, 60},
      {pageTools, {}, {{"Value n", &G::ValueN, 35, decimal, Value, AtMost(400)}}, 60},
      {chartTools, {}, {{"Value N", &G::ValueN, -4.5, decimal}, range}},
      straightLine,
      {chartTools, {}, {{"Value a", &G::ValueN, 5.6, decimal}, range}},
      {chartTools,
       {},
       {{"Value a", &G::ValueN, 3.2, decimal}, {"Value b", &G::ValueB, 6.0, decimal}, c, range}},
      straightLine,
      {pageTools,
       {},
       {{"Horizontal x", &G::PointX1, 6.5, decimal, Value, AtMost(12)},
        {"Vertical y", &G::PointY1, -3.0, decimal, Value, AtMost(12)}}},
      {pageTools,
       {},
       {{"Horizontal x1", &G::PointX1, 5, decimal, Value, AtMost(12)},
        {"Vertical y1", &G::PointY1, -5, decimal, Value, AtMost(12)},
        {"Horizontal x2", &G::PointX2, 7.7, decimal, Value, AtMost(12)},
        {"Vertical y2", &G::PointY2, -1, decimal, Value, AtMost(12)}}},
      {pageTools,
       {},
       {{"Start time", &G::PointX1, 1300, positive, Value, Between(900, 1700)},
        {"End time", &G::PointX2, 1400, positive, Value, Between(900, 1700)},
        {"Start miles", &G::PointY1, 125, positive, Value, AtMost(240)},
        {"End miles", &G::PointY2, 163, positive, Value, AtMost(240)}},
       50},
  }};
  return table;
}

void Graphing::SetDefaults() {
  TopicWindow::SetDefaults();
  RulerAngle = 56;
}

void Graphing::SetUpSubTopic(int32_t subTopic) {
  // The chart draws thin continuous lines; it shows only on the chart sub-topics.
  MSChart1->setChartType(ChartControl::Line2d);
  for (int series = 1; series <= 3; ++series) {
    MSChart1->setSeriesPenStyle(series, ChartControl::PenSolid);
    MSChart1->setSeriesPenWidth(series, 1.0);
  }
  MSChart1->setVisible(subTopic >= 2 && subTopic <= 6);
  const bool ruler = subTopic == 7;
  for (UpDown* buttons : UpDown1) buttons->setVisible(ruler);
  Label1->setVisible(ruler);
  Label2->setVisible(ruler);
  TopicWindow::SetUpSubTopic(subTopic);
}

void Graphing::results() {
  XRange = static_cast<int16_t>(std::abs(XRange));
  MSChart1->resize(static_cast<int>(0.85 * Picture1->width()), Picture1->height());
  SizeChartTextToPage(*MSChart1, *Picture1);
  TopicWindow::results();
}

void Graphing::MSChart1_Click() { Picture1_Click(); }

void Graphing::UpDown1_UpClick(int16_t index) {
  if (index != 0 && index != 1) return;
  RulerAngle += index == 0 ? 10 : 1;
  results();
}

void Graphing::UpDown1_DownClick(int16_t index) {
  if (index != 0 && index != 1) return;
  RulerAngle -= index == 0 ? 10 : 1;
  results();
}

void Graphing::WorkedExample(int32_t subTopic) {
  switch (subTopic) {
    case 0:
      HorizontalGraphPage();
      break;
    case 1:
      VerticalGraphPage();
      break;
    case 2:
      DiagonalsGraphPage();
      break;
    case 3:
      StraightLineGraphPage();
      break;
    case 4:
      QuadraticGraphPage();
      break;
    case 5:
      FullQuadraticGraphPage();
      break;
    case 6:
      SimultaneousGraphPage();
      break;
    case 7:
      GradientAtPointPage();
      break;
    case 8:
      ChordGradientPage();
      break;
    case 9:
      JourneyGraphPage();
      break;
    default:
      break;
  }
}

// --- Grids ---

void Graphing::drawLabelledGrid(const QString& title, int16_t topLabel, const QString& caption) {
  GridX = 50;
  GridY = 140;
  PrintVerticalText(10, 110, title, 4, Bold, 10);
  // Every fifth vertical line after the first is dark.
  for (int k = 0; k <= 40; ++k)
    DrawLine(0, static_cast<float>(GridX + 1 + 12 * k), static_cast<float>(GridY - 120), 0, 0, 288,
             k > 0 && k % 5 == 0 ? 8 : 7, QString());
  for (int k = 0; k <= 24; ++k)
    DrawLine(0, GridX, static_cast<float>(GridY - 120 + 12 * k), 0, 481, 0, 7, QString());
  for (int k = 0; k <= 240; k += 20)
    PrintTextRight(45, CInt(1.2 * k + 10), PlainText(topLabel - k), 4, 8, Regular);
  DrawLine(0, GridX, static_cast<float>(GridY - 129), 0, 0, 298, 4, QString());
  DrawLine(0, GridX, 308, 0, 510, 0, 1, QString());
  DrawWedgeLeft(560, 308, 1, 6);
  DrawWedgeDown(GridX, 5, 4, 8);
  PrintTextRight(static_cast<int16_t>(GridX - 5), 3, caption, 4, 8, Regular);
}

void Graphing::DrawValueGrid(const QString& text) {
  drawLabelledGrid(QStringLiteral("Values of y"), 120, text);
}

void Graphing::DrawJourneyGrid(const QString& caption) {
  drawLabelledGrid(QStringLiteral("Distance"), 240, caption);
  for (int i = 9; i <= 17; ++i)
    PrintText(static_cast<int16_t>(60 * i - 500), 310, PlainText(100 * i), 1, 8, Regular);
  PrintText(-20, 365, QStringLiteral("Distance scale = 10 miles per square."), 4, 8, Regular);
  PrintText(-20, 385, QStringLiteral("Time scale = 0.2 hours (12 minutes) per square."), 1, 8, Regular);
  PrintTextRight(375, 330, QStringLiteral("Time - Hours (working day)"), 1, 8, Bold);
}

void Graphing::DrawCentredGrid() {
  GridX = 150;
  GridY = 140;
  for (int k = 0; k <= 24; ++k) {
    DrawLine(0, static_cast<float>(GridX + 1 + 12 * k), static_cast<float>(GridY - 122), 0, 0, 288, 7,
             QString());
    DrawLine(0, GridX, static_cast<float>(GridY - 120 + 12 * k), 0, 288, 0, 7, QString());
  }
  DrawLine(0, static_cast<float>(GridX + 145), static_cast<float>(GridY - 125), 0, 0, 298, 8, QString());
  DrawLine(0, static_cast<float>(GridX - 2), 164, 0, 295, 0, 8, QString());
}

void Graphing::drawCentredAxisLabels() {
  // Drawn over the figure, each on its ground: a line the learner moves past an axis's end
  // passes under its label.
  PrintTextOnGround(292, 3, QStringLiteral("+y"), 4, 8, Regular);
  PrintTextOnGround(292, 310, QStringLiteral("-y"), 4, 8, Regular);
  PrintTextOnGround(128, 156, QStringLiteral("-x"), 1, 8, Regular);
  PrintTextOnGround(447, 156, QStringLiteral("+x"), 1, 8, Regular);
}

void Graphing::drawCurve() {
  // y = 0.12x² - 8.08 in squares, as its label reads: page points (a + 295, 164 - a²/100 + 96.96)
  // for a = -120..120.
  const auto h = [](int a) { return static_cast<float>(-(a * a) / 100.0 + 96.96 + kCentreY); };
  for (int a = -120, previous = -120; a <= 120; previous = a, ++a)
    DrawLine(0, static_cast<float>(previous + kCentreX), h(previous), -1, static_cast<float>(a + kCentreX),
             h(a), 12, QString());
}

// --- Value grid pages ---

void Graphing::HorizontalGraphPage() {
  setPageCaption(QStringLiteral("Horizontal Graph: y = n."));
  Calcbox->setHeightPx(148);
  const QString n = TypedValueText(ValueN);
  DrawValueGrid(QString());
  // Each figure of the x scale centred under its dark line, 0.6 a unit from the grid's left line.
  for (int i = 0; i <= 80; i += 10)
    PrintTextCentred(static_cast<int16_t>(51 + 6 * i), 310, PlainText(10 * i), 1, 8, Regular);
  PrintTextRight(320, 330, QStringLiteral("Values of x"), 1, 8, Bold);
  PrintText(130, 385, QStringLiteral("Every value of x has y = n: the line moves up or down with n."), 4, 8,
            Regular);
  DrawLine(0, 50, static_cast<float>(164 - 1.2 * ValueN), 0, 480, 0, 12, QString());
  PrintText(10, 340, QStringLiteral("y = ") + n, 4, 10, Bold);

  beginCalcPage();
  CalcLine(10, 15, QStringLiteral("n = ") + n);
  CalcLine(10, 40, QStringLiteral("y = ") + n);
}

void Graphing::VerticalGraphPage() {
  setPageCaption(QStringLiteral("Vertical Graph: x = n."));
  Calcbox->setHeightPx(148);
  const QString n = TypedValueText(ValueN);
  DrawValueGrid(QString());
  for (int i = 0; i <= 80; i += 10)
    PrintTextCentred(static_cast<int16_t>(51 + 6 * i), 310, PlainText(10 * i - 400), 1, 8, Regular);
  PrintTextRight(320, 330, QStringLiteral("Values of x"), 1, 8, Bold);
  DrawLine(0, static_cast<float>(0.6 * ValueN + 291), 308, 0, 0, -290, 12, QString());
  PrintText(130, 385, QStringLiteral("Every value of y has x = n: the line moves right or left with n."), 1,
            8, Regular);
  PrintText(10, 340, QStringLiteral("x = ") + n, 1, 10, Bold);

  beginCalcPage();
  CalcLine(10, 15, QStringLiteral("n = ") + n);
  CalcLine(10, 40, QStringLiteral("x = ") + n);
}

// --- Chart pages ---

void Graphing::fillChart(const std::vector<std::vector<QVariant>>& data, const std::vector<int16_t>& colours,
                         int16_t columns, const QString& xTitle) {
  // The chart is printed and copied by the commands; drawing it leaves the clipboard alone.
  Procedure([&] {
    SetupChart(data, colours, static_cast<int16_t>(2 * XRange), columns, xTitle, QString(),
               ChartCopy::KeepOnly);
  });
}

void Graphing::DiagonalsGraphPage() {
  setPageCaption(QStringLiteral("Diagonals Graph: y = x  and  y = Nx"));
  Calcbox->setHeightPx(148);
  const double n = ValueN;
  fillChart(chartRows(XRange,
                      [n](int x) {
                        return std::vector<QVariant>{x, chartCell(Derive([&] { return x * n; }))};
                      }),
            {0, 12, 9, 0}, 3, QStringLiteral("Equation 3.    y = x  and  y = Nx"));

  beginCalcPage();
  CalcLine(10, 25, QStringLiteral("y = x"));
  CalcLine(10, 50, QStringLiteral("N = ") + TypedValueText(n));
  CalcLine(
      10, 75,
      QStringLiteral("y = ") + TypedValueText(n) + QLatin1Char(' ') + MultiplySign() + QStringLiteral(" x"));
}

void Graphing::StraightLineGraphPage() {
  setPageCaption(QStringLiteral("Straight Line Graph: y = mx + c"));
  Calcbox->setHeightPx(148);
  const double m = ValueM, c = ValueC;
  fillChart(chartRows(XRange,
                      [m, c](int x) {
                        return std::vector<QVariant>{chartCell(Derive([&] { return x * m + c; }))};
                      }),
            {0, 6, 0}, 2, QStringLiteral("Equation 4.   y = mx + c"));

  beginCalcPage();
  CalcLine(10, 25, QStringLiteral("m = ") + TypedValueText(m));
  CalcLine(10, 50, QStringLiteral("c = ") + TypedValueText(c));
  CalcLine(10, 75, QStringLiteral("y = ") + straightLineText(m, c));
}

void Graphing::QuadraticGraphPage() {
  setPageCaption(QStringLiteral("Quadratic Equation Graph: y = ax") + SquaredSign());
  Calcbox->setHeightPx(334);
  const double a = ValueN;
  fillChart(
      chartRows(XRange,
                [a](int x) {
                  return std::vector<QVariant>{chartCell(Derive<double>([&] { return double(x) * x * a; }))};
                }),
      {0, 4, 0}, 2, QStringLiteral("Equation 5.    y = ax") + SquaredSign());

  beginCalcPage();
  quadraticTable(false);
}

void Graphing::FullQuadraticGraphPage() {
  setPageCaption(QStringLiteral("Quadratic Equation Graph: y = ax") + SquaredSign() +
                 QStringLiteral(" + bx + c"));
  Calcbox->setHeightPx(334);
  const double a = ValueN, b = ValueB, c = ValueC;
  fillChart(chartRows(XRange,
                      [a, b, c](int x) {
                        return std::vector<QVariant>{
                            chartCell(Derive<double>([&] { return a * x * x + x * b + c; }))};
                      }),
            {0, 9, 0}, 2,
            QStringLiteral("Equation 6.    y = ax") + SquaredSign() + QStringLiteral(" + bx + c"));

  beginCalcPage();
  quadraticTable(true);
}

void Graphing::quadraticTable(bool full) {
  const QString squared = SquaredSign();
  // One row for each x, under a heading for each column: the widest value (a long one in exponent
  // form) fits its column, and the last column ends inside the picture.
  struct Column {
    QString heading;
    int16_t x;
    int32_t colour;
  };
  const std::vector<Column> columns =
      full ? std::vector<Column>{{QStringLiteral("x values"), 10, 12},
                                 {QStringLiteral("ax") + squared, 70, 4},
                                 {QStringLiteral("bx"), 180, 1},
                                 {QStringLiteral("ax") + squared + QStringLiteral(" + bx + c"), 290, 9}}
           : std::vector<Column>{{QStringLiteral("x values"), 10, 12},
                                 {QStringLiteral("x") + squared + QStringLiteral(" values"), 80, 9},
                                 {QStringLiteral("ax") + squared, 180, 4}};
  for (const Column& column : columns) PrintText(column.x, 20, column.heading, column.colour, 8, Regular);
  const double a = ValueN, b = ValueB, c = ValueC;
  for (int row = 0; row < 13; ++row) {
    const auto y = static_cast<int16_t>(40 + 17 * row);
    // The x values are step, 2 step, ...: a tenth of the x range from 21 upward, else 1.
    const double x = XRange > 20 ? (row + 1) * static_cast<double>(XRange) / 10.0 : row + 1.0;
    const std::vector<double> values = full ? std::vector<double>{x, a * x * x, x * b, a * x * x + x * b + c}
                                            : std::vector<double>{x, x * x, a * x * x};
    // x itself is written as it is (10.5, not 11 beside x² of 110); the results worked from it rounded.
    PrintText(columns[0].x, y, ValueText(x), columns[0].colour, 8, Regular);
    for (size_t k = 1; k < columns.size(); ++k)
      if (const auto shown = roundedAsShown(values[k]))
        PrintText(columns[k].x, y, ValueText(*shown), columns[k].colour, 8, Regular);
  }
  PrintText(10, 275, QStringLiteral("Note results have been rounded to avoid overwriting."), 0, 8, Regular);
  PrintText(10, 295, QStringLiteral("Only +x values are calculated."), 0, 8, Regular);
}

void Graphing::SimultaneousGraphPage() {
  setPageCaption(QStringLiteral("Simultaneous Linear Equations: y = -x, y = mx + c"));
  Calcbox->setHeightPx(234);
  const double m = ValueM, c = ValueC;
  // Where y = -x meets y = mx + c; parallel lines (m = -1) meet nowhere and the point is left out.
  // m + 1 worked exactly from the m typed: -0.999999999999999 + 1 is 1 × 10⁻¹⁵, where the doubles' sum
  // is 1.0000000000000007 × 10⁻¹⁵ and put the point at -1.235555 × 10²⁹ for -1.234568 × 10²⁹.
  const ExactDecimal mPlusOne = ExactDecimal::Of(m) + ExactDecimal::Whole(1);
  const std::optional<double> y = Derive([&] { return checkedDivWithinSingle(c, mPlusOne.ToDouble()); });
  const std::optional<double> x = DeriveFrom([&] { return -*y; }, y);
  fillChart(chartRows(XRange,
                      [m, c](int px) {
                        return std::vector<QVariant>{chartCell(Derive([&] { return px * m + c; })), -px};
                      }),
            {0, 12, 9, 0}, 3, QStringLiteral("Equation 7.    y = -x   :   y = mx + c"));

  beginCalcPage();
  CalcLine(10, 25,
           QStringLiteral("The x and y position, where lines intersect, will satisfy both equations."));
  CalcLine(10, 50, QStringLiteral("y = -x"));
  CalcLine(10, 75, QStringLiteral("y = mx + c"));
  CalcLine(10, 100, QStringLiteral("Point of intersection (x , y)"));
  // x = -c / (m + 1), in letters and in numbers, then its value. At m = -1 the lines are
  // parallel: m + 1 is 0, x has no value, and the page says so in words.
  PrintFraction(10, 125, 8, QStringLiteral("x = -"), 9, 0, QStringLiteral("c"), QStringLiteral("m + 1"),
                Regular);
  if (m + 1 == 0) {
    PrintText(PenXAfter(5), 125,
              QStringLiteral(", and m + 1 = ") + TypedValueText(m) + QStringLiteral(" + 1 = 0."), 9, 8,
              Regular);
    if (c == 0) {
      CalcLine(10, 150, QStringLiteral("The two equations are one line, y = -x:"));
      CalcLine(10, 175, QStringLiteral("every point on it satisfies both."));
    } else {
      CalcLine(10, 150, QStringLiteral("The lines are parallel and do not meet:"));
      CalcLine(10, 175, QStringLiteral("no point satisfies both equations."));
    }
    return;
  }
  PrintText(PenXAfter(5), 125, QStringLiteral(" = -"), 9, 8, Regular);
  PrintFraction(PenXAfter(5), 125, 9, QString(), 9, 0, TypedValueText(c),
                TypedValueText(m) + QStringLiteral(" + 1"), Regular);
  const std::optional<QString> xt = DeriveFrom<QString>([&] { return TwoDecimalsText(*x); }, x);
  const std::optional<QString> yt = DeriveFrom<QString>([&] { return TwoDecimalsText(*y); }, y);
  // A point past the single range is said in words.
  // "≈" before the figures where their two decimals round the point (4 / 1.45), "=" only where
  // the figure is the quotient itself.
  const QString xSign = xt ? ExactQuotientSign(-ExactDecimal::Of(c), mPlusOne, *xt) : QString(),
                ySign = yt ? ExactQuotientSign(ExactDecimal::Of(c), mPlusOne, *yt) : QString();
  PrintText(PenXAfter(10), 125, xt ? xSign + *xt : QStringLiteral(": too large to work."), 9, 8, Regular);
  // y is a number and the point a pair: each is written as what it is.
  CalcLine(10, 150, QStringLiteral("y = -x") + (yt ? ySign + *yt : QStringLiteral(": too large to work.")));
  if (xt && yt)
    CalcLine(10, 175,
             QStringLiteral("(x , y)") +
                 (xSign == ySign ? xSign : QLatin1Char(' ') + AboutEqualSign() + QLatin1Char(' ')) +
                 QStringLiteral("(") + *xt + QLatin1Char(',') + *yt + QLatin1Char(')'));
}

// --- Gradient pages ---

namespace {

// The ruler through (cx, cy) at `angle`, `fit` times its full size: its tips 51 units either side
// of the point where they fall, not taken to whole units (a steep ruler's run of a few units would
// read its gradient far out), and the rise-and-run triangle whose right angle is at K; gives the
// two tips.
std::pair<QPointF, QPointF> drawRuler(int16_t cx, int16_t cy, double py, float angle, double fit) {
  const auto shaft = [&](double length, double towards, int32_t colour) {
    const QPointF end = QPointF(cx, cy) + Towards(towards) * (length * fit);
    DrawLine(0, cx, cy, -1, static_cast<float>(end.x()), static_cast<float>(end.y()), colour, QString());
    return end;
  };
  const QPointF t1 = shaft(51, angle, 15);
  const QPointF k(t1.x(), 2 * py - t1.y());
  DrawLine(2, static_cast<float>(t1.x()), static_cast<float>(t1.y()), 0, 0,
           static_cast<float>(2 * (py - t1.y())), 8, QString());
  const QPointF t2 = shaft(51, angle + 180.0, 15);
  DrawLine(2, static_cast<float>(t2.x()), static_cast<float>(t2.y()), -1, static_cast<float>(k.x()),
           static_cast<float>(k.y()), 8, QString());
  shaft(75, angle, 1);
  shaft(75, angle + 180.0, 1);
  DrawDot2(cx, cy, 1);
  return {t1, t2};
}

// How large the ruler and its triangle are drawn round a point at height py, turned to `angle`, at
// least a quarter of the full size for the sides to read. A point near the page's top has them
// smaller, whole on the page with the marks over a triangle reaching up; one near the grid's foot
// the same, above the gradient's fraction, with room under the ruler's foot for the run's label
// where its mark stands under the triangle (`runUnder`: the label, kept clear of a steep ruler,
// may stand under its end).
double rulerFit(double py, float angle, bool upperHalf, bool runUnder) {
  const double reach = std::fabs(SinDegrees(angle));
  const double foot = kRatioTop - py - (runUnder ? 32 : 4);
  return std::max(0.25, std::min({ShrinkToFit(py - 4, 75 * reach), ShrinkToFit(foot, 75 * reach),
                                  upperHalf || runUnder ? 1.0 : ShrinkToFit(py - 34, 51 * reach)}));
}

// How large the ruler may be drawn from the point at px where it and the rise's mark would reach
// the point's "x = " and "y = " texts at the page's top right: the ruler's end 5 clear of them;
// where the rise's mark stands right of the tip, a ruler near level has it past the ruler's end,
// its label clear of the ruler (under the mark where the texts stand beside it): 35 more.
double clearOfPointTexts(double px, float angle, bool tipRight) {
  return std::max(0.25,
                  ShrinkToFit(kPointTextsLeft - (tipRight ? 40 : 5) - px, 75 * std::fabs(CosDegrees(angle))));
}

// The ruler at `fit` round `centre`: its tips T1 and T2 51 units either side of the point (a full
// ruler's not yet taken to whole units) and the ends a and b of its visible line.
struct RulerShape {
  QPointF t1, t2, a, b;
};
RulerShape rulerShape(QPointF centre, float angle, double fit) {
  const QPointF along = Towards(angle);
  return {centre + along * (51 * fit), centre - along * (51 * fit), centre - along * (75 * fit),
          centre + along * (75 * fit)};
}

// The run's width mark: its left end, half its span, its height and where its label stands.
struct RunMark {
  double left;
  int16_t halfSpan;
  double y;
  QRectF label;
};

// The run's mark off the triangle's lower side (`under`, the label under the mark) or its upper
// one (the label over it): 10 off, or further until the label keeps clear of the ruler.
RunMark runMark(const RulerShape& ruler, bool tipRight, bool under, const QString& run) {
  const double x1 = ruler.t1.x(), x2 = ruler.t2.x();
  const double left = tipRight ? x2 : x1;
  const int16_t halfSpan = CInt(std::fabs(x1 - x2) / 2);
  const QSizeF size = markLabelSize(run);
  const double side = under ? std::max(ruler.t1.y(), ruler.t2.y()) : std::min(ruler.t1.y(), ruler.t2.y());
  const double offset = markOffset(
      [&](double off) {
        const double y = side + (under ? off : -off);
        return QRectF(left + halfSpan - size.width() / 2 + 2, y - 6, size.width(), size.height());
      },
      ruler.a, ruler.b);
  const double y = side + (under ? offset : -offset);
  // As DrawWidthMark sets it: held in the mark's gap where the mark has room, else beside it.
  const bool held = halfSpan - size.width() / 2 >= MarkSegmentRoom;
  const double top = held ? y - 6 : under ? y + 4 : y - 3 - size.height();
  return {left, halfSpan, y,
          QRectF(left + halfSpan + 1 - size.width() / 2, top, size.width(), size.height())};
}

// The rise's height mark: where it stands, its lower end, the length of each of its segments.
struct RiseMark {
  double x, lowerEnd, segment;
};

// The rise's mark beside the triangle's upright side, away from it: 10 off, or further until its
// label keeps clear of the ruler.
RiseMark riseMark(const RulerShape& ruler, bool upperHalf, bool tipRight, const QString& rise) {
  const double x1 = ruler.t1.x(), y1 = ruler.t1.y(), y2 = ruler.t2.y();
  const QSizeF size = markLabelSize(rise);
  const double lowerEnd = upperHalf ? y2 : y1, segment = std::fabs(y2 - y1) / 2 - 8;
  const double offset = markOffset(
      [&](double off) {
        const double x = x1 + (tipRight ? off : -off);
        return QRectF(x - size.width() / 2, lowerEnd - (segment + 13), size.width(), size.height());
      },
      ruler.a, ruler.b);
  return {x1 + (tipRight ? offset : -offset), lowerEnd, segment};
}

// The rise and run read between a ruler's tips, in squares, and the gradient's size, rise / run
// (none for an upright ruler). Each side is written to two decimals, or to as many more (up to
// six) as a steep or a shallow ruler needs for the sides written to give the gradient written:
// at 86 degrees 8.48 over 0.59 would give 14.37 where tan 86 is 14.30.
struct RulerFigures {
  QString rise, run;
  std::optional<double> gradient;
};
RulerFigures rulerFigures(const RulerShape& r) {
  const double rise = std::fabs(r.t1.y() - r.t2.y()) / kSquare,
               run = std::fabs(r.t1.x() - r.t2.x()) / kSquare;
  if (run == 0) return {ValueText(rise), ValueText(run), std::nullopt};
  const double gradient = rise / run;
  const auto written = [](double side, int places) {
    return places == 2 ? ValueText(side) : QString::number(side, 'f', places);
  };
  RulerFigures figures{};
  for (int places = 2; places <= 6; ++places) {
    figures = {written(rise, places), written(run, places), gradient};
    if (ValueText(ShownNumber(figures.rise) / ShownNumber(figures.run)) == ValueText(gradient)) break;
  }
  return figures;
}
QString runText(const RulerShape& r) { return rulerFigures(r).run; }
QString riseText(const RulerShape& r) { return rulerFigures(r).rise; }

// How large the ruler round the point at (px, py), drawn from `centre`, is drawn, and whether
// the run's mark stands under its triangle.
struct RulerPlacement {
  double fit;
  bool runUnder;
};
RulerPlacement placeRuler(QPointF centre, double px, double py, float angle, bool upperHalf, bool tipRight) {
  const LabelPlacer texts(QRectF(), 2.0, DrawLogSize());
  // Whether the ruler at `at` or the rise's label would reach the point's texts.
  const auto meetsPointTexts = [&](double at) {
    const RulerShape shape = rulerShape(centre, angle, at);
    const QPointF end = shape.a.x() > shape.b.x() ? shape.a : shape.b;
    if (end.x() > kPointTextsLeft - 5 && end.y() < kPointTextsFoot + 5) return true;
    const QString riseAt = riseText(shape);
    const RiseMark mark = riseMark(shape, upperHalf, tipRight, riseAt);
    const QRectF label = HeightMarkLabelBox(
        static_cast<float>(mark.x), static_cast<float>(mark.lowerEnd), static_cast<float>(mark.segment), -1,
        riseMarkLabel(mark.x, mark.lowerEnd, mark.segment, riseAt, tipRight));
    return !texts.isClear(label);
  };
  // How large the ruler is drawn with the run's mark under the triangle or over it: smaller
  // again where it would reach the point's texts.
  // The rise's label may take more decimals than the room kept for it: smaller again, a step at a
  // time, until it keeps clear (down to a sixth of the full size at the grid's top corner).
  const auto fitted = [&](bool under) {
    double fit = rulerFit(py, angle, upperHalf, under);
    if (!meetsPointTexts(fit)) return fit;
    fit = std::min(fit, clearOfPointTexts(px, angle, tipRight));
    while (fit > 0.15 && meetsPointTexts(fit)) fit = std::max(0.15, fit - 0.02);
    return fit;
  };
  // The run's mark stands under a triangle reaching down, over one reaching up; under it too
  // where over it, even with the ruler drawn smaller, its label's figures would leave the page's
  // top (their ink starts kFigureInkDrop under the top of the label's line) and under it the
  // label keeps clear of the texts the page holds (the curve's name).
  bool runUnder = upperHalf;
  double fit = fitted(runUnder);
  if (!upperHalf) {
    const auto runLabel = [&](double at, bool under) {
      const RulerShape shape = rulerShape(centre, angle, at);
      return runMark(shape, tipRight, under, runText(shape)).label;
    };
    const double fitUnder = fitted(true);
    const QRectF under = runLabel(fitUnder, true);
    if (runLabel(fit, false).top() < -kFigureInkDrop && under.top() >= 0 && texts.isClear(under)) {
      runUnder = true;
      fit = fitUnder;
    }
  }
  return {fit, runUnder};
}

}  // namespace

void Graphing::GradientAtPointPage() {
  setPageCaption(QStringLiteral("Gradient of a Point on a Curve."));
  Calcbox->setHeightPx(148);
  DrawCentredGrid();
  drawCurve();
  PrintTextOnGround(200, 90, QStringLiteral("y = 0.12x") + SquaredSign() + QStringLiteral(" - 8.08"), 12, 8,
                    Regular);
  // The buttons turn the ruler freely; it is drawn within a turn, 0 and 360 kept as they are.
  if (RulerAngle > 360) RulerAngle = 0;
  if (RulerAngle < 0) RulerAngle = 360;
  const auto angle = static_cast<float>(RulerAngle);
  PrintText(490, 10, QStringLiteral("x = ") + TypedValueText(PointX1), 1, 8, Bold);
  PrintText(490, 35, QStringLiteral("y = ") + TypedValueText(PointY1), 1, 8, Bold);
  const double px = PointX1 * kSquare + kCentreX, py = -PointY1 * kSquare + kCentreY;
  const int16_t cx = CInt(px), cy = CInt(py);

  // The marks stand on the triangle's sides; the sign is that of the line's gradient.
  const bool rising = RulerAngle <= 90 || (RulerAngle > 180 && RulerAngle <= 270);
  const bool upperHalf = RulerAngle <= 180;
  const bool tipRight = RulerAngle <= 90 || RulerAngle > 270;
  const QPointF centre(cx, cy);
  const auto [fit, runUnder] = placeRuler(centre, px, py, angle, upperHalf, tipRight);
  const auto [t1, t2] = drawRuler(cx, cy, py, angle, fit);

  // The visible ruler and the tips as drawn, and where each mark stands.
  RulerShape shape = rulerShape(centre, angle, fit);
  shape.t1 = t1;
  shape.t2 = t2;
  const RulerFigures figures = rulerFigures(shape);
  const RunMark width = runMark(shape, tipRight, runUnder, figures.run);
  const RiseMark height = riseMark(shape, upperHalf, tipRight, figures.rise);
  // Each label on its ground over the grid, beside its mark away from the triangle where the
  // mark is too short to hold it.
  DrawWidthMark(static_cast<float>(width.left), static_cast<float>(width.y), width.halfSpan, 9,
                MarkLabel{figures.run, runUnder ? MarkAside::Below : MarkAside::Above, true}, FlagTrue,
                FlagTrue);
  DrawHeightMark(static_cast<float>(height.x), static_cast<float>(height.lowerEnd),
                 static_cast<float>(height.segment), 9, -1,
                 riseMarkLabel(height.x, height.lowerEnd, height.segment, figures.rise, tipRight), FlagTrue,
                 FlagTrue);
  // A level ruler's gradient is 0, neither rising nor falling; an upright one has none, its run
  // being 0: the page says so in words.
  const QString gradient = !figures.gradient        ? QString()
                           : *figures.gradient == 0 ? QStringLiteral("0")
                                                    : (rising ? QStringLiteral("+") : QStringLiteral("-")) +
                                                          ValueText(*figures.gradient);
  Label2->setText(AngleText(RulerAngle));
  // "≈" where the gradient's two decimals round the ruler's rise over its run.
  const QString gradientSign = figures.gradient ? ResultSign(*figures.gradient) : QString();

  // The sides are lengths, with no sign: a falling ruler's gradient is minus their quotient.
  const bool falling = figures.gradient && *figures.gradient != 0 && !rising;
  const auto printRatio = [falling](int16_t x, int16_t y, const QString& name, int32_t colour,
                                    const QString& vertical, const QString& horizontal) {
    PrintFraction(x, y, 8, falling ? name + QStringLiteral(" = -") : name, colour, falling ? 0 : FlagTrue,
                  vertical, horizontal, Regular);
  };
  printRatio(20, kRatioY, QStringLiteral("Gradient (ratio)"), 1, QStringLiteral("Vertical units"),
             QStringLiteral("Horizontal units"));
  PrintText(PenXAfter(10), kRatioY,
            figures.gradient ? gradientSign + gradient : QStringLiteral(": none, upright"), 1, 8, Regular);
  drawCentredAxisLabels();
  PrintFraction(555, 200, 8, QStringLiteral("Gradient"), 1, FlagTrue, QStringLiteral("dy"),
                QStringLiteral("dx"), Regular);
  PrintText(555, 230, QStringLiteral("d represents change"), 0, 8, Regular);
  PrintParagraph(400, 365, 15,
                 {QStringLiteral("Positive gradient slopes upward, negative"),
                  QStringLiteral("slopes downward.  Gradient = tan of the angle.")},
                 0, 7, Regular);

  beginCalcPage();
  printRatio(10, 25, QStringLiteral("Gradient"), 9, figures.rise, figures.run);
  PrintText(PenXAfter(10), 25,
            figures.gradient ? gradientSign + gradient
                             : QStringLiteral(": the ruler is upright, and ") + DivisionByZeroWords() + '.',
            9, 8, Regular);
  printCurveGradient();
}

void Graphing::printCurveGradient() {
  // The curve's own gradient at the point's x, 0.24x, which the ruler reads where it lies along
  // the curve at the point; a point off the curve is told where the curve passes. Both worked
  // exactly from the x typed: 0.24 × 2.08333333333333 is 0.4999999999999992, not the 0.50 written.
  const QString x = TypedValueText(PointX1);
  const ExactDecimal typed = ExactDecimal::Of(PointX1);
  const ExactDecimal slope = ExactDecimal::Of(0.24) * typed,
                     curveY = ExactDecimal::Of(0.12) * typed * typed - ExactDecimal::Of(8.08);
  const QString slopeText = ValueText(slope.ToDouble()), curveText = ValueText(curveY.ToDouble());
  const int16_t y = CalcLineWithinPage(
      10, 65,
      QStringLiteral("The curve's gradient at x = ") + x + QStringLiteral(" is 0.24 ") + MultiplySign() +
          QLatin1Char(' ') + x + ExactResultSign(slope, slopeText) + slopeText + QLatin1Char('.'));
  const double onCurve = 0.12 * PointX1 * PointX1 - 8.08;
  CalcLineWithinPage(10, static_cast<int16_t>(y + 25),
                     std::fabs(onCurve - PointY1) < 0.05
                         ? QStringLiteral("Turn the ruler to lie along the curve at the point to read it.")
                         : QStringLiteral("The point is off the curve, which passes x = ") + x +
                               QStringLiteral(" at y") + ExactResultSign(curveY, curveText) + curveText +
                               QLatin1Char('.'));
}

void Graphing::drawLineThrough(QPointF p, QPointF q, const QRectF& grid) {
  const auto f = [](double v) { return static_cast<float>(v); };
  // Each part kept to the grid, so that the carried-on line stops at the grid's edge.
  const auto part = [&](QPointF a, QPointF b) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double edges[4][2] = {{-dx, a.x() - grid.left()},
                                {dx, grid.right() - a.x()},
                                {-dy, a.y() - grid.top()},
                                {dy, grid.bottom() - a.y()}};
    for (const auto& [along, room] : edges) {
      if (along == 0) {
        if (room < 0) return;
        continue;
      }
      const double t = room / along;
      if (along < 0)
        t0 = std::max(t0, t);
      else
        t1 = std::min(t1, t);
    }
    if (t0 > t1) return;
    DrawLine(0, f(a.x() + t0 * dx), f(a.y() + t0 * dy), -1, f(a.x() + t1 * dx), f(a.y() + t1 * dy), 1,
             QString());
  };
  part(p, q);
  part(p, 2 * p - q);
  part(q, 2 * q - p);
}

void Graphing::drawSpanMarks(QPointF p, QPointF q, const QString& widthLabel, const QString& heightLabel) {
  const auto f = [](double v) { return static_cast<float>(v); };
  for (const QPointF& point : {p, q}) {
    DrawLine(2, f(point.x()), f(point.y()), -1, f(point.x()), 290, 8, QString());
    DrawLine(2, f(point.x()), f(point.y()), -1, 100, f(point.y()), 8, QString());
  }
  const int16_t halfWidth = CInt(std::fabs(q.x() - p.x()) / 2);
  const double halfHeight = f((std::fabs(q.y() - p.y()) - 15) / 2);
  const double left = std::min(p.x(), q.x()), bottom = std::max(p.y(), q.y());
  // A span too short for its label has it under the mark, a rise left of it, each on its ground.
  // A span shorter than an arrowhead has none: its heads would reach past its ends, onto the
  // axis's figures below.
  const int16_t widthHeads = std::fabs(q.x() - p.x()) >= 5 ? FlagTrue : 0;
  const int16_t heightHeads = std::fabs(q.y() - p.y()) >= 7 ? FlagTrue : 0;
  DrawWidthMark(f(left), 290, halfWidth, 5, MarkLabel{widthLabel, MarkAside::Below, true}, widthHeads,
                widthHeads);
  DrawHeightMark(100, f(bottom), f(halfHeight), 5, -1, MarkLabel{heightLabel, MarkAside::Left, true},
                 heightHeads, heightHeads);
}

void Graphing::ChordGradientPage() {
  setPageCaption(QStringLiteral("Gradient of a Curve."));
  Calcbox->setHeightPx(167);
  DrawCentredGrid();
  drawCurve();
  const QString x1t = TypedValueText(PointX1), y1t = TypedValueText(PointY1), x2t = TypedValueText(PointX2),
                y2t = TypedValueText(PointY2);
  PrintText(490, 10, QStringLiteral("x1 = ") + x1t, 4, 8, Bold);
  PrintText(490, 35, QStringLiteral("y1 = ") + y1t, 4, 8, Bold);
  PrintText(490, 60, QStringLiteral("x2 = ") + x2t, 2, 8, Bold);
  PrintText(490, 85, QStringLiteral("y2 = ") + y2t, 2, 8, Bold);
  const QPointF p(PointX1 * kSquare + kCentreX, -PointY1 * kSquare + kCentreY),
      q(PointX2 * kSquare + kCentreX, -PointY2 * kSquare + kCentreY);
  const std::size_t chordFrom = DrawLogSize();  // the figure over the grid and the curve
  drawLineThrough(p, q, QRectF(GridX, GridY - 122, 290, 290));
  DrawDot2(CInt(p.x()), CInt(p.y()), 4);
  DrawDot2(CInt(q.x()), CInt(q.y()), 2);
  // The spans in squares, straight from the points, written as the working writes them.
  const ExactDecimal dy = TypedSpan(PointY1, PointY2), dx = TypedSpan(PointX1, PointX2);
  drawSpanMarks(p, q, ValueText(dx), ValueText(dy));
  // Each point's label above and left of it, on its ground over the lines: right of it where
  // it would reach the height mark, below it at the grid's top, and above the width mark's row.
  const auto labelBox = [](QPointF at, const QString& label) {
    const double width = SubSupWidth(label, 8, Regular);
    double top = at.y() - 15;
    if (top < 18) top = at.y() + 5;
    top = std::min(top, 270.0);
    const double left = at.x() - 10 - width < 110 ? at.x() + 10 : CInt(at.x() - 10) - width;
    return QRectF(left, CInt(top), width, LabelSize(label).height());
  };
  const auto pointLabel = [&](QPointF at, const QString& label, int32_t colour) {
    const QRectF box = labelBox(at, label);
    if (box.left() > at.x())
      PrintTextOnGround(CInt(box.left()), CInt(box.top()), label, colour, 8, Regular);
    else
      printPointLabel(CInt(at.x() - 10), CInt(box.top()), label, colour);
  };
  const QString pText = QLatin1Char('(') + x1t + QStringLiteral(", ") + y1t + QLatin1Char(')'),
                qText = QLatin1Char('(') + x2t + QStringLiteral(", ") + y2t + QLatin1Char(')');
  pointLabel(p, pText, 4);
  // Points close together: the second label stands clear of the first and of the chord.
  if (labelBox(q, qText).intersects(labelBox(p, pText)))
    LabelPlacer(QRectF(GridX, GridY - 122, 290, 290), 2.0, chordFrom)
        .placeOnGround(q, 135, 10 + LabelSize(qText).width() / 2, qText, 2);
  else
    pointLabel(q, qText, 2);

  // An upright chord stands at 90 degrees; two equal points make no line and leave the angle.
  if (dx.Sign() != 0 || dy.Sign() != 0) RulerAngle = SlopeDegrees(dy.ToDouble(), dx.ToDouble());
  printChordGradient(x1t, y1t, x2t, y2t);
}

void Graphing::printChordGradient(const QString& x1t, const QString& y1t, const QString& x2t,
                                  const QString& y2t) {
  // The gradient is the rise over the run, y2 - y1 over x2 - x1, with its sign: a line falling to
  // the right has a negative one. Its angle to the x axis is tan⁻¹ of it, -90 to 90 degrees. An
  // upright chord has no gradient (a division by 0) and stands at 90; two equal points make no line.
  // The differences worked exactly from the values typed, with their signs: 7.00000000000001 - 0
  // is not 7.
  const ExactDecimal rise = TypedDifference(PointY1, PointY2), run = TypedDifference(PointX1, PointX2);
  const bool samePoint = run.Sign() == 0 && rise.Sign() == 0, upright = run.Sign() == 0 && rise.Sign() != 0;
  const QString riseText = ValueText(rise), runText = ValueText(run);
  const std::optional<double> gradient =
      samePoint || upright ? std::nullopt : std::optional<double>(rise.ToDouble() / run.ToDouble());
  const double lineAngle = gradient ? std::atan(*gradient) / RadiansPerDegree : 0.0;
  const QString said = samePoint ? QStringLiteral(": the points are one, so there is no line.")
                                 : QStringLiteral(": upright, and ") + DivisionByZeroWords() + '.';
  // "=" only before the quotient's own figure, and before an angle only at 0 and 45 degrees: tan⁻¹
  // of any other quotient of decimals is irrational.
  const QString gradientText =
      gradient ? ExactQuotientSign(rise, run, ValueText(*gradient)) + ValueText(*gradient) : said;
  const bool wholeAngle = rise.Sign() == 0 || rise == run || rise == -run;
  const QString angleText =
      wholeAngle ? UnitResult(AngleText, lineAngle) : UnitResult(AngleText, Irrational{lineAngle});
  PrintFraction(20, 345, 8, QStringLiteral("Gradient of the line"), 6, FlagTrue, QStringLiteral("y2 - y1"),
                QStringLiteral("x2 - x1"), Regular);
  PrintText(PenXAfter(10), 345, gradientText, 6, 8, Regular);
  const QString uprightAngle =
      QStringLiteral("Angle of the line =") + AngleText(90) + QStringLiteral(", upright.");
  if (gradient)
    PrintSubSup(20, 385, QStringLiteral("Angle of the line = tansup(-1) gradient") + angleText, 6, 8,
                Regular);
  else if (upright)
    PrintText(20, 385, uprightAngle, 6, 8, Regular);
  drawCentredAxisLabels();

  beginCalcPage();
  PrintFraction(10, 25, 8, QStringLiteral("Gradient of the line"), 9, FlagTrue,
                y2t + QStringLiteral(" - ") + y1t, x2t + QStringLiteral(" - ") + x1t, Regular);
  PrintFraction(10, 65, 8, QStringLiteral(" "), 9, FlagTrue, riseText, runText, Regular);
  PrintText(PenXAfter(10), 65, gradientText, 9, 8, Regular);
  if (gradient) {
    PrintFraction(10, 105, 8, QStringLiteral("Angle of the line = tansup(-1)"), 9, 0, riseText, runText,
                  Regular);
    PrintText(PenXAfter(10), 105, angleText, 9, 8, Regular);
  } else if (upright) {
    CalcLine(10, 105, uprightAngle);
  }
}

void Graphing::JourneyGraphPage() {
  setPageCaption(QStringLiteral("Distance / Time Graph."));
  Calcbox->setHeightPx(148);
  DrawJourneyGrid(QString());
  // One square is 20 time units (12 minutes) across and 10 miles up, from (51, 308).
  const QPointF a(51 + 12 * (PointX1 - 900) / 20, 308 - 12 * PointY1 / 10),
      b(51 + 12 * (PointX2 - 900) / 20, 308 - 12 * PointY2 / 10);
  DrawMacro(51, 308, QStringLiteral("c12 m60,-50 m60,-20 m60,-80 r60 m60,-45 m60,-40 m60,-25 m60,-28"));
  drawLineThrough(a, b, QRectF(GridX, GridY - 120, 482, 288));
  DrawDot2(CInt(a.x()), CInt(a.y()), 4);
  DrawDot2(CInt(b.x()), CInt(b.y()), 2);
  // The journey's stages named over the lines, each on its ground.
  PrintTextOnGround(200, 210, QStringLiteral("A"), 1, 8, Regular);
  PrintTextOnGround(235, 160, QStringLiteral("B"), 1, 8, Regular);
  PrintTextOnGround(295, 155, QStringLiteral("C"), 1, 8, Regular);
  PrintTextOnGround(420, 80, QStringLiteral("D"), 1, 8, Regular);
  // Times are hours x 100: the span in hours and miles straight from the inputs, exact to the
  // places typed and written with them, so that the speed is worked from the figures written
  // (12.345 to 125 miles is 112.655, not the 112.66 over 0.33 hours that gave 343.12).
  const ExactDecimal hours = TypedSpan(PointX1, PointX2).Shifted(-2), miles = TypedSpan(PointY1, PointY2);
  drawSpanMarks(a, b, ValueText(hours), ValueText(miles));
  // No time passed has no speed, a division by 0: the page says so in words.
  const std::optional<double> speed =
      hours.Sign() == 0 ? std::nullopt : std::optional<double>(miles.ToDouble() / hours.ToDouble());
  const QString result = speed ? ExactQuotientSign(miles, hours, ValueText(*speed)) + ValueText(*speed) +
                                     QStringLiteral(" m.p.h.")
                               : QStringLiteral(": none, no time passed.");
  PrintFraction(320, 370, 8, QStringLiteral("Speed"), 6, FlagTrue, QStringLiteral("Distance in miles"),
                QStringLiteral("Time in hours"), Regular);
  PrintText(PenXAfter(10), 370, result, 6, 8, Regular);

  beginCalcPage();
  // One mile and one hour are singular: "38 miles" over "1 hour".
  const auto counted = [](const ExactDecimal& value, const char* one, const char* more) {
    return ValueText(value) + QLatin1Char(' ') + QLatin1String(value == ExactDecimal::Whole(1) ? one : more);
  };
  PrintFraction(10, 25, 8, QStringLiteral("Speed"), 9, FlagTrue, counted(miles, "mile", "miles"),
                counted(hours, "hour", "hours"), Regular);
  PrintText(PenXAfter(10), 25, speed ? result : QStringLiteral(": ") + DivisionByZeroWords() + '.', 9, 8,
            Regular);
}

}  // namespace zv
