// The server's clock as the protocol writes it, in local time. Any thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_CLOCK_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_CLOCK_H_

#include <cstdint>
#include <string>

namespace testbroker {

// "YYYYMMDDhhmmss", the digit form the protocol carries date-times in: logon times, order
// and fill times, report times and push time stamps.
std::string TimeStampText();
// "HH:MM:SS": the time of a tick.
std::string TimeOfDayText();
// "YYYYMMDDhhmmssmmm": the answer of the clock query.
std::string ClockQueryText();
// Whether `text` fits the clock answer's field as a test sets it: 1 to 17 characters, no
// spaces (any digits: the terminal decides what it makes of them).
bool IsClockText(const std::string& text);

// The broker's clock, in seconds since 1970: the moment `clock_text` (the "Clock" answer a
// test or a command set) names, when it reads as YYYYMMDDhhmmss, with or without the
// milliseconds, of a local time that exists; the real clock's otherwise (also for an empty
// text).
std::int64_t BrokerNow(const std::string& clock_text);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_CLOCK_H_
