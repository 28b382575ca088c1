// Link polylines: accessors, end moves and segment drags.
#include <gtest/gtest.h>

#include <list>
#include <sstream>

#include "grafcet/tpe_graphique.h"
#include "gt_test_support.h"

namespace {

// Builds a polyline from a flat x,y list handed to the constructor by pointer.
tpe_graphique poly(std::list<long> c) {
  return tpe_graphique(&c);
}

// Missing values read as 0. With the single value {7}, last_y is 7 and last_x 0, so the last value
// counts as y and the one before it as x. Equality compares the coordinate lists, and printing
// writes them in parentheses followed by a newline.
TEST(GtPolyline, Accessors) {
  const tpe_graphique vide;
  EXPECT_EQ(vide.first_x(), 0);
  EXPECT_EQ(vide.first_y(), 0);
  EXPECT_EQ(vide.last_x(), 0);
  EXPECT_EQ(vide.last_y(), 0);
  EXPECT_EQ(poly({7}).last_x(), 0);
  EXPECT_EQ(poly({7}).last_y(), 7);
  const tpe_graphique p = poly({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(p.nb_coords(), 6);
  EXPECT_EQ(p.first_x(), 1);
  EXPECT_EQ(p.first_y(), 2);
  EXPECT_EQ(p.last_x(), 5);
  EXPECT_EQ(p.last_y(), 6);
  tpe_graphique q;
  q.add(1);
  q.add(2);
  EXPECT_EQ(q.my_coords(), (std::list<long>{1, 2}));
  EXPECT_NE(q, p);
  EXPECT_EQ(poly({1, 2}), q);
  std::ostringstream os;
  os << poly({10, 20, 10, 40});
  EXPECT_EQ(os.str(), "(10, 20, 10, 40)\n");
}

// Moving the first x changes the x of the first two points, and moving the last x changes the last
// two, so the end segments stay vertical. A one-point polyline has only its own x changed.
TEST(GtPolyline, UpdateXKeepsEndSegmentsVertical) {
  tpe_graphique p = poly({1, 2, 3, 4, 5, 6, 7, 8});
  p.update_first_x_and_co(0);
  EXPECT_EQ(p.my_coords(), (std::list<long>{0, 2, 0, 4, 5, 6, 7, 8}));
  p.update_last_x_and_co(9);
  EXPECT_EQ(p.my_coords(), (std::list<long>{0, 2, 0, 4, 9, 6, 9, 8}));
  tpe_graphique court = poly({1, 2});
  court.update_last_x_and_co(9);
  EXPECT_EQ(court.my_coords(), (std::list<long>{9, 2}));
}

// With two points only the first y moves. With more, the jog at the second point is put 10 past
// the first point in the link's direction: from 85 to 80 for FROM from 90, and from 95 to 100 for
// TO. A jog already further out, at 120, is left alone.
TEST(GtPolyline, UpdateFirstY) {
  tpe_graphique deux = poly({100, 90, 100, 60});
  deux.update_first_y_and_co(50, SENS_FROM);
  EXPECT_EQ(deux.my_coords(), (std::list<long>{100, 50, 100, 60}));
  tpe_graphique from = poly({100, 90, 100, 85, 80, 85, 80, 40});
  from.update_first_y_and_co(90, SENS_FROM);
  EXPECT_EQ(from.my_coords(), (std::list<long>{100, 90, 100, 80, 80, 80, 80, 40}));
  tpe_graphique to = poly({100, 90, 100, 95, 80, 95, 80, 140});
  to.update_first_y_and_co(90, SENS_TO);
  EXPECT_EQ(to.my_coords(), (std::list<long>{100, 90, 100, 100, 80, 100, 80, 140}));
  tpe_graphique loin = poly({100, 90, 100, 120, 80, 120, 80, 140});
  loin.update_first_y_and_co(90, SENS_TO);
  EXPECT_EQ(loin.my_coords(), (std::list<long>{100, 90, 100, 120, 80, 120, 80, 140}));
}

TEST(GtPolyline, UpdateLastY) {
  // The horizontal segment before the element keeps 20 from its centre.
  tpe_graphique to = poly({100, 90, 100, 100, 80, 100, 80, 120, 100, 120, 100, 140});
  // Moving the last y from 140 to 130 puts the second jog at 110, 20 above. For FROM, moving from
  // 40 to 50 puts it at 70.
  to.update_last_y_and_co(130, SENS_TO);
  EXPECT_EQ(to.my_coords(),
            (std::list<long>{100, 90, 100, 100, 80, 100, 80, 110, 100, 110, 100, 130}));
  tpe_graphique from = poly({100, 90, 100, 80, 80, 80, 80, 60, 100, 60, 100, 40});
  from.update_last_y_and_co(50, SENS_FROM);
  EXPECT_EQ(from.my_coords(),
            (std::list<long>{100, 90, 100, 80, 80, 80, 80, 70, 100, 70, 100, 50}));
}

// Errors print a message and return 0, leaving the coordinates untouched. Three values make fewer
// than two points. In a four-point polyline, segments 0 and 4 are outside the valid range 1 to 3.
TEST(GtPolyline, SegmentDragErrors) {
  mox_test::stream_capture erreurs;
  tpe_graphique p = poly({1, 2, 3});
  EXPECT_EQ(p.update_segment(1, 0, 0, 0, 0, SENS_TO), 0);
  tpe_graphique q = poly({0, 0, 0, 10, 10, 10, 10, 20});
  EXPECT_EQ(q.update_segment(4, 0, 0, 0, 0, SENS_TO), 0);
  EXPECT_EQ(q.update_segment(0, 0, 0, 0, 0, SENS_TO), 0);
  EXPECT_EQ(erreurs.text(),
            "in tpe_graphique::update_segment(int seg, long x,long y)\n"
            "   error: less than 2 points !\n"
            "in tpe_graphique::update_segment(int seg, long x,long y)\n"
            "   error: not enough points !\n"
            "in tpe_graphique::update_segment(int seg, long x,long y)\n"
            "   error: not enough points !\n");
  EXPECT_EQ(q.my_coords(), (std::list<long>{0, 0, 0, 10, 10, 10, 10, 20}));
}

// Dragging a vertical segment moves both its points to the new x. Asking for its current x (10)
// returns 0. An oblique segment accepts the call with 1 but does not move.
TEST(GtPolyline, VerticalAndObliqueSegments) {
  tpe_graphique p = poly({0, 0, 0, 10, 10, 10, 10, 20});
  EXPECT_EQ(p.update_segment(3, 10, 0, 0, 0, SENS_TO), 0);
  EXPECT_EQ(p.update_segment(3, 30, 0, 0, 0, SENS_TO), 1);
  EXPECT_EQ(p.my_coords(), (std::list<long>{0, 0, 0, 10, 30, 10, 30, 20}));
  tpe_graphique oblique = poly({0, 0, 5, 5});
  EXPECT_EQ(oblique.update_segment(1, 9, 9, 0, 0, SENS_TO), 1);
  EXPECT_EQ(oblique.my_coords(), (std::list<long>{0, 0, 5, 5}));
}

// Drags the horizontal first segment from y 150. For TO with reference 200, type 0 allows up to
// 185 (15 short) and type 1 up to 195 (5 short). For FROM with reference 100, the limits are 115
// and 105. Direction 0 never moves the segment, yet every case returns 1.
TEST(GtPolyline, HorizontalDragBounds) {
  struct cas {
    int type, sens;
    long ref_y, y;
    bool bouge;
  };
  const cas table[] = {
      {0, SENS_TO, 200, 185, true},   {0, SENS_TO, 200, 186, false},
      {1, SENS_TO, 200, 195, true},   {1, SENS_TO, 200, 196, false},
      {0, SENS_FROM, 100, 115, true}, {0, SENS_FROM, 100, 114, false},
      {1, SENS_FROM, 100, 105, true}, {1, SENS_FROM, 100, 104, false},
      {0, 0, 100, 300, false},
  };
  for (const cas& c : table) {
    tpe_graphique p = poly({0, 150, 40, 150, 40, 150});
    EXPECT_EQ(p.update_segment(1, 0, c.y, c.ref_y, c.type, c.sens), 1);
    const std::list<long> attendu = c.bouge ? std::list<long>{0, c.y, 40, c.y, 40, 150}
                                            : std::list<long>{0, 150, 40, 150, 40, 150};
    EXPECT_EQ(p.my_coords(), attendu) << c.type << " " << c.sens << " " << c.y;
  }
  // The same drag on a two-point polyline, a lone horizontal segment, returns 0.
  tpe_graphique p = poly({0, 150, 40, 150});
  EXPECT_EQ(p.update_segment(1, 0, 150, 0, 0, SENS_TO), 0);
}

}  // namespace
