/*
 * Turns typed SDK calls into SdkCall records, each a method name with positional arguments and at
 * most one table, and passes them to the sink. Event calls build two parallel lists, one for the
 * development log and one for the sink, and go through Send, which logs first and forwards second.
 * Hashtable calls first convert the table, either strictly through SendTable or leniently through
 * ToFacebookBundle. Queries run the other way round: they ask the sink, then log the question
 * together with its answer.
 */
#include "game/services/sdk/HollyfenVantleSDKCore.h"

#include <sstream>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {
// Declared without a body, so a second argument that is not a std::variant fails to compile
// instead of counting as false.
template <class V, class Variant>
struct IsAlternative;
// Compares types exactly, without conversions: for std::variant<bool, double>, double gives true
// and float gives false.
template <class V, class... Ts>
struct IsAlternative<V, std::variant<Ts...>> : std::disjunction<std::is_same<V, Ts>...> {};

// Used for log text only. A stream keeps six significant digits by default, so the double
// 1234567.5 is logged as 1.23457e+06 while the sink still gets the full value.
template <class T>
std::string Text(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
// For a bool this plain overload wins over the template; without it the stream would print 1 or 0.
std::string Text(bool value) { return value ? "true" : "false"; }

// Gives "{level=3, won=true}" for two entries and "{}" for none. Text is neither quoted nor
// escaped, so the result is for reading and not for parsing back.
std::string TableText(const SdkCall::Table& table) {
  std::string out = "{";
  for (const auto& [key, value] : table.entries) {
    // The opening brace alone makes the size 1, so a larger size means that an entry is already
    // there and a comma is due.
    if (out.size() > 1) out += ", ";
    out += key + "=" + std::visit([](const auto& v) { return Text(v); }, value);
  }
  return out + "}";
}

// The kind travels with the table: LogByFlurry asks for HashMap, LogByBranch for Bundle. Entries
// keep the dictionary's iteration order.
SdkCall::Table TextTable(const HollyfenVantleSDKCore::TextDictionary& dictionary, SdkCall::TableKind kind) {
  SdkCall::Table table{kind, {}};
  for (const auto& [key, value] : dictionary) table.entries.emplace_back(key, value);
  return table;
}

// Account and payment identifiers stay out of the engine log.
constexpr const char* kHidden = "<hidden>";
}  // namespace

// Takes ownership of the sink, which must not be null: Send and the queries use it without a
// check.
HollyfenVantleSDKCore::HollyfenVantleSDKCore(std::unique_ptr<SdkSink> sink) : sink_(std::move(sink)) {}

// This switch and the two text-code ones below have no default, which lets a compiler warn when a
// new enumerator lacks a case. The return after the switch covers a value cast from outside the
// enumerators.
std::string HollyfenVantleSDKCore::QuestTypeCode(QuestType type) {
  switch (type) {
    case QuestType::NEW: return QUEST_TYPE_NEW;
    case QuestType::MAIN: return QUEST_TYPE_MAIN;
    case QuestType::SUB: return QUEST_TYPE_SUB;
  }
  return "";
}

std::string HollyfenVantleSDKCore::AdvTypeCode(ADVType type) {
  switch (type) {
    case ADVType::REWARD: return ADV_TYPE_REWARD;
    case ADVType::INTERSTITIAL: return ADV_TYPE_INTERSTITIAL;
    case ADVType::BANNER: return ADV_TYPE_BANNER;
    case ADVType::NATIVE: return ADV_TYPE_NATIVE;
  }
  return "";
}

std::string HollyfenVantleSDKCore::CoreOpeStatusCode(CoreOpeStatus status) {
  switch (status) {
    case CoreOpeStatus::BEGIN: return CORE_OPE_STATUS_BEGIN;
    case CoreOpeStatus::COMPLETED: return CORE_OPE_STATUS_COMPLETED;
    case CoreOpeStatus::FAILED: return CORE_OPE_STATUS_FAILED;
  }
  return "";
}

