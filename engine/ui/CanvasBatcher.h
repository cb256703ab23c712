#pragma once
// Turns a canvas's tree into draw batches: objects in tree order (a parent before its
// children, a later sibling over an earlier one), hidden objects and disabled graphics left
// out, each graphic's mesh moved into canvas units and cut to the RectMasks above it.
// Consecutive graphics with the same texture share a batch, so order is kept exactly.
#include <optional>
#include <vector>

#include "engine/ui/CanvasBatch.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiVertex.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

class CanvasBatcher {
 public:
  // Replaces `batches` with the batches of the tree under `root`.
  void Build(GameObject& root, std::vector<CanvasBatch>& batches);

 private:
  void Visit(GameObject& object, std::optional<UiRect> clip);
  void Append(Graphic& graphic, const std::optional<UiRect>& clip);
  CanvasBatch& BatchFor(const Graphic& graphic);

  std::vector<CanvasBatch>* batches_ = nullptr;
  VertexHelper helper_;
  std::vector<UiVertex> stream_;
};

}  // namespace engine::ui
