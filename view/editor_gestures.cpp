// The mouse editor's gestures, as the active sheet hands them over: selection under the
// pointer, creation and linking, the property forms, moves and deletion.
#include <FL/Fl_Window.H>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "view/KPW_step_form.h"
#include "view/KPW_trans_form.h"
#include "view/editor_dialog.h"
#include "view/visugrafcet.h"

namespace {

// The number of a new step or transition: one more than the largest in use, or, when that
// is already the largest a chart can hold, the smallest positive number that none bears.
int new_number(int largest, const std::function<bool(int)>& in_use) {
  // Example: largest 7 gives 8; largest INT_MAX with 1 and 2 in use gives 3.
  if (largest < INT_MAX) return largest + 1;
  int n = 1;
  while (in_use(n))
    ++n;
  return n;
}

}  // namespace

void visugrafcet::motion(int px, int py) {
  if (on_screen()) window->make_current();
  xforms_unhighlight();
  // Every link is tested and each hit overwrites the selection; steps and transitions are tested
  // after it, so one under the pointer wins over a link.
  for (int i = 0; i < nbr_liens(); ++i) {
    // r is -1 when the link is not under the point; otherwise it is the sub-link, and
    // drag_selection treats 0 as the whole link.
    const int r = lien_xforms_highlight(i, &selection_segment, px, py);
    if (r == -1) continue;
    selection_kind = SELECTION_LINK;
    selection_index = i;
    selection_sublink = r;
  }
  select_step_or_transition(px, py);
}

void visugrafcet::select_step_or_transition(int px, int py) {
  for (int i = 0; i < nbr_etapes(); ++i) {
    if (!step_xforms_highlight(i, px, py)) continue;
    selection_kind = SELECTION_STEP;
    selection_index = i;
  }
  // Transitions come last, so a transition under the pointer wins over a step.
  for (int i = 0; i < nbr_transitions(); ++i) {
    if (!trans_xforms_highlight(i, px, py)) continue;
    selection_kind = SELECTION_TRANSITION;
    selection_index = i;
  }
}

void visugrafcet::push(int px, int py) {
  switch (mode) {
    case MODE_CREATE_LINK:
      // Pressing on a step or transition marks the arc's start; pressing elsewhere creates an
      // element instead.
      if (selection_kind == SELECTION_STEP || selection_kind == SELECTION_TRANSITION) {
        link_start_kind = selection_kind;
        link_start_index = selection_index;
      } else {
        create_at(px, py);
      }
      break;
    case MODE_PROPERTIES:
      edit_selection();
      break;
    case MODE_DELETE:
      delete_selection();
      break;
    default:
      break;
  }
}

void visugrafcet::release(int, int) {
  switch (mode) {
    case MODE_CREATE_LINK:
      end_link_gesture();
      break;
    case MODE_MOVE:
    // A full redraw wipes the red traces left by dragging and the gaps left by deletion.
    case MODE_DELETE:
      xforms_draw();
      break;
    default:
      break;
  }
}

void visugrafcet::drag(int px, int py) {
  if (mode == MODE_CREATE_LINK) {
    // The element under the pointer at the end of a link gesture is what release links to.
    if (on_screen()) window->make_current();
    selection_kind = SELECTION_NONE;
    select_step_or_transition(px, py);
  } else if (mode == MODE_MOVE) {
    drag_selection(px, py);
  }
}

void visugrafcet::create_at(int px, int py) {
  // Nothing is created while the scale is below 1.
  if (scale < 1) return;
  const grid_point p = grid_at(px, py);
  // Creation alternates between a step and a transition through next_is_step.
  if (next_is_step == 1) {
    const int number =
        new_number(max_step_number, [this](int n) { return ident_etape(std::to_string(n)) >= 0; });
    add_fin_etape(tpen_etape(ETAPE_NS, number, p.x, p.y, nullptr));
    next_is_step = 0;
    max_step_number = std::max(max_step_number, number);
  } else {
    const int number = new_number(max_transition_number, [this](int n) {
      for (int t = 0; t < nbr_transitions(); ++t)
        if (table_transitions[t].mon_numero_grafcet() == n) return true;
      return false;
    });
    tpen_transition transition(p.x, p.y, number);
    add_fin_transition(transition);
    next_is_step = 1;
    max_transition_number = std::max(max_transition_number, number);
  }
  xforms_draw();
}

void visugrafcet::edit_selection() {
  if (selection_kind == SELECTION_STEP && step_at(selection_index)) {
    KPW_step_form form(window, table_etapes[selection_index]);
    if (form.activation(nbr_inputs(), ma_table_inputs(), nbr_outputs(), ma_table_outputs()) != 1)
      return;
    // The form edits a copy; the table entry is replaced only when activation answers 1.
    table_etapes[selection_index] = form.value();
    // A step renumbered beyond the largest number keeps the next new step's name unique.
    max_step_number = std::max(max_step_number, identification_numero_etape_max());
    if (on_screen()) window->make_current();
    xforms_draw();
  } else if (selection_kind == SELECTION_TRANSITION && transition_at(selection_index)) {
    KPW_trans_form form(window, table_transitions[selection_index]);
    // The view itself is the chart each receptivity part is checked against.
    if (form.activation(*this) != 1) return;
    table_transitions[selection_index] = form.value();
    if (on_screen()) window->make_current();
    xforms_redraw(scale);
  }
}

