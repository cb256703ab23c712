#include "game/widgets/MarkerLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// The range of a marker's starts along its row that would overlap one taken rect.
struct Blocked {
  float from, to;
};

// What decides a slide along a row besides the taken rects, the bounds and the gap (which
// stay the same through one layout): the axis, the row's band across it and the marker's
// length along it, as bit patterns, so that equal keys give equal answers.
// A float's bit pattern (the browser build's standard library has no std::bit_cast).
uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

struct RowKey {
  int axis = 0;
  uint32_t bandMin = 0, bandMax = 0, length = 0;
  bool operator==(const RowKey&) const = default;
};

// A row of one layout with no free spot: the blocked ranges of the rects in its band among the
// first `seen` taken. None of their ends is a free start, and rects taken later only block
// more, so a later marker asking for the row need only try its own start and the ends of the
// rects taken since.
struct FullRow {
  RowKey key;
  size_t seen = 0;
  std::vector<Blocked> blocked;
};

// The full rows of one layout; the entries (and their lists' room) are kept for the next one.
struct FullRows {
  std::vector<FullRow> rows;
  size_t count = 0;
};

FullRow* FindRow(FullRows& full, const RowKey& key) {
  for (size_t i = 0; i < full.count; ++i)
    if (full.rows[i].key == key) return &full.rows[i];
  return nullptr;
}

void KeepRow(FullRows& full, const RowKey& key, size_t seen, const std::vector<Blocked>& blocked) {
  if (full.count == full.rows.size()) full.rows.emplace_back();
  FullRow& row = full.rows[full.count++];
  row.key = key;
  row.seen = seen;
  row.blocked.assign(blocked.begin(), blocked.end());
}

void DropRow(FullRows& full, FullRow& row) { std::swap(row, full.rows[--full.count]); }

bool FreeStart(float start, const std::vector<Blocked>& blocked, float low, float high) {
  if (start < low - 1e-3f || start > high + 1e-3f) return false;
  for (const auto& [from, to] : blocked)
    if (start > from + 1e-3f && start < to - 1e-3f) return false;
  return true;
}

// Adds the blocked ranges of the rects from taken[first] on that share `r`'s band across `axis`.
void AddBlocked(const UiRect& r, int axis, float length, const std::vector<UiRect>& taken, size_t first, float gap,
                std::vector<Blocked>& blocked) {
  const int across = 1 - axis;
  for (size_t i = first; i < taken.size(); ++i) {
    const UiRect& t = taken[i];
    if (r.min[across] < t.max[across] + gap && t.min[across] < r.max[across] + gap)
      blocked.push_back({t.min[axis] - gap - length, t.max[axis] + gap});
  }
}

// The free start nearest to `start` among `start` itself and the ends of blocked[firstEnd..],
// the first of equally near ones; none when none of them is free.
std::optional<float> NearestFreeStart(float start, const std::vector<Blocked>& blocked, size_t firstEnd, float low, float high) {
  float best = 0;
  float bestDistance = -1;
  auto consider = [&](float candidate) {
    const float distance = std::abs(candidate - start);
    if ((bestDistance < 0 || distance < bestDistance) && FreeStart(candidate, blocked, low, high)) {
      best = candidate;
      bestDistance = distance;
    }
  };
  consider(start);
  for (size_t i = firstEnd; i < blocked.size(); ++i) {
    consider(blocked[i].from);
    consider(blocked[i].to);
  }
  if (bestDistance < 0) return std::nullopt;
  return best;
}

// The move along `axis` (0: x, 1: y) to the nearest place where `r` overlaps none of `taken`
// and stays inside `bounds`; none when there is no such place. `full` holds the rows this
// layout already found full.
std::optional<glm::vec2> NearestFreeSlide(const UiRect& r, int axis, const std::vector<UiRect>& taken, const UiRect& bounds,
                                          float gap, FullRows& full) {
  const int across = 1 - axis;
  const float length = r.max[axis] - r.min[axis];
  const float low = bounds.min[axis], high = bounds.max[axis] - length;
  const RowKey key{axis, Bits(r.min[across]), Bits(r.max[across]), Bits(length)};
  // The list is kept from call to call, so a steady frame allocates nothing.
  static thread_local std::vector<Blocked> fresh;
  FullRow* row = FindRow(full, key);
  std::vector<Blocked>& blocked = row ? row->blocked : fresh;
  if (!row) blocked.clear();
  const size_t firstNew = blocked.size();
  AddBlocked(r, axis, length, taken, row ? row->seen : 0, gap, blocked);
  const std::optional<float> start = NearestFreeStart(r.min[axis], blocked, firstNew, low, high);
  if (!start) {
    if (row)
      row->seen = taken.size();
    else
      KeepRow(full, key, taken.size(), fresh);
    return std::nullopt;
  }
  if (row) DropRow(full, *row);
  glm::vec2 move{0.0f};
  move[axis] = *start - r.min[axis];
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
  static thread_local FullRows full;
  taken.assign(fixed.begin(), fixed.end());
  full.count = 0;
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
      if (const auto slide = NearestFreeSlide(row, along, taken, bounds, gap, full)) {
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
  const RectTransform::ChildSpace space = root->SpaceOfChildren();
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
    placed_.push_back(Moved(rect->CanvasRect(space), arrow->targetPos - rect->anchoredPosition));
    bound_.push_back(placed_.back().min);
    slide_.push_back(AlongItsEdge(*arrow));
  }
  if (arrows_.empty()) return;
  Separate(placed_, slide_, fixed_, root->CanvasRect(), gap);
  for (size_t i = 0; i < arrows_.size(); ++i) arrows_[i]->SetLayoutOffset(placed_[i].min - bound_[i]);
}
