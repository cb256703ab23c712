#pragma once
// Every declared handler by name (see Handlers.h), and binding a name to the component that
// handles it for a given control. A click handler takes nothing; a value handler (a toggle's
// onValueChanged) takes the new value.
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
  using FlagInvoker = std::function<void(Component&, bool)>;

  static void Add(const std::string& name, Finder find, Invoker invoke);
  static void AddFlag(const std::string& name, Finder find, FlagInvoker invoke);
  // The action calling `name` on the nearest declaring component on `from` or above; empty
  // when no such component exists. The action does nothing once that component is gone.
  static std::function<void()> Bind(GameObject& from, const std::string& name);
  // The same for a value handler.
  static std::function<void(bool)> BindFlag(GameObject& from, const std::string& name);

 private:
  struct Entry {
    Finder find;
    Invoker invoke;          // set for a click handler
    FlagInvoker invokeFlag;  // set for a value handler
  };
  static std::map<std::string, std::vector<Entry>, std::less<>>& Entries();
  // The entry of `name` whose component is nearest above `from`, among click handlers or value
  // handlers; null when none.
  static const Entry* Nearest(GameObject& from, const std::string& name, bool flag, Component*& component);
};

}  // namespace engine::ui