void visugrafcet::delete_selection() {
  switch (selection_kind) {
    case SELECTION_STEP:
      sup_etape(selection_index);
      break;
    case SELECTION_TRANSITION:
      sup_transition(selection_index);
      break;
    case SELECTION_LINK:
      if (link_at(selection_index) && !delete_link(selection_index, selection_sublink))
        show_editor_message("LINK NOT REMOVED:", "it leads to no transition", "");
      break;
    default:
      break;
  }
  // The selection is cleared after any deletion, so the next gesture does not reuse the index just
  // acted on.
  selection_kind = SELECTION_NONE;
  xforms_redraw(scale);
}

bool visugrafcet::delete_link(int l, int sublink) {
  const lien_graphique& link = table_liens[l];
  const bool convergence = link.suisje_convergence() == 1;
  // A convergence's arcs run from the steps to the downstream transition; a divergence's run from
  // the upstream transition to the steps.
  const int t = convergence ? link.trans_aval() : link.trans_amont();
  // The steps whose arcs go: the one of a step's sub-link, else all of them.
  std::vector<int> steps;
  int o = 0;
  bool one_step = false;
  // o numbers the sub-links from 1 in list order, transitions included. A chosen step sub-link
  // replaces the list with its own step and stops further additions. Example: sub-links T, S5, S6
  // with sublink 3 remove only the arc of 6; with sublink 1 they remove those of 5 and 6.
  for (const lien_graphique_elem& e : link.ma_liste_liens_elem()) {
    ++o;
    if (e.type_of_link() == SOUSLIEN_TRANSITION) continue;
    if (o == sublink) {
      steps.assign(1, e.mon_ident());
      one_step = true;
    } else if (!one_step) {
      steps.push_back(e.mon_ident());
    }
  }
  // No transition or no step sub-link: nothing is removed, and the caller shows a message.
  if (t < 0 || steps.empty()) return false;
  for (int s : steps) {
    if (convergence)
      sup_etape_transition_link(s, t);
    else
      sup_transition_etape_link(t, s);
  }
  return true;
}

// An arc drawn again between a step and a transition it already joins changes nothing: the
// chart's operation would add the branch a second time.
void visugrafcet::end_link_gesture() {
  // The start is the element pressed in push; the end is what drag last selected under the
  // pointer.
  if (selection_kind == SELECTION_STEP) {
    if (link_start_kind == SELECTION_STEP) {
      show_editor_message("STEP to STEP", "FORBIDDEN", "");
    } else if (link_start_kind == SELECTION_TRANSITION && step_at(selection_index) &&
               !table_etapes[selection_index].pre.count(link_start_index)) {
      add_transition_etape_link(link_start_index, selection_index);
      xforms_draw();
    }
  } else if (selection_kind == SELECTION_TRANSITION) {
    if (link_start_kind == SELECTION_TRANSITION) {
      show_editor_message("TRANSITION to TRANSITION", "FORBIDDEN", "");
    } else if (link_start_kind == SELECTION_STEP && step_at(link_start_index) &&
               !table_etapes[link_start_index].post.count(selection_index)) {
      add_etape_transition_link(link_start_index, selection_index);
      xforms_draw();
    }
  }
  // Reset on every path, so the next press begins a new arc.
  link_start_kind = SELECTION_NONE;
}

void visugrafcet::drag_selection(int px, int py) {
  const bool draws = on_screen();
  if (draws) window->make_current();
  const int i = selection_index;
  // The selection is erased, moved, then drawn in red only when on screen, but the move always
  // happens.
  switch (selection_kind) {
    case SELECTION_STEP:
      if (draws) step_xforms_undraw(i);
      step_xforms_move(i, px, py);
      if (draws) step_xforms_draw(i, CHART_RED);
      break;
    case SELECTION_TRANSITION:
      if (draws) trans_xforms_undraw(i);
      trans_xforms_move(i, px, py);
      if (draws) trans_xforms_draw(i, CHART_RED);
      break;
    case SELECTION_LINK:
      if (draws) lien_xforms_undraw(i);
      // Sub-link 0 moves the whole link; any other moves the selected segment of that sub-link.
      if (selection_sublink == 0)
        lien_xforms_move(i, px, py);
      else
        souslien_xforms_move(i, selection_sublink, selection_segment, px, py);
      if (draws) lien_xforms_draw(i, 1, CHART_BLACK);
      break;
    default:
      break;
  }
}
