#pragma once
// The work a GL driver does on the first draw of each material, done while a scene loads
// instead of on its first frame. A software driver (llvmpipe) builds machine code for each
// shader variant with its blend, depth and texture state when it is first drawn, and for each
// texture format when its mipmaps are first made; a phone's driver links and uploads then.
// Every material of the content (Materials/ and Materials/Fx/) is drawn once, instanced too
// when it draws instanced, with its textures uploaded, but with every vertex on one point so
// nothing shows: a stage built on the first frame then finds its materials' code made.
namespace engine {

class ShaderWarmup {
 public:
  // Once per graphics device; nothing without one.
  static void PrepareContent();
};

}  // namespace engine
