#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QRectF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "framework/Degrees.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "pagefit/PageFit.h"
#include "platform/Charset.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "support/PostedEvents.h"
#include "support/TestSigns.h"
#include "topics/TopicTestSupport.h"
#include "topics/geometry/Geometry.h"

using namespace zv;

namespace {

using namespace zv::test::signs;

class GeometryTest : public test::TopicWindowTest<Geometry> {
 protected:
  // The highest numbered step line on the page ("3. Draw line J-K." gives 3).
  static int highestStep(Geometry& w) {
    static const QRegularExpression numbered(QStringLiteral("^(\\d)\\. "));
    int highest = 0;
    for (const QString& t : pageTexts(w)) {
      const QRegularExpressionMatch m = numbered.match(t);
      if (m.hasMatch()) highest = std::max(highest, m.captured(1).toInt());
    }
    return highest;
  }
  static QString stepButton(Geometry& w) { return w.Trigger(0).text(); }
  // The arcs of the page, their angles in degrees.
  struct Arc {
    double x, y, radius, start, end;
  };
  static std::vector<Arc> arcs(Geometry& w) {
    std::vector<Arc> out;
    for (const DrawCall& c : w.Picture1->picture().log())
      if (c.kind == DrawKind::Arc)
        out.push_back({c.x, c.y, c.radius, c.start / RadiansPerDegree, c.end / RadiansPerDegree});
    return out;
  }
  static bool hasArc(Geometry& w, double radius, double start, double end) {
    for (const Arc& a : arcs(w))
      if (std::fabs(a.radius - radius) < 0.01 && std::fabs(a.start - start) < 0.01 &&
          std::fabs(a.end - end) < 0.01)
        return true;
    return false;
  }
};

TEST_F(GeometryTest, EveryConstructionStepsThroughAndWrapsToStepOne) {
  struct Case {
    const char* name;
    int subTopic;
    int steps;
    const char* caption;
  };
  const Case cases[] = {
      {"BisectingALine", 0, 3, "GEOMETRY:   Bisecting a Line at Right Angles."},
      {"Perpendicular", 1, 5, "GEOMETRY:   Construct a Perpendicular Line."},
      {"LongDistances", 2, 4, "GEOMETRY:   Dividing Longer Lengths or Distances."},
      {"BisectingAnAngle", 3, 4, "GEOMETRY:   Bisecting an Angle."},
      {"Rhombus", 4, 2, "GEOMETRY:   Finding the Centre of Rhombus."},
      {"CircleCentre", 5, 3, "GEOMETRY:   Finding the Centre of a Circle."},
      {"RepeatingAnAngle", 6, 7, "GEOMETRY:   Repeating an angle."},
      {"Angles30And60", 7, 7, "GEOMETRY:   Draw Fixed Angles of 30° and 60°."},
      {"Angles90And45", 8, 8, "GEOMETRY:   Draw Fixed Angles of 90° and 45°."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Geometry& w = open(c.subTopic);
    EXPECT_EQ(w.caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(ToolbarFlags[Geometry::Slot], 7);  // print, copy, notes
    EXPECT_FALSE(w.Trigger(0).isHidden());
    EXPECT_TRUE(w.Trigger(1).isHidden());
    EXPECT_EQ(w.SelectButton(0).isHidden(), c.subTopic != 3 && c.subTopic != 4 && c.subTopic != 6);
    // Opened: the whole construction.
    EXPECT_EQ(stepButton(w), "Step 1.");
    const bool numbered = c.subTopic != 2;  // the long distances page numbers its panels instead
    if (numbered) {
      EXPECT_EQ(highestStep(w), c.steps);
    }
    // Each click one step more, the button naming the next; past the last, step 1 again.
    for (int click = 1; click <= c.steps + 1; ++click) {
      SCOPED_TRACE(click);
      ASSERT_TRUE(this->click(QStringLiteral("Trigger(0)")));
      const int shown = click > c.steps ? 1 : click;
      EXPECT_EQ(stepButton(w), QStringLiteral("Step %1.").arg(shown == c.steps ? 1 : shown + 1));
      EXPECT_EQ(w.StepIndex, shown - 1);
      if (numbered) {
        EXPECT_EQ(highestStep(w), shown);
      }
    }
    EXPECT_TRUE(test::NoNumberFaults(w));
  }
}

TEST_F(GeometryTest, BisectingAnAngleOpensWholeThenStepsOneByOne) {
  Geometry& w = open(3);
  EXPECT_EQ(w.SelectButton(0).text(), "Angle " + AngleLetter());
  EXPECT_EQ(w.InputLabel(0).caption(), " 50" + kDeg);
  EXPECT_TRUE(pageTexts(w).contains("Steps to bisect an angle of  50" + kDeg));
  EXPECT_TRUE(pageTexts(w).contains("C  25" + kDeg));
  // Its steps, spelt right ("futher" before), naming the arcs they scribe ("Scribe two lines at A
  // and B" and "two further lines" before).
  EXPECT_TRUE(test::InOrder(
      pageTexts(w),
      {"1. Draw the lines for the angle to be bisected.", "2. Scribe arcs from O to cut the arms at A and B.",
       "3. From points A and B scribe two further arcs.", "4. Draw line O - C through intersection."}));
  QStringList captions;
  for (int i = 0; i < 5; ++i) {
    click(QStringLiteral("Trigger(0)"));
    captions << stepButton(w);
  }
  EXPECT_EQ(captions, QStringList({"Step 2.", "Step 3.", "Step 4.", "Step 1.", "Step 2."}));
}

TEST_F(GeometryTest, CircleCentreShowsStepsAndKeepsTheSecondFigure) {
  Geometry& w = open(5);
  // The square's diagonals are its only dashed lines.
  const auto diagonals = [&] {
    int n = 0;
    for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Line)) n += c.style == kDash ? 1 : 0;
    return n;
  };
  const int whole = static_cast<int>(w.Picture1->picture().log().size());
  const int wholeDiagonals = diagonals();
  std::vector<int> steps;
  for (int i = 0; i < 4; ++i) {
    click(QStringLiteral("Trigger(0)"));
    steps.push_back(highestStep(w));
    EXPECT_TRUE(pageTexts(w).contains("Bisecting angles method."));
  }
  EXPECT_EQ(steps, std::vector<int>({1, 2, 3, 1}));
  click(QStringLiteral("Trigger(0)"));
  click(QStringLiteral("Trigger(0)"));  // steps 1 to 3 again: the whole construction
  EXPECT_EQ(static_cast<int>(w.Picture1->picture().log().size()), whole);
  EXPECT_EQ(diagonals(), wholeDiagonals);
  EXPECT_EQ(wholeDiagonals, 2);
  // The enclosing square touches the circle: 200 across and 200 high on the picture.
  bool square = false;
  for (const DrawCall& c : w.Picture1->picture().calls(DrawKind::Box))
    square |= std::fabs(std::fabs(c.x2 - c.x) - 200) < 0.01 && std::fabs(std::fabs(c.y2 - c.y) - 200) < 0.01;
  EXPECT_TRUE(square);
}

TEST_F(GeometryTest, TypedAngleIsWholeAndHeldWithin10To90) {
  const QString restricted = "Your input value is out of range and has been restricted to ";
  const QString whole = "This value is a whole number: a number with a decimal point cannot be taken.";
  struct Case {
    const char* name;
    const char* typed;
    int16_t stored;
    QString message;  // empty: none
  };
  const Case cases[] = {
      {"Above90", "120", 90, restricted + " 90" + kDeg},
      {"Below10", "4", 10,
       "Your input value is out of range and must be greater than or equal to  10" + kDeg},
      {"Zero", "0", 10, "Your input value is out of range and must be greater than or equal to  10" + kDeg},
      // A construction's angle is whole: a decimal is refused with the box's message, never rounded.
      {"HalfUp", "47.5", 50, whole},
      {"HalfDown", "46.5", 50, whole},
      {"BelowTheLimit", "9.5", 50, whole},
      {"NegativeHalf", "-9.5", 50, whole},
      {"NegativeAbove", "-95", -90, restricted + "-90" + kDeg},
      // -5 is greater than -10 but too small in size: it is told what a negative angle must be.
      {"NegativeBelow", "-5", -10,
       "Your input value is out of range and must be less than or equal to -10" + kDeg},
      {"NegativeWithin", "-50", -50, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Geometry& w = open(6);
    MessageBoxRecorder boxes;
    type(w, 0, QString::fromLatin1(c.typed));
    EXPECT_EQ(w.Angle, c.stored);
    ASSERT_EQ(boxes.calls().size(), c.message.isEmpty() ? 0u : 1u);
    if (!c.message.isEmpty()) {
      EXPECT_EQ(boxes.calls()[0].title, "Input range limited.");
      EXPECT_EQ(boxes.calls()[0].text.toStdString(), c.message.toStdString());
    }
    // The label and the heading show the angle drawn, its sign kept.
    EXPECT_EQ(w.InputLabel(0).caption().toStdString(), AngleText(c.stored).toStdString());
    EXPECT_TRUE(pageTexts(w).contains("Steps to copy an angle of " + QString::number(c.stored) + kDeg));
  }
}

// The angle is whole on all three construction pages: a decimal typed is shown as typed while the
// learner types it, then refused with the box's message, the page drawn at the angle it had (it
// was rounded, a half to even: 12.345 worked as 12, 46.5 as 46, without a word).
TEST_F(GeometryTest, ADecimalAngleIsRefusedWithTheBoxsMessage) {
  const struct {
    const char* page;
    int subTopic;
    const char* typed;
    const char* shown;  // in the input window while typed
  } cases[] = {{"Bisecting", 3, "12.345", "12.345\u00B0"},
               {"Rhombus", 4, "12.345", "12.345\u00B0"},
               {"Repeating", 6, "12.345", "12.345\u00B0"},
               {"RepeatingHalfToEven", 6, "46.5", "46.50\u00B0"},
               {"RepeatingNegative", 6, "-12.5", "-12.50\u00B0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    Geometry& w = open(c.subTopic);
    MessageBoxRecorder boxes;
    w.SelectButton(0).click();
    InputForm* form = WindowRegistry::instance().find<InputForm>();
    ASSERT_NE(form, nullptr);
    for (const QChar ch : QString::fromLatin1(c.typed)) {
      QKeyEvent press(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(form->InputValue, &press);
    }
    EXPECT_EQ(form->OutputValue->text().toStdString(), c.shown);
    form->AcceptInput();
    zv::test::RunPostedEvents();
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text,
              "This value is a whole number: a number with a decimal point cannot be taken.");
    EXPECT_EQ(w.Angle, 50);
    EXPECT_EQ(w.InputLabel(0).caption().toStdString(), AngleText(50).toStdString());
  }
}

// The angle constructions at the steepest angles either way, and mirrored: every text lies whole
// on the page and clear of the heading, every line on the page and out of the heading, and the
// angle's sign on the side of the base line where its arc is.
TEST_F(GeometryTest, AngleConstructionsStayOnThePageAndClearOfTheHeading) {
  struct Case {
    const char* name;
    int subTopic;
    const char* typed;
  };
  const Case cases[] = {
      {"Bisecting50", 3, "50"},       {"Bisecting85", 3, "85"},       {"Bisecting90", 3, "90"},
      {"BisectingMinus10", 3, "-10"}, {"BisectingMinus50", 3, "-50"}, {"BisectingMinus90", 3, "-90"},
      {"Rhombus90", 4, "90"},         {"RhombusMinus50", 4, "-50"},   {"RhombusMinus90", 4, "-90"},
      {"Repeating90", 6, "90"},       {"RepeatingMinus50", 6, "-50"}, {"RepeatingMinus90", 6, "-90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Geometry& w = open(c.subTopic);
    type(w, 0, QString::fromLatin1(c.typed));
    const Picture& page = w.Picture1->picture();
    const QRectF sheet(0, 0, page.scaleWidth(), page.scaleHeight());
    const std::vector<DrawCall> texts = page.calls(DrawKind::Text);
    const auto heading = std::find_if(texts.begin(), texts.end(),
                                      [](const DrawCall& t) { return t.text.startsWith("Steps to "); });
    ASSERT_NE(heading, texts.end());
    const QRectF top(QPointF(heading->x, heading->y), QPointF(heading->x2, heading->y2));
    for (const DrawCall& t : texts) {
      SCOPED_TRACE(t.text.toStdString());
      const QRectF box(QPointF(t.x, t.y), QPointF(t.x2, t.y2));
      EXPECT_TRUE(sheet.contains(box)) << box.top() << " to " << box.bottom();
      if (&t != &*heading) {
        EXPECT_FALSE(box.intersects(top)) << box.left() << ", " << box.top();
      }
    }
    for (const DrawCall& l : page.calls(DrawKind::Line)) {
      const QPointF from(l.x, l.y), to(l.x2, l.y2);
      EXPECT_TRUE(sheet.contains(from) && sheet.contains(to)) << to.x() << ", " << to.y();
      for (int k = 0; k <= 20; ++k) EXPECT_FALSE(top.contains(from + (to - from) * (k / 20.0)));
    }
    // The angle's sign and its dotted arc of radius 40 at the vertex.
    if (c.subTopic == 6) continue;
    const DrawCall sign = textCall(w, AngleLetter());
    const std::vector<Arc> all = arcs(w);
    const auto arc = std::find_if(all.begin(), all.end(), [](const Arc& a) { return a.radius == 40; });
    ASSERT_NE(arc, all.end());
    const bool arcAbove = std::sin((arc->start + arc->end) / 2 * RadiansPerDegree) > 0;
    EXPECT_EQ(arcAbove, c.typed[0] != '-');
    if (arcAbove) {
      EXPECT_LE(sign.y2, arc->y);
    } else {
      EXPECT_GE(sign.y, arc->y);
    }
  }
}

TEST_F(GeometryTest, TypedAngleRedrawsTheStepShown) {
  Geometry& w = open(3);
  click(QStringLiteral("Trigger(0)"));
  click(QStringLiteral("Trigger(0)"));  // step 2
  type(w, 0, "60");
  EXPECT_EQ(highestStep(w), 2);
  EXPECT_EQ(stepButton(w), "Step 3.");
  // The arc through A follows the angle.
  const std::vector<Arc> drawn = arcs(w);
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const Arc& a) {
    return std::fabs(a.start - 50) < 0.01 && std::fabs(a.end - 70) < 0.01;
  }));
  // A resize and the toolbar's redraws keep the step too.
  w.resize(w.width() + 40, w.height() + 30);
  EXPECT_EQ(highestStep(w), 2);
  ToolbarCommand(zv::CommandId::ScaleUp);  // scale up
  EXPECT_EQ(highestStep(w), 2);
  EXPECT_EQ(w.StepIndex, 1);
  // Opening the sub-topic again shows the whole construction on the default angle.
  open(3);
  EXPECT_EQ(w.Angle, 50);
  EXPECT_EQ(highestStep(w), 4);
}

TEST_F(GeometryTest, RepeatingAnAngleLaysOffTheChordFromQ) {
  struct Case {
    const char* name;
    const char* typed;
    double phi;
  };
  const Case cases[] = {{"Default", nullptr, 115}, {"HalfToEven45", "45", 112}, {"At35", "35", 108}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Geometry& w = open(6);
    if (c.typed) type(w, 0, QString::fromLatin1(c.typed));
    const double chord = 2 * 75 * SinDegrees(w.Angle / 2.0);
    EXPECT_TRUE(hasArc(w, chord, c.phi - 10, c.phi + 10)) << "arc at Q";
    EXPECT_TRUE(hasArc(w, 75, 0.0001, 120)) << "arc at J";
  }
}

// The angle constructions at angles inside their limits too: no text runs into another, lies under
// a line it does not label or leaves the page (the rules of the page check).
TEST_F(GeometryTest, AngleConstructionsFitAtAnglesWithinTheLimits) {
  for (const int subTopic : {3, 4, 6}) {
    for (const char* angle : {"-50", "85", "-85", "30", "-30", "70"}) {
      SCOPED_TRACE(std::to_string(subTopic) + " at " + angle);
      Geometry& w = open(subTopic);
      type(w, 0, QString::fromLatin1(angle));
      EXPECT_TRUE(test::Fits(w.Picture1->picture()));
    }
  }
}

TEST_F(GeometryTest, NegativeAngleDrawsTheMirrorImageWithSignedTexts) {
  Geometry& w = open(3);
  const std::vector<Arc> positive = arcs(w);
  std::vector<DrawCall> positiveLines = w.Picture1->picture().calls(DrawKind::Line);
  type(w, 0, "-50");
  EXPECT_EQ(w.Angle, -50);
  const QStringList texts = pageTexts(w);
  EXPECT_TRUE(texts.contains("Steps to bisect an angle of -50" + kDeg));
  EXPECT_TRUE(texts.contains("X -50" + kDeg));
  EXPECT_TRUE(texts.contains("C -25" + kDeg));
  // Every arc runs the other way round: from -end to -start, within 0 to 360.
  const std::vector<Arc> mirrored = arcs(w);
  ASSERT_EQ(mirrored.size(), positive.size());
  for (std::size_t i = 0; i < positive.size(); ++i) {
    SCOPED_TRACE(i);
    // Two directions the same round the circle.
    const auto same = [](double d1, double d2) {
      const double gap = std::fabs(std::fmod(d1 - d2 + 720.0, 360.0));
      return std::min(gap, 360.0 - gap) < 0.01;
    };
    EXPECT_GT(mirrored[i].start, 0);
    EXPECT_LT(mirrored[i].start, 360);
    EXPECT_TRUE(same(mirrored[i].start, -positive[i].end));
    EXPECT_TRUE(same(mirrored[i].end, -positive[i].start));
  }
  // The arms lie below the base line (y grows downwards), mirrored in it about the vertex O; the
  // figure stands below the list of steps, shrunk about O to the room left under it.
  const std::vector<DrawCall> lines = w.Picture1->picture().calls(DrawKind::Line);
  ASSERT_EQ(lines.size(), positiveLines.size());
  const QPointF o(lines[0].x, lines[0].y), positiveO(positiveLines[0].x, positiveLines[0].y);
  const double scale = QLineF(o, QPointF(lines[0].x2, lines[0].y2)).length() /
                       QLineF(positiveO, QPointF(positiveLines[0].x2, positiveLines[0].y2)).length();
  EXPECT_LT(scale, 1);
  EXPECT_GT(scale, 0.5);
  EXPECT_LT(o.y(), positiveO.y());
  EXPECT_GT(o.y(), textCall(w, "4. Draw line O - C through intersection.").y2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(lines[i].x2 - o.x(), scale * (positiveLines[i].x2 - positiveO.x()), 2.5);
    EXPECT_NEAR(lines[i].y2 - o.y(), -scale * (positiveLines[i].y2 - positiveO.y()), 2.5);
  }
  // The compasses' arcs shrink with the figure; the angle's mark, the first arc, keeps its size.
  for (std::size_t i = 0; i < positive.size(); ++i)
    EXPECT_NEAR(mirrored[i].radius, i == 0 ? positive[i].radius : scale * positive[i].radius, 1) << i;
  EXPECT_TRUE(test::NoNumberFaults(w));
}

TEST_F(GeometryTest, NotesOfEachConstruction) {
  struct Case {
    int subTopic;
    int paragraphs;
    const char* first;
  };
  const Case cases[] = {
      {0, 3, "Each of these topics shows how its possible"},
      {2, 4, "Sometimes it is necessary to find the centre"},
      {5, 4, "Making constructions using a circle"},
      {6, 1, "As the length of a chord across a circle"},
      {8, 3, "The semicircle shown extends to 180°."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subTopic);
    Geometry& w = open(c.subTopic);
    w.TheoryButton();
    const QStringList notes = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
    EXPECT_EQ(static_cast<int>(notes.size() - notes.count(QString())), c.paragraphs);
    EXPECT_TRUE(TheoryText1.startsWith(QString::fromUtf8(c.first)));
  }
  Geometry& w = open(2);
  w.TheoryButton();
  EXPECT_TRUE(
      TheoryText2.endsWith("The closer the length of the stick to half way the more accurate your final "
                           "estimation will be."));
  EXPECT_TRUE(TheoryText3.contains("The centre will be between these two scribed lines."));
  EXPECT_TRUE(TheoryText3.endsWith(' '));
}

// --- The constructions' geometry ---

// A construction as the page draws it, in the page's units (a circle's radius is measured on the x
// scale): its compass arcs (directions in degrees, anticlockwise on the page), its points (the
// small discs) and its lines, arrowheads left out, each in the order drawn.
struct CompassArc {
  QPointF centre;
  double radius, from, to;
};
struct Figure {
  std::vector<CompassArc> arcs;
  std::vector<QPointF> points;
  std::vector<QLineF> lines;
};

Figure FigureOf(const Picture& page) {
  Figure f;
  for (const DrawCall& c : page.log()) {
    const QPointF at(c.x, c.y);
    const QLineF line(at, QPointF(c.x2, c.y2));
    if (c.kind == DrawKind::Arc)
      f.arcs.push_back(
          {at, c.radius, std::fabs(c.start) / RadiansPerDegree, std::fabs(c.end) / RadiansPerDegree});
    else if (c.kind == DrawKind::Circle && c.radius <= 3 && c.fillStyle == kFillSolid)
      f.points.push_back(at);
    else if (c.kind == DrawKind::Line && line.length() > 12)
      f.lines.push_back(line);
  }
  return f;
}

// How far a point of the figure may stand from where the construction puts it: the points stand
// at whole logical units (1.28 page units high), and two arcs crossing at a narrow angle take that
// further along them.
constexpr double Slack = 2;

double Direction(QPointF from, QPointF to) {
  const double d = std::atan2(from.y() - to.y(), to.x() - from.x()) / RadiansPerDegree;
  return d < 0 ? d + 360 : d;
}

// The angle turned anticlockwise from direction `from` to `to`, 0 to 360.
double Turn(double from, double to) { return std::fmod(to - from + 720.0, 360.0); }

::testing::AssertionResult Near(QPointF p, QPointF q) {
  const double gap = QLineF(p, q).length();
  if (gap <= Slack) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << p.x() << ", " << p.y() << ") is " << gap << " from (" << q.x() << ", " << q.y() << ")";
}

// The point lies on the arc: at its radius from its centre, within its sweep.
::testing::AssertionResult Through(const CompassArc& a, QPointF p) {
  const double gap = QLineF(a.centre, p).length() - a.radius;
  const double along = Turn(a.from, Direction(a.centre, p));
  if (std::fabs(gap) <= Slack && (along <= Turn(a.from, a.to) + 1 || along >= 359))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << p.x() << ", " << p.y() << ") is " << gap << " off the arc about (" << a.centre.x() << ", "
         << a.centre.y() << "), at " << Direction(a.centre, p) << " deg of " << a.from << " to " << a.to;
}

// The point lies on the line drawn, taken on beyond its ends.
::testing::AssertionResult On(QPointF p, const QLineF& line) {
  const QPointF d = line.p2() - line.p1(), v = p - line.p1();
  const double off = std::fabs(d.x() * v.y() - d.y() * v.x()) / line.length();
  if (off <= Slack) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << p.x() << ", " << p.y() << ") is " << off << " off the line from (" << line.x1() << ", "
         << line.y1() << ") to (" << line.x2() << ", " << line.y2() << ")";
}

// Where two arcs cross, on both of them.
std::optional<QPointF> Meet(const CompassArc& a, const CompassArc& b) {
  const QLineF between(a.centre, b.centre);
  const double d = between.length();
  if (d == 0 || d > a.radius + b.radius || d < std::fabs(a.radius - b.radius)) return std::nullopt;
  const double along = (d * d + a.radius * a.radius - b.radius * b.radius) / (2 * d);
  const double across = std::sqrt(std::max(0.0, a.radius * a.radius - along * along));
  const QPointF unit = (b.centre - a.centre) / d, normal(-unit.y(), unit.x());
  for (const double side : {1.0, -1.0}) {
    const QPointF p = a.centre + unit * along + normal * across * side;
    if (Through(a, p) && Through(b, p)) return p;
  }
  return std::nullopt;
}

// The figure holds this many arcs, points and lines.
::testing::AssertionResult HasParts(const Figure& f, std::size_t arcs, std::size_t points,
                                    std::size_t lines) {
  if (f.arcs.size() == arcs && f.points.size() == points && f.lines.size() == lines)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << f.arcs.size() << " arcs, " << f.points.size() << " points and " << f.lines.size() << " lines";
}

// Arcs a and b, scribed with one compass setting, cross on `line`; gives where they cross.
std::optional<QPointF> ExpectCrossingOn(const CompassArc& a, const CompassArc& b, const QLineF& line) {
  EXPECT_NEAR(a.radius, b.radius, Slack);
  const std::optional<QPointF> cross = Meet(a, b);
  if (cross) {
    EXPECT_TRUE(On(*cross, line));
  }
  return cross;
}

// Arcs first and first + 1 scribed about `centre` through a and b, then arcs first + 2 and
// first + 3 about a and about b; gives where those two cross.
std::optional<QPointF> ExpectArcsFromBoth(const Figure& f, std::size_t first, QPointF centre, QPointF a,
                                          QPointF b) {
  EXPECT_TRUE(Near(f.arcs[first].centre, centre));
  EXPECT_TRUE(Near(f.arcs[first + 1].centre, centre));
  EXPECT_TRUE(Through(f.arcs[first], a)) << "the arc at A";
  EXPECT_TRUE(Through(f.arcs[first + 1], b)) << "the arc at B";
  EXPECT_TRUE(Near(f.arcs[first + 2].centre, a));
  EXPECT_TRUE(Near(f.arcs[first + 3].centre, b));
  return Meet(f.arcs[first + 2], f.arcs[first + 3]);
}

// The angle from line `a` to line `b` at their common start, 0 to 180.
double AngleBetween(QPointF vertex, QPointF a, QPointF b) {
  const double turn = Turn(Direction(vertex, a), Direction(vertex, b));
  return turn > 180 ? 360 - turn : turn;
}

// The angle's dotted mark: about the vertex, from one arm to the other.
void ExpectAngleMark(const CompassArc& mark, QPointF vertex, QPointF arm1, QPointF arm2) {
  EXPECT_TRUE(Near(mark.centre, vertex)) << "the mark's centre";
  const double d1 = Direction(vertex, arm1), d2 = Direction(vertex, arm2);
  const auto same = [](double a, double b) { return std::min(Turn(a, b), Turn(b, a)) < 1.5; };
  EXPECT_TRUE((same(mark.from, d1) && same(mark.to, d2)) || (same(mark.from, d2) && same(mark.to, d1)))
      << mark.from << " to " << mark.to << " for arms at " << d1 << " and " << d2;
}

void ExpectBisectedLine(const Figure& f) {
  ASSERT_TRUE(HasParts(f, 4, 4, 7));  // the first two are the key's compass points
  const QPointF b = f.points[2], a = f.points[3];
  const QLineF jk = f.lines[6];
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Near(f.arcs[i].centre, i % 2 == 0 ? a : b));
    EXPECT_NEAR(f.arcs[i].radius, f.arcs[0].radius, Slack);
  }
  for (const auto& [upper, lower] : {std::pair{0, 1}, std::pair{2, 3}}) {
    const std::optional<QPointF> cross = Meet(f.arcs[upper], f.arcs[lower]);
    ASSERT_TRUE(cross) << "arcs " << upper << " and " << lower << " do not cross";
    EXPECT_TRUE(On(*cross, jk));
  }
  EXPECT_TRUE(On((a + b) / 2, jk));
  EXPECT_NEAR(AngleBetween(jk.p1(), jk.p2(), jk.p1() + (b - a)), 90, 1);
}

