// The machine's time zone for one scope: TZ set and read again (tzset), what was there put
// back at the end. Set it while no other thread of the program reads the zone (the C
// library's localtime and mktime), before a server or client it serves starts, and end it
// after they have stopped.

#ifndef PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_SCOPED_TIME_ZONE_H_
#define PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_SCOPED_TIME_ZONE_H_

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace test_main {

class ScopedTimeZone {
 public:
  // `zone` as TZ takes it: a POSIX rule ("EST5EDT,M3.2.0,M11.1.0") or a zone's name.
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> saved_;
};

}  // namespace test_main

#endif  // PLATFORM_KITS_TESTING_TEST_MAIN_INCLUDE_TEST_MAIN_SCOPED_TIME_ZONE_H_