// Sent as a number, not text. A value outside the enumerators is reported as GENDER_OTHER, so the
// sink still gets a defined code.
int32_t HollyfenVantleSDKCore::GenderCode(Gender gender) {
  switch (gender) {
    case Gender::MALE: return GENDER_MALE;
    case Gender::FEMALE: return GENDER_FEMALE;
    case Gender::OTHER: return GENDER_OTHER;
  }
  return GENDER_OTHER;
}

// All or nothing: one value of a type that SdkCall::Value lacks makes the result nullopt, and
// error then names the first such key in entry order. On success error is left untouched, so
// callers test the optional and not the string.
std::optional<SdkCall::Table> HollyfenVantleSDKCore::ToBundle(const Hashtable& table, std::string& error) {
  SdkCall::Table bundle;
  for (const auto& [key, value] : table.Entries()) {
    // The key is captured as key = key because C++17 does not let a lambda capture a structured
    // binding directly. The visitor cannot return from the outer function, so it reports a refusal
    // through its bool.
    const bool taken = std::visit(
        [&bundle, &key = key](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // The test must be made at compile time: the visitor is instantiated for each type a
          // Hashtable can hold, and the line below would not compile for one that SdkCall::Value
          // lacks.
          if constexpr (IsAlternative<V, SdkCall::Value>::value) {
            // Naming the type keeps it exactly as it was in the Hashtable; a plain conversion
            // would leave the choice of alternative to overload resolution.
            bundle.entries.emplace_back(key, SdkCall::Value(std::in_place_type<V>, v));
            return true;
          } else {
            return false;
          }
        },
        value);
    if (!taken) {
      error = kTableError + key;
      return std::nullopt;
    }
  }
  return bundle;
}

// The lenient counterpart of ToBundle: a value that cannot be carried is skipped without an error,
// and the rest still goes out. With a text "mode" and an int64_t "coins" of 500, the bundle holds
// "mode" alone.
SdkCall::Table HollyfenVantleSDKCore::ToFacebookBundle(const Hashtable& table) {
  SdkCall::Table bundle;
  for (const auto& [key, value] : table.Entries()) {
    std::visit(
        [&bundle, &key = key](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          // int64_t is excluded by name because ToBundle's test would let it through; the other
          // types follow the same rule as there.
          if constexpr (IsAlternative<V, SdkCall::Value>::value && !std::is_same_v<V, int64_t>)
            bundle.entries.emplace_back(key, SdkCall::Value(std::in_place_type<V>, v));
        },
        value);
  }
  return bundle;
}

// Writes a line such as "LogClick() called with: name=play" after the tag, in development builds
// only. Callers have built args before the check, so anything that must not be logged has to be
// replaced before it gets here.
void HollyfenVantleSDKCore::Debug(const char* operation, DebugArgs args) {
  if (!engine::Application::IsDevelopmentBuild()) return;
  std::string line = std::string("[") + LOG_TAG + "] " + operation + "() called";
  // The first argument gets " with: " and the later ones a comma; with no arguments the line ends
  // at "called".
  const char* separator = " with: ";
  for (const auto& [name, value] : args) {
    line += separator + name + "=" + value;
    separator = ", ";
  }
  engine::Log::Info(line);
}

// Arguments come twice on purpose: debugArgs is what may be read in the log, call is what the sink
// gets, and the two can differ, as with kHidden. Logging first leaves a trace even if the sink
// then fails.
void HollyfenVantleSDKCore::Send(const char* operation, DebugArgs debugArgs, SdkCall call) {
  Debug(operation, std::move(debugArgs));
  sink_->Send(call);
}