void ExpectPerpendicular(const Figure& f) {
  ASSERT_TRUE(HasParts(f, 4, 4, 8));
  const QPointF p = f.points[0], a = f.points[1], b = f.points[2], c = f.points[3];
  const QLineF xy = f.lines[0], perpendicular = f.lines[6];
  EXPECT_TRUE(On(a, xy));
  EXPECT_TRUE(On(b, xy));
  const std::optional<QPointF> cross = ExpectArcsFromBoth(f, 0, p, a, b);
  ASSERT_TRUE(cross) << "the arcs from A and B do not cross";
  EXPECT_TRUE(Near(*cross, c));
  EXPECT_TRUE(On(p, perpendicular));
  EXPECT_TRUE(On(c, perpendicular));
  EXPECT_NEAR(AngleBetween(xy.p1(), xy.p2(), xy.p1() + perpendicular.p2() - perpendicular.p1()), 90, 1);
}

void ExpectBisectedAngle(const Figure& f) {
  ASSERT_TRUE(HasParts(f, 5, 6, 7));
  const QPointF o = f.points[0], x = f.points[1], y = f.points[2], a = f.points[3], b = f.points[4];
  ExpectAngleMark(f.arcs[0], o, y, x);
  EXPECT_TRUE(On(a, QLineF(o, x)));
  EXPECT_TRUE(On(b, QLineF(o, y)));
  // One setting of the compasses: about O through A and B, then about A and about B.
  const std::optional<QPointF> cross = ExpectArcsFromBoth(f, 1, o, a, b);
  for (int i = 2; i <= 4; ++i) EXPECT_NEAR(f.arcs[i].radius, f.arcs[1].radius, Slack) << i;
  ASSERT_TRUE(cross) << "the arcs from A and B do not cross";
  const QLineF bisector = f.lines[4];
  EXPECT_TRUE(On(*cross, bisector));
  EXPECT_TRUE(Near(f.lines[5].p2(), *cross)) << "the line from A";
  EXPECT_TRUE(Near(f.lines[6].p2(), *cross)) << "the line from B";
  EXPECT_NEAR(AngleBetween(o, y, bisector.p2()), AngleBetween(o, bisector.p2(), x), 1);
}

