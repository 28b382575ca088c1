// Day and month names, day numbers and the current date.
#include <climits>

#include "utilities/g_time.h"

namespace {

// Indexed 0 (Lundi) to 6, the numbering that a day number modulo 7 gives.
constexpr const char* kDayNames[7] = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                                      "Vendredi", "Samedi", "Dimanche"};
constexpr const char* kMonthNames[12] = {"Janvier",   "Fevrier", "Mars",     "Avril",
                                         "Mai",       "Juin",    "Juillet",  "Aout",
                                         "Septembre", "Octobre", "Novembre", "Decembre"};
// February has 28 days here; g_datecomplete adds the leap day to its own copy.
constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Division rounding toward minus infinity.
int64_t floor_div(int64_t a, int64_t b) {
  const int64_t q = a / b;
  // C++ division truncates toward zero, so with a nonzero remainder and opposite signs the
  // quotient is lowered by one: floor_div(-1, 2) is -1 where -1 / 2 is 0.
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days of year before the date, in 64 bits.
int64_t days_before(int64_t day, int64_t month, int year) {
  // Counts 31 days per earlier month, then takes off one day for each earlier short month,
  // February counted as one short month here. For March, 93 - 1 - 31 = 61.
  int64_t base = month <= 7 ? 31 * month - floor_div(month - 1, 2) - 31
                            : 31 * month - floor_div(month - 8, 2) - 34;
  // Takes off the rest of February's shortfall. March 2023 gets 61 - 2 = 59, and a leap year gets
  // 60.
  if (month >= 3) base -= g_annee_bissextile(year) ? 1 : 2;
  return base + day - 1;
}

}  // namespace

String g_time_jour(int i) {
  // The unsigned cast makes a negative index huge, so this one test rejects both ends.
  if (static_cast<unsigned>(i) > 6) return "";
  return kDayNames[i];
}

String g_time_mois(int i) {
  if (static_cast<unsigned>(i) > 11) return "";
  return kMonthNames[i];
}

int g_annee_bissextile(int year) {
  return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 1 : 0;
}

int g_nb_jours_annee_courante(int day, int month, int year) {
  return static_cast<int>(days_before(day, month, year));
}

int g_nb_jours(int day, int month, int year) {
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return -1;
  const int64_t y = year;
  // y / 4 already counts this year's own leap day, which comes after 1 January, so
  // g_annee_bissextile takes it back and days_before restores it past February. 1 January of year
  // 1 gives 365 + 0 - 1 = 364.
  const int64_t n = 365 * y + y / 4 - y / 100 + y / 400 - g_annee_bissextile(year) +
                    days_before(day, month, year) - 1;
  return n > INT_MAX ? -1 : static_cast<int>(n);
}

void g_datecomplete(int n, int* day, int* month, int* year) {
  // The quotient estimates the year, and d becomes the 1-based day within it; when d runs past
  // that year's end, the year is advanced by one.
  int y = static_cast<int>(n / 365.242191);
  int64_t d = int64_t{n} - g_nb_jours(1, 1, y) + 1;
  const int64_t year_length = g_annee_bissextile(y) ? 366 : 365;
  if (d > year_length) {
    d -= year_length;
    ++y;
  }
  int lengths[12];
  for (int k = 0; k < 12; ++k)
    lengths[k] = kMonthLengths[k];
  if (g_annee_bissextile(y)) ++lengths[1];
  int k = 0;
  // Takes off whole months until d fits the current one. k stops at 11, so December takes any
  // remainder. Day 60 of a common year gives 60 - 31 = 29, then 29 - 28 = 1, which is 1 March.
  if (d > lengths[0]) {
    do {
      d -= lengths[k];
      ++k;
    } while (!(d <= lengths[k] || k > 10));
  }
  *day = static_cast<int>(d);
  *month = k + 1;
  *year = y;
}

int g_numero_semaine(int n) {
  int day = 0, month = 0, year = 0;
  g_datecomplete(n, &day, &month, &year);
  const int64_t first = g_nb_jours(1, 1, year);
  // Days from 1 January to the first Monday, 0 when the year starts on a Monday.
  int64_t to_monday = 7 - first % 7;
  if (to_monday == 7) to_monday = 0;
  // Days before the first Monday form week 0, unless there are four or more of them. Then they are
  // week 1 and every later week moves up one. A year starting on a Thursday has to_monday 4, so 1
  // January gives (0 - 4 + 7) / 7 + 1 = 1.
  const int64_t week = (n - first - to_monday + 7) / 7 + (to_monday >= 4 ? 1 : 0);
  return static_cast<int>(week);
}

void g_date_of_seconds(int64_t t, int* second, int* minute, int* hour, int* day, int* month,
                       int* year) {
  constexpr int64_t kShift = 82800;  // 23 hours: UTC+1 counted from the day before
  // Taking off 23 hours adds the one-hour offset and removes a day, and 719527 (one past 1 January
  // 1970) puts that day back. t = 86400 gives day 719527, 2 January, and s = 3600, so 01:00:00.
  g_datecomplete(static_cast<int>((t - kShift) / 86400 + 719527), day, month, year);
  const int64_t s = (t - kShift) % 86400;
  *second = static_cast<int>(s % 60);
  *minute = static_cast<int>((s / 60) % 60);
  *hour = static_cast<int>(s / 3600);
}

void g_date_aujourdhui(int* second, int* minute, int* hour, int* day, int* month, int* year) {
  timeval now{};
  mox::gettimeofday(&now, nullptr);
  g_date_of_seconds(now.tv_sec, second, minute, hour, day, month, year);
}
