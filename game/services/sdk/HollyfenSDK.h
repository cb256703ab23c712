/*
 * Gives game code process-wide access to event logging, consent, cloud values and advert reports
 * without an object to pass around. A caller picks an event kind, fills a Hashtable under that
 * kind's keys and hands both to LogEvent; calls with fixed parameters need no table. Types and
 * gender codes come from HollyfenVantleSDKCore, so both classes share one set. One static flag is
 * the only state declared here besides the constants.
 */
#pragma once
// The game's one way into the publisher's SDK: static calls forwarding to the one bridge
// (created with the local analytics sink on first use), a once-only Init, the advert-event
// calls with their fixed ad types, and the constants of the SDK's event scheme (event kinds and
// the parameter keys of each; a key ending in "_s" carries text, one ending in "_l" an integer).
#include <cstdint>
#include <optional>
#include <string>

#include "game/services/sdk/HollyfenVantleSDKCore.h"

class HollyfenSDK {
 public:
  using QuestType = HollyfenVantleSDKCore::QuestType;
  using CoreOpeStatus = HollyfenVantleSDKCore::CoreOpeStatus;
  using Gender = HollyfenVantleSDKCore::Gender;
  using TextDictionary = HollyfenVantleSDKCore::TextDictionary;

  // Aliases, not fresh numbers: the core's GenderCode returns these same constants when it sends a
  // registration, so the two cannot drift apart.
  static constexpr int32_t GENDER_MALE = HollyfenVantleSDKCore::GENDER_MALE;
  static constexpr int32_t GENDER_FEMALE = HollyfenVantleSDKCore::GENDER_FEMALE;
  static constexpr int32_t GENDER_OTHER = HollyfenVantleSDKCore::GENDER_OTHER;

