#ifndef MOX_VIEW_CHART_PEN_H
#define MOX_VIEW_CHART_PEN_H

#include <cstdint>
#include <string>

class KPL_vision_sheet;

// Draws the figures of a chart on the view's clip box. Positions come as the 64-bit
// values of sheet_geometry and reach the toolkit clamped to pixels. Texts are black, in
// the Times face, at the text size of the current scale, and not drawn at all when that
// size is 0.
class chart_pen {
 public:
  chart_pen(const KPL_vision_sheet& clip, int text_size) : clip_(clip), text_size_(text_size) {}

  void line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, unsigned colour) const;
  void rect(int64_t x, int64_t y, int64_t w, int64_t h, unsigned colour) const;
  void rectf(int64_t x, int64_t y, int64_t w, int64_t h, unsigned colour) const;
  // Filled in the colour and outlined in black.
  void rectbound(int64_t x, int64_t y, int64_t w, int64_t h, unsigned colour) const;
  // align: the toolkit's alignment flags (centred, left, right).
  void text(unsigned align, int64_t x, int64_t y, int64_t w, int64_t h,
            const std::string& text) const;

  bool draws_text() const { return text_size_ > 0; }

 private:
  const KPL_vision_sheet& clip_;
  int text_size_;
};

#endif