// Converts the table before anything else, so a refused one reaches neither Debug nor the sink.
// The error is logged in release builds too, since only Debug checks the build type.
bool HollyfenVantleSDKCore::SendTable(const char* operation, DebugArgs debugArgs, std::string method,
                                      std::vector<SdkCall::Value> args, const Hashtable& table) {
  std::string error;
  auto bundle = ToBundle(table, error);
  if (!bundle) {
    engine::Log::Error(std::string("[") + LOG_TAG + "] " + operation + "(): " + error);
    return false;
  }
  // Has to run before the next statement, which moves the bundle away.
  debugArgs.emplace_back("table", TableText(*bundle));
  Send(operation, std::move(debugArgs), {std::move(method), std::move(args), std::move(bundle)});
  return true;
}

void HollyfenVantleSDKCore::Init() { Debug("Init", {}); }

void HollyfenVantleSDKCore::SetStatusCollector(StatusCollector) { Debug("SetStatusCollector", {}); }

bool HollyfenVantleSDKCore::LogEvent(int32_t eventName, const Hashtable& hashTableObj) {
  return SendTable("LogEvent", {{"eventName", Text(eventName)}}, "logEvent", {eventName}, hashTableObj);
}

// The empty braces in third place mean no table at all, which is not the same as a table without
// entries. The overload below uses the same method name, so the table is what sets the two apart.
void HollyfenVantleSDKCore::LogClick(const std::string& name) {
  Send("LogClick", {{"name", name}}, {"logClick", {name}, {}});
}

bool HollyfenVantleSDKCore::LogClick(const std::string& name, const Hashtable& eventParams) {
  return SendTable("LogClick", {{"name", name}}, "logClick", {name}, eventParams);
}

void HollyfenVantleSDKCore::ShareText(const std::string& dialogTitle, const std::string& title,
                                      const std::string& content) {
  Send("ShareText", {{"dialogTitle", dialogTitle}, {"title", title}, {"content", content}},
       {"shareText", {dialogTitle, title, content}, {}});
}

void HollyfenVantleSDKCore::LogCoreClick(const std::string& name) {
  Send("LogCoreClick", {{"name", name}}, {"logCoreClick", {name}, {}});
}

// The code is worked out once and used for both lists, so the log shows exactly the text that was
// sent.
void HollyfenVantleSDKCore::LogCoreOperation(const std::string& name, CoreOpeStatus coreOpeStatus) {
  const std::string code = CoreOpeStatusCode(coreOpeStatus);
  Send("LogCoreOperation", {{"name", name}, {"coreOpeStatus", code}}, {"logCoreOperation", {name, code}, {}});
}

void HollyfenVantleSDKCore::LogCoreShow(const std::string& name) {
  Send("LogCoreShow", {{"name", name}}, {"logCoreShow", {name}, {}});
}

void HollyfenVantleSDKCore::LogDebug(const std::string& name, const std::string& action, const std::string& text,
                                     const std::string& resultCode, const std::string& flag) {
  Send("LogDebug", {{"name", name}, {"action", action}, {"text", text}, {"resultCode", resultCode}, {"flag", flag}},
       {"logDebug", {name, action, text, resultCode, flag}, {}});
}

void HollyfenVantleSDKCore::SetPersonalizedAdAgree(bool consent) {
  Send("SetPersonalizedAdAgree", {{"consent", Text(consent)}}, {"setPersonalizedAdAgree", {consent}, {}});
}

// The sink knows this query as isPersonalizedAdEnable, unlike the C++ name; the text is part of
// the contract with the sink. The answer is fetched before logging because the line includes it.
bool HollyfenVantleSDKCore::IsPersonalizedAdAgree() {
  const bool answer = sink_->AskFlag({"isPersonalizedAdEnable", {}, {}});
  Debug("IsPersonalizedAdAgree", {{"result", Text(answer)}});
  return answer;
}

bool HollyfenVantleSDKCore::IsEurope() {
  const bool answer = sink_->AskFlag({"isEurope", {}, {}});
  Debug("IsEurope", {{"result", Text(answer)}});
  return answer;
}

void HollyfenVantleSDKCore::LogMainPageShow() { Send("LogMainPageShow", {}, {"logMainPageShow", {}, {}}); }

