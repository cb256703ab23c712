#pragma once
// The points of a flat ribbon laid on the ground (skid marks, tyre tracks), kept in a ring of
// fixed capacity so that a ribbon that keeps growing never allocates once it is made: when the
// ring is full the oldest point is dropped for the new one.
//
// Points come one at a time as the thing laying the ribbon moves. A point closer than
// `minSpacing` to the point before the newest one moves the newest point instead of adding
// another, so the ribbon always reaches its layer without piling up points. Break() ends the
// current run: the next point starts a new one with no quad joining it to the last. Points
// expire `lifetime` seconds after they were laid, and fade out over the last `fade` of those.
//
// Quads() walks the strip: one quad per pair of joined neighbours, its corners spread
// half the width to each side of the points across the ribbon's direction (mitred at the
// joins, so neighbouring quads share their edge), with each end's opacity.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct RibbonQuad {
  // Left and right corners of the older end, then of the newer end.
  glm::vec3 olderLeft, olderRight, newerLeft, newerRight;
  float olderAlpha = 1, newerAlpha = 1;
};

class RibbonStrip {
 public:
  struct Settings {
    float width = 0.2f;
    float minSpacing = 0.15f;
    float lifetime = 4;
    float fade = 2;
  };

  RibbonStrip(int capacity, Settings settings);

  void Add(const glm::vec3& position, double now);
  void Break() { broken_ = true; }
  // Drops the points that have lived their lifetime.
  void Expire(double now);
  void Clear();

  int Count() const { return count_; }
  int Capacity() const { return static_cast<int>(points_.size()); }
  const Settings& GetSettings() const { return settings_; }

  // Calls visit(const RibbonQuad&) for every quad, oldest first.
  template <class Visit>
  void Quads(double now, Visit&& visit) const {
    for (int i = 1; i < count_; ++i) {
      const Point& b = At(i);
      if (!b.joined) continue;
      const Point& a = At(i - 1);
      const glm::vec3 sa = Side(i - 1), sb = Side(i);
      visit(RibbonQuad{a.position - sa, a.position + sa, b.position - sb, b.position + sb, Alpha(a, now),
                       Alpha(b, now)});
    }
  }

 private:
  struct Point {
    glm::vec3 position{0.0f};
    double born = 0;
    bool joined = false;  // a quad joins it to the point before
  };

  const Point& At(int i) const { return points_[static_cast<size_t>((first_ + i) % Capacity())]; }
  Point& At(int i) { return points_[static_cast<size_t>((first_ + i) % Capacity())]; }
  bool JoinedToNext(int i) const { return i + 1 < count_ && At(i + 1).joined; }
  // Half the width across the ribbon at point i, mitred between its two quads.
  glm::vec3 Side(int i) const;
  float Alpha(const Point& p, double now) const;

  std::vector<Point> points_;
  Settings settings_;
  int first_ = 0;
  int count_ = 0;
  bool broken_ = true;
};

}  // namespace engine
