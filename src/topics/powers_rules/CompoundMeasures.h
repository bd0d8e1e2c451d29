#pragma once
// The compound measures window: density, mass and volume, and speed, distance and time. Each
// sub-topic finds one quantity of a formula triangle from the other two, on the page and again
// on the calculation page.
#include <cstdint>

#include "framework/TopicWindow.h"

namespace zv {

class CompoundMeasures : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 8;

  CompoundMeasures();

  // Each redraw also blanks the chart window's picture when that window exists; a click on
  // the page also hides it. The chart window is never created for either.
  void results() override;
  void Picture1_Click() override;

  // Example values, two a sub-topic: grams, cubic centimetres, grams per cubic centimetre,
  // miles, miles per hour and seconds. Every Proc_1 restores their defaults.
  double MassForDensity = 70;
  double VolumeForDensity = 35;
  double DensityForMass = 15.36;
  double VolumeForMass = 12.5;
  double MassForVolume = 19.55;
  double DensityForVolume = 23.36;
  double DistanceForSpeed = 125;
  double TimeForSpeed = 12560;
  double SpeedForDistance = 65;
  double TimeForDistance = 2500;
  double DistanceForTime = 560;
  double SpeedForTime = 55;

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

 private:
  struct MeasurePage;

  // What each member shows, from its two values; the result texts are empty when the result
  // cannot be computed (a divisor of 0).
  MeasurePage FindDensity() const;
  MeasurePage FindMass() const;
  MeasurePage FindVolume() const;
  MeasurePage FindSpeed() const;
  MeasurePage FindDistance() const;
  MeasurePage FindTime() const;
  // The one page all six members draw, and its calculation page.
  void drawMeasure(const MeasurePage& page);
};

}  // namespace zv
