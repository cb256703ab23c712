/*
 * Gives the game one static entry to the publisher SDK by forwarding calls to a single shared
 * core, whose results come back unchanged. The advert calls add the advert type themselves, so the
 * caller supplies only the trigger id and, for a request, whether an advert is ready. The
 * forwarding calls do not check whether Init has run: one made earlier still builds the core and
 * reaches it.
 */
#include "game/services/sdk/HollyfenSDK.h"

#include <memory>

#include "game/services/sdk/LocalSdkSink.h"

namespace {
using ADVType = HollyfenVantleSDKCore::ADVType;
}  // namespace

// Set by Init and cleared by Reset; it guards only the start of the core.
bool HollyfenSDK::inited = false;

// Built by whichever call comes first and kept until the program ends. The core takes ownership of
// its sink, and C++ makes the construction of a local static happen once even with several
// threads.
HollyfenVantleSDKCore& HollyfenSDK::mCore() {
  // The Android build hands the core a sink that calls the SDK's Java entry class instead.
  static HollyfenVantleSDKCore core(std::make_unique<LocalSdkSink>());
  return core;
}

void HollyfenSDK::Init() {
  if (inited) return;
  // Set before the core starts, so a call that comes back here during the start returns at once
  // instead of starting it again.
  inited = true;
  mCore().Init();
}
bool HollyfenSDK::IsInited() { return inited; }
// Clears the flag alone. The core object stays, so the next Init runs the core's own Init a second
// time on the same object.
void HollyfenSDK::Reset() { inited = false; }

