#pragma once
// The pages of both triangle-angles windows (TriangleAnglesMaths and the older TriangleAngles):
// the angles of a random triangle, a pair of congruent triangles, a random quadrilateral, the
// exterior angles of a triangle, a regular octagon, a locus followed by an object the learner
// drags, and enlargement by positive and negative scale factors. The windows differ only in a
// few placings, colours and texts, given as a TriangleAnglesEdition.
#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>

#include "framework/TopicWindow.h"

namespace zv {

// A triangle on a horizontal base from drawn side lengths and the angle a at the left base
// vertex P: side 1 is PQ along the base, side 2 is PR at angle a above it, side 3 is RQ.
struct TriangleShape {
  double side1 = 0, side2 = 0;  // the drawn lengths
  double k = 1;                 // the scale the figure is drawn at
  double s1 = 0, s2 = 0, s3 = 0;
  double across = 0, height = 0;  // from P to the apex R: horizontally and upward
  QPointF p, q, r;
  int16_t a = 0, b = 0, c = 0;  // the whole-degree angles at P, R and Q
  double exactC = 0;            // the angle at Q before it is rounded
  double side3() const { return s3 / k; }
};

// Where a random triangle stands and how it is scaled, by sub-topic.
enum class TriangleLayout {
  Interior,   // k = 300 / (side1 + side2), P = (200, 200)
  Congruent,  // k = 320 / (side1 + side2 + a), P = (276 - S1, 195): the right base vertex near 276
  Exterior,   // k = 300 / (side1 + side2), P = (200, 230)
};

// The triangle for drawn sides and angle a (whole degrees), or nothing when an angle comes out
// negative: the apex lies right of Q, so the angle at Q would be obtuse. With the apex exactly
// above Q the angle at Q is 90.
std::optional<TriangleShape> ShapeTriangle(TriangleLayout layout, double side1, double side2, int16_t a);

// A four-sided figure on the base A-D from A = (200, 220), with sides AD, AB, BC drawn from
// random lengths scaled so that together they measure 400, and the angles a at A and b at B.
struct QuadrilateralShape {
  double drawn1 = 0, drawn2 = 0, drawn3 = 0;  // the random lengths
  double scale = 1;
  double s1 = 0, s2 = 0, s3 = 0;
  double g = 0, j = 0;       // AB across and upward
  double theta = 0;          // the direction of BC
  double k = 0, h = 0;       // BC down (0 or negative) and across
  double rise = 0, run = 0;  // C above the base, and across from C to D
  QPointF b, c;
  int16_t angleA = 0, angleB = 0, angleC = 0, angleD = 0;
  double exactC = 0, exactD = 0;  // the angles at C and D before they are rounded
  double side4() const;
};

// The figure for the random lengths and angles, or nothing where it is refused and drawn again:
// a or b above 90, C below or on the base, c above 170.
std::optional<QuadrilateralShape> ShapeQuadrilateral(double s1, double s2, double s3, int16_t a, int16_t b);

// What sets the two windows apart.
struct TriangleAnglesEdition {
  int16_t interiorCalcHeight;           // base height of the interior angles' calculation page
  int16_t quadrilateralCalcHeight;      // of the quadrilateral's
  int16_t octagonCalcHeight;            // of the octagon's
  int16_t negativeCalcHeight;           // of the negative scale factor's
  int16_t exteriorHeadX;                // x of the exterior angles' "Internal." head
  QString octagonTimes;                 // between "135°" and "8 sides" on the octagon's first line
  double objectSetUpTop;                // the top of the locus object when the sub-topic opens
  std::optional<double> objectPageTop;  // the top every redraw of the locus puts it at
  int16_t locusDirectionY;              // y of "Direction of travel"
  int32_t joinColour;                   // the dotted lines joining object and image
  QString distanceUnit;                 // after the distances d1 and d2
  bool hidesButtonsFirst;               // a set-up hides every button before showing the sub-topic's
};

class PictureBox;

class TriangleAnglesPages : public TopicWindow {
  Q_OBJECT

 public:
  TriangleAnglesPages(const QString& name, int16_t slot, TriangleAnglesEdition edition);

  // Every set-up restores these: the octagon's size (50 to 200), the x of the locus object as
  // last dropped, and the enlargement's scale factor (1 to 5).
  int16_t OctagonSize = 100;
  double LocusX = 300;
  int16_t ScaleFactor = 3;

  // The locus object the learner drags onto the page.
  PictureBox* Picture2 = nullptr;

  // "Maximise" / "Minimise" on the octagon, "Scale UP" / "Scale DOWN" on the enlargements; on
  // the random figures the click only redraws, which draws a new figure.
  void Trigger_Click(int16_t index) override;
  // The locus object dropped on the page moves there; any drop redraws.
  void Picture1_DragDrop(QWidget* source, float x, float y) override;

  // The locus object's left and top in the page's units.
  QPointF objectPosition() const { return {objectLeft_, objectTop_}; }

 protected:
  const SubTopicTable& SubTopics() const override;
  void SetDefaults() override;
  void SetUpSubTopic(int32_t subTopic) override;
  void WorkedExample(int32_t subTopic) override;
  float DefaultScaleY() const override { return 1.0f; }

 private:
  void InteriorAnglesPage();
  void CongruentTrianglesPage();
  void QuadrilateralPage();
  void ExteriorAnglesPage();
  void OctagonalAnglesPage();
  void LocusPage();
  void EnlargementPage();
  void NegativeScaleFactorPage();

  // A random triangle of the layout: drawn again until no angle is negative.
  TriangleShape randomTriangle(TriangleLayout layout) const;
  // A random quadrilateral: drawn again until it passes every check.
  QuadrilateralShape randomQuadrilateral() const;
  // The triangle's marked angles and sides (the interior and congruent pages), in the colours
  // given; the letters and side numbers go through NameTriangle.
  struct TriangleColours {
    int32_t angleA, angleB, angleC, side1, side2, side3;
  };
  void drawMarkedTriangle(const TriangleShape& t, const TriangleColours& colours) const;
  void drawQuadrilateral(const QuadrilateralShape& q) const;
  // A line from (x, y) of the length in the direction (whole degrees), its label beyond its end.
  static void DrawAngledLine(int16_t x, int16_t y, double length, int16_t angle, int32_t colour,
                             const QString& label);
  // Puts the locus object at its place in the page's units.
  void placeObject();

  TriangleAnglesEdition edition_;
  double objectLeft_ = 45;
  double objectTop_ = 85;
};

}  // namespace zv
