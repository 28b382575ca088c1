#include "view/sheet_geometry.h"

#include <algorithm>

#include "grafcet/lien_unites.h"

namespace {

// Bound of what is handed to the toolkit: a coordinate plus a size still fits an int.
constexpr int64_t pixel_far = int64_t{1} << 28;

// Products of 64-bit values are formed in 128 bits and clamped back.
int64_t clamp_wide(__int128 v) {
  if (v > sheet_far) return sheet_far;
  if (v < -sheet_far) return -sheet_far;
  return static_cast<int64_t>(v);
}

int64_t clamped_product(int64_t a, int64_t b) {
  return clamp_wide(static_cast<__int128>(a) * b);
}

}  // namespace

int64_t clamp_far(int64_t v) {
  return std::clamp(v, -sheet_far, sheet_far);
}

int to_pixel(int64_t v) {
  return static_cast<int>(std::clamp(v, -pixel_far, pixel_far));
}

int64_t sheet_geometry::grid_x(int64_t gx) const {
  return clamp_far(x0 + clamped_product(gx, s) - h);
}

int64_t sheet_geometry::grid_y(int64_t gy) const {
  return clamp_far(y0 + clamped_product(gy, s) - v);
}

int64_t sheet_geometry::twentieths(int64_t l) const {
  return clamp_wide(static_cast<__int128>(s) * l / LIEN_UNITES_PAR_GRILLE);
}

int64_t sheet_geometry::bar_left(int64_t bx, int64_t w) const {
  const __int128 wide_s = s;
  return clamp_wide((wide_s * bx - (wide_s * w) / 2) / LIEN_UNITES_PAR_GRILLE - h);
}
