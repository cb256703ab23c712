#pragma once
// The one component of type T in the active scene, for the game's scene-wide managers (the
// session, the screen registry, the sound and input managers). The component found is
// remembered while it lives; after a scene change the next call finds the new scene's one.
// When the scene has none the call answers null and logs one error, again only after one was
// found in between, so a missing manager is reported without flooding the log.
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
  static T* Get(std::string_view name) {
    if (T* found = cache_.Get()) return found;
    Scene* scene = Engine::ActiveScene();
    if (!scene) return nullptr;
    cache_ = scene->FindObjectOfType<T>(true);
    if (T* found = cache_.Get()) {
      reported_ = false;
      return found;
    }
    if (!reported_) Log::Error(std::string("The scene has no ") + std::string(name) + "; its calls are skipped");
    reported_ = true;
    return nullptr;
  }

 private:
  static inline Handle<T> cache_;
  static inline bool reported_ = false;
};

}  // namespace engine
