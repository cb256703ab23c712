/*
 * Turns each legacy clip of the recorded model into a half-float position texture, one posed frame
 * per row. SetAnimData must run before Bake, which hands the clips one by one to BakePerAnimClip;
 * finished textures gather in a member list that Bake moves out. The recorded clip states point
 * into the animation's own clip list, so the record shares ownership of that animation.
 */
#include "tools/animbaker/AnimMapBaker.h"

#include <cstring>

#include <glm/gtc/packing.hpp>

namespace animbaker {

AnimMapBaker::AnimMapBaker(AnimData::ErrorSink error) : error_(std::move(error)) {}

int AnimMapBaker::NextPowerOfTwo(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

// 45 gives 32, while 48 lies 16 from both 32 and 64 and the strict comparison picks 64. For 0 or
// 1, previous is 0 and the result is 1, so a zero-length clip still gets one row.
int AnimMapBaker::ClosestPowerOfTwo(int n) {
  const int next = NextPowerOfTwo(n);
  const int previous = next / 2;
  return (previous > 0 && n - previous < next - n) ? previous : next;
}

void AnimMapBaker::SetAnimData(const ModelObject* go) {
  data_.reset();
  if (go == nullptr) {
    error_("go is null!!");
    return;
  }
  if (!go->animation || !go->renderer) {
    error_("anim or smr is null!!");
    return;
  }
  AnimData data;
  data.vertexCount = static_cast<int>(go->renderer->VertexCount());
  data.mapWidth = NextPowerOfTwo(data.vertexCount);
  for (const AnimClip& clip : go->animation->Clips()) data.animClips.push_back({&clip, 0.0f});
  data.name = go->name;
  data.animation = go->animation;
  data.renderer = go->renderer;
  data_ = std::move(data);
}

std::vector<BakedData> AnimMapBaker::Bake() {
  baked_.clear();
  if (!data_) {
    error_("bake data is null!!");
    return {};
  }
  for (AnimClipState& state : data_->animClips) {
    if (state.clip->legacy) {
      BakePerAnimClip(state);
    } else {
      error_(state.Name() + " is not legacy!!");
    }
  }
  return std::move(baked_);
}

void AnimMapBaker::BakePerAnimClip(AnimClipState& curAnim) {
  const AnimData& data = *data_;
  const AnimClip& clip = *curAnim.clip;
  const int width = data.mapWidth;
  const int height = ClosestPowerOfTwo(static_cast<int>(clip.frameRate * clip.length));
  constexpr size_t kTexel = 4 * sizeof(uint16_t);
  BakedData baked;
  baked.name = data.name + "_" + clip.name + ".animMap";
  baked.animLen = clip.length;
  baked.animMapWidth = width;
  baked.animMapHeight = height;
  baked.rawAnimMap.assign(static_cast<size_t>(width) * height * kTexel, 0);
  for (int r = 0; r < height; ++r) {
    // Dividing by height, not height - 1, leaves the end pose out: 1 second over 32 rows stops at
    // 0.96875.
    curAnim.time = static_cast<float>(r) * clip.length / static_cast<float>(height);
    // An early return drops the whole texture, because it is stored after the last row.
    if (!data.SampleAnim(curAnim, error_)) return;
    const std::vector<glm::vec3> vertices = data.BakeMesh(error_);
    if (vertices.empty()) return;
    for (size_t j = 0; j < vertices.size(); ++j) {
      const uint64_t texel = glm::packHalf4x16(glm::vec4(vertices[j], 1.0f));
      std::memcpy(&baked.rawAnimMap[(static_cast<size_t>(r) * width + j) * kTexel], &texel, kTexel);
    }
  }
  baked_.push_back(std::move(baked));
}

}  // namespace animbaker
