/*
 * Draws the content's materials once through the device's own renderer, using an ordinary queue of
 * unit quads. It returns at once without a device or when this device generation was already
 * prepared, so repeated calls are cheap.
 */
#include "engine/render/ShaderWarmup.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/FrameUniforms.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// The folders the content keeps its materials in.
constexpr const char* kMaterialFolders[] = {"Materials", "Materials/Fx"};

std::vector<std::shared_ptr<const Material>> ContentMaterials() {
  std::vector<std::shared_ptr<const Material>> out;
  for (const char* folder : kMaterialFolders)
    for (const std::string& path : Resources::List(folder, ".json"))
      if (auto material = Resources::Get<Material>(path)) out.push_back(std::move(material));
  return out;
}

uint32_t preparedGeneration = 0;

}  // namespace

void ShaderWarmup::PrepareContent() {
  GraphicsDevice* device = GraphicsDevice::Current();
  if (!device || preparedGeneration == GraphicsDevice::CurrentGeneration()) return;
  preparedGeneration = GraphicsDevice::CurrentGeneration();
  // Holds the materials until the draw is done, since the queue's items point to them.
  const auto materials = ContentMaterials();
  const Mesh& quad = *MeshPrimitives::Get(PrimitiveShape::Quad);
  RenderQueue queue;
  for (const auto& m : materials) {
    // Plain and instanced draws use different shader variants, so a material that instances is
    // queued both ways.
    queue.Add(quad, *m, glm::mat4(1.0f), 0);
    if (m->Instancing()) queue.AddInstance(quad, *m, InstanceData{}, 0);
  }
  queue.Finish();
  // Every vertex lands on one point: nothing reaches the screen, while the driver still makes
  // each draw's code and uploads its textures.
  FrameUniforms nowhere;
  nowhere.viewProjection = glm::mat4(0.0f);
  CameraView pixel;
  // Leaves the current target's colour and depth as they were.
  pixel.clear = ClearMode::Nothing;
  Renderer& renderer = device->GetRenderer();
  renderer.Render(pixel, nowhere, queue);
  // Keeps these draws out of the renderer's counts.
  renderer.ResetStats();
}

}  // namespace engine
