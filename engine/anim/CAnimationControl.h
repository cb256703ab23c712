#pragma once
// The per-zombie player of baked clips. Each clip is a texture of vertex positions over time
// (BakedAnimationSet); playing one means giving the renderer a copy of the clip's material and
// feeding its shader the inputs after all updates: the times every frame, the rest when a clip
// starts or a fade ends (so a change to mainTexture shows from the next clip on). The times
// are held here until someone reads the copy (ClipInputs, ClipMaterialSlot). The same inputs
// make the renderer's crowd instance's pose (Pose), so drawing a crowd reads no material:
//   "_TM"                 seconds since the clip started (the shader wraps it by "_AnimLen")
//   main texture          mainTexture
//   "_CCROSS_FADE"        keyword, on while a cross-fade runs
//   "_CrossFadeAnimMap"   the previous clip's baked texture
//   "_CrossFadeLerp"      0 = the previous clip's pose .. 1 = the current clip's pose
//   "_CrossFadeTM"        the previous clip's normalised position, frozen at the switch
// Starts asked for during a frame take effect at its end. Once-clips hold the pose 1/30 s
// before their end; looping clips count at most one loop per frame. Times are level time
// (since the scene loaded, scaled) and the scaled frame time.
//
// Template fields: "bakedModel" names the model whose baked clips fill AnimationList,
// "clipMaterial" the material every clip's material is made from (the baked-animation shader),
// "mainTexture" the model's colour texture (optional).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/BakedAnimationRenderer.h"
#include "engine/anim/BakedAnimationSet.h"
#include "engine/anim/ClipInputs.h"
#include "engine/anim/_Animation.h"
#include "engine/core/Component.h"

namespace engine {

class CAnimationControl : public Component {
 public:
  // A once-clip stops this long before its end.
  static constexpr float kHoldBeforeEnd = 0.03333f;
  static constexpr const char* kNotFound = "Animation Not Found: ";

  // What a frame's LateUpdate reads comes first, side by side (a crowd's players are thousands
  // of objects far apart in memory: each cache line more is a wait more), with what it needs of
  // the current clip, so that a frame reads no clip and no model data.
  _Animation* currentAnimation = nullptr;
  float tmpTime = 0;
  float animationStartTM = 0;
  bool bStop = true;
  bool crossFading = false;

 private:
  // Whether the renderer's material copy has this clip's lasting inputs, and for which state
  // of the fade.
  bool inputsWritten_ = false;
  bool inputsFading_ = false;
  // A clip's fields as a frame reads them, kept by the player while the clip is current: read
  // from the clip when it becomes current and after each of its callbacks, its position
  // (tmSincePlay) written back to it before each callback, when it stops or is suspended, when
  // the player is disabled and when another clip takes over; its loop count as it counts.
  struct ClipState {
    float duration = 0;
    float tmSincePlay = 0;
    int loopcount = 0;
    bool notLoop = false;
    bool updateCallbacks = false;  // whether any are registered
    bool hasRows = false;          // whether its pose is a row position of the model's atlas
    BakedAnimationSet::ClipRows rows;
  };
  ClipState current_;  // of currentAnimation
  glm::vec4 pose_ = BakedAnimationRenderer::kRestPose;
  ClipInputs frameInputs_;  // for the renderer's material copy

 public:
  // What only a cross-fade reads.
  _Animation* lastAnimation = nullptr;
  float crossFadeTime = 0;

 private:
  BakedAnimationRenderer* renderer_ = nullptr;
  ClipState last_;  // of lastAnimation as it was left, for a cross-fade
  std::shared_ptr<const BakedAnimationSet> set_;

 public:
  float suspendTM = 0;
  std::shared_ptr<const Texture> mainTexture;
  std::string bakedModel;
  std::shared_ptr<const Material> clipMaterial;
  std::vector<_Animation> AnimationList;

  static void DeclareFields(Fields<CAnimationControl>& f);

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void PlayAnimation(const std::string& _name);
  void CrossFadeAnimation(const std::string& _name, float crossFadeTM);
  bool IsPlaying(const std::string& _name);
  // The clip playing, if any: only the current clip is ever flagged as playing, so this
  // answers IsPlaying for every name at once, without a search.
  const _Animation* Playing() const {
    return currentAnimation && currentAnimation->isPlaying ? currentAnimation : nullptr;
  }
  // `stale` (null for none) is set whenever the clip playing may change, so that a caller
  // keeping an answer about Playing() asks again only then, without reading the player.
  void WatchPlaying(bool* stale) { playingWatch_ = stale; }
  bool IsStop() const { return bStop; }
  void SuspendAnimation();
  void ResumeAnimation();
  void RegisterFinishCallback(const std::string& _name, const void* key,
                              AnimationCallbackList::Callback onFinishCallback);
  void RegisterUpdateCallback(const std::string& _name, const void* key,
                              AnimationCallbackList::Callback onUpdateCallback);
  void ClearFinishCallback(const std::string& _name, const void* key);
  void ClearUpdateCallback(const std::string& _name, const void* key);
  void ClearAllCallback(const std::string& _name);

  // The model's baked clips (null without them) and the renderer the values go to.
  const std::shared_ptr<const BakedAnimationSet>& BakedSet() const { return set_; }
  BakedAnimationRenderer* Renderer() const { return renderer_; }
  // The renderer's crowd instance's pose as the last frame worked it out (see
  // BakedAnimationRenderer): the rest pose until a clip has played with a material copy.
  const glm::vec4& Pose() const { return pose_; }

 private:
  // The first clip named `_name`, logging the error line when there is none.
  _Animation* Find(const std::string& _name);
  // The search of a start: the last clip named `_name`; every other clip stops playing.
  _Animation* FindForStart(const std::string& _name);
  // Whether a clip is found by the baked set's index of names: AnimationList holds the set's
  // clips, no two of a name. Then only the current clip is ever flagged as playing.
  bool Indexed() const { return set_ && set_->UniqueNames(); }
  _Animation* FromIndex(const std::string& _name);
  Routine StartAtEndOfFrame(std::string _name, bool fade, float crossFadeTM);
  void StartClip(const std::string& _name);
  void StartCrossFade(const std::string& _name, float crossFadeTM);
  // Readies `clip` as the current clip: its length, its loop count, the renderer's own copy
  // of its material.
  void MakeCurrent(_Animation& clip);
  void ClearCurrentCallbacks();
  // Calls the current clip's callbacks `list`, the clip brought up to date for them first and
  // read again after them (they may change it).
  void CallBack(const AnimationCallbackList& list);
  void LoadClipState();
  void StoreClipState();
  void CallbacksChanged(const _Animation& clip);
  void SetShaderInputs();
  void WriteClipInputs(Material& m);
  // The clip's place in the model's baked clips (the atlas's order); -1 without baked clips or
  // a clip material.
  int ClipIndex(const _Animation* clip) const;
  float Now() const;
  void PlayingMayChange() {
    if (playingWatch_) *playingWatch_ = true;
  }

  bool* playingWatch_ = nullptr;
};

}  // namespace engine
