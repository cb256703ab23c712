// The store's text form: any text decodes without throwing, and what decodes encodes to text
// that decodes to the same entries.
#include "engine/prefs/PrefsCodec.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

void PrefsCodec(std::string_view input) {
  const engine::PrefsSnapshot first = engine::PrefsCodec::Decode(input);
  Check(first.ok || !first.problem.empty(), "a refused store must say why");
  if (!first.ok) return;
  const std::string text = engine::PrefsCodec::Encode(first.entries);
  const engine::PrefsSnapshot second = engine::PrefsCodec::Decode(text);
  Check(second.ok && second.dropped.empty(), "an encoded store must decode cleanly");
  Check(second.entries == first.entries, "the entries changed on the way through the text");
  Check(engine::PrefsCodec::Encode(second.entries) == text, "encoding is not stable");
}

}  // namespace fuzz
