// The ad controller over the local advert SDK: how it comes into being, the order and timing of
// what a rewarded or interstitial request hears, which request's callbacks a late event
// reaches, and the once-a-second interstitial requests.
#include <algorithm>

#include "game/services/ads/ADMediationIronsource.h"
#include "game/services/HollyfenMgr.h"
#include "tests/ads/AdsFixture.h"

namespace {

using ads_test::AdsTest;
using ads_test::Heard;
using ads_test::Texts;
using CUtil::AD;
using engine::Time;

long Count(const Texts& calls, const std::string& call) { return std::count(calls.begin(), calls.end(), call); }

long ObjectsNamed(engine::Scene& scene, const std::string& name) {
  long n = 0;
  for (AD* ad : scene.FindObjectsOfType<AD>(true)) n += ad->gameObject().Name() == name;
  return n;
}

class ControllerTest : public AdsTest {
 protected:
  // Boots, and waits until a rewarded video is loaded.
  void BootLoaded() {
    Boot();
    ASSERT_NE(AD::Instance(), nullptr);
    h->AdvanceRealTime(0.6);
    ASSERT_TRUE(HollyfenMgr::IsRewardAdReady());
  }
  double CloseAt = 0;
  // Taps the close button after `seconds` of the advert and notes the game time of the tap.
  void CloseAfter(double seconds) {
    h->AdvanceRealTime(seconds);
    CloseAt = Time::Now();
    Tap(ads_test::kAdvertClose);
  }
};

TEST_F(ControllerTest, TheFirstLookUpCreatesOneManagerThatStartsTheSdk) {
  Boot();
  EXPECT_EQ(h->Scene().FindObjectOfType<AD>(), nullptr) << "nothing before the first use";
  EXPECT_FALSE(LocalAdSdk::Initialised());
  AD* first = AD::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(AD::Instance(), first);
  h->RunFrames(2);
  EXPECT_EQ(AD::Instance(), first);
  EXPECT_EQ(ObjectsNamed(h->Scene(), AD::kObjectName), 1);
  EXPECT_EQ(h->Scene().FindObjectsOfType<AD>(true).size(), 1u);
  EXPECT_TRUE(LocalAdSdk::Initialised());
  EXPECT_TRUE(LocalAdSdk::Consent()) << "a player outside Europe with tailored adverts on consents";
  EXPECT_TRUE(LocalAdSdk::HasAppKey());
  // Consent before the SDK starts; the integration is validated once, at the first look-up.
  const Texts calls = LocalAdSdk::Calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(Texts(calls.begin(), calls.begin() + 3), (Texts{"setConsent true", "init", "validateIntegration"}));
  EXPECT_EQ(Count(calls, "validateIntegration"), 1);

  first->ShowDebugLog(true);
  first->Check();
  EXPECT_EQ(Texts(LocalAdSdk::Calls().end() - 2, LocalAdSdk::Calls().end()),
            (Texts{"setAdaptersDebug true", "validateIntegration"}));
}

TEST_F(ControllerTest, TheGameScenesSdkManagerCreatesTheController) {
  Boot("Game");
  AD* ad = h->Scene().FindObjectOfType<AD>();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->gameObject().Name(), AD::kObjectName);
  EXPECT_EQ(AD::Instance(), ad);
  EXPECT_NE(dynamic_cast<CUtil::ADMediationIronsource*>(ad->mediation.get()), nullptr);
}