void ExpectRhombus(const Figure& f) {
  ASSERT_TRUE(HasParts(f, 1, 4, 6));
  const QPointF a = f.points[0], b = f.points[1], d = f.points[2], c = f.points[3];
  ExpectAngleMark(f.arcs[0], a, d, b);
  const double side = QLineF(a, b).length();
  for (const QLineF& s : {QLineF(a, d), QLineF(b, c), f.lines[4]}) EXPECT_NEAR(s.length(), side, Slack);
  EXPECT_TRUE(Near(f.lines[4].p2(), c)) << "the side from D";
  // The diagonals B-D and A-C halve each other at right angles: the centre.
  EXPECT_TRUE(Near((a + c) / 2, (b + d) / 2));
  EXPECT_NEAR(AngleBetween(a, c, a + (d - b)), 90, 1);
  EXPECT_TRUE(Near(f.lines[2].p1(), b) && Near(f.lines[2].p2(), d));
  EXPECT_TRUE(Near(f.lines[5].p1(), a) && Near(f.lines[5].p2(), c));
}

void ExpectRepeatedAngle(const Figure& f) {
  ASSERT_TRUE(HasParts(f, 4, 4, 9));
  const QPointF o = f.lines[0].p1(), x = f.points[0], y = f.points[1], q = f.points[2], j = f.points[3];
  ExpectAngleMark(f.arcs[0], o, f.lines[1].p2(), f.lines[0].p2());
  EXPECT_TRUE(On(x, f.lines[0]));
  EXPECT_TRUE(On(y, f.lines[1]));
  EXPECT_TRUE(Near(f.arcs[1].centre, o));
  EXPECT_TRUE(Through(f.arcs[1], x)) << "X";
  EXPECT_TRUE(Through(f.arcs[1], y)) << "Y";
  // The radius O-X again about J, from Q on C-D; the distance X-Y about Q: they cross at R.
  EXPECT_TRUE(On(j, f.lines[4]));
  EXPECT_TRUE(On(q, f.lines[4]));
  EXPECT_TRUE(Near(f.arcs[2].centre, j));
  EXPECT_NEAR(f.arcs[2].radius, f.arcs[1].radius, Slack);
  EXPECT_TRUE(Through(f.arcs[2], q)) << "Q";
  EXPECT_TRUE(Near(f.arcs[3].centre, q));
  EXPECT_NEAR(f.arcs[3].radius, QLineF(x, y).length(), Slack);
  const std::optional<QPointF> r = Meet(f.arcs[2], f.arcs[3]);
  ASSERT_TRUE(r) << "the arcs about J and Q do not cross";
  const QLineF jk = f.lines[8];
  EXPECT_TRUE(Near(jk.p1(), j));
  EXPECT_TRUE(On(*r, jk));
  EXPECT_TRUE(Near(f.lines[7].p2(), *r)) << "the line Q-R";
  EXPECT_NEAR(AngleBetween(j, q, jk.p2()), AngleBetween(o, f.lines[1].p2(), f.lines[0].p2()), 1);
}

