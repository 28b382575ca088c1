#include "automaton/writer_spelling.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "automaton/systemc_header_names.h"

namespace writer_spelling {

namespace {

bool letter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Letters, digits and underscores, not starting with a digit.
bool c_like(const std::string& s) {
  if (s.empty() || digit(s[0])) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return letter(c) || digit(c) || c == '_'; });
}

// The keywords of C and C++, and typeof, a keyword of GNU C and GNU C++
// (the default modes of gcc and g++).
const std::set<std::string> kCKeywords = {"_Alignas",
                                          "_Alignof",
                                          "_Atomic",
                                          "_Bool",
                                          "_Complex",
                                          "_Generic",
                                          "_Imaginary",
                                          "_Noreturn",
                                          "_Static_assert",
                                          "_Thread_local",
                                          "alignas",
                                          "alignof",
                                          "and",
                                          "and_eq",
                                          "asm",
                                          "auto",
                                          "bitand",
                                          "bitor",
                                          "bool",
                                          "break",
                                          "case",
                                          "catch",
                                          "char",
                                          "char8_t",
                                          "char16_t",
                                          "char32_t",
                                          "class",
                                          "compl",
                                          "concept",
                                          "const",
                                          "const_cast",
                                          "consteval",
                                          "constexpr",
                                          "constinit",
                                          "continue",
                                          "co_await",
                                          "co_return",
                                          "co_yield",
                                          "decltype",
                                          "default",
                                          "delete",
                                          "do",
                                          "double",
                                          "dynamic_cast",
                                          "else",
                                          "enum",
                                          "explicit",
                                          "export",
                                          "extern",
                                          "false",
                                          "float",
                                          "for",
                                          "friend",
                                          "goto",
                                          "if",
                                          "inline",
                                          "int",
                                          "long",
                                          "mutable",
                                          "namespace",
                                          "new",
                                          "noexcept",
                                          "not",
                                          "not_eq",
                                          "nullptr",
                                          "operator",
                                          "or",
                                          "or_eq",
                                          "private",
                                          "protected",
                                          "public",
                                          "register",
                                          "reinterpret_cast",
                                          "requires",
                                          "restrict",
                                          "return",
                                          "short",
                                          "signed",
                                          "sizeof",
                                          "static",
                                          "static_assert",
                                          "static_cast",
                                          "struct",
                                          "switch",
                                          "template",
                                          "this",
                                          "thread_local",
                                          "throw",
                                          "true",
                                          "try",
                                          "typedef",
                                          "typeid",
                                          "typename",
                                          "typeof",
                                          "union",
                                          "unsigned",
                                          "using",
                                          "virtual",
                                          "void",
                                          "volatile",
                                          "wchar_t",
                                          "while",
                                          "xor",
                                          "xor_eq"};

const std::set<std::string> kCsharpReserved = {
    "abstract", "as",         "base",    "bool",     "break",     "byte",     "case",
    "catch",    "char",       "checked", "class",    "const",     "continue", "decimal",
    "default",  "delegate",   "do",      "double",   "else",      "enum",     "event",
    "explicit", "extern",     "false",   "finally",  "fixed",     "float",    "for",
    "foreach",  "goto",       "if",      "implicit", "in",        "int",      "interface",
    "internal", "is",         "lock",    "long",     "namespace", "new",      "null",
    "object",   "operator",   "out",     "override", "params",    "private",  "protected",
    "public",   "readonly",   "ref",     "return",   "sbyte",     "sealed",   "short",
    "sizeof",   "stackalloc", "static",  "string",   "struct",    "switch",   "this",
    "throw",    "true",       "try",     "typeof",   "uint",      "ulong",    "unchecked",
    "unsafe",   "ushort",     "using",   "virtual",  "void",      "volatile", "while"};

// Keywords of every C# compiler beyond the language's own list, read as
// keywords wherever a name is expected; "@" + keyword is a name.
const std::set<std::string> kCsharpCompilerKeywords = {"__arglist", "__makeref", "__reftype",
                                                       "__refvalue"};

// Names where the grammar does not expect a keyword: mcs (6.8) takes each
// of them as a class name, but some, as "await", are read as keywords where
// an expression is, and later compilers refuse a class named "file",
// "required" or "scoped" unless it is spelled "@" + name.
const std::set<std::string> kCsharpContextual = {
    "add",     "alias",      "and",     "args",    "ascending", "async",  "await",
    "by",      "descending", "dynamic", "equals",  "file",      "from",   "get",
    "global",  "group",      "init",    "into",    "join",      "let",    "managed",
    "nameof",  "nint",       "not",     "notnull", "nuint",     "on",     "or",
    "orderby", "partial",    "record",  "remove",  "required",  "scoped", "select",
    "set",     "unmanaged",  "var",     "when",    "where",     "with",   "yield"};