// Taken by value and moved on, so a caller that passes a named function object keeps its own copy.
void HollyfenSDK::SetStatusCollector(HollyfenVantleSDKCore::StatusCollector statusCollectFunc) {
  mCore().SetStatusCollector(std::move(statusCollectFunc));
}
bool HollyfenSDK::LogEvent(int32_t eventName, const Hashtable& hashTableObj) {
  return mCore().LogEvent(eventName, hashTableObj);
}
void HollyfenSDK::LogClick(const std::string& name) { mCore().LogClick(name); }
// Returns the core's answer, which the form without parameters does not offer; use this one when
// the outcome matters.
bool HollyfenSDK::LogClick(const std::string& name, const Hashtable& eventParams) {
  return mCore().LogClick(name, eventParams);
}
// All three are strings, so a swapped order compiles. The dialog's title comes first, then the
// shared title, then the content.
void HollyfenSDK::ShareText(const std::string& dialogTitle, const std::string& title, const std::string& content) {
  mCore().ShareText(dialogTitle, title, content);
}
void HollyfenSDK::LogCoreClick(const std::string& name) { mCore().LogCoreClick(name); }
void HollyfenSDK::LogCoreOperation(const std::string& name, CoreOpeStatus coreOpeStatus) {
  mCore().LogCoreOperation(name, coreOpeStatus);
}
void HollyfenSDK::LogCoreShow(const std::string& name) { mCore().LogCoreShow(name); }
// Five strings in a row: a wrong order compiles without a warning and only shows in the logged
// data.
void HollyfenSDK::LogDebug(const std::string& name, const std::string& action, const std::string& text,
                           const std::string& resultCode, const std::string& flag) {
  mCore().LogDebug(name, action, text, resultCode, flag);
}
// Passes the value on as given and does not ask AdConsent, so the caller has to work out the
// player's consent beforehand.
void HollyfenSDK::SetPersonalizedAdAgree(bool consent) { mCore().SetPersonalizedAdAgree(consent); }
bool HollyfenSDK::IsPersonalizedAdAgree() { return mCore().IsPersonalizedAdAgree(); }
// AdConsent::Given and _SystemUtil::gdprMember both rest on this answer.
bool HollyfenSDK::IsEurope() { return mCore().IsEurope(); }
void HollyfenSDK::LogMainPageShow() { mCore().LogMainPageShow(); }
void HollyfenSDK::LogRegister(const std::string& accountId, const std::string& accountType, int32_t age,
                              Gender gender) {
  mCore().LogRegister(accountId, accountType, age, gender);
}
void HollyfenSDK::LogLogin() { mCore().LogLogin(); }
void HollyfenSDK::LogLogin(const std::string& accountId, const std::string& accountLevel) {
  mCore().LogLogin(accountId, accountLevel);
}
// The real amount is a double and the virtual one an integer, side by side. Swapping them
// compiles, and 4.99 would then arrive as 4.
void HollyfenSDK::LogPaySuccess(const std::string& transactionId, const std::string& paymentType,
                                const std::string& currencyType, double realCoinNum, int64_t virtualCoinNum,
                                const std::string& iapName, int64_t iapNum) {
  mCore().LogPaySuccess(transactionId, paymentType, currencyType, realCoinNum, virtualCoinNum, iapName, iapNum);
}
void HollyfenSDK::LogBuy(const std::string& itemName) { mCore().LogBuy(itemName); }
// The count comes before the price. Swapped, 3 items for 1.5 would be sent as a count of 1 and a
// price of 3.
void HollyfenSDK::LogBuy(const std::string& itemName, int64_t itemNum, double itemTotalPrice) {
  mCore().LogBuy(itemName, itemNum, itemTotalPrice);
}
void HollyfenSDK::LogSell(const std::string& itemName, int64_t itemNum, double itemTotalPrice) {
  mCore().LogSell(itemName, itemNum, itemTotalPrice);
}
void HollyfenSDK::LogSubscribe(const std::string& subscriptionId, const std::string& paymentType,
                               const std::string& currencyType, double realCoinNum) {
  mCore().LogSubscribe(subscriptionId, paymentType, currencyType, realCoinNum);
}
// AnalyticsLogSummary counts quests under this index, so a quest's begin, completed and failed
// calls need the same one to share a row.
void HollyfenSDK::LogQuestBegin(int32_t questIndex) { mCore().LogQuestBegin(questIndex); }
void HollyfenSDK::LogQuestBegin(int32_t questIndex, QuestType questType, const std::string& questId,
                                const std::string& questName, int32_t progress, int32_t times) {
  mCore().LogQuestBegin(questIndex, questType, questId, questName, progress, times);
}
void HollyfenSDK::LogQuestCompleted(int32_t questIndex) { mCore().LogQuestCompleted(questIndex); }
void HollyfenSDK::LogQuestCompleted(int32_t questIndex, QuestType questType, const std::string& questId,
                                    const std::string& questName, int32_t progress, int32_t times) {
  mCore().LogQuestCompleted(questIndex, questType, questId, questName, progress, times);
}
void HollyfenSDK::LogQuestFailed(int32_t questIndex) { mCore().LogQuestFailed(questIndex); }
void HollyfenSDK::LogQuestFailed(int32_t questIndex, QuestType questType, const std::string& questId,
                                 const std::string& questName, int32_t progress, int32_t times) {
  mCore().LogQuestFailed(questIndex, questType, questId, questName, progress, times);
}
// The text is not parsed at this level, so malformed JSON is not noticed here.
void HollyfenSDK::LogCustomEvent(const std::string& name, const std::string& customParamsJson) {
  mCore().LogCustomEvent(name, customParamsJson);
}
// The default goes to the core with the key; no fallback is applied here.
std::string HollyfenSDK::GetCloudAttributeValue(const std::string& key, const std::string& defaultValue) {
  return mCore().GetCloudAttributeValue(key, defaultValue);
}
// An empty optional is different from an empty file's text, so test it before reading the content.
std::optional<std::string> HollyfenSDK::GetCloudFileContent(const std::string& fileName) {
  return mCore().GetCloudFileContent(fileName);
}
void HollyfenSDK::LogByFlurry(const std::string& eventName) { mCore().LogByFlurry(eventName); }
// Takes text pairs only, so a Hashtable must be converted first, as FlurryAnalytics does.
void HollyfenSDK::LogByFlurry(const std::string& eventName, const TextDictionary& args) {
  mCore().LogByFlurry(eventName, args);
}
void HollyfenSDK::LogByBranch(const std::string& eventName) { mCore().LogByBranch(eventName); }
// Needs the same conversion to text as the Flurry form.
void HollyfenSDK::LogByBranch(const std::string& eventName, const TextDictionary& args) {
  mCore().LogByBranch(eventName, args);
}
// Takes the Hashtable directly, unlike the Flurry and Branch forms.
void HollyfenSDK::LogByFacebook(const std::string& eventName, const Hashtable& args) {
  mCore().LogByFacebook(eventName, args);
}
// Adjust identifies an event by a token set up in its dashboard, not by a readable name.
void HollyfenSDK::LogByAdjust(const std::string& eventToken) { mCore().LogByAdjust(eventToken); }
void HollyfenSDK::LogGdprPageShow() { mCore().LogGdprPageShow(); }
void HollyfenSDK::LogGdprAgree() { mCore().LogGdprAgree(); }
void HollyfenSDK::LogGdprDisagree() { mCore().LogGdprDisagree(); }
std::string HollyfenSDK::GetCID() { return mCore().GetCID(); }
std::string HollyfenSDK::GetAdKey(const std::string& name) { return mCore().GetAdKey(name); }

