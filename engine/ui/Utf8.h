#pragma once
// UTF-8 text to code points. A malformed sequence (a stray continuation byte, a cut-off or
// overlong sequence, a surrogate, a value above U+10FFFF) becomes U+FFFD and decoding goes on
// with the next byte, so no input can stop a text from showing.
#include <string>
#include <string_view>

namespace engine::ui {

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;
  static std::u32string Decode(std::string_view text);
};

}  // namespace engine::ui
