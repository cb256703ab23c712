#pragma once
// Props and set pieces: the car-mounted props (lightning coil "Model_Car_dianchipao_01",
// missile launcher "Props_Car_HuoJianPao_01", "Missile", the mine "Props_Car_dilei_01" with its
// mesh child "Mesh_Zhangai_DiLei_01", chainsaw "Props_Car_dianju_01"), the coin pile "Money",
// the fitting rig "Model_props_zhuangpei_01" (child "car" carried through its clip "fit"), the
// big clown's pedestal "Model_TaiZi_01", ground tiles, walls, decoration and the garage turntable.
#include <vector>

#include "tools/modelmaker/ModelSpec.h"

namespace modelmaker {

class PropMaker {
 public:
  static std::vector<ModelSpec> MakeProps();
  static std::vector<ModelSpec> MakeScenery();
};

}  // namespace modelmaker
