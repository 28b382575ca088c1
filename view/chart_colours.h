#ifndef MOX_VIEW_CHART_COLOURS_H
#define MOX_VIEW_CHART_COLOURS_H

// Colour indices of the toolkit's colour map used by the chart view.
enum : unsigned {
  CHART_GREY = 49,   // default background of the sheet
  CHART_BLACK = 56,  // texts, marks, sub-links, transitions
  CHART_RED = 88,    // active steps, what lies under the pointer
  CHART_CYAN = 223,  // steps that were just activated
  CHART_WHITE = 255  // steps at rest
};

#endif
