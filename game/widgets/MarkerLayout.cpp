#include "game/widgets/MarkerLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/UIArrow.h"

REGISTER_COMPONENT(MarkerLayout);

namespace {

using engine::ui::RectTransform;
using engine::ui::UiRect;

bool Overlap(const UiRect& a, const UiRect& b, float gap) {
  return a.min.x < b.max.x + gap && b.min.x < a.max.x + gap && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}

UiRect Moved(const UiRect& r, glm::vec2 by) { return {r.min + by, r.max + by}; }

bool Inside(const UiRect& r, const UiRect& bounds) {
  return r.min.x >= bounds.min.x && r.min.y >= bounds.min.y && r.max.x <= bounds.max.x && r.max.y <= bounds.max.y;
}

// The shortest of the allowed moves that take `r` off `other`, preferring one that stays inside.
glm::vec2 ShortestWayOff(const UiRect& r, const UiRect& other, const UiRect& bounds, float gap, glm::bvec2 allowed) {
  std::vector<glm::vec2> moves;
  if (allowed.x) moves.insert(moves.end(), {{other.max.x + gap - r.min.x, 0}, {other.min.x - gap - r.max.x, 0}});
  if (allowed.y) moves.insert(moves.end(), {{0, other.max.y + gap - r.min.y}, {0, other.min.y - gap - r.max.y}});
  glm::vec2 best{0.0f};
  float bestLength = -1;
  bool bestInside = false;
  for (glm::vec2 move : moves) {
    const bool inside = Inside(Moved(r, move), bounds);
    const float length = std::abs(move.x) + std::abs(move.y);
    if (bestLength < 0 || (inside && !bestInside) || (inside == bestInside && length < bestLength)) {
      best = move;
      bestLength = length;
      bestInside = inside;
    }
  }
  return best;
}

// The move along `axis` (0: x, 1: y) to the nearest place where `r` overlaps none of `taken`
// and stays inside `bounds`; none when there is no such place.
std::optional<glm::vec2> NearestFreeSlide(const UiRect& r, int axis, const std::vector<UiRect>& taken, const UiRect& bounds, float gap) {
  const int across = 1 - axis;
  const float length = r.max[axis] - r.min[axis];
  // The ranges of r.min[axis] that would overlap each rect sharing r's band across the axis.
  // The buffers are kept from call to call, so a steady frame allocates nothing.
  static thread_local std::vector<std::pair<float, float>> blocked;
  static thread_local std::vector<float> candidates;
  blocked.clear();
  for (const UiRect& t : taken)
    if (r.min[across] < t.max[across] + gap && t.min[across] < r.max[across] + gap)
      blocked.emplace_back(t.min[axis] - gap - length, t.max[axis] + gap);
  const float low = bounds.min[axis], high = bounds.max[axis] - length;
  auto free = [&](float start) {
    if (start < low - 1e-3f || start > high + 1e-3f) return false;
    for (const auto& [from, to] : blocked)
      if (start > from + 1e-3f && start < to - 1e-3f) return false;
    return true;
  };
  candidates.assign(1, r.min[axis]);
  for (const auto& [from, to] : blocked) candidates.insert(candidates.end(), {from, to});
  float best = 0;
  float bestDistance = -1;
  for (float start : candidates) {
    const float distance = std::abs(start - r.min[axis]);
    if ((bestDistance < 0 || distance < bestDistance) && free(start)) {
      best = start;
      bestDistance = distance;
    }
  }
  if (bestDistance < 0) return std::nullopt;
  glm::vec2 move{0.0f};
  move[axis] = best - r.min[axis];
  return move;
}

// One row further in from the edge `r` sits on, across `axis`: down from the top, up from the
// bottom, in from a side.
glm::vec2 NextRowIn(const UiRect& r, int axis, const UiRect& bounds, float gap) {
  const int across = 1 - axis;
  const float middle = (bounds.min[across] + bounds.max[across]) / 2;
  const float centre = (r.min[across] + r.max[across]) / 2;
  glm::vec2 step{0.0f};
  step[across] = (centre > middle ? -1.0f : 1.0f) * (r.max[across] - r.min[across] + gap);
  return step;
}

UiRect ClampInto(const UiRect& r, const UiRect& bounds) {
  const glm::vec2 low = glm::max(bounds.min - r.min, glm::vec2(0.0f));
  const glm::vec2 high = glm::min(bounds.max - r.max, glm::vec2(0.0f));
  return Moved(r, low + high);
}

}  // namespace

