#pragma once
// Where the SDK bridge delivers its calls. The local sink (LocalSdkSink) stands in for the
// publisher's SDK on systems without it; an Android sink would call the SDK's Java entry class
// with the same method names and arguments, the table converted to its Bundle or HashMap.
#include <optional>
#include <string>

#include "game/services/sdk/SdkCall.h"

class SdkSink {
 public:
  virtual ~SdkSink() = default;
  // A call without an answer: every event and setting.
  virtual void Send(const SdkCall& call) = 0;
  // A call answered with a flag.
  virtual bool AskFlag(const SdkCall& call) = 0;
  // A call answered with text; nullopt when the SDK has no answer.
  virtual std::optional<std::string> AskText(const SdkCall& call) = 0;
};
