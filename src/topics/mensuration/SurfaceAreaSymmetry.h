#pragma once
// The topic window of surface areas and symmetry: the surface areas of a cone and a sphere,
// and four fixed symmetry drawings (lines and planes of symmetry, a pyramid and a cube cut).
#include <cstdint>
#include <optional>

#include "framework/TopicWindow.h"
#include "topics/mensuration/Mensuration.h"

namespace zv {

class SurfaceAreaSymmetry : public TopicWindow {
  Q_OBJECT

 public:
  static constexpr int16_t Slot = 58;

  SurfaceAreaSymmetry();

  // Example values in cm; Proc_1 restores the defaults.
  double Diameter = 75;
  double SlantHeight = 100;

 protected:
  const SubTopicTable& SubTopics() const override;
  // The symmetry drawings take no input: their sub-topics hide the input panel (a taller page).
  void WorkedExample(int32_t subTopic) override;

 private:
  void SurfaceAreaOfAConePage();
  void coneSurfaceWorking(const ConeAreas& areas, double radius, double slant, bool possible,
                          std::optional<double> sectorAngle);
  void SphereSurfaceAreaPage();
  void drawSphereFigure();
  void LinesOfSymmetryPage();
  void PlanesOfSymmetryPage();
  void PyramidPage();
  void CubePage();
  void tallPage();
};

}  // namespace zv