  // Event kinds are plain int32_t values, and the core passes the number on unchanged, so an
  // unlisted one is not refused. The keys are grouped under their kind by name alone; the core's
  // LogEvent does not compare them with it.
  static constexpr int32_t TEVOR_CLICK = 67262581;
  static constexpr const char* TEVOR_CLICK_NAME_STRING = "name_s";
  static constexpr const char* TEVOR_CLICK_CATEGORY_STRING = "category_s";
  static constexpr const char* TEVOR_CLICK_TYPE_STRING = "type_s";
  static constexpr const char* TEVOR_CLICK_STYLE_STRING = "style_s";
  static constexpr const char* TEVOR_CLICK_ANIMATION_STRING = "animation_s";
  static constexpr const char* TEVOR_CLICK_PACKAGE_STRING = "package_s";
  static constexpr const char* TEVOR_CLICK_POSITION_STRING = "position_s";
  // The coordinates have integer keys of their own beside the text key position_s. The core keeps
  // the type each value has in the Hashtable and does not compare it with the suffix, so the
  // caller must store an integer here.
  static constexpr const char* TEVOR_CLICK_POSITION_X_INT = "position_x_l";
  static constexpr const char* TEVOR_CLICK_POSITION_Y_INT = "position_y_l";
  static constexpr const char* TEVOR_CLICK_TEXT_STRING = "text_s";
  static constexpr const char* TEVOR_CLICK_URL_STRING = "url_s";
  static constexpr const char* TEVOR_CLICK_CONTAINER_STRING = "container_s";
  static constexpr const char* TEVOR_CLICK_FROM_SOURCE_STRING = "from_source_s";
  static constexpr const char* TEVOR_CLICK_TO_DESTINATION_STRING = "to_destination_s";
  static constexpr const char* TEVOR_CLICK_RESULT_CODE_STRING = "result_code_s";
  static constexpr const char* TEVOR_CLICK_FLAG_STRING = "flag_s";
  static constexpr const char* TEVOR_CLICK_ID_STRING = "id_s";
  static constexpr const char* TEVOR_CLICK_INPUT_LANGUAGE_STRING = "input_language_s";
  static constexpr const char* TEVOR_CLICK_SELECTION_POSITION_INT = "selection_position_l";
  static constexpr const char* TEVOR_CLICK_FROM_PAGE_STRING = "from_page_s";
  // Start and end have separate keys: a drag from (10, 20) to (30, 40) fills from_position_x_l=10,
  // from_position_y_l=20, to_position_x_l=30 and to_position_y_l=40.
  static constexpr int32_t TEVOR_MOVE = 67241077;
  static constexpr const char* TEVOR_MOVE_NAME_STRING = "name_s";
  static constexpr const char* TEVOR_MOVE_CATEGORY_STRING = "category_s";
  static constexpr const char* TEVOR_MOVE_TYPE_STRING = "type_s";
  static constexpr const char* TEVOR_MOVE_CONTAINER_STRING = "container_s";
  static constexpr const char* TEVOR_MOVE_PACKAGE_STRING = "package_s";
  static constexpr const char* TEVOR_MOVE_FROM_POSITION_STRING = "from_position_s";
  static constexpr const char* TEVOR_MOVE_TO_POSITION_STRING = "to_position_s";
  static constexpr const char* TEVOR_MOVE_FROM_POSITION_X_INT = "from_position_x_l";
  static constexpr const char* TEVOR_MOVE_FROM_POSITION_Y_INT = "from_position_y_l";
  static constexpr const char* TEVOR_MOVE_FROM_SOURCE_STRING = "from_source_s";
  static constexpr const char* TEVOR_MOVE_TO_DESTINATION_STRING = "to_destination_s";
  static constexpr const char* TEVOR_MOVE_TO_POSITION_X_INT = "to_position_x_l";
  static constexpr const char* TEVOR_MOVE_TO_POSITION_Y_INT = "to_position_y_l";
  static constexpr const char* TEVOR_MOVE_RESULT_CODE_STRING = "result_code_s";
  // Key texts recur across kinds, name_s in all five, so a key alone does not tell which event a
  // table belongs to; the kind passed with it does.
  static constexpr int32_t TEVOR_SHOW = 67240565;
  static constexpr const char* TEVOR_SHOW_NAME_STRING = "name_s";
  static constexpr const char* TEVOR_SHOW_STYLE_STRING = "style_s";
  static constexpr const char* TEVOR_SHOW_ANIMATION_STRING = "animation_s";
  static constexpr const char* TEVOR_SHOW_CONTAINER_STRING = "container_s";
  static constexpr const char* TEVOR_SHOW_FROM_SOURCE_STRING = "from_source_s";
  static constexpr const char* TEVOR_SHOW_DURATION_INT = "duration_l";
  static constexpr const char* TEVOR_SHOW_INTERVAL_INT = "interval_l";
  static constexpr const char* TEVOR_SHOW_FLAG_STRING = "flag_s";
  static constexpr const char* TEVOR_SHOW_TEXT_STRING = "text_s";
  static constexpr const char* TEVOR_SHOW_TYPE_STRING = "type_s";
  static constexpr int32_t TEVOR_HIDE = 67247733;
  static constexpr const char* TEVOR_HIDE_NAME_STRING = "name_s";
  static constexpr const char* TEVOR_HIDE_TRIGGER_STRING = "trigger_s";
  static constexpr const char* TEVOR_HIDE_REASON_STRING = "reason_s";
  static constexpr const char* TEVOR_HIDE_FLAG_STRING = "flag_s";
  static constexpr const char* TEVOR_HIDE_PATH_COUNT_INT = "path_count_l";
  // The position, source and destination keys have the same texts as those of TEVOR_MOVE, so an
  // edit to one group alone would give the same detail two different keys.
  static constexpr int32_t TEVOR_OPERATION = 67244405;
  static constexpr const char* TEVOR_OPERATION_NAME_STRING = "name_s";
  static constexpr const char* TEVOR_OPERATION_CATEGORY_STRING = "category_s";
  static constexpr const char* TEVOR_OPERATION_TYPE_STRING = "type_s";
  static constexpr const char* TEVOR_OPERATION_CONTAINER_STRING = "container_s";
  static constexpr const char* TEVOR_OPERATION_ACTION_STRING = "action_s";
  static constexpr const char* TEVOR_OPERATION_PACKAGE_STRING = "package_s";
  static constexpr const char* TEVOR_OPERATION_FROM_SOURCE_STRING = "from_source_s";
  static constexpr const char* TEVOR_OPERATION_TO_DESTINATION_STRING = "to_destination_s";
  static constexpr const char* TEVOR_OPERATION_FROM_POSITION_STRING = "from_position_s";
  static constexpr const char* TEVOR_OPERATION_TO_POSITION_STRING = "to_position_s";
  static constexpr const char* TEVOR_OPERATION_FROM_POSITION_X_INT = "from_position_x_l";
  static constexpr const char* TEVOR_OPERATION_FROM_POSITION_Y_INT = "from_position_y_l";
  static constexpr const char* TEVOR_OPERATION_TO_POSITION_X_INT = "to_position_x_l";
  static constexpr const char* TEVOR_OPERATION_TO_POSITION_Y_INT = "to_position_y_l";
  static constexpr const char* TEVOR_OPERATION_TRIGGER_STRING = "trigger_s";
  static constexpr const char* TEVOR_OPERATION_URL_STRING = "url_s";
  static constexpr const char* TEVOR_OPERATION_RESULT_CODE_STRING = "result_code_s";

  // Does nothing once initialised.
  static void Init();
  static bool IsInited();
  // Back to not initialised, for a process that boots the engine again (the test harness).
  static void Reset();

