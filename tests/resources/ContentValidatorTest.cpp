/*
 * Runs the content validator over a fixture folder with one loadable and one broken car template.
 * The check registered here takes part in the run beside the loading itself, so the test sees how
 * both kinds of result end up in one error list.
 */
#include <gtest/gtest.h>

#include "engine/resources/ContentValidator.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

// A check as game code writes one: here, every car template must be named "Fine".
REGISTER_CONTENT_CHECK(FixtureCarsAreFine, [](ContentCheckContext& c) {
  for (const auto& path : Resources::List("Prefabs/Car", ".json")) {
    auto t = Resources::Load(path);
    // A template that failed to load comes back null and is skipped, as its load error is already
    // in the list.
    if (t && t->Root().Name() != "Fine") c.Fail(path, "/name", "a car must be named \"Fine\", not \"" + t->Root().Name() + "\"");
  }
});

TEST(ContentValidator, ReportsLoadErrorsAndFailedChecksWithFileAndPointer) {
  Resources::SetRoots({std::string(DD_TEST_FIXTURES_DIR) + "/validator"});
  const auto errors = ContentValidator::Run();
  EXPECT_EQ(ContentValidator::TemplatePaths(), (std::vector<std::string>{"Prefabs/Car/Broken", "Prefabs/Car/Fine"}));
  ASSERT_EQ(errors.size(), 1u) << "the broken car fails to load, so the check sees only the fine one";
  EXPECT_EQ(errors[0].file, "Prefabs/Car/Broken");
  EXPECT_EQ(errors[0].pointer, "/components/0/type");
  EXPECT_EQ(errors[0].message, "unknown component \"NoSuchComponent\"");
  EXPECT_FALSE(Resources::Strict()) << "strict mode ends with the run";
  // The cache and the error list are static and would otherwise carry over into the next test.
  Resources::ClearCache();
  Resources::ClearErrors();
}

}  // namespace
