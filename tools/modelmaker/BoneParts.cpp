/*
 * Buckets a model's skinned triangles by joint, one bucket per entry of spec.joints, then drops
 * the buckets that stayed empty.
 */
#include "tools/modelmaker/BoneParts.h"

#include <glm/glm.hpp>

namespace modelmaker {

std::string BoneParts::PartName(const ModelSpec& spec, const std::string& boneName) {
  // "Bip001 L Thigh" ends as "LThigh"; a bare "Bip001" leaves nothing and becomes "Root".
  std::string shortName = boneName.rfind("Bip001", 0) == 0 ? boneName.substr(6) : boneName;
  std::erase(shortName, ' ');
  return spec.name + "_" + (shortName.empty() ? "Root" : shortName);
}

std::vector<BonePart> BoneParts::Split(const ModelSpec& spec) {
  std::vector<BonePart> byJoint(spec.joints.size());
  std::vector<glm::mat4> toBone(spec.joints.size());
  for (size_t j = 0; j < spec.joints.size(); ++j) {
    byJoint[j].node = spec.joints[j];
    byJoint[j].name = PartName(spec, spec.nodes[spec.joints[j]].name);
    toBone[j] = glm::inverse(spec.GlobalRest(spec.joints[j]));
  }
  for (const MeshSpec& mesh : spec.meshes) {
    if (!mesh.skinned) continue;
    const auto& v = mesh.geometry.Vertices();
    const auto& index = mesh.geometry.Indices();
    for (size_t i = 0; i + 2 < index.size(); i += 3) {
      const Vertex& a = v[index[i]];
      // This is a position in spec.joints, not a node index, so it also picks the bucket.
      const size_t joint = a.joints.x;
      if (joint >= byJoint.size()) continue;
      auto local = [&](const Vertex& p) { return glm::vec3(toBone[joint] * glm::vec4(p.position, 1.0f)); };
      byJoint[joint].geometry.Triangle(local(a), local(v[index[i + 1]]), local(v[index[i + 2]]), a.color);
    }
  }
  // Removal waits until the end because bucket positions must match joint numbers while triangles
  // are being sorted in.
  std::erase_if(byJoint, [](const BonePart& part) { return part.geometry.Indices().empty(); });
  return byJoint;
}

}  // namespace modelmaker
