// The autopilot's steering choice on a 40 x 60 arena, case by case: chasing a zombie, driving
// on when it is ahead or too close inside the turn, and never heading on into a wall even for a
// zombie that stands right in front of it; a robot is kept clear of like a round piece of wall;
// a crowd is worth more than a lone zombie, by what a pass through it runs over.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/autoplay/SteeringPlanner.h"

namespace {

CarView Car(glm::vec2 position, glm::vec2 forward) {
  CarView car;
  car.position = position;
  car.forward = glm::normalize(forward);
  car.right = {car.forward.y, -car.forward.x};  // the car's right seen from above, x east, y north
  car.speed = 8.5f;
  car.turnRadius = 5.6f;
  car.glideDegrees = 0;
  return car;
}

struct Case {
  std::string name;
  CarView car;
  std::vector<glm::vec2> zombies;
  Steer expected;
};

TEST(SteeringPlanner, PicksTheTouchAPlayerWould) {
  const ArenaView arena;  // x -20 .. 20, y -30 .. 30
  const std::vector<Case> cases = {
      {"zombie ahead: straight on", Car({0, -24}, {0, 1}), {{0, -10}}, Steer::None},
      {"zombie ahead right", Car({0, -24}, {0, 1}), {{8, -12}}, Steer::Right},
      {"zombie ahead left", Car({0, -24}, {0, 1}), {{-8, -12}}, Steer::Left},
      {"zombie close beside, inside the turn: drive on first", Car({0, 0}, {0, 1}), {{3, 0.5f}}, Steer::None},
      {"the cheaper of two zombies: the one ahead", Car({0, -20}, {0, 1}), {{-12, -24}, {2, -8}}, Steer::Right},
      {"nothing left: circle", Car({0, 0}, {0, 1}), {}, Steer::Right},
  };
  for (const Case& c : cases) {
    SteeringPlanner planner;
    EXPECT_EQ(planner.Decide(c.car, c.zombies, arena), c.expected) << c.name;
  }
}

TEST(SteeringPlanner, NeverChoosesAnActionFromWhichTheCarCannotCircleAway) {
  const ArenaView arena;
  // Headings toward each wall from 10 units off it, with a zombie just behind that wall.
  const std::vector<Case> cases = {
      {"east", Car({10, 0}, {1, 0}), {{19.5f, 0}}, Steer::None},
      {"west", Car({-10, 0}, {-1, 0}), {{-19.5f, 0}}, Steer::None},
      {"north", Car({0, 20}, {0, 1}), {{0, 29.5f}}, Steer::None},
      {"south", Car({0, -20}, {0, -1}), {{0, -29.5f}}, Steer::None},
  };
  for (const Case& c : cases) {
    SteeringPlanner planner;
    const Steer chosen = planner.Decide(c.car, c.zombies, arena);
    EXPECT_TRUE(SteeringPlanner::Safe(c.car, chosen, arena)) << c.name;
    EXPECT_FALSE(SteeringPlanner::Safe(c.car, Steer::None, arena)) << c.name << ": straight on should be unsafe here";
  }
}

// A robot whose grip reaches 3.8 units (1.8 ahead of it, a sphere of 2), standing on the car's line.
ArenaView WithRobot(glm::vec2 robot) {
  ArenaView arena;
  arena.islands.push_back({robot, robot, 3.8f});
  return arena;
}

TEST(SteeringPlanner, KeepsClearOfARobotAsOfAWall) {
  struct RobotCase {
    std::string name;
    CarView car;
    glm::vec2 robot;
    std::vector<glm::vec2> zombies;
  };
  // The car heads north at 8.5 a second: straight on would bring it within the margin of the robot.
  const std::vector<RobotCase> cases = {
      {"robot between the car and a zombie ahead", Car({0, -24}, {0, 1}), {0, -14}, {{0, -4}}},
      {"robot ahead, a little off the line", Car({0, -10}, {0, 1}), {1.5f, 1}, {{0, 14}}},
      {"robot ahead with nothing left to chase", Car({0, -20}, {0, 1}), {0, -9}, {}},
  };
  for (const RobotCase& c : cases) {
    const ArenaView arena = WithRobot(c.robot);
    SteeringPlanner planner;
    const Steer chosen = planner.Decide(c.car, c.zombies, arena);
    EXPECT_TRUE(SteeringPlanner::Safe(c.car, chosen, arena)) << c.name;
    EXPECT_FALSE(SteeringPlanner::Safe(c.car, Steer::None, arena)) << c.name << ": straight on should be unsafe here";
    EXPECT_TRUE(SteeringPlanner::Safe(c.car, Steer::None, ArenaView{})) << c.name << ": without the robot it is safe";
  }
}

TEST(SteeringPlanner, LeavesAZombieInARobotsReachForLast) {
  // Two zombies as far from the car, one beside a robot: the one in the open is chased first.
  const ArenaView arena = WithRobot({8, -10});
  SteeringPlanner planner;
  planner.Decide(Car({0, -24}, {0, 1}), {{8, -12}, {-8, -12}}, arena);
  ASSERT_TRUE(planner.Target());
  EXPECT_EQ(*planner.Target(), glm::vec2(-8, -12));
  // Without the robot the tie goes to the first, so it is the robot that made the difference.
  SteeringPlanner open;
  open.Decide(Car({0, -24}, {0, 1}), {{8, -12}, {-8, -12}}, ArenaView{});
  ASSERT_TRUE(open.Target());
  EXPECT_EQ(*open.Target(), glm::vec2(8, -12));
}

// A file of `count` zombies 0.35 apart, northwards from `from`.
std::vector<glm::vec2> File(glm::vec2 from, int count) {
  std::vector<glm::vec2> file;
  for (int i = 0; i < count; ++i) file.push_back(from + glm::vec2(0, 0.35f * static_cast<float>(i)));
  return file;
}

TEST(SteeringPlanner, CountsTheZombiesAPassThroughATargetRunsOver) {
  const CarView car = Car({0, -24}, {0, 1});
  struct PassCase {
    std::string name;
    glm::vec2 target;
    std::vector<glm::vec2> zombies;
    int expected;
  };
  const std::vector<PassCase> cases = {
      {"a file along the line: all of it", {0, -14}, File({0, -14}, 8), 8},
      {"beside the line by more than the sweep: none", {0, -14}, File({1.0f, -14}, 8), 0},
      {"just inside the sweep either side", {0, -14}, {{0.65f, -14}, {-0.65f, -13}}, 2},
      {"only a stretch beyond the target counts (3 units and the sweep)", {0, -14}, File({0, -14}, 20), 11},
      {"behind the car: none", {0, -14}, {{0, -26}}, 0},
      {"a file across the line: the one on it", {0, -14}, {{-0.8f, -14}, {0, -14}, {0.8f, -14}, {1.6f, -14}}, 1},
  };
  for (const PassCase& c : cases) EXPECT_EQ(SteeringPlanner::PassCount(car, c.target, c.zombies), c.expected) << c.name;
}

TEST(SteeringPlanner, PloughsThroughACrowdRatherThanPickingOffALoneZombie) {
  // As far from the car and as far off its heading either side: a lone zombie and a file of ten.
  const CarView car = Car({0, -24}, {0, 1});
  std::vector<glm::vec2> zombies{{-5, -15}};
  for (glm::vec2 z : File({5, -15}, 10)) zombies.push_back(z);
  SteeringPlanner planner;
  EXPECT_EQ(planner.Decide(car, zombies, ArenaView{}), Steer::Right);
  ASSERT_TRUE(planner.Target());
  EXPECT_EQ(planner.Target()->x, 5);
  // The same file by the east wall (x 20) is still left for last: the wall costs what it did.
  std::vector<glm::vec2> byTheWall{{-5, -15}};
  for (glm::vec2 z : File({18.5f, -15}, 10)) byTheWall.push_back(z);
  SteeringPlanner careful;
  careful.Decide(car, byTheWall, ArenaView{});
  ASSERT_TRUE(careful.Target());
  EXPECT_EQ(*careful.Target(), glm::vec2(-5, -15));
}

TEST(SteeringPlanner, AimsCloserAtAFarTarget) {
  // 3 degrees off the heading: near, the car drives on; 20 units out it would miss by a unit.
  const float off = std::tan(3.0f * 3.14159265f / 180);
  const CarView car = Car({0, -24}, {0, 1});
  SteeringPlanner near, far;
  EXPECT_EQ(near.Decide(car, {{3 * off, -21}}, ArenaView{}), Steer::None);
  EXPECT_EQ(far.Decide(car, {{20 * off, -4}}, ArenaView{}), Steer::Right);
}

}  // namespace
