#pragma once
// The one component of type T in the active scene, for the game's scene-wide managers (the
// session, the screen registry, the sound and input managers). The component found is
// remembered while it lives; after a scene change the next call finds the new scene's one.
// When the scene has none the call answers null and logs one warning, again only after one was
// found in between, so a missing manager is reported without flooding the log. A warning, not an
// error: the showcase scenes (the gallery, the crowd) run the game's components without the
// session, the sound or the steering on purpose, and the content validator already fails the
// build on a game scene that lacks them. `Find` is the quiet look-up for an observer (the
// browser's state query) to which a missing manager is an answer, not a fault.
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

template <class T>
class SceneSingleton {
 public:
  static T* Find() {
    if (T* found = cache_.Get()) return found;
    Scene* scene = Engine::ActiveScene();
    if (!scene) return nullptr;
    cache_ = scene->FindObjectOfType<T>(true);
    return cache_.Get();
  }

  static T* Get(std::string_view name) {
    if (T* found = Find()) {
      reported_ = false;
      return found;
    }
    if (!reported_) Log::Warning(std::string("The scene has no ") + std::string(name) + "; its calls are skipped");
    reported_ = true;
    return nullptr;
  }

 private:
  static inline Handle<T> cache_;
  static inline bool reported_ = false;
};

}  // namespace engine
