/*
 * Parses the JSON level description into a LevelBook and rejects malformed input by throwing
 * through Fail. FromJson loads the themes first, then runs ReadStage over the levels and the bonus
 * arenas and checks that the theme a stage names exists. ReadStage hands crowd and robot lines to
 * GroupSpec::Parse and RobotSpec::Parse, which pull words off one string stream and share ReadPath
 * for the way path. Tuning that is left out stays at -1 until FillTuning replaces it, once the
 * zombie count is known.
 */
#include "tools/levelmaker/LevelBook.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace levelmaker {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// Takes the next word off the shared stream, so the order of the calls is the order of the fields
// in the text.
float Number(std::istringstream& in, const std::string& text, const char* what) {
  float v = 0;
  if (!(in >> v)) Fail("\"" + text + "\": expected " + what);
  return v;
}

glm::vec2 Point(const std::string& token, const std::string& text) {
  const auto comma = token.find(',');
  if (comma == std::string::npos) Fail("\"" + text + "\": a path point is X,Z, not \"" + token + "\"");
  try {
    return {std::stof(token.substr(0, comma)), std::stof(token.substr(comma + 1))};
  } catch (const std::exception&) {
    Fail("\"" + text + "\": a path point is X,Z, not \"" + token + "\"");
  }
}

// The way path forms shared by crowds and robots; false when `word` is none of them.
bool ReadPath(const std::string& word, std::istringstream& in, const std::string& text, std::vector<glm::vec2>& path) {
  if (word == "loop") {  // a rectangle, walked anticlockwise from its south-west corner
    const float cx = Number(in, text, "loop CX"), cz = Number(in, text, "loop CZ");
    // W and H are halved on reading: "loop 0 0 10 6" gives w = 5 and d = 3, so the corners are
    // (-5,-3), (5,-3), (5,3) and (-5,3).
    const float w = Number(in, text, "loop W") / 2, d = Number(in, text, "loop H") / 2;
    path = {{cx - w, cz - d}, {cx + w, cz - d}, {cx + w, cz + d}, {cx - w, cz + d}};
  } else if (word == "circle") {  // twelve points round a circle, anticlockwise from the east
    const float cx = Number(in, text, "circle CX"), cz = Number(in, text, "circle CZ");
    const float r = Number(in, text, "circle R");
    path.clear();
    for (int i = 0; i < 12; ++i) {
      // Steps of pi/6, or 30 degrees: i = 3 lands on (cx, cz + r). The start is not repeated at
      // the end, since the path loops.
      const float a = static_cast<float>(i) * 3.14159265f / 6;
      path.emplace_back(cx + r * std::cos(a), cz + r * std::sin(a));
    }
  } else if (word == "path") {
    path.clear();
    // Reads to the end of the line, so this form has to come last: a "gap" after the points would
    // be taken for a point and rejected for lacking a comma.
    for (std::string token; in >> token;) path.push_back(Point(token, text));
  } else {
    return false;
  }
  if (path.size() < 2) Fail("\"" + text + "\": a way path needs at least two points");
  return true;
}

glm::vec2 Vec2(const nlohmann::json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) Fail(where + ": expected [x, z]");
  return {j[0].get<float>(), j[1].get<float>()};
}

