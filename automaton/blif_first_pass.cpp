#include "automaton/blif_first_pass.h"

#include <iostream>
#include <utility>
#include <vector>

namespace {

// Where the word scan stands in the file.
enum class scan_state { before_model, model_name, inputs, outputs, covers, latch, after_end };

struct keyword_move {
  const char* keyword;
  scan_state to;
};

// The keywords that leave a state, each with the state it leads to; in any
// state, every other word is data.
const std::vector<keyword_move>& keywords_of(scan_state state) {
  using s = scan_state;
  static const std::vector<keyword_move> before_model = {{".model", s::model_name}};
  static const std::vector<keyword_move> model_name = {{".inputs", s::inputs},
                                                       {".outputs", s::outputs},
                                                       {".names", s::covers},
                                                       {".latch", s::latch},
                                                       {".end", s::after_end}};
  static const std::vector<keyword_move> inputs = {{".outputs", s::outputs},
                                                   {".names", s::covers},
                                                   {".latch", s::latch},
                                                   {".end", s::after_end}};
  static const std::vector<keyword_move> outputs_or_covers = {
      {".names", s::covers}, {".latch", s::latch}, {".end", s::after_end}};
  static const std::vector<keyword_move> latch = {{".end", s::after_end}, {".names", s::covers}};
  static const std::vector<keyword_move> after_end;
  switch (state) {
    case s::before_model:
      return before_model;
    case s::model_name:
      return model_name;
    case s::inputs:
      return inputs;
    case s::outputs:
    case s::covers:
      return outputs_or_covers;
    case s::latch:
      return latch;
    case s::after_end:
      break;
  }
  return after_end;
}

bool is_cover_value_word(const std::string& w) {
  return w.empty() || (w[0] >= '0' && w[0] <= '9') || w[0] == '-';
}

// Reads the next word outside comments into w. A "#" starts a comment that
// runs to the end of its line, as in the second pass, even inside a word: the
// word keeps what stands before it. A read that finds no further word leaves
// w as it was.
void read_word(std::istream& in, std::string& w) {
  std::string word;
  while (in >> word) {
    const size_t comment = word.find('#');
    if (comment != std::string::npos) {
      std::string rest;
      std::getline(in, rest);
      word.resize(comment);
      if (word.empty()) continue;
    }
    w = word;
    return;
  }
}

void erase_all(std::set<std::string>& from, const std::set<std::string>& names) {
  for (const std::string& name : names)
    from.erase(name);
}

}  // namespace

blif_signal_sets blif_collect_signals(std::istream& in) {
  blif_signal_sets sets;
  scan_state state = scan_state::before_model;
  std::string w;
  // A read that finds no further word leaves w as it was and ends the loop
  // after w has been handled once more.
  while (in.good()) {
    read_word(in, w);
    if (w == "\\") read_word(in, w);
    bool keyword = false;
    for (const keyword_move& move : keywords_of(state)) {
      if (w == move.keyword) {
        state = move.to;
        keyword = true;
        break;
      }
    }
    if (keyword) continue;
    switch (state) {
      case scan_state::before_model:
      case scan_state::model_name:
        break;
      case scan_state::inputs:
        sets.inputs.insert(w);
        break;
      case scan_state::outputs:
        sets.outputs.insert(w);
        break;
      case scan_state::covers:
        if (!is_cover_value_word(w) && sets.inputs.count(w) == 0 && sets.outputs.count(w) == 0 &&
            sets.latch_outputs.count(w) == 0)
          sets.locals.insert(w);
        break;
      case scan_state::latch:
        sets.latch_inputs.insert(w);
        sets.next_state_names.push_back(w);
        read_word(in, w);
        sets.latch_outputs.insert(w);
        sets.state_names.push_back(w);
        read_word(in, w);  // the initial value, which the second pass reads
        state = scan_state::covers;
        break;
      case scan_state::after_end:
        std::cerr << "preparsing file ..." << std::endl;
        break;
    }
  }
  erase_all(sets.locals, sets.latch_outputs);
  erase_all(sets.locals, sets.latch_inputs);
  return sets;
}

namespace {

bool is_identifier(const std::string& w) {
  const auto initial = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '@' || c == '_';
  };
  if (w.empty() || !initial(w[0])) return false;
  for (const char c : w)
    if (!initial(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

}  // namespace

bool blif_check_port_names(const blif_signal_sets& sets) {
  for (const auto& [names, kind] :
       {std::make_pair(&sets.inputs, "input"), std::make_pair(&sets.outputs, "output")}) {
    for (const std::string& name : *names) {
      if (!is_identifier(name)) {
        std::cerr << "PARSING ERROR: " << kind << " " << name << " is not an identifier !"
                  << std::endl;
        return false;
      }
    }
  }
  return true;
}

namespace {

// name + "_nx", or with a number after it, that no other signal bears.
std::string fresh_next_state_name(const std::string& name, const blif_signal_sets& sets,
                                  const std::set<std::string>& taken) {
  const std::string stem = name + "_nx";
  std::string candidate = stem;
  for (unsigned k = 2;; ++k) {
    if (sets.inputs.count(candidate) == 0 && sets.outputs.count(candidate) == 0 &&
        sets.latch_inputs.count(candidate) == 0 && sets.latch_outputs.count(candidate) == 0 &&
        sets.locals.count(candidate) == 0 && taken.count(candidate) == 0)
      return candidate;
    candidate = stem + std::to_string(k);
  }
}

}  // namespace

bool blif_separate_latch_names(blif_signal_sets& sets,
                               std::vector<blif_latch_identity>& identities) {
  std::set<std::string> seen;
  for (const std::string& q : sets.state_names) {
    const char* clash = nullptr;
    if (sets.inputs.count(q) != 0)
      clash = "is also an input";
    else if (sets.outputs.count(q) != 0)
      clash = "is also an output";
    else if (!seen.insert(q).second)
      clash = "is set by two latches";
    if (clash != nullptr) {
      std::cerr << "PARSING ERROR: latch output " << q << ' ' << clash << " !" << std::endl;
      return false;
    }
  }
  // Names given to the next-state variables so far, fresh ones included.
  std::set<std::string> taken;
  for (std::string& d : sets.next_state_names) {
    if (sets.inputs.count(d) != 0 || sets.outputs.count(d) != 0 ||
        sets.latch_outputs.count(d) != 0 || taken.count(d) != 0) {
      std::string fresh = fresh_next_state_name(d, sets, taken);
      identities.push_back({fresh, d});
      d = std::move(fresh);
    }
    taken.insert(d);
  }
  return true;
}
