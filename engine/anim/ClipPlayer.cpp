/*
 * Plays a model's node clips by moving the transforms of its object and those below it, one clip
 * alone or several blended by weight. Bind resolves the tracks to transforms once; the play calls
 * then only change the clips' states, the list enabled_ and the queue. Each LateUpdate advances
 * times and weights, samples and writes the pose if something moved, and only then starts a queued
 * clip and calls finish callbacks. enabled_ holds the index of each clip whose state is enabled,
 * so after Disable the index has to be removed too, which DropDisabled does.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/TrackSampler.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer);

namespace {

constexpr int kTranslation = static_cast<int>(NodeClip::Property::Translation);
constexpr int kRotation = static_cast<int>(NodeClip::Property::Rotation);
constexpr int kScale = static_cast<int>(NodeClip::Property::Scale);

}  // namespace

void ClipPlayer::DeclareFields(Fields<ClipPlayer>& f) {
  f.Add("model", &ClipPlayer::model);
  f.Add("defaultClip", &ClipPlayer::defaultClip);
  f.Add("speed", &ClipPlayer::speed);
  f.Add("crossFade", &ClipPlayer::crossFade);
}

void ClipPlayer::Awake() { Bind(); }

void ClipPlayer::Start() {
  if (!defaultClip.empty()) Play(defaultClip);
}

void ClipPlayer::ReportOnce(const std::string& what) const {
  if (reported_.insert(what).second) Log::Error("ClipPlayer on \"" + gameObject().Name() + "\": " + what);
}

void ClipPlayer::Bind() {
  // Binding is tried once, even when there is no model; states_ then stays empty and the play
  // calls return early.
  if (bound_) return;
  bound_ = true;
  if (!model) {
    ReportOnce("it has no model");
    return;
  }
  const std::vector<NodeClip>& clips = model->Clips();
  states_.assign(clips.size(), {});
  bindings_.assign(clips.size(), {});
  std::map<std::string, int> slotOf;
  for (size_t c = 0; c < clips.size(); ++c) {
    for (const NodeClip::Track& track : clips[c].tracks) {
      // A slot of -1 marks a node that was not found: it is reported at its first track, and the
      // rest of its tracks are skipped below.
      auto [it, added] = slotOf.try_emplace(track.node, -1);
      if (added) {
        Transform* target = track.node.empty() ? &transform() : transform().Find(track.node);
        if (!target) {
          ReportOnce("its model moves \"" + track.node + "\", which is not below it");
          continue;
        }
        it->second = static_cast<int>(slots_.size());
        // The transform's present values become the rest pose, so binding has to come before a
        // clip has moved it.
        slots_.push_back({target, {target->LocalPosition(), target->LocalRotation(), target->LocalScale()}});
      }
      if (it->second < 0) continue;
      slots_[static_cast<size_t>(it->second)].moves[static_cast<int>(track.property)] = true;
      bindings_[c].push_back({it->second, &track});
    }
  }
  sample_.resize(slots_.size());
  blend_.resize(slots_.size());
}

int ClipPlayer::Find(const std::string& clip) const {
  const int index = model ? model->IndexOf(clip) : -1;
  if (index < 0) ReportOnce(model ? "its model has no clip \"" + clip + "\"" : "it has no model");
  return index;
}

const ClipPlayer::State* ClipPlayer::StateOf(const std::string& clip) const {
  const int index = Find(clip);
  return index >= 0 && static_cast<size_t>(index) < states_.size() ? &states_[static_cast<size_t>(index)] : nullptr;
}

bool ClipPlayer::IsPlaying(int clip) const {
  const State& s = states_[static_cast<size_t>(clip)];
  return s.enabled && !s.finished;
}

void ClipPlayer::Begin(int clip, Finish onFinish) {
  State& s = states_[static_cast<size_t>(clip)];
  // A finished clip may still be enabled and visible; keeping its weight lets a cross-fade go on
  // from there instead of dropping it to 0.
  const float weight = s.enabled ? s.weight : 0;
  s = State{};
  s.enabled = true;
  // The first advance leaves the time alone, so the first frame shows the clip's start, not a
  // point dt into it.
  s.holdTime = true;
  s.weight = weight;
  s.onFinish = std::move(onFinish);
  if (std::find(enabled_.begin(), enabled_.end(), clip) == enabled_.end()) enabled_.push_back(clip);
  current_ = clip;
}

void ClipPlayer::Disable(int clip) { states_[static_cast<size_t>(clip)] = State{}; }

void ClipPlayer::DropDisabled() {
  enabled_.erase(std::remove_if(enabled_.begin(), enabled_.end(),
                                [this](int c) { return !states_[static_cast<size_t>(c)].enabled; }),
                 enabled_.end());
}

void ClipPlayer::PlayAlone(int clip, Finish onFinish) {
  // Disabling resets the state, so the finish callback of a replaced clip is dropped without a
  // call.
  for (int other : enabled_)
    if (other != clip) Disable(other);
  DropDisabled();
  Begin(clip, std::move(onFinish));
  State& s = states_[static_cast<size_t>(clip)];
  s.weight = s.targetWeight = 1;
}

void ClipPlayer::Play(const std::string& clip, Finish onFinish) {
  Bind();
  const int index = Find(clip);
  if (index < 0 || states_.empty()) return;
  queue_.clear();
  PlayAlone(index, std::move(onFinish));
}

void ClipPlayer::CrossFade(const std::string& clip, float fadeLength, Finish onFinish) {
  Bind();
  const int index = Find(clip);
  if (index < 0 || states_.empty()) return;
  queue_.clear();
  const bool fadesFromSomething =
      std::any_of(enabled_.begin(), enabled_.end(),
                  [&](int c) { return c != index && states_[static_cast<size_t>(c)].weight > 0; });
  // A negative length asks for the component's own crossFade; 0 means a cut.
  if (fadeLength < 0) fadeLength = crossFade;
  if (!fadesFromSomething || fadeLength <= 0) {
    if (IsPlaying(index)) {
      // The clip already plays with nothing to fade from, so it keeps its place: PlayAlone starts
      // it anew, and its time and loops are put back.
      const State keep = states_[static_cast<size_t>(index)];
      PlayAlone(index, std::move(onFinish));
      State& s = states_[static_cast<size_t>(index)];
      s.time = keep.time;
      s.loops = keep.loops;
      s.holdTime = false;
    } else {
      PlayAlone(index, std::move(onFinish));
    }
    return;
  }
  if (IsPlaying(index)) {
    states_[static_cast<size_t>(index)].onFinish = std::move(onFinish);
    current_ = index;
  } else {
    Begin(index, std::move(onFinish));
  }
  // The rate is weight per second: a 0.25 s fade gives 4, so a 0.05 s frame moves a weight by 0.2.
  const float rate = 1.0f / fadeLength;
  for (int c : enabled_) {
    State& s = states_[static_cast<size_t>(c)];
    s.targetWeight = c == index ? 1.0f : 0.0f;
    s.fadeRate = rate;
    s.holdWeight = true;
  }
}

void ClipPlayer::PlayQueued(const std::string& clip, Finish onFinish) {
  Bind();
  const int index = Find(clip);
  if (index < 0 || states_.empty()) return;
  if (current_ < 0 || !IsPlaying(current_)) {
    PlayAlone(index, std::move(onFinish));
    return;
  }
  // A looping clip also makes way, at the end of its present round (AdvanceState).
  queue_.emplace_back(index, std::move(onFinish));
}

void ClipPlayer::Stop() {
  for (int c : enabled_) Disable(c);
  enabled_.clear();
  queue_.clear();
}

bool ClipPlayer::IsPlaying(const std::string& clip) const {
  const State* s = StateOf(clip);
  return s && s->enabled && !s->finished;
}

bool ClipPlayer::IsPlaying() const {
  return std::any_of(enabled_.begin(), enabled_.end(), [this](int c) { return IsPlaying(c); });
}

const std::string& ClipPlayer::Current() const {
  static const std::string kNone;
  return current_ >= 0 && model ? model->Clips()[static_cast<size_t>(current_)].name : kNone;
}

float ClipPlayer::NormalizedTime(const std::string& clip) const {
  const State* s = StateOf(clip);
  if (!s || !s->enabled) return 0;
  const float length = model->Clips()[static_cast<size_t>(model->IndexOf(clip))].length;
  if (length <= 0) return s->finished ? 1.0f : 0.0f;
  // Two rounds done and 0.5 s into a 2 s clip gives 2.25.
  return static_cast<float>(s->loops) + s->time / length;
}

void ClipPlayer::SetNormalizedTime(const std::string& clip, float value) {
  const int index = Find(clip);
  if (index < 0 || static_cast<size_t>(index) >= states_.size() || !states_[static_cast<size_t>(index)].enabled) return;
  State& s = states_[static_cast<size_t>(index)];
  const NodeClip& c = model->Clips()[static_cast<size_t>(index)];
  value = std::max(0.0f, value);
  // 2.25 puts a looping clip in its third round, a quarter in; a once-clip is clamped to 1, its
  // end, and finishes on the next advance.
  s.loops = c.loop ? static_cast<int>(std::floor(value)) : 0;
  s.time = std::min(c.loop ? value - static_cast<float>(s.loops) : value, 1.0f) * c.length;
  s.finished = false;
  s.holdTime = true;
}

float ClipPlayer::Weight(const std::string& clip) const {
  const State* s = StateOf(clip);
  if (!s || !s->enabled) return 0;
  float total = 0;
  for (int c : enabled_) total += states_[static_cast<size_t>(c)].weight;
  return total > 0 ? s->weight / total : 0.0f;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
  std::vector<std::string> names;
  if (!model) return names;
  for (const NodeClip& c : model->Clips()) names.push_back(c.name);
  return names;
}

float ClipPlayer::Length(const std::string& clip) const {
  const int index = Find(clip);
  return index < 0 ? 0.0f : model->Clips()[static_cast<size_t>(index)].length;
}

bool ClipPlayer::Loops(const std::string& clip) const {
  const int index = Find(clip);
  return index >= 0 && model->Clips()[static_cast<size_t>(index)].loop;
}

void ClipPlayer::LateUpdate() {
  if (enabled_.empty()) return;
  // A lone finished clip at full weight reports no movement, so its pose is not written again and
  // other code may move the transforms.
  if (Advance(Time::DeltaTime() * std::max(0.0f, speed))) Evaluate();
  if (!ended_.empty()) Finished();
}

bool ClipPlayer::Advance(float dt) {
  bool moved = false;
  for (int c : enabled_) moved |= AdvanceState(c, dt);
  DropDisabled();
  return moved;
}

bool ClipPlayer::AdvanceState(int clip, float dt) {
  State& s = states_[static_cast<size_t>(clip)];
  const NodeClip& c = model->Clips()[static_cast<size_t>(clip)];
  bool moved = false;
  if (s.holdTime) {
    s.holdTime = false;
    moved = true;
  } else if (!s.finished && dt > 0) {
    s.time += dt;
    moved = true;
  }
  if (!s.finished && s.time >= c.length) {
    const bool handsOver = clip == current_ && !queue_.empty();
    // With 2.5 s reached in a 1 s loop, two rounds are counted and 0.5 s remains. A loop of no
    // length ends like a once-clip, which avoids a division by zero.
    if (c.loop && c.length > 0 && !handsOver) {
      const float wraps = std::floor(s.time / c.length);
      s.loops += static_cast<int>(wraps);
      s.time -= wraps * c.length;
    } else {
      s.time = c.length;
      s.finished = true;
      // The callback is set aside until the pose is written: it may start or stop clips, which
      // would change enabled_ while Advance walks it.
      ended_.push_back({clip, std::move(s.onFinish)});
      s.onFinish = nullptr;
    }
  }
  if (s.holdWeight) {
    s.holdWeight = false;
  } else if (s.weight != s.targetWeight) {
    const float step = s.fadeRate > 0 ? s.fadeRate * dt : 1.0f;
    s.weight = s.weight < s.targetWeight ? std::min(s.targetWeight, s.weight + step)
                                         : std::max(s.targetWeight, s.weight - step);
    moved = true;
  }
  // Both must be 0, since a clip just fading in has weight 0 as well.
  if (s.weight <= 0 && s.targetWeight <= 0) Disable(clip);
  return moved;
}

void ClipPlayer::Sample(int clip, std::vector<Pose>& pose) const {
  // Starting from rest gives nodes this clip does not move a defined value, so they blend back to
  // rest.
  for (size_t k = 0; k < slots_.size(); ++k) pose[k] = slots_[k].rest;
  const float time = states_[static_cast<size_t>(clip)].time;
  for (const Binding& b : bindings_[static_cast<size_t>(clip)]) {
    const glm::vec4 v = TrackSampler::Sample(*b.track, time);
    Pose& p = pose[static_cast<size_t>(b.slot)];
    switch (b.track->property) {
      case NodeClip::Property::Translation: p.position = glm::vec3(v); break;
      // The sample keeps w last, while glm's constructor takes it first.
      case NodeClip::Property::Rotation: p.rotation = glm::quat(v.w, v.x, v.y, v.z); break;
      case NodeClip::Property::Scale: p.scale = glm::vec3(v); break;
    }
  }
}

void ClipPlayer::Evaluate() {
  int contributing = 0;
  for (int c : enabled_) contributing += states_[static_cast<size_t>(c)].weight > 0;
  if (contributing == 0) return;
  // A single clip's weight would cancel out in the average, so its sample is written directly.
  if (contributing == 1) {
    for (int c : enabled_)
      if (states_[static_cast<size_t>(c)].weight > 0) Sample(c, sample_);
    Write(sample_);
    return;
  }
  // The weighted average; rotations are summed on one side of the sphere, then normalised.
  for (Pose& p : blend_) p = {glm::vec3(0.0f), glm::quat(0, 0, 0, 0), glm::vec3(0.0f)};
  float total = 0;
  for (int c : enabled_) {
    const float w = states_[static_cast<size_t>(c)].weight;
    if (w <= 0) continue;
    Sample(c, sample_);
    total += w;
    for (size_t k = 0; k < slots_.size(); ++k) {
      blend_[k].position += w * sample_[k].position;
      blend_[k].scale += w * sample_[k].scale;
      const glm::quat q = sample_[k].rotation;
      // q and -q are the same rotation; a negative dot flips the sign so that the two do not
      // cancel. For the first clip the dot is 0 and w * q goes in as it is.
      blend_[k].rotation += (glm::dot(blend_[k].rotation, q) < 0 ? -w : w) * q;
    }
  }
  // Weights need not add up to 1: 0.3 and 0.6 count as a third and two thirds. Normalising removes
  // the rotation's length, so it needs no division.
  for (Pose& p : blend_) {
    p.position /= total;
    p.scale /= total;
    p.rotation = glm::normalize(p.rotation);
  }
  Write(blend_);
}

void ClipPlayer::Write(const std::vector<Pose>& pose) const {
  for (size_t k = 0; k < slots_.size(); ++k) {
    Transform* t = slots_[k].target.Get();
    if (!t) continue;
    // Only properties that some clip of the model moves are written; the others stay free for
    // other code.
    const bool* moves = slots_[k].moves;
    if (moves[kTranslation]) t->SetLocalPosition(pose[k].position);
    if (moves[kRotation]) t->SetLocalRotation(pose[k].rotation);
    if (moves[kScale]) t->SetLocalScale(pose[k].scale);
  }
}

void ClipPlayer::Finished() {
  std::vector<Ended> ended;
  ended.swap(ended_);
  for (Ended& e : ended) {
    // The queued clip starts before the callbacks run, so a Play made by a callback replaces it
    // and not the other way round.
    if (e.clip == current_ && !queue_.empty()) {
      auto [next, onFinish] = std::move(queue_.front());
      queue_.pop_front();
      PlayAlone(next, std::move(onFinish));
    }
  }
  for (Ended& e : ended)
    if (e.onFinish) e.onFinish(model->Clips()[static_cast<size_t>(e.clip)].name);
}

}  // namespace engine
