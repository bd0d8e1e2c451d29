#include "editors/StatsEditor.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "editors/EditorScript.h"
#include "editors/StatsCharts.h"
#include "framework/CalcForm.h"
#include "framework/Degrees.h"
#include "framework/DrawMacro.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/InputHooks.h"
#include "framework/InputLimits.h"
#include "framework/InputPair.h"
#include "framework/Keypad.h"
#include "framework/LabelPlacer.h"
#include "framework/NotesFile.h"
#include "framework/NumberText.h"
#include "framework/SharedState.h"
#include "framework/TextPrimitives.h"
#include "framework/Theory.h"
#include "framework/ToolbarState.h"
#include "framework/TopicLayout.h"
#include "framework/VectorMarks.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/StepFailure.h"
#include "platform/WindowFonts.h"
#include "platform/WindowRegistry.h"

namespace zv {

namespace {

// A white ground under a label's text. Through its palette, not a style sheet: a control with a
// style sheet keeps the font it had when the desktop's font changes.
void WhiteGround(QLabel& label) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, Qt::white);
  label.setPalette(palette);
  label.setAutoFillBackground(true);
}

constexpr int Slot = 126;
constexpr int Rows = 16;
// The largest step, x2 - x1 of row 0, the equal classes fill in by (a 16-bit whole number).
constexpr double MaxFillStep = 32767;

const char* const ChartNames[] = {
    "Frequency Polygon.", "Frequency Polygon (Grouped Data).",    "Bar Chart.",
    "Histogram.",         "Histogram (Unequal Class Intervals).", "Cumulative Frequency Polygon.",
    "Pie Chart."};
const char* const Months[] = {"JAN 07", "FEB 07", "MAR 07", "APR 07", "MAY 07", "JUN 07", "JUL 07", "AUG 07",
                              "SEP 07", "OCT 07", "NOV 07", "DEC 07", "JAN 08", "FEB 08", "MAR 08", "APR 08"};
struct UnequalRow {
  int from, to, frequency;
};
// Every class at least two values wide: the x1 labels of narrower bars run together.
const UnequalRow UnequalTable[Rows] = {{2, 13, 64},  {14, 15, 23}, {16, 19, 7},  {20, 23, 56},
                                       {24, 25, 12}, {26, 33, 65}, {34, 37, 14}, {38, 41, 23},
                                       {42, 43, 47}, {44, 45, 76}, {46, 49, 42}, {50, 54, 85},
                                       {55, 56, 34}, {57, 61, 43}, {62, 64, 57}, {65, 66, 86}};
const int CumulativeFrequencies[Rows] = {2, 23, 5, 14, 22, 60, 187, 304, 285, 156, 78, 36, 18, 7, 4, 1};
// The grid's headers: what stands over its first columns, then "Freq.(f)" over the frequencies.
const char* const ClassHeader = "Class x1 to x2";
const char* const FrequencyHeader = "Freq.(f)";
const QString Frequency = QStringLiteral("Frequency");
// The histograms' width as they work it: whole-number classes 16-20 run from 15.5 to 20.5.
const char* const ClassWidthText = "Width of class interval (x2 - x1 + 1)";
// The histograms' bars rise at most this far above the base line (y 400), so that the formula
// drawn over them (y 30 to 60) stays clear of the tallest; their scale labels follow.
constexpr double DensityBarsHeight = 330;
constexpr int DensityLabelStep = 33;
// How high the cumulative frequency polygon rises above its base line (y 400): its top stays
// below the box plot drawn over it.
constexpr double PolygonHeight = 270;
// The least room between two labels of the base line, in page units.
constexpr double LabelGap = 4;

// A vertical scale's label ending at x `right`, its middle level with the height `y` it reads,
// where the points and bars of that value stand (its top there stood it half a line high).
void PrintScaleLabel(int16_t right, double y, const QString& text) {
  PrintTextRight(right, static_cast<int16_t>(std::lround(y - LabelSize(text).height() / 2)), text, 0, 8,
                 Regular);
}

// The label `k` steps up a scale stepping by `step` (1, 2 or 5 times a power of ten) in plain
// digits, exactly: eleven steps of 0.00005 are "0.00055".
QString ScaleStepText(int k, double step) {
  const int power = static_cast<int>(std::floor(std::log10(step) + 1e-9));
  const long long units = k * std::llround(step / std::pow(10.0, power));
  if (power >= 0) return QString::number(units) + QString(power, QLatin1Char('0'));
  QString digits = QString::number(units).rightJustified(1 - power, QLatin1Char('0'));
  digits.insert(digits.size() + power, QLatin1Char('.'));
  while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
  if (digits.endsWith(QLatin1Char('.'))) digits.chop(1);
  return digits;
}

// Whether the twelve labels of a vertical scale (`label` of k, 0 to 11) end at x 40 clear of
// `title` set upright a character a line at x 4.
bool ScaleLabelsFit(const std::function<QString(int)>& label, const QString& title) {
  double titleRight = 0;
  for (const QChar c : title) titleRight = std::max(titleRight, LabelSize(QString(c), 8, Bold).width());
  const double room = 40 - (4 + titleRight) - LabelGap;
  for (int k = 0; k <= 11; ++k)
    if (LabelSize(label(k)).width() > room) return false;
  return true;
}

// The largest frequency a cell holds (a 16-bit whole number).
const QString LargestFrequency = QString::number(std::numeric_limits<int16_t>::max());

// The width in twips at which `cell`, in its frame and its font at no more than the usual desktop
// size, shows `text` whole: the layout is designed at that size, and a larger font grows it
// (FontGrowth.h).
int WidthShowing(const QLabel& cell, const QString& text) {
  QLabel probe;
  probe.setFrameStyle(cell.frameStyle());
  QFont font = cell.font();
  if (font.pointSizeF() > UsualDesktopPoints) font.setPointSizeF(UsualDesktopPoints);
  probe.setFont(font);
  probe.setText(text);
  return pixelsToTwips(probe.sizeHint().width());
}

// The header `label` shows: `first` and, blanks after it, FrequencyHeader starting where the
// frequencies' column does (`column` twips from the label's left edge), as the label's font at no
// more than the usual desktop size sets them: the layout is designed at that size.
QString GridHeader(const QLabel& label, const QString& first, int column) {
  QFont font = label.font();
  if (font.pointSizeF() > UsualDesktopPoints) font.setPointSizeF(UsualDesktopPoints);
  const QFontMetrics metrics(font);
  const int at = twipsToPixels(column) - label.contentsMargins().left();
  QString text = first + QLatin1Char(' ');
  while (metrics.horizontalAdvance(text + QLatin1Char(' ')) <= at) text += QLatin1Char(' ');
  return text + QLatin1String(FrequencyHeader);
}

// A default row's random frequency, 1 to 10.
QString RandomFrequency() { return PlainText(static_cast<int>(Int(10 * static_cast<double>(Rnd()))) + 1); }

// The toolbar's two pictures: a page of lines for the notes, three bars for the charts.
QIcon NotesIcon() {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setBrush(Qt::white);
  painter.drawRect(3, 1, 13, 17);
  for (int y = 5; y <= 14; y += 3) painter.drawLine(6, y, 13, y);
  return QIcon(pixmap);
}
QIcon GraphsIcon() {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.drawLine(2, 18, 18, 18);
  painter.drawLine(2, 2, 2, 18);
  const QColor colours[] = {QColor(0, 0, 255), QColor(0, 160, 0), QColor(255, 0, 0)};
  const int heights[] = {8, 14, 5};
  for (int b = 0; b < 3; ++b) painter.fillRect(4 + 5 * b, 18 - heights[b], 4, heights[b], colours[b]);
  return QIcon(pixmap);
}

