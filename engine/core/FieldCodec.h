#pragma once
// How one field type of a component is read from a template, written back (for tools), and
// copied when an object is instantiated.
//
// Every field type a component declares needs a FieldCodec<T>. The basic types, GLM vectors,
// enums, vectors of codec types and handles are here; other modules add their own (resource
// references live with the resource layer).
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;
class Component;

// What a field reader needs while a template is being built.
struct FieldLoadContext {
  std::string file;     // resource path of the template being read
  std::string pointer;  // JSON pointer of the value being read
  GameObject* root = nullptr;  // the template's root, that child-path references are relative to
  std::function<void(const std::string& pointer, const std::string& message)> onError;
  std::vector<std::function<void()>>* deferred = nullptr;  // run once the whole tree exists

  void Fail(const std::string& message) const {
    if (onError) onError(pointer, message);
  }
  void Defer(std::function<void()> fixup) const {
    if (deferred) deferred->push_back(std::move(fixup));
  }
};

// Original-to-copy map of one Instantiate, so references inside the copied tree point at the
// copies and references outside it keep their target.
class CloneMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  template <class T>
  T* Remap(T* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

std::string JsonTypeName(const nlohmann::json& j);

template <class T, class Enable = void>
struct FieldCodec;  // no codec: the field type cannot be declared

template <class T>
struct PlainCopy {
  static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
  static constexpr const char* kName = "bool";
  static bool Read(const nlohmann::json& j, bool& out, const FieldLoadContext&) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
  static nlohmann::json Write(const bool& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
  static constexpr const char* kName = "int";
  // A whole number within T's range; 3.0 counts, 1e30 and 2.5 do not.
  static bool Read(const nlohmann::json& j, T& out, const FieldLoadContext&) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
      const auto v = j.get<uint64_t>();
      if (v > static_cast<uint64_t>(Limits::max())) return false;
      out = static_cast<T>(v);
      return true;
    }
    if (j.is_number_integer()) {
      const auto v = j.get<int64_t>();
      if (v < static_cast<int64_t>(Limits::min()) || (Limits::is_signed && v > static_cast<int64_t>(Limits::max())))
        return false;
      out = static_cast<T>(v);
      return true;
    }
    if (!j.is_number_float()) return false;
    // Compared as doubles against powers of two, which they hold exactly: [min, 2^digits).
    const double d = j.get<double>();
    const double upper = std::ldexp(1.0, Limits::digits);
    if (!(d >= static_cast<double>(Limits::min()) && d < upper) || d != std::floor(d)) return false;
    out = static_cast<T>(d);
    return true;
  }
  static nlohmann::json Write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
  static constexpr const char* kName = "float";
  static bool Read(const nlohmann::json& j, T& out, const FieldLoadContext&) {
    if (!j.is_number()) return false;
    out = j.get<T>();
    return true;
  }
  static nlohmann::json Write(const T& v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
  static constexpr const char* kName = "enum";
  static bool Read(const nlohmann::json& j, T& out, const FieldLoadContext& ctx) {
    int value = 0;
    if (!FieldCodec<int>::Read(j, value, ctx)) return false;
    out = static_cast<T>(value);
    return true;
  }
  static nlohmann::json Write(const T& v) { return static_cast<int>(v); }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
  static constexpr const char* kName = "string";
  static bool Read(const nlohmann::json& j, std::string& out, const FieldLoadContext&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
  static nlohmann::json Write(const std::string& v) { return v; }
};

// Vectors and colours are JSON arrays of numbers: [x, y], [x, y, z], [r, g, b, a].
template <int N>
struct FloatArrayCodec {
  static bool ReadArray(const nlohmann::json& j, float* out) {
    if (!j.is_array() || j.size() != static_cast<size_t>(N)) return false;
    for (int i = 0; i < N; ++i) {
      if (!j[static_cast<size_t>(i)].is_number()) return false;
    }
    for (int i = 0; i < N; ++i) out[i] = j[static_cast<size_t>(i)].get<float>();
    return true;
  }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> : PlainCopy<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static constexpr const char* kName = N == 2 ? "vec2" : N == 3 ? "vec3" : "vec4";
  static bool Read(const nlohmann::json& j, V& out, const FieldLoadContext&) {
    return FloatArrayCodec<N>::ReadArray(j, &out[0]);
  }
  static nlohmann::json Write(const V& v) {
    nlohmann::json a = nlohmann::json::array();
    for (glm::length_t i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
};

// Rotations are written as Euler degrees [x, y, z].
template <>
struct FieldCodec<glm::quat> : PlainCopy<glm::quat> {
  static constexpr const char* kName = "rotation";
  static bool Read(const nlohmann::json& j, glm::quat& out, const FieldLoadContext&);
  static nlohmann::json Write(const glm::quat& v);
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static constexpr const char* kName = "list";
  static bool Read(const nlohmann::json& j, std::vector<T>& out, const FieldLoadContext& ctx) {
    if (!j.is_array()) return false;
    out.clear();
    out.resize(j.size());
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) {
      FieldLoadContext item = ctx;
      item.pointer = ctx.pointer + "/" + std::to_string(i);
      if (!FieldCodec<T>::Read(j[i], out[i], item)) {
        item.Fail(std::string("wrong type: expected ") + FieldCodec<T>::kName + ", got " + JsonTypeName(j[i]));
        ok = false;
      }
    }
    return ok;
  }
  static nlohmann::json Write(const std::vector<T>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::Write(e));
    return a;
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], map);
  }
};

// Resolves a child path of the template root to the object, or to a component of type T on it.
// Reports a bad reference itself; returns null then.
Object* ResolveChildReference(const FieldLoadContext& ctx, const std::string& path,
                              const std::function<Object*(GameObject&)>& pick, const char* typeName);

// References to objects and components of the same template are child paths from its root
// ("" is the root itself, "Base/Chasis" a grandchild); null is no reference.
template <class T>
struct FieldCodec<Handle<T>> {
  static constexpr const char* kName = "reference";
  static bool Read(const nlohmann::json& j, Handle<T>& out, const FieldLoadContext& ctx);
  static nlohmann::json Write(const Handle<T>& v) { return v ? nlohmann::json(v->InstanceId()) : nlohmann::json(); }
  static void Copy(const Handle<T>& from, Handle<T>& to, const CloneMap& map) { to = Handle<T>(map.Remap(from.Get())); }
};

}  // namespace engine
