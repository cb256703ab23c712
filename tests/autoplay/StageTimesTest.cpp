// A stage's times in the autoplay output: when half and nine tenths of its zombies were dead,
// from kills counted at the driven seconds they came in, and the line that says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/autoplay/LevelSummary.h"

namespace {

struct Kill {
  double at;  // driven seconds into the stage
  int count;
};

TEST(StageTimes, HalfAndNineTenthsAreTheDrivenSecondsOfTheKillsThatReachThem) {
  struct Case {
    const char* what;
    int zombies;
    std::vector<Kill> kills;
    double half, nineTenths;
  };
  const Case cases[] = {
      {"one by one", 10, {{1, 4}, {2, 1}, {3, 3}, {4, 1}, {5, 1}}, 2, 4},
      {"an odd count rounds the share up: 4 of 7 is half, 7 of 7 nine tenths", 7,
       {{1, 3}, {2, 1}, {3, 2}, {4, 1}}, 2, 4},
      {"one pass that takes both shares at once", 10, {{1, 2}, {6, 8}}, 6, 6},
      {"a stage left with its last zombies alive", 20, {{1, 9}, {2, 8}}, 2, -1},
      {"nothing killed", 12, {}, -1, -1},
      {"no zombies known yet: nothing is reached", 0, {{1, 1}}, -1, -1},
  };
  for (const Case& c : cases) {
    StageTimes stage;
    stage.zombies = c.zombies;
    for (const Kill& kill : c.kills) {
      stage.drivenSeconds = kill.at;
      stage.Killed(kill.count);
    }
    EXPECT_EQ(stage.halfSeconds, c.half) << c.what;
    EXPECT_EQ(stage.nineTenthsSeconds, c.nineTenths) << c.what;
  }
}

TEST(StageTimes, TheLineNamesLevelAndStageAndMarksAShareNeverReached) {
  StageTimes cleared{.stage = 1, .zombies = 52, .killed = 52, .drivenSeconds = 41.019, .halfSeconds = 11.1,
                     .nineTenthsSeconds = 33.6};
  EXPECT_EQ(cleared.Line(2), "stage 2.1 zombies 52 killed 52 driven 41.02 half 11.10 nine-tenths 33.60");
  StageTimes wrecked{.stage = 3, .zombies = 83, .killed = 50, .drivenSeconds = 20.5, .halfSeconds = 19.25};
  EXPECT_EQ(wrecked.Line(3), "stage 3.3 zombies 83 killed 50 driven 20.50 half 19.25 nine-tenths -");
}

}  // namespace