// The strict reading of a whole caption as a number; a caption that is no number fails.
double StrictNumber(const QString& caption) {
  bool ok = false;
  const double value = caption.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) failStep(RunError::TypeMismatch);
  return value;
}

// A cell's caption as its leading number (Val); empty past the double range.
std::optional<double> CellNumber(const CaptionLabel& cell) {
  return Derive<double>([&] { return Val(cell.caption()); });
}

// A frequency cell's caption as a 16-bit whole number (CInt of its Val); empty past that range.
std::optional<int16_t> CellFrequency(const CaptionLabel& cell) {
  return Derive<int16_t>([&] { return Val(cell.caption()); });
}

// A cell's strict number (StrictNumber) plus `step`; empty for a caption that is no number.
std::optional<double> StrictNumberPlus(const CaptionLabel& cell, int step) {
  return Derive<double>([&] { return StrictNumber(cell.caption()) + step; });
}

// The box of a pie label of `size` (its two lines) in `direction`: the label point 200 units from
// the centre (300, 220), the row's label above it and its frequency below.
QRectF PieLabelBox(double direction, const QSizeF& size) {
  const double a = direction * RadiansPerDegree;
  return {300 + 200 * std::cos(a) - size.width() / 2, 220 - 200 * std::sin(a) - 7, size.width(),
          size.height()};
}

// The pie's page, in page units.
const QRectF PiePage(0, 0, 581, 445);

// Whether a label's box stands on the page clear of every box taken, a gap around it.
bool StandsClear(const QRectF& box, const std::vector<QRectF>& taken) {
  const QRectF room = box.adjusted(-LabelGap, -LabelGap / 2, LabelGap, LabelGap / 2);
  return PiePage.contains(box) &&
         std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(room); });
}

// The directions of the pie's labels, the widest wedges' first: a wedge's label at the middle of
// its wedge, or turned a degree at a time within its wedge until it stands clear of the labels
// placed before it; the label of a row of no frequency (no wedge, its direction shared with its
// neighbours) turned either way, a few degrees at a time, as far as it must. A label with no clear
// place (a wedge too thin to part from its neighbours) has no direction: the key lists it.
std::vector<std::optional<double>> PieLabelDirections(const std::vector<PieWedge>& wedges,
                                                      const std::vector<QSizeF>& sizes,
                                                      std::vector<QRectF>& taken) {
  std::vector<std::optional<double>> directions(wedges.size());
  const auto sweep = [&](std::size_t i) { return std::max(0.0, wedges[i].end - wedges[i].start); };
  std::vector<std::size_t> order(wedges.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sweep(a) > sweep(b); });
  for (const std::size_t i : order) {
    const bool empty = sweep(i) <= 1e-9;
    const double reach = empty ? 180 : sweep(i) / 2, by = empty ? 2 : 1;
    for (int turn = 0; (turn + 1) / 2 * by <= reach; ++turn) {
      const double direction = wedges[i].direction + (turn % 2 == 0 ? by : -by) * ((turn + 1) / 2);
      const QRectF box = PieLabelBox(direction, sizes[i]);
      if (StandsClear(box, taken)) {
        directions[i] = direction;
        taken.push_back(box);
        break;
      }
    }
  }
  return directions;
}

// The key's box of `rows` lines `lineHeight` apart, `width` wide: in the first corner of the page
// clear of the labels taken and of the pie (its centre (300, 220), radius 180), else the top left.
QRectF PieKeyBox(double width, double height, const std::vector<QRectF>& taken) {
  const double x[] = {2, PiePage.width() - 2 - width};
  const double y[] = {2, PiePage.height() - 2 - height};
  for (const double top : y)
    for (const double left : x) {
      const QRectF box(left, top, width, height);
      const double nearX = std::clamp(300.0, box.left(), box.right()) - 300;
      const double nearY = std::clamp(220.0, box.top(), box.bottom()) - 220;
      if (StandsClear(box, taken) && std::hypot(nearX, nearY) > 180 + LabelGap) return box;
    }
  return {2, 2, width, height};
}

// A page x or y computed in double, as a 16-bit coordinate; empty past the 16-bit range.
std::optional<int16_t> Coordinate(double value) {
  return Derive<int16_t>([&] { return toInt16(value); });
}

// Where a box plot label goes: at `box`, or as few lines down as clears every label placed before
// it and the plot's uprights while it stays above `floor` (the polygon's top); where no such line
// is clear under its value, the nearest clear place beside a text or upright along one of those
// lines (its left from `leftmost` to `rightmost`); failing that, the first clear line further down.
QRectF BoxPlotLabelPlace(const QRectF& box, const std::vector<QRectF>& taken, double floor, double leftmost,
                         double rightmost) {
  const auto clear = [&taken](const QRectF& at) {
    return std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(at); });
  };
  const double height = box.height();
  for (QRectF at = box; at.bottom() <= floor; at.translate(0, height))
    if (clear(at)) return at;
  std::optional<QRectF> nearest;
  const auto distance = [&box](const QRectF& at) { return std::abs(at.left() - box.left()); };
  for (QRectF line = box; line.bottom() <= floor; line.translate(0, height))
    for (const QRectF& t : taken)
      for (const double left : {t.right() + 3, t.left() - 3 - box.width()}) {
        QRectF at = line;
        at.moveLeft(std::clamp(left, leftmost, rightmost));
        if (clear(at) && (!nearest || distance(at) < distance(*nearest))) nearest = at;
      }
  if (nearest) return *nearest;
  QRectF at = box;
  for (int line = 0; line < 6 && !clear(at); ++line) at.translate(0, height);
  return at;
}

// Labels along the base line at y 410, each centred on its x in `size`: one that would run into
// the label before it (narrow classes of wide values: "32768-65534") is left out.
class BaseLabels {
 public:
  explicit BaseLabels(int16_t size) : size_(size) {}
  void print(double x, const QString& text) {
    const double half = SubSupWidth(text, size_, Regular) / 2.0;
    const std::optional<int16_t> at = Coordinate(x);
    if (!at || *at - half < end_ + LabelGap) return;
    PrintTextCentred(*at, 410, text, 0, size_, Regular);
    end_ = *at + half;
  }

 private:
  int16_t size_;
  double end_ = -1e9;  // the right edge of the last label drawn
};

// A line of the polygon's summary at x 460, a size smaller where it would run past the page's
// right edge (a quartile of six figures and two decimals).
void PrintSummaryLine(int16_t y, const QString& text, int16_t size) {
  if (460 + SubSupWidth(text, size, Regular) > 579) size = static_cast<int16_t>(size - 1);
  PrintText(460, y, text, 0, size, Regular);
}

}  // namespace

StatsEditor::StatsEditor() : PageWindow(QStringLiteral("StatsEditor"), QStringLiteral("Statistics Editor")) {
  buildControls();
  fixSizeTwips(FixedWidth, FixedHeight);
}

StatsEditor::~StatsEditor() = default;

