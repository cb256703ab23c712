#pragma once
// Template fields that name another resource by path ("Prefabs/Money/Money"). Any type with a
// registered loader can be a field: std::shared_ptr<const Template>, std::shared_ptr<const Mesh>...
#include <memory>

#include "engine/core/FieldCodec.h"
#include "engine/resources/Resources.h"

namespace engine {

template <class T>
struct FieldCodec<std::shared_ptr<const T>> {
  static constexpr const char* kName = "resource";
  static bool Read(const nlohmann::json& j, std::shared_ptr<const T>& out, const FieldLoadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    if (!j.is_string()) return false;
    const std::string path = j.get<std::string>();
    out = Resources::Get<T>(path);
    if (!out) ctx.Fail("missing resource \"" + path + "\"");
    return true;
  }
  static nlohmann::json Write(const std::shared_ptr<const T>& v) { return v ? nlohmann::json(true) : nlohmann::json(); }
  static void Copy(const std::shared_ptr<const T>& from, std::shared_ptr<const T>& to, const CloneMap&) { to = from; }
};

}  // namespace engine
