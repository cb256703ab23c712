#pragma once
// Every declared click handler by name (see Handlers.h), and binding a name to the component
// that handles it for a given button.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {

class HandlerRegistry {
 public:
  using Finder = std::function<Component*(GameObject& from)>;
  using Invoker = std::function<void(Component&)>;

  static void Add(const std::string& name, Finder find, Invoker invoke);
  // The action calling `name` on the nearest declaring component on `from` or above; empty
  // when no such component exists. The action does nothing once that component is gone.
  static std::function<void()> Bind(GameObject& from, const std::string& name);

 private:
  struct Entry {
    Finder find;
    Invoker invoke;
  };
  static std::map<std::string, std::vector<Entry>, std::less<>>& Entries();
};

}  // namespace engine::ui
