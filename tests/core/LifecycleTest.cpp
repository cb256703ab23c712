/*
 * Tests when components receive their callbacks: on creation, activation, enabling, destruction,
 * focus, quit and scene change. Recorder writes each callback into the shared gLog as
 * "id.Callback", and the tests compare that log with the exact expected order. Tests clear the log
 * between steps, so each comparison covers just the callbacks since the last clear.
 */
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/core/SceneFixture.h"

using namespace engine;

namespace {
std::vector<std::string> gLog;

class Recorder : public Component {
 public:
  // The constructor copies this, so it must be set before the component is created. It keeps its
  // last value afterwards; a recorder made without AddRecorder starts with that id until another
  // is assigned.
  static inline std::string nextId = "?";
  Recorder() : id(nextId) {}
  std::string id;
  std::function<void(Recorder&)> onUpdate;
  static void DeclareFields(Fields<Recorder>& f) { f.Add("id", &Recorder::id); }

  void Awake() override { gLog.push_back(id + ".Awake"); }
  void OnEnable() override { gLog.push_back(id + ".OnEnable"); }
  void Start() override { gLog.push_back(id + ".Start"); }
  void FixedUpdate() override { gLog.push_back(id + ".FixedUpdate"); }
  // The entry is written before the hook runs, so the log shows the Update even when the hook
  // destroys something.
  void Update() override {
    gLog.push_back(id + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { gLog.push_back(id + ".LateUpdate"); }
  void OnDisable() override { gLog.push_back(id + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(id + ".OnDestroy"); }
  void OnApplicationFocus(bool focus) override { gLog.push_back(id + (focus ? ".Focus" : ".Unfocus")); }
  void OnApplicationQuit() override { gLog.push_back(id + ".Quit"); }
};

// AddComponent runs Awake at once on an active object, so the id is given before it exists.
Recorder* AddRecorder(GameObject* o, const std::string& id) {
  Recorder::nextId = id;
  return o->AddComponent<Recorder>();
}

class LifecycleTest : public SceneFixture {
 protected:
  // The log is global and outlives a test, so it is emptied here, before each test body runs.
  LifecycleTest() { gLog.clear(); }
  // A prototype with two recorders: the root "a" and its inactive child "b".
  std::unique_ptr<GameObject> MakePrototype() {
    auto root = std::make_unique<GameObject>("root");
    root->AddComponent<Recorder>()->id = "a";
    auto child = std::make_unique<GameObject>("child");
    child->AddComponent<Recorder>()->id = "b";
    child->SetActive(false);
    root->transform().AdoptChild(std::move(child));
    return root;
  }
};

TEST_F(LifecycleTest, FirstFrameRunsCallbacksInFrameOrder) {
  auto proto = MakePrototype();
  proto->Child(0)->SetActive(true);
  scene().Instantiate(*proto);
  // Awake and OnEnable run as a pair for one object before the next one gets its turn. The later
  // phases go through both objects before moving on, as the frame below shows.
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  gLog.clear();
  RunFrames(1, 0.02);  // exactly one physics step
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                            "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationToAwake) {
  auto proto = MakePrototype();
  GameObject* root = scene().Instantiate(*proto);
  // This frame gives a its Start, so a.Start must not appear again in the last log of this test.
  RunFrames(1);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "b.Awake"), 0);
  gLog.clear();
  root->Child(0)->SetActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
  gLog.clear();
  // b is switched off again before a frame has run, so it has been awake and enabled but not yet
  // started.
  root->SetActive(false);
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
  gLog.clear();
  root->SetActive(true);  // awake only once; start still pending for b
  RunFrames(1, 0.001);    // too short for a physics step
  EXPECT_EQ(gLog, (std::vector<std::string>{"a.OnEnable", "b.OnEnable", "b.Start", "a.Update", "b.Update",
                                            "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesAndNoStartUntilEnabled) {
  GameObject* o = scene().CreateObject("o");
  Recorder* r = AddRecorder(o, "r");
  // Awake and OnEnable have already run inside AddComponent, so disabling adds OnDisable, but
  // Start stays pending through the frames below.
  r->SetEnabled(false);
  RunFrames(2, 0.01);
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  gLog.clear();
  r->SetEnabled(true);
  RunFrames(1, 0.01);
  EXPECT_EQ(gLog, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
  GameObject* victim = scene().CreateObject("victim");
  AddRecorder(victim, "v");
  scene().CreateObject("child", &victim->transform());
  // Handles turn false once their object is gone, while a raw pointer could not be tested after
  // the frame.
  Handle<GameObject> victimHandle(victim);
  Handle<GameObject> childHandle(victim->Child(0));
  GameObject* killer = scene().CreateObject("killer");
  bool readableDuringFrame = false;
  Recorder* k = AddRecorder(killer, "k");
  k->onUpdate = [&](Recorder&) {
    if (!victimHandle) return;
    scene().Destroy(victimHandle.Get());
    // Right after Destroy the victim and its child must still be readable, since other code in the
    // same frame may hold them.
    readableDuringFrame = victimHandle && victimHandle->Name() == "victim" && childHandle;
  };
  RunFrames(1, 0.01);  // v updates before k (creation order); k then destroys v
  EXPECT_TRUE(readableDuringFrame);
  EXPECT_FALSE(victimHandle);
  EXPECT_FALSE(childHandle);
  // The earlier entries come from creation and the update phases; the last three are enough to
  // show what happens after the mark.
  const std::vector<std::string> tail(gLog.end() - 3, gLog.end());
  // v is marked for destruction: it skips LateUpdate, then is disabled and destroyed.
  EXPECT_EQ(tail, (std::vector<std::string>{"k.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
  EXPECT_EQ(scene().Roots().size(), 1u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
  GameObject* o = scene().CreateObject("o");
  Handle<GameObject> h(o);
  // 0.5 s is 30 frames of 1/60 s: after 29 frames the object still exists, and the 30th removes
  // it.
  scene().Destroy(o, 0.5f);
  RunFrames(29);  // 29/60 s
  EXPECT_TRUE(h);
  RunFrames(1);
  EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, FocusAndQuitReachLiveComponentsOnly) {
  AddRecorder(scene().CreateObject("on"), "on");
  GameObject* off = scene().CreateObject("off");
  AddRecorder(off, "off");
  off->SetActive(false);
  // Drops the entries from creating and deactivating the objects, so that only focus and quit
  // remain to compare.
  gLog.clear();
  engine.SendFocus(false);
  engine.SendQuit();
  EXPECT_EQ(gLog, (std::vector<std::string>{"on.Unfocus", "on.Quit"}));
}

TEST_F(LifecycleTest, SceneChangeDestroysTheOldSceneAtTheEndOfTheFrame) {
  AddRecorder(scene().CreateObject("o"), "o");
  // The call does not switch at once: o still gets a full frame with Start, Update and LateUpdate
  // before its scene is torn down.
  engine.LoadScene("Next");
  gLog.clear();
  RunFrames(1, 0.01);
  EXPECT_EQ(gLog, (std::vector<std::string>{"o.Start", "o.Update", "o.LateUpdate", "o.OnDisable", "o.OnDestroy"}));
  EXPECT_EQ(scene().Name(), "Next");
}

}  // namespace

REGISTER_COMPONENT(Recorder);
