/*
 * Turns a log of SDK calls, one JSON object per line, into counters and then into a text table.
 * Read parses the whole stream, decides where to start, and passes each remaining call to Add,
 * which sorts it by method name; calls starting with "logAdv" go on to AddAdvert. Text only
 * formats the counters, so it can be called at any point. Add can also be used alone, but it does
 * not count launches.
 */
#include "game/services/sdk/AnalyticsLogSummary.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {
// Null both for a missing argument and for one of another type, so callers need a single test
// before using the value.
template <class T>
const T* Arg(const SdkCall& call, size_t index) {
  return index < call.args.size() ? std::get_if<T>(&call.args[index]) : nullptr;
}

bool IsLaunch(const SdkCall& call) {
  const auto* name = Arg<std::string>(call, 0);
  return call.method == "logClick" && name && *name == AnalyticsLogSummary::kLaunchEvent;
}

// "61003 Try For Free Finsh" -> group "61", slot 3, words "Try For Free".
struct Trigger {
  std::string group;
  int slot = 0;
  std::string words;
};

// An id without five leading digits becomes its own group with slot 0, and slot 0 never names a
// placement.
Trigger ParseTrigger(const std::string& id) {
  Trigger t;
  const bool coded = id.size() >= 5 && std::all_of(id.begin(), id.begin() + 5, [](unsigned char c) { return std::isdigit(c); });
  if (!coded) {
    t.group = id;
    return t;
  }
  t.group = id.substr(0, 2);
  // "61003" gives 0 * 100 + 0 * 10 + 3 = 3.
  t.slot = (id[2] - '0') * 100 + (id[3] - '0') * 10 + (id[4] - '0');
  const size_t last = id.rfind(' ');
  // In "61003 Try For Free Finsh" the last space is at 18, so 12 characters from 6 on are kept.
  // With one word, as in "61003 Show", the last space is at 5 and no words are kept.
  if (id.size() > 6 && last > 5) t.words = id.substr(6, last - 6);
  return t;
}

void Append(std::string& out, const char* format, ...) {
  // A longer line is cut to 511 characters, which also loses its line break.
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  out += line;
}
}  // namespace

AnalyticsLogSummary AnalyticsLogSummary::Read(std::istream& log, bool lastLaunchOnly) {
  AnalyticsLogSummary summary;
  std::vector<SdkCall> calls;
  size_t from = 0;
  for (std::string line; std::getline(log, line);) {
    if (line.empty()) continue;
    // The false argument makes a malformed line yield a discarded value instead of throwing.
    auto call = SdkCall::FromJson(nlohmann::ordered_json::parse(line, nullptr, false));
    if (!call) {
      // Counted over the whole log, even when only the last launch is summarised.
      ++summary.unreadableLines;
      continue;
    }
    if (IsLaunch(*call)) {
      ++summary.launches;
      // Taken before the call is stored, so the launch event itself is included. With launches at
      // calls 0 and 40 the summary starts at 40; with no launch it starts at 0 and covers
      // everything.
      if (lastLaunchOnly) from = calls.size();
    }
    calls.push_back(std::move(*call));
  }
  if (lastLaunchOnly) summary.launches = std::min(summary.launches, 1);
  for (size_t i = from; i < calls.size(); ++i) summary.Add(calls[i]);
  return summary;
}

void AnalyticsLogSummary::Add(const SdkCall& call) {
  ++calls;
  const auto* index = Arg<int32_t>(call, 0);
  if (call.method == "logQuestBegin" && index) ++quests[*index].begun;
  if (call.method == "logQuestCompleted" && index) ++quests[*index].completed;
  if (call.method == "logQuestFailed" && index) ++quests[*index].failed;
  if (call.method == "logClick") {
    if (const auto* name = Arg<std::string>(call, 0)) ++events[*name];
  }
  // A prefix test: rfind from position 0 can only match at the very start.
  if (call.method.rfind("logAdv", 0) == 0) AddAdvert(call);
}

void AnalyticsLogSummary::AddAdvert(const SdkCall& call) {
  const auto* trigger = Arg<std::string>(call, 0);
  if (!trigger) return;
  const Trigger t = ParseTrigger(*trigger);
  // Creates the row before the method is looked at, so an advert call of another kind still shows
  // up as a row of zeros.
  Advert& a = adverts[t.group];
  // The first type seen for a group stays.
  if (const auto* type = Arg<std::string>(call, 1); type && a.adType.empty()) a.adType = *type;
  // Slots 001 to 004 carry the placement's words; the later slots are generic ("AD Show").
  if (a.placement.empty() && t.slot >= 1 && t.slot <= 4) a.placement = t.words;
  if (call.method == "logAdvReady") {
    const auto* ready = Arg<int32_t>(call, 2);
    // Only the integer 1 means ready; a missing argument or another value counts as not ready.
    ++(ready && *ready == 1 ? a.ready : a.notReady);
  }
  if (call.method == "logAdvOpen") ++a.opened;
  if (call.method == "logAdvContentShow") ++a.shown;
  if (call.method == "logAdvContentClick") ++a.clicked;
  if (call.method == "logAdvRewarded") ++a.rewarded;
  if (call.method == "logAdvClose") ++a.closed;
}

std::string AnalyticsLogSummary::Text() const {
  std::string out;
  Append(out, "Analytics log: %d calls, %d launches, %d unreadable lines\n", calls, launches, unreadableLines);
  Append(out, "\nQuests (index)      begun  completed  failed\n");
  for (const auto& [index, q] : quests) Append(out, "  %-16d %6d %10d %7d\n", index, q.begun, q.completed, q.failed);
  Append(out, "\nAdvert placements                 type          ready  not-ready  open  show  click  rewarded  close\n");
  for (const auto& [group, a] : adverts) {
    // The column width is a minimum, so a long name pushes the numbers to the right and is not
    // cut.
    const std::string name = a.placement.empty() ? group : group + " " + a.placement;
    Append(out, "  %-31s %-13s %5d %10d %5d %5d %6d %9d %6d\n", name.c_str(), a.adType.c_str(), a.ready, a.notReady,
           a.opened, a.shown, a.clicked, a.rewarded, a.closed);
  }
  Append(out, "\nEvents (logClick)                     sent\n");
  for (const auto& [name, count] : events) Append(out, "  %-34s %5d\n", name.c_str(), count);
  return out;
}
