#pragma once
// Cuts a skinned model into one rigid mesh per bone, for bodies that fall apart (rag-dolls and
// burst pieces): every triangle goes to the bone that carries its first corner, moved into that
// bone's rest space, so a part hung on the bone's node sits exactly where the skin drew it.
#include <string>
#include <vector>

#include "tools/modelmaker/MeshBuilder.h"
#include "tools/modelmaker/ModelSpec.h"

namespace modelmaker {

struct BonePart {
  int node = -1;     // the bone's node index in the model
  std::string name;  // model name + "_" + bone name without "Bip001" and spaces: "..._LThigh"
  MeshBuilder geometry;
};

class BoneParts {
 public:
  // One entry per skin joint that carries geometry, in joint order; empty without a skin.
  static std::vector<BonePart> Split(const ModelSpec& spec);
  static std::string PartName(const ModelSpec& spec, const std::string& boneName);
};

}  // namespace modelmaker
