#include "forms/form_end.h"

#include <FL/forms.H>

void fl_end_form_as_placed() {
  const char flip = fl_flip;
  fl_flip = 0;
  fl_end_form();
  fl_flip = flip;
}
