#pragma once
// Keeps the run HUD's edge arrows clear of each other and of the HUD's panels. UIArrow puts
// each arrow where its direction leaves the screen; after every frame's updates this slides
// each one the shortest way off anything it overlaps (the back button, the level and money
// panels, the stage dots, the turn hints, the final-stage banner, the arrows placed before
// it), so arrows pointing the same way stack side by side along their edge and arrows near the
// top sit under the top panel instead of on it. It only moves what is drawn: the directions
// and numbers are the arrows' own.
//
// On the HUD's root; the arrows are its children with UIArrow, anchored at its middle.
// `keepClear` names what to keep clear of by path under the canvas ("UIRunning/Back",
// "UIMoney/Bar"); paths that are not there or not shown are skipped.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

class UIArrow;

class MarkerLayout : public engine::Component {
 public:
  std::vector<std::string> keepClear;
  float gap = 12;  // canvas units left between neighbours

  static constexpr int kRows = 3;  // rows of markers an edge stacks before giving up

  static void DeclareFields(engine::Fields<MarkerLayout>& f) {
    f.Add("keepClear", &MarkerLayout::keepClear);
    f.Add("gap", &MarkerLayout::gap);
  }

  void LateUpdate() override;

  // Moves each of `movable` in order, staying inside `bounds` and `gap` clear of its
  // neighbours: one that slides across (a top or bottom marker) first steps up or down off
  // whatever of `fixed` it overlaps; then each slides along its edge to the nearest spot clear
  // of `fixed` and of the movable placed before it, so markers stack along their edge instead
  // of spilling into the play area; when its row is full it takes the next row in.
  // `slide[i]` says which way movable i may move past the others (x, y).
  static void Separate(std::vector<engine::ui::UiRect>& movable, const std::vector<glm::bvec2>& slide,
                       const std::vector<engine::ui::UiRect>& fixed, const engine::ui::UiRect& bounds, float gap);
  // Across for an arrow bound for the top or bottom edge, up and down for one bound for a side.
  static glm::bvec2 AlongItsEdge(const UIArrow& arrow);

 private:
  // Each frame's lists, kept from frame to frame so that a steady HUD allocates nothing.
  std::vector<engine::ui::UiRect> fixed_;
  std::vector<UIArrow*> arrows_;
  std::vector<engine::ui::UiRect> placed_;
  std::vector<glm::vec2> bound_;
  std::vector<glm::bvec2> slide_;
};
