#pragma once
// The local stand-in for the publisher's SDK. Every call is appended to the analytics log, one
// JSON object per line in the user data folder: the call's JSON form (SdkCall.h) after a
// "time" member (UTC), and for the questions a "result" member with the answer given. Answers
// come from SdkSettings; the personalised-advert answer set by the game is stored there. A
// shared text is put on the clipboard (the desktop's nearest thing to a share sheet).
// The log is kept to two files: once it passes its limit (4 MB) it becomes kOldLogFileName,
// replacing the one before, and a new log begins.
// tools/analyticsviewer summarises the log.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "game/services/sdk/SdkSink.h"

class LocalSdkSink : public SdkSink {
 public:
  static constexpr const char* kLogFileName = "analytics.jsonl";
  static constexpr const char* kOldLogFileName = "analytics.1.jsonl";
  static constexpr std::uintmax_t kDefaultLogLimitBytes = 4u << 20;

  void Send(const SdkCall& call) override;
  bool AskFlag(const SdkCall& call) override;
  std::optional<std::string> AskText(const SdkCall& call) override;

  // The running game's log: kLogFileName in the user data folder (empty without one).
  static std::filesystem::path LogPath();
  // The size past which the log starts over (the old part kept beside it).
  static void SetLogLimitBytes(std::uintmax_t bytes) { logLimitBytes_ = bytes; }

 private:
  static void Append(const SdkCall& call, const nlohmann::ordered_json& result);
  static void RotateIfFull(const std::filesystem::path& path);

  static inline std::uintmax_t logLimitBytes_ = kDefaultLogLimitBytes;
};
