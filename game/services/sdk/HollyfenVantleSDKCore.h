#pragma once
// The bridge to the publisher's SDK. Each operation is one SDK method: enumerations become the
// SDK's codes, the game's parameter tables become the SDK's typed tables, and the call goes to
// the sink (on this system the local analytics log, LocalSdkSink). In development builds every
// operation writes one line to the engine log; release builds write none.
//
// A table the SDK cannot take (a missing value or a list among its values) is refused whole:
// the error naming the key goes to the engine log, nothing is sent, and the operation returns
// false.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/sdk/Hashtable.h"
#include "game/services/sdk/SdkSink.h"

class HollyfenVantleSDKCore {
 public:
  static constexpr const char* LOG_TAG = "HollyfenSDK";
  static constexpr const char* QUEST_TYPE_NEW = "new";
  static constexpr const char* QUEST_TYPE_MAIN = "main";
  static constexpr const char* QUEST_TYPE_SUB = "sub";
  static constexpr const char* ADV_TYPE_REWARD = "reward";
  static constexpr const char* ADV_TYPE_INTERSTITIAL = "interstitial";
  static constexpr const char* ADV_TYPE_BANNER = "banner";
  static constexpr const char* ADV_TYPE_NATIVE = "native";
  static constexpr const char* CORE_OPE_STATUS_BEGIN = "a";
  static constexpr const char* CORE_OPE_STATUS_COMPLETED = "c";
  static constexpr const char* CORE_OPE_STATUS_FAILED = "f";
  static constexpr const char* PackageBundle = "android.os.Bundle";
  static constexpr int32_t GENDER_MALE = 1;
  static constexpr int32_t GENDER_FEMALE = 2;
  static constexpr int32_t GENDER_OTHER = 0;
  // The start of the refusal message; the key follows it.
  static constexpr const char* kTableError = "Hashtable里只能放值类型, key=";

  enum class QuestType : int32_t { NEW = 0, MAIN = 1, SUB = 2 };
  enum class ADVType : int32_t { REWARD = 0, INTERSTITIAL = 1, BANNER = 2, NATIVE = 3 };
  enum class CoreOpeStatus : int32_t { BEGIN = 0, COMPLETED = 1, FAILED = 2 };
  enum class Gender : int32_t { MALE = 0, FEMALE = 1, OTHER = 2 };
  using TextDictionary = std::map<std::string, std::string>;
  using StatusCollector = std::function<void(const std::string&)>;

  explicit HollyfenVantleSDKCore(std::unique_ptr<SdkSink> sink);

  // Codes sent for the enumerations; a value outside an enumeration sends "" (gender: 0).
  static std::string QuestTypeCode(QuestType type);
  static std::string AdvTypeCode(ADVType type);
  static std::string CoreOpeStatusCode(CoreOpeStatus status);
  static int32_t GenderCode(Gender gender);
  // The game's table as the SDK's typed table; nullopt (and `error` set) when a value is refused.
  static std::optional<SdkCall::Table> ToBundle(const Hashtable& table, std::string& error);
  // The lenient form used for the Facebook events: values of other kinds (64-bit integers too)
  // are left out.
  static SdkCall::Table ToFacebookBundle(const Hashtable& table);

  void Init();
  void SetStatusCollector(StatusCollector statusCollectFunc);
  bool LogEvent(int32_t eventName, const Hashtable& hashTableObj);
  void LogClick(const std::string& name);
  bool LogClick(const std::string& name, const Hashtable& eventParams);
  void ShareText(const std::string& dialogTitle, const std::string& title, const std::string& content);
  void LogCoreClick(const std::string& name);
  void LogCoreOperation(const std::string& name, CoreOpeStatus coreOpeStatus);
  void LogCoreShow(const std::string& name);
  void LogDebug(const std::string& name, const std::string& action, const std::string& text,
                const std::string& resultCode, const std::string& flag);
  void SetPersonalizedAdAgree(bool consent);
  bool IsPersonalizedAdAgree();
  bool IsEurope();
  void LogMainPageShow();
  void LogRegister(const std::string& accountId, const std::string& accountType, int32_t age, Gender gender);
  void LogLogin();
  void LogLogin(const std::string& accountId, const std::string& accountLevel);
  void LogPaySuccess(const std::string& transactionId, const std::string& paymentType, const std::string& currencyType,
                     double realCoinNum, int64_t virtualCoinNum, const std::string& iapName, int64_t iapNum);
  void LogBuy(const std::string& itemName);
  void LogBuy(const std::string& itemName, int64_t itemNum, double itemTotalPrice);
  void LogSell(const std::string& itemName, int64_t itemNum, double itemTotalPrice);
  void LogSubscribe(const std::string& subscriptionId, const std::string& paymentType, const std::string& currencyType,
                    double realCoinNum);
  void LogQuestBegin(int32_t questIndex);
  void LogQuestBegin(int32_t questIndex, QuestType questType, const std::string& questId, const std::string& questName,
                     int32_t progress, int32_t times);
  void LogQuestCompleted(int32_t questIndex);
  void LogQuestCompleted(int32_t questIndex, QuestType questType, const std::string& questId,
                         const std::string& questName, int32_t progress, int32_t times);
  void LogQuestFailed(int32_t questIndex);
  void LogQuestFailed(int32_t questIndex, QuestType questType, const std::string& questId, const std::string& questName,
                      int32_t progress, int32_t times);
  void LogCustomEvent(const std::string& name, const std::string& customParamsJson);
  void LogAdvReady(const std::string& trigger, ADVType advType, bool isReady);
  void LogAdvOpen(const std::string& trigger, ADVType advType);
  void LogAdvContentShow(const std::string& trigger, ADVType advType);
  void LogAdvContentClick(const std::string& trigger, ADVType advType);
  void LogAdvClose(const std::string& trigger, ADVType advType);
  void LogAdvRewarded(const std::string& trigger);
  std::string GetCloudAttributeValue(const std::string& key, const std::string& defaultValue);
  // nullopt when the SDK has no such file.
  std::optional<std::string> GetCloudFileContent(const std::string& fileName);
  void LogByFlurry(const std::string& eventName);
  void LogByFlurry(const std::string& eventName, const TextDictionary& args);
  void LogByBranch(const std::string& eventName);
  void LogByBranch(const std::string& eventName, const TextDictionary& args);
  void LogByFacebook(const std::string& eventName, const Hashtable& args);
  void LogByAdjust(const std::string& eventToken);
  void LogGdprPageShow();
  void LogGdprAgree();
  void LogGdprDisagree();
  std::string GetCID();
  std::string GetAdKey(const std::string& name);

 private:
  using DebugArgs = std::vector<std::pair<std::string, std::string>>;
  static void Debug(const char* operation, DebugArgs args);
  void Send(const char* operation, DebugArgs debugArgs, SdkCall call);
  bool SendTable(const char* operation, DebugArgs debugArgs, std::string method, std::vector<SdkCall::Value> args,
                 const Hashtable& table);
  void Quest(const char* operation, const char* method, int32_t questIndex);
  void Quest(const char* operation, const char* method, int32_t questIndex, QuestType questType,
             const std::string& questId, const std::string& questName, int32_t progress, int32_t times);
  void Advert(const char* operation, const char* method, const std::string& trigger, ADVType advType);

  std::unique_ptr<SdkSink> sink_;
};
