/*
 * Near-vertical and near-horizontal segments are handled apart, where the distance is one
 * coordinate difference.
 */
#include "forms/point_dans_segment.h"

#include <algorithm>
#include <cmath>

namespace {

// Coordinate differences at or below this count as equal.
constexpr double kFlat = 1e-10;

// Whether v lies between a and b, both bounds included, in either order.
bool between(double v, double a, double b) {
  return v >= std::min(a, b) && v <= std::max(a, b);
}

}  // namespace

bool point_dans_segment(double px, double py, double x1, double y1, double x2, double y2,
                        double tolerance) {
  if (std::fabs(x1 - x2) <= kFlat) return between(py, y1, y2) && std::fabs(px - x1) < tolerance;
  if (std::fabs(y1 - y2) <= kFlat) return between(px, x1, x2) && std::fabs(py - y1) < tolerance;
  if (!between(px, x1, x2) || !between(py, y1, y2)) return false;
  const double len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  if (len <= kFlat) return false;
  // Cross product over length gives the distance to the line. For (0,0)-(4,4) and the point (2,0):
  // |(-4)(2) - 0| / 5.657 ≈ 1.414.
  return std::fabs((y1 - y2) * (px - x1) - (py - y1) * (x1 - x2)) / len < tolerance;
}
