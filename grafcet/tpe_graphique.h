// The route of one branch of a link: a polyline held as the coordinates
// x1 y1 x2 y2 ... in link units (twentieths of a grid unit, y downwards),
// from the bar to the centre of the branch's element.
#ifndef GRAFCET_TPE_GRAPHIQUE_H
#define GRAFCET_TPE_GRAPHIQUE_H

#include <initializer_list>
#include <list>
#include <ostream>

// Direction of a branch: its element lies below the bar ("to") or above it
// ("from").
enum : int { SENS_TO = 2, SENS_FROM = 3 };

class tpe_graphique {
 public:
  tpe_graphique() = default;
  explicit tpe_graphique(const std::list<long>* coords);
  tpe_graphique(std::initializer_list<long> coords) : coords(coords) {}

  friend bool operator==(const tpe_graphique& a, const tpe_graphique& b) {
    return a.coords == b.coords;
  }
  friend bool operator!=(const tpe_graphique& a, const tpe_graphique& b) { return !(a == b); }

  void add(long v) { coords.push_back(v); }
  const std::list<long>& my_coords() const { return coords; }
  int nb_coords() const { return static_cast<int>(coords.size()); }

  // .gt text: "Line: ", every coordinate followed by a blank, "EndLine:".
  std::ostream& put_gt(std::ostream& os) const;

  // Missing coordinates read as 0.
  long first_x() const;
  long first_y() const;
  long last_x() const;
  long last_y() const;

  // Moves the x of the first two points, or of the last two points, so that
  // the first (last) segment stays vertical.
  void update_first_x_and_co(long x);
  void update_last_x_and_co(long x);
  // The bar end moved to height y; a route of three points or more keeps
  // its first segment at least 10 long.
  void update_first_y_and_co(long y, int sens);
  // The element end moved to height y; a route of three points or more
  // keeps its last horizontal segment at least 20 from the element's centre.
  void update_last_y_and_co(long y, int sens);
  // Drags segment seg (from point seg to point seg + 1, counted from 1) to
  // (x, y); ref_y is the height of the element's end. Answers 0 when
  // nothing could or needed to move, 1 otherwise (a refused horizontal move
  // included).
  int update_segment(int seg, long x, long y, long ref_y, int type, int sens);

 private:
  long coord(int position) const;  // 1-based, 0 outside the list
  void set_coord(int position, long v);

  std::list<long> coords;
};

// Writes the coordinate list in brackets and a line end.
std::ostream& operator<<(std::ostream& os, const tpe_graphique& g);

#endif