// The leading two digits of the trigger group an advert's calls in AnalyticsLogSummary, so use ids
// of one group from the request to the close.
void HollyfenSDK::OnRewardRequest(const std::string& trigger, bool isReady) {
  mCore().LogAdvReady(trigger, ADVType::REWARD, isReady);
}
void HollyfenSDK::OnInterstitialRequest(const std::string& trigger, bool isReady) {
  mCore().LogAdvReady(trigger, ADVType::INTERSTITIAL, isReady);
}
// Banners and native adverts have request, show and click calls here, but no open or close.
void HollyfenSDK::OnBannerRequest(const std::string& trigger, bool isReady) {
  mCore().LogAdvReady(trigger, ADVType::BANNER, isReady);
}
void HollyfenSDK::OnNativeRequest(const std::string& trigger, bool isReady) {
  mCore().LogAdvReady(trigger, ADVType::NATIVE, isReady);
}
void HollyfenSDK::OnRewardOpen(const std::string& trigger) { mCore().LogAdvOpen(trigger, ADVType::REWARD); }
void HollyfenSDK::OnInterstitialOpen(const std::string& trigger) { mCore().LogAdvOpen(trigger, ADVType::INTERSTITIAL); }
void HollyfenSDK::OnRewardShow(const std::string& trigger) { mCore().LogAdvContentShow(trigger, ADVType::REWARD); }
void HollyfenSDK::OnInterstitialShow(const std::string& trigger) {
  mCore().LogAdvContentShow(trigger, ADVType::INTERSTITIAL);
}
void HollyfenSDK::OnBannerShow(const std::string& trigger) { mCore().LogAdvContentShow(trigger, ADVType::BANNER); }
void HollyfenSDK::OnNativeShow(const std::string& trigger) { mCore().LogAdvContentShow(trigger, ADVType::NATIVE); }
void HollyfenSDK::OnRewardClick(const std::string& trigger) { mCore().LogAdvContentClick(trigger, ADVType::REWARD); }
void HollyfenSDK::OnInterstitialClick(const std::string& trigger) {
  mCore().LogAdvContentClick(trigger, ADVType::INTERSTITIAL);
}
void HollyfenSDK::OnBannerClick(const std::string& trigger) { mCore().LogAdvContentClick(trigger, ADVType::BANNER); }
void HollyfenSDK::OnNativeClick(const std::string& trigger) { mCore().LogAdvContentClick(trigger, ADVType::NATIVE); }
// No advert type is passed, as the reward advert is the only kind with a finish call here.
void HollyfenSDK::OnRewardFinish(const std::string& trigger) { mCore().LogAdvRewarded(trigger); }
// Reported apart from OnRewardFinish, so closing an advert does not in itself record a reward.
void HollyfenSDK::OnRewardClose(const std::string& trigger) { mCore().LogAdvClose(trigger, ADVType::REWARD); }
void HollyfenSDK::OnInterstitialClose(const std::string& trigger) {
  mCore().LogAdvClose(trigger, ADVType::INTERSTITIAL);
}
