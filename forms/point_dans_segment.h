// Hit test of a point against a segment.
#ifndef MOX_FORMS_POINT_DANS_SEGMENT_H
#define MOX_FORMS_POINT_DANS_SEGMENT_H

// Whether (px, py) lies within tolerance of the segment (x1, y1)-(x2, y2):
// for a vertical or horizontal segment, within its extent and closer than
// tolerance to its line; otherwise inside the segment's bounding box and
// closer than tolerance to its line.
bool point_dans_segment(double px, double py, double x1, double y1, double x2, double y2,
                        double tolerance);

#endif