void StatsEditor::buildControls() {
  buildToolbar();
  Combo1 = new QComboBox(this);
  placeTwips(Combo1, 6000, 45, 4815, 330);

  placeTwips(Picture1, 120, 480, 11655, 9615);
  Picture1->setSizePx(twipsToPixels(11655), twipsToPixels(9615));
  Picture1->setScale(581, 445);
  Label9 = new QLabel(Picture1);
  Label9->setWordWrap(true);
  Label9->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  WhiteGround(*Label9);
  placeTwips(Label9, 120, 120, 11400, 8820);
  Label9->hide();

  // The data panel is as wide as its widest header; the row numbers take two digits, and every
  // cell, x, x1 and x2 as the frequencies, the largest number a cell holds (32767), whole.
  SSPanel1 = new QFrame(this);
  SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Label2 = new QLabel(SSPanel1);
  placeTwips(Label2, 120, 240, panelWidth() - 180, 255);
  for (int i = 0; i < Rows; ++i) {
    const int top = 600 + 360 * i;
    auto* number = new QLabel(QString::number(i), SSPanel1);
    placeTwips(number, 120, top, 270, 255);
    Nlabel.add(number);
    CaptionLabel* cells[3];
    for (int c = 0; c < 3; ++c) {
      auto* cell = new CaptionLabel(SSPanel1);
      cell->setFrameStyle(QFrame::Box | QFrame::Plain);
      WhiteGround(*cell);
      if (i == 0 && c == 0) CellWidth = std::max(CellWidth, WidthShowing(*cell, LargestFrequency));
      const int lefts[] = {ValueLeft, valueToLeft(), frequencyLeft()};
      placeTwips(cell, lefts[c], top, CellWidth, 255);
      cell->setProperty("statsColumn", c);
      cell->setProperty("statsRow", i);
      cell->installEventFilter(this);
      cells[c] = cell;
    }
    Values.add(cells[0]);
    Values1.add(cells[1]);
    Freq.add(cells[2]);
    connect(cells[0], &CaptionLabel::captionChanged, this, [this, i] { Values_Change(0, i); });
    connect(cells[1], &CaptionLabel::captionChanged, this, [this, i] { Values_Change(1, i); });
    connect(cells[2], &CaptionLabel::captionChanged, this, [this, i] { Freq_Change(i); });
  }
  placeTwips(SSPanel1, PanelLeft, 480, panelWidth(), 7095);
  // The number of rows the table and the chart hold.
  Label1 = new QLabel(QStringLiteral("No. Rows"), SSPanel1);
  placeTwips(Label1, 120, 6600, 1020, 315);
  Combo2 = new QComboBox(SSPanel1);
  placeTwips(Combo2, 1200, 6600, 975, 315);

  SSPanel2 = new QLabel(this);
  SSPanel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SSPanel2->setWordWrap(true);
  SSPanel2->setAlignment(Qt::AlignCenter);
  placeTwips(SSPanel2, PanelLeft, 7680, panelWidth(), 2415);

  Nlabel.setName(QStringLiteral("Nlabel"));
  Values.setName(QStringLiteral("Values"));
  Values1.setName(QStringLiteral("Values1"));
  Freq.setName(QStringLiteral("Freq"));
  nameControls({{Combo1, "Combo1"},
                {Combo2, "Combo2"},
                {Label9, "Label9"},
                {SSPanel1, "SSPanel1"},
                {SSPanel2, "SSPanel2"},
                {Label1, "Label1"},
                {Label2, "Label2"}});

  connect(Combo1, &QComboBox::activated, this, [this](int item) { Combo1_Click(item); });
  connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  connect(Picture1, &PictureBox::clicked, this, [this] { Picture1_Click(); });
}

// The toolbar's two pictured buttons, "Notes" and "Graphs".
void StatsEditor::buildToolbar() {
  using Id = CommandId;
  Commands = std::make_unique<WindowCommands>(
      *this, QStringLiteral("StatsEditor"),
      WindowCommands::Handlers{{Id::StatsEditorNotes, [this] { Notes_Click(); }},
                               {Id::StatsEditorGraphs, [this] { Graphs_Click(); }}});
  Commands->action(Id::StatsEditorNotes)->setIcon(NotesIcon());
  Commands->action(Id::StatsEditorGraphs)->setIcon(GraphsIcon());
  Toolbar1 = BuildWindowToolbar(this, 5900, *Commands, {Id::StatsEditorNotes, Id::StatsEditorGraphs});
}

bool StatsEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QVariant column = watched->property("statsColumn");
    auto* cell = qobject_cast<QWidget*>(watched);
    if (mouse->button() == Qt::LeftButton && column.isValid() && cell && cell->isEnabled()) {
      Cell_Click(column.toInt(), watched->property("statsRow").toInt());
      return true;
    }
  }
  return PageWindow::eventFilter(watched, event);
}

void StatsEditor::Form_Load() {
  TopicTitle = QStringLiteral("STATISTICS EDITOR");
  CurrentForm = this;
  LockInputLabels();
  LastRow = 15;
  Randomize();
  // Item k holds k + 5 rows (rows 0 to k + 4).
  for (int last = 4; last <= LastRow; ++last) Combo2->addItem(QString::number(last + 1));
  Combo2->setCurrentIndex(0);
  for (const char* name : ChartNames) Combo1->addItem(QString::fromLatin1(name));
  Combo1->setCurrentIndex(0);
  ChartType = 0;
  SubTopic[Slot] = 0;
  showWindow();
  SetupChartType();
  growWithFont();  // its texts all set
}

void StatsEditor::Form_Activate() {
  NumberMode = 0;
  CurrentForm = this;
  DisableToolbar();
  offerPrintAndCopy();
  CentreInMainWindow(*this);
}

// Closing, the editor takes back the page commands it offered, as the graph editor does.
void StatsEditor::Form_QueryUnload(bool&) {
  if (!CurrentForm.is(this)) return;
  OfferPageCommands(false);
}

// The chart prints, copies and saves while it is the page; the notes have nothing drawn. The
// chart fills the printed page, so no notes are printed under it (they would overlap it).
void StatsEditor::offerPrintAndCopy() {
  const bool chart = Label9->isHidden();
  if (chart) TheoryText1 = TheoryText2 = TheoryText3 = TheoryText4 = QString();
  OfferPageCommands(chart);
}

void StatsEditor::Picture1_Click() {
  if (auto* theory = WindowRegistry::instance().find<Theory>()) theory->hideWindow();
  if (auto* calc = WindowRegistry::instance().find<CalcForm>()) calc->hideWindow();
}

void StatsEditor::Combo1_Click(int item) {
  CurrentForm = this;
  ChartType = static_cast<int16_t>(item);
  SubTopic[Slot] = item;
  Label9->hide();
  SetupChartType();
  growWithFont();  // the chart's header and default cells
}

void StatsEditor::Combo2_Click() {
  Label9->hide();
  const auto lastRow = static_cast<int16_t>(std::clamp(Combo2->currentIndex() + 4, 4, 15));
  if (ChartType == 4 && refusedShownOverlap(lastRow)) {
    Combo2->setCurrentIndex(LastRow - 4);
    return;
  }
  LastRow = lastRow;
  LayoutRows();
  DrawChart();
}

bool StatsEditor::ShowOwnNotes() {
  Commands->action(CommandId::StatsEditorNotes)->trigger();
  return true;
}

void StatsEditor::Notes_Click() {
  Label9->show();
  Label9->raise();
  Picture1->picture().cls();
  ShowNotes();
  offerPrintAndCopy();
}

void StatsEditor::Graphs_Click() {
  Label9->hide();
  DrawChart();
  offerPrintAndCopy();
}

