#include "topics/geometry/AnglesParallel.h"

#include <QSignalBlocker>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "framework/Degrees.h"
#include "framework/DrawPrimitives.h"
#include "framework/DrawState.h"
#include "framework/LabelPlacer.h"
#include "framework/NumberText.h"
#include "framework/PagePieces.h"
#include "framework/SharedState.h"
#include "framework/SubTopicTable.h"
#include "framework/TextPrimitives.h"
#include "framework/ToolbarState.h"
#include "framework/UnitText.h"
#include "framework/VectorMarks.h"
#include "platform/Charset.h"
#include "platform/FormWindow.h"
#include "platform/Picture.h"
#include "platform/WindowFonts.h"
#include "topics/geometry/CircleFigures.h"

namespace zv {

namespace {

// The centre of every diagram.
constexpr int16_t CentreX = 340, CentreY = 200;

// The slider's range and starting value on each sub-topic.
struct SliderSetting {
  int min, max, value;
};
constexpr std::array<SliderSetting, 5> SliderSettings = {
    {{0, 360, 45}, {20, 75, 48}, {10, 90, 50}, {10, 90, 50}, {10, 90, 50}}};

}  // namespace

AnglesParallel::AnglesParallel()
    : TopicWindow(QStringLiteral("AnglesParallel"), QStringLiteral("ANGLES AND PARALLELS"), Slot) {
  // The slider takes the place of the value buttons; its label lies under it, as wide.
  Slider1 = new QSlider(Qt::Horizontal, Panel3D1);
  placeTwips(Slider1, 120, 120, 4320, 375);
  Label1 = new QLabel(Panel3D1);
  placeTwips(Label1, 120, 600, 4320, 375);
  Label1->setAlignment(Qt::AlignCenter);
  SetControlFont(*Label1, controlFont());
  Label1->setBuddy(Slider1);  // the slider is named by its label ("Adjust angle between ...")
  nameControls({{Slider1, "Slider1"}, {Label1, "Label1"}});
  connect(Slider1, &QSlider::valueChanged, this, [this] { results(); });
}

const SubTopicTable& AnglesParallel::SubTopics() const {
  const SubTopicRow row = {ToolPrint | ToolCopy, {}, {}};
  static const SubTopicTable table = {{row, row, row, row, row}};
  return table;
}

void AnglesParallel::SetUpSubTopic(int32_t subTopic) {
  TopicWindow::SetUpSubTopic(subTopic);
  if (subTopic < 0 || subTopic >= static_cast<int32_t>(SliderSettings.size())) return;
  const SliderSetting& s = SliderSettings[static_cast<std::size_t>(subTopic)];
  // Min, Max, then Value; the set-up redraws once at its end.
  const QSignalBlocker quiet(Slider1);
  Slider1->setMinimum(s.min);
  Slider1->setMaximum(s.max);
  Slider1->setValue(s.value);
}

void AnglesParallel::WorkedExample(int32_t subTopic) {
  Picture1->picture().setToolTipText(QStringLiteral("Drag or click slider pointer to adjust angles."));
  switch (subTopic) {
    case 0:
      AngleNamesPage();
      break;
    case 1:
      VerticallyOppositeAnglesPage();
      break;
    case 2:
      AlternateAnglesPage();
      break;
    case 3:
      CorrespondingAnglesPage();
      break;
    case 4:
      SupplementaryAnglesPage();
      break;
    default:
      return;
  }
  // No sub-topic has a calculation page; it is sized and left blank.
  Calcbox->setHeightPx(100);
  beginCalcPage();
}

void AnglesParallel::AngleNamesPage() {
  setPageCaption(QStringLiteral("Angle Names."));
  const int theta = angle();
  const QString deg = DegreeSign();
  // The angle shown and the sentence naming it share their row with the disc's "90°": each is read
  // as a line of its own ("less than 90° 90° Angle shown is  45°" ran them together).
  const auto readApart = [](std::size_t from) {
    if (OutputBox) MarkReadApart(*OutputBox, from);
  };
  const std::size_t shown = DrawLogSize();
  PrintText(550, 30, QStringLiteral("Angle shown is ") + AngleText(theta), 9, 8, Bold);
  readApart(shown);
  // The zoomed labels move clear of the disc. They are read in turn round it, a line each: read by
  // rows, 90° and 180° came before the notes under the disc, 270° after them and 0° last.
  const auto label = [&](int16_t x, int16_t y, const char* degrees, bool first) {
    DrawReadLine([&] { PrintText(x, y, QLatin1String(degrees) + deg, 5, 8, Regular); }, first);
  };
  label(WholeUnit(500 + Zoom), 190, "0", true);
  label(WholeUnit(330 - Zoom), 30, "90", false);
  label(155, 190, "180", false);
  label(330, 360, "270", false);
  DrawCircle(-2, CentreX, CentreY, 150, 11, 0, 0, 1.0f);
  if (theta != 0)
    DrawCircle(-4, CentreX, CentreY, 30, 9, 0.0001f, static_cast<float>(theta * RadiansPerDegree), 1.0f);

  QString first, second;
  if (theta == 0) {
    first = QStringLiteral("0") + deg + QStringLiteral(" is no turn at all: a zero angle.");
  } else if (theta < 90) {
    first = QStringLiteral("An 'acute angle' is less than 90") + deg;
  } else if (theta == 90) {
    first = QStringLiteral("A 'right angle' is equal to 90") + deg;
  } else if (theta < 180) {
    first = QStringLiteral("An 'obtuse angle' is more than 90") + deg;
    second = QStringLiteral("but less than 180") + deg;
  } else if (theta == 180) {
    first = QStringLiteral("180") + deg + QStringLiteral(" is a straight line.");
  } else if (theta < 360) {
    first = QStringLiteral("A 'reflex angle' is more than 180") + deg;
    second = QStringLiteral("but less than 360") + deg;
  } else {
    // A whole turn ends where 0 does, but as an amount of turn it is not 0.
    first = QStringLiteral("360") + deg + QStringLiteral(" is a whole turn, back to where it began.");
  }
  const std::size_t sentence = DrawLogSize();
  PrintText(20, 30, first, 12, 8, Bold);
  if (!second.isEmpty()) PrintText(20, 45, second, 12, 8, Bold);
  readApart(sentence);
  Label1->setText(QStringLiteral("Adjust angle between 0") + deg + QStringLiteral(" and 360") + deg);

  DrawLine(12, CentreX, CentreY, -1, 490, CentreY, 0, BoxKind::Line);
  DrawVector(12, CentreX, CentreY, 150, static_cast<float>(theta), 12, 0);
  PrintParagraph(30, 350, 15,
                 {QStringLiteral("An angle is an amount of turn."),
                  QStringLiteral("Angles are measured by using a protractor where"),
                  QStringLiteral("a complete circle is divided into 360") + deg + QStringLiteral(".")},
                 0, 7, Regular);
}

void AnglesParallel::VerticallyOppositeAnglesPage() {
  setPageCaption(QStringLiteral("Vertically Opposite Angles."));
  const int theta = angle();
  const QString deg = DegreeSign();
  PrintText(50, 50, QStringLiteral("Opposite angles 'a'") + UnitResult(AngleText, theta), 6, 10, Bold);
  Label1->setText(QStringLiteral("Adjust angle 'a' between 20") + deg + QStringLiteral(" and 75") + deg);
  DrawLine(12, 100, CentreY, -1, 600, CentreY, 0, BoxKind::Line);
  DrawWedgeLeft(600, CentreY, 0, 10);
  DrawVector(12, CentreX, CentreY, 180, static_cast<float>(theta), 12, 1);
  DrawVector(12, CentreX, CentreY, 180, static_cast<float>(theta + 180), 12, 0);
  // Each arc runs from one line to the other (from the direction 0 itself, round to 360), its
  // letter inside the angle, on its bisector.
  const QPointF centre(CentreX, CentreY);
  const auto mark = [&](double from, double to, double radius, const QString& letter, int32_t colour) {
    DrawAngleArc(centre, radius, colour, from, to);
    PrintCornerLabel(centre, from, to, letter, colour, CornerPlace{radius, 180});
  };
  mark(0, theta, 40, QStringLiteral("a"), 6);
  mark(180, theta + 180, 40, QStringLiteral("a"), 6);
  mark(theta, 180, 30, QStringLiteral("b"), 2);
  mark(theta + 180, 360, 30, QStringLiteral("b"), 2);
  PrintText(50, 75, QStringLiteral("Opposite angles 'b'") + UnitResult(AngleText, 180 - theta), 2, 10, Bold);
  PrintText(30, 380, QStringLiteral("Where two lines cross, the opposite angles will always be the same."), 0,
            8, Regular);
}

// --- Two parallels and a transversal ---

// The data of one parallel-lines page. Arcs run anticlockwise from `from` to `to` degrees (0 to
// 360) about the point where the transversal meets a parallel; the angle's letter stands inside
// it, on its bisector.
struct AnglesParallel::ParallelPage {
  struct Mark {
    double from, to;
    int32_t colour;
    const char* letter;
    int32_t letterColour;
  };
  QString firstLine;
  int32_t firstColour;
  QString rangeText;
  int32_t transversal, upper, lower;
  Mark upperArc;
  Mark lowerArc;
  QString secondLine;  // empty: none
  int32_t secondColour;
  std::vector<std::pair<int16_t, QString>> notes;  // at x = 30: y and text
};

void AnglesParallel::drawParallels(const ParallelPage& page) {
  const int theta = angle();
  // The points 80 units along the transversal above and below the centre.
  const PagePoint p1{WholeUnit(CentreX + 80 * CosDegrees(theta)),
                     WholeUnit(CentreY - 80 * SinDegrees(theta))};
  const PagePoint p2{WholeUnit(CentreX - 80 * CosDegrees(theta)),
                     WholeUnit(CentreY + 80 * SinDegrees(theta))};
  // A narrow angle's letter stands further out along its bisector, where the angle is wide enough
  // to hold it: up to 150 from the corner, past the transversal's end.
  const auto mark = [](PagePoint at, const ParallelPage::Mark& arc) {
    const QPointF vertex(at.x, at.y);
    DrawAngleArc(vertex, 30, arc.colour, arc.from, arc.to);
    PrintCornerLabel(vertex, arc.from, arc.to, QString::fromLatin1(arc.letter), arc.letterColour,
                     CornerPlace{30, 150});
  };

  PrintText(50, 50, page.firstLine, page.firstColour, 10, Bold);
  Label1->setText(page.rangeText);
  DrawLine(12, 50, p1.y, -1, 600, p1.y, page.upper, BoxKind::Line);
  DrawVector(12, CentreX, CentreY, 180, static_cast<float>(theta), page.transversal, 1);
  DrawWedgeLeft(600, p1.y, page.upper, 9);
  mark(p1, page.upperArc);
  DrawLine(12, 50, p2.y, -1, 600, p2.y, page.lower, BoxKind::Line);
  DrawVector(12, CentreX, CentreY, 180, static_cast<float>(theta + 180), page.transversal, 0);
  DrawWedgeLeft(600, p2.y, page.lower, 9);
  mark(p2, page.lowerArc);
  if (!page.secondLine.isEmpty()) PrintText(50, 75, page.secondLine, page.secondColour, 10, Bold);
  for (const auto& [y, text] : page.notes) PrintText(30, y, text, 0, 8, Regular);
}

void AnglesParallel::AlternateAnglesPage() {
  setPageCaption(QStringLiteral("Alternate Angles."));
  const int theta = angle();
  const QString deg = DegreeSign();
  drawParallels({QStringLiteral("Alternate angles 'a'") + UnitResult(AngleText, 180 - theta),
                 2,
                 QStringLiteral("Decrease angle 'a' from 170") + deg + QStringLiteral(" to 90") + deg,
                 0,
                 12,
                 9,
                 {theta + 180.0, 360, 2, "a", 2},
                 {static_cast<double>(theta), 180, 2, "a", 2},
                 {},
                 0,
                 {{365, QStringLiteral("Alternate angles 'a' will always be the same.")},
                  {382, QStringLiteral("Parallel Lines are the same distance apart along their length.")}}});
}

void AnglesParallel::CorrespondingAnglesPage() {
  setPageCaption(QStringLiteral("Corresponding Angles."));
  const int theta = angle();
  const QString deg = DegreeSign();
  drawParallels({QStringLiteral("Corresponding angles 'a'") + UnitResult(AngleText, theta),
                 1,
                 QStringLiteral("Increase angle 'a' from 10") + deg + QStringLiteral(" to 90") + deg,
                 2,
                 6,
                 5,
                 {0, static_cast<double>(theta), 1, "a", 1},
                 {0, static_cast<double>(theta), 2, "a", 1},
                 {},
                 0,
                 {{380, QStringLiteral("Corresponding angles 'a' will be equal.")}}});
}

void AnglesParallel::SupplementaryAnglesPage() {
  setPageCaption(QStringLiteral("Supplementary Angles."));
  const int theta = angle();
  const QString deg = DegreeSign();
  drawParallels({QStringLiteral("Angle 'a'") + UnitResult(AngleText, 180 - theta),
                 1,
                 QStringLiteral("Adjust angle 'a' between 170") + deg + QStringLiteral(" and 90") + deg,
                 9,
                 5,
                 4,
                 {theta + 180.0, 360, 1, "a", 1},
                 {0, static_cast<double>(theta), 2, "b", 1},
                 QStringLiteral("Angle 'b'") + UnitResult(AngleText, theta),
                 2,
                 {{380, QStringLiteral("Supplementary angles 'a' and 'b' when added equal 180") + deg +
                            QStringLiteral(".")}}});
}

}  // namespace zv