glm::bvec2 MarkerLayout::AlongItsEdge(const UIArrow& arrow) {
  // UIArrow puts a side arrow exactly its half width in from the side; anything else is bound
  // for the top or the bottom (or the middle, for straight up or down).
  const float side = arrow.CanvasSize(glm::vec2(engine::Input::ScreenSize())).x / 2 - arrow.ArrWidth_2;
  const bool onSide = std::abs(arrow.targetPos.x) >= side - 0.5f;
  return onSide ? glm::bvec2(false, true) : glm::bvec2(true, false);
}

void MarkerLayout::Separate(std::vector<UiRect>& movable, const std::vector<glm::bvec2>& slide,
                            const std::vector<UiRect>& fixed, const UiRect& bounds, float gap) {
  static thread_local std::vector<UiRect> taken;
  taken.assign(fixed.begin(), fixed.end());
  for (size_t i = 0; i < movable.size(); ++i) {
    UiRect& r = movable[i];
    // An arrow of the top or bottom edge first steps in off the panels along that edge (under
    // the top panel); then every arrow slides along its edge to the nearest spot clear of
    // everything placed so far.
    const int along = slide[i].x ? 0 : 1;
    if (along == 0)
      for (int pass = 0; pass < 2; ++pass)
        for (const UiRect& other : fixed)
          if (Overlap(r, other, gap)) r = ClampInto(Moved(r, ShortestWayOff(r, other, bounds, gap, {false, true})), bounds);
    // A full edge stacks a second row inside the first, and so on.
    UiRect row = r;
    for (int rows = 0; rows < kRows; ++rows) {
      if (const auto slide = NearestFreeSlide(row, along, taken, bounds, gap)) {
        r = Moved(row, *slide);
        break;
      }
      row = Moved(row, NextRowIn(row, along, bounds, gap));
    }
    taken.push_back(r);
  }
}

void MarkerLayout::LateUpdate() {
  auto* root = GetComponent<RectTransform>();
  engine::Transform* canvas = transform().Parent();
  if (!root || !canvas) return;
  fixed_.clear();
  for (const std::string& path : keepClear) {
    engine::Transform* found = canvas->Find(path);
    if (!found || !found->gameObject().ActiveInHierarchy()) continue;
    if (auto* rect = found->gameObject().GetComponent<RectTransform>()) fixed_.push_back(rect->CanvasRect());
  }
  // Laid out where the arrows are going, not where they are on the way, so an arrow flying out
  // from the middle is not caught on whatever lies between.
  arrows_.clear();
  placed_.clear();
  bound_.clear();
  slide_.clear();
  for (int i = 0; i < transform().ChildCount(); ++i) {
    engine::GameObject& child = transform().GetChild(i)->gameObject();
    auto* rect = child.GetComponent<RectTransform>();
    auto* arrow = child.GetComponent<UIArrow>();
    if (!child.ActiveInHierarchy() || !rect || !arrow) continue;
    arrows_.push_back(arrow);
    placed_.push_back(Moved(rect->CanvasRect(), arrow->targetPos - rect->anchoredPosition));
    bound_.push_back(placed_.back().min);
    slide_.push_back(AlongItsEdge(*arrow));
  }
  if (arrows_.empty()) return;
  Separate(placed_, slide_, fixed_, root->CanvasRect(), gap);
  for (size_t i = 0; i < arrows_.size(); ++i) arrows_[i]->SetLayoutOffset(placed_[i].min - bound_[i]);
}