// The real account id goes to the sink; only the log gets the placeholder. The gender appears as
// its number in both.
void HollyfenVantleSDKCore::LogRegister(const std::string& accountId, const std::string& accountType, int32_t age,
                                        Gender gender) {
  const int32_t code = GenderCode(gender);
  Send("LogRegister", {{"accountId", kHidden}, {"accountType", accountType}, {"age", Text(age)}, {"gender", Text(code)}},
       {"logRegister", {accountId, accountType, age, code}, {}});
}

void HollyfenVantleSDKCore::LogLogin() { Send("LogLogin", {}, {"logLogin", {}, {}}); }

void HollyfenVantleSDKCore::LogLogin(const std::string& accountId, const std::string& accountLevel) {
  Send("LogLogin", {{"accountId", kHidden}, {"accountLevel", accountLevel}}, {"logLogin", {accountId, accountLevel}, {}});
}

// The sink gets its arguments by position, without names, so their order is part of the contract;
// the names exist only in the debug list.
void HollyfenVantleSDKCore::LogPaySuccess(const std::string& transactionId, const std::string& paymentType,
                                          const std::string& currencyType, double realCoinNum, int64_t virtualCoinNum,
                                          const std::string& iapName, int64_t iapNum) {
  Send("LogPaySuccess",
       {{"transactionId", kHidden}, {"paymentType", paymentType}, {"currencyType", currencyType},
        {"realCoinNum", Text(realCoinNum)}, {"virtualCoinNum", Text(virtualCoinNum)}, {"iapName", iapName},
        {"iapNum", Text(iapNum)}},
       {"logPaySuccess", {transactionId, paymentType, currencyType, realCoinNum, virtualCoinNum, iapName, iapNum}, {}});
}

// Sends one argument where the overload below sends three under the same method name; no quantity
// or price is made up for it.
void HollyfenVantleSDKCore::LogBuy(const std::string& itemName) {
  Send("LogBuy", {{"itemName", itemName}}, {"logBuy", {itemName}, {}});
}

void HollyfenVantleSDKCore::LogBuy(const std::string& itemName, int64_t itemNum, double itemTotalPrice) {
  Send("LogBuy", {{"itemName", itemName}, {"itemNum", Text(itemNum)}, {"itemTotalPrice", Text(itemTotalPrice)}},
       {"logBuy", {itemName, itemNum, itemTotalPrice}, {}});
}

void HollyfenVantleSDKCore::LogSell(const std::string& itemName, int64_t itemNum, double itemTotalPrice) {
  Send("LogSell", {{"itemName", itemName}, {"itemNum", Text(itemNum)}, {"itemTotalPrice", Text(itemTotalPrice)}},
       {"logSell", {itemName, itemNum, itemTotalPrice}, {}});
}

void HollyfenVantleSDKCore::LogSubscribe(const std::string& subscriptionId, const std::string& paymentType,
                                         const std::string& currencyType, double realCoinNum) {
  Send("LogSubscribe",
       {{"subscriptionId", subscriptionId}, {"paymentType", paymentType}, {"currencyType", currencyType},
        {"realCoinNum", Text(realCoinNum)}},
       {"logSubscribe", {subscriptionId, paymentType, currencyType, realCoinNum}, {}});
}

// Shared by the begin, completed and failed calls, which differ only in two names: operation is
// the C++ name for the log, method the name the sink gets.
void HollyfenVantleSDKCore::Quest(const char* operation, const char* method, int32_t questIndex) {
  Send(operation, {{"questIndex", Text(questIndex)}}, {method, {questIndex}, {}});
}

// The quest type is sent as its text code, while progress and times go out unchanged, with no
// check that one fits the other.
void HollyfenVantleSDKCore::Quest(const char* operation, const char* method, int32_t questIndex, QuestType questType,
                                  const std::string& questId, const std::string& questName, int32_t progress,
                                  int32_t times) {
  const std::string code = QuestTypeCode(questType);
  Send(operation,
       {{"questIndex", Text(questIndex)}, {"questType", code}, {"questId", questId}, {"questName", questName},
        {"progress", Text(progress)}, {"times", Text(times)}},
       {method, {questIndex, code, questId, questName, progress, times}, {}});
}

