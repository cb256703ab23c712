/*
 * Plays one baked clip at a time on a renderer, optionally fading out of the clip before it. A
 * start drops the outgoing clip's callbacks at once, waits in a routine for the end of the frame,
 * then finds the clip, makes it current and restarts the clock. From then on LateUpdate works out
 * the time in the clip, fires the callbacks and lets SetShaderInputs fill the held shader inputs
 * and the crowd pose. Frames work on current_, a copy of the current clip's fields, so that copy
 * is stored before and loaded after callbacks and clip changes.
 */
#include "engine/anim/CAnimationControl.h"

#include <algorithm>

#include "engine/anim/BakedAnimationLibrary.h"
#include "engine/anim/BakedAnimationRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

REGISTER_COMPONENT(CAnimationControl);

namespace {

constexpr const char* kMainTexture = "_MainTex";
constexpr const char* kCrossFadeKeyword = "_CCROSS_FADE";
constexpr const char* kCrossFadeAnimMap = "_CrossFadeAnimMap";
constexpr const char* kAnimMap = "_AnimMap";

}  // namespace

void CAnimationControl::DeclareFields(Fields<CAnimationControl>& f) {
  f.Add("bakedModel", &CAnimationControl::bakedModel);
  f.Add("clipMaterial", &CAnimationControl::clipMaterial);
  f.Add("mainTexture", &CAnimationControl::mainTexture);
}

void CAnimationControl::Awake() {
  renderer_ = GetComponent<BakedAnimationRenderer>();
  // The slot keeps this address, so OnDestroy has to take it back before frameInputs_ goes away.
  if (renderer_) renderer_->material.HoldInputsIn(&frameInputs_);
  // A list filled beforehand is kept as it is; set_ then stays null, so names are found by
  // scanning and no clip has atlas rows.
  if (bakedModel.empty() || !AnimationList.empty()) return;
  auto library = BakedAnimationLibrary::Get();
  set_ = library ? library->Find(bakedModel) : nullptr;
  if (!set_) return;
  const auto& clips = set_->Clips();
  // currentAnimation and lastAnimation point into this vector, and ClipIndex takes a clip's offset
  // in it as its place in the set, so it must not be resized or reordered once a clip has played.
  AnimationList.resize(clips.size());
  for (size_t i = 0; i < clips.size(); ++i) {
    AnimationList[i].name = clips[i].name;
    AnimationList[i].notLoop = !clips[i].baked->Loop();
    AnimationList[i].animationMaterial = set_->ClipMaterial(clipMaterial, i);
  }
}

void CAnimationControl::OnDisable() { StoreClipState(); }

void CAnimationControl::OnDestroy() {
  if (renderer_) renderer_->material.HoldInputsIn(nullptr);
}

float CAnimationControl::Now() const { return static_cast<float>(Time::TimeSinceSceneLoad()); }

_Animation* CAnimationControl::FromIndex(const std::string& _name) {
  const int k = set_->ClipNamed(_name);
  return k < 0 ? nullptr : &AnimationList[static_cast<size_t>(k)];
}

_Animation* CAnimationControl::Find(const std::string& _name) {
  if (Indexed()) {
    if (_Animation* clip = FromIndex(_name)) return clip;
  } else {
    for (_Animation& clip : AnimationList)
      if (clip.name == _name) return &clip;
  }
  Log::Error(kNotFound + _name);
  return nullptr;
}

_Animation* CAnimationControl::FindForStart(const std::string& _name) {
  PlayingMayChange();
  _Animation* target = nullptr;
  if (Indexed()) {
    target = FromIndex(_name);
    if (currentAnimation && currentAnimation != target) currentAnimation->isPlaying = false;
  } else {
    for (_Animation& clip : AnimationList) {
      if (clip.name == _name)
        target = &clip;
      else
        clip.isPlaying = false;
    }
  }
  if (!target) Log::Error(kNotFound + _name);
  return target;
}

void CAnimationControl::ClearCurrentCallbacks() {
  if (currentAnimation) ClearAllCallback(currentAnimation->name);
}

void CAnimationControl::PlayAnimation(const std::string& _name) {
  // The callbacks go now, not at the end of the frame: the outgoing clip fires none in a
  // LateUpdate that still comes before the start, and those registered after this call survive
  // even if the same clip starts again.
  ClearCurrentCallbacks();
  StartRoutine(StartAtEndOfFrame(_name, false, 0));
}

void CAnimationControl::CrossFadeAnimation(const std::string& _name, float crossFadeTM) {
  ClearCurrentCallbacks();
  StartRoutine(StartAtEndOfFrame(_name, true, crossFadeTM));
}

// The name is taken by value because the routine resumes when the caller's string may be gone.
Routine CAnimationControl::StartAtEndOfFrame(std::string _name, bool fade, float crossFadeTM) {
  co_await EndOfFrame();
  if (fade)
    StartCrossFade(_name, crossFadeTM);
  else
    StartClip(_name);
}

