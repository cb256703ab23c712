/*
 * Checks how command-line arguments become AppOptions, and how Application opens addresses and
 * reports the network. Parsing is driven through a helper that registers two extra flags. The
 * Application tests work on static state, an opener and a network override, so each clears what it
 * set before it ends.
 */
#include <gtest/gtest.h>

#include "engine/platform/AppOptions.h"
#include "engine/platform/Application.h"

using namespace engine;

namespace {

std::optional<AppOptions> Parse(std::vector<const char*> args, std::string& error) {
  args.insert(args.begin(), "deaddrift");
  return AppOptions::Parse(static_cast<int>(args.size()), args.data(), {{"--later-flag", false}, {"--later-value", true}}, error);
}

TEST(AppOptions, ReadsTheFlagsAndRejectsBadValues) {
  std::string error;
  // "--frame" is taken as the value of "--later-value" and not as a flag. Extra flags and their
  // values are kept as written, in order.
  auto o = Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "42", "--scene", "Game",
                  "--network", "off", "--later-flag", "--later-value", "--frame", "--later-value=5"},
                 error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 120);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->scene, "Game");
  EXPECT_EQ(o->network, false);
  EXPECT_EQ(o->extra, (std::vector<std::string>{"--later-flag", "--later-value", "--frame", "--later-value=5"}))
      << "a later layer's flag takes its value whatever it looks like";

  // "--frame" alone is refused, not read as short for "--frames", and so is a value given to
  // "--later-flag", which takes none.
  const std::vector<std::vector<const char*>> bad = {
      {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--seed", "1.5"}, {"--network", "maybe"}, {"--data-dir"},
      {"--frame", "5"}, {"-x"}, {"--later-flag=1"}, {"--later-value"}, {"--data-dir", ""}, {"--content", ""},
      {"--scene", ""}};
  for (const auto& args : bad) {
    error.clear();
    EXPECT_FALSE(Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(Application, OpensOnlyWebAndMailAddressesAndRecordsThem) {
  std::vector<std::string> handed;
  Application::SetURLOpener([&](const std::string& url) {
    handed.push_back(url);
    return true;
  });
  EXPECT_TRUE(Application::OpenURL("https://example.org/a?b=c"));
  EXPECT_TRUE(Application::OpenURL("mailto:support@example.org"));
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://", "; rm -rf /", ""})
    EXPECT_FALSE(Application::OpenURL(refused)) << refused;
  // The opener holds a reference to the local list, so it must be removed before the test returns.
  Application::SetURLOpener(nullptr);
  // The refused addresses are absent, so they did not reach the opener.
  EXPECT_EQ(handed, (std::vector<std::string>{"https://example.org/a?b=c", "mailto:support@example.org"}));
  EXPECT_EQ(Application::OpenedURLs().back(), "mailto:support@example.org");
}

TEST(Application, NetworkReachabilityFollowsTheOverride) {
  Application::SetNetworkOverride(false);
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
  Application::SetNetworkOverride(true);
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Application::SetNetworkOverride(std::nullopt);
  Application::InternetReachability();  // the real check runs without failing here
}

}  // namespace
