#include "forms/point_dans_segment.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct HitCase {
  double px, py, x1, y1, x2, y2, tolerance;
  bool on;
};

void PrintTo(const HitCase& c, std::ostream* os) {
  *os << "(" << c.px << "," << c.py << ") on (" << c.x1 << "," << c.y1 << ")-(" << c.x2 << ","
      << c.y2 << ") within " << c.tolerance;
}

class PointDansSegment : public ::testing::TestWithParam<HitCase> {};

TEST_P(PointDansSegment, AnswersWhetherThePointIsNearTheSegment) {
  const HitCase& c = GetParam();
  EXPECT_EQ(point_dans_segment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.tolerance), c.on)
      << "point (" << c.px << ", " << c.py << ") segment (" << c.x1 << ", " << c.y1 << ")-(" << c.x2
      << ", " << c.y2 << ") tolerance " << c.tolerance;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointDansSegment,
    ::testing::Values(
        // Horizontal segment: within its extent, strictly closer than the tolerance.
        HitCase{5, 0.5, 0, 0, 10, 0, 1, true}, HitCase{11, 0, 0, 0, 10, 0, 1, false},
        HitCase{5, 1, 0, 0, 10, 0, 1, false}, HitCase{10, -0.9, 0, 0, 10, 0, 1, true},
        HitCase{0, 0, 10, 0, 0, 0, 1, true},  // reversed ends, bound included
        // Vertical segment.
        HitCase{0.5, 5, 0, 0, 0, 10, 1, true}, HitCase{0, 11, 0, 0, 0, 10, 1, false},
        HitCase{1, 5, 0, 0, 0, 10, 1, false}, HitCase{0, 3, 0, 10, 0, 0, 1, true},
        // A point segment counts as vertical.
        HitCase{0.5, 2, 0, 2, 0, 2, 1, true}, HitCase{0.5, 2.5, 0, 2, 0, 2, 1, false},
        // Slanted segments: inside the bounding box and near the line.
        HitCase{5, 6, 0, 0, 10, 10, 1, true},     // distance 0.707
        HitCase{11, 11, 0, 0, 10, 10, 1, false},  // on the line, outside the box
        HitCase{50, 3, 0, 0, 100, 1, 5, false},   // near the line, outside the box
        HitCase{50, 0.8, 0, 0, 100, 1, 5, true}, HitCase{3, 7, 0, 0, 10, 10, 1, false},
        HitCase{7, 3, 10, 10, 0, 0, 3, true}));

}  // namespace