void CAnimationControl::MakeCurrent(_Animation& clip) {
  // The outgoing clip gets its position back before currentAnimation moves on; the new clip's
  // length and loop count are set before LoadClipState copies them.
  StoreClipState();
  currentAnimation = &clip;
  PlayingMayChange();
  clip.duration = clip.MaterialLength();
  clip.loopcount = 0;
  LoadClipState();
  if (renderer_ && clip.animationMaterial) {
    renderer_->material.EditCopyOf(clip.animationMaterial);
    inputsWritten_ = false;
  }
}

void CAnimationControl::StartClip(const std::string& _name) {
  _Animation* target = FindForStart(_name);
  if (!target) return;
  MakeCurrent(*target);
  animationStartTM = tmpTime = Now();
  bStop = false;
  crossFading = false;
  crossFadeTime = 0;
  target->isPlaying = true;
}

void CAnimationControl::StartCrossFade(const std::string& _name, float crossFadeTM) {
  if (!currentAnimation) {
    PlayAnimation(_name);
    return;
  }
  _Animation* target = FindForStart(_name);
  if (!target) return;
  lastAnimation = currentAnimation;
  // last_ has to be taken before MakeCurrent, whose LoadClipState overwrites current_. It is not
  // advanced afterwards, which is what freezes the old pose during the fade.
  last_ = current_;
  MakeCurrent(*target);
  target->tmSincePlay = current_.tmSincePlay = 0;
  if (renderer_ && target->animationMaterial) renderer_->material.Edit().SetTexture(kMainTexture, mainTexture);
  tmpTime = animationStartTM = Now();
  bStop = false;
  // A fade never outlasts the new clip: 0.5 s asked for a 0.3 s clip takes 0.3 s.
  crossFadeTime = std::min(crossFadeTM, target->duration);
  crossFading = true;
  target->isPlaying = true;
}

bool CAnimationControl::IsPlaying(const std::string& _name) {
  const _Animation* clip = Find(_name);
  return clip && clip->isPlaying;
}

void CAnimationControl::SuspendAnimation() {
  if (bStop) return;
  bStop = true;
  suspendTM = Now();
  StoreClipState();
}

void CAnimationControl::ResumeAnimation() {
  if (!bStop) return;
  bStop = false;
  const float d = Now() - suspendTM;
  // Moving the start by the length of the pause makes the clip go on where it stood: started at
  // 10, suspended at 12 and resumed at 15, it now starts at 13 and is still 2 s in.
  animationStartTM += d;
  suspendTM = d;
}

void CAnimationControl::RegisterFinishCallback(const std::string& _name, const void* key,
                                               AnimationCallbackList::Callback onFinishCallback) {
  if (_Animation* clip = Find(_name)) clip->onFinishCallback.Add(key, std::move(onFinishCallback));
}

void CAnimationControl::RegisterUpdateCallback(const std::string& _name, const void* key,
                                               AnimationCallbackList::Callback onUpdateCallback) {
  if (_Animation* clip = Find(_name)) {
    clip->onAnimationUpdateCallback.Add(key, std::move(onUpdateCallback));
    CallbacksChanged(*clip);
  }
}

void CAnimationControl::ClearFinishCallback(const std::string& _name, const void* key) {
  if (_Animation* clip = Find(_name)) clip->onFinishCallback.Remove(key);
}

void CAnimationControl::ClearUpdateCallback(const std::string& _name, const void* key) {
  if (_Animation* clip = Find(_name)) {
    clip->onAnimationUpdateCallback.Remove(key);
    CallbacksChanged(*clip);
  }
}

void CAnimationControl::ClearAllCallback(const std::string& _name) {
  if (_Animation* clip = Find(_name)) {
    clip->onFinishCallback.Clear();
    clip->onAnimationUpdateCallback.Clear();
    CallbacksChanged(*clip);
  }
}

void CAnimationControl::CallbacksChanged(const _Animation& clip) {
  if (&clip == currentAnimation) current_.updateCallbacks = !clip.onAnimationUpdateCallback.Empty();
}

void CAnimationControl::LoadClipState() {
  const _Animation& clip = *currentAnimation;
  current_.duration = clip.duration;
  current_.tmSincePlay = clip.tmSincePlay;
  current_.loopcount = clip.loopcount;
  current_.notLoop = clip.notLoop;
  current_.updateCallbacks = !clip.onAnimationUpdateCallback.Empty();
  const int k = ClipIndex(&clip);
  current_.hasRows = k >= 0;
  if (current_.hasRows) current_.rows = set_->Rows(static_cast<size_t>(k));
}

void CAnimationControl::StoreClipState() {
  if (currentAnimation) currentAnimation->tmSincePlay = current_.tmSincePlay;
}

