#pragma once
// Enums that templates and material files write by name ("additive", "cone"). An enum opts in
// by specialising EnumNames<E> with its table; NamedEnum<E> then finds values by name, and
// NamedEnumCodec (NamedEnumCodec.h) makes the enum a template field.
//
//   template <> struct EnumNames<BlendMode> {
//     static constexpr std::pair<BlendMode, const char*> kValues[] = {{BlendMode::Opaque, "opaque"}, ...};
//   };
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
struct EnumNames;

template <class E>
struct NamedEnum {
  static bool Find(std::string_view name, E& out) {
    for (const auto& [value, n] : EnumNames<E>::kValues)
      if (name == n) {
        out = value;
        return true;
      }
    return false;
  }
  static const char* Name(E value) {
    for (const auto& [v, n] : EnumNames<E>::kValues)
      if (v == value) return n;
    return "";
  }
  // "a, b or c", for error messages.
  static std::string Choices() {
    std::string out;
    const size_t count = std::size(EnumNames<E>::kValues);
    for (size_t i = 0; i < count; ++i) {
      if (i) out += i + 1 == count ? " or " : ", ";
      out += EnumNames<E>::kValues[i].second;
    }
    return out;
  }
};

}  // namespace engine