void StatsEditor::Cell_Click(int column, int index) {
  ControlArray<CaptionLabel>& cells = column == 0 ? Values : column == 1 ? Values1 : Freq;
  InputColumn = static_cast<int16_t>(column);
  const char* const prompts[] = {"Value (", "Value to (", "Frequency ("};
  OpenInputFor(cells(index), QStringLiteral("Positive Integer No."),
               QString::fromLatin1(prompts[InputColumn]) + QString::number(index) + QLatin1Char(')'),
               PutAway::CalcAndNotes);
}

void StatsEditor::Values_Change(int column, int index) {
  if (InputLabelsLocked()) return;
  // One message for the entry: a value past the single range is told held at its end, unless it
  // is refused below for a reason of its own.
  HeldValueReport report;
  TellIfTypedValueHeld();
  // A class runs from x1 up to x2: an end typed past the other is refused, not left out of the chart.
  const bool classes = ChartType == 1 || ChartType == 3 || ChartType == 4 || ChartType == 5;
  // Equal classes fill in from row 0's x2 alone; its x1 cannot be typed.
  const bool equalClasses = ChartType == 1 || ChartType == 3 || ChartType == 5;
  if (classes) {
    const std::optional<double> typed = Derive<double>([] { return Val(InputValueText()); });
    const std::optional<double> other = CellNumber(column == 0 ? Values1(index) : Values(index));
    const double kept = column == 0 ? RowValue[index] : RowValueTo[index];
    if (typed && other &&
        RefusedOutOfOrder(*typed, *other, column == 0, QStringLiteral("class"), SingleText(kept),
                          !equalClasses))
      return;
    if (ChartType == 4 && typed && refusedOverlap(column, index, *typed, SingleText(kept))) return;
    // The rows below step by x2 - x1, a 16-bit whole number: past it they were left as they were,
    // classes that no longer followed row 0.
    if (equalClasses && typed && other &&
        RefusedOutside(*typed, *other + MaxFillStep, LimitAtMostElseRefused,
                       PlainText(*other + MaxFillStep) +
                           QStringLiteral(" (x1 + 32767), for the classes below to fill in from it"),
                       SingleText(kept)))
      return;
  }
  Label9->hide();
  if (equalClasses) FillClassIntervals();
  DrawChart();
  growWithFont();  // a longer value widens its cell at a larger font
}

namespace {

// A class as the overlap messages name it: "2 to 13 (row 0)".
QString classText(double from, double to, int row) {
  return QStringLiteral("%1 to %2 (row %3)").arg(PlainText(from), PlainText(to), QString::number(row));
}

}  // namespace

// The unequal classes follow one another down the rows without sharing a value: 10-20 then 15-25
// would put 15 to 20 in two bars, and 30-40 above 10-20 would draw the classes out of order. An x1
// is refused unless it is more than the x2 of the row above, an x2 unless it is less than the x1 of
// the row below. A row past those shown is not part of the chart: it is checked when it is shown.
bool StatsEditor::refusedOverlap(int column, int index, double typed, const QString& keptText) {
  const bool lower = column == 0;
  const int next = lower ? index - 1 : index + 1;
  if (next < 0 || next > LastRow) return false;
  const std::optional<double> nextFrom = CellNumber(Values(next)), nextTo = CellNumber(Values1(next));
  const std::optional<double> otherEnd = CellNumber(lower ? Values1(index) : Values(index));
  if (!nextFrom || !nextTo || !otherEnd || (lower ? typed > *nextTo : typed < *nextFrom)) return false;
  const QString reason =
      lower ? QStringLiteral(": a value belongs to one class only, so x1 must be more than %1.")
                  .arg(PlainText(*nextTo))
            : QStringLiteral(": a value belongs to one class only, so x2 must be less than %1.")
                  .arg(PlainText(*nextFrom));
  RefuseTypedValue(
      QStringLiteral("The class ") + classText(lower ? typed : *otherEnd, lower ? *otherEnd : typed, index) +
          QStringLiteral(" would overlap the class ") + classText(*nextFrom, *nextTo, next) + reason,
      keptText);
  return true;
}

// Rows shown again bring back the classes they held, which were not checked against a class typed
// since in the last row shown (55-60 above 57-61): the rows stay as they were, and the learner is
// told which classes would overlap.
bool StatsEditor::refusedShownOverlap(int lastRow) {
  for (int i = LastRow + 1; i <= lastRow; ++i) {
    const std::optional<double> from = CellNumber(Values(i)), to = CellNumber(Values1(i));
    const std::optional<double> aboveFrom = CellNumber(Values(i - 1)), aboveTo = CellNumber(Values1(i - 1));
    if (!from || !to || !aboveFrom || !aboveTo || *from > *aboveTo) continue;
    MsgBox(QStringLiteral("The class ") + classText(*from, *to, i) +
               QStringLiteral(" would overlap the class ") + classText(*aboveFrom, *aboveTo, i - 1) +
               QStringLiteral(": a value belongs to one class only. To show row %1, first type an x2 less "
                              "than %2 in row %3.")
                   .arg(QString::number(i), PlainText(*from), QString::number(i - 1)),
           MbOkOnly, QStringLiteral("Input range limited."));
    return true;
  }
  return false;
}

void StatsEditor::Freq_Change(int index) {
  if (InputLabelsLocked()) return;
  Label9->hide();
  // A frequency past the 16-bit range is refused: the row keeps its value and the cell shows
  // it again, so that the cell and the chart agree.
  const std::optional<double> typed = Derive<double>([] { return Val(InputValueText()); });
  int16_t frequency = RowFrequency[index];
  if (typed && StoreInputValueOrKeep(frequency, *typed)) RowFrequency[index] = frequency;
  ShowInLabel(Freq(index), PlainText(RowFrequency[index]));
  DrawChart();
  growWithFont();  // a longer frequency widens its cell at a larger font
}

void StatsEditor::SetupChartType() {
  showWindow();
  CurrentForm = this;
  LockInputLabels();
  TheoryAvailable = PrintAvailable = CopyAvailable = CalcAvailable = GraphAvailable = FlagFalse;
  LastRow = 12;
  LayoutRows();
  LoadDefaultData();
  Combo2->setEnabled(true);
  const int headerLeft = 120;
  if (ChartType == 0)
    Label2->setText(GridHeader(*Label2, QStringLiteral("Data(x)"), frequencyBesideX() - headerLeft));
  else if (ChartType == 2 || ChartType == 6)
    Label2->setText(GridHeader(*Label2, QStringLiteral("Labels"), frequencyLeft() - headerLeft));
  else
    Label2->setText(GridHeader(*Label2, QString::fromLatin1(ClassHeader), frequencyLeft() - headerLeft));
  if (ChartType == 5) {
    CalcAvailable = FlagTrue;
    Combo2->setEnabled(false);
  }
  DrawChart();
  offerPrintAndCopy();
}

