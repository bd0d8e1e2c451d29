// A press on a picture box reports the button, the modifier keys and the position in the
// picture's own scale units, then a left press a click.
#include "framework/PictureBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <vector>

namespace {

struct Press {
  Qt::MouseButton button;
  Qt::KeyboardModifiers shift;
  QPointF position;
};

void press(zv::PictureBox& box, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPointF pixels) {
  QMouseEvent event(QEvent::MouseButtonPress, pixels, box.mapToGlobal(pixels), button, button, shift);
  QCoreApplication::sendEvent(&box, &event);
}

TEST(PictureBoxTest, MouseDownGivesThePositionInScaleUnits) {
  zv::PictureBox box(nullptr, QSize(200, 100));
  box.setScale(400, 50);
  std::vector<Press> presses;
  int clicks = 0;
  QObject::connect(&box, &zv::PictureBox::mouseDown,
                   [&](Qt::MouseButton b, Qt::KeyboardModifiers s, QPointF p) {
                     presses.push_back({b, s, p});
                   });
  QObject::connect(&box, &zv::PictureBox::clicked, [&] { ++clicks; });

  press(box, Qt::RightButton, Qt::ShiftModifier, QPointF(50, 20));
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].button, Qt::RightButton);
  EXPECT_EQ(presses[0].shift, Qt::ShiftModifier);
  EXPECT_EQ(presses[0].position, QPointF(100, 10));
  EXPECT_EQ(clicks, 0);

  press(box, Qt::LeftButton, Qt::NoModifier, QPointF(199, 0));
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[1].position, QPointF(398, 0));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
