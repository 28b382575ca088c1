#include "utilities/g_time.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

TEST(Calendar, Names) {
  const char* const days[] = {"Lundi",    "Mardi",  "Mercredi", "Jeudi",
                              "Vendredi", "Samedi", "Dimanche"};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(g_time_jour(i), days[i]);
  const char* const months[] = {"Janvier",   "Fevrier", "Mars",     "Avril",
                                "Mai",       "Juin",    "Juillet",  "Aout",
                                "Septembre", "Octobre", "Novembre", "Decembre"};
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(g_time_mois(i), months[i]);
  for (const int i : {7, -1, 1000, INT32_MIN})
    EXPECT_EQ(g_time_jour(i), "") << i;
  for (const int i : {12, -1, INT32_MAX})
    EXPECT_EQ(g_time_mois(i), "") << i;
}

TEST(Calendar, LeapYears) {
  struct Case {
    int year;
    int leap;
  };
  for (const Case& c : {Case{1900, 0}, Case{2100, 0}, Case{2000, 1}, Case{2004, 1}, Case{2001, 0},
                        Case{0, 1}, Case{1600, 1}, Case{-4, 1}}) {
    EXPECT_EQ(g_annee_bissextile(c.year), c.leap) << c.year;
  }
}

TEST(Calendar, DaysBeforeADate) {
  struct Case {
    int day, month, year, days;
  };
  const Case cases[] = {
      {1, 1, 2001, 0},     {31, 1, 2001, 30},  {1, 2, 2001, 31},  {1, 3, 2001, 59},
      {1, 3, 2000, 60},    {1, 8, 2001, 212},  {1, 9, 2001, 243}, {31, 12, 2001, 364},
      {31, 12, 2000, 365}, {1, 12, 1999, 334},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g_nb_jours_annee_courante(c.day, c.month, c.year), c.days)
        << c.day << "/" << c.month << "/" << c.year;
  }
}

TEST(Calendar, DayNumbers) {
  struct Case {
    int day, month, year, number;
  };
  const Case cases[] = {
      {1, 1, 1970, 719526}, {1, 1, 2000, 730483}, {1, 1, 1, 364},          {31, 12, 1969, 719525},
      {1, 1, 2001, 730849}, {3, 2, 2018, 737091}, {30, 12, 5284, 1930304}, {3, 1, 1, 366},
      {0, 1, 2000, -1},     {32, 1, 2000, -1},    {1, 0, 2000, -1},        {1, 13, 2000, -1},
      {1, 1, 0, -1},        {1, 1, -5, -1},       {1, 1, INT32_MAX, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g_nb_jours(c.day, c.month, c.year), c.number)
        << c.day << "/" << c.month << "/" << c.year;
  }
  EXPECT_EQ(g_nb_jours(31, 2, 2001), g_nb_jours(3, 3, 2001));
  EXPECT_EQ(g_nb_jours(31, 2, 2000), g_nb_jours(2, 3, 2000));

  // Day numbers modulo 7 name the weekday.
  EXPECT_EQ(g_time_jour(g_nb_jours(1, 1, 1970) % 7), "Jeudi");
  EXPECT_EQ(g_time_jour(g_nb_jours(1, 1, 2001) % 7), "Lundi");
}

TEST(Calendar, DatesOfDayNumbersRoundTrip) {
  int day = 0, month = 0, year = 0;
  g_datecomplete(719526, &day, &month, &year);
  EXPECT_EQ(day, 1);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(year, 1970);

  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int previous_day = 2, previous_month = 1, previous_year = 1;
  for (int n = 366; n <= 1930304; ++n) {
    g_datecomplete(n, &day, &month, &year);
    ASSERT_EQ(g_nb_jours(day, month, year), n) << day << "/" << month << "/" << year;
    // Each day number is the calendar day after the previous one.
    const int length =
        lengths[previous_month - 1] + (previous_month == 2 ? g_annee_bissextile(previous_year) : 0);
    if (previous_day < length) {
      ASSERT_EQ(day, previous_day + 1);
      ASSERT_EQ(month, previous_month);
    } else {
      ASSERT_EQ(day, 1);
      ASSERT_EQ(month, previous_month % 12 + 1);
      ASSERT_EQ(year, previous_year + (previous_month == 12 ? 1 : 0));
    }
    previous_day = day;
    previous_month = month;
    previous_year = year;
  }
  EXPECT_EQ(day, 30);
  EXPECT_EQ(month, 12);
  EXPECT_EQ(year, 5284);
}

