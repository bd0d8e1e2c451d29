#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QRectF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "framework/Degrees.h"
#include "framework/SharedState.h"
#include "framework/ToolbarCommands.h"
#include "pagefit/PageFit.h"
#include "platform/Charset.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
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
  struct Case {
    const char* name;
    const char* typed;
    int16_t stored;
    QString message;  // empty: none
  };
  const Case cases[] = {
      {"Above90", "120", 90, restricted + " 90" + kDeg},
      {"Below10", "4", 10, "Your input value is out of range and must be greater than  10" + kDeg},
      {"Zero", "0", 10, "Your input value is out of range and must be greater than  10" + kDeg},
      {"HalfUpToEven", "47.5", 48, {}},
      {"HalfDownToEven", "46.5", 46, {}},
      {"HalfUpToTheLimit", "9.5", 10, {}},
      {"NegativeHalfToTheLimit", "-9.5", -10, {}},
      {"NegativeAbove", "-95", -90, restricted + "-90" + kDeg},
      // -5 is greater than -10 but too small in size: it is told what a negative angle must be.
      {"NegativeBelow", "-5", -10, "Your input value is out of range and must be less than -10" + kDeg},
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

// The angle is whole: while the learner types, the input window's formatted value already shows
// the angle that will be held, a half rounded to even, not the typed decimals.
TEST_F(GeometryTest, TheInputWindowShowsTheWholeAngleItWillHold) {
  const struct {
    const char* typed;
    int16_t held;
  } cases[] = {{"9.5", 10}, {"46.5", 46}, {"47.5", 48}, {"-12.5", -12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Geometry& w = open(6);
    w.SelectButton(0).click();
    InputForm* form = WindowRegistry::instance().find<InputForm>();
    ASSERT_NE(form, nullptr);
    for (const QChar ch : QString::fromLatin1(c.typed)) {
      QKeyEvent press(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(form->InputValue, &press);
    }
    EXPECT_EQ(form->OutputValue->text().toStdString(), AngleText(c.held).toStdString());
    form->AcceptInput();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.Angle, c.held);
    EXPECT_EQ(w.InputLabel(0).caption().toStdString(), AngleText(c.held).toStdString());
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
  EXPECT_TRUE(hasArc(w, 150, 50, 70));  // the arc through A follows the angle
  // A resize and the toolbar's redraws keep the step too.
  w.resize(w.width() + 40, w.height() + 30);
  EXPECT_EQ(highestStep(w), 2);
  ToolbarCommand(7);  // scale up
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
  // Every arc runs the other way round: from -end to -start, within 0 to 360, radii unchanged.
  const std::vector<Arc> mirrored = arcs(w);
  ASSERT_EQ(mirrored.size(), positive.size());
  for (std::size_t i = 0; i < positive.size(); ++i) {
    SCOPED_TRACE(i);
    // Two directions the same round the circle.
    const auto same = [](double d1, double d2) {
      const double gap = std::fabs(std::fmod(d1 - d2 + 720.0, 360.0));
      return std::min(gap, 360.0 - gap) < 0.01;
    };
    EXPECT_NEAR(mirrored[i].radius, positive[i].radius, 1e-9);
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

}  // namespace