const std::set<std::string> kVhdlReserved = {
    "abs",          "access",     "after",      "alias",     "all",       "and",
    "architecture", "array",      "assert",     "attribute", "begin",     "block",
    "body",         "buffer",     "bus",        "case",      "component", "configuration",
    "constant",     "disconnect", "downto",     "else",      "elsif",     "end",
    "entity",       "exit",       "file",       "for",       "function",  "generate",
    "generic",      "group",      "guarded",    "if",        "impure",    "in",
    "inertial",     "inout",      "is",         "label",     "library",   "linkage",
    "literal",      "loop",       "map",        "mod",       "nand",      "new",
    "next",         "nor",        "not",        "null",      "of",        "on",
    "open",         "or",         "others",     "out",       "package",   "port",
    "postponed",    "procedure",  "process",    "pure",      "range",     "record",
    "register",     "reject",     "rem",        "report",    "return",    "rol",
    "ror",          "select",     "severity",   "signal",    "shared",    "sla",
    "sll",          "sra",        "srl",        "subtype",   "then",      "to",
    "transport",    "type",       "unaffected", "units",     "until",     "use",
    "variable",     "wait",       "when",       "while",     "with",      "xnor",
    "xor"};

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  });
  return s;
}

bool c_accepts(const std::string& s) {
  return c_like(s) && kCKeywords.count(s) == 0;
}

// The macros g++ predefines in its default (GNU) mode without an
// underscore first, on the hosts that run SystemC.
const std::set<std::string> kGnuHostMacros = {"linux", "unix"};
// Those avr-g++, the compiler of the classic boards, predefines so.
const std::set<std::string> kAvrMacros = {"AVR"};

// A name that g++ leaves to the program where it stands alone: a C++ name
// that is neither reserved to the compiler and its library (a "__"
// anywhere, or "_" and a capital first: its keywords, builtins and
// predefined macros are spelled so) nor one of the host's other predefined
// macros.
bool gnu_cxx_accepts(const std::string& s) {
  const bool reserved =
      s.find("__") != std::string::npos ||
      (s.size() > 1 && s[0] == '_' && std::isupper(static_cast<unsigned char>(s[1])) != 0);
  return c_accepts(s) && !reserved && kGnuHostMacros.count(s) == 0;
}

// A sketch is compiled on the host as well as for a board: nor a macro
// that avr-g++ predefines.
bool sketch_accepts(const std::string& s) {
  return gnu_cxx_accepts(s) && kAvrMacros.count(s) == 0;
}

// Nor a name that systemc.h or what it includes makes a macro or uses in
// the module's macros.
bool systemc_accepts(const std::string& s) {
  return gnu_cxx_accepts(s) && !systemc_header_name(s);
}

// The longest name C# compilers take; a keyword spelled "@" + keyword is
// always shorter.
constexpr size_t kCsharpLongest = 512;

// "@" only before a keyword; a contextual keyword is a name as it stands
// (the writer still spells the fields and the class "@" + keyword), a
// reserved one or one of the compilers' own is not; no name longer than
// the compilers take.
bool csharp_accepts(const std::string& s) {
  if (!s.empty() && s[0] == '@') return csharp_keyword(s.substr(1));
  return c_like(s) && s.size() <= kCsharpLongest && kCsharpReserved.count(s) == 0 &&
         kCsharpCompilerKeywords.count(s) == 0;
}

// Nor the namespace the class's text imports with "using System;", which a
// class of that name would hide.
bool csharp_class_accepts(const std::string& s) {
  return csharp_accepts(s) && s != "System";
}

// A letter first, no "__", no "_" at the end, not a reserved word.
bool vhdl_accepts(const std::string& s) {
  return c_like(s) && letter(s[0]) && s.find("__") == std::string::npos && s.back() != '_' &&
         kVhdlReserved.count(lower(s)) == 0;
}

std::string described(const identifier& id) {
  return id.signal.empty() ? "the generated name \"" + id.spelling + "\""
                           : "signal \"" + id.signal + "\"";
}

}  // namespace

const language kC{"C", c_accepts, true, false};
const language kArduino{"Arduino", sketch_accepts, true, false};
const language kSystemc{"SystemC", systemc_accepts, true, false};
const language kCsharp{"C#", csharp_accepts, true, true};
const language kCsharpClass{"C#", csharp_class_accepts, true, true};
const language kVhdl{"VHDL", vhdl_accepts, false, false};

bool csharp_keyword(const std::string& word) {
  return kCsharpReserved.count(word) != 0 || csharp_class_spelled_verbatim(word);
}

bool csharp_class_spelled_verbatim(const std::string& word) {
  return kCsharpContextual.count(word) != 0 || kCsharpCompilerKeywords.count(word) != 0;
}

void identifiers::add(const std::string& spelling, const std::string& signal) {
  all.push_back({spelling, signal});
  keys.insert(key(spelling));
}

std::string identifiers::key(const std::string& spelling) const {
  const bool verbatim = target.verbatim_at && !spelling.empty() && spelling[0] == '@';
  const std::string name = verbatim ? spelling.substr(1) : spelling;
  return target.case_sensitive ? name : lower(name);
}

bool identifiers::taken(const std::string& spelling) const {
  return keys.count(key(spelling)) != 0;
}

bool identifiers::accepted(const std::string& writer, std::ostream& err) const {
  std::map<std::string, const identifier*> seen;
  for (const identifier& id : all) {
    if (!target.accepts(id.spelling)) {
      err << writer << ": " << described(id) << " cannot be spelled \"" << id.spelling << "\" in "
          << target.name << std::endl;
      return false;
    }
    const auto [place, first] = seen.emplace(key(id.spelling), &id);
    if (!first) {
      err << writer << ": " << described(id) << " meets " << described(*place->second) << " as \""
          << id.spelling << "\" in " << target.name << std::endl;
      return false;
    }
  }
  return true;
}

}  // namespace writer_spelling
