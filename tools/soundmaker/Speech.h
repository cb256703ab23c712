#pragma once
// Spoken lines from the espeak-ng speech synthesiser when it is installed. Absence is normal
// (the sound maker then keeps the recipe's jingle alone), so failures are not errors.
#include <optional>
#include <string>

#include "tools/soundmaker/Signal.h"

namespace soundmaker {

class Speech {
 public:
  // `text` is plain ASCII words; `voice` an espeak-ng voice name such as "en-us+announcer".
  // Empty when espeak-ng is missing or fails.
  static std::optional<Signal> Say(const std::string& text, const std::string& voice, int wordsPerMinute, int pitch);

 private:
  static std::optional<Signal> DecodeWav(const std::string& bytes);
};

}  // namespace soundmaker
