#include "grafcet/class_gt_parser.h"

#include "grafcet/gt_norm.h"
#include "grafcet/parse_gt.tab.hh"

class_gt_parser* pgt_parser = nullptr;

class_gt_parser::class_gt_parser() {
  pgt_parser = this;
}

class_gt_parser::~class_gt_parser() {
  if (pgt_parser == this) pgt_parser = nullptr;
}

int class_gt_parser::parse(std::ostream& trace, int flag) {
  trace_stream = &trace;
  trace_flag = flag;
  pgt_parser = this;
  const int resultat = gtparse();
  values.clear();
  // A chart that refers to steps, transitions or outputs it does not have
  // is refused like an unreadable one.
  if (resultat == 0 && !result->verif_references_lues()) return 1;
  return resultat;
}
