// Clock, calendar and stopwatch.
//
// Day numbers count days on the proleptic Gregorian calendar: 1 January of
// year 1 is day 364, 1 January 1970 is 719526; a day number modulo 7 is 0
// on a Monday up to 6 on a Sunday. Day and month names are French.
#ifndef MOX_UTILITIES_G_TIME_H
#define MOX_UTILITIES_G_TIME_H

#include <sys/time.h>

#include <cstdint>

#include "utilities/String.h"

namespace mox {

// Fills tv with the wall-clock time since 1 January 1970 00:00 UTC; the
// zone is ignored. Answers 0.
int gettimeofday(timeval* tv, struct timezone* zone);
// Busy-waits, without giving up the processor, until us microseconds have
// passed; 0 or below returns at once.
void usleep(int us);

}  // namespace mox

// Day name for 0 (Lundi) to 6, month name for 0 (Janvier) to 11; "" for
// another index.
String g_time_jour(int i);
String g_time_mois(int i);
// 1 for a leap year, else 0.
int g_annee_bissextile(int year);
// Days of that year before the date (0 for 1 January); no check.
int g_nb_jours_annee_courante(int day, int month, int year);
// The date's day number; -1 for a year below 1, a month outside 1 to 12, a
// day outside 1 to 31, or a day number beyond the int range.
int g_nb_jours(int day, int month, int year);
// Writes the date of a day number (exact from day 366 to day 1930304).
void g_datecomplete(int n, int* day, int* month, int* year);
// Week number (weeks start on Monday) of a day number in its year, 0 to 53.
int g_numero_semaine(int n);
// Writes the current time and date in a fixed zone one hour ahead of UTC.
void g_date_aujourdhui(int* second, int* minute, int* hour, int* day, int* month, int* year);
// As g_date_aujourdhui for t seconds since 1970 (UTC).
void g_date_of_seconds(int64_t t, int* second, int* minute, int* hour, int* day, int* month,
                       int* year);

// A stopwatch over the processor time of the process, in milliseconds.
class g_chrono {
 public:
  g_chrono();
  // Starts (or restarts) the stopwatch.
  void Go();
  // User time since the last Go.
  int Stop() const;
  // Adds the user time since the last Go to the accumulated time.
  void StopAndAdd();
  // Processor time now minus the user time at the last Go.
  int Get() const;
  // The time accumulated by StopAndAdd.
  int CumulGet() const;
  // Stopwatch units in one second.
  int resolution() const;

 private:
  uint32_t start_ms;
  uint32_t cumul_ms;
};

#endif