glm::vec3 Tint(const nlohmann::json& j, const std::string& where) {
  const bool ok = j.is_array() && j.size() == 3 &&
                  std::all_of(j.begin(), j.end(), [](const nlohmann::json& c) { return c.is_number() && c >= 0 && c <= 1; });
  if (!ok) Fail(where + ": expected [r, g, b], each 0 to 1");
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// The 4 has to agree with StageWriter::kPiece, as walls and tiles are laid in whole pieces. fmod
// is exact, so comparing with 0 needs no tolerance: 40 passes, 42 leaves 2.
bool OnGrid(float v) { return std::fmod(v, 4.0f) == 0; }

StageSpec ReadStage(const nlohmann::json& j, const std::string& name) {
  StageSpec s;
  s.name = name;
  const auto where = [&](const char* field) { return name + "/" + field; };
  // Runs before the fields are read, so that a misspelt optional field is an error instead of a
  // silent default. A new field has to be added to kKnown as well as read below.
  for (const auto& [key, value] : j.items()) {
    static const char* kKnown[] = {"note", "theme", "size", "carZ", "islands", "groups", "robots", "clowns",
                                   "clownMoney", "clickAward", "clickCount", "unlock", "moneySuccess",
                                   "moneyFailed", "money", "carriers"};
    if (std::find_if(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return key == k; }) == std::end(kKnown))
      Fail(name + ": unknown field \"" + key + "\"");
  }
  s.note = j.value("note", "");
  s.theme = j.at("theme").get<std::string>();
  if (j.contains("size")) s.size = Vec2(j["size"], where("size"));
  if (!OnGrid(s.size.x) || !OnGrid(s.size.y) || s.size.x < 16 || s.size.y < 16)
    Fail(where("size") + ": the arena's sides are multiples of 4, at least 16");
  s.carZ = j.value("carZ", s.carZ);
  for (const auto& island : j.value("islands", nlohmann::json::array())) {
    if (!island.is_array() || island.size() != 4) Fail(where("islands") + ": each is [x, z, w, d]");
    IslandSpec spec{{island[0].get<float>(), island[1].get<float>()}, {island[2].get<float>(), island[3].get<float>()}};
    if (!OnGrid(spec.size.x) || !OnGrid(spec.size.y) || spec.size.x + spec.size.y == 0)
      Fail(where("islands") + ": an island's sides are multiples of 4, not both 0");
    s.islands.push_back(spec);
  }
  try {
    for (const auto& g : j.value("groups", nlohmann::json::array())) s.groups.push_back(GroupSpec::Parse(g.get<std::string>()));
    for (const auto& r : j.value("robots", nlohmann::json::array())) s.robots.push_back(RobotSpec::Parse(r.get<std::string>()));
  } catch (const std::runtime_error& e) {
    Fail(name + ": " + e.what());
  }
  if (s.groups.empty()) Fail(where("groups") + ": a stage needs at least one crowd");
  // Passing the present member as the default keeps -1 for an absent field, the mark FillTuning
  // looks for. clickCount and unlock have real defaults, 10 and 0, and are not touched there.
  s.clowns = j.value("clowns", s.clowns);
  s.clownMoney = j.value("clownMoney", s.clownMoney);
  s.clownClickAward = j.value("clickAward", s.clownClickAward);
  s.clownClickCount = j.value("clickCount", s.clownClickCount);
  s.unlockProp = j.value("unlock", s.unlockProp);
  s.moneySuccess = j.value("moneySuccess", s.moneySuccess);
  s.moneyFailed = j.value("moneyFailed", s.moneyFailed);
  s.money = j.value("money", s.money);
  s.carriers = j.value("carriers", s.carriers);
  return s;
}

}  // namespace

GroupSpec GroupSpec::Parse(const std::string& text) {
  std::istringstream in(text);
  GroupSpec g;
  std::string word;
  in >> word;
  if (word != "dance" && word != "walk") Fail("\"" + text + "\": a crowd starts with dance or walk");
  g.walking = word == "walk";
  g.at.x = Number(in, text, "X");
  // A vec2's y holds the stage's Z, here as in the paths and sizes.
  g.at.y = Number(in, text, "Z");
  in >> word;
  if (word == "cube") {
    std::string shape;
    in >> shape;
    const auto x = shape.find('x');
    try {
      g.columns = std::stoi(shape.substr(0, x));
      g.rows = std::stoi(shape.substr(x + 1));
    } catch (const std::exception&) {
      Fail("\"" + text + "\": a cube is COLUMNSxROWS");
    }
    // Without an "x", find gives npos and x + 1 wraps to 0, so "12" parses as 12 columns and 12
    // rows; the npos test is what rejects it.
    if (x == std::string::npos || g.columns < 1 || g.rows < 1) Fail("\"" + text + "\": a cube is COLUMNSxROWS");
  } else if (word == "sphere") {
    g.cube = false;
    g.radius = Number(in, text, "the sphere's radius");
  } else {
    Fail("\"" + text + "\": the fill is cube or sphere");
  }
  while (in >> word) {
    if (word == "gap") g.gap = Number(in, text, "the gap");
    else if (word == "clip") in >> g.clip;
    else if (word == "speed") g.speedOfMove = Number(in, text, "the speed"), g.speedOfChase = Number(in, text, "the chase speed");
    else if (!ReadPath(word, in, text, g.path)) Fail("\"" + text + "\": unknown word \"" + word + "\"");
  }
  // Equal means a mismatch: a walking crowd with an empty path gives true == true, a dancing one
  // with a path false == false.
  if (g.walking == g.path.empty()) Fail("\"" + text + "\": a walking crowd has a way path and a dancing one none");
  return g;
}