TEST(Calendar, DayNumbersOutsideTheExactRangeEnd) {
  for (const int n : {INT32_MIN, -1, 0, 364, 365, INT32_MAX}) {
    int day = 0, month = 0, year = 0;
    g_datecomplete(n, &day, &month, &year);
    EXPECT_GE(month, 1) << n;
    EXPECT_LE(month, 12) << n;
  }
  // A year without an exact first day (year 0 and before, or too far for a day number)
  // counts its weeks from day number -1, one more every seven days, without overflow.
  EXPECT_EQ(g_numero_semaine(-1), 1);
  EXPECT_EQ(g_numero_semaine(6), 1);
  EXPECT_EQ(g_numero_semaine(7), 2);
  EXPECT_EQ(g_numero_semaine(364), 53);
  EXPECT_EQ(g_numero_semaine(INT32_MIN + 7) - g_numero_semaine(INT32_MIN), 1);
  EXPECT_EQ(g_numero_semaine(INT32_MAX) - g_numero_semaine(INT32_MAX - 7), 1);
  // 1 January of year 1, the first exact day, starts week 1.
  EXPECT_EQ(g_numero_semaine(365), 1);
}

TEST(Calendar, WeekNumbers) {
  struct Case {
    int day, month, year, week;
  };
  const Case cases[] = {
      {1, 1, 2001, 1}, {1, 1, 2021, 0}, {4, 1, 2021, 1}, {31, 12, 2024, 53}, {3, 2, 2018, 5},
      {7, 1, 2001, 1}, {8, 1, 2001, 2}, {1, 1, 2020, 1}, {31, 12, 2020, 53},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g_numero_semaine(g_nb_jours(c.day, c.month, c.year)), c.week)
        << c.day << "/" << c.month << "/" << c.year;
  }
}

TEST(Calendar, DateAndTimeOneHourAheadOfUtc) {
  struct Case {
    int64_t t;
    int second, minute, hour, day, month, year;
  };
  const Case cases[] = {
      {1517700615, 15, 30, 0, 4, 2, 2018},  // 23:30:15 UTC on 3 February 2018
      {1517659200, 0, 0, 13, 3, 2, 2018},   // 12:00:00 UTC the same day
      {82800, 0, 0, 0, 2, 1, 1970},
      {2222204399, 59, 59, 23, 1, 6, 2040},  // after 2038
  };
  for (const Case& c : cases) {
    int second = -1, minute = -1, hour = -1, day = -1, month = -1, year = -1;
    g_date_of_seconds(c.t, &second, &minute, &hour, &day, &month, &year);
    EXPECT_EQ(second, c.second) << c.t;
    EXPECT_EQ(minute, c.minute) << c.t;
    EXPECT_EQ(hour, c.hour) << c.t;
    EXPECT_EQ(day, c.day) << c.t;
    EXPECT_EQ(month, c.month) << c.t;
    EXPECT_EQ(year, c.year) << c.t;
  }
}

TEST(Calendar, Today) {
  int second = -1, minute = -1, hour = -1, day = -1, month = -1, year = -1;
  const time_t before = time(nullptr);
  g_date_aujourdhui(&second, &minute, &hour, &day, &month, &year);
  int expected[6];
  g_date_of_seconds(before, &expected[0], &expected[1], &expected[2], &expected[3], &expected[4],
                    &expected[5]);
  EXPECT_EQ(year, expected[5]);
  EXPECT_GE(year, 2024);
  EXPECT_GE(month, 1);
  EXPECT_LE(month, 12);
  EXPECT_GE(hour, 0);
  EXPECT_LE(hour, 23);
  EXPECT_GE(second, 0);
  EXPECT_LE(second, 59);
}