// A rewarded view: the reward reports true at once, the close reports false 0.2 s of game
// time later; a view closed before its reward reports only false; a reward the SDK sends after
// the close still comes first.
TEST_F(ControllerTest, ARewardedViewReportsTheRewardFirstAndTheClosePointTwoSecondsLater) {
  struct Case {
    const char* name;
    bool rewardAfterClose;
    double watch;  // seconds watched before the close button is tapped (the advert plays 4 s)
    Texts heard;
  } cases[] = {
      {"watched to the end", false, 4.2, {"true", "false"}},
      {"closed early", false, 1.5, {"false"}},
      {"reward sent after the close", true, 4.2, {"true", "false"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script([&c](LocalAdSettings& s) { s.rewardAfterClose = c.rewardAfterClose; });
    BootLoaded();
    Heard heard;
    HollyfenMgr::PlayAd(heard.Callback(), [] { ADD_FAILURE() << "the ad layer reports no clicks"; });
    ASSERT_NE(Advert(), nullptr);
    CloseAfter(c.watch);
    EXPECT_EQ(Advert(), nullptr);
    h->AdvanceGameTime(0.5);
    EXPECT_EQ(heard.Values(), c.heard);
    ASSERT_FALSE(heard.flags.empty());
    EXPECT_NEAR(heard.flags.back().at - CloseAt, 0.2, 0.04) << "false comes 0.2 s after the close";
    if (heard.flags.size() == 2) {
      EXPECT_LT(heard.flags[0].at - CloseAt, 0.04) << "the reward comes at the close";
    }
    EXPECT_TRUE(h->Logs().Contains("---------------- Reward AD Showed"));
    EXPECT_TRUE(h->Logs().Contains("---------------- Reward AD end"));
    EXPECT_EQ(h->Logs().Contains("---------------- Reward AD Rewarded"), c.heard.size() == 2);
    h.reset();
  }
}

// With nothing cached a request stores nothing: the callbacks of the request whose advert is
// on screen still hear its end.
TEST_F(ControllerTest, ARequestWithNothingCachedCallsNothingAndReplacesNothing) {
  BootLoaded();
  Heard first;
  HollyfenMgr::PlayAd(first.Callback(), nullptr);
  ASSERT_NE(Advert(), nullptr);
  EXPECT_FALSE(HollyfenMgr::IsRewardAdReady()) << "the shown video is no longer cached";
  Heard second;
  HollyfenMgr::PlayAd(second.Callback(), nullptr);
  EXPECT_EQ(Count(LocalAdSdk::Calls(), "showRewardedVideo"), 1) << "no second show";
  CloseAfter(4.2);
  h->AdvanceGameTime(0.5);
  EXPECT_EQ(first.Values(), (Texts{"true", "false"}));
  EXPECT_TRUE(second.flags.empty());
}

// A second request while the first view's close is still pending takes over the callbacks: the
// first caller never hears its close, the second hears it in its place.
TEST_F(ControllerTest, ASecondRequestReplacesTheCallbacksOfTheFirst) {
  Script([](LocalAdSettings& s) { s.fillDelay = 0; });
  BootLoaded();
  Heard first;
  HollyfenMgr::PlayAd(first.Callback(), nullptr);
  CloseAfter(4.2);
  h->RunFrames(2);  // the reward is heard, the close is 0.2 s away and a new video is loaded
  ASSERT_EQ(first.Values(), (Texts{"true"}));
  ASSERT_TRUE(HollyfenMgr::IsRewardAdReady());
  Heard second;
  HollyfenMgr::PlayAd(second.Callback(), nullptr);
  ASSERT_NE(Advert(), nullptr);
  CloseAfter(1.5);  // closed before its reward
  h->AdvanceGameTime(0.5);
  EXPECT_EQ(first.Values(), (Texts{"true"}));
  EXPECT_EQ(second.Values(), (Texts{"false", "false"})) << "the first view's close, then its own";
}

// A rewarded video that fails to show reports nothing to the caller, only the debug log.
TEST_F(ControllerTest, AFailureToShowOnlyReachesTheLog) {
  Script([](LocalAdSettings& s) { s.failToShow = true; });
  BootLoaded();
  Heard heard;
  HollyfenMgr::PlayAd(heard.Callback(), nullptr);
  EXPECT_EQ(Advert(), nullptr);
  h->AdvanceGameTime(0.5);
  EXPECT_TRUE(heard.flags.empty());
  EXPECT_TRUE(h->Logs().Contains("---------------- Reward AD err = the rewarded video could not be shown"));
  const auto errors = h->Logs().Errors();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Rewarded Playback Error:the rewarded video could not be shown"),
            errors.end());
}

TEST_F(ControllerTest, AnInterstitialReportsTrueTheMomentItCloses) {
  Boot();
  AD::Instance();
  h->AdvanceGameTime(1.7);  // asked for at 1 s, loaded half a second later
  ASSERT_TRUE(HollyfenMgr::IsIntersitialAdReady());
  Heard heard;
  HollyfenMgr::PlayIntersitialAd(heard.Callback());
  ASSERT_NE(Advert(), nullptr);
  EXPECT_FALSE(Advert()->Rewarded());
  EXPECT_FALSE(HollyfenMgr::IsIntersitialAdReady());
  h->AdvanceRealTime(1.2);
  EXPECT_TRUE(heard.flags.empty()) << "nothing while it shows";
  CloseAt = Time::Now();
  Tap(ads_test::kAdvertClose);
  h->RunFrames(1);
  EXPECT_EQ(heard.Values(), (Texts{"true"}));
  EXPECT_LT(heard.flags[0].at - CloseAt, 0.04);
}

// While none is ready an interstitial is asked for every second of game time, loading or not;
// once one is ready the requests stop. Rewarded videos load by themselves and are never asked for.
TEST_F(ControllerTest, TheInterstitialIsAskedForEverySecondWhileNoneIsReady) {
  struct Case {
    const char* name;
    bool noFill;
    float fillDelay;
    long requests;  // in 5.5 s
    CUtil::ADLoadingStatus::status status;
  } cases[] = {
      {"no advert to be had", true, 0.5f, 5, CUtil::ADLoadingStatus::status::error},
      {"one loads in 2.5 s", false, 2.5f, 3, CUtil::ADLoadingStatus::status::finished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalAdSdk::Reset();
    Script([&c](LocalAdSettings& s) {
      s.noFill = c.noFill;
      s.fillDelay = c.fillDelay;
    });
    Boot();
    AD* ad = AD::Instance();
    auto* adapter = dynamic_cast<CUtil::ADMediationIronsource*>(ad->mediation.get());
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->status._status, CUtil::ADLoadingStatus::status::idle);
    h->AdvanceGameTime(1.1);
    EXPECT_TRUE(adapter->isIntersitialCaching(""));
    h->AdvanceGameTime(4.4);
    EXPECT_EQ(Count(LocalAdSdk::Calls(), "loadInterstitial"), c.requests);
    EXPECT_EQ(adapter->status._status, c.status);
    EXPECT_EQ(HollyfenMgr::IsIntersitialAdReady(), !c.noFill);
    EXPECT_EQ(HollyfenMgr::IsRewardAdReady(), !c.noFill);
    h.reset();
  }
}

// The waits are game time: under slow motion the requests stretch.
TEST_F(ControllerTest, TheOnceASecondRequestFollowsTheTimeScale) {
  Script([](LocalAdSettings& s) { s.noFill = true; });
  Boot();
  AD::Instance();
  Time::SetTimeScale(0.5f);
  h->AdvanceRealTime(4.1);
  EXPECT_EQ(Count(LocalAdSdk::Calls(), "loadInterstitial"), 2);
  Time::SetTimeScale(1);
}

// The remote ad-control file is fetched 30 s in, and only for a listener.
TEST_F(ControllerTest, TheCloudControlFileGoesToAListenerThirtySecondsIn) {
  for (bool listening : {false, true}) {
    SCOPED_TRACE(listening);
    Boot();
    AD* ad = AD::Instance();
    Texts heard;
    if (listening) ad->onCloudControlUpdated = [&heard](const std::string& text) { heard.push_back(text); };
    h->AdvanceGameTime(29.9);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(h->Logs().Contains("GetCloudFileContent"));
    h->AdvanceGameTime(0.2);
    EXPECT_EQ(heard.size(), listening ? 1u : 0u);
    EXPECT_EQ(h->Logs().Contains("GetCloudFileContent() called with: fileName=Quarnish.g"), listening);
    h.reset();
  }
}

TEST_F(ControllerTest, BannersAndPausesReachTheSdkAsCalls) {
  Boot();
  AD* ad = AD::Instance();
  const size_t before = LocalAdSdk::Calls().size();
  ad->LoadBanner("Top", "BANNER");
  ad->LoadBanner("bottom", "SMART");
  ad->ShowBanner();
  ad->HideBanner();
  h->App().OnPauseChanged(true);
  h->App().OnPauseChanged(false);
  EXPECT_EQ(Texts(LocalAdSdk::Calls().begin() + before, LocalAdSdk::Calls().end()),
            (Texts{"loadBanner BANNER top", "loadBanner SMART bottom", "displayBanner", "hideBanner",
                   "onApplicationPause true", "onApplicationPause false"}));
}

}  // namespace
