#pragma once
// The level description read into plain data: the themes, then each level's stages and the bonus
// arenas. A stage is an arena size, its inner wall blocks, its crowds (one line of text each, see
// GroupSpec::Parse), its robots and its tuning. Tuning left out of a stage follows the level's
// number (LevelBook::FillTuning). Any mistake in the description is a message, never a guess.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace levelmaker {

struct ThemeSpec {
  std::string ground;                   // ground tile template, 4 x 4
  std::string backdrop;                 // the floor outside the walls
  std::vector<std::string> decoration;  // props scattered outside the walls
  glm::vec3 zombieTint{1.0f};           // the stage's zombies' colour is multiplied by it, to stand out from the ground
};

// A crowd. Text form, X and Z in stage units:
//   dance X Z cube COLSxROWS [gap G] [clip NAME]
//   walk X Z sphere RADIUS [gap G] [speed MOVE CHASE] loop CX CZ W H | circle CX CZ R | path X,Z X,Z ...
struct GroupSpec {
  bool walking = false;
  glm::vec2 at{0.0f};
  bool cube = true;
  int columns = 0, rows = 0;  // cube
  float radius = 0;           // sphere
  float gap = 0.45f;
  std::string clip = "idle1";
  float speedOfMove = 1.5f, speedOfChase = 2.5f;
  std::vector<glm::vec2> path;  // the looping way path, stage units

  static GroupSpec Parse(const std::string& text);  // throws std::runtime_error with the reason
};

// A patrol of obstacle robots: "robot X Z [count N] loop ..." with the path forms of a crowd.
struct RobotSpec {
  glm::vec2 at{0.0f};
  int count = 1;
  std::vector<glm::vec2> path;

  static RobotSpec Parse(const std::string& text);
};

// A block of wall pieces: the outline of a W x D rectangle about its centre (a straight run when
// one side is 0). Sides are multiples of the 4-unit piece.
struct IslandSpec {
  glm::vec2 centre{0.0f};
  glm::vec2 size{0.0f};
};

struct StageSpec {
  std::string name;   // the stage root's name, "Stage<level>_<stage>" or "Bonus<n>"
  std::string note;   // the designer's reason, kept in the template's note
  std::string theme;
  glm::vec2 size{40, 60};
  float carZ = 6;  // the car starts this far from the south wall, facing north
  std::vector<IslandSpec> islands;
  std::vector<GroupSpec> groups;
  std::vector<RobotSpec> robots;
  int clowns = -1;  // -1: by the level
  int64_t clownMoney = -1;
  int clownClickAward = -1;
  int clownClickCount = 10;
  int unlockProp = 0;
  int64_t moneySuccess = -1, moneyFailed = -1, money = -1, carriers = -1;  // -1: by the level
};

struct LevelSpec {
  int number = 0;
  std::vector<StageSpec> stages;
};

struct LevelBook {
  std::map<std::string, ThemeSpec> themes;
  std::vector<LevelSpec> levels;
  std::vector<StageSpec> bonus;

  // Reads and checks the description; throws std::runtime_error naming the stage and field.
  static LevelBook FromJson(const nlohmann::json& j);
  // The level's tuning where the stage leaves it out: a win pays 300 + 100 x level, a loss about
  // a third, the zombies drop about the win's worth and half of them carry it; from level 2 one
  // clown a stage more every five levels (at most 5), each worth 20 + 2 x level (at most 60),
  // and the clown bonus pays 50 + 6 x level a clown (at most 200).
  static void FillTuning(StageSpec& stage, int level, int zombies);
};

}  // namespace levelmaker
