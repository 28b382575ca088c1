// The identifiers a generated text declares, checked against the target
// language before anything is written: each must be spelled as the
// language allows and meet no other identifier of the text.
#ifndef MOX_AUTOMATON_WRITER_SPELLING_H
#define MOX_AUTOMATON_WRITER_SPELLING_H

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace writer_spelling {

// A target language: its name in messages, the identifiers it accepts,
// whether it tells upper from lower case and whether "@" + name is the
// name itself.
struct language {
  const char* name;
  bool (*accepts)(const std::string& identifier);
  bool case_sensitive;
  bool verbatim_at;
};

// C, also the Arduino sketch's prefixed names (C++).
extern const language kC;
// The sketch's names written alone, as g++ reads them on the host and
// avr-g++ for the classic boards.
extern const language kArduino;
// As g++ reads them on the host, under systemc.h and what it includes.
extern const language kSystemc;
// Keywords as "@" + keyword, contextual ones bare too; no name longer than
// C# compilers take.
extern const language kCsharp;
// As kCsharp, and not the namespace the class's text imports.
extern const language kCsharpClass;
// VHDL-93, without extended identifiers.
extern const language kVhdl;

// Whether the word is a C# keyword, reserved, contextual or one of the
// compilers' own, and so is spelled "@" + word as a name. "value" is not
// one: "@value" in a setter is still the value set.
bool csharp_keyword(const std::string& word);
// Whether a class so named is spelled "@" + word: a contextual keyword
// (some compilers refuse a class named "file" bare) or one of the
// compilers' own, as "__arglist"; a reserved keyword of the language is
// left as it is, and refused.
bool csharp_class_spelled_verbatim(const std::string& word);

// One identifier of a text: the signal of the automaton it stands for, or
// an empty signal for the text's own names (functions, arrays, ports).
struct identifier {
  std::string spelling;
  std::string signal;
};

class identifiers {
 public:
  explicit identifiers(const language& l) : target(l) {}
  void add(const std::string& spelling, const std::string& signal = "");
  // Whether an identifier of the text is spelled so (as the language
  // compares names).
  bool taken(const std::string& spelling) const;
  // Answers true when every identifier is accepted and none meets another;
  // otherwise writes on err, after "writer: ", why the first refused one is
  // refused, naming its signal, and answers false.
  bool accepted(const std::string& writer, std::ostream& err) const;

 private:
  std::string key(const std::string& spelling) const;
  const language& target;
  std::vector<identifier> all;
  // The keys of all, kept with it by add.
  std::set<std::string> keys;
};

}  // namespace writer_spelling

#endif
