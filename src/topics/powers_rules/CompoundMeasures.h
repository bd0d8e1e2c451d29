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
  float MassForDensity = 70;
  float VolumeForDensity = 35;
  float DensityForMass = 15.36f;
  float VolumeForMass = 12.5f;
  float MassForVolume = 19.55f;
  float DensityForVolume = 23.36f;
  float DistanceForSpeed = 125;
  float TimeForSpeed = 12560;
  float SpeedForDistance = 65;
  float TimeForDistance = 2500;
  float DistanceForTime = 560;
  float SpeedForTime = 55;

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
