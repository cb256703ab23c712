/*
 * Answers SDK calls on the local machine and records each one as a line of the analytics log.
 * Questions load the settings, work out the answer, append call and answer together, then return
 * it; Send logs first and then carries out the two methods that have a local effect. Append is the
 * single way to the file, so the size check runs before every line written.
 */
#include "game/services/sdk/LocalSdkSink.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/services/sdk/SdkSettings.h"
#include "game/services/sdk/UtcTime.h"

namespace {
// The text argument at `index`, or "" when there is none.
std::string TextArg(const SdkCall& call, size_t index) {
  if (index >= call.args.size()) return "";
  const auto* text = std::get_if<std::string>(&call.args[index]);
  return text ? *text : "";
}

std::optional<std::string> Find(const std::map<std::string, std::string>& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<std::string> Answer(const SdkCall& call, const SdkSettings& s) {
  // An unknown attribute falls back to the call's second argument, the caller's default, so this
  // question gets text even if it is "". An unknown file or an empty CID instead gives nullopt.
  if (call.method == "getCloudAttributeValue") return Find(s.cloudAttributes, TextArg(call, 0)).value_or(TextArg(call, 1));
  if (call.method == "getCloudFileContent") return Find(s.cloudFiles, TextArg(call, 0));
  if (call.method == "getCID" && !s.cid.empty()) return s.cid;
  return std::nullopt;
}
}  // namespace

std::filesystem::path LocalSdkSink::LogPath() {
  const std::string& dir = engine::Application::DataPath();
  return dir.empty() ? std::filesystem::path() : std::filesystem::path(dir) / kLogFileName;
}

void LocalSdkSink::Append(const SdkCall& call, const nlohmann::ordered_json& result) {
  const auto path = LogPath();
  if (path.empty()) return;
  nlohmann::ordered_json line;
  line["time"] = UtcTime::NowText();
  // The call's members go in after "time" because ordered_json keeps insertion order, so a line
  // reads time, method, args, then params and result where present.
  line.update(call.ToJson());
  if (!result.is_discarded()) line["result"] = result;
  RotateIfFull(path);
  std::ofstream out(path, std::ios::app);
  // Indent -1 keeps the JSON on one line, which the one-object-per-line format needs. The replace
  // handler swaps invalid UTF-8 for a replacement character; the default handler would throw.
  out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

void LocalSdkSink::RotateIfFull(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A log that does not exist yet lands here through the error code. Size is tested before the
  // append, so with a limit of 100 a 99-byte log still takes one more whole line and is moved at
  // the next call.
  if (error || size < logLimitBytes_) return;
  std::filesystem::rename(path, path.parent_path() / kOldLogFileName, error);
  if (error) engine::Log::Warning("the analytics log could not start over: " + error.message());
}

void LocalSdkSink::Send(const SdkCall& call) {
  // A discarded value means no "result" member at all, unlike the null that AskText logs for a
  // question without an answer.
  Append(call, nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded));
  // A desktop has no share sheet: the shared text (dialog title, title, content) goes to the
  // clipboard, ready to paste wherever the player wants it.
  if (call.method == "shareText") engine::Application::SetClipboardText(TextArg(call, 2));
  if (call.method != "setPersonalizedAdAgree" || call.args.empty()) return;
  if (const bool* agree = std::get_if<bool>(&call.args[0])) SdkSettings::StorePersonalizedAdEnable(*agree);
}

bool LocalSdkSink::AskFlag(const SdkCall& call) {
  const SdkSettings s = SdkSettings::Load();
  // A question of another name is answered false, and is logged like the rest.
  const bool answer = call.method == "isEurope" ? s.isEurope
                      : call.method == "isPersonalizedAdEnable" ? s.personalizedAdEnable
                                                                 : false;
  Append(call, answer);
  return answer;
}

std::optional<std::string> LocalSdkSink::AskText(const SdkCall& call) {
  const auto answer = Answer(call, SdkSettings::Load());
  Append(call, answer ? nlohmann::ordered_json(*answer) : nlohmann::ordered_json(nullptr));
  return answer;
}
