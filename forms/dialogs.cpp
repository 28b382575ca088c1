#include <FL/fl_ask.H>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "forms/formspp.h"

namespace {

// v written with a printf conversion, whatever the length of the text (a
// large double runs past 300 characters in fixed point).
template <class T>
std::string printed(const char* conversion, T v) {
  const int n = std::snprintf(nullptr, 0, conversion, v);
  if (n <= 0) return std::string();
  std::string text(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(&text[0], text.size(), conversion, v);
  text.resize(static_cast<size_t>(n));
  return text;
}

// The input box with initial, the prompt shown as it is; null when cancelled.
const char* ask(const char* prompt, const std::string& initial) {
  return fl_input("%s", initial.c_str(), prompt ? prompt : "");
}

}  // namespace

std::string fl_show_Sinput(const std::string& prompt, const std::string& default_text) {
  const char* answer = ask(prompt.c_str(), default_text);
  return answer ? std::string(answer) : std::string();
}

double fl_show_double(const char* prompt, double v) {
  const char* answer = ask(prompt, printed("%lf", v));
  if (!answer) return v;
  char* end = nullptr;
  const double read = std::strtod(answer, &end);
  return end == answer ? v : read;
}

double fl_show_double(const std::string& prompt, double v) {
  return fl_show_double(prompt.c_str(), v);
}

int fl_show_int(const char* prompt, int v) {
  const char* answer = ask(prompt, printed("%d", v));
  if (!answer) return v;
  char* end = nullptr;
  errno = 0;
  const long read = std::strtol(answer, &end, 10);
  if (end == answer || errno == ERANGE || read < INT_MIN || read > INT_MAX) return v;
  return static_cast<int>(read);
}

int fl_show_Squestion(const std::string& text, int) {
  return fl_choice("%s", fl_no, fl_yes, nullptr, text.c_str()) == 1 ? 1 : 0;
}

void fl_show_Smessages(const std::string& text) {
  fl_message("%s", text.c_str());
}

void fl_show_Salert(const std::string& text) {
  fl_alert("%s", text.c_str());
}
