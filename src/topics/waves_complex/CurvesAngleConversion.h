#pragma once
// The topic window for waveforms and angle measure: sine, cosine and tangent curves over one
// cycle with the value at a phase angle, two sine curves combined into their resultant, and
// degrees to radians and back drawn on a circle.
#include <cstdint>

#include "framework/TopicWindow.h"
#include "topics/waves_complex/WaveformMaths.h"

namespace zv {

class CurvesAngleConversion : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 76;

  CurvesAngleConversion();

  // Example values; every Proc_1 restores all of them.
  double PeakAmplitude = 75;
  double PhaseAngle = 45;
  double AmplitudeA = 5;
  double AmplitudeB = 10;
  double PhaseDifference = 45;
  double Degrees = 45;   // the radians page writes its result here
  double Radians = 2.3;  // the degrees page writes its result here

 protected:
  const SubTopicTable& SubTopics() const override;
  void WorkedExample(int32_t subTopic) override;

 private:
  void SineCurvePage();
  void CombiningSineCurvesPage();
  void CosineCurvePage();
  void TangentCurvePage();
  void DegreesToRadiansPage();
  void RadiansToDegreesPage();
  // The sine, cosine and tangent pages share one layout.
  void drawCurvePage(CurveKind kind);
  // The two conversion pages share one layout.
  void drawConversionPage(bool toRadians);
};

}  // namespace zv