void HollyfenVantleSDKCore::LogQuestBegin(int32_t questIndex) { Quest("LogQuestBegin", "logQuestBegin", questIndex); }
void HollyfenVantleSDKCore::LogQuestBegin(int32_t questIndex, QuestType questType, const std::string& questId,
                                          const std::string& questName, int32_t progress, int32_t times) {
  Quest("LogQuestBegin", "logQuestBegin", questIndex, questType, questId, questName, progress, times);
}
void HollyfenVantleSDKCore::LogQuestCompleted(int32_t questIndex) {
  Quest("LogQuestCompleted", "logQuestCompleted", questIndex);
}
void HollyfenVantleSDKCore::LogQuestCompleted(int32_t questIndex, QuestType questType, const std::string& questId,
                                              const std::string& questName, int32_t progress, int32_t times) {
  Quest("LogQuestCompleted", "logQuestCompleted", questIndex, questType, questId, questName, progress, times);
}
void HollyfenVantleSDKCore::LogQuestFailed(int32_t questIndex) { Quest("LogQuestFailed", "logQuestFailed", questIndex); }
void HollyfenVantleSDKCore::LogQuestFailed(int32_t questIndex, QuestType questType, const std::string& questId,
                                           const std::string& questName, int32_t progress, int32_t times) {
  Quest("LogQuestFailed", "logQuestFailed", questIndex, questType, questId, questName, progress, times);
}

// The JSON travels as one text argument. It is not parsed here, so malformed text is passed on as
// it is.
void HollyfenVantleSDKCore::LogCustomEvent(const std::string& name, const std::string& customParamsJson) {
  Send("LogCustomEvent", {{"name", name}, {"customParamsJson", customParamsJson}},
       {"logCustomEvent", {name, customParamsJson}, {}});
}

// Common path for open, show, click and close, whose arguments are the same: the trigger, then the
// ad type's text code.
void HollyfenVantleSDKCore::Advert(const char* operation, const char* method, const std::string& trigger,
                                   ADVType advType) {
  const std::string code = AdvTypeCode(advType);
  Send(operation, {{"trigger", trigger}, {"advType", code}}, {method, {trigger, code}, {}});
}

// Does not use Advert because it has a third argument. Readiness goes to the sink as the integer 1
// or 0, while the log shows true or false.
void HollyfenVantleSDKCore::LogAdvReady(const std::string& trigger, ADVType advType, bool isReady) {
  const std::string code = AdvTypeCode(advType);
  Send("LogAdvReady", {{"trigger", trigger}, {"advType", code}, {"isReady", Text(isReady)}},
       {"logAdvReady", {trigger, code, int32_t{isReady ? 1 : 0}}, {}});
}

void HollyfenVantleSDKCore::LogAdvOpen(const std::string& trigger, ADVType advType) {
  Advert("LogAdvOpen", "logAdvOpen", trigger, advType);
}
void HollyfenVantleSDKCore::LogAdvContentShow(const std::string& trigger, ADVType advType) {
  Advert("LogAdvContentShow", "logAdvContentShow", trigger, advType);
}
void HollyfenVantleSDKCore::LogAdvContentClick(const std::string& trigger, ADVType advType) {
  Advert("LogAdvContentClick", "logAdvContentClick", trigger, advType);
}
void HollyfenVantleSDKCore::LogAdvClose(const std::string& trigger, ADVType advType) {
  Advert("LogAdvClose", "logAdvClose", trigger, advType);
}

// The one advert call without an ad type, as its signature takes the trigger alone.
void HollyfenVantleSDKCore::LogAdvRewarded(const std::string& trigger) {
  Send("LogAdvRewarded", {{"trigger", trigger}}, {"logAdvRewarded", {trigger}, {}});
}

