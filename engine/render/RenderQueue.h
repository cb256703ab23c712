#pragma once
// What one camera draws this frame. Drawables add single draws (a mesh, a material and a model
// matrix) and instances (merged into one instanced draw per mesh and material). Finish() puts
// the draws in order: by render queue; opaque queues grouped by material and mesh; from
// Material::kFirstSortedQueue on, back to front. An instance is written once, into its batch,
// and the renderer uploads each batch from there.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/InstanceData.h"

namespace engine {

class Mesh;
class Material;

struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  glm::mat4 model{1.0f};  // single draws
  bool instanced = false;
  const InstanceData* instances = nullptr;  // instanced draws: the batch's instances,
  uint32_t firstInstance = 0;               // their place among all of this queue's instances
  uint32_t instanceCount = 0;
  float depth = 0;  // distance in front of the camera
};

class RenderQueue {
 public:
  void Clear();
  void Add(const Mesh& mesh, const Material& material, const glm::mat4& model, float depth);
  void AddInstance(const Mesh& mesh, const Material& material, const InstanceData& instance, float depth);
  void Finish();

  const std::vector<DrawItem>& Items() const { return items_; }
  // All instanced draws' instances together.
  uint32_t InstanceCount() const { return instanceCount_; }

 private:
  struct Batch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::vector<InstanceData> instances;
    double depthSum = 0;
  };
  struct KeyHash {
    size_t operator()(const std::pair<const Mesh*, const Material*>& k) const {
      return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
    }
  };

  std::vector<DrawItem> items_;
  uint32_t instanceCount_ = 0;
  std::vector<Batch> batches_;  // the first batchCount_ are in use; the rest keep their memory
  size_t batchCount_ = 0;
  std::unordered_map<std::pair<const Mesh*, const Material*>, size_t, KeyHash> batchIndex_;
};

}  // namespace engine
