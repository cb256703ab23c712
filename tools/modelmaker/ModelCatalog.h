#pragma once
// Every model the game ships, and the manifest that lists them. The manifest
// (Models/manifest.json) is written last, so a run that fails half-way is redone by the build:
//   {"models": [{"name", "path" (resource path, no extension), "kind", "baked", "vertices",
//                "nodes" (paths below the root), "clips": [{"name", "frames", "loop"}],
//                "parts": {node path ("" = the root): part resource path}}]}
// A model made of several rigid meshes (cars, the robot, the big clown, some props) also gets
// each mesh as its own part file, Models/<folder>/Parts/<mesh name>.glb, in its node's space,
// so that a template can put each part on its own object and move it. A skinned model (the
// zombies) is also cut into one rigid part per bone (BoneParts), listed under the bone's path,
// for the bodies that fall apart when a zombie dies.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/modelmaker/ModelSpec.h"

namespace modelmaker {

class ModelCatalog {
 public:
  static std::vector<ModelSpec> All();
  // Empties <modelsDir>, writes <modelsDir>/<folder>/<name>.glb for every model (and its parts),
  // then <modelsDir>/manifest.json.
  static void WriteAll(const std::vector<ModelSpec>& models, const std::filesystem::path& modelsDir);
  // A Markdown table of the models (name, kind, vertices, clips) for the docs.
  static std::string Summary(const std::vector<ModelSpec>& models);
  static std::vector<std::string> NodePaths(const ModelSpec& spec);
  static bool HasParts(const ModelSpec& spec);
  static std::string PartPath(const ModelSpec& spec, int mesh);
};

}  // namespace modelmaker