void StatsEditor::LayoutRows() {
  // The row count shown is the one the table holds.
  Combo2->setCurrentIndex(LastRow - 4);
  for (int i = 0; i < Rows; ++i) {
    Nlabel(i).hide();
    Values(i).hide();
    Values1(i).hide();
    Freq(i).hide();
  }
  const bool classes = ChartType == 1 || ChartType == 3 || ChartType == 4 || ChartType == 5;
  for (int i = 0; i <= LastRow; ++i) {
    Nlabel(i).show();
    Values(i).show();
    Freq(i).show();
    if (classes) Values1(i).show();
    if (ChartType == 2 || ChartType == 6) Values(i).setEnabled(false);
    if (ChartType == 4) {
      Values(i).setEnabled(true);
      Values1(i).setEnabled(true);
    }
  }
  // The cells move in the layout's own terms, the window grown over them again at a larger font.
  layOutAgain([this] {
    const auto moveFreq = [this](int i, int left) { Freq(i).move(twipsToPixels(left), Freq(i).y()); };
    for (int i = 0; i < Rows; ++i) {
      if (ChartType == 0) {
        moveFreq(i, frequencyBesideX());
        Values(i).setEnabled(false);
      } else if (ChartType == 2 || ChartType == 6) {
        Values1(i).hide();
        // A label's cell reaches to the frequencies as the cell of x2 would.
        Values(i).resize(twipsToPixels(frequencyLeft() - LabelGap - ValueLeft), Values(i).height());
        moveFreq(i, frequencyLeft());
      } else {
        // The labels' wide cells of the bar and pie charts would cover the x2 column.
        Values(i).resize(twipsToPixels(CellWidth), Values(i).height());
        // Equal classes fill in from row 0's x2 alone: its x1 stays 1 whatever chart came before,
        // as the notes say.
        if (ChartType == 1 || ChartType == 3 || ChartType == 5) {
          Values(i).setEnabled(false);
          Values1(i).setEnabled(i == 0);
        }
        moveFreq(i, frequencyLeft());
      }
    }
  });
}

void StatsEditor::LoadDefaultData() {
  switch (ChartType) {
    case 0:
      for (int i = 0; i < Rows; ++i) {
        Values(i).setCaption(QString::number(i));
        Values1(i).setCaption(QString());
        Freq(i).setCaption(RandomFrequency());
      }
      break;
    case 2:
    case 6:
      for (int i = 0; i < Rows; ++i) Freq(i).setCaption(RandomFrequency());
      for (int i = 0; i < Rows; ++i) Values(i).setCaption(QString::fromLatin1(Months[i]));
      break;
    case 4:
      for (int i = 0; i < Rows; ++i) {
        Values(i).setCaption(QString::number(UnequalTable[i].from));
        Values1(i).setCaption(QString::number(UnequalTable[i].to));
        Freq(i).setCaption(QString::number(UnequalTable[i].frequency));
      }
      break;
    default:  // 1, 3 and 5: the classes 1-5, 6-10, ... 76-80
      if (ChartType == 5) {
        LastRow = 15;
        LayoutRows();
      }
      for (int i = 0; i < Rows; ++i) {
        Values(i).setCaption(QString::number(1 + 5 * i));
        Values1(i).setCaption(QString::number(5 + 5 * i));
        Freq(i).setCaption(RandomFrequency());
      }
      if (ChartType == 5)
        for (int i = 0; i < Rows; ++i) Freq(i).setCaption(QString::number(CumulativeFrequencies[i]));
      break;
  }
  for (int i = 0; i < Rows; ++i)
    if (const std::optional<int16_t> f = CellFrequency(Freq(i))) RowFrequency[i] = *f;
}

void StatsEditor::FillClassIntervals() {
  // Every write happens under the lock, so the filled cells do not run this again; one chart
  // of the filled rows follows.
  // A row whose cell is no number ends the filling there.
  const InputLabelsLock lock;
  const std::optional<int16_t> width =
      Derive<int16_t>([&] { return Val(Values1(0).caption()) - Val(Values(0).caption()); });
  if (!width) return;
  for (int i = 1; i <= LastRow; ++i) {
    const std::optional<double> from = StrictNumberPlus(Values1(i - 1), 1);
    if (!from) return;
    Values(i).setCaption(SingleText(*from));
    const std::optional<double> to = StrictNumberPlus(Values(i), *width);
    if (!to) return;
    Values1(i).setCaption(SingleText(*to));
  }
}

void StatsEditor::DrawChart() {
  Calcbox->picture().cls();
  Picture1->picture().cls();
  // A cell that cannot be read leaves its row's copy as it was.
  for (int i = 0; i <= LastRow; ++i) {
    if (const std::optional<double> value = CellNumber(Values(i))) RowValue[i] = *value;
    if (const std::optional<double> to = CellNumber(Values1(i))) RowValueTo[i] = *to;
    if (const std::optional<int16_t> f = CellFrequency(Freq(i))) RowFrequency[i] = *f;
  }
  redraw(
      PageFrame{0, 1.0f}, [this] { drawChartOfType(); }, RedrawZoom::AtZero);
  SSPanel2->setText(caption());
  CurrentForm = this;
  LockInputLabels();
}

void StatsEditor::drawChartOfType() {
  switch (ChartType) {
    case 0:
      DrawFrequencyPolygon();
      break;
    case 1:
      DrawGroupedPolygon();
      break;
    case 2:
      DrawBarChart();
      break;
    case 3:
      DrawHistogram();
      break;
    case 4:
      DrawUnequalHistogram();
      break;
    case 5:
      DrawCumulativePolygon();
      break;
    case 6:
      DrawPieChart();
      break;
    default:
      break;
  }
}

void StatsEditor::fillNotesTexts() {
  TheoryText1 = TheoryText2 = TheoryText3 = TheoryText4 = QString();
  if (const std::optional<NotesBlock> block = readNotes(objectName(), ChartType)) {
    const QStringList& p = block->paragraphs;
    QString* texts[] = {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4};
    for (int k = 0; k < 4 && k < p.size(); ++k) *texts[k] = p[k];
  }
}

void StatsEditor::ShowNotes() {
  fillNotesTexts();
  const QString gap = ParagraphBreak.isEmpty() ? QStringLiteral("\n\n") : ParagraphBreak;
  Label9->setText(TheoryText1 + gap + TheoryText2 + gap + TheoryText3 + gap + TheoryText4);
}

// The frame every chart shares: the caption and the page's name say which chart it is, Calcbox
// takes its height (nothing is drawn into it), and the chart is drawn at zoom 0.
void StatsEditor::openChart(int16_t calcHeight) {
  setCaption(TopicTitle + QStringLiteral(":   ") + QString::fromLatin1(ChartNames[ChartType]));
  // A screen reader names the page by its chart.
  Picture1->setAccessibleName(QString::fromLatin1(ChartNames[ChartType]));
  Calcbox->setHeightPx(calcHeight);
}

// The frequency scale of rows 0 to LastRow rounded up to a multiple of ten, with its eleven
// labels left of the axis, up to its top (one more would stand past the page's top); returns how
// many units a frequency of 1 stands high. All frequencies 0, the scale counts 0 to 10: eleven
// labels of 0 gave every height the value 0.
double StatsEditor::frequencyScale() {
  std::vector<int32_t> frequencies(RowFrequency.begin(), RowFrequency.begin() + LastRow + 1);
  const int32_t top = std::max(RoundedScaleTop(frequencies), 10);
  const int32_t step = static_cast<int32_t>(std::nearbyint(top / 10.0));
  for (int k = 0; k <= 10; ++k) PrintScaleLabel(40, 400 - 37 * k, PlainText(k * step));
  return 370.0 / top;
}

void StatsEditor::DrawFrequencyPolygon() {
  openChart(148);
  PrintVerticalText(4, 160, Frequency, 0, Bold, 12);
  DrawMacro(50, 30, QStringLiteral("c0 d370 r480"));
  const double yScale = frequencyScale();
  const double xStep = 480.0 / LastRow;
  for (int i = 0; i <= LastRow; ++i) DrawLine(0, 50 + i * xStep, 400, 0, 0, 5, 0, BoxKind::Line);
  PrintTextCentred(300, 427, QStringLiteral("Data Values x"), 0, 8, Bold);
  for (int i = 0; i <= LastRow; ++i) {
    const double x1 = 50 + i * xStep;
    const double y1 = 400 - RowFrequency[i] * yScale;
    const bool last = i == LastRow;
    const double x2 = last ? x1 : 50 + (i + 1) * xStep;
    const double y2 = last ? y1 : 400 - RowFrequency[i + 1] * yScale;
    PrintTextCentred(CInt(x1), 410, SingleText(RowValue[i]), 0, 8, Regular);
    DrawLine(0, x1, y1, -1, x2, y2, 12, BoxKind::Line);
    DrawDot3(CInt(x1), CInt(y1), 9);
  }
}

