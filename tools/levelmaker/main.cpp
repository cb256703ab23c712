// levelmaker DESCRIPTION OUT_DIR: writes every level of the description as stage templates,
// OUT_DIR/Prefabs/GameScene/<level>/<stage>.json, and the bonus arenas as
// OUT_DIR/Prefabs/GameBonus/<n>.json, after clearing both folders of what an earlier run left;
// prints one line per stage (its zombies and crowds). Exits 1 on a fault in the description.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/levelmaker/LevelBook.h"
#include "tools/levelmaker/StageWriter.h"

namespace fs = std::filesystem;
using levelmaker::LevelBook;
using levelmaker::StageSpec;
using levelmaker::StageWriter;

namespace {

void Save(const fs::path& file, const nlohmann::json& stage) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file);
  out << stage.dump(1) << "\n";
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

int CountZombies(const StageSpec& s) {
  int zombies = 0;
  for (const auto& g : s.groups) zombies += StageWriter::Zombies(g);
  return zombies;
}

void Make(const LevelBook& book, const fs::path& out) {
  const fs::path levels = out / "Prefabs" / "GameScene", bonus = out / "Prefabs" / "GameBonus";
  fs::remove_all(levels);
  fs::remove_all(bonus);
  for (const auto& level : book.levels)
    for (size_t i = 0; i < level.stages.size(); ++i) {
      const StageSpec& s = level.stages[i];
      Save(levels / std::to_string(level.number) / (std::to_string(i + 1) + ".json"),
           StageWriter::Write(s, book.themes.at(s.theme), level.number));
      std::printf("%s: %d zombies, %zu crowds\n", s.name.c_str(), CountZombies(s), s.groups.size());
    }
  for (size_t i = 0; i < book.bonus.size(); ++i) {
    const StageSpec& s = book.bonus[i];
    Save(bonus / (std::to_string(i + 1) + ".json"), StageWriter::Write(s, book.themes.at(s.theme), 0));
    std::printf("%s: %d zombies, %zu crowds\n", s.name.c_str(), CountZombies(s), s.groups.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: levelmaker DESCRIPTION OUT_DIR\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    Make(LevelBook::FromJson(nlohmann::json::parse(in, nullptr, true, true)), argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "levelmaker: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
