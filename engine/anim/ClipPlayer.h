#pragma once
// The clip-based animation component: plays a model's node clips (ModelClips, read from its
// .glb) on the objects below this one, found by the clips' node paths ("Bip001/Bip001 Pelvis"),
// so it poses rigid-part models and the joints of skinned ones alike.
//
// Every clip has a state: a time and a weight. Play starts a clip at full weight and stops the
// others; CrossFade fades the clip in and every other one out over the fade length; PlayQueued
// starts a clip when the current one ends (a looping one at its next loop boundary). The pose
// is the weighted average of the enabled states, a node that a clip does not move counting at
// its rest pose (its transform when the player woke). A clip is playing from its start until it
// has faded out, or, played once, until it reaches its end; there it holds its last pose (still
// weighing in a fade) and calls the finish callback given with its start, once.
//
// Times advance in LateUpdate by the scaled frame time times `speed`; a clip started during a
// frame shows its first key in that frame, and a fade starts from the weights of that frame.
// An unknown clip name is logged as an error once per player and name, and the call does
// nothing.
//
// Template fields: "model" (the model's resource path, whose clips these are), "defaultClip"
// (played when the object starts; empty: none), "speed" (how fast time runs in the clips, 1),
// "crossFade" (the default fade length in seconds, 0.3).
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/ModelClips.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/resources/ResourceRef.h"

namespace engine {

class Transform;

class ClipPlayer : public Component {
 public:
  using Finish = std::function<void(const std::string& clip)>;

  std::shared_ptr<const ModelClips> model;
  std::string defaultClip;
  float speed = 1;  // below 0 counts as 0
  float crossFade = 0.3f;

  static void DeclareFields(Fields<ClipPlayer>& f);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // Starts `clip` from its beginning at full weight; every other clip stops.
  void Play(const std::string& clip, Finish onFinish = {});
  // Fades `clip` in over `fadeLength` seconds (negative: `crossFade`) and every other clip out.
  // A clip already playing keeps its time; one that is not starts from its beginning.
  void CrossFade(const std::string& clip, float fadeLength = -1, Finish onFinish = {});
  // Plays `clip` when the current clip ends, after any clips queued before it; at once when
  // nothing is playing.
  void PlayQueued(const std::string& clip, Finish onFinish = {});
  // Stops every clip and forgets the queue; the pose stays as it is.
  void Stop();

  bool IsPlaying(const std::string& clip) const;
  bool IsPlaying() const;
  // The clip last started by Play, CrossFade or the queue; empty before any.
  const std::string& Current() const;
  // Position in the clip over its length: 0 at the start, 1 at the end of a once-clip; a
  // looping clip adds one per completed loop. 0 for a clip that is not enabled.
  float NormalizedTime(const std::string& clip) const;
  // Moves an enabled clip to `value` (as NormalizedTime reads it); nothing for others.
  void SetNormalizedTime(const std::string& clip, float value);
  // The weight `clip` has in the pose: 0 .. 1.
  float Weight(const std::string& clip) const;

  // The model's clip names, in the file's order.
  std::vector<std::string> ClipNames() const;
  // Seconds; 0 for an unknown clip.
  float Length(const std::string& clip) const;
  // Whether the model marks `clip` as looping.
  bool Loops(const std::string& clip) const;

 private:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1.0f};
  };
  // An object the clips move, with its rest pose and which of its properties any clip moves.
  struct Slot {
    Handle<Transform> target;
    Pose rest;
    bool moves[3] = {false, false, false};  // by NodeClip::Property
  };
  struct Binding {
    int slot;
    const NodeClip::Track* track;
  };
  struct State {
    bool enabled = false;
    bool finished = false;    // reached the end of a once-clip and holds its last pose
    bool holdTime = false;    // started or moved this frame: shown at its time before advancing
    bool holdWeight = false;  // its fade starts this frame
    int loops = 0;
    float time = 0;  // seconds inside the clip
    float weight = 0;
    float targetWeight = 0;
    float fadeRate = 0;  // weight per second towards the target; 0 = at once
    Finish onFinish;
  };
  struct Ended {
    int clip;
    Finish onFinish;
  };

  void Bind();
  // The clip's index, or -1 after reporting the name once.
  int Find(const std::string& clip) const;
  const State* StateOf(const std::string& clip) const;
  void ReportOnce(const std::string& what) const;
  // Enables `clip` from its beginning as the current clip.
  void Begin(int clip, Finish onFinish);
  // Begins `clip` at full weight and disables every other state.
  void PlayAlone(int clip, Finish onFinish);
  void Disable(int clip);
  void DropDisabled();
  bool IsPlaying(int clip) const;
  // Advances every enabled state; true when the pose moved.
  bool Advance(float dt);
  bool AdvanceState(int clip, float dt);
  void Evaluate();
  void Sample(int clip, std::vector<Pose>& pose) const;
  void Write(const std::vector<Pose>& pose) const;
  // Starts what is queued after the current clip and calls the finish callbacks.
  void Finished();

  bool bound_ = false;
  std::vector<Slot> slots_;
  std::vector<std::vector<Binding>> bindings_;  // per clip
  std::vector<State> states_;                   // per clip
  std::vector<int> enabled_;                    // clips whose state is enabled, in start order
  int current_ = -1;
  std::deque<std::pair<int, Finish>> queue_;
  std::vector<Ended> ended_;
  mutable std::set<std::string> reported_;
  // Scratch poses, kept to spare a frame's allocations.
  std::vector<Pose> sample_, blend_;
};

}  // namespace engine