// The default is used twice: the sink gets it as an argument, and value_or falls back on it when
// there is no answer. An answer that is present but empty is kept and not replaced by the default.
std::string HollyfenVantleSDKCore::GetCloudAttributeValue(const std::string& key, const std::string& defaultValue) {
  const std::string answer = sink_->AskText({"getCloudAttributeValue", {key, defaultValue}, {}}).value_or(defaultValue);
  Debug("GetCloudAttributeValue", {{"key", key}, {"defaultValue", defaultValue}, {"result", answer}});
  return answer;
}

// Passes the sink's optional on, so the caller can tell a missing file from an empty one; the log
// does the same with "none" and "0 characters". The length counts bytes, so text beyond ASCII
// shows more than its visible characters.
std::optional<std::string> HollyfenVantleSDKCore::GetCloudFileContent(const std::string& fileName) {
  auto answer = sink_->AskText({"getCloudFileContent", {fileName}, {}});
  // The file itself can be long; its length says enough in the log.
  Debug("GetCloudFileContent",
        {{"fileName", fileName}, {"result", answer ? std::to_string(answer->size()) + " characters" : "none"}});
  return answer;
}

void HollyfenVantleSDKCore::LogByFlurry(const std::string& eventName) {
  Send("LogByFlurry", {{"eventName", eventName}}, {"logByFlurry", {eventName}, {}});
}

void HollyfenVantleSDKCore::LogByFlurry(const std::string& eventName, const TextDictionary& args) {
  SdkCall::Table map = TextTable(args, SdkCall::TableKind::HashMap);
  Send("LogByFlurry", {{"eventName", eventName}, {"args", TableText(map)}}, {"logByFlurry", {eventName}, std::move(map)});
}

void HollyfenVantleSDKCore::LogByBranch(const std::string& eventName) {
  Send("LogByBranch", {{"eventName", eventName}}, {"logByBranch", {eventName}, {}});
}

void HollyfenVantleSDKCore::LogByBranch(const std::string& eventName, const TextDictionary& args) {
  SdkCall::Table bundle = TextTable(args, SdkCall::TableKind::Bundle);
  Send("LogByBranch", {{"eventName", eventName}, {"args", TableText(bundle)}},
       {"logByBranch", {eventName}, std::move(bundle)});
}

// Uses the lenient conversion, so the event is sent even when every entry has been skipped, and
// the caller is not told.
void HollyfenVantleSDKCore::LogByFacebook(const std::string& eventName, const Hashtable& args) {
  SdkCall::Table bundle = ToFacebookBundle(args);
  Send("LogByFacebook", {{"eventName", eventName}, {"args", TableText(bundle)}},
       {"logByFacebook", {eventName}, std::move(bundle)});
}

void HollyfenVantleSDKCore::LogByAdjust(const std::string& eventToken) {
  Send("LogByAdjust", {{"eventToken", eventToken}}, {"logByAdjust", {eventToken}, {}});
}

// These three only report the page and the choice made on it. LogGdprAgree does not set the advert
// consent; that takes a separate call to SetPersonalizedAdAgree.
void HollyfenVantleSDKCore::LogGdprPageShow() { Send("LogGdprPageShow", {}, {"logGdprPageShow", {}, {}}); }
void HollyfenVantleSDKCore::LogGdprAgree() { Send("LogGdprAgree", {}, {"logGdprAgree", {}, {}}); }
void HollyfenVantleSDKCore::LogGdprDisagree() { Send("LogGdprDisagree", {}, {"logGdprDisagree", {}, {}}); }

// Returns a plain string, so unlike with GetCloudFileContent the caller cannot tell a missing
// answer from an empty one.
std::string HollyfenVantleSDKCore::GetCID() {
  const std::string answer = sink_->AskText({"getCID", {}, {}}).value_or("");
  Debug("GetCID", {{"result", answer}});
  return answer;
}

std::string HollyfenVantleSDKCore::GetAdKey(const std::string& name) {
  Debug("GetAdKey", {{"name", name}});
  return "";
}