void ExpectHalvedDistances(const Figure& f) {
  ASSERT_FALSE(f.arcs.empty());
  // The bisections' arcs, each pair crossing above and below the distance.
  std::vector<CompassArc> marks;
  for (const CompassArc& a : f.arcs)
    if (std::fabs(a.radius - f.arcs.back().radius) < 0.01) marks.push_back(a);
  ASSERT_EQ(marks.size(), 8u);
  for (std::size_t k = 0; k < marks.size(); k += 4) {
    SCOPED_TRACE(k);
    const std::optional<QPointF> up = Meet(marks[k], marks[k + 1]), down = Meet(marks[k + 2], marks[k + 3]);
    ASSERT_TRUE(up && down);
    EXPECT_TRUE(std::any_of(f.lines.begin(), f.lines.end(),
                            [&](const QLineF& l) { return On(*up, l) && On(*down, l); }));
  }
}

void ExpectAngles30And60(const Figure& f) {
  ASSERT_TRUE(HasParts(f, 6, 6, 7));
  const QPointF p = f.points[0], q = f.points[1], r = f.points[2], c = f.points[3], d = f.points[4],
                e = f.points[5];
  const QLineF base = f.lines[0], sixty = f.lines[2], thirty = f.lines[6];
  EXPECT_TRUE(Near(f.arcs[0].centre, p));
  EXPECT_TRUE(Through(f.arcs[0], q)) << "Q";
  // The same radius from Q: P, Q and R stand as an equilateral triangle.
  EXPECT_TRUE(Near(f.arcs[1].centre, q));
  EXPECT_NEAR(f.arcs[1].radius, f.arcs[0].radius, Slack);
  const std::optional<QPointF> rr = Meet(f.arcs[0], f.arcs[1]);
  ASSERT_TRUE(rr);
  EXPECT_TRUE(Near(*rr, r));
  EXPECT_TRUE(On(r, sixty));
  EXPECT_NEAR(AngleBetween(p, base.p2(), sixty.p2()), 60, 1);
  EXPECT_TRUE(Near(f.arcs[2].centre, p) && Near(f.arcs[3].centre, p));
  EXPECT_TRUE(Through(f.arcs[2], c)) << "C";
  EXPECT_TRUE(Through(f.arcs[3], d)) << "D";
  EXPECT_TRUE(Near(f.arcs[4].centre, c) && Near(f.arcs[5].centre, d));
  const std::optional<QPointF> ee = ExpectCrossingOn(f.arcs[4], f.arcs[5], thirty);
  ASSERT_TRUE(ee);
  EXPECT_TRUE(Near(*ee, e));
  EXPECT_NEAR(AngleBetween(p, base.p2(), thirty.p2()), 30, 1);
}