  static void SetStatusCollector(HollyfenVantleSDKCore::StatusCollector statusCollectFunc);
  // In the core, false means that a table value had a type the call cannot carry: an error naming
  // the key is logged and nothing is sent, not even the other entries.
  static bool LogEvent(int32_t eventName, const Hashtable& hashTableObj);
  static void LogClick(const std::string& name);
  static bool LogClick(const std::string& name, const Hashtable& eventParams);
  static void ShareText(const std::string& dialogTitle, const std::string& title, const std::string& content);
  static void LogCoreClick(const std::string& name);
  static void LogCoreOperation(const std::string& name, CoreOpeStatus coreOpeStatus);
  static void LogCoreShow(const std::string& name);
  static void LogDebug(const std::string& name, const std::string& action, const std::string& text,
                       const std::string& resultCode, const std::string& flag);
  // The core forwards the choice and keeps no copy. Its IsPersonalizedAdAgree asks the sink
  // afresh, so the answer is the sink's and not simply the last value set here.
  static void SetPersonalizedAdAgree(bool consent);
  static bool IsPersonalizedAdAgree();
  static bool IsEurope();
  static void LogMainPageShow();
  static void LogRegister(const std::string& accountId, const std::string& accountType, int32_t age, Gender gender);
  static void LogLogin();
  static void LogLogin(const std::string& accountId, const std::string& accountLevel);
  // The first three parameters are all strings, so swapping two of them still compiles and sends
  // wrong data; keep to the declared order.
  static void LogPaySuccess(const std::string& transactionId, const std::string& paymentType,
                            const std::string& currencyType, double realCoinNum, int64_t virtualCoinNum,
                            const std::string& iapName, int64_t iapNum);
  static void LogBuy(const std::string& itemName);
  // The core passes itemTotalPrice on as given and never multiplies it by itemNum: for 3 items at
  // 2.5 each, the caller passes 7.5.
  static void LogBuy(const std::string& itemName, int64_t itemNum, double itemTotalPrice);
  static void LogSell(const std::string& itemName, int64_t itemNum, double itemTotalPrice);
  static void LogSubscribe(const std::string& subscriptionId, const std::string& paymentType,
                           const std::string& currencyType, double realCoinNum);
  // The short form sends the index alone; the core fills in no defaults for the type, id, name,
  // progress or times of the long form.
  static void LogQuestBegin(int32_t questIndex);
  static void LogQuestBegin(int32_t questIndex, QuestType questType, const std::string& questId,
                            const std::string& questName, int32_t progress, int32_t times);
  static void LogQuestCompleted(int32_t questIndex);
  static void LogQuestCompleted(int32_t questIndex, QuestType questType, const std::string& questId,
                                const std::string& questName, int32_t progress, int32_t times);
  static void LogQuestFailed(int32_t questIndex);
  static void LogQuestFailed(int32_t questIndex, QuestType questType, const std::string& questId,
                             const std::string& questName, int32_t progress, int32_t times);
  static void LogCustomEvent(const std::string& name, const std::string& customParamsJson);
  static std::string GetCloudAttributeValue(const std::string& key, const std::string& defaultValue);
  // An empty optional means that there was no answer, which differs from a file with no content,
  // so test it before reading the text.
  static std::optional<std::string> GetCloudFileContent(const std::string& fileName);
  static void LogByFlurry(const std::string& eventName);
  static void LogByFlurry(const std::string& eventName, const TextDictionary& args);
  static void LogByBranch(const std::string& eventName);
  static void LogByBranch(const std::string& eventName, const TextDictionary& args);
  // Here the core leaves out values that the bundle does not take, int64_t among them, and the
  // void return gives the caller no sign of it.
  static void LogByFacebook(const std::string& eventName, const Hashtable& args);
  static void LogByAdjust(const std::string& eventToken);
  static void LogGdprPageShow();
  static void LogGdprAgree();
  static void LogGdprDisagree();
  static std::string GetCID();
  static std::string GetAdKey(const std::string& name);

  // Advert events; `trigger` is the caller's event id.
  static void OnRewardRequest(const std::string& trigger, bool isReady);
  // The ad format is part of the method name and not a parameter, so a caller cannot pair a
  // trigger with a type chosen at run time.
  static void OnInterstitialRequest(const std::string& trigger, bool isReady);
  static void OnBannerRequest(const std::string& trigger, bool isReady);
  static void OnNativeRequest(const std::string& trigger, bool isReady);
  // Only reward and interstitial adverts have open and close calls; banner and native ones have
  // just request, show and click.
  static void OnRewardOpen(const std::string& trigger);
  static void OnInterstitialOpen(const std::string& trigger);
  static void OnRewardShow(const std::string& trigger);
  static void OnInterstitialShow(const std::string& trigger);
  static void OnBannerShow(const std::string& trigger);
  static void OnNativeShow(const std::string& trigger);
  static void OnRewardClick(const std::string& trigger);
  static void OnInterstitialClick(const std::string& trigger);
  static void OnBannerClick(const std::string& trigger);
  static void OnNativeClick(const std::string& trigger);
  // Finish is separate from close and exists for reward adverts alone, so a caller can tell an
  // advert that was finished from one that was merely closed.
  static void OnRewardFinish(const std::string& trigger);
  static void OnRewardClose(const std::string& trigger);
  static void OnInterstitialClose(const std::string& trigger);

 private:
  // A function and not a static object, so the core can be built on first use and does not depend
  // on the order in which static objects of other source files are initialised.
  static HollyfenVantleSDKCore& mCore();
  // Declared without inline, so exactly one source file must define it.
  static bool inited;
};