void StatsEditor::DrawGroupedPolygon() {
  openChart(148);
  PrintVerticalText(4, 160, Frequency, 0, Bold, 12);
  const double yScale = frequencyScale();
  const double xStep = 480.0 / (LastRow + 1);
  const double half = xStep / 2;
  for (int i = 0; i <= LastRow; ++i) DrawLine(0, 50 + i * xStep, 400, 0, 0, 5, 0, BoxKind::Line);
  PrintTextCentred(300, 427, QStringLiteral("Class range x1 to x2."), 0, 8, Bold);
  BaseLabels labels(labelSize());
  for (int i = 0; i <= LastRow; ++i) {
    const double x1 = 50 + half + i * xStep;
    const double y1 = 400 - RowFrequency[i] * yScale;
    const bool last = i == LastRow;
    const double x2 = last ? x1 : 50 + half + (i + 1) * xStep;
    const double y2 = last ? y1 : 400 - RowFrequency[i + 1] * yScale;
    labels.print(x1, Values(i).caption() + QLatin1Char('-') + Values1(i).caption());
    DrawLine(3, 50 + i * xStep, 400, 0, xStep, -(400 - y1), 6, BoxKind::Outline);
    DrawLine(0, x1, y1, -1, x2, y2, 2, BoxKind::Line);
    DrawDot3(CInt(x1), CInt(y1), 9);
  }
  DrawMacro(50, 30, QStringLiteral("c0 d370 r480"));
}

void StatsEditor::DrawBarChart() {
  openChart(148);
  PrintVerticalText(4, 160, Frequency, 0, Bold, 12);
  DrawMacro(50, 30, QStringLiteral("c0 d370 r480"));
  const double yScale = frequencyScale();
  const double xStep = 480.0 / (LastRow + 1);
  const double half = xStep / 2;
  for (int i = 0; i <= LastRow; ++i) DrawLine(0, 50 + i * xStep, 400, 0, 0, 5, 0, BoxKind::Line);
  PrintText(290, 427, QStringLiteral("Labels"), 0, 8, Bold);
  for (int i = 0; i <= LastRow; ++i) {
    const double x = 50 + half + i * xStep;
    PrintTextCentred(CInt(x), 410, Values(i).caption(), 0, labelSize(), Regular);
    DrawLine(0, x - 7, 400, 0, 15, -(RowFrequency[i] * yScale), 6, BoxKind::Filled);
  }
}

void StatsEditor::DrawHistogram() {
  openChart(148);
  // The classes are as wide as row 0: whole-number classes 16-20 run from 15.5 to 20.5, width
  // x2 - x1 + 1 = 5, the same width the unequal histogram works with.
  double width = ClassWidth({RowValue[0], RowValueTo[0], 0});
  if (width <= 0) width = 1;
  std::array<double, 17> f{};
  for (int i = 0; i <= LastRow; ++i)
    if (const std::optional<double> frequency = CellNumber(Freq(i))) f[i] = *frequency;
  DrawMacro(50, 30, QStringLiteral("c0 d370 r480"));
  // All frequencies 0, the scale reads as if the tallest were 10, not every label 0.
  double top = 0;
  for (int i = 0; i <= LastRow; ++i) top = std::max(top, f[i]);
  if (top == 0) top = 10;
  const QString title = width == 1 ? Frequency : QStringLiteral("Frequency Density");
  // The bars stand on the frequencies; the scale reads them as densities (frequency / width),
  // its tenth label at the tallest bar. Labels too wide for the room beside the upright title
  // (2621.36) step by 1, 2 or 5 times a power of ten instead, the bars drawn to that scale.
  double step = top / 10 / width;
  std::function<QString(int)> label = [step](int k) { return ValueText(k * step); };
  if (!ScaleLabelsFit(label, title)) {
    step = ScaleStepAtLeast(step);
    label = [step](int k) { return ScaleStepText(k, step); };
  }
  // Labels too wide even so (densities of classes thousands wide: "0.00015") leave the upright
  // title no room: it stands across the top instead.
  const bool upright = ScaleLabelsFit(label, title);
  const double yScale = step == 0 ? 0 : DensityLabelStep / (step * width);
  for (int k = 0; k <= 11; ++k) PrintScaleLabel(40, 400 - DensityLabelStep * k, label(k));
  const double xStep = 480.0 / (LastRow + 1);
  for (int i = 0; i <= LastRow; ++i) DrawLine(0, 50 + i * xStep, 400, 0, 0, 5, 15, BoxKind::Line);
  PrintTextCentred(300, 427, QStringLiteral("Class range x1 to x2"), 0, 8, Bold);
  BaseLabels labels(labelSize());
  for (int i = 0; i <= LastRow; ++i) {
    const double x = 50 + i * xStep;
    labels.print(x, SingleText(RowValue[i]));
    DrawLine(0, x, 400, 0, xStep, -(f[i] * yScale), 14, BoxKind::Filled);
    DrawLine(0, x, 400, 0, xStep, -(f[i] * yScale), 0, BoxKind::Outline);
  }
  labels.print(530, SingleText(width + RowValue[LastRow]));
  if (!upright) PrintText(5, 2, title, 0, 8, Bold);
  if (width == 1) {
    if (upright) PrintVerticalText(4, 140, title, 0, Bold, 12);
  } else {
    PrintFraction(200, 40, 8, QStringLiteral("Frequency density"), 0, -1,
                  QStringLiteral("Frequency of class interval"), QString::fromLatin1(ClassWidthText),
                  Regular);
    if (upright) PrintVerticalText(4, 110, title, 0, Bold, 12);
  }
}

void StatsEditor::DrawUnequalHistogram() {
  openChart(148);
  std::vector<ClassRow> rows;
  for (int i = 0; i <= LastRow; ++i) rows.push_back({RowValue[i], RowValueTo[i], RowFrequency[i]});
  const std::vector<DensityBar> bars = UnequalDensities(rows);
  // A class of width 0 or less gets no bar and no share of the base line. The scale rises to
  // the ten above the largest density, which is drawn as it is (11.5 stands at 11.5).
  double total = 0;
  std::vector<int32_t> densities;
  for (const DensityBar& bar : bars) {
    if (!bar.density) continue;
    total += bar.gapBefore + bar.width;
    densities.push_back(static_cast<int32_t>(std::min(std::ceil(*bar.density), 2147483640.0)));
  }
  PrintVerticalText(4, 110, QStringLiteral("Frequency Density"), 0, Bold, 12);
  DrawMacro(50, 30, QStringLiteral("c0 d370 r480"));
  // All densities 0, the scale counts 0 to 11 rather than labelling every height 0.
  const int32_t top = std::max(RoundedScaleTop(densities), 10);
  const double step = std::nearbyint(top / 10.0);
  for (int k = 0; k <= 11; ++k) PrintScaleLabel(40, 400 - DensityLabelStep * k, ValueText(k * step));
  const double yScale = DensityBarsHeight / top;
  const double xStep = 480.0 / LastRow;
  for (int i = 0; i <= LastRow; ++i) DrawLine(0, 50 + i * xStep, 400, 0, 0, 5, 15, BoxKind::Line);
  PrintTextCentred(300, 427, QStringLiteral("Class range x1 to x2"), 0, 8, Bold);
  double x = 50;
  BaseLabels labels(labelSize());
  for (int i = 0; i <= LastRow; ++i) {
    const DensityBar& bar = bars[i];
    if (!bar.density) continue;
    x += 480 * bar.gapBefore / total;
    const double height = *bar.density * yScale;
    const double barWidth = 480 * bar.width / total;
    // An x1 label that would run into the one before it (a narrow bar) is left out.
    labels.print(x, SingleText(RowValue[i]));
    DrawLine(0, x, 400, 0, barWidth, -height, 11, BoxKind::Filled);
    DrawLine(0, x, 400, 0, barWidth, -height, 0, BoxKind::Outline);
    x += barWidth;
  }
  PrintFraction(200, 40, 8, QStringLiteral("Frequency density"), 0, -1,
                QStringLiteral("Frequency of class interval"), QString::fromLatin1(ClassWidthText), Regular);
}

