#include "utilities/String_paths.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "utilities/String_pieces.h"
#include "utilities/String_records.h"

String supress_filename_extension(const String& s) {
  const size_t slash = s.rfind('/');
  const size_t dot = s.rfind('.');
  if (dot == String::npos || (slash != String::npos && dot < slash)) return s;
  if (dot + 1 == s.size()) return s.substr(0, dot);
  if (s[dot + 1] == '\\' || s[dot + 1] == '/') return s;
  if (dot == 0) return "";
  if (s[dot - 1] == '.') return s;
  return s.substr(0, dot);
}

String my_current_directory() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  if (error) return "";
  return substitute_char(directory.string(), '\\', '/');
}

String relative_directory_path(const String& path, const String& base) {
  const String b = base.empty() ? my_current_directory() : base;
  std::cerr << "demarrage " << path << "|" << b << std::endl;
  if (path == b) return ".";

  // Cut one component from each text at a time until the two differ; f and
  // l keep what remained of each before that cut. Texts whose components
  // are all the same (a trailing '/' on one of them) run out together.
  String f = path;
  String l = b;
  bool same_components = false;
  for (String path_rest = path, base_rest = b;;) {
    f = path_rest;
    l = base_rest;
    const String path_component = next_record(path_rest, '/', path_rest);
    const String base_component = next_record(base_rest, '/', base_rest);
    if (path_component != base_component) break;
    if (path_rest.empty() && base_rest.empty()) {
      same_components = true;
      f.clear();
      l.clear();
      break;
    }
  }
  std::cerr << "intermediaire: " << f << "|" << l << std::endl;

  String result;
  if (same_components) {
    result = ".";
  } else {
    if (!l.empty()) {
      result = "..";
      for (int i = char_occurences(l, '/'); i > 0; --i)
        result = "../" + result;
    }
    if (f == path && (path.empty() || path[0] != '/')) {
      result = path;
    } else if (!f.empty()) {
      result = l.empty() ? f : result + "/" + f;
    }
  }
  std::cerr << "--> " << result << std::endl;
  return result;
}
