/*
 * Gathers one camera's draws and puts them in drawing order. Single draws become items at once,
 * while instances wait in batches and become items only in Finish. Each pass needs Clear, then the
 * adds, then one Finish: a second Finish would append every batch again.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace engine {

void RenderQueue::Clear() {
  items_.clear();
  instanceCount_ = 0;
  // AddInstance takes over a batch without emptying it, so each used one must be emptied before
  // batchCount_ drops to 0.
  for (size_t i = 0; i < batchCount_; ++i) {
    batches_[i].instances.clear();
    batches_[i].depthSum = 0;
  }
  batchCount_ = 0;
  batchIndex_.clear();
}

void RenderQueue::Add(const Mesh& mesh, const Material& material, const glm::mat4& model, float depth) {
  DrawItem item;
  item.mesh = &mesh;
  item.material = &material;
  item.model = model;
  item.depth = depth;
  items_.push_back(item);
}

void RenderQueue::AddInstance(const Mesh& mesh, const Material& material, const InstanceData& instance, float depth) {
  auto [it, added] = batchIndex_.try_emplace({&mesh, &material}, batchCount_);
  if (added) {
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    batches_[batchCount_].mesh = &mesh;
    batches_[batchCount_].material = &material;
    ++batchCount_;
  }
  Batch& b = batches_[it->second];
  b.instances.push_back(instance);
  b.depthSum += depth;
}

void RenderQueue::Finish() {
  for (size_t i = 0; i < batchCount_; ++i) {
    const Batch& b = batches_[i];
    DrawItem item;
    item.mesh = b.mesh;
    item.material = b.material;
    item.instanced = true;
    // Points into the batch's own vector, so it holds only until that batch grows or is cleared.
    item.instances = b.instances.data();
    item.firstInstance = instanceCount_;
    item.instanceCount = static_cast<uint32_t>(b.instances.size());
    // The mean depth: instances at 4 and 10 sort as 7. A batch in use has at least one instance,
    // so the divisor is never 0.
    item.depth = static_cast<float>(b.depthSum / static_cast<double>(b.instances.size()));
    instanceCount_ += item.instanceCount;
    items_.push_back(item);
  }
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    const int qa = a.material->RenderQueue(), qb = b.material->RenderQueue();
    if (qa != qb) return qa < qb;
    if (a.material->IsSorted()) return a.depth > b.depth;
    if (a.material != b.material) return a.material < b.material;
    return a.mesh < b.mesh;
  });
}

}  // namespace engine