void StatsEditor::DrawCumulativePolygon() {
  openChart(300);
  std::vector<ClassRow> rows;
  for (int i = 0; i <= LastRow; ++i) rows.push_back({RowValue[i], RowValueTo[i], RowFrequency[i]});
  const CumulativePolygon polygon = CumulativeFrequencyPolygon(rows);
  const bool read = polygon.median.has_value();
  // Without an observation there are no quartiles: the box plot and its numbers are left out.
  if (read) drawBoxPlot(polygon);
  drawPolygonAndReadings(polygon);
  drawRunningTotals();
  if (read) drawPolygonNumbers(polygon);
}

// The polygon on its scale and, where it has an observation, the readings made from it.
void StatsEditor::drawPolygonAndReadings(const CumulativePolygon& polygon) {
  const double total = static_cast<double>(polygon.count);
  // The polygon rises to y 130, clear of the box plot above it. With no observation it lies along
  // 0 on a scale of 0 to 10 (eleven labels of 0 gave every height the value 0).
  const double scaleTop = total == 0 ? 10 : total;
  const double scale = PolygonHeight / scaleTop;
  PrintText(5, 2, QStringLiteral("Cumulative Frequency"), 0, 8, Bold);
  DrawMacro(50, 30, QStringLiteral("c0 d370 r520"));
  // The labels follow the points: the label of k tenths of the total stands at its height.
  const double step = scaleTop / 10;
  for (int k = 0; k <= 10; ++k) PrintScaleLabel(45, 400 - PolygonHeight / 10 * k, ValueText(k * step));
  // The points stand at the class boundaries, from the first class's lower boundary at 0.
  const int points = static_cast<int>(polygon.boundaries.size());
  const double xStep = 480.0 / (points - 1);
  const auto pointX = [xStep](double position) { return 50 + position * xStep; };
  const auto heightY = [scale](double cumulative) { return 400 - cumulative * scale; };
  BaseLabels labels(labelSize());
  for (int i = 0; i < points; ++i) {
    const double x1 = pointX(i);
    const double y1 = heightY(static_cast<double>(polygon.running[i]));
    labels.print(x1, SingleText(polygon.boundaries[i]));
    if (i + 1 < points)
      DrawLine(0, x1, y1, -1, pointX(i + 1), heightY(static_cast<double>(polygon.running[i + 1])), 12,
               BoxKind::Line);
    DrawLine(0, x1, 400, 0, 0, 5, 0, BoxKind::Line);
    DrawDot3(CInt(x1), CInt(y1), 9);
  }
  PrintTextCentred(300, 427, QStringLiteral("Class boundaries"), 0, 8, Bold);
  // The readings drawn as they are made: across from the scale at n/4, n/2 and 3n/4 to the
  // polygon, and down to the value.
  if (!polygon.median) return;
  const double heights[] = {total / 4, total / 2, 3 * total / 4};
  const PolygonReading* readings[] = {&*polygon.lowerQuartile, &*polygon.median, &*polygon.upperQuartile};
  for (int q = 0; q < 3; ++q) {
    const double x = pointX(readings[q]->position), y = heightY(heights[q]);
    DrawLine(2, 50, y, -1, x, y, 8, BoxKind::Line);
    DrawLine(2, x, y, -1, x, 400, 8, BoxKind::Line);
  }
}

// The running totals beside the polygon, one a row up to each row's upper value.
void StatsEditor::drawRunningTotals() {
  PrintText(350, 172, QStringLiteral("Cumulative Frequency"), 0, 8, Regular, LineUnderline);
  long long running = 0;
  for (int k = 0; k < Rows; ++k) {
    const int16_t y = static_cast<int16_t>(188 + 13 * k);
    running += RowFrequency[k];
    PrintText(390, y, QStringLiteral("<="), 0, 10, Regular);
    PrintText(413, y, SingleText(RowValueTo[k]), 0, 8, Regular);  // a gap after "<="
    PrintTextRight(370, y, PlainText(running), 0, 8, Regular);
  }
}

// The five numbers read, how they were read, and where the polygon gave no single value.
void StatsEditor::drawPolygonNumbers(const CumulativePolygon& polygon) {
  // The five lines stand close enough to be read as one list, not each beside the scale's label
  // level with it.
  PrintSummaryLine(250, QStringLiteral("Lowest value = ") + SingleText(polygon.lowest), 8);
  // A reading written to two decimals that rounds it takes "≈": 35.1658 is not 35.17.
  const auto readingLine = [](const char* name, double value) {
    return ResultLine(QString::fromLatin1(name) + QStringLiteral(" = "), value, ValueText(value));
  };
  PrintSummaryLine(268, readingLine("Lower Quartile", polygon.lowerQuartile->value), 8);
  PrintSummaryLine(286, readingLine("Median", polygon.median->value), 8);
  PrintSummaryLine(304, readingLine("Upper Quartile", polygon.upperQuartile->value), 8);
  PrintSummaryLine(322, QStringLiteral("Highest value = ") + SingleText(polygon.highest), 8);
  const QString n = PlainText(polygon.count);
  PrintText(460, 150, QStringLiteral("Read from the polygon"), 0, 7, Regular);
  PrintText(460, 163, QStringLiteral("at n/4, n/2 and 3n/4,"), 0, 7, Regular);
  PrintText(460, 176, QStringLiteral("n = ") + n + QLatin1Char('.'), 0, 7, Regular);
  int16_t noteY = 352;
  const std::pair<const char*, const PolygonReading*> named[] = {{"Lower Quartile", &*polygon.lowerQuartile},
                                                                 {"Median", &*polygon.median},
                                                                 {"Upper Quartile", &*polygon.upperQuartile}};
  for (const auto& [name, reading] : named) {
    if (!reading->flat) continue;
    PrintText(460, noteY,
              QString::fromLatin1(name) + QStringLiteral(": flat ") + SingleText(reading->flatFrom) +
                  QStringLiteral(" to ") + SingleText(reading->flatTo) + QLatin1Char(';'),
              0, 7, Regular);
    noteY = static_cast<int16_t>(noteY + 13);
  }
  if (noteY > 352) PrintText(460, noteY, QStringLiteral("the middle is taken."), 0, 7, Regular);
}

