#pragma once
// The click handlers a screen component offers to the buttons of its template, by name. A
// screen declares them next to its fields and registers them once:
//
//   class UIReward : public Component {
//    public:
//     void OnClaimBtnClick();
//     static void DeclareHandlers(Handlers<UIReward>& h) { h.Add("OnClaimBtnClick", &UIReward::OnClaimBtnClick); }
//   };
//   REGISTER_COMPONENT(UIReward);
//   REGISTER_UI_HANDLERS(UIReward);
//
// A Button whose onClick names "OnClaimBtnClick" calls it on the nearest such component on
// its own object or above it. A handler taking a bool is a value handler: a Toggle whose
// onValueChanged names it calls it with the toggle's new value.
#include <string>

#include "engine/ui/HandlerRegistry.h"

namespace engine::ui {

template <class T>
class Handlers {
 public:
  void Add(const std::string& name, void (T::*method)()) {
    HandlerRegistry::Add(
        name, [](GameObject& from) -> Component* { return from.GetComponentInParent<T>(true); },
        [method](Component& c) { (static_cast<T&>(c).*method)(); });
  }
  void Add(const std::string& name, void (T::*method)(bool)) {
    HandlerRegistry::AddFlag(
        name, [](GameObject& from) -> Component* { return from.GetComponentInParent<T>(true); },
        [method](Component& c, bool value) { (static_cast<T&>(c).*method)(value); });
  }

  static bool Register() {
    Handlers<T> h;
    T::DeclareHandlers(h);
    return true;
  }
};

}  // namespace engine::ui

#define REGISTER_UI_HANDLERS(T) \
  static const bool kHandlers_##T [[maybe_unused]] = ::engine::ui::Handlers<T>::Register()
