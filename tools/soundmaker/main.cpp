// soundmaker NAMES_JSON OUT_DIR
// Makes every clip listed in the game's sound name list (content/Sound/names.json) from its
// recipe and writes OUT_DIR/<name>.wav. Fails when a listed name has no recipe, a recipe has no
// listed name, a clip's looping disagrees with the list, or the set outgrows its size budget.
// WAV files in OUT_DIR that the list no longer names are removed.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "tools/soundmaker/Mastering.h"
#include "tools/soundmaker/RecipeBook.h"
#include "tools/soundmaker/WavFile.h"

namespace {

namespace fs = std::filesystem;
using soundmaker::Recipe;
using soundmaker::RecipeBook;

constexpr uintmax_t kBudgetBytes = 5u * 1024u * 1024u;

struct Listed {
  std::string name;
  bool loop;
};

std::vector<Listed> ReadNames(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  const nlohmann::json json = nlohmann::json::parse(in);
  std::vector<Listed> listed;
  for (const auto& clip : json.at("clips")) {
    listed.push_back({clip.at("name").get<std::string>(), clip.value("loop", false)});
  }
  return listed;
}

// Every recipe must be listed and every listed name must have a recipe, with the same looping.
void CheckAgainstBook(const std::vector<Listed>& listed, const RecipeBook& book) {
  std::set<std::string> names;
  for (const Listed& clip : listed) {
    if (!names.insert(clip.name).second) throw std::runtime_error("\"" + clip.name + "\" is listed twice");
    const Recipe* recipe = book.Find(clip.name);
    if (recipe == nullptr) throw std::runtime_error("no recipe for the listed sound \"" + clip.name + "\"");
    if ((recipe->loopSeconds > 0) != clip.loop) {
      throw std::runtime_error("\"" + clip.name + "\": the list and the recipe disagree on looping");
    }
  }
  for (const std::string& name : book.Names()) {
    if (!names.count(name)) throw std::runtime_error("the recipe \"" + name + "\" is not in the name list");
  }
}

// Seeds each clip by its name, so adding or reordering clips never changes another clip.
uint64_t SeedFor(const std::string& name) {
  uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ULL;
  return hash;
}

uintmax_t MakeClip(const Listed& clip, const Recipe& recipe, const fs::path& outDir) {
  engine::Random rng(SeedFor(clip.name));
  const soundmaker::Signal finished = soundmaker::Mastering::Finish(recipe.make(rng), recipe);
  return soundmaker::WavFile::Write(outDir / (clip.name + ".wav"), soundmaker::WavFile::Quantise(finished), clip.loop);
}

void RemoveUnlisted(const fs::path& outDir, const std::vector<Listed>& listed) {
  std::set<fs::path> keep;
  for (const Listed& clip : listed) keep.insert(outDir / (clip.name + ".wav"));
  for (const auto& entry : fs::directory_iterator(outDir)) {
    if (entry.path().extension() == ".wav" && !keep.count(entry.path())) fs::remove(entry.path());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soundmaker NAMES_JSON OUT_DIR\n");
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Listed> listed = ReadNames(argv[1]);
    const RecipeBook book = RecipeBook::All();
    CheckAgainstBook(listed, book);
    const fs::path outDir = argv[2];
    fs::create_directories(outDir);
    uintmax_t total = 0;
    for (const Listed& clip : listed) {
      try {
        total += MakeClip(clip, *book.Find(clip.name), outDir);
      } catch (const std::exception& e) {
        throw std::runtime_error("\"" + clip.name + "\": " + e.what());
      }
    }
    RemoveUnlisted(outDir, listed);
    if (total > kBudgetBytes)
      throw std::runtime_error("the clips take " + std::to_string(total) + " bytes, over the budget");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("soundmaker: %zu clips, %.2f MB, %.2f s\n", listed.size(), static_cast<double>(total) / (1024 * 1024),
                took.count());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundmaker: %s\n", e.what());
    return 1;
  }
}