RobotSpec RobotSpec::Parse(const std::string& text) {
  std::istringstream in(text);
  RobotSpec r;
  std::string word;
  in >> word;
  if (word != "robot") Fail("\"" + text + "\": a robot patrol starts with robot");
  r.at.x = Number(in, text, "X");
  r.at.y = Number(in, text, "Z");
  while (in >> word) {
    if (word == "count") r.count = static_cast<int>(Number(in, text, "the count"));
    else if (!ReadPath(word, in, text, r.path)) Fail("\"" + text + "\": unknown word \"" + word + "\"");
  }
  if (r.path.empty() || r.count < 1) Fail("\"" + text + "\": a robot patrol has a way path and at least one robot");
  return r;
}

LevelBook LevelBook::FromJson(const nlohmann::json& j) {
  LevelBook book;
  for (const auto& [name, t] : j.at("themes").items()) {
    ThemeSpec theme{t.at("ground").get<std::string>(), t.at("backdrop").get<std::string>(),
                    t.at("decoration").get<std::vector<std::string>>()};
    if (theme.decoration.empty()) Fail("themes/" + name + ": a theme needs decoration");
    if (t.contains("zombieTint")) theme.zombieTint = Tint(t["zombieTint"], "themes/" + name + "/zombieTint");
    book.themes[name] = theme;
  }
  const auto knownTheme = [&](const StageSpec& s) {
    if (!book.themes.count(s.theme)) Fail(s.name + "/theme: no theme \"" + s.theme + "\"");
  };
  int number = 0;
  for (const auto& level : j.at("levels")) {
    // Numbers come from the position in the array, starting at 1, so inserting a level renames the
    // stages after it and shifts the tuning that follows the level's number.
    LevelSpec spec{++number, {}};
    int stage = 0;
    for (const auto& s : level.at("stages")) {
      spec.stages.push_back(ReadStage(s, "Stage" + std::to_string(number) + "_" + std::to_string(++stage)));
      knownTheme(spec.stages.back());
    }
    if (spec.stages.empty()) Fail("level " + std::to_string(number) + ": no stage");
    book.levels.push_back(std::move(spec));
  }
  int bonus = 0;
  for (const auto& s : j.value("bonus", nlohmann::json::array())) {
    book.bonus.push_back(ReadStage(s, "Bonus" + std::to_string(++bonus)));
    knownTheme(book.bonus.back());
  }
  return book;
}

// A negative value means left out; 0 or more is kept. The order matters: moneyFailed and money
// build on moneySuccess, carriers and clownClickAward on clowns. At level 7 with 101 zombies and
// nothing given, success is 1000, failed 1000 / 3 = 333 cut to 330, money 1000, clowns 2, carriers
// max(2, 50) = 50, clownMoney 34 and clownClickAward 92.
void LevelBook::FillTuning(StageSpec& s, int level, int zombies) {
  if (s.moneySuccess < 0) s.moneySuccess = 300 + 100 * static_cast<int64_t>(level);
  if (s.moneyFailed < 0) s.moneyFailed = s.moneySuccess / 3 / 10 * 10;
  if (s.money < 0) s.money = s.moneySuccess;
  // Integer division makes the steps: levels 2 to 6 give 1 clown, 7 to 11 give 2, and the cap of 5
  // is reached at level 22.
  if (s.clowns < 0) s.clowns = level >= 2 ? std::min(5, 1 + (level - 2) / 5) : 0;
  if (s.carriers < 0) s.carriers = std::max<int64_t>(s.clowns, zombies / 2);
  if (s.clownMoney < 0) s.clownMoney = std::min(60, 20 + 2 * level);
  if (s.clownClickAward < 0) s.clownClickAward = s.clowns > 0 ? std::min(200, 50 + 6 * level) : 0;
}

}  // namespace levelmaker
