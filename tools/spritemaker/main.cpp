// spritemaker OUT_DIR [PARTICLE_DIR]
// Draws every UI sprite, packs them into one atlas page and writes OUT_DIR/Atlas.png with its
// index OUT_DIR/Atlas.json (pixel rectangles by sprite name, origin at the top left, plus
// nine-slice borders for the sprites that stretch); with PARTICLE_DIR, also each particle
// texture of the effects as PARTICLE_DIR/<name>.png.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "tools/spritemaker/AtlasPacker.h"
#include "tools/spritemaker/ParticleSprites.h"
#include "tools/spritemaker/PngFile.h"
#include "tools/spritemaker/SpriteBook.h"

namespace {

namespace fs = std::filesystem;
using spritemaker::Canvas;

// Passed to the packer as its size limit; the page itself takes the width and height that Pack
// returns.
constexpr int kMaxAtlasSize = 2048;

// Pairs sprites with placements by position, so the atlas must have been packed from this book's
// sprites in their order. Entries are keyed by name: a repeated name would replace the earlier
// entry.
nlohmann::json Index(const spritemaker::SpriteBook& book, const spritemaker::PackedAtlas& atlas) {
  nlohmann::json sprites = nlohmann::json::object();
  for (size_t i = 0; i < book.Sprites().size(); ++i) {
    const spritemaker::SpriteDef& s = book.Sprites()[i];
    nlohmann::json entry = {
        {"x", atlas.placements[i].x}, {"y", atlas.placements[i].y}, {"w", s.width}, {"h", s.height}};
    // Written only for sprites that have borders, so a missing key means the sprite is not sliced.
    // Button/Green gets [40, 40, 40, 56].
    if (s.border) entry["border"] = {s.border->left, s.border->top, s.border->right, s.border->bottom};
    sprites[s.name] = entry;
  }
  return {{"about",
           "UI sprites by name: pixel rectangles in the image, origin top left; \"border\" is the "
           "nine-slice inset [left, top, right, bottom] that keeps its size when the sprite stretches."},
          {"image", "Atlas.png"},
          {"width", atlas.width},
          {"height", atlas.height},
          {"sprites", sprites}};
}

// Draws one sprite into its own canvas; adds to `faults` what is wrong with it.
Canvas Draw(const spritemaker::SpriteDef& s, std::string& faults) {
  Canvas cell(s.width, s.height);
  s.draw(cell);
  if (!cell.AnyVisible(0, 0, s.width, s.height)) faults += "\n  \"" + s.name + "\" draws nothing";
  // Visible pixels on the cell's frame suggest a shape that runs past it; solid sprites fill their
  // cell on purpose. Faults are collected rather than thrown, so one run reports them all.
  if (!s.solid && cell.FrameVisible()) faults += "\n  \"" + s.name + "\" is cut off by the edge of its cell";
  return cell;
}

// Each file is written as soon as it is drawn, before main looks at the faults, so a failing run
// can still leave new particle files.
void WriteParticles(const fs::path& dir, std::string& faults) {
  fs::create_directories(dir);
  for (const auto& s : spritemaker::ParticleSprites::All()) {
    Canvas cell = Draw(s, faults);
    cell.BleedEdges();
    spritemaker::PngFile::Write(dir / (s.name + ".png"), cell);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: spritemaker OUT_DIR [PARTICLE_DIR]\n");
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const spritemaker::SpriteBook book = spritemaker::SpriteBook::All();
    std::vector<spritemaker::Cell> cells;
    // Cells go in book order, which lets index i below stand for both sprite and placement.
    for (const auto& s : book.Sprites()) cells.push_back({s.width, s.height});
    const spritemaker::PackedAtlas packed = spritemaker::AtlasPacker::Pack(cells, kMaxAtlasSize);
    Canvas atlas(packed.width, packed.height);
    std::string faults;
    for (size_t i = 0; i < book.Sprites().size(); ++i) {
      atlas.Place(Draw(book.Sprites()[i], faults), packed.placements[i].x, packed.placements[i].y);
    }
    if (argc == 3) WriteParticles(argv[2], faults);
    // Thrown before anything is written to OUT_DIR, so bad sprites leave an existing atlas and
    // index as they were.
    if (!faults.empty()) throw std::runtime_error("bad sprites:" + faults);
    // Comes after the checks in Draw, which therefore judge only what the sprites drew themselves.
    atlas.BleedEdges();
    const fs::path outDir = argv[1];
    fs::create_directories(outDir);
    spritemaker::PngFile::Write(outDir / "Atlas.png", atlas);
    // The temporary stream closes at the end of this statement, which flushes the index to disk.
    std::ofstream(outDir / "Atlas.json") << Index(book, packed).dump(1) << '\n';
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("spritemaker: %zu sprites on %dx%d, %.2f s\n", book.Sprites().size(), packed.width, packed.height,
                took.count());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "spritemaker: %s\n", e.what());
    return 1;
  }
}
