/*
 * Gathers the specs from the makers and turns them into .glb files, part files and a JSON
 * manifest. WriteAll drives the output: for a spec it writes the whole model, then its parts, then
 * adds a manifest entry that names both. NodePaths and PartPath supply the strings that tie the
 * manifest to the files. The set of written part paths lives for one WriteAll run, so models that
 * share a part write it once.
 */
#include "tools/modelmaker/ModelCatalog.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/modelmaker/ActorMaker.h"
#include "tools/modelmaker/BoneParts.h"
#include "tools/modelmaker/CarMaker.h"
#include "tools/modelmaker/GlbWriter.h"
#include "tools/modelmaker/PropMaker.h"
#include "tools/modelmaker/ZombieMaker.h"

namespace modelmaker {

std::vector<ModelSpec> ModelCatalog::All() {
  std::vector<ModelSpec> all = CarMaker::MakeAll();
  for (auto* group : {ZombieMaker::MakeAll, PropMaker::MakeProps, PropMaker::MakeScenery}) {
    for (ModelSpec& spec : group()) all.push_back(std::move(spec));
  }
  all.push_back(ActorMaker::MakeRobot());
  all.push_back(ActorMaker::MakeBigClown());
  return all;
}

// A parent's path is read while its children's are built, so a parent must stand before its
// children in spec.nodes, with the root at index 0. Root, Base (parent 0) and Chasis (parent 1)
// give "Base" and "Base/Chasis".
std::vector<std::string> ModelCatalog::NodePaths(const ModelSpec& spec) {
  std::vector<std::string> paths(spec.nodes.size());
  for (size_t i = 1; i < spec.nodes.size(); ++i) {
    const int parent = spec.nodes[i].parent;
    paths[i] = parent <= 0 ? spec.nodes[i].name : paths[parent] + "/" + spec.nodes[i].name;
  }
  // Dropping the root's empty entry shifts the rest down: node i is found at paths[i - 1], which
  // both part writers rely on. The erase needs at least one node.
  paths.erase(paths.begin());
  return paths;
}

// A single rigid mesh is already a file of its own, so parts start at two meshes.
bool ModelCatalog::HasParts(const ModelSpec& spec) { return spec.meshes.size() > 1 && spec.joints.empty(); }

std::string ModelCatalog::PartPath(const ModelSpec& spec, int mesh) {
  return "Models/" + spec.folder + "/Parts/" + spec.meshes[mesh].name;
}

namespace {

// One mesh as a model of its own, in the space it was built in.
void WritePart(const std::string& name, const MeshBuilder& geometry, Surface surface, const std::filesystem::path& file) {
  ModelSpec part;
  part.name = name;
  part.AddNode(part.name, -1);
  part.meshes.push_back({name, geometry, surface, false});
  part.nodes[0].mesh = 0;
  GlbWriter::Write(part, file);
}

// A skinned model's rigid pieces, one per bone, listed under the bone's node path.
nlohmann::json WriteBoneParts(const ModelSpec& spec, const std::filesystem::path& modelsDir) {
  nlohmann::json parts = nlohmann::json::object();
  const std::vector<std::string> paths = ModelCatalog::NodePaths(spec);
  for (const BonePart& bone : BoneParts::Split(spec)) {
    const std::string path = "Models/" + spec.folder + "/Parts/" + bone.name;
    // bone.node must not be 0, since the root has no entry in paths.
    parts[paths[bone.node - 1]] = path;
    // path already starts with Models/, so it is resolved against the parent of modelsDir; the
    // parts land inside that folder when modelsDir itself ends in Models with no trailing
    // separator.
    WritePart(bone.name, bone.geometry, Surface::Matte, modelsDir.parent_path() / (path + ".glb"));
  }
  return parts;
}

// Writes each mesh of `spec` as a model of its own (once per name: variants share wheels), or a
// skinned model's bone pieces, and returns the parts by node path.
nlohmann::json WriteParts(const ModelSpec& spec, const std::filesystem::path& modelsDir, std::set<std::string>& written) {
  if (!spec.joints.empty()) return WriteBoneParts(spec, modelsDir);
  nlohmann::json parts = nlohmann::json::object();
  if (!ModelCatalog::HasParts(spec)) return parts;
  const std::vector<std::string> paths = ModelCatalog::NodePaths(spec);
  for (size_t n = 0; n < spec.nodes.size(); ++n) {
    const int mesh = spec.nodes[n].mesh;
    if (mesh < 0) continue;
    const std::string path = ModelCatalog::PartPath(spec, mesh);
    // Recorded before the duplicate check, so a model that shares an already written part still
    // lists it.
    parts[n == 0 ? "" : paths[n - 1]] = path;
    // The path alone decides: meshes with the same name in one folder must hold the same geometry,
    // because the first one is kept.
    if (!written.insert(path).second) continue;
    const MeshSpec& source = spec.meshes[mesh];
    WritePart(source.name, source.geometry, source.surface, modelsDir.parent_path() / (path + ".glb"));
  }
  return parts;
}

}  // namespace

void ModelCatalog::WriteAll(const std::vector<ModelSpec>& models, const std::filesystem::path& modelsDir) {
  // The folder is this tool's alone: models dropped from the catalogue must not linger.
  std::filesystem::remove_all(modelsDir);
  nlohmann::json list = nlohmann::json::array();
  std::set<std::string> writtenParts;
  for (const ModelSpec& spec : models) {
    GlbWriter::Write(spec, modelsDir / spec.folder / (spec.name + ".glb"));
    nlohmann::json parts = WriteParts(spec, modelsDir, writtenParts);
    // Starting as an array makes a model without clips list [] and not null.
    nlohmann::json clips = nlohmann::json::array();
    for (const ClipSpec& clip : spec.clips) clips.push_back({{"name", clip.name}, {"frames", clip.frames}, {"loop", clip.loop}});
    list.push_back({{"name", spec.name},
                    {"path", "Models/" + spec.folder + "/" + spec.name},
                    {"kind", spec.kind},
                    {"baked", spec.baked},
                    {"vertices", spec.VertexCount()},
                    {"nodes", NodePaths(spec)},
                    {"clips", clips},
                    {"parts", parts}});
  }
  std::ofstream out(modelsDir / "manifest.json", std::ios::trunc);
  out << nlohmann::json{{"models", list}}.dump(1) << "\n";
  if (!out) throw std::runtime_error("cannot write the model manifest");
}

std::string ModelCatalog::Summary(const std::vector<ModelSpec>& models) {
  std::ostringstream s;
  s << "| Model | Kind | Vertices | Clips |\n|---|---|---|---|\n";
  for (const ModelSpec& spec : models) {
    s << "| " << spec.folder << "/" << spec.name << " | " << spec.kind << " | " << spec.VertexCount() << " | ";
    for (size_t i = 0; i < spec.clips.size(); ++i) s << (i ? ", " : "") << spec.clips[i].name;
    s << " |\n";
  }
  return s.str();
}

}  // namespace modelmaker
