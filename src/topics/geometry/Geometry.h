#pragma once
// The geometry constructions window: nine ruler-and-compass constructions, each revealed one
// step per click of the step button, three of them drawn on an angle the learner types.
#include <QPoint>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/TopicWindow.h"

namespace zv {

class Geometry : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 128;

  Geometry();

  // The angle of the angle constructions in whole degrees, 10 to 90 in magnitude; a negative
  // angle draws the construction mirrored in its base line.
  int16_t Angle = 50;
  // The step view: while Stepping, steps 1 to StepIndex + 1 are shown; otherwise the whole
  // construction. Every set-up shows the whole construction again.
  int16_t StepIndex = 0;
  bool Stepping = false;

  // The step button: the first click shows step 1 alone, every further click one step more.
  void Trigger_Click(int16_t index) override;

 protected:
  const SubTopicTable& SubTopics() const override;
  void SetDefaults() override;
  void WorkedExample(int32_t subTopic) override;
  // A typed fraction of a degree is held rounded: the label shows the whole angle drawn.
  void TakeInput(int32_t subTopic, int16_t index, double value) override;

 private:
  class Steps;

  void BisectingALinePage();
  void PerpendicularLinePage();
  void DividingLongerLengthsPage();
  void BisectingAnAnglePage();
  void CentreOfRhombusPage();
  void CentreOfACirclePage();
  void RepeatingAnAnglePage();
  void FixedAngles30And60Page();
  void FixedAngles90And45Page();

 public:
  // A straight part of an angle construction from its vertex: `length` x units in the direction
  // `degrees` of the construction (mirrored with it), and whether a label stands at its tip.
  struct Part {
    double length;
    double degrees;
    bool labelled;
  };

 private:
  // Whether the construction is drawn on a negative angle: the mirror image in its base line.
  bool mirrored() const;
  // The figure's direction for a direction of the construction drawn on a positive angle: the
  // same, or negated (taken into 0 to 360) where the figure is mirrored.
  double direction(double degrees) const;
  // A compass arc of the figure from `from` to `to` degrees (anticlockwise), mirrored with the
  // figure: a mirrored arc runs from -to to -from. Angles are taken into 0 to 360, and an arc
  // that would begin at exactly 0 begins just above it (a start of 0 draws the whole circle).
  void arc(QPoint centre, double radius, int32_t colour, double from, double to, int16_t style = 0) const;
  // An arm drawn with DrawLabelledVector in the figure's direction; returns its tip, read back
  // from the pen in whole logical units.
  QPoint arm(int16_t style, QPoint from, int16_t length, double degrees, int32_t colour, int16_t arrow,
             const QString& label, int16_t bold) const;
  // The height of a construction's base line: `usual` where the figure fits, else moved the least
  // that keeps it between `top` and the foot of the page. The figure rises `rise` logical units
  // from the line to its furthest tip (above the line, below it when mirrored), that tip's label
  // beyond it, and reaches `near` units to the other side.
  int16_t baseLine(int16_t usual, double rise, double near, double top) const;
  // The base line of an angle construction whose parts (file-local in the source) rise `rise`
  // from it with their tips' labels, and the scale of their lengths: the usual line at full size
  // where the figure keeps out of the list of steps (`steps`, logical units), else the figure
  // below the list, shrunk to the room left.
  std::pair<int16_t, double> fitBelowSteps(const QRectF& steps, double x, int16_t usual, double rise,
                                           const std::vector<Part>& parts) const;
  // A dotted arc of radius 40 from the base line to the angle at v, whose arms run `reach`, and
  // the angle's symbol in the angle by the corner rule.
  void markAngle(QPoint v, double reach) const;
  // The label of a point of the figure, standing 12 units off it in the construction's direction
  // `towards` (mirrored with it), its middle there.
  void besideArm(QPoint point, double towards, const QString& label, int32_t colour, int16_t bold = 1) const;
  // The bisection of the points x1 < x2 at height y, with the text beside it (long distances).
  void markBisection(int16_t x1, int16_t x2, int16_t y, const QString& text, int32_t colour) const;
  // The closing of every construction: the calculation page, on which nothing is drawn.
  void endConstruction();
};

}  // namespace zv
