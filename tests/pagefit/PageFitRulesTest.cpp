// The page check's rule for a text standing on a ground: a line drawn before a fill that holds
// the text whole is hidden under it; a line drawn after the fill, or a fill too small for the
// text, leaves the line running through the text.
#include <QColor>

#include "pagefit/PageFit.h"
#include "platform/Picture.h"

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

}  // namespace