// The box plot of the five numbers above the polygon, on the polygon's own scale: each number
// stands over the place it has on the polygon's base line. Labels of values close together would
// run into each other: each label that meets one placed before it goes down a line, or aside
// where going down would take it onto the polygon.
void StatsEditor::drawBoxPlot(const CumulativePolygon& polygon) {
  PrintText(150, 32, QStringLiteral("Box Plot diagram"), 2, 8, Regular, LineUnderline);
  const std::vector<double>& b = polygon.boundaries;
  const double xStep = 480.0 / static_cast<double>(b.size() - 1);
  const auto pos = [&](double v) {
    std::size_t i = 0;
    while (i + 2 < b.size() && v > b[i + 1]) ++i;
    const double span = b[i + 1] - b[i];
    return 50 + xStep * (static_cast<double>(i) + (span > 0 ? (v - b[i]) / span : 0));
  };
  const double lowest = polygon.lowest, q1 = polygon.lowerQuartile->value, median = polygon.median->value,
               q3 = polygon.upperQuartile->value, highest = polygon.highest;
  DrawLine(0, pos(q1), 70, 0, -(pos(q1) - pos(lowest)), 0, 2, BoxKind::Line);
  DrawLine(0, pos(lowest), 60, 0, 0, 40, 8, BoxKind::Line);
  DrawLine(0, pos(q1), 50, 0, pos(q3) - pos(q1), 40, 2, BoxKind::Outline);
  DrawLine(2, pos(median), 103, 0, 0, -55, 8, BoxKind::Line);
  DrawLine(0, pos(q3), 70, 0, pos(highest) - pos(q3), 0, 2, BoxKind::Line);
  DrawLine(0, pos(highest), 60, 0, 0, 40, 8, BoxKind::Line);
  // Each label: its text, the x its anchor stands at, how it hangs from it (-1 ends there, 0
  // centred, 1 starts there) and its first line.
  struct Label {
    QString text;
    double x;
    int hang;
    double y;
  };
  const Label labels[] = {{QStringLiteral("Median ") + ValueText(median), pos(median), 0, 106},
                          {QStringLiteral("Lower Quartile ") + ValueText(q1), pos(q1), -1, 93},
                          {QStringLiteral("Upper Quartile ") + ValueText(q3), pos(q3), 1, 93},
                          {QStringLiteral("Lowest value ") + SingleText(lowest), pos(lowest), 0, 103},
                          {QStringLiteral("Highest value ") + SingleText(highest), pos(highest), 0, 103}};
  // The plot's upright lines are taken as the labels are: a label moves down past them.
  std::vector<QRectF> taken = {QRectF(pos(median) - 1, 48, 2, 55), QRectF(pos(lowest) - 1, 60, 2, 40),
                               QRectF(pos(highest) - 1, 60, 2, 40)};
  for (const Label& label : labels) {
    const QSizeF size = LabelSize(label.text, 7);
    // Right of the frequency axis (x 50), clear of it and of its scale, and above the polygon's
    // top point (its dot 3 units round).
    const double rightmost = 581 - size.width();
    const double left = std::clamp(label.x - size.width() * (1 - label.hang) / 2, 52.0, rightmost);
    const QRectF box = BoxPlotLabelPlace(QRectF(left, label.y, size.width(), size.height()), taken,
                                         400 - PolygonHeight - 4, 52.0, rightmost);
    taken.push_back(box);
    if (const std::optional<int16_t> x = Coordinate(box.left()))
      PrintText(*x, static_cast<int16_t>(std::lround(box.top())), label.text, 8, 7, Regular);
  }
}

void StatsEditor::DrawPieChart() {
  openChart(267);
  const std::vector<int32_t> frequencies(RowFrequency.begin(), RowFrequency.begin() + LastRow + 1);
  const std::vector<PieWedge> wedges = PieWedges(frequencies);
  std::vector<QSizeF> sizes;
  for (int i = 0; i <= LastRow; ++i) {
    const QString frequency = PlainText(RowFrequency[i]);
    sizes.emplace_back(std::max(LabelSize(Values(i).caption(), 7).width(), LabelSize(frequency, 7).width()),
                       14 + LabelSize(frequency, 7).height());
  }
  std::vector<QRectF> taken;
  const std::vector<std::optional<double>> directions = PieLabelDirections(wedges, sizes, taken);
  // Each label point at the end of an invisible line from the centre, where the pen is left. The
  // lines go before the wedges, which cover them: a label turned aside had its white line drawn
  // across a wedge drawn before it.
  std::vector<std::optional<std::pair<int16_t, int16_t>>> points(wedges.size());
  for (int i = 0; i <= LastRow; ++i) {
    if (!directions[i]) continue;
    DrawVector(0, 300, 220, 200, static_cast<float>(*directions[i]), 15, 0);
    points[i] = std::make_pair(CInt(OutputBox->currentX() - OriginX), CInt(OutputBox->currentY()));
  }
  std::vector<int> keyed;
  for (int i = 0; i <= LastRow; ++i) {
    const PieWedge& wedge = wedges[i];
    if (const auto& point = points[i]) {
      const auto [lx, ly] = *point;
      PrintTextCentred(lx, static_cast<int16_t>(ly - 7), Values(i).caption(), 0, 7, Regular);
      PrintTextCentred(lx, static_cast<int16_t>(ly + 7), PlainText(RowFrequency[i]), 0, 7, Regular);
    } else {
      keyed.push_back(i);
    }
    // A row of frequency 0 draws no wedge.
    if (wedge.end > wedge.start + 1e-9)
      DrawCircle(-4, 300, 220, 180, i, static_cast<float>(wedge.start * RadiansPerDegree),
                 static_cast<float>(wedge.end * RadiansPerDegree), 0);
  }
  DrawCircle(0, 300, 220, 180, 0, 0, 0, 0);
  drawPieKey(keyed, taken);
}

// The rows whose labels found no place by their wedges, listed in a key: a square of the wedge's
// colour, the row's label and its frequency, a line each.
void StatsEditor::drawPieKey(const std::vector<int>& rows, const std::vector<QRectF>& taken) {
  if (rows.empty()) return;
  constexpr double Swatch = 8, LabelAt = Swatch + 4;
  double labelWidth = 0, frequencyWidth = 0, lineHeight = Swatch;
  for (const int i : rows) {
    const QSizeF label = LabelSize(Values(i).caption(), 7),
                 frequency = LabelSize(PlainText(RowFrequency[i]), 7);
    labelWidth = std::max(labelWidth, label.width());
    frequencyWidth = std::max(frequencyWidth, frequency.width());
    lineHeight = std::max({lineHeight, label.height(), frequency.height()});
  }
  lineHeight += 2;
  const QRectF key = PieKeyBox(LabelAt + labelWidth + 2 * LabelGap + frequencyWidth,
                               lineHeight * static_cast<double>(rows.size()), taken);
  double y = key.top();
  for (const int i : rows) {
    const double swatchTop = y + (lineHeight - Swatch) / 2;
    DrawLine(0, key.left(), swatchTop, 0, Swatch, Swatch, i, BoxKind::Filled);
    DrawLine(0, key.left(), swatchTop, 0, Swatch, Swatch, 0, BoxKind::Outline);
    const auto top = static_cast<int16_t>(std::lround(y));
    PrintText(static_cast<int16_t>(std::lround(key.left() + LabelAt)), top, Values(i).caption(), 0, 7,
              Regular);
    PrintTextRight(static_cast<int16_t>(std::lround(key.right())), top, PlainText(RowFrequency[i]), 0, 7,
                   Regular);
    y += lineHeight;
  }
}

}  // namespace zv
