// dd_animbaker <model manifest> <content dir>: bakes every clip of every model the manifest marks
// as baked into <content dir>/AnimMaps/{model}_{clip}.animMap, and lists them in
// <content dir>/AnimMaps/index.json ({model: [{"clip", "path", "name", "animLen", "animMapWidth",
// "animMapHeight"}]}). Any baker error fails the run, so bad content stops the build.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/animbaker/AnimMapBaker.h"
#include "tools/animbaker/AnimMapFile.h"
#include "tools/animbaker/GltfModelLoader.h"

namespace {

nlohmann::json BakeModel(const std::filesystem::path& contentDir, const std::string& path, bool& failed) {
  const animbaker::ModelObject model = animbaker::GltfModelLoader::Load(contentDir / (path + ".glb"));
  animbaker::AnimMapBaker baker([&](const std::string& line) {
    std::cerr << "dd_animbaker: " << model.name << ": " << line << "\n";
    failed = true;
  });
  baker.SetAnimData(&model);
  const std::vector<animbaker::BakedData> baked = baker.Bake();
  if (failed) return nlohmann::json::array();
  // With no error every clip was baked, in the model's clip order.
  const std::vector<animbaker::AnimClip>& clips = model.animation->Clips();
  const int vertices = static_cast<int>(model.renderer->VertexCount());
  nlohmann::json entries = nlohmann::json::array();
  for (size_t i = 0; i < baked.size(); ++i) {
    const animbaker::AnimClip& clip = clips.at(i);
    animbaker::AnimMapFile::Write(contentDir / "AnimMaps" / baked[i].name, baked[i], {vertices, clip.frameRate, clip.loop});
    entries.push_back({{"clip", clip.name},
                       {"path", "AnimMaps/" + model.name + "_" + clip.name},
                       {"name", baked[i].name},
                       {"animLen", baked[i].animLen},
                       {"animMapWidth", baked[i].animMapWidth},
                       {"animMapHeight", baked[i].animMapHeight},
                       {"loop", clip.loop}});
  }
  return entries;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: dd_animbaker <model manifest> <content dir>\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    const nlohmann::json manifest = nlohmann::json::parse(in);
    const std::filesystem::path contentDir = argv[2];
    // The folder is this tool's alone: clips dropped from a model must not linger.
    std::filesystem::remove_all(contentDir / "AnimMaps");
    nlohmann::json index = nlohmann::json::object();
    bool failed = false;
    for (const nlohmann::json& model : manifest.at("models")) {
      if (!model.at("baked").get<bool>()) continue;
      index[model.at("name").get<std::string>()] = BakeModel(contentDir, model.at("path").get<std::string>(), failed);
    }
    if (failed) return 1;
    std::ofstream out(contentDir / "AnimMaps" / "index.json", std::ios::trunc);
    out << index.dump(1) << "\n";
    return out ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "dd_animbaker: " << e.what() << "\n";
    return 1;
  }
}