void ExpectAngles90And45(const Figure& f) {
  ASSERT_TRUE(HasParts(f, 9, 6, 9));
  const QPointF p = f.points[0], q = f.points[1], e = f.points[2], fp = f.points[3], a = f.points[4],
                b = f.points[5];
  const QLineF base = f.lines[0], ninety = f.lines[5], fortyFive = f.lines[8];
  // The semicircle about P through Q, E and F; E from Q and F from E at its radius.
  EXPECT_TRUE(Near(f.arcs[0].centre, p));
  for (const QPointF& at : {q, e, fp}) EXPECT_TRUE(Through(f.arcs[0], at));
  EXPECT_TRUE(Near(f.arcs[1].centre, q));
  EXPECT_TRUE(Through(f.arcs[1], e)) << "E";
  EXPECT_TRUE(Near(f.arcs[2].centre, e));
  EXPECT_TRUE(Through(f.arcs[2], fp)) << "F";
  // G from E and F, on the upright through P.
  EXPECT_TRUE(Near(f.arcs[3].centre, fp) && Near(f.arcs[4].centre, e));
  const std::optional<QPointF> g = Meet(f.arcs[3], f.arcs[4]);
  ASSERT_TRUE(g);
  EXPECT_TRUE(On(*g, ninety));
  EXPECT_NEAR(AngleBetween(p, base.p2(), ninety.p2()), 90, 1);
  // A and B at one radius from P, C from both at one radius: on the 45 degree line.
  EXPECT_TRUE(Near(f.arcs[5].centre, p) && Near(f.arcs[6].centre, p));
  EXPECT_TRUE(Through(f.arcs[5], a)) << "A";
  EXPECT_TRUE(Through(f.arcs[6], b)) << "B";
  EXPECT_TRUE(On(a, ninety));
  EXPECT_TRUE(On(b, base));
  EXPECT_TRUE(Near(f.arcs[7].centre, a) && Near(f.arcs[8].centre, b));
  ASSERT_TRUE(ExpectCrossingOn(f.arcs[7], f.arcs[8], fortyFive));
  EXPECT_NEAR(AngleBetween(p, base.p2(), fortyFive.p2()), 45, 1);
}