TEST(Clock, WallClock) {
  timespec reference{};
  clock_gettime(CLOCK_REALTIME, &reference);
  timeval now{};
  EXPECT_EQ(mox::gettimeofday(&now, nullptr), 0);
  EXPECT_GE(now.tv_sec, reference.tv_sec);
  EXPECT_LE(now.tv_sec, reference.tv_sec + 2);
  EXPECT_GE(now.tv_usec, 0);
  EXPECT_LT(now.tv_usec, 1000000);
}

// Processor time and voluntary context switches of the calling thread so far.
struct thread_usage {
  std::chrono::microseconds processor;
  long voluntary_switches;
};

thread_usage usage_of_this_thread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  const auto us = [](const timeval& t) {
    return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
  };
  return {us(usage.ru_utime) + us(usage.ru_stime), usage.ru_nvcsw};
}

TEST(Clock, BusyWaitOfNoTimeReturnsAtOnce) {
  // Processor time, not elapsed time: a loaded machine may hold the thread back for any
  // while, but cannot make a wait that does not happen burn 50 ms of processor time.
  const thread_usage before = usage_of_this_thread();
  mox::usleep(0);
  mox::usleep(-5);
  EXPECT_LT(usage_of_this_thread().processor - before.processor, std::chrono::milliseconds(50));
}

TEST(Clock, BusyWaitLastsItsTimeWithoutSleeping) {
  using std::chrono::steady_clock;
  // The wait reads the monotonic clock in whole microseconds: it ends less than one
  // microsecond before the time asked at the soonest, never sooner, whatever the load.
  // A sleep gives the processor up at least once by itself, a busy wait never does;
  // something else may, now and then (a page read from disk), so of three waits one at
  // least must show no voluntary context switch.
  long fewest_switches = 1000;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto start = steady_clock::now();
    const thread_usage before = usage_of_this_thread();
    mox::usleep(20000);
    const thread_usage after = usage_of_this_thread();
    EXPECT_GE(steady_clock::now() - start, std::chrono::microseconds(19999));
    fewest_switches =
        std::min(fewest_switches, after.voluntary_switches - before.voluntary_switches);
  }
  EXPECT_EQ(fewest_switches, 0);
}

// Burns processor time until the user time has advanced by ms milliseconds; false if ten
// seconds of elapsed time were not enough.
bool burn_user_time(int ms) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto user_ms = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return int64_t{usage.ru_utime.tv_sec} * 1000 + usage.ru_utime.tv_usec / 1000;
  };
  const int64_t start = user_ms();
  volatile uint64_t sink = 0;
  while (user_ms() - start < ms) {
    if (std::chrono::steady_clock::now() >= give_up) return false;
    for (int i = 0; i < 100000; ++i)
      sink = sink + static_cast<uint64_t>(i);
  }
  return true;
}

TEST(Stopwatch, Measures) {
  g_chrono fresh;
  EXPECT_EQ(fresh.CumulGet(), 0);
  EXPECT_EQ(fresh.resolution(), 1000);

  g_chrono watch;
  // The stopwatch counts the process's user time, which a loaded machine slows down but
  // never advances: the bounds hold whatever the load.
  watch.Go();
  ASSERT_TRUE(burn_user_time(40)) << "less than 40 ms of processor time in 10 s";
  const int stopped = watch.Stop();
  EXPECT_GE(stopped, 40);
  EXPECT_LT(stopped, 20000);
  // The processor time of the whole process (user and system) since Go, read on another
  // clock: at least the user time, to the few milliseconds the two clocks may differ.
  EXPECT_GE(watch.Get(), stopped - 10);

  // Two additions in a row each add the time since Go.
  watch.StopAndAdd();
  const int once = watch.CumulGet();
  EXPECT_GE(once, stopped);
  watch.StopAndAdd();
  EXPECT_GE(watch.CumulGet(), 2 * once);

  // Go restarts but keeps what was accumulated. Nothing runs between Go and Stop: the
  // 5 ms cover the whole-millisecond readings.
  watch.Go();
  EXPECT_LE(watch.Stop(), 5);
  EXPECT_GE(watch.CumulGet(), 2 * once);
}

}  // namespace
