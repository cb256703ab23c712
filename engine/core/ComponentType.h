#pragma once
// The runtime description of a component class: its name, how to create one, which per-frame
// callbacks it overrides, and its declared data fields. One declaration per class drives
// template loading, instantiation copies, the content validator and developer tools.
//
//   class Spinner : public Component {
//    public:
//     float speed = 90;
//     Handle<Transform> pivot;
//     static void DeclareFields(Fields<Spinner>& f) {
//       f.Add("speed", &Spinner::speed);
//       f.Add("pivot", &Spinner::pivot);
//     }
//     void Update() override;
//   };
//   REGISTER_COMPONENT(Spinner);   // in Spinner.cpp; makes "Spinner" usable in templates
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace engine {

class Component;

struct FieldInfo {
  std::string name;
  std::string typeName;
  // False when the JSON value has the wrong type (the caller reports it); reference errors are
  // reported through the context.
  std::function<bool(Component&, const nlohmann::json&, const FieldLoadContext&)> read;
  std::function<nlohmann::json(const Component&)> write;
  std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
};

enum CallbackBits : uint32_t {
  kCallsFixedUpdate = 1u << 0,
  kCallsUpdate = 1u << 1,
  kCallsLateUpdate = 1u << 2,
};

template <class T>
class Fields {
 public:
  explicit Fields(std::vector<FieldInfo>& out) : out_(out) {}
  // `member` may belong to T or to one of its base classes.
  template <class M, class C>
    requires std::is_base_of_v<C, T>
  void Add(std::string name, M C::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = FieldCodec<M>::kName;
    f.read = [member](Component& c, const nlohmann::json& j, const FieldLoadContext& ctx) {
      return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
    };
    f.write = [member](const Component& c) { return FieldCodec<M>::Write(static_cast<const T&>(c).*member); };
    f.copy = [member](const Component& from, Component& to, const CloneMap& map) {
      FieldCodec<M>::Copy(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, map);
    };
    out_.push_back(std::move(f));
  }

 private:
  std::vector<FieldInfo>& out_;
};

class ComponentType {
 public:
  const std::string& Name() const { return name_; }
  const std::vector<FieldInfo>& FieldList() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;
  uint32_t Callbacks() const { return callbacks_; }
  std::unique_ptr<Component> Create() const;

  template <class T>
  static ComponentType& Of();
  template <class T>
  static bool Register(const char* name);
  static const ComponentType* Find(std::string_view name);
  static std::vector<const ComponentType*> All();

 private:
  std::string name_;
  std::function<std::unique_ptr<Component>()> create_;
  std::vector<FieldInfo> fields_;
  uint32_t callbacks_ = 0;
  static std::map<std::string, ComponentType*, std::less<>>& Registry();
};

}  // namespace engine

#define REGISTER_COMPONENT(T) \
  static const bool kRegistered_##T [[maybe_unused]] = ::engine::ComponentType::Register<T>(#T)