// Every construction drawn whole, at its defaults and, on a typed angle, at the angle's limits
// either way and at the angles where the figure is moved and shrunk below its steps: each arc about
// the point it is scribed from with the compasses' setting, through the points it marks, and the
// arcs that cross meeting on the line drawn through them.
TEST_F(GeometryTest, ConstructionsStayTrueWhereverTheFigureStands) {
  const std::map<int, void (*)(const Figure&)> constructions = {
      {0, ExpectBisectedLine}, {1, ExpectPerpendicular}, {2, ExpectHalvedDistances}, {3, ExpectBisectedAngle},
      {4, ExpectRhombus},      {6, ExpectRepeatedAngle}, {7, ExpectAngles30And60},   {8, ExpectAngles90And45},
  };
  for (const auto& [subTopic, expectTrue] : constructions) {
    const bool onAngle = subTopic == 3 || subTopic == 4 || subTopic == 6;
    for (const char* angle : {"", "10", "70", "85", "90", "-10", "-50", "-90"}) {
      if (!onAngle && *angle != 0) continue;
      SCOPED_TRACE(std::to_string(subTopic) + " at " + angle);
      Geometry& w = open(subTopic);
      if (*angle != 0) type(w, 0, QString::fromLatin1(angle));
      expectTrue(FigureOf(w.Picture1->picture()));
    }
  }
}

}  // namespace
