/*
 * Start shows the first clip, Update counts its time down, and Show starts a clip and sets both
 * the countdown and the index that follows it.
 */
#include "game/catalog/GalleryClipCycle.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void GalleryClipCycle::Start() {
  player_ = GetComponent<engine::ClipPlayer>();
  if (!player_) {
    engine::Log::Error("GalleryClipCycle on \"" + gameObject().Name() + "\" has no ClipPlayer beside it");
    return;
  }
  if (clips.empty()) clips = player_->ClipNames();
  if (!clips.empty()) Show(0);
}

void GalleryClipCycle::Update() {
  if (!player_ || clips.empty()) return;
  untilNext_ -= engine::Time::DeltaTime();
  if (untilNext_ <= 0) Show(next_);
}

void GalleryClipCycle::Show(size_t index) {
  const std::string& clip = clips[index % clips.size()];
  player_->CrossFade(clip, fade);
  // With the defaults, a once-clip of 1.2 s stays for 1.8 s, while a looping clip stays for 3 s.
  untilNext_ = player_->Loops(clip) ? loopSeconds : player_->Length(clip) + holdSeconds;
  next_ = (index + 1) % clips.size();
}

REGISTER_COMPONENT(GalleryClipCycle);