void CAnimationControl::CallBack(const AnimationCallbackList& list) {
  if (list.Empty()) return;
  StoreClipState();
  list.Invoke(*currentAnimation);
  LoadClipState();
}

void CAnimationControl::LateUpdate() {
  if (!currentAnimation || bStop) return;
  _Animation& clip = *currentAnimation;
  const float now = Now();
  const float t = now - animationStartTM;
  tmpTime = t;
  const float end = current_.duration - kHoldBeforeEnd;
  // For a once-clip of 1 s the end is 0.96667 s; tmpTime is set back to exactly that, so a long
  // frame cannot overshoot the held pose.
  if (current_.notLoop && t >= end) {
    bStop = true;
    suspendTM = now;
    tmpTime = end;
    CallBack(clip.onFinishCallback);
    clip.isPlaying = false;
    PlayingMayChange();
  } else if (!current_.notLoop && current_.duration > 0 && t > current_.duration &&
             current_.loopcount < static_cast<int>(t / current_.duration)) {
    // The clip gets the count as well, because CallBack reloads current_ from the clip and would
    // otherwise bring the old count back. With a length of 0.5 s and t = 1.6 the target is 3, so a
    // count of 1 becomes 2 now and 3 on the next frame.
    clip.loopcount = ++current_.loopcount;
    CallBack(clip.onFinishCallback);
  }
  if (current_.updateCallbacks) CallBack(clip.onAnimationUpdateCallback);
  SetShaderInputs();
  // This position is summed from frame times, apart from tmpTime, and is where a later fade starts
  // from. At most one length is taken off per frame: 0.79 + 0.03 in a 0.8 s clip leaves 0.02.
  current_.tmSincePlay += Time::DeltaTime();
  if (current_.tmSincePlay > current_.duration) current_.tmSincePlay -= current_.duration;
  // Later frames return at the top, so the last position has to reach the clip now.
  if (bStop) StoreClipState();
}

// The inputs that stay the same for a whole clip or fade (the main texture, the keyword, the
// previous clip's texture) are written when the clip starts or the fade ends; the times every
// frame are held for the copy (ClipInputs), and written with the lasting ones while the copy
// is at hand. The pose is worked out from the same inputs.
void CAnimationControl::SetShaderInputs() {
  if (!frameInputs_.hasCopy) return;
  const bool lasting = !inputsWritten_ || inputsFading_ != crossFading;
  if (lasting) WriteClipInputs(renderer_->material.Edit());
  glm::vec4 pose = BakedAnimationRenderer::kRestPose;
  if (crossFading) {
    // 0.1 s into a 0.4 s fade gives 0.25; a fade without length counts as complete, which also
    // avoids dividing by zero.
    const float lerp = crossFadeTime > 0 ? std::clamp(tmpTime / crossFadeTime, 0.0f, 1.0f) : 1.0f;
    // The clip faded from stands where it was left, unless it is the current clip again.
    const ClipState& previous = lastAnimation == currentAnimation ? current_ : last_;
    const float last = std::clamp(
        lastAnimation && previous.duration > 0 ? previous.tmSincePlay / previous.duration : 0.0f, 0.0f, 1.0f);
    frameInputs_.SetFade(lerp, last);
    if (lastAnimation && previous.hasRows) {
      pose.y = previous.rows.At(last * previous.rows.length);
      pose.z = lerp;
    }
    // The last fading frame is still drawn with the keyword on; the next one sees that
    // inputsFading_ differs and writes the lasting inputs without it.
    if (crossFadeTime <= tmpTime) crossFading = false;
  }
  frameInputs_.SetTM(tmpTime);
  if (lasting) renderer_->material.WriteHeldInputs();
  if (current_.hasRows) pose.x = current_.rows.At(tmpTime);
  else pose = BakedAnimationRenderer::kRestPose;
  pose_ = pose;
}

int CAnimationControl::ClipIndex(const _Animation* clip) const {
  if (!set_ || !clip || !clip->animationMaterial || AnimationList.empty()) return -1;
  return static_cast<int>(clip - AnimationList.data());
}

void CAnimationControl::WriteClipInputs(Material& m) {
  if (crossFading) {
    m.EnableKeyword(kCrossFadeKeyword);
    if (lastAnimation && lastAnimation->animationMaterial)
      m.SetTexture(kCrossFadeAnimMap, lastAnimation->animationMaterial->GetTextureRef(kAnimMap));
  } else {
    // When a fade ends, the copy is the same one the fade used, so the keyword has to be turned
    // off explicitly.
    m.DisableKeyword(kCrossFadeKeyword);
  }
  m.SetTexture(kMainTexture, mainTexture);
  inputsWritten_ = true;
  inputsFading_ = crossFading;
}

}  // namespace engine
