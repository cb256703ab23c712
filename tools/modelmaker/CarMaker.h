#pragma once
// The cars: twelve types ("Car01" sports .. "Car12" bus), each in four glossy body colours. Every
// colour variant is its own model (variant 1 is named after the type, "Car01"; the others add
// "_2".."_4"), because every variant is its own car template. About 1.6 long and 0.9 wide, the
// front along +Z, the origin on the ground between the axles. Node tree (paths below the root):
//   Base, Base/Chasis (body mesh), Base/Chasis/Props_Car_dianju_01, .../Props_Car_HuoJianPao_01,
//   .../Props_Car_penghuoqi_01_L, .../Props_Car_penghuoqi_01_R, Base/TrailRL, Base/TrailRR,
//   Base/TrailFL, Base/TrailFR (at the tyres' contact points), Base/Dust (behind the rear axle),
//   Base/WheelRL, Base/WheelRR, Base/WheelFL, Base/WheelFR (at the wheel centres), each with a
//   child WheelObject holding the wheel mesh (axle along X, so it spins about its right axis).
#include <string>
#include <vector>

#include "tools/modelmaker/ModelSpec.h"

namespace modelmaker {

class CarMaker {
 public:
  static std::vector<ModelSpec> MakeAll();
  static constexpr int kTypes = 12;
  static constexpr int kVariants = 4;
  static std::string VariantName(int type, int variant);  // 0-based: (0, 0) -> "Car01", (0, 1) -> "Car01_2"
};

}  // namespace modelmaker
